// The evaluation of calculated results (verdicts, texts, chart series) and the
// editor's calculation runs, spectrum-term reset and print button.
#include "SrcFX/RaumSituation/RaumSituation_Verdicts.h"
#include "SrcFX/RaumSituation/RaumSituation_Evaluation.h"

#include "../Shared/AllFolderKinds.h"
#include "../Shared/EditorLayoutCheck.h"
#include "RaumFormSupport.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "calc/RaumSituation_Calc.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using P = TRaumPicture;

// A valid result: direct path 60 dB, R'w 55, allowances 2 and 3 dB.
TNumericData_Raum Result()
{
    // The numbers sit on the edge of their limits. Airborne is 55 - 2 = 53 against 53 required,
    // met exactly, and 56 recommended, missed. Impact is 50 + 3 = 53 against 53 permitted, met,
    // and 46 recommended, missed. A test can therefore tip a single verdict by changing one field
    // slightly.
    TNumericData_Raum d;
    d.SE.RDd = 60;
    // Above the limit of 10 below which Dn,w may be judged in place of R'w, so the unchanged
    // result is judged by R'w.
    d.SE.AREA = 12;
    d.RwPrime = 55;
    d.Dnw = 50;
    d.DnTwReported = 58;
    d.RESULT_VHM = 2;
    d.RESULT_VHM_TS = 3;
    d.RequiredRw = 53;
    d.RecommendedRw = 56;
    // Together with SE.TYPE 0 this makes the element a massive floor, the combination for which
    // impact sound is judged. Changing either field leaves the impact side empty.
    d.ROOMSIT = 1;
    d.SE.TYPE = 0;
    d.LnwPrime = 50;
    d.LnTwPrime = 47;
    d.PermissibleLnw = 53;
    d.RecommendedLnw = 46;
    return d;
}

TEST(RaumVerdicts, AirborneAgainstRequirementRecommendationAndOwnValue)
{
    // Change is a plain function pointer, so the lambdas in the table must not capture anything.
    // Each one gets a fresh Result() and alters only what its name says.
    struct TCase {
        const char *Name;
        void (*Change)(TNumericData_Raum &);
        int CalcNorm;
        bool Dnw;
        P Din, Maker, User;
    };
    // Some rows traced: with area 9.99 the judged value is Dn,w, 50 - 2 = 48, which misses both 53
    // and 56. An own R'w of 54 is missed by 53, while an own DnT,w of 56 is met by 58 - 2 = 56. A
    // user value without its switch gives no picture.
    const TCase cases[] = {
        {"53.0 meets 53", [](TNumericData_Raum &) {}, 1, false, P::OK, P::MakerNoOK, P::Leer},
        {"52.9 fails 53", [](TNumericData_Raum &d) { d.RwPrime = 54.9L; }, 1, false, P::NoOK, P::MakerNoOK, P::Leer},
        {"none required", [](TNumericData_Raum &d) { d.RequiredRw = NotAvailable; }, 1, false, P::Leer, P::MakerNoOK,
         P::Leer},
        {"recommendation met", [](TNumericData_Raum &d) { d.RecommendedRw = 53; }, 1, false, P::OK, P::OK, P::Leer},
        {"recommendation above 666 dropped", [](TNumericData_Raum &d) { d.RecommendedRw = 700; }, 1, false, P::OK,
         P::Leer, P::Leer},
        {"area 10 judges R'w", [](TNumericData_Raum &d) { d.SE.AREA = 10; }, 1, false, P::OK, P::MakerNoOK, P::Leer},
        {"area 9.99 judges Dn,w", [](TNumericData_Raum &d) { d.SE.AREA = 9.99L; }, 1, true, P::NoOK, P::MakerNoOK,
         P::Leer},
        {"SIA 181 judges R'w on a small area", [](TNumericData_Raum &d) { d.SE.AREA = 9; }, 2, false, P::OK,
         P::MakerNoOK, P::Leer},
        {"no Dn,w: nothing judged", [](TNumericData_Raum &d) { d.SE.AREA = 9, d.Dnw = NotAvailable; }, 1, true, P::Leer,
         P::Leer, P::Leer},
        {"own R'w value not met", [](TNumericData_Raum &d) { d.CHK_RW_USER = 1, d.RW_USER = 54; }, 1, false, P::OK,
         P::MakerNoOK, P::UserNoOK},
        {"own DnT,w value met", [](TNumericData_Raum &d) { d.CHK_RW_USER = 1, d.RW_USER = 56, d.RW_DNTW = 1; }, 1,
         false, P::OK, P::MakerNoOK, P::OK},
        {"own value switched off", [](TNumericData_Raum &d) { d.RW_USER = 60; }, 1, false, P::OK, P::MakerNoOK,
         P::Leer},
    };
    for (const TCase &c : cases) {
        TNumericData_Raum d = Result();
        c.Change(d);
        const TRaumEvaluation e = EvaluateRaum(d, 1, c.CalcNorm);
        // A result stays valid even where no verdict can be given, as in the row without Dn,w:
        // Valid speaks of the calculation, the pictures of the comparison.
        EXPECT_TRUE(e.Valid) << c.Name;
        EXPECT_EQ(e.JudgeDnw, c.Dnw) << c.Name;
        EXPECT_EQ(e.DinLS, c.Din) << c.Name;
        EXPECT_EQ(e.MakerLS, c.Maker) << c.Name;
        EXPECT_EQ(e.UserRw, c.User) << c.Name;
        // The text of R'w is expected in each row, also where Dn,w is the value being judged. The
        // allowance of 2 dB is already taken off in it.
        EXPECT_EQ(e.ResRw, RaumNumber(d.RwPrime - 2) + " dB") << c.Name;
        EXPECT_EQ(e.ResDnw, RaumNumber(d.Dnw - 2) + " dB") << c.Name;
    }
}

// Impact sound runs the other way round from airborne sound: the allowance is added and a lower
// level is better. So 50.1 + 3 = 53.1 fails a limit of 53 that 53.0 still meets.
TEST(RaumVerdicts, ImpactAndItsOwnValueOnlyWhileSwitchedOn)
{
    struct TCase {
        const char *Name;
        void (*Change)(TNumericData_Raum &);
        P Din, Maker, User;
        bool Shown;
    };
    // An own value of 52 is missed by 53. With LNW_DNTW set, the own value is compared with L'nT,w
    // instead: 47 + 3 = 50 meets 50. The own 40 would be missed, but with its switch off it gives
    // no picture.
    const TCase cases[] = {
        {"53.0 meets 53", [](TNumericData_Raum &) {}, P::OK, P::MakerNoOK, P::Leer, true},
        {"53.1 fails 53", [](TNumericData_Raum &d) { d.LnwPrime = 50.1L; }, P::NoOK, P::MakerNoOK, P::Leer, true},
        {"own value 40 switched off", [](TNumericData_Raum &d) { d.LNW_USER = 40; }, P::OK, P::MakerNoOK, P::Leer,
         true},
        {"own value 52 not met", [](TNumericData_Raum &d) { d.CHK_LNW_USER = 1, d.LNW_USER = 52; }, P::OK, P::MakerNoOK,
         P::UserNoOK, true},
        {"own L'nT,w value met", [](TNumericData_Raum &d) { d.CHK_LNW_USER = 1, d.LNW_USER = 50, d.LNW_DNTW = 1; },
         P::OK, P::MakerNoOK, P::OK, true},
        {"wall", [](TNumericData_Raum &d) { d.ROOMSIT = 0; }, P::Leer, P::Leer, P::Leer, false},
        {"lightweight floor", [](TNumericData_Raum &d) { d.SE.TYPE = 1; }, P::Leer, P::Leer, P::Leer, false},
        {"no impact result", [](TNumericData_Raum &d) { d.LnwPrime = 0; }, P::Leer, P::Leer, P::Leer, false},
    };
    for (const TCase &c : cases) {
        TNumericData_Raum d = Result();
        c.Change(d);
        const TRaumEvaluation e = EvaluateRaum(d, 1, 1);
        EXPECT_EQ(e.DinTS, c.Din) << c.Name;
        EXPECT_EQ(e.MakerTS, c.Maker) << c.Name;
        EXPECT_EQ(e.UserLnw, c.User) << c.Name;
        EXPECT_EQ(e.TS.Shown, c.Shown) << c.Name;
        // The text and the chart go together: a wall, a lightweight floor or a level of 0 must
        // leave the text empty, not print the allowance alone.
        EXPECT_EQ(e.ResLnw.empty(), !c.Shown) << c.Name;
    }
}

// Two separate gates are told apart. A missing direct path or an R'w of 0 makes the result
// invalid; without a building type the result remains valid, but nothing is judged and no text is
// written.
TEST(RaumVerdicts, GateAndBuildingTypeLeaveEverythingEmpty)
{
    struct TCase {
        const char *Name;
        void (*Change)(TNumericData_Raum &);
        int Building;
        bool Valid, Judged;
    };
    // The limit for the direct path lies between 999, which still counts as a level, and the
    // not-available marker 999.9, which does not.
    const TCase cases[] = {
        {"direct path 999 passes", [](TNumericData_Raum &d) { d.SE.RDd = 999; }, 1, true, true},
        {"direct path 999.9 does not", [](TNumericData_Raum &d) { d.SE.RDd = NotAvailable; }, 1, false, false},
        {"R'w 0 does not", [](TNumericData_Raum &d) { d.RwPrime = 0; }, 1, false, false},
        {"all not available", [](TNumericData_Raum &d) { d.SE.RDd = d.RwPrime = d.Dnw = NotAvailable; }, 1, false,
         false},
        {"no building type", [](TNumericData_Raum &) {}, 0, true, false},
    };
    for (const TCase &c : cases) {
        TNumericData_Raum d = Result();
        c.Change(d);
        const TRaumEvaluation e = EvaluateRaum(d, c.Building, 1);
        EXPECT_EQ(e.Valid, c.Valid) << c.Name;
        EXPECT_EQ(e.LS.Shown, c.Judged) << c.Name;
        EXPECT_EQ(e.ResRw.empty(), !c.Judged) << c.Name;
        if (!c.Judged) {
            // All six pictures are checked, so a verdict that skips the gate shows up on the
            // airborne as well as on the impact side.
            for (P p : {e.DinLS, e.MakerLS, e.UserRw, e.DinTS, e.MakerTS, e.UserLnw})
                EXPECT_EQ(p, P::Leer) << c.Name;
        }
    }
}

TEST(RaumVerdicts, ChartSeriesLinesOnlyBelow888)
{
    TNumericData_Raum d = Result();
    d.CHK_RW_USER = 1;
    d.RW_USER = 57;
    d.RW_DNTW = 1;
    // This stands for a requirement without a number to draw, so the series for the recommendation
    // has to stay empty while the other lines keep their values.
    d.RecommendedRw = RequirementAbove50;
    TRaumEvaluation e = EvaluateRaum(d, 1, 1);
    EXPECT_EQ(e.LS.Bar, 53);
    EXPECT_EQ(e.LS.Required, 53);
    EXPECT_FALSE(e.LS.Recommended);
    EXPECT_EQ(e.LS.Own, 57);
    // The second bar is the DnT,w behind the own value, 58 - 2 = 56. It appears because RW_DNTW is
    // set; the impact side has no own value and so neither a line nor a second bar.
    EXPECT_EQ(e.LS.SecondBar, 56);
    EXPECT_EQ(e.TS.Bar, 53);
    EXPECT_EQ(e.TS.Required, 53);
    EXPECT_EQ(e.TS.Recommended, 46);
    EXPECT_FALSE(e.TS.Own);
    EXPECT_FALSE(e.TS.SecondBar);
}

TEST(RaumSummary, PathSharesAndLevels)
{
    TNumericData_Raum d = Result();
    d.Rdw = 60;
    // The levels are chosen so that each path meets a different case: equal to the direct path, 3
    // dB better, not available, and far worse than the rest.
    const long double flanks[4] = {60, 63, NotAvailable, 30};
    for (std::size_t n = 0; n < 4; ++n)
        d.Flank[n].R_RES = flanks[n];
    // Energies 1, 1, 0.5012, -, 1000 (x 1e-6): the 30 dB flank dominates.
    const long double sum = 2 + std::pow(10.0L, -0.3L) + 1000;
    // The share is the path's energy over the sum of the path energies: 100 / 1002.5, about 0.1
    // per cent. R'w itself takes no part, so the 55 of Result() does not disturb it.
    EXPECT_NEAR(double(PathShare(d, 60)), double(100 / sum), 1e-12);

    const TRaumSummary relative = SummariseRaum(d, true);
    EXPECT_EQ(relative.RwRow, "100");
    EXPECT_EQ(relative.RdRow, RaumNumber(100 / sum));
    EXPECT_EQ(relative.FlankRows[0], RaumNumber(100 / sum));
    EXPECT_EQ(relative.FlankRows[2], "");
    EXPECT_EQ(relative.FlankRows[3], RaumNumber(100000 / sum));
    EXPECT_EQ(relative.Bars[5], 100);
    // Bars run in the opposite order to the flank rows: entry 0 is flank 4, 1 is flank 3, 2 is
    // flank 2 and 3 is flank 1, followed by the direct path at 4 and the total at 5.
    EXPECT_FALSE(relative.Bars[1]); // flank 3 has no level
    long double shares = 0;
    // Stops before entry 5, which is the total of 100 itself. The flank without a level counts as
    // 0, and the remaining shares have to add up to the whole.
    for (std::size_t k = 0; k < 5; ++k)
        shares += relative.Bars[k].value_or(0);
    EXPECT_NEAR(double(shares), 100, 1e-9);

    const TRaumSummary absolute = SummariseRaum(d, false);
    // The summary lists R'w as calculated, 55.0, without the 2 dB allowance that the verdict texts
    // take off.
    EXPECT_EQ(absolute.RwRow, "55.0");
    EXPECT_EQ(absolute.RdRow, "60.0");
    EXPECT_EQ(absolute.FlankRows[1], "63.0");
    EXPECT_EQ(absolute.FlankRows[3], "30.0"); // shown, but 30 dB draws no bar
    EXPECT_FALSE(absolute.Bars[0]);
    EXPECT_EQ(absolute.Bars[2], 63);
    EXPECT_EQ(absolute.Bars[4], 60);
    EXPECT_EQ(absolute.Bars[5], 55);
}

TEST(RaumSummary, NoFlankLevelsLeaveTheDirectPathWholeAndDirectionsFollowTheVolumes)
{
    TNumericData_Raum d = Result();
    d.Rdw = 57;
    // With no flank levels the direct path is the only one left, so it must carry the full 100 per
    // cent, and the missing flanks must add nothing to the sum.
    for (FLANKE_T &f : d.Flank)
        f.R_RES = NotAvailable;
    const TRaumSummary s = SummariseRaum(d, true);
    EXPECT_EQ(s.RdRow, "100.0");
    EXPECT_EQ(s.Bars[4], 100);
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(s.FlankRows[n], "");
        EXPECT_FALSE(s.Bars[n]);
    }
    struct TCase {
        long double V1, V2;
        bool Report21, Bold12, FirstLarger, Black12;
    };
    // Equal volumes count as the first room being larger. In these rows Bold12 is true exactly
    // when FirstLarger and Report21 differ, and Black12 only when the second room is larger and
    // the reversed report is ticked, as with 20, 30 and true.
    for (const TCase &c : {TCase{40, 30, false, true, true, false}, TCase{30, 30, false, true, true, false},
                           TCase{30, 30, true, false, true, false}, TCase{20, 30, false, false, false, false},
                           TCase{20, 30, true, true, false, true}}) {
        d.R1.VOLUME = c.V1;
        d.R2.VOLUME = c.V2;
        d.CHK_REP_DNTW = c.Report21;
        const TRaumSummary s = SummariseRaum(d, false);
        EXPECT_EQ(s.Bold12, c.Bold12) << double(c.V1) << " " << double(c.V2) << c.Report21;
        EXPECT_EQ(s.FirstLarger, c.FirstLarger) << double(c.V1) << " " << double(c.V2) << c.Report21;
        EXPECT_EQ(s.Black12, c.Black12) << double(c.V1) << " " << double(c.V2) << c.Report21;
    }
    // The direction that has a value shows it less the allowance, 60 - 2 = 58.0. The other one is
    // not available and must come out empty, not as a number derived from the marker.
    d.DnTw1to2 = 60;
    d.DnTw2to1 = NotAvailable;
    EXPECT_EQ(SummariseRaum(d, false).DnTw12, "58.0");
    EXPECT_EQ(SummariseRaum(d, false).DnTw21, "");
}

// Works with real forms and with the example project from the data directory. ReadExample needs
// the folder kinds registered, so a test creates TAllFolderKinds before calling it. The project
// owns the nodes and elements, and the raw pointers taken from it hold only as long as it does.
class RaumResultsTest : public RaumFormTest {
protected:
    void Load(TData_Raum &data)
    {
        Make();
        // Converts the rows to numbers before the form reads them; a row changed after this call
        // would not reach the numeric data.
        data.UpdateNumData();
        Form->LoadFromData(data);
    }
    // The example room situations as the program reads them (with the folder kinds registered).
    static std::unique_ptr<TProjectNode> ReadExample()
    {
        const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
        std::string bytes;
        // A file that cannot be read gives null instead of a failure here, so each caller asserts
        // on the result before using it.
        if (ReadWholeFile(path, bytes) != ReadResult::Ok)
            return nullptr;
        return ReadProjectLines(FileTextLines(bytes), path);
    }
    // The example's first room situation, read into `project`; null when it cannot be read.
    static TProjectNode *FirstExample(std::unique_ptr<TProjectNode> &project)
    {
        // The caller's pointer keeps the project alive, and the returned node lies inside it. The
        // cast on the way out also turns a first entry of another kind into null, so callers may
        // cast the element without checking again.
        project = ReadExample();
        TProjectNode *node = project ? project->Item(0)->Item(0) : nullptr;
        return node && dynamic_cast<TData_Raum *>(node->Element()) ? node : nullptr;
    }
    // The room situation of `node` converted anew and shown in a new editor.
    void Show(TProjectNode *node, TData_Raum &element)
    {
        element.UpdateNumData();
        // The form is opened on the node, unlike in Load, where the base fixture makes it.
        // Assigning to Form replaces an editor left from an earlier call.
        Form = std::make_unique<Tform_Raum>(nullptr, node);
        Form->LoadFromData(element);
    }
    // Every bar of a chart, series after series.
    static std::vector<TChartPoint> Bars(const TChartModel &m)
    {
        std::vector<TChartPoint> bars;
        for (int s = 0; s < m.SeriesCount(); ++s)
            for (int i = 0; i < m.Series(s)->Count(); ++i)
                bars.push_back(m.Series(s)->Point(i));
        return bars;
    }
    // The name a chart's left axis gives the bar at `y`; null for none.
    static const std::string *AxisNameAt(const TChartModel &m, double y)
    {
        // Bar and label positions are compared exactly, without a tolerance, so a label that is
        // only near its bar counts as missing. The pointer returned leads into the chart's own
        // labels and holds as long as they are unchanged.
        for (const auto &[at, name] : m.LeftAxis.Labels)
            if (at == y)
                return &name;
        return nullptr;
    }
};

// Each example room situation, judged for apartment buildings: the editor shows what
// the calculation of the tree element gives, and its charts hold the same numbers.
// With L'n,w + CI the page names the spectrum terms the calculation used beside the stored
// ones: CI of the bare floor and CI,delta of its covering, in ISO 717-2's signs.
TEST_F(RaumResultsTest, ImpactWithCINamesTheTermsUsed)
{
    TAllFolderKinds kinds;
    std::unique_ptr<TProjectNode> project = ReadExample();
    ASSERT_NE(project, nullptr);
    TProjectNode *folder = project->Item(0);
    int floors = 0;
    for (int i = 0; i < folder->Count(); ++i) {
        TProjectNode *node = folder->Item(i);
        auto *element = dynamic_cast<TData_Raum *>(node->Element());
        ASSERT_NE(element, nullptr);
        // Mode 1 asks for the impact level with CI, mode 0 for the plain level. Running 0 after 1
        // on the same element shows that the two texts vanish again when the terms are not used.
        for (int mode : {1, 0}) {
            element->Int(RowOf(*element, "RESULT_LnwCI")) = mode;
            element->UpdateNumData();
            Form = std::make_unique<Tform_Raum>(nullptr, node);
            Form->LoadFromData(*element);
            // The expected values come from a separate calculation on a copy of the numeric data
            // with the current settings, so the test compares the page with the calculation and
            // not with the form's own numbers.
            TNumericData_Raum calc = element->NumData;
            CalcRaumSituation(calc, CurrentCalcSettings());
            const bool shown = mode == 1 && calc.LnwPrime > 0;
            const std::string used = "(" + GetLngText("Res_CI_Used") + " ";
            EXPECT_EQ(Text("lb_CI_Used"), shown ? used + RaumNumber(calc.ImpactCI0) + ")" : "") << element->GetName();
            EXPECT_EQ(Text("lb_CID_Used"), shown ? used + RaumNumber(calc.ImpactCIDelta) + ")" : "")
                << element->GetName();
            floors += shown;
        }
    }
    // Without this count the test could pass on empty texts alone, if no example had an impact
    // result.
    EXPECT_GT(floors, 0) << "an example floor has an impact result";
}

TEST_F(RaumResultsTest, ExamplesShowTheCalculationsNumbers)
{
    TAllFolderKinds kinds;
    std::unique_ptr<TProjectNode> project = ReadExample();
    ASSERT_NE(project, nullptr);
    TProjectNode *folder = project->Item(0);
    ASSERT_GE(folder->Count(), 1);
    for (int i = 0; i < folder->Count(); ++i) {
        TProjectNode *node = folder->Item(i);
        auto *element = dynamic_cast<TData_Raum *>(node->Element());
        ASSERT_NE(element, nullptr);
        // A building type is needed for any verdict at all; with 0 the page would remain empty.
        // RESULT_RwC is set to 0 so that the plain R'w is shown and judged, whatever the example
        // has stored.
        element->Int(RowOf(*element, "DINBuildingType")) = 1;
        element->Int(RowOf(*element, "DINElementType")) = 0;
        element->Int(RowOf(*element, "RESULT_RwC")) = 0;
        element->UpdateNumData();
        Form = std::make_unique<Tform_Raum>(nullptr, node);
        Form->LoadFromData(*element);
        const std::string name = element->GetName();
        TNumericData_Raum calc = element->NumData;
        CalcRaumSituation(calc, CurrentCalcSettings());
        ASSERT_TRUE(Form->Evaluation.Valid) << name;
        EXPECT_EQ(element->NumData.RwPrime, calc.RwPrime) << name << ": opening calculates the element";
        // Repeats the choice of the evaluation, Dn,w or R'w, and takes off the allowance once. The
        // bar and the verdict below are both held against this one number.
        const long double shown = (Form->Evaluation.JudgeDnw ? calc.Dnw : calc.RwPrime) - calc.RESULT_VHM;
        EXPECT_EQ(Text("lb_Res_Rw"), RaumNumber(calc.RwPrime - calc.RESULT_VHM) + " dB") << name;
        EXPECT_EQ(Text("lb_Res_erfRw"), RequirementText(calc.RequiredRw)) << name;
        TChartSeries *bar = Form->chart_DIN_LS->Series(0);
        ASSERT_EQ(bar->Count(), 1) << name;
        EXPECT_DOUBLE_EQ(bar->XValue(0), double(shown)) << name;
        TChartSeries *required = Form->chart_DIN_LS->Series(2);
        // The required value is a vertical line in the chart: two points with the same x value.
        ASSERT_EQ(required->Count(), 2) << name;
        EXPECT_EQ(required->XValue(0), double(calc.RequiredRw)) << name;
        EXPECT_EQ(required->XValue(1), double(calc.RequiredRw)) << name;
        EXPECT_FALSE(Form->chart_DIN_LS->Series(4)->Active) << name;
        const TRaumPicture expected = shown >= calc.RequiredRw ? TRaumPicture::OK : TRaumPicture::NoOK;
        EXPECT_EQ(Form->Evaluation.DinLS, expected) << name;
        // The condition is written out here and not taken from the form's evaluation, so that a
        // floor judged by mistake, or one left out, shows as a difference.
        const bool impact = calc.ROOMSIT == 1 && calc.SE.TYPE == 0 && calc.LnwPrime > 0 && calc.LnwPrime < 999;
        EXPECT_EQ(Text("lb_Res_Lnw"), impact ? RaumNumber(calc.LnwPrime + calc.RESULT_VHM_TS) + " dB" : "") << name;
        // The two labels differ by one underscore and by the allowance: lb_Rw has it taken off,
        // while lb__Rw shows the calculated value unchanged.
        EXPECT_EQ(Text("lb_Rw"), RaumNumber(calc.RwPrime - calc.RESULT_VHM)) << name;
        EXPECT_EQ(Text("lb__Rw"), RaumNumber(calc.RwPrime)) << name;
        EXPECT_EQ(Text("lb__Rd"), RaumNumber(calc.Rdw)) << name;
        EXPECT_EQ(Text("lb_UnitRw"), "R'w                 [dB]") << name;
        EXPECT_EQ(Text("lb_dB"), "") << name << ": the unit stands on each row, not again above them";
        EXPECT_EQ(Text("lb_Ditot"), RaumNumber(calc.SiaDiTot)) << name;
        EXPECT_EQ(Text("lb_Room2"), GetLngText("Volume") + " " + GetLngText("Room 2") + " (" +
                                        Form->edit_NameRoom[1]->Text.Get() +
                                        ") = " + FormatFixed(calc.R2.VOLUME, 7, 2) + " " + GetLngText("UNIT_m3"))
            << name;
        // Chart_Results2 holds the levels in dB and Chart_Results1 the shares in per cent. One of
        // the two is visible at a time, and series 5 is the total in both: R'w here, 100 there.
        auto *levels = C<TChart>("Chart_Results2");
        EXPECT_TRUE(levels->Visible) << name;
        ASSERT_EQ(levels->Series(5)->Count(), 1) << name;
        EXPECT_EQ(levels->Series(5)->XValue(0), double(calc.RwPrime)) << name;
        // The switch to per cent recalculates the working copy: the same numbers.
        // A stored core the masonry check switches to a user value is pending from the load on.
        const bool pending = Form->HasChanges();
        C<TRadioButton>("rb_ResultRelativ")->Checked = true;
        EXPECT_EQ(Text("lb_Res_Rw"), RaumNumber(calc.RwPrime - calc.RESULT_VHM) + " dB") << name;
        auto *shares = C<TChart>("Chart_Results1");
        EXPECT_TRUE(shares->Visible && !levels->Visible) << name;
        EXPECT_EQ(Text("lb__Rw"), "100") << name;
        EXPECT_EQ(Text("lb_UnitRd"), "Rd,w                [%]") << name;
        ASSERT_EQ(shares->Series(5)->Count(), 1) << name;
        EXPECT_EQ(shares->Series(5)->XValue(0), 100) << name;
        ASSERT_EQ(shares->Series(4)->Count(), 1) << name;
        EXPECT_NEAR(shares->Series(4)->XValue(0), double(PathShare(calc, calc.Rdw)), 1e-9) << name;
        EXPECT_EQ(Form->HasChanges(), pending) << name << ": the switch is a display setting";
        // Ends the editor while the node it was opened on still exists: Form belongs to the
        // fixture and outlives the project, which is a local of this test.
        Form.reset();
    }
}

// Every bar of the summary, in dB and in per cent, is named beside it by its label.
TEST_F(RaumResultsTest, SummaryChartsNameEveryBarBesideIt)
{
    TAllFolderKinds kinds;
    std::unique_ptr<TProjectNode> project;
    TProjectNode *node = FirstExample(project);
    ASSERT_NE(node, nullptr);
    Show(node, *dynamic_cast<TData_Raum *>(node->Element()));
    for (const char *chart : {"Chart_Results2", "Chart_Results1"}) {
        // The text is compared through std::string, as two char pointers would only compare
        // addresses. The dB chart is read first; the switch to per cent comes just before the
        // second chart is examined.
        if (chart == std::string("Chart_Results1"))
            C<TRadioButton>("rb_ResultRelativ")->Checked = true;
        const TChartModel &m = C<TChart>(chart)->Model;
        EXPECT_TRUE(m.LeftAxis.Visible) << chart;
        std::set<std::string> named;
        for (const TChartPoint &bar : Bars(m)) {
            const std::string *name = AxisNameAt(m, bar.Y);
            ASSERT_NE(name, nullptr) << chart << " " << bar.Label;
            EXPECT_EQ(*name, bar.Label) << chart;
            named.insert(*name);
        }
        // The loop above only checks the bars it finds. Comparing the set of names also catches a
        // chart that lacks a bar, since all six have to turn up.
        EXPECT_EQ(named, (std::set<std::string>{"R'w", "Rd", "R-F1", "R-F2", "R-F3", "R-F4"})) << chart;
    }
}

// Every bar of a flank's chart is named beside it in the planner's language, the direct
// path's too; nothing stands under the value axis.
TEST_F(RaumResultsTest, FlankChartsNameEveryBarBesideIt)
{
    TAllFolderKinds kinds;
    std::unique_ptr<TProjectNode> project;
    TProjectNode *node = FirstExample(project);
    ASSERT_NE(node, nullptr);
    auto *element = dynamic_cast<TData_Raum *>(node->Element());
    for (int language : {1, 3}) {
        // The language is set before the form is built and loaded, so the chart labels are made in
        // it. A new form is shown for each language.
        LanguageIndex = language;
        Show(node, *element);
        for (int n = 1; n <= 4; ++n) {
            const std::string d = std::to_string(n);
            const TChartModel &m = C<TChart>("Chart_F" + d)->Model;
            EXPECT_TRUE(m.LeftAxis.Visible) << n;
            const std::vector<TChartPoint> bars = Bars(m);
            for (const TChartPoint &bar : bars) {
                const std::string key = "Path " + bar.Label.substr(2); // "R-Dd" is the path Dd
                const std::string *named = AxisNameAt(m, bar.Y);
                ASSERT_NE(named, nullptr) << n << " " << bar.Label;
                EXPECT_EQ(*named, GetLngText(key.c_str())) << n << " " << language;
            }
            // The direct path and the three flanking paths Ff, Fd and Df. The count keeps the loop
            // above from passing on a chart with no bars.
            EXPECT_EQ(bars.size(), 4u) << "flank " << n;
            for (const char *p : {"Ff", "Fd", "Df"})
                EXPECT_FALSE(C("lb_Path" + std::string(p) + "_ChartF" + d)->Visible) << n;
        }
        Form.reset();
    }
    // LanguageIndex is a global, so it goes back to 1 for the tests that run later.
    LanguageIndex = 1;
}

// The impact paths are listed where the detailed method computed them, each with its
// level (never the not-available marker) under its symbol; the simplified method lists none.
TEST_F(RaumResultsTest, ImpactPathsShownWhereTheDetailedMethodComputedThem)
{
    TAllFolderKinds kinds;
    std::unique_ptr<TProjectNode> project = ReadExample();
    ASSERT_NE(project, nullptr);
    // Holds the edits of both situations, which is one more than a floor shows: five rows for a
    // floor, two for the side case. Counting the visible ones is enough to tell the situations
    // apart.
    const char *const edits[] = {"edit_LnDdw",      "edit_TS_DfFd_F1", "edit_TS_DfFd_F2",
                                 "edit_TS_DfFd_F3", "edit_TS_DfFd_F4", "edit_TS_Ff_F4"};
    int floorsSeen = 0;
    TProjectNode *folder = project->Item(0);
    for (int i = 0; i < folder->Count(); ++i) {
        auto *element = dynamic_cast<TData_Raum *>(folder->Item(i)->Element());
        ASSERT_NE(element, nullptr);
        for (int detailed = 0; detailed <= 1; ++detailed) {
            element->Flag(RowOf(*element, "CALC_Lnw12354")) = detailed;
            element->UpdateNumData();
            Form = std::make_unique<Tform_Raum>(nullptr, folder->Item(i));
            Form->LoadFromData(*element);
            const std::string name = element->GetName() + (detailed ? " detailed" : " simplified");
            const bool floor = Form->ImpactCase == TRaumImpactCase::Floor;
            // Ties the form's own classification to the numeric data, because the row counts
            // further down depend on it.
            EXPECT_EQ(floor, element->NumData.ROOMSIT == 1 && element->NumData.SE.TYPE == 0) << name;

            int shown = 0;
            for (const char *edit : edits) {
                TControl *e = C(edit);
                if (!e->Visible)
                    continue;
                ++shown;
                EXPECT_NE(C<TEdit>(edit)->Text.Get(), "999.9") << name << " " << edit;
            }
            const int rows = Form->ImpactCase == TRaumImpactCase::Side ? 2 : floor ? 5 : 0;
            // A special room situation has no detailed method: the box is cleared then.
            const bool on = C<TCheckBox>("chk_calcLnwDIN12354")->Checked;
            // The expected count follows the box on the form and not the flag written to the
            // element, since loading may clear the box. The heading has to go as soon as no row is
            // left.
            EXPECT_EQ(shown, on ? rows : 0) << name;
            EXPECT_EQ(C("lb_Flanktransmission")->Visible.Get(), shown > 0) << name;
            floorsSeen += floor && on;
            if (floor && on) {
                EXPECT_TRUE(C("lb_L_IndexTS_DfFd_F1")->Visible) << name;
                EXPECT_EQ(Text("lb_L_IndexTS_DfFd_F1"), "L") << name;
                EXPECT_EQ(Text("lb_IndexTS_DfFd_F1"), "n,Df,w") << name;
                EXPECT_EQ(Text("lb_IndexTS_Dd_SE"), "n,Dd,w") << name;
            }
            // panel_K and the list of paths exclude each other: the panel stands exactly while the
            // detailed method is off.
            EXPECT_NE(C("panel_K")->Visible.Get(), on) << name;
            EditorLayoutCheck::ExpectChildrenApart(C("panel_Result_right"), LanguageIndex);
            Form.reset();
        }
    }
    EXPECT_GE(floorsSeen, 1) << "the examples hold a separating floor";
}

TEST_F(RaumResultsTest, SpectrumDefaultsWhereNoUserValueIsTicked)
{
    TData_Raum data("Spectrum");
    Load(data);
    TConstructionBlock &se = Form->Construction[0], &f2r1 = Form->Construction[2];
    se.chkRw->Checked = true;
    se.editC->Text = "-3.0";
    se.editCtr->Text = "-7.0";
    // The box is cleared before the terms are typed. Clearing a ticked box resets its terms at
    // once, so the other order could lose the typed values before ResetSpectrumDefaults is even
    // called.
    f2r1.chkRw->Checked = false;
    f2r1.editC->Text = "-2.5";
    f2r1.editCtr->Text = "-8.5";
    auto *ci = C<TEdit>("edit_CI");
    C<TCheckBox>("chk_Lnweq")->Checked = true;
    ci->Text = "4.0";
    // Goes by the boxes: the ticked construction keeps -3.0 and -7.0, the clear one falls back
    // from -2.5 and -8.5 to the defaults -1.6 and -4.6, and the impact term keeps 4.0 because its
    // own box is ticked.
    Form->ResetSpectrumDefaults();
    EXPECT_EQ(se.editC->Text.Get(), "-3.0");
    EXPECT_EQ(se.editCtr->Text.Get(), "-7.0");
    EXPECT_EQ(f2r1.editC->Text.Get(), "-1.6");
    EXPECT_EQ(f2r1.editCtr->Text.Get(), "-4.6");
    EXPECT_EQ(ci->Text.Get(), "4.0");
    // Clearing the impact box gives the default back at once.
    C<TCheckBox>("chk_Lnweq")->Checked = false;
    EXPECT_EQ(ci->Text.Get(), "2.0");
}

// A cleared user Rw box gives the defaults back to its own construction only; typed terms
// elsewhere stay.
TEST_F(RaumResultsTest, ClearedUserBoxResetsItsOwnConstructionsTerms)
{
    TData_Raum data("Reset");
    Load(data);
    TConstructionBlock &f2r1 = Form->Construction[2], &f1r1 = Form->Construction[1], &f3r2 = Form->Construction[7];
    // Ticked first, so that clearing it later is a real change. The reset must come from that
    // change alone: no refresh is called in between.
    f2r1.chkRw->Checked = true;
    // All three constructions get the same typed terms, and none of them equals a default, so a
    // reset that reaches too far is visible in the other flank and the other room alike.
    for (TConstructionBlock *k : {&f2r1, &f1r1, &f3r2}) {
        k->editC->Text = "-2.5";
        k->editCtr->Text = "-8.5";
    }
    f2r1.chkRw->Checked = false;
    EXPECT_EQ(f2r1.editC->Text.Get(), "-1.6");
    EXPECT_EQ(f2r1.editCtr->Text.Get(), "-4.6");
    EXPECT_EQ(f1r1.editC->Text.Get(), "-2.5");
    EXPECT_EQ(f3r2.editCtr->Text.Get(), "-8.5");
}

// Three stages share one form: pending changes block the report with a message, input errors
// answered with No stop it, and answered with Yes let it through. The report counter tells whether
// the engine was reached.
TEST_F(RaumResultsTest, PrintWarnsOfPendingChangesAndAsksAfterInputErrors)
{
    TData_Raum data("Print");
    Load(data);
    const std::uint8_t savedErrors = ResultErrorsRS;
    int reports = 0;
    const auto savedHook = ReportEngineHooks.CreatePDFReport;
    ReportEngineHooks.CreatePDFReport = [&] { ++reports; };
    {
        TMessageBoxScript boxes;
        Form->SetModified();
        // The button seen while changes are pending is the second one, in the same place.
        ASSERT_TRUE(Form->btn_NoPrint->Visible && !Form->btn_Print->Visible);
        EXPECT_EQ(Form->btn_NoPrint->Left.Get(), Form->btn_Print->Left.Get());
        Form->btn_NoPrint->Click();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngText("NoValidFormData"));
        EXPECT_EQ(reports, 0);
    }
    // Ends the pending state without saving, so that the next stages meet only the question about
    // input errors.
    Form->ShowPendingState(false);
    EXPECT_FALSE(Form->btn_NoPrint->Visible);
    ResultErrorsRS = 1;
    {
        // Each stage has a script of its own with the answer to give, and the count starts at zero
        // again. No must leave the report uncalled.
        TMessageBoxScript boxes{IDNO};
        Form->sbtn_ReportPreviewClick(nullptr);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("DataInputWarning"));
        EXPECT_EQ(reports, 0);
    }
    {
        TMessageBoxScript boxes{IDYES};
        // The page and the highlight are set to something other than the expected end state. Only
        // then do the checks below prove that printing clears the highlight and brings the general
        // page to the front.
        Form->pgctrl_RaumSituation->ActivePage = Form->ts_Results;
        Form->Room1Highlighted = true;
        Form->btn_Print->Click();
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(Form->Room1Highlighted || Form->Room2Highlighted);
        EXPECT_EQ(ReportKind, 2);
        EXPECT_EQ(Form->pgctrl_RaumSituation->ActivePage.Get(), Form->ts_RS_General);
    }
    // Both the error flag and the report hook are globals, so they return to their saved values
    // for the tests that follow.
    ResultErrorsRS = savedErrors;
    ReportEngineHooks.CreatePDFReport = savedHook;
}

} // namespace

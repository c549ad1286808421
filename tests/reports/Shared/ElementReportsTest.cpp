// The double-wall and lift-shaft-wall reports of the shipped example project, written
// headless and read back with the PDF tools.
#include "../Support/RecordingCanvas.h"
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcBA/ReportPictures.h"
#include "platform/base/Numbers.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ElementReportForm.h"
#include "reports/Project/FReportProject_PDF.h"
#include "reports/HTW/FReportHTW_PDF.h"
#include "reports/LW/FReportLW_PDF.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>

namespace {

// Prints reports from the opened example project and checks the text, pictures and page count of
// the resulting PDF. SetUp registers one form per element type and redirects the output into a
// folder of the example's directory. A test then changes data rows or the globals LanguageIndex
// and CalcNorm, calls Print, and looks for the expected wording, mostly on the last page, where
// the results stand. Expected numbers come from the form's own NumData after printing. Because the
// forms, the queues and the globals are shared with the report code, TearDown puts the
// registrations and the settings back.
class ElementReports : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes GoogleTest skip the test body but still run TearDown,
        // so TearDown has to cope with forms that were not created yet.
        ASSERT_TRUE(OpenExample("element-reports", "Beispielprojekt.son"));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        HTW = std::make_unique<Tform_ReportHTW_PDF>(nullptr);
        LW = std::make_unique<Tform_ReportLW_PDF>(nullptr);
        RegisterElementReport(NT_FOLDER_HTW, HTW.get());
        RegisterElementReport(NT_FOLDER_LW, LW.get());
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
        CalcNorm = 1;
    }
    void TearDown() override
    {
        ReportFolderOverride.clear();
        // Unregister before the forms are destroyed below: the registry was given raw pointers,
        // and the fixture alone owns the forms.
        RegisterElementReport(NT_FOLDER_HTW, nullptr);
        RegisterElementReport(NT_FOLDER_LW, nullptr);
        HTW.reset();
        LW.reset();
        // Tests switch the language and the standard and may leave early through a failed
        // assertion, so both go back to their defaults here, not only in the tests.
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
        CloseExample();
    }
    // Gives the i-th element of the first folder of that type, or null if the folder is missing,
    // has too few items, or holds an element of another class there. Callers assert on the result
    // before using it.
    template <class D> D *Element(int folderType, int i)
    {
        TProjectNode *folder = FirstFolderOf(folderType);
        return folder && i < folder->Count() ? dynamic_cast<D *>(folder->Item(i)->Element()) : nullptr;
    }
    // One single-element report with no viewer; the written file or "".
    std::string Print(int kind, std::vector<TTreeElement *> &queue, int &index, TTreeElement *element)
    {
        // The queue and its index are the report code's own variables, passed by reference. Each
        // call replaces the whole queue and starts at 0 again, so nothing of an earlier report in
        // the same test is printed once more.
        queue.assign(1, element);
        index = 0;
        ReportKind = kind;
        // The three script objects must be alive while CreatePDFReport runs, which is why they are
        // locals declared ahead of the call.
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        // The counter object ends with this function, so its count is kept in the fixture for the
        // test to check.
        Boxes = boxes.Count();
        return ReportEngineForm()->LastReportPath;
    }
    static std::string F1(long double v) { return FormatFixed(v, 7, 1); }
    // The pages that embed a picture of the association logo's size.
    static int LogoPictures(const std::string &pdf)
    {
        int n = 0;
        // The tool prints a table with one picture per row. Its heading rows have other words in
        // the width and height columns and therefore never count. A logo repeated on several pages
        // is expected as one row per page, which the French test relies on when it compares this
        // number with the page count.
        std::istringstream lines(RunTool("pdfimages", {"-list", QString::fromStdString(pdf)}));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string page, num, type, width, height;
            words >> page >> num >> type >> width >> height;
            n += width == "135" && height == "57";
        }
        return n;
    }
    std::unique_ptr<Tform_ReportHTW_PDF> HTW;
    std::unique_ptr<Tform_ReportLW_PDF> LW;
    std::string Out;
    int Boxes = 0;
};

TEST_F(ElementReports, DoubleWallReportPrintsCoverAndTheCalculatedResults)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(Boxes, 0);
    EXPECT_EQ(LogoPictures(pdf), 0);
    EXPECT_TRUE(PdfStructureOk(pdf));
    const TNumericData_HTW &n = HTW->Data()->NumData;
    // Ratings from 999 up mark a missing result. Without this check the comparisons below could
    // succeed on a page that has no real values.
    ASSERT_TRUE(n.RW1 > 0 && n.RW1 < 999) << "the example wall has a result";
    const int pages = PdfPages(pdf);
    const std::string cover = PdfText(pdf, 1), last = PdfText(pdf, pages);
    EXPECT_TRUE(InOrder(cover, {GetLngText("Schalltechnische_Untersuchung"), GetLngText("HTW_E_DIN_4109"),
                                CurrentProjectData->NAME, wall->GetName()}));
    // The two storeys' ratings come first as calculated and then reduced by the margin VHM.
    // InOrder also fixes the sequence, so swapped rows fail even if every number is on the page.
    EXPECT_TRUE(InOrder(last, {CurrentProjectData->NAME, wall->GetName(), GetLngText("Rep_HTW_Situation"),
                               GetLngText("Rep_HTW_Results"), F1(n.Rw_EG) + " dB", F1(n.Rw_OG) + " dB",
                               F1(n.Rw_EG - n.VHM) + " dB", F1(n.Rw_OG - n.VHM) + " dB"}));
    // Comparing presence with the flag covers both directions: the evaluation must appear when it
    // is switched on and must be missing when it is off.
    EXPECT_EQ(last.find(GetLngText("Rep_DIN_HTW")) != std::string::npos, n.CHK_DIN);
}

// A caption the double-wall page fills by name is a fault once its label is gone.
TEST_F(ElementReports, DoubleWallPageNeverSkipsALabelItFills)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    for (const char *name : {"lb2_Text_Z9", "lb_AnfDIN", "lb2_SIA_Cv"}) {
        TComponent *label = HTW->FindComponent(name);
        ASSERT_NE(label, nullptr) << name;
        // Renaming makes the lookup by name fail while the label itself stays in the form. It has
        // to happen before the death test, so that the child process starts with the changed name.
        label->Name = std::string("gone_") + name;
        // EXPECT_DEATH runs the print in a child process. The abort ends only that process, so the
        // form here survives and the name can be restored for the next label.
        EXPECT_DEATH(Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall),
                     std::string("control \"") + name + "\" of .* was never created");
        label->Name = name;
    }
}

TEST_F(ElementReports, ALongDescriptionContinuesOnTheNextRemarksPage)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    std::string text;
    for (int i = 1; i <= 70; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    *ItemString(*FindDataItem(wall->DataItems, "HTW_REM")) = text;
    *ItemString(*FindDataItem(wall->DataItems, "IMG_PATH")) = "";
    const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
    ASSERT_FALSE(pdf.empty());
    // Cover, remarks page with the heading and 59 lines, continuation page, results.
    ASSERT_EQ(PdfPages(pdf), 4);
    // The newline after the number matters, as "Zeile 1" alone would also match "Zeile 10".
    EXPECT_TRUE(InOrder(PdfText(pdf, 2), {GetLngText("DESCRIPTION"), "Zeile 1\n", "Zeile 59\n"}));
    EXPECT_EQ(PdfText(pdf, 2).find("Zeile 60"), std::string::npos);
    EXPECT_TRUE(InOrder(PdfText(pdf, 3), {"Zeile 60", "Zeile 70"}));
    EXPECT_NE(PdfText(pdf, 4).find(GetLngText("Rep_HTW_Results")), std::string::npos);
}

TEST_F(ElementReports, DoubleWallBandsFollowTheEvaluationAndTheStandard)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    const struct {
        bool din;
        int rwc, norm;
        bool evaluation, sia;
    } cases[] = {
        {false, 0, 1, false, false}, {true, 0, 1, true, false}, {true, 1, 2, true, true}, {true, 2, 2, true, false}};
    // Every case sets all three inputs, since the wall keeps its rows from one pass to the next.
    // The evaluation follows the flag alone. The SIA 181 band is expected for RwC 1 under standard
    // 2, but not for RwC 2 under the same standard, where "+ Ctr" must show instead.
    for (const auto &c : cases) {
        wall->Flag(FindDataItem(wall->DataItems, "CHK_DIN")->Index()) = c.din;
        wall->Int(HTWRow::RESULT_RwC) = c.rwc;
        CalcNorm = c.norm;
        const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
        ASSERT_FALSE(pdf.empty());
        const std::string last = PdfText(pdf, PdfPages(pdf));
        EXPECT_EQ(last.find(GetLngText("Rep_DIN_HTW")) != std::string::npos, c.evaluation) << c.din;
        EXPECT_EQ(last.find(GetLngText("Rep_HTW_SIA181")) != std::string::npos, c.sia) << c.rwc << c.norm;
        // Under SIA 181 the safety margin reads Kp.
        EXPECT_EQ(last.find("- Kp") != std::string::npos, c.norm == 2) << c.norm;
        if (c.rwc == 2) {
            EXPECT_NE(last.find("+ Ctr"), std::string::npos);
        }
    }
}

// A typed surcharge of marker size leaves its storey without DnT,w; the DnT,w band prints
// while either storey has one.
TEST_F(ElementReports, DoubleWallDnTwBandPrintsWhileEitherStoreyHasAValue)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    const struct {
        bool lowerNone, upperNone;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // Both surcharges hold 900.0 in every pass; only the flags decide whether the typed value
    // applies. With the lower flag on and the upper one off, DnTw_EG is 0 and DnTw_OG is not, so
    // the band still prints. It disappears only when both flags are on.
    for (const auto &c : cases) {
        wall->Flag(FindDataItem(wall->DataItems, "CHK_DRWTREG")->Index()) = c.lowerNone;
        wall->Flag(FindDataItem(wall->DataItems, "CHK_DRWTROG")->Index()) = c.upperNone;
        *ItemString(*FindDataItem(wall->DataItems, "DRWTREG")) = "900.0";
        *ItemString(*FindDataItem(wall->DataItems, "DRWTROG")) = "900.0";
        const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
        ASSERT_FALSE(pdf.empty());
        const TNumericData_HTW &n = HTW->Data()->NumData;
        // Confirms first that the typed value really removed the result, so that the page check
        // below tests the band and not a setup without effect.
        ASSERT_EQ(n.DnTw_EG == 0, c.lowerNone);
        ASSERT_EQ(n.DnTw_OG == 0, c.upperNone);
        const std::string last = PdfText(pdf, PdfPages(pdf));
        EXPECT_EQ(last.find(GetLngText("Rep_HTW_DnTw")) != std::string::npos, !(c.lowerNone && c.upperNone))
            << c.lowerNone << c.upperNone;
    }
}

TEST_F(ElementReports, WithoutARatingEveryResultIsADashAndNoVerdictPrints)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    // The flag makes the typed RW1 count, and 999.9 is of marker size, so the wall is left without
    // a rating while the evaluation stays switched on.
    wall->Flag(FindDataItem(wall->DataItems, "CHK_RW1")->Index()) = true;
    wall->Flag(FindDataItem(wall->DataItems, "CHK_DIN")->Index()) = true;
    *ItemString(*FindDataItem(wall->DataItems, "RW1")) = "999.9";
    const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
    ASSERT_FALSE(pdf.empty());
    const std::string last = PdfText(pdf, PdfPages(pdf));
    EXPECT_TRUE(InOrder(last, {GetLngText("Rep_HTW_Results"), "---", GetLngText("Rep_DIN_HTW"), "---", "---"}));
    // Both searches give the same position when the first " dB" on the page is already the one
    // before a closing bracket, as in "(u-prog = 2.0 dB)". A result with its unit printed ahead of
    // it would move the first search forward.
    EXPECT_EQ(last.find(" dB"), last.find(" dB)")) << "no value in dB but the safety margin's";
    EXPECT_EQ(last.find(GetLngText("fulfiled")), std::string::npos);
    EXPECT_EQ(last.find(GetLngText("Rep_HTW_Footnote2")), std::string::npos);
}

TEST_F(ElementReports, DoubleWallRemarkTextBlocks)
{
    TData_HTW *example = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(example);
    // The edits go into a copy, which leaves the project's element as it was loaded.
    TData_HTW wall(*example);
    const auto set = [&](const char *key, const std::string &text) {
        const TDataItem *row = FindDataItem(wall.DataItems, key);
        // A failed assertion inside this lambda leaves only the lambda; the test itself continues.
        ASSERT_TRUE(row);
        *ItemString(*row) = text;
    };
    const auto flag = [&](const char *key, bool on) { wall.Flag(FindDataItem(wall.DataItems, key)->Index()) = on; };
    set("HTW_REM", "");
    set("IMG_PATH", "");
    // Each of these switches stands for a user setting that could add a remark. With all of them
    // off and no description or plan, the block count must be 0.
    for (const char *key :
         {"CHK_VHM", "CHK_MTR1", "CHK_MTR2", "CHK_RW1", "CHK_DRWTREG", "CHK_DRWTROG", "CHK_MFM", "CHK_K"})
        flag(key, false);
    std::vector<std::string> text;
    // Starts as true on purpose: the check for false below then proves that the function writes
    // the flag even if there is no plan.
    bool plan = true;
    wall.UpdateNumData();
    EXPECT_EQ(FillRemarksMemo_HTW(wall, text, plan), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(plan);

    set("HTW_REM", "  Reihenhaus\r\nMitte \t");
    wall.UpdateNumData();
    // The result counts blocks, not lines: a description makes two, its heading and its text,
    // although five entries are returned. Blanks and tabs at the outer ends are cut, the CRLF
    // splits the lines, and two empty entries close the text.
    EXPECT_EQ(FillRemarksMemo_HTW(wall, text, plan), 2);
    EXPECT_EQ(text, (std::vector<std::string>{GetLngText("DESCRIPTION"), "Reihenhaus", "Mitte", "", ""}));

    set("HTW_REM", "");
    flag("CHK_K", true);
    flag("CHK_MFM", true);
    flag("CHK_VHM", true);
    set("MFM", "250");
    // The rows were changed directly, so the numeric data is brought up to date before the remarks
    // are built from it.
    wall.UpdateNumData();
    // Three user settings share one heading and count as a single block, with one line per
    // setting.
    EXPECT_EQ(FillRemarksMemo_HTW(wall, text, plan), 1);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0], GetLngText("Remarks_UserSettings"));
    // The values by the report's names of them, not by the editor's input captions.
    EXPECT_EQ(text[1].rfind(GetLngText("Rep_HTW_VHM") + ": u-prog = ", 0), 0u);
    // The typed text "250" is printed as a number with one decimal.
    EXPECT_EQ(text[2], GetLngText("Rep_HTW_m_Flank") + ": m'f,m = 250.0 " + GetLngText("UNIT_kgm2"));
    EXPECT_EQ(text[3].rfind(GetLngText("Rep_HTW_Flank_corr") + ": K = ", 0), 0u);
    // Under SIA 181 the typed margin is the Projektierungszuschlag Kp.
    CalcNorm = 2;
    // Only the standard has changed, so no update of the numeric data is needed. The function
    // reads CalcNorm itself when it chooses the wording.
    FillRemarksMemo_HTW(wall, text, plan);
    // Goes back to the default before the assertion below, which could end the test.
    CalcNorm = 1;
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].rfind(GetLngText("Rep_HTW_Kp") + ": Kp = ", 0), 0u) << text[1];

    flag("CHK_K", false), flag("CHK_MFM", false), flag("CHK_VHM", false);
    set("IMG_PATH", "plan.jpg");
    wall.UpdateNumData();
    // A plan alone counts as one block but contributes no text. The empty vector also shows that
    // the four lines of the previous call were cleared.
    EXPECT_EQ(FillRemarksMemo_HTW(wall, text, plan), 1);
    EXPECT_TRUE(plan);
    EXPECT_TRUE(text.empty());
}

TEST_F(ElementReports, LiftShaftWallReportShowsTheWallsThatNeedProtection)
{
    TData_LW *lift = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(lift);
    const int situationRow = FindDataItem(lift->DataItems, "Lift_Situation")->Index();
    const int protectionRow = FindDataItem(lift->DataItems, "CHK_noProtection")->Index();
    const struct {
        int situation;
        bool noProtection;
        // The two orders differ: the legend puts TRW between SW1 and SW2, the bands put it last.
        std::vector<const char *> legend, bands, absent;
    } cases[] = {
        {2,
         false,
         {"LW_SW1_Title", "LW_TRW_Title", "LW_SW2_Title"},
         {"LW_SW1_Title", "LW_SW2_Title", "LW_TRW_Title"},
         {}},
        {0, false, {"LW_SW1_Title", "LW_TRW_Title"}, {"LW_SW1_Title", "LW_TRW_Title"}, {"LW_SW2_Title"}},
        {1, true, {"LW_SW1_Title"}, {"LW_SW1_Title"}, {"LW_SW2_Title", "LW_TRW_Title"}},
    };
    for (const auto &c : cases) {
        lift->Int(situationRow) = c.situation;
        lift->Flag(protectionRow) = c.noProtection;
        const std::string pdf = Print(9, ReportQueueLW, ReportQueueIndexLW, lift);
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(PdfStructureOk(pdf));
        const std::string last = PdfText(pdf, PdfPages(pdf));
        // The legend names the shown walls, then each has its band.
        std::vector<std::string> order{GetLngText("Rep_LW_Title_VDI_2566"), CurrentProjectData->NAME, lift->GetName()};
        // Titles from both lists go into one sequence, so each shown wall has to be found twice,
        // first in the legend and again at its band. A title printed only once breaks the order
        // and fails.
        for (const char *key : c.legend)
            order.push_back(GetLngText(key));
        for (const char *key : c.bands)
            order.push_back(GetLngText(key));
        EXPECT_TRUE(InOrder(last, order)) << c.situation;
        for (const char *key : c.absent)
            EXPECT_EQ(last.find(GetLngText(key)), std::string::npos) << key << " " << c.situation;
        EXPECT_EQ(last.find(GetLngText("LW_noProtectionRooms")) != std::string::npos, c.noProtection);
        EXPECT_EQ(last.find(GetLngText("LW_Remark1")) != std::string::npos, c.situation == 1 && !c.noProtection);
        const TNumericData_LW &n = LW->Data()->NumData;
        // A mass equal to the requirement passes; only a smaller one gets the negative verdict.
        const std::string verdict = GetLngText(n.mSW1 < n.ReqSW1 ? "lb_Txt_Judgment_noOK" : "lb_Txt_Judgment_OK");
        EXPECT_TRUE(InOrder(last, {"m' =", F1(n.mSW1) + " [kg/m²]", F1(n.ReqSW1) + " [kg/m²]", verdict}));
    }
}

TEST_F(ElementReports, AnUndecidableWallMassPrintsAsMissed)
{
    TData_LW *lift = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(lift);
    // Two layers of opposite infinite mass leave the wall's mass without a value.
    std::ostringstream huge;
    // The classic locale keeps the decimal point and adds no digit grouping, whatever locale the
    // program runs with.
    huge.imbue(std::locale::classic());
    // max_digits10 digits let the text be read back as the same long double. Half the maximum
    // times the density 4 is twice the maximum and overflows to infinity; with -4 it becomes minus
    // infinity. Their sum is NaN.
    huge << std::setprecision(std::numeric_limits<long double>::max_digits10)
         << std::numeric_limits<long double>::max() / 2;
    const struct {
        const char *key;
        std::string text;
    } layers[] = {{"SW1_L1_D", huge.str()}, {"SW1_L1_R", "4"}, {"SW1_L3_D", huge.str()}, {"SW1_L3_R", "-4"}};
    for (const auto &l : layers)
        lift->Text(FindDataItem(lift->DataItems, l.key)->Index()) = l.text;
    const std::string pdf = Print(9, ReportQueueLW, ReportQueueIndexLW, lift);
    ASSERT_FALSE(pdf.empty());
    const TNumericData_LW &n = LW->Data()->NumData;
    // Makes sure the layers really produced NaN. Every ordered comparison with NaN is false, so a
    // plain "mass less than requirement" would not report this wall as missed.
    ASSERT_TRUE(std::isnan(n.mSW1));
    EXPECT_FALSE(LWWallResult(n, TLWWall::SW1).Met);
    const std::string last = PdfText(pdf, PdfPages(pdf));
    EXPECT_TRUE(InOrder(last, {GetLngText("LW_SW1_Title"), "m' =", GetLngText("lb_Txt_Judgment_noOK")}));
}

TEST_F(ElementReports, LiftShaftWallRemarkTextBlocks)
{
    TData_LW *example = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(example);
    const std::string description = GetLngText("DESCRIPTION"), stair = GetLngText("LW_Maker_Product_TRW");
    // Blocks add up: a description gives 2, a missing stair product 1 and a plan 1, so the last
    // case expects 4. A description of blanks still counts as 2 and leaves its heading with an
    // empty line, unlike an empty one, which gives nothing.
    const struct {
        const char *rem, *plan;
        bool stairValid;
        int blocks;
        std::vector<std::string> text;
    } cases[] = {
        {"", "", true, 0, {}},
        {"Zeile 1\r\nZeile 2\r\nZeile 3", "", true, 2, {description, "Zeile 1", "Zeile 2", "Zeile 3", ""}},
        {"   ", "", true, 2, {description, ""}},
        {"", "", false, 1, {stair}},
        {"", "plan.jpg", true, 1, {}},
        {" Schacht ", "plan.jpg", false, 4, {description, "Schacht", "", stair}},
    };
    for (const auto &c : cases) {
        TData_LW lift(*example);
        *ItemString(*FindDataItem(lift.DataItems, "REM")) = c.rem;
        *ItemString(*FindDataItem(lift.DataItems, "IMG_PATH")) = c.plan;
        lift.UpdateNumData();
        // Set after UpdateNumData, so that the case and not the example's data decides which walls
        // are valid.
        lift.NumData.ValidSW1 = lift.NumData.ValidSW2 = true;
        lift.NumData.ValidTRW = c.stairValid;
        std::vector<std::string> text;
        bool plan = false;
        EXPECT_EQ(FillRemarksMemo_LW(lift, text, plan), c.blocks) << c.rem << "|" << c.plan;
        EXPECT_EQ(text, c.text) << c.rem << "|" << c.plan;
        EXPECT_EQ(plan, std::string(c.plan) != "") << c.plan;
    }
}

TEST_F(ElementReports, LiftShaftWallPageFollowsTheComponentTypeAndTheGraphicSwitch)
{
    TData_LW *lift = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(lift);
    const int typeRow = FindDataItem(lift->DataItems, "COMP_TYPE")->Index();
    const struct {
        int type;
        // The graphic switch affects only the scheme; the wall masses remain. Component type 3
        // shows neither, even with the switch on, and prints the notice that the type is not
        // reported.
        bool graphic, walls, scheme;
    } cases[] = {{0, true, true, true}, {0, false, true, false}, {3, true, false, false}};
    for (const auto &c : cases) {
        lift->Int(typeRow) = c.type;
        lift->Flag(LWRow::chk_GraficON) = c.graphic;
        const std::string pdf = Print(9, ReportQueueLW, ReportQueueIndexLW, lift);
        ASSERT_FALSE(pdf.empty());
        const std::string last = PdfText(pdf, PdfPages(pdf));
        EXPECT_TRUE(InOrder(last, {CurrentProjectData->NAME, lift->GetName()})) << c.type;
        EXPECT_EQ(last.find(GetLngText("LW_LiftSituation")) != std::string::npos, c.scheme) << c.type << c.graphic;
        EXPECT_EQ(last.find(GetLngText("LW_areaMass")) != std::string::npos, c.walls) << c.type;
        EXPECT_EQ(last.find(GetLngText("Rep_LW_CompTypeNotReported")) != std::string::npos, !c.walls) << c.type;
    }
}

// The page prints the lift situation as the editor shows it, whole and undistorted, and
// lists only the layers a wall has.
TEST_F(ElementReports, LiftShaftWallPageShowsTheEditorsSituationAndOnlyTheLayersThere)
{
    TData_LW *lift = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(lift);
    const int situationRow = FindDataItem(lift->DataItems, "Lift_Situation")->Index();
    const int protectionRow = FindDataItem(lift->DataItems, "CHK_noProtection")->Index();
    lift->Flag(LWRow::chk_GraficON) = true;
    for (int situation = 0; situation < 3; ++situation)
        for (bool noProtection : {false, true}) {
            // The letter tells the two protection states apart and becomes part of the file prefix
            // below, so the pictures extracted in one pass are not mistaken for those of another.
            const std::string what = std::to_string(situation) + (noProtection ? "a" : "b");
            lift->Int(situationRow) = situation;
            lift->Flag(protectionRow) = noProtection;
            const std::string pdf = Print(9, ReportQueueLW, ReportQueueIndexLW, lift);
            ASSERT_FALSE(pdf.empty()) << what;
            const QImage &editor = LWSituationPicture(situation, noProtection);
            ASSERT_FALSE(editor.isNull()) << what;
            // 276 design pixels wide, as high as the editor's picture's shape gives.
            const int w = 276, h = editor.height() * 276 / editor.width();
            QImage expected(w, h, QImage::Format_RGB888);
            ResizeBitmapBilinear(editor, expected);
            const std::string page = std::to_string(PdfPages(pdf));
            const std::string prefix = Out + "scheme" + what;
            // Extracts every embedded picture of the last page as PNG. Their number and sequence
            // do not matter, as the loop below takes each file that begins with the prefix.
            RunTool("pdfimages", {"-f", QString::fromStdString(page), "-l", QString::fromStdString(page), "-png",
                                  QString::fromStdString(pdf), QString::fromStdString(prefix)});
            bool found = false;
            for (const auto &f : std::filesystem::directory_iterator(Out)) {
                if (f.path().string().rfind(prefix, 0) != 0)
                    continue;
                const QImage printed =
                    QImage(QString::fromStdString(f.path().string())).convertToFormat(QImage::Format_RGB888);
                // An exact pixel match is demanded, so the page must scale with the same bilinear
                // method to the same size. Both images are RGB888 to make them comparable.
                found = found || printed == expected;
            }
            EXPECT_TRUE(found) << "the editor's picture of situation " << what;
            EXPECT_EQ(PdfText(pdf).find("Schicht"), std::string::npos) << what << ": a layer that is not there";
        }
}

TEST_F(ElementReports, AProjectReportGivesEveryElementItsOwnPagesWithOrWithoutCovers)
{
    TFormProject dialog(nullptr, Window->ProjectNode());
    // The global points to a local object, as the registered front page does. Both, and the
    // element list and folder pointers, are reset at the end because TearDown does not touch them.
    FormProject = &dialog;
    Tform_ReportProject_PDF front(nullptr);
    RegisterProjectReport(&front);
    ReportFolderNodeHTW = FirstFolderOf(NT_FOLDER_HTW);
    ReportFolderNodeLW = FirstFolderOf(NT_FOLDER_LW);
    std::vector<std::string> names;
    ReportElementList.clear();
    // The order in which the elements are listed here is also the order expected on the contents
    // page.
    for (TProjectNode *folder : {ReportFolderNodeHTW, ReportFolderNodeLW})
        for (int i = 0; i < folder->Count(); ++i) {
            ReportElementList.push_back(folder->Item(i)->Element());
            names.push_back(folder->Item(i)->Element()->GetName());
        }
    ASSERT_EQ(names.size(), 4u);
    for (bool covers : {true, false}) {
        dialog.chk_PrintFrontPage->Checked = covers;
        dialog.chk_PrintContent->Checked = true;
        dialog.chk_PrintPages->Checked = true;
        dialog.chk_PrintVariants->Checked = false;
        // Starts at -1, so the expected 0 can come only from the report run itself.
        int boxes = -1;
        const std::string pdf = RunProjectReport(&boxes);
        ASSERT_FALSE(pdf.empty()) << covers;
        EXPECT_EQ(boxes, 0) << covers;
        EXPECT_TRUE(PdfStructureOk(pdf));
        // The contents lists the four elements; each element's last page names it alone.
        EXPECT_TRUE(InOrder(PdfText(pdf, 2), names)) << covers;
        const auto &pages = GetCompositeReport();
        for (size_t i = 0; i < pages.size(); ++i) {
            // Entry i describes PDF page i + 1. With the entries none, none, A, A, B, the last
            // pages are entries 3 and 4, which are PDF pages 4 and 5. Pages without an element are
            // passed over.
            const bool last = pages[i].Element && (i + 1 == pages.size() || pages[i + 1].Element != pages[i].Element);
            if (!last)
                continue;
            const std::string text = PdfText(pdf, int(i) + 1);
            // Checks all names on each last page: the element's own must be there and the others
            // must not.
            for (const std::string &name : names)
                EXPECT_EQ(text.find(name) != std::string::npos, name == pages[i].Element->GetName())
                    << name << " on page " << i + 1 << (covers ? " with covers" : " without covers");
        }
    }
    RegisterProjectReport(nullptr);
    ReportElementList.clear();
    ReportFolderNodeHTW = ReportFolderNodeLW = nullptr;
    FormProject = nullptr;
}

// What a page prints where the reader sees it: each text's box (its font's ascent and
// descent), each picture's box, and the rules of the table cells.
struct TPrintedBox {
    float X0, Y0, X1, Y1;
    std::string What;
    // The tolerance forgives slight contact: with 0.6, the ranges 0 to 10 and 9.5 to 20 do not
    // overlap, because 9.5 + 0.6 is already past 10. Both directions must intrude by more than
    // that.
    bool Overlaps(const TPrintedBox &o, float tol) const
    {
        return X0 + tol < o.X1 && o.X0 + tol < X1 && Y0 + tol < o.Y1 && o.Y0 + tol < Y1;
    }
};

// No printed text overlaps another, a small picture (the signs) or a cell's rule, and none
// lies on the drawn part of a larger picture (a sketch: only its white ground may carry text).
void ExpectNothingOverprinted(const TRecordingCanvas &page, const std::string &where)
{
    std::vector<TPrintedBox> texts, signs;
    std::vector<TCanvasOp> pictures;
    std::vector<std::pair<float, std::pair<float, float>>> verticalRules; // x, y range
    for (const TCanvasOp &op : page.Ops) {
        // Texts made only of blanks leave nothing visible and are ignored.
        if (op.Op == TCanvasOp::Text && op.Bytes.find_first_not_of(' ') != std::string::npos) {
            const float w = PdfTextWidth(op.Font, op.Size, op.Bytes);
            // Y is the baseline and grows upwards. Text of size 10 at Y 100 therefore covers 98 to
            // 107.
            texts.push_back({op.X, op.Y - 0.2f * op.Size, op.X + w, op.Y + 0.7f * op.Size, op.Bytes});
        } else if (op.Op == TCanvasOp::Image) {
            // The width in pixels separates the small signs, where any contact is a fault, from
            // sketches, whose light ground may carry text.
            if (op.PixelsW <= 20)
                signs.push_back({op.X, op.Y, op.X + op.W, op.Y + op.H, "sign"});
            else
                pictures.push_back(op);
        } else if (op.Op == TCanvasOp::Rect && op.Stroke) {
            // Only the left and right edges of a stroked rectangle are kept, since a text running
            // out of its cell crosses those.
            verticalRules.push_back({op.X, {op.Y, op.Y + op.H}});
            verticalRules.push_back({op.X + op.W, {op.Y, op.Y + op.H}});
        }
    }
    for (size_t a = 0; a < texts.size(); ++a) {
        const TPrintedBox &t = texts[a];
        for (size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(t.Overlaps(texts[b], 0.6f)) << where << ": '" << t.What << "' on '" << texts[b].What << "'";
        for (const TPrintedBox &s : signs)
            EXPECT_FALSE(t.Overlaps(s, 0.3f)) << where << ": '" << t.What << "' on a sign";
        // A rule counts as crossing when it lies more than 0.3 inside both ends of the text and
        // shares part of its height, so text that merely touches a cell border passes.
        for (const auto &[x, ys] : verticalRules)
            EXPECT_FALSE(t.X0 + 0.3f < x && x < t.X1 - 0.3f && t.Y0 < ys.second && ys.first < t.Y1)
                << where << ": '" << t.What << "' crossed by a rule at " << x;
        for (const TCanvasOp &p : pictures) {
            // The picture's pixels under the text: all of its white ground.
            const float sx = float(p.PixelsW) / p.W, sy = float(p.PixelsH) / p.H;
            for (int py = 0; py < p.PixelsH; ++py)
                for (int px = 0; px < p.PixelsW; ++px) {
                    // Takes the pixel's centre. Picture rows run downwards and page coordinates
                    // upwards, hence the subtraction from the top edge: at Y 100, height 50 and
                    // 100 pixel rows, row 0 lies at 149.75.
                    const float x = p.X + (float(px) + 0.5f) / sx, y = p.Y + p.H - (float(py) + 0.5f) / sy;
                    if (x <= t.X0 || x >= t.X1 || y <= t.Y0 || y >= t.Y1)
                        continue;
                    // Three bytes per pixel, with rows following each other without padding.
                    const size_t i = 3 * (size_t(py) * size_t(p.PixelsW) + size_t(px));
                    // The cast matters because char may be signed, and a byte of 255 would then
                    // compare as -1. The darkest channel decides, so a strong colour counts as
                    // drawing even if two channels are bright.
                    const bool white =
                        std::min({uint8_t(p.Bytes[i]), uint8_t(p.Bytes[i + 1]), uint8_t(p.Bytes[i + 2])}) > 200;
                    if (!white) {
                        ADD_FAILURE() << where << ": '" << t.What << "' over the drawing of a picture";
                        // Ends both pixel loops, which limits the output to one failure for each
                        // text and picture.
                        px = p.PixelsW, py = p.PixelsH;
                    }
                }
        }
    }
}

// The results page of each double wall, in German and in French (whose texts are longer):
// the storey names beside the sketch's drawing, the sources and formulas clear of the rules
// and of the signs.
TEST_F(ElementReports, DoubleWallResultsPagePrintsNothingOverAnythingElse)
{
    std::vector<TRecordingCanvas> pages;
    // The hook redraws every finished page onto a recording canvas. The renderer refers to the
    // newest vector entry and is gone before the next page can make the vector grow and move its
    // entries.
    ReportPageDrawnHook = [&pages](TPanel *area) {
        pages.emplace_back();
        TControlRenderer renderer(pages.back());
        renderer.DrawPrintArea(area);
    };
    for (int language : {1, 3}) {
        LanguageIndex = language;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        for (int i = 0; i < 2; ++i) {
            TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, i);
            ASSERT_TRUE(wall);
            // Every row the page can show: the evaluation with the user's recommendation.
            for (int dntw : {0, 1}) {
                wall->Flag(FindDataItem(wall->DataItems, "CHK_DIN")->Index()) = true;
                wall->Int(FindDataItem(wall->DataItems, "RESULT_RwC")->Index()) = 0;
                wall->Flag(FindDataItem(wall->DataItems, "CHK_RW_USER")->Index()) = true;
                wall->Int(FindDataItem(wall->DataItems, "RW_DNTW")->Index()) = dntw;
                wall->UpdateNumData();
                // Drops the pages of the previous report, so that the last entry is this wall's
                // results page.
                pages.clear();
                ASSERT_FALSE(Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall).empty());
                ASSERT_FALSE(pages.empty());
                ExpectNothingOverprinted(pages.back(), wall->GetName() + " language " + std::to_string(language) +
                                                           " DnT,w " + std::to_string(dntw));
            }
        }
    }
    // The hook captures the local vector by reference and must not outlive it.
    ReportPageDrawnHook = nullptr;
}

TEST_F(ElementReports, FrenchReportsKeepTheirAccents)
{
    LanguageIndex = 3;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    TData_LW *lift = Element<TData_LW>(NT_FOLDER_LW, 0);
    ASSERT_TRUE(wall && lift);
    const std::string htw = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
    const std::string lw = Print(9, ReportQueueLW, ReportQueueIndexLW, lift);
    ASSERT_FALSE(htw.empty());
    ASSERT_FALSE(lw.empty());
    EXPECT_NE(PdfText(htw).find(GetLngText("Rep_HTW_Results")), std::string::npos);
    // Guards the search above: the expected text itself contains an accent, so finding it in the
    // PDF shows that accents survive.
    EXPECT_NE(GetLngText("Rep_HTW_Results").find("é"), std::string::npos);
    EXPECT_NE(PdfText(lw).find(GetLngText("Rep_LW_Title_VDI_2566")), std::string::npos);
    // From the third language on the footers carry the association logo.
    EXPECT_EQ(LogoPictures(lw), PdfPages(lw));
}

} // namespace

// Under SIA 181 the report names SIA 181 and its margin Kp, in every language; a storey
// without a rating (a typed surcharge of marker size) prints no value.
TEST_F(ElementReports, DoubleWallReportNamesTheStandardInForce)
{
    TData_HTW *wall = Element<TData_HTW>(NT_FOLDER_HTW, 0);
    ASSERT_TRUE(wall);
    wall->Int(FindDataItem(wall->DataItems, "RESULT_RwC")->Index()) = 1;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        for (int norm : {1, 2}) {
            CalcNorm = norm;
            SCOPED_TRACE(std::to_string(language) + "/" + std::to_string(norm));
            const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
            ASSERT_FALSE(pdf.empty());
            const std::string cover = PdfText(pdf, 1), last = PdfText(pdf, PdfPages(pdf));
            const bool sia = norm == 2;
            EXPECT_NE(cover.find(GetLngText(sia ? "HTW_E_SIA_181" : "HTW_E_DIN_4109")), std::string::npos);
            EXPECT_EQ(cover.find("DIN 4109"), sia ? std::string::npos : cover.find("DIN 4109"));
            const std::string with = GetLngText(sia ? "Rep_HTW_with_Kp" : "Rep_HTW_with_VHM");
            // The margin's symbol changes with the standard while the example's value of 2.0
            // stays, so the bracket reads "(Kp = 2.0 dB)" or "(u-prog = 2.0 dB)".
            EXPECT_NE(last.find(with + " (" + (sia ? "Kp" : "u-prog") + " = 2.0 dB)"), std::string::npos);
            EXPECT_NE(last.find(GetLngText(sia ? "Rep_HTW_no_Kp" : "Rep_HTW_no_VHM")), std::string::npos);
            // Holds in both directions: the DIN symbol must be missing under SIA 181 and present
            // otherwise.
            EXPECT_EQ(last.find("u-prog") == std::string::npos, sia);
            // DIN's word for the margin is not SIA 181's.
            EXPECT_EQ(last.find(GetLngText("Rep_HTW_no_VHM")) == std::string::npos, sia);
        }
    }
    LanguageIndex = 1;
    CalcNorm = 1;
    // Only the upper storey gets the surcharge of marker size, so the page must show a real value
    // for one storey and none for the other.
    wall->Flag(FindDataItem(wall->DataItems, "CHK_DRWTROG")->Index()) = true;
    *ItemString(*FindDataItem(wall->DataItems, "DRWTROG")) = "900.0";
    const std::string pdf = Print(3, ReportQueueHTW, ReportQueueIndexHTW, wall);
    ASSERT_FALSE(pdf.empty());
    const TNumericData_HTW &n = HTW->Data()->NumData;
    ASSERT_TRUE(n.Rw_EG < 100) << "the lower storey keeps its rating";
    const std::string last = PdfText(pdf, PdfPages(pdf));
    EXPECT_NE(last.find(F1(n.Rw_EG) + " dB"), std::string::npos);
    // Neither the marker nor numbers calculated from it may reach the page; 997.9, for instance,
    // is 999.9 less the margin of 2.0.
    for (const char *marker : {"999.9", "997.9", "959", "96"})
        EXPECT_EQ(last.find(marker), std::string::npos) << marker;
}

// The external-wall editor's derived geometry, its results display (values, charts,
// totals, remarks, judgement) and its example elements, offscreen.
#include "AWFormSupport.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "calc/MassLaw.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"
#include "platform/base/ScopedValue.h"

#include <QImage>
#include <QTemporaryDir>
#include <map>

namespace {

// Most tests here work in two steps. Load builds an editor from the default rows plus a few
// changes, and ShowAWFormResults is then handed a numeric record filled by the test. The display
// is thus checked against chosen numbers, without relying on a calculation.
class AWResultsTest : public AWFormTest {
protected:
    // An editor on a default element with some rows changed.
    void Load(const std::vector<std::pair<std::string, std::string>> &rows = {}, int situationF2 = 0)
    {
        Make();
        // The defaults are written before the listed rows, so a row given by the test replaces its
        // default and the rest keep theirs.
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        for (const auto &[key, text] : rows)
            SetRow(data, AWRowOf(data, key), text);
        // The situations of the four flanks lie in consecutive rows, so +1 is flank 2. Written
        // after the listed rows, the parameter decides the situation.
        data.Int(AWRow::AW_Sit_F1 + 1) = situationF2;
        Form->LoadFromData(data);
    }
    std::string Edit(const std::string &name) const { return C<TEdit>(name)->Text; }
    TChartSeries *Series(const std::string &chart, int s) const { return C<TChart>(chart)->Series(s); }
    // A numeric twin whose wall has a valid result, the rest empty.
    static TNumericData_AW ValidWall()
    {
        TNumericData_AW d;
        d.Wall.AW_R = 55;
        d.Wall.AW_RDd = 55;
        d.RwWallAllPaths = 54;
        // In the spectrum terms 7777 stands for "no value", and the display turns it into an empty
        // edit. A 0 would be shown as a real term.
        for (auto &fl : d.Flank)
            fl.F.C = fl.F.Ctr = fl.f.C = fl.f.Ctr = 7777;
        return d;
    }
};

// The default room is 4.00 m long, 3.00 m wide and 2.60 m high. Its volume is 4.00 x 3.00 x 2.60 =
// 31.20, the wall's area 4.00 x 2.60 = 10.40.
TEST_F(AWResultsTest, TheDefaultRoomGivesEveryDerivedQuantity)
{
    Load();
    const std::string m2 = " " + GetLngText("UNIT_[m2]");
    EXPECT_EQ(Text("lb_Volume"), "V = 31.20 " + GetLngText("UNIT_[m3]"));
    EXPECT_EQ(Edit("edit_Volume"), "31.20");
    EXPECT_DOUBLE_EQ(double(Form->WorkData.NumData.R_VOLUME), 31.2);
    EXPECT_EQ(Text("lb_AW_L"), GetLngText("Length") + " l = 4.00 [m]");
    EXPECT_EQ(Text("lb_GeoAW"), GetLngText("Area") + " A = 10.40" + m2 + "   ( l = 4.00 [m]   h = 2.60 [m] )");
    EXPECT_EQ(Edit("edit_Area_AW"), "10.40");
    // Flanks 1 and 3 stand upright and meet the wall along its height of 2.60; 2 and 4 lie flat
    // and meet it along its length of 4.00. The room-side area is that edge times the width: 2.60
    // x 3.00 = 7.80 and 4.00 x 3.00 = 12.00. Outside, each takes the wall's own 10.40 in this
    // situation.
    const struct {
        const char *outer, *room, *length, *planeH;
    } flanks[4] = {{"10.40", "7.80", "2.60", "2.60"},
                   {"10.40", "12.00", "4.00", "4.00"},
                   {"10.40", "7.80", "2.60", "2.60"},
                   {"10.40", "12.00", "4.00", "4.00"}};
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        const auto &f = flanks[n - 1];
        EXPECT_EQ(Edit("edit_Area_AW_F" + d), f.outer) << n;
        EXPECT_EQ(Text("lb_Area_AW_F" + d), f.outer + m2) << n;
        EXPECT_EQ(Edit("edit_Area_Room_f" + d), f.room) << n;
        EXPECT_EQ(Edit("edit_L_F" + d), f.length) << n;
        EXPECT_EQ(Text("lb_F" + d + "_H"), GetLngText("Height") + " h = " + f.planeH + " [m]") << n;
        EXPECT_EQ(Text("lb_F" + d + "_L"), GetLngText("Length") + " l = 3.00 [m]") << n;
        // The record must agree with the edit, since the calculation works from the record and the
        // user sees the edit.
        EXPECT_DOUBLE_EQ(double(Form->FlankData[std::size_t(n - 1)].Record.f.AREA), std::stod(f.room)) << n;
    }
    EXPECT_DOUBLE_EQ(double(Form->GetSepElementData().AW_AREA), 10.4);
    // Fits 15 times the larger of width and height: 3.00 gives 45 here, and a height of 10 gives
    // 150 in the next test.
    EXPECT_EQ(int(Form->sb_TransZ_RoomSit->Min), -45);
    EXPECT_FALSE(Form->HasChanges()) << "derived values mark nothing";
}

TEST_F(AWResultsTest, GeometryCases)
{
    const std::string m2 = " " + GetLngText("UNIT_[m2]");
    // A flank in the facade: outer area its own plane, no room-side part, even with a typed value.
    Load({{"f2_CHK_AREA", "1"}, {"f2_AREA", "33"}}, 1);
    // As part of the facade the flank has its own plane, 4.00 x 3.00 = 12.00, instead of the
    // wall's 10.40.
    EXPECT_EQ(Edit("edit_Area_AW_F2"), "12.00");
    EXPECT_EQ(Edit("edit_Area_Room_f2"), "0.00");
    EXPECT_DOUBLE_EQ(double(Form->FlankData[1].Record.f.AREA), 0);

    // No room-side flank: its area 0, the outer one unchanged.
    Load();
    // Entry 3 of the combo means that there is no room-side flank. The geometry is then updated by
    // an explicit call, so the outcome does not depend on a change event.
    C<TComboBox>("combo_Room_f3")->ItemIndex = 3;
    Form->UpdateGeometry();
    EXPECT_EQ(Edit("edit_Area_Room_f3"), "0.00");
    EXPECT_EQ(Edit("edit_Area_AW_F3"), "10.40");

    // Typed volume and lengths; a typed text that does not evaluate keeps the derived area.
    Load({{"R_CHK_V", "1"},
          {"R_VOLUME", "24"},
          {"F1_CHK_L", "1"},
          {"F1_L", "2.5"},
          {"F2_CHK_L", "1"},
          {"F2_L", "2.5"},
          {"AW_CHK_AREA", "1"},
          {"AW_AREA", "7+"}});
    // The typed 24 goes into the record, while the label beside it keeps showing the derived 31.20
    // for comparison.
    EXPECT_DOUBLE_EQ(double(Form->WorkData.NumData.R_VOLUME), 24);
    EXPECT_EQ(Text("lb_Volume"), "V = 31.20 " + GetLngText("UNIT_[m3]"));
    EXPECT_EQ(Edit("edit_Volume"), "24");
    EXPECT_EQ(Text("lb_L_F1"), "2.500 " + GetLngText("UNIT_[m]"));
    EXPECT_EQ(Text("lb_L_F2"), "2.50 " + GetLngText("UNIT_[m]"));
    // "7+" is no complete expression. The record falls back on the derived 10.4, but the edit
    // keeps the user's text so that it can be corrected.
    EXPECT_DOUBLE_EQ(double(Form->GetSepElementData().AW_AREA), 10.4);
    EXPECT_EQ(Edit("edit_Area_AW"), "7+");
    EXPECT_EQ(Text("lb_GeoAW"), GetLngText("Area") + " A = 10.40" + m2 + "   ( l = 4.00 [m]   h = 2.60 [m] )");

    // A typed expression counts; 100 m² and more show one decimal; W and H give the zoom range.
    Load({{"AW_CHK_AREA", "1"}, {"AW_AREA", "2*6"}, {"R_L", "10"}, {"R_H", "10"}, {"R_W", "2.9"}});
    // The area edit takes arithmetic: "2*6" counts as 12, and the label then names the value as
    // the user's instead of listing length and height.
    EXPECT_DOUBLE_EQ(double(Form->GetSepElementData().AW_AREA), 12);
    EXPECT_EQ(Text("lb_GeoAW"), "12.00" + m2 + " (" + GetLngText("Area_Ss_SetUser") + ")");
    // The height of 10 outweighs the width of 2.9 here, so the range grows to 150.
    EXPECT_EQ(int(Form->sb_TransZ_RoomSit->Min), -150);
    Load({{"R_L", "10"}, {"R_H", "10"}});
    EXPECT_EQ(Text("lb_GeoAW"), GetLngText("Area") + " A = 100.0" + m2 + "   ( l = 10.0 [m]   h = 10.0 [m] )");
}

// A derived value the edit shows rounded is held as the number of the shown text: an OK
// that converts only the edited rows leaves these rows as they are.
TEST_F(AWResultsTest, TheRecordsHoldTheNumbersTheShownTextsConvertTo)
{
    // Dimensions whose products do not end after two decimals: 3.333 x 3.07 x 2.61 is about
    // 26.706, shown as 26.71. The record has to hold 26.71 as well.
    Load({{"R_L", "3.333"}, {"R_W", "3.07"}, {"R_H", "2.61"}});
    ASSERT_EQ(Edit("edit_Volume"), "26.71");
    // Pairs each edit with the address of its number in the form, so one loop at the end can
    // compare them all.
    std::vector<std::pair<std::string, const long double *>> fields = {
        {"edit_Volume", &Form->WorkData.NumData.R_VOLUME}, {"edit_Area_AW", &Form->GetSepElementData().AW_AREA}};
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        // Has to be a reference. The addresses taken from it below are used after the loop, when a
        // local copy would be gone.
        const AW_NUMDATA_FLANKE_T &rec = Form->FlankData[std::size_t(n - 1)].Record;
        fields.insert(
            fields.end(),
            {{"edit_Area_AW_F" + d, &rec.F.AREA}, {"edit_Area_Room_f" + d, &rec.f.AREA}, {"edit_L_F" + d, &rec.L}});
    }
    // Compared exactly and not within a tolerance: both sides must come from the same conversion
    // of the same text, down to the last bit.
    for (const auto &[edit, field] : fields)
        EXPECT_EQ(*field, StrToFloatExpr(Edit(edit))) << edit << " shows " << Edit(edit);
}

TEST_F(AWResultsTest, TypingARoomDimensionRederivesWithoutWaitingForOk)
{
    Load();
    TStringGrid *grid = C<TStringGrid>("grid_Room");
    // Sets the cell and then calls the edit handler by hand, as typing would. No OK follows, so
    // the new values must come from the handler: 5 x 2.60 = 13.00 and 5 x 3.00 x 2.60 = 39.00.
    grid->Cells[0][1] = "5";
    grid->OnSetEditText(grid, 0, 1, "5");
    EXPECT_EQ(Edit("edit_Area_AW"), "13.00");
    EXPECT_EQ(Text("lb_Volume"), "V = 39.00 " + GetLngText("UNIT_[m3]"));
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(AWResultsTest, WallWithoutRwShowsZeroAndEveryFlankNoteSaysSo)
{
    Load();
    TNumericData_AW d = ValidWall();
    // 999.9 marks a missing result. For the wall's Rw it is shown as 0.0, whereas the path edit
    // checked further down shows the marker itself.
    d.Wall.AW_R = 999.9L;
    d.Flank[1].RFf.Value = 999.9L;
    // An ordinary value next to the marked one in the same flank: its bar must appear although
    // that of the neighbouring path does not.
    d.Flank[1].RFd.Value = 61;
    Form->ShowAWFormResults(d);
    EXPECT_EQ(Edit("edit_Rw_AW"), "0.0");
    EXPECT_EQ(Text("lb_AW"), "");
    for (int n = 1; n <= 4; ++n)
        for (const char *side : {"R1", "R2"})
            EXPECT_EQ(Text("lb_F" + std::to_string(n) + side), GetLngText("AW_notdefined")) << n << side;
    EXPECT_EQ(Edit("edit_F2_RFf"), "999.9");
    // No bar for the marker; the wall's own bar in every flank chart.
    EXPECT_EQ(Series("Chart_F2", 2)->Count(), 0);
    // Series 1 is the path Fd. Its bar sits at height 2.25, the same height at which the axis
    // carries the label "Path Fd" below.
    ASSERT_EQ(Series("Chart_F2", 1)->Count(), 1);
    EXPECT_DOUBLE_EQ(Series("Chart_F2", 1)->YValue(0), 2.25);
    // Series 3 is the direct path Dd. Its 55 is the AW_RDd set in ValidWall, which is still valid
    // because only AW_R was marked as missing.
    ASSERT_EQ(Series("Chart_F4", 3)->Count(), 1);
    EXPECT_DOUBLE_EQ(Series("Chart_F4", 3)->XValue(0), 55);
    // Each bar's path is named beside it, as on the room situation's flank pages.
    const TChartAxis &paths = C<TChart>("Chart_F4")->Model.LeftAxis;
    EXPECT_TRUE(paths.Visible);
    // Four rows 1.5 apart, from Dd at the top to Df at the bottom. The heights must match those of
    // the bars, otherwise a label would name the wrong path.
    const std::vector<std::pair<double, std::string>> named = {{5.25, GetLngText("Path Dd")},
                                                               {3.75, GetLngText("Path Ff")},
                                                               {2.25, GetLngText("Path Fd")},
                                                               {0.75, GetLngText("Path Df")}};
    EXPECT_EQ(paths.Labels, named);
    EXPECT_FALSE(Form->HasChanges());
}

TEST_F(AWResultsTest, ConstructionNotesAndSpectrumTerms)
{
    // The note column uses marks for texts that depend on the language: # is the unit of the mass,
    // @ the remark on a typed mass and ! the warning that replaces the whole note. A note ending
    // in a line break expects the name of the mass-law equation after it.
    const struct {
        int mode, wallType;
        bool userM, outOfRange;
        const char *note;
    } cases[] = {
        {0, 4, false, false, "Rw = 52.0 dB;  m' = 300.0 #\r\n"},
        {1, -1, false, false, "Rw (C) = 52.0 () dB;  m' = 300.0 #\r\n"},
        {2, 7, false, false, "Rw (Ctr) = 52.0 (-5.0) dB;  m' = 300.0 #"},
        {0, 3, true, false, "Rw = 52.0 dB;  m' = 300.0 #  (@)\r\n"},
        {0, 3, false, true, "!"},
    };
    // Indexed by the wall type. The empty entries belong to types that no case with an equation
    // line uses, and the type -1 is looked up as 0.
    const char *const equation[8] = {"Info_equation_mass_calc_012", "", "", "Info_equation_mass_calc_3",
                                     "Info_equation_mass_calc_4",   "", "", ""};
    for (const auto &c : cases) {
        // The flank must not count as identical to the wall here, since it has to show a
        // construction of its own.
        Load({{"F1_CHK_ID", "0"}, {"F1_CHK_M", c.userM ? "1" : "0"}});
        Form->IsLoading = true; // the mode without its fallback check
        Form->rg_calcRwCCtr->ItemIndex = c.mode;
        Form->IsLoading = false;
        TNumericData_AW d = ValidWall();
        AW_NUMDATA_FLANKE_T &fl = d.Flank[0];
        fl.F.M = 300;
        fl.F.RW = 52;
        fl.F.Ctr = -5;
        fl.F.Layers.WALLTYP = c.wallType;
        fl.F.OutOfMassRange = c.outOfRange;
        Form->ShowAWFormResults(d);
        std::string expected = c.note;
        // Replaces the first place where a mark stands and leaves the text alone if there is none,
        // so it can be called for each mark in every case.
        auto put = [&expected](const std::string &mark, const std::string &text) {
            if (auto at = expected.find(mark); at != std::string::npos)
                expected.replace(at, mark.size(), text);
        };
        put("#", GetLngText("UNIT_kgm2"));
        put("@", GetLngText("User Input"));
        put("!", GetLngText("WarningOutOfMassRange"));
        // Decided by the ending of the note: the mode with Ctr and the warning have no line break
        // at the end and therefore get no equation.
        if (expected.ends_with("\r\n"))
            expected += GetLngText(equation[c.wallType < 0 ? 0 : c.wallType]);
        EXPECT_EQ(Text("lb_F1R1"), expected) << c.mode << " " << c.wallType;
        // C still holds the 7777 from ValidWall, while Ctr was set to -5; the two edits show the
        // difference between no value and a real one.
        EXPECT_EQ(Edit("edit_C_F1R1"), "") << "an empty C stays empty";
        EXPECT_EQ(Edit("edit_CTR_F1copy"), "-5.0");
    }
}

TEST_F(AWResultsTest, LightweightFlankShowsItsProductsTermsAndNoRoomSideTerms)
{
    Load();
    TNumericData_AW d = ValidWall();
    AW_NUMDATA_FLANKE_T &fl = d.Flank[2];
    fl.F.TYPE = 1;
    // A lightweight flank has its terms in C_LW and CTR of the flank record, not in the fields of
    // its outer construction. The three numbers differ, so an edit filled from the wrong field
    // would show.
    fl.C_LW = -2;
    fl.CTR = -7;
    fl.F.C = -1; // the massive row, not shown for a lightweight construction
    fl.f.TYPE = 1;
    // A room-side term is present but must not appear, as the last expectation checks.
    fl.f.C = -3;
    Form->ShowAWFormResults(d);
    EXPECT_EQ(Edit("edit_C_F3R1"), "-2.0");
    EXPECT_EQ(Edit("edit_C_F3copy"), "-2.0");
    EXPECT_EQ(Edit("edit_CTR_F3R1"), "-7.0");
    EXPECT_EQ(Edit("edit_C_F3R2"), "");
}

TEST_F(AWResultsTest, ShareChartsAndTotals)
{
    Load();
    // A level of 0 means that the part contributes nothing. As shares, a lone 50 dB is 100 %, and
    // two equal levels carry the same energy and take 50 % each. As levels, the parts appear in
    // dB, and a part with 0 stays blank.
    const struct {
        bool relative;
        long double direct, flank, point;
        const char *lbDirect, *lbFlank, *lbPoint;
        int barsDirect, barsPoint;
    } cases[] = {
        {true, 50, 0, 0, "100.0", "0.0", "", 1, 0},
        {true, 50, 50, 0, "50.0", "50.0", "", 1, 0},
        {false, 50, 0, 25, "50.0", "", "25.0", 1, 0},
        {false, 50, 48, 31, "50.0", "48.0", "31.0", 1, 1},
    };
    for (const auto &c : cases) {
        // The ticked button decides which of the two charts is shown, so it is set before the
        // results are handed over.
        C<TRadioButton>(c.relative ? "rb_ResultRelativ" : "rb_ResultAbsolut")->Checked = true;
        TNumericData_AW d = ValidWall();
        d.RDdw = c.direct;
        d.RFlank = c.flank;
        d.RewPoint = c.point;
        d.RwResultingAW = 47;
        d.RwOpaqueParts = 49.5L;
        Form->ShowAWFormResults(d);
        const std::string chart = c.relative ? "Chart_Results1" : "Chart_Results2";
        EXPECT_EQ(bool(C("Chart_Results1")->Visible), c.relative);
        EXPECT_EQ(Text("lb__RDd"), c.lbDirect);
        EXPECT_EQ(Text("lb__RFlanks"), c.lbFlank);
        EXPECT_EQ(Text("lb__RweP"), c.lbPoint);
        EXPECT_EQ(Text("lb__RweA"), "");
        // In the relative view the total is 100 by definition; the 47 of the record appears in the
        // absolute view only.
        EXPECT_EQ(Text("lb__Rwges"), c.relative ? "100" : "47.0");
        EXPECT_EQ(Text("lb_UnitRw"), c.relative ? " [%]" : "[dB]");
        EXPECT_EQ(Series(chart, 4)->Count(), c.barsDirect);
        // The value 25 still has its label but no bar, while 31 gets one.
        EXPECT_EQ(Series(chart, 0)->Count(), c.barsPoint) << "no bar at 30 dB or less";
        EXPECT_EQ(Series(chart, 5)->Count(), 1);
        // The total is series 5 and lies in the middle of the sixth row: 5.5 rows, each 7/6 high,
        // about 6.42.
        EXPECT_DOUBLE_EQ(Series(chart, 5)->YValue(0), 5.5 * 7 / 6);
        EXPECT_EQ(Text("lb_Rw"), "49.5");
    }
    // A wall without its own result empties the totals and the charts.
    TNumericData_AW d = ValidWall();
    // The overall value of 49.5 is still in the record, but without a valid direct path of the
    // wall it must not be shown.
    d.Wall.AW_RDd = 999.9L;
    d.RwOpaqueParts = 49.5L;
    Form->ShowAWFormResults(d);
    EXPECT_EQ(Text("lb_Rw"), "");
    EXPECT_EQ(Series("Chart_Results2", 5)->Count(), 0);
    EXPECT_EQ(C<TRichEdit>("memo_FacadeElements")->Lines->Count(), 0);
}

TEST_F(AWResultsTest, JudgementDrawsTheRequirement)
{
    // The main window's verdict pictures, told apart by colour.
    TForm stockWindow(nullptr);
    // Keeps a copy of each picture under its name, to compare with what the judgement page
    // displays.
    std::map<std::string, QImage> stock;
    const std::pair<const char *, Qt::GlobalColor> pictures[] = {
        {"img_OK", Qt::green}, {"img_noOK", Qt::red}, {"img_Leer", Qt::white}};
    for (const auto &[name, colour] : pictures) {
        // The window passed to the constructor is the owner and frees the image, so nothing is
        // deleted here.
        auto *img = new TImage(&stockWindow);
        img->Name = name;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(colour);
        img->Picture->SetImage(picture);
        stock[name] = picture;
    }
    const TScopedValue<TForm *> main(MainForm, &stockWindow);
    // The net result is 40 dB in each case, so the requirement alone decides the verdict: 40 is
    // met, 40.1 is not. 888.8 marks a missing requirement, which leaves the chart without a line
    // and the picture blank. Room type 0 means no judgement; its picture is not checked, hence the
    // null pointer.
    const struct {
        int roomType;
        long double required;
        const char *label;
        int linePoints;
        double at;
        const char *picture;
    } cases[] = {{1, 30, "40.0 dB", 2, 30.3, "img_OK"},
                 {2, 35, "40.0 dB", 2, 35, "img_OK"},
                 {2, 40, "40.0 dB", 2, 40, "img_OK"}, // equality meets
                 {2, 40.1L, "40.0 dB", 2, 40.1, "img_noOK"},
                 {1, 888.8L, "40.0 dB", 0, 0, "img_Leer"},
                 {0, 35, "40.0", 0, 0, nullptr}};
    for (const auto &c : cases) {
        Load({{"RESULT_TROOM", std::to_string(c.roomType)}});
        TNumericData_AW d = ValidWall();
        d.RwResultNet = 40;
        d.RwRequired = c.required;
        Form->ShowAWFormResults(d);
        EXPECT_EQ(Text("lb_Res_Rw"), c.label) << c.required;
        if (c.picture) {
            EXPECT_EQ(C<TImage>("img_DIN")->Picture->Image(), stock[c.picture]) << c.required;
        }
        // The bar of the result depends on the room type alone: it is drawn even when the
        // requirement is missing.
        EXPECT_EQ(Series("chart_DIN", 0)->Count(), c.roomType > 0 ? 1 : 0);
        ASSERT_EQ(Series("chart_DIN", 1)->Count(), c.linePoints) << c.required;
        if (c.linePoints) {
            // The line has two points at the same value. A requirement of 30 is expected at 30.3,
            // the others at their own value.
            EXPECT_DOUBLE_EQ(Series("chart_DIN", 1)->XValue(0), c.at);
        }
    }
}

TEST_F(AWResultsTest, RemarksListTheFacadePartsBySurface)
{
    // A facade flank is headed by its outer construction's name.
    Load({{"F1_LPB", "1"}, {"RESULT_LPB", "2"}, {"F1_CHK_ID", "0"}, {"F1_NAME", "Decke"}, {"AW_NAME", "Ziegel"}}, 0);
    // Makes flank 1 part of the facade. Without this its construction and its elements would not
    // belong in the list.
    C<TRadioButton>("rb_AW_F1_1")->Checked = true;
    T_AW_Area windowRow, doorRow;
    windowRow.Name = "Fenster";
    doorRow.Name = "Tür";
    // The names come from these rows, the numbers from the record, and the two lists are matched
    // by position: the first is the window on the wall, the second the door on flank 2.
    Form->WorkData.AreaElements = {windowRow, doorRow};
    TNumericData_AW d = ValidWall();
    d.RwOpaqueParts = 45.3L;
    d.RewArea = 38;
    // The list shows the net opaque area, the surface less its elements: 12 - 2 = 10.00 for the
    // wall and 9 - 1.5 = 7.50 for flank 1.
    d.Wall.AW_AREA = 12;
    d.Wall.ElementArea = 2;
    d.Wall.RewOpaque = 47.1L;
    d.Flank[0].F.AREA = 9;
    d.Flank[0].ElementArea = 1.5L;
    d.Flank[0].RewOpaque = 52.3L;
    AW_NUMDATA_AREA_T window;
    window.Area = 2;
    window.Rw = 32;
    window.Rew = 39;
    // Copies the window and changes only its place, so the place is the sole reason why this
    // element is left out.
    AW_NUMDATA_AREA_T onF2 = window;
    onF2.Pos = AW_FLANK_2;
    d.Wall.AreaElements = {window, onF2};
    Form->ShowAWFormResults(d);
    const std::vector<std::string> lines = C<TRichEdit>("memo_FacadeElements")->Lines->Lines();
    // The level difference is read from the label on the form, so the test does not repeat how it
    // is worked out.
    const std::string kLevel = " (K-" + Text("lb_DeltaLPB_F1") + ")";
    const std::vector<std::string> expected = {GetLngText("Results_AW_SingleElements"),
                                               "",
                                               GetLngText("Rep_AW_WallElements") + " (Re,w = 45.3 dB)",
                                               "• Ziegel: S = 10.00 m², Re,w = 47.1 dB",
                                               "• " + GetLngText("F1") + ": Decke: S = 7.50 m², Re,w = 52.3 dB" +
                                                   kLevel,
                                               "",
                                               GetLngText("Rep_AW_AreaElements") + " (Re,w = 38.0 dB)",
                                               "• Ziegel: ",
                                               "      - Fenster: S = 2.00 m²,  Rw = 32.0 dB, Re,w = 39.0 dB",
                                               ""};
    // Has to stop the test if the list is shorter, since the iterator below would otherwise start
    // before the first line.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines[0], GetLngText("Remarks"));
    // Other remarks may stand between the heading and the list of parts, so just the last lines
    // are compared.
    const std::vector<std::string> tail(lines.end() - long(expected.size()), lines.end());
    EXPECT_EQ(tail, expected) << "the element on F2, not a facade flank, is not listed";
}

TEST_F(AWResultsTest, ExamplesComeFromTheLanguageWithTheirFixedPlacement)
{
    Make();
    // Kind 0 is an area element, 1 a line element and 2 a point element. The last two cases ask
    // for numbers that do not exist: they must return false and add nothing, so each list ends up
    // with one entry.
    const struct {
        int kind, n, pos;
        bool added;
    } cases[] = {{0, 3, 2, true}, {1, 5, 0, true}, {2, 3, 1, true}, {2, 4, 0, false}, {0, 6, 0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(Form->AddExample(c.kind, c.n, c.pos), c.added) << c.kind << " " << c.n;
    const TData_AW &w = Form->WorkData;
    ASSERT_EQ(w.AreaElements.size(), 1u);
    // Compares the whole element. Name, size and the acoustic values come from the language table
    // under the number 3, the offsets and colour are fixed, and the last field is the position
    // passed in the call.
    EXPECT_EQ(w.AreaElements[0], (T_AW_Area{GetLngText("EX_AE3_NAME"), GetLngText("EX_AE3_H"), GetLngText("EX_AE3_L"),
                                            "0.75", "0.5", GetLngText("EX_AE3_RW"), GetLngText("EX_AE3_C"),
                                            GetLngText("EX_AE3_Ctr"), "16767927", "0.5", "2"}));
    ASSERT_EQ(w.LineElements.size(), 1u);
    EXPECT_EQ(w.LineElements[0].hy, "1.85");
    EXPECT_EQ(w.LineElements[0].Dnelabw, GetLngText("EX_LE5_Dnelabw"));
    EXPECT_EQ(w.LineElements[0].Color, "8421504");
    ASSERT_EQ(w.PointElements.size(), 1u);
    // The position 1 given to AddExample arrives as text, the form in which the element rows are
    // stored.
    EXPECT_EQ(w.PointElements[0].Pos, "1");
    EXPECT_EQ(w.PointElements[0].Count, "1");
    EXPECT_EQ(w.PointElements[0].lz, "1.1");
    EXPECT_TRUE(Form->HasChanges());
    // The numeric texts read as numbers in every language.
    for (int language = 1; language <= 3; ++language)
        for (const char *key : {"EX_AE1_H", "EX_AE5_RW", "EX_LE2_Llab", "EX_PE3_Dnew"}) {
            long double v = 0;
            // The texts come from a translation table, where a decimal sign or a unit slipped into
            // one language would break the example there alone.
            EXPECT_TRUE(TryTextToFloat(LanguageTable().Find(key, language), v)) << key << " " << language;
        }
}

} // namespace

namespace {

// Adds nothing to the form fixture; it gathers the tests of the plan panel and the remarks under a
// suite name of their own.
class AWPlanTest : public AWFormTest {};

TEST_F(AWPlanTest, ThePlanPanelTakesThePlaceOfTheViewAndBack)
{
    Make();
    // Works through the buttons instead of setting the panel's visibility, so the exchange of the
    // panels and of the button is tested as the user triggers it.
    Form->btn_ShowMore->Click();
    EXPECT_TRUE(Form->panel_Plan->Visible);
    EXPECT_FALSE(C("panel_Grafics_Box")->Visible);
    EXPECT_FALSE(Form->btn_ShowMore->Visible);
    Form->btn_CloseMore->Click();
    EXPECT_FALSE(Form->panel_Plan->Visible);
    EXPECT_TRUE(C("panel_Grafics_Box")->Visible);
    EXPECT_TRUE(Form->btn_ShowMore->Visible);
    EXPECT_FALSE(Form->HasChanges()) << "the choice is not stored";
}

TEST_F(AWPlanTest, AStoredPlanLoadsAndClearingItForgetsThePath)
{
    // Removed together with the picture when the test ends, so the path is valid just within this
    // test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("plan.png").toStdString();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    // The path is written into the data before loading: the picture has to come up from the stored
    // row, with no file dialog involved.
    data.Text(AWRowOf(data, "IMG_PATH")) = path;
    Form->LoadFromData(data);
    EXPECT_TRUE(Form->image_Plan->Visible);
    // The label shows the file name alone; the full path remains in edit_PlanPath.
    EXPECT_EQ(Text("lb_PlanPath"), "plan.png");
    EXPECT_TRUE(Form->btn_ClearPlan->Visible);
    // Loading a picture fills controls but is no change by the user.
    EXPECT_FALSE(Form->HasChanges());
    Form->btn_ClearPlan->Click();
    EXPECT_EQ(std::string(Form->edit_PlanPath->Text), "");
    EXPECT_FALSE(Form->image_Plan->Visible);
    // With no plan chosen, the label turns into the hint on how to load one.
    EXPECT_EQ(Text("lb_PlanPath"), GetLngText("HintLoadPlanImage"));
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(AWPlanTest, ClearingTheRemarksMarksAndPrintWaitsForApply)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    data.Text(AWRowOf(data, "RS_REM")) = "Nordseite";
    Form->LoadFromData(data);
    ASSERT_EQ(Form->memo_Anm->Lines->Count(), 1);
    // A precondition: if loading had already marked a change, the check after clearing would prove
    // nothing.
    ASSERT_FALSE(Form->HasChanges());
    Form->btn_ClearRemarks->Click();
    EXPECT_EQ(Form->memo_Anm->Lines->Count(), 0);
    ASSERT_TRUE(Form->HasChanges());
    const int kind = ReportKind;
    // The print button stands aside for its stand-in, which says why nothing is printed.
    EXPECT_FALSE(Form->btn_Print->Visible);
    ASSERT_TRUE(Form->btn_NoPrint && Form->btn_NoPrint->Visible);
    TMessageBoxScript boxes;
    // The handler is called directly. It must explain itself with one box and leave the report
    // kind as it was.
    Form->btn_NoPrint->OnClick(Form->btn_NoPrint);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("NoValidFormData"));
    EXPECT_EQ(ReportKind, kind) << "no report";
}

} // namespace

namespace {

// Groups the tests of the masonry rule. They replace ProposeRw on the form with a recorder, so
// each proposal is counted and no dialog appears.
class AWMasonryTest : public AWFormTest {};

// The rule the room-situation editor applies: checked once a user changes something,
// never while the editor loads.
// Flanks identical to the wall take its construction and its typed Rw: a change of a
// construction type asks for the wall's Rw once, not once more per identical flank.
TEST_F(AWMasonryTest, IdenticalFlanksAskNoMoreThanTheWall)
{
    Make();
    std::vector<long double> proposals;
    // Notes the proposed Rw and writes nothing into the edits. The list is held by reference, so
    // it must outlive the changes made to the form below.
    Form->ProposeRw = [&proposals](TEdit *, TEdit *, TEdit *, long double rw, int, bool) { proposals.push_back(rw); };
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    for (const auto &[key, text] : std::initializer_list<std::pair<const char *, const char *>>{
             {"AW_WALLTYP", "2"}, {"AW_RDKTYP", "5"}, {"AW_DTYP", "3"}, {"AW_L2_D", "0.24"}, {"AW_L2_R", "1400"}})
        SetRow(data, AWRowOf(data, key), text);
    // The test says something only if the four flanks do follow the wall, so this default is
    // confirmed first.
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(data.Flag(AWRowOf(data, "F" + std::to_string(n + 1) + "_CHK_ID"))) << "identical by default";
    Form->LoadFromData(data);
    // The change is made on a room side, not on the wall: the check must still find the wall's
    // combination, and must not repeat the question for the four outer flanks that copy it.
    TComboBox *roomSide = Form->FlankConstruction(2, true).comboType;
    roomSide->ItemIndex = 1;
    roomSide->OnChange(roomSide);
    EXPECT_EQ(proposals.size(), 1u);
    // The ticked box marks the Rw as the user's, which keeps later checks from asking again.
    EXPECT_TRUE(Form->Wall().chkRw->Checked);
}

TEST_F(AWMasonryTest, AnUncoveredCoreGetsOneProposalAtTheNextChange)
{
    // It is the combination that counts. For wall type 2, class code 12 is covered with thickness
    // code 17 but not with 12; type 1 is covered with class code 12 and not with 16; type 6 leads
    // to no proposal here.
    const struct {
        const char *wallType, *densityClass, *thickness;
        bool proposed;
    } cases[] = {{"2", "5", "3", true},  {"2", "12", "17", false}, {"2", "12", "12", true},
                 {"1", "16", "0", true}, {"1", "12", "0", false},  {"6", "5", "12", false}};
    for (const auto &c : cases) {
        // A new editor and a new list for each case, so the tick left by one case cannot silence
        // the next.
        Make();
        std::vector<long double> proposals;
        Form->ProposeRw = [&proposals](TEdit *, TEdit *, TEdit *, long double rw, int, bool) {
            proposals.push_back(rw);
        };
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        for (const auto &[key, text] :
             std::initializer_list<std::pair<const char *, const char *>>{{"AW_WALLTYP", c.wallType},
                                                                          {"AW_RDKTYP", c.densityClass},
                                                                          {"AW_DTYP", c.thickness},
                                                                          {"AW_L2_D", "0.24"},
                                                                          {"AW_L2_R", "1400"}})
            SetRow(data, AWRowOf(data, key), text);
        Form->LoadFromData(data);
        // Loading an uncovered wall stays quiet and leaves the form unchanged; the question is put
        // off until the user changes something.
        EXPECT_TRUE(proposals.empty()) << "no dialog while loading";
        EXPECT_FALSE(Form->HasChanges());
        for (int range : {3, 2}) { // the second change finds the typed Rw and asks no more
            // The outdoor level has nothing to do with the wall's layers. It is used to show that
            // a change elsewhere in the form is enough to start the check.
            Form->combo_LPB->ItemIndex = range;
            Form->combo_LPB->OnChange(Form->combo_LPB);
        }
        // Must hold before proposals[0] is read below.
        ASSERT_EQ(proposals.size(), c.proposed ? 1u : 0u) << c.wallType << " " << c.densityClass << " " << c.thickness;
        EXPECT_EQ(bool(Form->Wall().chkRw->Checked), c.proposed);
        if (c.proposed) {
            // The proposal is the mass-law value for the core alone: 0.24 m x 1400 kg/m³ = 336
            // kg/m².
            EXPECT_DOUBLE_EQ(double(proposals[0]), double(MassLawRwAW(std::stoi(c.wallType), 0.24L * 1400).Rw));
            // The recorder typed nothing, so the edit stays empty: the former Rw was cleared
            // before the proposal was made.
            EXPECT_EQ(std::string(Form->Wall().editRw->Text), "");
        }
    }
}

} // namespace

namespace {

TEST_F(AWResultsTest, TheFlankSummaryShowsTheTermOfTheMode)
{
    Load();
    // Fills in the spectrum terms. With a term missing, choosing mode 1 or 2 would not go through,
    // and the loop could not test the edits.
    Form->ResetSpectrumDefaults();
    TMessageBoxScript boxes;
    // Ends with mode 0, so the edits shown for the modes before have to disappear again.
    for (int mode : {1, 2, 0}) {
        Form->rg_calcRwCCtr->ItemIndex = mode;
        EXPECT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), mode) << "every term is there";
        for (const char *n : {"1", "4"}) {
            EXPECT_EQ(bool(C(std::string("edit_C_F") + n + "copy")->Visible), mode == 1) << mode;
            EXPECT_EQ(bool(C(std::string("edit_CTR_F") + n + "copy")->Visible), mode == 2) << mode;
            EXPECT_EQ(bool(C(std::string("edit_C_F") + n + "R1")->Visible), mode == 1) << mode;
        }
    }
    // No complaint about a missing term came up while the modes were switched.
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace

namespace {

// Takes over Load and Edit from the results fixture; the suites differ in name, not in setup.
class AWControlStatesTest : public AWResultsTest {};

TEST_F(AWControlStatesTest, TypedValuesFollowTheirBoxesTypesAndSituations)
{
    // An identical flank takes the wall's boxes and values, and types none of its own.
    Load({{"F1_CHK_ID", "1"}, {"AW_CHK_M", "1"}, {"AW_CHK_R", "1"}, {"AW_CHK_RDd", "1"}});
    // Ticked and disabled at the same time: the box repeats the wall's choice and can be changed
    // at the wall only.
    for (const char *b : {"chk_m_AW_F1", "chk_Rw_AW_F1", "chk_RDd_F1"}) {
        EXPECT_TRUE(C<TCheckBox>(b)->Checked) << b;
        EXPECT_FALSE(C(b)->Enabled) << b;
    }
    for (const char *e : {"edit_m_AW_F1", "edit_Rw_AW_F1", "edit_RDd_F1", "edit_C_F1R1", "edit_m_AW_F1copy"})
        EXPECT_FALSE(C(e)->Enabled) << e;

    // A lightweight outer flank loses its typed m' and Rw, not its typed RDd.
    Load({{"F2_CHK_ID", "0"},
          {"F2_TYPE", "1"},
          {"F2_CHK_M", "1"},
          {"F2_CHK_RDd", "1"},
          {"f2_TYPE", "2"},
          {"f2_CHK_RW", "1"}});
    // The tick itself is removed, not just greyed, so that a mass typed for a massive flank cannot
    // take part in the calculation of a lightweight one.
    EXPECT_FALSE(C<TCheckBox>("chk_m_AW_F2")->Checked);
    EXPECT_FALSE(C("chk_m_AW_F2")->Enabled);
    EXPECT_TRUE(C("chk_RDd_F2")->Enabled);
    EXPECT_TRUE(C("edit_RDd_F2")->Enabled);
    // A coupling room-side part takes no typed values either.
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_Room_f2")->Checked);
    EXPECT_FALSE(C("chk_Rw_Room_f2")->Enabled);
    EXPECT_FALSE(C("edit_Rw_Room_f2")->Enabled);

    // In the facade the room-side area edit hides even with its box ticked; flank 4 says so.
    Make();
    // Built by hand because Load sets the situation of flank 2 only, and this case needs flank 4.
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    SetRow(data, AWRowOf(data, "f4_CHK_AREA"), "1");
    // Three rows on from flank 1 is flank 4; 1 is the situation in the facade.
    data.Int(AWRow::AW_Sit_F1 + 3) = 1;
    Form->LoadFromData(data);
    EXPECT_FALSE(C("edit_Area_Room_f4")->Visible);
    // The caption has several versions, told apart by the ending of its key: _c while the flank is
    // in the facade, _a after the switch back to situation 0 below.
    EXPECT_EQ(Text("chk_Area_AW_F4"), GetLngText("F4_flank_area_external_c"));
    EXPECT_EQ(Text("chk_Area_Room_f4"), GetLngText("f4_flank_area_roomside_a"));
    C<TRadioButton>("rb_AW_F4_0")->Checked = true;
    // Called explicitly after the radio button, so the checks below see the states of the new
    // situation.
    Form->UpdateControlStates();
    // The tick on the area box was kept while the edit was hidden, so the edit comes back without
    // ticking it again.
    EXPECT_TRUE(C("edit_Area_Room_f4")->Visible);
    EXPECT_EQ(Text("chk_Area_AW_F4"), GetLngText("F4_flank_area_external_a"));
}

TEST_F(AWControlStatesTest, UntickingLeavesZeroInAnEmptyValueAndTheMarginFixed)
{
    Load({{"AW_CHK_R", "1"}, {"CHK_VHM", "1"}, {"RESULT_VHM", "3.5"}});
    TCheckBox *rw = C<TCheckBox>("chk_Rw_AW");
    ASSERT_TRUE(rw->Checked);
    // Emptied beforehand, because the handler fills in a value on unticking only where none is
    // left.
    for (const char *e : {"edit_Rw_AW", "edit_C_AW", "edit_CTR_AW"})
        C<TEdit>(e)->Text = "";
    rw->Checked = false;
    // An empty Rw becomes "0", a text that can be read as a number when the form is taken over.
    EXPECT_EQ(Edit("edit_Rw_AW"), "0");
    EXPECT_EQ(Edit("edit_C_AW"), "-1.6") << "a computed Rw takes the default terms again";
    EXPECT_FALSE(C("edit_C_AW")->Enabled);
    EXPECT_EQ(Edit("edit_VHM"), "3.5");
    C<TCheckBox>("chk_VHM")->Checked = false;
    // The margin behaves differently from Rw: its typed 3.5 is dropped for the fixed 2.0, although
    // the edit was not empty.
    EXPECT_EQ(Edit("edit_VHM"), "2.0");
    EXPECT_FALSE(C("edit_VHM")->Enabled);
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace

namespace {

TEST_F(AWControlStatesTest, ASwitchedOffFlankOffersNothingAndALightweightWallNoTypedValues)
{
    // F2_CHK set to "1" switches the flank off. The wall is made lightweight in the same load,
    // with a tick for a typed Rw that such a wall cannot keep.
    Load({{"F2_CHK", "1"}, {"AW_TYPE", "1"}, {"AW_CHK_R", "1"}});
    EXPECT_FALSE(C("pgctrl_Flank2")->Visible);
    EXPECT_FALSE(C<TCheckBox>("chk_R1F2")->Checked);
    EXPECT_FALSE(C("chk_R2f2")->Enabled);
    EXPECT_FALSE(C("rb_AW_F2_1")->Enabled);
    EXPECT_EQ(Text("ts_Flank2"), GetLngText("F2") + ": " + GetLngText("Nonactive flank"));
    // The neighbouring flank is not touched by switching off flank 2.
    EXPECT_TRUE(C("pgctrl_Flank1")->Visible);
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW")->Checked);
    EXPECT_FALSE(C("chk_Rw_AW")->Enabled);
    // Switching it on again gives everything back.
    C<TCheckBox>("chk_F2")->Checked = false;
    EXPECT_TRUE(C("pgctrl_Flank2")->Visible);
    EXPECT_TRUE(C("chk_R2f2")->Enabled);
    EXPECT_TRUE(C("rb_AW_F2_1")->Enabled);
    // The tab goes back from the note on the inactive flank to the name of its room-side
    // construction.
    EXPECT_EQ(Text("ts_Flank2"), GetLngText("F2") + ": " + Edit("editName_f2_inside"));
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace

namespace {

TEST_F(AWResultsTest, TheModeMarksTheWallsDirectPathAndFootnotesALining)
{
    // The term beside the direct path depends on the mode alone. The mark on the lining's
    // improvement disappears only for a lined wall of lining type 7, and the footnote needs both a
    // lining of type 0 and a mode with a term.
    const struct {
        int mode;
        bool lined;
        const char *liningType;
        bool direct, improvement;
        const char *footKey;
    } cases[] = {{0, true, "0", false, false, ""},
                 {1, false, "0", true, true, ""},
                 {1, true, "0", true, true, "Rem_Rw_C"},
                 {2, true, "7", true, false, "Rem_Rw_Ctr"},
                 {2, false, "6", true, true, ""}};
    for (const auto &c : cases) {
        Load({{"AW_CHK_VS1", c.lined ? "1" : "0"}, {"AW_VS1_Typ", c.liningType}});
        // Done after loading, so the terms are present and the mode can be chosen; the ASSERT
        // below confirms that it was accepted.
        Form->ResetSpectrumDefaults();
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.mode;
        ASSERT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), c.mode);
        EXPECT_EQ(bool(C("lb_CCtr_SE_b")->Visible), c.direct) << c.mode << c.liningType;
        EXPECT_EQ(bool(C("lb_CCtr_SE_a")->Visible), c.improvement) << c.mode << c.liningType;
        if (c.direct) {
            EXPECT_EQ(Text("lb_CCtr_SE_b"), c.mode == 1 ? "+ C" : "+ Ctr");
        }
        // An empty key stands for no footnote and is not looked up in the language table.
        EXPECT_EQ(Text("lb_RemFootNote2"), *c.footKey ? GetLngText(c.footKey) : "") << c.mode << c.lined;
    }
}

} // namespace

namespace {

// The shown facade and floor areas are read back on OK: a large room must pass its check.
TEST_F(AWResultsTest, TheShownAreasOfALargeRoomPassTheCheck)
{
    // The floor is 40 x 30 = 1200 m², well above the 999.9 that the ASSERT below names.
    Load({{"R_L", "40"}, {"R_W", "30"}, {"R_H", "3"}, {"AW_L2_D", "0.24"}, {"AW_L2_R", "1400"}});
    TMessageBoxScript boxes;
    Form->btnUebernehmen->Click(); // the derived areas reach the working copy
    Form->rb_ResultRelativClick(nullptr);
    // Makes sure that the form really shows a number this large; otherwise the second OK would
    // pass without testing anything.
    ASSERT_GT(std::stod(Edit("edit_SG")), 999.9);
    // The second OK reads the shown areas back. It must not be stopped by a range check on a value
    // the form itself has written.
    Form->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
}

} // namespace

namespace {

TEST_F(AWControlStatesTest, OnlyAFacadeFlankMayLackItsRoomSidePart)
{
    // Situation 1 is the facade, where a flank may do without a room side. The other two refuse
    // it, so both outcomes are covered.
    for (int situation : {0, 2, 1}) {
        // Set up before Load, since it is the loading that raises the message.
        TMessageBoxScript boxes;
        Load({{"F2_CHK_ID", "0"}, {"f2_TYPE", "3"}}, situation);
        const bool refused = situation != 1;
        ASSERT_EQ(boxes.Count(), refused ? 1 : 0) << situation;
        if (refused) {
            EXPECT_EQ(boxes.Last().Text, GetLngText("AW_exist_f2"));
            EXPECT_EQ(boxes.Last().Caption, GetLngText("ERROR"));
        }
        // When refused, the combo falls back to entry 0, massive; in the facade it keeps entry 3.
        EXPECT_EQ(int(C<TComboBox>("combo_Room_f2")->ItemIndex), refused ? 0 : 3) << situation;
        EXPECT_EQ(Form->HasChanges(), refused) << "a choice that loading changed stays pending";
    }
}

} // namespace

namespace {

// The requirement follows the room type and the outdoor level without a calculation:
// La - K as a formula, the room type's minimum in its place, "**)" above 50 dB.
TEST_F(AWResultsTest, TheRequirementFollowsRoomTypeAndLevel)
{
    // Worked through: level 66 less K 30 gives 36 for room type 1. Level 55 gives 25, below the
    // minimum, so 30 is shown. For type 3, 55 - 25 = 30 is raised to its minimum of 35. Exactly 50
    // (80 - 30) is still printed, while 80 - 25 = 55 turns into the footnote sign. Type 0 has no
    // requirement at any level.
    const struct {
        int roomType, level;
        const char *required, *k;
        bool minimum, footnote;
    } cases[] = {
        {0, 66, "---", "", false, false},        {0, 90, "---", "", false, false},
        {1, 55, "30 dB", "30 dB", true, false},  {1, 58, "30 dB", "30 dB", true, false},
        {1, 66, "36 dB", "30 dB", false, false}, {1, 80, "50 dB", "30 dB", false, false},
        {1, 90, "**)", "30 dB", false, true},    {2, 55, "30 dB", "35 dB", true, false},
        {2, 66, "31 dB", "35 dB", false, false}, {2, 90, "**)", "35 dB", false, true},
        {3, 55, "35 dB", "25 dB", true, false},  {3, 66, "41 dB", "25 dB", false, false},
        {3, 80, "**)", "25 dB", false, true},    {3, 90, "**)", "25 dB", false, true},
    };
    for (const auto &c : cases) {
        // A typed level (the user's range) keeps its value.
        Load({{"RESULT_TROOM", std::to_string(c.roomType)},
              {"RESULT_LPB", "7"},
              {"RESULT_La", std::to_string(c.level)}});
        const std::string at = std::to_string(c.roomType) + "/" + std::to_string(c.level);
        EXPECT_EQ(Text("lb_Res_erfRw"), c.required) << at;
        const bool judged = c.roomType > 0;
        EXPECT_EQ(bool(Form->panel_ResultsHeaderDIN2->Visible), judged) << at;
        EXPECT_EQ(bool(Form->panel_DIN4109->Visible), judged) << at;
        EXPECT_EQ(bool(C("lb_Res_NoRoomType")->Visible), !judged) << at;
        // Without a room type the header panel is hidden, and the labels of the formula have
        // nothing to say.
        if (!judged)
            continue;
        EXPECT_EQ(Text("lb_Res_La"), std::to_string(c.level) + " dB") << at;
        EXPECT_EQ(Text("lb_KRaumart"), c.k) << at;
        EXPECT_EQ(Text("lb_La_Mindestwert"), c.minimum ? GetLngText("lb_LaMindestwert") : "= L") << at;
        // These parts make up "- K" behind the level. When the minimum takes the place of the
        // formula they are hidden.
        for (const char *formula : {"StaticText130", "StaticText133", "lb_index2Raumart"})
            EXPECT_EQ(bool(C(formula)->Visible), !c.minimum) << formula << " " << at;
        EXPECT_EQ(bool(C("lb_Res_FootNote")->Visible), c.footnote) << at;
        // The parts of the formula follow one another.
        int end = 0;
        // Listed from left to right. Hidden parts are skipped, and end holds the right edge of the
        // last visible one, so an overlap shows up as a Left smaller than end.
        for (const char *part :
             {"lb_erfRw", "lb_erfRw_b", "lb_La_Mindestwert", "StaticText130", "StaticText133", "lb_index2Raumart"}) {
            if (!C(part)->Visible)
                continue;
            EXPECT_GE(int(C(part)->Left), end) << part << " " << at;
            end = int(C(part)->Left) + int(C(part)->Width);
        }
        // The formula has to finish before its result begins, also with the longer text for the
        // minimum.
        EXPECT_LE(end, int(C("lb_Res_erfRw")->Left)) << at;
    }
}

// A changed room type shows its requirement at once; the verdict waits for the calculation.
TEST_F(AWResultsTest, AChangedRoomTypeHidesTheVerdictUntilTheNextCalculation)
{
    Load({{"RESULT_TROOM", "1"}, {"RESULT_LPB", "7"}, {"RESULT_La", "70"}});
    ASSERT_TRUE(Form->panel_DIN4109->Visible);
    // The level stays at 70 and K falls from 30 to 25, so the requirement rises from 40 to 45 dB.
    Form->rg_RaumTyp->ItemIndex = 3;
    EXPECT_EQ(Text("lb_Res_erfRw"), "45 dB");
    EXPECT_TRUE(Form->panel_ResultsHeaderDIN2->Visible);
    // The verdict on display was reached for the former room type, so it is hidden and not left
    // standing beside the new requirement.
    EXPECT_FALSE(Form->panel_DIN4109->Visible);
    EXPECT_TRUE(Form->HasChanges());
    TMessageBoxScript boxes;
    // OK runs the calculation, after which the verdict fits the requirement again.
    Form->btnUebernehmen->Click();
    EXPECT_TRUE(Form->panel_DIN4109->Visible);
    // Back to no judgement: both parts go.
    Form->rg_RaumTyp->ItemIndex = 0;
    EXPECT_EQ(Text("lb_Res_erfRw"), "---");
    EXPECT_FALSE(Form->panel_ResultsHeaderDIN2->Visible);
}

// CalcNorm is a global that the tests change. It is put back after each of them, because other
// suites in the same process rely on it.
class AWStandardTextsTest : public AWResultsTest {
protected:
    // The standard is restored before the base class clears up, also when an ASSERT has ended the
    // test early.
    void TearDown() override
    {
        CalcNorm = SavedNorm;
        AWResultsTest::TearDown();
    }
    // Initialised when the fixture object is created, which is before the test body sets a
    // standard of its own.
    int SavedNorm = CalcNorm;
};

// The margin's symbol is u with "prog" under DIN and Kp under SIA 181; with Ctr under SIA
// the SIA rows show and the net value steps back. Only mode 0 is judged.
TEST_F(AWStandardTextsTest, TheStandardChoosesTheSymbolAndTheSiaRows)
{
    // The subdued colour for a net value that is no longer the main result; otherwise it is blue.
    const TColor grey = RGBColor(91, 91, 91);
    // Norm 1 is DIN and 2 is SIA 181. The symbol follows the norm alone, while the SIA rows need
    // both norm 2 and mode 2, so only the last case shows them.
    const struct {
        int norm, mode;
        const char *symbol, *minus;
        bool subscript, sia;
    } cases[] = {
        {1, 0, "u", " - u", true, false},      {1, 1, "u", " - u", true, false},
        {1, 2, "u", " - u", true, false},      {2, 0, "Kp", "  -  Kp", false, false},
        {2, 1, "Kp", "  -  Kp", false, false}, {2, 2, "Kp", "  -  Kp", false, true},
    };
    for (const auto &c : cases) {
        // Set before Load, so the editor is built and filled under the standard being tested.
        CalcNorm = c.norm;
        Load({{"RESULT_TROOM", "2"}});
        Form->ResetSpectrumDefaults();
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.mode;
        ASSERT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), c.mode);
        const std::string at = std::to_string(c.norm) + "/" + std::to_string(c.mode);
        EXPECT_EQ(Text("lb_VHM_LS1"), c.symbol) << at;
        EXPECT_EQ(Text("lb_uprog_a"), c.minus) << at;
        EXPECT_EQ(bool(C("lb_VHM_LS2")->Visible), c.subscript) << at;
        EXPECT_EQ(bool(C("lb_uprog_b")->Visible), c.subscript) << at;
        EXPECT_EQ(bool(Form->panel_SIA->Visible), c.sia) << at;
        // The shares follow the last row shown, with no room left for hidden rows.
        TControl *dntw = C("lb_DnTw");
        // The lower edge of the last visible row: the SIA panel if it is shown, otherwise the
        // label lb_DnTw. The block with the shares must begin below it and less than 20 pixels
        // further down.
        const int lastRow =
            c.sia ? int(Form->panel_SIA->Top) + int(Form->panel_SIA->Height) : int(dntw->Top) + int(dntw->Height);
        const int shares = int(C("panel_ResultsSharesBlock")->Top);
        EXPECT_GE(shares, lastRow) << at;
        EXPECT_LT(shares - lastRow, 20) << at;
        auto *caption = C<TLabel>("lb_Txt_Rwges_DIN");
        // Weight and colour change together: with the SIA rows showing, the caption is no longer
        // bold and the value turns grey.
        EXPECT_EQ(TFontStyles(caption->Font->Style).Contains(fsBold), !c.sia) << at;
        EXPECT_EQ(TColor(C<TLabel>("lb_Rwres")->Font->Color), c.sia ? grey : clBlue) << at;
        // Judged is R'w alone: a mode with a term hides the tab and clears the room type.
        EXPECT_EQ(bool(Form->ts_Judgment->TabVisible), c.mode == 0) << at;
        // Loaded as 2. Choosing a mode with a term sets it to 0, and with it the requirement turns
        // into "---".
        EXPECT_EQ(int(Form->rg_RaumTyp->ItemIndex), c.mode == 0 ? 2 : 0) << at;
        EXPECT_EQ(Text("lb_Res_erfRw"), c.mode == 0 ? "30 dB" : "---") << at;
        // The net value's formula reads in order.
        int end = 0;
        // The same walk as for the requirement: hidden parts, such as the subscript under SIA, are
        // skipped and must leave no overlap behind.
        for (const char *part : {"lb_Txt_Rwges_a", "lb_uprog_a", "lb_uprog_b", "lb_Txt_Rwges_b", "lb_Txt_Rwges_c"}) {
            if (!C(part)->Visible)
                continue;
            EXPECT_GE(int(C(part)->Left), end) << part << " " << at;
            end = int(C(part)->Left) + int(C(part)->Width);
        }
    }
}

// Behind the totals and the share rows: nothing for R'w, "+ C" or "+ Ctr" for a mode; the
// total's symbol R' w,ges moves left to make room for it.
TEST_F(AWResultsTest, TheModesTermStandsBehindTheResultsOfThePage)
{
    const char *const terms[] = {"lb_CCtr_Res_a", "lb_CCtr_Res_b", "lb_CCtr_Res_c", "lb_CCtr_Res_d",
                                 "lb_CCtr_Res_e", "lb_CCtr_Res_f", "lb_CCtr_Res_g", "lb_CCtr_Res_h",
                                 "lb_CCtr_Res_i", "lb_CCtr_Res_j", "lb_CCtr_Res_k"};
    // Mode 0 comes first and last. The first pass measures where the symbol stands without a term,
    // the last one checks that it stands there again.
    const struct {
        int mode;
        const char *caption;
    } cases[] = {{0, ""}, {1, "+ C"}, {2, "+ Ctr"}, {0, ""}};
    // Left edge of the symbol in mode 0; -1 means not yet measured, which is why the first pass
    // compares nothing.
    int plainLeft = -1;
    for (const auto &c : cases) {
        Load();
        Form->ResetSpectrumDefaults();
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.mode;
        ASSERT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), c.mode);
        for (const char *term : terms) {
            EXPECT_EQ(bool(C(term)->Visible), c.mode > 0) << term << " " << c.mode;
            if (c.mode > 0) {
                EXPECT_EQ(Text(term), c.caption) << term;
            }
        }
        TControl *r = C("lb_R"), *wges = C("lb_wges");
        // The symbol is made of two labels that have to move together; if just one moved, they
        // would overlap.
        EXPECT_GE(int(wges->Left), int(r->Left) + int(r->Width)) << "the two parts of one symbol, " << c.mode;
        // Whatever the mode, the symbol must end before the chart begins.
        EXPECT_LE(int(wges->Left) + int(wges->Width), int(C("Chart_Results1")->Left)) << c.mode;
        if (c.mode == 0) {
            if (plainLeft >= 0) {
                EXPECT_EQ(int(r->Left), plainLeft) << "back in place";
            }
            plainLeft = int(r->Left);
        } else {
            // The symbol has to give way to the left, since the chart on its right stays where it
            // is.
            EXPECT_LT(int(r->Left), plainLeft) << c.mode;
            EXPECT_LE(int(wges->Left) + int(wges->Width), int(C("lb_CCtr_Res_k")->Left)) << c.mode;
            // The captions and values next to the other terms must also leave them room: the term
            // follows its text and does not cover it.
            EXPECT_LE(int(C("lb_Cap_RDd")->Left) + int(C("lb_Cap_RDd")->Width), int(C("lb_CCtr_Res_j")->Left));
            EXPECT_GE(int(C("lb_CCtr_Res_d")->Left), int(C("lb_Rwres")->Left) + int(C("lb_Rwres")->Width));
        }
    }
}

} // namespace

namespace {

// A flank that is a further part of the facade, and switched on, shows beside its values
// how far its outdoor level lies below the wall's.
TEST_F(AWResultsTest, AFacadeFlankShowsItsLevelDifference)
{
    // The difference appears in a single case: the flank is in the facade and not switched off.
    // Each of the others breaks one of these conditions.
    const struct {
        int situation;
        const char *switchedOff;
        bool shown;
    } cases[] = {{1, "0", true}, {0, "0", false}, {1, "1", false}, {2, "0", false}};
    for (const auto &c : cases) {
        // The wall is in level range 3 and flank 2 in range 1. Ranges lie 5 dB apart, so the
        // difference is (3 - 1) x 5 = 10 dB.
        Load({{"RESULT_LPB", "3"}, {"F2_LPB", "1"}, {"F2_CHK", c.switchedOff}}, c.situation);
        // This label is filled in each case, shown or not, so the difference is known even where
        // the texts beside the results stay empty.
        EXPECT_EQ(Text("lb_DeltaLPB_F2"), "10");
        EXPECT_EQ(Text("lb_Result_LPB_F2"), c.shown ? GetLngText("LPB") + " = 10 dB" : "") << c.situation;
        EXPECT_EQ(Text("lb_Result_LPB_F1"), "") << "a flank in situation 0";
        // The junction sketch's two labels say the same, and only then.
        EXPECT_EQ(C("lb_D_F2")->Visible.Get(), c.shown) << c.situation;
        EXPECT_EQ(C("lb_D_LPB_F2")->Visible.Get(), c.shown) << c.situation;
        if (c.shown) {
            EXPECT_EQ(Text("lb_D_LPB_F2"), GetLngText("LPB") + " = 10 dB");
            EXPECT_EQ(Text("lb_D_F2"), GetLngText("AW_Flank_LPB"));
        }
        EXPECT_FALSE(C("lb_D_LPB_F1")->Visible);
        if (c.shown) {
            // A label counts as visible on its own even if its panel is hidden, so the parent is
            // checked as well.
            EXPECT_TRUE(C("lb_Result_LPB_F2")->Parent.Get()->Visible) << "where a facade flank's values stand";
        }
        // Choosing another situation shows or hides the difference at once.
        Form->Flank[1].rbSituation[c.situation == 1 ? 0 : 1]->Checked = true;
        // The button chosen above is situation 0 if the case began in the facade and 1 otherwise.
        // The flank is thus in the facade now exactly if it was not before, and a switched-off
        // flank still shows nothing.
        const bool facadeNow = c.situation != 1 && std::string(c.switchedOff) == "0";
        EXPECT_EQ(C("lb_D_LPB_F2")->Visible.Get(), facadeNow) << c.situation;
        if (facadeNow) {
            EXPECT_EQ(Text("lb_D_LPB_F2"), GetLngText("LPB") + " = 10 dB");
        }
    }
}

} // namespace

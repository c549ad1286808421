// The lift-shaft-wall editor: captions, binding, the component type, the lift situation
// and the protection option offscreen; OK, bad input and Cancel on the example project.
#include "../Shared/EditorFormTest.h"
#include "../Shared/EditorLayoutCheck.h"
#include "../Shared/EveryAcceptCheck.h"
#include "../Shared/ExampleEditorTest.h"
#include "SrcFX/LW/LW_Form.h"
#include "calc/CalcLW.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"
#include "platform/TSpeedButton.h"

#include <QCoreApplication>
#include <QImage>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LWFormTest : public EditorFormTest<Tform_LW, OpenLWFormCount> {
protected:
    // Fills the rows only. Tests that change numeric rows call UpdateNumData afterwards, so that
    // NumData agrees with the rows before the form loads the element.
    static std::unique_ptr<TData_LW> Fresh(const std::string &name)
    {
        auto e = std::make_unique<TData_LW>();
        TDataIO::SetDefaults(e->DataItems);
        e->Text(LWRow::NAME) = name;
        return e;
    }
};

// The editor's captions as the user sees them, control by control.
const TShownCaption kLWCaptions[] = {
    {"ts_SelectComponent", "LW_Header0", ""},
    {"ts_LW", "LW_LiftNoMachineRoom", ""},
    {"panel_Header1", "LW_Situation", ""},
    {"panel_Header_SW1", "LW_SW1_Title", ""},
    {"panel_Header_TRW", "LW_TRW_Title", ""},
    {"panel_Header_SW2", "LW_SW2_Title", ""},
    {"panel_General_Remarks", "Description", ""},
    {"lb_PlanPath", "HintLoadPlanImage", ""},
    {"lb_DPI_Warning", "DPI_Warning", ""},
    {"chk_noProtectionRooms", "LW_noProtectionRooms", ""},
    {"rb_ProtectionRooms", "LW_ProtectionRooms", ""},
    {"rb_noProtectionRooms", "LW_noProtectionRooms", ""},
    {"lb_ConnectionType", "LW_Arrangement", ""},
    {"lb_LiftSituation", "LW_LiftSituation", ""},
    {"lb_graficSchachtwand1", "LW_grafic_SW1", ""},
    {"lb_graficTRWand", "LW_grafic_TRW", ""},
    {"lb_graficSchachtwand2", "LW_grafic_SW2", ""},
    {"lb_graficSchacht", "LW_grafic_Well", ""},
    {"lb_Remarks", "Remarks", ""},
    {"lb_Remark1", "LW_Remark1", ""},
    {"lb_SW1a", "LW_SW1_Construct", ""},
    {"lb_TRWa", "LW_TRW_Construct", ""},
    {"lb_SW2a", "LW_SW2_Construct", ""},
    {"lb_SW1b", "LW_areaMass", ""},
    {"lb_TRWb", "LW_areaMass", ""},
    {"lb_SW2b", "LW_areaMass_perWall", ""},
    {"lb_SW1c", "LW_RequirementVDI", ""},
    {"lb_TRWc", "LW_RequirementVDI", ""},
    {"lb_SW2c", "LW_RequirementVDI", ""},
    {"lb_SW1d", "LW_erf_m", " [kg/m²]"},
    {"lb_TRWd", "LW_erf_m", " [kg/m²]"},
    {"lb_SW2d", "LW_erf_m", " [kg/m²]"},
    {"lb_SW1e", "lb_Txt_Judgment_OK", ""},
    {"lb_TRWe", "lb_Txt_Judgment_OK", ""},
    {"lb_SW2e", "lb_Txt_Judgment_OK", ""},
};

TEST_F(LWFormTest, EveryControlShowsTheCaptionOfItsKeyAndTheTypeListHasOneItem)
{
    std::vector<std::string> keys = KeysOf(kLWCaptions);
    // These keys belong to list entries and popup menu items, which the caption table does not
    // cover.
    keys.insert(keys.end(), {"Type_LW", "Plaster", "WallType", "Wall_Eingabe", "Mortar", "StoneRDK"});
    // Stops the test if a text is missing in some language, since the caption comparisons below
    // take their expected values from the same table.
    ASSERT_NO_FATAL_FAILURE(ExpectTextsInEveryLanguage(keys));
    for (int language : {1, 2, 3}) {
        // The language is set before Make, so a new form is built for each language instead of one
        // being switched over.
        LanguageIndex = language;
        Make();
        ExpectNoMissingCaption();
        ExpectShownCaptions(kLWCaptions);
        EXPECT_EQ(std::string(C("lb_PlanPath")->Hint), "HintLoadPlanImage");
        EXPECT_EQ(std::string(C<TMenuItem>("Wall_EigeneEingabe")->Caption), GetLngText("Wall_Eingabe"));
        EXPECT_EQ(std::string(C<TMenuItem>("Mortar3")->Caption), GetLngText("Mortar"));
        EXPECT_EQ(std::string(C<TMenuItem>("popupRDK")->Caption), GetLngText("StoneRDK"));
        ASSERT_EQ(Form->rb_ComponentType->Items->Count, 1);
        EXPECT_EQ((*Form->rb_ComponentType->Items)[0], GetLngText("Type_LW"));
        ASSERT_EQ(Form->rg_LiftSituation->Items->Count, 3);
        EXPECT_EQ((*Form->rg_LiftSituation->Items)[2], " ") << "situations are chosen by their pictures";
    }
}

TEST_F(LWFormTest, RowsShowInTheirControlsAndReadBackUnchanged)
{
    Make();
    auto e = Fresh("Schacht");
    // The grid column stands for the kind of value and the grid row for the layer: 0 is the name,
    // 1 the thickness, 2 the density and 7 the density class index. TRW_L3_R is therefore column
    // 2, row 3 of grid_TRW.
    const struct {
        const char *key, *text, *grid;
        int col, row;
    } cells[] = {{"SW1_L1_NAME", "Putz", "grid_SW1", 0, 1},
                 {"SW1_L2_RDKTYP", "15", "grid_SW1", 7, 2},
                 {"TRW_L3_R", "1200", "grid_TRW", 2, 3},
                 {"SW2_L2_D", "0.175", "grid_SW2", 1, 2}};
    for (const auto &c : cells)
        e->Text(RowOf(*e, c.key)) = c.text;
    e->Int(RowOf(*e, "Lift_Situation")) = 2;
    e->Int(RowOf(*e, "COMP_TYPE")) = 0;
    e->Flag(RowOf(*e, "chk_GraficON")) = false;
    // Has to follow the row changes above and precede LoadFromData, so that rows and NumData agree
    // when the form reads the element.
    e->UpdateNumData();
    Form->LoadFromData(*e);
    for (const auto &c : cells)
        EXPECT_EQ(dynamic_cast<TStringGrid *>(Form->FindComponent(c.grid))->Cells[c.col][c.row].Get(), c.text) << c.key;
    EXPECT_EQ(Form->rg_LiftSituation->ItemIndex, 2);
    EXPECT_FALSE(Form->chk_GrafikOnOff->Checked);
    // Filling the controls must not count as an edit, or merely opening the editor would leave
    // changes pending.
    EXPECT_FALSE(Form->HasChanges());
    EXPECT_EQ(std::string(Form->Caption), "Schacht");

    // This element is given no defaults, so the values compared below have to come from the form's
    // controls.
    TData_LW back;
    back.GetData(Form.get());
    // Leaves out the last entry, and the rows that name no control, because GetData is being
    // tested on what the form shows.
    for (std::size_t i = 0; i + 1 < e->DataItems.size(); ++i)
        if (!e->DataItems[i].ControlName().empty()) {
            EXPECT_EQ(TDataIO::ValueToText(back.DataItems[i]), TDataIO::ValueToText(e->DataItems[i]))
                << e->DataItems[i].Key;
        }
}

TEST_F(LWFormTest, ComponentTypeOpensThePages)
{
    Make();
    // Before an element is loaded, the wall page and the print button are hidden; loading one
    // opens both.
    EXPECT_FALSE(Form->ts_LW->TabVisible);
    EXPECT_FALSE(Form->btn_Print->Visible);
    auto e = Fresh("Schacht");
    Form->LoadFromData(*e);
    EXPECT_TRUE(Form->ts_LW->TabVisible);
    EXPECT_TRUE(Form->btn_Print->Visible);
    EXPECT_FALSE(Form->edit_Name->Visible) << "the name shows on the wall pages";
    Form->pgctrl_Main->ActivePage = Form->ts_LW;
    // Raises the event by hand, since in the VCL setting ActivePage from code does not fire
    // OnChange.
    Form->pgctrl_Main->OnChange(Form->pgctrl_Main);
    EXPECT_TRUE(Form->edit_Name->Visible);
}

// Which walls the situation and the protection option show, and where.
TEST_F(LWFormTest, SituationAndProtectionPlaceTheWallsAndTheGraphic)
{
    Make();
    auto e = Fresh("Schacht");
    Form->LoadFromData(*e);
    // With protection, situations 0 and 1 show the staircase wall alone, at 170 or 240, and
    // situation 2 shows both walls with their places swapped: SW2 at 170 and TRW at 335. Without
    // protection both are hidden and go back to 170 and 335.
    const struct {
        int situation;
        bool noProtection;
        bool trw, sw2;
        int trwTop, sw2Top;
        const char *picture, *remark; // remark: the key, or none
        bool legendSW2;
    } cases[] = {{0, false, true, false, 170, 335, "img_Sit1b", "LW_RemDIN4109a", false},
                 {1, false, true, false, 240, 335, "img_Sit2b", "LW_RemDIN4109b", false},
                 {2, false, true, true, 335, 170, "img_Sit3b", "LW_RemDIN4109b", true},
                 {0, true, false, false, 170, 335, "img_Sit1a", nullptr, false},
                 {2, true, false, false, 170, 335, "img_Sit3a", nullptr, false}};
    for (const auto &c : cases) {
        // All cases run on the same form, so each one also checks that the case before is undone:
        // the last has to bring TRW back from 170 with the picture of situation 2, and the one
        // before it from 335.
        Form->rg_LiftSituation->ItemIndex = c.situation;
        (c.noProtection ? Form->rb_noProtectionRooms : Form->rb_ProtectionRooms)->Checked = true;
        const std::string label = std::to_string(c.situation) + (c.noProtection ? " none" : " protected");
        // The check box and the two radio buttons express the same choice and must stay in step
        // whichever of them is used.
        EXPECT_EQ(Form->chk_noProtectionRooms->Checked, c.noProtection) << label;
        EXPECT_EQ(Form->rb_ProtectionRooms->Checked, !c.noProtection) << label;
        EXPECT_EQ(bool(Form->panel_TRW->Visible), c.trw) << label;
        EXPECT_EQ(bool(Form->panel_SW2->Visible), c.sw2) << label;
        EXPECT_EQ(int(Form->panel_TRW->Top), c.trwTop) << label;
        EXPECT_EQ(int(Form->panel_SW2->Top), c.sw2Top) << label;
        EXPECT_EQ(Form->SituationPicture, c.picture) << label;
        EXPECT_EQ(bool(C("lb_graficTRWand")->Visible), !c.noProtection) << label;
        EXPECT_EQ(bool(C("lb_graficSchachtwand2")->Visible), c.legendSW2) << label;
        EXPECT_TRUE(C("lb_graficSchachtwand1")->Visible) << label;
        EXPECT_EQ(bool(Form->lb_RemDIN4109->Visible), c.remark != nullptr) << label;
        if (c.remark) {
            EXPECT_EQ(Form->lb_RemDIN4109->Caption.Get(), GetLngText(c.remark)) << label;
        }
        // The shaft wall's own remark only where the staircase wall leaves it room.
        EXPECT_EQ(bool(Form->lb_Remark1->Visible), c.situation == 1 && !c.noProtection) << label;
        EXPECT_EQ(Form->lb_Remark1->Caption.Get(), GetLngText("LW_Remark1"));
        // A visible wall panel has to start at or below the bottom edge of panel_SW1. Hidden
        // panels are not measured, since their resting places do not matter to the user.
        const int sw1Bottom = Form->panel_SW1->Top + Form->panel_SW1->Height;
        for (TPanel *p : {Form->panel_TRW, Form->panel_SW2})
            if (p->Visible) {
                EXPECT_LE(sw1Bottom, int(p->Top)) << label;
            }
    }
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(LWFormTest, PicturesChooseTheSituationAndTheGraphicToggles)
{
    Make();
    auto e = Fresh("Schacht");
    e->Int(RowOf(*e, "COMP_TYPE")) = 0;
    e->UpdateNumData();
    Form->LoadFromData(*e);
    EXPECT_FALSE(Form->HasChanges());
    for (int i : {2, 0, 0}) { // the picture of the chosen situation too
        // Shows results and clears the pending state in every round, so that the change and the
        // vanished verdict can come only from the click. In the third round the index is already
        // 0, so the click itself has to count as a change.
        Form->ShowLWFormResults(TNumericData_LW{});
        Form->ShowPendingState(false);
        // The picture is passed as its own sender, as in a real click.
        Form->img_Sit[static_cast<std::size_t>(i)]->OnClick(Form->img_Sit[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Form->rg_LiftSituation->ItemIndex, i);
        EXPECT_TRUE(Form->HasChanges()) << i;
        EXPECT_FALSE(Form->lb_Verdict[0]->Visible) << "the results no longer fit";
    }
    Form->img_Sit1MouseMove(Form->img_Sit[1]);
    EXPECT_EQ(TColor(Form->panel_Sit[1]->Color), RGBColor(138, 198, 255));
    // Moving over something other than a situation picture takes the highlight away again.
    Form->img_Sit1MouseMove(Form->panel_SW1);
    EXPECT_NE(TColor(Form->panel_Sit[1]->Color), RGBColor(138, 198, 255));

    ASSERT_TRUE(Form->chk_GrafikOnOff->Checked);
    Form->imgGraficOnOFF->Click();
    EXPECT_FALSE(Form->chk_GrafikOnOff->Checked);
    EXPECT_FALSE(Form->panel_LWSituation->Visible);
    // The plus sign offers to open the graphic that has just been hidden.
    EXPECT_EQ(Form->imgGraficOnOFF->Caption.Get(), "+");

    // With a main window the button shows its glyph of the state instead of the sign.
    TForm mainWindow(nullptr);
    TSpeedButton onGlyph(&mainWindow), offGlyph(&mainWindow);
    onGlyph.Name = "img_GraficON";
    offGlyph.Name = "img_GraficOFF";
    QImage on(16, 16, QImage::Format_RGB32), off(16, 16, QImage::Format_RGB32);
    // Two plain, different colours make the image comparison tell the glyphs apart.
    on.fill(Qt::green);
    off.fill(Qt::red);
    onGlyph.SetGlyph(on);
    offGlyph.SetGlyph(off);
    MainForm = &mainWindow;
    // The graphic is off after the click above, so the first click here turns it on and the second
    // off. The off state also has to be left behind for the stored setting checked at the end.
    for (const bool state : {true, false}) {
        Form->imgGraficOnOFF->Click();
        EXPECT_EQ(Form->imgGraficOnOFF->Glyph(), state ? on : off) << state;
        EXPECT_EQ(Form->imgGraficOnOFF->Caption.Get(), "") << state;
    }
    // mainWindow is a local object, so the global pointer must be cleared before it goes out of
    // scope; otherwise later code would reach a destroyed form.
    MainForm = nullptr;
    TData_LW back;
    back.GetData(Form.get());
    EXPECT_FALSE(back.Flag(LWRow::chk_GraficON)) << "the setting is stored";
}

TEST_F(LWFormTest, LayoutFitsWithoutOverlapOrCutTexts)
{
    std::map<std::string, int> germanFonts;
    // German, language 1, has to come first: its font sizes are collected in that round and serve
    // as the measure for the other two.
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        MakeInMainFrame();
        if (language == 1)
            germanFonts = EditorLayoutCheck::FontSizes(*Form);
        EditorLayoutCheck::ExpectFontsAsInGerman(*Form, germanFonts, language);
        auto e = Fresh("Schacht");
        Form->LoadFromData(*e);
        Form->Show();
        // Opens each page once and lets Qt process its events, so that pending layout work is done
        // before positions are measured.
        for (int p = 0; p < Form->pgctrl_Main->PageCount; ++p) {
            Form->pgctrl_Main->ActivePage = Form->pgctrl_Main->Pages(p);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(int(Form->ClientWidth), 764);
        EXPECT_EQ(int(Form->ClientHeight), 581);
        // The situation decides which wall panels show and where, so the fit is checked for all
        // three.
        for (int situation = 0; situation < 3; ++situation) {
            Form->rg_LiftSituation->ItemIndex = situation;
            SCOPED_TRACE("situation " + std::to_string(situation));
            EditorLayoutCheck::ExpectControlsFit(*Form, {}, language);
        }
    }
}

using LWApplyTest = ExampleEditorTest<Tform_LW, OpenLWFormCount, TData_LW, NT_FOLDER_LW>;

TEST_F(LWApplyTest, OkAppliesTheSituationAndALayer)
{
    EXPECT_FALSE(Editor->HasChanges());
    // Taken before the edit, so that the recalculation can be told from the runs made while the
    // project was opened.
    const int runs = Element->CalculationRuns();
    Editor->rg_LiftSituation->ItemIndex = 1;
    Editor->grid_TRW->Cells[1][2] = "0.3";
    // Writing to Cells from code raises no edit event in the VCL, so the test raises it, as typing
    // would.
    Editor->grid_TRW->OnSetEditText(Editor->grid_TRW, 1, 2, "0.3");
    EXPECT_TRUE(Editor->HasChanges());
    // The script must exist before the click, so that a message box is recorded instead of waiting
    // for a user.
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_FALSE(Editor->HasChanges());
    EXPECT_EQ(Element->Int(Row("Lift_Situation")), 1);
    EXPECT_EQ(Element->Text(Row("TRW_L2_D")), "0.3");
    EXPECT_TRUE(Window->ProjectModified);
    // OK must do more than copy the rows: the project is marked as modified, the element is
    // calculated again, and its node is the last one shown.
    EXPECT_GT(Element->CalculationRuns(), runs);
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
}

TEST_F(LWApplyTest, EveryAcceptShowsAndStoresOneCalculationOfWhatWasTyped)
{
    TStringGrid *wall = Editor->grid_TRW;
    // Types three thicknesses one after the other into the masonry layer of the staircase wall.
    // For each, the stored mTRW and the caption of lb_mGes[1] are checked, the caption against the
    // text LWWallResult makes from the stored element.
    ExpectEveryAcceptShowsAndStoresOneCalculation<Tform_LW, TData_LW, &CalcLW>(
        Window, Shown, Dir,
        {Editor,
         Node,
         TypingInto(wall, 1, 2),
         "TRW_L2_D",
         {"0.3", "0.175", "0.2"},
         [](const TData_LW &d) { return d.NumData.mTRW; },
         [this] { return std::string(Editor->lb_mGes[1]->Caption); },
         [](const TData_LW &d) { return LWWallResult(d.NumData, TLWWall::TRW).Mass; },
         {}});
}

// A layer value keeps every key while it is typed; leaving the cell refuses one beyond its
// row's bounds with the field's caption and bound, and the cell goes back. OK names the
// fields the same way, under a title in the planner's language.
TEST_F(LWApplyTest, TypedLayerCellsAreCheckedWhenLeftAndNamedByTheirCaptions)
{
    // One value above the upper bound, one below the lower bound and one inside. 1.5 m exceeds
    // 1.00 m and -1720 lies under 0.0, so both are refused, while 0.25 stays and raises no box.
    const struct {
        TStringGrid *Grid;
        int Col, Row;
        const char *Typed;
        bool Kept;
        const char *Message;
    } cases[] = {
        {Editor->grid_TRW, 1, 2, "1.5", false,
         "Treppenraumwand TRW, Kalksandstein-Mauerwerk, d [m]:  1.5 ist zu groß: höchstens 1.00 m."},
        {Editor->grid_SW1, 2, 2, "-1720", false,
         "Schachtwand SW1, Kalksandstein-Mauerwerk, ρ [kg/m³]:  -1720 ist zu klein: mindestens 0.0 kg/m³."},
        {Editor->grid_TRW, 1, 2, "0.25", true, ""},
    };
    for (const auto &c : cases) {
        // Read before typing starts, because a refused value must give way to exactly this text.
        const std::string before = c.Grid->Cells[c.Col][c.Row];
        TMessageBoxScript boxes;
        const std::string typed = c.Typed;
        // Types the text one character at a time. Beginnings such as "-" or "1." are not finished
        // numbers, and even a complete value out of range has to stay until the cell is left.
        for (std::size_t n = 1; n <= typed.size(); ++n) {
            c.Grid->SetEditText(c.Col, c.Row, typed.substr(0, n));
            EXPECT_EQ(c.Grid->Cells[c.Col][c.Row].Get(), typed.substr(0, n)) << "a half-typed value stays as typed";
        }
        EXPECT_EQ(boxes.Count(), 0) << c.Typed;
        c.Grid->OnExit(c.Grid);
        EXPECT_EQ(c.Grid->Cells[c.Col][c.Row].Get(), c.Kept ? typed : before) << c.Typed;
        ASSERT_EQ(boxes.Count(), *c.Message ? 1 : 0) << c.Typed;
        if (*c.Message) {
            // Compares the text up to the first carriage return. Without one, find returns npos
            // and substr takes the whole text.
            const std::string shown = boxes.Last().Text.substr(0, boxes.Last().Text.find('\r'));
            EXPECT_EQ(shown, c.Message);
            EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Editor->WorkData.GetName());
        }
    }
    // Set directly in the grid, past typing and leaving the cell, so the check made by OK is the
    // one that has to find it.
    Editor->grid_SW1->Cells[2][2] = "x";
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("*  Schachtwand SW1, Kalksandstein-Mauerwerk, ρ [kg/m³]:  „x“ ist keine Zahl."),
              std::string::npos)
        << boxes.Last().Text;
    // The internal row key must not reach the user; the field is named by its captions.
    EXPECT_EQ(boxes.Last().Text.find("SW1_L2_R"), std::string::npos) << boxes.Last().Text;
    EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Editor->WorkData.GetName());
}

// A density typed over a masonry layer is no density class's any more: the class goes from
// the layer, and from the file after OK; a typed density that is refused brings it back.
TEST_F(LWApplyTest, ATypedDensityTakesTheMasonryLayersDensityClassAway)
{
    TStringGrid *wall = Editor->grid_TRW;
    // The test starts from a layer with a density class: column 3 shows the class and column 7 its
    // index. The asserts stop it if the example no longer provides one.
    ASSERT_EQ(wall->Cells[3][2].Get(), "1.8");
    const std::string classIndex = wall->Cells[7][2];
    ASSERT_NE(classIndex, "-1");
    // Imitates a user: selects the density cell, types the text character by character, then
    // leaves the grid, which is when the value is checked.
    auto type = [&](const std::string &typed) {
        wall->Row = 2;
        wall->Col = 2;
        for (std::size_t n = 1; n <= typed.size(); ++n)
            wall->SetEditText(2, 2, typed.substr(0, n));
        wall->OnExit(wall);
    };
    {
        // The inner block ends this script before the one for the OK click is created.
        TMessageBoxScript boxes;
        type("-1500");
        ASSERT_EQ(boxes.Count(), 1);
    }
    EXPECT_EQ(wall->Cells[3][2].Get(), "1.8") << "a refused density leaves the class";
    EXPECT_EQ(wall->Cells[7][2].Get(), classIndex);
    // An accepted density cuts the link to the class: the class becomes 0 and its index -1, the
    // value that stands for no selection.
    type("1500");
    EXPECT_EQ(wall->Cells[3][2].Get(), "0");
    EXPECT_EQ(wall->Cells[7][2].Get(), "-1");
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    // All three rows have to reach the element together. With the old class still stored, the
    // element would hold a density of 1500 next to class 1.8.
    EXPECT_EQ(Element->Text(Row("TRW_L2_R")), "1500");
    EXPECT_EQ(Element->Text(Row("TRW_L2_RDK")), "0");
    EXPECT_EQ(Element->Text(Row("TRW_L2_RDKTYP")), "-1");
}

TEST_F(LWApplyTest, BadLayerInputIsRefusedAndCancelDropsIt)
{
    const std::string before = Element->Text(Row("SW1_L2_R"));
    // Three ways to be wrong: no number at all, a number beyond the range of a double, and one
    // below the lower bound of 0.
    for (const char *bad : {"abc", "1e400", "-1720"}) {
        Editor->grid_SW1->Cells[2][2] = bad;
        // Cells is written without an edit event, so the change is announced here for OK to have
        // something to apply.
        Editor->SetModified();
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 1) << bad;
        EXPECT_TRUE(Editor->HasChanges());
        // The refused text stays in the cell for the user to correct, and the element keeps its
        // old density.
        EXPECT_EQ(Editor->grid_SW1->Cells[2][2].Get(), bad);
        EXPECT_EQ(Element->Text(Row("SW1_L2_R")), before);
    }
    TMessageBoxScript boxes;
    Editor->btnCancel->Click();
    // Deletions posted with deleteLater wait for the event loop; this carries them out now. It has
    // to come before OpenForm is checked, and Editor must not be used after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0) << "Cancel never asks";
    EXPECT_EQ(Element->OpenForm, nullptr);
    EXPECT_EQ(Element->Text(Row("SW1_L2_R")), before);
}

} // namespace

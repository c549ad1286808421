// The controls of Tform_HTW and their places, for a client area of 764 x 581 pixels.
#include "SrcFX/HTW/II_HTW_Form.h"

#include "SrcFX/HTW/II_HTW_Results.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Paths.h"

using namespace EditorLayout;

namespace {

constexpr int kFormWidth = 764, kFormHeight = 581;
// Panels across a whole page start at x = 4 and are kPageWidth - 8 = 744 wide, which leaves 4
// pixels free on either side.
constexpr int kPageWidth = 752;

// One row of user-override check box and edit, the edit disabled until the box is ticked.
TEdit *Override(TForm *f, TControl *parent, const std::string &chk, const std::string &edit, int top, TCheckBox **box)
{
    *box = EditorLayout::Check(f, chk, parent, 8, top, 300);
    // The box ends at 8 + 300 = 308, so the edit at 312 just clears it. A caller that puts labels
    // in between has to narrow the box afterwards.
    TEdit *e = EditorLayout::Edit(f, edit, parent, 312, top - 1, 60);
    e->Enabled = false;
    return e;
}

} // namespace

// Builds the form from the outside in: the page frame, its three sheets, then the content of each.
// The order matters, because each page method takes its parent from the ts_ member assigned here.
void Tform_HTW::CreateControls()
{
    Name = "form_HTW";
    pgctrl_Main = CreatePageFrame("pgctrl_Main", kFormWidth, kFormHeight);
    DrawTabsInWallEditorLook(pgctrl_Main);
    ts_General = Sheet(this, "ts_General", pgctrl_Main);
    ts_Results = Sheet(this, "ts_Results", pgctrl_Main);
    ts_Evaluation = Sheet(this, "ts_Evaluation", pgctrl_Main);
    CreateGeneralPage();
    CreateResultsPage();
    CreateEvaluationPage();
}

// The page has two columns: x = 4 to 384 for the wall's own data and remarks, and 390 to 748 for
// the constructions. The right column is used twice, by panel_Flanks and by panel_Plan.
void Tform_HTW::CreateGeneralPage()
{
    TControl *page = ts_General;
    Panel2 = Frame(this, "Panel2", page, 4, 4, 380, 200);
    edit_Name = Edit(this, "edit_Name", Panel2, 8, 6, 364);
    edit_Name->MaxLength = 100;
    Label(this, "lb_Situation", Panel2, 8, 34, 120);
    combo_Situation = Create<TComboBox>("combo_Situation", Panel2, 132, 32, 240, 22);
    // Owner drawing lets single entries have a colour of their own, which a plain drop-down list
    // cannot show.
    combo_Situation->Style = csOwnerDrawFixed;
    Label(this, "lb_Ground", Panel2, 8, 60, 120);
    combo_Ground = Create<TComboBox>("combo_Ground", Panel2, 132, 58, 240, 22);
    combo_Ground->Style = csDropDownList;
    // The tables hold the addresses of the members, so one loop can create the edits of both
    // storeys and store them. Index 0 is u and 1 is o in all three; the rows land at y = 90 and
    // 118, above the check box at 150.
    const char *storey[2] = {"u", "o"};
    TEdit **volume[2] = {&edit_Vu, &edit_Vo};
    TEdit **area[2] = {&edit_Su, &edit_So};
    for (int s = 0; s < 2; ++s) {
        const std::string x = storey[s];
        const int y = 90 + s * 28;
        Label(this, "lb_" + x, Panel2, 8, y + 2, 90);
        Label(this, "lb_V" + x, Panel2, 100, y + 2, 24);
        *volume[s] = Edit(this, "edit_V" + x, Panel2, 126, y, 60);
        Label(this, "lb_Unit_V" + x, Panel2, 190, y + 2, 40);
        Label(this, "lb_S" + x, Panel2, 236, y + 2, 24);
        *area[s] = Edit(this, "edit_S" + x, Panel2, 262, y, 60);
        Label(this, "lb_Unit_S" + x, Panel2, 326, y + 2, 40);
    }
    chk_Fuge50mm = Check(this, "chk_Fuge50mm", Panel2, 8, 150, 364);

    // The heading is shorter than the panel below it to make room for the button: it ends at 390 +
    // 326 = 716, and the button runs from 718 to 748, the panel's right edge.
    panel_Caption1 = Heading(this, "panel_Caption1", page, 390, 3, 326);
    btn_ShowMore = Button(this, "btn_ShowMore", page, 718, 2, 30, ">>>");
    panel_Flanks = Frame(this, "panel_Flanks", page, 390, 24, 358, 490);
    panel_Caption2 = Heading(this, "panel_Caption2", panel_Flanks, 2, 2, 354);
    // These labels are created hidden and without size, so they exist under their names but take
    // no place in the layout. The same holds for the other label lists of this panel.
    for (const char *n : {"lb_grid1a", "lb_grid1b", "lb_grid1c"})
        Label(this, n, panel_Flanks, 0, 0, 0)->Visible = false;
    // Columns 3 to 7 hold the masonry codes of the layers and stay hidden.
    grid_Wall1 = Grid(this, "grid_Wall1", panel_Flanks, 6, 22, {170, 70, 90, 0, 0, 0, 0, 0}, 3);
    grid_Flanks_H1 = Grid(this, "grid_Flanks_H1", panel_Flanks, 6, 92, {230, 110}, 6);
    for (const char *n : {"lb_grid_Flanks_H1a", "lb_grid_Flanks_H1b"})
        Label(this, n, panel_Flanks, 0, 0, 0)->Visible = false;
    // The second house repeats the first 224 pixels lower. Its grids sit a little further down
    // than that, at 268 instead of 246 and at 358 instead of 316, because a check box comes before
    // each of them.
    panel_Caption3 = Heading(this, "panel_Caption3", panel_Flanks, 2, 226, 354);
    chk_IdenticalWall = Check(this, "chk_IdenticalWall", panel_Flanks, 6, 246, 340);
    grid_Wall2 = Grid(this, "grid_Wall2", panel_Flanks, 6, 268, {170, 70, 90, 0, 0, 0, 0, 0}, 3);
    for (const char *n : {"lb_grid2a", "lb_grid2b", "lb_grid2c", "lb_grid_Flanks_H2a", "lb_grid_Flanks_H2b"})
        Label(this, n, panel_Flanks, 0, 0, 0)->Visible = false;
    chk_IdenticalFlank = Check(this, "chk_IdenticalFlank", panel_Flanks, 6, 336, 340);
    grid_Flanks_H2 = Grid(this, "grid_Flanks_H2", panel_Flanks, 6, 358, {230, 110}, 6);
    CreateFlankInput();

    // Takes exactly the rectangle of panel_Flanks, so only one of the two can be seen at a time.
    // Whoever moves or resizes one must do the same to the other.
    panel_Plan = Frame(this, "panel_Plan", page, 390, 24, 358, 490);
    btn_CloseMore = Button(this, "btn_CloseMore", panel_Plan, 322, 4, 30, "<<<");
    image_Plan = Create<TImage>("image_Plan", panel_Plan, 4, 30, 350, 400);
    // No plan is loaded while the controls are being created, so the picture, the resolution
    // warning and the clear button all start hidden.
    image_Plan->Visible = false;
    lb_DPI_Warning = Label(this, "lb_DPI_Warning", panel_Plan, 4, 434, 350);
    lb_DPI_Warning->Visible = false;
    lb_PlanPath = Label(this, "lb_PlanPath", panel_Plan, 4, 456, 310);
    btn_ClearPlan = Button(this, "btn_ClearPlan", panel_Plan, 322, 452, 30, "X");
    btn_ClearPlan->Visible = false;
    // Holds the path without being shown; it would otherwise lie over the top of the panel. The
    // visible place for the path is lb_PlanPath.
    edit_PlanPath = Edit(this, "edit_PlanPath", panel_Plan, 4, 4, 100);
    edit_PlanPath->Visible = false;

    // Heading and button together span the memo below: 4 to 356, then 358 to 384.
    panel_General_Remarks = Heading(this, "panel_General_Remarks", page, 4, 212, 352);
    btn_ClearRemarks = Button(this, "btn_ClearRemarks", page, 358, 210, 26, "X");
    memo_Anm = RemarkMemo(this, page, 4, 232, 380, 282);
}

// The left half takes the values the user may override, with the situation graphic or the remarks
// below; the right half shows what was calculated. Each override is a box and edit pair from
// Override, so their order on the page is set only by the top values, 26 pixels apart.
void Tform_HTW::CreateResultsPage()
{
    TControl *page = ts_Results;
    panel_Results1 = Heading(this, "panel_Results1", page, 4, 4, kPageWidth - 8);
    TPanel *inputs = Frame(this, "panel_Overrides", page, 4, 24, 380, 300);
    edit_mTr1 = Override(this, inputs, "chk_mTr1", "edit_mTr1", 8, &chk_mTr1);
    edit_mTr2 = Override(this, inputs, "chk_mTr2", "edit_mTr2", 34, &chk_mTr2);
    edit_mfm = Override(this, inputs, "chk_mfm", "edit_mfm", 60, &chk_mfm);
    edit_Rw1 = Override(this, inputs, "chk_Rw1", "edit_Rw1", 86, &chk_Rw1);
    // Override makes the box 300 wide, which would reach to 308 and cover the symbol that starts
    // at 262. With 236 it ends at 244. chk_VHM is narrowed below for the same reason.
    chk_Rw1->Width = 236;
    // The leaf's own value reads "Rw =", its spectrum term below it "( C ) =" or "( Ctr ) =".
    Label(this, "lb_Rw_a", inputs, 262, 88, 14, "R");
    Subscript(Label(this, "lb_Rw_b", inputs, 276, 88, 12, "w"));
    Label(this, "lb_Rw_c", inputs, 296, 88, 12, "=");
    Label(this, "lb_RemRw", inputs, 26, 113, 216);
    // The pieces of the spectrum term's symbol start hidden, since which of them are needed
    // depends on the term in use: the first alone can read "( C )", while the subscript and the
    // closing bracket belong to Ctr.
    Label(this, "lb_CCtr_a", inputs, 262, 113, 30, "( C )")->Visible = false;
    Subscript(Label(this, "lb_CCtr_b", inputs, 282, 113, 12, "tr"))->Visible = false;
    Label(this, "lb_CCtr_c", inputs, 294, 113, 12, ")")->Visible = false;
    // edit_C and edit_Ctr share one place at 312, 111, so only one of them can be read at a time,
    // and it has to match the symbol to its left.
    edit_C = Edit(this, "edit_C", inputs, 312, 111, 60);
    edit_C->Enabled = false;
    edit_Ctr = Edit(this, "edit_Ctr", inputs, 312, 111, 60);
    edit_Ctr->Enabled = false;
    edit_K = Override(this, inputs, "chk_K", "edit_K", 138, &chk_K);
    edit_dRwTr_u = Override(this, inputs, "chk_dRwTr_u", "edit_dRwTr_u", 164, &chk_dRwTr_u);
    edit_dRwTr_o = Override(this, inputs, "chk_dRwTr_o", "edit_dRwTr_o", 190, &chk_dRwTr_o);
    edit_VHM = Override(this, inputs, "chk_VHM", "edit_VHM", 216, &chk_VHM);
    // Unlike the other edits made by Override, this one is open for input from the start, whether
    // or not its box is ticked.
    edit_VHM->Enabled = true;
    // The safety term's symbol: u with its subscript, or Kp alone under SIA 181.
    chk_VHM->Width = 236;
    Label(this, "lb_uprog1", inputs, 250, 218, 18, "u");
    Subscript(Label(this, "lb_uprog2", inputs, 268, 218, 28, "prog"));
    Label(this, "lb_VHM_c", inputs, 296, 218, 12, "=");
    chk_RemDRwTr = Check(this, "chk_RemDRwTr", inputs, 8, 244, 364);
    panel_Results2 = Heading(this, "panel_Results2", page, 390, 24, 358);
    rg_calcRwCCtr = Create<TRadioGroup>("rg_calcRwCCtr", page, 390, 48, 358, 90);
    panel_Results3 = Heading(this, "panel_Results3", page, 390, 144, 358);
    CreateResultLabels(page);
    memo_AnmResults = Create<TMemo>("memo_AnmResults", page, 4, 330, 380, 176);
    CreateSituationGraphic(page);
    memo_AnmResults->ReadOnly = true;
    // Panel_Grafik fills the same rectangle, 4, 330 with 380 x 176, so the memo has to be hidden
    // while the graphic is shown.
    memo_AnmResults->Visible = false;
}

// The calculated values beside their names, storey by storey; the SIA 181 rows in their own panels.
void Tform_HTW::CreateResultLabels(TControl *page)
{
    // Three columns side by side: names from 396 to 632, values from 636 to 674, and from 676 the
    // suffix, whose subscript starts at 724 and ends at 748.
    constexpr int kName = 396, kNameWidth = 236, kValue = 636, kValueWidth = 38, kSuffix = 676;
    Label(this, "lb_mTr", page, kName, 170, kNameWidth);
    lb_mTrGes = Label(this, "lb_mTrGes", page, kValue, 170, kValueWidth);
    TLabel **rw[2] = {&lb_Rw2_u, &lb_Rw2_o}, **dntw[2] = {&lb_DnTw_u, &lb_DnTw_o};
    TLabel **cv[2] = {&lb_Cv_u, &lb_Cv_o}, **did[2] = {&lb_Did_u, &lb_Did_o};
    TPanel **sia[2] = {&panel_Schweiz1, &panel_Schweiz2};
    // The control names spell the same storey in three ways: index 0 is unten, u and EG, index 1
    // is oben, o and OG. The arrays and the member tables above must keep this common order, or
    // values would appear under the wrong storey.
    const char *storey[2] = {"unten", "oben"}, *suffix[2] = {"u", "o"}, *level[2] = {"EG", "OG"};
    for (int s = 0; s < 2; ++s) {
        // Each storey's block is 112 high, so the blocks start at 196 and 308. The last row, the
        // SIA panel, ends at top + 98, which is 406 for the second storey and leaves lb_RemK at
        // 420 free.
        const int top = 196 + s * 112;
        const std::string x = suffix[s];
        Label(this, std::string("lb__") + storey[s], page, kName, top, kNameWidth)->Font->Style = TFontStyles()
                                                                                                  << fsBold;
        Label(this, std::string("lb_Rw2") + level[s], page, kName + 10, top + 20, kNameWidth - 10);
        *rw[s] = Label(this, "lb_Rw2_" + x, page, kValue, top + 20, kValueWidth);
        Label(this, std::string("lb_DnTw") + level[s], page, kName + 10, top + 40, kNameWidth - 10);
        *dntw[s] = Label(this, "lb_DnTw_" + x, page, kValue, top + 40, kValueWidth);
        // What the shown value holds besides the rating: the spectrum term and the safety term.
        // The safety term's subscript "prog" follows each suffix.
        const char *suffix[2][2] = {{"lb_CCtr_Res_a", "lb_CCtr_Res_b"}, {"lb_CCtr_Res_c", "lb_CCtr_Res_d"}};
        // The array just declared hides the outer suffix inside this loop, so from here on the
        // storey's letter can be had only through x.
        Label(this, suffix[s][0], page, kSuffix, top + 20, 48);
        Subscript(Label(this, "lb_uprog_" + x + "1", page, kSuffix + 48, top + 20, 24, "prog"));
        Label(this, suffix[s][1], page, kSuffix, top + 40, 48);
        Subscript(Label(this, "lb_uprog_" + x + "2", page, kSuffix + 48, top + 40, 24, "prog"));
        *sia[s] = Frame(this, s == 0 ? "panel_Schweiz1" : "panel_Schweiz2", page, kName, top + 58, 350, 40);
        (*sia[s])->Visible = false;
        // Positions are now relative to the panel, which itself starts at kName. kValue - kName =
        // 240 therefore puts the values at 636 on the page, in line with the column above.
        Label(this, "lb_VolKorr_" + x, *sia[s], 10, 2, 150);
        Label(this, "lb_CvName_" + x, *sia[s], 164, 2, 70, "Cv [dB]");
        *cv[s] = Label(this, "lb_Cv_" + x, *sia[s], kValue - kName, 2, kValueWidth);
        Label(this, "lb_DidName_" + x, *sia[s], 10, 20, 230, "Di,d [dB]");
        *did[s] = Label(this, "lb_Did_" + x, *sia[s], kValue - kName, 20, kValueWidth);
    }
    lb_RemK = Label(this, "lb_RemK", page, kName, 420, 350);
    // The text stays empty unless K is above zero and differs between the two directions, see
    // HTWResultTexts. Height and wrapping leave room for more than one line.
    lb_RemK->WordWrap = true;
    lb_RemK->Height = 40;
}

// In place of the surcharge remarks: the situation's section and its remarks.
void Tform_HTW::CreateSituationGraphic(TControl *page)
{
    Panel_Grafik = Frame(this, "Panel_Grafik", page, 4, 330, 380, 176);
    img_Main = Create<TImage>("img_Main", Panel_Grafik, 4, 4, 160, 91);
    img_Main->Stretch = true;
    img_Main->Proportional = true;
    // These four images are only a store for the pictures: they are hidden and 1 x 1 in size, and
    // img_Main is the one the user sees. SituationPicture names the entry on show, so the names
    // img_1 to img_4 must stay as they are.
    for (int n = 1; n <= 4; ++n) {
        TImage *img = Create<TImage>("img_" + std::to_string(n), page, 0, 0, 1, 1);
        img->Visible = false;
        // The pictures are drawn for the program; without them the graphic stays empty.
        try {
            // Each file has its own try block, so one that is missing or unreadable neither stops
            // the form from opening nor keeps the others from loading.
            img->Picture->LoadFromFile(ProgramFile("Images/Situations/HTW_" + std::to_string(n) + ".png"));
        } catch (const std::exception &) {
            img->Picture->Clear();
        }
    }
    Label(this, "lb_H1", Panel_Grafik, 4, 100, 78);
    Label(this, "lb_H2", Panel_Grafik, 86, 100, 78);
    Label(this, "lb_oben", Panel_Grafik, 4, 124, 160);
    Label(this, "lb_unten", Panel_Grafik, 4, 146, 160);
    // The names count from 1 but the array from 0: lb_Rem[0] is lb_Rem1 at y = 6, and lb_Rem[4] is
    // lb_Rem5 at y = 94.
    for (int i = 0; i < 5; ++i)
        lb_Rem[static_cast<std::size_t>(i)] =
            Label(this, "lb_Rem" + std::to_string(i + 1), Panel_Grafik, 170, 6 + 22 * i, 204);
}

// From top to bottom: the switches, the user's own requirement, then the table with charts and
// legend. The controls are only created here; the verdicts and chart points come from
// HTWStoreyEvaluation and FillHTWChart.
void Tform_HTW::CreateEvaluationPage()
{
    TControl *page = ts_Evaluation;
    chk_Evaluation = Check(this, "chk_Evaluation", page, 8, 8, 500);
    chk_Evaluation_User = Check(this, "chk_Evaluation_User", page, 8, 34, 500);
    panel_Rw_User = Frame(this, "panel_Rw_User", page, 4, 60, 500, 120);
    // Hiding the panel does not close the gap: panel_Din starts at 186 either way.
    panel_Rw_User->Visible = false;
    edit_Evaluation_User = Edit(this, "edit_Evaluation_User", panel_Rw_User, 8, 8, 480);
    edit_Evaluation_User->MaxLength = 100;
    edit_Res_Rw_User_u = Edit(this, "edit_Res_Rw_User_u", panel_Rw_User, 8, 38, 50);
    edit_Res_Rw_User_o = Edit(this, "edit_Res_Rw_User_o", panel_Rw_User, 64, 38, 50);
    rg_Rw_DnTw = Create<TRadioGroup>("rg_Rw_DnTw", panel_Rw_User, 8, 66, 300, 44);
    rg_Rw_DnTw->Columns = 2;
    // The order of the two items counts: HTWStoreyEvaluation and FillHTWChart read an RW_DNTW of 0
    // as R'w and of 1 as DnT,w.
    rg_Rw_DnTw->Items->Add("R'w");
    rg_Rw_DnTw->Items->Add("DnT,w");

    // A table of both storeys: the values and the verdicts against the requirement, the
    // maker's recommendation and the own value; below it each storey's chart, and the legend.
    panel_Din = Frame(this, "panel_Din", page, 4, 186, kPageWidth - 8, 324);
    constexpr int kRw = 124, kDnTw = 218, kVerdict[3] = {312, 416, 520}, kColumn = 90;
    Label(this, "lb_Evaluation_DIN", panel_Din, kVerdict[0], 4, kColumn);
    Label(this, "lb_Evaluation_Maker", panel_Din, kVerdict[1], 4, kColumn);
    // The last column has free space to its right, so its heading may be 200 wide and still ends
    // at 720, inside the panel's 744.
    Label(this, "lb_Evaluation_User", panel_Din, kVerdict[2], 4, 2 * kColumn + 20);
    Label(this, "lb_Evaluation_Rw", panel_Din, kRw, 22, kColumn);
    Label(this, "lb_Evaluation_DnTw", panel_Din, kDnTw, 22, kColumn);
    const char *symbols[3][2] = {{"lb_Eval_DIN_a", "lb_Eval_DIN_b"},
                                 {"lb_Eval_Maker_a", "lb_Eval_Maker_b"},
                                 {"lb_Eval_User_a", "lb_Eval_User_b"}};
    for (int k = 0; k < 3; ++k) {
        Label(this, symbols[k][0], panel_Din, kVerdict[k], 22, 60);
        // Symbol and subscript share one column: 60 + 30 = kColumn.
        Subscript(Label(this, symbols[k][1], panel_Din, kVerdict[k] + 60, 22, 30, "w"));
    }
    TLabel **rw[2] = {&lb_Res_Rw_u, &lb_Res_Rw_o}, **dntw[2] = {&lb_Res_DnTw_u, &lb_Res_DnTw_o};
    TImage **din[2] = {&img_DIN_u, &img_DIN_o}, **maker[2] = {&img_Maker_u, &img_Maker_o};
    TImage **user[2] = {&img_User_u, &img_User_o};
    TChart **chart[2] = {&chart_DIN_u, &chart_DIN_o};
    for (int s = 0; s < 2; ++s) {
        const std::string x = s == 0 ? "u" : "o";
        const int top = 44 + s * 22;
        Label(this, "lb_DIN_" + x, panel_Din, 8, top, kRw - 12)->Font->Style = TFontStyles() << fsBold;
        *rw[s] = Label(this, "lb_Res_Rw_" + x, panel_Din, kRw, top, kColumn);
        *dntw[s] = Label(this, "lb_Res_DnTw_" + x, panel_Din, kDnTw, top, kColumn);
        const char *names[3] = {"img_DIN_", "img_Maker_", "img_User_"};
        TImage **images[3] = {din[s], maker[s], user[s]};
        for (int k = 0; k < 3; ++k)
            *images[k] = Create<TImage>(names[k] + x, panel_Din, kVerdict[k] + 20, top - 1, 18, 18);
        // The charts stand side by side, from 8 to 368 and from 376 to 736.
        const int left = 8 + s * 368;
        Label(this, "lb_DIN__" + x, panel_Din, left, 92, 200);
        *chart[s] = Create<TChart>(s == 0 ? "chart_DIN_u" : "chart_DIN_o", panel_Din, left, 110, 360, 170);
        // The series must exist before FillHTWChart runs, as it addresses them by index.
        AddHTWChartSeries((*chart[s])->Model);
    }
    // The legend: the colour of each threshold line, and of the DnT,w bar, beside its name.
    struct TLegend {
        const char *Shape, *Label;
        TColor Colour;
        int Height;
    };
    // The green is written out here and once more as kOwnLine beside the chart code, so a new
    // colour has to be set in both places. The bar's colour is fetched from there and follows by
    // itself.
    const TLegend legends[] = {{"shape_Legend_RwDIN", "lb_Legend_RwDIN", clRed, 3},
                               {"shape_Legend_RwMaker", "lb_Legend_RwMaker", clBlue, 3},
                               {"shape_Legend_RwUser", "lb_Legend_RwUser", RGBColor(0, 128, 0), 3},
                               {"Shape_DnTw", "lb_Legend_DnTw", HTWDnTwBarColour(), 10}};
    for (int k = 0; k < 4; ++k) {
        const TLegend &l = legends[k];
        // Two entries to a row: k = 1 lands at 376, 284 and k = 3 at 376, 302.
        const int left = 8 + (k % 2) * 368, top = 284 + (k / 2) * 18;
        // Centres marks of different height on the same line, top + 8: a height of 3 starts at top
        // + 7, one of 10 at top + 3.
        auto *bar = Create<TShape>(l.Shape, panel_Din, left, top + 8 - l.Height / 2, 12, l.Height);
        bar->Brush->Color = l.Colour;
        bar->Pen->Color = l.Colour;
        Label(this, l.Label, panel_Din, left + 16, top, 344);
    }
    // The loop creates the legend's labels without captions; this one is a fixed symbol, so it is
    // set here, once the label can be found by its name.
    ControlNamed("lb_Legend_DnTw")->Caption = "DnT,w";
}

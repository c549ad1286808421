// The general page's plan panel of Tform_AW, which takes the place of the view's
// options; the remarks memo's limits; the print button.
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

using namespace EditorLayout;

namespace {

// A heading bar gives room at its right end for a button of this width.
TSpeedButton *HeadingButton(TForm *f, const std::string &heading, const std::string &name, const std::string &text,
                            int width)
{
    auto *bar = ComponentNamed<TPanel>(*f, heading);
    // The bar gives up the button's width plus a gap of 2, and the button then ends where the bar
    // used to end. With a bar at Left 2 and Width 400 and a button of 40, the bar shrinks to 358
    // and the button runs from 362 to 402. Left of the button is taken from the new width, so the
    // bar must shrink first.
    bar->Width = bar->Width - width - 2;
    return Button(f, name, bar->Parent, bar->Left + bar->Width + 2, bar->Top, width, text);
}

} // namespace

// Builds the panel hidden, in the rectangle of panel_Grafics_Box, so that btn_ShowMoreClick and
// btn_CloseMoreClick can swap the two by visibility alone.
void Tform_AW::CreatePlanPanel()
{
    TControl *page = ts_AW_General;
    auto *view = ControlNamed<TPanel>("panel_Grafics_Box");
    // The switched-off flanks under the 3-D view; the view's layout shows it.
    Label(this, "lb_ClosedFlanks", view, 8, 562, 512)->Visible = false;
    panel_Plan = Frame(this, "panel_Plan", page, view->Left, view->Top, view->Width, view->Height);
    panel_Plan->Visible = false;
    Heading(this, "panel_PlanHeader", panel_Plan, 2, 2, view->Width - 4)->Caption = GetLngText("AW_PlanHeading");
    // The heading is looked up by name, so panel_PlanHeader has to be created before this call.
    btn_CloseMore = HeadingButton(this, "panel_PlanHeader", "btn_CloseMore", "<<<", 40);
    btn_CloseMore->Hint = "Btn_noMore";
    lb_PlanPath = Label(this, "lb_PlanPath", panel_Plan, 8, 26, 470);
    lb_PlanPath->Font->Color = clBlue;
    lb_PlanPath->Font->Style = TFontStyles() << fsUnderline;
    lb_PlanPath->Caption = GetLngText("HintLoadPlanImage");
    lb_PlanPath->Hint = "HintLoadPlanImage";
    btn_ClearPlan = Button(this, "btn_ClearPlan", panel_Plan, view->Width - 38, 24, 30, "X");
    btn_ClearPlan->Hint = "ClearPicture";
    btn_ClearPlan->Visible = false;
    lb_DPI_Warning = Label(this, "lb_DPI_Warning", panel_Plan, 8, view->Height - 26, view->Width - 16);
    lb_DPI_Warning->Caption = GetLngText("DPI_Warning");
    lb_DPI_Warning->Font->Color = clRed;
    lb_DPI_Warning->Visible = false;
    // The picture starts at 50 and ends at view->Height - 32, which leaves 6 free above the
    // warning line at view->Height - 26.
    image_Plan = Create<TImage>("image_Plan", panel_Plan, 8, 50, view->Width - 16, view->Height - 82);
    image_Plan->Visible = false;
    btn_ShowMore = HeadingButton(this, "panel_Grafics", "btn_ShowMore", ">>>", 40);
    btn_ShowMore->Hint = "Btn_more";
    btn_ClearRemarks = HeadingButton(this, "panel_General_Remarks", "btn_ClearRemarks", "X", 30);
    btn_ClearRemarks->Hint = "HintClose";
}

// A "?" beside the area table's title opens a note on what an area element is; a
// click on the note or on its "X" closes it again.
void Tform_AW::CreateAreaElementInfo()
{
    TControl *title = ControlNamed("lb_AreaElements");
    TStringGrid *table = grid_AW_SubElements_Area;
    auto *help =
        Create<TPanel>("panel_HelpAreaElements", table->Parent, table->Left + table->Width - 46, title->Top, 18, 16);
    help->Caption = "?";
    help->Hint = "Hint_InfoAreaElements";
    help->Cursor = crHandPoint;
    // The title ends 4 short of the "?", so the two don't overlap.
    title->Width = help->Left - title->Left - 4;
    // The note takes exactly the table's rectangle and hides it while open.
    auto *info =
        Create<TPanel>("panel_InfoAreaElements", table->Parent, table->Left, table->Top, table->Width, table->Height);
    info->Color = RGBColor(255, 255, 225);
    info->Visible = false;
    TLabel *text =
        Label(this, "lb_InfoAreaElements", info, 6, 4, table->Width - 12, GetLngTextLines("AW_InfoAreaElements"));
    text->WordWrap = true;
    text->Height = table->Height - 8;
}

void Tform_AW::ShowAreaElementNote(bool shown)
{
    TControl *note = ControlNamed("panel_InfoAreaElements");
    note->Visible = shown;
    // The note and the table share a parent and a rectangle, so the note has to be raised to cover
    // the table.
    if (shown)
        note->BringToFront();
    ControlNamed<TPanel>("panel_HelpAreaElements")->Caption = shown ? "X" : "?";
}

// Needs the controls of CreatePlanPanel and CreateAreaElementInfo: it dereferences their members
// and finds the note's parts by name.
void Tform_AW::ConnectPlanHandlers()
{
    for (const char *name : {"panel_HelpAreaElements", "panel_InfoAreaElements", "lb_InfoAreaElements"})
        ControlNamed(name)->OnClick = [this](TObject *s) { btn_ShowMoreClick(s); };
    btn_ShowMore->OnClick = [this](TObject *s) { btn_ShowMoreClick(s); };
    btn_CloseMore->OnClick = [this](TObject *s) { btn_CloseMoreClick(s); };
    lb_PlanPath->OnClick = [this](TObject *s) { btn_LoadPlanClick(s); };
    btn_ClearPlan->OnClick = [this](TObject *s) { btn_ClearPlanClick(s); };
    btn_ClearRemarks->OnClick = [this](TObject *s) { btn_ClearRemarksClick(s); };
    memo_Anm->OnKeyPress = [this](TObject *, TKeyChar &k) { RemarkMemoKeyPress(memo_Anm, k, PastePending); };
    // Changes made while IsLoading is set skip the limit check. Both memo handlers work with the
    // same PastePending.
    memo_Anm->OnChange = [this](TObject *) {
        if (!IsLoading)
            RemarkMemoChange(memo_Anm, PastePending);
    };
    // Both buttons run the same handler, which ignores its sender.
    for (TButton *print : {btn_Print, btn_NoPrint})
        print->OnClick = [this](TObject *s) { sbtn_ReportPreviewClick(s); };
}

void Tform_AW::btn_ShowMoreClick(TObject *Sender)
{
    // Shared handler: any sender but btn_ShowMore belongs to the area note and flips it from its
    // current visibility, so one click opens it and the next closes it.
    if (Sender != btn_ShowMore) {
        ShowAreaElementNote(!ControlNamed("panel_InfoAreaElements")->Visible);
        return;
    }
    panel_Plan->Visible = true;
    ControlNamed("panel_Grafics_Box")->Visible = false;
    btn_ShowMore->Visible = false;
}

void Tform_AW::btn_CloseMoreClick(TObject *)
{
    panel_Plan->Visible = false;
    ControlNamed("panel_Grafics_Box")->Visible = true;
    btn_ShowMore->Visible = true;
}

void Tform_AW::btn_LoadPlanClick(TObject *)
{
    // An empty name leaves the present plan and the modified state untouched.
    const std::string file = ChoosePlanFile();
    if (file.empty())
        return;
    // The old plan is cleared only once a new file is chosen. The handler ignores its sender, so
    // nullptr will do.
    btn_ClearPlanClick(nullptr);
    LoadPlanPicture(Plan(), file);
    SetModified();
}

void Tform_AW::btn_ClearPlanClick(TObject *)
{
    ClearPlanPicture(Plan());
    SetModified();
}

void Tform_AW::btn_ClearRemarksClick(TObject *)
{
    memo_Anm->Lines->Clear();
    SetModified();
}

void Tform_AW::sbtn_ReportPreviewClick(TObject *)
{
    // TreeNode must be set, as its element is passed to the report below; without one nothing is
    // calculated or printed.
    if (!MayPrintReport(ResultErrorsAW == 1) || !TreeNode)
        return;
    // The report shows the general page as it stands after a fresh calculation.
    ShowGeneralPage();
    CalcAW(WorkData.NumData, CurrentCalcSettings());
    RunElementReport(7, ReportQueueAW, ReportQueueIndexAW, TreeNode->Element());
}

// The general page's second layout: the element's remarks and the plan picture of the
// situation in the place of the 3-D view.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"

#include <algorithm>

namespace {

constexpr int kRemarksMinHeight = 50, kRemarksMaxHeight = 245;

} // namespace

// Collects the controls anew on each call, so loading and clearing work on the same set.
TPlanBlock Tform_Raum::Plan() const { return {image_Plan, lb_PlanPath, lb_DPI_Warning, edit_PlanPath, btn_ClearPlan}; }

// ShowViewLayout reverses these five settings one by one, so a control added here needs its
// counterpart there.
void Tform_Raum::ShowPlanLayout()
{
    panel_Plan->Visible = true;
    panel_Grafics->Visible = false;
    panel_MainGraf->Visible = false;
    btn_ShowMore->Visible = false;
    panel_SituationHeading->Width = kSituationHeadingWidthPlan;
}

void Tform_Raum::ShowViewLayout()
{
    panel_Plan->Visible = false;
    panel_Grafics->Visible = true;
    panel_MainGraf->Visible = true;
    btn_ShowMore->Visible = true;
    panel_SituationHeading->Width = kSituationHeadingWidth;
}

// The key and change handlers share RemarkPastePending, so both must be given the same flag.
void Tform_Raum::memo_AnmKeyPress(TKeyChar &Key) { RemarkMemoKeyPress(memo_Anm, Key, RemarkPastePending); }

void Tform_Raum::memo_AnmChange(TObject *) { RemarkMemoChange(memo_Anm, RemarkPastePending); }

void Tform_Raum::btn_ClearRemarksClick()
{
    memo_Anm->Clear();
    SetModified();
}

void Tform_Raum::Splitter1CanResize(int &NewSize)
{
    // A drag to 300 ends at 245, and one to 20 ends at 50.
    NewSize = std::clamp(NewSize, kRemarksMinHeight, kRemarksMaxHeight);
}

void Tform_Raum::btn_LoadPlanClick()
{
    const std::string file = ChoosePlanFile();
    // Returning before the clear keeps the present plan when no file is chosen.
    if (file.empty())
        return;
    // The clear comes before the load, or it would wipe the new picture; it also marks the form as
    // modified.
    btn_ClearPlanClick();
    LoadPlanImage(file);
    ShowPendingState(true);
}

void Tform_Raum::LoadPlanImage(const std::string &path) { TElementEditorFrame::LoadPlanPicture(Plan(), path); }

void Tform_Raum::btn_ClearPlanClick()
{
    ClearPlanPicture(Plan());
    SetModified();
}

void Tform_Raum::lb_Rep_DnTwClick()
{
    // Lets a click on the label act as a click on its box.
    auto *box = ControlNamed<TCheckBox>("chk_Rep_DnTw");
    box->Checked = !box->Checked;
}

void Tform_Raum::ConnectPlanHandlers()
{
    btn_ShowMore->OnClick = [this](TObject *) { ShowPlanLayout(); };
    btn_CloseMore->OnClick = [this](TObject *) {
        ShowViewLayout();
        // The panels are arranged after ShowViewLayout has made them visible again.
        ArrangeGraphicPanel();
    };
    memo_Anm->OnKeyPress = [this](TObject *, TKeyChar &key) { memo_AnmKeyPress(key); };
    memo_Anm->OnChange = [this](TObject *s) { memo_AnmChange(s); };
    btn_ClearRemarks->OnClick = [this](TObject *) { btn_ClearRemarksClick(); };
    Splitter1->OnCanResize = [this](TObject *, int &size, bool &) { Splitter1CanResize(size); };
    lb_PlanPath->OnClick = [this](TObject *) { btn_LoadPlanClick(); };
    btn_ClearPlan->OnClick = [this](TObject *) { btn_ClearPlanClick(); };
    ControlNamed("lb_Rep_DnTw")->OnClick = [this](TObject *) { lb_Rep_DnTwClick(); };
}

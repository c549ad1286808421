// The flank-page handlers of the room-situation editor: type changes, linings,
// identical flanks, flank switches and the user-setting boxes.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/FlankSwitch.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

namespace {

void Note(const std::string &text, const std::string &captionKey)
{
    AppMessageBox(text, GetLngText(captionKey), MB_ICONINFORMATION | MB_OK);
}

} // namespace

// Matches by control identity, so the result is also the index into Construction. The second
// lining box of the separating element and chk_VS_DLw belong to no block here and give -1, which
// LiningClick relies on to leave the room highlight alone.
int Tform_Raum::ConstructionOf(const TObject *control) const
{
    for (std::size_t i = 0; i < Construction.size(); ++i) {
        const TConstructionBlock &k = Construction[i];
        if (control == k.comboType || control == k.chkVS || control == k.chkRw || control == k.chkM)
            return static_cast<int>(i);
    }
    return -1;
}

void Tform_Raum::ResetSpectrumDefaults(int construction)
{
    // Only the construction that changed: terms a catalogue wrote elsewhere stay.
    if (construction < 0)
        return;
    TConstructionBlock &k = Construction[static_cast<std::size_t>(construction)];
    // A ticked user Rw means the terms belong to that value, so they are left as typed.
    if (k.chkRw->Checked)
        return;
    k.editC->Text = "-1.6";
    k.editCtr->Text = "-4.6";
}

// The form is read into WorkData before anything is redrawn, because the refresh, the geometry and
// the evaluation below work from a form that has passed its checks. The notes come first and do
// not stop the change.
void Tform_Raum::comboTypeChange(TObject *Sender)
{
    auto *box = dynamic_cast<TComboBox *>(Sender);
    const int construction = ConstructionOf(Sender);
    if (!box || construction < 0)
        return;
    // Index 0 is massive and 1 lightweight, the same codes EvOpenDBForm uses to choose a
    // catalogue.
    const bool light = box->ItemIndex == 1;
    if (construction == 0 && light)
        Note(GetLngText("MSGBOX_Dnfw") + "\r\n\r\n" + GetLngText("MSGBOX_noTSS2"), "Note");
    // Construction 4 is flank 4 in room 1.
    if (construction == 4 && light && rbtn_Separation_HOR->Checked)
        Note(GetLngText("MSGBOX_noTSS3"), "Note");
    if (!ValidateAndGetData()) {
        // Springs back without running this handler again: setting the index fires nothing.
        box->ItemIndex = light ? 0 : 1;
        return;
    }
    // Indices 1 to 4 are the flanks in room 1, 5 to 8 those in room 2. Index 0, the separating
    // element, belongs to both rooms and keeps the highlight as it was.
    if (construction >= 1 && construction <= 4) {
        Room1Highlighted = true;
        Room2Highlighted = false;
    } else if (construction >= 5) {
        Room1Highlighted = false;
        Room2Highlighted = true;
    }
    RefreshForm();
    ResetSpectrumDefaults(construction);
    UpdateGeometry();
    UpdateEvaluation();
    SetModified();
}

void Tform_Raum::LiningClick(TObject *Sender)
{
    const int construction = ConstructionOf(Sender);
    if (construction >= 1 && construction <= 4) {
        Room1Highlighted = true;
        Room2Highlighted = false;
    } else if (construction >= 5) {
        Room1Highlighted = false;
        Room2Highlighted = true;
    }
    // The lining that carries the impact improvement: the floor's room-1 lining above
    // each other, flank 4's room-1 lining side by side.
    auto *box = dynamic_cast<TCheckBox *>(Sender);
    const bool impactLining = box && ((box == Construction[0].chkVS && !rbtn_Separation_HOR->Checked) ||
                                      (box == Construction[4].chkVS && rbtn_Separation_HOR->Checked));
    if (impactLining) {
        // The improvement values belonged to the lining, so clearing it sets them to zero, after
        // telling the user. Ticking it clears chk_VS_DLw instead and leaves the values.
        if (!box->Checked) {
            Note(GetLngText("InfoReset_DLw"), "REMARK");
            edit_SE_DLw->Text = "0.0";
            edit_SE_CID->Text = "0.0";
        } else {
            chk_VS_DLw->Checked = false;
        }
    }
    RefreshForm();
    UpdateGeometry();
    SetModified();
}

// The flank number runs from 1 to 4. Both ticking and clearing the box come through here, so each
// step below has to suit either state.
void Tform_Raum::IdenticalClick(int flank, TObject *Sender)
{
    TRaumFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
    // The note appears when flank 4's box is cleared while the rooms lie side by side and the bar
    // of the shift along y stands at zero.
    if (flank == 4 && Sender == f.chkIdentical && !f.chkIdentical->Checked && sb_Versatz[1]->Position == 0 &&
        rbtn_Separation_HOR->Checked)
        Note(GetLngText("MSGBOX_noTSS1"), "Note");
    CopyIdenticalSurfaces(flank);
    // Flank n in room 2 is construction n + 4, so flank 4 resets index 8 (F4R2). Its terms go back
    // to the defaults unless it has a user Rw.
    if (f.chkIdentical->Checked)
        ResetSpectrumDefaults(flank + 4);
    Room1Highlighted = Room2Highlighted = false;
    RefreshForm();
    UpdateGeometry();
    SetModified();
}

// Serves the user Rw and chkM boxes as well as the flanks' chkCoupD. For a sender that is no user
// Rw box the loop finds no match and no terms change. A box just ticked does match, but
// ResetSpectrumDefaults then returns without writing.
void Tform_Raum::UserSettingClick(TObject *Sender)
{
    Room1Highlighted = Room2Highlighted = false;
    UpdateControlStates();
    // Clearing a user Rw brings back the default terms of that construction only.
    for (const TConstructionBlock &k : Construction)
        if (Sender == k.chkRw)
            ResetSpectrumDefaults(ConstructionOf(Sender));
    SetModified();
}

void Tform_Raum::btn_ActiveFClick(int flank)
{
    TRaumFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
    const auto n = static_cast<std::size_t>(flank - 1);
    // Clearing chkF also ticks the flank's view boxes for both rooms, so that it is shown again.
    // Ticking chkF leaves those boxes alone here.
    if (f.chkF->Checked) {
        f.chkF->Checked = false;
        chk_R1F[n]->Checked = true;
        chk_R2f[n]->Checked = true;
    } else {
        f.chkF->Checked = true;
    }
    SetModified();
}

void Tform_Raum::ShowFlankSwitch(int flank)
{
    const auto n = static_cast<std::size_t>(flank - 1);
    ShowFlankSwitchPicture(*this, flank, Flank[n].chkF->Checked, FlankSwitchShown[n]);
}

// Tab captions carry the names of the separating element and of the room-1 flanks. A room-2 name
// changes just the highlight, so the window width is not recomputed for it.
void Tform_Raum::editName_SEChange(TObject *Sender)
{
    bool captionChanged = false;
    if (Sender == Construction[0].editName) {
        NameTab(ts_SepElement, "", Construction[0].editName->Text);
        captionChanged = true;
    }
    // For n = 1 the two comparisons are with constructions 2 (F2R1) and 6 (F2R2), and the caption
    // prefix is looked up under "F2".
    for (std::size_t n = 0; n < 4; ++n) {
        if (Sender == Construction[n + 1].editName) {
            Room1Highlighted = true;
            Room2Highlighted = false;
            NameTab(Flank[n].ts, GetLngText("F" + std::to_string(n + 1)) + ": ", Construction[n + 1].editName->Text);
            captionChanged = true;
        } else if (Sender == Construction[n + 5].editName) {
            Room1Highlighted = false;
            Room2Highlighted = true;
        }
    }
    if (captionChanged)
        FitWidthToTabs();
    // Filling the edits during a load is no change by the user, and LoadFromData updates the
    // geometry itself afterwards.
    if (!IsLoading) {
        SetModified();
        UpdateGeometry();
    }
}

void Tform_Raum::panel_GrafikFlank_LSClick()
{
    auto *graphic = ControlNamed("panel_ResLSb");
    auto *switcher = ControlNamed("panel_GrafikFlank_LS");
    graphic->Visible = !graphic->Visible;
    // Pale while the graphic is hidden.
    switcher->Color = graphic->Visible ? clBtnFace : RGBColor(210, 217, 227);
}

// Has to run after the general assignment in ConnectHandlers, since setting an event replaces the
// handler that was there.
void Tform_Raum::ConnectFlankHandlers()
{
    for (const char *name : {"panel_GrafikFlank_LS", "Panel71", "Panel72", "Panel73", "Panel75", "Panel76", "Panel77"})
        ControlNamed(name)->OnClick = [this](TObject *) { panel_GrafikFlank_LSClick(); };
    for (TConstructionBlock &k : Construction) {
        k.editName->OnChange = [this](TObject *s) { editName_SEChange(s); };
        k.comboType->OnChange = [this](TObject *s) { comboTypeChange(s); };
        k.chkVS->OnClick = [this](TObject *s) { LiningClick(s); };
        k.chkRw->OnClick = [this](TObject *s) { UserSettingClick(s); };
        k.chkM->OnClick = [this](TObject *s) { UserSettingClick(s); };
    }
    chk_VS_SER2->OnClick = [this](TObject *s) { LiningClick(s); };
    chk_VS_DLw->OnClick = [this](TObject *s) { LiningClick(s); };
    // The lambdas capture n by value, so each flank keeps its own number after the loop. For n = 2
    // the names below become "img_ActiveF2" and "lb_FlankSwitch_F2".
    for (int n = 1; n <= 4; ++n) {
        TRaumFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        f.chkIdentical->OnClick = [this, n](TObject *s) { IdenticalClick(n, s); };
        f.chkCoupD->OnClick = [this](TObject *s) { UserSettingClick(s); };
        for (const char *name : {"img_ActiveF", "lb_FlankSwitch_F"})
            ControlNamed(name + std::to_string(n))->OnClick = [this, n](TObject *) { btn_ActiveFClick(n); };
    }
}

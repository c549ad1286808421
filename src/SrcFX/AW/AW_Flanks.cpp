// The flanks of Tform_AW as the user sets them: switched on or off, their junction
// situation, an outer flank identical to the wall, the user-value boxes and their
// mirrors, the outdoor-level lists that grey the classes above the wall's, and the
// construction names that name the pages.
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/FlankSwitch.h"
#include "SrcFX/Shared/EditorTabs.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"

#include <QImage>
#include <QString>

namespace {

constexpr TColor kHoverColour = 0x00B76604;

} // namespace

void Tform_AW::ConnectTabDrawing()
{
    // The same looks as the room-situation editor's: a switched-off flank's tab in red.
    pgctrl_AW->OwnerDraw = true;
    pgctrl_AW->OnDrawTab = [this](TObject *, int tabIndex, TRect r, bool active) {
        std::array<bool, 4> off{};
        for (std::size_t n = 0; n < 4; ++n)
            off[n] = Flank[n].chkF->Checked;
        DrawEditorTab(pgctrl_AW, tabIndex, r, EditorMainTabLook(tabIndex, active, false, off), 3);
    };
    std::vector<TPageControl *> inner = {pgctrl_AWall, pgctrl_Results};
    for (TAWFlank &f : Flank)
        inner.push_back(f.pgctrl);
    ConnectInnerTabs(inner);
}

void Tform_AW::ShowJunctionPictures()
{
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        const int situation = JunctionSituation(n);
        // The picture button of the chosen situation stays down; its sketch alone shows.
        for (int s = 0; s < 4; ++s) {
            ControlNamed<TSpeedButton>("btn_AW_F" + d + "_" + std::to_string(s))->Down = s == situation;
            ControlNamed<TImage>("shape_AW_F" + d + "_" + std::to_string(s))->Visible = s == situation;
        }
    }
}

void Tform_AW::ConnectFlankHandlers()
{
    for (int n = 1; n <= 4; ++n) {
        TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        f.chkF->OnClick = [this, n](TObject *) {
            ShowFlankSwitch(n);
            chk_F1Click(n);
        };
        for (const char *name : {"img_ActiveF", "lb_FlankSwitch_F"})
            ControlNamed(name + std::to_string(n))->OnClick = [this, n](TObject *) { btn_ActiveF1Click(n); };
        ShowFlankSwitch(n);
        for (int s = 0; s < 4; ++s) {
            auto *button = ControlNamed<TSpeedButton>("btn_AW_F" + std::to_string(n) + "_" + std::to_string(s));
            const QImage picture(
                QString::fromStdString(ProgramFile("Images/Junctions/AW_Sit" + std::to_string(s) + ".png")));
            button->SetGlyph(picture);
            // The flank's junction situation as a sketch below its geometry labels.
            TImage *sketch = Create<TImage>("shape_AW_F" + std::to_string(n) + "_" + std::to_string(s), f.tsConstruct,
                                            940, 76, 72, 72);
            sketch->Stretch = true;
            sketch->Picture->SetImage(picture);
            sketch->Visible = false;
            if (s == 3) {
                // Below the sketch a flank in the facade shows how far its level lies below the wall's.
                const std::string d = std::to_string(n);
                for (const auto &[name, top] : {std::pair{"lb_D_F", 152}, std::pair{"lb_D_LPB_F", 184}}) {
                    TLabel *l = EditorLayout::Label(this, name + d, f.tsConstruct, 926, top, 130);
                    l->WordWrap = true;
                    l->Height = 30;
                    l->Visible = false;
                }
                ControlNamed<TLabel>("lb_D_F" + d)->Caption = GetLngText("AW_Flank_LPB");
            }
            button->GroupIndex = n;
            button->OnClick = [this, n, s](TObject *) { btn_AW_F1_0Click(n, s); };
        }
        f.chkIdentical->OnClick = [this, n](TObject *) { chk_Identical_AW_F1Click(n); };
        for (TRadioButton *b : f.rbSituation)
            b->OnClick = [this](TObject *s) { FlankCouplingRadioButtonClick(s); };
        f.comboLPB->Style = csOwnerDrawFixed;
        f.comboLPB->OnDrawItem = [this](TObject *c, int index, TRect rect, bool, TCanvas *canvas) {
            canvas->Font->Color = FlankLevelEntryColor(combo_LPB->ItemIndex, index);
            canvas->FillRect(rect);
            if (auto *combo = dynamic_cast<TComboBox *>(c); combo && index >= 0 && index < combo->Items->Count)
                canvas->TextRect(rect, rect.Left, rect.Top, (*combo->Items)[index]);
        };
        auto *label = ControlNamed<TLabel>("lb_ConnectionF" + std::to_string(n));
        label->OnClick = [this, n](TObject *) { lb_AW_maxLPBClick(n); };
        label->OnMouseMove = [this, n](TObject *, TShiftState, int, int) { lb_AW_maxLPBMouseMove(n); };
    }
    ConnectTabDrawing();
    panel_General_AWSit->OnMouseMove = [this](TObject *, TShiftState, int, int) { lb_AW_maxLPBMouseMove(-1); };
    auto *wall = ControlNamed<TLabel>("lb_AW_maxLPB");
    wall->OnClick = [this](TObject *) { lb_AW_maxLPBClick(0); };
    wall->OnMouseMove = [this](TObject *, TShiftState, int, int) { lb_AW_maxLPBMouseMove(0); };
    // The user's Rw boxes restore the default spectrum terms of computed constructions.
    for (TConstructionBlock &k : Construction)
        k.chkRw->OnClick = [this](TObject *s) { chk_Area_AWClick(s); };
    for (int n = 1; n <= 4; ++n)
        for (TCheckBox *b : {Flank[static_cast<std::size_t>(n - 1)].Mirror.chkM,
                             Flank[static_cast<std::size_t>(n - 1)].Mirror.chkRw, FlankConstruction(n, false).chkM})
            b->OnClick = [this](TObject *s) { chk_Area_AWClick(s); };
    for (TConstructionBlock &k : Construction)
        for (TCheckBox *lining : {k.chkVS, k.chkVS2})
            if (lining)
                lining->OnClick = [this](TObject *) {
                    if (IsLoading)
                        return;
                    RefreshForm();
                    ElementGeometryChanged();
                    SetModified();
                };
    for (int i = 0; i < AWConstructionCount; ++i)
        Construction[static_cast<std::size_t>(i)].editName->OnChange = [this, i](TObject *) { editName_AWChange(i); };
}

void Tform_AW::btn_ActiveF1Click(int flank)
{
    TAWFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
    // The box's own handler shows the picture and, switched on, the flank in the view.
    f.chkF->Checked = !f.chkF->Checked;
    SetModified();
}

void Tform_AW::ShowFlankSwitch(int flank)
{
    const auto n = static_cast<std::size_t>(flank - 1);
    const bool off = Flank[n].chkF->Checked;
    ShowFlankSwitchPicture(*this, flank, off, FlankSwitchShown[n]);
    // The label beside the switch says the flank is off; an active flank must not carry it.
    ControlNamed("lb_ActiveF" + std::to_string(flank))->Visible = off;
}

void Tform_AW::btn_AW_F1_0Click(int flank, int situation)
{
    TRadioButton *b = Flank[static_cast<std::size_t>(flank - 1)].rbSituation[static_cast<std::size_t>(situation)];
    if (!b->Checked)
        b->Checked = true; // its own click handler follows
    else
        ShowJunctionPictures(); // a second click leaves the button down
}

void Tform_AW::chk_F1Click(int flank)
{
    if (IsLoading)
        return;
    TAWFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
    // Switched on again, the flank reappears in the view.
    if (!f.chkF->Checked) {
        chk_R1F[static_cast<std::size_t>(flank - 1)]->Checked = true;
        chk_R2f[static_cast<std::size_t>(flank - 1)]->Checked = true;
    }
    RefreshForm();
    ElementGeometryChanged();
    SetModified();
}

void Tform_AW::FlankCouplingRadioButtonClick(TObject *Sender)
{
    if (IsLoading)
        return;
    for (const char *hide : {"panel_Plan"})
        ControlNamed(hide)->Visible = false;
    for (const char *show : {"panel_Grafics", "panel_MainGraf", "btn_ShowMore"})
        ControlNamed(show)->Visible = true;
    for (TAWFlank &f : Flank)
        if (Sender == f.rbSituation[3])
            AppMessageBox(GetLngTextLines("MSGBOX_SetAV_ByUser"), GetLngText("Info"), MB_ICONINFORMATION | MB_OK);
    SetModified();
    RefreshForm();
    ShowJunctionPictures();
    ElementGeometryChanged();
}

void Tform_AW::chk_Identical_AW_F1Click(int flank)
{
    if (IsLoading)
        return;
    TAWFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
    if (f.chkIdentical->Checked) {
        // The outer flank and its outside lining take the wall's textures; the refresh
        // gives them the wall's colours on every pass.
        CopyTextureSelection(panel_SetCol[0], panel_SetCol[static_cast<std::size_t>(2 * flank - 1)]);
        CopyTextureSelection(panel_SetCol[9], panel_SetCol[static_cast<std::size_t>(10 + flank)]);
    }
    RefreshForm();
    ElementGeometryChanged();
    SetModified();
}

void Tform_AW::chk_Area_AWClick(TObject *Sender)
{
    for (int n = 1; n <= 4; ++n)
        for (TCheckBox *TConstructionBlock::*box : {&TConstructionBlock::chkM, &TConstructionBlock::chkRw}) {
            TCheckBox *a = FlankConstruction(n, false).*box, *b = Flank[static_cast<std::size_t>(n - 1)].Mirror.*box;
            // Setting a box to the state it has fires nothing: the echo stops after one turn.
            if (Sender == a && b->Checked != a->Checked)
                b->Checked = a->Checked.Get();
            else if (Sender == b && a->Checked != b->Checked)
                a->Checked = b->Checked.Get();
        }
    UpdateControlStates();
    // Boxes set while the editor is filled change nothing else.
    if (IsLoading)
        return;
    for (TConstructionBlock &k : Construction)
        if (Sender == k.chkRw)
            ResetSpectrumDefaults();
    SetModified();
}

void Tform_AW::lb_AW_maxLPBClick(int flank)
{
    pgctrl_AW->ActivePage = flank == 0 ? ts_AW : Flank[static_cast<std::size_t>(flank - 1)].ts;
    lb_AW_maxLPBMouseMove(-1);
    PlaceElementTables();
}

void Tform_AW::lb_AW_maxLPBMouseMove(int flank)
{
    ControlNamed<TLabel>("lb_AW_maxLPB")->Font->Color = flank == 0 ? kHoverColour : clBlack;
    for (int n = 1; n <= 4; ++n) {
        auto *label = ControlNamed<TLabel>("lb_ConnectionF" + std::to_string(n));
        if (Flank[static_cast<std::size_t>(n - 1)].chkF->Checked)
            continue;
        label->Font->Color = n == flank ? kHoverColour : clBlack;
    }
}

void Tform_AW::editName_AWChange(int construction)
{
    if (construction == 0)
        NameTab(ts_AW, "", Wall().editName->Text);
    // The wall's name heads an identical facade flank, a flank's names its own page.
    for (int n = 1; n <= 4; ++n)
        if (!Flank[static_cast<std::size_t>(n - 1)].chkF->Checked)
            ShowFlankHeader(n);
    FitWidthToTabs(pgctrl_AW);
    if (!IsLoading) {
        SetModified();
        UpdateGeometry();
    }
}

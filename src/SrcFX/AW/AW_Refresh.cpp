// The control states of Tform_AW: which value edits a user may type into, after the
// boxes that switch a value to a typed one, the identical-to-wall boxes, the
// construction types and the junction situations; then the spectrum mode and the
// geometry follow.
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

namespace {

// A value that may not be typed keeps its text; an empty one reads "0".
void Lock(TEdit *e, bool typed, bool zeroWhenEmpty = true)
{
    e->Enabled = typed;
    if (!typed && zeroWhenEmpty && Trim(e->Text.Get()).empty())
        SetTextSilently(e, "0");
}

void ShowWhen(TEdit *e, bool typed)
{
    e->Visible = typed;
    e->Enabled = typed;
}

// Unchecking runs the box's click handler, which lays the form out again.
void Forbid(TCheckBox *b)
{
    if (b->Checked)
        b->Checked = false;
    b->Enabled = false;
}

} // namespace

void Tform_AW::UpdateControlStates()
{
    ShowWhen(edit_Volume, chk_Volume->Checked);
    const bool area = ControlNamed<TCheckBox>("chk_Area_AW")->Checked;
    ShowWhen(ControlNamed<TEdit>("edit_Area_AW"), area);
    for (const char *l : {"lb_AW_H", "lb_AW_L"})
        ControlNamed(l)->Visible = !area;
    Lock(Wall().editM, Wall().chkM->Checked);
    const bool wallRw = Wall().chkRw->Checked;
    Lock(Wall().editRw, wallRw);
    Lock(Wall().editC, wallRw, false);
    Lock(Wall().editCtr, wallRw, false);
    Lock(ControlNamed<TEdit>("edit_RDd_AW"), ControlNamed<TCheckBox>("chk_RDd_AW")->Checked);
    Lock(ControlNamed<TEdit>("edit_dRDd_AW"), ControlNamed<TCheckBox>("chk_dRDd_AW")->Checked);

    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        TConstructionBlock &outer = FlankConstruction(n, false), &room = FlankConstruction(n, true);
        const bool facade = f.rbSituation[1]->Checked;
        ShowWhen(ControlNamed<TEdit>("edit_L_F" + d), ControlNamed<TCheckBox>("chk_L_F" + d)->Checked && !facade);
        ShowWhen(ControlNamed<TEdit>("edit_Area_AW_F" + d), ControlNamed<TCheckBox>("chk_Area_AW_F" + d)->Checked);
        // An identical flank takes the wall's values.
        const bool identical = f.chkIdentical->Checked;
        const TConstructionBlock &mirror = f.Mirror;
        for (TCheckBox *b :
             {outer.chkM, outer.chkRw, mirror.chkM, mirror.chkRw, ControlNamed<TCheckBox>("chk_RDd_F" + d)})
            b->Enabled = !identical;
        if (outer.comboType->ItemIndex > 0)
            for (TCheckBox *b : {outer.chkM, outer.chkRw, mirror.chkM, mirror.chkRw})
                Forbid(b);
        const bool typedM = outer.chkM->Checked && !identical;
        Lock(outer.editM, typedM);
        Lock(mirror.editM, typedM);
        Lock(ControlNamed<TEdit>("edit_RDd_F" + d), ControlNamed<TCheckBox>("chk_RDd_F" + d)->Checked && !identical);
        const bool typedRw = outer.chkRw->Checked && !identical;
        Lock(outer.editRw, typedRw);
        Lock(mirror.editRw, typedRw);
        for (TEdit *e : {outer.editC, outer.editCtr, mirror.editC, mirror.editCtr})
            Lock(e, typedRw, false);

        if (n == 4) {
            ControlNamed<TCheckBox>("chk_Area_AW_F4")->Caption =
                GetLngText(facade ? "F4_flank_area_external_c" : "F4_flank_area_external_a");
            ControlNamed<TCheckBox>("chk_Area_Room_f4")->Caption =
                GetLngText(facade ? "f4_flank_area_roomside_a" : "f4_flank_area_roomside_b");
        }
        ShowWhen(ControlNamed<TEdit>("edit_Area_Room_f" + d),
                 ControlNamed<TCheckBox>("chk_Area_Room_f" + d)->Checked && !facade);
        // A room-side part that couples, is missing or lies in the facade takes no typed values.
        if (room.comboType->ItemIndex > 0 || facade) {
            Forbid(room.chkM);
            Forbid(room.chkRw);
        } else {
            room.chkM->Enabled = true;
            room.chkRw->Enabled = true;
        }
        Lock(room.editM, room.chkM->Checked);
        Lock(room.editRw, room.chkRw->Checked);
        Lock(room.editC, room.chkRw->Checked, false);
        Lock(room.editCtr, room.chkRw->Checked, false);
        for (const char *path : {"RFf", "KFf", "RFd", "KFd", "RDf", "KDf", "R"})
            Lock(ControlNamed<TEdit>("edit_F" + d + "_" + path),
                 ControlNamed<TCheckBox>("chk_F" + d + "_" + path)->Checked);
        for (const char *path : {"dRFf", "dRFd", "dRDf"})
            Lock(ControlNamed<TEdit>("edit_F" + d + "_" + path),
                 ControlNamed<TCheckBox>("chk_F" + d + "_" + path)->Checked, false);
    }

    TEdit *margin = ControlNamed<TEdit>("edit_VHM");
    margin->Enabled = ControlNamed<TCheckBox>("chk_VHM")->Checked;
    if (!margin->Enabled)
        SetTextSilently(margin, "2.0");
    Lock(ControlNamed<TEdit>("edit_SWF"), ControlNamed<TCheckBox>("chk_SWF")->Checked);
    Lock(ControlNamed<TEdit>("edit_SG"), ControlNamed<TCheckBox>("chk_SG")->Checked);
    ApplySpectrumTermMode();
    UpdateGeometry();
}

void Tform_AW::RefreshFlanks()
{
    const std::string wallName = Wall().editName->Text;
    std::string closed;
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        TAWFlank &f = Flank[i];
        // A switched-off flank offers nothing to edit or to draw.
        const bool off = f.chkF->Checked;
        if (off)
            closed += "  F" + d + "/f" + d;
        f.pgctrl->Visible = !off;
        for (TCheckBox *view : {chk_R1F[i], chk_R2f[i]}) {
            if (off && view->Checked)
                SetCheckBoxSilently(view, false); // follows the switch, no edit of its own
            view->Enabled = !off;
        }
        for (TRadioButton *b : f.rbSituation)
            b->Enabled = !off;
        if (off)
            NameTab(f.ts, GetLngText("F" + d) + ": ", GetLngText("Nonactive flank"));
        else
            ShowFlankHeader(n);
        // The General page names each flank as its tab does, a switched-off one in red.
        auto *junction = ControlNamed<TLabel>("lb_ConnectionF" + d);
        junction->Caption = f.ts->Caption.Get();
        junction->Font->Color = off ? RGBColor(221, 0, 0) : clBlack;
        ControlNamed<TCheckBox>("chk_Identical_AW_F" + d)->Caption =
            GetLngText("AW_Flank" + d + "_identical") + " " + wallName;
        ArrangeFlankBySituation(n);
        // An identical outer flank is the wall continued: it shows the wall's construction
        // and colours; unchecked, its own inputs come back with what was copied.
        if (f.chkIdentical->Checked)
            CopyWallIntoFlank(n);
        panel_SetCol[2 * i + 1]->Visible = !f.chkIdentical->Checked;
        // Only a flank in the facade may lack its room-side part.
        TComboBox *roomType = FlankConstruction(n, true).comboType;
        const int situation = JunctionSituation(n);
        if (situation >= 0 && situation != 1 && roomType->ItemIndex == 3) {
            AppMessageBox(GetLngText("AW_exist_f" + d), GetLngText("ERROR"), MB_ICONERROR | MB_OK);
            roomType->ItemIndex = 0;
            SetModified();
        }
    }
    ControlNamed<TLabel>("lb_ClosedFlanks")->Caption =
        GetLngText("NoActivatedFlanks") + std::string(ColonMark()) + closed + "  ";
    // A lightweight wall takes its values from its product, never typed.
    if (Wall().comboType->ItemIndex > 0) {
        for (TCheckBox *b : {Wall().chkM, Wall().chkRw}) {
            if (b->Checked)
                b->Checked = false;
            b->Enabled = false;
        }
    } else {
        Wall().chkM->Enabled = true;
        Wall().chkRw->Enabled = true;
    }
}

void Tform_AW::ArrangeFlankBySituation(int n)
{
    const std::string d = std::to_string(n);
    TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    // A flank in the facade has no room-side area and no shared edge: its summary moves
    // onto the construction page, and the direct value into the free place of the length.
    const bool facade = f.rbSituation[1]->Checked;
    f.tsResult->TabVisible = !facade;
    if (n < 4)
        ControlNamed<TCheckBox>("chk_Area_AW_F" + d)->Caption =
            GetLngText("F" + d + (facade ? "_flank_area_external_a" : "_flank_area_external"));
    for (const char *part :
         {"chk_Area_Room_f#", "lb_Area_Room_f#", "edit_Area_Room_f#", "chk_L_F#", "edit_L_F#", "lb_L_F#"}) {
        std::string name = part;
        name[name.find('#')] = d[0];
        ControlNamed(name)->Visible = !facade;
    }
    f.Mirror.panel->Visible = facade;
    // In the facade the flank has no room-side part, only a lining behind the outer part;
    // an identical flank's room side is the wall's massive inner face.
    f.panelRoom->Visible = !facade;
    ControlNamed("panel_Construct_f" + d + "_Box")->Visible = !facade;
    TComboBox *roomType = FlankConstruction(n, true).comboType;
    if (facade && f.chkIdentical->Checked && roomType->ItemIndex != 0) {
        SetComboIndexSilently(roomType, 0);
        TypeShown[static_cast<std::size_t>(2 * n)] = 0;
        SetModified();
    }
    TControl *direct = ControlNamed("chk_RDd_F" + d);
    direct->Left = facade ? ControlNamed("chk_L_F" + d)->Left.Get() : ControlNamed("chk_Area_Room_f" + d)->Left.Get();
    ControlNamed("edit_RDd_F" + d)->Left = direct->Left + 274;
    ControlNamed("lb_CCtr_F" + d + "_i")->Left = direct->Left + 274 + ControlNamed("edit_RDd_F" + d)->Width + 4;

    // A type without layers fetches nothing from the catalogue; the wider combo takes
    // the button's place in the layout.
    TConstructionBlock &outer = FlankConstruction(n, false), &room = FlankConstruction(n, true);
    TControl *outerDB = outer.btnDB, *roomDB = room.btnDB;
    if (facade) {
        outer.comboType->Width = 160;
        outerDB->Enabled = true;
    } else if (outer.comboType->ItemIndex > 0) {
        outer.comboType->Width = 194;
        outerDB->Enabled = false;
    }
    // Outside the facade a lightweight outer part or a room-side part that is not massive
    // carries nothing across the junction: a note takes the place of its inputs.
    const bool outerNone = !facade && outer.comboType->ItemIndex == 1;
    outer.lbNote->Visible = outerNone;
    TLabel *roomNote = room.lbNote;
    const bool roomNone = !facade && room.comboType->ItemIndex != 0;
    roomNote->Caption = roomNone ? GetLngText("NoFlankTransmission_f") : "";
    roomNote->Visible = roomNone;
    const bool roomMassive = room.comboType->ItemIndex < 1;
    room.comboType->Width = roomMassive ? 160 : 194;
    roomDB->Enabled = roomMassive;
}

void Tform_AW::RefreshLinings()
{
    // A lightweight construction carries no lining. Unchecking runs the box's click
    // handler, which refreshes the form again.
    for (TConstructionBlock &k : Construction)
        if (k.comboType->ItemIndex == 1)
            for (TCheckBox *lining : {k.chkVS, k.chkVS2})
                if (lining && lining->Checked)
                    lining->Checked = false;
    // A room-side part that couples or is missing has no lining, and neither has one
    // behind a lightweight outer part in the facade.
    for (int n = 1; n <= 4; ++n) {
        TCheckBox *lining = FlankConstruction(n, true).chkVS;
        const bool facade = JunctionSituation(n) == 1;
        if (lining->Checked && (facade ? FlankConstruction(n, false).comboType->ItemIndex > 0
                                       : FlankConstruction(n, true).comboType->ItemIndex != 0))
            lining->Checked = false;
    }
    // A lining's inputs and its colour are offered only while it is chosen: the ten
    // lining panels follow the nine constructions' panels, wall first, then per flank
    // the outer and the room-side one.
    auto show = [](TCheckBox *lining, TStringGrid *grid, TPanel *colour) {
        const bool on = lining->Checked && lining->Visible;
        grid->Visible = on;
        colour->Visible = on;
    };
    show(Wall().chkVS, Wall().gridVS, panel_SetCol[9]);
    show(Wall().chkVS2, Wall().gridVS2, panel_SetCol[10]);
    for (int n = 1; n <= 4; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        show(FlankConstruction(n, false).chkVS, FlankConstruction(n, false).gridVS, panel_SetCol[11 + i]);
        show(FlankConstruction(n, true).chkVS, FlankConstruction(n, true).gridVS, panel_SetCol[15 + i]);
    }
}

void Tform_AW::CopyWallIntoFlank(int n)
{
    // Derived writes: silent, so that a flank that already equals the wall marks nothing.
    TConstructionBlock &wall = Wall(), &outer = FlankConstruction(n, false);
    const std::string d = std::to_string(n);
    if (outer.comboType->ItemIndex != wall.comboType->ItemIndex) {
        SetComboIndexSilently(outer.comboType, wall.comboType->ItemIndex);
        TypeShown[static_cast<std::size_t>(2 * n - 1)] = wall.comboType->ItemIndex;
    }
    auto copyCells = [](TStringGrid *from, TStringGrid *to, int lastCol, int lastRow) {
        for (int r = 1; r <= lastRow; ++r)
            for (int c = 0; c <= lastCol; ++c)
                to->Cells[c][r] = std::string(from->Cells[c][r]);
    };
    copyCells(wall.grid, outer.grid, 7, 3);
    // The lightweight values, picture and description only where the flank continues the facade.
    if (Flank[static_cast<std::size_t>(n - 1)].rbSituation[1]->Checked) {
        copyCells(wall.gridLeicht, outer.gridLeicht, 2, 1);
        if (outer.edImg->Text.Get() != wall.edImg->Text.Get() || outer.img->Visible != wall.img->Visible) {
            SetTextSilently(outer.edImg, wall.edImg->Text);
            LoadConstructionPicture(outer.edImg->Text, outer.img);
        }
        if (outer.memo->Lines->Lines() != wall.memo->Lines->Lines()) {
            const bool loading = IsLoading;
            IsLoading = true;
            outer.memo->Lines->BeginUpdate();
            outer.memo->Lines->Clear();
            for (const std::string &line : wall.memo->Lines->Lines())
                outer.memo->Lines->Add(line);
            outer.memo->Lines->EndUpdate();
            IsLoading = loading;
        }
        SetTextSilently(outer.edMemo, wall.edMemo->Text);
    }
    SetCheckBoxSilently(outer.chkVS, wall.chkVS->Checked);
    copyCells(wall.gridVS, outer.gridVS, 7, 1);
    // The colours of the outer construction and of its outer lining, as shown and as stored.
    const std::size_t surface = static_cast<std::size_t>(2 * n - 1), lining = static_cast<std::size_t>(10 + n);
    panel_SetCol[surface]->Color = panel_SetCol[0]->Color.Get();
    SurfaceColors[surface] = SurfaceColors[0];
    panel_SetCol[lining]->Color = panel_SetCol[9]->Color.Get();
    SurfaceColors[lining] = SurfaceColors[9];
    SetTextSilently(ControlNamed<TEdit>("ed_Col_F" + d + "R1"), ControlNamed<TEdit>("ed_Col_AW")->Text);
    SetTextSilently(ControlNamed<TEdit>("ed_Col_VS_F" + d + "R1"), ControlNamed<TEdit>("ed_Col_VS1_AW")->Text);
    // The user values, on the construction page and on the facade flank's second set.
    const TConstructionBlock &mirror = Flank[static_cast<std::size_t>(n - 1)].Mirror;
    for (TCheckBox *b : {outer.chkM, mirror.chkM})
        SetCheckBoxSilently(b, wall.chkM->Checked);
    for (TCheckBox *b : {outer.chkRw, mirror.chkRw})
        SetCheckBoxSilently(b, wall.chkRw->Checked);
    SetCheckBoxSilently(ControlNamed<TCheckBox>("chk_RDd_F" + d), ControlNamed<TCheckBox>("chk_RDd_AW")->Checked);
    const std::pair<TEdit *, std::vector<TEdit *>> texts[] = {
        {wall.editM, {outer.editM, mirror.editM}},
        {wall.editRw, {outer.editRw, mirror.editRw}},
        {wall.editC, {outer.editC, mirror.editC}},
        {wall.editCtr, {outer.editCtr, mirror.editCtr}},
        {ControlNamed<TEdit>("edit_RDd_AW"), {ControlNamed<TEdit>("edit_RDd_F" + d)}}};
    for (const auto &[from, to] : texts)
        for (TEdit *e : to)
            SetTextSilently(e, from->Text);
}

void Tform_AW::ArrangeFlankPanels(int n)
{
    TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    const bool facade = f.rbSituation[1]->Checked, identical = f.chkIdentical->Checked;
    const TConstructionBlock &outer = FlankConstruction(n, false), &room = FlankConstruction(n, true);
    const int outerType = outer.comboType->ItemIndex, roomType = room.comboType->ItemIndex;
    TControl *row = outer.panel, *layers = outer.panelLayers, *lining = outer.panelLining, *light = outer.panelLight,
             *note = outer.lbNote, *values = outer.panelValues;
    // An identical flank's construction is the wall's: only its values stay in view.
    row->Visible = !identical;
    layers->Visible = !identical && outerType == 0;
    lining->Visible = !identical && outerType == 0;
    light->Visible = facade && outerType == 1 && !identical;
    TControl *roomLayers = room.panelLayers, *roomLining = room.panelLining;
    roomLayers->Visible = roomType == 0;
    // A lightweight outer part in the facade carries no room-side lining, nor does a
    // room side that is not massive.
    roomLining->Visible = facade ? outerType == 0 : roomType == 0;

    // An unchosen lining takes only the room of its box.
    for (const TConstructionBlock *k : {&outer, &room}) {
        TControl *last = k->chkVS->Checked ? static_cast<TControl *>(k->gridVS) : k->chkVS;
        dynamic_cast<TControl *>(k->chkVS->Parent.Get())->Height = last->Top + last->Height + 6;
    }
    // Each part stacks its shown blocks; the room-side lining follows the part it belongs
    // to in the facade, the outer part, else the room-side part.
    auto stack = [](std::initializer_list<TControl *> blocks) {
        int y = 0;
        for (TControl *b : blocks)
            if (b->Visible) {
                b->Top = y;
                y += b->Height;
            }
        return y;
    };
    TControl *outerPart = f.panelOuter, *roomPart = f.panelRoom;
    outerPart->Height = std::max(1, stack({row, layers, light, note, lining, values}));
    roomPart->Height = std::max(1, stack({room.panel, roomLayers, room.lbNote, room.panelValues}));
    TControl *beside = facade ? outerPart : roomPart;
    if (roomLining->Parent.Get() != beside->Parent.Get())
        roomLining->Parent = beside->Parent.Get();
    roomLining->Left = beside->Left;
    roomLining->Top = beside->Top + beside->Height;
}

void Tform_AW::ShowFlankHeader(int n)
{
    TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    TConstructionBlock &outer = FlankConstruction(n, false);
    // The construction that meets the room names the flank: the room-side one, or in the
    // facade the outer one (the wall's when identical), whose name is then set bold.
    const bool facade = f.rbSituation[1]->Checked;
    const TConstructionBlock &named = !facade ? FlankConstruction(n, true) : f.chkIdentical->Checked ? Wall() : outer;
    TFontStyles style = outer.editName->Font->Style;
    if (facade)
        style << fsBold;
    else
        style >> fsBold;
    outer.editName->Font->Style = style;
    const std::string prefix = GetLngText("F" + std::to_string(n)) + ": ";
    SetTextSilently(f.editMainName, prefix + named.editName->Text.Get());
    NameTab(f.ts, prefix, named.editName->Text);
}

// The menus of the massive layer grids: the mouse press that opens them, the presets
// they apply and copy and paste of a whole construction through the program-wide buffer.
#include "SrcFX/RaumSituation_Form.h"
#include "SrcFX/RaumSituation_Presets.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

#include <QPoint>

namespace {

// The wall type is kept as a number in the core layer's row, in a column beyond the three that
// react to the mouse.
constexpr int kWallTypeCol = 4, kWallTypeRow = 2;

TMenuItem *NewItem(TComponent *owner, const std::string &name, const std::string &caption = "")
{
    auto *mi = new TMenuItem(owner);
    mi->Name = name;
    mi->Caption = caption;
    return mi;
}

TLayerRow ReadRow(TStringGrid *g, int row)
{
    TLayerRow r;
    for (int c = 0; c < 8; ++c)
        r[static_cast<std::size_t>(c)] = g->Cells[c][row];
    return r;
}

// Writes all eight columns, including those that do not react to the mouse, so a preset can change
// the hidden values along with the visible ones.
void WriteRow(TStringGrid *g, int row, const TLayerRow &r)
{
    for (int c = 0; c < 8; ++c)
        g->Cells[c][row] = r[static_cast<std::size_t>(c)];
}

} // namespace

// Null when no component has the name or it is of another type.
TPopupMenu *Tform_Raum::Menu(const std::string &name) const { return dynamic_cast<TPopupMenu *>(FindComponent(name)); }

TMenuItem *Tform_Raum::MenuItem(const std::string &name) const
{
    return dynamic_cast<TMenuItem *>(FindComponent(name));
}

// Completes the menus with the preset items and connects their handlers. The menus and the named
// items used here must exist already. New items carry the preset's own name, by which
// PrepareLayerMenus finds them and PopUp_GridLayer recognises the choice.
void Tform_Raum::BuildPresetMenus()
{
    auto preset = [this](TMenuItem *mi) { mi->OnClick = [this](TObject *s) { PopUp_GridLayer(s); }; };
    // The separator goes in at index 1, directly below the title, so the title must already be the
    // menu's first item.
    auto titled = [this](TPopupMenu *menu, const std::string &title) {
        MenuItem(title)->Default = true;
        menu->Items->Insert(1, NewItem(this, "", "-"));
    };
    // Plasters: a title, the empty layer, four plasters with three thicknesses each.
    TPopupMenu *putz = Menu("Popup_Putz");
    titled(putz, "Plaster");
    for (const std::string &item : PlasterItems()) {
        if (item == "Plaster0") {
            preset(MenuItem(item));
            continue;
        }
        // The name holds both parts: the character at index 1 picks the parent, so a 2 leads to
        // "Plaster2", and the text from index 3 on is the caption.
        TMenuItem *mi = NewItem(this, item, item.substr(3));
        MenuItem("Plaster" + item.substr(1, 1))->Add(mi);
        preset(mi);
    }
    // Wall types: the masonry kinds carry a mortar submenu, concrete and own input act.
    TPopupMenu *wall = Menu("Popup_WallTyp");
    const char *const kinds[5] = {"Wall_Maker", "Wall_Ziegel", "Wall_Beton", "Wall_Leichtbeton", "Wall_Porenbeton"};
    for (int k = 0; k < 5; ++k) {
        TMenuItem *kind = MenuItem(kinds[k]);
        TMenuItem *title = MenuItem("Mortar" + std::to_string(k + 1));
        title->Default = true;
        kind->Add(title);
        kind->Add(NewItem(this, "", "-"));
        // A kind need not offer all three mortars; a combination without an item is passed over.
        for (const char *mortar : {"_NM", "_DBM", "_LM"})
            if (TMenuItem *mi = MenuItem(std::string(kinds[k]) + mortar)) {
                kind->Add(mi);
                preset(mi);
            }
    }
    titled(wall, "WallType");
    wall->Items->Add(MenuItem("Wall_Normalbeton"));
    wall->Items->Add(MenuItem("Wall_EigeneEingabe"));
    preset(MenuItem("Wall_Normalbeton"));
    preset(MenuItem("Wall_EigeneEingabe"));
    TPopupMenu *thickness = Menu("Popup_Thickness");
    titled(thickness, "popupDicke");
    for (const std::string &item : ThicknessItems()) {
        // The caption for wall type 1 and language 1 is a placeholder; PrepareLayerMenus sets the
        // right one before the menu opens.
        TMenuItem *mi = NewItem(this, item, ThicknessItemState(item, 1, 1).Caption);
        thickness->Items->Add(mi);
        preset(mi);
    }
    TPopupMenu *rdk = Menu("Popup_RDK");
    titled(rdk, "popupRDK");
    for (const std::string &item : DensityClassItems()) {
        // This caption stays, since PrepareLayerMenus only enables or disables the density
        // classes.
        TMenuItem *mi = NewItem(this, item, DensityClassItemState(item, 1).Caption);
        rdk->Items->Add(mi);
        preset(mi);
    }
    MenuItem("mi_GridMassiveCopy")->OnClick = [this](TObject *s) { mi_GridMassiveCopyClick(s); };
    MenuItem("mi_GridMassivePaste")->OnClick = [this](TObject *s) { mi_GridMassivePasteClick(s); };
    MenuItem("mi_GridMassivePaste")->Enabled = false;
    Menu("Popup_CopyPaste")->OnPopup = [this](TObject *s) { Popup_CopyPastePopup(s); };
}

// Brings the thickness and density items in line with the wall type of the pressed grid. The menus
// are shared by all the grids, so this has to run again before each opening.
void Tform_Raum::PrepareLayerMenus(int wallType)
{
    for (const std::string &item : ThicknessItems()) {
        const TPresetItemState s = ThicknessItemState(item, wallType, LanguageIndex);
        TMenuItem *mi = MenuItem(item);
        mi->Visible = s.Visible;
        mi->Enabled = s.Enabled;
        mi->Caption = s.Caption;
    }
    MenuItem("popupDicke")->Caption = GetLngText(ThicknessTitleKey(wallType, LanguageIndex));
    for (const std::string &item : DensityClassItems())
        MenuItem(item)->Enabled = DensityClassItemState(item, wallType).Enabled;
}

// Records which construction and layer were pressed, then opens the matching menu on a right
// click. The menu handlers learn their target only from the members set here.
void Tform_Raum::grid_SEMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    // Cleared first, so a press that leads to no layer menu leaves row 0, which PopUp_GridLayer
    // rejects.
    LayerMenuTag.clear();
    LayerMenuValue = 0;
    LayerMenuFlags = {};
    TStringGrid *grid = MassiveGrid(Sender);
    if (!grid)
        return;
    int col = -1, row = -1;
    grid->MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0 || col > 2)
        return;
    int index = 0;
    // The search has no end condition of its own: it counts on MassiveGrid() returning only grids
    // held in Construction.
    while (Construction[static_cast<std::size_t>(index)].grid != grid)
        ++index;
    LayerMenuTag = RaumConstructionSuffix(index);
    // Indices 1 to 4 highlight room 1 and higher ones room 2; index 0 leaves both flags as they
    // were.
    if (index > 0) {
        Room1Highlighted = index <= 4;
        Room2Highlighted = index > 4;
    }
    // A cell without a readable number gives -1, which still passes the gates below. Wall type 5
    // closes them, so neither thickness nor density can be picked for it.
    const int wallType = TextToIntDef(std::string(grid->Cells[kWallTypeCol][kWallTypeRow]), -1);
    ThicknessMenuGate = DensityMenuGate = wallType <= 4;
    PrepareLayerMenus(wallType);
    SetMassiveGridOptions(grid, col, row);
    if (Button == mbRight) {
        ClearGridSelection(grid);
        // X and Y count from the grid's viewport, while the menu is placed in screen coordinates.
        const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
        TPopupMenu *menu = nullptr;
        if (row == 0) {
            // The title row stands for the whole construction. The grid is remembered because copy
            // and paste are told only which menu item was clicked.
            MassiveCopyPasteGrid = grid;
            menu = Menu("Popup_CopyPaste");
        } else if (row == 1 || row == 3) {
            // Rows 1 and 3 are the plasters on either side of the core; they get the same menu
            // whichever of the three columns was pressed.
            LayerMenuValue = row;
            menu = Menu("Popup_Putz");
        } else if (col == 0) {
            LayerMenuValue = 2;
            // For the core the row alone is not enough: the flag tells PopUp_GridLayer which of
            // the three core menus the item came from.
            LayerMenuFlags[0] = true;
            menu = Menu("Popup_WallTyp");
        } else if (col == 1) {
            if (!ThicknessMenuGate)
                return;
            LayerMenuValue = 2;
            LayerMenuFlags[1] = true;
            menu = Menu("Popup_Thickness");
        } else {
            if (!DensityMenuGate)
                return;
            LayerMenuValue = 2;
            LayerMenuFlags[2] = true;
            menu = Menu("Popup_RDK");
        }
        menu->Popup(at.x(), at.y());
    }
    UpdateGeometry();
}

// Applies the chosen preset to the layer noted by grid_SEMouseDown. The item's name says what to
// apply; the tag, the row and the flags say where.
void Tform_Raum::PopUp_GridLayer(TObject *Sender)
{
    auto *item = dynamic_cast<TMenuItem *>(Sender);
    TStringGrid *grid = nullptr;
    for (int i = 0; i < RaumConstructionCount; ++i)
        if (RaumConstructionSuffix(i) == LayerMenuTag)
            grid = Construction[static_cast<std::size_t>(i)].grid;
    const int row = LayerMenuValue;
    if (!item || !grid || row < 1 || row > 3)
        return;
    const TLngLookup lng = [](std::string_view key) { return GetLngText(key); };
    // The preset works on a copy of the row, so one that does not apply leaves the grid untouched.
    TLayerRow cells = ReadRow(grid, row);
    const std::string name = item->Name;
    bool applied = false;
    if (row != 2)
        applied = ApplyPlasterPreset(name, cells, lng);
    else if (LayerMenuFlags[0])
        applied = ApplyCorePreset(TCoreMenu::WallType, name, cells, lng);
    else if (LayerMenuFlags[1])
        applied = ApplyCorePreset(TCoreMenu::Thickness, name, cells, lng);
    else if (LayerMenuFlags[2])
        applied = ApplyCorePreset(TCoreMenu::DensityClass, name, cells, lng);
    if (!applied)
        return;
    WriteRow(grid, row, cells);
    // Asked before the refresh, so that RefreshForm() already finds the boxes as the user decided.
    AskToClearUserValues(LayerMenuTag);
    SetModified();
    RefreshForm();
}

// Offers to drop the user's own values after a preset has changed the construction. It asks only
// if at least one of the two boxes is ticked, and Yes clears both. The second box is named
// "chk_Rs_SE" for the tag "SE", but "chk_R_" and the tag for the others.
void Tform_Raum::AskToClearUserValues(const std::string &tag)
{
    const bool se = tag == "SE";
    auto *m = dynamic_cast<TCheckBox *>(FindComponent(se ? "chk_m_SE" : "chk_m_" + tag));
    auto *r = dynamic_cast<TCheckBox *>(FindComponent(se ? "chk_Rs_SE" : "chk_R_" + tag));
    if (!m || !r || !(m->Checked || r->Checked))
        return;
    if (AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_Rw"), "Information", MB_ICONINFORMATION | MB_YESNO) == IDYES) {
        m->Checked = false;
        r->Checked = false;
    }
}

void Tform_Raum::Popup_CopyPastePopup(TObject *) { MenuItem("mi_GridMassivePaste")->Enabled = MassiveCopyBufferFilled; }

void Tform_Raum::mi_GridMassiveCopyClick(TObject *)
{
    if (!MassiveCopyPasteGrid || !MassiveCopyBuffer)
        return;
    // Row 0 holds the titles and is left out. All columns are copied, so the wall type in column 4
    // travels with the layers.
    for (int c = 0; c < MassiveCopyPasteGrid->ColCount; ++c)
        for (int r = 1; r < MassiveCopyPasteGrid->RowCount; ++r)
            MassiveCopyBuffer->Cells[c][r] = std::string(MassiveCopyPasteGrid->Cells[c][r]);
    MassiveCopyBufferFilled = true;
    // Forgetting the grid means the next copy or paste needs a new right click on a title row.
    MassiveCopyPasteGrid = nullptr;
}

// Overwrites all layers of the remembered grid. The buffer stays filled, so one copy can be pasted
// into several constructions.
void Tform_Raum::mi_GridMassivePasteClick(TObject *)
{
    if (!MassiveCopyPasteGrid || !MassiveCopyBuffer)
        return;
    for (int c = 0; c < MassiveCopyPasteGrid->ColCount; ++c)
        for (int r = 1; r < MassiveCopyPasteGrid->RowCount; ++r)
            MassiveCopyPasteGrid->Cells[c][r] = std::string(MassiveCopyBuffer->Cells[c][r]);
    MassiveCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

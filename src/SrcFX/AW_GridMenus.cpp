// The menus of Tform_AW's construction grids (layer presets, copy and paste of layers,
// linings and lightweight constructions through the program-wide buffers), the type
// combos, the catalogue hand-off and the masonry check. The presets and rules are the
// room-situation editor's.
#include "SrcFX/AW_Form.h"
#include "SrcFX/ConstructionPicture.h"
#include "SrcFX/RaumSituation_GridRules.h"
#include "SrcFX/RaumSituation_Presets.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/I_Form_DBLight.h"
#include "SrcFX/I_Form_DBMassive.h"
#include "SrcFX/I_Form_DBVS.h"
#include "SrcFX/I_Form_RwInput.h"
#include "calc/MassLaw.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <QPoint>
#include <memory>

namespace {

// Row 2 is the core between the two plaster rows, and its column 4 holds the code of the wall
// type. The same row holds the thickness code in column 6 and the density class code in column 7.
constexpr int kWallTypeCol = 4, kWallTypeRow = 2;

// The form owns the item, so GridMenuItem can find it by its name later. Separators have an empty
// name and cannot be looked up.
TMenuItem *NewItem(TComponent *owner, const std::string &name, const std::string &caption = "")
{
    auto *mi = new TMenuItem(owner);
    mi->Name = name;
    mi->Caption = caption;
    return mi;
}

// Takes all eight cells, not only columns 0 to 2 that open menus, because the codes behind them
// belong to the layer too.
TLayerRow ReadRow(TStringGrid *g, int row)
{
    TLayerRow r;
    for (int c = 0; c < 8; ++c)
        r[static_cast<std::size_t>(c)] = g->Cells[c][row];
    return r;
}

// Writes texts and codes together, so a row does not show one material while its codes still name
// another.
void WriteRow(TStringGrid *g, int row, const TLayerRow &r)
{
    for (int c = 0; c < 8; ++c)
        g->Cells[c][row] = r[static_cast<std::size_t>(c)];
}

// The catalogue object of one kind, for as long as its dialog is open.
template <class T> struct TCatalogueObject {
    // A reference to the global pointer itself, so that the destructor can reset the very variable
    // the constructor filled.
    T *&Global;
    explicit TCatalogueObject(T *&global) : Global(global)
    {
        // Only one object of a kind may exist at a time; a second would overwrite the pointer and
        // lose the first.
        SONITUS_ASSERT(Global == nullptr);
        Global = new T;
    }
    ~TCatalogueObject()
    {
        delete Global;
        Global = nullptr;
    }
    // A copy would delete the same catalogue a second time, so copying is ruled out.
    TCatalogueObject(const TCatalogueObject &) = delete;
    TCatalogueObject &operator=(const TCatalogueObject &) = delete;
};

} // namespace

// Gives null when the form has no component of that name or it is not a popup menu; the callers
// here use the result without a test, so the names must match those in CreateGridMenus.
TPopupMenu *Tform_AW::GridMenu(const std::string &name) const
{
    return dynamic_cast<TPopupMenu *>(FindComponent(name));
}

TMenuItem *Tform_AW::GridMenuItem(const std::string &name) const
{
    return dynamic_cast<TMenuItem *>(FindComponent(name));
}

// Creates the menus from a table, then finds their items by name to add submenus and handlers. The
// names are thus the link between table, lookups and presets: renaming an item means changing
// every place that uses its name.
void Tform_AW::CreateGridMenus()
{
    struct TMenuDef {
        const char *Menu;
        std::initializer_list<std::pair<const char *, const char *>> Items; // name, caption key
    };
    // The items appear in the order given here. The title must come first in a menu that is passed
    // to titled below, since the separator goes in at position 1.
    const TMenuDef menus[] = {
        {"Popup_Putz",
         {{"Plaster", "Plaster"},
          {"Plaster0", "Plaster0"},
          {"Plaster1", "Plaster1"},
          {"Plaster2", "Plaster2"},
          {"Plaster3", "Plaster3"},
          {"Plaster4", "Plaster4"}}},
        {"Popup_WallTyp",
         {{"WallType", "WallType"},
          {"Wall_Maker", "Wall_Maker"},
          {"Wall_Ziegel", "Wall_Ziegel"},
          {"Wall_Beton", "Wall_Beton"},
          {"Wall_Leichtbeton", "Wall_Leichtbeton"},
          {"Wall_Porenbeton", "Wall_Porenbeton"}}},
        {"Popup_Thickness", {{"popupDicke", "WallThickness"}}},
        {"Popup_RDK", {{"popupRDK", "StoneRDK"}}},
        {"Popup_CopyPaste", {{"mi_GridMassiveCopy", "CopyConstuct"}, {"mi_GridMassivePaste", "PasteConstruct"}}},
        {"Popup_VSS",
         {{"mi_VSS_Title", "PopUp_VS_Title"},
          {"mi_Calc_VS", "Calc_fo"},
          {"mi_Copy_VS", "CopyConstuct_VS"},
          {"mi_Paste_VS", "PasteConstruct_VS"}}},
        {"Popup_Leicht", {{"mi_Copy_Leicht", "CopyConstuct"}, {"mi_Paste_Leicht", "PasteConstruct"}}},
    };
    for (const TMenuDef &m : menus) {
        auto *menu = new TPopupMenu(this);
        menu->Name = m.Menu;
        for (const auto &[name, key] : m.Items)
            menu->Items->Add(NewItem(this, name, GetLngText(key)));
    }
    // All presets share one handler, which tells them apart by the item's name and by what the
    // last right click noted.
    auto preset = [this](TMenuItem *mi) { mi->OnClick = [this](TObject *s) { PopUp_GridLayer(s); }; };
    // The title is marked as the default item to stand out as a heading, with a separator behind
    // it. As the separator is inserted and not appended, this works before or after the other
    // items are added.
    auto titled = [this](TPopupMenu *menu, const std::string &title) {
        GridMenuItem(title)->Default = true;
        menu->Items->Insert(1, NewItem(this, "", "-"));
    };
    TPopupMenu *putz = GridMenu("Popup_Putz");
    titled(putz, "Plaster");
    for (const std::string &item : PlasterItems()) {
        // Plaster0 has no submenu and is itself the choice; the other items go into a submenu.
        if (item == "Plaster0") {
            preset(GridMenuItem(item));
            continue;
        }
        // The name says where an item belongs: its second character is the number of the submenu,
        // and the caption starts at the fourth character. A 2 in second place puts the item under
        // Plaster2.
        TMenuItem *mi = NewItem(this, item, item.substr(3));
        GridMenuItem("Plaster" + item.substr(1, 1))->Add(mi);
        preset(mi);
    }
    TPopupMenu *wall = GridMenu("Popup_WallTyp");
    const char *const kinds[5] = {"Wall_Maker", "Wall_Ziegel", "Wall_Beton", "Wall_Leichtbeton", "Wall_Porenbeton"};
    for (const char *kind : kinds) {
        TMenuItem *k = GridMenuItem(kind);
        // The prefix keeps the five mortar headings apart, as in Mortar_Wall_Ziegel, since each
        // needs a name of its own.
        TMenuItem *title = NewItem(this, std::string("Mortar_") + kind, GetLngText("Mortar"));
        title->Default = true;
        k->Add(title);
        k->Add(NewItem(this, "", "-"));
        for (const char *mortar : {"NM", "DBM", "LM"}) {
            // Wall_Maker is offered without LM, so the five kinds have 14 mortar items and not 15.
            if (std::string(kind) == "Wall_Maker" && std::string(mortar) == "LM")
                continue;
            // Kind and mortar are joined to one name, such as Wall_Ziegel_NM, and that name is
            // what the preset rules receive.
            TMenuItem *mi = NewItem(this, std::string(kind) + "_" + mortar, GetLngText(mortar));
            k->Add(mi);
            preset(mi);
        }
    }
    titled(wall, "WallType");
    wall->Items->Add(NewItem(this, "Wall_Normalbeton", GetLngText("Wall_Normalbeton")));
    // The caption key differs from the item's name here; the handler goes by the name.
    wall->Items->Add(NewItem(this, "Wall_EigeneEingabe", GetLngText("Wall_Eingabe")));
    preset(GridMenuItem("Wall_Normalbeton"));
    preset(GridMenuItem("Wall_EigeneEingabe"));
    TPopupMenu *thickness = GridMenu("Popup_Thickness");
    titled(thickness, "popupDicke");
    for (const std::string &item : ThicknessItems()) {
        // The caption for wall type 1 and language 1 is only a start value. grid_AWMouseDown sets
        // it again for the clicked wall and the current language before the menu opens.
        TMenuItem *mi = NewItem(this, item, ThicknessItemState(item, 1, 1).Caption);
        thickness->Items->Add(mi);
        preset(mi);
    }
    TPopupMenu *rdk = GridMenu("Popup_RDK");
    titled(rdk, "popupRDK");
    for (const std::string &item : DensityClassItems()) {
        TMenuItem *mi = NewItem(this, item, DensityClassItemState(item, 1).Caption);
        rdk->Items->Add(mi);
        preset(mi);
    }
    GridMenuItem("mi_GridMassiveCopy")->OnClick = [this](TObject *s) { mi_GridMassiveCopyClick(s); };
    GridMenuItem("mi_GridMassivePaste")->OnClick = [this](TObject *s) { mi_GridMassivePasteClick(s); };
    // Checked each time the menu opens, because the copy buffers are shared across the program and
    // may have been filled elsewhere since.
    GridMenu("Popup_CopyPaste")->OnPopup = [this](TObject *) {
        GridMenuItem("mi_GridMassivePaste")->Enabled = MassiveCopyAvailable;
    };
    GridMenuItem("mi_VSS_Title")->Default = true;
    GridMenuItem("mi_Calc_VS")->OnClick = [this](TObject *s) { mi_Calc_VSClick(s); };
    GridMenuItem("mi_Copy_VS")->OnClick = [this](TObject *s) { mi_Copy_VSClick(s); };
    GridMenuItem("mi_Paste_VS")->OnClick = [this](TObject *s) { mi_Paste_VSClick(s); };
    GridMenu("Popup_VSS")->OnPopup = [this](TObject *) { GridMenuItem("mi_Paste_VS")->Enabled = LiningCopyAvailable; };
    GridMenuItem("mi_Copy_Leicht")->OnClick = [this](TObject *s) { mi_Copy_LeichtClick(s); };
    GridMenuItem("mi_Paste_Leicht")->OnClick = [this](TObject *s) { mi_Paste_LeichtClick(s); };
    GridMenu("Popup_Leicht")->OnPopup = [this](TObject *) {
        GridMenuItem("mi_Paste_Leicht")->Enabled = LightweightCopyAvailable;
    };
    // Nothing can be pasted until a menu's OnPopup finds a copy available.
    for (const char *paste : {"mi_GridMassivePaste", "mi_Paste_VS", "mi_Paste_Leicht"})
        GridMenuItem(paste)->Enabled = false;

    for (int i = 0; i < AWConstructionCount; ++i) {
        TAWConstruction &k = Construction[static_cast<std::size_t>(i)];
        k.comboType->OnChange = [this](TObject *s) { combo_AW_F1Change(s); };
        // Index 0 is the wall; after it each flank takes two places, the odd one for F and the
        // even one for f. Index 3 gives btn_DB_AW_F2 and index 4 gives btn_DB_Room_f2.
        // EvOpenDBForm reverses this order. A button that the form lacks is skipped.
        if (auto *btn =
                dynamic_cast<TControl *>(FindComponent(i == 0       ? std::string("btn_DB_AW")
                                                       : i % 2 == 1 ? "btn_DB_AW_F" + std::to_string((i + 1) / 2)
                                                                    : "btn_DB_Room_f" + std::to_string(i / 2))))
            btn->OnClick = [this](TObject *s) { EvOpenDBForm(s); };
    }
}

// --- layer grids --------------------------------------------------------------------------

void Tform_AW::grid_AWMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    HideElementShift();
    // What the last click noted is cleared before any return. An empty construction or row 0 makes
    // PopUp_GridLayer do nothing, so a preset cannot land in a cell chosen earlier.
    PopupConstruction.clear();
    PopupRow = 0;
    PopupWallChosen = PopupThicknessChosen = PopupDensityClassChosen = false;
    const int index = ConstructionOfGrid(Sender);
    if (index < 0)
        return;
    TStringGrid *grid = Construction[static_cast<std::size_t>(index)].grid;
    int col = -1, row = -1;
    grid->MouseToCell(X, Y, col, row);
    // Only columns 0 to 2 react; the codes further right are not for clicking.
    if (col < 0 || row < 0 || col > 2)
        return;
    PopupConstruction = ConstructionTag(index);
    const int wallType = TextToIntDef(std::string(grid->Cells[kWallTypeCol][kWallTypeRow]), -1);
    // Wall types above 4 have no thickness or density class menu. A cell without a number reads as
    // -1 and so allows both.
    ThicknessMenuAllowed = DensityClassMenuAllowed = wallType <= 4;
    // Which presets are offered, and how they are worded, depends on the wall type and the
    // language, so the items are brought up to date on every click into the grid.
    for (const std::string &item : ThicknessItems()) {
        const TPresetItemState s = ThicknessItemState(item, wallType, LanguageIndex);
        TMenuItem *mi = GridMenuItem(item);
        mi->Visible = s.Visible;
        mi->Enabled = s.Enabled;
        mi->Caption = s.Caption;
    }
    GridMenuItem("popupDicke")->Caption = GetLngText(ThicknessTitleKey(wallType, LanguageIndex));
    for (const std::string &item : DensityClassItems())
        GridMenuItem(item)->Enabled = DensityClassItemState(item, wallType).Enabled;
    SetLayerCellEditing(grid, col, row);
    if (Button == mbRight) {
        ClearGridSelection(grid);
        // The mouse position counts from the grid's viewport, while the menu is opened at a screen
        // position.
        const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
        TPopupMenu *menu = nullptr;
        // The header row stands for the whole grid and opens copy and paste. Rows 1 and 3 open the
        // plaster menu, and in the core row the column decides between wall type, thickness and
        // density class.
        if (row == 0) {
            CopyPasteGrid = grid;
            menu = GridMenu("Popup_CopyPaste");
        } else if (row == 1 || row == 3) {
            // Keeps which of the two plaster rows was meant. The three core flags stay false, as
            // PopUp_GridLayer chooses the plaster rules by the row alone.
            PopupRow = row;
            menu = GridMenu("Popup_Putz");
        } else if (col == 0) {
            PopupRow = 2;
            PopupWallChosen = true;
            menu = GridMenu("Popup_WallTyp");
        } else if (col == 1) {
            if (!ThicknessMenuAllowed)
                return;
            PopupRow = 2;
            PopupThicknessChosen = true;
            menu = GridMenu("Popup_Thickness");
        } else {
            if (!DensityClassMenuAllowed)
                return;
            PopupRow = 2;
            PopupDensityClassChosen = true;
            menu = GridMenu("Popup_RDK");
        }
        if (menu)
            menu->Popup(at.x(), at.y());
    }
    ElementGeometryChanged();
}

void Tform_AW::PopUp_GridLayer(TObject *Sender)
{
    auto *item = dynamic_cast<TMenuItem *>(Sender);
    int index = -1;
    // The construction was noted by its tag, so it is searched for here; an empty tag left by a
    // click elsewhere is meant to find none.
    for (int i = 0; i < AWConstructionCount; ++i)
        if (ConstructionTag(i) == PopupConstruction)
            index = i;
    if (!item || index < 0 || PopupRow < 1 || PopupRow > 3)
        return;
    TAWConstruction &k = Construction[static_cast<std::size_t>(index)];
    const TLngLookup lng = [](std::string_view key) { return GetLngText(key); };
    // The preset works on a copy of the row, which goes back to the grid only if the preset was
    // applied. An unknown name thus leaves the grid and the modified state alone.
    TLayerRow cells = ReadRow(k.grid, PopupRow);
    const std::string name = item->Name;
    bool applied = false;
    if (PopupRow != 2)
        applied = ApplyPlasterPreset(name, cells, lng);
    else if (PopupWallChosen)
        applied = ApplyCorePreset(TCoreMenu::WallType, name, cells, lng);
    else if (PopupThicknessChosen)
        applied = ApplyCorePreset(TCoreMenu::Thickness, name, cells, lng);
    else if (PopupDensityClassChosen)
        applied = ApplyCorePreset(TCoreMenu::DensityClass, name, cells, lng);
    if (!applied)
        return;
    WriteRow(k.grid, PopupRow, cells);
    // The layers have changed while chkM or chkRw is still ticked, so the user is asked whether to
    // clear them. Yes clears both, any other answer keeps them.
    if (k.chkM->Checked || k.chkRw->Checked) {
        if (AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_Rw"), "Information", MB_ICONINFORMATION | MB_YESNO) ==
            IDYES) {
            k.chkM->Checked = false;
            k.chkRw->Checked = false;
        }
    }
    SetModified();
    RefreshForm();
    // Runs after the new cells are in the grid, since it reads the codes from there. It does
    // nothing if the user kept chkRw ticked.
    CheckMasonryCombination(index);
}

void Tform_AW::combo_AW_F1Change(TObject *Sender)
{
    int index = -1;
    for (int i = 0; i < AWConstructionCount; ++i)
        if (Construction[static_cast<std::size_t>(i)].comboType == Sender)
            index = i;
    // Loading sets the combos as well; such a change must not read the half-filled form back into
    // the working copy.
    if (index < 0 || LoadingData)
        return;
    TComboBox *combo = Construction[static_cast<std::size_t>(index)].comboType;
    int &shown = TypeShown[static_cast<std::size_t>(index)];
    // The new type counts only if the whole form can be read. TypeShown still holds the previous
    // type at this point, which is what makes the way back possible.
    if (!ReadWorkingCopy(WorkData)) {
        // Back to the type shown before, not to a third one nobody chose.
        SetComboIndexSilently(combo, shown);
        return;
    }
    shown = combo->ItemIndex;
    RefreshForm();
    ResetSpectrumDefaults();
    UpdateConstructionValues();
    CheckMasonryCombinations();
    SetModified();
}

void Tform_AW::mi_GridMassiveCopyClick(TObject *)
{
    // The grid was noted by the right click on its header row. It is forgotten after use, so each
    // copy or paste needs a new click.
    if (!CopyPasteGrid || !MassiveCopyBuffer)
        return;
    for (int c = 0; c < 8; ++c)
        for (int r = 1; r < CopyPasteGrid->RowCount; ++r)
            MassiveCopyBuffer->Cells[c][r] = std::string(CopyPasteGrid->Cells[c][r]);
    MassiveCopyAvailable = true;
    CopyPasteGrid = nullptr;
}

void Tform_AW::mi_GridMassivePasteClick(TObject *)
{
    if (!CopyPasteGrid || !MassiveCopyBuffer)
        return;
    // The target's row count sets how much is taken over, and its header row stays as it is.
    // Whether the buffer holds a copy at all is tested only by the menu, which disables the item.
    for (int c = 0; c < 8; ++c)
        for (int r = 1; r < CopyPasteGrid->RowCount; ++r)
            CopyPasteGrid->Cells[c][r] = std::string(MassiveCopyBuffer->Cells[c][r]);
    CopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

// --- linings ------------------------------------------------------------------------------

void Tform_AW::mi_Calc_VSClick(TObject *)
{
    if (!p_VSgrid)
        return;
    auto *rdd = dynamic_cast<TCheckBox *>(FindComponent("chk_RDd_AW"));
    // The question concerns only the two lining grids of the wall itself; for the linings of the
    // flanks the catalogue opens at once.
    const bool outside = p_VSgrid == Wall().gridVS, room = p_VSgrid == Wall().gridVS2;
    if ((outside || room) && rdd && rdd->Checked) {
        const int answer =
            AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_VSS"), "Information", MB_ICONINFORMATION | MB_YESNO);
        // Yes unticks the box and goes on. With another answer the outside lining stops here,
        // while the room-side lining still goes on to the catalogue with the box left ticked.
        if (answer == IDYES)
            rdd->Checked = false;
        else if (outside)
            return;
    }
    // Declared before the dialog, so it is destroyed after it: the dialog has the catalogue for
    // its whole life.
    TCatalogueObject<catalogues::DB_VS> catalogue(catalogues::p_DBVS);
    std::unique_ptr<Tform_DBVS> dialog(new Tform_DBVS(this));
    dialog->ShowModal();
}

void Tform_AW::mi_Copy_VSClick(TObject *)
{
    if (!LiningCopyPasteGrid || !LiningCopyBuffer)
        return;
    // The buffer's tag keeps the number of columns copied, which the paste compares with its
    // target.
    LiningCopyBuffer->Tag = LiningCopyPasteGrid->ColCount;
    for (int c = 0; c < LiningCopyPasteGrid->ColCount; ++c)
        for (int r = 1; r < LiningCopyPasteGrid->RowCount; ++r)
            LiningCopyBuffer->Cells[c][r] = std::string(LiningCopyPasteGrid->Cells[c][r]);
    LiningCopyAvailable = true;
    LiningCopyPasteGrid = nullptr;
}

void Tform_AW::mi_Paste_VSClick(TObject *)
{
    if (!LiningCopyPasteGrid || !LiningCopyBuffer)
        return;
    // Lining grids can differ in their columns. A copy with another column count is refused before
    // the first cell is written, so the target is never left half changed.
    if (LiningCopyBuffer->Tag != LiningCopyPasteGrid->ColCount) {
        AppMessageBox(GetLngTextLines("MSGBOX_NoValid_VSS"), GetLngText("Paste_VSS_not_possible"),
                      MB_ICONERROR | MB_OK);
        return;
    }
    for (int c = 0; c < LiningCopyPasteGrid->ColCount; ++c)
        for (int r = 1; r < LiningCopyPasteGrid->RowCount; ++r)
            LiningCopyPasteGrid->Cells[c][r] = std::string(LiningCopyBuffer->Cells[c][r]);
    LiningCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

// --- lightweight constructions ------------------------------------------------------------

void Tform_AW::grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    const int index = LightweightOfGrid(Sender);
    // Only a right click on the header row opens the menu, as copy and paste always take the whole
    // construction.
    if (Button != mbRight || index < 0)
        return;
    TStringGrid *g = Construction[static_cast<std::size_t>(index)].gridLeicht;
    int col = -1, row = -1;
    g->MouseToCell(X, Y, col, row);
    if (row != 0)
        return;
    // Notes the target for whichever of the two items is chosen next.
    LightweightCopyPasteGrid = g;
    const QPoint at = g->viewport()->mapToGlobal(QPoint(X, Y));
    GridMenu("Popup_Leicht")->Popup(at.x(), at.y());
}

void Tform_AW::mi_Copy_LeichtClick(TObject *)
{
    // The grid is traced back to its construction, because the memo and the picture belong to the
    // copy as well as the cells.
    const int index = LightweightOfGrid(LightweightCopyPasteGrid);
    if (index < 0 || !LightweightCopyBuffer)
        return;
    TAWConstruction &k = Construction[static_cast<std::size_t>(index)];
    for (int c = 0; c < k.gridLeicht->ColCount; ++c)
        for (int r = 1; r < k.gridLeicht->RowCount; ++r)
            LightweightCopyBuffer->Cells[c][r] = std::string(k.gridLeicht->Cells[c][r]);
    LightweightCopyMemo = k.edMemo->Text;
    LightweightCopyPicture = k.edImg->Text;
    LightweightCopyAvailable = true;
    LightweightCopyPasteGrid = nullptr;
}

void Tform_AW::mi_Paste_LeichtClick(TObject *)
{
    const int index = LightweightOfGrid(LightweightCopyPasteGrid);
    if (index < 0 || !LightweightCopyBuffer)
        return;
    TAWConstruction &k = Construction[static_cast<std::size_t>(index)];
    for (int c = 0; c < k.gridLeicht->ColCount; ++c)
        for (int r = 1; r < k.gridLeicht->RowCount; ++r)
            k.gridLeicht->Cells[c][r] = std::string(LightweightCopyBuffer->Cells[c][r]);
    // The edits hold the texts to be stored, while the image and the memo only show them. Both
    // have to be set, or the form would show something other than what it reads back.
    k.edMemo->Text = LightweightCopyMemo;
    k.edImg->Text = LightweightCopyPicture;
    LoadConstructionPicture(LightweightCopyPicture, k.img);
    FillMemoFromText(LightweightCopyMemo, k.memo);
    LightweightCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}

// The leading colons are needed to reach the shared function, since the class has a method of the
// same name with other parameters.
void Tform_AW::LoadConstructionPicture(const std::string &path, TImage *image) { ::LoadConstructionImage(path, image); }

void Tform_AW::LoadConstructionImage(const std::string &path, const std::string &image)
{
    // The image is given by its component name; if the form has no such image, nothing happens.
    if (auto *img = dynamic_cast<TImage *>(FindComponent(image)))
        LoadConstructionPicture(path, img);
}

// --- catalogues ---------------------------------------------------------------------------

int Tform_AW::GetDBCaller(TObject *Sender) const
{
    auto *p_Btn = dynamic_cast<TSpeedButton *>(Sender);
    SONITUS_ASSERT(p_Btn);
    const std::string name = p_Btn->Name;
    // The wall is caller 10, the F buttons of flanks 1 to 4 are 11 to 14 and their f buttons 15 to
    // 18. Zero means that no name matched, which the assertion below rules out.
    int caller = 0;
    if (name == "btn_DB_AW")
        caller = 10;
    for (int n = 1; n <= 4; ++n) {
        if (name == "btn_DB_AW_F" + std::to_string(n))
            caller = 10 + n;
        if (name == "btn_DB_Room_f" + std::to_string(n))
            caller = 14 + n;
    }
    SONITUS_ASSERT(caller != 0);
    return caller;
}

void Tform_AW::EvOpenDBForm(TObject *Sender)
{
    HideElementShift();
    CatalogueCaller_ = GetDBCaller(Sender);
    // Turns the caller back into the construction's index: 12 is F of flank 2 and gives 2 * 2 - 1
    // = 3, and 16 is f of flank 2 and gives 2 * 2 = 4.
    const int index = CatalogueCaller_ == 10   ? 0
                      : CatalogueCaller_ <= 14 ? 2 * (CatalogueCaller_ - 10) - 1
                                               : 2 * (CatalogueCaller_ - 14);
    const int type = Construction[static_cast<std::size_t>(index)].comboType->ItemIndex;
    // Type 0 opens the massive catalogue and type 1 the lightweight one; for other types no dialog
    // opens.
    if (type == 0) {
        TCatalogueObject<catalogues::DB_Massiv> catalogue(catalogues::p_DBMassiv);
        std::unique_ptr<Tform_DBMassive> dialog(new Tform_DBMassive(this, CatalogueCaller_));
        dialog->ShowModal();
    } else if (type == 1) {
        TCatalogueObject<catalogues::DB_Leicht> catalogue(catalogues::p_DBLeicht);
        std::unique_ptr<Tform_DBLight> dialog(new Tform_DBLight(this, CatalogueCaller_));
        dialog->ShowModal();
    }
}

// --- masonry check ------------------------------------------------------------------------

void Tform_AW::CheckMasonryCombination(int index)
{
    TAWConstruction &k = Construction[static_cast<std::size_t>(index)];
    TStringGrid *g = k.grid;
    // A cell that holds no number gives -1.
    auto code = [g](int col) { return TextToIntDef(std::string(g->Cells[col][kWallTypeRow]), -1); };
    const int wallType = code(4), densityClass = code(7), thickness = code(6);
    // Nothing to do if the rule does not object or if chkRw is already ticked. As the box is
    // ticked below, the same construction does not ask again on the next check.
    if (!CheckMasonryRule(wallType, densityClass, thickness).Flagged || k.chkRw->Checked)
        return;
    // Sums thickness times density over both plasters and the core. A core of 0.24 and 1800 gives
    // 432, and two plasters of 0.015 and 1000 add 15 each, so m is 462. An unreadable cell counts
    // as 0.
    long double m = 0;
    for (int r = 1; r <= 3; ++r)
        m += TextToFloatDef(std::string(g->Cells[1][r]), 0) * TextToFloatDef(std::string(g->Cells[2][r]), 0);
    // Without a mass there is no value from the mass law to offer, so the dialog does not open.
    if (m <= 0)
        return;
    const long double rw = MassLawRwAW(wallType, m).Rw;
    // Indices 1 and 2 belong to the first flank, 3 and 4 to the second: both (3 - 1) / 2 and (4 -
    // 1) / 2 give 1. The flank's result page is brought forward before the dialog opens.
    if (index > 0) {
        TAWFlank &f = Flank[static_cast<std::size_t>((index - 1) / 2)];
        f.pgctrl->ActivePage = f.tsResult;
    }
    k.chkRw->Checked = true;
    // The old texts are cleared before the dialog receives the edits, so values from an earlier
    // entry do not stand beside the new one.
    k.editRw->Text = "";
    k.editC->Text = "";
    k.editCtr->Text = "";
    std::unique_ptr<Tform_RwInput> dialog(new Tform_RwInput(this, k.editRw, k.editC, k.editCtr, rw, wallType, 0));
    dialog->ShowModal();
}

void Tform_AW::CheckMasonryCombinations()
{
    // Only type 0, the massive constructions, has a layer grid to check. The dialogs are modal, so
    // several flagged constructions are asked about one after another.
    for (int i = 0; i < AWConstructionCount; ++i)
        if (Construction[static_cast<std::size_t>(i)].comboType->ItemIndex == 0)
            CheckMasonryCombination(i);
}

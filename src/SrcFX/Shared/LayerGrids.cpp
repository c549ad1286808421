/*
 * Builds and runs the context menus of the layer grids, checks what is typed into their cells, and
 * copies, pastes and paints grids. A mouse press settles the grid, row and kind of menu in
 * TLayerGridMenus; the later choice rewrites that row through a preset and then calls the editor
 * back. Typing takes another path: TLayerGridKeys filters the key, and the set-edit-text handler
 * checks the whole resulting text. Both work on the same row of eight cells, where code columns
 * follow the three typed ones. Menu items are found by component name, so they must exist before
 * captions are set.
 */
#include "SrcFX/Shared/LayerGrids.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/AllControls.h"
#include "platform/ComponentNamed.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

#include <QPoint>

namespace {

// The wall-type code sits in the core row, in a column beyond the three that can be typed into.
constexpr int kWallTypeCol = 4, kMasonryRow = 2;
constexpr TKeyChar kEnter = 13;
constexpr TColor kHeaderGrooveDark = RGBColor(91, 91, 91);

TMenuItem *NewItem(TForm &owner, const std::string &name, const std::string &caption = "")
{
    // The form is the owner because Item() later looks the entry up in the form by the name given
    // here.
    auto *mi = new TMenuItem(&owner);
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

// The position in this list is the wall kind, and an item's name is kind, underscore, mortar, as
// in Wall_Beton_NM. The constructor and SetCaptions both build that name, so they must change
// together.
const char *const kWallKinds[5] = {"Wall_Maker", "Wall_Ziegel", "Wall_Beton", "Wall_Leichtbeton", "Wall_Porenbeton"};
const char *const kMortars[3] = {"NM", "DBM", "LM"};

// Calcium-silicate masonry (the first kind) is laid in normal or thin-bed mortar only.
bool MortarOffered(int kind, const std::string &mortar) { return kind != 0 || mortar != "LM"; }

// Menu items and their language keys.
struct TCaption {
    const char *Item, *Key;
};
// Name and language key are held apart because they differ for some items: Wall_EigeneEingabe
// takes its text from Wall_Eingabe.
const TCaption kCaptions[] = {
    {"Plaster", "Plaster"},
    {"Plaster0", "Plaster0"},
    {"Plaster1", "Plaster1"},
    {"Plaster2", "Plaster2"},
    {"Plaster3", "Plaster3"},
    {"Plaster4", "Plaster4"},
    {"WallType", "WallType"},
    {"Wall_Maker", "Wall_Maker"},
    {"Wall_Ziegel", "Wall_Ziegel"},
    {"Wall_Beton", "Wall_Beton"},
    {"Wall_Leichtbeton", "Wall_Leichtbeton"},
    {"Wall_Porenbeton", "Wall_Porenbeton"},
    {"Wall_Normalbeton", "Wall_Normalbeton"},
    {"Wall_EigeneEingabe", "Wall_Eingabe"},
    {"popupRDK", "StoneRDK"},
};

} // namespace

TLayerGridMenus::TLayerGridMenus(TForm &form, std::function<void(TStringGrid *)> chosen, TLayerMenuOptions options)
    : Form(form), Chosen(std::move(chosen)), Options(std::move(options))
{
    // The click handlers capture this object, so it must stay in place and outlive any click in
    // the form's menus.
    auto leaf = [this](TMenuItem *mi) { mi->OnClick = [this](TObject *s) { Choose(s); }; };
    // Each menu opens with a highlighted title and a separator. The title gets no click handler,
    // so it never reaches Choose.
    auto menu = [this](const std::string &name, const std::string &title) {
        auto *m = new TPopupMenu(&Form);
        m->Name = name;
        TMenuItem *t = NewItem(Form, title);
        t->Default = true;
        m->Items->Add(t);
        m->Items->Add(NewItem(Form, "", "-"));
        return m;
    };
    TPopupMenu *putz = menu("Popup_Putz", "Plaster");
    TMenuItem *none = NewItem(Form, "Plaster0");
    putz->Items->Add(none);
    leaf(none);
    // The four groups must be added before the loop below, which looks them up by name to hang the
    // presets under them.
    for (int p = 1; p <= 4; ++p)
        putz->Items->Add(NewItem(Form, "Plaster" + std::to_string(p)));
    for (const std::string &item : PlasterItems()) {
        if (item == "Plaster0")
            continue;
        // The second character of a preset's name is the number of its group, and the caption is
        // the name without its first three characters: "P2_Abc" would appear as "Abc" under
        // Plaster2.
        TMenuItem *mi = NewItem(Form, item, item.substr(3));
        Item("Plaster" + item.substr(1, 1))->Add(mi);
        leaf(mi);
    }
    TPopupMenu *wall = menu("Popup_WallTyp", "WallType");
    for (int k = 0; k < 5; ++k) {
        TMenuItem *kind = NewItem(Form, kWallKinds[k]);
        wall->Items->Add(kind);
        // The titles are numbered Mortar1 to Mortar5 because each needs its own name to be found
        // by, though all five show the same text.
        TMenuItem *title = NewItem(Form, "Mortar" + std::to_string(k + 1));
        title->Default = true;
        kind->Add(title);
        kind->Add(NewItem(Form, "", "-"));
        for (const char *mortar : kMortars) {
            if (!MortarOffered(k, mortar))
                continue;
            TMenuItem *mi = NewItem(Form, std::string(kWallKinds[k]) + "_" + mortar);
            kind->Add(mi);
            leaf(mi);
        }
    }
    for (const char *plain : {"Wall_Normalbeton", "Wall_EigeneEingabe"}) {
        TMenuItem *mi = NewItem(Form, plain);
        wall->Items->Add(mi);
        leaf(mi);
    }
    TPopupMenu *thickness = menu("Popup_Thickness", "popupDicke");
    for (const std::string &item : ThicknessItems()) {
        // Wall type 1 and language 1 only give the item a first caption; Prepare replaces it at
        // each press on a layer cell.
        TMenuItem *mi = NewItem(Form, item, ThicknessItemState(item, 1, 1).Caption);
        thickness->Items->Add(mi);
        leaf(mi);
    }
    TPopupMenu *rdk = menu("Popup_RDK", "popupRDK");
    for (const std::string &item : DensityClassItems()) {
        TMenuItem *mi = NewItem(Form, item, DensityClassItemState(item, 1).Caption);
        rdk->Items->Add(mi);
        leaf(mi);
    }
}

TPopupMenu *TLayerGridMenus::Menu(const std::string &name) const { return ComponentNamed<TPopupMenu>(Form, name); }

TMenuItem *TLayerGridMenus::Item(const std::string &name) const { return ComponentNamed<TMenuItem>(Form, name); }

// Run this again after a change of language. Thickness captions are left to Prepare, which also
// rewrites the popupDicke title for the wall type at hand.
void TLayerGridMenus::SetCaptions()
{
    for (const TCaption &c : kCaptions)
        Item(c.Item)->Caption = GetLngText(c.Key);
    for (int k = 1; k <= 5; ++k)
        Item("Mortar" + std::to_string(k))->Caption = GetLngText("Mortar");
    for (int k = 0; k < 5; ++k)
        for (const char *mortar : kMortars)
            if (MortarOffered(k, mortar))
                Item(std::string(kWallKinds[k]) + "_" + mortar)->Caption = GetLngText(mortar);
    Item("popupDicke")->Caption = GetLngText("WallThickness");
}

void TLayerGridMenus::Prepare(int wallType)
{
    for (const std::string &item : ThicknessItems()) {
        TPresetItemState s = ThicknessItemState(item, wallType, LanguageIndex);
        TMenuItem *mi = Item(item);
        // These editors offer 12.0, 12.5 and 18.0 cm of calcium-silicate masonry in every
        // language the calculations accept them in: all but the first.
        if (Options.CalciumSilicateSizesBeyondFirstLanguage && wallType == 0 &&
            (item == "D120mm" || item == "D125mm" || item == "D180mm"))
            s.Visible = LanguageIndex >= 2;
        mi->Visible = s.Visible;
        mi->Enabled = s.Enabled;
        mi->Caption = s.Caption;
    }
    Item("popupDicke")->Caption = GetLngText(ThicknessTitleKey(wallType, LanguageIndex));
    // Only the enabling depends on the wall type here; the density captions stay as the
    // constructor set them.
    for (const std::string &item : DensityClassItems())
        Item(item)->Enabled = DensityClassItemState(item, wallType).Enabled;
}

TPopupMenu *TLayerGridMenus::MouseDown(TStringGrid *grid, bool rightButton, int X, int Y)
{
    // The previous target is forgotten first, so that after a press outside the layer columns
    // Choose finds no grid and does nothing.
    Grid = nullptr;
    Row = 0;
    Core.reset();
    int col = -1, row = -1;
    grid->MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0 || col > 2)
        return nullptr;
    Grid = grid;
    // The hook runs before the wall type is read, so a cell it changes is already taken into
    // account.
    if (Options.Pressed)
        Options.Pressed(grid, col, row, rightButton);
    // A code that is no integer (from a file) counts as none and never stops the press.
    const int wallType = TextToIntDef(std::string(grid->Cells[kWallTypeCol][kMasonryRow]), -1);
    // Codes above 4 have no thickness or density menu. A missing code became -1 and therefore
    // still gets both.
    const bool offered = wallType <= 4;
    Prepare(wallType);
    // A left press ends here too, but only after the menu items were brought up to date.
    if (!rightButton || (row == 0 && Options.HeaderMenu.empty()))
        return nullptr;
    ClearGridSelection(grid);
    TPopupMenu *menu = nullptr;
    std::optional<TCoreMenu> core;
    // The heading row opens the editor's own menu, the outer layers the plaster menu, and the core
    // row one menu for each column. Core stays empty for the first two, which is how Choose tells
    // a plaster preset from a core preset.
    if (row == 0)
        menu = Menu(Options.HeaderMenu);
    else if (row != kMasonryRow)
        menu = Menu("Popup_Putz");
    else if (col == 0)
        core = TCoreMenu::WallType, menu = Menu("Popup_WallTyp");
    else if (!offered)
        return nullptr;
    else if (col == 1)
        core = TCoreMenu::Thickness, menu = Menu("Popup_Thickness");
    else
        core = TCoreMenu::DensityClass, menu = Menu("Popup_RDK");
    // Both are stored before the menu opens, because the choice reads them. A heading menu leaves
    // Row at 0, which Choose rejects.
    Row = row;
    Core = core;
    const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
    menu->Popup(at.x(), at.y());
    return menu;
}

void TLayerGridMenus::Choose(TObject *sender)
{
    auto *item = dynamic_cast<TMenuItem *>(sender);
    if (!item || !Grid || Row < 1)
        return;
    const TLngLookup lng = [](std::string_view key) { return GetLngText(key); };
    // The preset works on a copy of the row, so an item that does not apply leaves the grid
    // untouched.
    TLayerRow cells = ReadRow(Grid, Row);
    const std::string name = item->Name;
    const bool applied = Core ? ApplyCorePreset(*Core, name, cells, lng) : ApplyPlasterPreset(name, cells, lng);
    if (!applied)
        return;
    for (int c = 0; c < 8; ++c)
        Grid->Cells[c][Row] = cells[static_cast<std::size_t>(c)];
    // The callback comes last, so that it sees the texts and codes of the complete new row.
    Chosen(Grid);
}

std::vector<std::string> LayerMenuCaptionKeys()
{
    std::vector<std::string> keys;
    for (const TCaption &c : kCaptions)
        keys.push_back(c.Key);
    // These are the keys SetCaptions uses outside the table; a key added there belongs here too.
    for (const char *key : {"Mortar", "NM", "DBM", "LM", "WallThickness"})
        keys.push_back(key);
    return keys;
}

// --- copy and paste menus -----------------------------------------------------------

namespace {

struct TCopyItem {
    const char *Menu, *Item, *Key;
};
// The order is the order in the menus, and CreateCopyMenus relies on it when it inserts a
// separator by index.
const TCopyItem kCopyItems[] = {
    {"Popup_CopyPaste", "mi_GridMassiveCopy", "CopyConstuct"},
    {"Popup_CopyPaste", "mi_GridMassivePaste", "PasteConstruct"},
    {"Popup_VSS", "mi_VSS_Title", "PopUp_VS_Title"},
    {"Popup_VSS", "mi_Calc_VS", "Calc_fo"},
    {"Popup_VSS", "mi_Copy_VS", "CopyConstuct_VS"},
    {"Popup_VSS", "mi_Paste_VS", "PasteConstruct_VS"},
    {"Popup_Leicht", "mi_Copy_Leicht", "CopyConstuct"},
    {"Popup_Leicht", "mi_Paste_Leicht", "PasteConstruct"},
};

// The paste item is offered as the buffer's flag says when its menu opens.
void OfferWhileCopied(TForm &form, const char *menu, const char *paste, std::function<bool()> copied)
{
    auto *item = ComponentNamed<TMenuItem>(form, paste);
    // Paste starts disabled, and every opening of the menu asks copied() afresh, so a copy made
    // since the last opening counts.
    item->Enabled = false;
    ComponentNamed<TPopupMenu>(form, menu)->OnPopup = [item, copied](TObject *) { item->Enabled = copied(); };
}

} // namespace

// Call this once for a form: a second call would find the menus already there and add every item
// again.
void CreateCopyMenus(TForm &form, const TCopyMenuHooks &hooks)
{
    for (const TCopyItem &c : kCopyItems) {
        // The first item of a menu makes it.
        auto *menu = dynamic_cast<TPopupMenu *>(form.FindComponent(c.Menu));
        if (!menu) {
            menu = new TPopupMenu(&form);
            menu->Name = c.Menu;
        }
        menu->Items->Add(NewItem(form, c.Item));
    }
    SetCopyMenuCaptions(form);
    auto item = [&form](const char *name) { return ComponentNamed<TMenuItem>(form, name); };
    item("mi_GridMassiveCopy")->OnClick = hooks.CopyLayers;
    item("mi_GridMassivePaste")->OnClick = hooks.PasteLayers;
    OfferWhileCopied(form, "Popup_CopyPaste", "mi_GridMassivePaste", hooks.LayersCopied);
    item("mi_VSS_Title")->Default = true;
    if (!hooks.LiningTitleShown) {
        item("mi_VSS_Title")->Visible = false;
        // The hidden title still holds index 0 and Calculate index 1, so index 2 puts the
        // separator between Calculate and Copy.
        ComponentNamed<TPopupMenu>(form, "Popup_VSS")->Items->Insert(2, NewItem(form, "", "-"));
    }
    item("mi_Calc_VS")->OnClick = hooks.CalculateLining;
    item("mi_Copy_VS")->OnClick = hooks.CopyLining;
    item("mi_Paste_VS")->OnClick = hooks.PasteLining;
    OfferWhileCopied(form, "Popup_VSS", "mi_Paste_VS", hooks.LiningCopied);
    item("mi_Copy_Leicht")->OnClick = hooks.CopyLightweight;
    item("mi_Paste_Leicht")->OnClick = hooks.PasteLightweight;
    // This hook is optional; without it the paste item is not tied to a buffer and stays enabled
    // as created.
    if (hooks.LightweightCopied)
        OfferWhileCopied(form, "Popup_Leicht", "mi_Paste_Leicht", hooks.LightweightCopied);
}

void SetCopyMenuCaptions(TForm &form)
{
    for (const TCopyItem &c : kCopyItems)
        ComponentNamed<TMenuItem>(form, c.Item)->Caption = GetLngText(c.Key);
}

std::vector<std::string> CopyMenuCaptionKeys()
{
    // Keys shared by the massive and the lightweight menu, such as CopyConstuct, appear twice in
    // the result.
    std::vector<std::string> keys;
    for (const TCopyItem &c : kCopyItems)
        keys.push_back(c.Key);
    return keys;
}

// --- typing -------------------------------------------------------------------------

TLayerGridKeys::TLayerGridKeys(std::function<void()> modified, std::function<void(TStringGrid *)> afterKey,
                               std::function<void()> exited)
    : Modified(std::move(modified)), AfterKey(std::move(afterKey)), Exited(std::move(exited))
{}

// The result points into Grids, so use it at once and do not keep it across a Connect.
const TLayerGridKeys::TEntry *TLayerGridKeys::Find(const TObject *grid) const
{
    for (const TEntry &e : Grids)
        if (e.Grid == grid)
            return &e;
    return nullptr;
}

void TLayerGridKeys::ClearSelections()
{
    for (const TEntry &e : Grids)
        ClearGridSelection(e.Grid);
}

void KeepCellFit(TStringGrid *grid, int col, int row, const std::string &value, const TFieldFit &fit)
{
    if (fit.Text == value)
        return;
    grid->Cells[col][row] = fit.Text; // the open editor shows it too
    ReportFieldFit(fit);
}

void KeepFittingCellText(TStringGrid *grid, int col, int row, const std::string &value)
{
    KeepCellFit(grid, col, row, value, MassiveCellFit(col > 0, value, grid->TextBeforeEdit()));
}

void KeepTypedLayerCell(TStringGrid *grid, int col, int row, const std::string &value)
{
    constexpr int kDensityCol = 2;
    KeepFittingCellText(grid, col, row, value);
    // The comparison comes after the fit: if that put the earlier text back, the density is
    // unchanged and its class is kept.
    if (row != kMasonryRow || col != kDensityCol || grid->Cells[col][row].Get() == grid->TextBeforeEdit())
        return;
    TLayerRow cells = ReadRow(grid, row);
    ForgetDensityClass(cells);
    // Only the two cells given up with the density class are written back, so the cell being
    // edited is not set again.
    for (int c : {3, 7})
        grid->Cells[c][row] = cells[static_cast<std::size_t>(c)];
}

void KeepFittingLightweightCell(TStringGrid *grid, int col, int row, const std::string &value)
{
    KeepCellFit(grid, col, row, value, LightweightCellFit(col, value, grid->TextBeforeEdit()));
}

std::string KeepDescriptionFit(TMemo *memo, bool loading)
{
    std::vector<std::string> lines = memo->Lines->Lines();
    LimitDescriptionLines(lines);
    // While loading, the memo is left as it is and only the returned text is held to the limits.
    if (!loading)
        KeepMemoLines(memo, lines, DescriptionLineLength, DescriptionLines);
    std::string stored;
    for (std::size_t i = 0; i < lines.size(); ++i)
        stored += (i ? "\\r\\n" : "") + lines[i];
    return stored;
}

void TLayerGridKeys::Connect(TStringGrid *grid, TLayerGridKind kind)
{
    Grids.push_back({grid, kind});
    grid->OnKeyPress = [this](TObject *s, TKeyChar &k) { KeyPress(dynamic_cast<TStringGrid *>(s), k); };
    // The grid asks for a mask when a cell editor opens; the handler uses that only as a signal
    // and leaves the mask alone.
    grid->OnGetEditMask = [this](TObject *, int, int, std::string &) { CellEditing = true; };
    // Any edit marks the editor, also one pasted into the cell editor, which no key reports.
    grid->OnSetEditText = [this, core = kind.MasonryCore](TObject *s, int col, int row, const std::string &value) {
        auto *g = dynamic_cast<TStringGrid *>(s);
        if (core)
            KeepTypedLayerCell(g, col, row, value);
        else
            KeepFittingCellText(g, col, row, value);
        // Modified is called without a check and must be set, whereas AfterKey and Exited may be
        // empty.
        Modified();
    };
    // The code columns and rows beyond the layers never get a cell editor.
    grid->OnSelectCell = [last = kind.LastRow](TObject *, int col, int row, bool &can) {
        can = col <= 2 && row <= last;
    };
    grid->OnEnter = [this, grid](TObject *) {
        // Clearing covers this grid as well, so it has to come before the first name cell is
        // selected.
        ClearSelections();
        grid->Selection = TGridRect{0, 1, 0, 1};
    };
    grid->OnExit = [this](TObject *) {
        ClearSelections();
        // The flag is shared by all connected grids; left set, it would let Enter move on in the
        // next grid with no editor open.
        CellEditing = false;
        if (Exited)
            Exited();
    };
}

void TLayerGridKeys::KeyPress(TStringGrid *grid, TKeyChar &key)
{
    const TEntry *e = Find(grid);
    const int col = grid->Col, row = grid->Row;
    if (!e || col < 0 || row < 0 || col > 2) {
        key = 0;
        return;
    }
    // Keys in the heading row skip the cell rules.
    if (row >= 1 && row <= e->Kind.LastRow) {
        const TKeyChar typed = key;
        key = MassiveCellKey(key, col > 0, std::string(grid->Cells[col][row]));
        TellRefusedKey(grid, typed, key, CellKeyRefusal(typed, col > 0));
    }
    if (key != 0 && key != kEnter)
        Modified();
    if (key == kEnter && CellEditing) {
        // Cleared before the move, so that an editor opening in the next cell can set it again.
        CellEditing = false;
        int nextCol = 0, nextRow = 1;
        // Enter in (2, 1) leads to (0, 2) and returns without AfterKey; Enter in (0, 2) leads to
        // (1, 2) and goes on to AfterKey, because it leaves the core row.
        NextGridCell(col, row, 2, e->Kind.LastRow, nextCol, nextRow);
        grid->Col = nextCol;
        grid->Row = nextRow;
        grid->Selection = TGridRect{nextCol, nextRow, nextCol, nextRow};
        // Moving on from an outer layer is no change of the wall.
        if (row != kMasonryRow)
            return;
    }
    if (AfterKey)
        AfterKey(grid);
}

int LastShownColumn(const TStringGrid *grid)
{
    int last = grid->VisibleColCount - 1;
    // Columns of width 0 count as visible to the grid: with three columns of widths 80, 60 and 0
    // the result is 1. The search stops at column 0.
    while (last > 0 && grid->ColWidths[last] == 0)
        --last;
    return last;
}

void CopyGridIntoBuffer(const TStringGrid *grid, TStringGrid *buffer, int columns)
{
    // Row 0 is left out here and in PasteBufferIntoGrid, so each grid keeps its own headings.
    for (int c = 0; c < columns; ++c)
        for (int r = 1; r < grid->RowCount; ++r)
            buffer->Cells[c][r] = std::string(grid->Cells[c][r]);
}

void PasteBufferIntoGrid(const TStringGrid *buffer, TStringGrid *grid, int columns)
{
    for (int c = 0; c < columns; ++c)
        for (int r = 1; r < grid->RowCount; ++r)
            grid->Cells[c][r] = std::string(buffer->Cells[c][r]);
}

void CopyLining(const TStringGrid *grid)
{
    // Tag records the column count as the mark of the layout; PasteLining refuses a grid with
    // another count, so five copied columns do not go into four.
    LiningCopyBuffer->Tag = grid->ColCount;
    CopyGridIntoBuffer(grid, LiningCopyBuffer, grid->ColCount);
    LiningCopyAvailable = true;
}

bool PasteLining(TStringGrid *grid)
{
    if (LiningCopyBuffer->Tag != grid->ColCount) {
        AppMessageBox(GetLngTextLines("MSGBOX_NoValid_VSS"), GetLngText("Paste_VSS_not_possible"),
                      MB_ICONERROR | MB_OK);
        return false;
    }
    PasteBufferIntoGrid(LiningCopyBuffer, grid, grid->ColCount);
    return true;
}

std::string LayerGridWallType(const TStringGrid *grid) { return grid->Cells[kWallTypeCol][kMasonryRow]; }

void DrawGridHeaderLines(TCanvas &canvas, const TRect &r)
{
    canvas.Pen->Color = clWhite;
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.Pen->Color = kHeaderGrooveLight;
    canvas.MoveTo(r.Left - 2, r.Top);
    canvas.LineTo(r.Left - 2, r.Bottom + 1);
    canvas.Pen->Color = kHeaderGrooveDark;
    canvas.MoveTo(r.Left - 1, r.Top);
    canvas.LineTo(r.Left - 1, r.Bottom + 1);
}

void DrawLayerGridCell(TStringGrid *grid, int col, int row, const TRect &r)
{
    TCanvas &canvas = *grid->Canvas();
    // Other cells keep the brush colour already set on the canvas, so white marks exactly the
    // cells that take typing.
    if (MassiveCellEditable(LayerGridWallType(grid), col, row))
        canvas.Brush->Color = clWhite;
    canvas.Font->Color = clBlack;
    canvas.FillRect(r);
    canvas.TextRect(r, r.Left + 2, r.Top + 2, grid->Cells[col][row]);
    // The heading lines come last, since the fill would paint over them.
    if (row == 0)
        DrawGridHeaderLines(canvas, r);
}

void DrawGridHeaderCell(TObject *sender, int, int row, TRect r, unsigned)
{
    if (auto *grid = dynamic_cast<TStringGrid *>(sender); grid && row == 0)
        DrawGridHeaderLines(*grid->Canvas(), r);
}

#pragma once
// The layer grids of the editors: the four preset menus of a masonry layer (plaster, wall
// type with mortar, thickness, density class), the press that prepares and opens them, the
// choice that writes into the grid, the copy and paste menus beside them, and the typing
// rules of the layer and flank grids (text and number cells, Enter walking on).
#include "SrcFX/Shared/LayerPresets.h"
#include "SrcBA/FormUtils.h"
#include "platform/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TCanvas;
class TForm;
class TMenuItem;
class TObject;
class TPopupMenu;
class TMemo;
class TStringGrid;

// What the editors on these menus do differently.
struct TLayerMenuOptions {
    // 12.0, 12.5 and 18.0 cm of calcium-silicate masonry are offered in every language
    // but the first, not only in the one the preset table names.
    bool CalciumSilicateSizesBeyondFirstLanguage = true;
    // The menu a right press into the header row opens; empty: none.
    std::string HeaderMenu;
    // Runs for a press into one of the three visible columns, before any menu opens.
    std::function<void(TStringGrid *grid, int col, int row, bool rightButton)> Pressed;
};

class TLayerGridMenus {
public:
    // Builds the menus on `form`; `chosen` runs after a choice wrote into its grid.
    TLayerGridMenus(TForm &form, std::function<void(TStringGrid *)> chosen, TLayerMenuOptions options = {});
    void SetCaptions();
    // A mouse press into a layer grid whose masonry layer is row 2 and whose other rows
    // are plaster: every button prepares the menus, the right one opens the cell's.
    // The menu that opened, or nullptr.
    TPopupMenu *MouseDown(TStringGrid *grid, bool rightButton, int X, int Y);
    TPopupMenu *Menu(const std::string &name) const;
    TMenuItem *Item(const std::string &name) const;
    // A preset item's click: writes the preset into the row of the last press.
    void Choose(TObject *sender);

    // The target of the last press: the grid, the layer row (0: no menu open) and which
    // masonry menu was opened.
    TStringGrid *Grid = nullptr;
    int Row = 0;
    std::optional<TCoreMenu> Core;

private:
    void Prepare(int wallType);
    TForm &Form;
    std::function<void(TStringGrid *)> Chosen;
    TLayerMenuOptions Options;
};

// The language keys of the menus' captions.
std::vector<std::string> LayerMenuCaptionKeys();

// The copy and paste menus beside the layer menus: the layer grid's header menu
// (Popup_CopyPaste), the lining grids' (Popup_VSS) and the lightweight grids'
// (Popup_Leicht). Each paste item is offered while its buffer holds a copy.
struct TCopyMenuHooks {
    TNotifyEvent CopyLayers, PasteLayers, CalculateLining, CopyLining, PasteLining, CopyLightweight, PasteLightweight;
    std::function<bool()> LayersCopied, LiningCopied;
    // Empty: the lightweight paste item is always offered.
    std::function<bool()> LightweightCopied;
    // False: the lining menu's title is hidden and a line sets the calculator apart.
    bool LiningTitleShown = true;
};
void CreateCopyMenus(TForm &form, const TCopyMenuHooks &hooks);
void SetCopyMenuCaptions(TForm &form);
std::vector<std::string> CopyMenuCaptionKeys();

// The program-wide copy buffers of the editors' grids: the cells of the first `columns`
// columns in the grid's rows 1 and below go into the buffer, or back from it.
void CopyGridIntoBuffer(const TStringGrid *grid, TStringGrid *buffer, int columns);
void PasteBufferIntoGrid(const TStringGrid *buffer, TStringGrid *grid, int columns);
// What a cell keeps of the text `value` its editor just got, as `fit` says: written
// back into the cell and its editor when it differs, a cut or refused paste told to
// the user.
void KeepCellFit(TStringGrid *grid, int col, int row, const std::string &value, const TFieldFit &fit);
// The same for a massive layer cell (MassiveCellFit) and a lightweight value cell
// (LightweightCellFit).
void KeepFittingCellText(TStringGrid *grid, int col, int row, const std::string &value);
// The same for a cell of a massive layer grid whose row 2 is the masonry core: a density
// typed over the core's takes its density class away (ForgetDensityClass).
void KeepTypedLayerCell(TStringGrid *grid, int col, int row, const std::string &value);
void KeepFittingLightweightCell(TStringGrid *grid, int col, int row, const std::string &value);
// A lightweight construction's description after its memo changed: held to the
// description's limits (LimitDescriptionLines; a paste that lost text told); the text
// to store, its lines joined by escaped line breaks. A description being loaded is shown
// whole; only what fits is stored.
std::string KeepDescriptionFit(TMemo *memo, bool loading);
// A lining goes into its buffer with its column count and pastes only into a lining of the
// same count (outside linings 8, room-side 5); otherwise the refusal box. Whether it pasted.
void CopyLining(const TStringGrid *grid);
bool PasteLining(TStringGrid *grid);

// The construction grids' header fill, also the light side of the groove left of a head.
inline constexpr TColor kHeaderGrooveLight = RGBColor(234, 234, 244);

// The drawing of the construction grids: every grid's header row flat (a white line
// below the cell, a groove left of it); a massive layer grid's cells that take input
// white, as its wall type allows.
void DrawGridHeaderLines(TCanvas &canvas, const TRect &r);
void DrawLayerGridCell(TStringGrid *grid, int col, int row, const TRect &r);
// OnDrawCell of a lining or lightweight grid: its header row only.
void DrawGridHeaderCell(TObject *sender, int col, int row, TRect r, unsigned state);
// The wall-type index text of a massive layer grid (cell 4, 2).
std::string LayerGridWallType(const TStringGrid *grid);

// The last column Enter walks to: the last visible one that has a width (hidden data
// columns have none).
int LastShownColumn(const TStringGrid *grid);

// The typing rules of one grid: cells of columns 0 to 2 in rows 1 to lastRow, column
// 0 text, the others numbers; row 2 a masonry core unless the grid holds other rows.
struct TLayerGridKind {
    int LastRow = 2;
    bool MasonryCore = true;
};

// Connects the key, edit-text, select, enter and exit handlers of the grids. `modified`
// marks the editor; `afterKey` runs after every key that reached a cell (the lift-shaft
// wall blanks the wall's results there); `exited` after a grid was left.
class TLayerGridKeys {
public:
    TLayerGridKeys(std::function<void()> modified, std::function<void(TStringGrid *)> afterKey = {},
                   std::function<void()> exited = {});
    void Connect(TStringGrid *grid, TLayerGridKind kind);
    // The key a cell takes, 0 when it is refused; Enter after editing walks on.
    void KeyPress(TStringGrid *grid, TKeyChar &key);
    bool CellEditing = false;

private:
    struct TEntry {
        TStringGrid *Grid;
        TLayerGridKind Kind;
    };
    const TEntry *Find(const TObject *grid) const;
    void ClearSelections();
    std::vector<TEntry> Grids;
    std::function<void()> Modified;
    std::function<void(TStringGrid *)> AfterKey;
    std::function<void()> Exited;
};

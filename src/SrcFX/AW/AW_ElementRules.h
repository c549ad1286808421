#pragma once
// The rules of the external wall's area, line and point element tables without
// widgets: which record text a column shows, what a typed cell becomes against the
// extents of its host, which keys a column takes, and the menu's buffers and defaults.
#include "SrcBA/FormUtils.h"
#include "SrcFX/AW/AW_Data.h"
#include "platform/Types.h"

#include <string>
#include <string_view>
#include <vector>

enum class TAWTable { Area, Line, Point };

// One table row as cell texts, column by column.
using TElementCells = std::vector<std::string>;

int ElementColumnCount(TAWTable table);
// The colour swatch column; it and every column behind it take no typing.
int SwatchColumn(TAWTable table);
bool IsSpectrumColumn(TAWTable table, int col);
// Columns whose record text is the element's host code.
int PositionColumn(TAWTable table);

TElementCells ElementToCells(const T_AW_Area &e);
TElementCells ElementToCells(const T_AW_Line &e);
TElementCells ElementToCells(const T_AW_Point &e);
T_AW_Area AreaFromCells(const TElementCells &cells);
T_AW_Line LineFromCells(const TElementCells &cells);
T_AW_Point PointFromCells(const TElementCells &cells);

// The horizontal (lz, L) and vertical (hy, H) extents of a host in metres.
void HostExtent(int host, long double roomLength, long double roomWidth, long double roomHeight,
                long double &horizontal, long double &vertical);

// What a typed cell text did to its row.
struct TElementEdit {
    bool Recompute = false;   // the geometry follows the new value
    bool CloseEditor = false; // the text was no number and was replaced
};
// Applies the checks of a typed cell: cells[col] holds the text as typed, the other
// cells the row's current texts; X and Y are the host's extents. Other values of the
// row that are empty or no number count as 0.
TElementEdit ApplyElementCellRule(TAWTable table, int col, TElementCells &cells, long double X, long double Y);

// What a cell keeps of a text that reached it through its editor, typed or pasted, when
// `before` was its text: a name cut to its length, a value that does not fit or a pasted
// text that is no number refused whole (FitFieldText).
TFieldFit ElementCellFit(TAWTable table, int col, std::string_view text, std::string_view before);

// The character a column takes for a typed one, 0 when it is refused.
TKeyChar ElementKeyFilter(TAWTable table, int col, TKeyChar key);

// Whether a copied element may be inserted: its geometry and values convert.
bool IsAreaCopyValid(const T_AW_Area &e);
bool IsLineCopyValid(const T_AW_Line &e);
bool IsPointCopyValid(const T_AW_Point &e);

// New elements when no copy of the table's kind is held.
T_AW_Area DefaultAreaElement(int host);
T_AW_Line DefaultLineElement(int host);
T_AW_Point DefaultPointElement(int host);

// The whole centimetres the shift bar may move an element of `size` metres within an
// extent; never negative, so an element larger than its host opens no bar.
int ShiftBarRange(long double extent, long double size);

// The text colour of entry `entry` of a flank's outdoor-level list while the wall's
// list shows `wallIndex`: classes above the wall's are grey, the typed level black.
TColor FlankLevelEntryColor(int wallIndex, int entry);

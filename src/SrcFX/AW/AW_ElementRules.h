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

// The head of a column as the table shows it ("" for the offset and swatch columns, which
// show pictures), in the planner's language.
std::string ElementColumnHead(TAWTable table, int col);
// An element's cell as the planner reads it in messages: the table's element word, its
// number, its name and the column ("Flächenelement 1 (Tür), L [m]"; hy and lz by words).
TFieldName ElementFieldName(TAWTable table, int number, const std::string &name, int col);

// The field named by `caption`, whose "[unit]" gives the unit: metres with two
// decimals as the tables write them, dB with one, the count whole.
TFieldName ElementColumnName(TAWTable table, int col, const std::string &caption);

// The check of a typed cell, once it is left: cells[col] holds the text as typed, the
// other cells the row's current texts; X and Y are the host's extents, other values of
// the row that are empty or no number count as 0.
struct TElementCellCheck {
    std::string Fault;    // why the text is refused ("" taken)
    int MovedColumn = -1; // taken: the offset column (hy 1, lz 2) moved to make room
    TElementCells Cells;  // the row as it stands when taken
};
// A value beyond its bounds is refused with them: an offset or size that puts the element
// outside its host, a value beyond 999.9 dB (C and Ctr -999.9 to 999.9), a count outside
// 1 to 100 or not whole, a text that is no number. A size that fits its host but not
// beside its offset is taken and the offset moved. An empty cell and the name pass.
TElementCellCheck CheckElementCell(TAWTable table, int col, const TElementCells &cells, long double X, long double Y,
                                   const TFieldName &name);

// What a cell keeps of a text that reached it through its editor, typed or pasted, when
// `before` was its text: a name cut to its length, a value that does not fit or a pasted
// text that is no number refused whole (FitFieldText).
TFieldFit ElementCellFit(TAWTable table, int col, std::string_view text, std::string_view before);

// The character a column takes for a typed one, 0 when it is refused: in a value column
// the characters of a signed decimal, whatever the column's bounds.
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

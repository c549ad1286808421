#pragma once
// A room size typed into a cell of an editor's room grid (length, width, height). While
// it is typed the cell keeps what the planner typed (a sixth character, or a longer
// pasted number, is refused whole: cut short it would be another number); the room
// takes the size once it is a number within its row's bounds, and 0 while the cell is
// empty. When the cell is left, a text that is no such size goes back (TTypedCellCheck).
#include "SrcBA/FormUtils.h"
#include "SrcBA/UBTdataIO.h"

#include <string>

// What the cell keeps of a text that reached it, when `before` was its text.
TFieldFit RoomSizeCellFit(const std::string &typed, const std::string &before);
// The size the cell's text stands for while typing: true, with the size, for a number
// within the row's bounds or an empty cell (0); false keeps the room's size as it was.
bool RoomSizeWhileTyping(const std::string &text, const TDataItem &row, long double &size);

#pragma once
// A room size typed into a cell of an editor's room grid (length, width, height): the
// text the cell keeps, cut to the cell's five characters. A text that is no number takes
// its column's default (2.50 m high, 3.00 m else); a number beyond its row's bounds
// becomes the bound. An empty text stays empty: the user is still typing.
#include "SrcBA/UBTdataIO.h"

#include <string>

std::string RoomSizeCellText(const std::string &typed, int col, const TDataItem &row);

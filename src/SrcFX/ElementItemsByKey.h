#pragma once
// Reading the rows of an element block by their keys instead of by position, so
// that a line the table does not know (a later program version, another element
// kind) or a missing line costs only that line or that row, and never shifts the
// rows after it nor ends the reading of the project.

#include "SrcBA/UBTdataIO.h"

#include <cstddef>

// Reads key lines from the reader's cursor up to the next BEGIN or END line (the
// cursor stays there). A line whose key no unread row has is skipped with one
// reader message; a line with a bad value leaves its row at the default with one
// message; a row without a line gets its default with one message. Every message
// marks the project modified.
void ReadItemsByKey(TDataItems &items, std::size_t first = 1);

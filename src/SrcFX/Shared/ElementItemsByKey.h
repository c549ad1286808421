#pragma once
// Reading the rows of an element block by their keys instead of by position, so
// that a line the table does not know (a later program version, another element
// kind) or a missing line costs only that line or that row, and never shifts the
// rows after it nor ends the reading of the project.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"

#include <cstddef>

// Reads key lines from the reader's cursor up to the next BEGIN or END line (the
// cursor stays there). A line goes to the first unread row with its key, so two
// rows of one key take their lines in file order; a block in table order costs no
// search. A line whose key no unread row has is skipped with one reader message.
// A line with a bad decimal leaves its row at the default with one message; any
// other fault does so as well, or ends the rows with false under StopOnFault. A
// row without a line gets its default with one message at the end of the rows.
// Every message marks the project modified.
// afterRow reads the lines that follow a row's line (sub-element lines). A line
// that no row has is first offered to it again for the last row read, so that an
// unknown line between a row and its sub-element lines costs only itself; what it
// does not take is an unknown line.
bool ReadItemsByKey(TDataItems &items, std::size_t first = 1, TReadRecovery recovery = TReadRecovery::DefaultOnFault,
                    const TAfterRowRead &afterRow = {});

// ReadElementItems with the rows read by key: the element block's head, then
// rows 1.. as above. False when the element cannot be read.
bool ReadElementItemsByKey(TTreeElement &element, TDataItems &items,
                           TReadRecovery recovery = TReadRecovery::StopOnFault, const TAfterRowRead &afterRow = {});

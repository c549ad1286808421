#pragma once
// Reading the rows of an element block by their keys instead of by position, so
// that a line the table does not know (a later program version, another element
// kind) or a missing line costs only that line or that row, and never shifts the
// rows after it nor ends the reading of the project.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"

#include <cstddef>
#include <span>

// A key this program wrote for a row before the row got the key `Current`: a line
// of the former key is read into that row.
struct TFormerKey {
    const char *Former;
    const char *Current;
};

// Reads key lines from the reader's cursor up to the next BEGIN or END line (the
// cursor stays there). A line goes to an unread row with its key; a block in table
// order costs no search. Of the rows of a key that several rows share, a line takes
// the first unread one after the row read last, since lines come in table order: the
// line of a row whose key comes twice finds its row even when the other's line is
// missing. A line whose key no row has is skipped with one reader message, and so is a
// further line of a key whose rows are all read, saying which lines were kept.
// A line with a bad decimal leaves its row at the default with one message; any
// other fault does so as well, or ends the rows with false under StopOnFault. A
// row without a line gets its default with one message at the end of the rows, which
// says which of the rows of its key it is where several share it.
// Every message marks the project modified.
// afterRow reads the lines that follow a row's line (sub-element lines). A line
// that no row has is first offered to it again for the last row read, so that an
// unknown line between a row and its sub-element lines costs only itself; what it
// does not take is an unknown line.
// A line of a former key goes to the row of its current key.
bool ReadItemsByKey(TDataItems &items, std::size_t first = 1, TReadRecovery recovery = TReadRecovery::DefaultOnFault,
                    const TAfterRowRead &afterRow = {}, std::span<const TFormerKey> formerKeys = {});

// ReadElementItems with the rows read by key: the element block's head, then
// rows 1.. as above. False when the element cannot be read.
bool ReadElementItemsByKey(TTreeElement &element, TDataItems &items,
                           TReadRecovery recovery = TReadRecovery::StopOnFault, const TAfterRowRead &afterRow = {},
                           std::span<const TFormerKey> formerKeys = {});

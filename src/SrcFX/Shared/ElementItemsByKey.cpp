#include "SrcFX/Shared/ElementItemsByKey.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <algorithm>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

bool IsBlockFrame(std::string_view line)
{
    const std::string_view t = Trim(line);
    return t.starts_with("BEGIN ") || t.starts_with("END ");
}

// Which row a line goes to: an unread row with its key (Pick says which of several).
// Lines in table order need no lookup; after a missing or misplaced line the rows are
// looked up by key.
class TUnreadRows {
public:
    // The rows are `first` up to the end row that closes the table.
    TUnreadRows(const TDataItems &items, std::size_t first)
        : Items(items), First(first), End(items.size() - (!items.empty() && items.back().IsEnd() ? 1 : 0)), Low(first)
    {}

    bool IsRow(std::size_t row) const { return row >= First && row < End; }
    std::size_t FirstRow() const { return First; }
    std::size_t EndRow() const { return End; }
    std::size_t FirstUnread() const { return Low; }
    // Whether every row before `row` is read and none after it: then the lines are
    // read in table order without a lookup.
    bool ReadJustBefore(std::size_t row) const { return row == Low && AheadCount == 0; }
    // The rows from Low up to `row` read in table order (ReadJustBefore(Low) holds).
    void ReadUpTo(std::size_t row) { Low = row; }
    bool IsRead(std::size_t row) const { return row < Low || (!Ahead.empty() && Ahead[row]); }

    // The unread row of the key that the line stands for: the expected row when every
    // row before it is read, else looked up (Pick). linesLeft counts the block's lines of
    // the key from this one on.
    template <class Count> std::size_t Find(std::string_view key, std::size_t expected, Count linesLeft)
    {
        if (IsRow(expected) && expected == Low && Items[expected].Key == key)
            return expected;
        return Pick(key, expected, linesLeft);
    }

    // The rows of the key in table order, read or not.
    std::vector<std::size_t> RowsOfKey(std::string_view key)
    {
        std::vector<std::size_t> rows;
        ForEachRowOfKey(key, [&](std::size_t row) { rows.push_back(row); });
        return rows;
    }

    // Rows read in table order only move Low; a row read ahead of it is marked.
    void MarkRead(std::size_t row)
    {
        if (row != Low) {
            if (Ahead.empty())
                Ahead.assign(Items.size(), 0);
            Ahead[row] = 1;
            ++AheadCount;
            return;
        }
        ++Low;
        for (; AheadCount > 0 && Low < End && Ahead[Low]; ++Low)
            --AheadCount;
    }

private:
    // The rows of a key that several share take its lines in file order while there are
    // as many lines left as unread rows. With fewer, some line is missing, and the order
    // of the lines tells which: they come in table order, so the line stands for the
    // first unread row after the row read last (`next`), or, behind all of them, for the
    // nearest one before it.
    template <class Count> std::size_t Pick(std::string_view key, std::size_t next, Count linesLeft)
    {
        std::size_t firstUnread = kNoRow, after = kNoRow, before = kNoRow, unread = 0;
        ForEachRowOfKey(key, [&](std::size_t row) {
            if (IsRead(row))
                return;
            ++unread;
            if (firstUnread == kNoRow)
                firstUnread = row;
            if (row >= next && after == kNoRow)
                after = row;
            else if (row < next)
                before = row;
        });
        if (unread <= 1 || linesLeft() >= unread)
            return firstUnread;
        return after != kNoRow ? after : before;
    }

    // Looked up in a hash table of the keys, built once, when a line comes out of order:
    // a damaged file has many such lines, and comparing each with every row's key would
    // cost as much as the rest of the read. Open addressing with the rows inserted in
    // table order, so that the rows of one key are met in table order.
    template <class Visit> void ForEachRowOfKey(std::string_view key, Visit visit)
    {
        if (Slots.empty())
            BuildSlots();
        const std::size_t mask = Slots.size() - 1;
        const std::size_t hash = std::hash<std::string_view>{}(key);
        for (std::size_t at = hash & mask; Slots[at].Row != kNoRow; at = (at + 1) & mask) {
            const TSlot &s = Slots[at];
            if (s.Hash == hash && Items[s.Row].Key == key)
                visit(s.Row);
        }
    }

    void BuildSlots()
    {
        std::size_t size = 16;
        while (size < 2 * (End - First))
            size *= 2;
        Slots.assign(size, TSlot{0, kNoRow});
        for (std::size_t row = First; row < End; ++row) {
            const std::size_t hash = std::hash<std::string_view>{}(Items[row].Key);
            std::size_t at = hash & (size - 1);
            while (Slots[at].Row != kNoRow)
                at = (at + 1) & (size - 1);
            Slots[at] = {hash, row};
        }
    }

    struct TSlot {
        std::size_t Hash;
        std::size_t Row; // kNoRow: empty
    };

    const TDataItems &Items;
    std::size_t First;
    std::size_t End;
    std::size_t Low;                  // the first unread row
    std::vector<unsigned char> Ahead; // rows read after Low, by row (empty: none yet)
    std::size_t AheadCount = 0;       // of them, the rows after Low
    std::vector<TSlot> Slots;         // the rows by the hash of their key (empty: not yet needed)
};

void SkipUnknownLine(std::string_view line)
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    TDataIO::NoteSkippedLine(line);
    ++ProjectFileLineIndex;
}

// A fault met reading the row or the lines after it, under the recovery of
// TDataIO::ReadItems: noted, and the row keeps its default, or the rows end (false).
bool KeepDefault(TDataItem &row, const EProjectRead &e, TReadRecovery recovery)
{
    TDataIO::NoteReadFault(e);
    if (e.Kind == TReadErrorKind::Other && recovery == TReadRecovery::StopOnFault)
        return false;
    TDataIO::SetDefault(row);
    return true;
}

// The line at the cursor as the row's (its key may be a former one), a fault kept as
// KeepDefault says.
bool ReadRowLine(TDataItem &row, std::string_view value, TReadRecovery recovery)
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    ++ProjectFileLineIndex;
    try {
        TDataIO::ReadItemValue(row, value);
    } catch (const EProjectRead &e) {
        return KeepDefault(row, e, recovery);
    }
    return true;
}

// "the 2nd of 2 lines of the key, after <key of the row before>": which of the rows of
// one key a message is about.
std::string WhichOfKeyRows(const TDataItems &items, const std::vector<std::size_t> &rows, std::size_t row,
                           std::size_t first)
{
    const auto at = std::find(rows.begin(), rows.end(), row);
    const std::string before = row > first ? std::string(items[row - 1].Key) : std::string("NAME");
    return FillIn(GetLngText("READ_OneOfKeyRows"),
                  {IntToText(int(at - rows.begin()) + 1), IntToText(int(rows.size())), before});
}

// A further line of a key whose rows are all read: skipped, and the message says which
// lines were kept.
void SkipRepeatedLine(const TDataItems &items, const std::vector<std::size_t> &rows, std::string_view value)
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    std::string kept;
    for (std::size_t row : rows)
        kept += (kept.empty() ? "" : ", ") +
                FillIn(GetLngText("READ_QuotedValue"), {QuotedFileText(TDataIO::ValueToText(items[row]))});
    const std::string_view key = items[rows.front()].Key;
    TDataIO::NoteSkipped(ReaderMessage(rows.size() == 1 ? "READ_RepeatedEntry" : "READ_RepeatedEntryRows",
                                       {key, QuotedFileText(Trim(value)), kept}));
    ++ProjectFileLineIndex;
}

// The lines after the row (sub-element lines), a fault kept as KeepDefault says.
bool ReadAfterRow(const TAfterRowRead &afterRow, TDataItem &row, TReadRecovery recovery)
{
    try {
        afterRow(row);
    } catch (const EProjectRead &e) {
        return KeepDefault(row, e, recovery);
    }
    return true;
}

// Where a read of rows in table order ended: the first row whose line is not at the
// cursor, unless a fault ends the rows.
struct TInTableOrder {
    std::size_t Next;
    bool GoOn;
};

// Rows `row`.. read as TDataIO::ReadItems reads them while each line at the cursor
// is its row's: a block in table order is read in full here.
TInTableOrder ReadInTableOrder(TDataItems &items, std::size_t row, std::size_t end, TReadRecovery recovery,
                               const TAfterRowRead &afterRow)
{
    for (; row < end; ++row) {
        try {
            if (!TDataIO::ReadItemAtCursor(items[row]))
                return {row, true};
        } catch (const EProjectRead &e) {
            if (!KeepDefault(items[row], e, recovery))
                return {row, false};
        }
        if (afterRow) {
            try {
                afterRow(items[row]);
            } catch (const EProjectRead &e) {
                if (!KeepDefault(items[row], e, recovery))
                    return {row, false};
            }
        }
    }
    return {row, true};
}

// The reader's own "entry expected" message for the row, offered the line that
// ends the block; the cursor stays on that line. Of the rows of a key that several
// share, the message names which one.
void DefaultMissingRow(TDataItems &items, std::size_t i, TUnreadRows &rows)
{
    TDataItem &row = items[i];
    const int stop = ProjectFileLineIndex;
    try {
        if (TDataIO::ReadItemAtCursor(row)) {
        } else if (const std::vector<std::size_t> same = rows.RowsOfKey(row.Key); same.size() > 1) {
            TDataIO::NoteReadFault(
                TReadErrorKind::MissingEntry,
                ReaderMessage("READ_EntryMissingOfRows", {row.Key, WhichOfKeyRows(items, same, i, rows.FirstRow())}));
        } else {
            TDataIO::NoteMissingItem(row);
        }
    } catch (const EProjectRead &e) {
        TDataIO::NoteReadFault(e);
    }
    ProjectFileLineIndex = stop;
    TDataIO::SetDefault(row);
}

// The block's lines of the key from the cursor on.
std::size_t LinesOfKeyLeft(std::string_view key)
{
    std::size_t n = 0;
    for (int i = ProjectFileLineIndex; i < ProjectFileLineCount() && !IsBlockFrame(ProjectFileLines[i]); ++i) {
        std::string_view k, v;
        n += SplitKeyView(ProjectFileLines[i], k, v) && k == key;
    }
    return n;
}

// The row the key of a line stands for: its own, or for a key this program wrote
// before, the row of the key that took its place (kNoRow: none).
std::size_t RowOfLine(TUnreadRows &rows, std::string_view key, std::size_t next, std::span<const TFormerKey> former)
{
    const std::size_t row = rows.Find(key, next, [key] { return LinesOfKeyLeft(key); });
    if (row != kNoRow)
        return row;
    for (const TFormerKey &f : former)
        if (key == f.Former)
            return rows.Find(f.Current, next, [] { return std::size_t(1); });
    return kNoRow;
}

} // namespace

bool ReadItemsByKey(TDataItems &items, std::size_t first, TReadRecovery recovery, const TAfterRowRead &afterRow,
                    std::span<const TFormerKey> formerKeys)
{
    TUnreadRows rows(items, first);
    std::size_t next = first; // the row after the last one read
    for (;;) {
        // While every row before the expected one is read, the lines are read in table
        // order; any other line is looked up.
        if (rows.ReadJustBefore(next)) {
            const TInTableOrder read = ReadInTableOrder(items, next, rows.EndRow(), recovery, afterRow);
            if (!read.GoOn)
                return false;
            rows.ReadUpTo(read.Next);
            next = read.Next;
        }
        SkipCommentLines();
        if (ProjectFileLineIndex >= ProjectFileLineCount())
            break;
        const std::string_view line = ProjectFileLines[ProjectFileLineIndex];
        if (IsBlockFrame(line))
            break;
        std::string_view key, value;
        const bool keyed = SplitKeyView(line, key, value);
        const std::size_t row = keyed ? RowOfLine(rows, key, next, formerKeys) : kNoRow;
        if (row != kNoRow) {
            if (!ReadRowLine(items[row], value, recovery))
                return false;
            rows.MarkRead(row);
            next = row + 1;
            if (afterRow && !ReadAfterRow(afterRow, items[row], recovery))
                return false;
            continue;
        }
        // Sub-element lines of the last row read may follow an unknown line.
        const int at = ProjectFileLineIndex;
        if (next > first && afterRow) {
            if (!ReadAfterRow(afterRow, items[next - 1], recovery))
                return false;
            if (ProjectFileLineIndex != at)
                continue;
        }
        if (const std::vector<std::size_t> same = keyed ? rows.RowsOfKey(key) : std::vector<std::size_t>();
            !same.empty())
            SkipRepeatedLine(items, same, value);
        else
            SkipUnknownLine(line);
    }
    for (std::size_t i = rows.FirstUnread(); rows.IsRow(i); ++i)
        if (!rows.IsRead(i))
            DefaultMissingRow(items, i, rows);
    return true;
}

bool ReadElementItemsByKey(TTreeElement &element, TDataItems &items, TReadRecovery recovery,
                           const TAfterRowRead &afterRow, std::span<const TFormerKey> formerKeys)
{
    ReadElementHead(element, items);
    return ReadItemsByKey(items, 1, recovery, afterRow, formerKeys);
}

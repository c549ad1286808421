#pragma once
// The values of an element: per row of its kind's table a flag, an integer, a
// text or (for an array row) its texts, as the row's type keeps it. Where each
// row's value lies is the kind's layout, made once from the kind's rows and
// shared by all its elements. Two elements' values compare equal when every
// row holds the same.
//
// The values carry an edit mark: every access that can change a value (the non-const
// accessors, an assignment, and the element's table when its rows are used for change)
// sets it, so that a recalculation knows an element was edited without comparing its
// texts. A non-const accessor marks its row alone, so that the recalculation checks and
// converts that row only; the other ways mark every row. A second mark of the same kind
// gathers the rows changed since another element last took them over (an editor's
// working copy), so that the takeover compares those rows alone.
#include "SrcBA/UBTdataIO.h"
#include "platform/base/Assert.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

class TValueLayout {
public:
    TValueLayout() = default;
    // A slot per row of `rows` (the end row excluded) of the storage its type keeps;
    // each pair (row, first) makes `row` keep its text in the text of row `first`.
    explicit TValueLayout(const TDataItems &rows, std::span<const std::pair<int, int>> sharedTexts = {});

    struct TSlot {
        TValueStorage Storage;
        int32_t Index; // into the values of that storage
    };
    int RowCount() const { return static_cast<int>(Slots.size()); }
    const TSlot &Slot(int row) const
    {
        SONITUS_ASSERT(row >= 0 && row < RowCount());
        return Slots[static_cast<std::size_t>(row)];
    }
    std::size_t Count(TValueStorage storage) const { return Counts[static_cast<std::size_t>(storage)]; }
    // The array length of an array row, 0 for any other.
    int ArrayLength(int row) const;

private:
    std::vector<TSlot> Slots;
    std::vector<int> ArrayLengths; // by Texts slot
    std::size_t Counts[4] = {};
};

class TElementValues {
public:
    TElementValues() = default;
    // Every value empty, 0 or off (not the defaults: TDataIO::SetDefaults sets those).
    explicit TElementValues(const TValueLayout &layout);

    std::string &Text(int row) { return TextValues[IndexToChange(row, TValueStorage::Text)]; }
    const std::string &Text(int row) const { return TextValues[Index(row, TValueStorage::Text)]; }
    int &Int(int row) { return IntValues[IndexToChange(row, TValueStorage::Int)]; }
    int Int(int row) const { return IntValues[Index(row, TValueStorage::Int)]; }
    bool &Flag(int row) { return FlagValues[IndexToChange(row, TValueStorage::Flag)].Value; }
    bool Flag(int row) const { return FlagValues[Index(row, TValueStorage::Flag)].Value; }
    std::vector<std::string> &Texts(int row) { return ArrayValues[IndexToChange(row, TValueStorage::Texts)]; }
    const std::vector<std::string> &Texts(int row) const { return ArrayValues[Index(row, TValueStorage::Texts)]; }

    // Whether a value may have changed since the mark was last cleared; new and
    // assigned values are marked.
    bool Edited() const { return Mark.On || !Mark.Rows.empty(); }
    // Whether any row may have changed (not only the rows EditedRows names).
    bool AllEdited() const { return Mark.On; }
    // Without AllEdited: the rows changed through their accessors, in no order, a row
    // possibly more than once.
    std::span<const int32_t> EditedRows() const { return Mark.Rows; }
    void MarkEdited()
    {
        Mark.MarkAll();
        Untaken.MarkAll();
    }
    // A row changed other than through its accessor (a control read into it).
    void NoteEdited(int row)
    {
        Mark.Note(row);
        Untaken.Note(row);
    }
    void ClearEdited() { Mark.Clear(); }

    // The storage a table row binds to. Binding is no edit: a table that hands out its
    // rows for change marks the values itself.
    TItemText Storage(int row)
    {
        TItemText text;
        Bind(row, text);
        return text;
    }
    // The same, put into `text` in place.
    void Bind(int row, TItemText &text)
    {
        SONITUS_ASSERT(Layout);
        const TValueLayout::TSlot &slot = Layout->Slot(row);
        const auto i = static_cast<std::size_t>(slot.Index);
        switch (slot.Storage) {
        case TValueStorage::Flag: text = &FlagValues[i].Value; return;
        case TValueStorage::Int: text = &IntValues[i]; return;
        case TValueStorage::Text: text = &TextValues[i]; return;
        case TValueStorage::Texts: text = &ArrayValues[i]; return;
        }
    }

    // Takes what changed in `other` (of the same layout) since it was last taken over,
    // every row compared where that is not known (or `compareAll`), marking only the rows whose value
    // differs: an editor's working copy taken over is checked and converted where it
    // changed. `other` then holds nothing untaken.
    void TakeChangesOf(TElementValues &other, bool compareAll = false)
    {
        SONITUS_ASSERT(Layout && Layout == other.Layout);
        if (compareAll || other.Untaken.On) {
            for (int row = 0; row < Layout->RowCount() && !Mark.On; ++row)
                if (!SameAt(row, other))
                    Mark.Note(row);
            if (Mark.On)
                TakeAll(other);
            else
                for (const int32_t row : Mark.Rows)
                    TakeAt(row, other);
        } else {
            for (const int32_t row : other.Untaken.Rows)
                if (!SameAt(row, other)) {
                    TakeAt(row, other);
                    Mark.Note(row);
                }
        }
        other.Untaken.Clear();
    }
    // The values were just made as a copy of `source` and changed since in places: only
    // the rows that differ from it count as edited, and as not yet taken over.
    void NoteDifferencesFrom(const TElementValues &source)
    {
        SONITUS_ASSERT(Layout && Layout == source.Layout);
        ClearEdited();
        Untaken.Clear();
        for (int row = 0; row < Layout->RowCount() && !Mark.On; ++row)
            if (!SameAt(row, source))
                NoteEdited(row);
    }

    bool operator==(const TElementValues &other) const
    {
        return FlagValues == other.FlagValues && IntValues == other.IntValues && TextValues == other.TextValues &&
               ArrayValues == other.ArrayValues;
    }

private:
    // f(this value, the other's value) for the slot of `row`, whatever its storage.
    template <class F> bool AtSlot(int row, const TElementValues &other, F f) const
    {
        const TValueLayout::TSlot &slot = Layout->Slot(row);
        const auto i = static_cast<std::size_t>(slot.Index);
        auto &self = const_cast<TElementValues &>(*this);
        switch (slot.Storage) {
        case TValueStorage::Flag: return f(self.FlagValues[i], other.FlagValues[i]);
        case TValueStorage::Int: return f(self.IntValues[i], other.IntValues[i]);
        case TValueStorage::Text: return f(self.TextValues[i], other.TextValues[i]);
        case TValueStorage::Texts: return f(self.ArrayValues[i], other.ArrayValues[i]);
        }
        return false;
    }
    bool SameAt(int row, const TElementValues &other) const
    {
        return AtSlot(row, other, [](const auto &mine, const auto &theirs) { return mine == theirs; });
    }
    void TakeAt(int row, const TElementValues &other)
    {
        AtSlot(row, other, [](auto &mine, const auto &theirs) {
            mine = theirs;
            return true;
        });
    }
    // Every value copied in place: a table bound to these values stays bound.
    void TakeAll(const TElementValues &other)
    {
        std::copy(other.FlagValues.begin(), other.FlagValues.end(), FlagValues.begin());
        std::copy(other.IntValues.begin(), other.IntValues.end(), IntValues.begin());
        std::copy(other.TextValues.begin(), other.TextValues.end(), TextValues.begin());
        std::copy(other.ArrayValues.begin(), other.ArrayValues.end(), ArrayValues.begin());
    }
    std::size_t IndexToChange(int row, TValueStorage storage)
    {
        const std::size_t i = Index(row, storage);
        NoteEdited(row);
        return i;
    }
    std::size_t Index(int row, TValueStorage storage) const
    {
        SONITUS_ASSERT(Layout);
        const TValueLayout::TSlot &slot = Layout->Slot(row);
        SONITUS_ASSERT(slot.Storage == storage);
        return static_cast<std::size_t>(slot.Index);
    }

    // A bool that the table can point to (a vector of bool has no addressable elements).
    struct TFlag {
        bool Value = false;
        bool operator==(const TFlag &) const = default;
    };
    // On for new values; a copy or an assignment is marked whatever its source was.
    // Beyond MaxRows marked one by one (an editor that shows new results in some sixty rows
    // stays below), every row counts as changed.
    struct TEditMark {
        static constexpr std::size_t MaxRows = 128;
        bool On = true;
        std::vector<int32_t> Rows;
        TEditMark() = default;
        TEditMark(const TEditMark &) {}
        TEditMark &operator=(const TEditMark &)
        {
            On = true;
            Rows.clear();
            return *this;
        }
        void MarkAll()
        {
            On = true;
            Rows.clear();
        }
        void Clear()
        {
            On = false;
            Rows.clear();
        }
        void Note(int row)
        {
            if (On || (!Rows.empty() && Rows.back() == row))
                return;
            if (Rows.size() == MaxRows)
                MarkAll();
            else
                Rows.push_back(row);
        }
    };
    const TValueLayout *Layout = nullptr;
    TEditMark Mark;
    TEditMark Untaken; // the rows changed since another element took these values over
    std::vector<TFlag> FlagValues;
    std::vector<int> IntValues;
    std::vector<std::string> TextValues;
    std::vector<std::vector<std::string>> ArrayValues;
};

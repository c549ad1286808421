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
// converts that row only; the other ways mark every row.
#include "SrcBA/UBTdataIO.h"
#include "platform/base/Assert.h"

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
        Mark.On = true;
        Mark.Rows.clear();
    }
    void ClearEdited()
    {
        Mark.On = false;
        Mark.Rows.clear();
    }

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

    // Takes the values of `other` (of the same layout), marking only the rows whose value
    // differs: an editor's working copy taken over is checked and converted where it
    // changed.
    void TakeChanged(const TElementValues &other)
    {
        SONITUS_ASSERT(Layout && Layout == other.Layout);
        for (int row = 0; row < Layout->RowCount() && !Mark.On; ++row)
            if (!SameAt(row, other))
                Mark.Note(row);
        if (Mark.On) {
            FlagValues = other.FlagValues;
            IntValues = other.IntValues;
            TextValues = other.TextValues;
            ArrayValues = other.ArrayValues;
            return;
        }
        for (const int32_t row : Mark.Rows)
            TakeAt(row, other);
    }

    bool operator==(const TElementValues &other) const
    {
        return FlagValues == other.FlagValues && IntValues == other.IntValues && TextValues == other.TextValues &&
               ArrayValues == other.ArrayValues;
    }

private:
    // f(this value, the other's value) for the slot of `row`, whatever its storage.
    template <class F> bool AtSlot(int row, const TElementValues &other, F f)
    {
        const TValueLayout::TSlot &slot = Layout->Slot(row);
        const auto i = static_cast<std::size_t>(slot.Index);
        switch (slot.Storage) {
        case TValueStorage::Flag: return f(FlagValues[i], other.FlagValues[i]);
        case TValueStorage::Int: return f(IntValues[i], other.IntValues[i]);
        case TValueStorage::Text: return f(TextValues[i], other.TextValues[i]);
        case TValueStorage::Texts: return f(ArrayValues[i], other.ArrayValues[i]);
        }
        return false;
    }
    bool SameAt(int row, const TElementValues &other)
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
    std::size_t IndexToChange(int row, TValueStorage storage)
    {
        const std::size_t i = Index(row, storage);
        if (!Mark.On)
            Mark.Note(row);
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
    // Beyond a few rows marked one by one, every row counts as changed.
    struct TEditMark {
        static constexpr std::size_t MaxRows = 32;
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
        void Note(int row)
        {
            if (!Rows.empty() && Rows.back() == row)
                return;
            if (Rows.size() == MaxRows) {
                On = true;
                Rows.clear();
                return;
            }
            Rows.push_back(row);
        }
    };
    const TValueLayout *Layout = nullptr;
    TEditMark Mark;
    std::vector<TFlag> FlagValues;
    std::vector<int> IntValues;
    std::vector<std::string> TextValues;
    std::vector<std::vector<std::string>> ArrayValues;
};

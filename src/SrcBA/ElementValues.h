#pragma once
// The values of an element: per row of its kind's table a flag, an integer, a
// text or (for an array row) its texts, as the row's type keeps it. Where each
// row's value lies is the kind's layout, made once from the kind's rows and
// shared by all its elements. Two elements' values compare equal when every
// row holds the same.
//
// The values carry an edit mark: every access that can change a value (the non-const
// accessors, the storage a table binds to, an assignment) sets it, so that a
// recalculation knows an element was edited without comparing its texts.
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
    bool Edited() const { return Mark.On; }
    void MarkEdited() { Mark.On = true; }
    void ClearEdited() { Mark.On = false; }

    // The storage a table row binds to (the table may change the value: marked).
    TItemText Storage(int row)
    {
        SONITUS_ASSERT(Layout);
        Mark.On = true;
        const TValueLayout::TSlot &slot = Layout->Slot(row);
        const auto i = static_cast<std::size_t>(slot.Index);
        switch (slot.Storage) {
        case TValueStorage::Flag: return &FlagValues[i].Value;
        case TValueStorage::Int: return &IntValues[i];
        case TValueStorage::Text: return &TextValues[i];
        case TValueStorage::Texts: return &ArrayValues[i];
        }
        return {};
    }

    bool operator==(const TElementValues &other) const
    {
        return FlagValues == other.FlagValues && IntValues == other.IntValues && TextValues == other.TextValues &&
               ArrayValues == other.ArrayValues;
    }

private:
    std::size_t IndexToChange(int row, TValueStorage storage)
    {
        Mark.On = true;
        return Index(row, storage);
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
    struct TEditMark {
        bool On = true;
        TEditMark() = default;
        TEditMark(const TEditMark &) {}
        TEditMark &operator=(const TEditMark &)
        {
            On = true;
            return *this;
        }
    };
    const TValueLayout *Layout = nullptr;
    TEditMark Mark;
    std::vector<TFlag> FlagValues;
    std::vector<int> IntValues;
    std::vector<std::string> TextValues;
    std::vector<std::vector<std::string>> ArrayValues;
};

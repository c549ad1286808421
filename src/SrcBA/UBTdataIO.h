#pragma once
// Data items: one row per value of an element. The row table drives the
// project-file lines, the defaults, the range check, the text-to-number
// conversion and (in the editors) the control binding.
//
// An element kind declares its table as data: a static array of
// TDataItemDef rows naming the element member that stores the value and the
// numeric-twin member that receives its number, and builds its runtime
// table with BuildDataItems (one loop). Rows are addressed by position:
// two rows may share a key.
//
//   struct TNumericData_X { long double V1 = 0; int TYP = 0; };
//   class TData_X : public TTreeElement {
//   public:
//       std::string NAME, V1; int TYP = 0;
//       TNumericData_X Numeric;
//       TDataItems Items;
//       void InitDataItems() { BuildDataItems(Items, std::span(kRowsX), *this, &Numeric); }
//   };
//   const TDataItemDef<TData_X, TNumericData_X> kRowsX[] = {
//       {"NAME", "X: Name", DIT_TEXT, LngDefault("X"), "?", "?", &TData_X::NAME, {}, CK_EDIT},
//       {"V1", "X: Volume", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_X::V1, &TNumericData_X::V1, CK_EDIT},
//       {"TYP", "X: Type", DIT_COMBO, "0", "-1", "3", &TData_X::TYP, &TNumericData_X::TYP, CK_COMBOBOX},
//   };
//
// The rows point into the element: a copied element must build its table
// again (InitDataItems) before it is used.

#include "calc/CalcConstants.h"
#include "platform/base/LineList.h"
#include "platform/base/SharedText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class TControl;

enum DataItemType : uint8_t {
    DIT_END = 0,
    DIT_CHECK = 1,     // switch: bool
    DIT_COMBO = 2,     // combo-box index: int
    DIT_RADIO = 3,     // radio-group index: int
    DIT_INT = 4,       // integer set by code: int
    DIT_INTTEXT = 5,   // integer typed as text: string -> int
    DIT_DECIMAL = 6,   // decimal typed as text: string -> long double
    DIT_TEXT = 7,      // one-line text
    DIT_MEMO = 8,      // multi-line text
    DIT_INTARRAY = 12, // Count strings -> ints
    DIT_DECARRAY = 13, // Count strings -> long doubles
    DIT_TEXTARRAY = 14 // Count strings
};

enum ControlKind : int {
    CK_NONE = 0,
    CK_EDIT = 1,
    CK_CHECKBOX = 2,
    CK_RADIOGROUP = 4,
    CK_COMBOBOX = 5,
    CK_GRIDCELL = 6,
    CK_MEMO = 8
};

// Flag bit 0: an empty decimal text is allowed, is not range-tested and
// converts to EmptyDecimalValue (calc/CalcConstants.h).
constexpr int DIF_EMPTY_ALLOWED = 1;

// Where a row keeps its value (by type: bool for 1, int for 2-4, string for
// 5-8, Count strings for 12-14) and where its number goes.
using TItemText = std::variant<std::monostate, bool *, int *, std::string *, std::vector<std::string> *>;
using TItemNumber =
    std::variant<std::monostate, bool *, int *, long double *, std::vector<int> *, std::vector<long double> *>;

// The control a row is bound to (not owned), used as a TControl *. Every binding (a
// control put into a row, by assignment or by copying a bound row) is counted, so that
// a table seen unbound is known to stay unbound until the next binding anywhere.
class TRowControl {
  public:
    TRowControl() = default;
    TRowControl(TControl *control) : P(control) { Count(); }
    TRowControl(const TRowControl &other) : P(other.P) { Count(); }
    TRowControl &operator=(const TRowControl &other)
    {
        P = other.P;
        Count();
        return *this;
    }
    TRowControl &operator=(TControl *control)
    {
        P = control;
        Count();
        return *this;
    }
    operator TControl *() const { return P; }
    TControl *operator->() const { return P; }
    TControl *get() const { return P; }
    // How many bindings the program has made so far.
    static uint64_t Bindings() { return BindingCount.load(std::memory_order_relaxed); }

  private:
    void Count()
    {
        if (P)
            BindingCount.fetch_add(1, std::memory_order_relaxed);
    }
    TControl *P = nullptr;
    static inline std::atomic<uint64_t> BindingCount{0};
};

// What a row has in common with the same row in every element of its kind, set
// while the kind's prototype table is built (RowPrototype): kept once (equal ones
// are one copy, never freed), so the per-element copy of a table copies a pointer
// per row and no text. A language change builds a new prototype with new texts;
// tables built before keep theirs. Change it through the Set... functions below,
// which point the row at a description with the change.
struct TDataItemDescr {
    int Index = 0;
    TSharedText Description;
    TSharedText Default;
    TSharedText Min = "?";
    TSharedText Max = "?";
    // Min and Max as numbers, converted once for the range check (NaN: that side is open).
    long double MinValue = std::numeric_limits<long double>::quiet_NaN();
    long double MaxValue = std::numeric_limits<long double>::quiet_NaN();
    int ControlKind = CK_NONE;
    int Vertical = 0;
    int Flags = 0;
};

// One row of an element's table: 64 bytes, so that a small kind's table is a
// small allocation and a large one touches little memory when it is copied.
struct TDataItem {
    TSharedText Key; // empty in the end row
    const TDataItemDescr *Descr = EmptyDescr();
    TItemText Text;
    TItemNumber Number;
    TRowControl Control; // not owned; set by an editor's binding
    int16_t Count = 0;
    int16_t Col = 0;
    int16_t Row = 0;
    DataItemType Type = DIT_END;

    int Index() const { return Descr->Index; }
    const TSharedText &Description() const { return Descr->Description; }
    const TSharedText &Default() const { return Descr->Default; }
    const TSharedText &Min() const { return Descr->Min; }
    const TSharedText &Max() const { return Descr->Max; }
    long double MinValue() const { return Descr->MinValue; }
    long double MaxValue() const { return Descr->MaxValue; }
    int ControlKind() const { return Descr->ControlKind; }
    int Vertical() const { return Descr->Vertical; }
    int Flags() const { return Descr->Flags; }
    bool IsEnd() const { return Key.empty(); }

    static const TDataItemDescr *EmptyDescr();
};
static_assert(sizeof(TDataItem) <= 64);

// The row's description changed by `change`, as one shared copy.
void ChangeItemDescr(TDataItem &row, const std::function<void(TDataItemDescr &)> &change);
void SetItemDefault(TDataItem &row, std::string_view text);
void SetItemDescription(TDataItem &row, std::string_view text);

using TDataItems = std::vector<TDataItem>;

// A default given as a language key is looked up when the table is built.
struct TItemDefault {
    constexpr TItemDefault(const char *text) : Text(text), FromLanguage(false) {}
    constexpr TItemDefault(const char *text, bool fromLanguage) : Text(text), FromLanguage(fromLanguage) {}
    const char *Text;
    bool FromLanguage;
};
constexpr TItemDefault LngDefault(const char *key) { return TItemDefault(key, true); }

template <class E>
using TTextMember = std::variant<std::monostate, bool E::*, int E::*, std::string E::*, std::vector<std::string> E::*>;
template <class N>
using TNumberMember =
    std::variant<std::monostate, bool N::*, int N::*, long double N::*, std::vector<int> N::*, std::vector<long double> N::*>;

// One row of an element kind's table, as the kind declares it.
template <class E, class N> struct TDataItemDef {
    const char *Key;
    const char *DescrKey; // language key of the description
    int Type;
    TItemDefault Default;
    const char *Min;
    const char *Max;
    TTextMember<E> Text;
    TNumberMember<N> Number = {};
    int ControlKind = CK_NONE;
    int Col = 0;
    int Row = 0;
    int Flags = 0;
    int Count = 1;
    int Vertical = 0;
};

// Appends one row (index = current row count); the description is the
// language text of descrKey. Arrays get their storage sized to count.
void AddDataItem(TDataItems &items, const char *key, const char *descrKey, int type, int count,
                 const std::string &defaultText, const char *min, const char *max, TItemText text,
                 TItemNumber number, int controlKind, int col, int row, int vertical, int flags);
// Sets the bound texts of a row ("?" or any text that is no number: open) and their numbers;
// a null bound keeps the row's.
void SetItemBounds(TDataItem &row, const char *min, const char *max);
// Appends the end row.
void CloseDataItems(TDataItems &items);
std::string DefaultText(const TItemDefault &d);

// Points `storage` at the member of `object` that `member` names (none: unbound).
// The row is written in place, one jump on the member's alternative: building the
// variant aside and copying it in stalls the per-element table build.
template <class V, class M, class O> void BindMember(V &storage, const M &member, O *object)
{
    std::visit(
        [&](auto m) {
            if constexpr (std::is_member_object_pointer_v<decltype(m)>)
                if (object) {
                    storage = &(object->*m);
                    return;
                }
            storage = std::monostate{};
        },
        member);
}

// The rows of a kind's table with their descriptions and defaults looked up
// and no storage bound, built once per language by `build` and kept under
// `key` (the kind's row array). Texts changed in the language file while the
// program runs show in new tables after the next start.
const TDataItems &RowPrototype(const void *key, const std::function<void(TDataItems &)> &build);
// A number binding of a prototype row moved from the twin it was built against to
// another twin of the same type: a member field keeps its offset in the object.
template <class N> TItemNumber RebaseNumber(const TItemNumber &number, const N &from, N &to)
{
    return std::visit(
        [&](auto p) -> TItemNumber {
            if constexpr (std::is_pointer_v<decltype(p)>) {
                const auto offset = reinterpret_cast<const char *>(p) - reinterpret_cast<const char *>(&from);
                return reinterpret_cast<decltype(p)>(reinterpret_cast<char *>(&to) + offset);
            } else {
                return p;
            }
        },
        number);
}

// Sizes the storage of an array row to its count.
void SizeArrayStorage(TDataItem &row);

template <class E, class N>
void BuildDataItems(TDataItems &items, std::span<const TDataItemDef<E, N>> defs, E &element, N *numeric)
{
    items = RowPrototype(defs.data(), [&](TDataItems &rows) {
        for (const auto &d : defs)
            AddDataItem(rows, d.Key, d.DescrKey, d.Type, d.Count, DefaultText(d.Default), d.Min, d.Max, {}, {},
                        d.ControlKind, d.Col, d.Row, d.Vertical, d.Flags);
        CloseDataItems(rows);
    });
    for (size_t i = 0; i < defs.size(); ++i) {
        BindMember(items[i].Text, defs[i].Text, &element);
        BindMember(items[i].Number, defs[i].Number, numeric);
        SizeArrayStorage(items[i]);
    }
}

// A row that a reader loop has just read; element kinds hook in here to read
// the extra lines that follow a row (sub-element lines).
using TAfterRowRead = std::function<void(TDataItem &)>;
// A row that has just been written; appends the lines that follow it.
using TAfterRowWrite = std::function<void(const TDataItem &, TLineList &)>;

// What an element reader does with a fault that is neither a missing line nor
// a bad decimal (a switch that is not 0/1, an integer that does not convert):
// stop (the element cannot be read) or keep the row's default and go on.
enum class TReadRecovery { StopOnFault, DefaultOnFault };

class TDataIO {
public:
    // One row. The index selects an array element where it matters; the
    // single-value types ignore it.
    static void SetDefault(TDataItem &row, int index = 0);
    static std::string ValueToText(const TDataItem &row, int index = 0);
    // The same text put into the open line (the writer builds lines in place).
    static void AppendValueText(const TDataItem &row, TLineList &line);
    // Reads the row's line at the reader's cursor; throws EProjectRead.
    static void ReadItem(TDataItem &row, int index = 0);
    static void TextToValue(TDataItem &row, int index = 0);
    static void CheckRange(const TDataItem &row, bool &valid, int index, std::vector<std::string> &messages);
    // A reader note: to the remark list (and an empty line), project modified.
    static void ShowReadMessage(const std::string &text);

    // The whole table, from row `first` to the end row.
    static void SetDefaults(TDataItems &items, size_t first = 0);
    static void TextToValues(TDataItems &items, int index = 0);
    static void CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages, int index = 0);
    // Reads rows with the element readers' recovery: every fault is noted in
    // the remark list; a missing line keeps the default and is offered to the
    // next row; a bad decimal keeps the default, the line consumed; any other
    // fault ends the rows with false (StopOnFault: the element cannot be
    // read) or is defaulted like a bad decimal.
    static bool ReadItems(TDataItems &items, size_t first = 1, TReadRecovery recovery = TReadRecovery::StopOnFault,
                          const TAfterRowRead &afterRow = {});
    // "<indent>KEY = <value>" per row; with defaults the default texts.
    static void WriteItems(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first = 1,
                           const TAfterRowWrite &afterRow = {});
    static void WriteDefaults(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first = 1);

    // The reverse of InitDataTable: the bound control's state into the row's
    // value (type 8: the memo's lines joined by CR LF); nothing for a row
    // without control or of type 4.
    static void GetFromControl(TDataItem &row, int index = 0);
};

// What one element's table held when it was last checked valid: per row the text
// (or integer) that passed the range check and its number. A later check takes a row
// whose text is unchanged as valid again, and a conversion takes its number, without
// reading the row: both depend on the text and the row's bounds only. The texts are
// compared as they stand, whoever wrote them; a row that failed its check is never
// remembered. The memo points into the element, as its rows do: the owner clears it
// whenever it builds the table anew or changes a row's bounds or storage, and a copy
// starts empty.
class TCheckedRows {
  public:
    TCheckedRows() = default;
    TCheckedRows(const TCheckedRows &) {}
    TCheckedRows &operator=(const TCheckedRows &)
    {
        Clear();
        return *this;
    }

    void Clear();
    // TDataIO::CheckRanges and TDataIO::TextToValues (index 0) of `items`, with the
    // same verdict, messages, numbers and conversion errors.
    void CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages);
    void TextToValues(TDataItems &items);
    // The same, for texts that nobody wrote since this memo's CheckRanges of `items`:
    // a remembered row is not compared again.
    void TextToValuesAsChecked(TDataItems &items);

  private:
    enum TKind : uint8_t { Int, IntText, Decimal, Other };
    static constexpr uint8_t kNothing = 0xFF; // Length of an entry that remembers nothing
    // A recalculation streams through every entry of every element, so an entry is
    // small: addresses are offsets from the table's lowest storage and twin addresses,
    // and a number keeps only the bytes that carry it (10 of an x87 extended's 16).
    using TOffset = uint32_t;
    static constexpr TOffset kNoNumber = UINT32_MAX;
    static constexpr size_t kValueBytes =
        std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
    // Per text length, the bytes of the first 8 and the next 2 characters that belong to it.
    struct TTextMask {
        uint64_t Low;
        uint16_t High;
    };
    static constexpr auto kTextMasks = [] {
        std::array<TTextMask, 11> masks{};
        for (size_t n = 0; n < masks.size(); ++n) {
            masks[n].Low = n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
            masks[n].High = static_cast<uint16_t>(n <= 8 ? 0 : (1u << (8 * (n - 8))) - 1);
        }
        return masks;
    }();
    // A row with a check or a conversion from text.
    struct TEntry {
        TOffset Storage = 0;       // the row's int or text
        TOffset Number = kNoNumber; // its twin field
        uint16_t Row = 0;
        TKind Kind = Other;
        uint8_t Length = kNothing; // of Text; 0 for a remembered integer
        char Text[10] = {}; // zero past Length
        unsigned char Value[kValueBytes] = {}; // the number of the remembered text (or integer)
        template <class T> T Load() const
        {
            T v{};
            std::memcpy(&v, Value, std::min(sizeof(T), sizeof Value));
            return v;
        }
        template <class T> void Store(T v) { std::memcpy(Value, &v, std::min(sizeof(T), sizeof Value)); }
        // A string with room for 10 characters has them readable (libstdc++ never keeps
        // less than 15): they are read at once and the ones past the text masked off.
        bool Holds(const std::string &text) const
        {
            if (Length > sizeof Text || text.size() != Length)
                return false;
            if (text.capacity() < sizeof Text) {
                for (uint8_t i = 0; i < Length; ++i)
                    if (text[i] != Text[i])
                        return false;
                return true;
            }
            uint64_t have0, want0;
            uint16_t have1, want1;
            std::memcpy(&have0, text.data(), 8);
            std::memcpy(&have1, text.data() + 8, 2);
            std::memcpy(&want0, Text, 8);
            std::memcpy(&want1, Text + 8, 2);
            const auto &mask = kTextMasks[Length];
            return ((have0 & mask.Low) ^ want0) == 0 && ((have1 & mask.High) ^ want1) == 0;
        }
        void Remember(const std::string &text, long double value);
    };
    // A switch row: no check, its flag is copied into the twin.
    struct TSwitch {
        TOffset Storage;
        TOffset Number;
    };
    struct TRowPlan;
    static TRowPlan PlanRow(const TDataItem &row);
    // Binds the memo to `items`; false (and nothing bound) when it cannot serve them.
    bool Bind(const TDataItems &items);
    bool BoundTo(const TDataItems &items) const
    {
        return Table && Table == items.data() && TableSize == items.size();
    }
    // True when every row holds what it last passed its check with: what a
    // recalculation meets in all but the edited element.
    bool AllHeld() const;
    const void *StorageOf(TOffset offset) const { return StorageBase + offset; }
    void Convert(TDataItems &items, bool compare);

    std::vector<TEntry> Entries;   // in row order
    std::vector<TSwitch> Switches; // in row order
    const char *StorageBase = nullptr;
    char *NumberBase = nullptr;
    const TDataItem *Table = nullptr;
    size_t TableSize = 0;
    bool JustChecked = false; // the last call was CheckRanges of Table
};

void DropControlBinding(TDataItems &items, uint64_t &unboundAt);

// Writes the row's value into its bound control with the control's change or
// click handler detached; nothing for a row without control or of types 4 and
// 8. Types 5 to 7 go into the grid cell (Col, Row) or an edit; arrays fill the
// cells along the grid row (down the column when Vertical), or put element
// `index` into an edit. A control whose class does not suit the item type is
// an internal error that ends the program.
void InitDataTable(const TDataItem &row, int index = 0);

// What a row of this type keeps its value in: a switch a flag, a list, radio or
// program index an integer, everything else text.
enum class TValueStorage { Flag, Int, Text };
constexpr TValueStorage ValueStorageOf(int type)
{
    if (type == DIT_CHECK)
        return TValueStorage::Flag;
    if (type == DIT_COMBO || type == DIT_RADIO || type == DIT_INT)
        return TValueStorage::Int;
    return TValueStorage::Text;
}

// The text storage of a row of types 5 to 8, or nullptr.
std::string *ItemString(const TDataItem &row);

// The value of the first row with the key, or nullptr (for callers that know
// the key is unique, such as NAME).
const TDataItem *FindDataItem(const TDataItems &items, const std::string &key);

// Memo escaping of the file: CR and LF become the two characters "\r" and
// "\n"; a backslash that would read as the start of such a pair is doubled.
std::string EscapeMemo(const std::string &text);
std::string UnescapeMemo(std::string_view text);

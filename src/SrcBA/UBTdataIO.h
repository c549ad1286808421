#pragma once
// Data items: one row per value of an element. The row table drives the
// project-file lines, the defaults, the range check, the text-to-number
// conversion and (in the editors) the control binding.
//
// A kind declares its rows as data (DataItemRows.h) and keeps their values in a
// TElementValues (ElementValues.h); an element that is being edited, shown or
// reported gets a copy of the kind's table bound to its own values and numeric twin
// (the file rows are written straight from the values). Rows are addressed by
// position: two rows may share a key. The rows point into the element: a copied
// element builds its table again when it is used.
//
// The jobs live apart: the table and its descriptions (UBTdataIO.cpp), the file
// rows (UBTdataIOFile.cpp), the check and conversion (UBTdataIOCheck.cpp) and the
// binding to an editor's controls (UBTdataIOControls.cpp, the only one that needs
// the platform layer).

#include "SrcBA/FormUtils.h"
#include "calc/CalcConstants.h"
#include "platform/base/LineList.h"
#include "platform/base/SharedText.h"

#include <algorithm>
#include <array>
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
class EProjectRead;
class TElementValues;
enum class TReadErrorKind;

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
// Flag bit 1: the calculation may write the row's number (a value it works out unless
// one is typed), so that the number the text gave is put back before a calculation
// that converts only the edited rows.
constexpr int DIF_CALCULATED = 2;

// Where a row keeps its value (by type: bool for 1, int for 2-4, string for
// 5-8, Count strings for 12-14) and where its number goes.
using TItemText = std::variant<std::monostate, bool *, int *, std::string *, std::vector<std::string> *>;
using TItemNumber =
    std::variant<std::monostate, bool *, int *, long double *, std::vector<int> *, std::vector<long double> *>;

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
    // The same for an integer row: truncated, an open side at the integer's limit.
    int MinInt = std::numeric_limits<int>::min();
    int MaxInt = std::numeric_limits<int>::max();
    int ControlKind = CK_NONE;
    // The name of the editor control that shows the row ("" for none).
    TSharedText ControlName;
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
    TControl *Control = nullptr; // not owned; set by an editor's binding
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
    int MinInt() const { return Descr->MinInt; }
    int MaxInt() const { return Descr->MaxInt; }
    int ControlKind() const { return Descr->ControlKind; }
    const TSharedText &ControlName() const { return Descr->ControlName; }
    int Vertical() const { return Descr->Vertical; }
    int Flags() const { return Descr->Flags; }
    bool IsEnd() const { return Key.empty(); }

    static const TDataItemDescr *EmptyDescr();
};
static_assert(sizeof(TDataItem) <= 64);

// The row's description changed by `change`, as one shared copy.
void ChangeItemDescr(TDataItem &row, const std::function<void(TDataItemDescr &)> &change);
// How often a row's description was changed so far in this run (any row of any table): a
// calculation that remembers the count knows its rows' bounds as they were then.
unsigned ItemDescrChanges();
void SetItemDefault(TDataItem &row, std::string_view text);
void SetItemDescription(TDataItem &row, std::string_view text);

using TDataItems = std::vector<TDataItem>;

// A row with every text resolved, as a table builder appends it.
struct TRowFields {
    std::string Key;
    std::string Description;
    int Type = DIT_END;
    int Count = 1;
    std::string Default;
    const char *Min = "?";
    const char *Max = "?";
    TItemNumber Number;
    int ControlKind = CK_NONE;
    std::string ControlName;
    int Col = 0;
    int Row = 0;
    int Vertical = 0;
    int Flags = 0;
};

// Appends one row (index = current row count), bound to no storage.
void AddDataItem(TDataItems &items, const TRowFields &fields);
// Sets the bound texts of a row ("?" or any text that is no number: open) and their numbers;
// a null bound keeps the row's.
void SetItemBounds(TDataItem &row, const char *min, const char *max);
// Appends the end row.
void CloseDataItems(TDataItems &items);
// Drops every row's control binding (the controls are not touched).
void UnbindControls(TDataItems &items);

// The rows of a kind's table with their descriptions and defaults looked up
// and no storage bound, built once per language by `build` and kept under
// `key` (the kind's row array). Texts changed in the language file while the
// program runs show in new tables after the next start.
const TDataItems &RowPrototype(const void *key, const std::function<void(TDataItems &)> &build);
// Sizes the storage of an array row to its count.
void SizeArrayStorage(TDataItem &row);

// A row that a reader loop has just read; element kinds hook in here to read
// the extra lines that follow a row (sub-element lines).
using TAfterRowRead = std::function<void(TDataItem &)>;
// A row that has just been written; appends the lines that follow it.
using TAfterRowWrite = std::function<void(const TDataItem &, TLineList &)>;

// What an element reader does with a fault that is neither a missing line nor
// a bad decimal (a switch that is not 0/1, an integer that does not convert):
// stop (the element cannot be read) or keep the row's default and go on.
enum class TReadRecovery { StopOnFault, DefaultOnFault };

// The numbers a range check read from the rows' texts, by row, kept for the conversion
// that follows a check that passed, so that each text is read once. A row the check
// did not read is converted from its text.
class TRowNumbers {
public:
    TRowNumbers() = default;
    // Room for the numbers of `rows` rows, so that putting them allocates nothing.
    explicit TRowNumbers(std::size_t rows) : Rows(rows) { Numbers.reserve(rows); }
    void Put(int row, long double value) { Put(row, std::span<const long double>(&value, 1)); }
    // All numbers of an array row, or the one of any other.
    void Put(int row, std::span<const long double> values);
    // The numbers put for the row, or none.
    std::span<const long double> Of(int row) const;

private:
    struct TRange {
        int32_t First = 0;
        int32_t Count = -1; // none put
    };
    std::vector<TRange> Rows;
    std::vector<long double> Numbers;
};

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
    // The same, but a line of another key (or none) is no fault: false, the cursor on
    // that line (past comments) and ReaderMessageLine naming it, as for the message
    // NoteMissingItem notes. A value that does not read still throws.
    static bool ReadItemAtCursor(TDataItem &row);
    // The value of a row's line that the caller took from the file; throws EProjectRead.
    static void ReadItemValue(TDataItem &row, std::string_view value);
    // With `checked`, a row's number that the check read is taken from there.
    static void TextToValue(TDataItem &row, int index = 0, const TRowNumbers *checked = nullptr);
    // With `checked`, each number read is put there.
    static void CheckRange(const TDataItem &row, bool &valid, int index, std::vector<std::string> &messages,
                           TRowNumbers *checked = nullptr);
    // A reader note: to the remark list (and an empty line), project modified, and
    // kept with the element being read.
    static void ShowReadMessage(const std::string &text);
    // A fault an element reader recovers from: noted; a value that could not be read
    // (a bad decimal) also marks the element being read as not to be calculated.
    static void NoteReadFault(const EProjectRead &fault);
    static void NoteReadFault(TReadErrorKind kind, const std::string &text);
    // The "entry expected" fault of a row whose line ReadItemAtCursor did not find.
    static void NoteMissingItem(const TDataItem &row);
    // A line that is no row's, skipped: noted with its text.
    static void NoteSkippedLine(std::string_view line);
    // The same for a skipped line that `message` speaks of.
    static void NoteSkipped(const std::string &message);

    // The whole table, from row `first` to the end row.
    static void SetDefaults(TDataItems &items, size_t first = 0);
    static void TextToValues(TDataItems &items, int index = 0, const TRowNumbers *checked = nullptr);
    static void CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages, int index = 0,
                            TRowNumbers *checked = nullptr);
    // While an editor checks its working copy: how it names the field of a row, so that
    // a typed decimal or integer is reported by the field's caption with its bounds in
    // the field's unit and decimals. Unset, the rows' descriptions name them.
    using TFieldNamer = std::function<TFieldName(const TDataItem &)>;
    static TFieldNamer FieldNamer;
    // What is wrong with a typed text of a decimal or integer row, as the field `name`
    // says it ("" nothing); an empty text passes where the row allows one.
    static std::string InputFault(const TDataItem &row, const std::string &text, const TFieldName &name);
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
    // The same lines as WriteItems of a table bound to `values`, straight from the values:
    // `rows` is the kind's table (keys and types), bound or not.
    static void WriteValues(const TDataItems &rows, const TElementValues &values, TLineList &lines,
                            std::string_view indent, size_t first = 1, const TAfterRowWrite &afterRow = {});
    static void AppendValueText(const TDataItem &row, const TElementValues &values, TLineList &line);

    // The reverse of InitDataTable: the bound control's state into the row's
    // value (type 8: the memo's lines joined by CR LF); nothing for a row
    // without control or of type 4. True when the value changed.
    static bool GetFromControl(TDataItem &row, int index = 0);
};

// Names the fields by `namer` for as long as it lives.
class TFieldNaming {
public:
    explicit TFieldNaming(TDataIO::TFieldNamer namer) : Before(std::move(TDataIO::FieldNamer))
    {
        TDataIO::FieldNamer = std::move(namer);
    }
    ~TFieldNaming() { TDataIO::FieldNamer = std::move(Before); }
    TFieldNaming(const TFieldNaming &) = delete;
    TFieldNaming &operator=(const TFieldNaming &) = delete;

private:
    TDataIO::TFieldNamer Before;
};

// Writes the row's value into its bound control with the control's change or
// click handler detached; nothing for a row without control or of types 4 and
// 8. Types 5 to 7 go into the grid cell (Col, Row) or an edit; arrays fill the
// cells along the grid row (down the column when Vertical), or put element
// `index` into an edit. A control whose class does not suit the item type is
// an internal error that ends the program.
void InitDataTable(const TDataItem &row, int index = 0);

// After InitDataTable: a list or radio row whose stored code no entry of its control
// stands for (only a damaged file holds one) shows the row's default entry, and the
// row's value becomes what is shown. True when it did, a change the loading made.
bool ShowDefaultForUnknownChoice(const TDataItem &row);

// What a row of this type keeps its value in: a switch a flag, a list, radio or
// program index an integer, an array its texts, everything else one text.
enum class TValueStorage : uint8_t { Flag, Int, Text, Texts };
constexpr TValueStorage ValueStorageOf(int type)
{
    if (type == DIT_CHECK)
        return TValueStorage::Flag;
    if (type == DIT_COMBO || type == DIT_RADIO || type == DIT_INT)
        return TValueStorage::Int;
    if (type == DIT_INTARRAY || type == DIT_DECARRAY || type == DIT_TEXTARRAY)
        return TValueStorage::Texts;
    return TValueStorage::Text;
}

// The text storage of a row of types 5 to 8, or nullptr.
std::string *ItemString(const TDataItem &row);

// The value of the first row with the key, or nullptr (for callers that know
// the key is unique, such as NAME).
const TDataItem *FindDataItem(const TDataItems &items, const std::string &key);

// A decimal as the file rows and the range check take it: a plain number or an
// expression the evaluator reads.
bool IsDecimalText(std::string_view text);

// Memo escaping of the file: CR and LF become the two characters "\r" and
// "\n"; a backslash that would read as the start of such a pair is doubled.
std::string EscapeMemo(const std::string &text);
std::string UnescapeMemo(std::string_view text);

#include "SrcBA/UBTdataIO.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "platform/FormHelpers.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TMemo.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStringGrid.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

template <class T> T &Stored(const TDataItem &row)
{
    T *const *p = std::get_if<T *>(&row.Text);
    SONITUS_ASSERT(p && *p);
    return **p;
}

std::vector<std::string> &StoredArray(const TDataItem &row)
{
    auto &v = Stored<std::vector<std::string>>(row);
    if (v.size() != static_cast<size_t>(row.Count))
        v.resize(static_cast<size_t>(row.Count > 0 ? row.Count : 0));
    return v;
}

template <class T> T *NumberField(const TDataItem &row)
{
    T *const *p = std::get_if<T *>(&row.Number);
    return p ? *p : nullptr;
}

bool IsArray(int type) { return type == DIT_INTARRAY || type == DIT_DECARRAY || type == DIT_TEXTARRAY; }

std::string ItemPlace(int line) { return "File: " + ProjectFileName + "\r\n" + "Line " + IntToText(line); }

[[noreturn]] void Fail(TReadErrorKind kind, const std::string &what, int lineIndex = -1)
{
    throw EProjectRead(kind, ItemPlace(ReaderMessageLine) + what, lineIndex);
}

// Digits with at most one point and a sign: a finite number for sure. Files
// hold almost only such texts, so the full conversion runs for the rest only.
bool IsShortPlainDecimal(std::string_view text)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    if (text.empty() || text.size() > 30)
        return false;
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return points <= 1 && digits > 0;
}

bool IsDecimal(std::string_view text)
{
    long double value = 0;
    if (IsShortPlainDecimal(text) || TryTextToFloat(text, value))
        return true;
    try {
        StrToFloatExpr(text, "<default_param>");
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The comma-separated fields of an array line, trimmed; false unless there are exactly `count`.
bool SplitFields(std::string_view value, std::string_view *fields, size_t count)
{
    size_t n = 0, start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        if (n == count)
            return false;
        fields[n++] = Trim(value.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return n == count;
        start = comma + 1;
    }
}

void ReadArray(TDataItem &row, std::string_view value)
{
    const size_t count = static_cast<size_t>(row.Count > 0 ? row.Count : 0);
    std::array<std::string_view, 32> few;
    std::vector<std::string_view> many(count > few.size() ? count : 0);
    const std::span<std::string_view> fields(count > few.size() ? many.data() : few.data(), count);
    if (!SplitFields(value, fields.data(), count))
        Fail(TReadErrorKind::Other,
             ": " + IntToText(row.Count) + " values expected for element " + row.Key + ".");
    int dummy = 0;
    for (std::string_view f : fields) {
        if (row.Type == DIT_INTARRAY && !TryTextToInt(f, dummy))
            Fail(TReadErrorKind::Other, ": Integer value expected for element " + row.Key + ".");
        if (row.Type == DIT_DECARRAY && !IsDecimal(f))
            Fail(TReadErrorKind::BadDecimal, ": Decimal value expected for element " + row.Key +
                                                 ". Decimal value automatically replaced with default value.\r\n");
    }
    std::vector<std::string> &stored = StoredArray(row);
    for (size_t i = 0; i < count; ++i)
        stored[i].assign(fields[i]);
}

void ReadValue(TDataItem &row, std::string_view value)
{
    const std::string_view trimmed = Trim(value);
    int number = 0;
    switch (row.Type) {
    case DIT_CHECK:
        if (trimmed != "0" && trimmed != "1")
            Fail(TReadErrorKind::Other, ": Value '0' or '1' expected for element " + row.Key + ".");
        Stored<bool>(row) = trimmed == "1";
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
    case DIT_INTTEXT:
        if (!TryTextToInt(trimmed, number))
            Fail(TReadErrorKind::Other, ": Integer value expected for element " + row.Key + ".");
        if (row.Type == DIT_INTTEXT)
            Stored<std::string>(row).assign(trimmed);
        else
            Stored<int>(row) = number;
        return;
    case DIT_DECIMAL: {
        // A decimal comma is read as a point.
        std::string withPoint;
        std::string_view text = trimmed;
        if (text.find(',') != std::string_view::npos)
            text = withPoint = ReplaceAll(text, ",", ".");
        if (!(text.empty() && (row.Flags() & DIF_EMPTY_ALLOWED)) && !IsDecimal(text))
            Fail(TReadErrorKind::BadDecimal, ": Decimal value expected for element " + row.Key +
                                                 ". Decimal value automatically replaced with default value.\r\n");
        Stored<std::string>(row).assign(text);
        return;
    }
    case DIT_TEXT:
        Stored<std::string>(row).assign(value);
        return;
    case DIT_MEMO:
        Stored<std::string>(row) = UnescapeMemo(value);
        return;
    default:
        SONITUS_ASSERT(IsArray(row.Type));
        ReadArray(row, value);
    }
}

// A bound converted by SetItemBounds; NaN leaves that side open.
long double Bound(long double bound, long double open) { return std::isnan(bound) ? open : bound; }

long double BoundValue(const std::string &text)
{
    long double v = 0;
    return TryTextToFloat(text, v) ? v : std::numeric_limits<long double>::quiet_NaN();
}

int IntBound(long double v, int open)
{
    if (!std::isfinite(v))
        return open;
    v = std::trunc(v);
    if (v < INT_MIN)
        return INT_MIN;
    if (v > INT_MAX)
        return INT_MAX;
    return static_cast<int>(v);
}

void CheckInt(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
              std::vector<std::string> &messages)
{
    CheckIntInput(valid, text, IntBound(row.MinValue(), INT_MIN), label, messages, IntBound(row.MaxValue(), INT_MAX));
}

bool CheckDecimal(const TDataItem &row, const std::string &text, const std::string &label, bool &valid,
                  std::vector<std::string> &messages, long double *value = nullptr)
{
    constexpr long double open = std::numeric_limits<long double>::infinity();
    return CheckFloatInput(valid, text, messages, label, Bound(row.MaxValue(), open), Bound(row.MinValue(), -open), value);
}

// The range check of a decimal row: true, with the number the conversion gives, when
// the text passes. A plain number within the bounds needs no message label.
bool CheckDecimalRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages,
                     long double &value)
{
    if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty()) {
        value = EmptyDecimalValue;
        return true;
    }
    constexpr long double open = std::numeric_limits<long double>::infinity();
    const long double minimum = Bound(row.MinValue(), -open), maximum = Bound(row.MaxValue(), open);
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    bool valid = true;
    CheckFloatInput(valid, text, messages, row.Description(), maximum, minimum, &value);
    return valid;
}

bool CheckIntTextRow(const TDataItem &row, const std::string &text, std::vector<std::string> &messages, int &value)
{
    const int minimum = IntBound(row.MinValue(), INT_MIN), maximum = IntBound(row.MaxValue(), INT_MAX);
    if (PlainNumberInRange(text, minimum, maximum, value))
        return true;
    bool valid = true;
    CheckIntInput(valid, text, minimum, row.Description(), messages, maximum, &value);
    return valid;
}

bool CheckIntRow(const TDataItem &row, int value, std::vector<std::string> &messages)
{
    bool valid = true;
    CheckIntRange(valid, value, IntBound(row.MinValue(), INT_MIN), row.Description(), messages,
                  IntBound(row.MaxValue(), INT_MAX));
    return valid;
}

void ConvertDecimal(const std::string &text, const std::string &name, long double &number)
{
    try {
        number = StrToFloatExpr(text, name);
    } catch (const ExprError &e) {
        NotifyMessage(e.what());
    }
}

} // namespace

std::string DefaultText(const TItemDefault &d)
{
    if (!d.Text)
        return "";
    return d.FromLanguage ? GetLngText(d.Text) : std::string(d.Text);
}

namespace {

struct TDescrHash {
    size_t operator()(const TDataItemDescr &d) const noexcept
    {
        // Equal texts are one copy: their addresses stand for them.
        size_t h = std::hash<int>{}(d.Index);
        for (const TSharedText *t : {&d.Description, &d.Default, &d.Min, &d.Max})
            h = h * 31 + std::hash<const void *>{}(&t->str());
        return h * 31 + static_cast<size_t>(d.ControlKind * 7 + d.Vertical * 3 + d.Flags);
    }
};

// The numbers follow from the bound texts.
struct TDescrEqual {
    bool operator()(const TDataItemDescr &a, const TDataItemDescr &b) const noexcept
    {
        return a.Index == b.Index && a.Description == b.Description && a.Default == b.Default && a.Min == b.Min &&
               a.Max == b.Max && a.ControlKind == b.ControlKind && a.Vertical == b.Vertical && a.Flags == b.Flags;
    }
};

// The one copy of a description. Node-based, so a kept one never moves; never
// destroyed, so a table that outlives the kind's prototype keeps its rows'.
const TDataItemDescr *SharedDescr(const TDataItemDescr &d)
{
    struct TDescrs {
        std::mutex Lock;
        std::unordered_set<TDataItemDescr, TDescrHash, TDescrEqual> Set;
    };
    static TDescrs *descrs = new TDescrs;
    std::lock_guard<std::mutex> guard(descrs->Lock);
    return &*descrs->Set.insert(d).first;
}

} // namespace

const TDataItemDescr *TDataItem::EmptyDescr()
{
    static const TDataItemDescr *empty = SharedDescr({});
    return empty;
}

void ChangeItemDescr(TDataItem &row, const std::function<void(TDataItemDescr &)> &change)
{
    TDataItemDescr d = *row.Descr;
    change(d);
    row.Descr = SharedDescr(d);
}

void SetItemDefault(TDataItem &row, std::string_view text)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { d.Default = text; });
}

void SetItemDescription(TDataItem &row, std::string_view text)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { d.Description = text; });
}

namespace {

void SetBounds(TDataItemDescr &d, const char *min, const char *max)
{
    if (min)
        d.Min = min;
    if (max)
        d.Max = max;
    d.MinValue = BoundValue(d.Min);
    d.MaxValue = BoundValue(d.Max);
}

} // namespace

void AddDataItem(TDataItems &items, const char *key, const char *descrKey, int type, int count,
                 const std::string &defaultText, const char *min, const char *max, TItemText text,
                 TItemNumber number, int controlKind, int col, int row, int vertical, int flags)
{
    SONITUS_ASSERT(key && *key);
    const bool fitsTheRow = type >= 0 && type <= UINT8_MAX && count >= INT16_MIN && count <= INT16_MAX &&
                            col >= INT16_MIN && col <= INT16_MAX && row >= INT16_MIN && row <= INT16_MAX;
    SONITUS_ASSERT(fitsTheRow);
    TDataItemDescr d;
    d.Index = static_cast<int>(items.size());
    if (descrKey)
        d.Description = GetLngText(descrKey);
    d.Default = defaultText;
    SetBounds(d, min, max);
    d.ControlKind = controlKind;
    d.Vertical = vertical;
    d.Flags = flags;
    TDataItem &item = items.emplace_back();
    item.Key = key;
    item.Descr = SharedDescr(d);
    item.Type = static_cast<DataItemType>(type);
    item.Count = static_cast<int16_t>(count);
    item.Text = text;
    item.Number = number;
    item.Col = static_cast<int16_t>(col);
    item.Row = static_cast<int16_t>(row);
    SizeArrayStorage(item);
}

void SetItemBounds(TDataItem &row, const char *min, const char *max)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { SetBounds(d, min, max); });
}

void SizeArrayStorage(TDataItem &row)
{
    if (auto *v = std::get_if<std::vector<std::string> *>(&row.Text); v && *v)
        (*v)->resize(static_cast<size_t>(row.Count > 0 ? row.Count : 0));
}

const TDataItems &RowPrototype(const void *key, const std::function<void(TDataItems &)> &build)
{
    struct TPrototype {
        int Language = -1;
        const TLanguageTable *Table = nullptr;
        size_t KeyCount = 0;
        TDataItems Rows;
    };
    static std::unordered_map<const void *, TPrototype> prototypes;
    TPrototype &p = prototypes[key];
    const TLanguageTable &table = LanguageTable();
    if (p.Rows.empty() || p.Language != LanguageIndex || p.Table != &table || p.KeyCount != table.KeyCount()) {
        p.Rows.clear();
        build(p.Rows);
        p.Language = LanguageIndex;
        p.Table = &table;
        p.KeyCount = table.KeyCount();
    }
    return p.Rows;
}

void CloseDataItems(TDataItems &items)
{
    TDataItemDescr d;
    d.Index = static_cast<int>(items.size());
    items.emplace_back().Descr = SharedDescr(d);
}

void TDataIO::SetDefault(TDataItem &row, int)
{
    switch (row.Type) {
    case DIT_CHECK:
        Stored<bool>(row) = TextToIntDef(row.Default(), 0) != 0;
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        Stored<int>(row) = TextToIntDef(row.Default(), 0);
        return;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT:
    case DIT_MEMO:
        Stored<std::string>(row) = row.Default();
        return;
    default:
        SONITUS_ASSERT(IsArray(row.Type));
        for (std::string &s : StoredArray(row))
            s = row.Default();
    }
}

namespace {

// The writer puts its text into a std::string or straight into the open line
// of a TLineList: Out is either.

// A line break would split the line and break the block: it becomes a blank.
template <class Out> void AppendSingleLine(std::string_view text, Out &out)
{
    size_t plain = 0; // start of the characters not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        out += text.substr(plain, i - plain);
        out += ' ';
        plain = i + 1;
    }
    out += text.substr(plain);
}

template <class Out> void AppendEscapedMemo(std::string_view text, Out &out)
{
    size_t plain = 0; // start of the characters not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n' && c != '\\')
            continue;
        out += text.substr(plain, i - plain);
        plain = i + 1;
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            const bool pairs = next == 'r' || next == 'n' || next == '\\' || next == '\r' || next == '\n';
            out += pairs ? "\\\\" : "\\";
        }
    }
    out += text.substr(plain);
}

// The text of the row as the file holds it.
template <class Out> void AppendRowText(const TDataItem &row, Out &out)
{
    switch (row.Type) {
    case DIT_CHECK:
        out += Stored<bool>(row) ? '1' : '0';
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        out += IntToText(Stored<int>(row));
        return;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
        out += Stored<std::string>(row);
        return;
    case DIT_TEXT:
        AppendSingleLine(Stored<std::string>(row), out);
        return;
    case DIT_MEMO:
        AppendEscapedMemo(Stored<std::string>(row), out);
        return;
    default: {
        SONITUS_ASSERT(IsArray(row.Type));
        const auto &texts = StoredArray(row);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i)
                out += ", ";
            AppendSingleLine(texts[i], out);
        }
    }
    }
}

} // namespace

void TDataIO::AppendValueText(const TDataItem &row, TLineList &line) { AppendRowText(row, line); }

std::string TDataIO::ValueToText(const TDataItem &row, int)
{
    std::string out;
    AppendRowText(row, out);
    return out;
}

void TDataIO::ReadItem(TDataItem &row, int)
{
    std::string_view plain;
    if (TakePlainKeyLine(row.Key, plain)) {
        ReadValue(row, plain);
        return;
    }
    SkipCommentLines();
    if (ProjectFileLineIndex >= ProjectFileLineCount()) {
        ReaderMessageLine = ProjectFileLineCount();
        Fail(TReadErrorKind::MissingEntry, ":  Entry for element " + row.Key + " expected. " +
                                               "Element created automatically with default value.");
    }
    const int offered = ProjectFileLineIndex;
    ReaderMessageLine = offered + 1;
    const std::string_view line = ProjectFileLines[ProjectFileLineIndex++];
    std::string_view key, value;
    if (!SplitKeyView(line, key, value) || key != row.Key)
        Fail(TReadErrorKind::MissingEntry,
             ":  Entry for element " + row.Key + " expected. " + "Element created automatically with default value.",
             offered);
    ReadValue(row, value);
}

void TDataIO::TextToValue(TDataItem &row, int)
{
    switch (row.Type) {
    case DIT_CHECK:
        if (bool *n = NumberField<bool>(row))
            *n = Stored<bool>(row);
        return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        if (int *n = NumberField<int>(row))
            *n = Stored<int>(row);
        return;
    case DIT_INTTEXT:
        // An unreadable text keeps the number; the range check reports it.
        if (int *n = NumberField<int>(row))
            TryTextToInt(Stored<std::string>(row), *n);
        return;
    case DIT_DECIMAL:
        if (long double *n = NumberField<long double>(row)) {
            const std::string &text = Stored<std::string>(row);
            if ((row.Flags() & DIF_EMPTY_ALLOWED) && Trim(text).empty())
                *n = EmptyDecimalValue;
            else
                ConvertDecimal(text, row.Key, *n);
        }
        return;
    case DIT_INTARRAY:
        if (auto *n = NumberField<std::vector<int>>(row)) {
            const auto &texts = StoredArray(row);
            n->resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                TryTextToInt(texts[i], (*n)[i]);
        }
        return;
    case DIT_DECARRAY:
        if (auto *n = NumberField<std::vector<long double>>(row)) {
            const auto &texts = StoredArray(row);
            n->resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i)
                ConvertDecimal(texts[i], "<default_param>", (*n)[i]);
        }
        return;
    default:
        return;
    }
}

void TDataIO::CheckRange(const TDataItem &row, bool &valid, int, std::vector<std::string> &messages)
{
    switch (row.Type) {
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT:
        if (!CheckIntRow(row, Stored<int>(row), messages))
            valid = false;
        return;
    case DIT_INTTEXT: {
        int value = 0;
        if (!CheckIntTextRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        return;
    }
    case DIT_DECIMAL: {
        long double value = 0;
        if (!CheckDecimalRow(row, Stored<std::string>(row), messages, value))
            valid = false;
        return;
    }
    case DIT_INTARRAY:
    case DIT_DECARRAY: {
        const auto &texts = StoredArray(row);
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string label = row.Description() + " (Par-Nr. " + IntToText(static_cast<long long>(i) + 1) + ")";
            if (row.Type == DIT_INTARRAY)
                CheckInt(row, texts[i], label, valid, messages);
            else
                CheckDecimal(row, texts[i], label, valid, messages);
        }
        return;
    }
    default:
        return;
    }
}

void TDataIO::ShowReadMessage(const std::string &text)
{
    DebugText(text);
    NotifyInfoMessage(0, text);
    NotifyInfoMessage(0, "");
    NotifyProjectModified(true);
}

void TDataIO::SetDefaults(TDataItems &items, size_t first)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i)
        SetDefault(items[i]);
}

void TDataIO::TextToValues(TDataItems &items, int index)
{
    for (TDataItem &row : items)
        if (!row.IsEnd())
            TextToValue(row, index);
}

void TDataIO::CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages, int index)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd())
            CheckRange(row, valid, index, messages);
}

// A longer text, or one whose number is not finite, is not remembered: it is checked
// and converted every time.
void TCheckedRows::TEntry::Remember(const std::string &text, long double value)
{
    if (text.size() > sizeof Text || !std::isfinite(value)) {
        Length = kNothing;
        return;
    }
    std::memset(Text, 0, sizeof Text);
    std::memcpy(Text, text.data(), text.size());
    Length = static_cast<uint8_t>(text.size());
    Store(value);
}

void TCheckedRows::Clear()
{
    Entries.clear();
    Switches.clear();
    StorageBase = nullptr;
    NumberBase = nullptr;
    Table = nullptr;
    TableSize = 0;
    JustChecked = false;
}

// How the memo keeps a row: its kind (Other: the full path), its storage and twin
// field; nothing for a row that is neither checked nor converted.
struct TCheckedRows::TRowPlan {
    enum { Skip, Checked, Switch } Use = Skip;
    TKind Kind = Other;
    const void *Storage = nullptr;
    void *Number = nullptr;
};

TCheckedRows::TRowPlan TCheckedRows::PlanRow(const TDataItem &row)
{
    TRowPlan plan;
    auto bind = [&](TKind kind, auto storage, auto number) {
        auto *const *s = std::get_if<decltype(storage)>(&row.Text);
        if (!s || !*s)
            return false; // the full path reports the fault
        plan.Kind = kind;
        plan.Storage = *s;
        auto *const *n = std::get_if<decltype(number)>(&row.Number);
        plan.Number = n ? *n : nullptr;
        return true;
    };
    switch (row.IsEnd() ? DIT_END : row.Type) {
    case DIT_END:
    case DIT_TEXT:
    case DIT_MEMO:
    case DIT_TEXTARRAY: return plan; // neither checked nor converted
    case DIT_CHECK:
        if (!bind(Other, static_cast<bool *>(nullptr), static_cast<bool *>(nullptr)))
            plan.Use = TRowPlan::Checked;
        else if (plan.Number)
            plan.Use = TRowPlan::Switch;
        return plan;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT: bind(Int, static_cast<int *>(nullptr), static_cast<int *>(nullptr)); break;
    case DIT_INTTEXT: bind(IntText, static_cast<std::string *>(nullptr), static_cast<int *>(nullptr)); break;
    case DIT_DECIMAL: bind(Decimal, static_cast<std::string *>(nullptr), static_cast<long double *>(nullptr)); break;
    default: break;
    }
    plan.Use = TRowPlan::Checked;
    return plan;
}

bool TCheckedRows::Bind(const TDataItems &items)
{
    if (BoundTo(items))
        return true;
    Clear();
    if (items.size() > UINT16_MAX)
        return false;
    // The lowest and highest addresses first, then the entries as offsets from the lowest.
    uintptr_t storageLow = UINTPTR_MAX, storageHigh = 0, numberLow = UINTPTR_MAX, numberHigh = 0;
    auto extend = [](const void *p, uintptr_t &low, uintptr_t &high) {
        if (!p)
            return;
        low = std::min(low, reinterpret_cast<uintptr_t>(p));
        high = std::max(high, reinterpret_cast<uintptr_t>(p));
    };
    for (const TDataItem &row : items) {
        const TRowPlan plan = PlanRow(row);
        if (plan.Use == TRowPlan::Skip)
            continue;
        extend(plan.Storage, storageLow, storageHigh);
        extend(plan.Number, numberLow, numberHigh);
    }
    if ((storageHigh && storageHigh - storageLow >= kNoNumber) || (numberHigh && numberHigh - numberLow >= kNoNumber))
        return false; // the element's storage lies too far apart: every row goes the full way
    auto offset = [](const void *p, uintptr_t low) {
        return p ? static_cast<TOffset>(reinterpret_cast<uintptr_t>(p) - low) : kNoNumber;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const TRowPlan plan = PlanRow(items[i]);
        if (plan.Use == TRowPlan::Switch) {
            Switches.push_back({offset(plan.Storage, storageLow), offset(plan.Number, numberLow)});
        } else if (plan.Use == TRowPlan::Checked) {
            TEntry e;
            e.Row = static_cast<uint16_t>(i);
            e.Kind = plan.Kind;
            e.Storage = plan.Storage ? offset(plan.Storage, storageLow) : 0;
            e.Number = offset(plan.Number, numberLow);
            Entries.push_back(e);
        }
    }
    StorageBase = storageHigh ? reinterpret_cast<const char *>(storageLow) : nullptr;
    NumberBase = numberHigh ? reinterpret_cast<char *>(numberLow) : nullptr;
    Table = items.data();
    TableSize = items.size();
    return true;
}

bool TCheckedRows::AllHeld() const
{
    for (const TEntry &e : Entries) {
        const void *storage = StorageOf(e.Storage);
        if (e.Kind == Int) {
            if (e.Length != 0 || e.Load<int>() != *static_cast<const int *>(storage))
                return false;
        } else if (e.Kind == Other || !e.Holds(*static_cast<const std::string *>(storage))) {
            return false;
        }
    }
    return true;
}

void TCheckedRows::CheckRanges(const TDataItems &items, bool &valid, std::vector<std::string> &messages)
{
    if (!Bind(items)) {
        TDataIO::CheckRanges(items, valid, messages);
        return;
    }
    JustChecked = false;
    if (AllHeld()) { // nothing to check, remember or report
        JustChecked = true;
        return;
    }
    for (TEntry &e : Entries) {
        bool rowValid = true;
        switch (e.Kind) {
        case Int: {
            const int value = *static_cast<const int *>(StorageOf(e.Storage));
            if (e.Length == 0 && e.Load<int>() == value)
                break;
            e.Length = kNothing;
            rowValid = CheckIntRow(items[e.Row], value, messages);
            if (rowValid) {
                e.Length = 0;
                e.Store(value);
            }
            break;
        }
        case IntText: {
            const std::string &text = *static_cast<const std::string *>(StorageOf(e.Storage));
            if (e.Holds(text))
                break;
            e.Length = kNothing;
            int value = 0;
            rowValid = CheckIntTextRow(items[e.Row], text, messages, value);
            if (rowValid)
                e.Remember(text, value);
            break;
        }
        case Decimal: {
            const std::string &text = *static_cast<const std::string *>(StorageOf(e.Storage));
            if (e.Holds(text))
                break;
            e.Length = kNothing;
            long double value = 0;
            rowValid = CheckDecimalRow(items[e.Row], text, messages, value);
            if (rowValid)
                e.Remember(text, value);
            break;
        }
        case Other: TDataIO::CheckRange(items[e.Row], rowValid, 0, messages); break;
        }
        if (!rowValid)
            valid = false;
    }
    JustChecked = true;
}

void TCheckedRows::TextToValues(TDataItems &items)
{
    Convert(items, true);
}

// After CheckRanges every remembered row holds the text it was checked with.
void TCheckedRows::TextToValuesAsChecked(TDataItems &items)
{
    const bool compare = !JustChecked || Table != items.data() || TableSize != items.size();
    Convert(items, compare);
}

void TCheckedRows::Convert(TDataItems &items, bool compare)
{
    JustChecked = false;
    // A memo bound to another table, or to none, remembers no row of this one: all
    // go the full way. Binding is left to the first check, so that a newly read
    // element, converted once before anyone checks it, is not bound for nothing.
    if (!BoundTo(items)) {
        TDataIO::TextToValues(items);
        return;
    }
    // The writes below may alias anything, so the bases are kept apart from the memo.
    const char *const storageBase = StorageBase;
    char *const numberBase = NumberBase;
    for (const TSwitch &s : Switches)
        *reinterpret_cast<bool *>(numberBase + s.Number) = *reinterpret_cast<const bool *>(storageBase + s.Storage);
    auto full = [&](const TEntry &e) { TDataIO::TextToValue(items[e.Row]); };
    // A text row takes its remembered number as the twin's type, or goes the full way.
    auto text = [&]<class T>(const TEntry &e, T *) {
        if (e.Number == kNoNumber)
            return;
        char *const number = numberBase + e.Number;
        if (e.Length != kNothing &&
            (!compare || e.Holds(*reinterpret_cast<const std::string *>(storageBase + e.Storage)))) {
            if constexpr (std::is_same_v<T, long double>)
                std::memcpy(number, e.Value, sizeof e.Value); // the bytes an assignment writes
            else
                *reinterpret_cast<T *>(number) = static_cast<T>(e.Load<long double>());
        } else
            full(e);
    };
    const TEntry *const end = Entries.data() + Entries.size();
    for (const TEntry *e = Entries.data(); e != end; ++e) {
        switch (e->Kind) {
        case Int:
            if (e->Number != kNoNumber)
                *reinterpret_cast<int *>(numberBase + e->Number) = *reinterpret_cast<const int *>(storageBase + e->Storage);
            break;
        case IntText: text(*e, static_cast<int *>(nullptr)); break;
        case Decimal: text(*e, static_cast<long double *>(nullptr)); break;
        case Other: full(*e); break;
        }
    }
}

void DropControlBinding(TDataItems &items, uint64_t &unboundAt)
{
    // The count starts at 0 and only grows: after a binding it is never 0 again.
    const uint64_t bindings = TRowControl::Bindings();
    if (unboundAt == bindings + 1)
        return;
    for (TDataItem &row : items)
        if (row.Control)
            row.Control = nullptr;
    unboundAt = bindings + 1;
}

bool TDataIO::ReadItems(TDataItems &items, size_t first, TReadRecovery recovery, const TAfterRowRead &afterRow)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        TDataItem &row = items[i];
        try {
            ReadItem(row);
            if (afterRow)
                afterRow(row);
        } catch (const EProjectRead &e) {
            ShowReadMessage(e.what());
            if (e.Kind == TReadErrorKind::Other && recovery == TReadRecovery::StopOnFault)
                return false;
            if (e.Kind == TReadErrorKind::MissingEntry && e.LineIndex >= 0)
                ProjectFileLineIndex = e.LineIndex;
            SetDefault(row);
            NotifyProjectModified(true);
        }
    }
    return true;
}

void TDataIO::WriteItems(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first,
                         const TAfterRowWrite &afterRow)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        const TDataItem &row = items[i];
        lines += indent;
        lines += row.Key;
        lines += " = ";
        AppendRowText(row, lines);
        lines.EndLine();
        if (afterRow)
            afterRow(row, lines);
    }
}

void TDataIO::WriteDefaults(const TDataItems &items, TLineList &lines, std::string_view indent, size_t first)
{
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i) {
        const TDataItem &row = items[i];
        lines += indent;
        lines += row.Key;
        lines += " = ";
        lines += row.Default();
        // An array row holds the default in every element, as its reader expects.
        for (int k = 1; IsArray(row.Type) && k < row.Count; ++k) {
            lines += ", ";
            lines += row.Default();
        }
        lines.EndLine();
    }
}

std::string *ItemString(const TDataItem &row)
{
    std::string *const *p = std::get_if<std::string *>(&row.Text);
    return p ? *p : nullptr;
}

const TDataItem *FindDataItem(const TDataItems &items, const std::string &key)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd() && row.Key == key)
            return &row;
    return nullptr;
}

std::string EscapeMemo(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 8);
    AppendEscapedMemo(text, out);
    return out;
}

std::string UnescapeMemo(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'r' || next == 'n' || next == '\\')) {
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// ---- Binding of the rows to the controls of an editor ----

namespace {

template <class C> C *ControlAs(const TDataItem &row) { return dynamic_cast<C *>(row.Control.get()); }

void RequireSuitableControl(bool controlSuitsType) { SONITUS_ASSERT(controlSuitsType); }

std::string &ArrayElement(const TDataItem &row, int index)
{
    std::vector<std::string> &values = StoredArray(row);
    const bool indexInArray = index >= 0 && static_cast<size_t>(index) < values.size();
    SONITUS_ASSERT(indexInArray);
    return values[static_cast<size_t>(index)];
}

// Array element i sits along the grid row, or down the column when vertical.
std::pair<int, int> ArrayCell(const TDataItem &row, int i)
{
    const int col = row.Col, r = row.Row;
    return row.Vertical() ? std::pair{col, r + i} : std::pair{col + i, r};
}

// Types 5 to 7: a grid cell at the row's column and row, or an edit's text.
void PutText(const TDataItem &row, const std::string &text)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        grid->Cells[row.Col][row.Row] = text;
        return;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    SetTextSilently(edit, text);
}

std::string TakeText(const TDataItem &row)
{
    if (auto *grid = ControlAs<TStringGrid>(row))
        return grid->Cells[row.Col][row.Row];
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    return edit->Text;
}

void PutArray(const TDataItem &row, int index)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        const std::vector<std::string> &values = StoredArray(row);
        for (size_t i = 0; i < values.size(); ++i) {
            const auto [col, r] = ArrayCell(row, static_cast<int>(i));
            grid->Cells[col][r] = values[i];
        }
        return;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    SetTextSilently(edit, ArrayElement(row, index));
}

void TakeArray(const TDataItem &row, int index)
{
    if (auto *grid = ControlAs<TStringGrid>(row)) {
        std::vector<std::string> &values = StoredArray(row);
        for (size_t i = 0; i < values.size(); ++i) {
            const auto [col, r] = ArrayCell(row, static_cast<int>(i));
            values[i] = grid->Cells[col][r];
        }
        return;
    }
    auto *edit = ControlAs<TEdit>(row);
    RequireSuitableControl(edit != nullptr);
    ArrayElement(row, index) = edit->Text;
}

void PutFlag(const TDataItem &row)
{
    const bool checked = Stored<bool>(row);
    if (auto *box = ControlAs<TCheckBox>(row)) {
        SetCheckBoxSilently(box, checked);
        return;
    }
    auto *button = ControlAs<TRadioButton>(row);
    RequireSuitableControl(button != nullptr);
    SetRadioCheckedSilently(button, checked);
}

bool TakeFlag(const TDataItem &row)
{
    if (auto *box = ControlAs<TCheckBox>(row))
        return box->Checked;
    auto *button = ControlAs<TRadioButton>(row);
    RequireSuitableControl(button != nullptr);
    return button->Checked;
}

template <class C> C *Required(const TDataItem &row)
{
    C *c = ControlAs<C>(row);
    RequireSuitableControl(c != nullptr);
    return c;
}

} // namespace

void InitDataTable(const TDataItem &row, int index)
{
    if (!row.Control)
        return;
    switch (row.Type) {
    case DIT_CHECK: PutFlag(row); break;
    case DIT_COMBO: SetComboIndexSilently(Required<TComboBox>(row), Stored<int>(row)); break;
    case DIT_RADIO: SetRadioGroupIndexSilently(Required<TRadioGroup>(row), Stored<int>(row)); break;
    case DIT_INT:
    case DIT_MEMO: break;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT: PutText(row, Stored<std::string>(row)); break;
    case DIT_INTARRAY:
    case DIT_DECARRAY:
    case DIT_TEXTARRAY: PutArray(row, index); break;
    default: RequireSuitableControl(false);
    }
}

void TDataIO::GetFromControl(TDataItem &row, int index)
{
    if (!row.Control)
        return;
    switch (row.Type) {
    case DIT_CHECK: Stored<bool>(row) = TakeFlag(row); break;
    case DIT_COMBO: Stored<int>(row) = Required<TComboBox>(row)->ItemIndex; break;
    case DIT_RADIO: Stored<int>(row) = Required<TRadioGroup>(row)->ItemIndex; break;
    case DIT_INT: break;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT: Stored<std::string>(row) = TakeText(row); break;
    case DIT_MEMO: Stored<std::string>(row) = Required<TMemo>(row)->Text; break;
    case DIT_INTARRAY:
    case DIT_DECARRAY:
    case DIT_TEXTARRAY: TakeArray(row, index); break;
    default: RequireSuitableControl(false);
    }
}

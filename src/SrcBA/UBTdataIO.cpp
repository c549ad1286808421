/*
 * Builds and changes the row tables of elements and fills their bound storage with defaults. What
 * rows have in common lives in immutable descriptions held once in a process-wide set, so rows
 * carry only a pointer and a change points the row at another description. A table is built by
 * AddDataItem calls and ended by CloseDataItems; RowPrototype keeps such a table per kind until
 * the language data changes. Storage must be bound, and array storage sized, before defaults are
 * set.
 */
#include "SrcBA/UBTdataIO.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIOStorage.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

using namespace DataItemStorage;

namespace {

// NaN marks an open side, so "?" or any other text that is no number sets no limit.
long double BoundValue(const std::string &text)
{
    long double v = 0;
    return TryTextToFloat(text, v) ? v : std::numeric_limits<long double>::quiet_NaN();
}

struct TDescrHash {
    size_t operator()(const TDataItemDescr &d) const noexcept
    {
        // Equal texts are one copy: their addresses stand for them.
        size_t h = std::hash<int>{}(d.Index);
        for (const TSharedText *t : {&d.Description, &d.Default, &d.Min, &d.Max, &d.ControlName})
            h = h * 31 + std::hash<const void *>{}(&t->str());
        return h * 31 + static_cast<size_t>(d.ControlKind * 7 + d.Vertical * 3 + d.Flags);
    }
};

// The numbers follow from the bound texts.
struct TDescrEqual {
    bool operator()(const TDataItemDescr &a, const TDataItemDescr &b) const noexcept
    {
        return a.Index == b.Index && a.Description == b.Description && a.Default == b.Default && a.Min == b.Min &&
               a.Max == b.Max && a.ControlKind == b.ControlKind && a.ControlName == b.ControlName &&
               a.Vertical == b.Vertical && a.Flags == b.Flags;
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
    // Inserting a description equal to a kept one adds nothing and yields the kept one, so equal
    // descriptions share one address.
    return &*descrs->Set.insert(d).first;
}

} // namespace

const TDataItemDescr *TDataItem::EmptyDescr()
{
    static const TDataItemDescr *empty = SharedDescr({});
    return empty;
}

namespace {
std::atomic<unsigned> DescrChanges{0};
} // namespace

void ChangeItemDescr(TDataItem &row, const std::function<void(TDataItemDescr &)> &change)
{
    // Works on a copy because other rows may point at the same description, and editing a member
    // of the set in place would also invalidate its hash.
    TDataItemDescr d = *row.Descr;
    change(d);
    row.Descr = SharedDescr(d);
    // Counts every call, even one whose change leaves the description equal to the old one.
    ++DescrChanges;
}

unsigned ItemDescrChanges() { return DescrChanges.load(); }

void SetItemDefault(TDataItem &row, std::string_view text)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { d.Default = text; });
}

void SetItemDescription(TDataItem &row, std::string_view text)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { d.Description = text; });
}

namespace {

// Truncates toward zero, so 2.7 becomes 2 and -2.7 becomes -2. NaN and infinities give the open
// limit, and larger values are clamped first because converting an out-of-range value to int is
// undefined.
int IntBound(long double v, int open)
{
    if (!std::isfinite(v))
        return open;
    v = std::trunc(v);
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

void SetBounds(TDataItemDescr &d, const char *min, const char *max)
{
    if (min)
        d.Min = min;
    if (max)
        d.Max = max;
    // Both numbers are derived again from the texts, whichever bound changed. TDescrEqual ignores
    // the numbers, so they must stay in step with the texts.
    d.MinValue = BoundValue(d.Min);
    d.MaxValue = BoundValue(d.Max);
    d.MinInt = IntBound(d.MinValue, std::numeric_limits<int>::min());
    d.MaxInt = IntBound(d.MaxValue, std::numeric_limits<int>::max());
}

} // namespace

void AddDataItem(TDataItems &items, const TRowFields &fields)
{
    SONITUS_ASSERT(!fields.Key.empty());
    // The row stores these fields in 8 and 16 bits to stay small; a value outside the range would
    // be cut by the casts below.
    const bool fitsTheRow = fields.Type >= 0 && fields.Type <= UINT8_MAX && fields.Count >= INT16_MIN &&
                            fields.Count <= INT16_MAX && fields.Col >= INT16_MIN && fields.Col <= INT16_MAX &&
                            fields.Row >= INT16_MIN && fields.Row <= INT16_MAX;
    SONITUS_ASSERT(fitsTheRow);
    TDataItemDescr d;
    // Taken before the row is appended, so the first row gets index 0.
    d.Index = static_cast<int>(items.size());
    d.Description = fields.Description;
    d.Default = fields.Default;
    SetBounds(d, fields.Min, fields.Max);
    d.ControlKind = fields.ControlKind;
    d.ControlName = fields.ControlName;
    d.Vertical = fields.Vertical;
    d.Flags = fields.Flags;
    TDataItem &item = items.emplace_back();
    item.Key = fields.Key;
    item.Descr = SharedDescr(d);
    item.Type = static_cast<DataItemType>(fields.Type);
    item.Count = static_cast<int16_t>(fields.Count);
    item.Number = fields.Number;
    item.Col = static_cast<int16_t>(fields.Col);
    item.Row = static_cast<int16_t>(fields.Row);
}

void SetItemBounds(TDataItem &row, const char *min, const char *max)
{
    ChangeItemDescr(row, [&](TDataItemDescr &d) { SetBounds(d, min, max); });
}

void SizeArrayStorage(TDataItem &row)
{
    // Does nothing for a row without bound array storage; a negative count sizes it to zero.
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
    // References into an unordered_map survive later insertions, so a returned table stays in
    // place when other kinds are added; a rebuild for the same key replaces its rows.
    TPrototype &p = prototypes[key];
    const TLanguageTable &table = LanguageTable();
    // The key count is compared too, so a language table that has gained or lost keys triggers a
    // rebuild. A build that appends no row is run again on the next call.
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
    // The end row is recognised by its empty key; its index equals the number of rows before it.
    TDataItemDescr d;
    d.Index = static_cast<int>(items.size());
    items.emplace_back().Descr = SharedDescr(d);
}

void UnbindControls(TDataItems &items)
{
    for (TDataItem &row : items)
        row.Control = nullptr;
}

void TDataIO::SetDefault(TDataItem &row, int)
{
    switch (row.Type) {
    // Any non-zero integer switches it on; a default that is no integer counts as 0, thus off.
    case DIT_CHECK: Stored<bool>(row) = TextToIntDef(row.Default(), 0) != 0; return;
    case DIT_COMBO:
    case DIT_RADIO:
    case DIT_INT: Stored<int>(row) = TextToIntDef(row.Default(), 0); return;
    case DIT_INTTEXT:
    case DIT_DECIMAL:
    case DIT_TEXT:
    case DIT_MEMO: Stored<std::string>(row) = row.Default(); return;
    default:
        SONITUS_ASSERT(IsArray(row.Type));
        // Gives every existing element the same text; the array is not resized here, so one not
        // yet sized by SizeArrayStorage stays empty.
        for (std::string &s : StoredArray(row))
            s = row.Default();
    }
}

void TDataIO::SetDefaults(TDataItems &items, size_t first)
{
    // Stops at the first end row, or at the end of the vector when the table has not been closed.
    for (size_t i = first; i < items.size() && !items[i].IsEnd(); ++i)
        SetDefault(items[i]);
}

std::string *ItemString(const TDataItem &row)
{
    std::string *const *p = std::get_if<std::string *>(&row.Text);
    return p ? *p : nullptr;
}

const TDataItem *FindDataItem(const TDataItems &items, const std::string &key)
{
    // Of rows sharing a key the first wins. End rows are passed over so that an empty key finds
    // nothing, and the pointer holds only while the vector is not reallocated.
    for (const TDataItem &row : items)
        if (!row.IsEnd() && row.Key == key)
            return &row;
    return nullptr;
}

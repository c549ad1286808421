#pragma once
// How an element kind declares its data-item table: rows as data, in blocks.
// A block is a span of TRowDef<B> added with the part B of the numeric twin its
// rows are bound to, a key prefix and a digit: in keys, description keys and
// defaults "$" stands for the prefix ("R1", "SE_VS1_", "F2") and "#" for the
// digit (a flank's number), so one block serves every flank. Per-row exceptions
// to a repeated block (another default or maximum for one flank) are one table
// applied after the blocks.
//
// A row names the editor control that shows it beside its control kind; in control
// names "$" stands for the block's control prefix (by default its key prefix) and
// "#" for the digit, so that rows of one key stay apart by their place in the table.
//
//   const TRowDef<ROOM_T> kRoom[] = {
//       {"$_NAME", nullptr, DIT_TEXT, LngDefault("RS_Name_$"), "?", "?", {CK_EDIT, "edit_NameRoom$"}},
//       {"$_L", nullptr, DIT_DECIMAL, "4.0", "0.9999", "20.0", {CK_GRIDCELL, "grid_Room$"}, 0, 1, 0, TWIN(L)},
//   };
//   builder.Rows(kRoom, &twin.R1, "R1", 0, "1");
//
// The kind's table is made once per language against a twin of its own
// (TKindRows) and copied for every element, bound to the element's values and twin.
#include "SrcBA/ElementValues.h"
#include "SrcBA/UBTdataIO.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A default given as a language key is looked up when the table is built.
struct TItemDefault {
    constexpr TItemDefault(const char *text) : Text(text), FromLanguage(false) {}
    constexpr TItemDefault(const char *text, bool fromLanguage) : Text(text), FromLanguage(fromLanguage) {}
    const char *Text;
    bool FromLanguage;
};
constexpr TItemDefault LngDefault(const char *key) { return TItemDefault(key, true); }
std::string DefaultText(const TItemDefault &d);

// The control kind of a row and the name of the editor control that shows it (none:
// the row is shown by no control).
struct TRowControl {
    constexpr TRowControl(int kind) : Kind(kind) {}
    constexpr TRowControl(int kind, const char *name) : Kind(kind), Name(name) {}
    int Kind;
    const char *Name = nullptr;
};

// One row as a kind declares it. The description key names the row in the planner's
// words; under a block family the description is the family's text and the row's
// ("Flanke F1 (Raum 1): Schicht 2, Rohdichteklasse").
template <class B> struct TRowDef {
    const char *Key;
    const char *DescrKey; // language key of the description
    int Type;
    TItemDefault Default;
    const char *Min;
    const char *Max;
    TRowControl Control = CK_NONE;
    int Col = 0;
    int Row = 0;
    int Flags = 0;
    TItemNumber (*Number)(B &) = nullptr; // the twin field, TWIN(field)
    int Count = 1;
    int Vertical = 0;
};
// The twin field of a row, as a pointer into the block's part of the twin.
#define TWIN(field) [](auto &twin) -> TItemNumber { return &twin.field; }

// Another default or maximum for the row with this (expanded, unique) key.
struct TRowException {
    enum TWhat { Default, Max };
    const char *Key;
    TWhat What;
    const char *Value;
};

// "$" -> prefix, "#" -> digit (kept when the digit is 0).
std::string ExpandRowText(std::string_view pattern, std::string_view prefix, char digit);

inline int ControlKindOf(int kind) { return kind; }
inline int ControlKindOf(const TRowControl &control) { return control.Kind; }
inline const char *ControlNameOf(int) { return nullptr; }
inline const char *ControlNameOf(const TRowControl &control) { return control.Name; }

class TRowTableBuilder {
public:
    // Builds the table into `rows` (emptied first).
    explicit TRowTableBuilder(TDataItems &rows);
    // Binds the twin fields of `rows`, a table the same blocks built, row by row in
    // their order; nothing else of the rows changes.
    struct TBindTwin {};
    TRowTableBuilder(TDataItems &rows, TBindTwin);

    // The text that heads the descriptions of the following rows: the texts of one or two
    // language keys, joined by a comma, "#" in a key standing for `digit` and "%1" in a
    // text filled with it. No key: the rows' descriptions stand alone.
    void Family(const char *languageKey = nullptr, const char *languageKey2 = nullptr, char digit = 0);
    // The rows of a block; `controls` is the prefix of its control names (null: `prefix`).
    template <class B, std::size_t K> void Rows(const TRowDef<B> (&defs)[K], B *twin, std::string_view prefix = {},
                                                char digit = 0, const char *controls = nullptr)
    {
        if (Binding) {
            for (const TRowDef<B> &d : defs)
                NextRow().Number = d.Number && twin ? d.Number(*twin) : TItemNumber{};
            return;
        }
        for (const TRowDef<B> &d : defs) {
            TRowFields fields = Fields(d, prefix, digit);
            if (const char *name = d.Control.Name)
                fields.ControlName = ExpandRowText(name, controls ? std::string_view(controls) : prefix, digit);
            if (d.Number && twin)
                fields.Number = d.Number(*twin);
            Add(fields);
        }
    }
    void Add(const TRowFields &fields);
    // Applies the exceptions and appends the end row.
    void Close(std::span<const TRowException> exceptions = {});

    // A declared row (TRowDef or TDataItemDef) with its block's prefix and digit, without its number.
    template <class D> TRowFields Fields(const D &d, std::string_view prefix, char digit) const
    {
        TRowFields fields = Fields(d.Key, d.DescrKey, d.Type, d.Default, d.Min, d.Max, prefix, digit);
        fields.ControlKind = ControlKindOf(d.Control);
        fields.Col = d.Col;
        fields.Row = d.Row;
        fields.Flags = d.Flags;
        fields.Count = d.Count;
        fields.Vertical = d.Vertical;
        return fields;
    }
    // The description, key and default of a declared row with its block's prefix and digit.
    TRowFields Fields(const char *key, const char *descrKey, int type, const TItemDefault &def, const char *min,
                      const char *max, std::string_view prefix, char digit) const;

private:
    TDataItem &NextRow();

    TDataItems &Rows_;
    bool Binding = false;
    std::size_t Next = 0; // the row the binding comes to next
    std::string FamilyText;
};

// Points a number binding at `field`, keeping its type.
inline void RebaseNumber(TItemNumber &number, char *field)
{
    std::visit(
        [&](auto &p) {
            if constexpr (!std::is_same_v<std::remove_reference_t<decltype(p)>, std::monostate>)
                p = reinterpret_cast<std::remove_reference_t<decltype(p)>>(field);
        },
        number);
}

// The rows of a kind's table with their descriptions and defaults looked up and
// no storage bound, made by `build` once per language, and the kind's value
// layout; an element's table is a copy whose twin fields `build` binds anew. Texts changed in the language file
// while the program runs show in new tables after the next start.
template <class N> class TKindRows {
public:
    using TBuild = void (*)(TRowTableBuilder &, N &twin);
    explicit TKindRows(TBuild build, std::vector<std::pair<int, int>> sharedTexts = {})
        : Build(build), SharedTexts(std::move(sharedTexts))
    {}

    const TDataItems &Prototype()
    {
        return RowPrototype(this, [this](TDataItems &rows) {
            TRowTableBuilder builder(rows);
            Build(builder, PrototypeTwin);
        });
    }
    const TValueLayout &Layout()
    {
        if (!ValueLayout)
            ValueLayout = std::make_unique<TValueLayout>(Prototype(), SharedTexts);
        return *ValueLayout;
    }
    // `items` anew: the kind's rows bound to `values` and `twin`, no control bound.
    void Bind(TDataItems &items, TElementValues &values, N &twin)
    {
        items = Prototype();
        TRowTableBuilder binder(items, TRowTableBuilder::TBindTwin{});
        Build(binder, twin);
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            items[i].Text = values.Storage(static_cast<int>(i));
    }
    // Row `row` of `kindRows` (the prototype, or a table the same blocks built) bound to
    // `values` and `twin` on the spot, as the element's own table would have it: a check or
    // a conversion needs no table of the element.
    TDataItem BoundRow(const TDataItems &kindRows, int row, TElementValues &values, N &twin)
    {
        const std::vector<int32_t> &offsets = TwinOffsets();
        const auto i = static_cast<std::size_t>(row);
        SONITUS_ASSERT(i < offsets.size() && i + 1 < kindRows.size());
        TDataItem bound = kindRows[i];
        values.Bind(row, bound.Text);
        if (offsets[i] >= 0)
            RebaseNumber(bound.Number, reinterpret_cast<char *>(&twin) + offsets[i]);
        return bound;
    }
    // The twin's bytes, to put its rows' numbers back (RestoreRows) or to tell which rows'
    // numbers a calculation wrote (FirstRowWritten).
    static void KeepBytes(const N &twin, std::vector<unsigned char> &bytes)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(&twin);
        bytes.assign(p, p + sizeof(N));
    }
    // Every row's number back as it lay in `before` (KeepBytes); the twin's other fields
    // stay as they are.
    void RestoreRows(const std::vector<unsigned char> &before, N &twin)
    {
        SONITUS_ASSERT(before.size() == sizeof(N));
        TwinOffsets();
        auto *to = reinterpret_cast<unsigned char *>(&twin);
        for (std::size_t r = 0; r < Offsets.size(); ++r)
            if (Offsets[r] >= 0)
                std::memcpy(to + Offsets[r], before.data() + Offsets[r], Sizes[r]);
    }
    // The numbers of the rows the calculation may write (DIF_CALCULATED) as `twin` holds
    // them, one after the other.
    void KeepCalculated(const N &twin, std::vector<unsigned char> &bytes)
    {
        TwinOffsets();
        bytes.resize(CalculatedBytes);
        const auto *from = reinterpret_cast<const unsigned char *>(&twin);
        unsigned char *to = bytes.data();
        for (const TSpan &span : CalculatedSpans) {
            std::memcpy(to, from + span.Offset, span.Size);
            to += span.Size;
        }
    }
    // The same for the rows `rows` names alone (those the calculation may not write are
    // passed over): the others' kept numbers stay.
    void KeepCalculatedRows(const N &twin, std::vector<unsigned char> &bytes, const std::vector<int32_t> &rows)
    {
        TwinOffsets();
        SONITUS_ASSERT(bytes.size() == CalculatedBytes);
        const auto *from = reinterpret_cast<const unsigned char *>(&twin);
        for (const int32_t r : rows) {
            const auto i = static_cast<std::size_t>(r);
            if (i < KeptAt.size() && KeptAt[i] >= 0)
                std::memcpy(bytes.data() + KeptAt[i], from + Offsets[i], Sizes[i]);
        }
    }
    // Puts numbers KeepCalculated kept back into `twin`.
    void RestoreCalculated(const std::vector<unsigned char> &bytes, N &twin)
    {
        TwinOffsets();
        SONITUS_ASSERT(bytes.size() == CalculatedBytes);
        auto *to = reinterpret_cast<unsigned char *>(&twin);
        const unsigned char *from = bytes.data();
        for (const TSpan &span : CalculatedSpans) {
            std::memcpy(to + span.Offset, from, span.Size);
            from += span.Size;
        }
    }
    // The first row whose number differs between `before` (KeepBytes) and `twin` (only
    // among the rows the calculation may not write, unless `calculatedToo`); -1 when there
    // is none.
    int FirstRowWritten(const std::vector<unsigned char> &before, const N &twin, bool calculatedToo = false)
    {
        SONITUS_ASSERT(before.size() == sizeof(N));
        TwinOffsets();
        const TDataItems &rows = Prototype();
        const auto *after = reinterpret_cast<const unsigned char *>(&twin);
        for (std::size_t r = 0; r < Offsets.size(); ++r)
            if (Offsets[r] >= 0 && (calculatedToo || !(rows[r].Flags() & DIF_CALCULATED)) &&
                std::memcmp(before.data() + Offsets[r], after + Offsets[r], Sizes[r]) != 0)
                return static_cast<int>(r);
        return -1;
    }
    // The same table made row by row against `twin` itself (what the prototype is made of).
    void BuildBound(TDataItems &items, TElementValues &values, N &twin)
    {
        TRowTableBuilder builder(items);
        Build(builder, twin);
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            items[i].Text = values.Storage(static_cast<int>(i));
    }

private:
    // Where each row's number lies in a twin (-1: the row has none) and its size. The
    // fields of the twin are members of it, at the same place in every twin of the kind.
    const std::vector<int32_t> &TwinOffsets()
    {
        if (Offsets.empty())
            MakeTwinOffsets();
        return Offsets;
    }
    void MakeTwinOffsets()
    {
        const auto *base = reinterpret_cast<const char *>(&PrototypeTwin);
        for (const TDataItem &row : Prototype()) {
            if (row.IsEnd())
                break;
            int32_t offset = -1;
            std::size_t size = 0;
            std::visit(
                [&](auto p) {
                    using T = decltype(p);
                    if constexpr (!std::is_same_v<T, std::monostate> && !std::is_scalar_v<std::remove_pointer_t<T>>) {
                        SONITUS_ASSERT(!p); // no kind binds a row to an array of its twin
                    } else if constexpr (!std::is_same_v<T, std::monostate>) {
                        if (!p)
                            return;
                        static_assert(sizeof(*p) <= sizeof(long double));
                        const auto at = reinterpret_cast<const char *>(p) - base;
                        SONITUS_ASSERT(at >= 0 && at + sizeof(*p) <= sizeof(N));
                        offset = static_cast<int32_t>(at);
                        size = sizeof(*p);
                    }
                },
                row.Number);
            Offsets.push_back(offset);
            Sizes.push_back(size);
        }
        MakeCalculatedSpans();
    }
    // The numbers of the rows the calculation may write, in the order of the twin, runs
    // that lie side by side joined.
    void MakeCalculatedSpans()
    {
        std::vector<TSpan> spans;
        for (const TDataItem &row : Prototype()) {
            if (row.IsEnd())
                break;
            if (!(row.Flags() & DIF_CALCULATED))
                continue;
            const auto r = static_cast<std::size_t>(row.Index());
            SONITUS_ASSERT(Offsets[r] >= 0); // a calculated row has a number
            spans.push_back({static_cast<std::size_t>(Offsets[r]), Sizes[r]});
        }
        std::sort(spans.begin(), spans.end(), [](const TSpan &a, const TSpan &b) { return a.Offset < b.Offset; });
        for (const TSpan &span : spans) {
            if (!CalculatedSpans.empty() &&
                CalculatedSpans.back().Offset + CalculatedSpans.back().Size >= span.Offset) {
                TSpan &last = CalculatedSpans.back();
                last.Size = std::max(last.Size, span.Offset + span.Size - last.Offset);
            } else {
                CalculatedSpans.push_back(span);
            }
        }
        CalculatedBytes = 0;
        std::vector<std::size_t> spanStart;
        for (const TSpan &span : CalculatedSpans) {
            spanStart.push_back(CalculatedBytes);
            CalculatedBytes += span.Size;
        }
        // Where each calculated row's number lies among the kept bytes.
        KeptAt.assign(Offsets.size(), -1);
        for (std::size_t r = 0; r < Offsets.size(); ++r) {
            if (!(Prototype()[r].Flags() & DIF_CALCULATED))
                continue;
            const auto at = static_cast<std::size_t>(Offsets[r]);
            for (std::size_t k = 0; k < CalculatedSpans.size(); ++k)
                if (at >= CalculatedSpans[k].Offset && at < CalculatedSpans[k].Offset + CalculatedSpans[k].Size)
                    KeptAt[r] = static_cast<int32_t>(spanStart[k] + at - CalculatedSpans[k].Offset);
        }
    }

    TBuild Build;
    std::vector<std::pair<int, int>> SharedTexts;
    N PrototypeTwin;
    std::unique_ptr<TValueLayout> ValueLayout;
    std::vector<int32_t> Offsets;
    std::vector<std::size_t> Sizes;
    struct TSpan {
        std::size_t Offset, Size;
    };
    std::vector<TSpan> CalculatedSpans;
    std::size_t CalculatedBytes = 0;
    std::vector<int32_t> KeptAt; // by row: its number's place among the kept bytes, -1 if not kept
};

// The front end of a table whose values are named members of the element E
// (the project's own data, test kinds): each row also names its member.
template <class E> using TTextMember =
    std::variant<std::monostate, bool E::*, int E::*, std::string E::*, std::vector<std::string> E::*>;
template <class N> using TNumberMember = std::variant<std::monostate, bool N::*, int N::*, long double N::*,
                                                      std::vector<int> N::*, std::vector<long double> N::*>;

template <class E, class N> struct TDataItemDef {
    const char *Key;
    const char *DescrKey;
    int Type;
    TItemDefault Default;
    const char *Min;
    const char *Max;
    TTextMember<E> Text;
    TNumberMember<N> Number = {};
    int Control = CK_NONE;
    int Col = 0;
    int Row = 0;
    int Flags = 0;
    int Count = 1;
    int Vertical = 0;
};

// Points `storage` at the member of `object` that `member` names (none: unbound).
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

template <class E, class N>
void BuildDataItems(TDataItems &items, std::span<const TDataItemDef<E, N>> defs, E &element, N *numeric)
{
    items = RowPrototype(defs.data(), [&](TDataItems &rows) {
        TRowTableBuilder builder(rows);
        for (const auto &d : defs) {
            builder.Add(builder.Fields(d, {}, 0));
        }
        builder.Close();
    });
    for (std::size_t i = 0; i < defs.size(); ++i) {
        BindMember(items[i].Text, defs[i].Text, &element);
        BindMember(items[i].Number, defs[i].Number, numeric);
        SizeArrayStorage(items[i]);
    }
}

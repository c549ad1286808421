#include "SrcFX/AW/AW_Data.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcBA/UBTdataIO.h"

#include <cmath>
#include <span>

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcFX/Shared/EditedRowElement.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/Shared/InfoLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

template class TEditedRowElement<TData_AW, Tform_AW, TNumericData_AW, TEditedList<T_AW_Area>, TEditedList<T_AW_Line>,
                                 TEditedList<T_AW_Point>>;

namespace {

constexpr const char *kBlock = "ELEMENT_AW";

// How a field of a sub-element line is tested when it is read, and how it is
// checked before a calculation.
enum class Parse { Text, Decimal, Int };
enum class Check { Decimal, Int, OptionalDecimal };

// The twin field of a text: a decimal or an integer.
template <class N> struct TwinField {
    long double N::*Decimal = nullptr;
    int N::*Integer = nullptr;
};

template <class T, class N> struct FieldCheck {
    std::string T::*Member;
    Check Test;
    const char *Suffix;
    const char *Min;
    const char *Max;
    TwinField<N> Twin;
    int Column = -1; // of the editor's table; -1: none shows it
};

// A text converted without a check.
template <class T, class N> struct FieldNumber {
    std::string T::*Member;
    TwinField<N> Twin;
};

template <class T, class N> struct SubKind {
    using Texts = T;
    using Numbers = N;
    const char *Key;                         // of the file line
    const char *LabelKey;                    // language key of the check messages
    std::span<std::string T::*const> Fields; // file order
    std::span<const Parse> Parses;
    std::span<const FieldCheck<T, N>> Checks;     // check order
    std::span<const FieldNumber<T, N>> Unchecked; // converted as well
    TAWTable Table;                               // the editor's table of the kind
};

std::string T_AW_Area::*const kAreaFields[] = {&T_AW_Area::Name,  &T_AW_Area::H,     &T_AW_Area::L,  &T_AW_Area::hy,
                                               &T_AW_Area::lz,    &T_AW_Area::Rw,    &T_AW_Area::C,  &T_AW_Area::Ctr,
                                               &T_AW_Area::Color, &T_AW_Area::Alpha, &T_AW_Area::Pos};
const Parse kAreaParses[] = {Parse::Text,    Parse::Decimal, Parse::Decimal, Parse::Decimal,
                             Parse::Decimal, Parse::Decimal, Parse::Text,    Parse::Text,
                             Parse::Int,     Parse::Decimal, Parse::Int};
const FieldCheck<T_AW_Area, AW_NUMDATA_AREA_T> kAreaChecks[] = {
    {&T_AW_Area::Pos, Check::Int, " : Pos", "0", "3", {nullptr, &AW_NUMDATA_AREA_T::Pos}, -1},
    {&T_AW_Area::H, Check::Decimal, " : H", "0", "50.00", {&AW_NUMDATA_AREA_T::H}, 4},
    {&T_AW_Area::L, Check::Decimal, " : L", "0", "50.00", {&AW_NUMDATA_AREA_T::L}, 3},
    {&T_AW_Area::hy, Check::Decimal, " : hy", "0", "50.00", {&AW_NUMDATA_AREA_T::hy}, 1},
    {&T_AW_Area::lz, Check::Decimal, " : lz", "0", "50.00", {&AW_NUMDATA_AREA_T::lz}, 2},
    {&T_AW_Area::Rw, Check::Decimal, " : Rw", "0", "999.9", {&AW_NUMDATA_AREA_T::Rw}, 5},
    {&T_AW_Area::C, Check::OptionalDecimal, " : C", "-999.9", " 999.9", {&AW_NUMDATA_AREA_T::C}, 6},
    {&T_AW_Area::Ctr, Check::OptionalDecimal, " : Ctr", "-999.9", " 999.9", {&AW_NUMDATA_AREA_T::Ctr}, 7},
};

std::string T_AW_Line::*const kLineFields[] = {&T_AW_Line::Name,  &T_AW_Line::L,       &T_AW_Line::hy, &T_AW_Line::lz,
                                               &T_AW_Line::Llab,  &T_AW_Line::Dnelabw, &T_AW_Line::C,  &T_AW_Line::Ctr,
                                               &T_AW_Line::Color, &T_AW_Line::Pos};
const Parse kLineParses[] = {Parse::Text,    Parse::Decimal, Parse::Decimal, Parse::Decimal, Parse::Decimal,
                             Parse::Decimal, Parse::Text,    Parse::Text,    Parse::Int,     Parse::Int};
const FieldCheck<T_AW_Line, AW_NUMDATA_LINE_T> kLineChecks[] = {
    {&T_AW_Line::Pos, Check::Int, " : Pos", "0", "3", {nullptr, &AW_NUMDATA_LINE_T::Pos}, -1},
    {&T_AW_Line::L, Check::Decimal, " : L", "0", "50.00", {&AW_NUMDATA_LINE_T::L}, 3},
    {&T_AW_Line::hy, Check::Decimal, " : hy", "0", "50.00", {&AW_NUMDATA_LINE_T::hy}, 1},
    {&T_AW_Line::lz, Check::Decimal, " : lz", "0", "50.00", {&AW_NUMDATA_LINE_T::lz}, 2},
    {&T_AW_Line::Llab, Check::Decimal, " : Llab", "0", "999.9", {&AW_NUMDATA_LINE_T::Llab}, 4},
    {&T_AW_Line::Dnelabw, Check::Decimal, " : Dnelabw", "0", "999.9", {&AW_NUMDATA_LINE_T::Dnelabw}, 5},
    {&T_AW_Line::C, Check::OptionalDecimal, " : C", "-999.9", " 999.9", {&AW_NUMDATA_LINE_T::C}, 6},
    {&T_AW_Line::Ctr, Check::OptionalDecimal, " : Ctr", "-999.9", " 999.9", {&AW_NUMDATA_LINE_T::Ctr}, 7},
};

std::string T_AW_Point::*const kPointFields[] = {&T_AW_Point::Name,  &T_AW_Point::hy,    &T_AW_Point::lz,
                                                 &T_AW_Point::Count, &T_AW_Point::Dnew,  &T_AW_Point::C,
                                                 &T_AW_Point::Ctr,   &T_AW_Point::Color, &T_AW_Point::Pos};
const Parse kPointParses[] = {Parse::Text, Parse::Decimal, Parse::Decimal, Parse::Int, Parse::Decimal,
                              Parse::Text, Parse::Text,    Parse::Int,     Parse::Int};
const FieldCheck<T_AW_Point, AW_NUMDATA_POINT_T> kPointChecks[] = {
    {&T_AW_Point::Pos, Check::Int, " : Pos", "0", "3", {nullptr, &AW_NUMDATA_POINT_T::Pos}, -1},
    {&T_AW_Point::hy, Check::Decimal, " : hy", "0", "50.00", {&AW_NUMDATA_POINT_T::hy}, 1},
    {&T_AW_Point::lz, Check::Decimal, " : lz", "0", "50.00", {&AW_NUMDATA_POINT_T::lz}, 2},
    {&T_AW_Point::Count, Check::Int, " : Count", "1", "100", {nullptr, &AW_NUMDATA_POINT_T::Count}, 3},
    {&T_AW_Point::Dnew, Check::Decimal, " : Dnew", "0", "999.9", {&AW_NUMDATA_POINT_T::Dnew}, 4},
    {&T_AW_Point::C, Check::OptionalDecimal, " : C", "-999.9", " 999.9", {&AW_NUMDATA_POINT_T::C}, 5},
    {&T_AW_Point::Ctr, Check::OptionalDecimal, " : Ctr", "-999.9", " 999.9", {&AW_NUMDATA_POINT_T::Ctr}, 6},
};

const FieldNumber<T_AW_Area, AW_NUMDATA_AREA_T> kAreaUnchecked[] = {
    {&T_AW_Area::Color, {nullptr, &AW_NUMDATA_AREA_T::Color}},
    {&T_AW_Area::Alpha, {&AW_NUMDATA_AREA_T::Alpha}},
};
const FieldNumber<T_AW_Line, AW_NUMDATA_LINE_T> kLineUnchecked[] = {
    {&T_AW_Line::Color, {nullptr, &AW_NUMDATA_LINE_T::Color}},
};
const FieldNumber<T_AW_Point, AW_NUMDATA_POINT_T> kPointUnchecked[] = {
    {&T_AW_Point::Color, {nullptr, &AW_NUMDATA_POINT_T::Color}},
};

using AreaKind = SubKind<T_AW_Area, AW_NUMDATA_AREA_T>;
using LineKind = SubKind<T_AW_Line, AW_NUMDATA_LINE_T>;
using PointKind = SubKind<T_AW_Point, AW_NUMDATA_POINT_T>;
const AreaKind kAreaKind{"AW_A",      "AW_SubElement_Area", kAreaFields,   kAreaParses,
                         kAreaChecks, kAreaUnchecked,       TAWTable::Area};
const LineKind kLineKind{"AW_L",      "AW_SubElement_Line", kLineFields,   kLineParses,
                         kLineChecks, kLineUnchecked,       TAWTable::Line};
const PointKind kPointKind{"AW_P",       "AW_SubElement_Point", kPointFields,   kPointParses,
                           kPointChecks, kPointUnchecked,       TAWTable::Point};

std::string ReplaceAll(std::string s, const std::string &from, const std::string &to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

template <class T, class N> void WriteSubElements(const SubKind<T, N> &kind, const std::vector<T> &list,
                                                  const std::string &indent, TLineList &lines)
{
    for (const T &e : list) {
        lines += indent;
        lines += kind.Key;
        lines += " = ";
        for (size_t i = 0; i < kind.Fields.size(); ++i) {
            const std::string &text = e.*kind.Fields[i];
            if (i == 0) {
                lines += ReplaceAll(text, ",", "@#");
            } else {
                lines += ",   ";
                lines += text;
            }
        }
        lines.EndLine();
    }
}

std::vector<std::string> SplitAtCommas(const std::string &value)
{
    std::vector<std::string> fields;
    if (Trim(value).empty())
        return fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        fields.emplace_back(Trim(value.substr(start, comma - start)));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// A decimal field may hold an expression, as the check takes it and the element writes it.
bool FieldReads(const std::string &text, Parse parse)
{
    int i = 0;
    switch (parse) {
    case Parse::Decimal: return IsDecimalText(text);
    case Parse::Int: return TryTextToInt(text, i);
    case Parse::Text: break;
    }
    return true;
}

// One sub-element line at the cursor; throws the format errors of the block.
template <class T, class N> T ReadSubElementLine(const SubKind<T, N> &kind)
{
    SkipCommentLines();
    std::string value;
    ReadKeyValue(kind.Key, value);
    const std::vector<std::string> fields = SplitAtCommas(value);
    if (fields.size() != kind.Fields.size())
        throw EProjectRead(TReadErrorKind::Other,
                           ReaderMessage("READ_FieldCount", {kind.Key, std::to_string(kind.Fields.size()),
                                                             std::to_string(fields.size())}));
    T e;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!FieldReads(fields[i], kind.Parses[i]))
            throw EProjectRead(
                TReadErrorKind::Other,
                ReaderMessage("READ_FieldUnreadable", {kind.Key, std::to_string(i + 1), QuotedFileText(fields[i])}));
        e.*kind.Fields[i] = i == 0 ? ReplaceAll(fields[i], "@#", ",") : fields[i];
    }
    return e;
}

// Appends: the rows reader offers the lines after an unknown line to the same row again.
template <class T, class N> void ReadSubElementLines(const SubKind<T, N> &kind, std::vector<T> &list)
{
    while (PeekKey(kind.Key))
        list.push_back(ReadSubElementLine(kind));
}

// The bounds of a kind's checks as numbers, in check order (one kind per element type).
struct FieldBounds {
    int IntMin, IntMax;
    long double Min, Max;
};

template <class T, class N> const std::vector<FieldBounds> &BoundsOf(const SubKind<T, N> &kind)
{
    static const std::vector<FieldBounds> bounds = [&kind] {
        std::vector<FieldBounds> b;
        for (const FieldCheck<T, N> &c : kind.Checks)
            b.push_back({TextToIntDef(c.Min, 0), TextToIntDef(c.Max, 0), TextToFloatDef(Trim(c.Min), 0),
                         TextToFloatDef(Trim(c.Max), 0)});
        return b;
    }();
    return bounds;
}

// A decimal field as the reader and the check take it: a plain number or an
// expression. A text that does not convert gives 0 (the data check reports it)
// instead of ending the conversion half-way.
long double Decimal(const std::string &text)
{
    try {
        return StrToFloatExpr(text);
    } catch (const ExprError &) {
        return 0;
    }
}

int Integer(const std::string &text) { return TextToIntDef(Trim(text), 0); }

long double Term(const std::string &text) { return Trim(text).empty() ? AW_EmptyTerm : Decimal(text); }

// Whether the field passes its check for sure, without a message (a plain number within
// the bounds), and its number, which is the one its conversion gives: the number reads
// blanks aside, and a text that reads has nothing else at its ends. Anything else goes
// the full way.
template <class T, class N>
bool FieldPasses(const FieldCheck<T, N> &c, const std::string &text, const FieldBounds &b, N &numbers)
{
    if (c.Test == Check::Int)
        return PlainNumberInRange(text, b.IntMin, b.IntMax, numbers.*c.Twin.Integer);
    return PlainNumberInRange(text, b.Min, b.Max, numbers.*c.Twin.Decimal);
}

template <class N> void ConvertUnchecked(const TwinField<N> &twin, const std::string &text, N &numbers)
{
    if (twin.Integer)
        numbers.*twin.Integer = Integer(text);
    else
        numbers.*twin.Decimal = Decimal(text);
}

template <class T, class N> N ConvertElement(const SubKind<T, N> &kind, const T &e)
{
    N numbers;
    for (const FieldCheck<T, N> &c : kind.Checks) {
        const std::string &text = e.*c.Member;
        if (c.Test == Check::Int)
            numbers.*c.Twin.Integer = Integer(text);
        else
            numbers.*c.Twin.Decimal = c.Test == Check::OptionalDecimal ? Term(text) : Decimal(text);
    }
    for (const FieldNumber<T, N> &u : kind.Unchecked)
        ConvertUnchecked(u.Twin, e.*u.Member, numbers);
    return numbers;
}

// The checks of one element.
template <class T, class N> void CheckElement(const SubKind<T, N> &kind, const T &e, size_t n, std::string &label,
                                              bool &valid, std::vector<std::string> &messages)
{
    const std::vector<FieldBounds> &bounds = BoundsOf(kind);
    N numbers;
    for (size_t k = 0; k < kind.Checks.size(); ++k) {
        const FieldCheck<T, N> &c = kind.Checks[k];
        const FieldBounds &b = bounds[k];
        const std::string &text = e.*c.Member;
        if (c.Test == Check::OptionalDecimal && Trim(text).empty())
            continue;
        if (FieldPasses(c, text, b, numbers))
            continue;
        if (TDataIO::FieldNamer && c.Column >= 0) {
            // An editor checks its tables: the cell named as the table shows it.
            const TFieldName field = ElementFieldName(kind.Table, static_cast<int>(n) + 1, e.Name, c.Column);
            const bool whole = c.Test == Check::Int;
            const std::string fault =
                NumberFault(text, whole ? b.IntMin : b.Min, whole ? b.IntMax : b.Max, field, whole);
            if (!fault.empty()) {
                messages.push_back(FieldMessage(field, fault));
                valid = false;
            }
            continue;
        }
        if (label.empty())
            label = GetLngText(kind.LabelKey);
        const std::string name = label + std::to_string(n + 1) + c.Suffix;
        if (c.Test == Check::Int)
            CheckIntInput(valid, text, b.IntMin, name, messages, b.IntMax);
        else
            CheckFloatInput(valid, text, messages, name, b.Max, b.Min);
    }
}

template <class T, class N> void CheckSubElements(const SubKind<T, N> &kind, const std::vector<T> &list, bool &valid,
                                                  std::vector<std::string> &messages)
{
    std::string label; // the language text, looked up for the first message
    for (size_t n = 0; n < list.size(); ++n)
        CheckElement(kind, list[n], n, label, valid, messages);
}

template <class T, class N>
void ConvertSubElements(const SubKind<T, N> &kind, const std::vector<T> &list, std::vector<N> &out)
{
    out.clear();
    for (const T &e : list)
        out.push_back(ConvertElement(kind, e));
}

// Under R'w + C or R'w + Ctr every element needs the term the mode adds.
template <class T, class N> void CheckTermsOfMode(const SubKind<T, N> &kind, const std::vector<T> &list, int mode,
                                                  bool &valid, std::vector<std::string> &messages)
{
    if (mode != 1 && mode != 2)
        return;
    std::string label; // looked up for the first message
    for (size_t n = 0; n < list.size(); ++n) {
        const std::string &term = mode == 1 ? list[n].C : list[n].Ctr;
        if (!Trim(term).empty())
            continue;
        if (label.empty())
            label = GetLngText(kind.LabelKey);
        valid = false;
        messages.push_back("*  " + label + std::to_string(n + 1) + (mode == 1 ? " : C" : " : Ctr") + "  :  " +
                           GetLngText("AW_SubElement_TermMissing"));
    }
}

// Spectrum terms of the rows. An empty C or Ctr passes the range check and converts to
// the empty marker; under R'w + C or R'w + Ctr the calculation adds the mode's term of a
// construction wherever it forms one of the values the facade sums read, and there an
// empty term is refused. Elsewhere (a new wall's empty catalogue terms) it may stay.

// The external wall D, and of flank i its outer construction F<i> and room side f<i>.
enum class Part { Wall, Outer, Room };

bool Massive(const TData_AW &e, Part part, int flank)
{
    const int typeRow = part == Part::Wall    ? AWRow::AW_TYPE
                        : part == Part::Outer ? AWRow::OfFlank(AWRow::F1_TYPE, flank)
                                              : AWRow::OfFlank(AWRow::f1_TYPE, flank);
    return e.Int(typeRow) == 0;
}

int Situation(const TData_AW &e, int flank) { return e.Int(AWRow::AW_Sit_F1 + flank); }

// The paths of a flank: the two massive constructions they join, and the typed values
// that stand in for them (RFf and RDf enter the sums only through the flank's RF).
struct FlankPath {
    Part From, To;
    int TypedRows[2]; // flank-1 rows; -1: none
};
const FlankPath kFlankPaths[] = {
    {Part::Outer, Part::Room, {AWRow::F1_CHK_RFf, AWRow::F1_CHK_R}},
    {Part::Outer, Part::Wall, {AWRow::F1_CHK_RFd, -1}},
    {Part::Wall, Part::Room, {AWRow::F1_CHK_RDf, AWRow::F1_CHK_R}},
};

bool PathFormed(const TData_AW &e, const FlankPath &path, int flank)
{
    if (e.Flag(AWRow::OfFlank(AWRow::F1_CHK, flank)))
        return false; // switched off
    const int situation = Situation(e, flank);
    const bool junctionHasPaths =
        situation == 0 || ((situation == 2 || situation == 3) && Massive(e, Part::Room, flank));
    if (!junctionHasPaths || !Massive(e, path.From, flank) || !Massive(e, path.To, flank))
        return false;
    for (int typed : path.TypedRows)
        if (typed >= 0 && e.Flag(AWRow::OfFlank(typed, flank)))
            return false;
    return true;
}

// Whether the part's term enters a path of the flank (every flank for the wall).
bool EntersAPath(const TData_AW &e, Part part, int flank)
{
    const int first = part == Part::Wall ? 0 : flank, last = part == Part::Wall ? 3 : flank;
    for (int i = first; i <= last; ++i)
        for (const FlankPath &path : kFlankPaths)
            if ((path.From == part || path.To == part) && PathFormed(e, path, i))
                return true;
    return false;
}

// The wall's term is the catalogue's of a lightweight wall unless its Rw is typed.
bool WallTakesCatalogueTerms(const TData_AW &e) { return !Massive(e, Part::Wall, 0) && !e.Flag(AWRow::AW_CHK_R); }

bool WallTermUsed(const TData_AW &e) { return !e.Flag(AWRow::AW_CHK_RDd) || EntersAPath(e, Part::Wall, 0); }

bool WallCatalogueTermUsed(const TData_AW &e, int) { return WallTakesCatalogueTerms(e) && WallTermUsed(e); }

bool WallOwnTermUsed(const TData_AW &e, int) { return !WallTakesCatalogueTerms(e) && WallTermUsed(e); }

// A massive outer construction in the facade adds its term to its direct value.
bool OuterTermUsed(const TData_AW &e, int flank)
{
    const bool facadeDirect = !e.Flag(AWRow::OfFlank(AWRow::F1_CHK, flank)) &&
                              Situation(e, flank) == AW_FacadeSituation &&
                              !e.Flag(AWRow::OfFlank(AWRow::F1_CHK_RDd, flank)) && Massive(e, Part::Outer, flank);
    return facadeDirect || EntersAPath(e, Part::Outer, flank);
}

bool RoomTermUsed(const TData_AW &e, int flank) { return EntersAPath(e, Part::Room, flank); }

// The term rows and when the calculation uses them, in row order; flank rows are flank
// 1's. The catalogue terms of a lightweight flank are not listed: the calculation adds
// no term for a lightweight flank.
struct TermRows {
    int C, Ctr;
    bool (*Used)(const TData_AW &, int flank);
};
const TermRows kWallTermRows[] = {
    {AWRow::AW_C_LW, AWRow::AW_CTR, WallCatalogueTermUsed},
    {AWRow::AW_C, AWRow::AW_Ctr, WallOwnTermUsed},
};
const TermRows kFlankTermRows[] = {
    {AWRow::F1_C, AWRow::F1_Ctr, OuterTermUsed},
    {AWRow::f1_C, AWRow::f1_Ctr, RoomTermUsed},
};

void CheckTermRow(const TData_AW &e, int row, const TermRows &rows, int flank, bool &valid,
                  std::vector<std::string> &messages)
{
    if (!Trim(e.Text(row)).empty() || !rows.Used(e, flank))
        return;
    valid = false;
    messages.push_back(e.DataItems[static_cast<size_t>(row)].Description() + LabelColon() +
                       GetLngText("AW_EmptySpectrumTerm"));
}

void CheckSpectrumTerms(const TData_AW &e, bool &valid, std::vector<std::string> &messages)
{
    const int mode = e.Int(AWRow::RESULT_RwC);
    if (mode != 1 && mode != 2)
        return;
    auto rowOfMode = [mode](const TermRows &rows) { return mode == 1 ? rows.C : rows.Ctr; };
    for (const TermRows &rows : kWallTermRows)
        CheckTermRow(e, rowOfMode(rows), rows, 0, valid, messages);
    for (int flank = 0; flank < 4; ++flank)
        for (const TermRows &rows : kFlankTermRows)
            CheckTermRow(e, AWRow::OfFlank(rowOfMode(rows), flank), rows, flank, valid, messages);
}

} // namespace

TData_AW::TData_AW(std::string objectName) : TEditedRowElement(AwRows(), kBlock, std::move(objectName))
{
    HasDialog = 1;
}

void TData_AW::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    const std::string indent = Indent(level) + "  ";
    WriteElementBlock(node, lines, level, kBlock, KindRows(), Values, [&](const TDataItem &row, TLineList &out) {
        if (row.Index() == AWRow::AW_AREAS)
            WriteSubElements(kAreaKind, AreaElements.Items(), indent, out);
        else if (row.Index() == AWRow::AW_LINES)
            WriteSubElements(kLineKind, LineElements.Items(), indent, out);
        else if (row.Index() == AWRow::AW_POINTS)
            WriteSubElements(kPointKind, PointElements.Items(), indent, out);
    });
}

void TData_AW::ConvertMore() { ConvertElements(); }

void TData_AW::ConvertElements()
{
    AW_NUMDATA_TRENNBAUTEIL_T &w = NumData.Wall;
    ConvertSubElements(kAreaKind, AreaElements.Items(), w.AreaElements);
    ConvertSubElements(kLineKind, LineElements.Items(), w.LineElements);
    ConvertSubElements(kPointKind, PointElements.Items(), w.PointElements);
}

void TData_AW::CheckAreaElements(bool &valid, std::vector<std::string> &messages)
{
    CheckSubElements(kAreaKind, AreaElements.Items(), valid, messages);
}

void TData_AW::CheckLineElements(bool &valid, std::vector<std::string> &messages)
{
    CheckSubElements(kLineKind, LineElements.Items(), valid, messages);
}

void TData_AW::CheckPointElements(bool &valid, std::vector<std::string> &messages)
{
    CheckSubElements(kPointKind, PointElements.Items(), valid, messages);
}

void TData_AW::CheckData(bool &valid, std::vector<std::string> &messages)
{
    CheckRows(valid, messages);
    CheckSpectrumTerms(*this, valid, messages);
    // Each element's own fields passed the last check if no list was edited since.
    if (!CheckingEditedRowsOnly() || MoreInputsEdited()) {
        CheckAreaElements(valid, messages);
        CheckLineElements(valid, messages);
        CheckPointElements(valid, messages);
    }
    const int mode = Int(AWRow::RESULT_RwC);
    CheckTermsOfMode(kAreaKind, AreaElements.Items(), mode, valid, messages);
    CheckTermsOfMode(kLineKind, LineElements.Items(), mode, valid, messages);
    CheckTermsOfMode(kPointKind, PointElements.Items(), mode, valid, messages);
}

bool TData_AW::DialogValidData(std::vector<std::string> &messages, TForm *form)
{
    auto *pDialog = dynamic_cast<Tform_AW *>(form);
    SONITUS_ASSERT(pDialog);
    try {
        ReadFromForm(form);
    } catch (const std::exception &) {
        // The check below reports what the form held.
    }
    return CheckFormInput(messages);
}

std::string TData_AW::CheckCaption() { return GetLngText("External wall") + LabelColon() + GetName(); }

void TData_AW::RunCalculation(const TCalcSettings &settings) { CalcAW(NumData, settings); }

void TData_AW::AddChildNodes(TProjectNode *node)
{
    AddNaviNode(node, Text(AWRow::AW_NAME), NT_NAVI_AW_WALL, 200);
    for (int i = 0; i < 4; ++i)
        AddNaviNode(node, Text(AWRow::OfFlank(AWRow::F1_MAINNAME, i)), NT_NAVI_AW_FLANK, 201 + i);
    AddNaviNode(node, GetLngText("Results"), NT_NAVI_AW_RESULTS, 205);
}

TElementPtr ReadElementAW(TProjectNode *node)
{
    auto element = std::make_unique<TData_AW>("DataObj for AW Node");
    TData_AW &e = *element;
    const auto rows = e.RowsInUse();
    const bool read = ReadElementItemsByKey(e, e.DataItems, TReadRecovery::StopOnFault, [&e](TDataItem &row) {
        if (row.Index() == AWRow::AW_AREAS)
            ReadSubElementLines(kAreaKind, e.AreaElements.ToChange());
        else if (row.Index() == AWRow::AW_LINES)
            ReadSubElementLines(kLineKind, e.LineElements.ToChange());
        else if (row.Index() == AWRow::AW_POINTS)
            ReadSubElementLines(kPointKind, e.PointElements.ToChange());
    });
    if (!read)
        return nullptr;
    if (DefaultCalcType >= 0 && DefaultCalcType <= 2)
        e.Int(AWRow::RESULT_RwC) = DefaultCalcType;
    e.UpdateNumData();
    e.ElementNode = node;
    if (node)
        e.AddChildNodes(node);
    return element;
}

// --- the editor ------------------------------------------------------------------------

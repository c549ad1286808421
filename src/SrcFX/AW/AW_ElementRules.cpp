/*
 * Holds the rules of the three element tables apart from the form: which column shows which text,
 * what may be typed, and how far an element may reach. One column map per element kind turns
 * records into cells and back, and the functions for column numbers must agree with those maps. A
 * typed value passes the key filter, then the length fit, then CheckElementCell, which reports a
 * fault or moves an offset to make room. The functions keep no state of their own beyond the
 * constant maps; the host's extent and the cell texts come in as arguments. The copy checks,
 * default elements and shift range serve the menu and mouse code.
 */
#include "SrcFX/AW/AW_ElementRules.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr TKeyChar kEnter = 13;
constexpr int kNameLength = 32, kValueLength = 5;
// A line element counts as 0.3 m high, a point element as 0.3 m square.
constexpr long double kLineHeight = 0.3L, kPointSize = 0.3L;
// The largest value still fits the five characters a value cell takes.
constexpr long double kValueLimit = 999.9L;

// The record text of each column; null for the swatch.
template <class E> using TColumnMap = std::vector<std::string E::*>;

// The order here is the column order, for reading and writing alike. Moving an entry also means
// changing the column count, the swatch column, the geometry columns and the heads, which all use
// fixed numbers.
const TColumnMap<T_AW_Area> &AreaMap()
{
    static const TColumnMap<T_AW_Area> m = {&T_AW_Area::Name, &T_AW_Area::hy,    &T_AW_Area::lz,    &T_AW_Area::L,
                                            &T_AW_Area::H,    &T_AW_Area::Rw,    &T_AW_Area::C,     &T_AW_Area::Ctr,
                                            nullptr,          &T_AW_Area::Color, &T_AW_Area::Alpha, &T_AW_Area::Pos};
    return m;
}
const TColumnMap<T_AW_Line> &LineMap()
{
    // Same layout as the area map up to column 3. Column 4 is a laboratory length, not a height,
    // so GeometryOf gives lines no height column.
    static const TColumnMap<T_AW_Line> m = {&T_AW_Line::Name, &T_AW_Line::hy,      &T_AW_Line::lz, &T_AW_Line::L,
                                            &T_AW_Line::Llab, &T_AW_Line::Dnelabw, &T_AW_Line::C,  &T_AW_Line::Ctr,
                                            nullptr,          &T_AW_Line::Color,   &T_AW_Line::Pos};
    return m;
}
const TColumnMap<T_AW_Point> &PointMap()
{
    // Column 3 is the count here, and with one value column less the swatch moves to 7.
    static const TColumnMap<T_AW_Point> m = {&T_AW_Point::Name,  &T_AW_Point::hy, &T_AW_Point::lz,  &T_AW_Point::Count,
                                             &T_AW_Point::Dnew,  &T_AW_Point::C,  &T_AW_Point::Ctr, nullptr,
                                             &T_AW_Point::Color, &T_AW_Point::Pos};
    return m;
}

// A null entry still yields an empty cell, so the columns behind the swatch keep their numbers.
template <class E> TElementCells ToCells(const E &e, const TColumnMap<E> &map)
{
    TElementCells cells;
    for (auto member : map)
        cells.push_back(member ? e.*member : std::string());
    return cells;
}

// Goes through the shorter of the two lengths: a short row leaves the remaining texts empty, and
// surplus cells are ignored.
template <class E> E FromCells(const TElementCells &cells, const TColumnMap<E> &map)
{
    E e;
    for (std::size_t c = 0; c < map.size() && c < cells.size(); ++c)
        if (map[c])
            e.*map[c] = cells[c];
    return e;
}

// Text of blanks alone gives an empty string, which CheckElementCell treats as not typed.
std::string TrimBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

long double Value(const std::string &text) { return TextToFloatDef(TrimBlanks(text), 0.0L); }
std::string Fixed2(long double v) { return FormatFixed(v, 7, 2); }

// -1 equals no real column, so comparing with it is false for areas and lines.
int CountColumn(TAWTable table) { return table == TAWTable::Point ? 3 : -1; }

// hy, lz and the element's width and height in columns of the row.
struct TGeometryColumns {
    int Length = -1, Height = -1; // -1: a fixed size
};
// An area has both sizes in cells, a line only its length, a point neither; the fixed sizes fill
// the gaps.
TGeometryColumns GeometryOf(TAWTable table)
{
    switch (table) {
    case TAWTable::Area: return {3, 4};
    case TAWTable::Line: return {3, -1};
    case TAWTable::Point: return {-1, -1};
    }
    return {};
}

// Whether an element reaching `end` passes the host's `extent`; sums of typed decimals
// that equal the extent count as inside.
bool Beyond(long double end, long double extent) { return end > extent + 1e-9L; }

} // namespace

int ElementColumnCount(TAWTable table)
{
    switch (table) {
    case TAWTable::Area: return 12;
    case TAWTable::Line: return 11;
    case TAWTable::Point: return 10;
    }
    return 0;
}

// Also the upper bound of the typed columns: those from 1 up to just before the swatch hold
// numbers, those after it hold internal values.
int SwatchColumn(TAWTable table) { return table == TAWTable::Point ? 7 : 8; }

// C and Ctr, the only columns that may be negative.
bool IsSpectrumColumn(TAWTable table, int col)
{
    return table == TAWTable::Point ? (col == 5 || col == 6) : (col == 6 || col == 7);
}

// The host is the last column in all three maps.
int PositionColumn(TAWTable table) { return ElementColumnCount(table) - 1; }

TElementCells ElementToCells(const T_AW_Area &e) { return ToCells(e, AreaMap()); }
TElementCells ElementToCells(const T_AW_Line &e) { return ToCells(e, LineMap()); }
TElementCells ElementToCells(const T_AW_Point &e) { return ToCells(e, PointMap()); }
T_AW_Area AreaFromCells(const TElementCells &cells) { return FromCells(cells, AreaMap()); }
T_AW_Line LineFromCells(const TElementCells &cells) { return FromCells(cells, LineMap()); }
T_AW_Point PointFromCells(const TElementCells &cells) { return FromCells(cells, PointMap()); }

// In a room 5 m long, 4 m wide and 2.5 m high, flanks 1 and 3 measure 4 by 2.5, flank 2 measures 5
// by 4, and every other host, the external wall included, 5 by 2.5.
void HostExtent(int host, long double roomLength, long double roomWidth, long double roomHeight,
                long double &horizontal, long double &vertical)
{
    switch (host) {
    case AW_FLANK_1:
    case AW_FLANK_3: horizontal = roomWidth, vertical = roomHeight; break;
    case AW_FLANK_2: horizontal = roomLength, vertical = roomWidth; break;
    default: horizontal = roomLength, vertical = roomHeight; break;
    }
}

// Names may have 32 characters, numbers 5. The paste check applies to the number columns only,
// since a name may be any text.
TFieldFit ElementCellFit(TAWTable table, int col, std::string_view text, std::string_view before)
{
    const bool value = col >= 1 && col < SwatchColumn(table);
    TFieldFit fit = FitFieldText(text, before, col == 0 ? kNameLength : value ? kValueLength : 0, value);
    if (value)
        RefuseAPasteThatIsNoNumber(fit, text, before);
    return fit;
}

// Heads beginning with "AW_" are language keys, the others are shown as they stand. Columns 1 and
// 2 come back empty, so ElementFieldName fetches their names itself; so do the columns from the
// swatch on, which the arrays do not reach.
std::string ElementColumnHead(TAWTable table, int col)
{
    static const char *const area[] = {"AW_ElementName", "", "", "L [m]", "H [m]", "Rw [dB]", "C [dB]", "Ctr [dB]"};
    static const char *const line[] = {"AW_ElementName",  "",       "",        "L [m]", "L,lab [m]",
                                       "Dn,e,lab,w [dB]", "C [dB]", "Ctr [dB]"};
    static const char *const point[] = {"AW_ElementName", "",       "",        "AW_SubElement_Point_No",
                                        "Dn,e,w [dB]",    "C [dB]", "Ctr [dB]"};
    const std::span<const char *const> heads = table == TAWTable::Line    ? std::span<const char *const>(line)
                                               : table == TAWTable::Point ? std::span<const char *const>(point)
                                                                          : std::span<const char *const>(area);
    if (col < 0 || col >= static_cast<int>(heads.size()))
        return "";
    const std::string head = heads[static_cast<std::size_t>(col)];
    if (head.rfind("AW_", 0) != 0)
        return head;
    return GetLngText(head) + (col == CountColumn(table) ? " [-]" : "");
}

// Names a cell for messages by table word, row number, element name and column head, so area 2
// named Door ends in "2 (Door), L [m]".
TFieldName ElementFieldName(TAWTable table, int number, const std::string &name, int col)
{
    const char *word = table == TAWTable::Line    ? "AW_SubElement_Line"
                       : table == TAWTable::Point ? "AW_SubElement_Point"
                                                  : "AW_SubElement_Area";
    const std::string head = col == 1   ? GetLngText("AW_Element_hy")
                             : col == 2 ? GetLngText("AW_Element_lz")
                                        : ElementColumnHead(table, col);
    return ElementColumnName(table, col,
                             GetLngText(word) + std::to_string(number) + " (" + TrimBlanks(name) + "), " + head);
}

// Decimals follow from the column and the caption's unit: none for a count, two for metres, and
// otherwise what the caption gave.
TFieldName ElementColumnName(TAWTable table, int col, const std::string &caption)
{
    TFieldName name = FieldNameFromCaption(caption, 1);
    if (col == CountColumn(table))
        name.Decimals = 0;
    else if (name.Unit == "m")
        name.Decimals = 2;
    return name;
}

// Checks one typed cell against the host's extent X by Y and returns a copy of the row, with a
// fault text or a moved offset. An offset that is too large is a fault, but a size that fits the
// host pushes the offset back instead.
TElementCellCheck CheckElementCell(TAWTable table, int col, const TElementCells &cells, long double X, long double Y,
                                   const TFieldName &name)
{
    TElementCellCheck out;
    out.Cells = cells;
    if (col < 1 || col >= SwatchColumn(table) || col >= static_cast<int>(cells.size()))
        return out;
    auto at = [&out](int c) -> std::string & { return out.Cells[static_cast<std::size_t>(c)]; };
    const std::string typed = TrimBlanks(at(col));
    if (typed.empty())
        return out; // an empty value is told on OK where one is needed
    const TGeometryColumns g = GeometryOf(table);
    // Taken from the row with the new text already in it, so the limits for an offset use the
    // present size, and the other way round.
    const long double hy = Value(at(1)), lz = Value(at(2));
    const long double L = g.Length >= 0 ? Value(at(g.Length)) : kPointSize;
    const long double H = g.Height >= 0 ? Value(at(g.Height)) : (table == TAWTable::Line ? kLineHeight : kPointSize);
    long double minimum = 0, maximum = kValueLimit;
    // For an element 1 m high in a host 2.5 m high, hy may go up to 1.5. An element larger than
    // its host leaves only 0.
    if (col == 1)
        maximum = std::max(0.0L, Y - H);
    else if (col == 2)
        maximum = std::max(0.0L, X - L);
    else if (col == g.Length)
        maximum = X;
    else if (col == g.Height)
        maximum = Y;
    else if (col == CountColumn(table))
        minimum = 1, maximum = 100;
    else if (IsSpectrumColumn(table, col))
        minimum = -kValueLimit;
    // Sums of typed decimals that equal the extent count as inside.
    const long double slack = col == 1 || col == 2 || col == g.Length || col == g.Height ? 1e-9L : 0;
    // The slack widens only the geometric limits; counts and sound values are held to their exact
    // bounds. The last argument is true for the count column alone.
    out.Fault = NumberFault(typed, minimum, maximum + slack, name, col == CountColumn(table));
    if (!out.Fault.empty() || slack == 0)
        return out;
    // A wider or taller element that still fits moves its offset back to make room.
    if (col == g.Length && Beyond(L + lz, X)) {
        // With X = 5, a length of 3 and lz = 2.5 reach 5.5, so lz becomes 2.00. The difference
        // cannot fall below zero by more than the slack, because the length has already passed its
        // limit X.
        at(2) = Fixed2(X - L);
        out.MovedColumn = 2;
    } else if (col == g.Height && Beyond(H + hy, Y)) {
        at(1) = Fixed2(Y - H);
        out.MovedColumn = 1;
    }
    return out;
}

// Returning 0 drops the key. A name takes any key, the swatch and the columns after it take none,
// and Enter, Backspace and Delete pass in the number columns so that editing still works.
TKeyChar ElementKeyFilter(TAWTable table, int col, TKeyChar key)
{
    if (col < 0 || col >= SwatchColumn(table))
        return 0;
    if (col == 0)
        return key;
    if (key == kEnter || key == kKeyBackspace || key == kKeyDelete)
        return key;
    // A sign or a point where the column takes none is told when the cell is left, not dropped.
    return FilterNumberChar(key, NumberKeyClass::SignedDecimal);
}

namespace {
bool AllFloat(std::initializer_list<const std::string *> texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const std::string *t) { return IsFloatText(*t); });
}
bool AllInt(std::initializer_list<const std::string *> texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const std::string *t) { return IsIntText(*t); });
}
} // namespace

// C and Ctr are left out because they may be empty in a valid element.
bool IsAreaCopyValid(const T_AW_Area &e)
{
    return AllFloat({&e.H, &e.L, &e.hy, &e.lz, &e.Rw, &e.Alpha}) && AllInt({&e.Color, &e.Pos});
}

bool IsLineCopyValid(const T_AW_Line &e)
{
    return AllFloat({&e.L, &e.hy, &e.lz, &e.Llab, &e.Dnelabw}) && AllInt({&e.Color, &e.Pos});
}

// Count must be a whole number here, unlike the sizes of the other kinds.
bool IsPointCopyValid(const T_AW_Point &e)
{
    return AllFloat({&e.hy, &e.lz, &e.Dnew}) && AllInt({&e.Count, &e.Color, &e.Pos});
}

// The values follow the record's member order, not the column order: H and L come before hy and
// lz, while the table shows the offsets first.
T_AW_Area DefaultAreaElement(int host)
{
    return {"---", "1.0", "1.0", "0.75", "0.5", "0.0", "0.0", "0.0", "16767927", "0.5", std::to_string(host)};
}

T_AW_Line DefaultLineElement(int host)
{
    return {"---", "1.0", "1.85", "0.5", "0.0", "0.0", "0.0", "0.0", "8421504", std::to_string(host)};
}

T_AW_Point DefaultPointElement(int host)
{
    return {"---", "0.4", "0.85", "1", "0.0", "0.0", "0.0", "0", std::to_string(host)};
}

// Whole centimetres an element can move: extent 2.5 and size 1.0 give 150, and an element as large
// as its host or larger gives 0.
int ShiftBarRange(long double extent, long double size)
{
    const long double cm = (extent - size) / 0.01L;
    // A hair below a whole centimetre is that centimetre, not the one before.
    return cm <= 0 ? 0 : static_cast<int>(cm + 1e-9L);
}

// Grey marks the entries after wallIndex among the first seven. With wallIndex 2, entries 0 to 2
// are black, 3 to 6 grey, and 7 onwards black again; a wallIndex outside 0 to 5 makes all black.
TColor FlankLevelEntryColor(int wallIndex, int entry)
{
    constexpr TColor kGrey = 0x00808080;
    if (entry >= 7 || wallIndex < 0 || wallIndex >= 6)
        return clBlack;
    return entry > wallIndex ? kGrey : clBlack;
}

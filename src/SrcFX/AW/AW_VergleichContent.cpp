/*
 * Builds the comparison's table rows, chart bars, header and captions from calculated walls,
 * without touching a window. One table of quantities drives it all: it supplies column order,
 * symbols, footnote marks and the field to read, so header and rows stay aligned. The calculation
 * standard, 1 for DIN and 2 for SIA, decides whether De,d takes part; other values leave the table
 * without quantity columns. AWComparisonContent passes the row and bar builders to
 * FillRowsAndBars, which works on one shared result.
 */
#include "SrcFX/AW/AW_VergleichContent.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MarginSymbol.h"

namespace {

// One quantity: its symbol (a language key where the index is a word), the footnote mark of
// the values that carry the margins, and its value in a variant.
struct TAWQuantityRow {
    TAWQuantity Quantity;
    const char *Symbol;
    bool SymbolByKey;
    // Empty for no mark, never null, since AWQuantityCaption reads its first character.
    const char *Mark;
    // A pointer to member, applied as d.*q.Value, so one row definition serves any variant.
    long double TNumericData_AW::*Value;
};
// The sequence here is the column sequence of both header and rows. Lookups go by the Quantity
// field, not by position.
const TAWQuantityRow kQuantities[] = {
    {TAWQuantity::Rw, "R'w", false, " *)", &TNumericData_AW::RwResultNet},
    {TAWQuantity::DnTw, "DnT,w", false, "", &TNumericData_AW::DnTw},
    {TAWQuantity::Ded, "De,d", false, " *)", &TNumericData_AW::DeD},
    {TAWQuantity::RwWall, "AW_Sym_RwWall", true, "", &TNumericData_AW::RwOpaqueParts},
    {TAWQuantity::RwElem, "AW_Sym_RwElem", true, "", &TNumericData_AW::RewElements},
    {TAWQuantity::Rwges, "AW_Sym_Rwges", true, "", &TNumericData_AW::RwResultingAW},
    {TAWQuantity::RDd, "RDd,w,S", false, "", &TNumericData_AW::RDdw},
    {TAWQuantity::RFlank, "R-Flank,w", false, "", &TNumericData_AW::RFlank},
};

std::string Symbol(const TAWQuantityRow &q) { return q.SymbolByKey ? GetLngText(q.Symbol) : q.Symbol; }

// The quantities of the table's columns after the name, by standard.
std::vector<const TAWQuantityRow *> Columns(int calcNorm)
{
    std::vector<const TAWQuantityRow *> columns;
    if (calcNorm != 1 && calcNorm != 2)
        return columns;
    // Drops De,d outside SIA: seven quantities remain for DIN, eight for SIA.
    for (const TAWQuantityRow &q : kQuantities)
        if (q.Quantity != TAWQuantity::Ded || calcNorm == 2)
            columns.push_back(&q);
    return columns;
}

const TAWQuantityRow &Quantity(TAWQuantity q)
{
    for (const TAWQuantityRow &row : kQuantities)
        if (row.Quantity == q)
            return row;
    // A quantity missing from the table falls back to the first row, R'w, so a reference can
    // always be returned.
    return kQuantities[0];
}

// De,d is the SIA 181 value of a variant calculated with Ctr only.
bool Shows(const TNumericData_AW &d, TAWQuantity q, int calcNorm)
{
    return q != TAWQuantity::Ded || (calcNorm == 2 && d.RESULT_RwC == 2);
}

std::vector<std::string> Row(const TAWComparisonVariant &v, int calcNorm)
{
    const TNumericData_AW &d = *v.Data;
    std::vector<std::string> row = {ComparisonName(v.Name)};
    // R'w,net decides for the whole row: if it is not available, the quantities show dashes and
    // the last three cells stay blank, even where single values exist.
    const bool valid = IsAvailableLevel(d.RwResultNet);
    for (const TAWQuantityRow *q : Columns(calcNorm))
        row.push_back(valid && Shows(d, q->Quantity, calcNorm) ? OneDecimalOrDash(d.*q->Value) : "---");
    // Leaves just the name for other standards, in step with Columns, which is empty for them.
    if (calcNorm != 1 && calcNorm != 2)
        return row;
    row.push_back(valid ? OneDecimal(d.RESULT_VHM) : "");
    row.push_back(valid ? OneDecimal(d.KAL) : "");
    row.push_back(valid ? SpectrumText(d.RESULT_RwC) : "");
    return row;
}

void ChartBar(TComparisonContent &out, const TAWComparisonVariant &v, const TAWComparisonChoice &choice)
{
    const TNumericData_AW &d = *v.Data;
    const TAWQuantityRow &q = Quantity(choice.Quantity);
    const long double value = d.*q.Value;
    // The caller has checked R'w,net; this checks the charted quantity itself, which may be
    // missing on its own. Such a variant gets no bar.
    if (!Shows(d, q.Quantity, choice.CalcNorm) || !IsAvailableLevel(value))
        return;
    out.Scale(double(value), 60);
    out.Title = Symbol(q) + q.Mark;
    out.ValueFormat = kValueFormatDb;
    const int bar = out.AddBar(double(value), ComparisonName(v.Name), d.RESULT_RwC);
    // A requirement line belongs to R'w alone, and needs a room type and a required value below
    // the markers. It is tied to its bar by index and takes that bar's colour.
    if (q.Quantity == TAWQuantity::Rw && d.RESULT_TROOM > 0 && IsBelowMarkers(d.RwRequired)) {
        out.Requirements.push_back({bar, double(d.RwRequired), out.Bars[std::size_t(bar)].Colour});
        out.RequirementLabel = "R'w (DIN 4109-1)";
    }
    // One low element value is enough to start the axis at 0: 15 dB would lie left of the usual
    // 30, while exactly 20 does not trigger this.
    if (q.Quantity == TAWQuantity::RwElem && value < 20)
        out.AxisMinimum = 0;
}

} // namespace

// Name, quantities and three closing columns: 1 + 7 + 3 = 11 for DIN, 1 + 8 + 3 = 12 for SIA. Must
// change together with kQuantities, Row and AWComparisonHeader.
int AWComparisonColumns(int calcNorm) { return calcNorm == 1 ? 11 : calcNorm == 2 ? 12 : 0; }

std::vector<std::string> AWComparisonHeader(int calcNorm)
{
    const std::vector<const TAWQuantityRow *> columns = Columns(calcNorm);
    if (columns.empty())
        return {};
    std::vector<std::string> h = {GetLngText("Name")};
    // The mark follows the unit, giving "R'w [dB] *)".
    for (const TAWQuantityRow *q : columns)
        h.push_back(Symbol(*q) + " [dB]" + q->Mark);
    h.push_back(GetLngText(MarginSymbolKey(calcNorm)) + " [dB]");
    h.push_back("K-AL [dB]");
    h.push_back("C,Ctr");
    return h;
}

std::string AWQuantityCaption(TAWQuantity q)
{
    const TAWQuantityRow &row = Quantity(q);
    // Buttons carry no unit and set the mark off by two spaces, as in "R'w  *)".
    return Symbol(row) + (*row.Mark ? "  *)" : "");
}

std::string AWQuantitySymbol(TAWQuantity q) { return Symbol(Quantity(q)); }

TComparisonContent AWComparisonContent(const std::vector<TAWComparisonVariant> &variants,
                                       const TAWComparisonChoice &choice)
{
    TComparisonContent out;
    // The starting range, the same 30 to 70 the window gives its axis; ChartBar may lower the
    // minimum.
    out.AxisMinimum = 30;
    out.AxisMaximum = 70;
    FillRowsAndBars(
        out, variants, choice.Chart, [&](const TAWComparisonVariant &v) { return Row(v, choice.CalcNorm); },
        [](const TAWComparisonVariant &) { return false; },
        [&](const TAWComparisonVariant &v) {
            // Variants without an available R'w,net still get their table row but no bar,
            // whichever quantity is charted.
            if (IsAvailableLevel(v.Data->RwResultNet))
                ChartBar(out, v, choice);
        });
    return out;
}

// De,d has its own footnote key under either standard; the other quantities share the key ending
// in KAL.
const char *AWComparisonFootnoteKey(TAWQuantity shown, int calcNorm)
{
    if (calcNorm == 2)
        return shown == TAWQuantity::Ded ? LngKey("lb_Txt_Kp") : LngKey("lb_Txt_Kp_KAL");
    // Only SIA 181 shows De,d; the DIN footnote names none.
    return shown == TAWQuantity::Ded ? LngKey("lb_Txt_VHM") : LngKey("lb_Txt_VHM_KAL");
}

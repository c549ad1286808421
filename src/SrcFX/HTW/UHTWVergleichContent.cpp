/*
 * Turns the results of the compared variants into table rows and chart bars. For each variant
 * Cells gives the row and ChartBar, by way of BarValue, the bar of the chosen quantity. The
 * header, the column count and THTWCells::Row each hold the column layout for a standard, so a new
 * column has to be added to all three.
 */
#include "SrcFX/HTW/UHTWVergleichContent.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MarginSymbol.h"

namespace {

// Every value starts as dashes, so Cells fills in just what exists and a gap still keeps its
// column.
struct THTWCells {
    std::string Name, Rw1 = "---", Rw2[2] = {"---", "---"}, DnTw[2] = {"---", "---"}, Did[2] = {"---", "---"},
                      Vhm = "---", Spectrum;
    std::vector<std::string> Row(int calcNorm) const
    {
        if (calcNorm == 1)
            return {Name, Rw1, Rw2[0], Rw2[1], DnTw[0], DnTw[1], Vhm, Spectrum};
        if (calcNorm == 2)
            return {Name, Rw1, Rw2[0], Rw2[1], DnTw[0], DnTw[1], Did[0], Did[1], Vhm, Spectrum};
        return {};
    }
};

bool Valid(const TNumericData_HTW &d) { return IsAvailableLevel(d.RW1); }

// A storey value less the margin, when the value is there.
std::string LessMargin(long double v, long double margin)
{
    // The test looks at the stored value, because subtracting first would shift a no-value marker.
    // A value of 63.4 with a margin of 2 gives 61.4.
    return IsAvailableLevel(v) ? OneDecimal(v - margin) : "---";
}

THTWCells Cells(const THTWComparisonVariant &v, int calcNorm)
{
    const TNumericData_HTW &d = *v.Data;
    THTWCells c;
    c.Name = ComparisonName(v.Name);
    // Without a usable R'w1 the variant keeps its row, with its name and dashes;
    // HTWComparisonContent then draws no bar for it.
    if (!Valid(d))
        return c;
    c.Rw1 = OneDecimal(d.RW1);
    c.Rw2[0] = LessMargin(d.Rw_EG, d.VHM);
    c.Rw2[1] = LessMargin(d.Rw_OG, d.VHM);
    c.DnTw[0] = LessMargin(d.DnTw_EG, d.VHM);
    c.DnTw[1] = LessMargin(d.DnTw_OG, d.VHM);
    // Di,d is shown only under SIA with RESULT_RwC 1, the condition BarValue repeats for the
    // chart. The margin is not subtracted from it.
    if (calcNorm == 2 && d.RESULT_RwC == 1) {
        c.Did[0] = OneDecimalOrDash(d.Did_EG);
        c.Did[1] = OneDecimalOrDash(d.Did_OG);
    }
    c.Vhm = OneDecimal(d.VHM);
    c.Spectrum = SpectrumText(d.RESULT_RwC);
    return c;
}

// Stored decides whether there is a value at all, Drawn is the height of the bar. They differ by
// the margin for the storeys' R'w and DnT,w.
struct THTWBarValue {
    long double Stored, Drawn, Requirement;
    bool Rescale = true, Grey = false, Allowed = true;
};

THTWBarValue BarValue(const TNumericData_HTW &d, THTWQuantity q, int calcNorm)
{
    const bool did = calcNorm == 2 && d.RESULT_RwC == 1;
    switch (q) {
    case THTWQuantity::Rw1: return {d.RW1, d.RW1, 0};
    case THTWQuantity::Rw2Lower: return {d.Rw_EG, d.Rw_EG - d.VHM, d.CHK_DIN ? d.ReqDIN_EG : 0};
    case THTWQuantity::Rw2Upper: return {d.Rw_OG, d.Rw_OG - d.VHM, d.CHK_DIN ? d.ReqDIN_OG : 0};
    // A DnT,w that the margin uses up turns grey: 1.5 less 2 is -0.5, so Grey is set.
    case THTWQuantity::DnTwLower: return {d.DnTw_EG, d.DnTw_EG - d.VHM, 0, true, d.DnTw_EG - d.VHM <= 0};
    case THTWQuantity::DnTwUpper: return {d.DnTw_OG, d.DnTw_OG - d.VHM, 0, true, d.DnTw_OG - d.VHM <= 0};
    case THTWQuantity::DidLower: return {d.Did_EG, d.Did_EG, 0, false, false, did};
    case THTWQuantity::DidUpper: return {d.Did_OG, d.Did_OG, 0, false, false, did};
    }
    return {0, 0, 0, false, false, false};
}

void ChartBar(TComparisonContent &out, const THTWComparisonVariant &v, const THTWComparisonChoice &choice)
{
    const TNumericData_HTW &d = *v.Data;
    const THTWBarValue b = BarValue(d, choice.Quantity, choice.CalcNorm);
    if (!b.Allowed || !IsAvailableLevel(b.Stored))
        return;
    // Di,d has Rescale off, so its bars leave the axis at the 40 to 80 set in
    // HTWComparisonContent.
    if (b.Rescale)
        out.Scale(double(b.Drawn), 80);
    const bool did = choice.Quantity == THTWQuantity::DidLower || choice.Quantity == THTWQuantity::DidUpper;
    out.Title = did ? "Di,d" : choice.QuantityCaption;
    const int bar = out.AddBar(double(b.Drawn), ComparisonName(v.Name), d.RESULT_RwC);
    if (b.Grey)
        out.Bars[std::size_t(bar)].Colour = kGreyBarColour;
    // The requirement line takes the bar's colour, so it is added after the colour is final.
    if (IsBelowMarkers(b.Requirement)) {
        out.Requirements.push_back({bar, double(b.Requirement), out.Bars[std::size_t(bar)].Colour});
        out.RequirementLabel = "R'w (DIN 4109)";
    }
}

} // namespace

// Name, R'w1, margin and spectrum make four columns; DIN adds four storey values and SIA six.
int HTWComparisonColumns(int calcNorm) { return calcNorm == 1 ? 8 : calcNorm == 2 ? 10 : 0; }

std::vector<std::string> HTWComparisonHeader(int calcNorm)
{
    const int storeyColumns = calcNorm == 1 ? 4 : calcNorm == 2 ? 6 : 0;
    if (!storeyColumns)
        return {};
    std::vector<std::string> h = {GetLngText("Name"), "R'w1 [dB]"};
    for (int k = 0; k < storeyColumns; ++k)
        h.push_back(GetLngText(kHTWQuantityKeys[k]) + " [dB] *)");
    h.push_back(GetLngText(MarginSymbolKey(calcNorm)) + " [dB]");
    h.push_back("C,Ctr");
    return h;
}

TComparisonContent HTWComparisonContent(const std::vector<THTWComparisonVariant> &variants,
                                        const THTWComparisonChoice &choice)
{
    TComparisonContent out;
    out.AxisMinimum = 40;
    out.AxisMaximum = 80;
    FillRowsAndBars(
        out, variants, choice.Chart,
        [&](const THTWComparisonVariant &v) { return Cells(v, choice.CalcNorm).Row(choice.CalcNorm); },
        [](const THTWComparisonVariant &) { return false; },
        [&](const THTWComparisonVariant &v) {
            if (Valid(*v.Data))
                ChartBar(out, v, choice);
        });
    return out;
}

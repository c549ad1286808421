/*
 * Turns the results of the compared variants into the strings of the table and the bars of the
 * chart. For the table, Cells() fills the quantities by name and Row() puts them in the column
 * order of the standard; for the chart, ChartBar() sends R'w to RwBar() and takes the other
 * quantities from OtherQuantity(). Both paths share Valid() and SmallArea(), so they agree on
 * which variants count and when Dn,w replaces R'w. RSComparisonContent() joins them and settles
 * the notes that depend on all variants together.
 */
#include "SrcFX/RaumSituation/URaumSitVergleichContent.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MarginSymbol.h"

namespace {

// The cells of one row, each quantity by name; the column order follows the standard.
struct TRSCells {
    // A quantity nobody fills shows as "---", while the margin and the spectrum term stay blank.
    std::string Name, Rw = "---", Dnw = "---", DnTw = "---", Rd = "---", Did = "---", Vhm, Lnw = "---", LnTw = "---",
                      Spectrum;
    std::string Rf[4] = {"---", "---", "---", "---"};
    // Dn,w appears only under standard 1 and Di,d only under 2. The order must match
    // RSComparisonHeader(), which names the same 13 columns.
    std::vector<std::string> Row(int calcNorm) const
    {
        if (calcNorm == 1)
            return {Name, Rw, Dnw, DnTw, Rd, Rf[0], Rf[1], Rf[2], Rf[3], Vhm, Lnw, LnTw, Spectrum};
        if (calcNorm == 2)
            return {Name, Rw, DnTw, Did, Rd, Rf[0], Rf[1], Rf[2], Rf[3], Vhm, Lnw, LnTw, Spectrum};
        // Another standard still gets a row of full width, with empty cells.
        return std::vector<std::string>(kRSComparisonColumns);
    }
};

// The impact values with their margin added, as the comparison report prints them: for
// every variant with an airborne result, special situations included.
void ImpactCells(TRSCells &c, const TNumericData_Raum &d)
{
    // Without an airborne result both impact cells keep "---", even if impact levels exist.
    if (!IsAvailableLevel(d.RwPrime))
        return;
    if (IsAvailableLevel(d.LnwPrime))
        c.Lnw = OneDecimal(d.LnwPrime + d.RESULT_VHM_TS);
    if (IsAvailableLevel(d.LnTwPrime))
        c.LnTw = OneDecimal(d.LnTwPrime + d.RESULT_VHM_TS);
}

// The limit itself is not small: under DIN 9.9 m² counts as small and 10 m² does not. Under SIA
// (2) no area does.
bool SmallArea(const TNumericData_Raum &d, int calcNorm) { return d.SE.AREA < kRSSmallArea && calcNorm != 2; }

// A negative SPECIAL_RS marks an ordinary situation; from 0 up it is a special one, which gets no
// airborne values and no bar.
bool Valid(const TNumericData_Raum &d) { return d.SPECIAL_RS < 0 && IsAvailableLevel(d.RwPrime); }

TRSCells Cells(const TRSComparisonVariant &v, int calcNorm)
{
    const TNumericData_Raum &d = *v.Data;
    TRSCells c;
    c.Name = ComparisonName(v.Name);
    // Has to come before the validity check, since special situations leave there but still show
    // their impact values.
    ImpactCells(c, d);
    if (!Valid(d))
        return c;
    // Just one of the two cells is filled. With 8 m², Dn,w 58 and a margin of 2, Dn,w shows 56 and
    // R'w stays "---".
    if (SmallArea(d, calcNorm)) {
        if (IsAvailableLevel(d.Dnw))
            c.Dnw = OneDecimal(d.Dnw - d.RESULT_VHM);
    } else
        c.Rw = OneDecimal(d.RwPrime - d.RESULT_VHM);
    c.Rd = OneDecimalOrDash(d.Rdw);
    if (IsAvailableLevel(d.DnTwReported))
        c.DnTw = OneDecimal(d.DnTwReported - d.RESULT_VHM);
    for (int f = 0; f < 4; ++f)
        c.Rf[f] = OneDecimalOrDash(d.Flank[std::size_t(f)].R_RES);
    c.Vhm = OneDecimal(d.RESULT_VHM);
    c.Spectrum = SpectrumText(d.RESULT_RwC);
    if (calcNorm == 2 && d.RESULT_RwC == 1)
        c.Did = OneDecimalOrDash(d.SiaDid);
    return c;
}

struct TRSBarValue {
    // Means something only when Present is set: the margin may already have been deducted from a
    // level that is not available.
    long double Value;
    bool Present;
    const char *Title, *Format;
};

// The value a valid variant draws for a quantity other than R'w.
TRSBarValue OtherQuantity(const TNumericData_Raum &d, TRSQuantity q, int calcNorm)
{
    switch (q) {
    case TRSQuantity::Rd: return {d.Rdw, IsAvailableLevel(d.Rdw), "Rd,w", kValueFormatDb};
    case TRSQuantity::DnTw:
        return {d.DnTwReported - d.RESULT_VHM, IsAvailableLevel(d.DnTwReported), "DnT,w", kValueFormatDbMargin};
    case TRSQuantity::Did:
        return {d.SiaDid, calcNorm == 2 && d.RESULT_RwC == 1 && IsAvailableLevel(d.SiaDid), "Di,d",
                kValueFormatDbMargin};
    default: break;
    }
    static const char *const kFlankTitles[4] = {"Rf1,w", "Rf2,w", "Rf3,w", "Rf4,w"};
    // Everything left is a flank, indexed by its distance from Rf1: Rf3 gives 6 - 4 = 2, the third
    // flank and title. R'w must not get here, as it would give -4; ChartBar() branches off before.
    const int f = int(q) - int(TRSQuantity::Rf1);
    const long double r = d.Flank[std::size_t(f)].R_RES;
    return {r, IsAvailableLevel(r), kFlankTitles[f], kValueFormatDb};
}

// The R'w view: the bar with its mark text, the requirement and the recommendation.
void RwBar(TRSComparison &out, const TRSComparisonVariant &v, int calcNorm, const std::string &areaSuffix)
{
    const TNumericData_Raum &d = *v.Data;
    const bool small = SmallArea(d, calcNorm);
    // A small area without Dn,w draws nothing rather than falling back to R'w. For larger areas
    // Valid() has already made sure of R'w.
    if (small && !IsAvailableLevel(d.Dnw))
        return;
    const long double value = (small ? d.Dnw : d.RwPrime) - d.RESULT_VHM;
    out.Scale(double(value), 75);
    const int bar = out.AddBar(double(value), ComparisonName(v.Name), d.RESULT_RwC);
    out.Bars[std::size_t(bar)].Mark = std::string(small ? "Dn,w = " : "R'w = ") + OneDecimal(value) + " dB *)";
    const TColor colour = out.Bars[std::size_t(bar)].Colour;
    // The mark carries the bar's index and colour so that it can be matched to its variant.
    // Requirement and recommendation are tested separately, so a bar can have either, both or
    // neither.
    if (d.DINBuildingType > 0 && IsBelowMarkers(d.RequiredRw)) {
        out.Requirements.push_back({bar, double(d.RequiredRw), colour});
        out.RequirementLabel = GetLngText("Abb_Requirement") + " R'w" + areaSuffix + " (DIN 4109-1)";
    }
    if (d.DINBuildingType > 0 && IsBelowMarkers(d.RecommendedRw)) {
        out.Recommendations.push_back({bar, double(d.RecommendedRw), colour});
        out.RecommendationLabel =
            GetLngText("Abb_Recommendation") + " R'w" + areaSuffix + " (" + GetLngText("Rec_Sonitus_Short") + ")";
    }
}

void ChartBar(TRSComparison &out, const TRSComparisonVariant &v, const TRSComparisonChoice &choice,
              const std::string &areaSuffix)
{
    const TNumericData_Raum &d = *v.Data;
    if (choice.Quantity == TRSQuantity::Rw) {
        RwBar(out, v, choice.CalcNorm, areaSuffix);
        return;
    }
    const TRSBarValue b = OtherQuantity(d, choice.Quantity, choice.CalcNorm);
    if (!b.Present)
        return;
    out.Scale(double(b.Value), 75);
    out.Title = b.Title;
    out.ValueFormat = b.Format;
    const int bar = out.AddBar(double(b.Value), ComparisonName(v.Name), d.RESULT_RwC);
    // Relies on the flanks standing last in TRSQuantity; a quantity added behind Rf4 would be
    // taken for a flank here.
    const bool flank = choice.Quantity >= TRSQuantity::Rf1;
    if (flank && b.Value >= NoRequirementFrom)
        out.Bars[std::size_t(bar)].Colour = kGreyBarColour;
}

} // namespace

std::vector<std::string> RSComparisonHeader(int calcNorm)
{
    if (calcNorm != 1 && calcNorm != 2)
        return {};
    const std::string name = GetLngText("Name"), vhm = GetLngText(MarginSymbolKey(calcNorm)) + " [dB]";
    // Only the third and fourth columns differ between the standards; a change here needs the same
    // change in TRSCells::Row().
    const char *second = calcNorm == 1 ? "Dn,w [dB] *)" : "DnT,w [dB] *)";
    const char *third = calcNorm == 1 ? "DnT,w [dB] *)" : "Di,d [dB] *)";
    return {name,         "R'w [dB] *)", second,       third, "Rd,w [dB]",      "Rf1,w [dB]",
            "Rf2,w [dB]", "Rf3,w [dB]",  "Rf4,w [dB]", vhm,   "L'n,w [dB] **)", "L'nT,w [dB] **)",
            "C,Ctr"};
}

TRSComparison RSComparisonContent(const std::vector<TRSComparisonVariant> &variants, const TRSComparisonChoice &choice)
{
    TRSComparison out;
    out.AxisMinimum = 40;
    out.AxisMaximum = 80;
    std::string areaSuffix;
    // A pass of its own before any bar is drawn, so the labels carry the Dn,w suffix even when the
    // only small area belongs to the last variant. One variant calculated with C is enough to
    // allow Di,d under SIA.
    for (const TRSComparisonVariant &v : variants) {
        out.DidEnabled = out.DidEnabled || (choice.CalcNorm == 2 && v.Data->RESULT_RwC == 1);
        if (SmallArea(*v.Data, choice.CalcNorm)) {
            out.AreaNote = GetLngText("Warning_SEarea2");
            areaSuffix = " / Dn,w";
        }
    }
    FillRowsAndBars(
        out, variants, choice.Chart,
        [&](const TRSComparisonVariant &v) { return Cells(v, choice.CalcNorm).Row(choice.CalcNorm); },
        [](const TRSComparisonVariant &v) { return v.Data->SPECIAL_RS >= 0; },
        [&](const TRSComparisonVariant &v) {
            if (Valid(*v.Data))
                ChartBar(out, v, choice, areaSuffix);
        });
    // Must follow the filling, because it looks at the bars. In the chart only the R'w view can
    // swap in Dn,w, so the note belongs to that view alone.
    out.AreaNoteVisible = !choice.Chart || (choice.Quantity == TRSQuantity::Rw && !out.Bars.empty());
    return out;
}

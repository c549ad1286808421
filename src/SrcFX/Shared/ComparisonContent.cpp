/*
 * Provides the building blocks for a comparison's bars, cells and clipboard text. AddBar and Scale
 * change the content they are called on, and their effects add up from bar to bar; the other
 * functions depend only on their arguments. The spectrum number selects text and colour
 * separately, so SpectrumText and SpectrumColour must agree.
 */
#include "SrcFX/Shared/ComparisonContent.h"

#include "calc/CalcConstants.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

int TComparisonContent::AddBar(double value, const std::string &label, int spectrum)
{
    // Once set, a legend flag stays set, whatever later bars bring.
    LegendC = LegendC || spectrum == 1;
    LegendCtr = LegendCtr || spectrum == 2;
    Bars.push_back({value, label, SpectrumColour(spectrum), {}});
    return int(Bars.size()) - 1;
}

void TComparisonContent::Scale(double value, double limit)
{
    if (value > limit)
        AxisMaximum = 100;
}

std::string OneDecimal(long double v) { return FormatFixed(v, 7, 1); }

std::string OneDecimalOrDash(long double v) { return IsAvailableLevel(v) ? OneDecimal(v) : "---"; }

std::string ComparisonName(const std::string &name) { return Utf8Left(name, kComparisonNameLength); }

std::string SpectrumText(int spectrum) { return spectrum == 1 ? "C" : spectrum == 2 ? "Ctr" : ""; }

TColor SpectrumColour(int spectrum)
{
    return spectrum == 1 ? kSpectrumColourC : spectrum == 2 ? kSpectrumColourCtr : clNone;
}

std::string TableCopyText(const std::vector<std::vector<std::string>> &rows, const std::vector<std::string> &footnotes)
{
    std::string text;
    for (const std::vector<std::string> &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The tab goes before each cell but the first, so no row ends with one.
            if (c > 0)
                text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    text += "\r\n";
    for (const std::string &line : footnotes)
        text += line + "\r\n";
    return text;
}

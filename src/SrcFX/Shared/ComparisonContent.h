#pragma once
// What a comparison window shows of its variants, worked out without any control: the
// table rows, the bars of the chart with their requirement and recommendation marks,
// the value axis, the title and the legend. The kinds' windows fill their controls from it.
#include "calc/CalcConstants.h"
#include "platform/Types.h"

#include <string>
#include <vector>

// Bars and badges of variants calculated with C or Ctr, and of a value the chart only hints at.
inline constexpr TColor kSpectrumColourC = RGBColor(0, 64, 128), kSpectrumColourCtr = RGBColor(0, 128, 192);
inline constexpr TColor kGreyBarColour = RGBColor(223, 223, 223);
// At most this many variants get a bar; the table lists them all.
inline constexpr int kComparisonMaxBars = 10;
// The shown part of a variant's name.
inline constexpr int kComparisonNameLength = 64;
// The bar marks: the value with up to three decimals and its unit.
inline constexpr const char *kValueFormatDb = "\"\"#,##0.###\" dB\"";
inline constexpr const char *kValueFormatDbMargin = "\"\"#,##0.###\" dB *)\"";

struct TComparisonBar {
    double Value = 0;
    std::string Label;
    TColor Colour = clNone; // clNone: the bar series' own colour
    std::string Mark;       // empty: the value in the content's value format
};

// A requirement or recommendation mark on the bar of index Bar.
struct TComparisonMark {
    int Bar = 0;
    double Value = 0;
    TColor Colour = clNone; // clNone: the mark series' own colour
};

struct TComparisonContent {
    // One row of cells per variant, in list order.
    std::vector<std::vector<std::string>> Rows;
    std::vector<TComparisonBar> Bars;
    std::vector<TComparisonMark> Requirements, Recommendations;
    double AxisMinimum = 40, AxisMaximum = 80;
    std::string Title;
    std::string ValueFormat = kValueFormatDb;
    // A variant in the chart view got no bar because the chart holds ten already (or
    // because of its kind).
    bool NotAllDrawn = false;
    bool LegendC = false, LegendCtr = false;
    std::string RequirementLabel, RecommendationLabel;

    // Appends a bar in the colour of the variant's spectrum term (0 none, 1 C, 2 Ctr),
    // whose legend entry then shows; the bar's index.
    int AddBar(double value, const std::string &label, int spectrum);
    // The value axis goes up to 100 for a value above `limit`, and stays there.
    void Scale(double value, double limit);
};

// Each variant's row; in the chart view `bar` for each of the first ten unless `hidden` says
// the chart leaves it out; one beyond the ten, or left out, marks that not every variant
// has its bar.
template <class V, class Row, class Hidden, class Bar> void
FillRowsAndBars(TComparisonContent &out, const std::vector<V> &variants, bool chart, Row row, Hidden hidden, Bar bar)
{
    for (std::size_t i = 0; i < variants.size(); ++i) {
        out.Rows.push_back(row(variants[i]));
        if (!chart)
            continue;
        if (int(i) >= kComparisonMaxBars || hidden(variants[i])) {
            out.NotAllDrawn = true;
            continue;
        }
        bar(variants[i]);
    }
}

// Fixed-point with one decimal ("52.3"), or "---" for a value that is not present.
std::string OneDecimal(long double v);
std::string OneDecimalOrDash(long double v);
// The first 64 characters of a name.
std::string ComparisonName(const std::string &name);
// "C" for 1, "Ctr" for 2, else empty; the colour likewise (clNone for none).
std::string SpectrumText(int spectrum);
TColor SpectrumColour(int spectrum);

// The table as the clipboard takes it: each row's cells joined by TAB, an empty line, then
// each footnote; every line ends with CR LF.
std::string TableCopyText(const std::vector<std::vector<std::string>> &rows, const std::vector<std::string> &footnotes);

/*
 * Holds the points of a chart and turns their values into text, without drawing. A horizontal bar
 * keeps its value in X and its position in Y, the other kinds the reverse, and adding and reading
 * a value both follow that rule. The model owns its series through unique pointers, so a series
 * pointer handed out stays valid when more are added.
 */
#include "platform/ChartModel.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <limits>

int TChartSeries::AddXY(double x, double y, const std::string &label, TColor color)
{
    FPoints.push_back({x, y, label, color});
    return Count() - 1;
}

int TChartSeries::Add(double value, const std::string &label, TColor color)
{
    // The position is the count before adding: on a horizontal bar series with two points,
    // Add(41.5) stores X 41.5 and Y 2.
    const double position = Count();
    return Kind == TSeriesKind::HorizBar ? AddXY(value, position, label, color) : AddXY(position, value, label, color);
}

TColor TChartSeries::PointColor(int i) const
{
    const TColor c = FPoints.at(i).Color;
    return c == clNone ? SeriesColor : c;
}

TChartSeries *TChartModel::AddSeries(TSeriesKind kind, const std::string &title, TColor color)
{
    FSeries.push_back(std::make_unique<TChartSeries>(kind, title, color));
    return FSeries.back().get();
}

void TChartModel::ClearAll()
{
    // Only the points go; the series stay, so pointers from AddSeries remain usable.
    for (auto &s : FSeries)
        s->Clear();
}

void TChartModel::DataRange(double &xmin, double &xmax, double &ymin, double &ymax) const
{
    // The limits start crossed, so a minimum still above its maximum after the loop means no
    // active point was seen, and the range becomes 0 to 0.
    xmin = ymin = std::numeric_limits<double>::max();
    xmax = ymax = std::numeric_limits<double>::lowest();
    for (const auto &s : FSeries) {
        if (!s->Active)
            continue;
        for (int i = 0; i < s->Count(); ++i) {
            xmin = std::min(xmin, s->XValue(i));
            xmax = std::max(xmax, s->XValue(i));
            ymin = std::min(ymin, s->YValue(i));
            ymax = std::max(ymax, s->YValue(i));
        }
    }
    if (xmin > xmax)
        xmin = xmax = 0;
    if (ymin > ymax)
        ymin = ymax = 0;
}

namespace {
// The number part of a format: how many decimals at least and at most, and grouping.
struct TNumberPattern {
    int MinDecimals = 0, MaxDecimals = 0;
    bool Grouping = false;
};

std::string FormatNumber(double value, const TNumberPattern &p)
{
    std::string s = FormatFixed(static_cast<long double>(value), 18, p.MaxDecimals);
    if (const auto point = s.find('.'); point != std::string::npos) {
        std::size_t end = s.size();
        // Drops trailing zeros down to MinDecimals: "1234.500" becomes "1234.5" with a minimum of
        // 0 and "1234.50" with 2. A point left without decimals goes too.
        while (end > point + 1 + std::size_t(p.MinDecimals) && s[end - 1] == '0')
            --end;
        if (end == point + 1)
            end = point;
        s.resize(end);
    }
    if (!p.Grouping || s.find('E') != std::string::npos)
        return s;
    const std::size_t begin = s[0] == '-' ? 1 : 0;
    std::size_t digitsEnd = s.find('.');
    if (digitsEnd == std::string::npos)
        digitsEnd = s.size();
    // Works from the right so that earlier positions stay valid: "1234567" gets a comma at 4, then
    // at 1. Counting from after the sign keeps "-123" from becoming "-,123".
    for (std::size_t at = digitsEnd; at > begin + 3; at -= 3)
        s.insert(at - 3, ",");
    return s;
}
} // namespace

std::string FormatChartValue(double value, const std::string &format)
{
    std::string out, literal;
    TNumberPattern pattern;
    bool inQuote = false, afterPoint = false, numberSeen = false;
    std::size_t numberAt = 0;
    for (char ch : format) {
        if (ch == '"') {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote) {
            out += ch;
            continue;
        }
        if (ch == '#' || ch == '0' || ch == ',' || ch == '.') {
            if (!numberSeen) {
                numberSeen = true;
                // All placeholder characters together stand for one number, put where the first of
                // them stood. A format without any returns its literal text alone.
                numberAt = out.size();
            }
            if (ch == ',')
                pattern.Grouping = true;
            else if (ch == '.')
                afterPoint = true;
            else if (afterPoint) {
                // A '0' makes every decimal up to it compulsory, so ".#0" means at least 2 and at
                // most 2.
                ++pattern.MaxDecimals;
                if (ch == '0')
                    pattern.MinDecimals = pattern.MaxDecimals;
            }
            continue;
        }
        out += ch;
    }
    if (!numberSeen)
        return out;
    return out.insert(numberAt, FormatNumber(value, pattern));
}

std::string TChartSeries::MarkText(int i) const
{
    std::string text = FormatChartValue(Value(i), ValueFormat);
    if (OnGetMarkText)
        OnGetMarkText(i, text);
    return text;
}

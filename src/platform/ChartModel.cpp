#include "platform/ChartModel.h"

#include <algorithm>
#include <limits>

int TChartSeries::AddXY(double x, double y, const std::string &label, TColor color)
{
    FPoints.push_back({x, y, label, color});
    return Count() - 1;
}

int TChartSeries::Add(double value, const std::string &label, TColor color)
{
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
    for (auto &s : FSeries)
        s->Clear();
}

void TChartModel::DataRange(double &xmin, double &xmax, double &ymin, double &ymax) const
{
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

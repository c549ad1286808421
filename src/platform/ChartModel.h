#pragma once
// The chart as data: series of points with labels and colours, two axes, a title. The
// result pages fill it; TChart shows it, ChartPainter draws it anywhere. No Qt here.
#include "platform/Types.h"

#include <memory>
#include <string>
#include <vector>

enum class TSeriesKind { HorizBar, Bar, Line, Point };

struct TChartPoint {
    double X = 0, Y = 0;
    std::string Label;
    TColor Color = clNone; // clNone: the series colour
};

class TChartSeries {
public:
    TChartSeries(TSeriesKind kind, const std::string &title, TColor color)
        : Kind(kind), Title(title), SeriesColor(color)
    {}
    TSeriesKind Kind;
    std::string Title;
    TColor SeriesColor;
    bool Active = true;
    bool MarksVisible = false;
    // Bars are drawn this thick, in per cent of the band between two positions.
    int BarWidthPercent = 70;
    int LineWidth = 2;

    void Clear() { FPoints.clear(); }
    // A point with its value and position: for horizontal bars X is the length and Y the
    // position; for vertical bars and lines X is the position and Y the value.
    int AddXY(double x, double y, const std::string &label = {}, TColor color = clNone);
    // A value at the next position (0, 1, 2 ...).
    int Add(double value, const std::string &label = {}, TColor color = clNone);
    int Count() const { return int(FPoints.size()); }
    const TChartPoint &Point(int i) const { return FPoints.at(i); }
    double XValue(int i) const { return FPoints.at(i).X; }
    double YValue(int i) const { return FPoints.at(i).Y; }
    TColor PointColor(int i) const;

private:
    std::vector<TChartPoint> FPoints;
};

struct TChartAxis {
    bool Automatic = true;
    double Minimum = 0, Maximum = 100, Increment = 0; // Increment 0: chosen by the painter
    std::string Title;
    bool Visible = true;
    bool Grid = true;
    int LabelDecimals = 0;
    void SetMinMax(double lo, double hi)
    {
        Automatic = false;
        Minimum = lo;
        Maximum = hi;
    }
};

class TChartModel {
public:
    std::vector<std::string> Title;
    TChartAxis BottomAxis, LeftAxis;
    TColor BackColor = clWhite;
    bool LegendVisible = false;

    TChartSeries *AddSeries(TSeriesKind kind, const std::string &title, TColor color);
    int SeriesCount() const { return int(FSeries.size()); }
    TChartSeries *Series(int i) const { return i >= 0 && i < SeriesCount() ? FSeries[i].get() : nullptr; }
    void ClearAll();
    // The value and position ranges over the active series (for automatic axes).
    void DataRange(double &xmin, double &xmax, double &ymin, double &ymax) const;

private:
    std::vector<std::unique_ptr<TChartSeries>> FSeries;
};

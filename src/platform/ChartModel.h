#pragma once
// The chart as data: series of points with labels and colours, two axes, a title. The
// result pages fill it; TChart shows it, ChartPainter draws it anywhere. No Qt here.
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class TSeriesKind { HorizBar, Bar, Line, Point };

struct TChartPoint {
    double X = 0, Y = 0;
    std::string Label;
    TColor Color = clNone; // clNone: the series colour
};

// A value in the class library's number format: "#,##0.###" groups thousands and
// shows up to three decimals (a '0' after the point is a decimal always shown); text
// in double quotes stands as it is ("#,##0.###\" dB\""). The point is always '.'.
std::string FormatChartValue(double value, const std::string &format);

class TChartSeries {
public:
    TChartSeries(TSeriesKind kind, const std::string &title, TColor color)
        : Kind(kind), Title(title), SeriesColor(color)
    {}
    TSeriesKind Kind;
    std::string Title;
    TColor SeriesColor;
    bool Active = true;
    // Marks: a text beside each bar (or point), the point's value in ValueFormat unless
    // OnGetMarkText changes it.
    bool MarksVisible = false;
    std::string ValueFormat = "#,##0.###";
    TColor MarksColor = clBlack;
    std::function<void(int index, std::string &text)> OnGetMarkText;
    // Bars are drawn this thick, in per cent of the band between two positions.
    int BarWidthPercent = 70;
    // A black edge around bars and point rectangles.
    bool Outline = true;
    int LineWidth = 2;
    // A point is a filled rectangle reaching this far to each side of it and above and below it.
    int PointerHorizSize = 3, PointerVertSize = 3;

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
    // The value a point shows: X of a horizontal bar, Y otherwise.
    double Value(int i) const { return Kind == TSeriesKind::HorizBar ? XValue(i) : YValue(i); }
    TColor PointColor(int i) const;
    std::string MarkText(int i) const;

private:
    std::vector<TChartPoint> FPoints;
};

struct TChartAxis {
    bool Automatic = true;
    double Minimum = 0, Maximum = 100, Increment = 0; // Increment 0: chosen by the painter
    // Written centred under the labels of the bottom axis (a unit such as "[dB]").
    std::string Title;
    bool Visible = true;
    bool Grid = true;
    int LabelDecimals = 0;
    // The first position at the far end (top of a left axis).
    bool Inverted = false;
    bool AxisLineVisible = true;
    bool TicksVisible = true;
    int MinorTickCount = 0;
    TColor LabelColor = clBlack;
    // A category axis: one label per position, the label of the points there, and
    // the range from half a step before the first position to half a step after the last.
    bool LabelsFromPoints = false;
    // Texts at given positions in place of the numbers (left axis): each bar of a band named
    // beside it, whatever its points are labelled.
    std::vector<std::pair<double, std::string>> Labels;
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
    // Where the title's lines stand over the plot, and their type.
    TAlignment TitleAlignment = taCenter;
    bool TitleBold = false;
    TColor TitleColor = clBlack;
    TChartAxis BottomAxis, LeftAxis;
    // The plot's back and the panel around it (clNone: the panel takes the back colour).
    TColor BackColor = clWhite;
    TColor Color = clNone;
    // A frame round the plot apart from the axis lines (clNone: none).
    TColor FrameColor = clNone;
    bool LegendVisible = false;
    // Pixels kept free below the bottom axis (for controls placed on the chart).
    int MarginBottom = 0;

    TChartSeries *AddSeries(TSeriesKind kind, const std::string &title, TColor color);
    int SeriesCount() const { return int(FSeries.size()); }
    TChartSeries *Series(int i) const { return i >= 0 && i < SeriesCount() ? FSeries[i].get() : nullptr; }
    void ClearAll();
    // The value and position ranges over the active series (for automatic axes).
    void DataRange(double &xmin, double &xmax, double &ymin, double &ymax) const;

private:
    std::vector<std::unique_ptr<TChartSeries>> FSeries;
};

// The chart model and its one painter.
#include "platform/ChartPainter.h"
#include "platform/Clipboard.h"
#include "platform/TChart.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
TEST(Chart, SeriesHoldPointsWithPositionsLabelsAndColours)
{
    TChart chart(nullptr);
    TChartSeries *bar = chart.AddSeries(TSeriesKind::HorizBar, "E", clNavy);
    TChartSeries *line = chart.AddSeries(TSeriesKind::Line, "Required", clRed);
    bar->AddXY(54.0, 0.5, "R'w");
    line->AddXY(52.0, 0);
    line->AddXY(52.0, 1);
    bar->Add(30.0, "", clGreen);
    EXPECT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_DOUBLE_EQ(bar->XValue(0), 54.0);
    EXPECT_DOUBLE_EQ(bar->YValue(0), 0.5);
    EXPECT_DOUBLE_EQ(bar->YValue(1), 1.0); // Add: the next position
    EXPECT_EQ(bar->Point(0).Label, "R'w");
    EXPECT_EQ(bar->PointColor(0), clNavy);
    EXPECT_EQ(bar->PointColor(1), clGreen);
    chart.Model.ClearAll();
    EXPECT_EQ(bar->Count(), 0);
    EXPECT_EQ(line->Count(), 0);
}

TEST(Chart, FixedAxesAreKeptAndAutomaticAxesCoverTheDataAndZeroForBars)
{
    TChartModel m;
    TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clBlue);
    bar->AddXY(47, 3);
    TChartAxisRange x, y;
    ChartAxisRanges(m, x, y);
    EXPECT_LE(x.Minimum, 0);
    EXPECT_GE(x.Maximum, 47);
    m.BottomAxis.SetMinMax(30, 70);
    m.BottomAxis.Increment = 10;
    ChartAxisRanges(m, x, y);
    EXPECT_EQ(x.Minimum, 30);
    EXPECT_EQ(x.Maximum, 70);
    EXPECT_EQ(x.Increment, 10);
    bar->Active = false; // an inactive series does not count for the range
    m.LeftAxis.Automatic = true;
    ChartAxisRanges(m, x, y);
    EXPECT_LE(y.Maximum, 1);
}

TEST(Chart, TheSamePainterDrawsTheBarsIntoAnImage)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(0, 100);
    m.LeftAxis.SetMinMax(0, 1);
    m.LeftAxis.Visible = false;
    m.BottomAxis.Visible = false;
    TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clRed);
    bar->AddXY(50, 0.5);
    const QImage image = RenderChart(m, QSize(210, 100), QFont("Arial", 8));
    // The plot spans 6..200; a bar of half the range ends near the middle.
    const int y = 50;
    EXPECT_EQ(image.pixelColor(60, y), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, y), QColor(255, 255, 255));
    bar->Active = false;
    const QImage empty = RenderChart(m, QSize(210, 100), QFont("Arial", 8));
    EXPECT_EQ(empty.pixelColor(60, y), QColor(255, 255, 255));
}

TEST(Chart, CopiesItsPictureToTheClipboard)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 120, 80);
    chart.AddSeries(TSeriesKind::Bar, "", clBlue)->Add(3);
    chart.CopyToClipboardBitmap();
    EXPECT_EQ(Clipboard()->Image().size(), QSize(120, 80));
}
} // namespace

// The chart model and its one painter.
#include "platform/ChartPainter.h"
#include "platform/Clipboard.h"
#include "platform/TChart.h"
#include "platform/TImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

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

// A frame of its own colour round the plot, and an axis shown by its labels alone.
TEST(Chart, AFrameInItsColourAndAnAxisWithoutLineOrTicks)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(30, 90);
    m.BottomAxis.Increment = 5;
    m.BottomAxis.Grid = false;
    m.BottomAxis.LabelColor = clGray;
    m.LeftAxis.Visible = false;
    m.LeftAxis.AxisLineVisible = false;
    const auto count = [&](QColor colour) {
        const QImage image = RenderChart(m, QSize(246, 80), QFont("Arial", 8));
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(Qt::black), 200) << "the axis line and its ticks";
    EXPECT_LT(count(QColor(192, 192, 192)), 50) << "no frame asked for (only the labels' soft edges)";
    m.BottomAxis.AxisLineVisible = m.BottomAxis.TicksVisible = false;
    m.FrameColor = clSilver;
    EXPECT_EQ(count(Qt::black), 0);
    EXPECT_GT(count(QColor(192, 192, 192)), 2 * 200) << "the frame's top and bottom at least";
}

TEST(Chart, ValueFormatsGroupThousandsShowUpToTheirDecimalsAndKeepQuotedText)
{
    const struct {
        double Value;
        const char *Format, *Text;
    } cases[] = {{52.3, "#,##0.###", "52.3"},
                 {52.0, "#,##0.###", "52"},
                 {999.9, "\"\"#,##0.###\" dB\"", "999.9 dB"},
                 {1234.5678, "#,##0.###", "1,234.568"},
                 {-1234567, "#,##0", "-1,234,567"},
                 {0.5, "0.00", "0.50"},
                 {54.25, "\"\"#,##0.###\" dB *)\"", "54.25 dB *)"},
                 {7, "\"none\"", "none"}};
    for (const auto &c : cases)
        EXPECT_EQ(FormatChartValue(c.Value, c.Format), c.Text) << c.Format;
}

TEST(Chart, MarksShowTheValueOrWhatTheHandlerMakesOfIt)
{
    TChartModel m;
    TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clBlue);
    bar->ValueFormat = "\"\"#,##0.###\" dB\"";
    bar->AddXY(47.25, 0, "Wand");
    bar->AddXY(50, 1, "Decke");
    EXPECT_EQ(bar->MarkText(0), "47.25 dB");
    bar->OnGetMarkText = [](int i, std::string &text) {
        if (i == 1)
            text = "R'w = 50.0 dB *)";
    };
    EXPECT_EQ(bar->MarkText(0), "47.25 dB");
    EXPECT_EQ(bar->MarkText(1), "R'w = 50.0 dB *)");
}

// Rows left empty widen no bar over its neighbour: three bars on the upper rows of six
// keep the thickness of six.
TEST(Chart, BarsOfNeighbouringRowsDoNotOverlapWhereOtherRowsAreEmpty)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(0, 100);
    m.LeftAxis.SetMinMax(0, 6);
    m.LeftAxis.Visible = false;
    m.BottomAxis.Visible = false;
    const TColor colours[] = {clRed, clBlue, clLime};
    for (int row = 3; row < 6; ++row) {
        TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", colours[row - 3]);
        bar->Outline = false;
        bar->AddXY(100, row + 0.5);
    }
    const QImage image = RenderChart(m, QSize(200, 606), QFont("Arial", 8));
    // Down one column: each bar is one run of its colour no taller than a sixth of the
    // chart, in order from the top, and the lower half stays empty.
    std::vector<std::pair<QColor, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(100, y);
        if (runs.empty() || runs.back().first != c)
            runs.emplace_back(c, 0);
        ++runs.back().second;
    }
    std::vector<QColor> bars;
    for (const auto &[colour, height] : runs)
        if (colour != QColor(255, 255, 255) && colour != QColor(0, 0, 0)) {
            bars.push_back(colour);
            EXPECT_LE(height, 606 / 6) << colour.name().toStdString();
        }
    EXPECT_EQ(bars, (std::vector<QColor>{ColorToQColor(clLime), ColorToQColor(clBlue), ColorToQColor(clRed)}));
    EXPECT_EQ(image.pixelColor(100, 450), QColor(255, 255, 255));
}

// Texts of the left axis stand beside their bands, in place of the points' labels and the numbers.
TEST(Chart, ALeftAxisNamesEachBandBesideItsBar)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(0, 100);
    m.BottomAxis.Visible = false;
    m.LeftAxis.SetMinMax(0, 4);
    m.LeftAxis.Grid = false;
    m.LeftAxis.AxisLineVisible = false;
    const TColor colours[] = {clRed, clBlue};
    for (int i = 0; i < 2; ++i) {
        TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", colours[i]);
        bar->Outline = false;
        bar->BarWidthPercent = 40;
        bar->AddXY(100, 1 + 2 * i, "R-" + std::to_string(i));
    }
    m.LeftAxis.Labels = {{1, "Weg Df"}, {3, "Weg Dd"}};
    const QImage image = RenderChart(m, QSize(300, 200), QFont("Arial", 8));
    // The rows of each bar, and the first column of the plot.
    std::map<QRgb, std::pair<int, int>> rows;
    int plotLeft = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (c == (ColorToQColor(clRed).rgb() & 0xFFFFFF) || c == (ColorToQColor(clBlue).rgb() & 0xFFFFFF)) {
                auto [it, fresh] = rows.emplace(c, std::pair{y, y});
                it->second.second = y;
                plotLeft = std::min(plotLeft, x);
            }
        }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GT(plotLeft, 40) << "room for the texts";
    const auto darkBesideTheBars = [&](int from, int to) {
        int dark = 0;
        for (int y = from; y <= to; ++y)
            for (int x = 0; x < plotLeft - 2; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    const auto [red, blue] =
        std::pair{rows[ColorToQColor(clRed).rgb() & 0xFFFFFF], rows[ColorToQColor(clBlue).rgb() & 0xFFFFFF]};
    EXPECT_GT(darkBesideTheBars(red.first, red.second), 0) << "the lower bar's text";
    EXPECT_GT(darkBesideTheBars(blue.first, blue.second), 0) << "the upper bar's text";
    EXPECT_EQ(darkBesideTheBars(blue.second + 4, red.first - 4), 0) << "nothing between";
}

TEST(Chart, ACategoryAxisSpansItsPositionsAndCanRunTopDown)
{
    TChartModel m;
    m.LeftAxis.LabelsFromPoints = true;
    m.LeftAxis.Inverted = true;
    m.LeftAxis.Visible = false;
    m.BottomAxis.Visible = false;
    m.BottomAxis.SetMinMax(0, 100);
    TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clRed);
    bar->BarWidthPercent = 80;
    bar->Outline = false;
    bar->AddXY(100, 0, "first");
    bar->AddXY(100, 1, "second", clBlue);
    TChartAxisRange x, y;
    ChartAxisRanges(m, x, y);
    EXPECT_DOUBLE_EQ(y.Minimum, -0.5);
    EXPECT_DOUBLE_EQ(y.Maximum, 1.5);
    const QImage image = RenderChart(m, QSize(200, 200), QFont("Arial", 8));
    // The first position is the upper bar.
    EXPECT_EQ(image.pixelColor(100, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 150), QColor(0, 0, 255));
}

TEST(Chart, APointIsARectangleOfItsPointerSizesInItsOwnColour)
{
    TChartModel m;
    m.LeftAxis.Visible = m.BottomAxis.Visible = false;
    m.BottomAxis.SetMinMax(0, 100);
    m.LeftAxis.SetMinMax(0, 100);
    TChartSeries *points = m.AddSeries(TSeriesKind::Point, "", clRed);
    points->Outline = false;
    points->PointerHorizSize = 1;
    points->PointerVertSize = 5;
    points->AddXY(50, 50, "", clGreen);
    const QImage image = RenderChart(m, QSize(206, 110), QFont("Arial", 8));
    // The plot spans 6..196 across and 8..104 up and down; the point stands at its middle.
    const int cx = 6 + 95, cy = 8 + 48;
    EXPECT_EQ(image.pixelColor(cx, cy + 4), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(cx + 3, cy), QColor(255, 255, 255));
}

// Dark pixels in a rectangle of the image.
int DarkIn(const QImage &image, const QRect &r)
{
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(Chart, TheTitleStandsOnItsSideInItsTypeAndTheUnitUnderTheAxisLabels)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(40, 80);
    m.BottomAxis.Increment = 10;
    m.LeftAxis.Visible = false;
    m.Title = {"R'w  *)"};
    const QSize size(400, 160);
    const QFont font("Arial", 8);
    const QRect titleRow(0, 0, 400, 16), left(0, 0, 200, 16), right(200, 0, 200, 16);
    QImage image = RenderChart(m, size, font);
    EXPECT_GT(DarkIn(image, left), 0) << "centred";
    EXPECT_GT(DarkIn(image, right), 0) << "centred";
    const int plain = DarkIn(image, titleRow);
    m.TitleAlignment = taRightJustify;
    m.TitleBold = true;
    image = RenderChart(m, size, font);
    EXPECT_EQ(DarkIn(image, left), 0);
    EXPECT_GT(DarkIn(image, right), plain) << "bold";
    m.TitleAlignment = taLeftJustify;
    image = RenderChart(m, size, font);
    EXPECT_EQ(DarkIn(image, right), 0);
    // The unit below the numbers of the axis, centred under the plot: the lowest text
    // line then holds no number beside it.
    const QRect lowest(0, 146, 400, 14), besideTheMiddle(0, 146, 160, 14);
    EXPECT_GT(DarkIn(image, besideTheMiddle), 0) << "the numbers";
    m.BottomAxis.Title = "[dB]";
    image = RenderChart(m, size, font);
    EXPECT_GT(DarkIn(image, lowest), 0) << "the unit";
    EXPECT_EQ(DarkIn(image, besideTheMiddle), 0);
}

// A bar's mark starts beyond a point another series draws on its row (a requirement), and
// between bar and point where it fits there.
TEST(Chart, ABarsMarkStandsClearOfThePointsOnItsRow)
{
    TChartModel m;
    m.BottomAxis.SetMinMax(0, 100);
    m.BottomAxis.Visible = false;
    m.LeftAxis.SetMinMax(-0.5, 0.5);
    m.LeftAxis.Visible = false;
    TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clSilver);
    bar->Outline = false;
    bar->MarksVisible = true;
    bar->MarksColor = clLime;
    bar->ValueFormat = "\"\"#,##0.###\" dB\"";
    bar->AddXY(30, 0);
    TChartSeries *point = m.AddSeries(TSeriesKind::Point, "", clRed);
    point->Outline = false;
    point->PointerHorizSize = 1;
    point->PointerVertSize = 5;
    const auto markColumns = [&](double at) {
        point->Clear();
        point->AddXY(at, 0);
        const QImage image = RenderChart(m, QSize(406, 60), QFont("Arial", 8));
        // The columns the mark's text takes, and where the point stands.
        std::vector<int> columns;
        int pointX = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(255, 0, 0))
                    pointX = x;
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) {
                    columns.push_back(x);
                    break;
                }
            }
        return std::pair{columns, pointX};
    };
    // The plot spans 6..396: 30 dB ends the bar at x 123, the text is about 35 pixels wide.
    const auto [near, nearPoint] = markColumns(32);
    ASSERT_FALSE(near.empty());
    EXPECT_GT(near.front(), nearPoint + 1) << "behind the point next to the bar's end";
    const auto [far, farPoint] = markColumns(80);
    ASSERT_FALSE(far.empty());
    EXPECT_LT(far.back(), farPoint - 1) << "between bar and a point far from it";
    EXPECT_LT(far.front(), 130);
}

// A name too long for the labels' width (a third of the chart) takes a second line where
// the rows leave room, and is cut where they do not.
TEST(Chart, ALongCategoryNameTakesTwoLinesWhereTheRowsLeaveRoom)
{
    const auto textRows = [](int height) {
        TChartModel m;
        m.BottomAxis.SetMinMax(0, 100);
        m.BottomAxis.Visible = false;
        m.LeftAxis.LabelsFromPoints = true;
        m.LeftAxis.Inverted = true;
        m.LeftAxis.AxisLineVisible = false;
        m.LeftAxis.Grid = false;
        TChartSeries *bar = m.AddSeries(TSeriesKind::HorizBar, "", clSilver);
        bar->Outline = false;
        bar->AddXY(50, 0, "Wohnen Nord, Mauerwerk mit Fenstern");
        bar->AddXY(50, 1, "Wohnen West");
        bar->AddXY(50, 2, "Schlafen Ost");
        const QImage image = RenderChart(m, QSize(300, height), QFont("Arial", 8));
        // The rows of the first row's band (the upper third) with text beside the plot.
        int rows = 0;
        for (int y = 0; y < image.height() / 3; ++y)
            rows += DarkIn(image, QRect(0, y, 96, 1)) > 0;
        return rows;
    };
    const int wrapped = textRows(150), cut = textRows(45);
    EXPECT_GT(wrapped, 15) << "two lines";
    EXPECT_LE(cut, 12) << "one line";
}

TEST(Chart, APictureInScaleTimesThePixels)
{
    TChartModel m;
    const QImage image = RenderChart(m, QSize(100, 50), QFont("Arial", 8), 3);
    EXPECT_EQ(image.size(), QSize(300, 150));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 3.0);
}

TEST(Chart, CopiesItsPictureToTheClipboard)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 120, 80);
    chart.AddSeries(TSeriesKind::Bar, "", clBlue)->Add(3);
    chart.CopyToClipboardBitmap();
    EXPECT_EQ(Clipboard()->Image().size(), QSize(120, 80));
    // With the controls that stand on it when asked: a legend swatch.
    TShape swatch(nullptr);
    swatch.Parent = &chart;
    swatch.SetBounds(4, 60, 10, 10);
    swatch.Brush->Color = clLime;
    swatch.Pen->Color = clLime;
    const auto limeAt = [] { return Clipboard()->Image().pixelColor(8, 64) == QColor(0, 255, 0); };
    chart.CopyToClipboardBitmap();
    EXPECT_FALSE(limeAt());
    chart.CopyToClipboardBitmap(1, true);
    EXPECT_TRUE(limeAt());
    swatch.Visible = false;
    chart.CopyToClipboardBitmap(1, true);
    EXPECT_FALSE(limeAt()) << "a hidden control is not copied";
    chart.CopyToClipboardBitmap(2);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    EXPECT_EQ(png.size(), QSize(240, 160));
}
} // namespace

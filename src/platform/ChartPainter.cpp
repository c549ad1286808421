/*
 * Draws a chart model with a QPainter, either into a given rectangle or into a new image. The
 * title is placed first, then the axis ranges are worked out, and these give the label width and
 * so the plot rectangle. From then on a Frame turns values into pixels for axes, bars, lines and
 * points alike. Series are drawn in the order they were added, and the bar marks follow in a
 * second pass. The model is only read, so the same chart can be painted at different sizes.
 */
#include "platform/ChartPainter.h"

#include "platform/ChartModel.h"
#include "platform/base/Numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace {
// Picks a step of 1, 2, 5 or 10 times a power of ten that splits the span into about five parts or
// fewer. A span of 12 gives 2.4 raw and a step of 5; a span of 37 gives 7.4 and a step of 10. An
// empty span returns 1, as its logarithm would not be usable.
double NiceStep(double span)
{
    if (span <= 0)
        return 1;
    const double raw = span / 5;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    // Reached only if rounding in the logarithm or the power leaves the raw step just above 10 *
    // p.
    return 10 * p;
}

TChartAxisRange RangeOf(const TChartAxis &axis, double lo, double hi)
{
    TChartAxisRange r;
    if (axis.LabelsFromPoints) {
        // Position 0 is included even when the points start later: positions 2 to 4 still give
        // -0.5 to 4.5, leaving the first two rows empty.
        r.Minimum = std::min(lo, 0.0) - 0.5;
        r.Maximum = std::max(hi, 0.0) + 0.5;
        r.Increment = 1;
        return r;
    }
    if (axis.Automatic) {
        // A single value or an empty chart has no span, so it is widened by 1 before a step is
        // sought. Both ends then move out to whole steps: 3 to 37 has step 10 and becomes 0 to 40.
        if (hi <= lo)
            hi = lo + 1;
        const double step = NiceStep(hi - lo);
        r.Minimum = std::floor(lo / step) * step;
        r.Maximum = std::ceil(hi / step) * step;
    } else {
        r.Minimum = axis.Minimum;
        // A fixed maximum not above its minimum is replaced by the minimum plus 1, since Frame
        // divides by the difference.
        r.Maximum = axis.Maximum > axis.Minimum ? axis.Maximum : axis.Minimum + 1;
    }
    r.Increment = axis.Increment > 0 ? axis.Increment : NiceStep(r.Maximum - r.Minimum);
    return r;
}

QString AxisLabel(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(static_cast<long double>(v), 15, decimals));
}

// The labels of a category axis by position: the first label given at each position.
std::map<long, QString> CategoryLabels(const TChartModel &chart, bool leftAxis)
{
    std::map<long, QString> labels;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries *ser = chart.Series(s);
        if (!ser->Active)
            continue;
        for (int i = 0; i < ser->Count(); ++i) {
            const double at = leftAxis ? ser->YValue(i) : ser->XValue(i);
            // Positions are rounded to whole numbers, so points at 1.9 and 2.1 share one label;
            // emplace keeps the one already there.
            if (!ser->Point(i).Label.empty())
                labels.emplace(std::lround(at), QString::fromStdString(ser->Point(i).Label));
        }
    }
    return labels;
}

// Maps values to pixels over the plot. With the plot starting at 50 and 200 wide, value 10 on an
// axis from 0 to 40 lies at 100. Pixel rows count downwards, so a left axis that is not inverted
// starts from the bottom. Nothing is clamped: a value outside the range lands outside the plot,
// and the drawing code has to cut it off.
struct Frame {
    QRectF plot;
    TChartAxisRange x, y;
    bool xInverted = false, yInverted = false;
    double PX(double v) const
    {
        const double t = (v - x.Minimum) / (x.Maximum - x.Minimum);
        return xInverted ? plot.right() - t * plot.width() : plot.left() + t * plot.width();
    }
    double PY(double v) const
    {
        const double t = (v - y.Minimum) / (y.Maximum - y.Minimum);
        return yInverted ? plot.top() + t * plot.height() : plot.bottom() - t * plot.height();
    }
};

// The thickness of one bar: a share of the band between neighbouring bar positions, never
// wider than the closest two lie apart, so that a chart with rows left empty draws no bar
// over the next one.
double BarBand(const TChartModel &chart, const Frame &f, bool horizontal)
{
    // The set sorts the positions and merges equal ones across series, so two bar series at the
    // same position count as one and share the full band.
    std::set<double> positions;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries *ser = chart.Series(s);
        const bool bar = ser->Kind == (horizontal ? TSeriesKind::HorizBar : TSeriesKind::Bar);
        if (ser->Active && bar)
            for (int i = 0; i < ser->Count(); ++i)
                positions.insert(horizontal ? ser->YValue(i) : ser->XValue(i));
    }
    const double extent = horizontal ? f.plot.height() : f.plot.width();
    const TChartAxis &axis = horizontal ? chart.LeftAxis : chart.BottomAxis;
    if (axis.LabelsFromPoints) {
        const TChartAxisRange &r = horizontal ? f.y : f.x;
        // Category positions are one step apart, so a band is one unit of the axis: a range of
        // -0.5 to 4.5 over 250 pixels gives 50.
        return extent / std::max(r.Maximum - r.Minimum, 1.0);
    }
    const TChartAxisRange &r = horizontal ? f.y : f.x;
    // Starts from an equal share and shrinks to the smallest gap. Positions 0, 1 and 4 on an axis
    // from 0 to 10 over 300 pixels start at 100, but the gap of 1 is 30 pixels, so the band is 30.
    double band = extent / std::max<std::size_t>(positions.size(), 1);
    const double range = std::max(r.Maximum - r.Minimum, 1e-9);
    for (auto at = positions.begin(); at != positions.end() && std::next(at) != positions.end(); ++at)
        band = std::min(band, (*std::next(at) - *at) / range * extent);
    return band;
}

template <class Draw> void Ticks(const TChartAxisRange &r, Draw draw)
{
    // The small addition keeps the last tick when division falls just short: 0.3 / 0.1 gives
    // slightly less than 3 in floating point. Each tick is computed from its index so that errors
    // do not add up, and at most 201 are drawn. The increment must be above zero, which RangeOf
    // ensures.
    const int n = int(std::floor((r.Maximum - r.Minimum) / r.Increment + 1e-9));
    const double first = r.Minimum;
    for (int i = 0; i <= n && i <= 200; ++i)
        draw(first + i * r.Increment);
}

void DrawAxisLines(const TChartModel &chart, QPainter &p, const Frame &f)
{
    if (chart.FrameColor != clNone) {
        p.setPen(QPen(ColorToQColor(chart.FrameColor), 1));
        p.drawRect(f.plot);
    }
    p.setPen(QPen(Qt::black, 1));
    // With both lines on, the black rectangle covers all four sides, including a frame in
    // FrameColor drawn before it. With one or none, the frame still shows on the remaining sides.
    if (chart.BottomAxis.AxisLineVisible && chart.LeftAxis.AxisLineVisible) {
        p.drawRect(f.plot);
        return;
    }
    if (chart.BottomAxis.AxisLineVisible)
        p.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
    if (chart.LeftAxis.AxisLineVisible)
        p.drawLine(f.plot.topLeft(), f.plot.bottomLeft());
}

void DrawBottomAxis(const TChartModel &chart, QPainter &p, const Frame &f, const QFontMetrics &fm)
{
    const TChartAxis &axis = chart.BottomAxis;
    const QColor labelColour = ColorToQColor(axis.LabelColor);
    Ticks(f.x, [&](double v) {
        const double x = f.PX(v);
        if (axis.Grid) {
            p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
            p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        }
        p.setPen(Qt::black);
        if (axis.TicksVisible)
            p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 3));
        // Minor ticks divide the step after this major tick: 4 of them in a step of 10 stand at 2,
        // 4, 6 and 8. They are left out where no full step fits before the end of the axis.
        for (int m = 1; axis.TicksVisible && m <= axis.MinorTickCount && v + f.x.Increment <= f.x.Maximum + 1e-9; ++m) {
            const double mx = f.PX(v + f.x.Increment * m / (axis.MinorTickCount + 1));
            p.drawLine(QPointF(mx, f.plot.bottom()), QPointF(mx, f.plot.bottom() + 2));
        }
        const QString t = AxisLabel(v, axis.LabelDecimals);
        p.setPen(labelColour);
        // drawText takes the baseline, so the ascent is added to put the top of the text 4 pixels
        // below the plot.
        p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, f.plot.bottom() + 4 + fm.ascent()), t);
    });
}

// The left axis's texts by position: its own labels, else those of its category points.
std::vector<std::pair<double, QString>> LeftTexts(const TChartModel &chart)
{
    std::vector<std::pair<double, QString>> texts;
    for (const auto &[at, label] : chart.LeftAxis.Labels)
        texts.emplace_back(at, QString::fromStdString(label));
    if (texts.empty() && chart.LeftAxis.LabelsFromPoints)
        for (const auto &[at, label] : CategoryLabels(chart, true))
            texts.emplace_back(double(at), label);
    return texts;
}

// A label in one or two lines of at most `width` pixels: broken after the last word that
// fits, the rest cut with an ellipsis; in one line when `two` is false.
QStringList FittedLabel(const QString &label, const QFontMetrics &fm, int width, bool two)
{
    if (fm.horizontalAdvance(label) <= width)
        return {label};
    // Remembers the last space whose text before it still fits, and stays -1 when one line is
    // asked for or the first word is already too wide. That case, like a label starting with a
    // space, ends in a single shortened line.
    int cut = -1;
    for (int i = label.indexOf(' '); two && i >= 0; i = label.indexOf(' ', i + 1)) {
        // Later spaces only give longer text, so the search can stop at the first that does not
        // fit.
        if (fm.horizontalAdvance(label.left(i)) > width)
            break;
        cut = i;
    }
    if (cut <= 0)
        return {fm.elidedText(label, Qt::ElideRight, width)};
    // The first line fits as it is, so only the rest can need an ellipsis. If "Wall with" fits and
    // "Wall with gypsum" does not, "Wall with gypsum lining" breaks after "with".
    return {label.left(cut), fm.elidedText(label.mid(cut + 1).trimmed(), Qt::ElideRight, width)};
}

// The font of a name that takes two lines in a row `band` pixels high: the axis font, or
// a smaller one down to 6 points; none when even that does not fit.
std::optional<QFont> TwoLineFont(const QFont &font, double band)
{
    QFont smaller = font;
    // Goes down in half points until two line heights fit the band. A font sized in pixels reports
    // a point size of -1, so the loop does not run and the names stay on one line.
    for (double size = font.pointSizeF(); size >= 6; size -= 0.5) {
        smaller.setPointSizeF(size);
        if (2 * QFontMetrics(smaller).height() <= band)
            return smaller;
    }
    return std::nullopt;
}

void DrawLeftAxis(const TChartModel &chart, QPainter &p, const Frame &f, const QFontMetrics &fm, int labelWidth)
{
    const TChartAxis &axis = chart.LeftAxis;
    p.setPen(ColorToQColor(axis.LabelColor));
    if (axis.LabelsFromPoints || !axis.Labels.empty()) {
        // A name too long for the labels' width takes a second line where the rows leave
        // room, in a smaller type where they must.
        const double band = f.plot.height() / std::max(f.y.Maximum - f.y.Minimum, 1.0);
        const std::optional<QFont> twoLines = TwoLineFont(p.font(), band);
        for (const auto &[at, label] : LeftTexts(chart)) {
            // Measured in the axis font, so names that fit keep their normal size and only the
            // wide ones change. The painter is saved for each label to undo that change before the
            // next.
            const bool wide = fm.horizontalAdvance(label) > labelWidth;
            p.save();
            if (wide && twoLines)
                p.setFont(*twoLines);
            const QFontMetrics lm = p.fontMetrics();
            const QStringList parts = FittedLabel(label, lm, labelWidth, wide && twoLines);
            // Centres the whole block on the row: for two lines the first baseline moves up by
            // half a line height. A single line, which a wide name may become in the smaller type,
            // is not moved.
            double baseline = f.PY(at) + lm.ascent() / 2.0 - 1 - (parts.size() - 1) * lm.height() / 2.0;
            for (const QString &t : parts) {
                p.drawText(QPointF(f.plot.left() - 5 - lm.horizontalAdvance(t), baseline), t);
                baseline += lm.height();
            }
            p.restore();
        }
        return;
    }
    Ticks(f.y, [&](double v) {
        const double y = f.PY(v);
        p.setPen(Qt::black);
        p.drawLine(QPointF(f.plot.left() - 3, y), QPointF(f.plot.left(), y));
        const QString t = AxisLabel(v, axis.LabelDecimals);
        p.setPen(ColorToQColor(axis.LabelColor));
        p.drawText(QPointF(f.plot.left() - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2.0 - 1), t);
    });
}

// The rectangle a point series draws for its point i.
QRectF PointRect(const TChartSeries &s, int i, const Frame &f)
{
    const QPointF at(f.PX(s.XValue(i)), f.PY(s.YValue(i)));
    // The extra pixel is the centre itself: a size of 3 gives a rectangle 7 wide.
    return QRectF(at.x() - s.PointerHorizSize, at.y() - s.PointerVertSize, 2 * s.PointerHorizSize + 1,
                  2 * s.PointerVertSize + 1);
}

// Where the mark of a horizontal bar starts: behind the bar, and clear of the points other
// series draw on the same row beyond it (a requirement mark), between bar and point when
// the text fits there.
double HorizontalMarkLeft(const TChartModel &chart, const QRectF &bar, double textWidth, const Frame &f)
{
    constexpr double kGap = 3;
    double left = bar.right() + kGap;
    std::vector<QRectF> beyond;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries *ser = chart.Series(s);
        if (!ser->Active || ser->Kind != TSeriesKind::Point)
            continue;
        for (int i = 0; i < ser->Count(); ++i) {
            const QRectF r = PointRect(*ser, i, f);
            // Takes only points that show in the plot, touch the bar's rows and reach past the
            // start of the text. A point lying wholly over the bar does not push the mark away.
            if (r.intersects(f.plot) && r.bottom() >= bar.top() && r.top() <= bar.bottom() && r.right() > left)
                beyond.push_back(r);
        }
    }
    // Sorting from left to right lets the loop stop at the first gap wide enough.
    std::sort(beyond.begin(), beyond.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    for (const QRectF &r : beyond) {
        // With a bar ending at 100 and text 30 wide, the mark starts at 103 and needs room up to
        // 136. A point from 140 leaves it there; one from 120 to 127 moves it to 130, where the
        // next point is tested.
        if (left + textWidth + kGap <= r.left())
            break;
        left = std::max(left, r.right() + kGap);
    }
    return left;
}

void DrawMark(const TChartModel &chart, const TChartSeries &s, int i, QPainter &p, const QRectF &r, bool horizontal,
              const QFontMetrics &fm, const Frame &f)
{
    const QString t = QString::fromStdString(s.MarkText(i));
    // An empty text draws nothing, so a series can drop single marks through OnGetMarkText.
    if (t.isEmpty())
        return;
    p.setPen(ColorToQColor(s.MarksColor));
    const double w = fm.horizontalAdvance(t);
    const QPointF at = horizontal ? QPointF(HorizontalMarkLeft(chart, r, w, f), r.center().y() + fm.ascent() / 2.0 - 1)
                                  : QPointF(r.center().x() - w / 2.0, r.top() - 3);
    p.drawText(at, t);
}

// A bar from the value axis' zero (or its nearer end) to the point's value.
QRectF BarRect(const TChartSeries &s, int i, const Frame &f, double thick, bool horizontal)
{
    if (horizontal) {
        // On an axis from 20 to 60 zero is clamped to 20, so the bar starts at the axis end. The
        // smaller pixel is taken as the left edge because a negative value or an inverted axis
        // swaps the two.
        const double x0 = f.PX(std::clamp(0.0, f.x.Minimum, f.x.Maximum)), x1 = f.PX(s.XValue(i));
        const double y = f.PY(s.YValue(i));
        return QRectF(QPointF(std::min(x0, x1), y - thick / 2), QPointF(std::max(x0, x1), y + thick / 2));
    }
    const double y0 = f.PY(std::clamp(0.0, f.y.Minimum, f.y.Maximum)), y1 = f.PY(s.YValue(i));
    const double x = f.PX(s.XValue(i));
    return QRectF(QPointF(x - thick / 2, std::min(y0, y1)), QPointF(x + thick / 2, std::max(y0, y1)));
}

void DrawBars(const TChartModel &chart, const TChartSeries &s, QPainter &p, const Frame &f)
{
    const bool horizontal = s.Kind == TSeriesKind::HorizBar;
    // The band is worked out over all active bar series of this direction, not just this one, so
    // their bars agree: a band of 50 at 70 per cent gives 35 pixels.
    const double thick = BarBand(chart, f, horizontal) * s.BarWidthPercent / 100.0;
    for (int i = 0; i < s.Count(); ++i) {
        // Cutting the rectangle itself, and not only clipping, closes the outline at the plot edge
        // when a bar runs past the axis.
        const QRectF shown = BarRect(s, i, f, thick, horizontal).intersected(f.plot);
        p.fillRect(shown, ColorToQColor(s.PointColor(i)));
        if (s.Outline) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(shown);
        }
    }
}

// The marks of a bar series, drawn over every series so that no point covers them.
void DrawBarMarks(const TChartModel &chart, const TChartSeries &s, QPainter &p, const Frame &f, const QFontMetrics &fm)
{
    const bool horizontal = s.Kind == TSeriesKind::HorizBar;
    if (!s.MarksVisible || (!horizontal && s.Kind != TSeriesKind::Bar))
        return;
    // Must match the geometry in DrawBars, or the marks would not sit against the bars. The mark
    // of a bar cut at the plot edge is placed from the cut end.
    const double thick = BarBand(chart, f, horizontal) * s.BarWidthPercent / 100.0;
    for (int i = 0; i < s.Count(); ++i) {
        const QRectF r = BarRect(s, i, f, thick, horizontal).intersected(f.plot);
        DrawMark(chart, s, i, p, r, horizontal, fm, f);
    }
}

void DrawSeries(const TChartModel &chart, const TChartSeries &s, QPainter &p, const Frame &f)
{
    if (s.Kind == TSeriesKind::HorizBar || s.Kind == TSeriesKind::Bar) {
        DrawBars(chart, s, p, f);
        return;
    }
    QPolygonF line;
    for (int i = 0; i < s.Count(); ++i)
        line << QPointF(f.PX(s.XValue(i)), f.PY(s.YValue(i)));
    // The line joins the points in the order they were added, not by position, and takes the
    // series colour; colours of single points count only for bars and point rectangles.
    if (s.Kind == TSeriesKind::Line) {
        p.setPen(QPen(ColorToQColor(s.SeriesColor), s.LineWidth));
        p.drawPolyline(line);
        return;
    }
    for (int i = 0; i < line.size(); ++i) {
        const QRectF r = PointRect(s, i, f);
        p.fillRect(r, ColorToQColor(s.PointColor(i)));
        if (s.Outline) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r);
        }
    }
}

// The title's lines from the top of the area, each where its alignment puts it; the first
// pixel row below them.
int DrawTitle(const TChartModel &chart, QPainter &p, const QRect &area, const QFont &font)
{
    QFont titleFont = font;
    titleFont.setBold(chart.TitleBold);
    // The title font and colour must not leak out, as the axes are drawn afterwards with the
    // painter's own font.
    p.save();
    p.setFont(titleFont);
    const QFontMetrics fm = p.fontMetrics();
    p.setPen(ColorToQColor(chart.TitleColor));
    int top = area.top() + 4;
    for (const std::string &line : chart.Title) {
        const QString t = QString::fromStdString(line);
        const double w = fm.horizontalAdvance(t);
        const double x = chart.TitleAlignment == taLeftJustify    ? area.left() + 4
                         : chart.TitleAlignment == taRightJustify ? area.right() - 4 - w
                                                                  : area.center().x() - w / 2.0;
        p.drawText(QPointF(x, top + fm.ascent()), t);
        top += fm.height();
    }
    p.restore();
    // Without title lines this is 4 pixels below the top of the area.
    return top;
}

// The width the left axis labels take: the widest label, a category label at most two
// fifths of the chart.
int LeftLabelWidth(const TChartModel &chart, const Frame &f, const QFontMetrics &fm, int areaWidth)
{
    const TChartAxis &axis = chart.LeftAxis;
    if (!axis.Visible)
        return 0;
    // A numeric axis is measured by its two end labels alone, which is why the ranges must be
    // known before this is called.
    if (!axis.LabelsFromPoints && axis.Labels.empty())
        return std::max(fm.horizontalAdvance(AxisLabel(f.y.Maximum, axis.LabelDecimals)),
                        fm.horizontalAdvance(AxisLabel(f.y.Minimum, axis.LabelDecimals)));
    int widest = 0;
    for (const auto &[at, label] : LeftTexts(chart))
        widest = std::max(widest, fm.horizontalAdvance(label));
    // In a chart 500 wide the names get at most 200 pixels; DrawLeftAxis breaks or shortens what
    // is longer.
    return std::min(widest, areaWidth * 2 / 5);
}
} // namespace

void ChartAxisRanges(const TChartModel &chart, TChartAxisRange &bottom, TChartAxisRange &left)
{
    double xmin, xmax, ymin, ymax;
    chart.DataRange(xmin, xmax, ymin, ymax);
    bool hbars = false, vbars = false;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        // Inactive bar series count here too, although DataRange skips their points.
        hbars |= chart.Series(s)->Kind == TSeriesKind::HorizBar;
        vbars |= chart.Series(s)->Kind == TSeriesKind::Bar;
    }
    // Bars grow from zero, so it has to be in the automatic range. Values from 40 to 52 alone
    // would give an axis from 40 to 55; with zero included it runs from 0 to 60.
    if (hbars)
        xmin = std::min(xmin, 0.0);
    if (vbars)
        ymin = std::min(ymin, 0.0);
    bottom = RangeOf(chart.BottomAxis, xmin, xmax);
    left = RangeOf(chart.LeftAxis, ymin, ymax);
}

void PaintChart(const TChartModel &chart, QPainter &p, const QRect &area, const QFont &font)
{
    p.save();
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, ColorToQColor(chart.Color == clNone ? chart.BackColor : chart.Color));
    // These metrics belong to the axis font and are used for both measuring and drawing labels, so
    // the margins fit the text.
    const QFontMetrics fm = p.fontMetrics();
    const int top = DrawTitle(chart, p, area, font);
    Frame f;
    ChartAxisRanges(chart, f.x, f.y);
    f.xInverted = chart.BottomAxis.Inverted;
    f.yInverted = chart.LeftAxis.Inverted;
    // Follows the ranges and precedes the plot rectangle, since the labels depend on the first and
    // the left margin on this width.
    const int labelWidth = LeftLabelWidth(chart, f, fm, area.width());
    const int leftMargin = chart.LeftAxis.Visible ? labelWidth + 10 : 6;
    const bool axisTitle = chart.BottomAxis.Visible && !chart.BottomAxis.Title.empty();
    const int bottomMargin =
        (chart.BottomAxis.Visible ? fm.height() + 8 : 6) + (axisTitle ? fm.height() : 0) + chart.MarginBottom;
    f.plot = QRectF(area.left() + leftMargin, top + 4, area.width() - leftMargin - 10,
                    area.bottom() - bottomMargin - top - 4);
    // When margins and title leave too little room, only the background and the title are drawn.
    if (f.plot.width() > 4 && f.plot.height() > 4) {
        if (chart.Color != clNone)
            p.fillRect(f.plot, ColorToQColor(chart.BackColor));
        DrawAxisLines(chart, p, f);
        if (chart.BottomAxis.Visible)
            DrawBottomAxis(chart, p, f, fm);
        if (axisTitle) {
            const QString t = QString::fromStdString(chart.BottomAxis.Title);
            p.setPen(ColorToQColor(chart.BottomAxis.LabelColor));
            p.drawText(QPointF(f.plot.center().x() - fm.horizontalAdvance(t) / 2.0,
                               f.plot.bottom() + 4 + fm.height() + fm.ascent()),
                       t);
        }
        if (chart.LeftAxis.Visible)
            DrawLeftAxis(chart, p, f, fm, labelWidth);
        // Set after the axes, whose labels lie outside the plot. The extra pixel keeps outlines on
        // the right and bottom edges from being cut off.
        p.setClipRect(f.plot.adjusted(0, 0, 1, 1));
        for (int s = 0; s < chart.SeriesCount(); ++s)
            if (chart.Series(s)->Active)
                DrawSeries(chart, *chart.Series(s), p, f);
        for (int s = 0; s < chart.SeriesCount(); ++s)
            if (chart.Series(s)->Active)
                DrawBarMarks(chart, *chart.Series(s), p, f, fm);
    }
    p.restore();
}

QImage RenderChart(const TChartModel &chart, const QSize &size, const QFont &font, qreal scale)
{
    // The size is in logical pixels: 400 by 300 at scale 2 makes an image of 800 by 600. The
    // device pixel ratio set next lets PaintChart go on working in 400 by 300.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is changed again and returned.
        QPainter p(&image);
        PaintChart(chart, p, QRect(QPoint(0, 0), size), font);
    }
    // Set only now, as the text is measured at the image's resolution.
    SetScreenResolution(image, scale);
    return image;
}

void SetScreenResolution(QImage &image, qreal scale)
{
    // 96 dots per inch in dots per metre, about 3779.5. Qt takes whole numbers, so scale 1 stores
    // 3779 and scale 2 stores 7559.
    constexpr double kScreenDotsPerMeter = 96 / 0.0254;
    image.setDotsPerMeterX(int(kScreenDotsPerMeter * scale));
    image.setDotsPerMeterY(int(kScreenDotsPerMeter * scale));
}

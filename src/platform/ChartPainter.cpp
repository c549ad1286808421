#include "platform/ChartPainter.h"

#include "platform/ChartModel.h"
#include "platform/base/Numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <set>

namespace {
double NiceStep(double span)
{
    if (span <= 0)
        return 1;
    const double raw = span / 5;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    return 10 * p;
}

TChartAxisRange RangeOf(const TChartAxis &axis, double lo, double hi)
{
    TChartAxisRange r;
    if (axis.Automatic) {
        if (hi <= lo)
            hi = lo + 1;
        const double step = NiceStep(hi - lo);
        r.Minimum = std::floor(lo / step) * step;
        r.Maximum = std::ceil(hi / step) * step;
    } else {
        r.Minimum = axis.Minimum;
        r.Maximum = axis.Maximum > axis.Minimum ? axis.Maximum : axis.Minimum + 1;
    }
    r.Increment = axis.Increment > 0 ? axis.Increment : NiceStep(r.Maximum - r.Minimum);
    return r;
}

QString AxisLabel(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(static_cast<long double>(v), 15, decimals));
}

struct Frame {
    QRectF plot;
    TChartAxisRange x, y;
    double PX(double v) const { return plot.left() + (v - x.Minimum) / (x.Maximum - x.Minimum) * plot.width(); }
    double PY(double v) const { return plot.bottom() - (v - y.Minimum) / (y.Maximum - y.Minimum) * plot.height(); }
};

// The thickness of one bar: a share of the band between neighbouring bar positions.
double BarBand(const TChartModel &chart, const Frame &f, bool horizontal)
{
    std::set<double> positions;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries *ser = chart.Series(s);
        const bool bar = ser->Kind == (horizontal ? TSeriesKind::HorizBar : TSeriesKind::Bar);
        if (ser->Active && bar)
            for (int i = 0; i < ser->Count(); ++i)
                positions.insert(horizontal ? ser->YValue(i) : ser->XValue(i));
    }
    const double extent = horizontal ? f.plot.height() : f.plot.width();
    return extent / std::max<std::size_t>(positions.size(), 1);
}

void DrawAxes(const TChartModel &chart, QPainter &p, const Frame &f, const QFontMetrics &fm)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(f.plot);
    auto ticks = [](const TChartAxisRange &r, auto draw) {
        const int n = int(std::floor((r.Maximum - r.Minimum) / r.Increment + 1e-9));
        for (int i = 0; i <= n && i <= 200; ++i)
            draw(r.Minimum + i * r.Increment);
    };
    if (chart.BottomAxis.Visible)
        ticks(f.x, [&](double v) {
            const double x = f.PX(v);
            if (chart.BottomAxis.Grid) {
                p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
                p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
            }
            p.setPen(Qt::black);
            p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 3));
            const QString t = AxisLabel(v, chart.BottomAxis.LabelDecimals);
            p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, f.plot.bottom() + 4 + fm.ascent()), t);
        });
    if (chart.LeftAxis.Visible)
        ticks(f.y, [&](double v) {
            const double y = f.PY(v);
            p.setPen(Qt::black);
            p.drawLine(QPointF(f.plot.left() - 3, y), QPointF(f.plot.left(), y));
            const QString t = AxisLabel(v, chart.LeftAxis.LabelDecimals);
            p.drawText(QPointF(f.plot.left() - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2.0 - 1), t);
        });
}

void DrawSeries(const TChartModel &chart, const TChartSeries &s, QPainter &p, const Frame &f, const QFontMetrics &fm)
{
    const bool horizontal = s.Kind == TSeriesKind::HorizBar;
    if (s.Kind == TSeriesKind::HorizBar || s.Kind == TSeriesKind::Bar) {
        const double thick = BarBand(chart, f, horizontal) * s.BarWidthPercent / 100.0;
        for (int i = 0; i < s.Count(); ++i) {
            const QColor c = ColorToQColor(s.PointColor(i));
            QRectF r;
            if (horizontal) {
                const double x0 = f.PX(std::clamp(0.0, f.x.Minimum, f.x.Maximum)), x1 = f.PX(s.XValue(i));
                const double y = f.PY(s.YValue(i));
                r = QRectF(QPointF(std::min(x0, x1), y - thick / 2), QPointF(std::max(x0, x1), y + thick / 2));
            } else {
                const double y0 = f.PY(std::clamp(0.0, f.y.Minimum, f.y.Maximum)), y1 = f.PY(s.YValue(i));
                const double x = f.PX(s.XValue(i));
                r = QRectF(QPointF(x - thick / 2, std::min(y0, y1)), QPointF(x + thick / 2, std::max(y0, y1)));
            }
            p.fillRect(r.intersected(f.plot), c);
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r.intersected(f.plot));
            if (s.MarksVisible && !s.Point(i).Label.empty()) {
                const QString t = QString::fromStdString(s.Point(i).Label);
                const QPointF at = horizontal ? QPointF(r.right() + 3, r.center().y() + fm.ascent() / 2.0 - 1)
                                              : QPointF(r.center().x() - fm.horizontalAdvance(t) / 2.0, r.top() - 3);
                p.drawText(at, t);
            }
        }
        return;
    }
    QPolygonF line;
    for (int i = 0; i < s.Count(); ++i)
        line << QPointF(f.PX(s.XValue(i)), f.PY(s.YValue(i)));
    const QColor c = ColorToQColor(s.SeriesColor);
    p.setPen(QPen(c, s.LineWidth));
    if (s.Kind == TSeriesKind::Line)
        p.drawPolyline(line);
    else
        for (const QPointF &pt : line)
            p.fillRect(QRectF(pt.x() - 3, pt.y() - 3, 6, 6), c);
}
} // namespace

void ChartAxisRanges(const TChartModel &chart, TChartAxisRange &bottom, TChartAxisRange &left)
{
    double xmin, xmax, ymin, ymax;
    chart.DataRange(xmin, xmax, ymin, ymax);
    bool hbars = false, vbars = false;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        hbars |= chart.Series(s)->Kind == TSeriesKind::HorizBar;
        vbars |= chart.Series(s)->Kind == TSeriesKind::Bar;
    }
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
    p.fillRect(area, ColorToQColor(chart.BackColor));
    const QFontMetrics fm(font);
    int top = area.top() + 4;
    p.setPen(Qt::black);
    for (const std::string &line : chart.Title) {
        const QString t = QString::fromStdString(line);
        p.drawText(QPointF(area.center().x() - fm.horizontalAdvance(t) / 2.0, top + fm.ascent()), t);
        top += fm.height();
    }
    Frame f;
    ChartAxisRanges(chart, f.x, f.y);
    const int leftMargin = chart.LeftAxis.Visible
                               ? std::max(fm.horizontalAdvance(AxisLabel(f.y.Maximum, chart.LeftAxis.LabelDecimals)),
                                          fm.horizontalAdvance(AxisLabel(f.y.Minimum, chart.LeftAxis.LabelDecimals))) +
                                     10
                               : 6;
    const int bottomMargin = chart.BottomAxis.Visible ? fm.height() + 8 : 6;
    f.plot = QRectF(area.left() + leftMargin, top + 4, area.width() - leftMargin - 10,
                    area.bottom() - bottomMargin - top - 4);
    if (f.plot.width() > 4 && f.plot.height() > 4) {
        DrawAxes(chart, p, f, fm);
        p.setClipRect(f.plot.adjusted(0, 0, 1, 1));
        for (int s = 0; s < chart.SeriesCount(); ++s)
            if (chart.Series(s)->Active)
                DrawSeries(chart, *chart.Series(s), p, f, fm);
    }
    p.restore();
}

QImage RenderChart(const TChartModel &chart, const QSize &size, const QFont &font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintChart(chart, p, QRect(QPoint(0, 0), size), font);
    return image;
}

/*
 * Draws the chart model into the widget, an image or the clipboard.
 */
#include "platform/TChart.h"

#include "platform/ChartPainter.h"
#include "platform/Clipboard.h"

#include <QPainter>

TChart::TChart(TComponent *AOwner) : QWidget(nullptr), TControl(AOwner, this) {}

TChartSeries *TChart::AddSeries(TSeriesKind kind, const std::string &title, TColor color)
{
    // Only schedules a repaint, which happens after the series is added.
    update();
    return Model.AddSeries(kind, title, color);
}

QImage TChart::ToImage(QSize size, qreal scale) const
{
    return RenderChart(Model, size.isEmpty() ? this->size() : size, Font->ToQFont(), scale);
}

void TChart::CopyToClipboardBitmap(qreal scale, bool withControls)
{
    if (!withControls) {
        Clipboard()->SetImage(ToImage(QSize(), scale));
        return;
    }
    // A 300x200 control at scale 2 gives 600x400 pixels; the device pixel ratio lets render() keep
    // working in 300x200 units.
    QImage image(size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        // The painter must end before the image is passed on.
        QPainter p(&image);
        render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    SetScreenResolution(image, scale);
    Clipboard()->SetImage(image);
}

void TChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintChart(Model, p, rect(), Font->ToQFont());
}

#include "platform/TChart.h"

#include "platform/ChartPainter.h"
#include "platform/Clipboard.h"

#include <QPainter>

TChart::TChart(TComponent *AOwner) : QWidget(nullptr), TControl(AOwner, this) {}

TChartSeries *TChart::AddSeries(TSeriesKind kind, const std::string &title, TColor color)
{
    update();
    return Model.AddSeries(kind, title, color);
}

QImage TChart::ToImage(QSize size, qreal scale) const
{
    return RenderChart(Model, size.isEmpty() ? this->size() : size, Font->ToQFont(), scale);
}

void TChart::CopyToClipboardBitmap(qreal scale) const { Clipboard()->SetImage(ToImage(QSize(), scale)); }

void TChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintChart(Model, p, rect(), Font->ToQFont());
}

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

QImage TChart::ToImage(QSize size) const
{
    return RenderChart(Model, size.isEmpty() ? this->size() : size, Font->ToQFont());
}

void TChart::CopyToClipboardBitmap() const { Clipboard()->SetImage(ToImage()); }

void TChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintChart(Model, p, rect(), Font->ToQFont());
}

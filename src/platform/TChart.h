#pragma once
// TChart: a control that shows its chart model. Forms fill `Series(i)` and the axes; tests
// read the model, never pixels.
#include "platform/ChartModel.h"
#include "platform/Control.h"

#include <QImage>
#include <QWidget>

class TChart : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TChart(TComponent *AOwner);
    TChartModel Model;
    TChartSeries *Series(int i) const { return Model.Series(i); }
    int SeriesCount() const { return Model.SeriesCount(); }
    TChartSeries *AddSeries(TSeriesKind kind, const std::string &title, TColor color);
    TChartAxis &BottomAxis() { return Model.BottomAxis; }
    TChartAxis &LeftAxis() { return Model.LeftAxis; }
    // The chart at the given size (the control's own when empty), in scale times the pixels.
    QImage ToImage(QSize size = QSize(), qreal scale = 1) const;
    // The chart's picture on the clipboard, in scale times the screen's pixels; with the
    // shown controls that stand on the chart (a legend of shapes and labels) when asked.
    void CopyToClipboardBitmap(qreal scale = 1, bool withControls = false);

protected:
    void paintEvent(QPaintEvent *e) override;
};

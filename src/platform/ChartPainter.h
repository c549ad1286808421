#pragma once
// Draws a chart model with a QPainter: on screen, into an image, into a report picture.
#include <QFont>
#include <QImage>
#include <QRect>

class QPainter;
class TChartModel;

struct TChartAxisRange {
    double Minimum = 0, Maximum = 1, Increment = 1;
};

// The ranges the painter uses: the axes' own when not automatic, else from the data
// (bars always include zero); a category axis spans its positions and half a step more.
void ChartAxisRanges(const TChartModel &chart, TChartAxisRange &bottom, TChartAxisRange &left);
void PaintChart(const TChartModel &chart, QPainter &painter, const QRect &area, const QFont &font);
// The chart drawn at `size`, in scale times as many pixels (a sharper picture of the same size).
QImage RenderChart(const TChartModel &chart, const QSize &size, const QFont &font, qreal scale = 1);
// A picture of scale times the screen's pixels gets the resolution that makes a program
// placing it by its resolution show it at the screen size.
void SetScreenResolution(QImage &image, qreal scale);

/*
 * Fills a chart model with its five series in a fixed order and sets both axes.
 */
#include "SrcFX/Shared/VerdictChart.h"

void AddVerdictChartSeries(TChartModel &m, const TVerdictChartLook &look)
{
    m.AddSeries(TSeriesKind::HorizBar, look.ValueTitle, look.Value);
    m.AddSeries(TSeriesKind::HorizBar, look.SecondTitle, look.Second);
    m.AddSeries(TSeriesKind::Line, "", clRed);
    m.AddSeries(TSeriesKind::Line, "", clBlue);
    m.AddSeries(TSeriesKind::Line, "", look.Own);
    m.BottomAxis.SetMinMax(40, 80);
    // Marks at 40, 45, 50 and so on up to 80.
    m.BottomAxis.Increment = 5;
    m.LeftAxis.SetMinMax(0, 1);
    m.LeftAxis.Visible = false; // one band, no scale
    m.LeftAxis.Grid = false;
}

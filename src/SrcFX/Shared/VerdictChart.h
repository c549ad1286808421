#pragma once
// The verdict chart of an editor's evaluation page: the value bar, the second bar
// (DnT,w or L'nT,w), then the lines of the requirement (red), the recommendation (blue)
// and the own value, on one band from 40 to 80 dB.
#include "platform/ChartModel.h"
#include "platform/Types.h"

struct TVerdictChartLook {
    const char *ValueTitle = "", *SecondTitle = "";
    TColor Value = 0, Second = 0, Own = 0;
};

void AddVerdictChartSeries(TChartModel &m, const TVerdictChartLook &look);

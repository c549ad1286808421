#pragma once
// What the double-wall editor shows of one calculated wall: the texts of the results
// page and, per storey, the evaluation page's value texts, verdict pictures and chart
// series. Shown values are the stored ratings less the safety term. No Qt here.
#include "calc/NumericDataHTW.h"
#include "platform/ChartModel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using THTWLookup = std::function<std::string(std::string_view)>;

// Texts by control name, in the order they are written.
using THTWTexts = std::vector<std::pair<std::string, std::string>>;

enum class THTWStorey { Lower, Upper };

// One storey's evaluation. Pictures name the main window's picture sources.
struct THTWStoreyEvaluation {
    bool HasRw = false; // an R'w below the no-value marker
    std::string ResRw, ResDnTw;
    std::string Din = "img_Leer", Maker = "img_Leer", User = "img_Leer";
};

THTWTexts HTWResultTexts(const TNumericData_HTW &d, const THTWLookup &lng);
THTWStoreyEvaluation HTWStoreyEvaluation(const TNumericData_HTW &d, THTWStorey storey);

// The five series of an evaluation chart: the R'w and DnT,w bars, then the lines of the
// requirement, the maker's and the own recommendation.
void AddHTWChartSeries(TChartModel &m);
// The colour of the DnT,w bar, which the evaluation page's legend shows.
TColor HTWDnTwBarColour();
void FillHTWChart(TChartModel &m, const TNumericData_HTW &d, THTWStorey storey);

// The value of an area-mass expression (a number or arithmetic); none when it cannot be evaluated.
std::optional<long double> FlankMassValue(std::string_view text);

// The font colour of a situation list item: without basement (ground 1) the second
// situation, which is not allowed there, is grey.
TColor HTWSituationItemColour(int groundIndex, int item);

#pragma once
// The external-wall comparison's table and chart, from the compared variants' last
// results: the facade values by calculation standard, eight quantities of the chart
// with the DIN 4109-1 requirement, and the footnote that explains the shown margins.
#include "SrcFX/Shared/ComparisonContent.h"
#include "calc/AW_NumericData.h"

#include <string>
#include <vector>

struct TAWComparisonVariant {
    std::string Name;
    const TNumericData_AW *Data = nullptr;
};

enum class TAWQuantity { Rw, DnTw, Ded, RwWall, RwElem, Rwges, RDd, RFlank };

struct TAWComparisonChoice {
    int CalcNorm = 1;
    bool Chart = false;
    TAWQuantity Quantity = TAWQuantity::Rw;
};

// 11 columns under DIN, 12 under SIA 181 (0 for another value).
int AWComparisonColumns(int calcNorm);
std::vector<std::string> AWComparisonHeader(int calcNorm);
TComparisonContent AWComparisonContent(const std::vector<TAWComparisonVariant> &variants,
                                       const TAWComparisonChoice &choice);
// The footnote's key for the shown quantity: De,d carries the margin without K-AL, and
// only SIA 181 has De,d to speak of.
const char *AWComparisonFootnoteKey(TAWQuantity shown, int calcNorm);
// A quantity's symbol as the planner's language writes it ("R'w,ges", "R'w,tot"), and the
// caption of its chart button, "*)" where it holds the margins.
std::string AWQuantitySymbol(TAWQuantity q);
std::string AWQuantityCaption(TAWQuantity q);

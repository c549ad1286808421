#pragma once
// The double-wall comparison's table and chart, from the compared variants' last results:
// R'w1 and the lower and upper storey's values by calculation standard, seven quantities
// of the chart with the DIN 4109 requirement of the storeys.
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "calc/NumericDataHTW.h"

#include <string>
#include <vector>

struct THTWComparisonVariant {
    std::string Name;
    const TNumericData_HTW *Data = nullptr;
};

enum class THTWQuantity { Rw1, Rw2Lower, Rw2Upper, DnTwLower, DnTwUpper, DidLower, DidUpper };

struct THTWComparisonChoice {
    int CalcNorm = 1;
    bool Chart = false;
    THTWQuantity Quantity = THTWQuantity::Rw1;
    // The caption of the chosen quantity's button, the chart's title.
    std::string QuantityCaption;
};

// 8 columns under DIN, 10 under SIA 181 (0 for another value).
int HTWComparisonColumns(int calcNorm);
// The keys of the storey quantities, whose texts head the columns and caption the buttons.
inline constexpr const char *kHTWQuantityKeys[6] = {LngKey("HTW_rb_Rw2_u"),  LngKey("HTW_rb_Rw2_o"),
                                                    LngKey("HTW_rb_DnTw_u"), LngKey("HTW_rb_DnTw_o"),
                                                    LngKey("HTW_rb_Did_u"),  LngKey("HTW_rb_Did_o")};
std::vector<std::string> HTWComparisonHeader(int calcNorm);
TComparisonContent HTWComparisonContent(const std::vector<THTWComparisonVariant> &variants,
                                        const THTWComparisonChoice &choice);

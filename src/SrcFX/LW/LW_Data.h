#pragma once
// The lift-shaft-wall element: the walls at one lift shaft (shaft wall SW1,
// staircase wall TRW, double-leaf shaft wall SW2, three layers each), the lift
// situation and the protection option, with their data-item table and numeric twin.

#include "SrcBA/DataItemRows.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/RowElement.h"
#include "calc/NumericDataLW.h"

#include <string>
#include <vector>

// Rows of the data-item table that code addresses by position.
namespace LWRow {
inline constexpr int NAME = 0;
inline constexpr int SELECT = 1;
inline constexpr int chk_GraficON = 7;
inline constexpr int Count = 49; // rows before the end row
} // namespace LWRow

// The lift-shaft wall's rows, built once per language, and its value layout.
TKindRows<TNumericData_LW> &LWRows();

class Tform_LW;

class TData_LW : public TEditedRowElement<TData_LW, Tform_LW, TNumericData_LW> {
public:
    explicit TData_LW(std::string objectName = "unknown");

    void CheckData(bool &valid, std::vector<std::string> &messages) override;

protected:
    std::string CheckCaption() override;
    void RunCalculation(const TCalcSettings &settings) override;
};

// The element reader of the lift-shaft-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementLW(TProjectNode *node);

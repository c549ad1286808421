#pragma once
// The double party wall element: every input as the text, flag or index the
// project file and the editor show, its data-item table and its numeric twin.

#include "SrcBA/DataItemRows.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/RowElement.h"
#include "calc/NumericDataHTW.h"

#include <string>
#include <vector>

// Rows of the data-item table that code addresses by position.
namespace HTWRow {
inline constexpr int NAME = 0;
inline constexpr int SELECT = 1;
inline constexpr int TYP_INSTAL = 4;
inline constexpr int TYP_GROUND = 5;
inline constexpr int RESULT_RwC = 55;
inline constexpr int C = 64;
inline constexpr int Ctr = 65;
inline constexpr int Count = 80; // rows before the end row
} // namespace HTWRow

// The double wall's rows, built once per language, and its value layout.
TKindRows<TNumericData_HTW> &HTWRows();

class Tform_HTW;

class TData_HTW : public TEditedRowElement<TData_HTW, Tform_HTW, TNumericData_HTW> {
public:
    explicit TData_HTW(std::string objectName = "unknown");

    void CheckData(bool &valid, std::vector<std::string> &messages) override;

protected:
    std::string CheckCaption() override;
    void RunCalculation(const TCalcSettings &settings) override;
};

// The element reader of the double-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementHTW(TProjectNode *node);

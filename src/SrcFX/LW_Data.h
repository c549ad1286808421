#pragma once
// The lift-shaft-wall element: the walls at one lift shaft (shaft wall SW1,
// staircase wall TRW, double-leaf shaft wall SW2, three layers each), the lift
// situation and the protection option, with their data-item table and numeric twin.

#include "SrcBA/DataItemRows.h"
#include "SrcBA/ElementValues.h"
#include "SrcBA/LastCalculation.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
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

class TData_LW : public TTreeElement {
public:
    explicit TData_LW(std::string objectName = "unknown");
    // A copy gets its own table, bound to its own values.
    TData_LW(const TData_LW &other);
    TData_LW &operator=(const TData_LW &other);

    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    // The editor comes with the editor module; until then nothing opens.
    bool DialogGood(TForm *) override { return false; }
    TForm *MakeDialog(TForm *, TProjectNode *) override { return nullptr; }
    void CloseForm() override {}
    std::string GetName() override { return Text(LWRow::NAME); }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void WriteToList(TLineList &lines, int level) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    void ReadFromList(const std::string &name) override;
    void ChildrenChanged() override {}
    // Check, convert, calculate; inputs unchanged since the last calculation replay
    // its verdict and messages.
    void Calculate(TProjectNode *node) override;
    // How often the element went the whole way (check, conversion, calculation).
    int CalculationRuns() const { return Runs; }

    void InitDataItems();
    // Converts every row into the numeric twin; the table is built anew when the
    // language changed, else it only loses its control binding.
    void UpdateNumData();

    // The stored value of a row by position.
    std::string &Text(int row) { return Values.Text(row); }
    const std::string &Text(int row) const { return Values.Text(row); }
    int &Int(int row) { return Values.Int(row); }
    bool &Flag(int row) { return Values.Flag(row); }

    TElementValues Values;
    TDataItems DataItems;
    TNumericData_LW NumData;
    TProjectNode *ElementNode = nullptr;
    std::string ObjectName;

private:
    int ItemsLanguage = -1; // language the table's descriptions and defaults were built in
    TLastCalculation<TElementValues> LastCalculation;
    int Runs = 0;
};

// The element reader of the lift-shaft-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementLW(TProjectNode *node);


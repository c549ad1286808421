#pragma once
// The double party wall element: every input as the text, flag or index the
// project file and the editor show, its data-item table and its numeric twin.

#include "SrcBA/DataItemRows.h"
#include "SrcBA/ElementValues.h"
#include "SrcBA/LastCalculation.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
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

class TData_HTW : public TTreeElement {
public:
    explicit TData_HTW(std::string objectName = "unknown");
    // A copy gets its own table, bound to its own values.
    TData_HTW(const TData_HTW &other);
    TData_HTW &operator=(const TData_HTW &other);

    using TTreeElement::WriteToList;
    void Reserved() override {}
    // The editor comes with the editor module; until then nothing opens.
    bool DialogGood(TForm *) override { return false; }
    TForm *MakeDialog(TForm *, TProjectNode *) override { return nullptr; }
    void CloseForm() override {}
    void Service() override {}
    std::string GetName() override { return Text(HTWRow::NAME); }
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
    int Int(int row) const { return Values.Int(row); }
    bool &Flag(int row) { return Values.Flag(row); }

    TElementValues Values;
    TDataItems DataItems;
    TNumericData_HTW NumData;
    TProjectNode *ElementNode = nullptr;
    std::string ObjectName;

private:
    int ItemsLanguage = -1; // language the table's descriptions and defaults were built in
    TLastCalculation<TElementValues> LastCalculation;
    int Runs = 0;
};

// The element reader of the double-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementHTW(TProjectNode *node);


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

class TData_HTW : public TRowElement<TNumericData_HTW> {
public:
    explicit TData_HTW(std::string objectName = "unknown");

    void Reserved() override {}
    // At most four editors are open at a time while LimitOpenEditors holds: beyond that
    // a box says so and none is made.
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    bool DialogGood(TForm *form) override;
    // Loads this element into its editor.
    void PutData(TForm *form) override;
    // Makes an open editor show this element again; its unapplied edits are lost.
    void RefreshOpenForm();
    void CloseForm() override;
    void Service() override {}
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    void ReadFromList(const std::string &name) override;
    void ChildrenChanged() override {}

protected:
    std::string CheckCaption() override;
    void ReadFromForm(TForm *form) override;
    void RunCalculation(const TCalcSettings &settings) override;
};

// The element reader of the double-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementHTW(TProjectNode *node);

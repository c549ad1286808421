#pragma once
// The room-situation element, its folder and their blocks of the project file.
#include "SrcBA/ElementValues.h"
#include "SrcBA/LastCalculation.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/RaumSituation_Items.h"
#include "calc/NumericData_Raum.h"
#include "calc/RaumSituation_Calc.h"

#include <string>
#include <vector>

inline constexpr const char *RaumElementBlock = "ELEMENT_ROOMSIT";
inline constexpr const char *RaumFolderBlock = "FOLDER_ROOMSIT";

class TData_Raum : public TTreeElement {
public:
    TData_Raum(); // the editor's working copy: object name "unknown"
    explicit TData_Raum(const std::string &objectName);
    // An element for the project reader: the table is built but no default is set or
    // converted, since the reader sets or defaults every row and converts them all.
    struct TForReading {};
    TData_Raum(const std::string &objectName, TForReading);
    TData_Raum(const TData_Raum &other);
    TData_Raum &operator=(const TData_Raum &other);
    ~TData_Raum() override = default;
    using TTreeElement::WriteToList;

    void Reserved() override {}
    void Service() override {}
    // At most four editors are open at a time while LimitOpenEditors holds: beyond that
    // a box says so and none is made.
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    std::string GetName() override;
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void WriteToList(TLineList &lines, int level) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    // Reads the rows of the element block at the reader's cursor (after its EXPND line);
    // the name becomes the element's name. Throws EProjectRead when the block cannot be read.
    void ReadFromList(const std::string &name) override;
    void CloseForm() override;
    void ChildrenChanged() override {}
    // Check, convert, calculate; invalid data keep the previous results and their
    // messages go to the remark list. Inputs unchanged since the last calculation
    // replay its verdict and messages.
    void Calculate(TProjectNode *node) override;
    // How often the element went the whole way (check, conversion, calculation).
    int CalculationRuns() const { return Runs; }

    // Builds the data-item table anew (no control bound).
    void InitDataItems();
    // Navigation pages of the editor and the element's child nodes that open them.
    enum : int { NaviSeparating = 100, NaviFlank1 = 101, NaviResults = 105 };
    // The navigation child nodes below the element's node: separating element,
    // flanks F1 to F4, results.
    void AddChildNodes(TProjectNode *node);
    // The caption of the navigation node of this page: the separating element's name,
    // "F<n>: " and the flank's name (or "Nonactive flank" when it is switched off);
    // empty for any other page.
    std::string NaviCaption(int page);
    // Converts every row's text into the numeric twin; the table is built anew when
    // the language changed, else it only loses its control binding.
    void UpdateNumData();

    // The stored value of a row by position.
    std::string &Text(int row) { return Values.Text(row); }
    int &Int(int row) { return Values.Int(row); }
    bool &Flag(int row) { return Values.Flag(row); }

    std::string ObjectName;
    TElementValues Values;
    TNumericData_Raum NumData;
    TDataItems DataItems;
    TProjectNode *ElementNode = nullptr;

    // The program's calculation standard (CalcNorm) and language.
    static TCalcSettings CalcSettings();

private:
    int ItemsLanguage = -1; // language the table's descriptions and defaults were built in
    TLastCalculation<TElementValues> LastCalculation;
    int Runs = 0;
};

class TFolder_RaumSituation : public TTreeElement {
public:
    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    std::string GetName() override { return RaumFolderBlock; }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void CheckData(bool &, std::vector<std::string> &) override {}
    void CloseForm() override;
    void ChildrenChanged() override {}
    void Calculate(TProjectNode *node) override { CalculateChildren(this, node); }
};

// The reader of one element block and of the folder block (registered with the kind).
TElementPtr ReadElementRaum(TProjectNode *node);
TElementPtr ReadFolderRaum(TProjectNode *node);

// The folder kind of the room situations: NODE_TYPE_T "FOLDER_ROOMSIT" (9) with
// "ELEMENT_ROOMSIT" (10). Called once at start.
void RegisterFolderKindRaumSituation();
const NODE_TYPE_T &RaumSituationNodeType();

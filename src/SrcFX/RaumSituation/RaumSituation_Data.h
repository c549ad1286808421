#pragma once
// The room-situation element, its folder and their blocks of the project file.
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/RaumSituation/RaumSituation_Items.h"
#include "SrcFX/Shared/ComparisonVariants.h"
#include "SrcFX/Shared/RowElement.h"
#include "calc/NumericData_Raum.h"
#include "calc/RaumSituation_Calc.h"

#include <string>
#include <vector>

inline constexpr const char *RaumElementBlock = "ELEMENT_ROOMSIT";
inline constexpr const char *RaumFolderBlock = "FOLDER_ROOMSIT";

class Tform_Raum;

class TData_Raum : public TEditedRowElement<TData_Raum, Tform_Raum, TNumericData_Raum> {
public:
    TData_Raum(); // the editor's working copy: object name "unknown"
    explicit TData_Raum(const std::string &objectName);
    // An element for the project reader: the table is built but no default is set or
    // converted, since the reader sets or defaults every row and converts them all.
    struct TForReading {};
    TData_Raum(const std::string &objectName, TForReading);
    TData_Raum(const TData_Raum &other) = default;
    TData_Raum &operator=(const TData_Raum &other) = default;
    ~TData_Raum() override = default;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    // Reads the rows of the element block at the reader's cursor (after its EXPND line);
    // the name becomes the element's name. Throws EProjectRead when the block cannot be read.
    void ReadFromList(const std::string &name) override;
    // Navigation pages of the editor and the element's child nodes that open them.
    enum : int { NaviSeparating = 100, NaviFlank1 = 101, NaviResults = 105 };
    // The navigation child nodes below the element's node: separating element,
    // flanks F1 to F4, results.
    void AddChildNodes(TProjectNode *node);
    // The caption of the navigation node of this page: the separating element's name,
    // "F<n>: " and the flank's name (or "Nonactive flank" when it is switched off);
    // empty for any other page.
    std::string NaviCaption(int page);

protected:
    // The check's caption heads the messages only when there are any.
    void CheckForCalculation(bool &valid, std::vector<std::string> &messages) override;
    void RunCalculation(const TCalcSettings &settings) override;
};

// The folder opens the comparison window of the room situations.
class TFolder_RaumSituation : public TTreeElement, public TComparedOrder {
public:
    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    void PutData(TForm *form) override;
    std::string GetName() override { return RaumFolderBlock; }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void CheckData(bool &, std::vector<std::string> &) override {}
    void CloseForm() override;
    void ChildrenChanged() override;
    void Calculate(TProjectNode *node) override { CalculateChildren(this, node); }
};

// The reader of one element block and of the folder block (registered with the kind).
TElementPtr ReadElementRaum(TProjectNode *node);
TElementPtr ReadFolderRaum(TProjectNode *node);

// The folder kind of the room situations: NODE_TYPE_T "FOLDER_ROOMSIT" (9) with
// "ELEMENT_ROOMSIT" (10). Called once at start.
void RegisterFolderKindRaumSituation();
const NODE_TYPE_T &RaumSituationNodeType();

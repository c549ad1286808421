#pragma once
// The lift-shaft-wall element: the walls at one lift shaft (shaft wall SW1,
// staircase wall TRW, double-leaf shaft wall SW2, three layers each), the lift
// situation and the protection option, with their data-item table and numeric twin.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "calc/NumericDataLW.h"

#include <string>
#include <vector>

class TData_LW : public TTreeElement {
public:
    explicit TData_LW(std::string objectName = "unknown");
    // The rows point into the element: a plain copy would share them.
    TData_LW(const TData_LW &) = delete;
    TData_LW &operator=(const TData_LW &) = delete;

    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    // The editor comes with the editor module; until then nothing opens.
    bool DialogGood(TForm *) override { return false; }
    TForm *MakeDialog(TForm *, TProjectNode *) override { return nullptr; }
    void CloseForm() override {}
    std::string GetName() override { return NAME; }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void WriteToList(TLineList &lines, int level) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    void ReadFromList(const std::string &name) override;
    void ChildrenChanged() override {}
    void Calculate(TProjectNode *node) override;

    void InitDataItems();
    // Rebuilds the table and converts every row into the numeric twin.
    void UpdateNumData();

    int SELECT = 0;
    std::string NAME;
    int COMP_TYPE = 0;
    std::string REM, IMG_PATH;
    int Lift_Situation = 0;
    bool CHK_noProtection = false;
    bool chk_GraficON = true;
    std::string SW1_L1_NAME, SW1_L1_D, SW1_L1_R, SW1_L2_NAME, SW1_L2_D, SW1_L2_R, SW1_L2_RDK;
    std::string SW1_L2_WALLTYP, SW1_L2_MORTARTYP, SW1_L2_DTYP, SW1_L2_RDKTYP, SW1_L3_NAME, SW1_L3_D, SW1_L3_R;
    std::string TRW_L1_NAME, TRW_L1_D, TRW_L1_R, TRW_L2_NAME, TRW_L2_D, TRW_L2_R, TRW_L2_RDK;
    std::string TRW_L2_WALLTYP, TRW_L2_MORTARTYP, TRW_L2_DTYP, TRW_L2_RDKTYP, TRW_L3_NAME, TRW_L3_D, TRW_L3_R;
    std::string SW2_L1_NAME, SW2_L1_D, SW2_L1_R, SW2_L2_NAME, SW2_L2_D, SW2_L2_R, SW2_L2_RDK;
    std::string SW2_L2_WALLTYP, SW2_L2_MORTARTYP, SW2_L2_DTYP, SW2_L2_RDKTYP, SW2_L3_NAME, SW2_L3_D, SW2_L3_R;

    TDataItems Items;
    TNumericData_LW Numeric;
    TProjectNode *Node = nullptr;
    std::string ObjectName;
};

// The element reader of the lift-shaft-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementLW(TProjectNode *node);


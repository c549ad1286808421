#pragma once
// The double party wall element: every input as the text, flag or index the
// project file and the editor show, its data-item table and its numeric twin.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "calc/NumericDataHTW.h"

#include <string>
#include <vector>

class TData_HTW : public TTreeElement {
public:
    explicit TData_HTW(std::string objectName = "unknown");
    // The rows point into the element: a plain copy would share them.
    TData_HTW(const TData_HTW &) = delete;
    TData_HTW &operator=(const TData_HTW &) = delete;

    using TTreeElement::WriteToList;
    void Reserved() override {}
    // The editor comes with the editor module; until then nothing opens.
    bool DialogGood(TForm *) override { return false; }
    TForm *MakeDialog(TForm *, TProjectNode *) override { return nullptr; }
    void CloseForm() override {}
    void Service() override {}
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
    std::string NAME, HTW_REM, IMG_PATH;
    int TYP_INSTAL = 0, TYP_GROUND = 0;
    bool CHK_FUGUE = false;
    std::string V1, V2, S1, S2;
    std::string L1_NAME, L1_D, L1_R;
    std::string L2_NAME, L2_D, L2_R, L2_RDK, L2_WALLTYP, L2_MORTARTYP, L2_DTYP, L2_RDKTYP;
    std::string L3_NAME, L3_D, L3_R, L3_RDK, L3_WALLTYP, L3_MORTARTYP, L3_DTYP, L3_RDKTYP;
    std::string L4_NAME, L4_D, L4_R;
    bool CHK_IDENT_SE = false, CHK_IDENT_FLANK = false;
    std::string F1H1_NAME, F1H1_M, F2H1_NAME, F2H1_M, F3H1_NAME, F3H1_M, F4H1_NAME, F4H1_M, F5H1_NAME, F5H1_M;
    std::string F1H2_NAME, F1H2_M, F2H2_NAME, F2H2_M, F3H2_NAME, F3H2_M, F4H2_NAME, F4H2_M, F5H2_NAME, F5H2_M;
    int RESULT_RwC = 0;
    bool CHK_MTR1 = false;
    std::string MTR1;
    bool CHK_MTR2 = false;
    std::string MTR2;
    bool CHK_MFM = false;
    std::string MFM;
    bool CHK_RW1 = false;
    std::string RW1, C, Ctr;
    bool CHK_VHM = false;
    std::string VHM;
    bool CHK_DRWTREG = false;
    std::string DRWTREG;
    bool CHK_DRWTROG = false;
    std::string DRWTROG;
    bool CHK_K = false;
    std::string K;
    bool CHK_DIN = false, CHK_RW_USER = false;
    int RW_DNTW = 0;
    std::string EVAL_USER, RW_USER_EG, RW_USER_OG, MEMO_RESULT;

    TDataItems Items;
    TNumericData_HTW Numeric;
    TProjectNode *Node = nullptr;
    std::string ObjectName;
};

// The element reader of the double-wall node type: the cursor stands on FLAGS.
TElementPtr ReadElementHTW(TProjectNode *node);


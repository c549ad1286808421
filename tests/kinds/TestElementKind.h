#pragma once
// A small element kind with one row of every item type, registered under two
// folder kinds, as the fixture of the project-model tests, the reader fuzzer
// and the project-file benchmark.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"

#include <string>
#include <vector>

enum : int {
    NT_FOLDER_TEST = 901,
    NT_ELEMENT_TEST = 902,
    NT_FOLDER_TEST2 = 911,
    NT_ELEMENT_TEST2 = 912,
    NT_NAVI_TEST = 903
};

struct TNumericData_Test {
    int SELECT = 0;
    bool T_CHK = false;
    int T_COMBO = 0;
    int T_RADIO = 0;
    int T_INTTEXT = 0;
    long double T_DEC = 0;
    long double T_DECEMPTY = 0;
    std::vector<int> T_INTS;
    std::vector<long double> T_DECS;
};

class TData_Test : public TTreeElement {
public:
    explicit TData_Test(std::string objectName = "unknown", std::string block = "ELEMENT_TEST");
    TData_Test(const TData_Test &other);
    using TTreeElement::WriteToList;

    std::string GetName() override;
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void WriteToList(TLineList &lines, int level) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    void Calculate(TProjectNode *node) override;
    void ChildrenChanged() override {}

    void InitDataItems();

    std::string ObjectName;
    std::string Block;
    std::string NAME;
    int SELECT = 0;
    bool T_CHK = false;
    int T_COMBO = 0;
    int T_RADIO = 0;
    bool T_CHK2 = false;
    std::string T_INTTEXT;
    std::string T_DEC;
    std::string T_DECEMPTY;
    std::string T_TEXT;
    std::string T_MEMO;
    std::vector<std::string> T_INTS;
    std::vector<std::string> T_DECS;
    std::vector<std::string> T_TEXTS;
    TNumericData_Test Numeric;
    TDataItems Items;
    int CalculateCount = 0;
    bool LastValid = false;
};

class TFolder_Test : public TTreeElement {
public:
    explicit TFolder_Test(std::string block) : Block(std::move(block)) {}
    using TTreeElement::WriteToList;
    std::string GetName() override { return "Folder Test"; }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void Calculate(TProjectNode *node) override;
    void ChildrenChanged() override {}
    std::string Block;
    TProjectNode *Node = nullptr;
};

// Registers "FOLDER_TEST" (first, required) and "FOLDER_TEST2" (second,
// inserted when missing, caption key "EXTERNAL WALL"); both read elements
// with the stopping recovery, the second kind with the defaulting one.
void RegisterTestFolderKinds();
void UnregisterTestFolderKinds();

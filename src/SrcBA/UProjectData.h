#pragma once
// The project root element: the project's own data on a data-item table,
// written as the rows of the "BEGIN PROJECT" block.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"

#include <string>
#include <vector>

class TProjectData : public TTreeElement {
public:
    TProjectData();
    ~TProjectData() override;
    TProjectData(const TProjectData &) = delete;
    TProjectData &operator=(const TProjectData &) = delete;
    using TTreeElement::WriteToList;

    std::string GetName() override { return NAME; }
    // The project dialog (UProject).
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    void PutData(TForm *form) override;
    void GetData(TForm *form) override;
    void CloseForm() override;
    // The project block with the folders inside (level 0 in a file).
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    // The block of a new project: defaults and no folders.
    void WriteToList(TLineList &lines, int level) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;
    void Calculate(TProjectNode *node) override { CalculateChildren(this, node); }
    void ChildrenChanged() override {}

    // A text by its file key ("" for an unknown key).
    std::string GetText(const std::string &key) const;
    // ANM, the project's remark lines.
    std::vector<std::string> RemarkLines() const;

    std::string NAME, COMM1, COMM2, ORDER, AUTHOR, DATE, COMPANY, STREET, ZIP, LOCATION;
    std::string REMARK1, REMARK2, REMARK3, REMARK4, REM_HEADER, IMAGE, LOGO, LOGOPOS_L, LOGOPOS_T, ANM;
    TDataItems Items;
    int Version = 0; // VERSION of the file read
};

// The open project's root element, null while none is open.
extern TProjectData *CurrentProjectData;

#pragma once
// The common body of the double-wall, external-wall and lift-shaft-wall folders: they
// write their block around the blocks of their elements, calculate their elements and
// open their kind's comparison window.

#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/ComparisonVariants.h"

#include <string>
#include <vector>

class TWallFolder : public TTreeElement, public TComparedOrder {
public:
    TWallFolder(const char *block, const char *name) : Block(block), Name(name) { HasDialog = 1; }

    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    bool DialogGood(TForm *) override { return false; }
    // The kind's comparison window, or none when an editor of the kind holds changes.
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override = 0;
    void PutData(TForm *form) override;
    std::string GetName() override { return Name; }
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    void CloseForm() override;
    void ChildrenChanged() override;
    void Calculate(TProjectNode *node) override;

    TProjectNode *Node = nullptr;

private:
    const char *Block;
    const char *Name;
};

// The folder reader's part: FLAGS (a fault ends the project read) into the folder.
TElementPtr ReadWallFolder(TElementPtr folder, TProjectNode *node);

#pragma once
// The test element kind with an editor: its elements open a small editor form
// (at most four at a time while LimitOpenEditors is set), and its folder counts
// ChildrenChanged. Registered in place of the test kind's first folder.
#include "SrcBA/UElementEditor.h"
#include "TestElementKind.h"
#include "platform/TForm.h"

#include <functional>
#include <vector>

class TEdit;

class TData_TestEd : public TData_Test {
public:
    using TData_Test::TData_Test;
    TForm *MakeDialog(TForm *owner, TProjectNode *node) override;
    void PutData(TForm *form) override;
    void GetData(TForm *form) override;
    void CloseForm() override;
};

class TTestEditor : public TForm, public TElementEditor {
public:
    TTestEditor(TComponent *owner, TProjectNode *node, TData_TestEd *element);
    ~TTestEditor() override;
    void ShowPage(int pageCode) override { Pages.push_back(pageCode); }

    TEdit *edName;
    TProjectNode *TreeNode;
    TData_TestEd *Element;
    int StartPage;          // NaviPageRS when the editor was made
    std::vector<int> Pages; // ShowPage calls
    int PutDataCount = 0;

    static int OpenCount;
    // Every editor that went, with the name its element had then (the element
    // must still exist when its editor goes).
    static std::vector<std::string> ClosedNames;
    // Called as an editor goes, before it leaves its element.
    static std::function<void(TTestEditor &)> OnDestroyed;
};

class TFolder_TestCounting : public TFolder_Test {
public:
    using TFolder_Test::TFolder_Test;
    void ChildrenChanged() override { ++ChildrenChangedCount; }
    int ChildrenChangedCount = 0;
};

void RegisterTreeTestKinds();
void UnregisterTreeTestKinds();

/*
 * Supplies the readers, the template maker and the editor form behind the tree tests' element
 * kind. Once registered, the readers build TData_TestEd elements; MakeDialog opens a TTestEditor
 * for one, and PutData and GetData carry its first row to and from the edit field. The editor's
 * count, closed names and hook are static, so they last from one test to the next.
 */
#include "TreeTestKind.h"

#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectFile.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"

int TTestEditor::OpenCount = 0;
std::vector<std::string> TTestEditor::ClosedNames;
std::function<void(TTestEditor &)> TTestEditor::OnDestroyed;

namespace {

// A null result means that reading the rows stopped; the node then gets no Results child. The
// numbers are converted before the element is handed over.
TElementPtr ReadElementEd(TProjectNode *node)
{
    auto e = std::make_unique<TData_TestEd>("DataObj for Test Node", "ELEMENT_TEST");
    if (!ReadElementItems(*e, e->Items))
        return nullptr;
    TDataIO::TextToValues(e->Items);
    AddNaviNode(node, "Results", NT_NAVI_TEST, 905);
    return e;
}

TElementPtr ReadFolderCounting(TProjectNode *node)
{
    auto f = std::make_unique<TFolder_TestCounting>("FOLDER_TEST");
    f->Node = node;
    f->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    return f;
}

TElementPtr MakeTemplateEd(const std::string &objectName)
{
    return std::make_unique<TData_TestEd>(objectName, "ELEMENT_TEST");
}

} // namespace

TForm *TData_TestEd::MakeDialog(TForm *owner, TProjectNode *node)
{
    // Counts the open editors of all elements together: with four open, the fifth request shows
    // the box and returns null.
    if (LimitOpenEditors && TTestEditor::OpenCount >= 4) {
        AppMessageBox("Max. 4", "Remark", MB_ICONWARNING | MB_OK);
        return nullptr;
    }
    return new TTestEditor(owner, node, this);
}

void TData_TestEd::PutData(TForm *form)
{
    auto *editor = dynamic_cast<TTestEditor *>(form);
    ++editor->PutDataCount;
    // The row is tied to the edit field only for the transfer, here and in GetData, so it keeps no
    // pointer to a field that goes with its form.
    Items[0].Control = editor->edName;
    InitDataTable(Items[0]);
    Items[0].Control = nullptr;
}

void TData_TestEd::GetData(TForm *form)
{
    Items[0].Control = dynamic_cast<TTestEditor *>(form)->edName;
    TDataIO::GetFromControl(Items[0]);
    Items[0].Control = nullptr;
}

// The editor's destructor sets OpenForm to null, so a second call deletes null, which does
// nothing.
void TData_TestEd::CloseForm() { delete OpenForm; }

TTestEditor::TTestEditor(TComponent *owner, TProjectNode *node, TData_TestEd *element)
    : TForm(owner), TreeNode(node), Element(element), StartPage(NaviPageRS)
{
    ++OpenCount;
    // StartPage has already taken the old value in the initializer list; the order matters, as
    // this line overwrites it.
    NaviPageRS = 106;
    edName = Create<TEdit>("edName", this, 0, 0, 100, 20);
}

TTestEditor::~TTestEditor()
{
    --OpenCount;
    ClosedNames.push_back(Element->NAME);
    if (OnDestroyed)
        OnDestroyed(*this);
    // An editor that is not the element's current form leaves the pointer alone.
    if (Element->OpenForm == this)
        Element->OpenForm = nullptr;
}

void RegisterTreeTestKinds()
{
    RegisterTestFolderKinds();
    // The base kinds must be registered first, because the result is dereferenced unchecked. The
    // copy keeps the other settings of the kind and is registered with these readers.
    TFolderKind k = *FindFolderKind(NT_FOLDER_TEST);
    k.NodeType.FolderReader = ReadFolderCounting;
    k.NodeType.ElementReader = ReadElementEd;
    k.CreateTemplate = MakeTemplateEd;
    RegisterFolderKind(k);
}

void UnregisterTreeTestKinds() { UnregisterTestFolderKinds(); }

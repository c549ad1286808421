/*
 * Shows the project as a tree and lets the user create, copy, delete and open its elements. The
 * window owns the project nodes; each view node holds a raw pointer to its project node, and
 * FViewNodes maps back the other way, so the view and the map must be emptied before nodes are
 * freed. New and Copy both write an element as text lines and read them back into the folder, then
 * AfterInsertion updates view, results and parents. OpenEditorForNode keeps one editor per element
 * through OpenForm, and that editor must close before its element goes.
 */
#include "SrcBA/UElementeTree.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UCalcType.h"
#include "SrcBA/UElementEditor.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/URemarkList.h"
#include "SrcBA/UTreeElement.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"
#include "platform/TCanvas.h"
#include "platform/TImageList.h"
#include "platform/TLabel.h"
#include "platform/TProgressWindow.h"
#include "platform/TRichEdit.h"
#include "platform/TSplitter.h"
#include "platform/TTreeView.h"
#include "platform/base/Assert.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

// Set by the constructor and cleared at the end of the destructor; free functions such as
// MarkProjectModified reach the window through it.
TFElementeTree *FElementeTree = nullptr;
// A hook may be empty, so it is tested before each call.
TTreeWindowHooks TreeWindowHooks;

namespace {

constexpr int kDefaultTreeWidth = 260;
constexpr int kMinTreeWidth = 120;
constexpr int kHeaderHeight = 18;
constexpr int kSplitterHeight = 4;

// Tree images by index: 0 element, 1 room-situation folder, 2 double-wall
// folder, 3 external-wall folder, 4 project, 5 lift-shaft-wall folder,
// 6 navigation node.
enum : int { IMG_ELEMENT = 0, IMG_PROJECT = 4, IMG_NAVI = 6 };

struct TTreeImageRow {
    TColor Fill;
    bool Folder;
};
// The constructor adds the rows in this order, so a row's position is its image index: the fifth
// row is index 4, IMG_PROJECT. A new image belongs at the end, or the indices above and those in
// the node descriptions shift.
const TTreeImageRow kTreeImages[] = {
    {RGBColor(255, 255, 255), false}, {RGBColor(230, 190, 90), true}, {RGBColor(120, 160, 220), true},
    {RGBColor(200, 120, 90), true},   {RGBColor(90, 150, 90), false}, {RGBColor(150, 150, 150), true},
    {RGBColor(250, 230, 120), false},
};

QImage TreeImage(const TTreeImageRow &row)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this the area around the drawing would show them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.Brush->Color = row.Fill;
    canvas.Pen->Color = RGBColor(60, 60, 60);
    if (row.Folder) {
        canvas.Rectangle(1, 3, 7, 6);
        canvas.Rectangle(1, 5, 15, 14);
    } else {
        canvas.Rectangle(3, 1, 13, 15);
        canvas.MoveTo(5, 5);
        canvas.LineTo(11, 5);
        canvas.MoveTo(5, 8);
        canvas.LineTo(11, 8);
    }
    return image;
}

// The start-page globals of the editors by page-code range.
struct TStartPageRange {
    int First, Last;
    int *Global;
    int General;
};
const TStartPageRange kStartPages[] = {
    {100, 106, &NaviPageRS, 106},
    {200, 206, &EditorStartPage, 206},
};

// Code 103 sets NaviPageRS to 103 and leaves EditorStartPage alone; code 0, used when no page was
// picked, lies in no range and changes nothing.
void SetStartPage(int pageCode)
{
    for (const TStartPageRange &r : kStartPages)
        if (pageCode >= r.First && pageCode <= r.Last)
            *r.Global = pageCode;
}

void ResetStartPages()
{
    for (const TStartPageRange &r : kStartPages)
        *r.Global = r.General;
}

// Also requires a parent with an element, so a caller that gets true can step to Parent() and use
// its element without testing again.
bool IsNaviNode(const TProjectNode *node)
{
    return node && dynamic_cast<TData_NaviNode *>(node->Element()) && node->Parent() && node->Parent()->Element();
}

// The node type alone is not enough: a folder must also have a reader for its elements, as New and
// Copy need one to put elements into it.
bool IsFolderNode(const TProjectNode *node)
{
    const TNodeDescr *d = node ? node->Data() : nullptr;
    return d && d->NodeType == d->NodeTypeInfo.FolderType && d->NodeTypeInfo.ElementReader;
}

bool IsElementNode(const TProjectNode *node) { return node && node->Data() && node->Data()->IsElementNode; }

// The element node of a selection: the node itself, or the element of a
// navigation node.
TProjectNode *ElementNodeOf(TProjectNode *node)
{
    if (IsNaviNode(node))
        node = node->Parent();
    return IsElementNode(node) ? node : nullptr;
}

// The folder New adds to: the selected folder, or the folder of the selection.
TProjectNode *FolderOf(TProjectNode *node)
{
    // The search begins with the node itself, so a selected folder is its own answer. A null node
    // or the project root ends with null, which disables New.
    for (; node; node = node->Parent())
        if (IsFolderNode(node))
            return node;
    return nullptr;
}

void ShowForm(TForm *form)
{
    if (form->WindowState == wsMinimized)
        form->WindowState = wsNormal;
    form->Show();
    form->BringToFront();
}

// A form that doesn't implement TElementEditor has no pages to choose and is left as it is.
void ShowEditorPage(TForm *form, int pageCode)
{
    if (auto *editor = dynamic_cast<TElementEditor *>(form))
        editor->ShowPage(pageCode);
}

} // namespace

TFElementeTree::TFElementeTree(TComponent *AOwner) : TForm(AOwner)
{
    SONITUS_ASSERT(!FElementeTree);
    FElementeTree = this;
    Name = "FElementeTree";
    Caption = GetLngText("PrjTree_Caption");
    // Closing the tree window closes the project: the main window does that.
    CloseBox = false;
    // The stored width is raised to at least 120, so a small value in the settings can't make the
    // tree unusable.
    SetBounds(0, 0, std::max(kMinTreeWidth, IniReadInt(IniSection::PrjWin, IniKey::Width, kDefaultTreeWidth)), 560);

    ImageList = new TImageList(this);
    ImageList->Name = "ImageList";
    for (const TTreeImageRow &row : kTreeImages)
        ImageList->Add(TreeImage(row));

    PopupNode = new TPopupMenu(this);
    PopupNode->Name = "PopupNode";
    PopupNode->OnPopup = [this](TObject *s) { PopupNodePopup(s); };
    struct TItemRow {
        TMenuItem **Item;
        const char *Name;
        const char *CaptionKey;
        void (TFElementeTree::*Handler)(TObject *);
    };
    // Each row ties a menu field to its name, caption key and handler. The loop copies the handler
    // into the lambda, because this table is gone when the user clicks.
    const TItemRow items[] = {
        {&mi_NodeNew, "mi_NodeNew", "PrjTree_New", &TFElementeTree::NodeNewClick},
        {&mi_NodeCopy, "mi_NodeCopy", "PrjTree_Copy", &TFElementeTree::NodeCopyClick},
        {&mi_NodeDelete, "mi_NodeDelete", "PrjTree_Delete", &TFElementeTree::NodeDeleteClick},
    };
    for (const TItemRow &row : items) {
        *row.Item = new TMenuItem(this);
        (*row.Item)->Name = row.Name;
        (*row.Item)->Caption = GetLngText(row.CaptionKey);
        (*row.Item)->OnClick = [this, h = row.Handler](TObject *s) { (this->*h)(s); };
        PopupNode->Items->Add(*row.Item);
    }

    TV = Create<TTreeView>("TV", this, 0, 0, Width, FTreeHeight);
    TV->Images = ImageList;
    TV->PopupMenu = PopupNode;
    // The menu handlers work on the selection, so a right click has to move it to the node under
    // the mouse first.
    TV->RightClickSelect = true;
    TV->ExpandOnDblClick = false; // TVDblClick decides
    TV->HideSelection = false;
    TV->OnClick = [this](TObject *s) { TVClick(s); };
    TV->OnDblClick = [this](TObject *s) { TVDblClick(s); };
    TV->OnDeletion = [this](TObject *s, TTreeNode *n) { TVDeletion(s, n); };
    // Makes the handler for either direction. The state is copied into the project node, from
    // which the block writers take EXPND, and into its description if it has one, so that the two
    // agree.
    auto keepExpanded = [](bool expanded) {
        return [expanded](TObject *, TTreeNode *n) {
            if (auto *node = static_cast<TProjectNode *>(n->Data)) {
                node->Expanded = expanded;
                if (node->Data())
                    node->Data()->Expanded = expanded;
            }
        };
    };
    TV->OnExpanded = keepExpanded(true);
    TV->OnCollapsed = keepExpanded(false);

    Splitter = Create<TSplitter>("Splitter", this, 0, FTreeHeight, Width, kSplitterHeight);
    Splitter->Align = alTop;
    Splitter->ResizeControl = TV;
    // The splitter has already resized the tree; its new height is taken over, and Arrange limits
    // it and moves the controls below.
    Splitter->OnMoved = [this](TObject *) {
        FTreeHeight = TV->Height;
        Arrange();
    };
    lb_Header = Create<TStaticText>("lb_Header", this, 0, 0, Width, kHeaderHeight);
    lb_Header->Color = clWhite;
    memo_Msg = Create<TRichEdit>("memo_Msg", this, 0, 0, Width, 100);
    memo_Msg->ReadOnly = true;
    OnResize = [this](TObject *) { Arrange(); };
    OnClose = [](TObject *, TCloseAction &) {
        if (TreeWindowHooks.HideResults)
            TreeWindowHooks.HideResults();
    };
    Arrange();

    // From here on other code reaches this window through ProjectEvents; the destructor empties
    // the whole set again, since it also holds this window's popup menu.
    ProjectEvents.AddInfoMessage = [](int kind, const std::string &text) { AddInfoMessage(kind, text); };
    ProjectEvents.ReplaceInfoBlock = ReplaceInfoBlock;
    ProjectEvents.RemoveInfoBlocks = RemoveInfoBlocks;
    ProjectEvents.MarkProjectModified = [](bool modified) { MarkProjectModified(modified); };
    ProjectEvents.NodePopup = PopupNode;
    FormStyle = fsMDIChild;
}

// Takes the window down in dependency order: editors, view nodes, project, and last the global
// pointer. The editors may still use the window and their elements while they close.
TFElementeTree::~TFElementeTree()
{
    // The inner width, as the constructor takes it: the frame around it is added again.
    IniWriteInt(IniSection::PrjWin, IniKey::Width, ClientWidth);
    // Editors go before the elements they show.
    if (FProject)
        CloseOpenForms(FProject.get());
    // The editors are already closed and the map is cleared as a whole, so the view is emptied
    // without running TVDeletion for its nodes.
    TV->OnDeletion = nullptr;
    TV->Clear();
    FViewNodes.clear();
    // The root element is about to be freed with the project; a global that still points to it
    // would dangle.
    if (FProject && CurrentProjectData == FProject->Element())
        CurrentProjectData = nullptr;
    FProject.reset();
    if (TreeWindowHooks.TreeWindowDestroyed)
        TreeWindowHooks.TreeWindowDestroyed();
    ProjectEvents = TProjectEvents{};
    FElementeTree = nullptr;
}

// Visits the children before the node itself. Editors are deleted outright here, without the
// CloseForm path that TVDeletion takes.
void TFElementeTree::CloseOpenForms(TProjectNode *node)
{
    for (int i = 0; i < node->Count(); ++i)
        CloseOpenForms(node->Item(i));
    if (TTreeElement *e = node->Element())
        if (TForm *form = e->OpenForm) {
            // Cleared before the delete, so that code run by the form's destruction doesn't find a
            // half-destroyed form through the element.
            e->OpenForm = nullptr;
            delete form;
        }
}

void TFElementeTree::Arrange()
{
    const int w = ClientWidth;
    const int h = ClientHeight;
    // Keeps at least 40 pixels for the tree and, where the height allows, 40 for the messages.
    // With h = 300 the upper limit is 300 - 4 - 18 - 40 = 238. With h = 60 it would be -2, so the
    // inner max lifts it to 40: std::clamp needs a lower bound that is not above the upper one.
    FTreeHeight = std::clamp(FTreeHeight, 40, std::max(40, h - kSplitterHeight - kHeaderHeight - 40));
    TV->SetBounds(0, 0, w, FTreeHeight);
    Splitter->SetBounds(0, FTreeHeight, w, kSplitterHeight);
    const int top = FTreeHeight + kSplitterHeight;
    lb_Header->SetBounds(0, top, w, kHeaderHeight);
    memo_Msg->SetBounds(0, top + kHeaderHeight, w, std::max(0, h - top - kHeaderHeight));
}

// The old editors and view nodes go while the old project still exists, because they point into
// it; only then does the assignment free it. A null project leaves the window empty.
void TFElementeTree::LoadProject(std::unique_ptr<TProjectNode> project)
{
    if (FProject)
        CloseOpenForms(FProject.get());
    TV->Clear();
    FViewNodes.clear();
    FProject = std::move(project);
    if (FProject) {
        AddViewNodes(nullptr, FProject.get());
        TV->Selected = ViewNode(FProject.get());
    }
}

// The file is read completely before the current project is touched, so a failed or cancelled read
// leaves that one open. Only EProjectRead is handled here; other exceptions pass to the caller.
bool TFElementeTree::OpenProjectFile(const std::string &path, TFileStamp *stamp)
{
    std::unique_ptr<TProjectNode> project;
    try {
        // Lives inside the try block, so the progress window is gone before the handler shows its
        // message box.
        TProgressWindow progress(GetLngText("SONITUS"), FillIn(GetLngTextLines("Progress_OpenProject"), {path}),
                                 GetLngText("Cancel"));
        project = ReadProjectFile(path, stamp, [&](size_t done, size_t total) { return progress.Step(done, total); });
    } catch (const EProjectRead &e) {
        // The user knows about his own Cancel, so it gets no message, but it still returns false.
        if (e.Kind != TReadErrorKind::Cancelled)
            AppMessageBox(e.what(), GetLngText("SONITUS"), MB_ICONERROR | MB_OK);
        return false;
    }
    LoadProject(std::move(project));
    CalculateProject();
    return true;
}

// Tests run from the special to the general: no description, project, folder, element. What
// remains is drawn as a navigation node.
int TFElementeTree::NodeImage(const TProjectNode *node) const
{
    const TNodeDescr *d = node->Data();
    if (!d)
        return IMG_ELEMENT;
    if (d->NodeType == NT_PROJECT)
        return IMG_PROJECT;
    if (IsFolderNode(node))
        return d->NodeTypeInfo.FolderImage;
    // The image of an element is kept with its folder's description, so an element outside a
    // described folder falls through to the last case.
    if (d->IsElementNode && node->Parent() && node->Parent()->Data())
        return node->Parent()->Data()->NodeTypeInfo.ElementImage;
    return IMG_NAVI;
}

void TFElementeTree::AddViewNodes(TTreeNode *parent, TProjectNode *node)
{
    TTreeNode *view = TV->AddChildObject(parent, node->Text, node);
    FViewNodes[node] = view;
    view->ImageIndex = NodeImage(node);
    view->SelectedIndex = view->ImageIndex;
    // The children are added before the node is expanded below, as expanding needs something to
    // show.
    for (int i = 0; i < node->Count(); ++i)
        AddViewNodes(view, node->Item(i));
    if (node->Expanded) {
        // Expanding must not change what the file says about the children.
        view->Expand(false);
    }
}

TTreeNode *TFElementeTree::ViewNode(TProjectNode *node) const
{
    const auto it = FViewNodes.find(node);
    return it == FViewNodes.end() ? nullptr : it->second;
}

TProjectNode *TFElementeTree::SelectedNode() const
{
    TTreeNode *n = TV->Selected;
    return n ? static_cast<TProjectNode *>(n->Data) : nullptr;
}

// A node without a view node leaves the selection as it was.
void TFElementeTree::SelectNode(TProjectNode *node)
{
    if (TTreeNode *n = ViewNode(node))
        TV->Selected = n;
}

// Walks up from the node, so anything below the element being deleted counts too, such as its
// navigation nodes. When no deletion runs, FDeleting is null and the loop ends at once.
bool TFElementeTree::IsDeleting(const TProjectNode *node) const
{
    for (; node && FDeleting; node = node->Parent())
        if (node == FDeleting)
            return true;
    return false;
}

void TFElementeTree::PopupNodePopup(TObject *)
{
    // A right click selects the node the menu is for: the result panel shows that node,
    // a folder none, as a left click has it.
    ShowSelectedResults();
    TProjectNode *node = SelectedNode();
    mi_NodeNew->Enabled = FolderOf(node) != nullptr;
    mi_NodeCopy->Enabled = ElementNodeOf(node) != nullptr;
    mi_NodeDelete->Enabled = ElementNodeOf(node) != nullptr;
}

// The common end of New and Copy. The view node comes first, so that the later steps find the new
// node through ViewNode.
void TFElementeTree::AfterInsertion(TProjectNode *folder, TProjectNode *node)
{
    AddViewNodes(ViewNode(folder), node);
    MarkProjectModified(true);
    if (TTreeNode *f = ViewNode(folder))
        f->Expand(false);
    // Cleared before the calculation, not after it, so that messages the calculation adds stay
    // visible.
    ClearInfoMessages();
    CalculateProject();
    // The folder is told before the root, and both after the calculation, so they see the new
    // results.
    if (TTreeElement *e = folder->Element())
        e->ChildrenChanged();
    if (TTreeElement *root = FProject ? FProject->Element() : nullptr)
        root->ChildrenChanged();
}

bool TFElementeTree::RoomForAnotherElement() const
{
    // Without a project there is nothing to count and the answer is true; the message appears only
    // when the limit is reached.
    if (!FProject || ProjectBlockCount(*FProject) < kMaxProjectBlocks)
        return true;
    AppMessageBox(FillIn(GetLngTextLines("MSGBOX_ProjectFull"), {std::to_string(kMaxProjectBlocks)}),
                  GetLngText("Remark"), MB_ICONWARNING | MB_OK);
    return false;
}

// The folder's template is written out as a block and read back as a new node, so a new element
// takes the same way in as a copied one.
void TFElementeTree::NodeNewClick(TObject *)
{
    TProjectNode *folder = FolderOf(SelectedNode());
    TTreeElement *folderTemplate = folder ? folder->Data()->Template.get() : nullptr;
    if (!folderTemplate)
        return;
    TNewElementChoiceGuard resetChoices;
    // The limit is tested first, so the user isn't asked for a calculation type when the project
    // is full. Cancel in the chooser also ends here, before anything has changed.
    if (!RoomForAnotherElement() || !ChooseCalcType(folder->Data()->NodeType))
        return;
    TLineList lines;
    folderTemplate->WriteToList(lines, 0);
    TProjectNode *node = folderTemplate->InsertFromLines("", folder, lines.Strings());
    if (!node)
        return;
    AfterInsertion(folder, node);
    // The choices were meant for this one element and are unset again before its editor opens.
    DefaultCalcType = -1;
    DefaultDirection = -1;
    OpenEditorForNode(this, node);
    SelectNode(node);
    // The new element's editor takes the keyboard.
    if (TForm *editor = node->Element() ? node->Element()->OpenForm : nullptr)
        editor->SetFocus();
}

// Works through the selection: NodeNewClick takes its folder from there, so the folder has to be
// selected first. The first direct child of the project with this type is used; if none fits,
// nothing happens.
void TFElementeTree::NewElementInFolder(int folderType)
{
    TProjectNode *project = ProjectNode();
    for (int i = 0; project && i < project->Count(); ++i)
        if (TProjectNode *folder = project->Item(i); folder->Data() && folder->Data()->NodeType == folderType) {
            SelectNode(folder);
            NodeNewClick(nullptr);
            return;
        }
}

void TFElementeTree::NodeCopyClick(TObject *)
{
    TProjectNode *node = ElementNodeOf(SelectedNode());
    if (!node)
        return;
    TProjectNode *folder = node->Parent();
    TTreeElement *folderTemplate = folder && folder->Data() ? folder->Data()->Template.get() : nullptr;
    if (!folderTemplate) {
        AppMessageBox(GetLngText("NoCopy"), GetLngText("Remark"), MB_ICONWARNING | MB_OK);
        return;
    }
    if (!RoomForAnotherElement())
        return;
    TLineList lines;
    // The element writes itself together with its node, so its child blocks go into the copy as
    // well.
    node->Element()->WriteToList(node, lines, 0);
    TProjectNode *copy = folderTemplate->InsertFromLines("Copy of ", folder, lines.Strings());
    if (!copy)
        return;
    AfterInsertion(folder, copy);
    SelectNode(copy);
    ShowSelectedResults();
}

void TFElementeTree::NodeDeleteClick(TObject *)
{
    TProjectNode *node = ElementNodeOf(SelectedNode());
    if (!node)
        return;
    std::string question = GetLngText("MSGBOX_DeleteElement") + "\r\n\n" + node->Text;
    // Its open editor goes with it, and with the editor what was not applied.
    if (TForm *editor = node->Element()->OpenForm; editor && AnyPendingEdits({editor}))
        question += "\r\n\n" + GetLngTextLines("MSGBOX_DeleteElementPending");
    if (AppMessageBox(question, GetLngText("PrjTree_Delete"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The result panel may show this element, so it is hidden while the element still exists.
    if (TreeWindowHooks.HideResults)
        TreeWindowHooks.HideResults();
    // Fetched now because the node is gone after the next call, while the folder is still needed
    // for the selection and the notifications.
    TProjectNode *folder = node->Parent();
    DeleteElementNode(node);
    // The remark list may have shown the deleted element: it follows the folder, selected now.
    ClearInfoMessages();
    SelectNode(folder);
    ShowSelectedResults();
    NotifyChildrenChanged(folder);
    MarkProjectModified(true);
}

// FDeleting stays set over both steps, so OpenEditorForNode refuses the node and its children if
// closing an editor leads back to it. The view goes first because TVDeletion still reads the
// project node.
void TFElementeTree::DeleteElementNode(TProjectNode *node)
{
    FDeleting = node;
    if (TTreeNode *view = ViewNode(node))
        TV->Delete(view); // TVDeletion closes the open editors first
    node->Parent()->DeleteChild(node);
    FDeleting = nullptr;
}

void TFElementeTree::TVDeletion(TObject *, TTreeNode *Node)
{
    auto *node = static_cast<TProjectNode *>(Node->Data);
    if (!node)
        return;
    // Removed from the map at once, so ViewNode can't return a view node that is being destroyed.
    FViewNodes.erase(node);
    if (TTreeElement *e = node->Element())
        if (e->OpenForm)
            e->CloseForm();
}

void TFElementeTree::TVClick(TObject *) { ShowSelectedResults(); }

void TFElementeTree::ShowSelectedResults()
{
    TProjectNode *node = SelectedNode();
    if (!node) {
        if (TreeWindowHooks.HideResults)
            TreeWindowHooks.HideResults();
        return;
    }
    // Results belong to the element, so a page node below it shows those of its parent.
    if (IsNaviNode(node))
        node = node->Parent();
    if (TreeWindowHooks.ShowResults)
        TreeWindowHooks.ShowResults(node);
}

void TFElementeTree::TVDblClick(TObject *)
{
    // A double click opens the node's window; only a node without one opens or closes
    // its branch, so that the tree stays as it was behind the window.
    if (OpenEditorForNode(this, SelectedNode()))
        return;
    if (TTreeNode *view = TV->Selected)
        view->Expanded = !view->Expanded;
}

// Copies the form's fields into the element. The name is taken over afterwards, since it may be
// among the edited data.
bool TFElementeTree::AcceptDialogData(TProjectNode *node, TForm *form)
{
    TTreeElement *pElement = node ? node->Element() : nullptr;
    SONITUS_ASSERT(pElement);
    pElement->GetData(form);
    TakeElementName(node);
    return true;
}

// Does the same for an editor that works on a separate element: the data comes from `working` and
// not from the form.
void TFElementeTree::AcceptWorkingCopy(TProjectNode *node, TTreeElement &working)
{
    TTreeElement *pElement = node ? node->Element() : nullptr;
    SONITUS_ASSERT(pElement);
    pElement->TakeEditedData(working);
    TakeElementName(node);
}

void TFElementeTree::TakeElementName(TProjectNode *node)
{
    // Renamed first, because the tree then copies the node's text; the other way round it would
    // keep the old name.
    node->Rename(node->Element()->GetName());
    if (TTreeNode *view = ViewNode(node))
        view->Text = node->Text;
    MarkProjectModified(true);
}

void TFElementeTree::NotifyChildrenChanged(TProjectNode *node)
{
    TTreeElement *e = node ? node->Element() : nullptr;
    if (!e)
        return;
    e->ChildrenChanged();
    if (TTreeElement *root = FProject ? FProject->Element() : nullptr)
        root->ChildrenChanged();
}

// Returns whether the node has a window, not whether one opened. For page code 103 the start page
// is 103 while MakeDialog runs, is then reset to 106, and ShowEditorPage(form, 103) follows once
// the data is in.
bool OpenEditorForNode(TFElementeTree *window, TProjectNode *node)
{
    if (!window || !node || window->IsDeleting(node))
        return false;
    int pageCode = 0;
    if (IsNaviNode(node)) {
        // Read before `node` moves to the parent, as the code belongs to the navigation node and
        // the window to its element.
        pageCode = node->Element()->PageCode;
        node = node->Parent();
    }
    TTreeElement *element = node->Element();
    if (!element || !element->HasDialog)
        return false;
    // An element has at most one editor: an open one is brought forward and keeps its contents, as
    // PutData isn't called again.
    if (TForm *open = element->OpenForm) {
        ShowForm(open);
        if (pageCode)
            ShowEditorPage(open, pageCode);
        return true;
    }
    TForm *form = nullptr;
    {
        THourGlass wait;
        SetStartPage(pageCode);
        form = element->MakeDialog(window, node);
        // Follows directly on MakeDialog, and also runs when no form was made, so a picked page
        // can't carry over to the next editor.
        ResetStartPages();
    }
    // A refused editor (too many open, a comparison blocked) leaves everything as it was.
    element->OpenForm = form;
    if (!form)
        return true;
    element->PutData(form);
    // With this setting the form is filled but not shown here.
    if (!OpenEditorsMinimised) {
        form->WindowState = wsNormal;
        form->Show();
    }
    if (pageCode)
        ShowEditorPage(form, pageCode);
    return true;
}

// Needs the tree window, as the flag is kept there; the hook is told on each call, even if the
// value is unchanged.
void MarkProjectModified(bool modified)
{
    SONITUS_ASSERT(FElementeTree);
    FElementeTree->ProjectModified = modified;
    if (TreeWindowHooks.ProjectModifiedChanged)
        TreeWindowHooks.ProjectModifiedChanged(modified);
}

// Does nothing without a window, a project or a root element, so callers needn't test. The root's
// Calculate gets the whole project node.
void CalculateProject()
{
    TProjectNode *project = FElementeTree ? FElementeTree->ProjectNode() : nullptr;
    TTreeElement *root = project ? project->Element() : nullptr;
    if (!root)
        return;
    THourGlass wait;
    root->Calculate(project);
}

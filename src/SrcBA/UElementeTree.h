#pragma once
// The project tree window: the project's folders and elements in a tree view,
// New, Duplicate and Delete, the double click that opens an element's editor,
// and the remark list below the tree. One window at a time, an MDI child of
// the main window; it owns the project (the model in SrcBA/UTreeElement) and
// the editors it opens.

#include "platform/TForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

struct TFileStamp;
class TImageList;
class TMenuItem;
class TPopupMenu;
class TProjectNode;
class TTreeElement;
class TRichEdit;
class TSplitter;
class TStaticText;
class TTreeNode;
class TTreeView;

class TFElementeTree : public TForm {
public:
    explicit TFElementeTree(TComponent *AOwner);
    ~TFElementeTree() override;

    // Shows a project that the reader built; the window owns it from now on.
    void LoadProject(std::unique_ptr<TProjectNode> project);
    // Reads the file into this window and calculates the project; a file that
    // cannot be read shows the reader's text and leaves the window as it was. A
    // long file shows its progress with Cancel (a cancelled read says nothing more).
    // `stamp` (when given) gets the stamp of the bytes read.
    bool OpenProjectFile(const std::string &path, TFileStamp *stamp = nullptr);
    TProjectNode *ProjectNode() const { return FProject.get(); }

    TTreeView *TV;
    TSplitter *Splitter;
    TStaticText *lb_Header;
    TRichEdit *memo_Msg;
    TImageList *ImageList;
    TPopupMenu *PopupNode;
    TMenuItem *mi_NodeNew, *mi_NodeCopy, *mi_NodeDelete;

    // Set by MarkProjectModified.
    bool ProjectModified = false;

    void NodeNewClick(TObject *Sender);
    // New in the project's folder of a type (NT_FOLDER_...): as the New command on that folder.
    void NewElementInFolder(int folderType);
    void NodeCopyClick(TObject *Sender);
    void NodeDeleteClick(TObject *Sender);
    void TVClick(TObject *Sender);
    void TVDblClick(TObject *Sender);
    void TVDeletion(TObject *Sender, TTreeNode *Node);

    // The node's element reads the form (GetData), the node takes the
    // element's name, the project is marked modified.
    bool AcceptDialogData(TProjectNode *node, TForm *form);
    // The same with an editor's working copy, which has read the form already: the
    // node's element takes its data (TakeEditedData).
    void AcceptWorkingCopy(TProjectNode *node, TTreeElement &working);
    // ChildrenChanged of the node's element, then of the project root.
    void NotifyChildrenChanged(TProjectNode *node);
    void SelectNode(TProjectNode *node);
    TProjectNode *SelectedNode() const;
    // The view's node of a project node, or none.
    TTreeNode *ViewNode(TProjectNode *node) const;
    // True while the node (or a node above it) is being deleted.
    bool IsDeleting(const TProjectNode *node) const;

private:
    // The node takes its element's name, the project is marked modified.
    void TakeElementName(TProjectNode *node);
    void Arrange();
    void AddViewNodes(TTreeNode *parent, TProjectNode *node);
    int NodeImage(const TProjectNode *node) const;
    void AfterInsertion(TProjectNode *folder, TProjectNode *node);
    // Whether the project takes one more element within its bounds; says so when not.
    bool RoomForAnotherElement() const;
    void DeleteElementNode(TProjectNode *node);
    void CloseOpenForms(TProjectNode *node);
    void PopupNodePopup(TObject *Sender);
    // The result panel and remark list of the selected node (a navigation node's element).
    void ShowSelectedResults();

    std::unique_ptr<TProjectNode> FProject;
    std::map<const TProjectNode *, TTreeNode *> FViewNodes;
    const TProjectNode *FDeleting = nullptr;
    int FTreeHeight = 300;
};

// The project tree window, null while no project is open.
extern TFElementeTree *FElementeTree;

// What the main window lets the project tree window do; empty until the main
// window fills it (tests fill what they need).
struct TTreeWindowHooks {
    // The result panel for a node, and hiding it.
    std::function<void(TProjectNode *node)> ShowResults;
    std::function<void()> HideResults;
    // The project-modified flag changed (the main window's Save button).
    std::function<void(bool modified)> ProjectModifiedChanged;
    // The window is going: free what lives only while a project is open.
    std::function<void()> TreeWindowDestroyed;
};
extern TTreeWindowHooks TreeWindowHooks;

// Opens the editor of the node's element (MakeDialog, then PutData) or brings
// the open one to the front. A navigation node opens its element's editor at
// the node's page. Nothing for a node being deleted or an element without a
// dialog; a refused editor (MakeDialog returns none) changes nothing. True when the
// node's element has a window (shown, or refused with the reason).
bool OpenEditorForNode(TFElementeTree *window, TProjectNode *node);
// Sets the project-modified flag; the window must exist.
void MarkProjectModified(bool modified);
// Calculate of the project root under the hourglass; nothing without a window.
void CalculateProject();

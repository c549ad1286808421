#pragma once
// TTreeView on QTreeWidget with TTreeNode items carrying a Data pointer. A new selection,
// by the user or by code (Selected = node), asks OnChanging and fires OnChange.
#include "platform/Control.h"

#include <QTreeWidget>
#include <map>
#include <memory>
#include <vector>

class TImageList;
class TTreeView;

class TTreeNode {
public:
    TTreeNode(TTreeView *owner, QTreeWidgetItem *item);
    TTreeNode(const TTreeNode &) = delete;
    TTreeNode &operator=(const TTreeNode &) = delete;

    TProperty<std::string> Text;
    TProperty<int> ImageIndex, SelectedIndex, StateIndex;
    TProperty<bool> Expanded, Selected;
    void *Data = nullptr;

    TTreeNode *Parent() const;
    int Count() const;
    TTreeNode *Item(int i) const;
    int Index() const;
    int Level() const;
    bool HasChildren() const { return Count() > 0; }
    TTreeNode *GetFirstChild() const { return Item(0); }
    TTreeNode *GetLastChild() const { return Item(Count() - 1); }
    TTreeNode *getNextSibling() const;
    TTreeNode *getPrevSibling() const;
    // The next node in depth-first order, or nullptr.
    TTreeNode *GetNext() const;
    void Expand(bool recurse);
    void Collapse(bool recurse);
    void MakeVisible();
    void Delete();
    void DeleteChildren();
    TTreeView *TreeView() const { return FOwner; }
    QTreeWidgetItem *QtItem() const { return FItem; }

private:
    friend class TTreeView;
    void ApplyIcon();
    TTreeView *FOwner;
    QTreeWidgetItem *FItem;
    int FImageIndex = -1, FSelectedIndex = -1, FStateIndex = -1;
};

using TTVChangedEvent = std::function<void(TObject *Sender, TTreeNode *Node)>;
using TTVChangingEvent = std::function<void(TObject *Sender, TTreeNode *Node, bool &AllowChange)>;

class TTreeView : public QTreeWidget, public TControl {
    Q_OBJECT
public:
    explicit TTreeView(TComponent *AOwner);
    ~TTreeView() override;

    TProperty<TTreeNode *> Selected;
    TProperty<TImageList *> Images;
    TProperty<bool> ReadOnly, HideSelection, RightClickSelect;
    // A double click on a node with children also expands or collapses it (true, as the
    // native tree views do); a view whose OnDblClick opens windows may decide that itself.
    TProperty<bool> ExpandOnDblClick;
    TTVChangedEvent OnChange, OnExpanded, OnCollapsed, OnDeletion;
    TTVChangingEvent OnChanging, OnExpanding, OnCollapsing;

    // The class library's TTreeNodes as members of the view.
    TTreeNode *Add(TTreeNode *sibling, const std::string &text) { return AddObject(sibling, text, nullptr); }
    TTreeNode *AddObject(TTreeNode *sibling, const std::string &text, void *data);
    TTreeNode *AddChild(TTreeNode *parent, const std::string &text) { return AddChildObject(parent, text, nullptr); }
    TTreeNode *AddChildObject(TTreeNode *parent, const std::string &text, void *data);
    TTreeNode *Insert(TTreeNode *before, const std::string &text);
    void Delete(TTreeNode *node);
    void Clear();
    int Count() const { return int(FNodes.size()); }
    TTreeNode *GetFirstNode() const;
    // The i-th node in depth-first order.
    TTreeNode *Item(int i) const;
    TTreeNode *GetNodeAt(int X, int Y) const;
    TTreeNode *NodeOf(QTreeWidgetItem *item) const;
    void FullExpand();
    void FullCollapse();

protected:
    TColor DefaultColor() const override { return clWindow; }
    bool ClickOnMouseUp() const override { return true; }
    bool HandleEvent(QObject *watched, QEvent *event) override;

private:
    friend class TTreeNode;
    TTreeNode *MakeNode(QTreeWidgetItem *item, const std::string &text, void *data);
    void Forget(QTreeWidgetItem *item);
    void SetSelected(TTreeNode *node);
    bool AskChange(TTreeNode *node);
    std::map<QTreeWidgetItem *, std::unique_ptr<TTreeNode>> FNodes;
    TImageList *FImages = nullptr;
    bool FRightClickSelect = false;
    bool FHideSelection = true;
    bool FReadOnly = true;
    bool FClearing = false;
};

/*
 * Pairs each QTreeWidgetItem the view creates with a TTreeNode, owned by FNodes and looked up by
 * item pointer. Structure, text and expansion are read from the Qt item, while image indexes and
 * Data live in the node. Changes made by code block the view's Qt signals and fire the events
 * directly; the user's changes arrive through the signals connected in the constructor. Removal
 * runs through Forget, which fires OnDeletion while the node still exists and then frees it, so a
 * node pointer must not be used after that.
 */
#include "platform/TTreeView.h"

#include "platform/Application.h"
#include "platform/TImageList.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <functional>

TTreeNode::TTreeNode(TTreeView *owner, QTreeWidgetItem *item)
    : Text([this] { return FItem->text(0).toStdString(); },
           [this](const std::string &t) { FItem->setText(0, QString::fromStdString(t)); }),
      ImageIndex([this] { return FImageIndex; },
                 [this](const int &i) {
                     FImageIndex = i;
                     ApplyIcon();
                 }),
      SelectedIndex([this] { return FSelectedIndex; }, [this](const int &i) { FSelectedIndex = i; }),
      StateIndex([this] { return FStateIndex; }, [this](const int &i) { FStateIndex = i; }),
      Expanded([this] { return FItem->isExpanded(); }, [this](const bool &v) { v ? Expand(false) : Collapse(false); }),
      Selected([this] { return FOwner->currentItem() == FItem; },
               [this](const bool &v) {
                   // Writing false clears the selection only if this node holds it; another node's
                   // selection is left alone.
                   if (v)
                       FOwner->SetSelected(this);
                   else if (FOwner->currentItem() == FItem)
                       FOwner->SetSelected(nullptr);
               }),
      FOwner(owner), FItem(item)
{}

// A top-level item has a null parent, for which NodeOf finds no entry, so the result is nullptr.
TTreeNode *TTreeNode::Parent() const { return FOwner->NodeOf(FItem->parent()); }
int TTreeNode::Count() const { return FItem->childCount(); }
// The range check also serves GetLastChild, which asks for index -1 when there are no children.
TTreeNode *TTreeNode::Item(int i) const { return i >= 0 && i < Count() ? FOwner->NodeOf(FItem->child(i)) : nullptr; }

int TTreeNode::Index() const
{
    // Top-level items have no parent item, so their position comes from the view instead.
    return FItem->parent() ? FItem->parent()->indexOfChild(FItem) : FOwner->indexOfTopLevelItem(FItem);
}

int TTreeNode::Level() const
{
    int level = 0;
    for (QTreeWidgetItem *p = FItem->parent(); p; p = p->parent())
        ++level;
    return level;
}

TTreeNode *TTreeNode::getNextSibling() const
{
    const int i = Index() + 1;
    // Past the last sibling Qt returns a null item, which NodeOf turns into nullptr.
    QTreeWidgetItem *next = FItem->parent() ? FItem->parent()->child(i) : FOwner->topLevelItem(i);
    return FOwner->NodeOf(next);
}

TTreeNode *TTreeNode::getPrevSibling() const
{
    const int i = Index() - 1;
    if (i < 0)
        return nullptr;
    return FOwner->NodeOf(FItem->parent() ? FItem->parent()->child(i) : FOwner->topLevelItem(i));
}

TTreeNode *TTreeNode::GetNext() const
{
    if (Count())
        return Item(0);
    // Without children, climbs until this node or an ancestor has a next sibling. For A with
    // children A1 and A2, followed by B, the order is A, A1, A2, B: from A2 the loop goes up to A
    // and finds B there.
    for (const TTreeNode *n = this; n; n = n->Parent())
        if (TTreeNode *s = n->getNextSibling())
            return s;
    return nullptr;
}

void TTreeNode::Expand(bool recurse)
{
    if (!FItem->isExpanded() && Count()) {
        bool allow = true;
        // OnExpanding may refuse. The return then also skips the recursion, so the branch below a
        // refused node is left as it is. A node that is already open is not asked about and goes
        // straight to its children.
        FOwner->FireEvent(FOwner->OnExpanding, this, allow);
        if (!allow)
            return;
        // Without the blocker the itemExpanded connection would fire OnExpanded a second time.
        const QSignalBlocker block(FOwner);
        FItem->setExpanded(true);
        FOwner->FireEvent(FOwner->OnExpanded, this);
    }
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recurse)
{
    // Children close before their parent. A child that refuses only ends its own call, so its
    // siblings and this node are still asked.
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Collapse(true);
    if (FItem->isExpanded()) {
        bool allow = true;
        FOwner->FireEvent(FOwner->OnCollapsing, this, allow);
        if (!allow)
            return;
        // As in Expand, keeps the itemCollapsed connection from firing OnCollapsed twice.
        const QSignalBlocker block(FOwner);
        FItem->setExpanded(false);
        FOwner->FireEvent(FOwner->OnCollapsed, this);
    }
}

void TTreeNode::MakeVisible() { FOwner->scrollToItem(FItem); }
// Frees this node, so the caller must not touch it afterwards.
void TTreeNode::Delete() { FOwner->Delete(this); }

void TTreeNode::DeleteChildren()
{
    // Each pass removes the last child together with its subtree, and Count falls until the loop
    // ends.
    while (Count())
        FOwner->Delete(Item(Count() - 1));
}

// Without an image list the icon is cleared. The icon is a copy set on the item, so it has to be
// applied again whenever the index or the list changes.
void TTreeNode::ApplyIcon() { FItem->setIcon(0, FOwner->FImages ? FOwner->FImages->Icon(FImageIndex) : QIcon()); }

TTreeView::TTreeView(TComponent *AOwner)
    : QTreeWidget(nullptr), TControl(AOwner, this),
      Selected([this] { return NodeOf(currentItem()); }, [this](TTreeNode *const &n) { SetSelected(n); }),
      Images([this] { return FImages; },
             [this](TImageList *const &l) {
                 // Nodes may be created before the list is assigned, so all existing ones get
                 // their icons now.
                 FImages = l;
                 for (auto &n : FNodes)
                     n.second->ApplyIcon();
             }),
      ReadOnly([this] { return FReadOnly; }, [this](const bool &v) { FReadOnly = v; }),
      HideSelection([this] { return FHideSelection; }, [this](const bool &v) { FHideSelection = v; }),
      RightClickSelect([this] { return FRightClickSelect; }, [this](const bool &v) { FRightClickSelect = v; }),
      ExpandOnDblClick([this] { return expandsOnDoubleClick(); }, [this](const bool &v) { setExpandsOnDoubleClick(v); })
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse presses on the rows go to the viewport and not to the view itself; HandleEvent relies
    // on seeing them there.
    Watch(viewport());
    // Users change the selection with mouse and keys; code goes through SetSelected.
    Connect(this, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem *now, QTreeWidgetItem *) {
        if (!FClearing)
            FireEvent(OnChange, NodeOf(now));
    });
    // Reached when Qt itself opens or closes a branch, as on a click on its arrow; Expand and
    // Collapse block these two signals.
    Connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem *i) { FireEvent(OnExpanded, NodeOf(i)); });
    Connect(this, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem *i) { FireEvent(OnCollapsed, NodeOf(i)); });
}

TTreeView::~TTreeView()
{
    // The items go without Forget, so OnDeletion does not fire for nodes still present at
    // destruction. Code that releases Data in that event has to call Clear first.
    FClearing = true;
    const QSignalBlocker block(this);
    clear();
    FNodes.clear();
}

TTreeNode *TTreeView::NodeOf(QTreeWidgetItem *item) const
{
    // A null or unknown item gives nullptr, so callers can pass Qt's results on unchecked.
    const auto it = FNodes.find(item);
    return it == FNodes.end() ? nullptr : it->second.get();
}

TTreeNode *TTreeView::MakeNode(QTreeWidgetItem *item, const std::string &text, void *data)
{
    auto node = std::make_unique<TTreeNode>(this, item);
    TTreeNode *n = node.get();
    // The node's property lambdas capture its address, so it lives on the heap and never moves;
    // pointers handed out stay valid while other nodes come and go.
    FNodes[item] = std::move(node);
    item->setText(0, QString::fromStdString(text));
    n->Data = data;
    return n;
}

TTreeNode *TTreeView::AddObject(TTreeNode *sibling, const std::string &text, void *data)
{
    const QSignalBlocker block(this);
    // The sibling only picks the level: the new item goes to the end of that level, not next to
    // the sibling. A null or top-level sibling means the top level.
    QTreeWidgetItem *parent = sibling ? sibling->FItem->parent() : nullptr;
    auto *item = new QTreeWidgetItem();
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return MakeNode(item, text, data);
}

TTreeNode *TTreeView::AddChildObject(TTreeNode *parent, const std::string &text, void *data)
{
    if (!parent)
        return AddObject(nullptr, text, data);
    const QSignalBlocker block(this);
    auto *item = new QTreeWidgetItem();
    parent->FItem->addChild(item);
    return MakeNode(item, text, data);
}

TTreeNode *TTreeView::Insert(TTreeNode *before, const std::string &text)
{
    if (!before)
        return Add(nullptr, text);
    const QSignalBlocker block(this);
    auto *item = new QTreeWidgetItem();
    // The new item takes the index of before, which moves down by one along with those after it.
    if (QTreeWidgetItem *p = before->FItem->parent())
        p->insertChild(p->indexOfChild(before->FItem), item);
    else
        insertTopLevelItem(indexOfTopLevelItem(before->FItem), item);
    return MakeNode(item, text, nullptr);
}

// Works from the leaves up, so a handler of OnDeletion still sees the node, its text and its Data,
// but its children's nodes are already gone. The Qt items are not deleted here, which keeps the
// child indexes steady during the loop; the caller deletes them.
void TTreeView::Forget(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    if (TTreeNode *n = NodeOf(item))
        FireEvent(OnDeletion, n);
    FNodes.erase(item);
}

void TTreeView::Delete(TTreeNode *node)
{
    if (!node)
        return;
    // Both values are taken first: Forget frees the node, and deleting the item makes Qt choose
    // another current one.
    QTreeWidgetItem *item = node->FItem;
    const bool wasCurrent = currentItem() == item;
    {
        const QSignalBlocker block(this);
        Forget(item);
        // Also deletes the child items and takes the item out of its parent or the view.
        delete item;
    }
    // The class library selects another node when the selected one goes.
    if (wasCurrent)
        FireEvent(OnChange, NodeOf(currentItem()));
}

void TTreeView::Clear()
{
    // Silences the selection change too, so clearing fires OnDeletion for the nodes but no
    // OnChange.
    const QSignalBlocker block(this);
    for (int i = 0; i < topLevelItemCount(); ++i)
        Forget(topLevelItem(i));
    clear();
    FNodes.clear();
}

TTreeNode *TTreeView::GetFirstNode() const { return NodeOf(topLevelItem(0)); }

TTreeNode *TTreeView::Item(int i) const
{
    TTreeNode *n = GetFirstNode();
    // Walks from the first node on each call, so a loop over Item(i) takes quadratic time; GetNext
    // is cheaper for visiting the whole tree. A negative index or one past the end gives nullptr.
    for (; n && i > 0; --i)
        n = n->GetNext();
    return i == 0 ? n : nullptr;
}

TTreeNode *TTreeView::GetNodeAt(int X, int Y) const { return NodeOf(itemAt(X, Y)); }

void TTreeView::FullExpand()
{
    for (TTreeNode *n = GetFirstNode(); n; n = n->getNextSibling())
        n->Expand(true);
}

void TTreeView::FullCollapse()
{
    for (TTreeNode *n = GetFirstNode(); n; n = n->getNextSibling())
        n->Collapse(true);
}

bool TTreeView::AskChange(TTreeNode *node)
{
    // Starts as true, so a handler that leaves it alone permits the change.
    bool allow = true;
    FireEvent(OnChanging, node, allow);
    return allow;
}

void TTreeView::SetSelected(TTreeNode *node)
{
    // Selecting the current node again neither asks nor notifies.
    if (NodeOf(currentItem()) == node || !AskChange(node))
        return;
    {
        const QSignalBlocker block(this);
        setCurrentItem(node ? node->FItem : nullptr);
    }
    FireEvent(OnChange, node);
}

bool TTreeView::HandleEvent(QObject *watched, QEvent *event)
{
    if (watched != viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *m = static_cast<QMouseEvent *>(event);
    TTreeNode *n = GetNodeAt(m->position().toPoint().x(), m->position().toPoint().y());
    if (m->button() == Qt::RightButton && !FRightClickSelect)
        return false;
    // Asks before Qt has handled the press, while the old selection is still in place. If allowed,
    // Qt selects the row and OnChange follows from currentItemChanged.
    if (n && n != NodeOf(currentItem()) && !AskChange(n))
        return true; // refused: the click does not select
    return false;
}

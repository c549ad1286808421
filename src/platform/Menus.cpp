/*
 * Builds menus as trees of actions: an item keeps its children in an ordered list and a link to
 * its parent, and Insert and Remove end by refilling the drop-down from that list. Caption, tick,
 * default and radio settings are stored first and then handed to Qt in one step with signals
 * blocked. Pop-up and main menus each own a root item whose children are their top level.
 */
#include "platform/Menus.h"

#include "platform/Application.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <algorithm>

TMenuItem::TMenuItem(TComponent *AOwner)
    : QAction(nullptr), TComponent(AOwner, this), Caption([this] { return FCaption; },
                                                          [this](const std::string &v) {
                                                              FCaption = v;
                                                              Apply();
                                                          }),
      Hint([this] { return toolTip().toStdString(); },
           [this](const std::string &v) { setToolTip(QString::fromStdString(v)); }),
      Checked([this] { return FChecked; },
              [this](const bool &v) {
                  FChecked = v;
                  Apply();
              }),
      Enabled([this] { return isEnabled(); }, [this](const bool &v) { setEnabled(v); }),
      Visible([this] { return FVisible; },
              [this](const bool &v) {
                  FVisible = v;
                  setVisible(v);
              }),
      Default([this] { return FDefault; },
              [this](const bool &v) {
                  FDefault = v;
                  Apply();
              }),
      RadioItem([this] { return FRadio; },
                [this](const bool &v) {
                    FRadio = v;
                    Apply();
                })
{
    // OnClick sees Checked as code last set it, so a handler that wants the tick to change has to
    // set it itself.
    connect(this, &QAction::triggered, this, [this] {
        // The class library does not tick an item on its own: restore the flag, then run it.
        Apply();
        RunGuarded([this] { Click(); });
    });
}

// Unlinks in both directions: the parent drops this item and refills its menu, while the children
// live on without a parent. The drop-down has no Qt parent, so it is deleted here.
TMenuItem::~TMenuItem()
{
    if (FParentItem)
        FParentItem->Remove(this);
    for (TMenuItem *i : FItems)
        i->FParentItem = nullptr;
    delete FSubMenu;
}

void TMenuItem::Apply()
{
    // The previous blocking state is put back at the end, so a caller that had signals blocked
    // keeps them so.
    const bool blocked = blockSignals(true);
    setSeparator(IsLine());
    // A line shows no text: some styles draw a separator's text as a heading.
    setText(IsLine() ? QString() : QString::fromStdString(FCaption));
    // An ordinary item is checkable only while ticked; a radio item stays checkable, ticked or
    // not.
    setCheckable(FChecked || FRadio);
    setChecked(FChecked);
    QFont f = font();
    f.setBold(FDefault);
    setFont(f);
    blockSignals(blocked);
}

TMenuItem *TMenuItem::Items(int i) const { return i >= 0 && i < int(FItems.size()) ? FItems[i] : nullptr; }

int TMenuItem::MenuIndex() const
{
    if (!FParentItem)
        return -1;
    const auto &v = FParentItem->FItems;
    return int(std::find(v.begin(), v.end(), this) - v.begin());
}

void TMenuItem::Add(TMenuItem *item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem *item)
{
    // An item sits in one list at a time. Within the same parent, removal shortens the list, so
    // the index is clamped afterwards: adding A again to A, B, C asks for 3, gets 2 and yields B,
    // C, A.
    if (item->FParentItem)
        item->FParentItem->Remove(item);
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParentItem = this;
    Rebuild();
}

void TMenuItem::Delete(int index)
{
    // The item's destructor takes it out of FItems; an index out of range does nothing.
    if (TMenuItem *i = Items(index))
        delete i;
}

void TMenuItem::Remove(TMenuItem *item)
{
    FItems.erase(std::remove(FItems.begin(), FItems.end(), item), FItems.end());
    item->FParentItem = nullptr;
    Rebuild();
}

void TMenuItem::Clear()
{
    // Each delete shortens FItems through the destructor's call of Remove, which is what ends the
    // loop.
    while (!FItems.empty())
        delete FItems.back();
}

void TMenuItem::Click()
{
    if (!Destroying() && OnClick)
        OnClick(this);
}

void TMenuItem::FillMenu(QMenu *menu) const
{
    // QMenu::clear() deletes only actions the menu itself owns; the items are made without a Qt
    // parent and stay alive.
    menu->clear();
    for (TMenuItem *i : FItems)
        menu->addAction(i);
}

void TMenuItem::Rebuild()
{
    if (FItems.empty()) {
        // Without children the item must be a plain action again, to be chosen rather than open an
        // empty menu. FSubMenu is kept for later children.
        setMenu(static_cast<QMenu *>(nullptr));
        return;
    }
    if (!FSubMenu)
        FSubMenu = new QMenu();
    FillMenu(FSubMenu);
    setMenu(FSubMenu);
}

TPopupMenu::TPopupMenu(TComponent *AOwner) : QMenu(nullptr), TComponent(AOwner, this), Items(new TMenuItem(nullptr)) {}

TPopupMenu::~TPopupMenu() { delete Items; }

void TPopupMenu::Popup(int X, int Y)
{
    // Runs before the menu is filled, so the handler can still add, remove or change items for
    // this showing.
    if (OnPopup)
        OnPopup(this);
    LastPopupPoint = {X, Y};
    Items->FillMenu(this);
    if (QGuiApplication::platformName() == "offscreen")
        return;
    exec(QPoint(X, Y));
}

TMainMenu::TMainMenu(TComponent *AOwner) : QObject(nullptr), TComponent(AOwner, this), Items(new TMenuItem(nullptr)) {}

TMainMenu::~TMainMenu() { delete Items; }

void TMainMenu::FillMenuBar(QMenuBar *bar) const
{
    // The bar gets the top level as it is now; items added there later need another call.
    bar->clear();
    for (int i = 0; i < Items->Count(); ++i)
        bar->addAction(Items->Items(i));
}

#pragma once
// TMenuItem on QAction, TPopupMenu on QMenu, TMainMenu on the form's QMenuBar.
// Setting `Checked` from code fires nothing; a user's choice fires OnClick.
#include "platform/Component.h"
#include "platform/Types.h"

#include <QAction>
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

class TControl;
class QMenuBar;

class TMenuItem : public QAction, public TComponent {
    Q_OBJECT
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    TProperty<std::string> Caption, Hint;
    TProperty<bool> Checked, Enabled, Visible, Default, RadioItem;
    TNotifyEvent OnClick;

    int Count() const { return int(FItems.size()); }
    TMenuItem *Items(int i) const;
    TMenuItem *operator[](int i) const { return Items(i); }
    TMenuItem *Parent() const { return FParentItem; }
    int MenuIndex() const;
    void Add(TMenuItem *item);
    void Insert(int index, TMenuItem *item);
    void Delete(int index);
    void Remove(TMenuItem *item);
    void Clear();
    // What choosing the item does.
    void Click();
    bool IsLine() const { return FCaption == "-"; }
    // The drop-down of an item with children, or nullptr.
    QMenu *SubMenu() const { return FSubMenu; }
    // Fills a menu with the actions of this item's children.
    void FillMenu(QMenu *menu) const;

private:
    void Rebuild();
    void Apply();
    std::string FCaption;
    bool FChecked = false, FDefault = false, FRadio = false, FVisible = true;
    std::vector<TMenuItem *> FItems;
    TMenuItem *FParentItem = nullptr;
    QMenu *FSubMenu = nullptr;
};

class TPopupMenu : public QMenu, public TComponent {
    Q_OBJECT
public:
    explicit TPopupMenu(TComponent *AOwner);
    ~TPopupMenu() override;

    TMenuItem *const Items;
    TNotifyEvent OnPopup;
    TControl *PopupComponent = nullptr;
    bool AutoPopup = true;

    // Fires OnPopup, then shows the menu at screen coordinates and returns when it closes.
    // On the offscreen platform (tests) nothing is shown; the point is kept in LastPopupPoint.
    void Popup(int X, int Y);
    TPoint LastPopupPoint;
};

class TMainMenu : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TMainMenu(TComponent *AOwner);
    ~TMainMenu() override;
    TMenuItem *const Items;
    // Puts the top-level items into a menu bar (the form does this when it gets the menu).
    void FillMenuBar(QMenuBar *bar) const;
};

#pragma once
// TListBox on QListWidget. A user's selection fires OnClick; setting ItemIndex or
// Selected from code fires nothing.
#include "platform/Control.h"
#include "platform/TStrings.h"

#include <QListWidget>

class TListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TListBox(TComponent *AOwner);
    ~TListBox() override;
    TStringList *const Items;
    TProperty<int> ItemIndex, TopIndex;
    TProperty<bool> MultiSelect;
    TIndexedProperty<bool> Selected;
    TReadOnlyProperty<int> SelCount;
    void Clear() { Items->Clear(); }
    void ClearSelection();
    void SelectAll();

protected:
    TColor DefaultColor() const override { return clWindow; }
    bool ClickOnMouseUp() const override { return false; }

private:
    void ItemsChanged(TStringsChange c, int index);
};

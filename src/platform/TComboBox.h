#pragma once
// TComboBox on QComboBox. Only a user's choice or typing fires OnChange; setting ItemIndex,
// Text or Items from code fires nothing.
#include "platform/Control.h"
#include "platform/TStrings.h"

#include <QComboBox>

class TCanvas;
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
using TDrawItemEvent = std::function<void(TObject *Control, int Index, TRect Rect, bool Selected, TCanvas *Canvas)>;

class TComboBox : public QComboBox, public TControl {
    Q_OBJECT
public:
    explicit TComboBox(TComponent *AOwner);
    ~TComboBox() override;
    TStringList *const Items;
    TProperty<int> ItemIndex, DropDownCount, ItemHeight;
    TProperty<TComboBoxStyle> Style;
    TProperty<bool> Sorted;
    TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;
    // Owner drawing of the items (styles csOwnerDraw...).
    TDrawItemEvent OnDrawItem;
    void Clear();
    // Opening and closing the list fire OnDropDown and OnCloseUp.
    void showPopup() override;
    void hidePopup() override;

protected:
    std::string GetText() const override { return currentText().toStdString(); }
    void SetText(const std::string &t) override;
    TColor DefaultColor() const override { return clWindow; }
    bool ClickOnMouseUp() const override { return false; }

private:
    void ItemsChanged(TStringsChange c, int index);
    void SetStyle(TComboBoxStyle s);
    TComboBoxStyle FStyle = csDropDown;
    int FItemHeight = 13;
};

#pragma once
// TRadioGroup: a group box with one radio button per item. Setting ItemIndex, by the user
// or by code, fires OnClick when it changes.
#include "platform/Control.h"
#include "platform/TStrings.h"

#include <QGroupBox>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TRadioGroup(TComponent *AOwner);
    ~TRadioGroup() override;
    TStringList *const Items;
    TProperty<int> ItemIndex, Columns;
    // The radio button of an item (to enable or hide one), or nullptr.
    QRadioButton *Buttons(int i) const;

protected:
    std::string GetText() const override { return title().toStdString(); }
    void SetText(const std::string &t) override { setTitle(QString::fromStdString(t)); }
    bool ClickOnMouseUp() const override { return false; }
    void resizeEvent(QResizeEvent *e) override;

private:
    void Rebuild();
    void Arrange();
    void SetItemIndex(int i);
    std::vector<QRadioButton *> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
};

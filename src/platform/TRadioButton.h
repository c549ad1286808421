#pragma once
// TRadioButton on QRadioButton: buttons with one parent form a group. Becoming checked,
// by the user or by code, fires OnClick; being unchecked fires nothing.
#include "platform/Control.h"

#include <QRadioButton>

class TRadioButton : public QRadioButton, public TControl {
    Q_OBJECT
public:
    explicit TRadioButton(TComponent *AOwner);
    TProperty<bool> Checked;

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override { setText(QString::fromStdString(t)); }
    bool ClickOnMouseUp() const override { return false; }

private:
    void SetChecked(bool v);
};

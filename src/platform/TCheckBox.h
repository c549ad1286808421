#pragma once
// TCheckBox on QCheckBox: a change of Checked, by the user or by code, fires OnClick.
#include "platform/Control.h"

#include <QCheckBox>

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public QCheckBox, public TControl {
    Q_OBJECT
public:
    explicit TCheckBox(TComponent *AOwner);
    TProperty<bool> Checked, AllowGrayed;
    TProperty<TCheckBoxState> State;

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override { setText(QString::fromStdString(t)); }
    bool ClickOnMouseUp() const override { return false; }

private:
    void SetState(TCheckBoxState s);
};

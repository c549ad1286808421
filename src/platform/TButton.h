#pragma once
// TButton on QPushButton: Default (Enter), Cancel (Escape), ModalResult for its form.
#include "platform/Control.h"

#include <QPushButton>

class TForm;

class TButton : public QPushButton, public TControl {
    Q_OBJECT
public:
    explicit TButton(TComponent *AOwner);
    TProperty<bool> Default, Cancel;
    TProperty<TModalResult> ModalResult;
    // Sets the form's ModalResult (if any), then fires OnClick.
    void Click() override;

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override { setText(QString::fromStdString(t)); }
    bool ClickOnMouseUp() const override { return false; }
    TForm *ParentForm() const;

private:
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

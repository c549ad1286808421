/*
 * Forwards Qt clicks to Click(), which stores the button's modal result in the enclosing form
 * before the inherited click handling.
 */
#include "platform/TButton.h"

#include "platform/TForm.h"

TButton::TButton(TComponent *AOwner)
    : QPushButton(nullptr), TControl(AOwner, this),
      Default([this] { return isDefault(); }, [this](const bool &v) { setDefault(v); }),
      Cancel([this] { return FCancel; }, [this](const bool &v) { FCancel = v; }),
      ModalResult([this] { return FModalResult; }, [this](const TModalResult &r) { FModalResult = r; })
{
    // Otherwise a focused button in a QDialog could take over Enter from the default one.
    setAutoDefault(false);
    Connect(this, &QPushButton::clicked, [this](bool) { Click(); });
}

// Null when no form encloses the button.
TForm *TButton::ParentForm() const
{
    for (TControl *c = Parent; c; c = c->Parent)
        if (auto *f = dynamic_cast<TForm *>(c))
            return f;
    return nullptr;
}

void TButton::Click()
{
    if (FModalResult != mrNone)
        if (TForm *f = ParentForm())
            f->ModalResult = FModalResult;
    TControl::Click();
}

#include "platform/TRadioButton.h"

#include <QSignalBlocker>

TRadioButton::TRadioButton(TComponent *AOwner)
    : QRadioButton(nullptr), TControl(AOwner, this),
      Checked([this] { return isChecked(); }, [this](const bool &v) { SetChecked(v); })
{
    Connect(this, &QRadioButton::toggled, [this](bool on) {
        if (on)
            Click();
    });
}

void TRadioButton::SetChecked(bool v)
{
    if (v == isChecked())
        return;
    {
        const QSignalBlocker block(this);
        if (v) {
            setChecked(true);
        } else {
            // Qt keeps one button of a group checked; the class library lets code clear it.
            setAutoExclusive(false);
            setChecked(false);
            setAutoExclusive(true);
        }
    }
    if (v)
        Click();
}

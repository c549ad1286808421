/*
 * Maps Qt's check states to the control's own and makes a user click and a state change from code
 * both end in Click().
 */
#include "platform/TCheckBox.h"

#include <QSignalBlocker>

TCheckBox::TCheckBox(TComponent *AOwner)
    : QCheckBox(nullptr), TControl(AOwner, this),
      Checked([this] { return checkState() == Qt::Checked; },
              [this](const bool &v) { SetState(v ? cbChecked : cbUnchecked); }),
      AllowGrayed([this] { return isTristate(); }, [this](const bool &v) { setTristate(v); }),
      State(
          [this] {
              // The numbers differ: Qt has 1 for partial and 2 for checked, the enum the reverse,
              // so a plain cast would swap them.
              return TCheckBoxState(int(checkState()) == 2   ? cbChecked
                                    : int(checkState()) == 1 ? cbGrayed
                                                             : cbUnchecked);
          },
          [this](const TCheckBoxState &s) { SetState(s); })
{
    // `clicked` comes from users only; code changes fire through SetState.
    Connect(this, &QCheckBox::clicked, [this](bool) { Click(); });
}

void TCheckBox::SetState(TCheckBoxState s)
{
    const Qt::CheckState q = s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
    // Setting the state it already has fires nothing.
    if (q == checkState())
        return;
    {
        const QSignalBlocker block(this);
        setCheckState(q);
    }
    Click();
}

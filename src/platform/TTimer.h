#pragma once
// TTimer on QTimer: runs while Enabled and Interval > 0; each tick fires OnTimer.
#include "platform/Component.h"
#include "platform/Types.h"

#include <QTimer>

class TTimer : public QTimer, public TComponent {
    Q_OBJECT
public:
    explicit TTimer(TComponent *AOwner);
    TProperty<bool> Enabled;
    TProperty<int> Interval;
    TNotifyEvent OnTimer;
    // What a tick does (tests call it instead of waiting).
    void Tick();

private:
    void Apply();
    bool FEnabled = true;
    int FInterval = 1000;
};

/*
 * Drives a QTimer from two stored settings: a write to either goes through Apply, which starts or
 * stops the timer, and each timeout reaches OnTimer through Tick.
 */
#include "platform/TTimer.h"

#include "platform/Application.h"

TTimer::TTimer(TComponent *AOwner)
    : QTimer(nullptr), TComponent(AOwner, this), Enabled([this] { return FEnabled; },
                                                         [this](const bool &v) {
                                                             FEnabled = v;
                                                             Apply();
                                                         }),
      Interval([this] { return FInterval; },
               [this](const int &v) {
                   FInterval = v;
                   Apply();
               })
{
    connect(this, &QTimer::timeout, this, [this] { RunGuarded([this] { Tick(); }); });
    Apply();
}

void TTimer::Tick()
{
    if (OnTimer && !Destroying())
        OnTimer(this);
}

void TTimer::Apply()
{
    // Starting a running QTimer restarts it, so writing the same Interval again begins a full new
    // wait.
    if (FEnabled && FInterval > 0)
        start(FInterval);
    else
        stop();
}

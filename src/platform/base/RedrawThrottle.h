#pragma once
// When a window that a long task keeps up to date lets the events run (and so is
// drawn and its Cancel looked at): never at once when the task starts, so that the
// task does not wait for the window's first paint, then at most once per interval.
#include <chrono>

class TRedrawThrottle {
public:
    using TClock = std::chrono::steady_clock;
    explicit TRedrawThrottle(TClock::duration interval) : Interval(interval) {}

    // The task starts: the first drawing is due one interval later.
    void Start(TClock::time_point now) { Last = now; }
    // True when the events may run now; the next time is then one interval later.
    bool Due(TClock::time_point now)
    {
        if (now - Last < Interval)
            return false;
        Last = now;
        return true;
    }

private:
    TClock::duration Interval;
    TClock::time_point Last{};
};

#pragma once
// A modal progress window with a Cancel button for a long task that runs in the
// event loop's thread: it shows only once the task has taken a moment, and each
// Step lets the events run (so that Cancel can be pressed) at most every few
// milliseconds.
#include "platform/base/RedrawThrottle.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QProgressDialog;

class TProgressWindow {
public:
    TProgressWindow(const std::string &caption, const std::string &text, const std::string &cancelText);
    ~TProgressWindow();
    TProgressWindow(const TProgressWindow &) = delete;
    TProgressWindow &operator=(const TProgressWindow &) = delete;

    // `done` of `total` steps; false once Cancel has been pressed.
    bool Step(std::size_t done, std::size_t total);
    bool Shown() const;

    // Test seam: while set, asked in place of the window at every Step (shown or not);
    // false answers as a press of Cancel.
    static std::function<bool(std::size_t done, std::size_t total)> TestStep;

private:
    std::unique_ptr<QProgressDialog> FDialog;
    TRedrawThrottle FEvents;
};

#pragma once
// A modal progress window with a Cancel button for a long task that runs in the
// event loop's thread: it shows only once the task has taken a moment, and each
// Step lets the events run (so that Cancel can be pressed) at most every few
// milliseconds. While a message box asks the user something during the task, the
// window steps aside, so that the box stands in front and takes the keys and clicks.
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
    void StepAside(bool asking);
    std::unique_ptr<QProgressDialog> FDialog;
    TRedrawThrottle FEvents;
    std::chrono::steady_clock::time_point FStart;
    std::function<void(bool)> FOuterAside; // the one in place before, asked too
    int FAsking = 0;                       // boxes open now
    bool FStepped = false;                 // hidden for them
};

#include "platform/MessageBox.h"
#include "platform/TProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The events of `ms` milliseconds, as a box's own event loop would run them.
void RunEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A box that a task opens, before its progress window shows or while it is shown,
// stands in front: the window is hidden while the box is open, however long, comes back
// afterwards if it was shown, and the task goes on.
TEST(ProgressWindow, StepsAsideWhileAMessageBoxAsks)
{
    for (const bool shownFirst : {false, true}) {
        TProgressWindow progress("Sonitus", "Opening", "Cancel");
        if (shownFirst) {
            for (int i = 0; i < 300 && !progress.Shown(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ASSERT_TRUE(progress.Step(1, 10));
            }
            ASSERT_TRUE(progress.Shown());
        }
        TMessageBoxScript boxes;
        bool shownAtBox = true, shownDuringBox = true;
        boxes.OnBox = [&](const TMessageBoxRecord &) {
            shownAtBox = progress.Shown();
            RunEventsFor(800);
            shownDuringBox = progress.Shown();
        };
        AppMessageBox("A newer version wrote this file.", "Sonitus", MB_OK | MB_ICONWARNING);
        EXPECT_FALSE(shownAtBox) << shownFirst;
        EXPECT_FALSE(shownDuringBox) << shownFirst;
        EXPECT_EQ(progress.Shown(), shownFirst);
        EXPECT_TRUE(progress.Step(2, 10)) << shownFirst;
    }
}

} // namespace

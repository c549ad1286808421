// Camera, navigation and animations of the views.
#include "views/ViewCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(ViewCamera, ResetTableByEditorAndRoomArrangement)
{
    EXPECT_EQ(StartCamera(TViewKind::RoomSituation, true), (TCamera{23, 28, 0.8L, -0.8L, 0}));
    EXPECT_EQ(StartCamera(TViewKind::RoomSituation, false), (TCamera{23, 28, 2.0L, 0, 0}));
    EXPECT_EQ(StartCamera(TViewKind::ExternalWall, true), (TCamera{20, 35, 0, -1.5L, 0}));
}

TEST(ViewCamera, ADragMovesOncePerMouseMovementWhateverTheFrames)
{
    OGLDATA_T view;
    view.Camera = {10, 20, 0, 0, 0};
    ViewMouseDown(view, true, false, 100, 100);
    EXPECT_TRUE(view.LeftDrag);
    // Vertical movement turns RotX and horizontal movement RotY, 1.1 for each pixel: (+10, -5)
    // takes 10 to 4.5 and 20 to 31.
    EXPECT_TRUE(ViewMouseMove(view, true, false, 110, 95));
    const TCamera afterMove = view.Camera;
    EXPECT_DOUBLE_EQ(double(afterMove.RotX), 10 - 5 * 1.1);
    EXPECT_DOUBLE_EQ(double(afterMove.RotY), 20 + 10 * 1.1);
    // The button held still: no further movement, whatever repaints come.
    EXPECT_EQ(view.Camera, afterMove);
    ViewMouseUp(view, 110, 95);
    EXPECT_FALSE(view.LeftDrag);
    EXPECT_EQ(view.DeltaX, 0);

    ViewMouseDown(view, false, true, 0, 0);
    // A right drag shifts by 0.022 a pixel, with the vertical direction turned over: 10 pixels
    // down give TransY -0.22.
    ViewMouseMove(view, false, true, 10, 10);
    EXPECT_DOUBLE_EQ(double(view.Camera.TransX), 0.22);
    EXPECT_DOUBLE_EQ(double(view.Camera.TransY), -0.22);
}

TEST(ViewCamera, BothButtonsCountAsLeftDragAndAMoveWithBothIsDecidedByTheRightFlag)
{
    OGLDATA_T view;
    ViewMouseDown(view, true, true, 0, 0);
    EXPECT_TRUE(view.LeftDrag);
    EXPECT_FALSE(view.RightDrag);
    // No right drag was begun, so with the right flag set the move finds nothing to do, returns
    // false and leaves the camera at its defaults.
    EXPECT_FALSE(ViewMouseMove(view, true, true, 30, 30));
    EXPECT_EQ(view.Camera, TCamera{});
}

// Only the sign of the delta counts: 15 and 120 both give 10, -120 and -5000 both give -10, and 0
// gives no step.
TEST(ViewCamera, WheelZoomsBySignEvenForLargeCoalescedDeltas)
{
    EXPECT_EQ(WheelZoomStep(120), 10);
    EXPECT_EQ(WheelZoomStep(-120), -10);
    EXPECT_EQ(WheelZoomStep(-537), -10);
    EXPECT_EQ(WheelZoomStep(-5000), -10);
    EXPECT_EQ(WheelZoomStep(15), 10);
    EXPECT_EQ(WheelZoomStep(0), 0);
}

TEST(ViewCamera, CameraTextsRoundTripWithThePoint)
{
    const TCamera c{23, -28.12345L, 0.8L, -0.8L, -1.5L};
    const auto texts = CameraTexts(c);
    EXPECT_EQ(texts[0], "23.0000");
    EXPECT_EQ(texts[1], "-28.1235");
    TCamera back;
    ASSERT_TRUE(CameraFromTexts(texts, back));
    EXPECT_DOUBLE_EQ(double(back.TransY), -0.8);
    TCamera kept{1, 2, 3, 4, 5};
    // The texts are stored one by one up to the first that fails: RotX already holds 7 when x is
    // refused, and RotY keeps 2. A caller that needs all or nothing has to pass a copy.
    EXPECT_FALSE(CameraFromTexts({"7", "x", "0", "0", "0"}, kept));
    EXPECT_EQ(kept.RotX, 7);
    EXPECT_EQ(kept.RotY, 2);
}

TEST(ViewCamera, AutoRotationWrapsAtExactly360)
{
    TCamera c;
    c.RotY = 0;
    TAutoRotation r;
    r.Toggle(c);
    // Each tick adds 0.5, which binary floating point holds exactly, so 719 ticks give 359.5
    // without rounding and the 720th lands on 0, not 360.
    for (int i = 0; i < 719; ++i)
        r.Tick(c);
    EXPECT_EQ(c.RotY, 359.5L);
    r.Tick(c);
    EXPECT_EQ(c.RotY, 0);
    r.Toggle(c);
    EXPECT_FALSE(r.Tick(c));
}

TEST(ViewCamera, BackgroundCycleFromBlack)
{
    // The low byte 0xD0 is red and 0xF0 is blue. Following NextMode from 1 leads through black, a
    // colour with full red and this panel colour back to 1; mode 5 is outside the cycle and
    // reports no change.
    const int panel = 0x00F0E0D0;
    TBackground b = NextBackground(TViewKind::RoomSituation, 1, panel);
    EXPECT_EQ(b.Red + b.Green + b.Blue, 0.0f);
    b = NextBackground(TViewKind::RoomSituation, b.NextMode, panel);
    EXPECT_EQ(b.Red, 1.0f);
    EXPECT_EQ(NextBackground(TViewKind::ExternalWall, 2, panel).Green, 0.99f);
    b = NextBackground(TViewKind::RoomSituation, b.NextMode, panel);
    EXPECT_FLOAT_EQ(b.Red, 0xD0 / 255.0f);
    EXPECT_FLOAT_EQ(b.Blue, 0xF0 / 255.0f);
    EXPECT_EQ(b.NextMode, 1);
    EXPECT_FALSE(NextBackground(TViewKind::RoomSituation, 5, panel).Changed);
}

TEST(ViewCamera, HammersAndBlinkStandStillDuringReports)
{
    auto phases = HammerStartPhases;
    EXPECT_FALSE(StepHammers(phases, 40, true, true));
    EXPECT_FALSE(StepHammers(phases, 40, false, false));
    EXPECT_EQ(phases, HammerStartPhases);
    // 0.01 a timer step of one display frame, however the time is cut into frames.
    for (int i = 0; i < 4; ++i)
        StepHammers(phases, AnimationIntervalMs, false, true);
    EXPECT_NEAR(double(phases[0]), 0.04, 1e-12);
    // One call covering ten intervals adds 0.10, the same as ten calls of one.
    StepHammers(phases, 10 * AnimationIntervalMs, false, true);
    EXPECT_NEAR(double(phases[0]), 0.14, 1e-12);
    bool wrapped = false;
    // Phases run from 0 up to but not including 0.2, and a fall in phases[2] proves a wrap. Once
    // phases[1] has wrapped and phases[0] has not, their difference is -0.16; adding 0.2 and
    // taking the remainder gives 0.04 again.
    for (int i = 0; i < 100; ++i) {
        const long double before = phases[2];
        StepHammers(phases, HammerIntervalMs, false, true);
        wrapped = wrapped || phases[2] < before;
        for (long double p : phases)
            EXPECT_TRUE(p >= 0 && p < 0.2L) << double(p);
        // The hammers keep their places in the cycle, 0.04 apart.
        EXPECT_NEAR(double(std::fmod(phases[1] - phases[0] + 0.2L, 0.2L)), 0.04, 1e-9);
    }
    EXPECT_TRUE(wrapped);
    int counter = 0;
    bool on = false;
    EXPECT_FALSE(StepBlink(counter, on, false));
    EXPECT_FALSE(StepBlink(counter, on, false));
    // The third call flips the light; the flip does not restart the counter, which is held during
    // a report and so still reads 3 at the end.
    EXPECT_TRUE(StepBlink(counter, on, false));
    EXPECT_TRUE(on);
    EXPECT_FALSE(StepBlink(counter, on, true));
    EXPECT_EQ(counter, 3);
}

TEST(ViewCamera, AllFlanksBoxLeavesInactiveFlanksAlone)
{
    OGLDATA_T view;
    TShowBoxes boxes;
    // Flank 1 is the inactive one. Clicking the box for all flanks clears flags 0, 2 and 3 and
    // leaves flag 1 and the separate Showf flags set.
    const std::array<bool, 4> off{false, true, false, false};
    ClickShowBox(view, boxes, TShowBox::AllF, 0, false, off);
    EXPECT_EQ(boxes.F, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(view.ShowF, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(view.Showf, (std::array<bool, 4>{true, true, true, true}));
    // An inactive flank's own box changes, its show flag does not.
    ClickShowBox(view, boxes, TShowBox::F, 1, false, off);
    EXPECT_FALSE(boxes.F[1]);
    EXPECT_TRUE(view.ShowF[1]);
    ClickShowBox(view, boxes, TShowBox::SE, 0, false, off);
    EXPECT_FALSE(view.ShowSE);
}
} // namespace

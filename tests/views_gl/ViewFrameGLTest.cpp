// The view frame as an editor embeds it, shown in a window under Xvfb.
#include "SrcBA/MainGlobals.h"
#include "views/GLViewFrame.h"
#include "views/PanelLayout.h"
#include "views/ViewPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// The view's next frame: painted as the window system asks for it, then read back.
QImage Frame(TGLViewFrame &view)
{
    QSignalSpy swapped(&view, &QOpenGLWindow::frameSwapped);
    view.update();
    return swapped.wait(5000) ? view.grabFramebuffer() : QImage();
}

// Animations are waited for in their own steps, never in time, so that a loaded machine
// only makes them later: the hammers' steps as their phases change, the blink's ticks.
bool WaitForHammerSteps(const TGLViewFrame &view, int steps)
{
    int seen = 0;
    auto last = view.HammerPhases;
    return QTest::qWaitFor(
        [&] {
            if (view.HammerPhases != last) {
                ++seen;
                last = view.HammerPhases;
            }
            return seen >= steps;
        },
        5000 * steps);
}

bool WaitForBlinkTicks(int ticks)
{
    const int start = TGLViewFrame::BlinkTickCount();
    return QTest::qWaitFor([&] { return TGLViewFrame::BlinkTickCount() >= start + ticks; }, 5000 * ticks);
}

int CountColor(const QImage &image, QColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

class ViewFrameGL : public ::testing::Test {
protected:
    TGLViewFrame View{TViewKind::ExternalWall};
    std::string Label = "Raum";
    void SetUp() override
    {
        View.resize(200, 150);
        View.SetPanelColor(0x00D0E0F0);
        View.View.Camera = {};
        SetColorRecord(View.View.Colors[0], 0x000000FF, 1, 0, NoTexture, "1000");
        View.RenderScene = [this](TSceneDraw &d) {
            d.BeginScene(View.View.Camera);
            d.Box({-1, 1, -1, 1, 0.5L, -0.5L}, View.View.Colors[0], 0);
            d.Color(0, 0, 1);
            d.Text({-3, 2, 0}, Label);
            d.EndScene();
        };
        View.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
    }
};

TEST_F(ViewFrameGL, PaintsOnlyTheBackgroundUntilTheTexturesAreLoaded)
{
    QImage before = Frame(View);
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(CountColor(before, QColor(0xF0, 0xE0, 0xD0)), before.width() * before.height());
    View.LoadTextures();
    EXPECT_TRUE(View.ViewReady());
    const QImage after = Frame(View);
    EXPECT_EQ(after.pixelColor(after.width() / 2, after.height() / 2), QColor(255, 0, 0));
    EXPECT_GT(CountColor(after, QColor(0, 0, 255)), 3);
}

TEST_F(ViewFrameGL, TextStillDrawsAfterAnOffscreenPicture)
{
    View.LoadTextures();
    std::array<COLOR_T, SurfaceCount> colors = View.View.Colors;
    const QImage picture = RenderViewPicture(TViewKind::ExternalWall, 120, 90, colors, View.RenderScene);
    EXPECT_GT(CountColor(picture, QColor(0, 0, 255)), 3);
    EXPECT_GT(CountColor(Frame(View), QColor(0, 0, 255)), 3);
}

TEST_F(ViewFrameGL, DragTurnsOnceAndTheWheelStepsTheZoomBar)
{
    int zoom = 0, cameraChanges = 0, modified = 0;
    View.OnZoomStep = [&](int step) { zoom += step; };
    View.OnCameraChanged = [&] { ++cameraChanges; };
    View.OnModified = [&] { ++modified; };
    QTest::mousePress(&View, Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), View.mapToGlobal(QPointF(60, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&View, &move);
    const TCamera turned = View.View.Camera;
    EXPECT_DOUBLE_EQ(double(turned.RotY), 11.0);
    Frame(View); // frames while the button is held do not turn it further
    Frame(View);
    EXPECT_EQ(View.View.Camera, turned);
    QTest::mouseRelease(&View, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(cameraChanges, 1);
    EXPECT_EQ(modified, 1);
    QWheelEvent wheel(QPointF(10, 10), View.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -960), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View, &wheel);
    EXPECT_EQ(zoom, -10);
}

TEST_F(ViewFrameGL, BackgroundCycleAndAutoRotation)
{
    View.LoadTextures();
    View.CycleBackground();
    EXPECT_EQ(Frame(View).pixelColor(2, 2), QColor(0, 0, 0));
    View.CycleBackground();
    EXPECT_EQ(Frame(View).pixelColor(2, 2), QColor(252, 252, 252));
    View.ToggleAutoRotation();
    EXPECT_TRUE(View.AutoRotating());
    const long double start = View.View.Camera.RotY;
    EXPECT_TRUE(QTest::qWaitFor([&] { return View.View.Camera.RotY > start; }, 5000));
    View.ToggleAutoRotation();
    EXPECT_FALSE(View.AutoRotating());
}
} // namespace

namespace {
TEST(ViewFrameAnimations, HammersMoveOnlyWhileThePointerIsOutsideAndNoReportRuns)
{
    TGLViewFrame view(TViewKind::RoomSituation);
    view.resize(120, 90);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    bool report = false;
    view.ReportRunning = [&] { return report; };
    view.StartAnimations();
    QTest::qWait(4 * AnimationIntervalMs);
    EXPECT_EQ(view.HammerPhases, HammerStartPhases);
    QEvent leave(QEvent::Leave); // the pointer leaves the view
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_TRUE(view.PointerOutsideView);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.HammerPhases != HammerStartPhases; }, 5000));
    report = true;
    const auto phases = view.HammerPhases;
    QTest::qWait(4 * AnimationIntervalMs);
    EXPECT_EQ(view.HammerPhases, phases);
    view.StopAnimations();
}

// The hammers' motion repaints a view whose scene draws the tapping machine; a view
// without it is left alone however long they move.
TEST(ViewFrameAnimations, HammersRepaintOnlyAViewThatDrawsThem)
{
    for (const bool machine : {false, true}) {
        TGLViewFrame view(TViewKind::RoomSituation);
        int frames = 0;
        view.RenderScene = [&](TSceneDraw &d) {
            ++frames;
            d.BeginScene({});
            if (machine)
                d.Hammer(view.HammerPhases[0]);
            d.EndScene();
        };
        view.resize(120, 90);
        view.LoadTextures();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 5000));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &leave);
        const int before = frames;
        view.StartAnimations();
        if (machine) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return frames > before + 2; }, 5000));
            // At most 25 frames a second (the hammers move by the time that passed).
            const int from = frames;
            QElapsedTimer clock;
            clock.start();
            QTest::qWait(600);
            EXPECT_LE(frames - from, 25 * clock.elapsed() / 1000.0 + 2);
        } else {
            EXPECT_TRUE(WaitForHammerSteps(view, 6));
            EXPECT_EQ(frames, before);
        }
        view.StopAnimations();
    }
}

// An editor that another one covers whole draws none of its hammers' motion; uncovered,
// or covered in part, it moves again.
TEST(ViewFrameAnimations, HammersOfAViewUnderAnotherEditorDrawNothing)
{
    QMdiArea area;
    area.resize(600, 400);
    auto *panel = new QWidget;
    QMdiSubWindow *below = area.addSubWindow(panel);
    below->setGeometry(0, 0, 300, 250);
    QMdiSubWindow *above = area.addSubWindow(new QWidget);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    TGLViewFrame *view = TGLViewFrame::CreateIn(TViewKind::RoomSituation, panel);
    int frames = 0;
    view->RenderScene = [&](TSceneDraw &d) {
        ++frames;
        d.BeginScene({});
        d.Hammer(view->HammerPhases[0]);
        d.EndScene();
    };
    view->LoadTextures();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 5000));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    view->StartAnimations();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames > 2; }, 5000)) << "nothing over it";

    for (const QRect cover : {QRect(-10, -10, 400, 300), QRect(150, 0, 400, 300)}) {
        above->setGeometry(cover);
        area.setActiveSubWindow(above);
        QApplication::processEvents();
        const bool whole = cover.contains(below->geometry());
        EXPECT_EQ(view->CoveredOnScreen(), whole);
        ASSERT_TRUE(WaitForHammerSteps(*view, 2)); // a frame asked for before the cover is drawn by then
        const int before = frames;
        if (whole) {
            EXPECT_TRUE(WaitForHammerSteps(*view, 6));
            EXPECT_EQ(frames, before) << "covered whole";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return frames > before + 2; }, 5000)) << "covered in part";
        }
    }
    view->StopAnimations();
}

// A blinking view without a selected element draws no frames, nor does a hidden one.
TEST(ViewFrameAnimations, TheBlinkRepaintsOnlyASelectionOnScreen)
{
    TGLViewFrame view(TViewKind::ExternalWall);
    int frames = 0;
    QObject::connect(&view, &TGLViewFrame::frameSwapped, [&] { ++frames; });
    view.resize(120, 90);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 5000)); // the frame the window was shown with
    bool selected = false;
    view.SelectionDrawn = [&] { return selected; };
    frames = 0;
    view.StartAnimations();
    ASSERT_TRUE(WaitForBlinkTicks(8)); // two blinks and more
    EXPECT_EQ(frames, 0);
    selected = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 5000));
    view.hide();
    QCoreApplication::processEvents();
    frames = 0;
    ASSERT_TRUE(WaitForBlinkTicks(8));
    EXPECT_EQ(frames, 0) << "a hidden view";
    view.StopAnimations();
}

// An editor opened minimised for a report has no window context: its picture is still
// drawn off-screen at the size its general page gives the panel, with report textures.
TEST(ViewFrameAnimations, AViewNeverShownStillGivesItsReportPicture)
{
    TGLViewFrame view(TViewKind::RoomSituation);
    SetColorRecord(view.View.Colors[0], 0x000000FF, 1, 0, "brick.jpg", "1000");
    TLayoutInput in;
    const TLayout layout = ArrangeGraphicPanel(in);
    std::array<COLOR_T, SurfaceCount> colors = view.View.Colors;
    const QImage picture = RenderViewPicture(TViewKind::RoomSituation, layout.Panel.Width, layout.Panel.Height, colors,
                                             [&](TSceneDraw &d) {
                                                 d.BeginScene({});
                                                 d.Box({-1, 1, -1, 1, 0.5L, -0.5L}, colors[0], 0);
                                                 d.EndScene();
                                             });
    EXPECT_EQ(picture.size(), QSize(468, 460));
    EXPECT_NE(colors[0].ReportTexID, 0u); // the shipped brick picture on the report side
    EXPECT_FALSE(view.ViewReady());
    const QColor centre = picture.pixelColor(234, 230);
    EXPECT_NE(centre, QColor(255, 255, 255));
    EXPECT_NE(centre, QColor(255, 0, 0)); // the texture, not the plain colour
}
} // namespace

namespace {
TEST(ViewFrameAnimations, RenderViewToBitmapWritesThePictureFileOrTheClipboard)
{
    TGLViewFrame view(TViewKind::ExternalWall);
    SetColorRecord(view.View.Colors[0], 0x0000FF00, 1, 0, NoTexture, "1000");
    view.RenderScene = [&](TSceneDraw &d) {
        d.BeginScene({});
        d.Box({-1, 1, -1, 1, 0.5L, -0.5L}, view.View.Colors[0], 0);
        d.EndScene();
    };
    ViewBitmapFile = ViewPictureFile();
    ASSERT_TRUE(view.RenderViewToBitmap(true, 120, 90));
    const QImage file(QString::fromStdString(ViewBitmapFile));
    EXPECT_EQ(file.size(), QSize(120, 90));
    EXPECT_EQ(file.pixelColor(60, 45), QColor(0, 255, 0));
    ASSERT_TRUE(view.RenderViewToBitmap(false, 100, 80));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ViewBitmapFile)));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(100, 80));
    std::string error;
    EXPECT_FALSE(view.RenderViewToBitmap(true, 0, 80, &error));
    EXPECT_FALSE(error.empty());
}
} // namespace

// The first view in an already shown window leaves the window as it was: not made anew
// by the window system (its late activation would put another sub-window in front), its
// focus and focus order kept, and its widgets still drawn without OpenGL.
TEST(ViewFrameWindow, TheFirstViewLeavesItsWindowAsItWas)
{
    QWidget window;
    window.resize(300, 200);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    second->move(0, 160);
    auto *panel = new QWidget(&window);
    panel->setGeometry(100, 0, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    second->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasFocus(); }, 5000));
    const WId before = window.winId();
    TGLViewFrame *view = TGLViewFrame::CreateIn(TViewKind::ExternalWall, panel);
    view->LoadTextures();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_EQ(window.winId(), before);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->nextInFocusChain(), second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->size() == QSize(200, 150); }, 5000));
}

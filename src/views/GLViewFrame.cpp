/*
 * Runs one 3-D view: timers and mouse events change the camera or the animation state and ask for
 * a repaint, and paintGL hands a drawing object to the RenderScene callback. Until LoadTextures
 * has run and that callback is set, only the background is cleared. Changes are passed on through
 * optional callbacks, each tested before its call.
 */
#include "views/GLViewFrame.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/MainGlobals.h"

#include "views/GLSceneDraw.h"
#include "views/TextureCache.h"
#include "views/ViewPicture.h"

#include <GL/gl.h>
#include <QMouseEvent>
#include <QWheelEvent>

TGLViewFrame::TGLViewFrame(TViewKind kind) : FKind(kind)
{
    View.Camera = StartCamera(kind, true);
    FRotationTimer.setInterval(AnimationIntervalMs);
    connect(&FRotationTimer, &QTimer::timeout, this, [this] { RotationTick(); });
    FHammerTimer.setInterval(HammerIntervalMs);
    connect(&FHammerTimer, &QTimer::timeout, this, [this] {
        // A scene without the tapping machine, or one under other editors, shows nothing
        // of the hammers' motion.
        const auto elapsed = static_cast<long double>(FHammerClock.restart());
        // StepHammers comes first in the condition, so it gets the elapsed milliseconds on every
        // tick, even while nothing is repainted.
        if (StepHammers(HammerPhases, elapsed, ReportRunning && ReportRunning(), PointerOutsideView) && FHammersShown &&
            !CoveredOnScreen())
            update();
    });
    FBlinkTimer.setInterval(BlinkIntervalMs);
    connect(&FBlinkTimer, &QTimer::timeout, this, [this] {
        if (StepBlink(BlinkTickCount(), BlinkOn, ReportRunning && ReportRunning()) && SelectionOnScreen())
            update();
    });
}

TGLViewFrame::~TGLViewFrame() { StopAnimations(); }

TGLViewFrame *TGLViewFrame::CreateIn(TViewKind kind, QWidget *panel)
{
    auto *view = new TGLViewFrame(kind);
    // From here the view's life is tied to the panel, so the returned pointer must not be deleted
    // by the caller.
    view->PlaceIn(panel);
    return view;
}

int &TGLViewFrame::BlinkTickCount()
{
    // One count for all views, so every blink timer steps the same number.
    static int count = 0;
    return count;
}

void TGLViewFrame::StartAnimations()
{
    // Started before the timer, so that the first hammer tick measures from here. Each kind runs
    // just one of the two timers; the rotation timer waits for ToggleAutoRotation.
    FHammerClock.start();
    (FKind == TViewKind::RoomSituation ? FHammerTimer : FBlinkTimer).start();
}

void TGLViewFrame::StopAnimations()
{
    FRotationTimer.stop();
    FHammerTimer.stop();
    FBlinkTimer.stop();
}

void TGLViewFrame::LoadSurfaceTexture(COLOR_T &surface)
{
    // A TexID of 0 makes the face show its plain colour.
    surface.TexID = surface.TextureName == NoTexture ? 0 : TTextureCache::Of(TGLSide::Window).Load(surface.TextureName);
}

bool TGLViewFrame::RenderViewToBitmap(bool save, int width, int height, std::string *error)
{
    if (!RenderScene)
        return false;
    const QImage image = RenderViewPicture(FKind, width, height, View.Colors, RenderScene, error);
    return DeliverViewPicture(image, save, ViewBitmapFile);
}

void TGLViewFrame::LoadTextures()
{
    for (int slot : TextureLoadOrder)
        LoadSurfaceTexture(View.Colors[slot]);
    FViewReady = true;
    update();
}

void TGLViewFrame::SetPanelColor(int color)
{
    FPanelColor = color;
    // Red is the lowest byte: 0x00C08040 gives about 0.25, 0.50 and 0.75. The values are only
    // stored, since no context need be current here; paintGL applies them.
    FClear[0] = (color & 255) / 255.0f;
    FClear[1] = ((color >> 8) & 255) / 255.0f;
    FClear[2] = ((color >> 16) & 255) / 255.0f;
    update();
}

void TGLViewFrame::CycleBackground()
{
    const TBackground b = NextBackground(FKind, FBackgroundMode, FPanelColor);
    if (!b.Changed)
        return;
    FClear[0] = b.Red, FClear[1] = b.Green, FClear[2] = b.Blue;
    FBackgroundMode = b.NextMode;
    update();
}

void TGLViewFrame::ToggleAutoRotation()
{
    FRotation.Toggle(View.Camera);
    FRotation.On ? FRotationTimer.start() : FRotationTimer.stop();
}

void TGLViewFrame::RotationTick()
{
    // A false result ends the rotation without a repaint or a camera callback.
    if (!FRotation.Tick(View.Camera)) {
        FRotationTimer.stop();
        return;
    }
    if (OnCameraChanged)
        OnCameraChanged();
    update();
}

void TGLViewFrame::initializeGL()
{
    // Runs again when the widget moves to another window and gets a new context.
    SetupViewGLState(FKind, FPanelColor);
    FFont = ViewFontBase(false);
    if (const GLubyte *version = glGetString(GL_VERSION))
        DebugText("OpenGL Version: " + std::string(reinterpret_cast<const char *>(version)));
}

void TGLViewFrame::paintGL()
{
    glClearColor(FClear[0], FClear[1], FClear[2], 0);
    // Cleared before the early return, so that the hammer timer asks for no repaints of an empty
    // view.
    FHammersShown = false;
    if (!FViewReady || !RenderScene) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // The viewport counts device pixels: a width of 400 at ratio 1.5 gives 600. The test for sizes
    // above 0 keeps the projection from dividing by a zero height.
    const qreal ratio = devicePixelRatio();
    const int w = int(width() * ratio), h = int(height() * ratio);
    if (w > 0 && h > 0)
        SetViewProjection(w, h);
    TGLSceneDraw draw(false, FFont);
    RenderScene(draw);
    FHammersShown = draw.HammersDrawn();
}

void TGLViewFrame::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    ViewMouseDown(View, e->buttons() & Qt::LeftButton, e->buttons() & Qt::RightButton, p.x(), p.y());
    // The room view reports a modification on the press itself, the external wall only once a drag
    // has moved something.
    if (FKind == TViewKind::RoomSituation && OnModified)
        OnModified();
    update();
}

void TGLViewFrame::mouseMoveEvent(QMouseEvent *e)
{
    PointerOutsideView = false; // the hammers rest while the pointer is over the view
    const QPoint p = e->position().toPoint();
    if (!ViewMouseMove(View, e->buttons() & Qt::LeftButton, e->buttons() & Qt::RightButton, p.x(), p.y()))
        return;
    // A handled move with both deltas at 0 causes neither callbacks nor a repaint.
    const bool moved = View.DeltaX != 0 || View.DeltaY != 0;
    if (moved && OnCameraChanged)
        OnCameraChanged();
    if (moved && FKind == TViewKind::ExternalWall && OnModified)
        OnModified();
    if (moved)
        update();
}

void TGLViewFrame::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    ViewMouseUp(View, p.x(), p.y());
    update();
    if (OnClick)
        OnClick();
}

void TGLViewFrame::mouseDoubleClickEvent(QMouseEvent *)
{
    // Switched off directly, because Toggle could start a rotation. The releases before and after
    // a double click each run OnClick as well.
    FRotation.On = false;
    FRotationTimer.stop();
    if (OnDoubleClick)
        OnDoubleClick();
    update();
}

bool TGLViewFrame::event(QEvent *e)
{
    // The event still goes on to the base class, which the window needs for its other events.
    if (e->type() == QEvent::Leave)
        PointerOutsideView = true; // the hammers move again
    return TGLPanelWindow::event(e);
}

void TGLViewFrame::wheelEvent(QWheelEvent *e)
{
    const int step = WheelZoomStep(e->angleDelta().y());
    // A step of 0 is not passed on.
    if (step && OnZoomStep)
        OnZoomStep(step);
    e->accept();
}

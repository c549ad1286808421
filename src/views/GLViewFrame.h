#pragma once
// The 3-D view an editor embeds in its graphic panel: the view record, painting with
// the editor's scene, mouse navigation, the wheel, automatic rotation, and the
// surfaces' window textures. The editor hands in its scene and hears of camera
// changes, zoom steps and edits through the callbacks.
#include "views/SceneDraw.h"
#include "views/SurfaceColors.h"
#include "views/ViewCamera.h"

#include "views/GLPanelWindow.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class TGLViewFrame : public TGLPanelWindow {
    Q_OBJECT
public:
    explicit TGLViewFrame(TViewKind kind);
    ~TGLViewFrame() override;

    OGLDATA_T View;
    // Draws the scene; called with the view's context current.
    std::function<void(TSceneDraw &)> RenderScene;
    std::function<void()> OnCameraChanged; // camera moved: the editor writes its hidden edits
    std::function<void(int)> OnZoomStep;   // the wheel asks the zoom bar to move by this
    std::function<void()> OnModified;      // a user action that marks the editor modified
    std::function<void()> OnDoubleClick;   // reset of the view
    std::function<void()> OnClick;         // a press released on the view

    // The window texture names of the 19 textured surfaces; from then on the view paints.
    void LoadTextures();
    void LoadSurfaceTexture(COLOR_T &surface);
    // The scene off-screen at the size (the 3-D panel's), on a white background with the
    // report textures: into the view picture file (save) or onto the clipboard. Works
    // without a window context, as for an editor opened minimised for a report.
    bool RenderViewToBitmap(bool save, int width, int height, std::string *error = nullptr);
    bool ViewReady() const { return FViewReady; }
    // The clear colour (0x00BBGGRR) and the background cycle.
    void SetPanelColor(int color);
    void CycleBackground();
    int BackgroundMode() const { return FBackgroundMode; }
    void ToggleAutoRotation();
    bool AutoRotating() const { return FRotation.On; }

    // The animations: the tapping machine's hammers (room situation) and the blink of
    // the selected element (external wall, with a counter shared by all such views).
    // Both stand still while ReportRunning says so.
    std::array<long double, 5> HammerPhases = HammerStartPhases;
    bool PointerOutsideView = false;
    bool BlinkOn = false;
    std::function<bool()> ReportRunning;
    // Whether the scene draws a selected element; a blink repaints nothing unless it does
    // and the view is on screen.
    std::function<bool()> SelectionDrawn;
    void StartAnimations();
    void StopAnimations();
    static int &BlinkTickCount();
    // The platform can show OpenGL in windows (the offscreen one cannot).
    static bool WindowGLAvailable() { return Available(); }
    // A view placed in the panel (see TGLPanelWindow::PlaceIn).
    static TGLViewFrame *CreateIn(TViewKind kind, QWidget *panel);
    TViewKind Kind() const { return FKind; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override; // the pointer leaving the view

private:
    void RotationTick();
    bool SelectionOnScreen() const { return isVisible() && SelectionDrawn && SelectionDrawn(); }
    TViewKind FKind;
    bool FViewReady = false;
    bool FHammersShown = false; // the last frame drew the tapping machine
    int FPanelColor = 0x00F0F0F0;
    float FClear[3] = {0.94f, 0.94f, 0.94f};
    int FBackgroundMode = 1;
    TAutoRotation FRotation;
    QTimer FRotationTimer, FHammerTimer, FBlinkTimer;
    QElapsedTimer FHammerClock; // since the hammers' last step
    unsigned FFont = 0;
};

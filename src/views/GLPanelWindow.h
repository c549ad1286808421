#pragma once
// An OpenGL window of the window side's share group that takes a widget's place: the
// 3-D views and the texture dialog's preview. It is a native child surface of its own,
// so its window stays a plain raster window: the window's other widgets are never
// flushed through OpenGL, and the first view neither makes the window anew nor moves
// its focus.
#include <QOpenGLWindow>

class QWidget;

class TGLPanelWindow : public QOpenGLWindow {
public:
    TGLPanelWindow();
    // Fills the panel with the window. Where windows cannot show OpenGL it stays apart
    // (for its records and off-screen pictures) and is deleted with the panel.
    void PlaceIn(QWidget *panel);
    // The platform can show OpenGL in windows (the offscreen one cannot); asks the
    // driver on the first call.
    static bool Available();
    // The window system exposes a child surface under sibling windows that cover it:
    // whether windows of its window frame lie over all of it.
    bool CoveredOnScreen() const;

private:
    QWidget *FContainer = nullptr;
};

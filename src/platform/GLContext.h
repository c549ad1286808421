#pragma once
// OpenGL for the 3-D views: a compatibility-profile default format, the context the window
// side's contexts share with, and an off-screen context with an RGB framebuffer.
#include <QImage>
#include <memory>

class QOpenGLContext;
class QOffscreenSurface;
class QOpenGLFramebufferObject;

// Call before the application object exists: every context then is a compatibility
// context (immediate mode, display lists). It loads no OpenGL driver.
void PrepareOpenGL();

// The context that the 3-D views and the window side's contexts share their lists and
// textures with. Made on first use, so that a run that shows no 3-D view loads no
// OpenGL driver; null without OpenGL. It is never current and lives as long as the process.
QOpenGLContext *SharedGLContext();

class TOffscreenGL {
public:
    TOffscreenGL();
    ~TOffscreenGL();
    TOffscreenGL(const TOffscreenGL &) = delete;
    TOffscreenGL &operator=(const TOffscreenGL &) = delete;
    // Creates the context (sharing with SharedGLContext) and a framebuffer of the size,
    // and leaves it current. False when OpenGL or the framebuffer is not available.
    bool Create(int width, int height);
    bool Valid() const;
    bool MakeCurrent();
    void DoneCurrent();
    // The rendered picture, top row first (call with the context current).
    QImage Grab();
    QOpenGLContext *Context() const { return FContext.get(); }

private:
    std::unique_ptr<QOffscreenSurface> FSurface;
    std::unique_ptr<QOpenGLContext> FContext;
    std::unique_ptr<QOpenGLFramebufferObject> FFbo;
};

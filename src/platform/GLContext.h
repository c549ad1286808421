#pragma once
// OpenGL for the 3-D views: a compatibility-profile default format with shared contexts,
// and an off-screen context with an RGB framebuffer for report and clipboard pictures.
#include <QImage>
#include <memory>

class QOpenGLContext;
class QOffscreenSurface;
class QOpenGLFramebufferObject;

// Call before the application object exists: every context then is a compatibility
// context (immediate mode, display lists) and all share their lists and textures.
void PrepareOpenGL();

class TOffscreenGL {
public:
    TOffscreenGL();
    ~TOffscreenGL();
    TOffscreenGL(const TOffscreenGL &) = delete;
    TOffscreenGL &operator=(const TOffscreenGL &) = delete;
    // Creates the context (sharing with the application's) and a framebuffer of the size,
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

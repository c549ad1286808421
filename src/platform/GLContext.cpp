/*
 * Sets the process-wide default surface format and builds contexts from it: one shared context,
 * made on first request, and off-screen ones that each render into their own framebuffer. Creating
 * an off-screen context first asks for the shared one, so both can use the same lists and
 * textures. PrepareOpenGL has to run before either, because each copies the default format when it
 * is made.
 */
#include "platform/GLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

void PrepareOpenGL()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

QOpenGLContext *SharedGLContext()
{
    // Qt's application-wide sharing would make its context when the application object
    // is made, loading the driver at every start: this one waits for the first view.
    static QOpenGLContext *const context = [] {
        auto *c = new QOpenGLContext;
        c->setFormat(QSurfaceFormat::defaultFormat());
        if (!c->create()) {
            delete c;
            c = nullptr;
        }
        return c;
    }();
    return context;
}

TOffscreenGL::TOffscreenGL() = default;

TOffscreenGL::~TOffscreenGL()
{
    // The framebuffer's OpenGL names can be freed only with their context current, so it goes
    // first; the members then go in reverse order of declaration, context before surface.
    if (FContext && FSurface && FContext->makeCurrent(FSurface.get())) {
        FFbo.reset();
        FContext->doneCurrent();
    }
}

bool TOffscreenGL::Create(int width, int height)
{
    FFbo.reset();
    FSurface = std::make_unique<QOffscreenSurface>();
    FSurface->setFormat(QSurfaceFormat::defaultFormat());
    FSurface->create();
    FContext = std::make_unique<QOpenGLContext>();
    FContext->setFormat(QSurfaceFormat::defaultFormat());
    // Sharing has to be set before create(); with no shared context this one stands alone.
    if (QOpenGLContext *shared = SharedGLContext())
        FContext->setShareContext(shared);
    // Tested left to right: each step needs the one before, and the framebuffer below needs the
    // context current.
    if (!FSurface->isValid() || !FContext->create() || !FContext->makeCurrent(FSurface.get()))
        return false;
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    f.setInternalTextureFormat(0x1907); // GL_RGB
    FFbo = std::make_unique<QOpenGLFramebufferObject>(width, height, f);
    if (!FFbo->isValid()) {
        FFbo.reset();
        return false;
    }
    return FFbo->bind();
}

bool TOffscreenGL::Valid() const { return FFbo && FFbo->isValid(); }

bool TOffscreenGL::MakeCurrent()
{
    // Binds the framebuffer too, so that drawing goes there. Without one the result is false,
    // though the context may already be current.
    return FContext && FSurface && FContext->makeCurrent(FSurface.get()) && FFbo && FFbo->bind();
}

void TOffscreenGL::DoneCurrent()
{
    if (FContext)
        FContext->doneCurrent();
}

// The framebuffer's first row is the picture's bottom one; a picture's is its top one.
QImage TOffscreenGL::Grab() { return FFbo ? FFbo->toImage(true).convertToFormat(QImage::Format_RGB888) : QImage(); }

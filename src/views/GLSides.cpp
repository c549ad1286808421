/*
 * Keeps one long-lived context object for each share group and lends out its private context when
 * work needs one. The private context is made on first need; a scope then makes it current and
 * gives back the previous context at its end, or does nothing if the side is already current.
 */
#include "views/GLSides.h"

#include "platform/GLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

TGLSideContext &TGLSideContext::Of(TGLSide side)
{
    // Leaked on purpose: textures and lists of both sides live as long as the process.
    static TGLSideContext *window = new TGLSideContext(TGLSide::Window);
    static TGLSideContext *report = new TGLSideContext(TGLSide::Report);
    return side == TGLSide::Window ? *window : *report;
}

TGLSideContext::TGLSideContext(TGLSide side) : FSide(side) {}

bool TGLSideContext::EnsureLoader()
{
    // One attempt only: a failure is remembered and reported again without another try.
    if (FTried)
        return FLoader != nullptr;
    FTried = true;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(QSurfaceFormat::defaultFormat());
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (FSide == TGLSide::Window)
        context->setShareContext(SharedGLContext());
    if (!surface->isValid() || !context->create())
        return false;
    // Stored only after both succeeded, so a loader that is set has a valid surface with it.
    FSurface = std::move(surface);
    FLoader = std::move(context);
    return true;
}

QOpenGLContext *TGLSideContext::Root()
{
    if (FSide == TGLSide::Window)
        return SharedGLContext();
    return EnsureLoader() ? FLoader.get() : nullptr;
}

bool TGLSideContext::IsCurrent()
{
    QOpenGLContext *current = QOpenGLContext::currentContext();
    QOpenGLContext *root = Root();
    return current && root && (current == root || QOpenGLContext::areSharing(current, root));
}

TGLSideContext::TScope::TScope(TGLSideContext &side) : FSide(side)
{
    if (side.IsCurrent()) {
        FOk = true;
        return;
    }
    if (!side.EnsureLoader())
        return;
    FPrevious = QOpenGLContext::currentContext();
    FPreviousSurface = FPrevious ? FPrevious->surface() : nullptr;
    // Set before the switch is tried, so the destructor restores the previous context even if
    // makeCurrent fails.
    FSwitched = true;
    FOk = side.FLoader->makeCurrent(side.FSurface.get());
}

TGLSideContext::TScope::~TScope()
{
    if (!FSwitched)
        return;
    if (FPrevious && FPreviousSurface)
        FPrevious->makeCurrent(FPreviousSurface);
    else
        FSide.FLoader->doneCurrent();
}

#pragma once
// The two share groups of the 3-D views. The window side is SharedGLContext's group
// (every view and the texture dialog's preview join it); the report side
// is a context of its own for off-screen pictures. Each side has a private context on
// an off-screen surface, so that a texture can be loaded when no context of the side
// is current.
#include <memory>

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;

enum class TGLSide { Window, Report };

class TGLSideContext {
public:
    static TGLSideContext &Of(TGLSide side);
    // The context every context of this side shares with; null without OpenGL.
    QOpenGLContext *Root();
    // A context of this side is current on this thread.
    bool IsCurrent();

    // Makes a context of the side current unless one is; restores the previous one.
    class TScope {
    public:
        explicit TScope(TGLSideContext &side);
        ~TScope();
        TScope(const TScope &) = delete;
        TScope &operator=(const TScope &) = delete;
        bool Ok() const { return FOk; }

    private:
        bool FOk = false, FSwitched = false;
        QOpenGLContext *FPrevious = nullptr;
        QSurface *FPreviousSurface = nullptr;
        TGLSideContext &FSide;
    };

private:
    explicit TGLSideContext(TGLSide side);
    bool EnsureLoader();
    TGLSide FSide;
    std::unique_ptr<QOffscreenSurface> FSurface;
    std::unique_ptr<QOpenGLContext> FLoader;
    bool FTried = false;
    friend class TScope;
};

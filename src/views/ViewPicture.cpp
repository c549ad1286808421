/*
 * Draws a view off screen in the report side's context and hands the picture on as a bitmap file
 * or through the clipboard. RenderViewPicture prepares state, textures and projection, lets the
 * caller's scene draw, and reads the pixels back into an image that no longer depends on the
 * context. DeliverViewPicture then takes that image to its destination.
 */
#include "views/ViewPicture.h"

#include "SrcBA/LanguageTable.h"
#include "platform/GLText.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "views/GLSceneDraw.h"
#include "views/GLSides.h"
#include "views/TextureCache.h"

#include <GL/gl.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QOpenGLFramebufferObject>
#include <cstdio>
#include <unistd.h>

namespace {
// Low byte first, as the bitmap format demands, whatever the machine's own byte order: 0x1234 is
// written as 34 12.
void Put16(std::string &s, unsigned v)
{
    s += char(v & 255);
    s += char((v >> 8) & 255);
}
void Put32(std::string &s, unsigned v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

} // namespace

QFont ViewFont()
{
    QFont font("Arial");
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

namespace {

// Tried tells a font not yet attempted from one whose creation gave base 0.
struct TFontSlot {
    bool Tried = false;
    unsigned Base = 0;
};
} // namespace

unsigned ViewFontBase(bool reportSide)
{
    // One font per share group for the whole run: its lists serve every view of the
    // group, so opening and closing views neither rebuilds nor leaks them.
    static TFontSlot fonts[2];
    TFontSlot &slot = fonts[reportSide ? 1 : 0];
    if (slot.Tried)
        return slot.Base;
    TGLSideContext::TScope scope(TGLSideContext::Of(reportSide ? TGLSide::Report : TGLSide::Window));
    if (!scope.Ok())
        return 0; // tried again once OpenGL is there
    // Set before the creation, so the font is built at most once per side and its result is kept,
    // whatever it is.
    slot.Tried = true;
    slot.Base = CreateGLBitmapFont(ViewFont(), 32, 224);
    return slot.Base;
}

// A null image means failure. A GL error during drawing still returns the image but fills the
// error text, so a caller has to look at both; the text is not cleared on success.
QImage RenderViewPicture(TViewKind kind, int width, int height, std::array<COLOR_T, SurfaceCount> &colors,
                         const std::function<void(TSceneDraw &)> &scene, std::string *error)
{
    auto fail = [&](const char *key) {
        if (error)
            *error = GetLngText(key);
        return QImage();
    };
    if (width <= 0 || height <= 0)
        return fail("ViewPicture_Empty");
    TGLSideContext &side = TGLSideContext::Of(TGLSide::Report);
    if (!side.Root())
        return fail("ViewPicture_NoOpenGL");
    QImage image;
    {
        // The report side's own context draws every picture: a context made for each
        // one costs more than the drawing.
        TGLSideContext::TScope scope(side);
        if (!scope.Ok())
            return fail("ViewPicture_NoOpenGL");
        QOpenGLFramebufferObjectFormat format;
        // Without this attachment the framebuffer has no depth buffer, and nearer surfaces would
        // not hide farther ones.
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setInternalTextureFormat(0x8051); // GL_RGB8: no alpha to turn white into black
        QOpenGLFramebufferObject fbo(width, height, format);
        if (!fbo.isValid() || !fbo.bind())
            return fail("ViewPicture_NoOpenGL");
        while (glGetError() != GL_NO_ERROR) {
            // an error left by earlier drawing is not this picture's
        }
        SetupViewGLState(kind, 0xFFFFFF);
        TTextureCache &cache = TTextureCache::Of(TGLSide::Report);
        // Only the report side's ids are set here, for the selectable slots; the window side's
        // TexID stays untouched.
        for (int slot : TextureLoadOrder)
            colors[slot].ReportTexID = colors[slot].TextureName == NoTexture ? 0 : cache.Load(colors[slot].TextureName);
        SetViewProjection(width, height);
        glClearColor(1, 1, 1, 0);
        TGLSceneDraw draw(true, ViewFontBase(true));
        scene(draw);
        glFinish();
        image = fbo.toImage(true).convertToFormat(QImage::Format_RGB32); // top row first
        if (glGetError() != GL_NO_ERROR && error)
            *error = GetLngText("ViewPicture_DrawError");
        fbo.release();
    }
    return image;
}

bool CreateReportGLContext() { return TGLSideContext::Of(TGLSide::Report).Root() != nullptr; }

// Refused pictures are cached with id 0 too, so after this they get another try at the next Load.
void ClearTextureCaches()
{
    TTextureCache::Of(TGLSide::Window).Clear();
    TTextureCache::Of(TGLSide::Report).Clear();
}

std::string ViewPictureFile()
{
    const std::string &folder = TempFolder();
    // The process id keeps programs running at the same time from overwriting each other's
    // picture. The folder is joined as it is and so has to end with a separator.
    return folder.empty() ? std::string() : folder + "SonitusView-" + std::to_string(::getpid()) + ".bmp";
}

bool WriteViewBitmap(const std::string &path, const QImage &source)
{
    if (source.isNull() || path.empty())
        return false;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Four bytes per pixel need no row padding. A picture of 100 x 50 has 20000 bytes of pixels
    // and, with 14 + 40 bytes of headers, a file of 20054.
    const unsigned w = unsigned(image.width()), h = unsigned(image.height()), size = 4 * w * h;
    std::string bmp;
    bmp.reserve(54 + size);
    bmp += "BM";
    Put32(bmp, 54 + size);
    Put32(bmp, 0);
    Put32(bmp, 54);
    Put32(bmp, 40);
    Put32(bmp, w);
    Put32(bmp, h); // positive: bottom-up rows
    Put16(bmp, 1);
    Put16(bmp, 32);
    Put32(bmp, 0); // BI_RGB
    Put32(bmp, size);
    Put32(bmp, 2835), Put32(bmp, 2835), Put32(bmp, 0), Put32(bmp, 0);
    // The positive height in the header promises the bottom row first, hence the descending loop;
    // each pixel is blue, green, red and an unused byte.
    for (int y = int(h) - 1; y >= 0; --y)
        for (int x = 0; x < int(w); ++x) {
            const QRgb p = image.pixel(x, y);
            bmp += char(qBlue(p));
            bmp += char(qGreen(p));
            bmp += char(qRed(p));
            bmp += char(0);
        }
    return WriteFileAtomic(path, bmp);
}

bool DeliverViewPicture(const QImage &image, bool save, const std::string &path)
{
    // Removed before either delivery, so a failed write or a copy to the clipboard leaves no older
    // picture behind at this path.
    if (!path.empty())
        std::remove(path.c_str());
    if (save)
        return WriteViewBitmap(path, image);
    // Checked first so that a failed rendering does not replace what the clipboard holds.
    if (image.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

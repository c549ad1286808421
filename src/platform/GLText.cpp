/*
 * Turns a Qt font into OpenGL bitmap display lists: each character is painted into a grey image,
 * cut down to one bit per pixel and compiled into its own list. Width measurement uses the same
 * per-character advance as the lists, so measured and drawn text agree.
 */
#include "platform/GLText.h"

#include "platform/base/TextUtil.h"

#include <GL/gl.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <vector>

namespace {
// The glyph of one code as rows of bits, bottom row first, as glBitmap reads them.
std::vector<GLubyte> GlyphBits(const QFont &font, const QString &text, int width, int height, int ascent)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(0, ascent, text);
    }
    // Rows are padded to whole bytes, leftmost pixel in the highest bit. A width of 10 takes 2
    // bytes, and pixel 9 sets 0x40 in the second.
    const int rowBytes = (width + 7) / 8;
    std::vector<GLubyte> bits(std::size_t(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(height - 1 - y);
        for (int x = 0; x < width; ++x)
            if (line[x] >= 128)
                bits[std::size_t(y) * rowBytes + x / 8] |= GLubyte(0x80 >> (x % 8));
    }
    return bits;
}
} // namespace

namespace {
int GlyphAdvance(const QFontMetrics &fm, char code)
{
    return fm.horizontalAdvance(QString::fromStdString(LegacyToUtf8(std::string(1, code))));
}
} // namespace

int GLBitmapTextWidth(const QFont &font, const std::string &codes)
{
    const QFontMetrics fm(font);
    int width = 0;
    for (char code : codes)
        width += GlyphAdvance(fm, code);
    return width;
}

unsigned CreateGLBitmapFont(const QFont &font, int first, int count)
{
    // The lists are consecutive, so a code's list is base + code - first: with first = 32, 'A'
    // (65) is base + 33.
    const GLuint base = glGenLists(count);
    if (!base)
        return 0;
    const QFontMetrics fm(font);
    // Rows from GlyphBits are aligned to single bytes; with OpenGL's default of 4 it would skip
    // bytes between them. The setting stays after the call.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < count; ++i) {
        const char code = char(first + i);
        const QString text = QString::fromStdString(LegacyToUtf8(std::string(1, code)));
        const int advance = GlyphAdvance(fm, code);
        // The image needs at least one pixel each way; the advance itself stays unclamped.
        const int width = std::max(1, advance), height = std::max(1, fm.height());
        const std::vector<GLubyte> bits = GlyphBits(font, text, width, height, fm.ascent());
        glNewList(base + i, GL_COMPILE);
        // The origin lies descent rows above the bitmap's bottom, which puts the baseline at the
        // raster position.
        glBitmap(width, height, 0, GLfloat(fm.descent()), GLfloat(advance), 0, bits.data());
        glEndList();
    }
    return glGetError() == GL_NO_ERROR ? base : 0;
}

void DeleteGLBitmapFont(unsigned base, int count)
{
    if (base)
        glDeleteLists(base, count);
}

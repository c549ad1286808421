// Off-screen contexts, shared display lists, bitmap fonts and the solid shapes.
#include "platform/GLContext.h"
#include "platform/GLShapes.h"
#include "platform/GLText.h"

#include <GL/gl.h>
#include <QOpenGLContext>
#include <gtest/gtest.h>

namespace {
// Counts the pixels that differ from pure black, the colour OrthoScene clears to. A fully covered
// 16 x 16 image gives 256, an untouched one 0.
int CountNotBlack(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != QColor(0, 0, 0);
    return n;
}

// Sets a square view from -extent to extent, clears it to black and selects white. Matrices, clear
// colour and current colour stay set in a context, so a drawing that follows another one needs all
// of them set again. It works on the context that is current.
void OrthoScene(double extent)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-extent, extent, -extent, extent, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3d(1, 1, 1);
}

TEST(OffscreenGL, RendersIntoAnRgbFramebufferOfACompatibilityContext)
{
    TOffscreenGL gl;
    ASSERT_TRUE(gl.Create(64, 48));
    EXPECT_TRUE(gl.Valid());
    const QSurfaceFormat f = gl.Context()->format();
    // Profiles exist only from OpenGL 3.2 on; an older context has the fixed-function calls
    // without naming a profile.
    EXPECT_TRUE(f.profile() == QSurfaceFormat::CompatibilityProfile || f.version() < qMakePair(3, 2));
    EXPECT_TRUE(QOpenGLContext::areSharing(gl.Context(), SharedGLContext()));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const QImage image = gl.Grab();
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(OffscreenGL, GrabGivesTheTopRowFirstAndTheLeftColumnFirst)
{
    TOffscreenGL gl;
    ASSERT_TRUE(gl.Create(40, 30));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport but obeys the scissor box, so it can paint plain rectangles
    // without any geometry.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 20, 40, 10); // window coordinates: the upper third
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, 5, 30); // the left column
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const QImage image = gl.Grab();
    ASSERT_EQ(image.size(), QSize(40, 30));
    // OpenGL counts y from the bottom: window rows 20 to 29 of 30 are image rows 0 to 9. Green was
    // painted last, so it wins where the two areas cross, as at (4, 0).
    EXPECT_EQ(image.pixelColor(20, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 9), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 29), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 29), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(4, 0), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(5, 29), QColor(0, 0, 0));
}

TEST(OffscreenGL, DisplayListsAreSharedBetweenContexts)
{
    TOffscreenGL a, b;
    ASSERT_TRUE(a.Create(16, 16));
    // The list is compiled while a's context is current, then looked up and drawn from b's.
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    glVertex2d(-1, -1);
    glVertex2d(1, -1);
    glVertex2d(1, 1);
    glVertex2d(-1, 1);
    glEnd();
    glEndList();
    ASSERT_TRUE(b.Create(16, 16));
    EXPECT_TRUE(glIsList(list));
    // With an extent of 1 the square from -1 to 1 covers the whole view, so every pixel must be
    // lit.
    OrthoScene(1);
    glCallList(list);
    EXPECT_EQ(CountNotBlack(b.Grab()), 16 * 16);
    glDeleteLists(list, 1);
}

TEST(OffscreenGL, BitmapFontDrawsTextAndIsDeletedWithItsContextCurrent)
{
    TOffscreenGL gl;
    ASSERT_TRUE(gl.Create(120, 40));
    const unsigned base = CreateGLBitmapFont(QFont("Arial", 14), 32, 224);
    ASSERT_NE(base, 0u);
    EXPECT_TRUE(glIsList(base + ('A' - 32)));
    EXPECT_TRUE(glIsList(base + (0xE4 - 32))); // a Windows-1252 letter: a-umlaut
    OrthoScene(1);
    // Nothing is drawn yet, so the pixels counted later come from the text alone.
    EXPECT_EQ(CountNotBlack(gl.Grab()), 0);
    glRasterPos2d(-0.9, -0.5);
    const char text[] = "Wand";
    // glCallLists adds the list base to each byte. The font's first list is for character 32,
    // hence base - 32: 'W' is 87 and calls list base + 55.
    glListBase(base - 32);
    glCallLists(4, GL_UNSIGNED_BYTE, text);
    EXPECT_GT(CountNotBlack(gl.Grab()), 20);
    DeleteGLBitmapFont(base, 224);
    EXPECT_FALSE(glIsList(base));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(OffscreenGL, SolidShapesDrawWithoutErrors)
{
    TOffscreenGL gl;
    ASSERT_TRUE(gl.Create(64, 64));
    struct Shape {
        const char *name;
        void (*draw)();
        // Half the width of the view. The shapes differ in size by more than ten times, and a
        // small one seen at 2.0 would light too few pixels to count.
        double extent;
    };
    const Shape shapes[] = {
        {"dodecahedron", [] { SolidDodecahedron(); }, 2.0},
        {"cone", [] { SolidCone(0.08, 0.8, 30, 30); }, 0.1},
        {"torus", [] { SolidTorus(0.02, 0.1, 30, 30); }, 0.15},
    };
    for (const Shape &s : shapes) {
        OrthoScene(s.extent);
        s.draw();
        EXPECT_GT(CountNotBlack(gl.Grab()), 100) << s.name;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << s.name;
    }
}
} // namespace

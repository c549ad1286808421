/*
 * Turns scene calls into immediate-mode OpenGL in whichever context is current. A context is set
 * up once, gets its projection for the picture size, and then each picture runs from BeginScene to
 * EndScene. BeginScene switches lighting off, so the sides of boxes differ by fixed shade steps
 * instead of by light, and texturing is on only while a textured face is drawn. The bitmap flag
 * picks both the texture names and the hammer list, so it must match the share group of the
 * current context.
 */
#include "views/GLSceneDraw.h"

#include "platform/GLShapes.h"
#include "platform/GLText.h"
#include "platform/base/TextUtil.h"
#include "views/ViewPicture.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>

namespace {
void Vertex(long double x, long double y, long double z) { glVertex3f(float(x), float(y), float(z)); }

void SetSurfaceColor(const COLOR_T &s, int shade)
{
    // The step is added equally to red, green and blue: shade 3 at Brightness 0.05 adds 0.15 to
    // each. Alpha stays as it is.
    const long double step = shade * s.Brightness;
    glColor4f(float(s.Red + step), float(s.Green + step), float(s.Blue + step), float(s.Transparency));
}
} // namespace

void TGLSceneDraw::BeginScene(const TCamera &c)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LESS);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    // EndScene pops this matrix, so the two must be called in pairs or the stack grows with each
    // picture. Points are turned about y first, then about x, and moved last, because the calls
    // apply in reverse order.
    glPushMatrix();
    glTranslatef(float(c.TransX), float(c.TransY), float(c.TransZ));
    glRotatef(float(c.RotX), 1, 0, 0);
    glRotatef(float(c.RotY), 0, 1, 0);
}

void TGLSceneDraw::EndScene()
{
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
}

void TGLSceneDraw::Push() { glPushMatrix(); }
void TGLSceneDraw::Pop() { glPopMatrix(); }
void TGLSceneDraw::Translate(long double x, long double y, long double z)
{
    glTranslated(double(x), double(y), double(z));
}
void TGLSceneDraw::Rotate(long double d, long double x, long double y, long double z)
{
    glRotated(double(d), double(x), double(y), double(z));
}
void TGLSceneDraw::Scale(long double x, long double y, long double z) { glScaled(double(x), double(y), double(z)); }

void TGLSceneDraw::Face(int face, const TBox &b, const COLOR_T &surface, int shade, bool textured)
{
    SetSurfaceColor(surface, shade);
    const unsigned id = FBitmapMode ? surface.ReportTexID : surface.TexID;
    const float dx = std::fabs(float(b.x2 - b.x1)), dy = std::fabs(float(b.y2 - b.y1)),
                dz = std::fabs(float(b.z1 - b.z2));
    // The two extents of the face: x and y for faces 0 and 1, x and z for 2 and 3, z and y for 4
    // and 5.
    float e1 = dx, e2 = dy;
    if (face == 2 || face == 3)
        e2 = dz;
    else if (face == 4 || face == 5)
        e1 = dz;
    // Texture name 0 is never bound with texturing on: a face without a usable
    // picture shows its colour.
    const bool tex = textured && id != 0 && e1 > 0.4f && e2 > 0.4f;
    // Repeats of the picture grow with the face, so its scale stays the same on large and small
    // boxes: Zoom 1000 on a face of 2 by 1.5 gives s = 2 and t = 1.5.
    const float zf = float(surface.Zoom * 0.001L), s = zf * e1, t = zf * e2;
    if (tex) {
        glBindTexture(GL_TEXTURE_2D, id);
        // Decal mode takes alpha from the surface colour, so Transparency still works on a
        // textured face.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
        glEnable(GL_TEXTURE_2D);
    }
    struct V {
        long double x, y, z;
        float s, t;
    };
    V v[4];
    // Corners run counter-clockwise seen from outside as long as x1 < x2, y1 < y2 and z1 > z2.
    // Swapping one pair of limits turns the winding round, and back-face culling then drops the
    // outer sides.
    switch (face) {
    case 0:
        v[0] = {b.x1, b.y1, b.z1, 0, t}, v[1] = {b.x2, b.y1, b.z1, s, t}, v[2] = {b.x2, b.y2, b.z1, s, 0},
        v[3] = {b.x1, b.y2, b.z1, 0, 0};
        break;
    case 1:
        v[0] = {b.x2, b.y1, b.z2, 0, t}, v[1] = {b.x1, b.y1, b.z2, s, t}, v[2] = {b.x1, b.y2, b.z2, s, 0},
        v[3] = {b.x2, b.y2, b.z2, 0, 0};
        break;
    case 2:
        v[0] = {b.x1, b.y2, b.z1, 0, t}, v[1] = {b.x2, b.y2, b.z1, s, t}, v[2] = {b.x2, b.y2, b.z2, s, 0},
        v[3] = {b.x1, b.y2, b.z2, 0, 0};
        break;
    case 3:
        v[0] = {b.x1, b.y1, b.z1, 0, 0}, v[1] = {b.x1, b.y1, b.z2, 0, t}, v[2] = {b.x2, b.y1, b.z2, s, t},
        v[3] = {b.x2, b.y1, b.z1, s, 0};
        break;
    case 4:
        v[0] = {b.x2, b.y2, b.z1, 0, 0}, v[1] = {b.x2, b.y1, b.z1, 0, t}, v[2] = {b.x2, b.y1, b.z2, s, t},
        v[3] = {b.x2, b.y2, b.z2, s, 0};
        break;
    default:
        v[0] = {b.x1, b.y1, b.z1, s, t}, v[1] = {b.x1, b.y2, b.z1, s, 0}, v[2] = {b.x1, b.y2, b.z2, 0, 0},
        v[3] = {b.x1, b.y1, b.z2, 0, t};
        break;
    }
    glBegin(GL_QUADS);
    for (const V &p : v) {
        if (tex)
            glTexCoord2f(p.s, p.t);
        Vertex(p.x, p.y, p.z);
    }
    glEnd();
    if (tex)
        glDisable(GL_TEXTURE_2D);
}

void TGLSceneDraw::Box(const TBox &b, const COLOR_T &s, int)
{
    // Indexed by face: z1 and z2 share a shade, then come y2, y1, x2 and x1. At Brightness 0.05
    // the offsets run from 0.05 to 0.25.
    static const int shades[6] = {1, 1, 2, 3, 4, 5};
    for (int f = 0; f < 6; ++f)
        Face(f, b, s, shades[f], true);
}

void TGLSceneDraw::PlainBox(const TBox &b, const COLOR_T &s, int)
{
    static const int shades[6] = {1, 1, 2, 3, 4, 5};
    for (int f = 0; f < 6; ++f)
        Face(f, b, s, shades[f], false);
}

void TGLSceneDraw::Reveal(const TBox &b, const COLOR_T &s)
{
    // The four quads line an opening and are wound to face inwards; without culling they show from
    // both sides. The two x ends stay open, and each quad reaches 0.02 past them, so 1 to 1.2
    // becomes 0.98 to 1.22.
    glDisable(GL_CULL_FACE);
    const long double xa = b.x1 - 0.02L, xb = b.x2 + 0.02L;
    glBegin(GL_QUADS);
    SetSurfaceColor(s, 0);
    Vertex(xa, b.y2, b.z2), Vertex(xa, b.y1, b.z2), Vertex(xb, b.y1, b.z2), Vertex(xb, b.y2, b.z2);
    SetSurfaceColor(s, 1);
    Vertex(xa, b.y2, b.z1), Vertex(xb, b.y2, b.z1), Vertex(xb, b.y1, b.z1), Vertex(xa, b.y1, b.z1);
    SetSurfaceColor(s, 2);
    Vertex(xa, b.y1, b.z1), Vertex(xb, b.y1, b.z1), Vertex(xb, b.y1, b.z2), Vertex(xa, b.y1, b.z2);
    SetSurfaceColor(s, 3);
    Vertex(xa, b.y2, b.z1), Vertex(xa, b.y2, b.z2), Vertex(xb, b.y2, b.z2), Vertex(xb, b.y2, b.z1);
    glEnd();
    glEnable(GL_CULL_FACE);
}

void TGLSceneDraw::Color(float r, float g, float b) { glColor3f(r, g, b); }
void TGLSceneDraw::LineWidth(float w) { glLineWidth(w); }

void TGLSceneDraw::Stipple(bool on)
{
    if (on) {
        // Four pixels drawn, four skipped.
        glLineStipple(1, 0x0F0F);
        glEnable(GL_LINE_STIPPLE);
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
}

void TGLSceneDraw::Lines(std::initializer_list<TVec3> pairs)
{
    glBegin(GL_LINES);
    for (const TVec3 &p : pairs)
        Vertex(p.x, p.y, p.z);
    glEnd();
}

void TGLSceneDraw::LineLoop(std::initializer_list<TVec3> points)
{
    glBegin(GL_LINE_LOOP);
    for (const TVec3 &p : points)
        Vertex(p.x, p.y, p.z);
    glEnd();
}

void TGLSceneDraw::Text(const TVec3 &at, const std::string &text) { DrawText(at, text, false); }

void TGLSceneDraw::TextEndingAt(const TVec3 &at, const std::string &text) { DrawText(at, text, true); }

void TGLSceneDraw::DrawText(const TVec3 &at, const std::string &text, bool endingAt)
{
    if (!FFontBase || text.empty())
        return;
    std::string bytes;
    if (!TryUtf8ToLegacy(text, bytes))
        bytes = text;
    // The raster position takes over the colour set before it. If the point is clipped, the whole
    // text is dropped, not just a part.
    glRasterPos3f(float(at.x), float(at.y), float(at.z));
    std::string drawn;
    for (char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 32)
            drawn += ch; // the font has glyphs for codes 32 to 255 only
    // An empty bitmap only shifts the raster position: a text 35 pixels wide starts 35 pixels left
    // of the point and ends at it. The width is taken from the filtered bytes, since those are
    // what is drawn.
    if (endingAt)
        glBitmap(0, 0, 0, 0, -GLfloat(GLBitmapTextWidth(ViewFont(), drawn)), 0, nullptr);
    glPushAttrib(GL_LIST_BIT);
    // The first list belongs to code 32, so byte 65 calls list FFontBase + 33. The attribute push
    // and pop keep the changed base from reaching other list calls.
    glListBase(FFontBase - 32);
    glCallLists(GLsizei(drawn.size()), GL_UNSIGNED_BYTE, drawn.data());
    glPopAttrib();
}

void TGLSceneDraw::Lighting(bool on) { on ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING); }

void TGLSceneDraw::SpeakerBody() { SolidDodecahedron(); }

void TGLSceneDraw::SpeakerStand()
{
    SolidCone(0.08, 0.8, 30, 30);
    SolidTorus(0.02, 0.1, 30, 30);
}

namespace {
// A hammer's shaft and cap, 2,600 faces that never change: compiled once per share group
// (the editors' views, the report pictures) for the whole run, then only called; 0 when
// they could not be made.
GLuint HammerList(bool reportSide)
{
    // List names are valid only within their share group, hence one entry for each side. An entry
    // still 0 is tried again on the next call.
    static GLuint lists[2];
    GLuint &list = lists[reportSide ? 1 : 0];
    if (list)
        return list;
    GLUquadric *shaft = gluNewQuadric();
    GLUquadric *cap = gluNewQuadric();
    if (shaft && cap && (list = glGenLists(1)) != 0) {
        glNewList(list, GL_COMPILE);
        gluCylinder(shaft, 0.05, 0.05, 0.29, 40, 40);
        // This shift puts the cap on the shaft's end and remains in the matrix after the list has
        // run, so a caller has to push and pop around it.
        glTranslated(0, 0, 0.29);
        gluDisk(cap, 0, 0.05, 32, 32);
        glEndList();
    }
    if (shaft)
        gluDeleteQuadric(shaft);
    if (cap)
        gluDeleteQuadric(cap);
    return list;
}
} // namespace

void TGLSceneDraw::Hammer(long double lift)
{
    FHammersDrawn = true;
    const GLuint list = HammerList(FBitmapMode);
    if (!list)
        return;
    glPushMatrix();
    glTranslated(0, 0, double(lift));
    glCallList(list);
    glPopMatrix();
}

void SetupViewGLState(TViewKind kind, int clearColor)
{
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glClearColor((clearColor & 255) / 255.0f, ((clearColor >> 8) & 255) / 255.0f, ((clearColor >> 16) & 255) / 255.0f,
                 0);
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_NORMALIZE);
    // The room's material has no ambient, specular or emission part, so its lit surfaces turn
    // black where they face away from light 0.
    const bool room = kind == TViewKind::RoomSituation;
    const GLfloat ambient[] = {room ? 0.0f : 0.8f, room ? 0.0f : 0.8f, room ? 0.0f : 0.8f, 1};
    const GLfloat diffuse[] = {room ? 0.4f : 0.8f, room ? 0.4f : 0.8f, room ? 0.4f : 0.8f, 1};
    const GLfloat specular[] = {room ? 0.0f : 0.9f, room ? 0.0f : 0.9f, room ? 0.0f : 0.9f, room ? 0.0f : 1.0f};
    const GLfloat emission[] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, emission);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    const GLfloat lightAmbient[] = {0.2f, 0.2f, 0.2f, 1};
    const GLfloat lightPosition[] = {-3, 2, 1, 1};
    // OpenGL transforms a light's position by the modelview matrix of the moment. Under the
    // identity the light is fixed to the viewer and does not turn with the scene.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void SetViewProjection(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The height must not be 0, as it divides the width. With the eye 10 units from the origin, 45
    // degrees show about 8.3 units of height there.
    gluPerspective(45, double(width) / height, 0.1, 200);
}

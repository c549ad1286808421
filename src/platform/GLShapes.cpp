/*
 * Draws three solids into the current OpenGL context, with a normal for each face or vertex so
 * that lighting works. The dodecahedron comes from fixed tables, the torus is computed from two
 * angles, and the cone is left to a GLU quadric. Nothing is kept between calls, and the colour or
 * material the caller has set applies.
 */
#include "platform/GLShapes.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Vertices of a dodecahedron (cube corners and the three golden rectangles) and its faces.
const double kPhi = (1 + std::sqrt(5.0)) / 2, kInv = 1 / kPhi;
// Computed from kPhi and kInv at start-up, so it has to stay below them. Each vertex lies sqrt(3)
// from the origin: 0.618² + 1.618² = 0.382 + 2.618 = 3.
const std::array<std::array<double, 3>, 20> kVertices = {{
    {1, 1, 1},         {1, 1, -1},        {1, -1, 1},       {1, -1, -1},      {-1, 1, 1},
    {-1, 1, -1},       {-1, -1, 1},       {-1, -1, -1},     {0, kInv, kPhi},  {0, kInv, -kPhi},
    {0, -kInv, kPhi},  {0, -kInv, -kPhi}, {kInv, kPhi, 0},  {kInv, -kPhi, 0}, {-kInv, kPhi, 0},
    {-kInv, -kPhi, 0}, {kPhi, 0, kInv},   {kPhi, 0, -kInv}, {-kPhi, 0, kInv}, {-kPhi, 0, -kInv},
}};
constexpr int kFaces[12][5] = {
    {0, 8, 10, 2, 16},  {0, 16, 17, 1, 12}, {0, 12, 14, 4, 8},  {1, 17, 3, 11, 9},
    {1, 9, 5, 14, 12},  {2, 10, 6, 15, 13}, {2, 13, 3, 17, 16}, {3, 13, 15, 7, 11},
    {4, 14, 5, 19, 18}, {4, 18, 6, 10, 8},  {5, 9, 11, 7, 19},  {6, 18, 19, 7, 15},
};
} // namespace

void SolidDodecahedron()
{
    for (const auto &face : kFaces) {
        // The sum of a face's corners points from the origin through its centre, which on this
        // solid is the outward normal. The first face sums to about (3.618, 0, 5.854).
        double n[3] = {0, 0, 0};
        for (int v : face)
            for (int k = 0; k < 3; ++k)
                n[k] += kVertices[v][k];
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // Wind every face counter-clockwise seen from outside.
        const auto &a = kVertices[face[0]], &b = kVertices[face[1]], &c = kVertices[face[2]];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double cross[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        // The cross product of two edges follows the table's order of corners; where it points
        // against the normal, the corners are sent backwards, 4 to 0.
        const bool outward = cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2] > 0;
        glBegin(GL_POLYGON);
        glNormal3d(n[0] / len, n[1] / len, n[2] / len);
        for (int i = 0; i < 5; ++i)
            glVertex3dv(kVertices[face[outward ? i : 4 - i]].data());
        glEnd();
    }
}

void SolidCone(double base, double height, int slices, int stacks)
{
    GLUquadric *q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricNormals(q, GLU_SMOOTH);
    gluCylinder(q, base, 0.0, height, slices, stacks);
    // The turn is undone afterwards, so the caller's matrix stays as it was.
    glPushMatrix();
    glRotated(180, 1, 0, 0); // the base disk faces down the axis
    gluDisk(q, 0.0, base, slices, 1);
    glPopMatrix();
    gluDeleteQuadric(q);
}

void SolidTorus(double inner, double outer, int sides, int rings)
{
    for (int i = 0; i < rings; ++i) {
        const double t0 = 2 * kPi * i / rings, t1 = 2 * kPi * (i + 1) / rings;
        glBegin(GL_QUAD_STRIP);
        // Runs to `sides` inclusive, since the last pair repeats the first at angle 2 pi and
        // closes the tube.
        for (int j = 0; j <= sides; ++j) {
            const double s = 2 * kPi * j / sides, cs = std::cos(s), ss = std::sin(s);
            for (double t : {t1, t0}) {
                const double ct = std::cos(t), st = std::sin(t);
                glNormal3d(ct * cs, st * cs, ss);
                // With inner 1 and outer 3, at t = 0, the outermost point (s = 0) is at x = 4 and
                // the innermost (s = pi) at x = 2.
                glVertex3d(ct * (outer + inner * cs), st * (outer + inner * cs), inner * ss);
            }
        }
        glEnd();
    }
}

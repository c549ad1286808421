#pragma once
// The thin draw interface of the scenes: every solid, line and text of the two scenes
// goes through it, so that the scenes run on OpenGL or on a recorder in tests.
#include "views/ViewTypes.h"

#include <initializer_list>
#include <string>

struct TVec3 {
    long double x = 0, y = 0, z = 0;
};

// An axis-parallel box; the bounds are used in the order given (a falling pair
// turns the faces of that direction inward).
struct TBox {
    long double x1 = 0, x2 = 0, y1 = 0, y2 = 0, z1 = 0, z2 = 0;
};

class TSceneDraw {
public:
    virtual ~TSceneDraw() = default;
    // The camera step that opens a frame (buffers cleared, look-at, camera applied,
    // texturing and lighting off, blending on), and its end.
    virtual void BeginScene(const TCamera &camera) = 0;
    virtual void EndScene() = 0;
    virtual void Push() = 0;
    virtual void Pop() = 0;
    virtual void Translate(long double x, long double y, long double z) = 0;
    virtual void Rotate(long double degrees, long double x, long double y, long double z) = 0;
    virtual void Scale(long double x, long double y, long double z) = 0;
    // Six faces with the shades 1, 1, 2, 3, 4, 5; textured where both extents of a face
    // exceed 0.4 m. `slot` names the view's surface record (-1: a record of its own).
    virtual void Box(const TBox &box, const COLOR_T &surface, int slot) = 0;
    // The same without any texture.
    virtual void PlainBox(const TBox &box, const COLOR_T &surface, int slot) = 0;
    // The reveal of an element's opening: the four faces along x, seen from both sides.
    virtual void Reveal(const TBox &box, const COLOR_T &surface) = 0;
    virtual void Color(float red, float green, float blue) = 0;
    virtual void LineWidth(float width) = 0;
    virtual void Stipple(bool on) = 0; // factor 1, pattern 0x0F0F
    virtual void Lines(std::initializer_list<TVec3> pairs) = 0;
    virtual void LineLoop(std::initializer_list<TVec3> points) = 0;
    // A text in the current colour at a scene point; UTF-8, drawn as Windows-1252.
    virtual void Text(const TVec3 &at, const std::string &text) = 0;
    // The same ending at the point: the text runs to its left.
    virtual void TextEndingAt(const TVec3 &at, const std::string &text) = 0;
    virtual void Lighting(bool on) = 0;
    // The loudspeaker's body (about unit size) and its stand, along local +z.
    virtual void SpeakerBody() = 0;
    virtual void SpeakerStand() = 0;
    // One hammer of the tapping machine: shaft from local z = lift to lift + 0.29, capped.
    virtual void Hammer(long double lift) = 0;
};

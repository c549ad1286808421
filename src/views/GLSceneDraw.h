#pragma once
// TSceneDraw on OpenGL 1.1 immediate mode in the current context, and the fixed state
// and projection of a view's context.
#include "views/SceneDraw.h"
#include "views/SurfaceColors.h"

class TGLSceneDraw : public TSceneDraw {
public:
    // bitmapMode: bind the report texture names (off-screen pictures).
    TGLSceneDraw(bool bitmapMode, unsigned fontBase) : FBitmapMode(bitmapMode), FFontBase(fontBase) {}
    void BeginScene(const TCamera &camera) override;
    void EndScene() override;
    void Push() override;
    void Pop() override;
    void Translate(long double x, long double y, long double z) override;
    void Rotate(long double degrees, long double x, long double y, long double z) override;
    void Scale(long double x, long double y, long double z) override;
    void Box(const TBox &box, const COLOR_T &surface, int slot) override;
    void PlainBox(const TBox &box, const COLOR_T &surface, int slot) override;
    void Reveal(const TBox &box, const COLOR_T &surface) override;
    void Color(float red, float green, float blue) override;
    void LineWidth(float width) override;
    void Stipple(bool on) override;
    void Lines(std::initializer_list<TVec3> pairs) override;
    void LineLoop(std::initializer_list<TVec3> points) override;
    void Text(const TVec3 &at, const std::string &text) override;
    void TextEndingAt(const TVec3 &at, const std::string &text) override;
    void Lighting(bool on) override;
    void SpeakerBody() override;
    void SpeakerStand() override;
    void Hammer(long double lift) override;
    // The scene drew the tapping machine's hammers: only then does their motion show.
    bool HammersDrawn() const { return FHammersDrawn; }

    // One face (0..5) with its shade multiplier; textured when both extents exceed 0.4 m.
    void Face(int face, const TBox &b, const COLOR_T &surface, int shade, bool textured);

private:
    void DrawText(const TVec3 &at, const std::string &text, bool endingAt);
    bool FBitmapMode;
    unsigned FFontBase;
    bool FHammersDrawn = false;
};

// The fixed state of a view's context: culling, depth, the material of the editor's
// kind, light 0, and the clear colour (a 0x00BBGGRR colour with alpha 0).
void SetupViewGLState(TViewKind kind, int clearColor);
void SetViewProjection(int width, int height);

/*
 * Turns each drawing call into a TDrawn appended to Drawn, in call order, instead of putting
 * anything on a screen. Colour, line width, stipple and lighting stay in force until set again,
 * and Add copies them into the record together with the top frame of a stack that Push and Pop
 * grow and shrink. A record therefore keeps the state of its own moment, whatever is set later.
 * BeginScene resets the frames but leaves Drawn and the pen state, so the records of several
 * scenes pile up unless the test clears them.
 */
#pragma once
// A TSceneDraw that records what a scene draws, for the box tables without OpenGL.
// Translations are accumulated (rotations only counted), so a box can be checked in
// the frame it was drawn in and that frame's offset.
#include "views/SceneDraw.h"

#include <string>
#include <vector>

struct TDrawn {
    enum Kind { Box, PlainBox, Reveal, Label, Lines, LineLoop, SpeakerBody, SpeakerStand, Hammer } What = Box;
    TBox Bounds;
    // Only Box and PlainBox take a slot from the caller; every other kind is recorded with -1.
    int Slot = -1;
    TVec3 Offset; // the frame's translation when drawn
    int Rotations = 0;
    std::string Text;
    TVec3 At;
    bool EndsAtPoint = false; // the text runs to the left of At
    float Color[3] = {0, 0, 0};
    float Width = 1;
    bool Stippled = false;
    bool Lit = false;
    long double Lift = 0;
    COLOR_T Surface;
    std::vector<TVec3> Points; // of lines and loops
};

class TRecordingDraw : public TSceneDraw {
public:
    std::vector<TDrawn> Drawn;
    int Scenes = 0;
    TCamera Camera;

    void BeginScene(const TCamera &c) override { ++Scenes, Camera = c, FStack = {{}}; }
    void EndScene() override {}
    void Push() override { FStack.push_back(FStack.back()); }
    // Needs a matching Push in the same scene: the bottom frame has to stay, because Translate,
    // Rotate and Add read back().
    void Pop() override { FStack.pop_back(); }
    void Translate(long double x, long double y, long double z) override
    {
        // Sums along the unturned axes, so Offset is the real position only while Rotations is 0.
        // Translating by (1, 0, 0), pushing and translating by (0, 2, 0) gives (1, 2, 0), and Pop
        // returns to (1, 0, 0).
        FStack.back().Offset.x += x, FStack.back().Offset.y += y, FStack.back().Offset.z += z;
    }
    void Rotate(long double, long double, long double, long double) override { ++FStack.back().Rotations; }
    void Scale(long double, long double, long double) override {}
    void Box(const TBox &b, const COLOR_T &s, int slot) override { Add(TDrawn::Box, b, s, slot); }
    void PlainBox(const TBox &b, const COLOR_T &s, int slot) override { Add(TDrawn::PlainBox, b, s, slot); }
    void Reveal(const TBox &b, const COLOR_T &s) override { Add(TDrawn::Reveal, b, s, -1); }
    void Color(float r, float g, float b) override { FColor[0] = r, FColor[1] = g, FColor[2] = b; }
    void LineWidth(float w) override { FWidth = w; }
    void Stipple(bool on) override { FStipple = on; }
    // The reference from Add is used up at once, because the next push_back into Drawn may move
    // the records.
    void Lines(std::initializer_list<TVec3> p) override { Add(TDrawn::Lines, {}, {}, -1).Points = p; }
    void LineLoop(std::initializer_list<TVec3> p) override { Add(TDrawn::LineLoop, {}, {}, -1).Points = p; }
    void Text(const TVec3 &at, const std::string &text) override
    {
        TDrawn &d = Add(TDrawn::Label, {}, {}, -1);
        d.At = at, d.Text = text;
    }
    void TextEndingAt(const TVec3 &at, const std::string &text) override
    {
        Text(at, text);
        Drawn.back().EndsAtPoint = true;
    }
    void Lighting(bool on) override { FLit = on; }
    void SpeakerBody() override { Add(TDrawn::SpeakerBody, {}, {}, -1); }
    void SpeakerStand() override { Add(TDrawn::SpeakerStand, {}, {}, -1); }
    void Hammer(long double lift) override { Add(TDrawn::Hammer, {}, {}, -1).Lift = lift; }

    // Returns copies in drawing order. The wildcard is -2 because -1 is itself a recorded slot, so
    // Of(kind, -1) still finds the records without one.
    std::vector<TDrawn> Of(TDrawn::Kind kind, int slot = -2) const
    {
        std::vector<TDrawn> r;
        for (const TDrawn &d : Drawn)
            if (d.What == kind && (slot == -2 || d.Slot == slot))
                r.push_back(d);
        return r;
    }
    std::vector<TDrawn> Texts() const { return Of(TDrawn::Label); }

private:
    struct TFrame {
        TVec3 Offset;
        int Rotations = 0;
    };
    std::vector<TFrame> FStack{{}};
    float FColor[3] = {0, 0, 0};
    float FWidth = 1;
    bool FStipple = false, FLit = false;

    TDrawn &Add(TDrawn::Kind kind, const TBox &b, const COLOR_T &s, int slot)
    {
        TDrawn d;
        d.What = kind, d.Bounds = b, d.Slot = slot;
        d.Offset = FStack.back().Offset;
        d.Rotations = FStack.back().Rotations;
        d.Color[0] = FColor[0], d.Color[1] = FColor[1], d.Color[2] = FColor[2];
        d.Width = FWidth, d.Stippled = FStipple, d.Lit = FLit, d.Surface = s;
        Drawn.push_back(d);
        return Drawn.back();
    }
};

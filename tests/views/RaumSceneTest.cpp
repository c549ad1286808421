// The room-situation scene through the recording draw: box tables of the separating
// element and the flanks, the flank areas, labels and the sound source.
#include "RecordingDraw.h"
#include "SrcBA/LanguageTable.h"
#include "views/RaumScene.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
constexpr long double Eps = 1e-12L;

// Compares side by side without sorting, so the direction counts: z usually runs from 0 to a
// negative value, and a box with z1 and z2 exchanged fails. `what` names the case in the message.
void ExpectBox(const TBox &b, TBox want, const char *what)
{
    EXPECT_NEAR(double(b.x1), double(want.x1), 1e-9) << what;
    EXPECT_NEAR(double(b.x2), double(want.x2), 1e-9) << what;
    EXPECT_NEAR(double(b.y1), double(want.y1), 1e-9) << what;
    EXPECT_NEAR(double(b.y2), double(want.y2), 1e-9) << what;
    EXPECT_NEAR(double(b.z1), double(want.z1), 1e-9) << what;
    EXPECT_NEAR(double(b.z2), double(want.z2), 1e-9) << what;
}

// Two rooms of different width and length but equal height, with room 2 shifted by sx, sy and sz.
// RaumCommonExtents must run after the sizes and shifts are set, because it derives a and c from
// them.
TRaumSceneInput SideBySide(long double sx = 0, long double sy = 0, long double sz = 0)
{
    TRaumSceneInput in;
    in.W1 = 3, in.H1 = 2.5L, in.L1 = 4;
    in.W2 = 3.5L, in.H2 = 2.5L, in.L2 = 5;
    in.sx = sx, in.sy = sy, in.sz = sz;
    RaumCommonExtents(in);
    return in;
}

// The extents are computed again because the room situation changes what a measures: the common
// height for rooms side by side, the common width for rooms above each other. Without the second
// call a would still be the height 2.5 instead of 3.
TRaumSceneInput Above(long double sx = 0)
{
    TRaumSceneInput in = SideBySide(sx);
    in.RoomSit = 1;
    RaumCommonExtents(in);
    return in;
}

// Records into a fresh draw on each call, so the counts in a test belong to one rendering. The
// default view serves the tests that do not change what is shown.
TRecordingDraw Render(const TRaumSceneInput &in, const OGLDATA_T &view = {})
{
    TRecordingDraw draw;
    RenderRaumScene(draw, in, view);
    return draw;
}

TEST(RaumScene, CommonExtentsAreTheRoomsOverlap)
{
    TRaumSceneInput in = SideBySide(0, 0.3L, -0.5L);
    EXPECT_NEAR(double(in.a), 2.2, 1e-12); // heights 0..2.5 and 0.3..2.8
    EXPECT_NEAR(double(in.c), 3.5, 1e-12); // lengths -4..0 and -5.5..-0.5
    in = Above(0.4L);
    EXPECT_NEAR(double(in.a), 3.0, 1e-12); // widths -3..0 and -3.1..0.4
    in = Above(-0.4L);
    EXPECT_NEAR(double(in.a), 2.6, 1e-12); // and -3.9..-0.4
}

// Where the rooms are offset, the flank on room 1's side is just the piece that sticks out, as
// long as the junction: 0.5 * 2.5 = 1.25 for F1 and 0.3 * 4 = 1.2 for F4. Without an offset it is
// the room's full surface, 4 * 3 = 12 for the ceiling.
TEST(RaumScene, FlankAreasForShiftedRooms)
{
    struct Case {
        const char *name;
        TRaumSceneInput in;
        int flank;
        long double F, f, length;
    };
    const TRaumSceneInput front = SideBySide(0, 0, -0.5L), up = SideBySide(0, 0.3L, 0), flat = SideBySide();
    const Case cases[] = {
        {"F1 is the piece in front of room 2", front, 0, 0.5L * front.a, 2.5L * 3.5L, front.a},
        {"equal heights: both ceilings", flat, 1, 4 * 3, 5 * 3.5L, flat.c},
        {"F4 is the piece under room 2", up, 3, 0.3L * up.c, 5 * 3.5L, up.c},
    };
    for (const Case &c : cases) {
        const auto values = RaumFlankValues(c.in);
        EXPECT_NEAR(double(values[c.flank].AreaR1), double(c.F), 1e-12) << c.name;
        EXPECT_NEAR(double(values[c.flank].AreaR2), double(c.f), 1e-12) << c.name;
        EXPECT_NEAR(double(values[c.flank].JunctionLength), double(c.length), 1e-12) << c.name;
    }
    const TRaumFlankParts F1 = RaumFlank(front, 0, 1);
    // The same piece as geometry: 0.1 thick, over the common height, from z = 0 back to the start
    // of room 2 at -0.5.
    ExpectBox(F1.Body, {0, 0.1L, 0, 2.5L, 0, -0.5L}, "F1 body");
}

TEST(RaumScene, ATenthOfAMillimetreShiftIsNoShiftForTheRoundedTests)
{
    // A shift of 0.04 mm lies between the two kinds of test: it is above zero by its plain sign,
    // but zero once rounded. The checks below pin which decision uses which, so changing one test
    // to the other kind shows up here.
    const TRaumSceneInput in = SideBySide(0, 0.00004L, 0);
    const TRaumFlankParts F4 = RaumFlank(in, 3, 1);
    // The plain sign chooses the piece under room 2 ...
    ExpectBox(F4.Body, {0, 0.1L, 0, 0.00004L, 0, -in.c}, "F4 body");
    // The area is only 0.00016, so the tolerance is far below it; a result of zero would not pass.
    EXPECT_NEAR(double(F4.Area), double(0.00004L * in.c), 1e-15);
    // ... while its strip is the own floor's.
    ExpectBox(F4.Strip, {-0.1L, 0, 0, 0.00004L, 0, -in.c}, "F4 strip");
    // The rounded shift is not negative: the separating wall starts at the plain shift.
    TRecordingDraw d = Render(in);
    ASSERT_FALSE(d.Of(TDrawn::Box, 0).empty());
    EXPECT_EQ(d.Of(TDrawn::Box, 0)[0].Bounds.y1, 0.00004L);
    EXPECT_NEAR(double(d.Of(TDrawn::Box, 5).front().Offset.y), 0.00004, 1e-15);
}

TEST(RaumScene, TypedAreaAndLengthReplaceTheComputedOnes)
{
    // The unit in the area labels comes from the language table, so the table has to be loaded
    // before the values are computed.
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TRaumSceneInput in = SideBySide();
    in.AreaTypedF[1] = true;
    in.AreaTextF[1] = "12.5";
    in.LengthTyped[2] = true;
    // Typed text is evaluated as an expression: 2*1.5 gives 3.0, and the label shows the result
    // with two decimals, not the text typed.
    in.LengthText[2] = "2*1.5";
    in.AreaTypedf[0] = true;
    in.AreaTextf[0] = "abc";
    const auto v = RaumFlankValues(in);
    const std::string unit = GetLngText("UNIT_[m2]");
    EXPECT_EQ(v[1].AreaR1, 12.5L);
    EXPECT_EQ(v[1].AreaLabelR1, "12.50 " + unit);
    EXPECT_EQ(v[2].JunctionLength, 3.0L);
    EXPECT_EQ(v[2].LengthLabel, "3.00 [m]");
    // Not a number: the computed area stays and the label is not changed.
    EXPECT_NEAR(double(v[0].AreaR2), 2.5 * 3.5, 1e-12);
    // The failed entry touches one side only. Room 1's side of the same flank was not typed and
    // still gets its computed 2.5 * 3 = 7.50 as text and label.
    EXPECT_EQ(v[0].AreaLabelR2, "");
    EXPECT_EQ(v[0].AreaTextR1, "7.50");
    EXPECT_EQ(v[0].AreaLabelR1, "7.50 " + unit);
    EXPECT_NE(unit.find("m"), std::string::npos);
}

TEST(RaumScene, SeparatingElementBounds)
{
    struct Case {
        const char *name;
        TRaumSceneInput in;
        TBox body;
    };
    TRaumSceneInput front = SideBySide(0, 0, -0.5L);
    // Set after the extents were computed, where c was 3.5. The wall must end at -0.5 - 3 = -3.5,
    // which shows that the scene takes c from the input and does not derive it again.
    front.c = 3;
    TRaumSceneInput strips = SideBySide();
    // Each coupling strip takes 0.1 from its edge of the wall: the height runs from 0.1 to 2.4 and
    // the length from -0.1 to -3.9. The strips themselves are drawn as four boxes in slot 23.
    strips.Coupling = {1, 1, 1, 1};
    const Case cases[] = {
        {"wall with sz -0.5 and c 3", front, {0, 0.2L, 0, 2.5L, -0.5L, -3.5L}},
        {"floor with sx 0.4", Above(0.4L), {-3, 0, -0.2L, 0, 0, -4}},
        {"floor with sx -0.4", Above(-0.4L), {-0.4L - 2.6L, -0.4L, -0.2L, 0, 0, -4}},
        {"four strips shrink the wall", strips, {0, 0.2L, 0.1L, 2.4L, -0.1L, -3.9L}},
    };
    for (const Case &c : cases) {
        TRecordingDraw d = Render(c.in);
        const auto body = d.Of(TDrawn::Box, 0);
        ASSERT_EQ(body.size(), 1u) << c.name;
        ExpectBox(body[0].Bounds, c.body, c.name);
    }
    EXPECT_EQ(Render(strips).Of(TDrawn::Box, 23).size(), 4u);

    // In special situation 0 the slab also covers the length of room 2, from z = 5 to -4. The
    // strip of F1 then lies at the far end, from 5 to 4.9, and unlike the wall above, the slab is
    // not shortened for it.
    TRaumSceneInput diagonal = Above();
    diagonal.Special = 0;
    diagonal.Coupling[0] = 1;
    TRecordingDraw d = Render(diagonal);
    ExpectBox(d.Of(TDrawn::Box, 0)[0].Bounds, {-3, 0, -0.2L, 0, 5, -4}, "diagonal slab");
    ExpectBox(d.Of(TDrawn::Box, 23)[0].Bounds, {-3, 0, -0.2L, 0, 5, 4.9L}, "diagonal strip F1");

    TRaumSceneInput light = SideBySide();
    light.TypeSE = 1;
    light.t0 = 0.12L;
    const auto leaves = Render(light).Of(TDrawn::Box, 0);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].Bounds.x2, 0.05L);
    EXPECT_EQ(leaves[1].Bounds.x1, 0.15L);
    EXPECT_EQ(leaves[1].Bounds.x2, 0.12L);
}

TEST(RaumScene, LightweightFlankGetsASecondLeafAndXJunctionAStub)
{
    TRaumSceneInput in = SideBySide();
    in.TypeF[0] = 1;
    OGLDATA_T view;
    view.XJunction[2] = true;
    TRecordingDraw d = Render(in, view);
    const auto f1 = d.Of(TDrawn::Box, 1);
    ASSERT_EQ(f1.size(), 2u);
    EXPECT_NEAR(double(f1[1].Bounds.z1 - f1[0].Bounds.z1), 0.15, 1e-12);
    const auto stub = d.Of(TDrawn::Box, 11);
    ASSERT_EQ(stub.size(), 1u);
    EXPECT_NEAR(double(stub[0].Bounds.z1), -4.1, 1e-12);
    EXPECT_NEAR(double(stub[0].Bounds.z2), -5.0, 1e-12);
}

TEST(RaumScene, EveryFlankOffDrawsOnlyTheSeparatingElement)
{
    OGLDATA_T view;
    view.ShowF.fill(false);
    view.Showf.fill(false);
    // Linings are switched on to show that they depend on their flank: with the flanks hidden no
    // lining box may remain, and the one box left is the separating element in slot 0.
    view.LiningF.fill(true);
    TRecordingDraw d = Render(SideBySide(), view);
    for (const TDrawn &b : d.Of(TDrawn::Box))
        EXPECT_EQ(b.Slot, 0);
    EXPECT_EQ(d.Of(TDrawn::Box).size(), 1u);
    view.ShowSE = false;
    EXPECT_TRUE(Render(SideBySide(), view).Of(TDrawn::Box).empty());
}

// Eight flank names less the one whose ViewBoxF flag is cleared give seven. A flank page keeps the
// two names of its own index, and the page of the separating element shows none.
TEST(RaumScene, FlankNamesOnlyOnTheGeneralPageAndTheFlanksOwnPage)
{
    TRaumSceneInput in = SideBySide();
    in.FlankNames = true;
    in.ViewBoxF[1] = false;
    EXPECT_EQ(Render(in).Texts().size(), 7u);
    in.Page = TViewPage::Flank;
    in.PageFlank = 2;
    const auto texts = Render(in).Texts();
    ASSERT_EQ(texts.size(), 2u); // F3 and f3
    EXPECT_EQ(texts[0].Color[2], 1.0f);
    in.Page = TViewPage::Element;
    EXPECT_TRUE(Render(in).Texts().empty());
}

// The outline loops come in room order, two for each room, so index 0 belongs to the hovered room
// 1 and index 2 to room 2. Hovering changes the colour and doubles the line width. FlankNames
// stays off, so the two room names are the only texts.
TEST(RaumScene, RoomOutlineAndNameAreRedWhileHovered)
{
    TRaumSceneInput in = SideBySide();
    in.BorderLines1 = in.BorderLines2 = true;
    in.Hover1 = true;
    in.Room1Name = "Wohnen";
    in.Room2Name = "Schlafen";
    TRecordingDraw d = Render(in);
    const auto loops = d.Of(TDrawn::LineLoop);
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_EQ(loops[0].Color[0], 1.0f);
    EXPECT_EQ(loops[0].Width, 2.0f);
    EXPECT_TRUE(loops[0].Stippled);
    EXPECT_EQ(loops[2].Color[0], 0.5f);
    EXPECT_EQ(loops[2].Width, 1.0f);
    const auto texts = d.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, "Wohnen");
    EXPECT_EQ(texts[0].Color[0], 1.0f);
    EXPECT_EQ(texts[1].Color[0], 0.3f);
    EXPECT_NEAR(double(texts[1].Offset.x), 0.2, 1e-12); // room 2 beyond the wall
}

// Each row changes one thing, or two, in a base case where both sources appear, so a differing
// result points to that change. For rooms side by side the tapping machine depends on flank 4, for
// rooms above each other on the separating floor; special situations 0 and 1 take away the
// loudspeaker instead.
TEST(RaumScene, SoundSourceDecisionTable)
{
    struct Case {
        const char *name;
        void (*change)(TRaumSceneInput &, OGLDATA_T &);
        bool speaker, tapping;
        int floor;
    };
    const Case cases[] = {
        {"side by side, all massive", [](TRaumSceneInput &, OGLDATA_T &) {}, true, true, 1},
        {"special situation 0", [](TRaumSceneInput &in, OGLDATA_T &) { in.Special = 0; }, false, true, 1},
        {"lightweight F4", [](TRaumSceneInput &in, OGLDATA_T &) { in.TypeF[3] = 1; }, true, false, 1},
        {"f4 not identical", [](TRaumSceneInput &in, OGLDATA_T &) { in.IdenticalF4 = false; }, true, false, 1},
        {"vertical shift", [](TRaumSceneInput &in, OGLDATA_T &) { in.VerticalShiftAtZero = false; }, true, false, 1},
        {"flank 4 off", [](TRaumSceneInput &in, OGLDATA_T &) { in.FlankOff[3] = true; }, true, false, 1},
        {"separating-element page", [](TRaumSceneInput &in, OGLDATA_T &) { in.Page = TViewPage::Element; }, true, false,
         1},
        {"flank 4 page", [](TRaumSceneInput &in, OGLDATA_T &) { in.Page = TViewPage::Flank, in.PageFlank = 3; }, true,
         true, 1},
        {"above, massive floor", [](TRaumSceneInput &in, OGLDATA_T &) { in.RoomSit = 1; }, true, true, 1},
        {"above, special 1", [](TRaumSceneInput &in, OGLDATA_T &) { in.RoomSit = 1, in.Special = 1; }, false, true, 2},
        {"above, lightweight floor", [](TRaumSceneInput &in, OGLDATA_T &) { in.RoomSit = 1, in.TypeSE = 1; }, true,
         false, 1},
    };
    for (const Case &c : cases) {
        TRaumSceneInput in = SideBySide();
        in.Speaker = true;
        OGLDATA_T view;
        c.change(in, view);
        const TRaumSource s = RaumSoundSource(in, view);
        EXPECT_EQ(s.Speaker, c.speaker) << c.name;
        EXPECT_EQ(s.TappingMachine, c.tapping) << c.name;
        // The floor is compared just where a tapping machine is expected, since it tells where
        // that machine stands.
        if (c.tapping) {
            EXPECT_EQ(s.Floor, c.floor) << c.name;
        }
        // Despite its name this flag switches both sources: once it is off, the tapping machine is
        // gone too, whatever the row changed.
        in.Speaker = false;
        EXPECT_FALSE(RaumSoundSource(in, view).Speaker || RaumSoundSource(in, view).TappingMachine) << c.name;
    }
}

// A lining on F4, the floor, lifts the loudspeaker by 0.15 from its height of 0.7. The five
// hammers are recorded with lifts of 0, 0.04, 0.08, 0.12 and 0.16, to which the test adds 0.29.
// The four boxes in slot 24 are drawn unlit, the loudspeaker lit.
TEST(RaumScene, SpeakerStandsHigherOnALiningAndHammersRiseByTheirPhases)
{
    TRaumSceneInput in = SideBySide();
    in.Speaker = true;
    OGLDATA_T view;
    TRecordingDraw plain = Render(in, view);
    view.LiningF[3] = true;
    TRecordingDraw lifted = Render(in, view);
    const auto b0 = plain.Of(TDrawn::SpeakerBody), b1 = lifted.Of(TDrawn::SpeakerBody);
    ASSERT_EQ(b0.size(), 1u);
    ASSERT_EQ(b1.size(), 1u);
    EXPECT_NEAR(double(b0[0].Offset.y), 0.7, 1e-12);
    EXPECT_NEAR(double(b1[0].Offset.y - b0[0].Offset.y), 0.15, 1e-12);
    EXPECT_TRUE(b0[0].Lit);
    const auto hammers = plain.Of(TDrawn::Hammer);
    ASSERT_EQ(hammers.size(), 5u);
    const double tops[] = {0.29, 0.33, 0.37, 0.41, 0.45};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(hammers[i].Lift + 0.29L), tops[i], 1e-12);
    EXPECT_EQ(plain.Of(TDrawn::Box, 24).size(), 4u);
    EXPECT_FALSE(plain.Of(TDrawn::Box, 24)[0].Lit);
}

// Cubes of one centimetre and of fifty metres, in both room situations. With equal rooms and no
// shift, a is the edge and each flank area in room 2 its square. The tolerances grow with the
// size, because a fixed one would be too loose for the small cube or too tight for the large one.
TEST(RaumScene, TinyAndHugeRoomsGiveFiniteGeometry)
{
    for (long double size : {0.01L, 50.0L}) {
        TRaumSceneInput in;
        in.W1 = in.H1 = in.L1 = in.W2 = in.H2 = in.L2 = size;
        for (int sit : {0, 1}) {
            in.RoomSit = sit;
            // Repeated for each situation, since a and c are stored in the input and would
            // otherwise be left from the previous round.
            RaumCommonExtents(in);
            EXPECT_NEAR(double(in.a), double(size), double(size) * 1e-12);
            for (const TRaumFlankValues &v : RaumFlankValues(in)) {
                EXPECT_TRUE(std::isfinite(double(v.AreaR1)) && v.AreaR1 > 0);
                EXPECT_NEAR(double(v.AreaR2), double(size * size), double(size * size) * 1e-9);
            }
            EXPECT_GT(Render(in).Of(TDrawn::Box).size(), 8u);
        }
    }
}
} // namespace

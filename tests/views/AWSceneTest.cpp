// The external-wall scene through the recording draw: the border box, the wall and its
// elements, the flank tables and the labels.
#include "RecordingDraw.h"
#include "SrcBA/LanguageTable.h"
#include "views/AWScene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The common starting point: a wall 4 long and 2.5 high, a room 3 deep, and situation 0 at the
// four flanks. Everything else keeps the defaults of TAWSceneInput, and the expected numbers below
// rest on some of them, such as a wall thickness of 0.2.
TAWSceneInput Wall()
{
    TAWSceneInput in;
    in.L = 4, in.W = 3, in.H = 2.5L;
    in.Situation = {0, 0, 0, 0};
    return in;
}

TRecordingDraw Render(const TAWSceneInput &in, const AW_OGLDATA_T &view = {})
{
    TRecordingDraw d;
    RenderAWScene(d, in, view);
    return d;
}

// Starts inside out, so that the first point replaces both limits. With no stippled line it stays
// at 1e9 and -1e9, which fails the comparisons instead of passing as an empty box.
struct TExtent {
    long double lo[3]{1e9, 1e9, 1e9}, hi[3]{-1e9, -1e9, -1e9};
};
TExtent StippledExtent(const TRecordingDraw &d)
{
    TExtent e;
    for (const TDrawn &l : d.Of(TDrawn::Lines))
        if (l.Stippled)
            for (const TVec3 &p : l.Points) {
                // Lines are recorded before their shift. Only the x part of the offset is added
                // here, so y and z are compared as they were drawn.
                const long double v[3] = {p.x + l.Offset.x, p.y, p.z};
                for (int k = 0; k < 3; ++k)
                    e.lo[k] = std::min(e.lo[k], v[k]), e.hi[k] = std::max(e.hi[k], v[k]);
            }
    return e;
}

// A flank in situation 3 pushes its side of the box out by 2. Flank index 1 alone lifts the top
// from 2.5 to 4.5; with the four flanks set, y starts at -2 and z runs from 2 to -6, which is the
// length 4 plus 2.
TEST(AWScene, BorderBoxGrowsTowardFlanksInSituation3)
{
    TAWSceneInput in = Wall();
    in.BorderLines = true;
    TExtent e = StippledExtent(Render(in));
    EXPECT_EQ(e.lo[0], 0);                    // from the wall's outer face ...
    EXPECT_NEAR(double(e.hi[0]), 3.2, 1e-12); // ... to W + dSE
    EXPECT_EQ(e.hi[1], 2.5L);
    in.Situation[1] = 3;
    e = StippledExtent(Render(in));
    EXPECT_EQ(e.hi[1], 4.5L);
    EXPECT_EQ(e.lo[1], 0);
    in.Situation = {3, 3, 3, 3};
    e = StippledExtent(Render(in));
    EXPECT_EQ(e.lo[1], -2);
    EXPECT_EQ(e.lo[2], -6);
    EXPECT_EQ(e.hi[2], 2);
    in.BorderLines = false;
    EXPECT_TRUE(Render(in).Texts().empty());
}

TEST(AWScene, AxesOnlyWithTheirOption)
{
    TAWSceneInput in = Wall();
    EXPECT_TRUE(Render(in).Of(TDrawn::Lines).empty());
    in.Coordinates = true;
    const TRecordingDraw d = Render(in);
    EXPECT_EQ(d.Of(TDrawn::Lines).size(), 6u);
    EXPECT_EQ(d.Texts().size(), 6u);
    EXPECT_FLOAT_EQ(d.Texts()[0].Color[0], 91 / 255.0f);
}

// An element reaches 0.01 beyond each face of the wall: from -0.21 to 0.01 for a thickness of 0.2.
// A lining moves the end on its own side by another 0.15, to -0.36 or 0.16, and leaves the other
// end where it was.
TEST(AWScene, WallElementsPassThroughTheWallAndItsLinings)
{
    TAWSceneInput in = Wall();
    // Gives a box whose y2 is 1 + 1.4 = 2.4 and whose z2 is -(0.5 + 1.2) = -1.7. The closing 0
    // places the element in the wall; the flank test further down uses 1 for the first flank.
    in.Areas = {{1, 0.5L, 1.2L, 1.4L, 0x00FF00, 0.4L, 0}};
    in.Points = {{0.2L, 2, 0.3L, 0.3L, 0xFF, 1, 0}};
    AW_OGLDATA_T view;
    struct Case {
        bool minus, plus;
        long double xo, xi;
    } cases[] = {{false, false, -0.21L, 0.01L}, {true, false, -0.36L, 0.01L}, {false, true, -0.21L, 0.16L}};
    for (const Case &c : cases) {
        view.LiningSE1 = c.minus, view.LiningSE2 = c.plus;
        const TRecordingDraw d = Render(in, view);
        const auto areas = d.Of(TDrawn::PlainBox);
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_NEAR(double(areas[0].Bounds.x1), double(c.xo), 1e-12);
        EXPECT_NEAR(double(areas[0].Bounds.x2), double(c.xi), 1e-12);
        EXPECT_EQ(areas[0].Bounds.y2, 2.4L);
        EXPECT_NEAR(double(areas[0].Bounds.z2), -1.7, 1e-12);
        // The factor is exactly 1: the area element keeps its own transparency.
        EXPECT_EQ(areas[0].Surface.Transparency, 0.4L);
        const auto points = d.Of(TDrawn::Box, -1);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].Surface.Transparency, 1.0L);
        ASSERT_EQ(d.Of(TDrawn::Reveal).size(), 2u);
        EXPECT_EQ(d.Of(TDrawn::Reveal)[0].Surface.Red, view.Colors[24].Red);
    }
}

TEST(AWScene, SelectedElementOutlineBlinksRedAndNoOutlinesAtLowFactors)
{
    TAWSceneInput in = Wall();
    in.Lines = {{2, 0.5L, 1, 0.3L, 0, 1, 0}};
    // The selection counts from 1, so this picks the single entry of Lines. While the blink is on,
    // its outline is red and 2 wide; in the off phase it returns to the ordinary colour and width
    // 1.
    in.SelectedLine = 1;
    in.BlinkOn = true;
    auto outlines = Render(in).Of(TDrawn::Lines);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_FLOAT_EQ(outlines[0].Color[0], 251 / 255.0f);
    EXPECT_EQ(outlines[0].Width, 2.0f);
    in.BlinkOn = false;
    outlines = Render(in).Of(TDrawn::Lines);
    EXPECT_FLOAT_EQ(outlines[0].Color[0], 117 / 255.0f);
    EXPECT_EQ(outlines[1].Width, 1.0f);
    in.TransparencyFactor = 0.5L;
    EXPECT_TRUE(Render(in).Of(TDrawn::Lines).empty());
}

// The thickness of 0.2 is split into two leaves of 0.05 at its faces with a gap of 0.1 between
// them. The lower edge of the outer leaf sits at 0.03 instead of 0.
TEST(AWScene, LightweightWallHasTwoLeaves)
{
    TAWSceneInput in = Wall();
    in.TypeAW = 1;
    const auto wall = Render(in).Of(TDrawn::Box, 0);
    ASSERT_EQ(wall.size(), 2u);
    EXPECT_EQ(wall[0].Bounds.x1, -0.2L);
    EXPECT_EQ(wall[0].Bounds.x2, -0.15L);
    EXPECT_EQ(wall[1].Bounds.x1, -0.05L);
    EXPECT_EQ(wall[1].Bounds.x2, 0);
    EXPECT_EQ(wall[0].Bounds.y1, 0.03L);
}

// AWFlank is asked for one flank at a time: the index counts from 0, and the last argument is true
// for the outer flank F and false for the room-side flank f. TypeF and Typef are separate settings
// for these two sides.
TEST(AWScene, FlankBoxTableRows)
{
    TAWSceneInput in = Wall();
    in.Situation[0] = 1;
    TAWFlankBoxes F1 = AWFlank(in, 0, true);
    ASSERT_EQ(F1.Body.size(), 1u);
    EXPECT_EQ(F1.Body[0].x1, -0.2L);
    EXPECT_NEAR(double(F1.Body[0].x2), 3.2, 1e-12);
    EXPECT_EQ(F1.Body[0].z1, 0.2L);
    in.TypeF[0] = 1;
    F1 = AWFlank(in, 0, true);
    ASSERT_EQ(F1.Body.size(), 2u);
    EXPECT_EQ(F1.Lining.z1, 0.23L);
    // Situation 1: the room-side flank keeps only its lining.
    EXPECT_TRUE(AWFlank(in, 0, false).Body.empty());
    EXPECT_TRUE(AWFlank(in, 0, false).HasLining);

    // This type splits the flank at df[1]: the piece from 0 to df[1] is drawn in slot 23, the rest
    // beyond it in slot 6. BodySlots runs parallel to Body, so the order of both lists matters.
    in.Typef[1] = 2;
    const TAWFlankBoxes f2 = AWFlank(in, 1, false);
    ASSERT_EQ(f2.Body.size(), 2u);
    EXPECT_EQ(f2.BodySlots, (std::vector<int>{6, 23}));
    EXPECT_EQ(f2.Body[1].x1, 0);
    EXPECT_EQ(f2.Body[1].x2, in.df[1]);
    EXPECT_EQ(f2.Body[0].x1, in.df[1]);

    in.Situation[3] = -1;
    EXPECT_TRUE(AWFlank(in, 3, true).Body.empty());
    EXPECT_FALSE(AWFlank(in, 3, true).HasLining);
}

// The element is stored in the wall's coordinates and reaches its flank by one rotation and a
// shift of dF[0]. It disappears with ShowF[0], and also when the room-side type is 3, although
// ShowF[0] is on again by then; f1's lining in slot 19 goes with it.
TEST(AWScene, FlankElementsFollowTheirFlankAndNoFlankHidesEverything)
{
    TAWSceneInput in = Wall();
    in.Situation[0] = 1;
    in.Areas = {{0.5L, 0.5L, 1, 1, 0, 1, 1}};
    AW_OGLDATA_T view;
    view.Liningf.fill(true);
    TRecordingDraw d = Render(in, view);
    ASSERT_EQ(d.Of(TDrawn::PlainBox).size(), 1u);
    EXPECT_EQ(d.Of(TDrawn::PlainBox)[0].Rotations, 1);
    EXPECT_EQ(d.Of(TDrawn::PlainBox)[0].Offset.z, in.dF[0]);
    EXPECT_EQ(d.Of(TDrawn::Box, 19).size(), 1u); // f1's lining
    view.ShowF[0] = false;
    EXPECT_TRUE(Render(in, view).Of(TDrawn::PlainBox).empty());
    view.ShowF[0] = true;
    in.Typef[0] = 3;
    d = Render(in, view);
    EXPECT_TRUE(d.Of(TDrawn::PlainBox).empty());
    EXPECT_TRUE(d.Of(TDrawn::Box, 19).empty());
}

TEST(AWScene, LabelsByPageAndViewBoxAlsoForHiddenFlanks)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TAWSceneInput in = Wall();
    in.FlankNames = true;
    in.Situation[1] = 1;
    in.LaF[1] = "62";
    in.La = "65";
    AW_OGLDATA_T view;
    // Hides the outer flanks themselves; their names must still be drawn, because labels follow
    // the page and the ViewBox flags.
    view.ShowF.fill(false);
    auto texts = Render(in, view).Texts();
    // The wall's level, four outer and three room-side flanks (f2 has none in situation 1).
    ASSERT_EQ(texts.size(), 8u);
    const auto has = [&](const std::string &t) {
        return std::any_of(texts.begin(), texts.end(), [&](const TDrawn &d) { return d.Text == t; });
    };
    EXPECT_TRUE(has("La = 65 [dB]"));
    // The outdoor level ends in front of the wall, clear of the wall's elements and labels.
    const auto level =
        std::find_if(texts.begin(), texts.end(), [](const TDrawn &d) { return d.Text == "La = 65 [dB]"; });
    // Stops the test before the iterator is dereferenced, in case the label was not drawn.
    ASSERT_NE(level, texts.end());
    EXPECT_TRUE(level->EndsAtPoint);
    EXPECT_LT(level->At.x, -in.dSE);
    EXPECT_TRUE(has(GetLngText("F2") + " : La = 62 dB"));
    EXPECT_TRUE(has(GetLngText("f4")));
    EXPECT_EQ(texts[0].Color[2], 1.0f);
    // The flank page narrows the names to index 3, and the cleared ViewBoxf[3] then takes away f4,
    // which leaves F4 beside the wall's level.
    in.Page = TViewPage::Flank;
    in.PageFlank = 3;
    in.ViewBoxf[3] = false;
    texts = Render(in, view).Texts();
    ASSERT_EQ(texts.size(), 2u); // the wall's level and F4
    EXPECT_EQ(texts[1].Text, GetLngText("F4"));
}
} // namespace

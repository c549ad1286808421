// The cross-section sketch of a massive construction: its strips as a table of layer
// kinds, and the picture drawn from them.
#include "reports/Shared/ReportSketches.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Paths.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

using F = TSketchFill;

class SectionSketches : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test compares captions
    // against a language table that did not load.
    void SetUp() override { ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok); }
};

// Thicknesses are in metres. A lining of -1 means none, 0 a board with an empty cavity, 1 or 2 a
// board with a hatched layer. Orientation 0 sets the strips side by side, 1 stacks them, and a
// side of 0 asks for no caption.
TSectionSketch Sketch(long double d1, long double d2, long double d3, int type, int first, int last, int orientation,
                      char16_t side)
{
    TSectionSketch k;
    k.FirstLayer = d1, k.Core = d2, k.LastLayer = d3, k.CoreType = type;
    k.FirstLining = first, k.LastLining = last, k.Orientation = orientation, k.Side = side;
    return k;
}

TEST_F(SectionSketches, StripsOfEachLayerKind)
{
    // Looked up once SetUp has loaded the table, so the expected captions follow the loaded
    // language and not a literal.
    const std::string side = GetLngText("RepRaumseitig"), room = GetLngText("Room 1");
    // A layer of zero thickness still has its strip, with equal start and end. An empty cavity has
    // none, yet takes the same 10 pixels as a hatched layer: after a board from 0 to 5 the next
    // strip starts at 13 in both cases.
    struct TCase {
        const char *what;
        // Thick parts are cut. A core of 0.370 m is 74 pixels and stays whole, one of 0.375 m
        // would be 75 and becomes 50 with a 10 pixel break band in its middle. An outer layer of
        // 0.030 m would be 12 pixels and becomes 10 with a band, while 0.025 m gives exactly 10
        // and has none.
        TSectionSketch sketch;
        // Fill, left, top, right, bottom, the last two exclusive. Outer layers take 400 pixels a
        // metre and the core 200, so 0.010 m gives 4 and 0.240 m gives 48. Each strip starts one
        // pixel before the previous end, so that neighbours share an outline: 0 to 4, 3 to 51, 50
        // to 54.
        std::vector<TSketchStrip> strips;
        // Text with its x and y. A caption above the strips pushes them down by 20 pixels; below
        // them it keeps a gap of 5, as with strips ending at 69 and the caption at 74.
        std::vector<TSketchCaption> captions;
    } cases[] = {
        {"upright wall, room side first with an arrow",
         Sketch(0.010L, 0.240L, 0.010L, 0, -1, -1, 0, u'L'),
         {{F::Plain, 0, 20, 4, 80}, {F::Stone, 3, 20, 51, 80}, {F::Plain, 50, 20, 54, 80}},
         {{"< " + side, 0, 0}}},
        {"the same lying, room side up",
         Sketch(0.010L, 0.240L, 0.010L, 0, -1, -1, 1, u'O'),
         {{F::Plain, 0, 20, 120, 24}, {F::Stone, 0, 23, 120, 71}, {F::Plain, 0, 70, 120, 74}},
         {{side, 0, 0}}},
        {"lying, room side down, resilient lining last",
         Sketch(0.010L, 0.240L, 0.015L, 0, -1, 1, 1, u'U'),
         {{F::Plain, 0, 0, 120, 4},
          {F::Stone, 0, 3, 120, 51},
          {F::Plain, 0, 50, 120, 56},
          {F::Hatch, 0, 55, 120, 65},
          {F::Plain, 0, 64, 120, 69}},
         {{side, 0, 74}}},
        {"board before an empty cavity",
         Sketch(0.010L, 0.100L, 0, 5, 0, -1, 0, 0),
         {{F::Plain, 0, 0, 5, 80}, {F::Plain, 13, 0, 17, 80}, {F::Concrete, 16, 0, 36, 80}, {F::Plain, 35, 0, 35, 80}},
         {}},
        {"board before a resilient layer",
         Sketch(0.010L, 0.100L, 0, 6, 2, -1, 0, 0),
         {{F::Plain, 0, 0, 5, 80},
          {F::Hatch, 4, 0, 14, 80},
          {F::Plain, 13, 0, 17, 80},
          {F::Plain, 16, 0, 36, 80},
          {F::Plain, 35, 0, 35, 80}},
         {}},
        {"empty cavity and board last",
         Sketch(0, 0.100L, 0.010L, 0, -1, 0, 0, 0),
         {{F::Plain, 0, 0, 0, 80}, {F::Stone, 0, 0, 20, 80}, {F::Plain, 19, 0, 23, 80}, {F::Plain, 31, 0, 36, 80}},
         {}},
        {"core of 0.370 m drawn true",
         Sketch(0, 0.370L, 0, -1, -1, -1, 0, 0),
         {{F::Plain, 0, 0, 0, 80}, {F::Stone, 0, 0, 74, 80}, {F::Plain, 73, 0, 73, 80}},
         {}},
        {"core of 0.375 m cut to 50 with a break band",
         Sketch(0, 0.375L, 0, 4, -1, -1, 0, 0),
         {{F::Plain, 0, 0, 0, 80}, {F::Stone, 0, 0, 50, 80}, {F::Break, 20, 0, 30, 80}, {F::Plain, 49, 0, 49, 80}},
         {}},
        {"core of 1 m and thick layers",
         Sketch(0.030L, 1.0L, 0.025L, 5, -1, -1, 1, 0),
         {{F::Plain, 0, 0, 120, 10},
          {F::Break, 0, 3, 120, 7},
          {F::Concrete, 0, 9, 120, 59},
          {F::Break, 0, 29, 120, 39},
          {F::Plain, 0, 58, 120, 68}},
         {}},
        {"the separating floor: room 1 on top without arrow",
         Sketch(0.010L, 0.200L, 0, 5, 1, -1, 1, u'T'),
         {{F::Plain, 0, 20, 120, 25},
          {F::Hatch, 0, 24, 120, 34},
          {F::Plain, 0, 33, 120, 37},
          {F::Concrete, 0, 36, 120, 76},
          {F::Plain, 0, 75, 120, 75}},
         {{room, 0, 0}}},
        {"the separating wall: room 1 at the left with an arrow",
         Sketch(0, 0.100L, 0, 6, -1, -1, 0, u'T'),
         {{F::Plain, 0, 20, 0, 80}, {F::Plain, 0, 20, 20, 80}, {F::Plain, 19, 20, 19, 80}},
         {{"< " + room, 0, 0}}},
        {"a lying sketch with the arrow letter has no caption",
         Sketch(0, 0.100L, 0, 0, -1, -1, 1, u'L'),
         {{F::Plain, 0, 0, 120, 0}, {F::Stone, 0, 0, 120, 20}, {F::Plain, 0, 19, 120, 19}},
         {}},
        {"a negative thickness steps back no further than 0",
         Sketch(-0.5L, -1.0L, 0, 0, -1, -1, 0, 0),
         {{F::Plain, 0, 0, -200, 80}, {F::Stone, 0, 0, -200, 80}, {F::Plain, 0, 0, 0, 80}},
         {}},
        {"another orientation draws no strips", Sketch(0.01L, 0.2L, 0.01L, 0, 0, 0, 2, u'U'), {}, {{side, 0, 77}}},
    };
    for (const TCase &c : cases) {
        const TSketchLayout layout = SectionSketchLayout(c.sketch);
        // Whole lists are compared, so order and number count too: a break band must follow
        // directly after the strip it cuts.
        EXPECT_EQ(layout.Strips, c.strips) << c.what;
        EXPECT_EQ(layout.Captions, c.captions) << c.what;
    }
}

TEST_F(SectionSketches, CoreFillFollowsTheWallType)
{
    const std::pair<int, F> types[] = {{-1, F::Stone},   {0, F::Stone}, {4, F::Stone},
                                       {5, F::Concrete}, {6, F::Plain}, {7, F::Plain}};
    // Without a lining the first layer is strip 0 and the core strip 1; a lining in front would
    // shift that index.
    for (const auto &[type, fill] : types)
        EXPECT_EQ(SectionSketchLayout(Sketch(0.01L, 0.2L, 0.01L, type, -1, -1, 0, 0)).Strips[1].Fill, fill) << type;
}

TEST_F(SectionSketches, PictureShowsOutlinesPatternsAndBreaks)
{
    const QImage wall = SectionSketch(Sketch(0.010L, 0.240L, 0.010L, 0, -1, -1, 0, u'L'), 130, 122);
    ASSERT_EQ(wall.size(), QSize(130, 122));
    auto at = [](const QImage &i, int x, int y) { return QColor(i.pixel(x, y)); };
    EXPECT_EQ(at(wall, 0, 20), Qt::black);  // the first layer's corner
    EXPECT_EQ(at(wall, 1, 40), Qt::white);  // inside the first layer
    EXPECT_EQ(at(wall, 3, 40), Qt::black);  // the shared outline of layer and core
    // The tile is counted from the top of the picture, not from the strips' top at 20, which would
    // put the joint at row 35.
    EXPECT_EQ(at(wall, 20, 38), Qt::black); // a joint of the stone tile (row 15 + 23)
    EXPECT_EQ(at(wall, 20, 39), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(at(wall, 20, 30), Qt::white);
    EXPECT_EQ(at(wall, 53, 79), Qt::black); // the last layer's far corner
    EXPECT_EQ(at(wall, 60, 50), Qt::white); // beyond the sketch
    EXPECT_EQ(at(wall, 5, 100), Qt::white); // below the strips

    // The board takes x 0 to 5, the hatch 4 to 14 and the empty first layer 13 to 13. The core of
    // 100 pixels is cut to 50 and runs from 12 to 62, which puts its break band at 32 to 42.
    const QImage thick = SectionSketch(Sketch(0, 0.5L, 0, 5, 2, -1, 0, 0), 130, 122);
    EXPECT_EQ(at(thick, 0, 40), Qt::black); // the board
    for (int y : {0, 40, 79})               // the break band cuts the core's outline too
        EXPECT_EQ(at(thick, 35, y), Qt::white) << y;
    bool hatched = false; // the resilient layer between x 4 and 14
    // The ranges leave out the outlines at x 4 and 13 and at y 0 and 79. One grey pixel is enough,
    // so the exact course of the hatch lines stays open.
    for (int x = 5; x < 13; ++x)
        for (int y = 1; y < 79; ++y)
            hatched = hatched || at(thick, x, y) == QColor(0x80, 0x80, 0x80);
    EXPECT_TRUE(hatched);
    bool captioned = false; // grey text in the top 20 pixels of the first sketch
    // Glyph shapes depend on the installed fonts, so any pixel that is not white counts. The scan
    // stops at row 18 because the strips start at row 20 and would satisfy it by themselves.
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 18; ++y)
            captioned = captioned || at(wall, x, y) != Qt::white;
    EXPECT_TRUE(captioned);
}

TEST_F(SectionSketches, TilesAsDrawn)
{
    const QImage stone = StoneTile(), concrete = ConcreteTile();
    ASSERT_EQ(stone.size(), QSize(18, 23));
    ASSERT_EQ(concrete.size(), QSize(10, 10));
    EXPECT_EQ(QColor(stone.pixel(7, 15)), Qt::black);
    EXPECT_EQ(QColor(stone.pixel(7, 16)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(stone.pixel(7, 14)), Qt::white);
    // Counting all dark pixels also catches stray ones, which the two single pixels checked at the
    // end would miss.
    int dark = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            dark += QColor(concrete.pixel(x, y)) == Qt::black;
    EXPECT_EQ(dark, 5 + 10); // the broken line x + y = 4 and the full one x + y = 9
    EXPECT_EQ(QColor(concrete.pixel(0, 9)), Qt::black);
    EXPECT_EQ(QColor(concrete.pixel(4, 0)), Qt::black);
}

} // namespace

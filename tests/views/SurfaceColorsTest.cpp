// Surface records: colour conversion, the fixed slots, the copy for identical flanks.
#include "views/SurfaceColors.h"

#include <gtest/gtest.h>

namespace {
// The double nearest to 1/255, as the conversion uses it.
const long double Share = 0.00392156862745098;
// The low byte is red: 0x00FF8000 gives red 0x00, green 0x80 = 128 and blue 0xFF = 255 shares. The
// comparisons are exact, so Share must be the same constant the conversion multiplies by.
TEST(SurfaceColors, ColourBytesBecomeSharesOfTheDoubleNearestToOneOver255)
{
    COLOR_T c;
    SetColorRecord(c, 0x00FF8000, 0.7L, 0.05L, "brick.jpg", "1500");
    EXPECT_EQ(c.Red, 0.0L);
    EXPECT_EQ(c.Green, 128 * Share);
    EXPECT_EQ(c.Blue, 255 * Share);
    // 255 shares fall just short of 1 in long double, so a conversion that divided by 255 would
    // fail here.
    EXPECT_LT(c.Blue, 1.0L);
    EXPECT_EQ(c.Transparency, 0.7L);
    EXPECT_EQ(c.Brightness, 0.05L);
    EXPECT_EQ(c.TextureName, "brick.jpg");
    EXPECT_EQ(c.Zoom, 1500);
}

// A prefix of 0x, x or $ selects hexadecimal, and outer blanks are ignored. Empty text or a stray
// character gives -1 rather than the part read so far, so 12a is not 12.
TEST(SurfaceColors, ColourTextsAreDecimalOrHexadecimal)
{
    const struct {
        const char *text;
        int value;
    } cases[] = {{"10768896", 10768896},
                 {"0x00838383", 0x838383},
                 {"x00FF", 255},
                 {"$10", 16},
                 {" 35466 ", 35466},
                 {"", -1},
                 {"12a", -1},
                 {"0xG1", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(ParseColorText(c.text), c.value) << c.text;
}

TEST(SurfaceColors, FixedSlotsSurviveRefillsAndDifferByEditor)
{
    TSurfaceChoices choices;
    choices.Color.fill(0x00112233);
    for (TViewKind kind : {TViewKind::RoomSituation, TViewKind::ExternalWall}) {
        std::array<COLOR_T, SurfaceCount> colors;
        colors[0].TexID = 7;
        colors[0].ReportTexID = 8;
        // The second pass refills the same records: values that follow the factor must change to
        // 0.9 while the texture ids set above stay.
        for (long double factor : {0.3L, 0.9L}) {
            UpdateSurfaceColors(kind, colors, choices, factor, 0.02L);
            EXPECT_EQ(colors[9].Green, 61 * Share);
            EXPECT_EQ(colors[12].Blue, 121 * Share);
            EXPECT_EQ(colors[0].TexID, 7u);
            EXPECT_EQ(colors[0].ReportTexID, 8u);
            EXPECT_EQ(colors[13].Red, 0x33 * Share);
            EXPECT_EQ(colors[22].Transparency, factor);
            if (kind == TViewKind::RoomSituation) {
                EXPECT_EQ(colors[23].Red, 243 * Share);
                EXPECT_EQ(colors[24].Transparency, 10.0L); // the tapping machine stays opaque
                EXPECT_EQ(colors[24].Brightness, 0.05L);
            } else {
                EXPECT_EQ(colors[23].Green, 255 * Share);
                EXPECT_EQ(colors[24].Transparency, factor);
            }
        }
    }
}

// What the target keeps are its own two texture ids, 11 and 12; the picture name, zoom and colours
// come from the source.
TEST(SurfaceColors, CopyKeepsTheTargetsTextureNames)
{
    COLOR_T source, target;
    SetColorRecord(source, 0x0000FF, 1, 0, "wood.jpg", "2000");
    source.DialogColor = 0x0000FF;
    source.TexID = 3;
    target.TexID = 11;
    target.ReportTexID = 12;
    CopyTextureSelection(source, target);
    EXPECT_EQ(target.TextureName, "wood.jpg");
    EXPECT_EQ(target.Zoom, 2000);
    EXPECT_EQ(target.Red, source.Red);
    EXPECT_EQ(target.DialogColor, 0x0000FF);
    EXPECT_EQ(target.TexID, 11u);
    EXPECT_EQ(target.ReportTexID, 12u);
}
} // namespace

#include "views/TexturePictures.h"

namespace {
TEST(TexturePictures, TheShippedPicturesAreAllOffered)
{
    const std::vector<std::string> expected{"brick.jpg",   "concrete.jpg", "glass.jpg",
                                            "plaster.jpg", "tiles.jpg",    "wood.jpg"};
    EXPECT_EQ(ListTexturePictures(std::string(SONITUS_BIN_DIR) + "/Images"), expected);
}

TEST(TexturePictures, ThumbnailsThreePerRowKeepingTheirProportions)
{
    // Cells are 63 apart (55 plus a gap of 8) and start at 8, so index 6 is row 2, column 0, at
    // top 8 + 2 * 63 = 134. The longer side becomes 55 and the other is cut to a whole number: 55
    // * 256 / 512 = 27.5 gives 27.
    EXPECT_EQ(ThumbnailPlace(6, 64, 64), (TThumbnail{8, 134, 55, 55}));
    EXPECT_EQ(ThumbnailPlace(1, 512, 256), (TThumbnail{71, 8, 55, 27}));
    EXPECT_EQ(ThumbnailPlace(5, 100, 300), (TThumbnail{134, 71, 18, 55}));
}
} // namespace

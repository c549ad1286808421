// Off-screen pictures under Mesa: colour, blending and shades by pixels, textures,
// the font, the bitmap file and the clipboard, and the room-situation scene.
#include "GLTestSupport.h"
#include "views/RaumScene.h"
#include "views/TextureCache.h"
#include "views/ViewCamera.h"
#include "views/ViewPicture.h"

#include <QClipboard>
#include <fstream>
#include <unistd.h>
#include <QGuiApplication>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Each picture from the Picture helper has this size. Both numbers are even, so W / 2 = 100 and H
// / 2 = 75 name the pixel just right of and below the exact middle. A bitmap with 4 bytes per
// pixel takes 4 * 200 * 150 = 120000 bytes of pixels, with no row padding to allow for.
constexpr int W = 200, H = 150;

// Only entry 0 is filled, so a body passed to Picture should draw with colors[0]. Brightness comes
// before transparency here, while SetColorRecord takes them the other way round. The colour number
// holds red in its lowest byte: 0x0000FF is red and 0x00FF00 is green. A transparency of 1 is
// opaque.
std::array<COLOR_T, SurfaceCount> Colors(int color, long double brightness, long double transparency,
                                         const std::string &texture = NoTexture)
{
    std::array<COLOR_T, SurfaceCount> colors;
    SetColorRecord(colors[0], color, transparency, brightness, texture, "1000");
    return colors;
}

// The body runs between BeginScene, with a default camera, and EndScene, so it must call neither
// itself. The array is taken by reference because rendering can write texture numbers into it,
// which the texture test reads afterwards. A body has to draw from the same array that it passes
// here.
QImage Picture(std::array<COLOR_T, SurfaceCount> &colors, const std::function<void(TSceneDraw &)> &body)
{
    std::string error;
    QImage image = RenderViewPicture(
        TViewKind::ExternalWall, W, H, colors,
        [&](TSceneDraw &d) {
            d.BeginScene({});
            body(d);
            d.EndScene();
        },
        &error);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns an image. After a failure the caller still gets the image, which may
    // be null.
    EXPECT_EQ(error, "");
    EXPECT_EQ(image.size(), QSize(W, H));
    return image;
}

// The tolerance applies to each channel by itself. Shades such as 0.5 * 255 = 127.5 fall between
// two whole values, and the renderer may round either way.
void ExpectNear(QColor got, QColor want, int tolerance, const char *what)
{
    EXPECT_NEAR(got.red(), want.red(), tolerance) << what;
    EXPECT_NEAR(got.green(), want.green(), tolerance) << what;
    EXPECT_NEAR(got.blue(), want.blue(), tolerance) << what;
}

// Visits each pixel once; a true result of the test adds 1 and a false one adds 0. An empty image
// gives 0.
int Count(const QImage &image, const std::function<bool(QColor)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}

// The box spans -1 to 1 in x and y, so under the default camera it covers the middle pixel and
// leaves the corners free. Its face of 2 by 2 is also large enough to take a texture, unlike the
// 0.3 wide box in the texture test.
const TBox FacingBox{-1, 1, -1, 1, 0.5L, -0.5L}; // its z1 face looks at the eye

TEST(ViewPictureGL, ColourBrightnessAndBlendingByPixels)
{
    // The expected values follow from the arithmetic. Brightness 0.05 adds 0.05 * 255 = 12.75,
    // about 13, to green and blue, while red is already full. Transparency 0.5 mixes half red with
    // half white: red stays 255, green and blue become 127.5, about 128.
    const struct {
        const char *name;
        long double brightness, transparency;
        QColor centre;
    } cases[] = {{"plain red", 0, 1, {255, 0, 0}},
                 {"one shade of 0.05", 0.05L, 1, {255, 13, 13}},
                 {"half transparent over white", 0, 0.5L, {255, 128, 128}}};
    for (const auto &c : cases) {
        auto colors = Colors(0x0000FF, c.brightness, c.transparency);
        const QImage image = Picture(colors, [&](TSceneDraw &d) { d.Box(FacingBox, colors[0], 0); });
        ExpectNear(image.pixelColor(W / 2, H / 2), c.centre, 2, c.name);
        // The corner must be exactly white, without tolerance, so neither the shade nor the
        // blending of the box may change the background.
        EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 255, 255)) << c.name;
    }
}

TEST(ViewPictureGL, UpIsUpAndRightIsRight)
{
    auto colors = Colors(0x0000FF, 0, 1);
    // The box lies only in the quadrant of positive x and y, starting 0.5 away from both axes, so
    // each of the three probes can belong to one side only.
    const QImage image = Picture(colors, [&](TSceneDraw &d) { d.Box({0.5L, 2, 0.5L, 2, 0.5L, -0.5L}, colors[0], 0); });
    // Image rows count downwards, so H / 2 - 20 is above the middle. A picture read back upside
    // down would show red at H / 2 + 20 instead, and a mirrored one at W / 2 - 20; the next two
    // checks catch these.
    EXPECT_EQ(image.pixelColor(W / 2 + 20, H / 2 - 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(W / 2 - 20, H / 2 - 20), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(W / 2 + 20, H / 2 + 20), QColor(255, 255, 255));
}

TEST(ViewPictureGL, TexturesReplaceTheColourOnLargeFacesOnly)
{
    // The folder belongs to the report side's cache, not to this test's pictures, so it is set
    // before the first rendering and reset at the end. Otherwise later tests in this process would
    // look for their textures in the fixtures.
    TTextureCache::Of(TGLSide::Report).SetFolder(std::string(SONITUS_FIXTURES_DIR) + "/views");
    // The red colour and the blue texture file make the source of a pixel obvious. The brightness
    // of 0.1 serves the second picture, where it has to show on the plain colour.
    auto colors = Colors(0x0000FF, 0.1L, 1, "blue16.jpg");
    QImage image = Picture(colors, [&](TSceneDraw &d) { d.Box(FacingBox, colors[0], 0); });
    // A texture number of 0 means that none was loaded; the pixel checks below would then say
    // nothing about texturing, so the test stops here.
    ASSERT_NE(colors[0].ReportTexID, 0u);
    // With a tolerance of 4, the texture must appear without the brightness: adding 0.1 * 255 =
    // 25.5 to red and green would fail.
    ExpectNear(image.pixelColor(W / 2, H / 2), {0, 0, 255}, 4, "textured");
    // The same record is drawn again with its texture number still set, so only the width of 0.3
    // can make the face fall back to its colour. Brightness 0.1 then gives 25.5, about 26, in
    // green and blue.
    image = Picture(colors, [&](TSceneDraw &d) { d.Box({-0.15L, 0.15L, -1, 1, 0.5L, -0.5L}, colors[0], 0); });
    ExpectNear(image.pixelColor(W / 2, H / 2), {255, 26, 26}, 2, "0.3 m wide: colour");
    auto plain = Colors(0x0000FF, 0, 1);
    image = Picture(plain, [&](TSceneDraw &d) { d.Box(FacingBox, plain[0], 0); });
    // A record without a texture must keep the number 0 even though textured faces were drawn just
    // before, and its face must show the record's own red.
    EXPECT_EQ(plain[0].ReportTexID, 0u);
    ExpectNear(image.pixelColor(W / 2, H / 2), {255, 0, 0}, 2, "no texture: colour, not black");
    TTextureCache::Of(TGLSide::Report).SetFolder({});
}

TEST(ViewPictureGL, TextDrawsInTheCurrentColourOnlyWhenItsAnchorIsInView)
{
    auto colors = Colors(0, 0, 1);
    // Only pure blue counts. Edge pixels blended with the white background are left out, so the
    // limits below are low compared with the size of a text.
    auto blue = [](QColor c) { return c == QColor(0, 0, 255); };
    // The escapes are UTF-8 bytes: C2 B2 is a superscript two and C3 A9 is an e with acute accent.
    // They check that two-byte characters reach the font as well as plain ASCII does.
    for (const char *text : {"La = 55 [dB]", "\xC2\xB2", "Flanc f\xC3\xA9"}) {
        const QImage image = Picture(colors, [&](TSceneDraw &d) {
            d.Color(0, 0, 1);
            d.Text({0, 0, 0}, text);
        });
        EXPECT_GT(Count(image, blue), 3) << text;
    }
    // The anchor lies 100 units to the right, outside the view, so the whole text has to be
    // dropped rather than drawn at some leftover position.
    const QImage outside = Picture(colors, [&](TSceneDraw &d) {
        d.Color(0, 0, 1);
        d.Text({100, 0, 0}, "far away");
    });
    EXPECT_EQ(Count(outside, blue), 0);
}

// A text drawn to end at a point stands wholly left of it, as a plain text stands right.
TEST(ViewPictureGL, ATextEndingAtItsPointRunsToTheLeftOfIt)
{
    auto colors = Colors(0, 0, 1);
    // Returns the blue pixels left and right of the anchor's column. The origin falls in the
    // middle of the picture, and column W / 2 itself counts as right, so a text starting there has
    // nothing on its left.
    const auto blueLeftAndRight = [](const QImage &image) {
        std::pair<int, int> n{0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 0, 255))
                    ++(x < W / 2 ? n.first : n.second);
        return n;
    };
    // Both calls use the same string, colour and anchor, so the two counts can differ only through
    // the side on which the text is placed.
    const auto draw = [&](bool endingAt) {
        return blueLeftAndRight(Picture(colors, [&](TSceneDraw &d) {
            d.Color(0, 0, 1);
            endingAt ? d.TextEndingAt({0, 0, 0}, "La = 70 [dB]") : d.Text({0, 0, 0}, "La = 70 [dB]");
        }));
    };
    const auto [plainLeft, plainRight] = draw(false);
    const auto [endingLeft, endingRight] = draw(true);
    EXPECT_EQ(plainLeft, 0);
    // Without this lower limit the equality at the end would also hold for two empty pictures, 0
    // against 0.
    EXPECT_GT(plainRight, 20);
    EXPECT_EQ(endingRight, 0);
    // Equal counts mean that the text is moved by its full width with the same glyph pixels, and
    // that neither half of the picture cuts it off.
    EXPECT_EQ(endingLeft, plainRight);
}

TEST(ViewPictureGL, BitmapFileAndClipboard)
{
    auto colors = Colors(0x00FF00, 0, 1);
    const QImage image = Picture(colors, [&](TSceneDraw &d) { d.Box(FacingBox, colors[0], 0); });
    // The name contains the process number, so programs running at the same time do not overwrite
    // each other's picture.
    const std::string path = ViewPictureFile();
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find(std::to_string(::getpid())), std::string::npos);
    // The flag true writes the file; false, further down, uses the clipboard.
    ASSERT_TRUE(DeliverViewPicture(image, true, path));
    // The stream lives in its own block, so the file is closed before the test reads it again and
    // later expects it to be removed.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Reads four bytes, lowest first, as bitmap headers store them. Each goes through uint8_t
    // because a plain char may be negative and would fill the upper bits. Example: the file size
    // 120054 is 0x0001D4F6 and is stored as F6 D4 01 00.
    auto u32 = [&](std::size_t at) {
        return unsigned(uint8_t(bytes[at])) | unsigned(uint8_t(bytes[at + 1])) << 8 |
               unsigned(uint8_t(bytes[at + 2])) << 16 | unsigned(uint8_t(bytes[at + 3])) << 24;
    };
    // The size is 14 bytes of file header, 40 bytes of info header and the pixels: 54 + 120000 =
    // 120054. This has to be an ASSERT, because the reads below index into the bytes without
    // checking their length.
    ASSERT_EQ(bytes.size(), 54u + 4 * W * H);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 54u + 4 * W * H);
    // The offset of the pixels directly follows both headers, so there is no colour table between
    // them.
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(18), unsigned(W));
    EXPECT_EQ(u32(22), unsigned(H)); // positive: bottom-up
    // Bits per pixel; 32 bits make each row 800 bytes, a multiple of four, so no padding enters
    // the position worked out below.
    EXPECT_EQ(uint8_t(bytes[28]), 32);
    EXPECT_EQ(u32(30), 0u); // BI_RGB
    // Pixel (x, y) of the picture sits in row H - 1 - y of the file.
    const QColor centre = image.pixelColor(W / 2, 10);
    // Picture row 10 is file row 150 - 1 - 10 = 139, so the pixel starts at 54 + 4 * (139 * 200 +
    // 100) = 111654. The bytes there are blue, green, red, hence the reversed indices in the next
    // line.
    const std::size_t at = 54 + 4 * (std::size_t(H - 1 - 10) * W + W / 2);
    EXPECT_EQ(QColor(uint8_t(bytes[at + 2]), uint8_t(bytes[at + 1]), uint8_t(bytes[at])), centre);
    // Loading the file through Qt checks the headers and row order with a second reader,
    // independent of the byte positions above.
    const QImage back(QString::fromStdString(path));
    EXPECT_EQ(back.pixelColor(W / 2, H / 2), image.pixelColor(W / 2, H / 2));

    // Delivery to the clipboard also removes the file written earlier at this path, so an old
    // picture is not left beside the new one.
    ASSERT_TRUE(DeliverViewPicture(image, false, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(W, H));
}

TEST(ViewPictureGL, AnEmptyViewGivesNoPictureAndSaysWhy)
{
    // A width of 0 must give a null image and fill in the error text. The drawing body is empty,
    // as nothing in this test depends on a scene.
    std::array<COLOR_T, SurfaceCount> colors;
    std::string error;
    EXPECT_TRUE(RenderViewPicture(
                    TViewKind::RoomSituation, 0, 100, colors, [](TSceneDraw &) {}, &error)
                    .isNull());
    EXPECT_FALSE(error.empty());
    // The writer has to refuse a null image by itself, since callers can hand it the result of a
    // failed rendering.
    EXPECT_FALSE(WriteViewBitmap(ViewPictureFile(), QImage()));
}

// Renders the room scene with the camera and colours held in view. The colours go to
// RenderViewPicture and, through view, to the scene, so both work on the same records. The size
// 468 x 460 is also what the view frame test expects for the panel of the default layout. An error
// is reported here, so callers need not check for one.
QImage RoomPicture(const TRaumSceneInput &in, OGLDATA_T &view)
{
    std::string error;
    QImage image = RenderViewPicture(
        TViewKind::RoomSituation, 468, 460, view.Colors, [&](TSceneDraw &d) { RenderRaumScene(d, in, view); }, &error);
    EXPECT_EQ(error, "");
    return image;
}

TEST(ViewPictureGL, TheLoudspeakerIsLitAndTheHammersMove)
{
    TRaumSceneInput in;
    RaumCommonExtents(in);
    OGLDATA_T view;
    TSurfaceChoices choices;
    // One grey for all surfaces keeps them distinct from the white background, which the count of
    // lit pixels below relies on.
    choices.Color.fill(0x00C0C0C0);
    UpdateSurfaceColors(TViewKind::RoomSituation, view.Colors, choices, 0.7L, 0.05L);
    view.Camera = StartCamera(TViewKind::RoomSituation, true);
    // The two pictures share room, colours and camera and differ only in the Speaker flag, so each
    // pixel that differs comes from the loudspeaker.
    const QImage without = RoomPicture(in, view);
    in.Speaker = true;
    const QImage with = RoomPicture(in, view);
    int changed = 0, lit = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++changed;
                const QColor c = with.pixelColor(x, y);
                // A changed pixel counts as lit when it is neither background white nor nearly
                // black. A model drawn without light would come out dark and fail here.
                lit += c != QColor(255, 255, 255) && c.red() > 10;
            }
    EXPECT_GT(changed, 200);
    // More than half of the changed pixels must be lit: with 400 changed, at least 201. Dark parts
    // of the model are therefore allowed.
    EXPECT_GT(lit, changed / 2);
    // The speaker stays switched on, so a difference from the earlier picture can come only from
    // the five hammer positions.
    in.Hammers = {0.1L, 0.1L, 0.1L, 0.1L, 0.1L};
    EXPECT_NE(RoomPicture(in, view), with);
}

TEST(ViewPictureGL, TinyAndHugeRoomsRenderWithoutErrors)
{
    // The two sizes are far apart, 1 cm and 50 m on each edge, to reach the limits of the scene's
    // geometry.
    for (long double size : {0.01L, 50.0L}) {
        TRaumSceneInput in;
        in.W1 = in.H1 = in.L1 = in.W2 = in.H2 = in.L2 = size;
        // All optional parts are switched on together, so labels and lines are also laid out at
        // both extreme sizes.
        in.Coordinates = in.BorderLines1 = in.BorderLines2 = in.FlankNames = in.Speaker = true;
        // Called once the dimensions are set and before rendering; calling it earlier would work
        // with the default dimensions.
        RaumCommonExtents(in);
        // No colours or start camera are set here, so the scene also has to render from a default
        // record. RoomPicture checks that no error is reported; below only the size is left to
        // compare.
        OGLDATA_T view;
        const QImage image = RoomPicture(in, view);
        EXPECT_EQ(image.size(), QSize(468, 460));
    }
}
} // namespace

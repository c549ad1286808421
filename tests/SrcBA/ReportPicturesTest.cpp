// The report logo's placement and the bilinear resampling of bitmaps.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportPictures.h"
#include "SrcBA/UProjectData.h"
#include "TestFolders.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/base/Files.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Gives each test a 120 x 30 picture file of its own and a project with the logo at 10, 5.
// LoadReportLogo takes no project, so the position reaches it through the global
// CurrentProjectData; a test changes it by writing to Project before the load.
class ReportLogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestFolder("logo");
        Logo = Dir + "/logo.png";
        QImage picture(120, 30, QImage::Format_RGB888);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(QString::fromStdString(Logo)));
        Project.LOGOPOS_L = "10";
        Project.LOGOPOS_T = "5";
        CurrentProjectData = &Project;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, which is destroyed after the test; left
        // set, it would dangle into the next one.
        CurrentProjectData = nullptr;
        RemoveTestFolder(Dir);
    }

    std::string Dir, Logo;
    TProjectData Project;
    TImage Image{nullptr};
    TMessageBoxScript Boxes;
};

} // namespace

TEST_F(ReportLogo, IsPlacedByTheProjectsLogoPositionAndScale)
{
    LoadReportLogo(Logo, &Image, 1.5);
    EXPECT_TRUE(Image.Visible);
    // The position is multiplied by the scale: 10 * 1.5 = 15 and 5 * 1.5 = 7.5.
    EXPECT_EQ(Image.Left, 15);
    EXPECT_EQ(Image.Top, 7); // 7.5 truncated
    // 120 x 30 in the room of 830 x 55 left by the position: its height fills it.
    EXPECT_EQ(Image.Width, 220);
    // The height gives the smaller factor: 55 / 30 = 1.833 against 830 / 120 = 6.9, and 120 *
    // 1.833 = 220. The scale of 1.5 moves the logo but enters neither its room nor its size.
    EXPECT_EQ(Image.Height, 55);
    // Only the control is fitted to the room; the picture in it keeps its own pixels.
    EXPECT_EQ(Image.Picture->Width(), 120);
    EXPECT_EQ(Boxes.Count(), 0);
}

TEST_F(ReportLogo, KeepsItsShapeInTheLogoArea)
{
    Project.LOGOPOS_L = "0";
    Project.LOGOPOS_T = "0";
    const struct {
        // At position 0, 0 the room is 840 x 60 and the factor is the smaller of 840 / W and 60 /
        // H. 300 x 40 takes 1.5 and gives 450 x 60; 6000 x 400 takes 0.14 and gives 840 x 56.
        // Small pictures are enlarged too: 10 x 10 takes 6.
        int W, H, ShownW, ShownH;
    } cases[] = {{300, 40, 450, 60}, {40, 300, 8, 60}, {6000, 400, 840, 56}, {840, 60, 840, 60}, {10, 10, 60, 60}};
    for (const auto &c : cases) {
        QImage picture(c.W, c.H, QImage::Format_RGB888);
        picture.fill(Qt::red);
        // Each case overwrites the same path, so a picture remembered from an earlier load would
        // show up as a wrong size.
        ASSERT_TRUE(picture.save(QString::fromStdString(Logo)));
        LoadReportLogo(Logo, &Image, 1.0);
        EXPECT_TRUE(Image.Visible) << c.W << "x" << c.H;
        EXPECT_EQ(Image.Width, c.ShownW) << c.W << "x" << c.H;
        EXPECT_EQ(Image.Height, c.ShownH) << c.W << "x" << c.H;
    }
}

TEST_F(ReportLogo, NoFileHidesTheImageWithoutAMessage)
{
    // Set beforehand, so that the hidden state below is the work of the call.
    Image.Visible = true;
    LoadReportLogo("", &Image, 1.0);
    EXPECT_FALSE(Image.Visible);
    LoadReportLogo(Dir + "/none.png", &Image, 1.0);
    EXPECT_FALSE(Image.Visible);
    EXPECT_EQ(Boxes.Count(), 0);
}

TEST_F(ReportLogo, AnUnreadablePictureOrPositionShowsTheBoxAndStaysHidden)
{
    const std::string broken = Dir + "/broken.png";
    ASSERT_TRUE(WriteFileAtomic(broken, "this is no picture"));
    struct Case {
        std::string path, left;
    };
    // One fault at a time: a file that is no picture with a good position, then a good picture
    // with a position that is no number. Both give the same box, which names the picture's path
    // even when the position is at fault.
    const Case cases[] = {{broken, "10"}, {Logo, "ten"}};
    for (const Case &c : cases) {
        Project.LOGOPOS_L = c.left;
        LoadReportLogo(c.path, &Image, 1.0);
        EXPECT_FALSE(Image.Visible) << c.left;
        // Stops the test here when no box came, as the lines below look into the last one.
        ASSERT_EQ(Boxes.Count(), 1) << c.left;
        EXPECT_EQ(Boxes.Last().Caption, GetLngText("Load Logo"));
        EXPECT_EQ(Boxes.Last().Text, "\n\n" + GetLngText("Can_not_load_logo") + "\n\n " + c.path);
        EXPECT_EQ(Boxes.Last().Flags, MB_ICONERROR);
        // Emptied so that the next case counts from zero again.
        Boxes.Clear();
    }
}

TEST_F(ReportLogo, APositionBeyondTheLogoAreaLeavesItHidden)
{
    // A left of 840 leaves a width of exactly 0 and 900 a negative one; below, a top of 61 passes
    // the height of 60. Having no room is no error, so no box appears.
    for (const char *left : {"840", "900"}) {
        Project.LOGOPOS_L = left;
        LoadReportLogo(Logo, &Image, 1.0);
        EXPECT_FALSE(Image.Visible) << left;
    }
    Project.LOGOPOS_L = "0";
    Project.LOGOPOS_T = "61";
    LoadReportLogo(Logo, &Image, 1.0);
    EXPECT_FALSE(Image.Visible);
    EXPECT_EQ(Boxes.Count(), 0);
}

namespace {

// Makes a picture one pixel high from red values. Green is 255 minus red and blue is always 7, so
// channels that were swapped or mixed would be noticed.
QImage Row(std::initializer_list<int> reds)
{
    QImage image(int(reds.size()), 1, QImage::Format_RGB888);
    int x = 0;
    for (int r : reds)
        image.setPixelColor(x++, 0, QColor(r, 255 - r, 7));
    return image;
}

// Gives the red values row by row from the top, so a single column comes out from top to bottom.
std::vector<int> Reds(const QImage &image)
{
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixelColor(x, y).red());
    return out;
}

} // namespace

TEST(ResizeBitmapBilinear, EqualSizesCopyTheBytes)
{
    // Five pixels take 15 bytes, and QImage pads each row to 16. A copy that took the rows as
    // packed would shift the second and third.
    QImage source(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixelColor(x, y, QColor(x * 40, y * 70, (x + y) * 20));
    QImage destination(5, 3, QImage::Format_RGB888);
    ResizeBitmapBilinear(source, destination);
    EXPECT_EQ(destination, source);
}

TEST(ResizeBitmapBilinear, KnownValuesAlongARowAndDownAColumn)
{
    struct Case {
        QImage source;
        int width, height;
        std::vector<int> reds;
    };
    QImage column(1, 2, QImage::Format_RGB888);
    column.setPixelColor(0, 0, QColor(0, 0, 0));
    column.setPixelColor(0, 1, QColor(200, 0, 0));
    // Target pixel i samples the source at i * source size / target size, and beyond the last
    // source pixel that pixel is repeated. Two pixels on four give the positions 0, 0.5, 1 and
    // 1.5, hence 0, 100, 200 and again 200. The column case runs the same numbers through the
    // vertical direction.
    const Case cases[] = {
        {Row({0, 200}), 4, 1, {0, 100, 200, 200}}, // 16.16 steps of one half
        {Row({0, 90, 180, 255}), 2, 1, {0, 180}},  // shrinking picks every second
        {Row({0, 255}), 3, 1, {0, 169, 255}},      // step 43690/65536: 255 * 0.6667 rounded down
        {column, 1, 4, {0, 100, 200, 200}},
    };
    for (const Case &c : cases) {
        QImage destination(c.width, c.height, QImage::Format_RGB888);
        ResizeBitmapBilinear(c.source, destination);
        EXPECT_EQ(Reds(destination), c.reds) << c.width << "x" << c.height;
    }
    // The channels are blended apart: green runs the other way.
    QImage destination(4, 1, QImage::Format_RGB888);
    ResizeBitmapBilinear(Row({0, 200}), destination);
    // Halfway between the two pixels: red (0 + 200) / 2 = 100, green (255 + 55) / 2 = 155, and
    // blue stays 7.
    EXPECT_EQ(destination.pixelColor(1, 0), QColor(100, 155, 7));
}

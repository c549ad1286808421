// The texture caches of both sides under Mesa: size gate, caching of refusals, the
// loader's refusals, and loads with no or the other side's context current.
#include "GLTestSupport.h"
#include "platform/GLContext.h"
#include "views/GLSides.h"
#include "views/JpegInfo.h"
#include "views/TextureCache.h"
#include "views/TexturePictures.h"

#include <GL/gl.h>
#include <QOpenGLContext>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
struct TCountingLoader : TTextureLoader {
    int Sizes = 0, Uploads = 0;
    bool PictureSize(const std::string &path, int &w, int &h) override
    {
        ++Sizes;
        return TTextureLoader::PictureSize(path, w, h);
    }
    unsigned Upload(const std::string &path, std::string &error) override
    {
        ++Uploads;
        return TTextureLoader::Upload(path, error);
    }
};

class TextureCacheGL : public ::testing::Test {
protected:
    std::string Folder = MakeTestFolder("textures");
    TCountingLoader Loader;
    std::vector<std::string> Trace;
    TTextureCache Cache{TGLSide::Window, &Loader, Folder};
    void SetUp() override
    {
        Cache.Trace = [this](std::string_view line) { Trace.emplace_back(line); };
        // Nothing current: every load has to find its own context.
        if (QOpenGLContext *c = QOpenGLContext::currentContext())
            c->doneCurrent();
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::string Path(const std::string &name) const { return Folder + "/" + name; }
};

TEST_F(TextureCacheGL, TheSoftwareRendererGivesACompatibilityContext)
{
    TOffscreenGL gl;
    ASSERT_TRUE(gl.Create(8, 8)) << "no OpenGL";
    const std::string version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
    EXPECT_NE(version.find("Mesa"), std::string::npos) << version;
    EXPECT_NE(gl.Context()->format().profile(), QSurfaceFormat::CoreProfile);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D) == GL_FALSE);
}

TEST_F(TextureCacheGL, SizeGateAndCachedRefusals)
{
    const struct {
        const char *name;
        int w, h;
        bool usable;
    } cases[] = {{"16.jpg", 16, 16, true},    {"512.jpg", 512, 512, true}, {"15.jpg", 15, 16, false},
                 {"513.jpg", 16, 513, false}, {"1x1.jpg", 1, 1, false},    {"300x200.jpg", 300, 200, true}};
    for (const auto &c : cases) {
        WriteJpeg(Path(c.name), c.w, c.h, Qt::red);
        const int uploads = Loader.Uploads;
        const unsigned id = Cache.Load(c.name);
        EXPECT_EQ(id != 0, c.usable) << c.name;
        EXPECT_EQ(Loader.Uploads - uploads, c.usable ? 1 : 0) << c.name;
        // The second request touches neither the disk nor the loader.
        const int sizes = Loader.Sizes;
        EXPECT_EQ(Cache.Load(c.name), id) << c.name;
        EXPECT_EQ(Loader.Sizes, sizes) << c.name;
    }
    EXPECT_EQ(Cache.Entries().size(), std::size(cases));
}

TEST_F(TextureCacheGL, BadFilesGiveZeroAndNothingCrashes)
{
    const std::string fixtures = std::string(SONITUS_FIXTURES_DIR) + "/views/";
    std::filesystem::copy_file(fixtures + "progressive.jpg", Path("progressive.jpg"));
    std::filesystem::copy_file(fixtures + "cmyk.jpg", Path("cmyk.jpg"));
    WriteBytes(Path("text.jpg"), "not a picture at all");
    WriteBytes(Path("cut.jpg"), "\xFF\xD8\xFF");
    WriteBytes(Path("huge.jpg"), JpegHeaderOnly(20000, 20000));
    for (const char *name : {"progressive.jpg", "cmyk.jpg", "text.jpg", "cut.jpg", "huge.jpg"}) {
        EXPECT_EQ(Cache.Load(name), 0u) << name;
        EXPECT_EQ(Cache.Load(name), 0u) << name;
    }
    // Only the two the decoder was asked about reached it; the others failed on their header.
    EXPECT_EQ(Loader.Uploads, 2);
    EXPECT_EQ(Cache.Entries().size(), 5u);
    ASSERT_EQ(Trace.size(), 4u);
    EXPECT_EQ(Trace[0], "Texture Form:  TexIDMain = 0     progressive.jpg");
    EXPECT_EQ(Trace[1].rfind("Image loading error: ", 0), 0u);
    EXPECT_NE(Trace[1].find(": progressive.jpg"), std::string::npos);
}

// Textures are JPEG pictures: another kind of picture never reaches the decoder, whose
// other readers can spin for minutes on a damaged file.
TEST_F(TextureCacheGL, APictureThatIsNoJpegNeverReachesTheDecoder)
{
    QImage png(16, 16, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(QString::fromStdString(Path("blue.png")), "PNG"));
    EXPECT_EQ(Cache.Load("blue.png"), 0u);
    EXPECT_EQ(Loader.Uploads, 1);
    ASSERT_EQ(Trace.size(), 2u);
    EXPECT_NE(Trace[1].find("not a JPEG picture"), std::string::npos) << Trace[1];
    // A 40 x 40 PNG of 120 bytes on which the uploader's PNG reader spins without end.
    std::filesystem::copy_file(std::string(SONITUS_FIXTURES_DIR) + "/views/spinning-decoder.png", Path("spin.png"));
    EXPECT_EQ(Cache.Load("spin.png"), 0u);
    EXPECT_EQ(Loader.Uploads, 2);
}

// A damaged baseline JPEG on which SOIL's own decoder corrupts its heap: the loader
// decodes it without harm (the sanitizer build would stop here otherwise).
TEST_F(TextureCacheGL, ADamagedBaselineJpegDoesNoHarm)
{
    std::filesystem::copy_file(std::string(SONITUS_FIXTURES_DIR) + "/views/heap-breaking.jpg", Path("damaged.jpg"));
    const TJpegInfo info = ReadJpegInfo(Path("damaged.jpg"));
    ASSERT_TRUE(JpegDecodable(info)) << "it reaches the decoder";
    TRgbPicture picture;
    std::string error;
    if (DecodeJpegRgb(Path("damaged.jpg"), picture, error))
        EXPECT_EQ(picture.Pixels.size(), std::size_t(info.Width) * std::size_t(info.Height) * 3);
    else
        EXPECT_FALSE(error.empty());
    Cache.Load("damaged.jpg");
}

TEST_F(TextureCacheGL, MissingNamesAreNotCachedAndTriedAgain)
{
    EXPECT_EQ(Cache.Load("no_texture"), 0u);
    EXPECT_EQ(Cache.Load("later.jpg"), 0u);
    EXPECT_TRUE(Cache.Entries().empty());
    WriteJpeg(Path("later.jpg"), 32, 32, Qt::green);
    EXPECT_NE(Cache.Load("later.jpg"), 0u);
    // A file that vanished after listing is not entered either.
    WriteJpeg(Path("gone.jpg"), 32, 32, Qt::green);
    ASSERT_EQ(ListTexturePictures(Folder).size(), 2u);
    std::filesystem::remove(Path("gone.jpg"));
    EXPECT_EQ(Cache.Load("gone.jpg"), 0u);
    EXPECT_EQ(Cache.Entries().size(), 1u);
}

TEST_F(TextureCacheGL, LetterCaseMakesSeparateEntriesAndEachSideHasItsOwn)
{
    WriteJpeg(Path("Brick.jpg"), 32, 32, Qt::red);
    WriteJpeg(Path("brick.jpg"), 32, 32, Qt::blue);
    EXPECT_NE(Cache.Load("Brick.jpg"), 0u);
    EXPECT_NE(Cache.Load("brick.jpg"), 0u);
    EXPECT_EQ(Cache.Entries().size(), 2u);
    // A name in another case than the only file of that name still finds it.
    WriteJpeg(Path("wood.jpg"), 32, 32, Qt::blue);
    EXPECT_NE(Cache.Load("WOOD.JPG"), 0u);
    EXPECT_EQ(Cache.Entries().back().Path, Path("WOOD.JPG"));
    TTextureCache report(TGLSide::Report, &Loader, Folder);
    report.Trace = [this](std::string_view line) { Trace.emplace_back(line); };
    EXPECT_NE(report.Load("brick.jpg"), 0u);
    EXPECT_EQ(report.Entries().size(), 1u);
    EXPECT_EQ(Trace.back().rfind("Texture Report:", 0), 0u);
}

TEST_F(TextureCacheGL, ALoadWithTheOtherSidesContextCurrentLandsOnItsOwnSide)
{
    WriteJpeg(Path("wood.jpg"), 64, 64, Qt::darkYellow);
    TOffscreenGL window; // shares with the window side
    ASSERT_TRUE(window.Create(8, 8));
    QOpenGLContext *before = QOpenGLContext::currentContext();
    TTextureCache report(TGLSide::Report, &Loader, Folder);
    const unsigned id = report.Load("wood.jpg");
    ASSERT_NE(id, 0u);
    // The caller's context is current again afterwards, and the name is the report side's.
    EXPECT_EQ(QOpenGLContext::currentContext(), before);
    {
        TGLSideContext::TScope scope(TGLSideContext::Of(TGLSide::Report));
        ASSERT_TRUE(scope.Ok());
        EXPECT_TRUE(glIsTexture(id));
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), before);
}

TEST_F(TextureCacheGL, TheListingOffersOnlyUsablePictures)
{
    const std::string fixtures = std::string(SONITUS_FIXTURES_DIR) + "/views/";
    WriteJpeg(Path("a.jpg"), 64, 64, Qt::red);
    WriteJpeg(Path("b.JPG"), 512, 256, Qt::red);
    WriteJpeg(Path("c.jpeg"), 64, 64, Qt::red);
    QImage(64, 64, QImage::Format_RGB32).save(QString::fromStdString(Path("d.png")));
    WriteJpeg(Path("e.jpg"), 600, 400, Qt::red);
    std::filesystem::copy_file(fixtures + "progressive.jpg", Path("f.jpg"));
    std::filesystem::copy_file(fixtures + "cmyk.jpg", Path("g.jpg"));
    WriteBytes(Path("h.jpg"), "junk");
    std::filesystem::create_directory(Path("i.jpg"));
    EXPECT_EQ(ListTexturePictures(Folder), (std::vector<std::string>{"a.jpg", "b.JPG"}));
    const TJpegInfo b = ReadJpegInfo(Path("b.JPG"));
    EXPECT_EQ(ThumbnailPlace(1, b.Width, b.Height), (TThumbnail{71, 8, 55, 27}));
}
} // namespace

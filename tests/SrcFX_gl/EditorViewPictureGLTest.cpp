// The report pictures of the two editors' 3-D views, from the shipped examples, also
// of an editor opened minimised as for printing the whole project.
#include "../SrcFX/Shared/AllFolderKinds.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/AW/AW_View.h"
#include "SrcFX/Shared/EditorViewPicture.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_View.h"
#include "platform/base/Files.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns nullptr when the file cannot be read. The path goes along with the lines, and the
// callers check the result before they use it.
std::unique_ptr<TProjectNode> ReadExample(const std::string &name)
{
    std::string bytes;
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/" + name;
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        return nullptr;
    return ReadProjectLines(FileTextLines(bytes), path);
}

// The first element of the kind in the project's folders, or none.
template <class TElement> TElement *FirstElement(TProjectNode &project)
{
    for (int i = 0; i < project.Count(); ++i)
        for (int j = 0; j < project.Item(i)->Count(); ++j)
            if (auto *e = dynamic_cast<TElement *>(project.Item(i)->Item(j)->Element()))
                return e;
    return nullptr;
}

// Pixels that are not the white background.
int Drawn(const QImage &image)
{
    // The comparison yields 0 or 1, so adding it up counts the pixels. Pure white alone counts as
    // background; a pixel one shade off is already drawn.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Loads the example's first TElement into a TEditor and checks its view twice, in a normal and in
// a minimised editor. The picture must have the same size and a drawn share of at least a tenth in
// both, in memory and as a file.
template <class TEditor, class TElement> void ExpectPicture(const std::string &example, int width, int height)
{
    TAllFolderKinds kinds;
    const auto project = ReadExample(example);
    ASSERT_NE(project, nullptr);
    TElement *element = FirstElement<TElement>(*project);
    ASSERT_NE(element, nullptr);
    for (bool minimised : {false, true}) {
        // The editor is constructed after the flag is set, so this decides how it opens. The flag
        // is global and is put back before the first ASSERT that could leave the loop body.
        OpenEditorsMinimised = minimised;
        TEditor editor(nullptr, nullptr);
        editor.LoadFromData(*element);
        std::string error;
        const QImage picture = EditorViewPicture(&editor, &error);
        OpenEditorsMinimised = false;
        ASSERT_FALSE(picture.isNull()) << error;
        EXPECT_EQ(error, "") << "a picture drawn without fault has nothing to report";
        EXPECT_EQ(picture.size(), QSize(width, height)) << minimised;
        // For 384 x 322 the bound is 12364 pixels, so a picture that is blank or holds just a few
        // stray lines fails.
        EXPECT_GT(Drawn(picture), width * height / 10) << minimised;
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255)) << "a white background";

        const std::string file = EditorViewPictureFile(&editor, &error);
        ASSERT_FALSE(file.empty()) << error;
        EXPECT_EQ(error, "");
        // With the process id in the name, two programs that write their pictures at the same time
        // do not share a file.
        EXPECT_NE(file.find(std::to_string(::getpid())), std::string::npos) << file;
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(file, bytes), ReadResult::Ok);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        // A BMP has a header of 54 bytes and here four bytes per pixel: 384 x 322 gives 54 +
        // 494592 = 494646. Rows of four-byte pixels need no padding.
        EXPECT_EQ(bytes.size(), 54u + 4u * unsigned(width * height));
        // QImage's comparison also looks at the format, so both sides are brought to RGB32 before
        // the file's pixels are held against the picture's.
        EXPECT_EQ(QImage::fromData(reinterpret_cast<const uchar *>(bytes.data()), int(bytes.size()), "BMP")
                      .convertToFormat(QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32));
    }
}

class EditorViewPictureGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts must be loaded before an editor is built or an error text is looked up. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    }
};

TEST_F(EditorViewPictureGL, RoomSituationAtTheSizeOfItsPanel)
{
    ExpectPicture<Tform_Raum, TData_Raum>("Raumsituationen.son", 384, 322);
}

TEST_F(EditorViewPictureGL, ExternalWallAtTheSizeOfItsPanel)
{
    ExpectPicture<Tform_AW, TData_AW>("Aussenwaende.son", 512, 300);
}

// The report draws a wall's view from its data alone, with no editor: it is the
// editor's own picture (the example wall without linings, which the editor's view
// leaves out).
TEST_F(EditorViewPictureGL, AnExternalWallsDataGiveTheEditorsPicture)
{
    TAllFolderKinds kinds;
    const auto project = ReadExample("Aussenwaende.son");
    ASSERT_NE(project, nullptr);
    TData_AW *wall = FirstElement<TData_AW>(*project);
    ASSERT_NE(wall, nullptr);
    // The comparison below holds for a wall without linings, so the example's two lining flags are
    // checked first; a changed example fails here and not as a puzzling difference in pixels.
    ASSERT_FALSE(wall->NumData.Wall.AW_CHK_VS1 || wall->NumData.Wall.AW_CHK_VS2);
    Tform_AW editor(nullptr, nullptr);
    editor.LoadFromData(*wall);
    std::string error;
    const QImage shown = EditorViewPicture(&editor, &error);
    ASSERT_FALSE(shown.isNull()) << error;
    // Drawn at the size the editor's picture came out with, so the pixel loop can use the same
    // coordinates in both images.
    const QImage drawn = AWViewPicture(*wall, shown.width(), shown.height(), &error);
    ASSERT_FALSE(drawn.isNull()) << error;
    EXPECT_GT(Drawn(drawn), drawn.width() * drawn.height() / 10);
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differ += drawn.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(EditorViewPictureGL, TinyAndHugeRoomsWithEveryFlankOffStillGiveAPicture)
{
    // The same length goes into all three dimensions of both rooms, R1_L to R2_H, so the view has
    // to scale from a hundredth to fifty.
    for (const char *size : {"0.01", "50"}) {
        TData_Raum d("extreme");
        for (const char *room : {"R1_", "R2_"})
            for (const char *dim : {"L", "W", "H"})
                *ItemString(*FindDataItem(d.DataItems, std::string(room) + dim)) = size;
        for (int n = 1; n <= 4; ++n)
            d.Flag(FindDataItem(d.DataItems, "F" + std::to_string(n) + "_CHK")->Index()) = true;
        // The items were written directly, so the numeric data are brought up to date before the
        // editor loads the element.
        d.UpdateNumData();
        Tform_Raum editor(nullptr, nullptr);
        editor.LoadFromData(d);
        std::string error;
        const QImage picture = EditorViewPicture(&editor, &error);
        ASSERT_FALSE(picture.isNull()) << size << " " << error;
        EXPECT_EQ(error, "") << size;
        EXPECT_GT(Drawn(picture), 0) << size;
        // An area of zero is allowed, but not infinity or NaN, which a division by a tiny
        // dimension could bring in.
        for (const TRaumFlankDraw &f : editor.FlankDraw)
            EXPECT_TRUE(std::isfinite(double(f.AreaR1)) && f.AreaR1 >= 0) << size;
    }
}

TEST_F(EditorViewPictureGL, RoomSituationFromItsItemsAsItsEditorShowsIt)
{
    TAllFolderKinds kinds;
    const auto project = ReadExample("Raumsituationen.son");
    ASSERT_NE(project, nullptr);
    TProjectNode *folder = project->Item(0);
    for (int i = 0; i < folder->Count(); ++i) {
        auto *element = dynamic_cast<TData_Raum *>(folder->Item(i)->Element());
        ASSERT_NE(element, nullptr);
        Tform_Raum editor(nullptr, nullptr);
        editor.LoadFromData(*element);
        std::string error;
        const QImage shown = EditorViewPicture(&editor, &error);
        ASSERT_FALSE(shown.isNull()) << error;
        // No editor: the element's items alone give the same picture.
        const QImage fromItems = RaumViewPicture(*element, shown.width(), shown.height(), &error);
        ASSERT_FALSE(fromItems.isNull()) << error;
        EXPECT_EQ(fromItems.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32))
            << element->GetName();
        // A size other than the editor's panel shows that the arguments alone decide the picture's
        // size.
        EXPECT_EQ(RaumViewPicture(*element, 700, 588).size(), QSize(700, 588));
    }
    // A width of zero gives a null image, and the call must also cope without a place for the
    // error text.
    EXPECT_TRUE(RaumViewPicture(*dynamic_cast<TData_Raum *>(folder->Item(0)->Element()), 0, 10, nullptr).isNull());
}

// The reason a report would give is the planner's, in the language chosen.
TEST_F(EditorViewPictureGL, AnotherWindowHasNoPictureAndSaysSoInTheUsersLanguage)
{
    std::string texts[2];
    for (int language : {1, 3}) {
        LanguageIndex = language;
        TForm other(nullptr);
        std::string error;
        EXPECT_TRUE(EditorViewPicture(&other, &error).isNull());
        EXPECT_EQ(error, GetLngText("ViewPicture_NoView"));
        EXPECT_NE(error.rfind('#', 0), 0u) << error;
        // Emptied so that the text checked below can come only from the second call.
        error.clear();
        EXPECT_EQ(EditorViewPictureFile(&other, &error), "");
        EXPECT_EQ(error, GetLngText("ViewPicture_NoView"));
        // The comparison is used as an index: language 1 fills texts[0] and language 3 fills
        // texts[1]. The two must differ, or the message would not follow the language.
        texts[language == 3] = error;
    }
    EXPECT_NE(texts[0], texts[1]);
    // LanguageIndex is global, so it goes back to 1 for the tests that follow.
    LanguageIndex = 1;
}

} // namespace

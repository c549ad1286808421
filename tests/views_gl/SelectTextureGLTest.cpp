// The colour and texture dialog: what it offers, how it opens, and what it hands back.
#include "GLTestSupport.h"
#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/TScrollBox.h"
#include "views/SelectTexture.h"
#include "views/SurfaceColors.h"
#include "views/TextureCache.h"

#include <QApplication>
#include <QWheelEvent>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Gives each test a folder of ten pictures, eight of them usable: t0 to t6 and wide.JPG. The 600
// pixel wide big.jpg is over the size limit, and other.jpeg has an extension the listing leaves
// out.
class SelectTextureGL : public ::testing::Test {
protected:
    std::string Folder = MakeTestFolder("select-texture");
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        for (int i = 0; i < 7; ++i)
            WriteJpeg(Folder + "/t" + std::to_string(i) + ".jpg", 64, 64, QColor(30 * i, 80, 200));
        WriteJpeg(Folder + "/wide.JPG", 512, 256, Qt::red);
        WriteJpeg(Folder + "/big.jpg", 600, 400, Qt::red);
        WriteJpeg(Folder + "/other.jpeg", 64, 64, Qt::red);
        TTextureCache::Of(TGLSide::Window).SetFolder(Folder);
    }
    void TearDown() override
    {
        // The cache behind Of outlives the fixture, so its folder and entries are dropped before
        // the files go; otherwise a later test could meet textures of this one.
        TTextureCache::Of(TGLSide::Window).SetFolder({});
        TTextureCache::Of(TGLSide::Window).Clear();
        std::filesystem::remove_all(Folder);
    }
    COLOR_T Record(const std::string &texture, int zoom = 1000)
    {
        COLOR_T r;
        SetColorRecord(r, 0x00336699, 1, 0.05L, texture, std::to_string(zoom));
        r.DialogColor = 0x00336699;
        return r;
    }
};

TEST_F(SelectTextureGL, OffersUsablePicturesAsThumbnailsThreePerRow)
{
    COLOR_T r = Record("t1.jpg");
    Tform_SelectTexture dlg(nullptr, r);
    ASSERT_EQ(dlg.Thumbnails.size(), 8u);
    EXPECT_EQ(dlg.combo_JPG->Items->Strings[0], "t0.jpg");
    EXPECT_EQ(dlg.combo_JPG->Items->Strings[7], "wide.JPG");
    // Index 6 opens the third row, at 8 + 2 * 63 = 134; index 7 is wide.JPG, 512 by 256, whose
    // height shrinks to 27.
    EXPECT_EQ(int(dlg.Thumbnails[6]->Left), 8);
    EXPECT_EQ(int(dlg.Thumbnails[6]->Top), 134);
    EXPECT_EQ(int(dlg.Thumbnails[7]->Height), 27);
    EXPECT_EQ(int(dlg.ClientWidth), 463);
    EXPECT_EQ(int(dlg.ClientHeight), 403);
    EXPECT_NE(dlg.Work.TexID, 0u);
    EXPECT_EQ(dlg.lb_TextureZoom->Caption.Get(), GetLngText("ZoomFaktor") + ": 1.00");
    EXPECT_FALSE(dlg.btn_Accept->Visible);
}

TEST_F(SelectTextureGL, MoreThumbnailsThanTheBoxShowsScrollIntoView)
{
    // Written before the dialog is built, which is when it lists the folder. Seven more make 15
    // pictures, and the last, index 14, sits in row 4 at 8 + 63 * 4 = 260.
    for (int i = 7; i < 14; ++i)
        WriteJpeg(Folder + "/t" + std::to_string(i) + ".jpg", 64, 64, QColor(10 * i, 80, 200));
    COLOR_T r = Record("t1.jpg");
    Tform_SelectTexture dlg(nullptr, r);
    ASSERT_EQ(dlg.Thumbnails.size(), 15u);
    const TImage *last = dlg.Thumbnails.back();
    EXPECT_EQ(int(last->Top), 8 + 63 * 4);
    EXPECT_GE(int(dlg.ImgScrollBox->ClientHeight), last->Top + last->Height);
    dlg.ImgScrollBox->VertScrollPosition = 10000;
    EXPECT_GT(int(dlg.ImgScrollBox->VertScrollPosition), 0);
}

TEST_F(SelectTextureGL, TheWheelAnywhereInTheDialogScrollsOnlyTheThumbnails)
{
    // 31 pictures fill 11 rows, the last starting at 8 + 63 * 10 = 638, so there is room for two
    // notches of 120 without reaching the end.
    for (int i = 7; i < 30; ++i)
        WriteJpeg(Folder + "/t" + std::to_string(i) + ".jpg", 64, 64, QColor(10 * i, 80, 200));
    COLOR_T r = Record("t1.jpg");
    Tform_SelectTexture dlg(nullptr, r);
    const int zoom = dlg.sb_TextureZoom->Position;
    // Delivers the event straight to the given widget and returns after it is handled, so the
    // positions can be read at once. One notch is 120 and moves the box by 120; turning back
    // scrolls down.
    auto turn = [](QWidget *w, int delta) {
        QWheelEvent wheel(QPointF(4, 4), QPointF(w->mapToGlobal(QPoint(4, 4))), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    };
    // One notch back over the zoom bar, one over a thumbnail, one forward over the dialog.
    turn(dlg.sb_TextureZoom->Widget(), -120);
    EXPECT_EQ(int(dlg.ImgScrollBox->VertScrollPosition), 120);
    EXPECT_EQ(int(dlg.sb_TextureZoom->Position), zoom) << "the bar under the pointer stays";
    turn(dlg.Thumbnails[3]->Widget(), -120);
    EXPECT_EQ(int(dlg.ImgScrollBox->VertScrollPosition), 240);
    turn(dlg.Widget(), 120);
    EXPECT_EQ(int(dlg.ImgScrollBox->VertScrollPosition), 120);
}

TEST_F(SelectTextureGL, ARecordWithoutTextureOpensSmallAndGrowsWhenSwitchedOn)
{
    COLOR_T r = Record(NoTexture, 50);
    Tform_SelectTexture dlg(nullptr, r);
    EXPECT_EQ(int(dlg.ClientWidth), 232);
    EXPECT_EQ(int(dlg.ClientHeight), 180);
    // The caption names what the next click does: Texture while it is off, NoTexture while it is
    // on.
    EXPECT_EQ(dlg.btn_Texture->Caption.Get(), GetLngText("Texture"));
    EXPECT_FALSE(dlg.ImgScrollBox->Visible);
    // The bar does not take the 50: it opens at 100, and that value is what Accept writes back.
    EXPECT_EQ(int(dlg.sb_TextureZoom->Position), 100);
    // A thumbnail click while the texture is off changes nothing.
    dlg.ImgOnClick(2);
    EXPECT_EQ(dlg.Work.TextureName, NoTexture);
    EXPECT_FALSE(dlg.btn_Accept->Visible);
    dlg.btn_TextureClick();
    EXPECT_EQ(int(dlg.ClientWidth), 463);
    EXPECT_EQ(dlg.btn_Texture->Caption.Get(), GetLngText("NoTexture"));
    dlg.ImgOnClick(2);
    EXPECT_EQ(dlg.Work.TextureName, "t2.jpg");
    dlg.btn_AcceptClick();
    EXPECT_EQ(r.TextureName, "t2.jpg");
    EXPECT_EQ(r.Zoom, 100);
    EXPECT_EQ(r.DialogColor, 0x00336699);
}

TEST_F(SelectTextureGL, CancelAndAnUnchangedCloseChangeNothing)
{
    COLOR_T r = Record("t1.jpg", 1500);
    {
        Tform_SelectTexture dlg(nullptr, r);
        dlg.sb_TextureZoom->Position = 2000;
        dlg.btnCancelClick();
    }
    // -1 tells the caller that nothing was chosen; zoom and picture name stay as they were, since
    // the dialog edits Work and not the record.
    EXPECT_EQ(r.DialogColor, -1);
    EXPECT_EQ(r.Zoom, 1500);
    EXPECT_EQ(r.TextureName, "t1.jpg");
    // Replaces the -1 left by the first dialog, so the one checked below can come only from this
    // close.
    r.DialogColor = 5;
    Tform_SelectTexture dlg(nullptr, r);
    EXPECT_TRUE(dlg.FormCloseQuery());
    EXPECT_EQ(r.DialogColor, -1);
}

TEST_F(SelectTextureGL, ClosingAfterAChangeAsks)
{
    COLOR_T r = Record("t1.jpg");
    Tform_SelectTexture dlg(nullptr, r);
    dlg.btn_TextureClick(); // texture off
    EXPECT_TRUE(dlg.btn_Accept->Visible);
    {
        // Each script answers one close: Cancel keeps the dialog open and the record untouched,
        // Yes accepts the change and writes it to the record.
        TMessageBoxScript boxes{IDCANCEL};
        EXPECT_FALSE(dlg.FormCloseQuery());
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(r.DialogColor, 0x00336699);
    }
    TMessageBoxScript boxes{IDYES};
    EXPECT_TRUE(dlg.FormCloseQuery());
    EXPECT_EQ(r.TextureName, NoTexture);
    EXPECT_EQ(r.Zoom, 1000);
}

TEST_F(SelectTextureGL, AChosenColourIsHandedBack)
{
    COLOR_T r = Record("t1.jpg");
    Tform_SelectTexture dlg(nullptr, r);
    TDialogScript script;
    // The answer has to be in place before the click that opens the colour dialog. The low byte
    // 0xFF is red, hence the 255 shares below.
    script.ChooseColor(0x000080FF);
    dlg.panel_ElementColorClick();
    EXPECT_EQ(dlg.Work.DialogColor, 0x000080FF);
    EXPECT_EQ(dlg.Work.Red, 255 * (long double)0.00392156862745098);
    EXPECT_TRUE(dlg.btn_Accept->Visible);
    dlg.btn_AcceptClick();
    EXPECT_EQ(r.DialogColor, 0x000080FF);
    EXPECT_EQ(r.TextureName, "t1.jpg");
}
} // namespace

// The flank switch picture both editors share: the stock picture of the state, taken
// again only when the state changes, and taken once the main window's pictures exist.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/FlankSwitch.h"
#include "platform/AllControls.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TImage *Picture(TForm &owner, const char *name, Qt::GlobalColor colour)
{
    auto *img = new TImage(&owner);
    img->Name = name;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    img->Picture->SetImage(picture);
    return img;
}

TEST(FlankSwitch, ShowsTheStockPictureOfTheStateAndRetriesWithoutIt)
{
    TForm editor(nullptr);
    auto *sw = new TImage(&editor);
    sw->Name = "img_ActiveF3";
    auto *note = new TLabel(&editor);
    note->Name = "lb_FlankSwitch_F3";
    TForm *const savedMain = MainForm;
    int shown = 0;
    MainForm = nullptr;
    ShowFlankSwitchPicture(editor, 3, false, shown);
    EXPECT_EQ(shown, 0) << "nothing was shown, so a later call must try again";
    EXPECT_EQ(std::string(sw->Hint), "Deactivate flank");
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchOn")) << "the words need no picture";

    TForm stockWindow(nullptr);
    const QImage on = Picture(stockWindow, "imgFlankON", Qt::green)->Picture->Image();
    const QImage off = Picture(stockWindow, "imgFlankOFF", Qt::red)->Picture->Image();
    MainForm = &stockWindow;
    ShowFlankSwitchPicture(editor, 3, false, shown);
    EXPECT_EQ(sw->Picture->Image(), on);
    ShowFlankSwitchPicture(editor, 3, true, shown);
    EXPECT_EQ(sw->Picture->Image(), off);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchedOff"));
    // Another flank's number shows that flank's switch and leaves this one alone.
    auto *other = new TImage(&editor);
    other->Name = "img_ActiveF1";
    (new TLabel(&editor))->Name = "lb_FlankSwitch_F1";
    int otherShown = 0;
    ShowFlankSwitchPicture(editor, 1, false, otherShown);
    EXPECT_EQ(other->Picture->Image(), on);
    EXPECT_EQ(sw->Picture->Image(), off);
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchedOff"));
    MainForm = savedMain;
}

} // namespace

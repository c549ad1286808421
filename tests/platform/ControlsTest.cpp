// Images, shapes, speed buttons, track bars, up-downs, splitters, combo owner drawing.
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TSplitter.h"
#include "platform/TTrackBar.h"
#include "PaintCounter.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Checks the geometry, state rules and painting of images, grouped buttons, track bars, up-downs,
// splitters, owner-drawn combo boxes and panels. Most tests set properties or call the method
// behind a user action, then compare the result with counters or lists filled by handlers. The
// painting tests need a shown form and force or await a real paint.
TEST(Image, LoadsJpegAndBmpAndFailsLoudlyOnOtherFiles)
{
    QTemporaryDir dir;
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(Qt::blue);
    // The extension also serves as the format name for saving, so each file's content matches its
    // name; the upper-case one covers file names in capitals.
    for (const char *ext : {"JPG", "bmp"}) {
        const QString path = dir.filePath(QString("pic.") + ext);
        ASSERT_TRUE(source.save(path, ext));
        TPicture picture;
        picture.LoadFromFile(path.toStdString());
        EXPECT_EQ(picture.Width(), 40) << ext;
        EXPECT_EQ(picture.Height(), 20) << ext;
    }
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(dir.path().toStdString()), std::runtime_error); // a folder
    EXPECT_THROW(picture.LoadFromFile(dir.filePath("missing.jpg").toStdString()), std::runtime_error);
    // Both failed loads must leave the picture as empty as it was.
    EXPECT_TRUE(picture.Empty());
}

// Only the sizes matter here, so the pixels are never filled. The destination rectangle depends on
// the three flags together with the picture and control sizes.
TEST(Image, StretchProportionalAndCentre)
{
    TImage image(nullptr);
    image.SetBounds(0, 0, 100, 100);
    QImage wide(200, 50, QImage::Format_RGB32);
    image.Picture->SetImage(wide);
    struct Row {
        bool stretch, proportional, center;
        TRect expected;
    };
    // The picture is 200 by 50 in a control of 100 by 100. Keeping proportions takes the smaller
    // factor, 100 / 200 = 0.5, which gives 100 by 25; centring then leaves (100 - 25) / 2 = 37
    // above it, rounded down.
    const Row rows[] = {
        {false, false, false, Bounds(0, 0, 200, 50)}, {true, false, false, Bounds(0, 0, 100, 100)},
        {true, true, false, Bounds(0, 0, 100, 25)},   {true, true, true, Bounds(0, 37, 100, 25)},
        {false, true, true, Bounds(0, 37, 100, 25)}, // too large: shrunk to fit
    };
    for (const Row &r : rows) {
        image.Stretch = r.stretch;
        image.Proportional = r.proportional;
        image.Center = r.center;
        const TRect d = image.DestRect();
        EXPECT_EQ(d.Left, r.expected.Left);
        EXPECT_EQ(d.Top, r.expected.Top);
        EXPECT_EQ(d.Width(), r.expected.Width());
        EXPECT_EQ(d.Height(), r.expected.Height());
    }
    QImage small(10, 10, QImage::Format_RGB32);
    image.Picture->SetImage(small);
    image.Stretch = false;
    EXPECT_EQ(image.DestRect().Width(), 10); // proportional alone never enlarges
}

// Buttons with the same group index release each other. Setting Down in code fires no OnClick,
// while each of the three Click calls does, even the one that leaves the button's state as it was.
TEST(SpeedButton, GroupedButtonsStayDownOneAtATime)
{
    TForm form(nullptr);
    auto *a = form.Create<TSpeedButton>("sbtn_A", &form, 0, 0, 20, 20);
    auto *b = form.Create<TSpeedButton>("sbtn_B", &form, 20, 0, 20, 20);
    a->GroupIndex = 1;
    b->GroupIndex = 1;
    int clicks = 0;
    a->OnClick = b->OnClick = [&](TObject *) { ++clicks; };
    a->Down = true;
    EXPECT_EQ(clicks, 0);
    b->Click();
    EXPECT_TRUE(b->Down);
    EXPECT_FALSE(a->Down);
    b->Click(); // without AllowAllUp it stays down
    EXPECT_TRUE(b->Down);
    // This lets a click on the pressed button release it, leaving the whole group up.
    b->AllowAllUp = true;
    b->Click();
    EXPECT_FALSE(b->Down);
    EXPECT_EQ(clicks, 3);
}

TEST(TrackBarAndUpDown, PositionRules)
{
    TForm form(nullptr);
    auto *track = form.Create<TTrackBar>("tb_Alpha", &form, 0, 0, 100, 20);
    auto *edit = form.Create<TEdit>("ed_Count", &form, 0, 30, 40, 21);
    auto *updown = form.Create<TUpDown>("ud_Count", &form, 40, 30, 16, 21);
    int trackChanges = 0, editChanges = 0;
    std::vector<TUDBtnType> presses;
    track->OnChange = [&](TObject *) { ++trackChanges; };
    edit->OnChange = [&](TObject *) { ++editChanges; };
    updown->OnClick = [&](TObject *, TUDBtnType b) { presses.push_back(b); };
    track->Max = 20;
    track->Position = 15;
    track->Position = 25; // clamped to 20
    EXPECT_EQ(track->Position, 20);
    // Lowering the maximum below the position pulls it from 20 to 10 and counts as a change, the
    // third after 15 and the clamped 25.
    track->Max = 10; // moves the position
    EXPECT_EQ(track->Position, 10);
    EXPECT_EQ(trackChanges, 3);
    updown->Max = 3;
    updown->Associate = edit;
    updown->Position = 2;
    EXPECT_EQ(edit->Text, "2");
    EXPECT_TRUE(presses.empty());
    updown->Step(btNext);
    // The position is already at the maximum of 3, so this step moves nothing, yet the press is
    // still reported.
    updown->Step(btNext);
    EXPECT_EQ(updown->Position, 3);
    EXPECT_EQ(presses, (std::vector<TUDBtnType>{btNext, btNext}));
    EXPECT_EQ(edit->Text, "3");
    // A lower bound only: "2" and "3" each change the edit, and a further write on association
    // would do no harm.
    EXPECT_GE(editChanges, 2);
}

// A drag proposes a new height, and OnCanResize may alter it or refuse it before it is applied.
// The first drag gives 100 + 30 = 130, the second asks for 230 and is cut to 150.
TEST(Splitter, OnCanResizeClampsTheNewSize)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 300);
    auto *top = form.Create<TPanel>("panel_Plan", &form, 0, 0, 200, 100);
    auto *bar = form.Create<TSplitter>("spl_Plan", &form, 0, 100, 200, 4);
    top->Align = alTop;
    bar->Align = alTop;
    bar->ResizeControl = top;
    int moved = 0;
    bar->OnCanResize = [](TObject *, int &size, bool &) { size = std::min(size, 150); };
    bar->OnMoved = [&](TObject *) { ++moved; };
    bar->DragBy(30);
    EXPECT_EQ(top->Height, 130);
    // The splitter is aligned to the top below the panel, so it has to follow the panel's lower
    // edge.
    EXPECT_EQ(bar->Top, 130);
    bar->DragBy(100);
    EXPECT_EQ(top->Height, 150);
    EXPECT_EQ(moved, 2);
    bar->OnCanResize = [](TObject *, int &, bool &accept) { accept = false; };
    bar->DragBy(-50);
    EXPECT_EQ(top->Height, 150);
}

TEST(ComboBox, OwnerDrawnItemsAreDrawnByOnDrawItem)
{
    TForm form(nullptr);
    auto *combo = form.Create<TComboBox>("cb_VSS_Type", &form, 0, 0, 120, 21);
    combo->Style = csOwnerDrawFixed;
    combo->Items->AddObject("black", 0);
    combo->Items->AddObject("grey", 1);
    std::vector<int> drawn;
    combo->OnDrawItem = [&](TObject *, int index, TRect, bool, TCanvas *canvas) {
        drawn.push_back(index);
        // The object stored with each item serves as a plain number here: 0 draws black, 1 grey.
        canvas->Font->Color = combo->Items->Objects[index] ? clGray : clBlack;
        canvas->TextOut(2, 2, combo->Items->Get(index));
    };
    combo->ItemIndex = 1;
    EXPECT_EQ(combo->Text, "grey");
    EXPECT_EQ(combo->Items->Objects[1], 1);
    form.Visible = true;
    combo->showPopup();
    // Opening the list alone may not have painted it yet; the grab renders its rows at once, and
    // that calls the handler.
    combo->view()->grab();
    combo->hidePopup();
    // Looks only for each index being present, because a row may be drawn more than once and in
    // any order.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 0), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 1), drawn.end());
}
} // namespace

namespace {
// A panel paints its caption itself, so a new caption has to reach the screen.
TEST(Panel, NewCaptionIsPainted)
{
    TForm form(nullptr);
    auto *panel = form.Create<TPanel>("panel_Help", &form, 0, 0, 40, 20);
    panel->Caption = "?";
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TPaintCounter counter;
    // Paints still queued from showing the form are handled before the filter goes on, so they are
    // not taken for the new caption's.
    QCoreApplication::processEvents();
    panel->installEventFilter(&counter);
    panel->Caption = "X";
    // Waits up to 40 times 50 ms, two seconds in all, and stops at the first paint counted.
    for (int wait = 0; wait < 40 && counter.Paints == 0; ++wait)
        QTest::qWait(50);
    EXPECT_GT(counter.Paints, 0);
}
} // namespace

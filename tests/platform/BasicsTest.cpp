// Colours, fonts, string lists, hints, MDI children, the hourglass.
#include "FormEdits.h"
#include "platform/Application.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TStrings.h"

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

namespace {
TEST(Colours, RedIsTheLowByte)
{
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    // The bytes run blue, green, red from the top: 0x00F4EAEA has blue F4, green EA and red EA,
    // while QColor takes red first.
    EXPECT_EQ(ColorToQColor(0x00F4EAEA), QColor(0xEA, 0xEA, 0xF4));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    // A system colour holds no RGB value of its own and is looked up in the application's palette.
    EXPECT_EQ(ColorToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
}

TEST(Fonts, ArialIsAnArialCompatibleFontInPoints)
{
    TEdit edit(nullptr);
    edit.Font->Name = "Arial";
    edit.Font->Size = 7;
    edit.Font->Style = TFontStyles() << fsBold;
    const QFontInfo info(edit.font());
    // QFontInfo names the font actually used, where font() would only repeat the request. The test
    // therefore needs Liberation Sans on the machine.
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(edit.font().pointSize(), 7);
    EXPECT_TRUE(edit.font().bold());
    // 7 points at 96 dots per inch are 7 * 96 / 72 = 9.33 pixels, rounded to 9. The minus sign
    // marks a character height rather than a cell height.
    EXPECT_EQ(edit.Font->Height, -9);
}

TEST(Fonts, ControlsStartWithArial8AndFollowTheirParentsFont)
{
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed", &form, 0, 0, 50, 21);
    EXPECT_EQ(QFontInfo(edit->font()).family(), "Liberation Sans");
    EXPECT_EQ(edit->font().pointSize(), 8);
    // The edit has no font of its own yet, so the form's change from 8 to 7 reaches it.
    form.Font->Size = 7;
    EXPECT_EQ(edit->font().pointSize(), 7);
    edit->Font->Size = 10; // its own font from now on
    form.Font->Size = 12;
    EXPECT_EQ(edit->font().pointSize(), 10);
}

TEST(StringList, TextSplitsAtEveryLineEndAndObjectsFollowTheirLines)
{
    TStringList l;
    // Mixes all three line ends; the pair \r\n counts as one break, which gives four lines.
    // Reading Text back ends each line with \r\n, the last one included.
    l.Text = "a\r\nb\nc\rd";
    EXPECT_EQ(l.Count, 4);
    EXPECT_EQ(l.Text, "a\r\nb\r\nc\r\nd\r\n");
    l.Clear();
    l.AddObject("beta", 2);
    l.AddObject("alpha", 1);
    // The numbers must move with their texts: "alpha" comes first and brings its 1 along.
    l.Sort();
    EXPECT_EQ(l[0], "alpha");
    EXPECT_EQ(l.Objects[0], 1);
    EXPECT_EQ(l.IndexOf("beta"), 1);
    EXPECT_EQ(l.IndexOfObject(2), 1);
    EXPECT_EQ(l[5], ""); // outside: empty
    l.Strings[1] = "gamma";
    EXPECT_EQ(l.Get(1), "gamma");
    int changes = 0;
    // Set only now, so the edits above are not counted. The two additions between BeginUpdate and
    // EndUpdate are reported as a single change.
    l.OnChanged = [&](TStringsChange, int) { ++changes; };
    l.BeginUpdate();
    l.Add("x");
    l.Add("y");
    l.EndUpdate();
    EXPECT_EQ(changes, 1);
}

TEST(Hints, TheHandlerRewritesOrSuppressesTheText)
{
    Application->OnShowHint = [](std::string &hint, bool &canShow) {
        if (hint.rfind("@@@", 0) == 0)
            hint = hint.substr(3);
        else if (hint == "hidden")
            canShow = false;
        else
            hint = "#" + hint;
    };
    EXPECT_EQ(Application->HintText("@@@plain"), "plain");
    EXPECT_EQ(Application->HintText("KEY_HINT"), "#KEY_HINT");
    EXPECT_EQ(Application->HintText("hidden"), "");
    // The handler would turn an empty text into "#", so the empty result shows that it is not
    // asked about empty hints.
    EXPECT_EQ(Application->HintText(""), "");
    // Application is shared by all tests, so the handler is taken off again.
    Application->OnShowHint = nullptr;
}

// A shown main window with an MDI client area.
void ShowAsMdiFrame(TForm &frame, int width, int height)
{
    frame.FormStyle = fsMDIForm;
    frame.SetBounds(0, 0, width, height);
    // Application keeps a bare pointer to the caller's frame, so each test sets MainForm back to
    // nullptr before its frame is destroyed.
    Application->MainForm = &frame;
    frame.Visible = true;
}

TEST(Mdi, ChildrenOpenHiddenOrMinimisedInTheFrame)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 800, 600);
    auto *editor = new TForm(&frame);
    editor->Name = "form_Raum";
    editor->FormStyle = fsMDIChild;
    editor->WindowState = wsMinimized;
    // The child counts as soon as its style is set, even before it is shown.
    EXPECT_EQ(frame.MDIChildCount(), 1);
    EXPECT_FALSE(editor->Visible); // created hidden, as for a report
    editor->Visible = true;
    EXPECT_TRUE(editor->Visible);
    editor->Left = 200;
    EXPECT_EQ(editor->Left, 200);
    EXPECT_EQ(frame.MDIChildren(0), editor);
    // An MDI child closes to a minimised window by default.
    editor->WindowState = wsNormal;
    editor->Close();
    EXPECT_EQ(editor->WindowState, wsMinimized);
    EXPECT_TRUE(editor->Visible);
    Application->MainForm = nullptr;
    // The child lives on the heap so that it can be deleted while the frame still exists and its
    // removal from the frame's list can be seen.
    delete editor;
    EXPECT_EQ(frame.MDIChildCount(), 0);
}

TEST(Mdi, BringingAChildToFrontActivatesItsWindow)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 800, 600);
    // Declared after the frame and so destroyed before it, which lets the children leave a frame
    // that is still there.
    TForm first(&frame), second(&frame);
    for (TForm *f : {&first, &second}) {
        f->FormStyle = fsMDIChild;
        f->Visible = true;
    }
    second.BringToFront();
    EXPECT_EQ(frame.ActiveMDIChild(), &second);
    first.BringToFront();
    EXPECT_EQ(frame.ActiveMDIChild(), &first);
    Application->MainForm = nullptr;
}

// A click on a spot of an MDI child that takes no focus leaves the focus in its control, as
// in a window of its own, and still brings an inactive child forward.
TEST(Mdi, AClickThatTakesNoFocusLeavesItAndBringsTheChildForward)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 800, 600);
    frame.activateWindow();
    // A control has keyboard focus only in an active window, so the focus checks below mean
    // nothing until this one is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    TForm first(&frame), second(&frame);
    std::map<TForm *, TEdit *> edits;
    std::map<TForm *, TLabel *> labels;
    for (TForm *f : {&first, &second}) {
        f->FormStyle = fsMDIChild;
        // Both children get the same bounds, so one covers the other. QTest hands a click straight
        // to the widget given, which lets the click on the covered label arrive all the same.
        f->SetBounds(0, 0, 300, 200);
        edits[f] = f->Create<TEdit>("ed_Value", f, 10, 10, 80, 21);
        labels[f] = f->Create<TLabel>("lb_Value", f, 10, 60, 120, 20);
        labels[f]->Caption = "label";
        f->Visible = true;
    }
    second.BringToFront();
    edits[&second]->SetFocus();
    int exits = 0;
    // Attached after the focus is set. It catches a focus that is lost and given back during the
    // click, which the check with hasFocus alone would miss.
    edits[&second]->OnExit = [&](TObject *) { ++exits; };
    QTest::mouseClick(labels[&second], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(edits[&second]->hasFocus()) << QApplication::focusWidget();
    EXPECT_EQ(exits, 0);
    QTest::mouseClick(labels[&first], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(frame.ActiveMDIChild(), &first);
    Application->MainForm = nullptr;
}

TEST(Mdi, AChildsClientSizeIsInsideItsFrame)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 1200, 900);
    TForm child(&frame);
    child.FormStyle = fsMDIChild;
    child.ClientWidth = 500;
    child.ClientHeight = 400;
    child.Visible = true;
    // Lets pending resize events run before the sizes are read.
    QCoreApplication::processEvents();
    // width() and height() are Qt's size of the form itself, which is the client area; the Height
    // property takes in the surrounding frame.
    EXPECT_EQ(child.width(), 500);
    EXPECT_EQ(child.height(), 400);
    EXPECT_GT(child.Height.Get(), 400); // the frame with its title bar
    Application->MainForm = nullptr;
}

// A child maximised or restored by its title bar's buttons says so in WindowState.
TEST(Mdi, WindowStateFollowsTheTitleBarsButtons)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 1200, 900);
    TForm child(&frame);
    child.FormStyle = fsMDIChild;
    EXPECT_EQ(child.WindowState.Get(), wsNormal);
    child.Visible = true;
    // Goes through the surrounding window, as the title bar's button does, and leaves the
    // WindowState property untouched. The property has to pick up the change by itself.
    child.FrameWidget()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(child.WindowState.Get(), wsMaximized);
    child.FrameWidget()->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(child.WindowState.Get(), wsNormal);
    Application->MainForm = nullptr;
}

// A form sized before it becomes an MDI child keeps that size inside the frame's title bar.
TEST(Mdi, ASizeSetBeforeBecomingAChildStaysItsClientSize)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 1200, 900);
    TForm child(&frame);
    // The order matters here: the size is given while the form still stands alone, and only then
    // is it put into the frame.
    child.SetBounds(200, 0, 500, 400);
    child.FormStyle = fsMDIChild;
    child.Visible = true;
    QCoreApplication::processEvents();
    EXPECT_EQ(child.width(), 500);
    EXPECT_EQ(child.height(), 400);
    EXPECT_EQ(child.ClientHeight.Get(), 400);
    EXPECT_GT(child.Height.Get(), 400);
    Application->MainForm = nullptr;
}

// A fixed MDI child with minimise and close boxes only opens centred in its frame's client
// area, which is its desktop; Position counts at the first show, also through Visible.
TEST(Mdi, AFixedChildKeepsItsBordersButtonsAndOpensCentred)
{
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 1200, 900);
    TForm child(&frame);
    child.FormStyle = fsMDIChild;
    child.ClientWidth = 500;
    child.ClientHeight = 400;
    child.Position = poScreenCenter;
    child.BorderStyle = bsSingle;
    child.BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
    child.Visible = true;
    QCoreApplication::processEvents();
    const QWidget *sub = child.FrameWidget();
    // If the form were its own frame widget, the positions below would be measured against the
    // wrong parent, so the test stops here.
    ASSERT_NE(sub, &child);
    const QWidget *area = sub->parentWidget();
    // Compares the two centre points. Halving an odd size drops half a pixel, as 501 / 2 gives
    // 250, hence the tolerance of 1.
    EXPECT_NEAR(sub->x() + sub->width() / 2, area->width() / 2, 1);
    EXPECT_NEAR(sub->y() + sub->height() / 2, area->height() / 2, 1);
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(child.width(), 500);
    EXPECT_EQ(child.minimumSize(), child.maximumSize()) << "the user cannot resize it";
    Application->MainForm = nullptr;
}

TEST(FormState, AStateSetWhileHiddenTakesEffectWhenShown)
{
    TForm form(nullptr);
    // Must only be remembered: the form stays hidden until Visible is set.
    form.WindowState = wsMaximized;
    EXPECT_FALSE(form.isVisible());
    form.Visible = true;
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.WindowState, wsMaximized);
}

TEST(Cursor, HourGlassLastsForItsScope)
{
    {
        // The inner braces end the object's life before the checks below, because its destructor
        // is what brings the old cursor back.
        THourGlass wait;
        EXPECT_EQ(Screen->Cursor, crHourGlass);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(Screen->Cursor, crDefault);
    // Qt stacks override cursors; null means that each one set was also taken off.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
} // namespace

namespace {
TEST(Align, AlignedControlsFillTheClientAreaInTheClassLibrarysOrder)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    // The client control is created and aligned first, yet it must get what the others leave. The
    // order follows the kind of alignment, not creation.
    const std::vector<TEdit *> edits = MakeEdits(form, {{"ed_Client", 0, 0, 10, 10},
                                                        {"ed_Top", 0, 0, 10, 40},
                                                        {"ed_Bottom", 0, 0, 10, 30},
                                                        {"ed_Left", 0, 0, 50, 10}});
    TEdit *client = edits[0], *top = edits[1], *bottom = edits[2], *left = edits[3];
    client->Align = alClient;
    top->Align = alTop;
    bottom->Align = alBottom;
    left->Align = alLeft;
    auto geometry = [](TControl *c) { return std::vector<int>{c->Left, c->Top, c->Width, c->Height}; };
    // Top and bottom take the full width of 400, with the bottom at 300 - 30 = 270. Left fills the
    // height between them, 270 - 40 = 230, and the client gets the remaining 400 - 50 = 350 in
    // width.
    EXPECT_EQ(geometry(top), (std::vector<int>{0, 0, 400, 40}));
    EXPECT_EQ(geometry(bottom), (std::vector<int>{0, 270, 400, 30}));
    EXPECT_EQ(geometry(left), (std::vector<int>{0, 40, 50, 230}));
    EXPECT_EQ(geometry(client), (std::vector<int>{50, 40, 350, 230}));
    top->Visible = false; // a hidden control takes no space
    EXPECT_EQ(geometry(client), (std::vector<int>{50, 0, 350, 270}));
    form.Width = 500;
    form.RealignControls(); // hidden forms get their resize events late
    // 500 less the 50 of the left control.
    EXPECT_EQ(client->Width, 450);
}

TEST(Mdi, TheActiveChildGetsOnActivate)
{
    std::vector<std::string> log; // outlives the forms: closing one activates the other
    TForm frame(nullptr);
    ShowAsMdiFrame(frame, 800, 600);
    TForm a(&frame), b(&frame);
    a.FormStyle = fsMDIChild;
    b.FormStyle = fsMDIChild;
    a.OnActivate = [&](TObject *) { log.push_back("a+"); };
    a.OnDeactivate = [&](TObject *) { log.push_back("a-"); };
    b.OnActivate = [&](TObject *) { log.push_back("b+"); };
    a.Visible = true;
    b.Visible = true;
    // Showing the two children already activates them, so those entries are thrown away first.
    log.clear();
    // The first sub-window belongs to a, which was made a child before b. That b loses its active
    // state at this step leaves no entry, as it has no OnDeactivate handler.
    frame.MDIClient()->setActiveSubWindow(frame.MDIClient()->subWindowList().at(0));
    frame.MDIClient()->setActiveSubWindow(frame.MDIClient()->subWindowList().at(1));
    // The child being left is told before the next one becomes active.
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+"}));
    EXPECT_EQ(frame.ActiveMDIChild(), &b);
    Application->MainForm = nullptr;
}

TEST(FormCanvas, MeasuresTextInTheFormsFont)
{
    TForm form(nullptr);
    form.Font->Size = 8;
    const int small = form.Canvas()->TextWidth("General  Flank 1");
    form.Font->Size = 16;
    // Twice the font size should give about twice the width. Asking for more than one and a half
    // times leaves room for rounding, and still fails if the canvas kept the old font.
    EXPECT_GT(form.Canvas()->TextWidth("General  Flank 1"), small * 3 / 2);
}
} // namespace

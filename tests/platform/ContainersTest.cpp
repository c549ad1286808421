// Memos, rich edits, page controls and tree views: their change events and lists.
#include "platform/TForm.h"
#include "platform/TImageList.h"
#include "platform/TMemo.h"
#include "platform/TPageControl.h"
#include "platform/TPanel.h"
#include "platform/TRichEdit.h"
#include "platform/TScrollBox.h"
#include "platform/TTreeView.h"

#include <QScrollBar>
#include <QHelpEvent>
#include <QTabBar>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Drives scroll boxes, memos, rich edits, page controls and tree views through code and simulated
// input, then compares their reported state with what Qt holds. Handlers are mostly counters or
// recording lists, so a test can tell a silent change from one that fires an event, and one event
// from several. Each test builds its own controls; the page tests start from a common fixture with
// four sheets. Setup order matters: handlers installed after the first content do not count that
// content, and the form is shown before mouse, key or tooltip events are sent.
TEST(ScrollBox, ScrollsOnlyWhenItsControlsReachBeyondIt)
{
    TForm form(nullptr);
    auto *box = form.Create<TScrollBox>("box", &form, 0, 0, 120, 100);
    auto *top = form.Create<TPanel>("top", box, 8, 8, 50, 50);
    form.Show();
    // FitContent measures the content, so it runs again after each batch of added controls and
    // before a scroll position is tried.
    box->FitContent();
    box->VertScrollPosition = 40;
    EXPECT_EQ(int(box->VertScrollPosition), 0) << "everything fits";
    auto *low = form.Create<TPanel>("low", box, 8, 200, 50, 50);
    box->FitContent();
    // The lower panel ends at 200 + 50 = 250; the content is expected to reach 8 pixels further,
    // to 258.
    EXPECT_EQ(int(box->ClientHeight), 258);
    // 1000 lies far past the end, so the position read back is the largest one allowed: content
    // height less the visible viewport height.
    box->VertScrollPosition = 1000;
    const int end = box->VertScrollPosition;
    EXPECT_EQ(end, 258 - box->viewport()->height());
    // The controls keep their places on the content; the content moves under the box.
    EXPECT_EQ(int(low->Top), 200);
    EXPECT_EQ(low->mapTo(box->viewport(), QPoint(0, 0)).y(), 200 - end);
    EXPECT_EQ(top->parentWidget(), box->ClientWidget());
}

// Counts notifications for changes made by code. Two added lines give 2, replacing the whole text
// gives one more however many lines it has, and Clear gives the fourth.
TEST(Memo, EveryCodeChangeOfTheLinesFiresOnChangeOnce)
{
    TMemo memo(nullptr);
    int changes = 0;
    memo.OnChange = [&](TObject *) { ++changes; };
    memo.Lines->Add("first");
    memo.Lines->Add("second");
    EXPECT_EQ(changes, 2);
    // The two texts differ at the end: the memo's has separators between lines only, while the
    // list's closes the last line with a break too.
    EXPECT_EQ(memo.Text, "first\r\nsecond");
    EXPECT_EQ(memo.Lines->Text, "first\r\nsecond\r\n");
    memo.Text = "a\r\nb\r\nc";
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(memo.Lines->Count, 3);
    memo.Text = "a\r\nb\r\nc"; // the same text: nothing
    EXPECT_EQ(changes, 3);
    memo.Lines->Clear();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(memo.Lines->Count, 0);
    EXPECT_EQ(memo.toPlainText(), "");
}

TEST(Memo, TypingUpdatesTheLinesAndFiresOnChange)
{
    TForm form(nullptr);
    auto *memo = form.Create<TMemo>("memo_Anm", &form, 0, 0, 200, 80);
    // Added before the handler is set, so this line is not among the counted changes.
    memo->Lines->Add("x");
    int changes = 0;
    memo->OnChange = [&](TObject *) { ++changes; };
    form.Visible = true;
    memo->SetFocus();
    // Typing has to start behind the "x"; from the start of the text the second line would read
    // "yzx".
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "yz");
    // One change per key: Return, "y" and "z".
    EXPECT_EQ(changes, 3);
    ASSERT_EQ(memo->Lines->Count, 2);
    EXPECT_EQ(memo->Lines->Get(1), "yz");
    EXPECT_TRUE(memo->Modified);
}

// The selection attributes in force when a line goes in belong to that line, and changing them
// later leaves earlier lines alone. The text is taken literally, so tags stay visible characters.
TEST(RichEdit, EachLineKeepsTheAttributesItWasAddedWith)
{
    TRichEdit re(nullptr);
    re.SelAttributes->Color = clRed;
    re.Lines->Add("Error");
    re.SelAttributes->Color = clNavy;
    re.SelAttributes->Style = TFontStyles() << fsBold;
    re.Lines->Add("Heading");
    re.SelAttributes->Style = TFontStyles();
    re.SelAttributes->Color = clBlack;
    re.Lines->Insert(0, "<b>not markup</b>");
    EXPECT_EQ(re.LineAttributes(1).Color, clRed);
    EXPECT_TRUE(re.LineAttributes(2).Style.Contains(fsBold));
    EXPECT_EQ(re.LineAttributes(0).Color, clBlack);
    EXPECT_EQ(re.toPlainText(), "<b>not markup</b>\nError\nHeading");
}

// Gives each page test a fresh form holding a page control with four sheets. The form must stay
// declared before the page control, because members are initialised in order of declaration and
// the second initialiser uses the first.
struct PagesFixture : ::testing::Test {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TPageControl *pc = form->Create<TPageControl>("pc_Main", form.get(), 0, 0, 400, 300);
    TTabSheet *sheets[4];
    PagesFixture()
    {
        const char *names[] = {"ts_General", "ts_F1", "ts_F2", "ts_Results"};
        for (int i = 0; i < 4; ++i) {
            sheets[i] = new TTabSheet(form.get());
            sheets[i]->Name = names[i];
            sheets[i]->Caption = names[i];
            // Joining the page control is what makes the sheet a page, so the loop's order fixes
            // the page indices 0 to 3.
            sheets[i]->PageControl = pc;
        }
    }
};

// A page index counts all sheets, a tab index only the visible ones. With sheet 1 hidden, the tabs
// 0, 1 and 2 are sheets 0, 2 and 3, which is why choosing tab 2 activates sheet 3. Selecting by
// code fires no OnChange.
TEST_F(PagesFixture, CodeSelectsSilentlyAndHiddenSheetsKeepTheirPageIndex)
{
    int changes = 0;
    pc->OnChange = [&](TObject *) { ++changes; };
    pc->ActivePage = sheets[2];
    EXPECT_EQ(pc->ActivePageIndex, 2);
    pc->ActivePageIndex = 0;
    EXPECT_EQ(changes, 0);
    sheets[1]->TabVisible = false;
    EXPECT_EQ(pc->PageCount, 4);
    EXPECT_EQ(sheets[2]->PageIndex, 2);
    EXPECT_EQ(sheets[2]->TabIndex, 1);
    EXPECT_EQ(sheets[1]->TabIndex, -1);
    pc->TabIndex = 2;
    EXPECT_EQ(pc->ActivePage, sheets[3]);
    EXPECT_EQ(pc->Pages(1), sheets[1]);
    EXPECT_EQ(sheets[0]->Parent, pc);
}

// A click on a tab first asks OnChanging, whose flag can refuse the switch. The refused click
// leaves page 0 active and fires no OnChange, so two clicks give two questions but one change.
TEST_F(PagesFixture, UserTabChangeAsksOnChangingThenFiresOnChange)
{
    bool allow = false;
    int changing = 0, changes = 0;
    pc->OnChanging = [&](TObject *, bool &a) {
        ++changing;
        a = allow;
    };
    pc->OnChange = [&](TObject *) { ++changes; };
    form->Visible = true;
    const QRect second = pc->tabBar()->tabRect(1);
    QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(pc->ActivePageIndex, 0);
    allow = true;
    QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(pc->ActivePageIndex, 1);
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(PagesFixture, OwnerDrawnTabsAreDrawnByVisibleIndex)
{
    sheets[1]->TabVisible = false;
    std::vector<int> drawn;
    pc->OwnerDraw = true;
    pc->OnDrawTab = [&](TObject *, int tab, TRect, bool active) {
        drawn.push_back(tab);
        EXPECT_EQ(active, tab == 0);
        EXPECT_NE(pc->Canvas(), nullptr);
    };
    form->Visible = true;
    // Grabbing paints the tab bar at once, without waiting for the event loop. The list is
    // compared whole, so a tab drawn twice would fail as well as one left out.
    pc->tabBar()->grab();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
}

// The hint over a tab is its sheet's TabHint; a sheet without one shows none.
TEST_F(PagesFixture, ATabShowsItsSheetsTabHint)
{
    sheets[1]->TabHint = "the whole name of flank 1";
    sheets[1]->Hint = "the page's own hint";
    form->Visible = true;
    QTabBar *bar = pc->tabBar();
    // Sheet 2, which has no hint, goes first, since a tip shown for sheet 1 could still be on
    // screen when the next one is checked.
    for (int i : {2, 1}) {
        const QPoint at = bar->tabRect(i).center();
        // Sending the help event directly replaces hovering and its delay.
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QCoreApplication::sendEvent(bar, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string(),
                  i == 1 ? "the whole name of flank 1" : "")
            << i;
    }
}

// Follows one small tree from building to deletion. OnChanging can refuse a selection, in which
// case the old node stays selected and OnChange is not fired.
TEST(TreeView, NodesCarryDataAndSelectionFiresOnChange)
{
    TTreeView tree(nullptr);
    int a = 1, b = 2;
    TTreeNode *root = tree.AddObject(nullptr, "Project", &a);
    TTreeNode *folder = tree.AddChild(root, "Room situations");
    TTreeNode *element = tree.AddChildObject(folder, "RS 1", &b);
    tree.AddChild(root, "External walls");
    std::vector<TTreeNode *> changed;
    tree.OnChange = [&](TObject *, TTreeNode *n) { changed.push_back(n); };
    bool allow = true;
    tree.OnChanging = [&](TObject *, TTreeNode *, bool &ok) { ok = allow; };
    tree.Selected = element;
    EXPECT_EQ(tree.Selected, element);
    allow = false;
    tree.Selected = root;
    EXPECT_EQ(tree.Selected, element);
    EXPECT_EQ(changed, (std::vector<TTreeNode *>{element}));
    EXPECT_EQ(element->Data, &b);
    EXPECT_EQ(element->Parent(), folder);
    // Levels count from 0 at the root: project 0, folder 1, element 2.
    EXPECT_EQ(element->Level(), 2);
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(tree.Count(), 4);
    // Items are numbered depth first: Project 0, Room situations 1, RS 1 2, External walls 3.
    EXPECT_EQ(tree.Item(3)->Text, "External walls");
    EXPECT_EQ(folder->getNextSibling()->Text, "External walls");
    // Deleting a folder deletes its children with it.
    std::vector<std::string> deleted;
    tree.OnDeletion = [&](TObject *, TTreeNode *n) { deleted.push_back(n->Text); };
    folder->Delete();
    EXPECT_EQ(tree.Count(), 2);
    // The child is reported before its folder, and both nodes can still give their text inside the
    // handler.
    EXPECT_EQ(deleted, (std::vector<std::string>{"RS 1", "Room situations"}));
}

// Nodes show their list's pictures, and nodes of one picture share one icon: a project of
// thousands of nodes must not hold a copy of the picture per node.
TEST(TreeView, NodesOfOnePictureShareOneIcon)
{
    TImageList list(nullptr);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        list.Add(image);
    }
    TTreeView tree(nullptr);
    TTreeNode *before = tree.Add(nullptr, "before the list");
    // The index is set while the tree has no list yet; assigning the list later must give this
    // node its picture as well.
    before->ImageIndex = 1;
    tree.Images = &list;
    std::vector<TTreeNode *> nodes;
    // The list holds two pictures, so 7 is past its end and -1 is below its start; both must leave
    // the node with a null icon. The repeated 0 supplies the pair that has to share.
    for (const int index : {0, 0, 1, 7, -1}) {
        nodes.push_back(tree.Add(nullptr, "node"));
        nodes.back()->ImageIndex = index;
    }
    auto icon = [](TTreeNode *n) { return n->QtItem()->icon(0); };
    auto colour = [&](TTreeNode *n) { return icon(n).pixmap(16, 16).toImage().pixelColor(8, 8); };
    EXPECT_EQ(colour(nodes[0]), QColor(Qt::red));
    EXPECT_EQ(colour(nodes[2]), QColor(Qt::blue));
    EXPECT_EQ(colour(before), QColor(Qt::blue));
    // Equal cache keys mean the icons share their data; equal pixels alone would also pass with a
    // copy per node.
    EXPECT_EQ(icon(nodes[0]).cacheKey(), icon(nodes[1]).cacheKey());
    EXPECT_EQ(icon(before).cacheKey(), icon(nodes[2]).cacheKey());
    EXPECT_NE(icon(nodes[0]).cacheKey(), icon(nodes[2]).cacheKey());
    EXPECT_TRUE(icon(nodes[3]).isNull());
    EXPECT_TRUE(icon(nodes[4]).isNull());
}
} // namespace

#include "platform/TextWrap.h"

#include <QFontMetrics>

namespace {
// The limit is ten characters of a fixed-pitch font. "aaa bbb ccc" has eleven, so it breaks at the
// last space, and the fifteen x without a space split into ten and five. An empty paragraph
// between others gives an empty line, but an empty text gives no lines.
TEST(TextWrap, WrapsAtWordsBreaksLongWordsAndKeepsEmptyParagraphs)
{
    TFont font;
    font.Name = "Courier New";
    font.Size = 10;
    const int ten = QFontMetrics(font.ToQFont()).horizontalAdvance("0123456789");
    const auto lines = WrapTextToWidth("aaa bbb ccc\r\n\r\nxxxxxxxxxxxxxxx", font, ten);
    const std::vector<std::string> expected = {"aaa bbb", "ccc", "", "xxxxxxxxxx", "xxxxx"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(WrapTextToWidth("", font, ten).empty());
}

// Wrapping is worked out from the current width, so narrowing the memo adds lines without any
// change of text. With WordWrap off the same narrow memo reports its one line again.
TEST(Memo, WrappedLinesFollowTheMemosWidth)
{
    TMemo memo(nullptr);
    memo.Font->Name = "Courier New";
    memo.Font->Size = 10;
    memo.Lines->Add("one two three four five six seven eight nine ten");
    memo.SetBounds(0, 0, 2000, 100);
    EXPECT_EQ(memo.WrappedLines().size(), 1u);
    memo.Width = 120;
    EXPECT_GT(memo.WrappedLines().size(), 2u);
    memo.WordWrap = false;
    EXPECT_EQ(memo.WrappedLines().size(), 1u);
}
} // namespace

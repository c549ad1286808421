// Exceptions from handlers, the message-box hook, key filters.
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/InputText.h"
#include "platform/KeyRefusal.h"
#include "platform/TComboBox.h"
#include "platform/TMemo.h"
#include "platform/TStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Drives real controls with synthetic keys, clicks, pastes and direct property writes, then checks
// what the handlers saw, what text remained and which boxes or notices appeared. Message boxes are
// caught by a TMessageBoxScript on the stack, which records them and answers in place of a user.
// Key handlers get the character by reference, so they can replace it or set it to 0 to drop it
// before the control inserts it. Two tests put lambdas that capture locals into program-wide hooks
// and must set these back to null before those locals go.
TEST(Dispatch, AThrowingHandlerIsShownAndTheProgramGoesOn)
{
    TMessageBoxScript boxes;
    Application->Title = "Sonitus";
    TForm form(nullptr);
    auto *button = form.Create<TButton>("btn_Save", &form, 10, 10, 75, 25);
    int after = 0;
    // The message has no full stop, but the box text checked below ends in one: the dispatch adds
    // it when it shows an exception.
    button->OnClick = [](TObject *) { throw std::runtime_error("'abc' is not a valid floating point value"); };
    form.Visible = true;
    QTest::mouseClick(button, Qt::LeftButton);
    // An ASSERT, not an EXPECT, because Last() needs at least one recorded box.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(boxes.Last().Caption, "Sonitus");
    EXPECT_EQ(boxes.Last().Flags, MB_OK | MB_ICONSTOP);
    // The control still works afterwards.
    button->OnClick = [&](TObject *) { ++after; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(boxes.Count(), 1);
}

// Unlike a click, which comes from the event loop, an assignment runs OnChange inside the caller's
// own statement. The exception therefore unwinds through the assignment to the code that made it,
// and no box is shown.
TEST(Dispatch, ACodeChangeLetsTheHandlersExceptionReachTheCaller)
{
    TMessageBoxScript boxes;
    TEdit edit(nullptr);
    edit.OnChange = [](TObject *) { throw std::runtime_error("bad"); };
    EXPECT_THROW(edit.Text = "x", std::runtime_error);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST(MessageBoxHook, RecordsEveryBoxAndAnswersFromTheScript)
{
    // The answers are used up in the order given: the first box gets IDNO, the second IDCANCEL.
    TMessageBoxScript boxes{IDNO, IDCANCEL};
    EXPECT_EQ(AppMessageBox("Save changes?", "Sonitus", MB_YESNOCANCEL | MB_ICONWARNING), IDNO);
    EXPECT_EQ(AppMessageBox("Really?", "Sonitus", MB_YESNOCANCEL), IDCANCEL);
    // Script used up: the default button answers and the box counts as unanswered.
    EXPECT_EQ(AppMessageBox("Again?", "Info", MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2), IDNO);
    // MB_OK offers a single button, so its default is IDOK. This box and the one before it found
    // the script empty, which makes the two unanswered ones out of four.
    EXPECT_EQ(AppMessageBox("Done", "Info", MB_OK), IDOK);
    ASSERT_EQ(boxes.Count(), 4);
    EXPECT_EQ(boxes.Shown()[0].Text, "Save changes?");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_YESNOCANCEL | MB_ICONWARNING);
    EXPECT_EQ(boxes.Shown()[2].Caption, "Info");
    EXPECT_EQ(boxes.Unanswered(), 2);
}

// The button set and the default answer both come from the one flags word, so an icon bit mixed in
// must change neither. A default that points past the last button falls back to the first:
// MB_YESNO with MB_DEFBUTTON3 has only two buttons and answers IDYES.
TEST(MessageBoxHook, ButtonSetsAndDefaults)
{
    struct Row {
        unsigned flags;
        std::vector<int> buttons;
        int def;
    };
    const Row rows[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(MessageBoxButtons(r.flags), r.buttons) << r.flags;
        EXPECT_EQ(MessageBoxDefaultAnswer(r.flags), r.def) << r.flags;
    }
}

TEST(MessageBoxHook, NestedScriptsRestoreTheOuterOne)
{
    TMessageBoxScript outer{IDYES};
    {
        // While the inner script lives it takes the boxes and their answers. Its destructor at the
        // end of the block puts the outer one back.
        TMessageBoxScript inner{IDNO};
        EXPECT_EQ(AppMessageBox("a", "c", MB_YESNO), IDNO);
    }
    EXPECT_EQ(AppMessageBox("b", "c", MB_YESNO), IDYES);
    // The outer script counts only the box shown after the block, and its IDYES was still unused
    // then.
    EXPECT_EQ(outer.Count(), 1);
}

TEST(KeyFilter, TheHandlerCanReplaceOrDropTheTypedCharacter)
{
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed_d", &form, 10, 10, 80, 21);
    std::u16string seen;
    edit->OnKeyPress = [&](TObject *, TKeyChar &Key) {
        // Recorded before the key is changed, so the string holds what was typed and not what the
        // filter made of it.
        seen += Key;
        // Backspace arrives here as character 8 and has to be let through, or the filter would
        // block deleting.
        if (Key == u',')
            Key = u'.';
        else if (Key != 8 && (Key < u'0' || Key > u'9') && Key != u'.')
            Key = 0;
    };
    int changes = 0;
    edit->OnChange = [&](TObject *) { ++changes; };
    form.Visible = true;
    edit->SetFocus();
    // Traced: 1 passes, the comma becomes a dot, 5 passes and x is set to 0, which leaves 1.5 in
    // the field.
    QTest::keyClicks(edit, "1,5x");
    EXPECT_EQ(edit->Text, "1.5");
    EXPECT_EQ(seen, u"1,5x");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text, "1.");
    EXPECT_EQ(seen.back(), u'\b');
    // Three characters that were inserted plus the Backspace. The dropped x altered no text and so
    // fired no OnChange.
    EXPECT_EQ(changes, 4);
    // Keys that type nothing never reach the filter.
    QTest::keyClick(edit, Qt::Key_Left);
    // Left has put the cursor between 1 and the dot, so Delete removes the dot and leaves 1.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(edit->Text, "1");
}

// After a key its filter refused, the keys that follow are refused too, so that they never
// join the text before into another number; a key that edits or moves, a click or leaving the
// field ends that. A paste passes the filter character by character and is refused whole.
TEST(KeyFilter, KeysAfterARefusedOneAreRefusedUntilThePlannerCorrects)
{
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed_n", &form, 10, 10, 80, 21);
    // Only there to take the focus away in the "leaving" case.
    auto *other = form.Create<TEdit>("ed_o", &form, 10, 40, 80, 21);
    edit->OnKeyPress = [&](TObject *, TKeyChar &Key) {
        if (Key == u',') {
            Key = u'.';
        } else if (Key != 8 && (Key < u'0' || Key > u'9') && Key != u'.') {
            // Copied before Key is zeroed, and captured by value below, because the lambda is
            // called for later keys when this handler has long returned.
            const char refused = char(Key);
            Key = 0;
            edit->RefuseFollowingKeys([refused](TKeyChar next) { return std::string{char(next), '/', refused}; });
        }
    };
    form.Visible = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Each case types 3*, does the step between, then types 4,5. With the run still refusing, the
    // text stays 3. Backspace removes the 3 first, so 4.5 remains. Left puts the cursor before the
    // 3, which gives 4.53. The click lands right of the text and leaves the cursor behind the 3,
    // hence 34.5.
    const struct {
        const char *what;
        std::function<void()> between;
        const char *after;
    } cases[] = {
        {"nothing", [] {}, "3"},
        {"Shift", [&] { QTest::keyClick(edit, Qt::Key_Shift); }, "3"},
        {"Backspace", [&] { QTest::keyClick(edit, Qt::Key_Backspace); }, "4.5"},
        {"Left", [&] { QTest::keyClick(edit, Qt::Key_Left); }, "4.53"},
        {"a click", [&] { QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(75, 10)); }, "34.5"},
        {"leaving",
         [&] {
             other->SetFocus();
             edit->SetFocus();
         },
         "34.5"},
    };
    for (const auto &c : cases) {
        edit->SetFocus();
        edit->Text = "";
        // Forgets the message of the case before, so that the check below sees only what this case
        // told.
        ForgetKeyRefusal();
        QTest::keyClicks(edit, "3*");
        c.between();
        QTest::keyClicks(edit, "4,5");
        EXPECT_EQ(edit->Text(), c.after) << c.what;
        // Each key of a refused run is told; the filter's own refusal says nothing here.
        EXPECT_EQ(LastKeyRefusal(), c.after == std::string("3") ? "5/*" : "") << c.what;
        // A moving key ends a run that is still refusing, so the next case does not start inside
        // it.
        QTest::keyClick(edit, Qt::Key_End);
    }
    // The * spoils the whole first paste, although 3, 4, the comma and 5 would each pass. In the
    // second the outer blanks do not count as refused, even though this filter drops a typed
    // blank, and the comma still becomes a dot: 1 and 4.5 join to 14.5.
    for (const auto &[pasted, after] : {std::pair{"3*4,5", "1"}, std::pair{" 4,5 ", "14.5"}}) {
        edit->Text = "1";
        // Moves the cursor to the end without selecting, so the paste is added after the 1 and
        // does not replace it.
        edit->end(false);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->Text(), after) << pasted;
        QTest::keyClicks(edit, "7");
        EXPECT_EQ(edit->Text(), std::string(after) + "7") << "a paste leaves no refusing run behind";
    }
}

TEST(KeyFilter, FocusKeysAndEditingShortcutsPassADroppingFilter)
{
    TForm form(nullptr);
    auto *first = form.Create<TEdit>("ed_a", &form, 10, 10, 80, 21);
    auto *second = form.Create<TEdit>("ed_b", &form, 10, 40, 80, 21);
    std::u16string seen;
    for (TEdit *e : {first, second})
        e->OnKeyPress = [&](TObject *, TKeyChar &Key) {
            seen += Key;
            if (Key != 8 && (Key < u'0' || Key > u'9'))
                Key = 0;
        };
    form.Visible = true;
    form.activateWindow();
    // hasFocus() is true only in the active window, so the Tab checks would fail without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->SetFocus();
    QTest::keyClicks(first, "12");
    // Selects the 12, so the 7 typed next replaces it.
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(first, "7");
    EXPECT_EQ(first->Text, "7");
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    // Only the three digits reached the filter. Ctrl+A, Tab and Shift+Tab went past it, which is
    // why a filter that drops nearly everything cannot trap the focus.
    EXPECT_EQ(seen, u"127");
    // AltGr (Ctrl+Alt) types characters: those still go through the filter.
    QTest::keyClick(first, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    // The filter gets a character that is no digit and drops it, so the text is unchanged.
    EXPECT_EQ(first->Text, "7");
}

TEST(EditLimit, MaxLengthStopsTypingButKeepsALongerTextSetByCode)
{
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed_name", &form, 10, 10, 200, 21);
    edit->MaxLength = 5;
    form.Visible = true;
    edit->SetFocus();
    QTest::keyClicks(edit, "abcdefgh");
    EXPECT_EQ(edit->Text(), "abcde");
    // The limit of 5 binds the user's typing, not an assignment, so all 18 characters are kept.
    edit->Text = "a stored long name";
    EXPECT_EQ(edit->Text(), "a stored long name");
    edit->end(false);
    // Typing into a text that is already too long adds nothing, and it must not cut the stored
    // text down to the limit either.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->Text(), "a stored long name");
    // Deleting still works above the limit, one character at a time.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "a stored long nam");
    EXPECT_EQ(edit->MaxLength.Get(), 5);
}

TEST(EditLimit, APasteTakesWhatFitsSaysWhatWentAndKeepsNoControlCharacter)
{
    std::vector<std::pair<int, std::string>> notices;
    TEdit::PasteCutNotice = [&](int limit, const std::string &cut) { notices.emplace_back(limit, cut); };
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed_name", &form, 10, 10, 200, 21);
    edit->MaxLength = 8;
    // The room is the limit of 8 less what is already there. "Wd" leaves 6, so "and No" goes in at
    // the cursor and "rd" is reported as cut. Control characters are taken out without counting as
    // cut off. The limit counts characters and not bytes: "Wand Süd" is 8 characters but 9 bytes
    // in UTF-8 and still fits.
    const struct {
        const char *before;
        int cursor;
        std::string pasted, after, cutOff; // cutOff "": no notice
    } cases[] = {
        {"", 0, "Wand Nord-Ost", "Wand Nor", "d-Ost"},
        {"Wd", 1, "and Nord", "Wand Nod", "rd"},
        {"", 0, std::string("a\tb\0c\ad\x1B\x7F", 9), "a bcd", ""},
        {"Wand", 4, " Süd", "Wand Süd", ""},
        {"Wand Süd", 8, "x", "Wand Süd", ""}, // one character typed beyond: dropped without a word
    };
    for (const auto &c : cases) {
        edit->Text = c.before;
        edit->setCursorPosition(c.cursor);
        notices.clear();
        edit->insert(QString::fromStdString(c.pasted)); // as a paste or a drop inserts
        // Lets pending events run before the notices are counted, so one that is posted and not
        // given at once is included.
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->Text(), c.after) << c.pasted;
        if (c.cutOff.empty()) {
            EXPECT_TRUE(notices.empty()) << c.pasted;
        } else {
            ASSERT_EQ(notices.size(), 1u) << c.pasted;
            EXPECT_EQ(notices[0], std::make_pair(8, c.cutOff)) << c.pasted;
        }
    }
    // The hook is static and outlives the vector its lambda writes to.
    TEdit::PasteCutNotice = nullptr;
}

// A paste into any text control of the program keeps no control character: a tab becomes a
// blank, a memo keeps its line breaks, anything else (NUL, BEL, escape, DEL) goes, and the
// paste tells once which went. A lone typed one goes without a word.
TEST(InputText, EveryTextControlDropsThePastesControlCharactersAndSaysWhich)
{
    std::vector<std::string> told;
    ControlCharactersDropped = [&](const std::string &dropped) { told.push_back(dropped); };
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed_name", &form, 10, 10, 200, 21);
    auto *memo = form.Create<TMemo>("memo_Anm", &form, 10, 40, 200, 80);
    auto *combo = form.Create<TComboBox>("cb_name", &form, 10, 130, 200, 21);
    auto *grid = form.Create<TStringGrid>("grid", &form, 10, 160, 300, 100);
    grid->ColCount = 3;
    grid->RowCount = 3;
    // Replaces the whole option set. The cell needs goEditing before EditorMode can open an editor
    // for it.
    grid->Options = TGridOptions() << goEditing;
    grid->Row = 1;
    grid->Col = 1;
    grid->EditorMode = true;
    QLineEdit *cell = grid->InplaceEditor();
    ASSERT_NE(cell, nullptr);
    // The length is given because the text contains a NUL, at which a plain literal would end
    // after "Wand".
    const std::string pasted("Wand\0 Nord\a\tOst\x1B\x7F", 17);
    // The dropped characters in the order they stood in the paste. The tab is not among them,
    // since it turns into a blank.
    const std::string dropped("\0\a\x1B\x7F", 4);
    const struct {
        const char *what;
        std::function<void()> paste;
        std::function<std::string()> text;
    } controls[] = {
        {"edit", [&] { edit->insert(QString::fromStdString(pasted)); }, [&] { return edit->Text(); }},
        {"combo box", [&] { combo->lineEdit()->insert(QString::fromStdString(pasted)); },
         [&] { return combo->lineEdit()->text().toStdString(); }},
        {"grid cell", [&] { cell->insert(QString::fromStdString(pasted)); },
         [&] { return cell->text().toStdString(); }},
        {"memo",
         [&] {
             // The memo is pasted into from the clipboard, while the other three take the text
             // through the insert of their line edit.
             QApplication::clipboard()->setText(QString::fromStdString(pasted));
             memo->paste();
         },
         [&] { return memo->Text(); }},
    };
    for (const auto &c : controls) {
        told.clear();
        c.paste();
        QCoreApplication::processEvents();
        EXPECT_EQ(c.text(), "Wand Nord Ost") << c.what;
        // One call that names all four characters, not one call for each.
        EXPECT_EQ(told, std::vector<std::string>{dropped}) << c.what;
    }
    // The memo's line breaks stay, in any convention; one typed control character goes silently.
    told.clear();
    memo->Text = "";
    // Three conventions in one text: \r\n must count as a single break, so four lines result and
    // not five.
    QApplication::clipboard()->setText("a\r\nb\rc\nd");
    memo->paste();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier); // select all: no character
    edit->Text = "";
    QTest::keyClick(edit, Qt::Key_Escape); // the key's text is ESC
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->Lines->Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(edit->Text(), "");
    EXPECT_TRUE(told.empty());
    // Reset for the same reason as any hook with captured locals: the vector ends with this test.
    ControlCharactersDropped = nullptr;
}
} // namespace

// Own-flag visibility on hidden forms, the name registry, modal runs, close rules.
#include "FormEdits.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct HookGuard {
    explicit HookGuard(std::function<void(TForm &)> h) { TForm::ModalHook = std::move(h); }
    ~HookGuard() { TForm::ModalHook = nullptr; }
};

TEST(Forms, VisibleAndEnabledAreTheControlsOwnFlagsOnAHiddenForm)
{
    TForm form(nullptr);
    auto *panel = form.Create<TPanel>("panel_Res", &form, 0, 0, 200, 100);
    auto *button = form.Create<TButton>("btnUebernehmen", panel, 10, 10, 80, 25);
    auto *label = form.Create<TLabel>("lb_Warning", panel, 10, 40, 80, 13);
    label->Visible = false;
    EXPECT_FALSE(form.Visible);
    EXPECT_TRUE(panel->Visible);
    EXPECT_TRUE(button->Visible);
    EXPECT_FALSE(label->Visible);
    panel->Enabled = false;
    EXPECT_TRUE(button->Enabled);
    EXPECT_FALSE(panel->Enabled);
    // Hiding the parent leaves the child's own flag alone.
    panel->Visible = false;
    EXPECT_TRUE(button->Visible);
    button->Visible = false;
    panel->Visible = true;
    form.Visible = true;
    EXPECT_TRUE(form.Visible);
    EXPECT_FALSE(button->Visible);
    EXPECT_FALSE(button->isVisible());
    form.Visible = false;
    EXPECT_FALSE(form.Visible);
    EXPECT_TRUE(panel->Visible);
}

TEST(Forms, OwnerNamesAndParents)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto *panel = form->Create<TPanel>("panel_Main", form.get(), 0, 0, 200, 100);
    auto *edit = form->Create<TEdit>("ed_SE_Area", panel, 5, 5, 50, 21);
    edit->Tag = 7;
    EXPECT_EQ(form->FindComponent("ed_SE_Area"), edit);
    EXPECT_EQ(form->FindComponent("ED_se_area"), edit); // names compare without case
    EXPECT_EQ(form->FindComponent("missing"), nullptr);
    EXPECT_EQ(edit->Owner, form.get());
    EXPECT_EQ(edit->Parent, panel);
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(panel->Controls(0), edit);
    EXPECT_EQ(form->ComponentCount, 2);
    EXPECT_EQ(edit->Left, 5);
    EXPECT_EQ(edit->Width, 50);
    EXPECT_EQ(dynamic_cast<TEdit *>(form->FindComponent("ed_SE_Area"))->Tag, 7);
    // Deleting a control takes it out of the registry; deleting the form deletes the rest.
    delete edit;
    EXPECT_EQ(form->FindComponent("ed_SE_Area"), nullptr);
    EXPECT_EQ(panel->ControlCount(), 0);
    form.reset();
}

// The registry follows renames and keeps the first of two equal names.
TEST(Forms, RegistryFollowsRenamesAndKeepsTheFirstOfEqualNames)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto *first = form->Create<TEdit>("edit_A", form.get(), 0, 0, 50, 21);
    ASSERT_EQ(form->FindComponent("edit_a"), first);
    first->Name = "edit_B";
    EXPECT_EQ(form->FindComponent("edit_A"), nullptr);
    EXPECT_EQ(form->FindComponent("EDIT_B"), first);
    auto *second = form->Create<TEdit>("edit_B", form.get(), 0, 30, 50, 21);
    EXPECT_EQ(form->FindComponent("edit_B"), first);
    delete first;
    EXPECT_EQ(form->FindComponent("edit_B"), second);
    // A later control renamed to an earlier one's name is found only once that one goes.
    auto *third = form->Create<TEdit>("edit_C", form.get(), 0, 60, 50, 21);
    auto *fourth = form->Create<TEdit>("edit_D", form.get(), 0, 90, 50, 21);
    ASSERT_EQ(form->FindComponent("edit_D"), fourth);
    fourth->Name = "edit_C";
    EXPECT_EQ(form->FindComponent("edit_C"), third);
    EXPECT_EQ(form->FindComponent("edit_D"), nullptr);
    third->Name = "edit_E";
    EXPECT_EQ(form->FindComponent("edit_C"), fourth);
    EXPECT_EQ(form->FindComponent("edit_E"), third);
    // An unnamed control is never found.
    form->Create<TEdit>("", form.get(), 0, 120, 50, 21);
    EXPECT_EQ(form->FindComponent(""), nullptr);
}

TEST(Forms, ModalRunEndsWithTheButtonsModalResultUnlessOnClickTakesItBack)
{
    TForm form(nullptr);
    auto *ok = form.Create<TButton>("btn_OK", &form, 10, 10, 75, 25);
    ok->ModalResult = mrOk;
    bool valid = false;
    ok->OnClick = [&](TObject *) {
        if (!valid)
            form.ModalResult = mrNone;
    };
    int closes = 0;
    form.OnClose = [&](TObject *, TCloseAction &) { ++closes; };
    {
        HookGuard hook([&](TForm &f) {
            EXPECT_TRUE(f.Visible);
            ok->Click();
        });
        EXPECT_EQ(form.ShowModal(), mrNone);
        EXPECT_EQ(closes, 0);
    }
    valid = true;
    HookGuard hook([&](TForm &) { ok->Click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible);
}

TEST(Forms, CloseQueryCanRefuseAndCloseActionDecides)
{
    TForm form(nullptr);
    form.Visible = true;
    bool canClose = false;
    TCloseAction action = caHide;
    form.OnCloseQuery = [&](TObject *, bool &c) { c = canClose; };
    form.OnClose = [&](TObject *, TCloseAction &a) { a = action; };
    form.Close();
    EXPECT_TRUE(form.Visible);
    canClose = true;
    action = caNone;
    form.Close();
    EXPECT_TRUE(form.Visible);
    action = caHide;
    form.Close();
    EXPECT_FALSE(form.Visible);
}

TEST(Forms, ClosingTheMainFormEndsTheMessageLoop)
{
    TForm form(nullptr);
    Application->MainForm = &form;
    form.Visible = true;
    bool canClose = true;
    int closes = 0;
    form.OnCloseQuery = [&](TObject *, bool &c) { c = canClose; };
    form.OnClose = [&](TObject *, TCloseAction &) { ++closes; };
    form.Close(); // no loop runs: the form hides and nothing else happens
    EXPECT_FALSE(form.Visible);
    form.Visible = true;
    canClose = false;
    // Inside the loop: a refused close keeps it running, the next close ends it. The
    // last timer only ends a loop the close failed to end.
    QTimer::singleShot(0, [&] { form.Close(); });
    QTimer::singleShot(20, [&] {
        canClose = true;
        form.close();
    });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(99); });
    const int code = Application->Run();
    Application->MainForm = nullptr;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(form.Visible);
    // A later loop runs as usual.
    QTimer::singleShot(0, [] { QCoreApplication::exit(5); });
    EXPECT_EQ(QEventLoop().exec(), 5);
}

TEST(Forms, WindowCloseBoxGoesThroughTheCloseRules)
{
    TForm form(nullptr);
    form.Visible = true;
    int queries = 0;
    form.OnCloseQuery = [&](TObject *, bool &c) {
        ++queries;
        c = false;
    };
    form.close();
    EXPECT_EQ(queries, 1);
    EXPECT_TRUE(form.Visible);
    form.CloseBox = false;
    form.close();
    EXPECT_EQ(queries, 1);
}

TEST(Forms, SingleBorderFixesTheSizeAndDropsMinimiseAndMaximise)
{
    TForm form(nullptr);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    form.BorderStyle = bsSingle;
    form.Width = 300;
    form.Height = 200;
    form.Visible = true;
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    form.BorderStyle = bsSizeable;
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_LT(form.minimumWidth(), form.width());
    EXPECT_GT(form.maximumWidth(), form.width());
}

// Alone and as an MDI child (whose window is the frame), with the buttons on a panel as
// the editors have them, from an edit whose key filter takes digits only.
TEST(Forms, EscapeClicksTheCancelButtonAndEnterTheDefault)
{
    for (bool mdiChild : {false, true}) {
        SCOPED_TRACE(mdiChild ? "MDI child" : "alone");
        TForm frame(nullptr);
        if (mdiChild) {
            frame.FormStyle = fsMDIForm;
            frame.SetBounds(0, 0, 800, 600);
            Application->MainForm = &frame;
            frame.Visible = true;
        }
        TForm form(nullptr);
        if (mdiChild)
            form.FormStyle = fsMDIChild;
        auto *panel = form.Create<TPanel>("panel_Buttons", &form, 0, 0, 200, 40);
        auto *ok = form.Create<TButton>("btn_OK", panel, 10, 10, 75, 25);
        auto *cancel = form.Create<TButton>("btn_Cancel", panel, 90, 10, 75, 25);
        auto *edit = form.Create<TEdit>("ed_Name", &form, 10, 40, 75, 21);
        edit->OnKeyPress = [](TObject *, TKeyChar &k) {
            if ((k < '0' || k > '9') && k != 13) // the editors' number filters pass Enter
                k = 0;
        };
        ok->Default = true;
        cancel->Cancel = true;
        int oks = 0, cancels = 0;
        ok->OnClick = [&](TObject *) { ++oks; };
        cancel->OnClick = [&](TObject *) { ++cancels; };
        form.Visible = true;
        edit->SetFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(oks, 1);
        EXPECT_TRUE(form.Visible);
        if (mdiChild) {
            // Activated by its title bar, the window's frame holds the key.
            auto *windowFrame = qobject_cast<QMdiSubWindow *>(form.parentWidget());
            ASSERT_NE(windowFrame, nullptr);
            windowFrame->setFocus();
            QTest::keyClick(windowFrame, Qt::Key_Escape);
            EXPECT_EQ(cancels, 2);
        }
        Application->MainForm = nullptr;
    }
}

// F1 presses the "?" button of the nearest window up from the control that has the key:
// a window inside another without a shown one of its own hands the key on.
TEST(Forms, F1PressesTheHelpButtonOfTheWindowInFront)
{
    TForm outer(nullptr);
    auto *outerHelp = outer.Create<TButton>("btn_Help", &outer, 10, 10, 30, 25);
    outer.HelpButton = outerHelp;
    auto *inner = new TForm(&outer);
    inner->Parent = &outer;
    auto *innerHelp = inner->Create<TButton>("btn_Help", inner, 10, 10, 30, 25);
    inner->HelpButton = innerHelp;
    auto *edit = inner->Create<TEdit>("ed_Name", inner, 10, 40, 75, 21);
    int outerClicks = 0, innerClicks = 0;
    outerHelp->OnClick = [&](TObject *) { ++outerClicks; };
    innerHelp->OnClick = [&](TObject *) { ++innerClicks; };
    outer.Visible = true;
    inner->Visible = true;
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(outerClicks, 0);
    innerHelp->Visible = false;
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(outerClicks, 1);
    outerHelp->Enabled = false;
    EXPECT_EQ(HelpButtonFor(edit), nullptr);
}
} // namespace

namespace {
// A click puts the focus into the control it lands on: a frame drawn over a group of
// controls takes no click, and a control kept out of the Tab order still takes the focus
// by the mouse, as the class library has them; Tab passes that control by.
TEST(Forms, AClickFocusesTheControlItLandsOn)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    const std::vector<TEdit *> edits = MakeEdits(form, {{"ed_Rw", 10, 10, 60, 21}, {"ed_C", 80, 10, 60, 21}});
    TEdit *first = edits[0], *second = edits[1];
    auto *note = form.Create<TMemo>("memo_Note", &form, 10, 50, 200, 60);
    TEdit *third = MakeEdits(form, {{"ed_Ctr", 150, 10, 60, 21}})[0];
    note->TabStop = false;
    form.Create<TBevel>("Bevel1", &form, 4, 4, 280, 120);
    form.Visible = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    first->SetFocus();
    auto click = [&](TControl *c) {
        QWidget *w = c->Widget();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, w->mapTo(&form, w->rect().center()));
    };
    click(second);
    EXPECT_TRUE(second->Focused()) << "the frame over the edits let the click through";
    click(note);
    EXPECT_TRUE(note->Focused()) << "out of the Tab order, not out of the mouse's reach";
    EXPECT_FALSE(note->TabStop.Get());
    second->SetFocus();
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_TRUE(third->Focused()) << "Tab passes the memo by";
}
} // namespace

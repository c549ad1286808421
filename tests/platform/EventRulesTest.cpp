// Which programmatic changes fire which handler, and which fire none.
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TListBox.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TScrollBar.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {
// Counts which handlers run when a control is changed by code or by synthetic user input. A
// fixture builds one form with the controls, fills them and then attaches counting handlers, each
// of which adds to a shared map under its own name. Tests mostly compare the whole map, so an
// unexpected event fails as surely as a missing one. A table of programmatic changes gets a new
// fixture for each row, and further tests cover user actions, detached handlers, radio
// exclusivity, scroll ranges and clicks cut short by a box.
struct Fixture {
    // Must stay the first member: members are initialised in the order declared, and the controls
    // below are created through it.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TEdit *edit = form->Create<TEdit>("ed_Value", form.get(), 10, 10, 80, 21);
    TCheckBox *check = form->Create<TCheckBox>("chk_Option", form.get(), 10, 40, 80, 17);
    TRadioButton *radioA = form->Create<TRadioButton>("rb_A", form.get(), 10, 60, 80, 17);
    TRadioButton *radioB = form->Create<TRadioButton>("rb_B", form.get(), 10, 80, 80, 17);
    TRadioGroup *group = form->Create<TRadioGroup>("rg_Kind", form.get(), 100, 10, 120, 90);
    TComboBox *combo = form->Create<TComboBox>("cb_Type", form.get(), 10, 110, 100, 21);
    TListBox *list = form->Create<TListBox>("lb_Items", form.get(), 120, 110, 100, 60);
    TScrollBar *scroll = form->Create<TScrollBar>("sb_Shift", form.get(), 10, 180, 200, 17);
    // A key exists only once its handler has run, so an empty map means that nothing fired.
    // Reading with [] adds a key with 0, so compare the whole map before doing that.
    std::map<std::string, int> fired;

    Fixture()
    {
        // The items are added before the handlers are attached, so filling the lists cannot leave
        // a count behind.
        group->Items->Add("one");
        group->Items->Add("two");
        group->Items->Add("three");
        for (const char *s : {"massive", "lightweight", "coupling"}) {
            combo->Items->Add(s);
            list->Items->Add(s);
        }
        // Returns a handler bound to one name. It captures this, so a fixture must stay where it
        // was built and not be moved while its controls live.
        auto count = [this](const char *what) { return [this, what](TObject *) { ++fired[what]; }; };
        edit->OnChange = count("ed.OnChange");
        edit->OnClick = count("ed.OnClick");
        check->OnClick = count("chk.OnClick");
        radioA->OnClick = count("rbA.OnClick");
        radioB->OnClick = count("rbB.OnClick");
        group->OnClick = count("rg.OnClick");
        combo->OnChange = count("cb.OnChange");
        combo->OnClick = count("cb.OnClick");
        list->OnClick = count("lb.OnClick");
        scroll->OnChange = count("sb.OnChange");
    }
};

// The name is printed when a row fails. The expected map must list every event of the change,
// since an empty one asserts silence.
struct Case {
    const char *name;
    std::function<void(Fixture &)> change;
    std::map<std::string, int> expected;
};

// The rows that set an unchanged value rely on the starting state: empty edit, check box off,
// group index -1, scroll position 0. The same kind of change differs by control: ItemIndex fires
// OnClick on a radio group but nothing on a combo box or a list box.
const Case kCases[] = {
    {"edit text fires OnChange", [](Fixture &f) { f.edit->Text = "1.5"; }, {{"ed.OnChange", 1}}},
    {"edit text set to the same text fires nothing", [](Fixture &f) { f.edit->Text = ""; }, {}},
    {"edit text twice fires twice",
     [](Fixture &f) {
         f.edit->Text = "a";
         f.edit->Text = "b";
     },
     {{"ed.OnChange", 2}}},
    {"check box Checked fires OnClick", [](Fixture &f) { f.check->Checked = true; }, {{"chk.OnClick", 1}}},
    {"check box unchanged fires nothing", [](Fixture &f) { f.check->Checked = false; }, {}},
    {"check box on and off fires twice",
     [](Fixture &f) {
         f.check->Checked = true;
         f.check->Checked = false;
     },
     {{"chk.OnClick", 2}}},
    {"radio Checked fires its OnClick only", [](Fixture &f) { f.radioA->Checked = true; }, {{"rbA.OnClick", 1}}},
    {"radio switch fires the new one only",
     [](Fixture &f) {
         f.radioA->Checked = true;
         // Checking B also unchecks A, but A's OnClick is not fired for that, so its count stays
         // at the 1 from its own check.
         f.radioB->Checked = true;
     },
     {{"rbA.OnClick", 1}, {"rbB.OnClick", 1}}},
    {"radio cleared by code fires nothing",
     [](Fixture &f) {
         f.radioA->Checked = true;
         // Only the first assignment counts. Unlike a check box, a radio button cleared by code
         // stays quiet.
         f.radioA->Checked = false;
     },
     {{"rbA.OnClick", 1}}},
    {"radio group ItemIndex fires OnClick", [](Fixture &f) { f.group->ItemIndex = 1; }, {{"rg.OnClick", 1}}},
    {"radio group same index fires nothing", [](Fixture &f) { f.group->ItemIndex = -1; }, {}},
    {"combo ItemIndex fires nothing",
     [](Fixture &f) {
         f.combo->ItemIndex = 1;
         f.combo->ItemIndex = 2;
     },
     {}},
    {"combo items cleared and refilled fire nothing",
     [](Fixture &f) {
         f.combo->ItemIndex = 1;
         // Clearing takes the selected item away and the refill selects another, yet neither
         // reaches OnChange or OnClick.
         f.combo->Items->Clear();
         f.combo->Items->Add("x");
         f.combo->ItemIndex = 0;
     },
     {}},
    {"combo Text fires nothing", [](Fixture &f) { f.combo->Text = "free text"; }, {}},
    {"list box ItemIndex fires nothing", [](Fixture &f) { f.list->ItemIndex = 2; }, {}},
    {"scroll bar Position fires OnChange", [](Fixture &f) { f.scroll->Position = 30; }, {{"sb.OnChange", 1}}},
    {"scroll bar same Position fires nothing", [](Fixture &f) { f.scroll->Position = 0; }, {}},
    {"scroll bar range that moves the position fires OnChange",
     [](Fixture &f) {
         f.scroll->Position = 50;
         // The position is 50, so the new maximum pulls it down to 20 and that fires a second
         // time. With the position at 0, as in the row below, the same Max changes nothing and is
         // silent.
         f.scroll->Max = 20;
     },
     {{"sb.OnChange", 2}}},
    {"scroll bar range that keeps the position fires nothing", [](Fixture &f) { f.scroll->Max = 20; }, {}},
};

TEST(EventRules, ProgrammaticChangesFireExactlyTheClassLibraryEvents)
{
    for (const Case &c : kCases) {
        // A new form for each row, so neither counts nor control states carry over.
        Fixture f;
        c.change(f);
        EXPECT_EQ(f.fired, c.expected) << c.name;
    }
}

TEST(EventRules, UserActionsFireOnceEach)
{
    Fixture f;
    f.form->Visible = true;
    QTest::keyClicks(f.edit, "12");
    // The point lies near the left edge, where the check mark is drawn. The radio clicks use the
    // same spot.
    QTest::mouseClick(f.check, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(f.radioB, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(f.radioB, Qt::LeftButton, {}, QPoint(6, 8)); // already checked: no change, no event
    // Two typed characters make two OnChange events, one for each key.
    const std::map<std::string, int> expected = {{"ed.OnChange", 2}, {"chk.OnClick", 1}, {"rbB.OnClick", 1}};
    EXPECT_EQ(f.fired, expected);
    EXPECT_EQ(f.edit->Text, "12");
    EXPECT_TRUE(f.check->Checked);
    EXPECT_TRUE(f.edit->Modified);
}

TEST(EventRules, UserChoiceInComboFiresOnChange)
{
    Fixture f;
    f.form->Visible = true;
    f.combo->Style = csDropDownList;
    // Silent by the rule in the table above, so the one OnChange counted below comes from the Down
    // key alone, which moves the choice from 0 to 1.
    f.combo->ItemIndex = 0;
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Down);
    EXPECT_EQ(f.combo->ItemIndex, 1);
    EXPECT_EQ(f.fired["cb.OnChange"], 1);
}

TEST(EventRules, UserChoicesInGroupsListsAndBarsFireOnce)
{
    Fixture f;
    f.form->Visible = true;
    QRadioButton *second = f.group->Buttons(1);
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    EXPECT_EQ(f.group->ItemIndex, 1);
    // The rectangle is relative to the list's viewport, so the click has to be sent to the
    // viewport and not to the list box itself.
    const QRect item = f.list->visualItemRect(f.list->item(2));
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(f.list->ItemIndex, 2);
    f.scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd); // a click on the arrow
    EXPECT_EQ(f.scroll->Position, 1);
    const std::map<std::string, int> expected = {{"rg.OnClick", 1}, {"lb.OnClick", 1}, {"sb.OnChange", 1}};
    EXPECT_EQ(f.fired, expected);
}

TEST(EventRules, DetachedHandlerSetsSilently)
{
    Fixture f;
    {
        // The returned object holds the handler off for as long as it lives. The block ends its
        // life before the last assignment, which then fires again.
        auto detach = DetachHandler(f.check->OnClick);
        f.check->Checked = true;
    }
    // An empty handler is allowed: the text changes and nothing is called.
    f.edit->OnChange = nullptr;
    f.edit->Text = "x";
    EXPECT_TRUE(f.check->Checked);
    // Has to come before the lookup with [] further down, which would add a key to the map.
    EXPECT_TRUE(f.fired.empty());
    f.check->Checked = false; // handler is back
    EXPECT_EQ(f.fired["chk.OnClick"], 1);
}

TEST(EventRules, RadioButtonsOfOneParentAreOneGroup)
{
    Fixture f;
    f.radioA->Checked = true;
    f.radioB->Checked = true;
    EXPECT_FALSE(f.radioA->Checked);
    EXPECT_TRUE(f.radioB->Checked);
    // Clearing the checked button does not select the other one, so a group may have none checked.
    f.radioB->Checked = false;
    EXPECT_FALSE(f.radioA->Checked);
    EXPECT_FALSE(f.radioB->Checked);
}

TEST(EventRules, InvertedScrollRangeThrows)
{
    Fixture f;
    f.scroll->SetParams(5, 0, 10);
    // Minimum 10 above maximum 0 is rejected before anything is taken over: the position of 5 is
    // still there afterwards.
    EXPECT_THROW(f.scroll->SetParams(5, 10, 0), std::out_of_range);
    EXPECT_EQ(f.scroll->Position, 5);
}
} // namespace

// A click that leaves a control whose OnExit asks something in a box is answered by that
// box: the clicked button neither clicks nor stays held down, and the next click is its own.
// Leaving without a box, or by the keyboard, keeps every click.
TEST(EventRules, AClickAnsweredByABoxOnLeavingGoesNoFurther)
{
    // ClicksOfTheFirst is read only for rows that use the mouse. A row without it expects no click
    // before the second step.
    struct {
        const char *Name;
        bool Asks, ByMouse;
        int ClicksOfTheFirst;
    } cases[] = {
        {"a box on leaving", true, true, 0},
        {"no box on leaving", false, true, 1},
        {"a box on leaving by Tab", true, false, 1},
    };
    for (const auto &c : cases) {
        Fixture f;
        auto *button = f.form->Create<TButton>("btn_OK", f.form.get(), 100, 180, 75, 25);
        int clicks = 0;
        button->OnClick = [&](TObject *) { ++clicks; };
        // Captures the row by reference, which holds because the fixture and its handlers end
        // within the same loop pass.
        f.edit->OnExit = [&](TObject *) {
            if (c.Asks)
                AppMessageBox("refused", "check", MB_OK);
        };
        f.form->Visible = true;
        f.form->activateWindow();
        // OnExit depends on a real change of focus, which needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
        f.edit->SetFocus();
        TMessageBoxScript boxes;
        if (c.ByMouse)
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        else
            button->SetFocus(); // as Tab gives it
        // Lets work posted by the focus change or the box finish before the counts are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Count(), c.Asks ? 1 : 0) << c.Name;
        EXPECT_EQ(clicks, c.ByMouse ? c.ClicksOfTheFirst : 0) << c.Name;
        // The press may have been swallowed by the box, and a button left down would show as
        // pressed with no release to come.
        EXPECT_FALSE(button->isDown()) << c.Name;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        // The button already has the focus, so this click leaves no field, asks nothing and adds
        // exactly one.
        EXPECT_EQ(clicks, (c.ByMouse ? c.ClicksOfTheFirst : 0) + 1) << c.Name << ": the next click is the button's";
    }
}

/*
 * Puts editor forms with pending changes through the question box and checks which of them apply,
 * keep their changes or come into view. FakeEditor plays an editor whose apply succeeds or fails
 * as its flags say, and Editors holds a fixed mix of them with one plain form. The box script
 * gives the answers in order, and its count tells how many questions were put.
 */
#include "SrcBA/PendingEdits.h"
#include "SrcBA/UPendingChanges.h"

#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/TForm.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// An editor with a pending flag whose apply succeeds or fails as told.
class FakeEditor : public TForm, public TPendingChanges {
public:
    FakeEditor(bool pending, bool applies) : TForm(nullptr), Pending(pending), Applies(applies) {}
    bool HasChanges() const override { return Pending; }
    bool ApplyChanges() override
    {
        ++Applied;
        if (Applies)
            Pending = false;
        return Applies;
    }
    bool Pending, Applies;
    int Applied = 0;
};

struct Editors {
    FakeEditor clean{false, true}, first{true, true}, plainForm{false, false}, second{true, true};
    TForm other{nullptr}; // not an editor: never asked
    // first stands ahead of second, so a stop at the first question shows as an untouched second.
    // The pointers lead into this object and end with it.
    std::vector<TForm *> All() { return {&clean, &first, &other, &second}; }
};

TEST(PendingEdits, EveryPendingEditorIsAskedAndApplied)
{
    Editors e;
    TMessageBoxScript boxes{IDYES, IDYES};
    EXPECT_TRUE(AcceptPendingEdits(e.All()));
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().Caption, "Sonitus");
    EXPECT_EQ(boxes.Last().Flags, MB_YESNOCANCEL | MB_ICONWARNING);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_Accept_new_data"));
    EXPECT_EQ(e.first.Applied, 1);
    EXPECT_EQ(e.second.Applied, 1);
    EXPECT_EQ(e.clean.Applied, 0);
    EXPECT_TRUE(e.first.Visible);
    // Nothing pending any more: no question.
    boxes.Clear();
    EXPECT_TRUE(AcceptPendingEdits(e.All()));
    EXPECT_EQ(boxes.Count(), 0);
}

// No passes over an editor, which keeps its changes; Cancel or a failed apply stops.
TEST(PendingEdits, NoPassesOverCancelOrAFailedApplyStops)
{
    {
        Editors e;
        TMessageBoxScript boxes{IDNO, IDYES};
        // The result says that the caller may go on, not that each change was applied: with No,
        // first is still pending.
        EXPECT_TRUE(AcceptPendingEdits(e.All()));
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(e.first.Applied, 0);
        EXPECT_TRUE(e.first.HasChanges());
        EXPECT_EQ(e.second.Applied, 1);
    }
    {
        Editors e;
        TMessageBoxScript boxes{IDCANCEL};
        EXPECT_FALSE(AcceptPendingEdits(e.All()));
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(e.first.Applied, 0);
        EXPECT_EQ(e.second.Applied, 0);
    }
    Editors e;
    // ApplyChanges now returns false and leaves Pending set. The second scripted Yes stays unused,
    // so a count of 1 shows that the loop ended there.
    e.first.Applies = false;
    TMessageBoxScript boxes{IDYES, IDYES};
    EXPECT_FALSE(AcceptPendingEdits(e.All()));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(e.second.Applied, 0);
}

TEST(PendingEdits, ShowFirstChangedFormOfAKind)
{
    Editors e;
    // first is pending but outside the filter, clean is inside it but has no changes; only second
    // meets both conditions.
    auto isSecond = [&](TForm *f) { return f == &e.second || f == &e.clean; };
    EXPECT_TRUE(ShowFirstChangedForm(e.All(), isSecond));
    EXPECT_TRUE(e.second.Visible);
    EXPECT_FALSE(e.clean.Visible);
    e.second.Pending = false;
    // first is still pending here, yet the filter shuts it out, so no form is shown.
    EXPECT_FALSE(ShowFirstChangedForm(e.All(), isSecond));
}

} // namespace

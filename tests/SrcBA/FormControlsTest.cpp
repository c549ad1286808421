// The remark memo limits on a memo and the input-error box.
#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"

#include <gtest/gtest.h>

// Each case starts with a fresh memo and checks three things: the lines left in it, the result,
// and that filling it raises no OnChange. The result tells whether a line was longer than
// maxLength, so "a\r\nb\r\nc" cut to two lines still gives false.
TEST(FormControls, SetMemoTextAppliesTheLimits)
{
    struct Case {
        const char *text;
        int maxLength, maxLines;
        std::vector<std::string> lines;
        bool tooLong;
    };
    const Case cases[] = {
        {"", 90, 400, {}, false},
        {"one\r\ntwo", 90, 400, {"one", "two"}, false},
        {"abc def", 7, 10, {"abc def"}, false},              // exactly the maximum
        {"abc defg", 7, 10, {"abc", "defg"}, true},          // wrapped at the blank
        {"abcdefghij", 4, 10, {"abcd", "efgh", "ij"}, true}, // no blank: cut
        {"a\r\nb\r\nc", 90, 2, {"a", "b"}, false},           // only dropped lines: false
        {"abcdefghij", 4, 2, {"abcd", "efgh"}, true},        // pieces count as lines
    };
    for (const Case &c : cases) {
        TMemo memo(nullptr);
        int events = 0;
        memo.OnChange = [&](TObject *) { ++events; };
        EXPECT_EQ(SetMemoText(c.text, &memo, c.maxLength, c.maxLines), c.tooLong) << c.text;
        EXPECT_EQ(memo.Lines->Lines(), c.lines) << c.text;
        EXPECT_EQ(events, 0) << c.text;
    }
}

// With at most 10 characters, "a line that is too long" breaks at the last blank that fits: "a
// line", then "that is", then "too long". The second call finds each line within the limit,
// returns false and leaves the four lines alone.
TEST(FormControls, LimitMemoTextRewritesOnlyWhenSomethingChanged)
{
    TMemo memo(nullptr);
    memo.Lines->Add("short");
    memo.Lines->Add("a line that is too long");
    int events = 0;
    // Attached after the two Add calls, so that the count covers the work of LimitMemoText alone.
    memo.OnChange = [&](TObject *) { ++events; };
    EXPECT_TRUE(LimitMemoText(&memo, 10, 400));
    EXPECT_EQ(memo.Lines->Lines(), (std::vector<std::string>{"short", "a line", "that is", "too long"}));
    EXPECT_FALSE(LimitMemoText(&memo, 10, 400));
    EXPECT_EQ(memo.Lines->Count, 4);
    EXPECT_EQ(events, 0);
}

TEST(FormControls, InputErrorBoxShowsTheFirstTenMessages)
{
    std::vector<std::string> messages;
    // Two messages more than the box shows; the expected text below is built from the first ten.
    for (int i = 1; i <= 12; ++i)
        messages.push_back("*  Field " + std::to_string(i) + "  :  bad");
    TForm form(nullptr);
    TMessageBoxScript boxes;
    ShowInputErrors(&form, "Room situation", messages);

    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, InputErrorCaption("Room situation")); // its words: the next test
    EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
    std::string expected = GetLngText("ErrorInputDialog") + "\r\n\n";
    for (int i = 0; i < 10; ++i)
        expected += messages[static_cast<size_t>(i)] + "\n";
    EXPECT_EQ(boxes.Last().Text, expected + "\r\n\n");
    // The test itself never shows the form, so being visible must come from ShowInputErrors.
    EXPECT_TRUE(form.Visible);

    // No form and no messages are both accepted: the box still appears, with the heading and the
    // two separators that otherwise enclose the messages.
    ShowInputErrors(nullptr, "x", {});
    EXPECT_EQ(boxes.Last().Text, GetLngText("ErrorInputDialog") + "\r\n\n\r\n\n");
}

// The box's title names the element in the planner's language, not the form.
TEST(FormControls, InputErrorBoxTitleIsInThePlannersLanguage)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    // Only the words in front of the element's name change with the language; the name passed in
    // is shown as it is. The French title also has a blank before its colon.
    const struct {
        int Language;
        const char *Title;
    } cases[] = {{1, "Eingabefehler: Wohnungstrenndecke"},
                 {2, "Eingabefehler: Wohnungstrenndecke"},
                 {3, "Erreur de saisie : Wohnungstrenndecke"}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        TMessageBoxScript boxes;
        ShowInputErrors(nullptr, "Wohnungstrenndecke", {"*  Raum 1, W [m]:  bad"});
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Caption, c.Title);
    }
    LanguageIndex = saved;
}

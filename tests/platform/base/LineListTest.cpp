/*
 * Builds lists of text lines piece by piece and compares them with plainly concatenated strings.
 * Pieces collect in an open line, which joins the list when it is ended; the text is then all
 * ended lines, each followed by CR LF. The later tests repeat this over many lines, with copies,
 * moves and room reserved ahead, to show that buffer growth alters neither lines nor text.
 */
#include "platform/base/LineList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LineList, LinesBuiltFromPiecesAreTheFileTextWithWindowsLineEnds)
{
    TLineList lines;
    lines += "  ";
    lines += std::string("KEY");
    lines += " = ";
    lines += '1';
    lines.EndLine();
    lines.AddLine("  ", "BEGIN ", std::string_view("BLOCK"));
    lines.push_back("");
    lines.EndLine(); // nothing added: an empty line

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  KEY = 1");
    EXPECT_EQ(lines[1], "  BEGIN BLOCK");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines.Text(), "  KEY = 1\r\n  BEGIN BLOCK\r\n\r\n\r\n");
    EXPECT_EQ(lines.Strings(), (std::vector<std::string>{"  KEY = 1", "  BEGIN BLOCK", "", ""}));
}

TEST(LineList, PiecesOfEveryLengthArriveWhole)
{
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    TLineList lines;
    std::string expected;
    for (size_t n = 0; n <= text.size(); ++n) {
        // With a source of 36 characters, a prefix and a suffix of n characters each give lines of
        // 0 to 72 characters; n = 0 appends two empty pieces and must still yield a line.
        lines += text.substr(0, n);
        lines += text.substr(text.size() - n);
        lines.EndLine();
        EXPECT_EQ(lines.back(), text.substr(0, n) + text.substr(text.size() - n)) << n;
        expected += text.substr(0, n) + text.substr(text.size() - n) + "\r\n";
    }
    EXPECT_EQ(lines.Text(), expected);
}

TEST(LineList, TheOpenLineIsNotPartOfTheLinesOrTheText)
{
    TLineList lines;
    lines.AddLine("first");
    lines += "half";
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.Text(), "first\r\n");
    // Asking for the text in between must not close or drop the open line: this piece continues
    // "half".
    lines += " done";
    lines.EndLine();
    EXPECT_EQ(lines.back(), "half done");
}

TEST(LineList, ALineKeepsTheLineBreaksItWasGiven)
{
    TLineList lines;
    lines.AddLine("a\r\nb");
    lines.AddLine("c");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "a\r\nb");
    EXPECT_EQ(lines.Text(), "a\r\nb\r\nc\r\n");

    // The same text split elsewhere is not the same list.
    TLineList split;
    split.AddLine("a");
    split.AddLine("b");
    split.AddLine("c");
    EXPECT_EQ(split.Text(), lines.Text());
    // Equality also covers where the lines are divided: the texts match, but one list has two
    // lines and the other three.
    EXPECT_FALSE(split == lines);
}

TEST(LineList, ManyLinesSurviveTheBufferGrowingAndTheTextIsTakenWhole)
{
    TLineList lines;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        const std::string line = std::string(static_cast<size_t>(i % 40), 'x') + std::to_string(i);
        lines.push_back(line);
        expected += line + "\r\n";
    }
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines[0], "0");
    // The run of x follows i % 40, and 4999 % 40 is 39.
    EXPECT_EQ(lines[4999], std::string(39, 'x') + "4999");
    size_t n = 0;
    for (std::string_view line : lines)
        n += line.size() + 2;
    EXPECT_EQ(n, expected.size());

    TLineList copy = lines;
    EXPECT_TRUE(copy == lines);
    TLineList moved = std::move(copy);
    EXPECT_TRUE(moved == lines);
    copy.AddLine("reused"); // a list moved from starts empty
    EXPECT_EQ(copy.Text(), "reused\r\n");
    copy = std::move(moved);
    EXPECT_EQ(lines.TakeText(), expected);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines.Text(), "");
    lines.AddLine("again");
    EXPECT_EQ(lines.Text(), "again\r\n");
    // The list's contents went from lines to copy to moved and back, replacing the "reused" line.
    // They are counted only after lines was emptied and refilled, so a copy that shared its
    // storage would show here.
    EXPECT_EQ(copy.size(), 5000u);
}

} // namespace

// Room made beforehand, too little, enough or after lines were added, changes no line
// and no text, and a list given room beyond its text takes out just its text.
TEST(LineList, RoomMadeBeforehandChangesNothingOfTheText)
{
    TLineList plain;
    for (int i = 0; i < 300; ++i)
        plain.AddLine("KEY_", std::to_string(i), " = ", std::string(static_cast<size_t>(i % 23), 'v'));
    // The plain text has 6779 bytes, so the four sizes are no room, far too little, exactly enough
    // and far more than needed.
    for (const size_t room : {size_t(0), size_t(10), plain.Text().size(), size_t(1) << 16}) {
        TLineList lines;
        lines.Reserve(room, room / 8);
        for (int i = 0; i < 300; ++i) {
            // By now half the lines are in. For room 10 this asks for 20 bytes, less than the list
            // already holds, and must not cut anything off.
            if (i == 150)
                lines.Reserve(room * 2, room / 4);
            lines.AddLine("KEY_", std::to_string(i), " = ", std::string(static_cast<size_t>(i % 23), 'v'));
        }
        EXPECT_TRUE(lines == plain) << room;
        EXPECT_EQ(lines.TakeText(), std::string(plain.Text())) << room;
    }
}

TEST(LineList, ALineRepeatedFromTheListSurvivesTheBufferGrowing)
{
    TLineList lines;
    lines.push_back("first line of the list");
    std::string expected = "first line of the list\r\n";
    for (int i = 0; i < 200; ++i) {
        // The appended piece is read from the very list that is growing, so its bytes have to stay
        // readable until they are copied, even when the append needs a larger buffer.
        lines += lines[0];
        lines.EndLine();
        expected += "first line of the list\r\n";
    }
    EXPECT_EQ(lines.Text(), expected);
}

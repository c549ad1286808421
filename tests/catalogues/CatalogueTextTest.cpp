/*
 * Pins down how a catalogue line is split into fields, written back as a quoted row and recognised
 * as a comment. The row test joins writer and splitter: what one writes, the other must return
 * unchanged.
 */
#include "catalogues/CatalogueText.h"

#include <gtest/gtest.h>

using catalogues::FormatCatalogueRow;
using catalogues::IsCommentLine;
using catalogues::SplitCatalogueFields;
using Fields = std::vector<std::string>;

struct SplitCase {
    const char *line;
    Fields fields;
};

TEST(CatalogueFieldSplitter, FollowsTheCommaTextRules)
{
    // Outside quotes, blanks separate fields as commas do, and leading control characters are
    // skipped like blanks. A comma at the very end adds an empty field, but a comma followed by a
    // blank does not.
    const SplitCase cases[] = {
        {"", {}},
        {"   \t  ", {}},
        {"\"a, b\",\"c\",,two words", {"a, b", "c", "", "two", "words"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\"", {""}},
        {"a b", {"a", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {"\x01\x02  \"x\"", {"x"}},
        {"\"open quote, rest", {"open quote, rest"}},
        {"\"abc\"def", {"abc", "def"}},
        {"   \"L1\",  \"Gips\",  \"0.010\",  \"1000\"", {"L1", "Gips", "0.010", "1000"}},
        {"\"a\"\t,\t\"b\"", {"a", "b"}},
        {"\"Ziegel\xC3\xBC\",x", {"Ziegel\xC3\xBC", "x"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitCatalogueFields(c.line), c.fields) << "line: [" << c.line << "]";
}

TEST(CatalogueFieldSplitter, NulInsideLineEndsTheText)
{
    // The explicit length 4 keeps the NUL in the string; the b behind it must not appear in the
    // result.
    EXPECT_EQ(SplitCatalogueFields(std::string("a,\0b", 4)), (Fields{"a", ""}));
}

TEST(CatalogueRowWriter, WritesQuotedFieldsThatReadBack)
{
    // The comma, the inner quotes, the empty field and the leading blank would not survive the
    // splitter without quoting.
    const Fields fields{"Metal stud walls", "CW 75, \"2x\" board", "", " 999.9"};
    const std::string row = FormatCatalogueRow(fields, "   ");
    EXPECT_EQ(row, "   \"Metal stud walls\",  \"CW 75, \"\"2x\"\" board\",  \"\",  \" 999.9\"");
    EXPECT_EQ(SplitCatalogueFields(row), fields);
}

TEST(CatalogueCommentLines, AreRecognisedAfterTrimming)
{
    EXPECT_TRUE(IsCommentLine("@@---"));
    EXPECT_TRUE(IsCommentLine("  \t@@ \"TYPE\",\"a\",\"b\""));
    // A quoted @@ is field text, and a single @ is no comment mark.
    EXPECT_FALSE(IsCommentLine("\"@@x\""));
    EXPECT_FALSE(IsCommentLine("@"));
}

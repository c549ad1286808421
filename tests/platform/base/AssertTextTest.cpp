#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(Assert, MessageNamesExpressionSourceAndLine)
{
    EXPECT_EQ(AssertionMessage("FElementeTree", "/home/u/sonitus/src/SrcBA/UElementeTree.cpp", 120),
              "Assertion failed: FElementeTree, file SrcBA/UElementeTree, line 120");
}

TEST(AssertDeathTest, FailedCheckEndsTheProcess)
{
    int *pElement = nullptr;
    EXPECT_DEATH(SONITUS_ASSERT(pElement), "Assertion failed: pElement, file platform/base/AssertTextTest, line [0-9]+");
    SONITUS_ASSERT(1 + 1 == 2);  // a passing check does nothing
}

TEST(TextUtil, SplitLinesTable)
{
    struct { const char *text; std::vector<std::string_view> lines; } cases[] = {
        {"", {}}, {"a", {"a"}}, {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}}, {"\n\n", {"", ""}}, {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextUtil, LegacyTextBecomesUtf8)
{
    EXPECT_EQ(LegacyToUtf8("Gr\xfc\xdf" "e \x80"), "Grüße €");
    EXPECT_EQ(LegacyToUtf8("Grüße"), "Grüße");  // valid UTF-8 stays
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));      // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

} // namespace

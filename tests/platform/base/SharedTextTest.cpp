/*
 * Checks that equal texts lead to one stored string, compared by address, and that the holder can
 * stand in for a std::string in comparisons, joins and assignments. The stored string has to
 * outlive its holders, because a holder is trivially copyable and so has no destructor that could
 * count or free.
 */
#include "platform/base/SharedText.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

TEST(SharedText, EqualTextsShareOneCopyThatOutlivesEveryHolder)
{
    // Built at run time, so that the match with the literal below cannot come from the compiler
    // merging two equal literals.
    std::string made = "T_";
    made += "DEC";
    const std::string *kept = nullptr;
    {
        TSharedText a(made), b("T_DEC");
        EXPECT_EQ(&a.str(), &b.str());
        EXPECT_NE(&a.str(), &TSharedText("T_DEC2").str());
        kept = &a.str();
    }
    // The stored text must be a copy of its own, not a view into the source string.
    made.clear();
    EXPECT_EQ(*kept, "T_DEC");
    EXPECT_EQ(&TSharedText(std::string_view("T_DEC")).str(), kept);
    // The empty text is one copy too, whichever way it is made.
    EXPECT_EQ(&TSharedText().str(), &TSharedText("").str());
    static_assert(std::is_trivially_copyable_v<TSharedText>);
}

TEST(SharedText, ReadsAsAString)
{
    const TSharedText key("KEY");
    const std::string &asString = key;
    EXPECT_EQ(asString, "KEY");
    EXPECT_TRUE(key == std::string("KEY"));
    EXPECT_TRUE(std::string_view("KEY") == key);
    EXPECT_TRUE(key != "KEX");
    EXPECT_TRUE(key < std::string_view("KEZ"));
    EXPECT_EQ("a " + key + " b", "a KEY b");
    EXPECT_EQ(std::string("x") + key + '!', "xKEY!");
    EXPECT_EQ(key.size(), 3u);
    EXPECT_TRUE(TSharedText().empty());
    TSharedText changed = key;
    changed = "OTHER";
    EXPECT_EQ(key, "KEY");
    EXPECT_EQ(changed, "OTHER");
}

} // namespace

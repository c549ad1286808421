#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace {

TEST(Assert, MessageNamesExpressionSourceAndLine)
{
    EXPECT_EQ(AssertionMessage("FElementeTree", "/home/u/sonitus/src/SrcBA/UElementeTree.cpp", 120),
              "Assertion failed: FElementeTree, file SrcBA/UElementeTree, line 120");
}

// Files of this checkout are named from its src/ or tests/ folder on, whatever folders
// lie above it; paths from elsewhere from their last src/ or tests/ folder on.
TEST(Assert, SourceNameTable)
{
    // The checkout's folder as the build gives it (the compiler may name this file relative).
    const std::string root = std::string(SONITUS_SOURCE_DIR) + "/";
    const struct {
        std::string path;
        const char *name;
    } cases[] = {
        {root + "src/SrcBA/UElementeTree.cpp", "SrcBA/UElementeTree"},
        {root + "src/platform/base/Numbers.h", "platform/base/Numbers"},
        {root + "tests/SrcBA/ElementeTreeTest.cpp", "SrcBA/ElementeTreeTest"},
        {root + "tests/fixtures/src/Sample.cpp", "fixtures/src/Sample"},
        {"/home/u/src/sonitus/tests/SrcBA/ElementeTreeTest.cpp", "SrcBA/ElementeTreeTest"},
        {"/home/u/tests/sonitus/src/SrcBA/UElementeTree.cpp", "SrcBA/UElementeTree"},
        {"C:\\work\\src\\sonitus\\src\\SrcBA\\UElementeTree.cpp", "SrcBA/UElementeTree"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AssertionMessage("x", c.path.c_str(), 7),
                  std::string("Assertion failed: x, file ") + c.name + ", line 7")
            << c.path;
}

TEST(AssertDeathTest, FailedCheckEndsTheProcess)
{
    int *pElement = nullptr;
    EXPECT_DEATH(SONITUS_ASSERT(pElement),
                 "Assertion failed: pElement, file platform/base/AssertTextTest, line [0-9]+");
    SONITUS_ASSERT(1 + 1 == 2); // a passing check does nothing
}

TEST(TextUtil, SplitLinesTable)
{
    struct {
        const char *text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextUtil, LinesSplitAlikeWhereverTheirEndsFall)
{
    // Line ends at every place of the 8- and 32-byte words the search and the count step
    // by, of every kind, and a count of the LF among them.
    for (size_t length = 0; length < 40; ++length) {
        for (const char *end : {"\n", "\r\n", "\r"}) {
            const std::vector<std::string> lines = {std::string(length, 'a'), std::string(length % 7, 'b'), "c"};
            std::string text;
            for (const std::string &l : lines)
                text += l + end;
            const std::vector<std::string_view> split = SplitLines(text);
            EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), lines) << length << " " << int(end[0]);
            EXPECT_EQ(CountLineFeeds(text), end[0] == '\n' || end[1] == '\n' ? 3u : 0u);
            std::vector<std::string> each;
            ForEachLine(text.substr(0, text.size() - std::strlen(end)),
                        [&](std::string_view l) { each.emplace_back(l); });
            EXPECT_EQ(each, lines) << "without the last line end";
        }
    }
}

// Bytes next to CR and LF (one bit apart, with the high bit, zero) are no line ends,
// from every start; long runs of LF overflow no counter.
TEST(TextUtil, LineSearchAndCountAreExactForEveryByte)
{
    std::mt19937 random(13);
    const char kinds[] = {'\n', '\r', '\x8a', '\x8d', '\x0b', '\x0c', '\x0e', '\x02', '\0', '\x80', '\xff', 'a'};
    std::string text(6000, 'a');
    for (char &c : text)
        c = random() % 4 ? static_cast<char>(random()) : kinds[random() % std::size(kinds)];
    const char *end = text.data() + text.size();
    for (const char *p = text.data(); p <= end; ++p) {
        const char *want = p;
        while (want < end && *want != '\n' && *want != '\r')
            ++want;
        ASSERT_EQ(FindLineEnd(p, end), want) << p - text.data();
    }
    for (size_t start = 0; start < 40; ++start) {
        const std::string_view rest = std::string_view(text).substr(start);
        EXPECT_EQ(CountLineFeeds(rest), static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n'))) << start;
    }
    EXPECT_EQ(CountLineFeeds(std::string(5003, '\n')), 5003u);
    EXPECT_EQ(CountLineFeeds(std::string(5003, '\x8a')), 0u);
}

TEST(TextUtil, LegacyTextBecomesUtf8)
{
    EXPECT_EQ(LegacyToUtf8("Gr\xfc\xdf"
                           "e \x80"),
              "Grüße €");
    EXPECT_EQ(LegacyToUtf8("Grüße"), "Grüße"); // valid UTF-8 stays
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    // A bad or good sequence at every place of a long text (the 32- and 8-byte steps).
    for (size_t at = 0; at < 140; ++at) {
        std::string text(150, 'a');
        EXPECT_TRUE(IsValidUtf8(text.substr(0, at) + "é" + text.substr(at))) << at;
        EXPECT_FALSE(IsValidUtf8(text.substr(0, at) + "\xC3" + text.substr(at))) << at;
        EXPECT_FALSE(IsValidUtf8(text.substr(0, at) + "\x80" + text.substr(at))) << at;
        EXPECT_FALSE(IsValidUtf8(text.substr(0, at) + "\xE2\x82")) << "cut at the end " << at;
    }
}

// The converters copy runs of plain bytes whole: a fault at a run's edge would drop,
// double or shift bytes next to a converted one.
TEST(TextUtil, ConvertersKeepEveryByteAroundTheConvertedOnes)
{
    const struct {
        const char *what;
        std::string in, legacy, replaced;
        std::vector<size_t> bad;
    } cases[] = {
        {"plain", "abc", "abc", "abc", {}},
        {"empty", "", "", "", {}},
        {"first byte", "\x80x", "€x", "\uFFFDx", {0}},
        {"last byte", "x\x9f", "xŸ", "x\uFFFD", {1}},
        {"two in a row", "a\xfc\xdf", "aüß", "a\uFFFD\uFFFD", {1, 2}},
        {"undefined in Windows-1252",
         "\x81\x8d\x8f\x90\x9d",
         "\u0081\u008D\u008F\u0090\u009D",
         "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
         {0, 1, 2, 3, 4}},
        {"latin range", "\xa0\xff", "\u00A0ÿ", "\uFFFD\uFFFD", {0, 1}},
        {"UTF-8 beside a stray byte", "é\xe9é", "Ã©éÃ©", "é\uFFFDé", {2}},
        {"sequence cut at the end", "ab\xe2\x82", "abâ‚", "ab\uFFFD\uFFFD", {2, 3}},
    };
    for (const auto &c : cases) {
        if (!IsValidUtf8(c.in)) {
            EXPECT_EQ(LegacyToUtf8(c.in), c.legacy) << c.what;
        }
        std::vector<size_t> bad;
        EXPECT_EQ(ReplaceInvalidUtf8(c.in, &bad), c.replaced) << c.what;
        EXPECT_EQ(bad, c.bad) << c.what;
    }
}

TEST(TextUtil, Utf8CodePointsOneToFourBytes)
{
    for (char32_t cp : {U'A', U'\u00FC', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes;
        AppendUtf8(bytes, cp);
        EXPECT_TRUE(IsValidUtf8(bytes));
        size_t i = 0;
        char32_t back = 0;
        EXPECT_TRUE(NextUtf8(bytes, i, back));
        EXPECT_EQ(back, cp);
        EXPECT_EQ(i, bytes.size());
    }
    // Overlong, surrogate, above U+10FFFF, cut short, a stray continuation byte.
    for (std::string_view bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
        size_t i = 0;
        char32_t cp = U'x';
        EXPECT_FALSE(NextUtf8(bad, i, cp)) << bad.size();
        EXPECT_EQ(i, 0u);
        EXPECT_EQ(cp, U'x');
    }
}

TEST(TextUtil, Utf8CharactersCountNotBytes)
{
    std::string name;
    for (int i = 0; i < 100; ++i)
        name += "äb";
    ASSERT_EQ(Utf8Length(name), 200);
    const std::string cut = Utf8Left(name, 128);
    EXPECT_EQ(Utf8Length(cut), 128);
    EXPECT_EQ(cut, name.substr(0, 64 * 3));
    EXPECT_EQ(Utf8Left("abc", 128), "abc");
}

} // namespace

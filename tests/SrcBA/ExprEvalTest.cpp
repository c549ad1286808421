/*
 * Runs the expression evaluator through its entry points: the Try functions, which report failure
 * by their result, and EvaluateExpression and StrToFloatExpr, which throw ExprError. One table of
 * good texts and one of bad texts are run twice, first under the locale the process has and then
 * under a German one. The remaining tests cover blanks around a typed text, the limits on depth
 * and length, and the text quoted in the error message.
 */
#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "platform/base/TextUtil.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

struct ValueCase {
    const char *text;
    long double value;
};

const ValueCase kValues[] = {
    {"1.5", 1.5L},
    {"  42 ", 42.0L},
    {"-2.25", -2.25L},
    {".5", 0.5L},
    {"5.", 5.0L},
    {"1+2*3", 7.0L},
    {"(1+2)*3", 9.0L},
    {"10/4", 2.5L},
    {"2-3-4", -5.0L},
    {"8/2/2", 2.0L},
    {"-(2+3)", -5.0L},
    {"--3", 3.0L},
    {"2*-3", -6.0L},
    {"+4", 4.0L},
    {" 1 + 2 ", 3.0L},
    {"1e3", 1000.0L},
    {"2.5E-1*4", 1.0L},
    {"1e+2/4", 25.0L},
    {"0.1+0.2", 0.1L + 0.2L},
    {"((((7))))", 7.0L},
    {"3*(2+(4-1))/5", 3.0L},
    {"1\t+\t1", 2.0L},
};

// A valid beginning is not enough: "1 2" and "1.2.3" start with a number and must still throw. In
// "1e4000*1e4000" each factor fits an 80-bit long double, but the product overflows.
const char *const kErrors[] = {
    "",        " ",
    "1+",      "(1",
    "1)",      "1/0",
    "1/(2-2)", "1,5",
    "abc",     "1 2",
    "2e",      "e2",
    "()",      "1.2.3",
    "*3",      "1^2",
    "1;2",     "Math.max(1,2)",
    "$(id)",   "`id`",
    "1e5000",  "1e4000*1e4000",
    "inf",     "nan",
    "0x10",    "sqrt(4)",
    "x+1",     "1..2",
    "--",      ".",
};

void ExpectValuesAndErrors()
{
    for (const ValueCase &c : kValues) {
        long double v = 0;
        EXPECT_TRUE(TryEvaluateExpression(c.text, v)) << c.text;
        // The comparison is exact, without a tolerance, so numbers must be read and combined in
        // long double. Going through double would already change 0.1+0.2.
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(StrToFloatExpr(c.text), c.value) << c.text;
    }
    for (const char *text : kErrors) {
        EXPECT_THROW(EvaluateExpression(text), ExprError) << text;
        EXPECT_THROW(StrToFloatExpr(text, "SE_AREA"), ExprError) << text;
    }
}

TEST(ExprEval, ValuesAndErrors) { ExpectValuesAndErrors(); }

TEST(ExprEval, ATypedTextIgnoresTheBlanksAroundIt)
{
    long double v = 0;
    EXPECT_TRUE(TryEvaluateTyped(" \t2*3 \r\n", v));
    EXPECT_EQ(v, 6.0L);
    EXPECT_FALSE(TryEvaluateTyped("  ", v));
    EXPECT_FALSE(TryEvaluateTyped(" 2 * ", v));
    EXPECT_EQ(v, 6.0L) << "a text that does not evaluate leaves the value";
}

// The test main's application object has set the process locale; under a German
// one the point must stay the decimal separator and the comma stay an error.
TEST(ExprEval, ValuesAndErrorsUnderGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer the returned
    // pointer refers to.
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing (scripts/deps)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectValuesAndErrors();
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ExprEval, HugeAndDeepInputFailsCleanly)
{
    std::string deep(10000, '(');
    deep += "1" + std::string(10000, ')');
    EXPECT_THROW(EvaluateExpression(deep), ExprError);
    // Exactly kMaxExpressionDepth brackets still evaluate; the one pair added in tooDeep must
    // throw.
    std::string limit = std::string(kMaxExpressionDepth, '(') + "1" + std::string(kMaxExpressionDepth, ')');
    EXPECT_EQ(EvaluateExpression(limit), 1.0L);
    std::string tooDeep = "(" + limit + ")";
    EXPECT_THROW(EvaluateExpression(tooDeep), ExprError);
    std::string signs(200, '-');
    EXPECT_EQ(EvaluateExpression(signs + "1"), 1.0L); // an even count of minus signs
    EXPECT_THROW(EvaluateExpression(std::string(1000000, '1')), ExprError);
    // Blanks count towards the length, although they mean nothing to the value.
    EXPECT_THROW(EvaluateExpression(std::string(kMaxExpressionLength + 1, ' ') + "1"), ExprError);
    std::string sum = "1";
    // Grows the sum to the longest odd length within the limit. Its value is the number of ones:
    // "1+1+1" has 5 characters, and (5 + 1) / 2 = 3.
    while (sum.size() + 2 <= kMaxExpressionLength)
        sum += "+1";
    EXPECT_EQ(EvaluateExpression(sum), static_cast<long double>((sum.size() + 1) / 2));
}

TEST(ExprEval, MessageQuotesTheText)
{
    try {
        EvaluateExpression("12a" + std::string(100, 'b'));
        FAIL();
    } catch (const ExprError &e) {
        std::string what = e.what();
        EXPECT_NE(what.find("\"12abbb"), std::string::npos) << what;
        EXPECT_LT(what.size(), 120u) << "a huge input is not copied into the message";
    }
    // 39 letters and then umlauts: the cut after 40 bytes would split the first "ä".
    try {
        EvaluateExpression(std::string(39, 'x') + "ääää");
        FAIL();
    } catch (const ExprError &e) {
        const std::string what = e.what();
        EXPECT_TRUE(IsValidUtf8(what)) << what;
        EXPECT_NE(what.find(std::string(39, 'x') + "...\""), std::string::npos) << what;
    }
}

} // namespace

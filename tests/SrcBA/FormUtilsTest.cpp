/*
 * Checks the helpers behind the input fields: the range checks that append messages, the quick
 * verdict on plain numbers, the key filters, the fault texts of named fields, and the line limits
 * of memos. Most tests are tables run through one function. Those comparing messages word for word
 * use the InputChecks fixture, which loads the language file and sets LanguageIndex, the global
 * that selects the language. A randomised test holds the quick verdict against the full checks.
 */
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives each test the loaded language table and language 1, since the expected messages are
// written out in German. A test may switch LanguageIndex to another language; TearDown sets it
// back, so that tests running later do not inherit it.
class InputChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        LanguageIndex = 1;
    }
    void TearDown() override { LanguageIndex = 1; }
};

// The value is that of the evaluated expression, so "4*3" counts as 12 and exceeds the maximum of
// 10. Bounds are told with four decimals, which rounds -0.12345 to -0.1235 in the message. A text
// that cannot be evaluated gets a message without a bound.
TEST_F(InputChecks, CheckFloatInputTable)
{
    struct {
        const char *text;
        long double min, max;
        std::vector<std::string> messages;
    } cases[] = {
        {"2.5", 0.5L, 10.0L, {}},
        {"0.5", 0.5L, 10.0L, {}}, // bounds are inclusive
        {"10", 0.5L, 10.0L, {}},
        {"4*3", 0.5L, 10.0L, {"*  Fläche  :  Ungültige Eingabe! (Maximum = 10.0000)"}},
        {"0.4999", 0.5L, 10.0L, {"*  Fläche  :  Ungültige Eingabe! (Minimum = 0.5000)"}},
        {"-1", -0.12345L, 1e6L, {"*  Fläche  :  Ungültige Eingabe! (Minimum = -0.1235)"}},
        {"abc", 0, 1, {"*  Fläche  :  Unzulässige Eingabe"}},
        {"", 0, 1, {"*  Fläche  :  Unzulässige Eingabe"}},
        {"1,5", 0, 10, {"*  Fläche  :  Unzulässige Eingabe"}},
    };
    for (const auto &c : cases) {
        bool valid = true;
        // A line already in the list must survive: the check appends its message and does not
        // clear what earlier fields reported.
        std::vector<std::string> messages{"earlier line"};
        // The maximum comes before the minimum here, while CheckIntInput takes the minimum third
        // and the maximum last. Swapped bounds would still compile.
        CheckFloatInput(valid, c.text, messages, "Fläche", c.max, c.min);
        std::vector<std::string> expected{"earlier line"};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(messages, expected) << c.text;
        EXPECT_EQ(valid, c.messages.empty()) << c.text;
    }
    LanguageIndex = 3;
    bool valid = true;
    std::vector<std::string> messages;
    CheckFloatInput(valid, "x", messages, "Surface", 1, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"*  Surface  :  Saisie non acceptable"});
}

// Unlike the decimal check, this one evaluates no expressions: "1+1" is refused as not being a
// whole number, with the same message as "2.5" and the empty text. A null message in the table
// means that the text passes.
TEST_F(InputChecks, CheckIntInputTable)
{
    struct {
        const char *text;
        int min, max;
        const char *message;
    } cases[] = {
        {"3", 1, 5, nullptr},
        {"1", 1, 5, nullptr},
        {"0", 1, 5, "*  Anzahl  :  Ungültige Eingabe! (Minimum = 1)"},
        {"6", 1, 5, "*  Anzahl  :  Ungültige Eingabe! (Maximum = 5)"},
        {"2.5", 1, 5, "*  Anzahl  :  Ungültige Eingabe (ganze Zahl erwartet)"},
        {"1+1", 1, 5, "*  Anzahl  :  Ungültige Eingabe (ganze Zahl erwartet)"},
        {"", 1, 5, "*  Anzahl  :  Ungültige Eingabe (ganze Zahl erwartet)"},
    };
    for (const auto &c : cases) {
        bool valid = true;
        std::vector<std::string> messages;
        CheckIntInput(valid, c.text, c.min, "Anzahl", messages, c.max);
        EXPECT_EQ(valid, c.message == nullptr) << c.text;
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.text;
    }
    LanguageIndex = 3;
    bool valid = true;
    std::vector<std::string> messages;
    CheckIntInput(valid, "2.5", 1, "Nombre", messages, 5);
    EXPECT_EQ(messages, std::vector<std::string>{"*  Nombre  :  Saisie non valable (nombre entier attendu)"});
}

// These tests accept plain numbers and no expressions, so "1+1" is not a float text. With 1 as its
// second argument IsFloatText lets even "garbage" through.
TEST(FormUtils, TextTests)
{
    EXPECT_TRUE(IsFloatText("1.5"));
    EXPECT_FALSE(IsFloatText("1,5"));
    EXPECT_FALSE(IsFloatText("1+1"));
    EXPECT_TRUE(IsFloatText("garbage", 1));
    EXPECT_TRUE(IsIntText("-12"));
    EXPECT_FALSE(IsIntText("1.0"));
}

TEST(FormUtils, KeyFilterTable)
{
    // What each class makes of a key: signed, unsigned, integer, expression, unsigned
    // with Enter, arithmetic.
    struct {
        // The columns hold the character that reaches the field, with 0 for a refused key. A comma
        // is turned into a point where decimals are allowed, and Integer refuses both. Enter, code
        // 13, passes in the last two classes only.
        char key;
        char signedDec, unsignedDec, integer, expr, unsignedEnter, math;
    } cases[] = {
        {'5', '5', '5', '5', '5', '5', '5'},
        {'.', '.', '.', 0, '.', '.', '.'},
        {',', '.', '.', 0, '.', '.', '.'},
        {'-', '-', 0, 0, '-', 0, '-'},
        {'+', 0, 0, 0, '+', 0, '+'},
        {'*', 0, 0, 0, '*', 0, '*'},
        {'/', 0, 0, 0, '/', 0, '/'},
        {'(', 0, 0, 0, '(', 0, '('},
        {'e', 0, 0, 0, 'e', 0, 0},
        {'a', 0, 0, 0, 0, 0, 0},
        {8, 8, 8, 8, 8, 8, 8},
        {127, 127, 127, 127, 127, 127, 0},
        {' ', 0, 0, 0, ' ', 0, ' '},
        {13, 0, 0, 0, 0, 13, 13},
    };
    for (const auto &c : cases) {
        // The key is printed as its code because some of them, such as 8 and 13, are control
        // characters that would not show in a failure text.
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::SignedDecimal), c.signedDec) << int(c.key);
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::UnsignedDecimal), c.unsignedDec) << int(c.key);
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::Integer), c.integer) << int(c.key);
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::Expression), c.expr) << int(c.key);
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::UnsignedDecimalOrEnter), c.unsignedEnter) << int(c.key);
        EXPECT_EQ(FilterNumberKey(c.key, NumberKeyClass::MathExpression), c.math) << int(c.key);
    }
    EXPECT_EQ(FilterNumberChar(u'ä', NumberKeyClass::MathExpression), 0) << "beyond ASCII is never a number's";
    // Counts in an int, since a signed char can never reach 128 and the loop would not end. The
    // range takes in the negative values that bytes beyond ASCII have where char is signed.
    for (int c = -128; c < 128; ++c) {
        char ch = static_cast<char>(c);
        bool digit = ch >= '0' && ch <= '9';
        EXPECT_EQ(IsDigitChar(ch), digit);
        EXPECT_EQ(IsNumberChar(ch), digit || ch == '.' || ch == '-');
        EXPECT_EQ(IsUnsignedNumberChar2(ch), digit || ch == '.');
        EXPECT_EQ(IsUnsignedNumberChar(ch), IsUnsignedNumberChar2(ch));
    }
}

// The number holds the version times one hundred. The last two digits keep their leading zero, so
// 5 becomes "0.05", and a minus sign stands once in front: -701 gives "-7.01".
TEST(FormUtils, VersionToTextTable)
{
    struct {
        int v;
        const char *text;
    } cases[] = {
        {701, "7.01"}, {700, "7.00"}, {710, "7.10"}, {5, "0.05"}, {1000, "10.00"}, {0, "0.00"}, {-701, "-7.01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionToText(c.v), c.text);
    // Ties the expected text to the program's current number, so this line has to change together
    // with ProgramVersion.
    EXPECT_EQ(VersionToText(ProgramVersion), "7.01");
}

// The lines are changed in place, and the result tells only whether one was too long. With a
// length of 5, "abcdefghijkl" becomes "abcde", "fghij" and "kl"; if just two lines are allowed,
// "kl" and the following "x" are both dropped. A tab serves as a place to wrap just like a blank.
TEST(FormUtils, LimitMemoLinesTable)
{
    struct {
        std::vector<std::string> in;
        int len, lines;
        std::vector<std::string> out;
        bool tooLong;
    } cases[] = {
        {{"abc", "de"}, 5, 10, {"abc", "de"}, false},
        {{"abcde"}, 5, 10, {"abcde"}, false},                      // exactly max
        {{"abc defgh"}, 5, 10, {"abc", "defgh"}, true},            // wrapped at the blank
        {{"abcde fg"}, 5, 10, {"abcde", "fg"}, true},              // blank at max + 1 is dropped
        {{"abcdefghijkl"}, 5, 10, {"abcde", "fghij", "kl"}, true}, // no blank: cut into pieces
        {{"ab\tcdefg"}, 5, 10, {"ab", "cdefg"}, true},
        {{"a", "b", "c", "d"}, 5, 2, {"a", "b"}, false},         // dropping lines alone: false
        {{"abcdefghijkl", "x"}, 5, 2, {"abcde", "fghij"}, true}, // pieces count as lines
        {{}, 5, 2, {}, false},
        {{""}, 5, 2, {""}, false},
    };
    for (auto &c : cases) {
        std::vector<std::string> lines = c.in;
        EXPECT_EQ(LimitMemoLines(lines, c.len, c.lines), c.tooLong);
        EXPECT_EQ(lines, c.out);
    }
    // An empty text gives no line at all, not one empty line. A line break at the very end adds
    // none either, but an empty line between two others is kept.
    EXPECT_EQ(SplitMemoText(""), std::vector<std::string>{});
    EXPECT_EQ(SplitMemoText("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitMemoText("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

} // namespace

// The quick verdict agrees with the full checks on every text: where it says "passes" the
// checks pass without a message and read the same number, and every plain number they
// pass it passes too.
TEST_F(InputChecks, PlainNumberInRangeAgreesWithTheChecks)
{
    // The point and the minus sign appear twice to be drawn more often, which gives more texts
    // that are almost numbers.
    const char alphabet[] = "0123456789..--+eE ,x*";
    std::vector<std::string> texts = {"2.6",        "-1.6",        "0.0",   "0",      "50.00",  "50.000001",
                                      "-0",         "1e1",         " 7 ",   "\t3",    "2*3",    "",
                                      "1e4000",     "0.1",         "999.9", "-999.9", "00012",  "2147483647",
                                      "2147483648", "-2147483649", "5.",    ".5",     "1e-5000"};
    // The fixed seed makes the generated texts the same on each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < 8000; ++i) {
        std::string t;
        // Draws a length from 0 to 8, so empty texts occur as well. The terminating zero of the
        // alphabet is left out of the choice by the - 1.
        for (int n = static_cast<int>(random() % 9); n > 0; --n)
            t += alphabet[random() % (sizeof alphabet - 1)];
        texts.push_back(t);
    }
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    // The last pair is a range of a single value: "0.1" passes it only if it is read as exactly
    // the same long double as 0.1L.
    const std::pair<long double, long double> decimalBounds[] = {{0, 50}, {-999.9L, 999.9L}, {-inf, inf}, {0.1L, 0.1L}};
    const std::pair<int, int> intBounds[] = {{0, 3}, {1, 100}, {-1, 50}, {INT_MIN, INT_MAX}};
    for (const std::string &t : texts) {
        long double plain = 0;
        for (auto [lo, hi] : decimalBounds) {
            bool valid = true;
            std::vector<std::string> messages;
            // The two start values differ, so a function that passes a text without storing its
            // number fails the comparison below.
            long double value = -12345;
            CheckFloatInput(valid, t, messages, "L", hi, lo, &value);
            long double quick = -6789;
            const bool passes = PlainNumberInRange(t, lo, hi, quick);
            if (passes) {
                EXPECT_TRUE(valid && messages.empty()) << "'" << t << "'";
                EXPECT_EQ(quick, value) << "'" << t << "'";
            } else {
                // A refusal is right in two cases: the full check fails too, or the text is no
                // plain number. "2*3" lies within 0 to 50 and passes the full check, yet the quick
                // verdict may refuse it because TryTextToFloat does.
                EXPECT_FALSE(valid && TryTextToFloat(t, plain)) << "'" << t << "'";
            }
        }
        for (auto [lo, hi] : intBounds) {
            bool valid = true;
            std::vector<std::string> messages;
            int value = -12345, quick = -6789;
            CheckIntInput(valid, t, lo, "N", messages, hi, &value);
            if (PlainNumberInRange(t, lo, hi, quick)) {
                EXPECT_TRUE(valid && messages.empty()) << "'" << t << "'";
                EXPECT_EQ(quick, value) << "'" << t << "'";
            } else {
                // Whole numbers have no expressions to leave aside, so here both verdicts must
                // agree in either direction.
                EXPECT_FALSE(valid) << "'" << t << "'";
            }
        }
    }
}

namespace {

// A field is named by its caption; its bound is told in the field's unit and decimals,
// in the planner's language.
TEST_F(InputChecks, NumberFaultNamesTheBoundInTheFieldsUnitAndDigits)
{
    // NaN marks a bound that is not set. The case with an open minimum and a maximum of 6 accepts
    // "6".
    const long double open = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        int Language;
        const char *Caption;
        int Decimals;
        const char *Text;
        long double Min, Max;
        bool Whole;
        // The bound is rounded to the field's decimals, so 0.9999 with two decimals is told as
        // 1.00. The unit comes from the brackets of the caption, and "[-]" adds none. Blanks
        // around the typed text are not quoted. An empty message means that no fault is expected.
        const char *Message;
    } cases[] = {
        {1, "Raum 1, W [m]", 1, "99", 0.9999L, 20, false, "*  Raum 1, W [m]:  99 ist zu groß: höchstens 20.0 m."},
        {1, "Raum 1, W [m]", 2, "0.5", 0.9999L, 20, false, "*  Raum 1, W [m]:  0.5 ist zu klein: mindestens 1.00 m."},
        {2, "Rw [dB]", 1, "5000", 0, 999.9L, false, "*  Rw [dB]:  5000 ist zu gross: höchstens 999.9 dB."},
        {3, "Rw [dB]", 1, " -5 ", 0, 999.9L, false, "*  Rw [dB]:  -5 est trop petit : au moins 0.0 dB."},
        {3, "Anzahl [-]", 0, "1.5", 1, 100, true, "*  Anzahl [-]:  1.5 n'est pas un nombre entier."},
        {1, "Anzahl [-]", 0, "250", 1, 100, true, "*  Anzahl [-]:  250 ist zu groß: höchstens 100."},
        {1, "Fläche", 1, "2*(3", open, open, false, "*  Fläche:  „2*(3“ ist keine Zahl."},
        {1, "Fläche", 1, "1e5000", open, open, false, "*  Fläche:  „1e5000“ ist keine Zahl."},
        {3, "Fläche", 1, "", 0, 1, false, "*  Fläche:  Le champ est vide ; un nombre est nécessaire ici."},
        {1, "Fläche", 1, "2*3", 0, 6, false, ""}, // an expression within the bounds
        {1, "Fläche", 1, "6", open, 6, false, ""},
    };
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        const TFieldName name = FieldNameFromCaption(c.Caption, c.Decimals);
        const std::string fault = NumberFault(c.Text, c.Min, c.Max, name, c.Whole);
        // FieldMessage puts the caption in front, so it is called only when there is a fault;
        // otherwise a valid text would still yield a message.
        EXPECT_EQ(fault.empty() ? "" : FieldMessage(name, fault), c.Message) << c.Text;
    }
    EXPECT_EQ(FieldNameFromCaption("  L [m] ", 2).Unit, "m");
    EXPECT_EQ(FieldNameFromCaption("Volumen V1", 2).Unit, "");
    // Counts the digits written after the point, trailing zeros included: "0.000" has three.
    EXPECT_EQ(DecimalsOf("4.0"), 1);
    EXPECT_EQ(DecimalsOf("7"), 0);
    EXPECT_EQ(DecimalsOf("0.000"), 3);
}

} // namespace

/*
 * Decides, on plain strings and without touching a control, which keys a number field takes,
 * whether a text is a number within its bounds, and how much of a text a field or memo keeps. The
 * float checks read a plain number first and fall back to the expression evaluator; the integer
 * checks take plain integers only. Faults come back as message texts for the caller to show. For a
 * field, FitFieldText runs first and fills a TFieldFit, which RefuseAPasteThatIsNoNumber may then
 * revise.
 */
#include "SrcBA/FormUtils.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <cmath>
#include <cstdlib>

int ProgramVersion = 701;

namespace {

constexpr int kBoundPrecision = 7;
constexpr int kBoundDecimals = 4;

// Lowers the flag and never raises it, so one flag and one list can serve all checks of a form;
// the caller sets the flag to true before the first.
void AddMessage(bool &valid, std::vector<std::string> &messages, std::string_view label, const std::string &text)
{
    messages.push_back("*  " + std::string(label) + "  :  " + text);
    valid = false;
}

} // namespace

void SetDecimalPoint() { SetCNumericLocale(); }

// A text that is no plain number goes to the evaluator, so "1/4" gives 0.25 and an unusable text
// leaves as ExprError.
long double StrToFloatExpr(std::string_view text, std::string_view /*name*/)
{
    long double v = 0;
    if (TryTextToFloat(text, v))
        return v;
    return EvaluateExpression(text);
}

bool IsFloatText(std::string_view text, int mode)
{
    long double v;
    return mode == 1 || TryTextToFloat(text, v);
}

bool IsIntText(std::string_view text)
{
    int v;
    return TryTextToInt(text, v);
}

// The result says only whether the text is a number; a value out of range shows in `valid` alone.
// With bounds 0 to 10, "12" stores 12, adds the maximum message, clears `valid` and returns true.
// Mind the order of the arguments: the maximum comes before the minimum here.
bool CheckFloatInput(bool &valid, std::string_view text, std::vector<std::string> &messages, std::string_view label,
                     long double maximum, long double minimum, long double *value)
{
    long double v = 0;
    try {
        v = StrToFloatExpr(text);
    } catch (const ExprError &) {
        AddMessage(valid, messages, label, GetLngText("Unacceptable input"));
        return false;
    }
    if (value)
        *value = v;
    if (v < minimum)
        AddMessage(valid, messages, label,
                   GetLngText("Invalid input! (Minimum = ") + FormatFixed(minimum, kBoundPrecision, kBoundDecimals) +
                       ")");
    if (v > maximum)
        AddMessage(valid, messages, label,
                   GetLngText("Invalid input! (Maximum = ") + FormatFixed(maximum, kBoundPrecision, kBoundDecimals) +
                       ")");
    return true;
}

// Returns true for an integer out of range too, as CheckFloatInput does for its numbers.
// Expressions are not evaluated: "2+3" is refused.
bool CheckIntInput(bool &valid, std::string_view text, int minimum, std::string_view label,
                   std::vector<std::string> &messages, int maximum, int *value)
{
    int v = 0;
    if (!TryTextToInt(text, v)) {
        AddMessage(valid, messages, label, GetLngText("Invalid input (Integer value expected)"));
        return false;
    }
    if (value)
        *value = v;
    CheckIntRange(valid, v, minimum, label, messages, maximum);
    return true;
}

// A silent check with inclusive bounds: it adds no message, evaluates no expression and leaves
// `value` untouched when it returns false.
bool PlainNumberInRange(std::string_view text, long double minimum, long double maximum, long double &value)
{
    long double v = 0;
    if (!TryTextToFloat(text, v) || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

bool PlainNumberInRange(std::string_view text, int minimum, int maximum, int &value)
{
    int v = 0;
    if (!TryTextToInt(text, v) || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

void CheckIntRange(bool &valid, int v, int minimum, std::string_view label, std::vector<std::string> &messages,
                   int maximum)
{
    if (v < minimum)
        AddMessage(valid, messages, label, GetLngText("Invalid Input! (Minimum = ") + IntToText(minimum) + ")");
    if (v > maximum)
        AddMessage(valid, messages, label, GetLngText("Invalid Input! (Maximum = ") + IntToText(maximum) + ")");
}

TFieldName FieldNameFromCaption(std::string_view caption, int decimals)
{
    TFieldName name;
    name.Caption = std::string(Trim(caption));
    name.Decimals = decimals;
    const std::size_t open = name.Caption.rfind('['), close = name.Caption.rfind(']');
    // For "Length [m]" the brackets are at 7 and 9, so one character from 8 on is the unit "m".
    // The closing bracket must end the caption, and "[]" gives no unit. An empty caption stops at
    // the first test, before size() - 1 could wrap around.
    if (open != std::string::npos && close == name.Caption.size() - 1 && close > open + 1)
        name.Unit = name.Caption.substr(open + 1, close - open - 1);
    return name;
}

// Counts up to the first character that is no digit, so "1.25e3" has 2 decimals and "3." has none.
int DecimalsOf(std::string_view number)
{
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos)
        return 0;
    std::size_t digits = 0;
    while (point + 1 + digits < number.size() && IsDigitChar(number[point + 1 + digits]))
        ++digits;
    return static_cast<int>(digits);
}

std::string FieldValueText(long double value, const TFieldName &name)
{
    const std::string number = FormatFixed(value, kBoundPrecision + name.Decimals, name.Decimals);
    // A caption ending in "[-]" yields the unit "-", which is left off like an empty one.
    return name.Unit.empty() || name.Unit == "-" ? number : number + " " + name.Unit;
}

// Returns the first fault found, or an empty text when there is none. `number` is set as soon as
// the text gives a finite value, so it can be filled although a later test reports a fault.
std::string NumberFault(std::string_view text, long double minimum, long double maximum, const TFieldName &name,
                        bool whole, long double *number)
{
    const std::string typed(Trim(text));
    if (typed.empty())
        return GetLngText("Input_Empty");
    long double v = 0;
    try {
        v = StrToFloatExpr(typed);
    } catch (const ExprError &) {
        return FillIn(GetLngText("Input_NoNumber"), {typed});
    }
    // StrToFloatExpr hands back a plain number without testing it, and a NaN would pass both
    // comparisons with the bounds below.
    if (!std::isfinite(v))
        return FillIn(GetLngText("Input_NoNumber"), {typed});
    if (number)
        *number = v;
    int integer = 0;
    // Tests the typed text and not its value: "4/2" evaluates to 2 but is refused as a whole
    // number.
    if (whole && !TryTextToInt(typed, integer))
        return FillIn(GetLngText("Input_NoWholeNumber"), {typed});
    // A NaN bound means no limit on that side.
    if (!std::isnan(minimum) && v < minimum)
        return FillIn(GetLngText("Input_BelowMinimum"), {typed, FieldValueText(minimum, name)});
    if (!std::isnan(maximum) && v > maximum)
        return FillIn(GetLngText("Input_AboveMaximum"), {typed, FieldValueText(maximum, name)});
    return "";
}

std::string FieldMessage(const TFieldName &name, const std::string &fault)
{
    return "*  " + name.Caption + ":  " + fault;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigitChar(c) || c == '.' || c == '-'; }
bool IsUnsignedNumberChar(char c) { return IsDigitChar(c) || c == '.'; }
bool IsUnsignedNumberChar2(char c) { return IsUnsignedNumberChar(c); }

bool IsExpressionChar(char c)
{
    return IsUnsignedNumberChar(c) || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')' ||
           c == 'e' || c == 'E' || c == ' ';
}

// Returns the key to insert, or 0 to refuse it. Each key is judged without its place in the text,
// so "1-2" passes key by key as SignedDecimal and the finished text still needs a check.
char FilterNumberKey(char key, NumberKeyClass keyClass)
{
    // Done before the classes are told apart; for Integer the resulting point is then refused.
    if (key == ',')
        key = '.';
    // Leaves before the shared test for Backspace and Delete, so this class names the control keys
    // it takes itself; unlike Expression it takes no "e".
    if (keyClass == NumberKeyClass::MathExpression) {
        const bool arithmetic = IsUnsignedNumberChar(key) || key == '(' || key == ')' || key == ' ' || key == '+' ||
                                key == '-' || key == '/' || key == '*';
        return arithmetic || key == kKeyBackspace || key == kKeyEnter ? key : 0;
    }
    if (keyClass == NumberKeyClass::UnsignedDecimalOrEnter) {
        if (key == kKeyEnter)
            return key;
        keyClass = NumberKeyClass::UnsignedDecimal;
    }
    if (key == kKeyBackspace || key == kKeyDelete)
        return key;
    bool passes = false;
    switch (keyClass) {
    case NumberKeyClass::SignedDecimal: passes = IsNumberChar(key); break;
    case NumberKeyClass::UnsignedDecimal: passes = IsUnsignedNumberChar2(key); break;
    case NumberKeyClass::Integer: passes = IsDigitChar(key); break;
    case NumberKeyClass::Expression: passes = IsExpressionChar(key); break;
    case NumberKeyClass::UnsignedDecimalOrEnter:
    case NumberKeyClass::MathExpression: break; // handled above
    }
    return passes ? key : 0;
}

// 701 gives "7.01" and 5 gives "0.05". The sign is written apart because -50 / 100 is 0 and would
// lose it. Widening comes before llabs, as the smallest int has no positive counterpart in int.
std::string VersionToText(int version)
{
    long long v = std::llabs(static_cast<long long>(version));
    std::string ones = std::to_string(v % 100);
    if (ones.size() < 2)
        ones.insert(0, 1, '0');
    return (version < 0 ? "-" : "") + std::to_string(v / 100) + "." + ones;
}

// The result reports an overlong line only; lines dropped beyond maxLines do not set it.
bool LimitMemoLines(std::vector<std::string> &lines, int maxLength, int maxLines)
{
    // At least 1, since a cut of length 0 would take nothing off the rest.
    const std::size_t max = static_cast<std::size_t>(std::max(maxLength, 1));
    const std::size_t maxCount = static_cast<std::size_t>(std::max(maxLines, 0));
    bool tooLong = false;
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        std::string_view rest = line;
        tooLong = tooLong || rest.size() > max;
        while (rest.size() > max && out.size() < maxCount) {
            // Looks one place past the limit, where a blank may stand because it is dropped: with
            // max 5, "ab cd efg" gives "ab cd" and "efg". A blank at 0 is passed over, as it would
            // give an empty line.
            std::size_t blank = rest.substr(0, max + 1).find_last_of(" \t");
            if (blank != std::string_view::npos && blank > 0) {
                out.emplace_back(rest.substr(0, blank));
                rest.remove_prefix(blank + 1);
            } else {
                out.emplace_back(rest.substr(0, max));
                rest.remove_prefix(max);
            }
        }
        if (out.size() < maxCount)
            out.emplace_back(rest);
    }
    // Replaced only after the loop, because `rest` views the strings in `lines`.
    lines = std::move(out);
    return tooLong;
}

std::vector<std::string> SplitMemoText(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::string_view l : SplitLines(text))
        lines.emplace_back(l);
    return lines;
}

// Counts characters by skipping UTF-8 continuation bytes, so "ä b" gives 2.
std::size_t VisibleCharacters(const std::vector<std::string> &lines)
{
    std::size_t n = 0;
    for (const std::string &line : lines)
        for (char c : line)
            n += c != ' ' && c != '\t' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that the bytes of multi-byte characters lie above 0x7F and pass; as
        // negative chars they would fall below 0x20 and be lost.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\r' || c == '\n')
            out += ' ';
        else if (u >= 0x20 && u != 0x7F)
            out += c;
    }
    return out;
}

TFieldFit FitFieldText(std::string_view text, std::string_view before, int limit, bool number)
{
    TFieldFit fit;
    fit.Text = WithoutControlCharacters(text);
    // Judged by growth alone: from "12", "123" counts as typed and "1234" as pasted. A paste that
    // adds one character or replaces a selection of similar length counts as typed.
    fit.Pasted = Utf8Length(text) > Utf8Length(before) + 1;
    fit.Limit = limit;
    if (limit <= 0 || Utf8Length(fit.Text) <= limit)
        return fit;
    // A number is taken whole or not at all, since cutting "12345" to four characters would leave
    // another value, 1234.
    if (number) {
        fit.Refused = true;
        if (!fit.Pasted) {
            std::size_t at = 0, next = 0;
            // The first difference from the old text is the typed character: "1234" turned into
            // "12934" differs at 2, so Typed is "9".
            while (at < before.size() && at < text.size() && text[at] == before[at])
                ++at;
            char32_t cp = 0;
            next = at;
            if (NextUtf8(text, next, cp))
                fit.Typed = std::string(text.substr(at, next - at));
        }
        fit.Text = std::string(before);
        return fit;
    }
    std::string kept = Utf8Left(fit.Text, limit);
    // Taken before fit.Text is overwritten, as it is the part of that same text behind `kept`.
    fit.CutOff = fit.Text.substr(kept.size());
    fit.Text = std::move(kept);
    return fit;
}

// Tests `text` and not fit.Text, which FitFieldText may have cut or put back already. Blank text
// and a lone "-" are let through; an expression such as "1+2" is refused.
bool RefuseAPasteThatIsNoNumber(TFieldFit &fit, std::string_view text, std::string_view before)
{
    const std::string clean = WithoutControlCharacters(text);
    const std::string_view trimmed = Trim(clean);
    long double value = 0;
    if (!fit.Pasted || trimmed.empty() || trimmed == "-" || TryTextToFloat(trimmed, value))
        return false;
    fit.NotANumber = true;
    // The paste is refused for one reason only: the limit's findings are cleared, as the whole
    // text is given up for `before`.
    fit.Refused = false;
    fit.CutOff.clear();
    fit.Text = std::string(before);
    return true;
}

void DebugText(std::string_view) {}

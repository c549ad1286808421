#pragma once
// Input checks, number conversion of the inputs and small shared helpers; no widgets.
// RoundTo1Decimal lives in platform/base/Numbers.h, shared with the calculations.
#include "platform/base/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

// The program version in hundredths (701 is 7.01).
extern int ProgramVersion;

// The limits of an element's remark memo.
inline constexpr int MaxRemarkLineLength = 90;
inline constexpr int MaxRemarkLines = 400;

// Makes the point the decimal separator for code outside our own conversions
// (which never depend on the locale).
void SetDecimalPoint();

// A plain number is converted directly, any other text is evaluated as an
// arithmetic expression; a text that is neither throws ExprError. The name
// does not change the result.
long double StrToFloatExpr(std::string_view text, std::string_view name = "<default_param>");

// Mode 1 is always true; otherwise true when the text is a plain number.
bool IsFloatText(std::string_view text, int mode = 0);
bool IsIntText(std::string_view text);

// Checks append "*  " + label + "  :  " + message to `messages` and clear `valid`.
// Decimal bounds are printed fixed with four decimals, integer bounds whole.
// Both return whether the text could be read and, if so, put the number into *value.
bool CheckFloatInput(bool &valid, std::string_view text, std::vector<std::string> &messages, std::string_view label,
                     long double maximum, long double minimum, long double *value = nullptr);
bool CheckIntInput(bool &valid, std::string_view text, int minimum, std::string_view label,
                   std::vector<std::string> &messages, int maximum, int *value = nullptr);
// The quick verdict of those checks: true, with the number, when the text is a plain
// number within the bounds, which they pass without a message and with that number;
// false says nothing (ask them).
bool PlainNumberInRange(std::string_view text, long double minimum, long double maximum, long double &value);
bool PlainNumberInRange(std::string_view text, int minimum, int maximum, int &value);
// The bounds part of CheckIntInput, for a number that is already an integer.
void CheckIntRange(bool &valid, int value, int minimum, std::string_view label, std::vector<std::string> &messages,
                   int maximum);

// How an editor names one of its fields in a message: the caption the form shows beside
// it, the unit of its numbers and the decimals it writes them with.
struct TFieldName {
    std::string Caption;
    std::string Unit;
    int Decimals = 1;
};
// A caption as the form shows it, trimmed; a trailing "[unit]" also gives the unit.
TFieldName FieldNameFromCaption(std::string_view caption, int decimals);
// The decimals of a number's text ("4.0": 1, "7": 0).
int DecimalsOf(std::string_view number);
// A number as the field shows it, with its unit: "20.0 m".
std::string FieldValueText(long double value, const TFieldName &name);
// What is wrong with a typed text against a field's bounds (NaN: that side is open), as a
// sentence in the planner's language; "" when it is a number within them, a whole one where
// `whole` asks. `number` gets the number the text reads as, if any.
std::string NumberFault(std::string_view text, long double minimum, long double maximum, const TFieldName &name,
                        bool whole, long double *number = nullptr);
// One line of the input-error list: the field's caption and what is wrong.
std::string FieldMessage(const TFieldName &name, const std::string &fault);

// Key filters of the numeric inputs.
bool IsDigitChar(char c);           // 0-9
bool IsNumberChar(char c);          // 0-9 . -   (signed decimal inputs)
bool IsUnsignedNumberChar(char c);  // 0-9 .
bool IsUnsignedNumberChar2(char c); // 0-9 .
bool IsExpressionChar(char c);      // 0-9 . + - * / ( ) e E blank

// UnsignedDecimalOrEnter also lets Enter through, for the fields where Enter moves on;
// MathExpression is the arithmetic the expression fields evaluate: digits, the point,
// ( ) + - * / and the blank, with Backspace and Enter, but not 127.
enum class NumberKeyClass {
    SignedDecimal,
    UnsignedDecimal,
    Integer,
    Expression,
    UnsignedDecimalOrEnter,
    MathExpression
};
inline constexpr char kKeyBackspace = 8;
inline constexpr char kKeyEnter = 13;
inline constexpr char kKeyDelete = 127;
// The key a numeric input takes: a typed comma becomes the point, Backspace and
// 127 pass, any other key must pass the class's test; 0 when the key is refused.
char FilterNumberKey(char key, NumberKeyClass keyClass);
// The same for a typed character of a key event; one beyond ASCII is never a number's.
inline char16_t FilterNumberChar(char16_t key, NumberKeyClass keyClass)
{
    return key < 128
               ? static_cast<char16_t>(static_cast<unsigned char>(FilterNumberKey(static_cast<char>(key), keyClass)))
               : char16_t(0);
}

// 701 -> "7.01": hundreds, a point, tens and ones.
std::string VersionToText(int version);

// Fits memo lines into the limits: a line longer than maxLength is wrapped at its
// last blank or tab within maxLength + 1 characters (the blank is dropped), a run
// without blanks is cut into pieces of maxLength; at most maxLines lines remain.
// True when some line was longer than maxLength (dropping lines alone: false).
bool LimitMemoLines(std::vector<std::string> &lines, int maxLength, int maxLines);

// A stored multi-line text as memo lines (CR LF, LF or CR; an empty text gives none).
std::vector<std::string> SplitMemoText(std::string_view text);

// The characters of memo lines that are not blanks: what re-wrapping keeps.
std::size_t VisibleCharacters(const std::vector<std::string> &lines);

// A text without control characters: a tab or line break becomes a blank, any other
// (NUL, BEL, backspace, escape, DEL ...) goes.
std::string WithoutControlCharacters(std::string_view text);

// What a cell or field of at most `limit` characters keeps of a text that reached it,
// typed or pasted, when `before` was its text: control characters never stay; a longer
// name is cut to the limit; a longer number is refused as a whole (the text before
// stays), since a number cut short is another number.
struct TFieldFit {
    std::string Text;
    std::string CutOff;      // what a name lost
    bool Refused = false;    // a number that did not fit
    bool NotANumber = false; // refused too: a cell that takes numbers only got another text
    bool Pasted = false;     // more than one character came at once (a typed one is not reported)
    int Limit = 0;           // the field's length
    std::string Typed;       // the one character typed into a number that was full
};
TFieldFit FitFieldText(std::string_view text, std::string_view before, int limit, bool number);
// For a cell that takes plain numbers only: a pasted text that is none (a lone "-" and
// blanks aside) is refused whole, whatever its length; whether it was.
bool RefuseAPasteThatIsNoNumber(TFieldFit &fit, std::string_view text, std::string_view before);

// A trace hook; it does nothing.
void DebugText(std::string_view text);

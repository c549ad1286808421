#pragma once
// The arithmetic expression evaluator of the numeric inputs: numbers with the
// decimal point and an optional exponent, + - * /, parentheses, unary signs and
// blanks. No functions, no variables, nothing else is ever run.
//
//   expr    := term (('+'|'-') term)*
//   term    := unary (('*'|'/') unary)*
//   unary   := ('+'|'-')* primary
//   primary := number | '(' expr ')'
#include <cstddef>
#include <stdexcept>
#include <string_view>

// A text that is no number and no valid expression; what() is the message shown.
class ExprError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxExpressionLength = 256;
inline constexpr int kMaxExpressionDepth = 64;

// Throws ExprError for an empty or malformed text, division by zero, a result
// that is not finite, more than kMaxExpressionLength characters or parentheses
// nested deeper than kMaxExpressionDepth.
long double EvaluateExpression(std::string_view text);
bool TryEvaluateExpression(std::string_view text, long double &value);
// The value of a typed text (a number or an expression) with blanks and line ends
// around it ignored; false when it does not evaluate.
bool TryEvaluateTyped(std::string_view text, long double &value);

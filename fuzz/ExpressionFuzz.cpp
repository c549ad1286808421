// Any text typed into a number field. The field's conversion and the evaluator
// give a finite value or throw ExprError, nothing else; a plain number reads as the
// locale-free number reader reads it; brackets around an expression keep its value
// and a minus in front negates it.
#include "FuzzSupport.h"
#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

std::optional<long double> Evaluated(std::string_view text)
{
    try {
        return EvaluateExpression(text);
    } catch (const ExprError &) {
        return std::nullopt;
    }
}

std::optional<long double> FieldValue(std::string_view text)
{
    try {
        return StrToFloatExpr(text);
    } catch (const ExprError &) {
        return std::nullopt;
    }
}

bool Same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

// The deepest nesting of brackets in the text.
int Depth(std::string_view text)
{
    int depth = 0, deepest = 0;
    for (char c : text) {
        if (c == '(')
            deepest = std::max(deepest, ++depth);
        else if (c == ')')
            --depth;
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text = InputText(data, size);
    long double plain = 0;
    const bool isPlain = TryTextToFloat(text, plain);
    Require(!isPlain || std::isfinite(plain), "the number reader gives finite values");

    const std::optional<long double> value = Evaluated(text);
    Require(!value || std::isfinite(*value), "an accepted expression is finite");
    if (isPlain && text.size() <= kMaxExpressionLength)
        Require(value && Same(*value, plain), "a plain number evaluates as the number reader reads it");

    const std::optional<long double> field = FieldValue(text);
    Require(field.has_value() == (isPlain || value.has_value()), "a field takes what reader or evaluator take");
    if (field)
        Require(Same(*field, isPlain ? plain : *value), "a field has the reader's or the evaluator's value");

    if (!value || text.size() + 3 > kMaxExpressionLength)
        return 0;
    const std::string inner(text);
    const std::optional<long double> bracketed = Evaluated("(" + inner + ")");
    Require(bracketed.has_value() == (Depth(text) < kMaxExpressionDepth), "brackets are refused only too deep");
    if (bracketed) {
        Require(Same(*bracketed, *value), "brackets keep the value");
        const std::optional<long double> negated = Evaluated("-(" + inner + ")");
        Require(negated && Same(*negated, -*value), "a minus in front negates");
    }
    return 0;
}

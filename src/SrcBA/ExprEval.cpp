/*
 * Evaluates arithmetic text by recursive descent, computing each value while reading and building
 * no tree. Control runs from Expr through Term, Unary and Primary to Number, all moving one shared
 * position, and returns to Expr only at an opening parenthesis. A failure on the way throws
 * Invalid; EvaluateExpression turns it into an ExprError that quotes the text, and
 * TryEvaluateExpression turns that into false.
 */
#include "SrcBA/ExprEval.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Invalid {}; // internal: the caller turns it into one ExprError

// Holds only a view, so the text must outlive the parser. Position and depth are not reset, so an
// instance serves a single Run.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    long double Run()
    {
        long double v = Expr();
        SkipBlanks();
        // Expr stops at what it cannot use, so the rest of "1 2" or "1)" is refused here.
        if (pos_ != s_.size())
            throw Invalid{};
        return v;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    void SkipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
    }

    bool Take(char c)
    {
        SkipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    static long double Finite(long double v)
    {
        // Tested after each operation: an infinity left standing could vanish later, as 1 divided
        // by it gives 0.
        if (!std::isfinite(v))
            throw Invalid{};
        return v;
    }

    long double Expr()
    {
        // The loop groups from the left: "10-4-3" is (10-4)-3 = 3.
        long double v = Term();
        for (;;) {
            if (Take('+'))
                v = Finite(v + Term());
            else if (Take('-'))
                v = Finite(v - Term());
            else
                return v;
        }
    }

    long double Term()
    {
        long double v = Unary();
        for (;;) {
            if (Take('*')) {
                v = Finite(v * Unary());
            } else if (Take('/')) {
                long double d = Unary();
                if (d == 0)
                    throw Invalid{};
                v = Finite(v / d);
            } else {
                return v;
            }
        }
    }

    long double Unary()
    {
        bool negative = false;
        // In "2--3" Expr takes the first minus and this loop the second, giving 5. A loop keeps a
        // long run of signs off the call stack, which depth_ does not watch.
        for (;;) {
            if (Take('-'))
                negative = !negative;
            else if (!Take('+'))
                break;
        }
        long double v = Primary();
        return negative ? -v : v;
    }

    long double Primary()
    {
        if (Take('(')) {
            // Only parentheses recurse, so this limit also bounds the call stack. Neighbours as in
            // "(1)+(2)" do not add up, since depth_ falls again at each close.
            if (++depth_ > kMaxExpressionDepth)
                throw Invalid{};
            long double v = Expr();
            if (!Take(')'))
                throw Invalid{};
            --depth_;
            return v;
        }
        return Number();
    }

    long double Number()
    {
        SkipBlanks();
        std::size_t start = pos_;
        auto digits = [&] {
            std::size_t from = pos_;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9')
                ++pos_;
            return pos_ - from;
        };
        std::size_t count = digits();
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            count += digits();
        }
        if (count == 0)
            throw Invalid{};
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-'))
                ++pos_;
            if (digits() == 0)
                throw Invalid{};
        }
        long double v = 0;
        if (!TryTextToFloat(s_.substr(start, pos_ - start), v))
            throw Invalid{};
        return v;
    }
};

std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    // With a two-byte character at bytes 39 and 40, the cut moves from 40 to 39 and drops it
    // whole.
    std::size_t cut = std::min(kShown, text.size());
    // Never in the middle of a character: the message stays valid UTF-8.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    std::string shown(text.substr(0, cut));
    if (text.size() > cut)
        shown += "...";
    return "\"" + shown + "\"";
}

} // namespace

long double EvaluateExpression(std::string_view text)
{
    try {
        if (text.size() > kMaxExpressionLength)
            throw Invalid{};
        return Parser(text).Run();
    } catch (const Invalid &) {
        throw ExprError(GetLngText("Unacceptable input") + LabelColon() + Quoted(text));
    }
}

bool TryEvaluateExpression(std::string_view text, long double &value)
{
    try {
        value = EvaluateExpression(text);
        return true;
    } catch (const ExprError &) {
        return false;
    }
}

// Parser skips only blanks and tabs, so a line end must be trimmed first or Run would refuse it.
bool TryEvaluateTyped(std::string_view text, long double &value) { return TryEvaluateExpression(Trim(text), value); }

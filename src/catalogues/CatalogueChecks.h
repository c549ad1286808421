#pragma once
// Range checks of catalogue rows, as tables read by one loop.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace catalogues {

enum class ValueKind {
    Real,              // must convert
    OptionalReal,      // empty text passes
    OptionalBlankReal, // empty or blank text passes
    Integer,           // a plain whole number
};

struct ValueCheck {
    int Field;
    ValueKind Kind;
    double Min, Max; // inclusive
    const char *Message;
    bool MessageIsKey; // language key rather than fixed text
};

// nullopt when every check passes; otherwise the reason of the first failure:
// the check's message, or an empty text when a value does not convert.
std::optional<std::string> RunValueChecks(const std::vector<std::string> &fields, std::span<const ValueCheck> checks);

// A real with the point as decimal separator, blanks around it allowed.
bool ParseCatalogueReal(const std::string &text, double &value);
// A plain whole number ("2.0" is not one).
bool ParseCatalogueInt(const std::string &text, long &value);

// Number of a text that passed its checks; 0 for an empty one.
double CatalogueNumber(const std::string &text);

} // namespace catalogues

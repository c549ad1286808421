/*
 * Tests the text fields of a catalogue row against a table of rules, stopping at the first that
 * fails, and converts such texts to numbers. The checks of reals and CatalogueNumber share one
 * parser, so a text that passed as a real converts the same way afterwards.
 */
#include "catalogues/CatalogueChecks.h"

#include "SrcBA/LanguageTable.h"
#include "catalogues/CatalogueText.h"
#include "platform/base/Numbers.h"

namespace catalogues {

std::optional<std::string> RunValueChecks(const std::vector<std::string> &fields, std::span<const ValueCheck> checks)
{
    for (const ValueCheck &check : checks) {
        // at() throws when the row has no such field, so the number of fields must be settled
        // before the checks run.
        const std::string &text = fields.at(check.Field);
        if (check.Kind == ValueKind::OptionalReal && text.empty())
            continue;
        if (check.Kind == ValueKind::OptionalBlankReal && TrimControl(text).empty())
            continue;
        double value = 0;
        if (check.Kind == ValueKind::Integer) {
            long whole = 0;
            // An empty text is still a failure; only nullopt means passed.
            if (!ParseCatalogueInt(text, whole))
                return std::string();
            value = static_cast<double>(whole);
        } else if (!ParseCatalogueReal(text, value)) {
            return std::string();
        }
        if (value < check.Min || value > check.Max)
            return check.MessageIsKey ? GetLngText(check.Message) : std::string(check.Message);
    }
    return std::nullopt;
}

bool ParseCatalogueReal(const std::string &text, double &value)
{
    long double v = 0;
    if (!TryTextToFloat(text, v))
        return false;
    value = static_cast<double>(v);
    return true;
}

bool ParseCatalogueInt(const std::string &text, long &value)
{
    // The value passes through int, so int sets the range even though the result is a long.
    int v = 0;
    if (!TryTextToInt(text, v))
        return false;
    value = v;
    return true;
}

double CatalogueNumber(const std::string &text)
{
    double value = 0;
    return ParseCatalogueReal(text, value) ? value : 0.0;
}

} // namespace catalogues

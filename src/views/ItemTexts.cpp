/*
 * Both functions scan the rows in order, skip end rows and stop at the first matching key, so a
 * later duplicate is never reached.
 */
#include "views/ItemTexts.h"

std::string ItemTextByKey(const TDataItems &items, std::string_view key, const std::string &fallback)
{
    for (const TDataItem &row : items)
        if (!row.IsEnd() && std::string_view(row.Key) == key) {
            if (const auto *text = std::get_if<std::string *>(&row.Text); text && *text)
                return **text;
            return TDataIO::ValueToText(row);
        }
    return fallback;
}

bool SetItemTextByKey(TDataItems &items, std::string_view key, const std::string &text)
{
    for (TDataItem &row : items)
        if (!row.IsEnd() && std::string_view(row.Key) == key) {
            // The row may hold another kind of value or a null pointer.
            auto *target = std::get_if<std::string *>(&row.Text);
            if (!target || !*target)
                return false;
            **target = text;
            return true;
        }
    return false;
}

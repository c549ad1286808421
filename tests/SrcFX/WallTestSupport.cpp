/*
 * Lets tests look up and change an element's lines and data items by key. The line helpers split
 * lines with SplitKeyLine, and the item helpers share Find. An unknown key throws std::logic_error
 * there and in WithLine, so a misspelt key stops the test at once.
 */
#include "WallTestSupport.h"

#include "platform/base/Numbers.h"

#include <stdexcept>

std::vector<std::string> BlockKeys(const std::vector<std::string> &lines)
{
    std::vector<std::string> keys;
    for (const std::string &line : lines) {
        std::string key, value;
        if (SplitKeyLine(line, key, value))
            keys.push_back(key);
    }
    return keys;
}

// Replaces the first line with the key, or removes it when the new line is empty. The caller's
// list is untouched, since lines is taken by value.
std::vector<std::string> WithLine(std::vector<std::string> lines, const std::string &key, const std::string &line)
{
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        std::string k, v;
        if (SplitKeyLine(*it, k, v) && k == key) {
            if (line.empty())
                lines.erase(it);
            else
                *it = line;
            return lines;
        }
    }
    throw std::logic_error("no line " + key);
}

static TDataItem &Find(TDataItems &items, const std::string &key)
{
    for (TDataItem &r : items)
        if (!r.IsEnd() && r.Key == key)
            return r;
    throw std::logic_error("no row " + key);
}

std::string ValueOf(const TDataItems &items, const std::string &key)
{
    return TDataIO::ValueToText(Find(const_cast<TDataItems &>(items), key));
}

void SetValue(TDataItems &items, const std::string &key, const std::string &text)
{
    TDataItem &row = Find(items, key);
    // The row holds a pointer to the field, so the value is written through it. For a bool
    // anything but "1" means false, and text that is no number gives 0.
    if (auto *s = std::get_if<std::string *>(&row.Text)) {
        **s = text;
    } else if (auto *b = std::get_if<bool *>(&row.Text)) {
        **b = text == "1";
    } else if (auto *i = std::get_if<int *>(&row.Text)) {
        **i = TextToIntDef(text, 0);
    }
}

int RowOf(const TDataItems &items, const std::string &key)
{
    return Find(const_cast<TDataItems &>(items), key).Index();
}

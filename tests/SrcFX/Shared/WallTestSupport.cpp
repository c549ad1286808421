/*
 * Finds and changes test data by key, either in the text lines of an element block or in the rows
 * bound to an element's values. The row helpers share one lookup that takes the first row with the
 * key. A key that is not found throws, so a misspelt one ends the test instead of letting it pass
 * unnoticed.
 */
#include "WallTestSupport.h"

#include "platform/base/Numbers.h"

#include <stdexcept>

std::vector<std::string> BlockKeys(const std::vector<std::string> &lines)
{
    std::vector<std::string> keys;
    for (const std::string &line : lines) {
        std::string key, value;
        // Lines that are not of the form "KEY = value", such as BEGIN and END, are left out.
        if (SplitKeyLine(line, key, value))
            keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> WithLine(std::vector<std::string> lines, const std::string &key, const std::string &line)
{
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        std::string k, v;
        if (SplitKeyLine(*it, k, v) && k == key) {
            if (line.empty())
                lines.erase(it);
            else
                *it = line;
            // Returns at once, because erasing has made the iterator invalid; only the first line
            // with the key is changed.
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
    // The lookup takes a non-const list because SetValue writes through its result; here the row
    // is only read.
    return TDataIO::ValueToText(Find(const_cast<TDataItems &>(items), key));
}

void SetValue(TDataItems &items, const std::string &key, const std::string &text)
{
    TDataItem &row = Find(items, key);
    // The row holds a pointer to the element's field, so the write reaches the element itself. For
    // a flag only "1" means true, and an unreadable whole number becomes 0.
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

void TypeHTWWorkedExample(TDataItems &items)
{
    const std::pair<const char *, const char *> texts[] = {
        {"L1_D", "0.015"}, {"L1_R", "1400"},  {"L2_D", "0.175"}, {"L2_R", "1800"},  {"L3_D", "0.175"},
        {"L3_R", "1800"},  {"L4_D", "0.015"}, {"L4_R", "1400"},  {"F1H1_M", "300"}, {"F2H1_M", "200"},
        {"V1", "50"},      {"S1", "10"},      {"V2", "250"},     {"S2", "20"},      {"RESULT_RwC", "1"}};
    for (const auto &[key, text] : texts)
        SetValue(items, key, text);
}

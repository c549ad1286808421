/*
 * Fills a data-item table from declared rows, or walks an already built one to attach new number
 * bindings; the constructor chosen decides which. When building, Family sets the heading that
 * Fields puts before later descriptions, Add appends each row, and Close applies the exceptions
 * and ends the table. When binding, NextRow hands out the rows in table order, so the blocks must
 * come in the same sequence as when the table was built.
 */
#include "SrcBA/DataItemRows.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/Assert.h"

std::string DefaultText(const TItemDefault &d)
{
    if (!d.Text)
        return "";
    return d.FromLanguage ? GetLngText(d.Text) : std::string(d.Text);
}

// One pass over the pattern, so a "$" or "#" inside the prefix is not expanded again: "$_S#" with
// prefix "F1" and digit '2' gives "F1_S2".
std::string ExpandRowText(std::string_view pattern, std::string_view prefix, char digit)
{
    std::string s;
    s.reserve(pattern.size() + prefix.size());
    for (char c : pattern) {
        if (c == '$')
            s += prefix;
        else if (c == '#' && digit)
            s += digit;
        else
            s += c;
    }
    return s;
}

TRowTableBuilder::TRowTableBuilder(TDataItems &rows) : Rows_(rows) { Rows_.clear(); }

TRowTableBuilder::TRowTableBuilder(TDataItems &rows, TBindTwin) : Rows_(rows), Binding(true) {}

void TRowTableBuilder::Family(const char *languageKey, const char *languageKey2, char digit)
{
    if (Binding)
        return;
    FamilyText.clear();
    for (const char *key : {languageKey, languageKey2}) {
        if (!key)
            continue;
        std::string text = GetLngText(ExpandRowText(key, {}, digit));
        if (digit)
            text = FillIn(text, {std::string_view(&digit, 1)});
        FamilyText += FamilyText.empty() ? text : ", " + text;
    }
}

TDataItem &TRowTableBuilder::NextRow()
{
    SONITUS_ASSERT(Next + 1 < Rows_.size()); // the end row is not bound
    return Rows_[Next++];
}

TRowFields TRowTableBuilder::Fields(const char *key, const char *descrKey, int type, const TItemDefault &def,
                                    const char *min, const char *max, std::string_view prefix, char digit) const
{
    TRowFields fields;
    fields.Key = ExpandRowText(key, prefix, digit);
    SONITUS_ASSERT(descrKey); // every row is named in the planner's words
    const std::string label = GetLngText(ExpandRowText(descrKey, prefix, digit));
    fields.Description = FamilyText.empty() ? label : FamilyText + LabelColon() + label;
    // Placeholders are filled before the language lookup, so each block can have its own text:
    // "RS_Name_$" with prefix "R1" looks up "RS_Name_R1".
    const std::string defaultText = def.Text ? ExpandRowText(def.Text, prefix, digit) : std::string();
    fields.Default = def.FromLanguage ? GetLngText(defaultText) : defaultText;
    fields.Type = type;
    fields.Min = min;
    fields.Max = max;
    return fields;
}

void TRowTableBuilder::Add(const TRowFields &fields)
{
    SONITUS_ASSERT(!Binding);
    AddDataItem(Rows_, fields);
}

void TRowTableBuilder::Close(std::span<const TRowException> exceptions)
{
    // Binding ignores the exceptions: the rows keep the defaults and bounds they were built with.
    if (Binding) {
        SONITUS_ASSERT(Next + 1 == Rows_.size()); // every row bound
        return;
    }
    for (const TRowException &e : exceptions) {
        TDataItem *row = nullptr;
        for (TDataItem &r : Rows_)
            if (r.Key == e.Key) {
                SONITUS_ASSERT(!row); // an exception names a unique key
                row = &r;
            }
        SONITUS_ASSERT(row);
        if (e.What == TRowException::Default)
            SetItemDefault(*row, e.Value);
        else
            SetItemBounds(*row, nullptr, e.Value);
    }
    CloseDataItems(Rows_);
}

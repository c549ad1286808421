#pragma once
// What a form shows is in the planner's language: every caption with a letter is one whole
// text of the language table in that language (not pieces put together in another language's
// order, not a key, not an English word of the code), a number, or one of the form's symbols.
// Edits, lists and combo boxes show the user's or a file's data and are left out, as are the
// controls named as data.
#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

// "name shows 'caption'" for each shown caption that breaks the rule; `alsoAllowed` accepts
// captions the form builds from a text (a type letter before its text, for example).
inline std::vector<std::string>
CaptionsNotInLanguage(TForm &form, int language, const std::set<std::string> &symbols,
                      const std::set<std::string> &data = {},
                      const std::function<bool(const std::string &, const std::set<std::string> &)> &alsoAllowed = {})
{
    std::set<std::string> texts;
    for (const std::string &key : LanguageTable().Keys())
        texts.emplace(LanguageTable().Find(key, language));
    std::vector<std::string> wrong;
    for (int i = 0; i < form.ComponentCount; ++i) {
        auto *c = dynamic_cast<TControl *>(form.Components(i));
        if (!c || !c->Widget()->isVisibleTo(&form) || dynamic_cast<TEdit *>(c) || dynamic_cast<TComboBox *>(c) ||
            dynamic_cast<TListBox *>(c) || dynamic_cast<TMemo *>(c) || data.count(c->Name))
            continue;
        const std::string caption = c->Caption;
        long double number;
        if (std::none_of(caption.begin(), caption.end(), [](char ch) { return std::isalpha(ch); }) ||
            TryTextToFloat(caption, number) || symbols.count(caption) || texts.count(caption) ||
            (alsoAllowed && alsoAllowed(caption, texts)))
            continue;
        wrong.push_back(c->Name.Get() + " shows '" + caption + "'");
    }
    return wrong;
}

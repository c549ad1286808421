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

// The words of `caption`: runs of letters (any UTF-8 letter byte counts as a letter).
inline std::vector<std::string> WordsOf(const std::string &caption)
{
    std::vector<std::string> words;
    std::string word;
    for (char ch : caption + " ") {
        if (std::isalpha(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) >= 0x80) {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The words of every text of `language` in the language table.
inline std::set<std::string> WordsOfLanguage(int language)
{
    std::set<std::string> words;
    for (const std::string &key : LanguageTable().Keys())
        for (const std::string &w : WordsOf(std::string(LanguageTable().Find(key, language))))
            words.insert(w);
    return words;
}

// "name shows 'caption'" for each caption shown in the form (and each head cell of a shown
// grid) that holds a word no text of the language has: a German index such as "ges" in
// French, an abbreviation such as "RDK", an English word of the code. Edits, lists, memos
// and the controls named as data show the user's data and are left out.
inline std::vector<std::string> CaptionsWithForeignWords(TForm &form, int language,
                                                         const std::set<std::string> &data = {})
{
    const std::set<std::string> own = WordsOfLanguage(language);
    std::vector<std::string> wrong;
    // A single letter is a symbol (h, A, α), and so are the glyphs of the picture buttons.
    auto symbol = [](const std::string &w) {
        const auto letters = std::count_if(w.begin(), w.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
        return letters == 1 || w == "◐" || w == "↻" || w == "❐";
    };
    auto check = [&](const std::string &name, const std::string &caption) {
        for (const std::string &w : WordsOf(caption))
            if (!own.count(w) && !symbol(w)) {
                wrong.push_back(name + " shows '" + caption + "'");
                return;
            }
    };
    for (int i = 0; i < form.ComponentCount; ++i) {
        auto *c = dynamic_cast<TControl *>(form.Components(i));
        if (!c || !c->Widget()->isVisibleTo(&form) || dynamic_cast<TEdit *>(c) || dynamic_cast<TComboBox *>(c) ||
            dynamic_cast<TListBox *>(c) || dynamic_cast<TMemo *>(c) || dynamic_cast<TRichEdit *>(c) ||
            data.count(c->Name))
            continue;
        if (auto *grid = dynamic_cast<TStringGrid *>(c)) {
            for (int r = 0; r < grid->FixedRows; ++r)
                for (int col = 0; col < grid->ColCount; ++col)
                    check(c->Name.Get() + "[" + std::to_string(col) + "]", grid->Cells[col][r]);
            continue;
        }
        check(c->Name.Get(), c->Caption);
    }
    return wrong;
}

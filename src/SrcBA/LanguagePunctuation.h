#pragma once
// Punctuation marks as each language's typography sets them: French puts a space before
// a colon and an exclamation mark, German (Germany and Switzerland) none. The texts of
// the language table follow the same rule; these are for texts put together in code.
#include "SrcBA/LanguageTable.h"

#include <string>
#include <string_view>

inline constexpr int kFrenchLanguageIndex = 3;

// ":" or, in French, " :".
constexpr std::string_view ColonMark(int languageIndex) { return languageIndex == kFrenchLanguageIndex ? " :" : ":"; }
// "!" or, in French, " !".
constexpr std::string_view ExclamationMark(int languageIndex)
{
    return languageIndex == kFrenchLanguageIndex ? " !" : "!";
}

// ": " or, in French, " : ": between a label and what it labels.
inline std::string LabelColon(int languageIndex) { return std::string(ColonMark(languageIndex)) + " "; }

// The same in the current language.
inline std::string_view ColonMark() { return ColonMark(LanguageIndex); }
inline std::string LabelColon() { return LabelColon(LanguageIndex); }
inline std::string_view ExclamationMark() { return ExclamationMark(LanguageIndex); }

#pragma once
// Shared by the result-panel tests: the identity language (a key's text is the
// key, so lines read as their keys) and readable remark lines in failures.
#include "SrcMain/ResultPanelModel.h"

#include <ostream>
#include <string>

inline TPanelContext IdentityContext(int norm = 1, int language = 1)
{
    TPanelContext ctx;
    ctx.CalcNorm = norm;
    ctx.LanguageIndex = language;
    ctx.Text = [](std::string_view key) { return std::string(key); };
    return ctx;
}

inline void PrintTo(const TRemarkLine &line, std::ostream *os) { *os << "{" << line.Kind << ", \"" << line.Text << "\"}"; }

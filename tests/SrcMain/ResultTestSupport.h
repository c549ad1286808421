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

// The counted lines between the heading (three lines) and the result block, which
// starts with an empty plain line.
inline TRemarkLines CheckLines(const TRemarkLines &lines)
{
    TRemarkLines out;
    for (std::size_t i = 3; i < lines.size() && !(lines[i].Kind == RemarkPlain && lines[i].Text.empty()); ++i)
        out.push_back(lines[i]);
    return out;
}

// The summary the lines' kinds call for (identity language).
inline std::string SummaryOf(const TRemarkLines &lines)
{
    int infos = 0, warnings = 0, errors = 0;
    for (const TRemarkLine &l : lines) {
        infos += l.Kind == RemarkInfo;
        warnings += l.Kind == RemarkWarning;
        errors += l.Kind == RemarkError;
    }
    if (infos + warnings + errors == 0)
        return "";
    std::string s = "Remarks ";
    if (infos)
        s += std::to_string(infos) + " Rem_Information ";
    if (warnings)
        s += std::to_string(warnings) + " Rem_Warning ";
    if (errors)
        s += std::to_string(errors) + " Rem_Error ";
    return s + "RemOut";
}

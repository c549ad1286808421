#pragma once
// Shared by the result-panel tests: the identity language (a key's text is the
// key, so lines read as their keys) and readable remark lines in failures.
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "SrcMain/ResultPanelModel.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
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

inline void PrintTo(const TRemarkLine &line, std::ostream *os)
{
    *os << "{" << line.Kind << ", \"" << line.Text << "\"}";
}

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

// What one showing left: the panel, the lines, the kind's error flag and the missing-result
// flag (both preset to 9, so a flag left unset shows), and the record as stored back.
template <class Data> struct TShown {
    TResultPanelModel Panel;
    TRemarkLines Lines;
    std::uint8_t Errors = 9, Missing = 9;
    Data After;
};

// Shows `d` with `show(record, target)` into `s` (a fresh panel unless given one).
template <class Data, class ShowFn>
TShown<Data> ShowWith(ShowFn show, std::uint8_t &errorFlag, Data d, int norm = 1, int language = 1, TShown<Data> s = {})
{
    const TPanelContext ctx = IdentityContext(norm, language);
    errorFlag = MainResultMissing = 9;
    show(d, TResultTarget{s.Panel, s.Lines, ctx});
    s.Errors = errorFlag;
    s.Missing = MainResultMissing;
    s.After = d;
    return s;
}

// A change to a quiet record and the check lines it must write.
template <class Data> struct TLineCase {
    const char *Name;
    void (*Set)(Data &);
    TRemarkLines Lines;
};

// Each case on the quiet record writes its lines; the summary counts them and the error
// flag is set when one of them is an error.
template <class Data, class ShowFn>
void ExpectCaseLines(const TLineCase<Data> *begin, const TLineCase<Data> *end, const Data &quiet, ShowFn show)
{
    for (const TLineCase<Data> *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        Data d = quiet;
        c->Set(d);
        const TShown<Data> s = show(d);
        EXPECT_EQ(CheckLines(s.Lines), c->Lines);
        EXPECT_EQ(s.Panel.Remark.Caption, SummaryOf(c->Lines)) << "the counters match the lines";
        const bool errors =
            std::any_of(c->Lines.begin(), c->Lines.end(), [](const TRemarkLine &l) { return l.Kind == RemarkError; });
        EXPECT_EQ(s.Errors, errors ? 1 : 0);
    }
}

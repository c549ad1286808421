/*
 * Turns the numeric results of a double party wall into display texts, names of verdict pictures
 * and chart points, without touching a control. Evaluation and chart both fetch their storey's
 * numbers through Values, so they cannot mix up the storeys independently of each other. The
 * safety term VHM is taken off the calculated rating and level, while the thresholds stay as they
 * are. A chart model must have passed through AddHTWChartSeries before FillHTWChart fills it.
 */
#include "SrcFX/HTW/II_HTW_Results.h"
#include "SrcFX/Shared/VerdictChart.h"

#include "calc/CalcConstants.h"
#include "platform/base/Numbers.h"

namespace {

constexpr TColor kRwBar = RGBColor(96, 150, 215), kDnTwBar = RGBColor(150, 190, 120);
constexpr TColor kOwnLine = RGBColor(0, 128, 0);

std::string Number(long double v) { return FormatFixed(v, 7, 1); }

// Values fills this by position, so the fields and both of its return lists have to keep the same
// order.
struct TStoreyValues {
    long double Rw, DnTw, Required, Maker, Own;
};

TStoreyValues Values(const TNumericData_HTW &d, THTWStorey s)
{
    if (s == THTWStorey::Lower)
        return {d.Rw_EG, d.DnTw_EG, d.ReqDIN_EG, d.RecMaker_EG, d.RecUser_EG};
    return {d.Rw_OG, d.DnTw_OG, d.ReqDIN_OG, d.RecMaker_OG, d.RecUser_OG};
}

} // namespace

THTWTexts HTWResultTexts(const TNumericData_HTW &d, const THTWLookup &lng)
{
    const long double u = d.VHM;
    // Both lambdas show the value less the safety term, so 62 with a VHM of 2 reads 60, and give
    // an empty text where there is no value.
    auto rated = [u](long double v) { return !IsMissing(v) ? Number(v - u) : std::string(); };
    auto level = [u](long double v) { return IsAvailableLevel(v) ? Number(v - u) : std::string(); };
    std::string remK;
    // The note names the unfavourable direction of transmission.
    if (d.K > 0 && d.K_H1 != d.K_H2)
        remK = lng(d.K_H1 > d.K_H2 ? "HTW_lb_K_H1H2" : "HTW_lb_K_H2H1");
    return {{"edit_mTr1", Number(d.MTR1)},
            {"edit_mTr2", Number(d.MTR2)},
            {"lb_mTrGes", Number(d.mTrGes)},
            {"edit_Rw1", !IsMissing(d.RW1) ? Number(d.RW1) : "0.0"},
            {"edit_mfm", Number(d.MFM)},
            {"edit_K", Number(d.K)},
            {"edit_dRwTr_u", Number(d.DRWTREG)},
            {"lb_Rw2_u", rated(d.Rw_EG)},
            {"edit_dRwTr_o", Number(d.DRWTROG)},
            {"lb_Rw2_o", rated(d.Rw_OG)},
            {"lb_RemK", remK},
            {"lb_DnTw_u", level(d.DnTw_EG)},
            {"lb_DnTw_o", level(d.DnTw_OG)},
            {"lb_Cv_u", Number(d.Cv_EG)},
            {"lb_Cv_o", Number(d.Cv_OG)},
            {"lb_Did_u", IsAvailableLevel(d.DnTw_EG) ? Number(d.Did_EG) : ""},
            {"lb_Did_o", IsAvailableLevel(d.DnTw_OG) ? Number(d.Did_OG) : ""}};
}

// Fields for which there is nothing to judge keep their initial state. The user's own value is
// compared with whichever quantity RW_DNTW selects: with Own = 60, Rw = 61.5 and VHM = 2, rw is
// 59.5 and the verdict is img_User_noOK.
THTWStoreyEvaluation HTWStoreyEvaluation(const TNumericData_HTW &d, THTWStorey storey)
{
    const TStoreyValues v = Values(d, storey);
    THTWStoreyEvaluation e;
    const long double rw = v.Rw - d.VHM, dntw = v.DnTw - d.VHM;
    e.HasRw = !IsMissing(v.Rw);
    if (e.HasRw) {
        e.ResRw = Number(rw) + " dB";
        if (IsAvailableLevel(v.DnTw))
            e.ResDnTw = Number(dntw) + " dB";
        // A value equal to the required one meets it; a marker value judges nothing.
        if (IsAvailableLevel(v.Required))
            e.Din = v.Required <= rw ? "img_OK" : "img_noOK";
        if (IsAvailableLevel(v.Maker))
            e.Maker = v.Maker <= rw ? "img_OK" : "img_MakernoOK";
    }
    if (IsAvailableLevel(v.Own)) {
        if (d.RW_DNTW == 0 && IsAvailableLevel(v.Rw))
            e.User = v.Own <= rw ? "img_OK" : "img_User_noOK";
        else if (d.RW_DNTW == 1 && IsAvailableLevel(v.DnTw))
            e.User = v.Own <= dntw ? "img_OK" : "img_User_noOK";
    }
    return e;
}

TColor HTWDnTwBarColour() { return kDnTwBar; }

void AddHTWChartSeries(TChartModel &m) { AddVerdictChartSeries(m, {"R'w", "DnT,w", kRwBar, kDnTwBar, kOwnLine}); }

void FillHTWChart(TChartModel &m, const TNumericData_HTW &d, THTWStorey storey)
{
    const TStoreyValues v = Values(d, storey);
    for (int s = 0; s < 5; ++s)
        m.Series(s)->Clear();
    // Both are optional and switched on again below, so nothing of an earlier filling remains.
    // Without a rating the chart stays empty.
    m.Series(1)->Active = false;
    m.Series(4)->Active = false;
    if (IsMissing(v.Rw))
        return;
    // Two points with the same x, at heights 0 and 1, make a vertical line over the full height.
    auto line = [&m](int series, long double x) {
        m.Series(series)->AddXY(double(x), 0);
        m.Series(series)->AddXY(double(x), 1);
    };
    const bool ownLine = d.CHK_RW_USER && IsAvailableLevel(v.Own);
    const bool dntwBar = ownLine && d.RW_DNTW == 1 && IsAvailableLevel(v.DnTw);
    // Two bars lie one above the other, so that a longer DnT,w never hides R'w.
    m.Series(0)->AddXY(double(v.Rw - d.VHM), dntwBar ? 0.7 : 0.5);
    line(2, v.Required);
    line(3, v.Maker);
    if (ownLine) {
        m.Series(4)->Active = true;
        line(4, v.Own);
    }
    if (dntwBar) {
        m.Series(1)->Active = true;
        m.Series(1)->AddXY(double(v.DnTw - d.VHM), 0.3);
    }
}

// Greys the second entry for every ground except the first.
TColor HTWSituationItemColour(int groundIndex, int item)
{
    return groundIndex != 0 && item == 1 ? RGBColor(0x80, 0x80, 0x80) : clBlack;
}

/*
 * Turns one calculated room situation into the verdicts, texts and chart values of the evaluation
 * and summary pages. EvaluateRaum checks that there is something to judge, then lets the airborne
 * and the impact part fill one shared result, whose fields stay empty where no verdict is
 * possible. Both parts may also change the recommendations in the data passed in. SummariseRaum
 * only reads and formats; it does not check validity itself, so the caller must do that first.
 */
#include "SrcFX/RaumSituation/RaumSituation_Verdicts.h"

#include "calc/CalcConstants.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace {

// A limit that stands for no requirement gives the empty picture, neither pass nor fail, and has
// to be caught before the comparison. notMet lets the caller tell a missed requirement from a
// missed recommendation.
TRaumPicture Judge(long double value, long double limit, bool impact, TRaumPicture notMet)
{
    if (IsNoRequirement(limit))
        return TRaumPicture::Leer;
    return MeetsLimit(value, limit, impact) ? TRaumPicture::OK : notMet;
}

// Values from RequirementAbove50 upwards are not drawn as a level; their line stays empty.
std::optional<long double> Line(long double limit)
{
    if (limit < RequirementAbove50)
        return limit;
    return std::nullopt;
}

// The texts are set before the availability test, so they appear even when no verdict follows.
// RESULT_VHM is subtracted here and its counterpart added in Impact: an R'w of 55 with 2 is judged
// as 53.
void Airborne(TNumericData_Raum &d, int calcNorm, TRaumEvaluation &e)
{
    e.LS.Shown = true;
    e.ResRw = RaumNumber(d.RwPrime - d.RESULT_VHM) + " dB";
    e.ResDnw = RaumNumber(d.Dnw - d.RESULT_VHM) + " dB";
    e.JudgeDnw = JudgedByDnw(d.SE.AREA, calcNorm);
    const long double judged = e.JudgeDnw ? d.Dnw : d.RwPrime;
    // Without the judged value (no Dn,w) there is nothing to pass or fail.
    if (!IsAvailableLevel(judged))
        return;
    const long double shown = judged - d.RESULT_VHM;
    e.DinLS = Judge(shown, d.RequiredRw, false, TRaumPicture::NoOK);
    // Must precede the verdict and the chart line, which both read the changed value. It is
    // skipped when Dn,w is judged.
    if (!e.JudgeDnw && d.RecommendedRw > NoRecommendationAbove)
        d.RecommendedRw = NotAvailable;
    e.MakerLS = Judge(shown, d.RecommendedRw, false, TRaumPicture::MakerNoOK);
    // RW_DNTW chooses the comparison: 0 takes the judged value, 1 the reported DnT,w. With 53
    // shown, an own value of 54 fails and 53 passes.
    const bool ownValue = d.CHK_RW_USER && IsAvailableLevel(d.RW_USER);
    if (ownValue && d.RW_DNTW == 0)
        e.UserRw = d.RW_USER <= shown ? TRaumPicture::OK : TRaumPicture::UserNoOK;
    else if (ownValue && d.RW_DNTW == 1 && IsAvailableLevel(d.DnTwReported))
        e.UserRw = d.RW_USER <= d.DnTwReported - d.RESULT_VHM ? TRaumPicture::OK : TRaumPicture::UserNoOK;

    e.LS.Bar = shown;
    e.LS.Required = Line(d.RequiredRw);
    e.LS.Recommended = Line(d.RecommendedRw);
    if (d.CHK_RW_USER && (e.JudgeDnw || IsAvailableLevel(d.RW_USER))) {
        e.LS.Own = d.RW_USER;
        if (d.RW_DNTW == 1 && IsAvailableLevel(d.DnTwReported))
            e.LS.SecondBar = d.DnTwReported - d.RESULT_VHM;
    }
}

void Impact(TNumericData_Raum &d, TRaumEvaluation &e)
{
    // No impact result (0) would otherwise pass every limit.
    if (d.ROOMSIT != 1 || d.SE.TYPE != 0 || !IsAvailableLevel(d.LnwPrime))
        return;
    const long double shown = d.LnwPrime + d.RESULT_VHM_TS;
    e.ResLnw = RaumNumber(shown) + " dB";
    e.DinTS = Judge(shown, d.PermissibleLnw, true, TRaumPicture::NoOK);
    if (d.RecommendedLnw > NoRecommendationAbove)
        d.RecommendedLnw = NotAvailable;
    e.MakerTS = Judge(shown, d.RecommendedLnw, true, TRaumPicture::MakerNoOK);
    // The own impact value is judged only while it is switched on, as the airborne one.
    const bool ownValue = d.CHK_LNW_USER && IsAvailableLevel(d.LNW_USER);
    // The direction is reversed against airborne sound, as a lower impact level is better: with 53
    // shown, an own value of 53 or more passes.
    if (ownValue && d.LNW_DNTW == 0)
        e.UserLnw = d.LNW_USER >= shown ? TRaumPicture::OK : TRaumPicture::UserNoOK;
    else if (ownValue && d.LNW_DNTW == 1 && IsAvailableLevel(d.LnTwPrime))
        e.UserLnw = d.LNW_USER >= d.LnTwPrime + d.RESULT_VHM_TS ? TRaumPicture::OK : TRaumPicture::UserNoOK;

    // Set only here, so the impact chart stays hidden after the early return.
    e.TS.Shown = true;
    e.TS.Bar = shown;
    e.TS.Required = Line(d.PermissibleLnw);
    e.TS.Recommended = Line(d.RecommendedLnw);
    if (d.CHK_LNW_USER) {
        e.TS.Own = d.LNW_USER;
        if (d.LNW_DNTW == 1 && IsAvailableLevel(d.LnTwPrime))
            e.TS.SecondBar = d.LnTwPrime + d.RESULT_VHM_TS;
    }
}

} // namespace

std::string RaumNumber(long double value) { return FormatFixed(value, 7, 1); }

const char *RaumPictureName(TRaumPicture p)
{
    switch (p) {
    case TRaumPicture::OK: return "img_OK";
    case TRaumPicture::NoOK: return "img_noOK";
    case TRaumPicture::MakerNoOK: return "img_MakernoOK";
    case TRaumPicture::UserNoOK: return "img_User_noOK";
    case TRaumPicture::Leer: break;
    }
    return "img_Leer";
}

bool RaumJudgeable(const TNumericData_Raum &d) { return PassesGate(d.SE.RDd) && PassesGate(d.RwPrime); }

TRaumEvaluation EvaluateRaum(TNumericData_Raum &d, int buildingType, int calcNorm)
{
    TRaumEvaluation e;
    e.Valid = RaumJudgeable(d);
    // Without a building type Valid stays true, yet no texts, verdicts or charts are filled.
    if (!e.Valid || buildingType <= 0)
        return e;
    Airborne(d, calcNorm, e);
    Impact(d, e);
    return e;
}

namespace {

// Tests the raw level but prints the corrected one, since a correction could make an unavailable
// level look like a real one.
std::string InRangeText(long double v, long double shown)
{
    return IsAvailableLevel(v) ? RaumNumber(shown) : std::string();
}

} // namespace

long double PathShare(const TNumericData_Raum &d, long double x)
{
    const long double levels[5] = {d.Rdw, d.Flank[0].R_RES, d.Flank[1].R_RES, d.Flank[2].R_RES, d.Flank[3].R_RES};
    return PathShare(levels, x);
}

TRaumSummary SummariseRaum(const TNumericData_Raum &d, bool relative)
{
    TRaumSummary s;
    s.Rw = RaumNumber(d.RwPrime - d.RESULT_VHM);
    s.Dnw = InRangeText(d.Dnw, d.Dnw - d.RESULT_VHM);
    // Bars in dB need a level above 30: exactly 30 gets no bar, though its text row is still
    // filled. Percentages ignore this bound.
    constexpr long double kLowestBar = 30;
    if (relative) {
        s.RwRow = "100";
        s.RdRow = InRangeText(d.Rdw, PathShare(d, d.Rdw));
        if (IsAvailableLevel(d.Rdw))
            s.Bars[4] = PathShare(d, d.Rdw);
        if (!IsMissing(d.RwPrime))
            s.Bars[5] = 100;
    } else {
        s.RwRow = RaumNumber(d.RwPrime);
        s.RdRow = RaumNumber(d.Rdw);
        for (auto [k, level] : {std::pair{4, d.Rdw}, std::pair{5, d.RwPrime}})
            if (level > kLowestBar && !IsMissing(level))
                s.Bars[static_cast<std::size_t>(k)] = level;
    }
    for (std::size_t n = 0; n < 4; ++n) {
        const long double level = d.Flank[n].R_RES;
        // Bars run in reverse, flank 1 at index 3 and flank 4 at index 0, while FlankRows keeps
        // the flank order.
        const std::size_t k = 3 - n;
        s.FlankRows[n] = InRangeText(level, relative ? PathShare(d, level) : level);
        if (relative && IsAvailableLevel(level))
            s.Bars[k] = PathShare(d, level);
        else if (!relative && level > kLowestBar && !IsMissing(level))
            s.Bars[k] = level;
    }
    s.DnTw12 = InRangeText(d.DnTw1to2, d.DnTw1to2 - d.RESULT_VHM);
    s.DnTw21 = InRangeText(d.DnTw2to1, d.DnTw2to1 - d.RESULT_VHM);
    s.FirstLarger = d.R1.VOLUME >= d.R2.VOLUME;
    // By default the direction from the larger room is reported, and the box swaps it. With
    // volumes 60 and 40 this is true while the box is off and false once it is on.
    s.Bold12 = s.FirstLarger != bool(d.CHK_REP_DNTW);
    s.Black12 = !s.FirstLarger && d.CHK_REP_DNTW;
    s.Lnw = InRangeText(d.LnwPrime, d.LnwPrime + d.RESULT_VHM_TS);
    s.LnTw = InRangeText(d.LnTwPrime, d.LnTwPrime + d.RESULT_VHM_TS);
    s.Cv = RaumNumber(d.SiaCv);
    s.DiTot = RaumNumber(d.SiaDiTot);
    s.Did = RaumNumber(d.SiaDid);
    s.LTot = RaumNumber(d.SiaLTot);
    s.Ld = RaumNumber(d.SiaLd);
    return s;
}

/*
 * Turns the calculated values of a room situation into verdict pictures, result texts and chart
 * values, without using a control. EvaluateRaum checks the basic results, then lets Airborne and
 * Impact each fill their part of the evaluation. The margin always counts against the
 * construction: it is subtracted from airborne values and added to impact values before they are
 * compared. The data record is also written to, since recommendations that are too high are
 * replaced in it.
 */
#include "SrcFX/RaumSituation_Verdicts.h"

#include "calc/RaumSituation_Requirements.h"
#include "platform/base/Numbers.h"

namespace {

// Limits above this are none; lines are drawn only below RequirementAbove50.
constexpr long double kNoLimit = 999;
// Recommendations above this are dropped before they are judged.
constexpr long double kNoRecommendation = 666;

// Both ends are excluded: 0 means no result, and 999 itself is already out of range.
bool InRange(long double v) { return v > 0 && v < kNoLimit; }

TRaumPicture Judge(long double value, long double limit, bool impact, TRaumPicture notMet)
{
    // No limit gives the empty picture, neither pass nor fail.
    if (limit > kNoLimit)
        return TRaumPicture::Leer;
    return MeetsLimit(value, limit, impact) ? TRaumPicture::OK : notMet;
}

std::optional<long double> Line(long double limit)
{
    // Without a value the chart draws no line for this limit.
    if (limit < RequirementAbove50)
        return limit;
    return std::nullopt;
}

void Airborne(TNumericData_Raum &d, int calcNorm, TRaumEvaluation &e)
{
    e.LS.Shown = true;
    // The texts are set before the range check below, so they appear even when no verdict follows.
    e.ResRw = RaumNumber(d.RwPrime - d.RESULT_VHM) + " dB";
    e.ResDnw = RaumNumber(d.Dnw - d.RESULT_VHM) + " dB";
    e.JudgeDnw = JudgedByDnw(d.SE.AREA, calcNorm);
    const long double judged = e.JudgeDnw ? d.Dnw : d.RwPrime;
    // Without the judged value (no Dn,w) there is nothing to pass or fail.
    if (!InRange(judged))
        return;
    const long double shown = judged - d.RESULT_VHM;
    e.DinLS = Judge(shown, d.RequiredRw, false, TRaumPicture::NoOK);
    // Judge ignores only limits above 999, so a recommendation of 700 would still be judged; it is
    // replaced before that.
    if (!e.JudgeDnw && d.RecommendedRw > kNoRecommendation)
        d.RecommendedRw = NotAvailable;
    e.MakerLS = Judge(shown, d.RecommendedRw, false, TRaumPicture::MakerNoOK);
    const bool ownValue = d.CHK_RW_USER && InRange(d.RW_USER);
    // The user's value is a minimum. With a judged value of 55 and a margin of 2, shown is 53, so
    // a wish of 53 is met and 54 is not. RW_DNTW selects whether it is compared with shown or with
    // DnTwReported less the margin.
    if (ownValue && d.RW_DNTW == 0)
        e.UserRw = d.RW_USER <= shown ? TRaumPicture::OK : TRaumPicture::UserNoOK;
    else if (ownValue && d.RW_DNTW == 1 && InRange(d.DnTwReported))
        e.UserRw = d.RW_USER <= d.DnTwReported - d.RESULT_VHM ? TRaumPicture::OK : TRaumPicture::UserNoOK;

    e.LS.Bar = shown;
    e.LS.Required = Line(d.RequiredRw);
    e.LS.Recommended = Line(d.RecommendedRw);
    if (d.CHK_RW_USER && (e.JudgeDnw || InRange(d.RW_USER))) {
        e.LS.Own = d.RW_USER;
        if (d.RW_DNTW == 1 && InRange(d.DnTwReported))
            e.LS.SecondBar = d.DnTwReported - d.RESULT_VHM;
    }
}

void Impact(TNumericData_Raum &d, TRaumEvaluation &e)
{
    // No impact result (0) would otherwise pass every limit.
    if (d.ROOMSIT != 1 || d.SE.TYPE != 0 || !InRange(d.LnwPrime))
        return;
    // Lower is better for impact sound, so the margin is added: 50 with a margin of 3 is judged as
    // 53.
    const long double shown = d.LnwPrime + d.RESULT_VHM_TS;
    e.ResLnw = RaumNumber(shown) + " dB";
    e.DinTS = Judge(shown, d.PermissibleLnw, true, TRaumPicture::NoOK);
    if (d.RecommendedLnw > kNoRecommendation)
        d.RecommendedLnw = NotAvailable;
    e.MakerTS = Judge(shown, d.RecommendedLnw, true, TRaumPicture::MakerNoOK);
    // The own impact value is judged only while it is switched on, as the airborne one.
    const bool ownValue = d.CHK_LNW_USER && InRange(d.LNW_USER);
    // Here the user's value is a maximum, so the comparison runs the other way from the airborne
    // one.
    if (ownValue && d.LNW_DNTW == 0)
        e.UserLnw = d.LNW_USER >= shown ? TRaumPicture::OK : TRaumPicture::UserNoOK;
    else if (ownValue && d.LNW_DNTW == 1 && InRange(d.LnTwPrime))
        e.UserLnw = d.LNW_USER >= d.LnTwPrime + d.RESULT_VHM_TS ? TRaumPicture::OK : TRaumPicture::UserNoOK;

    e.TS.Shown = true;
    e.TS.Bar = shown;
    e.TS.Required = Line(d.PermissibleLnw);
    e.TS.Recommended = Line(d.RecommendedLnw);
    if (d.CHK_LNW_USER) {
        e.TS.Own = d.LNW_USER;
        if (d.LNW_DNTW == 1 && InRange(d.LnTwPrime))
            e.TS.SecondBar = d.LnTwPrime + d.RESULT_VHM_TS;
    }
}

} // namespace

std::string RaumNumber(long double value) { return FormatFixed(value, 7, 1); }

TRaumEvaluation EvaluateRaum(TNumericData_Raum &d, int buildingType, int calcNorm)
{
    TRaumEvaluation e;
    e.Valid = d.SE.RDd > 0 && d.SE.RDd <= kNoLimit && d.RwPrime > 0 && d.RwPrime <= kNoLimit;
    // Without a chosen building type the evaluation stays valid but carries no verdicts, so a
    // caller can still show the summary.
    if (!e.Valid || buildingType <= 0)
        return e;
    Airborne(d, calcNorm, e);
    Impact(d, e);
    return e;
}

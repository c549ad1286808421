/*
 * Turns the edit texts of the lining calculator into one complete view value and keeps no state
 * between calls. CalcLiningView settles the type for the caller, replaces empty texts, converts
 * and caps the numbers, lets ApplyTypeRows choose panels and captions, and calls the Raum or AW
 * calculation last. The order counts: ApplyTypeRows reads the settled type and the converted s,
 * and later steps may replace the warning it set.
 */
#include "SrcFX/Catalogues/LiningCalculator.h"

#include "calc/Linings.h"
#include "platform/base/Numbers.h"

namespace {

bool Number(const std::string &text, long double &value) { return TryTextToFloat(text, value); }

void ApplyTypeRows(LiningCalcView &v, const LiningCalcInput &in, long double s)
{
    const bool outer = in.Caller == LiningCaller::AWOuter;
    const int t = v.Type;
    auto stiffness = [&] {
        v.SCaptionKey = "VSS_sdyn";
        v.SSymbol = "s'";
        v.SUnitKey = "UNIT_[MNm3]";
        v.WarningKey = s < 1 ? "VSS_Check_sdyn" : nullptr;
    };
    if (t == 0) {
        v.PanelsSet = true;
        v.Sketch = 0;
        v.ShowRemark = true;
        // Here s is a thickness in metres: 0.05 passes, 5 warns, and so does 0, which is what an
        // empty text becomes.
        v.WarningKey = s > 1 || s == 0 ? "VSS_Check_s" : nullptr;
    } else if (t == 1) {
        v.PanelsSet = true;
        v.Sketch = 1;
        stiffness();
    } else if (t == 2 || t == 3) {
        v.PanelsSet = true;
        v.M2CaptionKey = LiningMassCaptionKey(t);
        v.Sketch = 2;
        v.ShowDLw = in.Caller == LiningCaller::Raum && in.FloorFirstLining;
        stiffness();
    }
    if (outer && t >= 4 && t <= 8) {
        v.PanelsSet = true;
        v.Sketch = 1;
        v.ShowSystem = true;
        v.ShowR = t != 6 && in.Mode == 0;
        stiffness();
    }
    // Types 7 and 8 have already been through the block above. This one replaces its sketch and
    // takes back the system panel and the warning, while ShowR and the s' captions stay.
    if (outer && (t == 7 || t == 8)) {
        v.M2CaptionKey = LiningMassCaptionKey(t);
        v.Sketch = 3;
        v.ShowFacing = true;
        v.ShowSystem = false;
        v.WarningKey = nullptr;
        v.ShowFacingCCtrRemark = in.Mode > 0;
    }
}

} // namespace

const char *LiningMassCaptionKey(int type)
{
    if (type == 2 || type == 3)
        return "VSS_m3";
    return type == 7 || type == 8 ? "VSS_m4" : "VSS_m2";
}

std::string FormatHz(long double value) { return FormatFixed(value, 7, 0); }
std::string FormatDb(long double value) { return FormatFixed(value, 7, 1); }

LiningCalcView CalcLiningView(const LiningCalcInput &in)
{
    LiningCalcView v;
    const bool outer = in.Caller == LiningCaller::AWOuter;
    v.Type = in.Type < 0 ? 0 : in.Type;
    if (in.TypeChanged && !outer && v.Type > 3) {
        v.RefusalKey = "MSGBOX_NoValid_VSS_TypA";
        v.Type = 0;
    } else if (in.TypeChanged && outer && v.Type < 4) {
        v.RefusalKey = "MSGBOX_NoValid_VSS_TypB";
        v.Type = 4;
    }
    // Without TypeChanged an outer type is raised with no message: -1 becomes 0 above and 4 here.
    if (outer && v.Type < 4)
        v.Type = 4;

    v.S = in.S.empty() ? "0" : in.S;
    v.M = in.M.empty() ? "0" : in.M;
    v.F = in.F.empty() ? "0" : in.F;
    v.R = in.R.empty() ? "0" : in.R;
    long double s = 0, m = 0, f = 0, r = 0, m1 = 0, rw = 0, ke = 0;
    // The chain stops at the first text that fails and never reaches the later ones, so the caps
    // below apply only when all four converted.
    const bool inputsOk = Number(v.S, s) && Number(v.M, m) && Number(v.F, f) && Number(v.R, r);
    if (inputsOk && f > 100) {
        f = 100;
        v.F = "100";
    }
    if (inputsOk && r > 500) {
        r = 500;
        v.R = "500";
    }
    // Runs before the conversion check so that panels and captions fit the type even when nothing
    // can be computed.
    ApplyTypeRows(v, in, s);
    const bool baseOk = Number(in.M1, m1) && Number(in.Rw0, rw) && (in.KE.empty() || Number(in.KE, ke));
    if (!inputsOk || !baseOk) {
        // Nothing is computed from a text that is no number; the labels stay.
        v.WarningKey = "Invalid input format";
        return v;
    }

    v.Computed = true;
    if (in.Caller == LiningCaller::Raum) {
        // With an Rw of 50 and a K_E of 3 the calculation starts from 53; an empty K_E adds 0.
        v.Rw0 = rw + ke;
        const LINING_RAUM_T res = CalcLiningImprovementRaum(v.Type, s, m1, m, v.Rw0, in.Mode);
        v.F0 = res.f0;
        v.DR = res.DRw;
        v.DLw = res.DLw;
    } else {
        const VS_RESULT_T res = outer ? CalcLiningImprovementAW(true, v.Type, s, m1, m, f, in.Dowels, r, rw, in.Mode)
                                      : CalcLiningImprovementAW(false, v.Type, s, m1, m, 0, false, 0, rw, in.Mode);
        v.F0 = res.f0;
        v.DR = res.DRLining;
        v.Rw0 = res.Rw0;
        v.KT = res.KWall, v.KD = res.KDowel, v.KK = res.KAdhesive, v.KS = res.KLayer;
        v.DRwS = res.DRwStandard;
        v.DRwSystem = res.DRwEtics;
    }
    // A mass of practically zero replaces any earlier warning but leaves the results in place.
    if (v.Type != 7) {
        if (m1 < 0.00001L || m < 0.00001L)
            v.WarningKey = "VSS_noM";
        else
            v.RemarkKey = "VSS_rem1";
    } else {
        v.ShowRemark = true;
        v.RemarkKey = "VSS_rem2";
    }
    return v;
}

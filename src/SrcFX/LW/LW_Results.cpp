/*
 * Supplies per-wall texts, verdicts and example layers to the editor and the comparison, so both
 * show the same rounding and the same pass or fail.
 */
#include "SrcFX/LW/LW_Results.h"

#include "platform/base/Numbers.h"

const char *LWWallTag(TLWWall w)
{
    switch (w) {
    case TLWWall::SW1: return "SW1";
    case TLWWall::TRW: return "TRW";
    case TLWWall::SW2: break;
    }
    return "SW2";
}

TLWWallResult LWWallResult(const TNumericData_LW &d, TLWWall w)
{
    // The array order must match the values of TLWWall, which serve as the index. The verdict
    // compares the unrounded masses, so two equal texts can still be a miss.
    const long double m[3] = {d.mSW1, d.mTRW, d.mSW2}, req[3] = {d.ReqSW1, d.ReqTRW, d.ReqSW2};
    const auto i = static_cast<std::size_t>(w);
    // Written as a test of "met" so that an undecidable comparison counts as missed.
    return {FormatFixed(m[i], 7, 1), FormatFixed(req[i], 7, 1), m[i] >= req[i]};
}

std::vector<TLWExampleRow> LWExampleConstruction(TLWWall w, int situation, const TLWLookup &lng)
{
    // Calcium-silicate masonry with normal mortar: thickness index 7, 9 or 11 (20, 24,
    // 30 cm), class index 14 (1.8) or 15 (2.0).
    auto masonry = [&lng](const char *d, const char *rho, const char *rdk, const char *dIndex, const char *rdkIndex) {
        return TLWExampleRow{2, 8, {lng("Wall_Maker"), d, rho, rdk, "0", "0", dIndex, rdkIndex}};
    };
    switch (w) {
    case TLWWall::SW1:
        // Thickness times density gives 0.01 * 1600 + 0.3 * 1900 = 586 here, against 0.3 * 1720 =
        // 516 for the other situations.
        if (situation == 1)
            return {TLWExampleRow{1, 3, {lng("Plaster2"), "0.01", "1600"}}, masonry("0.3", "1900", "2.0", "11", "15")};
        return {masonry("0.3", "1720", "1.8", "11", "14")};
    case TLWWall::TRW: return {masonry("0.24", "1720", "1.8", "9", "14")};
    case TLWWall::SW2: break;
    }
    return {masonry("0.2", "1900", "2.0", "7", "15")};
}

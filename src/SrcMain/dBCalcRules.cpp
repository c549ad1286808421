/*
 * Reads the dB calculator's field texts and combines them as energies, going back to decibels only
 * at the end. The three calculations pass their texts through ReadDbInput, note unusable rows and
 * count the used ones. Only Finish can mark a result valid, and it also does the rounding.
 */
#include "SrcMain/dBCalcRules.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "calc/AcousticSums.h"

#include <cmath>

namespace {

bool IsBlank(const std::string &text) { return text.find_first_not_of(" \t") == std::string::npos; }

bool IsMarker(long double v) { return std::fabs(v - NotAvailable) < 1e-9L; }

TDbResult Finish(TDbResult r, long double value)
{
    // One bad row makes the whole result invalid, even when the other rows gave a finite sum.
    r.Valid = r.BadRows.empty() && r.RowsUsed > 0 && std::isfinite(value) && !IsMarker(value);
    r.Value = r.Valid ? RoundTo1Decimal(value) : 0.0L;
    return r;
}

} // namespace

TDbInput ReadDbInput(const std::string &text)
{
    if (IsBlank(text))
        return {};
    try {
        const long double v = StrToFloatExpr(text);
        if (!std::isfinite(v))
            return {TDbInputKind::Invalid, 0.0L};
        return {IsMarker(v) ? TDbInputKind::Skipped : TDbInputKind::Value, v};
    } catch (const ExprError &) {
        return {TDbInputKind::Invalid, 0.0L};
    }
}

TDbResult DbLevelSum(const std::vector<std::string> &levels)
{
    TDbResult r;
    std::vector<long double> used;
    for (size_t i = 0; i < levels.size(); ++i) {
        const TDbInput in = ReadDbInput(levels[i]);
        if (in.Kind == TDbInputKind::Value)
            used.push_back(in.Value);
        else if (in.Kind == TDbInputKind::Invalid)
            r.BadRows.push_back(int(i));
    }
    r.RowsUsed = int(used.size());
    return Finish(r, used.empty() ? NotAvailable : EnergeticLevelSum(used));
}

TDbResult DbLevelDifference(const std::string &level1, const std::string &level2)
{
    TDbResult r;
    const TDbInput in[2] = {ReadDbInput(level1), ReadDbInput(level2)};
    for (int i = 0; i < 2; ++i)
        if (in[i].Kind != TDbInputKind::Value)
            r.BadRows.push_back(i);
    // Unlike in the level sum, an empty or skipped field is bad here. When L1 is not above L2,
    // BadRows stays empty but the result is still invalid, as no positive energy remains.
    if (!r.BadRows.empty() || in[0].Value <= in[1].Value)
        return r;
    r.RowsUsed = 2;
    // 10^(L/10) is the energy of a reduction of -L.
    const long double lg = SafeLg10(TransmittedEnergy(-in[0].Value) - TransmittedEnergy(-in[1].Value));
    // The marker must be caught before the factor 10, or Finish would not recognise it. Levels 63
    // and 60 give 10 lg(1995262 - 1000000) = 59.98, rounded to 60.0.
    return Finish(r, IsMarker(lg) ? NotAvailable : 10.0L * lg);
}

TDbResult DbCompositeReduction(const std::vector<TDbAreaRow> &rows)
{
    TDbResult r;
    long double areas = 0.0L, energy = 0.0L;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TDbInput s = ReadDbInput(rows[i].Area);
        const TDbInput red = ReadDbInput(rows[i].Reduction);
        // A skipped reduction drops the row before its area is judged.
        if (red.Kind == TDbInputKind::Skipped || (s.Kind == TDbInputKind::Empty && red.Kind == TDbInputKind::Empty))
            continue;
        if (s.Kind != TDbInputKind::Value || red.Kind != TDbInputKind::Value || !(s.Value > 0.0L)) {
            r.BadRows.push_back(int(i));
            continue;
        }
        areas += s.Value;
        energy += s.Value * TransmittedEnergy(red.Value);
        ++r.RowsUsed;
    }
    // 10 m² at 50 dB and 2 m² at 30 dB: (0.0001 + 0.002) / 12 = 0.000175, so 37.6 dB.
    const long double lg = r.RowsUsed > 0 ? SafeLg10(energy / areas) : NotAvailable;
    return Finish(r, IsMarker(lg) ? NotAvailable : -10.0L * lg);
}

std::string DbResultText(const TDbResult &result) { return result.Valid ? FormatFixed(result.Value, 7, 1) : ""; }

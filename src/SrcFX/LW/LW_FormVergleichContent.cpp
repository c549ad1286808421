#include "SrcFX/LW/LW_FormVergleichContent.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "platform/base/Numbers.h"

namespace {

std::string Mass(long double m) { return FormatFixed(m, 7, 0); }

// Columns 2c+1 and 2c+2 get the wall's masses, its mark column a "!" when it falls short.
void Wall(std::vector<std::string> &row, int wall, long double required, long double existing)
{
    row[std::size_t(2 * wall + 1)] = Mass(required);
    row[std::size_t(2 * wall + 2)] = Mass(existing);
    if (existing < required)
        row[std::size_t(kLWMarkColumns[wall].Mark)] = "!";
}

} // namespace

std::vector<std::vector<std::string>> LWComparisonHeader()
{
    const std::string required = GetLngText("LW_erf_m") + " [kg/m²]";
    std::vector<std::vector<std::string>> h(2, std::vector<std::string>(kLWComparisonColumns));
    h[0][0] = GetLngText("Name");
    h[0][1] = GetLngText("LW_SW1_Title");
    h[0][3] = GetLngText("LW_TRW_Title");
    h[0][5] = GetLngText("LW_SW2_Title");
    for (int wall = 0; wall < 3; ++wall) {
        h[1][std::size_t(2 * wall + 1)] = required;
        h[1][std::size_t(2 * wall + 2)] = "m' [kg/m²]";
    }
    return h;
}

TLWComparison LWComparisonContent(const std::vector<TLWComparisonVariant> &variants)
{
    TLWComparison out;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const TNumericData_LW &d = *variants[i].Data;
        if (d.COMP_TYPE != 0)
            continue;
        out.Rows.resize(i + 1, std::vector<std::string>(kLWComparisonColumns));
        std::vector<std::string> &row = out.Rows[i];
        row.assign(kLWComparisonColumns, "");
        row[0] = ComparisonName(variants[i].Name);
        Wall(row, 0, d.ReqSW1, d.mSW1);
        if (d.CHK_noProtection)
            continue;
        Wall(row, 1, d.ReqTRW, d.mTRW);
        if (d.Lift_Situation == 2) {
            Wall(row, 2, d.ReqSW2, d.mSW2);
            out.PerLeafNote = true;
        }
    }
    return out;
}

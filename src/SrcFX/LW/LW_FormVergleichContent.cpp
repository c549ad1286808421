/*
 * Turns numeric results into the comparison's table text, without touching a control.
 * LWComparisonContent builds ten-column rows with Wall filling each wall's part, and
 * LWComparisonCopyRow later folds the hidden marks into the visible masses. Both use
 * kLWMarkColumns, so the mark positions are kept in one place.
 */
#include "SrcFX/LW/LW_FormVergleichContent.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ComparisonContent.h"

#include <algorithm>
#include "SrcFX/LW/LW_Results.h"

namespace {

// Columns 2c+1 and 2c+2 get the wall's masses as the editor shows them, its mark column a
// "!" when it falls short.
void Wall(std::vector<std::string> &row, const TNumericData_LW &d, TLWWall wall)
{
    // For TRW w is 1: the required mass goes to column 3, the existing one to column 4 and the
    // mark to column 8.
    const TLWWallResult r = LWWallResult(d, wall);
    const auto w = static_cast<std::size_t>(wall);
    row[2 * w + 1] = r.Required;
    row[2 * w + 2] = r.Mass;
    if (!r.Met)
        row[std::size_t(kLWMarkColumns[w].Mark)] = "!";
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

std::vector<std::string> LWComparisonCopyRow(const std::vector<std::string> &row)
{
    std::vector<std::string> copy(row.begin(),
                                  row.begin() + std::min<std::size_t>(row.size(), kLWComparisonShownColumns));
    // The size tests let a row shorter than ten columns pass without its marks.
    for (const TLWMarkColumn &m : kLWMarkColumns)
        if (std::size_t(m.Mark) < row.size() && row[std::size_t(m.Mark)] == "!" && std::size_t(m.Value) < copy.size())
            copy[std::size_t(m.Value)] += " !";
    return copy;
}

TLWComparison LWComparisonContent(const std::vector<TLWComparisonVariant> &variants)
{
    TLWComparison out;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const TNumericData_LW &d = *variants[i].Data;
        if (d.COMP_TYPE != 0)
            continue;
        // Growing to i + 1 keeps rows aligned with the list: component types 0, 1, 0 give three
        // rows with a blank middle one, while 0, 1 give a single row.
        out.Rows.resize(i + 1, std::vector<std::string>(kLWComparisonColumns));
        std::vector<std::string> &row = out.Rows[i];
        row.assign(kLWComparisonColumns, "");
        row[0] = ComparisonName(variants[i].Name);
        Wall(row, d, TLWWall::SW1);
        // With this option set, the other two walls stay blank and unmarked, whatever the lift
        // situation.
        if (d.CHK_noProtection)
            continue;
        Wall(row, d, TLWWall::TRW);
        if (d.Lift_Situation == 2) {
            Wall(row, d, TLWWall::SW2);
            out.PerLeafNote = true;
        }
    }
    return out;
}

/*
 * Hands the lining dialog's values back to the editor. Both s and m' must pass the check before
 * anything is written; then host kind and position choose the grid and the number of columns, and
 * the editor is refreshed and marked as modified.
 */
#include "SrcFX/Catalogues/DBVSExchange.h"

#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

std::string CheckLiningValue(const std::string &prefix, const std::string &text)
{
    long double v = 0;
    if (!TryTextToFloat(text, v))
        return prefix + GetLngText("Invalid input format");
    // v has a meaning only after the parse above, hence the order of the two tests.
    if (v < 0 || v > 9999.9L)
        return prefix + GetLngText("Value out of range") + "\r\nmin = " + FormatFixed(0, 7, 1) +
               "\r\nmax = " + FormatFixed(9999.9L, 7, 1);
    return std::string();
}

bool WriteLiningBack(TCatalogueHost &host, const TLiningValues &v)
{
    for (const auto &[prefix, text] : {std::pair{"s: ", &v.S}, std::pair{"m': ", &v.M}}) {
        const std::string refusal = CheckLiningValue(prefix, *text);
        if (!refusal.empty()) {
            AppMessageBox(refusal, GetLngText("VSS_Header"), MB_ICONERROR);
            return false;
        }
    }
    const TLiningContext ctx = host.LiningContext();
    const bool aw = host.HostKind() == CatalogueHostKind::AW;
    static const char *const kOuterGrids[] = {"grid_AW_VS", "grid_VS_AW_F1", "grid_VS_AW_F2", "grid_VS_AW_F3",
                                              "grid_VS_AW_F4"};
    // Positions 1 to 5 index kOuterGrids with Position - 1, so the range test must stay in step
    // with the array.
    const bool outer = aw && ctx.Position >= 1 && ctx.Position <= 5;
    std::string grid = ctx.Grid;
    if (outer)
        grid = kOuterGrids[ctx.Position - 1];
    else if (!aw && ctx.Position == 1)
        grid = "grid_SE_VS1";
    // Outer walls take the external system's improvement and three more columns, eight instead of
    // five.
    std::vector<std::string> row{v.Name, outer ? v.SystemDR : v.DR, v.S, v.M, std::to_string(v.Type)};
    if (outer)
        row.insert(row.end(), {v.F, v.R, v.Dowels ? "1" : "0"});
    for (size_t c = 0; c < row.size(); ++c)
        host.SetGridCell(grid, static_cast<int>(c), 1, row[c]);
    if (!aw && ctx.Position == 1) {
        host.SetControlChecked("chk_VS_DLw", false);
        host.SetControlText("edit_SE_DLw", v.DLw);
    }
    host.ClearLiningGrid();
    host.RefreshForm();
    host.SetModified();
    host.ShowTakenConstruction();
    return true;
}

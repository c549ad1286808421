/*
 * Carries a massive construction between the calling editor and the catalogue dialog, with
 * TMassiveGrids as the text copy of the dialog's grids in between. The host's caller code picks a
 * row of control names; a code without a row makes loading and accepting do nothing. Loading reads
 * layers and linings from the editor and works out Rw from the mass law. Accepting takes layers, C
 * and Ctr from the grids, but name and linings mainly from the chosen entry. Further helpers fill
 * a single table row, build a new catalogue entry and filter typed cells.
 */
#include "SrcFX/Catalogues/DBMassiveExchange.h"

#include "SrcBA/LanguageTable.h"
#include "calc/Linings.h"
#include "calc/MassLaw.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

using catalogues::DB_MASSIVE_ELEMENT_T;
using catalogues::IsImpactOnlyLiningName;

namespace {

// Fields follow the order of TMassiveTarget. Only codes 1 and 10 have a second lining; the null
// pointers elsewhere must be tested before use. Codes 11 to 18 use the same C and Ctr control
// names as codes 2 to 9, so 11 and 2 both name edit_C_F1R1.
constexpr TMassiveTarget kTargets[] = {
    {1, "editName_SE", "grid_SE", "edit_C_SE", "edit_CTR_SE", "chk_Rs_SE", "chk_VS_SER1", "grid_SE_VS1", "chk_VS_SER2",
     "grid_SE_VS2"},
    {2, "editName_F1R1", "grid_F1R1", "edit_C_F1R1", "edit_CTR_F1R1", "chk_R_F1R1", "chk_F1_VS1", "grid_F1_VS1",
     nullptr, nullptr},
    {3, "editName_F2R1", "grid_F2R1", "edit_C_F2R1", "edit_CTR_F2R1", "chk_R_F2R1", "chk_F2_VS1", "grid_F2_VS1",
     nullptr, nullptr},
    {4, "editName_F3R1", "grid_F3R1", "edit_C_F3R1", "edit_CTR_F3R1", "chk_R_F3R1", "chk_F3_VS1", "grid_F3_VS1",
     nullptr, nullptr},
    {5, "editName_F4R1", "grid_F4R1", "edit_C_F4R1", "edit_CTR_F4R1", "chk_R_F4R1", "chk_F4_VS1", "grid_F4_VS1",
     nullptr, nullptr},
    {6, "editName_F1R2", "grid_F1R2", "edit_C_F1R2", "edit_CTR_F1R2", "chk_R_F1R2", "chk_F1_VS2", "grid_F1_VS2",
     nullptr, nullptr},
    {7, "editName_F2R2", "grid_F2R2", "edit_C_F2R2", "edit_CTR_F2R2", "chk_R_F2R2", "chk_F2_VS2", "grid_F2_VS2",
     nullptr, nullptr},
    {8, "editName_F3R2", "grid_F3R2", "edit_C_F3R2", "edit_CTR_F3R2", "chk_R_F3R2", "chk_F3_VS2", "grid_F3_VS2",
     nullptr, nullptr},
    {9, "editName_F4R2", "grid_F4R2", "edit_C_F4R2", "edit_CTR_F4R2", "chk_R_F4R2", "chk_F4_VS2", "grid_F4_VS2",
     nullptr, nullptr},
    {10, "editName_AW", "grid_AW", "edit_C_AW", "edit_CTR_AW", "chk_Rw_AW", "chk_VS_AW", "grid_AW_VS", "chk_VS_AW_Room",
     "grid_AW_VS_Room"},
    {11, "editName_F1", "grid_AW_F1", "edit_C_F1R1", "edit_CTR_F1R1", "chk_Rw_AW_F1", "chk_VS_AW_F1", "grid_VS_AW_F1",
     nullptr, nullptr},
    {12, "editName_F2", "grid_AW_F2", "edit_C_F2R1", "edit_CTR_F2R1", "chk_Rw_AW_F2", "chk_VS_AW_F2", "grid_VS_AW_F2",
     nullptr, nullptr},
    {13, "editName_F3", "grid_AW_F3", "edit_C_F3R1", "edit_CTR_F3R1", "chk_Rw_AW_F3", "chk_VS_AW_F3", "grid_VS_AW_F3",
     nullptr, nullptr},
    {14, "editName_F4", "grid_AW_F4", "edit_C_F4R1", "edit_CTR_F4R1", "chk_Rw_AW_F4", "chk_VS_AW_F4", "grid_VS_AW_F4",
     nullptr, nullptr},
    {15, "editName_f1_inside", "grid_Room_f1", "edit_C_F1R2", "edit_CTR_F1R2", "chk_Rw_Room_f1", "chk_VS_Room_f1",
     "grid_VS_Room_f1", nullptr, nullptr},
    {16, "editName_f2_inside", "grid_Room_f2", "edit_C_F2R2", "edit_CTR_F2R2", "chk_Rw_Room_f2", "chk_VS_Room_f2",
     "grid_VS_Room_f2", nullptr, nullptr},
    {17, "editName_f3_inside", "grid_Room_f3", "edit_C_F3R2", "edit_CTR_F3R2", "chk_Rw_Room_f3", "chk_VS_Room_f3",
     "grid_VS_Room_f3", nullptr, nullptr},
    {18, "editName_f4_inside", "grid_Room_f4", "edit_C_F4R2", "edit_CTR_F4R2", "chk_Rw_Room_f4", "chk_VS_Room_f4",
     "grid_VS_Room_f4", nullptr, nullptr},
};

// Columns of each layer row the exchange copies: rows 1 and 3 to column 3, row 2 to 7.
constexpr int kLoadColumns[3] = {4, 8, 4};
// One column fewer in the outer rows than on loading: their fourth cell is read from the caller
// but not written back.
constexpr int kAcceptColumns[3] = {3, 8, 3};

std::string OneDecimal(long double v) { return FormatFixed(v, 7, 1); }

// The code test comes first, so the host is asked about the panel only for codes 1 to 9.
bool ImpactPanelShown(const TCatalogueHost &host, int code)
{
    return code >= 1 && code <= 9 && host.ControlVisible("panel_TSS1");
}

// Fills row 1 from column 0; columns beyond the given cells keep their content.
void SetLiningRow(TCatalogueHost &host, const char *grid, const std::vector<std::string> &cells)
{
    for (size_t c = 0; c < cells.size(); ++c)
        host.SetGridCell(grid, static_cast<int>(c), 1, cells[c]);
}

} // namespace

const TMassiveTarget *MassiveTarget(int code)
{
    for (const auto &t : kTargets)
        if (t.Code == code)
            return &t;
    return nullptr;
}

// Every row needs both numbers, even when a layer adds nothing. With 0.2 and 2000 in the core and
// zeros in the outer rows, m becomes 400. After a false return m holds only the rows before the
// bad one and must not be used.
bool LayerAreaMass(const std::string (&layers)[3][8], long double &m)
{
    m = 0;
    for (const auto &row : layers) {
        long double d = 0, rho = 0;
        if (!TryTextToFloat(row[1], d) || !TryTextToFloat(row[2], rho))
            return false;
        m += d * rho;
    }
    return true;
}

// The first lining fills ten cells: 0 to 4 describe it, 5 and 6 are DLw and CI, 7 to 9 are F, R
// and Dowels. The second fills only cells 0 to 4. Cells not named here, such as 4 to 7 of the
// outer layers, keep what g held before.
void ShowMassiveEntry(const DB_MASSIVE_ELEMENT_T &e, TMassiveGrids &g)
{
    const std::string outer1[4] = {e.Layer1.Name, e.Layer1.D, e.Layer1.Rho, ""};
    const std::string core[8] = {e.Layer2.Name,    e.Layer2.D,         e.Layer2.Rho,  e.Layer2.RDK,
                                 e.Layer2.WallTyp, e.Layer2.MortarTyp, e.Layer2.DTyp, e.Layer2.RDKTyp};
    const std::string outer3[4] = {e.Layer3.Name, e.Layer3.D, e.Layer3.Rho, ""};
    std::copy(std::begin(outer1), std::end(outer1), g.Layers[0]);
    std::copy(std::begin(core), std::end(core), g.Layers[1]);
    std::copy(std::begin(outer3), std::end(outer3), g.Layers[2]);
    g.Rw = e.Extra.Rw;
    g.C = e.Extra.C;
    g.Ctr = e.Extra.Ctr;
    const auto &v = e.VS1;
    if (!IsImpactOnlyLiningName(v.Name)) {
        const std::string row[10] = {v.Name, v.DRw, v.S, v.M, v.Type, v.DLw, v.CI, v.F, v.R, v.Dowels};
        std::copy(std::begin(row), std::end(row), g.VSS[0]);
    } else {
        // An impact-only lining shows just DLw and CI; its name and its other values stay hidden.
        const std::string row[10] = {"", "", "", "", "", v.DLw, v.CI, "", "", ""};
        std::copy(std::begin(row), std::end(row), g.VSS[0]);
    }
    const auto &w = e.VS2;
    // The name decides whether there is a second lining; without one its other cells are blanked
    // too.
    const bool second = !w.Name.empty();
    const std::string row2[5] = {w.Name, second ? w.DRw : "", second ? w.S : "", second ? w.M : "",
                                 second ? w.Type : ""};
    std::copy(std::begin(row2), std::end(row2), g.VSS[1]);
}

void LoadMassiveFromCaller(const TCatalogueHost &host, TMassiveGrids &g)
{
    const int code = host.CatalogueCaller();
    const TMassiveTarget *t = MassiveTarget(code);
    if (!t)
        return;
    const bool aw = code >= 10;
    // The taller grid goes with codes 1 and 10, the ones with a second lining.
    g.VSSHeight = code == 1 || code == 10 ? 60 : 43;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kLoadColumns[r]; ++c)
            g.Layers[r][c] = host.GridCell(t->Layers, c, r + 1);
    long double m = 0;
    int wall = 0;
    MASSLAW_RW_T rw;
    // Each test depends on the one before: the mass must parse and be positive before the wall
    // type in cell 4 of the core row is read. rw is filled, and may be read, only when all of them
    // hold.
    const bool haveMass = LayerAreaMass(g.Layers, m) && m > 0 && TryTextToInt(g.Layers[1][4], wall);
    if (haveMass)
        rw = MassLawRwRaum(wall, m);
    if (haveMass && !rw.OutOfRange) {
        g.Rw = OneDecimal(rw.Rw);
        g.C = host.ControlText(t->C);
        g.Ctr = host.ControlText(t->Ctr);
    } else {
        // Without a usable mass-law result the caller's C and Ctr are dropped along with Rw.
        g.Rw = g.C = g.Ctr = "0.0";
    }
    const bool lining1 = host.ControlChecked(t->Lining1Box);
    for (int c = 0; c < 5; ++c)
        g.VSS[0][c] = lining1 ? host.GridCell(t->Lining1Grid, c, 1) : "";
    if (aw) {
        g.VSS[0][5] = "0.0";
        g.VSS[0][6] = "";
        // The external-wall lining grid has no DLw and CI columns, so its columns 5 to 7 land in
        // cells 7 to 9: c = 7 reads column 5.
        for (int c = 7; c < 10; ++c)
            g.VSS[0][c] = lining1 ? host.GridCell(t->Lining1Grid, c - 2, 1) : "";
    } else if (ImpactPanelShown(host, code)) {
        // Only the separating element, code 1, has edits for these two values; the flanks get
        // fixed texts.
        g.VSS[0][5] = code == 1 ? host.ControlText("edit_SE_DLw") : "0.0";
        g.VSS[0][6] = code == 1 ? host.ControlText("edit_SE_CID") : "";
    }
    const bool lining2 = t->Lining2Box && host.ControlChecked(t->Lining2Box);
    for (int c = 0; c < 5; ++c)
        g.VSS[1][c] = lining2 ? host.GridCell(t->Lining2Grid, c, 1) : "";
}

void AcceptMassiveIntoCaller(TCatalogueHost &host, const DB_MASSIVE_ELEMENT_T &e, const TMassiveGrids &g,
                             bool makerShown)
{
    const int code = host.CatalogueCaller();
    const TMassiveTarget *t = MassiveTarget(code);
    if (!t)
        return;
    const bool aw = code >= 10;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kAcceptColumns[r]; ++c)
            host.SetGridCell(t->Layers, c, r + 1, g.Layers[r][c]);
    // The construction is the entry now, so it takes the entry's name.
    host.SetControlText(t->Name, e.Name);
    // With this box ticked the editor's C and Ctr stay as they are and the user gets a warning.
    // Layers and name have been replaced by then.
    if (host.ControlChecked(t->UserSet)) {
        AppMessageBox(GetLngTextLines("MSGBOX_UserSet_Rw_C_Ctr"), GetLngText("Warning"), MB_ICONWARNING);
    } else {
        host.SetControlText(t->C, g.C);
        host.SetControlText(t->Ctr, g.Ctr);
    }

    const auto &v = e.VS1;
    const bool impact = !aw && ImpactPanelShown(host, code);
    if (!IsImpactOnlyLiningName(v.Name)) {
        const bool outerSide = code >= 10 && code <= 14;
        // A lining is taken only when its Kind fits the side: 2 for codes 10 to 14, 1 for the
        // rest, including 15 to 18. Otherwise the box is unticked and the old grid row stays.
        const int wanted = outerSide ? 2 : 1;
        if (v.Kind == wanted) {
            host.SetControlChecked(t->Lining1Box, true);
            std::vector<std::string> row{v.Name, "0.0", v.S, v.M, v.Type};
            // These land in columns 5 to 7, where LoadMassiveFromCaller reads them back.
            if (outerSide)
                row.insert(row.end(), {v.F, v.R, v.Dowels});
            SetLiningRow(host, t->Lining1Grid, row);
        } else {
            host.SetControlChecked(t->Lining1Box, false);
        }
        if (impact && code == 1) {
            long double m = 0, s = 0, mLining = 0;
            int type = 0;
            LayerAreaMass(g.Layers, m);
            TryTextToFloat(v.S, s);
            TryTextToFloat(v.M, mLining);
            TryTextToInt(v.Type, type);
            const std::string computed = OneDecimal(CalcLiningImprovementRaum(type, s, m, mLining, 0, 0).DLw);
            host.SetControlText("edit_SE_DLw", v.DLw);
            host.SetControlText("edit_SE_CID", v.CI);
            long double ci = 0;
            // DLw is compared as text, so the computed value must have the same one-decimal form.
            // With DLw equal to it and CI 10 the lining is standard and the box is unticked; with
            // CI 11 it is ticked, unless the maker's catalogue is shown.
            const bool standard = v.DLw == computed && TryTextToFloat(v.CI, ci) && ci == 10;
            host.SetControlChecked("chk_VS_DLw", !(standard || makerShown));
        }
    } else {
        host.SetControlChecked(t->Lining1Box, false);
    }
    if (t->Lining2Box) {
        const auto &w = e.VS2;
        if (!w.Name.empty()) {
            host.SetControlChecked(t->Lining2Box, true);
            SetLiningRow(host, t->Lining2Grid, {w.Name, "0.0", w.S, w.M, w.Type});
        } else {
            host.SetControlChecked(t->Lining2Box, false);
        }
    }
    // Runs last, so the dialog's cells win over the entry's DLw and CI written above. It also
    // covers impact-only linings, which skip that branch.
    if (impact && code == 1) {
        host.SetControlText("edit_SE_DLw", g.VSS[0][5]);
        host.SetControlText("edit_SE_CID", g.VSS[0][6]);
    }
}

// The mass is computed before either cell is written, so a bad layer text cannot leave a
// half-filled row.
bool AcceptMassiveIntoRow(TCatalogueHost &host, const std::string &grid, int row, const std::string &name,
                          const TMassiveGrids &g)
{
    long double m = 0;
    if (!LayerAreaMass(g.Layers, m))
        return false;
    host.SetGridCell(grid, 1, row, OneDecimal(m));
    host.SetGridCell(grid, 0, row, name);
    return true;
}

catalogues::DBM_NEW_ELEMENT MassiveEntryFromGrids(const std::string &category, const std::string &name,
                                                  const TMassiveGrids &g, bool externalSystem)
{
    catalogues::DBM_NEW_ELEMENT e;
    e.Category = category;
    e.Name = name;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            e.Layers[r][c] = g.Layers[r][c];
    e.Rw = g.Rw, e.C = g.C, e.Ctr = g.Ctr;
    std::copy(std::begin(g.VSS[0]), std::end(g.VSS[0]), e.VS1);
    std::copy(g.VSS[1], g.VSS[1] + 5, e.VS2);
    e.ExternalSystem = externalSystem;
    return e;
}

// Cuts without rounding: "-12.3456" becomes "-12.34". The limits are tested on the whole number,
// so "12345.6" gives " 999.9" and not "12345.". The leading blank makes both limit texts six
// characters long.
std::string FilterCCtrCell(const std::string &text)
{
    std::string t = text.substr(0, 6);
    // Returned before the number test, so a minus sign typed first is not wiped.
    if (t.empty() || t == "-")
        return t;
    long double v = 0; // the whole typed text decides, not the cut one
    if (!TryTextToFloat(text, v))
        return std::string();
    if (v > 999.9L)
        return " 999.9";
    if (v < -999.9L)
        return "-999.9";
    return t;
}

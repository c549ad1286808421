// The controls of the 576 rows of a room situation, in row order. The blocks follow
// those of the data-item table: "#" is the flank digit, "$" the room digit; a grid
// appears once per cell it holds, "" marks a row without control.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

#include <string_view>

namespace {

// Builds the list that ties the rows of a room situation to their controls by position: entry i
// names the control of row i. The constant blocks hold name patterns; MakeNames appends them
// through AddBlock, which fills in the digit and repeats grid names, and adds some names it
// composes itself. BindingNames runs this on its first call and returns the same list afterwards.
// Position is the only link here between row and control, so an entry added, dropped or moved
// shifts the rows behind it and has to go with the same change in the data-item table.
const char *const kGeneral[] = {"ed_RoomSituationName",
                                "",
                                "",
                                "combo_SonderRS",
                                "memo_Anm",
                                "edit_PlanPath",
                                "edit_RotX",
                                "edit_RotY",
                                "edit_TransX",
                                "edit_TransY",
                                "edit_TransZ",
                                "edit_Transparency",
                                "edit_Brightness",
                                "chk_TrennBT",
                                "chk_R1F1",
                                "chk_R1F2",
                                "chk_R1F3",
                                "chk_R1F4",
                                "chk_R2f1",
                                "chk_R2f2",
                                "chk_R2f3",
                                "chk_R2f4",
                                "chk_FlankNames",
                                "chk_BorderLinesRoom1",
                                "chk_BorderLinesRoom2",
                                "chk_Coordinates",
                                "chk_Speaker",
                                "chk_GrafikOnOff"};
// Six rows per room: MakeNames adds the block once with '1' and once with '2'. The grid stands
// here three times instead of as "*3"; both spellings give three rows.
const char *const kRoom[] = {"edit_NameRoom$", "grid_Room$",   "grid_Room$",
                             "grid_Room$",     "chk_VolumeV$", "edit_VolumeV$"};
// The factors turn these 31 entries into 54 rows, for example "grid_SE*14" into 14 rows that share
// one grid.
const char *const kSeparating[] = {
    "editName_SE", "comboTypeSE",   "ed_Col_SE",  "ed_Col_VS1_SE", "ed_Col_VS2_SE", "grid_SE_leicht*3", "grid_SE*14",
    "chk_VS_SER1", "grid_SE_VS1*5", "chk_VS_DLw", "edit_SE_DLw",   "edit_SE_CID",   "chk_VS_SER2",      "grid_SE_VS2*5",
    "chk_Area_SE", "edit_Area_SE",  "chk_m_SE",   "edit_m_SE",     "chk_K_SE",      "edit_K_SE",        "chk_RDd_SE",
    "edit_RDd_SE", "chk_Rs_SE",     "edit_Rs_SE", "edit_C_SE",     "edit_CTR_SE",   "chk_dRDd_SE",      "edit_dRDd_SE",
    "chk_Lnweq",   "edit_Lnweq",    "edit_CI"};
// One flank takes 100 rows with the factors counted. 97 rows stand before the first flank (28
// general, 12 for the rooms, 3 shifts, 54 separating element), so "chk_F2" lands at position 197,
// counted from 0.
const char *const kFlank[] = {"chk_F#",
                              "chk_XStoss_F#",
                              "",
                              "chk_F#_CoupD",
                              "edit_F#_CoupD",
                              "editName_F#R1",
                              "comboTypeF#R1",
                              "ed_Col_F#R1",
                              "ed_Col_F#R2",
                              "ed_Col_VS_F#R1",
                              "ed_Col_VS_F#R2",
                              "grid_F#R1_leicht*3",
                              "grid_F#R1*14",
                              "chk_F#_VS1",
                              "grid_F#_VS1*5",
                              "editName_F#R2",
                              "comboTypeF#R2",
                              "chk_Identical_f#",
                              "grid_F#R2_leicht*3",
                              "grid_F#R2*14",
                              "chk_F#_VS2",
                              "grid_F#_VS2*5",
                              "chk_Area_F#R1",
                              "edit_Area_F#R1",
                              "chk_Area_F#R2",
                              "edit_Area_F#R2",
                              "chk_L_F#",
                              "edit_L_F#",
                              "chk_m_F#R1",
                              "edit_m_F#R1",
                              "chk_R_F#R1",
                              "edit_R_F#R1",
                              "edit_C_F#R1",
                              "edit_CTR_F#R1",
                              "chk_m_F#R2",
                              "edit_m_F#R2",
                              "chk_R_F#R2",
                              "edit_R_F#R2",
                              "edit_C_F#R2",
                              "edit_CTR_F#R2",
                              "chk_F#_RFf",
                              "edit_F#_RFf",
                              "chk_F#_dRFf",
                              "edit_F#_dRFf",
                              "chk_F#_KFf",
                              "edit_F#_KFf",
                              "chk_CalcDKij_F#",
                              "chk_StumpfStoss_F#",
                              "chk_F#_RFd",
                              "edit_F#_RFd",
                              "chk_F#_dRFd",
                              "edit_F#_dRFd",
                              "chk_F#_KFd",
                              "edit_F#_KFd",
                              "chk_F#_RDf",
                              "edit_F#_RDf",
                              "chk_F#_dRDf",
                              "edit_F#_dRDf",
                              "chk_F#_KDf",
                              "edit_F#_KDf",
                              "chk_F#_R",
                              "edit_F#_R"};
const char *const kResults[] = {"chk_K_TSS",
                                "edit_K_TSS",
                                "chk_VHM_LS",
                                "edit_VHM_LS",
                                "chk_VHM_TS",
                                "edit_VHM_TS",
                                "rg_calcRwCCtr",
                                "rg_calcLnwCI",
                                "chk_calcLnwDIN12354",
                                "chk_Rep_Rw",
                                "chk_ReportRwDetail",
                                "chk_Rep_Lnw",
                                "chk_Rep_DnTw",
                                "rg_BuildingType",
                                "combo_BauteilType",
                                "chk_Evaluation_Maker_LS",
                                "edit_Evaluation_User_LS",
                                "edit_Res_Rw_User",
                                "rg_Rw_DnTw",
                                "chk_Evaluation_Maker_TS",
                                "edit_Evaluation_User_TS",
                                "edit_Res_Lnw_User",
                                "rg_Lnw_LnTw"};
// Only the tails of the names: MakeNames puts "ed_Tex_" in front and goes through the 19 entries
// twice, the second time with "_Zoom" behind them.
const char *const kSurfaces[] = {"SE",    "SE_VS1", "SE_VS2", "F1",     "F2",    "F3",    "F4",
                                 "fk1",   "fk2",    "fk3",    "fk4",    "F1_VS", "F2_VS", "F3_VS",
                                 "F4_VS", "fk1_VS", "fk2_VS", "fk3_VS", "fk4_VS"};

// Appends the names of a block; "name*k" stands for k rows of one grid.
template <std::size_t N>
void AddBlock(std::vector<std::string> &out, const char *const (&block)[N], char digit = 0, char placeholder = '#')
{
    for (std::string_view entry : block) {
        // An entry without a factor is one row. This holds for "" too, which adds one empty name
        // and so keeps the place of a row without control.
        int count = 1;
        if (auto star = entry.find('*'); star != std::string_view::npos) {
            // The number has to be read before the entry is cut at the star in the next statement.
            // std::stoi throws if no digit follows the star.
            count = std::stoi(std::string(entry.substr(star + 1)));
            entry = entry.substr(0, star);
        }
        std::string name(entry);
        // Each placeholder in the name is replaced, not just the first. Blocks added without a
        // digit must not hold the placeholder, or the default digit 0 would put a null character
        // into the name.
        for (char &c : name)
            if (c == placeholder)
                c = digit;
        // The same name goes in count times: "grid_F#R1_leicht*3" with digit '2' gives
        // "grid_F2R1_leicht" three times.
        out.insert(out.end(), static_cast<std::size_t>(count), name);
    }
}

// Joins the blocks in row order; the order of the statements is the order of the rows. Blocks
// before the flanks give 97 names, the flanks 400, the results 23 and the textures 38, so the
// constructions must supply the remaining 18 of the 576, which means a RaumConstructionCount of 9.
std::vector<std::string> MakeNames()
{
    std::vector<std::string> names;
    AddBlock(names, kGeneral);
    AddBlock(names, kRoom, '1', '$');
    AddBlock(names, kRoom, '2', '$');
    names.insert(names.end(), {"edit_Shift_X", "edit_Shift_Y", "edit_Shift_Z"});
    AddBlock(names, kSeparating);
    // Counts in characters, '1' to '4', so that n can go straight into the names as the flank
    // digit.
    for (char n = '1'; n <= '4'; ++n)
        AddBlock(names, kFlank, n);
    AddBlock(names, kResults);
    // The kind is the outer loop: the image rows of all constructions come first, then the memo
    // rows, not image and memo in pairs.
    for (const char *kind : {"ed_Img_", "ed_Memo_"})
        for (int i = 0; i < RaumConstructionCount; ++i)
            names.push_back(kind + RaumConstructionSuffix(i));
    // Likewise all 19 plain texture rows come before the 19 zoom rows, so a surface's zoom row
    // lies 19 positions behind its texture row.
    for (const char *suffix : {"", "_Zoom"})
        for (const char *s : kSurfaces)
            names.push_back(std::string("ed_Tex_") + s + suffix);
    return names;
}

} // namespace

const std::vector<std::string> &Tform_Raum::BindingNames()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so callers may keep the reference. The names hold no translated text and therefore need no
    // rebuild when the language changes.
    static const std::vector<std::string> names = MakeNames();
    return names;
}

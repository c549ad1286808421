// The controls of the 542 rows of an external wall, in row order. The blocks follow
// those of the data-item table: "#" is the flank digit; a grid appears once per cell
// it holds, "name*k" stands for k rows of one control, "" marks a row without control.
#include "SrcFX/AW/AW_Form.h"

#include <string_view>

namespace {

// Rows 0 to 35, counted from 0. The empty second entry keeps row 1 and "*4" keeps rows 26 to 29
// without a control; dropping either would shift every later row to a wrong control.
const char *const kGeneral[] = {"ed_AWName",
                                "",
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
                                "chk_R1_Fall",
                                "chk_R2_Fall",
                                "chk_R1F1",
                                "chk_R1F2",
                                "chk_R1F3",
                                "chk_R1F4",
                                "chk_R2f1",
                                "chk_R2f2",
                                "chk_R2f3",
                                "chk_R2f4",
                                "chk_FlankNames",
                                "chk_BorderLinesRoom",
                                "chk_Coordinates",
                                "chk_GrafikOnOff",
                                "*4",
                                "edit_NameRoom",
                                "grid_Room*3",
                                "chk_Volume",
                                "edit_Volume"};
// 52 rows, 36 to 87. The grid entries stand for 3, 14, 8 and 5 rows, one per bound cell, so a
// change in the number of cells has to change the count behind the star as well.
const char *const kWall[] = {"editName_AW",       "comboTypeAW",     "ed_Col_AW",   "ed_Col_VS1_AW", "ed_Col_VS2_AW",
                             "grid_AW_leicht*3",  "grid_AW*14",      "chk_VS_AW",   "grid_AW_VS*8",  "chk_VS_AW_Room",
                             "grid_AW_VS_Room*5", "Edit_AW_Dummy*3", "chk_Area_AW", "edit_Area_AW",  "chk_m_AW",
                             "edit_m_AW",         "chk_RDd_AW",      "edit_RDd_AW", "chk_Rw_AW",     "edit_Rw_AW",
                             "edit_C_AW",         "edit_CTR_AW",     "chk_dRDd_AW", "edit_dRDd_AW"};
// 99 rows, used once per flank: flank 1 has rows 88 to 186, flank 2 begins at 187, flank 3 at 286
// and flank 4 at 385. An entry added here therefore moves the rows behind it by one more with each
// flank, and the results by four. Upper and lower case in "F#" and "f#" belong to the control
// names and must be kept.
const char *const kFlank[] = {"chk_F#",
                              "combo_LPB_F#",
                              "edit_LA_F#",
                              "MainName_F#",
                              "editName_F#",
                              "combo_AW_F#",
                              "chk_Identical_AW_F#",
                              "ed_Col_F#R1",
                              "ed_Col_F#R2",
                              "ed_Col_VS_F#R1",
                              "ed_Col_VS_F#R2",
                              "grid_F#_leicht*3",
                              "grid_AW_F#*14",
                              "chk_VS_AW_F#",
                              "grid_VS_AW_F#*8",
                              "chk_RDd_F#",
                              "edit_RDd_F#",
                              "editName_f#_inside",
                              "combo_Room_f#",
                              "grid_Room_f#*14",
                              "chk_VS_Room_f#",
                              "grid_VS_Room_f#*5",
                              "chk_Area_AW_F#",
                              "edit_Area_AW_F#",
                              "chk_Area_Room_f#",
                              "edit_Area_Room_f#",
                              "chk_L_F#",
                              "edit_L_F#",
                              "chk_m_AW_F#",
                              "edit_m_AW_F#",
                              "chk_Rw_AW_F#",
                              "edit_Rw_AW_F#",
                              "edit_C_F#R1",
                              "edit_CTR_F#R1",
                              "chk_m_Room_f#",
                              "edit_m_Room_f#",
                              "chk_Rw_Room_f#",
                              "edit_Rw_Room_f#",
                              "edit_C_F#R2",
                              "edit_CTR_F#R2",
                              "chk_F#_RFf",
                              "edit_F#_RFf",
                              "chk_F#_dRFf",
                              "edit_F#_dRFf",
                              "chk_F#_KFf",
                              "edit_F#_KFf",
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
// 20 rows, 484 to 503, directly after the fourth flank.
const char *const kResults[] = {"chk_VHM",    "edit_VHM",      "chk_SWF",    "edit_SWF",   "chk_SG",
                                "edit_SG",    "rg_calcRwCCtr", "rg_RaumTyp", "combo_LPB",  "edit_LA",
                                "ed_Img_AW",  "ed_Img_F1",     "ed_Img_F2",  "ed_Img_F3",  "ed_Img_F4",
                                "ed_Memo_AW", "ed_Memo_F1",    "ed_Memo_F2", "ed_Memo_F3", "ed_Memo_F4"};
// Name parts, not whole control names: MakeNames puts "ed_Tex_" before them and goes through the
// list twice, so these 19 parts give 38 rows.
const char *const kSurfaces[] = {"SE",    "SE_VS1", "SE_VS2", "F1",     "F2",    "F3",    "F4",
                                 "fk1",   "fk2",    "fk3",    "fk4",    "F1_VS", "F2_VS", "F3_VS",
                                 "F4_VS", "fk1_VS", "fk2_VS", "fk3_VS", "fk4_VS"};

// Appends a block's rows to out, so the order of the calls sets the row numbers. The array's
// length is deduced, and no count has to be kept beside a table. Without a digit a "#" would
// become a null character, so only a block free of "#" may leave it out.
template <std::size_t N> void AddBlock(std::vector<std::string> &out, const char *const (&block)[N], char digit = 0)
{
    for (std::string_view entry : block) {
        int count = 1;
        // "grid_Room*3" gives the name "grid_Room" and the count 3; "*4" gives an empty name and
        // 4. A star must be followed by a number, as std::stoi throws otherwise.
        if (auto star = entry.find('*'); star != std::string_view::npos) {
            count = std::stoi(std::string(entry.substr(star + 1)));
            entry = entry.substr(0, star);
        }
        std::string name(entry);
        // Replaces each "#" in the name, so with digit '2' "chk_F#_RFf" becomes "chk_F2_RFf".
        for (char &c : name)
            if (c == '#')
                c = digit;
        // An empty name is inserted like any other, which keeps the row numbers in step.
        out.insert(out.end(), static_cast<std::size_t>(count), name);
    }
}

std::vector<std::string> MakeNames()
{
    // The blocks add up to 36 + 52 + 4 * 99 + 20 + 38 = 542 rows. This sum is a quick check after
    // a table is changed.
    std::vector<std::string> names;
    AddBlock(names, kGeneral);
    AddBlock(names, kWall);
    // The loop variable is the character itself, not a number, because AddBlock writes it straight
    // into the names.
    for (char n = '1'; n <= '4'; ++n)
        AddBlock(names, kFlank, n);
    AddBlock(names, kResults);
    // The suffix is the outer loop: rows 504 to 522 hold the plain names and 523 to 541 the same
    // surfaces with "_Zoom". A surface's two rows are thus 19 apart, for example "ed_Tex_SE" at
    // 504 and "ed_Tex_SE_Zoom" at 523.
    for (const char *suffix : {"", "_Zoom"})
        for (const char *s : kSurfaces)
            names.push_back(std::string("ed_Tex_") + s + suffix);
    return names;
}

} // namespace

const std::vector<std::string> &Tform_AW::BindingNames()
{
    // Built on the first call and kept until the program ends, so all forms share one list and the
    // returned reference stays valid.
    static const std::vector<std::string> names = MakeNames();
    return names;
}

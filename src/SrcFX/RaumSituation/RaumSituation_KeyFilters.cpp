/*
 * Wires the keyboard and grid behaviour of the room situation editor. Two lists of control names
 * drive it: one gives number fields their key filter and length limit, the other names the grids
 * whose selection and scrolling are managed. ConnectKeyFilters walks both lists and installs
 * handlers that capture the form. These handlers share the form's GridEditing flag, which decides
 * whether Enter moves on to the next cell.
 */
#include "SrcBA/FormUtils.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"

#include <string>
#include <vector>

namespace {

// One control that takes numeric input, with the class of keys it accepts.
struct TKeyField {
    std::string Name;
    NumberKeyClass Kind;
    int MaxLength; // 0: a grid, whose cells keep their own limits
};

// Lists the fixed fields first and then builds the names that repeat for each flank; n = 2 with
// room R1 gives "edit_C_F2R1", for instance. ConnectKeyFilters uses the looked-up controls
// directly, so each name must match a control on the form. A new number field needs an entry here
// to get its filter and length limit.
std::vector<TKeyField> KeyFields()
{
    using K = NumberKeyClass;
    std::vector<TKeyField> f = {
        {"edit_Shift_X", K::SignedDecimal, 6},
        {"edit_Shift_Y", K::SignedDecimal, 6},
        {"edit_Shift_Z", K::SignedDecimal, 6},
        {"edit_K_SE", K::SignedDecimal, 6},
        {"edit_C_SE", K::SignedDecimal, 4},
        {"edit_CTR_SE", K::SignedDecimal, 4},
        {"edit_dRDd_SE", K::SignedDecimal, 4},
        {"edit_K_TSS", K::SignedDecimal, 6},
        {"edit_LnDdw", K::SignedDecimal, 4},
        {"edit_TS_Ff_F4", K::SignedDecimal, 4},
        {"edit_CI", K::SignedDecimal, 5},
        {"grid_Room1", K::UnsignedDecimalOrEnter, 0},
        {"grid_Room2", K::UnsignedDecimalOrEnter, 0},
        {"edit_RDd_SE", K::UnsignedDecimalOrEnter, 4},
        {"edit_m_SE", K::UnsignedDecimalOrEnter, 6},
        {"edit_Rs_SE", K::UnsignedDecimalOrEnter, 5},
        {"edit_VHM_LS", K::UnsignedDecimalOrEnter, 5},
        {"edit_VHM_TS", K::UnsignedDecimalOrEnter, 5},
        {"edit_SE_DLw", K::UnsignedDecimalOrEnter, 5},
        {"edit_SE_CID", K::UnsignedDecimalOrEnter, 5},
        {"edit_Lnweq", K::UnsignedDecimalOrEnter, 5},
        {"edit_Res_Rw_User", K::Integer, 2},
        {"edit_Res_Lnw_User", K::Integer, 2},
        {"edit_VolumeV1", K::MathExpression, 128},
        {"edit_VolumeV2", K::MathExpression, 128},
        {"edit_Area_SE", K::MathExpression, 128},
    };
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        for (const char *path : {"RFf", "dRFf", "KFf", "RFd", "dRFd", "KFd", "RDf", "dRDf", "KDf"})
            f.push_back({"edit_F" + d + "_" + path, K::SignedDecimal, 4});
        // These fields exist once per flank and room, while those after this loop exist once per
        // flank.
        for (const char *room : {"R1", "R2"}) {
            const std::string p = "F" + d + room;
            f.push_back({"edit_C_" + p, K::SignedDecimal, 4});
            f.push_back({"edit_CTR_" + p, K::SignedDecimal, 4});
            f.push_back({"edit_m_" + p, K::UnsignedDecimalOrEnter, 6});
            f.push_back({"edit_R_" + p, K::UnsignedDecimalOrEnter, 5});
            f.push_back({"edit_Area_" + p, K::MathExpression, 128});
        }
        f.push_back({"edit_TS_DfFd_F" + d, K::SignedDecimal, 4});
        f.push_back({"edit_F" + d + "_CoupD", K::UnsignedDecimalOrEnter, 4});
        f.push_back({"edit_F" + d + "_R", K::UnsignedDecimalOrEnter, 4});
        f.push_back({"edit_L_F" + d, K::MathExpression, 128});
    }
    return f;
}

// The 30 grids in the order their selection is cleared.
std::vector<std::string> AllGridNames()
{
    std::vector<std::string> names = {"grid_SE", "grid_Room1", "grid_Room2"};
    for (const char *suffix : {"", "_leicht"}) {
        // "grid_SE" already heads the list, so the pass with the empty suffix must not add it a
        // second time; only "grid_SE_leicht" is added here.
        if (*suffix)
            names.push_back(std::string("grid_SE") + suffix);
        for (int n = 1; n <= 4; ++n)
            for (const char *room : {"R1", "R2"})
                names.push_back("grid_F" + std::to_string(n) + room + suffix);
    }
    names.push_back("grid_SE_VS1");
    names.push_back("grid_SE_VS2");
    for (int n = 1; n <= 4; ++n)
        for (const char *side : {"_VS1", "_VS2"})
            names.push_back("grid_F" + std::to_string(n) + side);
    return names;
}

} // namespace

// One flag for all open editors: the scroll event a reset causes is swallowed.
bool IgnoreNextTopLeftChange = false;

// Clears every grid on the list, not just the one being left, so no selection stays marked in
// another grid.
void Tform_Raum::ClearAllGridSelections()
{
    for (const std::string &name : AllGridNames())
        ClearGridSelection(ControlNamed<TStringGrid>(name));
}

void Tform_Raum::SGridTopLeftChanged(TObject *Sender) { ResetGridScroll(Sender, IgnoreNextTopLeftChange); }

// Installs the handlers on controls looked up by name, so the controls must exist before this
// runs. The handlers keep a pointer to the form and must not be called after it is gone.
void Tform_Raum::ConnectKeyFilters()
{
    for (const std::string &name : AllGridNames()) {
        auto *grid = ControlNamed<TStringGrid>(name);
        // Leaving a grid also ends the editing state; otherwise an Enter pressed later in a room
        // grid would be taken as closing a cell that is no longer open.
        grid->OnExit = [this](TObject *) {
            ClearAllGridSelections();
            GridEditing = false;
        };
        // Layer and lining grids scroll back to their first cells.
        if (name.find("_leicht") == std::string::npos && name.find("Room") == std::string::npos)
            grid->OnTopLeftChanged = [this](TObject *s) { SGridTopLeftChanged(s); };
    }
    for (const TKeyField &f : KeyFields()) {
        auto *control = ControlNamed(f.Name);
        // The filter is built once per control and kept inside the handler. It runs before the
        // test for Enter, so that test sees the key as the filter left it.
        control->OnKeyPress = [this, filter = NumberKeyFilter(f.Kind)](TObject *sender, TKeyChar &key) {
            filter(sender, key);
            // Enter in an open cell editor of a room grid goes on to the next cell.
            auto *grid = dynamic_cast<TStringGrid *>(sender);
            // Key 13 is Enter. For edit fields the cast gives null, so this step concerns only the
            // two room grids, the only grids among the key fields.
            if (key == 13 && grid && GridEditing) {
                // Reset before the move, so the finished cell's state is not carried along to the
                // next one.
                GridEditing = false;
                SelectNextGridCell(grid, grid->Col, grid->Row);
            }
        };
        // The room grids carry 0 and are no TEdit, so they are skipped here.
        if (auto *edit = dynamic_cast<TEdit *>(control); edit && f.MaxLength > 0)
            edit->MaxLength = f.MaxLength;
    }
}

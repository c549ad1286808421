/*
 * Answers which sound insulation limits apply to a separating wall or floor, from one constant
 * table. The element list and the limits are both found by direction, building type and element
 * index, so an entry and its values come from the same row. LookupRequirements copies the values
 * out of the row and applies the exceptions the table does not hold. The two comparisons at the
 * end need no table.
 */
#include "calc/RaumSituation_Requirements.h"

#include "calc/AcousticSums.h"

#include <array>

namespace {

constexpr long double x = NotAvailable;

// Within one direction and building type the rows have to run in element index order without gaps:
// ElementListKeys goes by position, FindRequirementRow by the stored index. A row out of order
// would put a key in the list beside another element's limits.
constexpr std::array kRows = std::to_array<REQUIREMENT_ROW_T>({
    // separating walls: required R'w, maker's R'w
    {0, 1, 0, "combo_Txt_1", 53, 56, x, x},
    {0, 1, 1, "combo_Txt_2", 53, 56, x, x},
    {0, 1, 2, "combo_Txt_3", 55, x, x, x},
    {0, 1, 3, "combo_Txt_4", 55, x, x, x},
    {0, 1, 4, "combo_Txt_4a", 57, x, x, x},
    {0, 2, 0, "combo_Txt_5", 47, x, x, x},
    {0, 3, 0, "combo_Txt_6", 47, x, x, x},
    {0, 3, 1, "combo_Txt_7", 42, x, x, x},
    {0, 3, 2, "combo_Txt_8", 37, x, x, x},
    {0, 3, 3, "combo_Txt_8a", 52, x, x, x},
    {0, 4, 0, "combo_Txt_9", 47, x, x, x},
    {0, 4, 1, "combo_Txt_10", 52, x, x, x},
    {0, 4, 2, "combo_Txt_11", 55, x, x, x},
    {0, 4, 3, "combo_Txt_11a", 60, x, x, x},
    {0, 5, 0, "combo_Txt_111", 57, x, x, x},
    {0, 5, 1, "combo_Txt_111a", 62, x, x, x},
    {0, 5, 2, "combo_Txt_112", 57, x, x, x},
    {0, 5, 3, "combo_Txt_112a", 62, x, x, x},
    {0, 5, 4, "combo_Txt_113", 55, x, x, x},
    {0, 5, 5, "combo_Txt_114", 57, x, x, x},
    {0, 5, 6, "combo_Txt_115", 55, x, x, x},
    {0, 5, 7, "combo_Txt_115a", 57, x, x, x},
    {0, 5, 8, "combo_Txt_116", 62, x, x, x},
    {0, 5, 9, "combo_Txt_117", 67, x, x, x},
    {0, 5, 10, "combo_Txt_117a", 67, x, x, x},
    {0, 5, 11, "combo_Txt_118", 72, x, x, x},
    // separating floors: required R'w, maker's R'w, permissible L'n,w, maker's L'n,w
    {1, 1, 0, "combo_Txt_12", 53, 56, 52, 46},
    {1, 1, 1, "combo_Txt_12a", 54, 57, 50, 46},
    {1, 1, 2, "combo_Txt_13", 54, 57, 53, 46},
    {1, 1, 3, "combo_Txt_14", 52, x, 50, x},
    {1, 1, 4, "combo_Txt_15", 55, x, 50, x},
    {1, 1, 5, "combo_Txt_16", 55, x, 46, x},
    {1, 1, 6, "combo_Txt_17", x, x, 50, x},
    {1, 1, 7, "combo_Txt_18", x, x, 53, x},
    {1, 1, 8, "combo_Txt_19", x, x, 50, x},
    {1, 1, 9, "combo_Txt_20", 54, 56, 53, 46},
    {1, 1, 10, "combo_Txt_21", x, x, 50, x},
    {1, 1, 11, "combo_Txt_28", x, x, 58, x},
    {1, 2, 0, "combo_Txt_22", 54, x, 50, x},
    {1, 2, 1, "combo_Txt_23", 55, x, 46, x},
    {1, 2, 2, "combo_Txt_24", 54, x, 53, x},
    {1, 3, 0, "combo_Txt_22", 54, x, 53, x},
    {1, 3, 1, "combo_Txt_23", 55, x, 46, x},
    {1, 3, 2, "combo_Txt_24", 54, x, 53, x},
    {1, 4, 0, "combo_Txt_25", 55, x, 53, x},
    {1, 4, 1, "combo_Txt_26", 55, x, 46, x},
    {1, 4, 2, "combo_Txt_27", 60, x, 46, x},
    {1, 5, 0, "combo_Txt_111", 57, x, 43, x},
    {1, 5, 1, "combo_Txt_111a", 62, x, 43, x},
    {1, 5, 2, "combo_Txt_112", 57, x, 43, x},
    {1, 5, 3, "combo_Txt_112a", 62, x, 43, x},
    {1, 5, 4, "combo_Txt_113", 55, x, 43, x},
    {1, 5, 5, "combo_Txt_114", 57, x, 33, x},
    {1, 5, 6, "combo_Txt_115", 55, x, 43, x},
    {1, 5, 7, "combo_Txt_115a", 57, x, 43, x},
    {1, 5, 8, "combo_Txt_116", 62, x, 33, x},
    {1, 5, 9, "combo_Txt_117", 67, x, 33, x},
    {1, 5, 10, "combo_Txt_117a", 67, x, 13, x},
    {1, 5, 11, "combo_Txt_118", 72, x, 28, x},
});

// The hotel wall list has a single entry; its requirement holds for any index.
constexpr int kSingleEntryWallBuilding = 2;

} // namespace

std::span<const REQUIREMENT_ROW_T> RequirementTable() { return kRows; }

std::vector<const char *> ElementListKeys(int roomSit, int buildingType)
{
    std::vector<const char *> keys;
    for (const REQUIREMENT_ROW_T &row : kRows)
        if (row.RoomSit == roomSit && row.BuildingType == buildingType)
            keys.push_back(row.EntryKey);
    return keys;
}

// Takes the first match; each triple occurs once in the table. The pointer stays valid for the
// whole run because the table is a constant.
const REQUIREMENT_ROW_T *FindRequirementRow(int roomSit, int buildingType, int elementType)
{
    for (const REQUIREMENT_ROW_T &row : kRows)
        if (row.RoomSit == roomSit && row.BuildingType == buildingType && row.ElementType == elementType)
            return &row;
    return nullptr;
}

// A floor with building type 1, element 0 and lnwCI 0 gives required 53, recommended 56,
// permissible 52 and maker's 46. With lnwCI 1 the first two stay and the impact pair becomes
// NotAvailable.
REQUIREMENTS_T LookupRequirements(int roomSit, int buildingType, int elementType, int lnwCI)
{
    REQUIREMENTS_T r{x, x, x, x};
    if (buildingType <= 0)
        return r;
    // A wall of type 2 with index 3 would match no row; set to 0 it finds the 47 dB row. Floors of
    // type 2 have three rows and keep their index.
    if (roomSit == 0 && buildingType == kSingleEntryWallBuilding)
        elementType = 0;
    if (const REQUIREMENT_ROW_T *row = FindRequirementRow(roomSit, buildingType, elementType)) {
        // Copied by name, since REQUIREMENTS_T orders its fields differently from the row.
        r.RequiredRw = row->RequiredRw;
        r.RecommendedRw = row->RecommendedRw;
        if (roomSit != 0) {
            r.PermissibleLnw = row->PermissibleLnw;
            r.RecommendedLnw = row->RecommendedLnw;
        }
    }
    if (lnwCI > 0) {
        r.PermissibleLnw = x;
        r.RecommendedLnw = x;
    }
    return r;
}

// Strictly below 10: 9.9 gives true under a norm other than 2, exactly 10 gives false.
bool JudgedByDnw(long double seArea, int calcNorm) { return seArea < 10 && calcNorm != 2; }

// With a limit of 53, an airborne 53 passes and 52 fails, while an impact 53 passes and 54 fails.
bool MeetsLimit(long double value, long double limit, bool impact) { return impact ? limit >= value : limit <= value; }

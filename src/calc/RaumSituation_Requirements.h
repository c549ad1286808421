#pragma once
// Requirements and maker's recommendations of a room situation by separation direction,
// building type and element type: one table, read by the calculation's last step and
// shown by the evaluation page (its entry keys are the element list of each building type).
#include <span>
#include <vector>

struct REQUIREMENT_ROW_T {
    int RoomSit;          // 0 separating wall, 1 separating floor
    int BuildingType;     // 1..5
    int ElementType;      // position in the element list of (RoomSit, BuildingType)
    const char *EntryKey; // language key of the element list entry
    long double RequiredRw, RecommendedRw, PermissibleLnw, RecommendedLnw; // dB, NotAvailable = "---"
};

struct REQUIREMENTS_T {
    long double RequiredRw, PermissibleLnw, RecommendedRw, RecommendedLnw;
};

std::span<const REQUIREMENT_ROW_T> RequirementTable();

// The entry keys of the element list of (roomSit, buildingType), in index order;
// empty for building type 0.
std::vector<const char *> ElementListKeys(int roomSit, int buildingType);

// The row of the pair, or null when the element index has none.
const REQUIREMENT_ROW_T *FindRequirementRow(int roomSit, int buildingType, int elementType);

// The four values the calculation stores: all NotAvailable without building type;
// a wall of building type 2 gets 47 dB whatever the element index; walls have no impact
// values; in the L'n,w + CI mode the two impact values are dropped.
REQUIREMENTS_T LookupRequirements(int roomSit, int buildingType, int elementType, int lnwCI);

// A separating element under 10 m2 is judged by Dn,w, except under SIA 181 (calcNorm 2);
// the evaluation page and every verdict ask this one question.
bool JudgedByDnw(long double seArea, int calcNorm);

// Airborne values meet a limit at or below them, impact levels one at or above them;
// equality meets both.
bool MeetsLimit(long double value, long double limit, bool impact);

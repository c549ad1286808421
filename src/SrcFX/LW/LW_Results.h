#pragma once
// What the lift-shaft-wall editor shows of its three walls (shaft wall, staircase wall,
// double-leaf shaft wall): area mass, required mass and the verdict, and the example
// construction that a click on a failed verdict fills in. No Qt here.
#include "calc/NumericDataLW.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TLWWall { SW1 = 0, TRW = 1, SW2 = 2 };
inline constexpr TLWWall kLWWalls[3] = {TLWWall::SW1, TLWWall::TRW, TLWWall::SW2};

// The control-name part of a wall: "SW1", "TRW", "SW2".
const char *LWWallTag(TLWWall w);

struct TLWWallResult {
    std::string Mass, Required;
    bool Met = true; // also false when the comparison cannot be decided
};
TLWWallResult LWWallResult(const TNumericData_LW &d, TLWWall w);

// One layer row of a wall grid, columns 0 to 7 (name, d, density, class, wall type,
// mortar, thickness index, class index).
struct TLWExampleRow {
    int Row;
    int Count; // the columns written, from 0
    std::array<std::string, 8> Cells;
};
using TLWLookup = std::function<std::string(std::string_view)>;
// The rows that make wall w meet its requirement in lift situation `situation`.
std::vector<TLWExampleRow> LWExampleConstruction(TLWWall w, int situation, const TLWLookup &lng);

#pragma once
// The data-item table of a room situation: 576 rows in their fixed order (row n is
// addressed by position; SE_C and SE_CHK_K occur twice).
#include "SrcBA/DataItemRows.h"
#include "calc/NumericData_Raum.h"

inline constexpr int RaumItemCount = 576;

// First rows of the families.
inline constexpr int RaumRowRooms = 28;
inline constexpr int RaumRowSeparating = 43;
inline constexpr int RaumRowFlank1 = 97; // flank n: RaumRowFlank1 + 100 (n - 1)
inline constexpr int RaumRowsPerFlank = 100;
inline constexpr int RaumRowResults = 497;
inline constexpr int RaumRowPictures = 520;

// Positions the element itself needs.
inline constexpr int RaumRowName = 0;
inline constexpr int RaumRowSelect = 1;
inline constexpr int RaumRowRoomSit = 2;
inline constexpr int RaumRowSpecialRS = 3;
inline constexpr int RaumRowShiftZ = 42;
inline constexpr int RaumRowSE_C_Lightweight = 49;
inline constexpr int RaumRowSE_CHK_KRw = 84;
inline constexpr int RaumRowSE_C = 90;
inline constexpr int RaumRowSE_CHK_K_Impact = 497;
inline constexpr int RaumRowResultRwC = 503;
inline constexpr int RaumRowSE_NAME = RaumRowSeparating;
inline constexpr int RaumFlankRowCHK = 0; // offsets in a flank's rows
inline constexpr int RaumFlankRowCPL = 2;
inline constexpr int RaumFlankRowName = 5; // F<n>_NAME

// The room situation's rows, built once per language, and its value layout.
TKindRows<TNumericData_Raum> &RaumRows();

// The rows of the 3-D view's settings (camera, surfaces, what is drawn): a change of
// view alone is no edit of the room situation.
#include <span>
std::span<const char *const> RaumViewKeys();

// The row of flank n (1..4) at offset k of its block.
inline int RaumFlankRow(int n, int k) { return RaumRowFlank1 + RaumRowsPerFlank * (n - 1) + k; }

#pragma once
// The data-item table of a room situation: 576 rows in their fixed order (row n is
// addressed by position; SE_C and SE_CHK_K occur twice), each bound to the element's
// value storage and to its field in the numeric twin.
#include "SrcBA/UBTdataIO.h"
#include "calc/NumericData_Raum.h"

#include <cstddef>
#include <string>
#include <vector>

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

// Where the rows keep their values: a switch in Flag, list/radio/program integers in
// Int, every typed value in Text. A recalculation compares the texts of the decimal
// and integer rows, so these lie together, apart from the plain texts, switches and
// integers.
class TRaumValues {
public:
    TRaumValues();
    std::string &Text(int row) { return Texts[TextSlot(row)]; }
    const std::string &Text(int row) const { return Texts[TextSlot(row)]; }
    int &Int(int row) { return Ints[static_cast<std::size_t>(row)]; }
    bool &Flag(int row) { return Flags[static_cast<std::size_t>(row)].Value; }
    // The storage row `row` of this type binds to.
    TItemText Storage(int row, int type);

private:
    static std::size_t TextSlot(int row);
    // All on the heap, near one another wherever the element lies: the memo of the
    // checked rows addresses them as offsets from the lowest.
    struct TFlag {
        bool Value = false;
    };
    std::vector<std::string> Texts; // by TextSlot
    std::vector<int> Ints;          // by row
    std::vector<TFlag> Flags;       // by row
};

// Builds the table anew (emptied first): 576 rows and the end row, bound to the values
// and to the numeric twin. The rows come from a per-language prototype.
void BuildRaumDataItems(TDataItems &items, TRaumValues &values, TNumericData_Raum &numeric);
// The same table made row by row (what the prototype is made of).
void BuildRaumDataItemRows(TDataItems &items, TRaumValues &values, TNumericData_Raum &numeric);

// The row of flank n (1..4) at offset k of its block.
inline int RaumFlankRow(int n, int k)
{
    return RaumRowFlank1 + RaumRowsPerFlank * (n - 1) + k;
}

#pragma once
// The lift-shaft-wall comparison's table, from the compared variants' last results: per
// variant the required and existing area mass of the shaft wall, the staircase wall and
// the double-leaf shaft wall with one decimal as the editor shows them, and a warning mark
// where the existing mass falls short.
#include "calc/NumericDataLW.h"

#include <string>
#include <vector>

struct TLWComparisonVariant {
    std::string Name;
    const TNumericData_LW *Data = nullptr;
};

// Name, three pairs of masses, then the three (hidden) mark columns.
inline constexpr int kLWComparisonColumns = 10, kLWComparisonShownColumns = 7, kLWComparisonHeaderRows = 2;
// The mark column of each wall and the column of the existing mass it marks.
struct TLWMarkColumn {
    int Mark, Value;
};
inline constexpr TLWMarkColumn kLWMarkColumns[3] = {{7, 2}, {8, 4}, {9, 6}};

struct TLWComparison {
    // The table's rows below the two header rows: one per position of the list up to the
    // last variant shown, empty for a variant of another component type.
    std::vector<std::vector<std::string>> Rows;
    // A shown variant has the double-leaf shaft wall: its footnote shows.
    bool PerLeafNote = false;
};

// The two header rows as the clipboard takes them.
std::vector<std::vector<std::string>> LWComparisonHeader();
// A row of the table as the clipboard takes it: the shown columns, a mass that falls short
// followed by " !" as the window marks it.
std::vector<std::string> LWComparisonCopyRow(const std::vector<std::string> &row);
TLWComparison LWComparisonContent(const std::vector<TLWComparisonVariant> &variants);

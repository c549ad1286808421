#pragma once
// The dB calculator's sums, without widgets: the energetic sum of levels, the
// difference of two levels and the composite sound reduction of partial areas.
// Inputs are the texts of the calculator's fields (numbers or arithmetic
// expressions); an empty field and the marker 999.9 are skipped.
#include <string>
#include <vector>

enum class TDbInputKind { Empty, Skipped, Value, Invalid };

struct TDbInput {
    TDbInputKind Kind = TDbInputKind::Empty;
    long double Value = 0.0L;
};

// Blank text: Empty; 999.9: Skipped; a number or expression: Value; else Invalid.
TDbInput ReadDbInput(const std::string &text);

struct TDbResult {
    bool Valid = false;
    long double Value = 0.0L; // rounded to one decimal
    int RowsUsed = 0;
    std::vector<int> BadRows; // rows (from 0) whose input could not be used
};

// L = 10 lg sum 10^(Li/10) over the used rows; invalid without a used row or
// with a bad one.
TDbResult DbLevelSum(const std::vector<std::string> &levels);

// 10 lg(10^(L1/10) - 10^(L2/10)); invalid when L1 <= L2 or an input is missing.
TDbResult DbLevelDifference(const std::string &level1, const std::string &level2);

struct TDbAreaRow {
    std::string Area;      // S in m2, above 0
    std::string Reduction; // R in dB
};

// R = -10 lg(sum Si 10^(-Ri/10) / sum Si). A row with both fields empty, or
// with R = 999.9, is skipped; a row with only one of them, or an area that is
// not above 0, is bad.
TDbResult DbCompositeReduction(const std::vector<TDbAreaRow> &rows);

// The result as shown: one decimal, or "" when invalid.
std::string DbResultText(const TDbResult &result);

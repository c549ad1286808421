#pragma once
// Program-wide values that the main window sets and the element kinds read. They
// live below the main window so that element kinds and calculations can read
// them without depending on it.

#include <string>
#include <vector>

// Calculation standard in force: 1 DIN EN 12354 / DIN 4109-2, 2 SIA 181.
extern int CalcNorm;

// Calculation type chosen for the next new element: -1 unset, 0 R'w, 1 R'w + C,
// 2 R'w + Ctr. The element readers copy 0..2 into RESULT_RwC; New resets it to -1.
extern int DefaultCalcType;

// The shared list of range-check messages: the elements' Calculate and the
// editors' validation clear it before they fill it.
extern std::vector<std::string> CheckMessageList;

#pragma once
// The program settings the calculations depend on; callers pass them in, so that a
// calculation reads nothing but its twin and these.

struct TCalcSettings {
    int CalcNorm = 1;      // 1 DIN 4109-2 / EN 12354, 2 SIA 181
    int LanguageIndex = 1; // the masonry check refuses some thicknesses below 2
};

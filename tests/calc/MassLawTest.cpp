#include "calc/MassLaw.h"

#include <gtest/gtest.h>

namespace {

struct MassLawCase {
    int wallType;
    long double m;
    long double rw;
    int outOfRange;
};

TEST(MassLaw, EquationPerWallTypeWithFallbackOutsideItsRange)
{
    const MassLawCase cases[] = {
        {0, 350, 56.4L, 0},                       // 30.9 lg 350 - 22.2 = 56.41
        {0, 400, 58.2L, 0},    {0, 65, 33.8L, 1}, // the bound itself: 17 lg 65 + 3
        {0, 720, 65.1L, 1},                       // 37.5 lg 720 - 42
        {-1, 400, 58.2L, 0},                      // negative indices behave like the masonry types
        {2, 200, 48.9L, 0},    {5, 400, 58.2L, 0}, {5, 60, 33.2L, 1},
        {3, 140, 39.5L, 1}, // the lower bound is excluded
        {3, 300, 56.3L, 0}, // 30.9 lg 300 - 20.2
        {4, 50, 32.9L, 0},  // first aerated-concrete equation, bound included
        {4, 150, 48.4L, 0}, // second equation from 150
        {4, 300, 56.3L, 0}, // upper bound included
        {4, 301, 50.9L, 1},    {4, 49, 31.7L, 1},  {6, 150, 39.6L, 0}, // own input: the fallback, never flagged
        {6, 149.9L, 40.0L, 0},                                         // the fallback jumps at 150
        {7, 400, 0, 0},                                                // no equation
        {12, 400, 0, 0},
    };
    for (const MassLawCase &c : cases) {
        const MASSLAW_RW_T r = MassLawRwAW(c.wallType, c.m);
        EXPECT_NEAR(static_cast<double>(r.Rw), static_cast<double>(c.rw), 1e-9)
            << "wall type " << c.wallType << ", m' " << static_cast<double>(c.m);
        EXPECT_EQ(r.OutOfRange, c.outOfRange) << "wall type " << c.wallType << ", m' " << static_cast<double>(c.m);
    }
}

TEST(MassLaw, NonPositiveMassGivesNoValueAndNoNaN)
{
    for (long double m : {0.0L, -10.0L}) {
        const MASSLAW_RW_T r = MassLawRwAW(0, m);
        EXPECT_EQ(r.Rw, 0);
        EXPECT_EQ(r.OutOfRange, 0);
    }
}

TEST(MassLaw, RoomSituationUsesTheSameEquations)
{
    for (int type = -1; type <= 8; ++type)
        for (long double m : {45.0L, 120.0L, 250.0L, 600.0L, 900.0L}) {
            const MASSLAW_RW_T a = MassLawRwAW(type, m);
            const MASSLAW_RW_T b = MassLawRwRaum(type, m);
            EXPECT_EQ(a.Rw, b.Rw);
            EXPECT_EQ(a.OutOfRange, b.OutOfRange);
        }
}

} // namespace

// The geometry of two rooms: volumes and the separating element's extents and area.
#include "calc/RaumSituation_Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(RaumGeometry, VolumesAndTheCommonFaceOfTheRooms)
{
    const struct {
        int RoomSit;
        long double L2, W2, H2, ShiftX, ShiftY, ShiftZ;
        long double Volume2, Length, Extent;
    } cases[] = {
        {0, 4, 3, 2.6L, 0, 0, 0, 31.2L, 4, 2.6L},       // side by side, equal rooms
        {0, 4, 3, 2.6L, 0, 0, 0.5L, 31.2L, 3.5L, 2.6L}, // room 2 shifted along z
        {0, 3, 3, 2.6L, 0, 0, 0, 23.4L, 3, 2.6L},       // room 2 shorter
        {0, 4, 3, 3.0L, 0, 0.2L, 0, 36, 4, 2.4L},       // room 2 higher and lifted
        {1, 4, 2.5L, 2.6L, 0, 0, 0, 26, 4, 2.5L},       // above each other: the width counts
        {2, 4, 3, 2.6L, 0, 0, 0, 31.2L, 4, 0},          // no situation: no extent
    };
    for (const auto &c : cases) {
        TNumericData_Raum d;
        d.ROOMSIT = c.RoomSit;
        d.R1 = {4, 3, 2.6L};
        d.R2 = {c.L2, c.W2, c.H2};
        d.SHIFT_X = c.ShiftX;
        d.SHIFT_Y = c.ShiftY;
        d.SHIFT_Z = c.ShiftZ;
        const TRaumGeometry g = RaumGeometry(d);
        EXPECT_NEAR(double(g.Volume1), 31.2, 1e-9);
        EXPECT_NEAR(double(g.Volume2), double(c.Volume2), 1e-9);
        EXPECT_NEAR(double(g.Length), double(c.Length), 1e-9) << c.RoomSit << " " << double(c.ShiftZ);
        EXPECT_NEAR(double(g.Extent), double(c.Extent), 1e-9) << c.RoomSit << " " << double(c.ShiftY);
        EXPECT_NEAR(double(g.Area), double(c.Length * c.Extent), 1e-9);
    }
}

} // namespace

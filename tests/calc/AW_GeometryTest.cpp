// The geometry of the room behind an external wall: volume, wall area, flank planes.
#include "calc/AW_Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(AWGeometry, VolumeWallAndFlankPlanesOfTheRoom)
{
    const TAWGeometry g = AWGeometry(4, 3, 2.5L, {false, true, false, true});
    EXPECT_NEAR(double(g.Volume), 30, 1e-12);
    EXPECT_NEAR(double(g.WallArea), 10, 1e-12);
    EXPECT_EQ(g.WallLength, 4);
    EXPECT_EQ(g.WallHeight, 2.5L);
    const struct {
        long double Height, Area, RoomArea;
    } flanks[] = {
        {2.5L, 10, 7.5L}, // side wall: the wall's area on its side
        {4, 12, 12},      // floor in the facade situation: its plane on both sides
        {2.5L, 10, 7.5L}, // side wall
        {4, 12, 12},      // ceiling in the facade situation
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g.Flanks[i].Height, flanks[i].Height) << i;
        EXPECT_EQ(g.Flanks[i].Width, 3) << i;
        EXPECT_NEAR(double(g.Flanks[i].Area), double(flanks[i].Area), 1e-12) << i;
        EXPECT_NEAR(double(g.Flanks[i].RoomArea), double(flanks[i].RoomArea), 1e-12) << i;
    }
}

} // namespace

/*
 * Derives volume, wall area and flank planes from three room dimensions by plain products, without
 * checking them.
 */
#include "calc/AW_Geometry.h"

TAWGeometry AWGeometry(long double length, long double width, long double height, const std::array<bool, 4> &facade)
{
    TAWGeometry g;
    g.Volume = length * width * height;
    g.WallLength = length;
    g.WallHeight = height;
    g.WallArea = length * height;
    for (std::size_t i = 0; i < g.Flanks.size(); ++i) {
        TAWFlankGeometry &f = g.Flanks[i];
        // Indices 0 and 2 are flanks 1 and 3, whose junction runs up the height.
        const bool side = i == 0 || i == 2;
        f.Height = side ? height : length;
        f.Width = width;
        f.RoomArea = f.Height * f.Width;
        f.Area = facade[i] ? f.RoomArea : g.WallArea;
    }
    return g;
}

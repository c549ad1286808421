#pragma once
// What follows from the room behind an external wall (length l along the wall, width w
// into the room, height h): its volume, the wall's area and the planes of the four
// flanks, which the editor shows and takes wherever no value is typed. Flanks 1 and 3 are
// the side walls (h x w), flanks 2 and 4 the floor and the ceiling (l x w). Pure.
#include <array>

struct TAWFlankGeometry {
    long double Height = 0;   // the plane along the wall (h or l), also its junction's length
    long double Width = 0;    // the plane into the room: w
    long double Area = 0;     // on the wall's side: the plane in the facade situation, else the wall's area
    long double RoomArea = 0; // in the room: the plane
};

struct TAWGeometry {
    long double Volume = 0;
    long double WallLength = 0, WallHeight = 0, WallArea = 0;
    std::array<TAWFlankGeometry, 4> Flanks{};
};

// facade[i]: flank i + 1 stands in the facade situation.
TAWGeometry AWGeometry(long double length, long double width, long double height, const std::array<bool, 4> &facade);

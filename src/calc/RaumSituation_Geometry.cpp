#include "calc/RaumSituation_Geometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// Lengths are compared in tenths of a millimetre, rounded half up.
int Tenths(long double metres) { return static_cast<int>(std::floor(metres * 10000 + 0.5L)); }

// The overlap of the rooms along one axis, from the integer forms a, b and si (exact
// comparisons) and the real lengths. Along y room 2 is shifted upwards, along x and z
// towards negative coordinates, hence the two sets of cases.
long double Overlap(long double len1, long double len2, long double s, bool yAxis)
{
    const int a = Tenths(len1), b = Tenths(len2), si = Tenths(s);
    long double e = 0;
    if (a == b)
        return len1 - std::fabs(s);
    if (!yAxis) {
        if (a > b) {
            e = len2;
            if (std::abs(si) + static_cast<long double>(b) > a)
                e = len1 + s;
            if (si > 0)
                e = len2 - s;
        } else {
            e = len1;
            if (si < 0)
                e = len1 + s;
            if (static_cast<long double>(si) + a > b)
                e = len2 - s;
        }
        return e;
    }
    if (a > b) {
        e = len2;
        if (std::abs(si) + static_cast<long double>(b) > a)
            e = len1 - s;
        if (si < 0)
            e = len2 + s;
    } else {
        e = len1;
        if (si > 0)
            e = len1 - s;
        if (static_cast<long double>(a) - si > b)
            e = len2 + s;
    }
    return e;
}

} // namespace

long double RoomVolume(const ROOM_T &room) { return room.L * room.W * room.H; }

TRaumGeometry RaumGeometry(const TNumericData_Raum &d)
{
    TRaumGeometry g;
    g.Volume1 = RoomVolume(d.R1);
    g.Volume2 = RoomVolume(d.R2);
    g.Length = Overlap(d.R1.L, d.R2.L, d.SHIFT_Z, false);
    if (d.ROOMSIT == 0)
        g.Extent = Overlap(d.R1.H, d.R2.H, d.SHIFT_Y, true);
    else if (d.ROOMSIT == 1)
        g.Extent = Overlap(d.R1.W, d.R2.W, d.SHIFT_X, false);
    g.Area = g.Length * g.Extent;
    return g;
}

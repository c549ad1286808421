#pragma once
// What follows from the two rooms of a room situation and the shift of room 2: the
// rooms' volumes and the extents and area of the separating element. The editor shows
// these values and the calculation uses the volumes. Pure: reads the numeric twin only.
#include "calc/NumericData_Raum.h"

struct TRaumGeometry {
    long double Volume1 = 0, Volume2 = 0; // length x width x height of each room
    long double Length = 0;               // the separating element along z
    long double Extent = 0;               // its height (rooms side by side) or width (above each other)
    long double Area = 0;                 // Length x Extent
};

long double RoomVolume(const ROOM_T &room);
TRaumGeometry RaumGeometry(const TNumericData_Raum &data);

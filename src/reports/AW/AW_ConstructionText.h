#pragma once
// What the element data pages of the external-wall report say about each construction:
// the external element, and the outside and room-side half of each flank band. Each
// is a list of memo lines and a picture (a section sketch, the lightweight
// construction's catalogue picture or none), built from the element's data alone.
#include "reports/Shared/ReportSketches.h"

#include <string>
#include <vector>

class TData_AW;

enum class TAWPicture { None, Sketch, Catalogue };

struct TAWConstructionText {
    std::vector<std::string> Lines;
    TAWPicture Picture = TAWPicture::None;
    TSectionSketch Sketch;      // when Picture is Sketch
    std::string CatalogueImage; // when Picture is Catalogue: the picture file
};

// The external element's construction (massive with its layers and linings, or the
// chosen lightweight construction).
TAWConstructionText ExternalElementText(const TData_AW &data);

// The texts of the upper half of flank band n (1..4): the outside flank F<n>. The
// room-side name stands in the lower half in the situations that have a room-side flank.
struct TAWOutsideFlank {
    std::string Kind, Name, LevelCaption, Level, Length, Area, Caption, RoomSideName;
    TAWConstructionText Text;
};
TAWOutsideFlank OutsideFlankText(const TData_AW &data, int n);

// The lower half: the room-side flank f<n>; empty in the facade situation.
struct TAWRoomSideFlank {
    std::string Kind, Name, Area;
    TAWConstructionText Text;
};
TAWRoomSideFlank RoomSideFlankText(const TData_AW &data, int n);

#pragma once
// The texts of the room-situation report that come from the element alone: the remark
// text, the cover's standard line, the construction descriptions of the separating
// element and of each flank side with their section sketches, and the junction picture
// of a flank. Plain functions over a calculated TData_Raum; the form only places them.
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "reports/Shared/ReportSketches.h"

#include <string>
#include <vector>

// The remark text: the description, then for the separating element, each flank and
// the margins the values the user set and the notes on the mass law and the maker's
// range. Returns the number of remark blocks (0: no remarks page); plan tells whether
// the remarks page shows the plan picture.
int FillRemarksMemo_RS(const TData_Raum &data, std::vector<std::string> &text, bool &plan);

// The standard's line of the cover, with the impact note when impact sound after
// EN ISO 12354-2 is reported.
std::string RSCoverStandardText(const TNumericData_Raum &n);

// A construction of the page: 0 the separating element, else flank 1..4 with side 0
// (room 1, keys F<n>_) or 1 (room 2, keys f<n>_).
struct TRSConstruction {
    int Flank = 0, Side = 0;
    // "SE", "F1R1" .. "F4R2": the suffix of its catalogue picture and memo items.
    std::string Suffix() const;
    // The key prefix of its items: "SE_", "F1_" or "f1_".
    std::string Prefix() const;
};

// The description lines of a lightweight catalogue construction as the editor's memo
// lists them: the stored lines wrapped at the memo's width in its font.
std::vector<std::string> CatalogueLines(const TData_Raum &data, const TRSConstruction &c);

// The separating element's area label and its description lines.
std::string SeparatingElementArea(const TNumericData_Raum &n);
std::vector<std::string> SeparatingElementLines(const TData_Raum &data);
// The sketch of a massive separating element: room 1 first, upright for a wall, lying
// for a floor.
TSectionSketch SeparatingElementSketch(const TNumericData_Raum &n);

// How a massive flank side is drawn: in the wall posture, or lying as a floor or
// ceiling with its room side up or down.
enum class TFlankPosture { Wall, FloorRoomUp, FloorRoomDown };
TFlankPosture FlankPosture(const TNumericData_Raum &n, int flank, int side);
TSectionSketch FlankSideSketch(const TNumericData_Raum &n, int flank, int side);
// The area label and the description lines of one flank side.
std::string FlankSideArea(const TNumericData_Raum &n, int flank, int side);
std::vector<std::string> FlankSideLines(const TData_Raum &data, int flank, int side);

// The name of the main window's junction picture of a flank ("T14_hor_A" ..
// "p14_vert_E"), and the junction label ("" for the offset junctions).
std::string JunctionPictureName(const TNumericData_Raum &n, int flank);
std::string JunctionText(const TNumericData_Raum &n, int flank);

#pragma once
// The main window's shared pictures, drawn by code: verdicts, flank switch,
// graphic on/off glyphs and a plain placeholder logo. Other windows copy them.
#include <QImage>
#include <string>
#include <vector>

enum class TVerdictPicture { Empty, OK, NotOK, MakerNotOK, UserNotOK };

QImage VerdictPicture(TVerdictPicture kind); // 16 x 16
QImage FlankPicture(bool active);            // 16 x 16
QImage GraficGlyph(bool on);                 // 16 x 16
QImage MakerLogoPicture();                   // 178 x 37

// A junction section of 28 x 27 pixels: form 'T', 'X', 'q' or 'p'; rooms side by side
// (vertical false) or one above the other; coupling 'A' none, 'B' under the separating
// element, 'C' in the flank on the room-1 side, 'D' on the room-2 side, 'E' both.
// The separating element is blue, the flank grey, decoupling layers red. The second
// set ("23") is the mirror image of the first ("14").
QImage JunctionPicture(char form, bool vertical, char coupling, bool mirrored);

// The names of the junction pictures, "T14_hor_A" .. "p23_vert_E", with their arguments.
struct TJunctionPictureName {
    std::string Name;
    char Form;
    bool Vertical;
    char Coupling;
    bool Mirrored;
};
std::vector<TJunctionPictureName> JunctionPictureNames();

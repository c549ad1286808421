#pragma once
// The junction of a flank with the separating element as the editor pictures it.
#include <optional>
#include <string>

// 0 T junction, 1 X junction, 2 and 3 the two offset junctions.
enum class TJunctionState { T = 0, X = 1, Offset2 = 2, Offset3 = 3 };

struct TJunctionInputs {
    bool SideBySide = true;
    bool XTicked = false;
    // Shift of room 2 as the shift edits show it, and the room sizes (length, width, height);
    // empty where the text is no number.
    std::optional<long double> X, Y, Z;
    std::optional<long double> L1, W1, H1, L2, W2, H2;
};

// The state of flank 1..4; an offset beats the X junction. A flank whose inputs are not
// all numbers keeps T or X.
TJunctionState JunctionStateOf(int flank, const TJunctionInputs &in);

// The stock pictures of a state: junction (e.g. "T14_hor") and path ("Path_hor0"). The
// junction picture also shows the coupling (0 rigid .. 4, as the flank's coupling choice):
// a decoupled one carries its code ("T14_hor_c2").
struct TJunctionPictures {
    std::string Junction, Path;
};
TJunctionPictures JunctionPicturesOf(int flank, bool sideBySide, TJunctionState state, int coupling = 0);

/*
 * Works out which junction picture and path picture the editor shows for a flank. JunctionStateOf
 * compares the shift of room 2 and the room sizes to detect an offset, and falls back to T or X.
 * JunctionPicturesOf turns that state into picture names and adds the coupling code. Nothing is
 * stored between calls, so the result depends on the arguments alone.
 */
#include "SrcFX/RaumSituation/RaumSituation_Junctions.h"

namespace {

// Dead band in the unit of the inputs: a Z of -0.05 on flank 1 still counts as aligned.
constexpr long double kTolerance = 0.1L;

// Which offset holds: 2, 3 or 0 for none.
int OffsetOf(int flank, const TJunctionInputs &in)
{
    const bool sideBySide = in.SideBySide;
    const auto &X = in.X, &Y = in.Y, &Z = in.Z;
    const auto &L1 = in.L1, &W1 = in.W1, &H1 = in.H1, &L2 = in.L2, &W2 = in.W2, &H2 = in.H2;
    // Flanks 1 and 4 look at the shift alone, and a shift of exactly 0.1 already counts. Flanks 2
    // and 3 compare the far edges of both rooms, where the difference must exceed 0.1. An input
    // missing from the compared values yields 0.
    switch (flank) {
    case 1:
        if (!Z)
            return 0;
        return *Z <= -kTolerance ? 2 : *Z >= kTolerance ? 3 : 0;
    case 2:
        if (sideBySide) {
            if (!H1 || !H2 || !Y)
                return 0;
            const long double top2 = *H2 + *Y;
            return top2 > *H1 + kTolerance ? 2 : top2 < *H1 - kTolerance ? 3 : 0;
        } else {
            if (!W1 || !W2 || !X)
                return 0;
            const long double edge2 = *W2 - *X;
            return edge2 > *W1 + kTolerance ? 2 : edge2 < *W1 - kTolerance ? 3 : 0;
        }
    case 3: {
        if (!L1 || !L2 || !Z)
            return 0;
        // With L1 = 4, L2 = 5 and Z = -0.5, room 2 ends at 4.5, beyond 4.1, which gives 2.
        const long double end2 = *L2 + *Z;
        return end2 > *L1 + kTolerance ? 2 : end2 < *L1 - kTolerance ? 3 : 0;
    }
    case 4:
        if (sideBySide) {
            if (!Y)
                return 0;
            return *Y <= -kTolerance ? 2 : *Y >= kTolerance ? 3 : 0;
        }
        if (!X)
            return 0;
        // The signs are the reverse of the side-by-side case.
        return *X >= kTolerance ? 2 : *X <= -kTolerance ? 3 : 0;
    default: return 0;
    }
}

} // namespace

TJunctionState JunctionStateOf(int flank, const TJunctionInputs &in)
{
    const int offset = OffsetOf(flank, in);
    // The cast relies on Offset2 and Offset3 having the values 2 and 3 that OffsetOf returns.
    if (offset != 0)
        return static_cast<TJunctionState>(offset);
    return in.XTicked ? TJunctionState::X : TJunctionState::T;
}

namespace {

// Flanks 1 and 4 share one set of pictures, flanks 2 and 3 another. For example, flank 2 with
// rooms above each other and Offset2 gives "p23_vert" and "Path_hor1".
TJunctionPictures FormPicturesOf(int flank, bool sideBySide, TJunctionState state)
{
    const std::string pair = flank == 1 || flank == 4 ? "14" : "23";
    const std::string sep = sideBySide ? "_hor" : "_vert";
    // Flanks 2 and 3 above each other see the two offsets the other way round.
    const bool swapped = !sideBySide && pair == "23";
    switch (state) {
    case TJunctionState::T: return {"T" + pair + sep, "Path_hor0"};
    case TJunctionState::X: return {"X" + pair + sep, "Path_hor0"};
    case TJunctionState::Offset2:
        if (swapped)
            return {"p" + pair + sep, "Path_hor1"};
        return {"q" + pair + sep, sideBySide ? "Path_hor2" : "Path_hor1"};
    case TJunctionState::Offset3:
        if (swapped)
            return {"q" + pair + sep, "Path_hor2"};
        return {"p" + pair + sep, sideBySide ? "Path_hor1" : "Path_hor2"};
    }
    return {};
}

} // namespace

TJunctionPictures JunctionPicturesOf(int flank, bool sideBySide, TJunctionState state, int coupling)
{
    TJunctionPictures pictures = FormPicturesOf(flank, sideBySide, state);
    // Coupling 0, or a value outside 1 to 4, leaves the plain picture name.
    if (coupling >= 1 && coupling <= 4)
        pictures.Junction += "_c" + std::to_string(coupling);
    return pictures;
}

#pragma once
// The room-situation scene: two rooms, the separating element, eight flanks, axes and
// the sound source, drawn from plain values through TSceneDraw.
#include "views/PanelLayout.h"
#include "views/SceneDraw.h"
#include "views/SurfaceColors.h"
#include "views/ViewTypes.h"

#include <array>
#include <string>

struct TRaumSceneInput {
    int RoomSit = 0;  // 0 rooms side by side, 1 room 2 below room 1
    int Special = -1; // -1 none, 0 diagonally offset, 1 rooms above each other
    long double W1 = 3, H1 = 2.6L, L1 = 4, W2 = 3, H2 = 2.6L, L2 = 4;
    long double sx = 0, sy = 0, sz = 0;
    long double t0 = 0.2L;
    std::array<long double, 4> tF{0.1L, 0.1L, 0.1L, 0.1L}, tf{0.1L, 0.1L, 0.1L, 0.1L};
    long double a = 2.6L, c = 4; // the rooms' common height (width) and length
    int TypeSE = 0;              // 0 massive, 1 lightweight
    std::array<int, 4> TypeF{}, Typef{};
    std::array<int, 4> Coupling{}; // the checked junction button of each flank, 0..4
    std::array<bool, 4> FlankOff{};
    bool IdenticalF4 = true;
    bool VerticalShiftAtZero = true;
    // view options
    bool Coordinates = false, Speaker = false, BorderLines1 = false, BorderLines2 = false, FlankNames = false;
    std::array<bool, 4> ViewBoxF{true, true, true, true}, ViewBoxf{true, true, true, true};
    TViewPage Page = TViewPage::General;
    int PageFlank = 0;
    bool Hover1 = false, Hover2 = false;
    std::string Room1Name, Room2Name;
    std::array<long double, 5> Hammers{0, 0.04L, 0.08L, 0.12L, 0.16L};
    // values the user typed in place of the computed areas and lengths
    std::array<bool, 4> AreaTypedF{}, AreaTypedf{}, LengthTyped{};
    std::array<std::string, 4> AreaTextF, AreaTextf, LengthText;
};

// The value in units of 0.1 mm, rounded half up: the geometry's exact comparisons.
long long TenthMm(long double metres);
// The common height (width) and length of the two rooms.
void RaumCommonExtents(TRaumSceneInput &in);

enum class TLeafAxis { X, Y, Z };

// One flank as its table gives it for the situation.
struct TRaumFlankParts {
    bool Valid = true; // false for a situation type other than 0 and 1
    TBox Body, Lining, Strip;
    TVec3 Label;
    long double Area = 0, Length = 0;
    TLeafAxis LeafAxis = TLeafAxis::Z;
    long double LeafShift = 0;
    bool HasStub = false;
    TBox Stub;
    int StubSlot = 0;
};
// flank 0..3; room 1 (F) or 2 (f, in room 2's frame).
TRaumFlankParts RaumFlank(const TRaumSceneInput &in, int flank, int room);

// What the flank pages show and the element keeps: computed from the geometry alone,
// with the user's typed values where their boxes are ticked.
struct TRaumFlankValues {
    long double AreaR1 = 0, AreaR2 = 0, JunctionLength = 0;
    std::string AreaTextR1, AreaTextR2, LengthText;    // for the edits (computed values)
    std::string AreaLabelR1, AreaLabelR2, LengthLabel; // empty: the label stays
};
std::array<TRaumFlankValues, 4> RaumFlankValues(const TRaumSceneInput &in);

// The sound source decision: 0 none, else which is drawn.
struct TRaumSource {
    bool Speaker = false, TappingMachine = false, Lifted = false, TappingLifted = false;
    int Floor = 1;
};
TRaumSource RaumSoundSource(const TRaumSceneInput &in, const OGLDATA_T &view);

void RenderRaumScene(TSceneDraw &draw, const TRaumSceneInput &in, const OGLDATA_T &view);

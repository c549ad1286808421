#pragma once
// The external-wall scene: the wall with its area, line and point elements, the four
// outer and four room-side flanks, axes, border box and names, through TSceneDraw.
#include "views/PanelLayout.h"
#include "views/SceneDraw.h"
#include "views/SurfaceColors.h"
#include "views/ViewTypes.h"

#include <array>
#include <string>
#include <vector>

struct TAWElement {
    long double hy = 0, lz = 0, l = 0, h = 0;
    int Color = 0;
    long double Alpha = 1; // area elements only
    int Pos = 0;           // 0 the wall, 1..3 flank F1..F3
};

struct TAWSceneInput {
    long double L = 4, W = 3, H = 2.6L;
    std::string RoomName;
    long double dSE = 0.2L;
    std::array<long double, 4> dF{0.2L, 0.2L, 0.2L, 0.05L}, df{0.05L, 0.05L, 0.05L, 0.05L};
    int TypeAW = 0;                 // 0 massive
    std::array<int, 4> TypeF{};     // 0 massive, else lightweight
    std::array<int, 4> Typef{};     // 0 massive, 1 lightweight, 2 coupling, 3 no flank
    std::array<int, 4> Situation{}; // junction situation 0..3 of each edge, -1 none chosen
    std::vector<TAWElement> Areas, Lines, Points;
    int SelectedArea = 0, SelectedLine = 0, SelectedPoint = 0; // grid rows, 0 none
    bool BlinkOn = false;
    long double TransparencyFactor = 1, BrightnessStep = 0.05L;
    bool Coordinates = false, BorderLines = false, FlankNames = false;
    std::array<bool, 4> ViewBoxF{true, true, true, true}, ViewBoxf{true, true, true, true};
    TViewPage Page = TViewPage::General;
    int PageFlank = 0;
    std::string La;                 // the wall's outdoor level text
    std::array<std::string, 4> LaF; // the flanks' outdoor level texts
};

// The boxes of one flank as its table gives them; slots are the view's surface records.
struct TAWFlankBoxes {
    bool HasLining = false;
    TBox Lining;
    std::vector<TBox> Body; // one (massive) or two (leaves, or coupling body and joint)
    std::vector<int> BodySlots;
    bool HasLabel = false;
    TVec3 Label;
};
// flank 0..3; outer (F) or room side (f).
TAWFlankBoxes AWFlank(const TAWSceneInput &in, int flank, bool outer);

void RenderAWScene(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view);

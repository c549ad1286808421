#pragma once
// The records of the 3-D views: a drawn surface (COLOR_T) and the view record of an
// editor (OGLDATA_T for the room situation, AW_OGLDATA_T for the external wall).
#include <array>
#include <string>

inline constexpr const char *NoTexture = "no_texture";
inline constexpr int SurfaceCount = 25;
inline constexpr int SelectableSurfaceCount = 19;

struct COLOR_T {
    long double Red = 0, Green = 0, Blue = 0;
    long double Transparency = 1; // alpha when drawing
    long double Brightness = 0;   // added per shade step
    std::string TextureName = NoTexture;
    int Zoom = 1000;          // texture repeats Zoom / 1000 times per metre
    unsigned TexID = 0;       // window side
    unsigned ReportTexID = 0; // report side
    int DialogColor = -1;     // 0x00BBGGRR carried into the colour dialog and back
};

struct TCamera {
    long double RotX = 0, RotY = 0, TransX = 0, TransY = 0, TransZ = 0;
    bool operator==(const TCamera &) const = default;
};

struct OGLDATA_T {
    bool ShowSE = true;
    std::array<bool, 4> ShowF{true, true, true, true}; // F1..F4 (room 1 / outer side)
    std::array<bool, 4> Showf{true, true, true, true}; // f1..f4 (room 2 / room side)
    std::array<bool, 4> XJunction{};
    bool LiningSE1 = false, LiningSE2 = false;
    std::array<bool, 4> LiningF{}, Liningf{};
    std::array<COLOR_T, SurfaceCount> Colors;
    bool LeftDrag = false, RightDrag = false;
    int LastX = 0, LastY = 0, DeltaX = 0, DeltaY = 0;
    TCamera Camera;
};
using AW_OGLDATA_T = OGLDATA_T;

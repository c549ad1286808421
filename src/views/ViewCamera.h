#pragma once
// Camera, mouse navigation and the animations of the 3-D views, without GL.
#include "views/SurfaceColors.h"
#include "views/ViewTypes.h"

#include <array>
#include <string>

// The animation timers: about one display frame, so that a software renderer is not
// asked for a thousand frames a second.
inline constexpr int AnimationIntervalMs = 16;
inline constexpr int BlinkIntervalMs = 100;

// The camera a view starts with and goes back to (the editors' ResetView).
TCamera StartCamera(TViewKind kind, bool roomsSideBySide);

// Mouse on the view. A drag moves the camera once per mouse movement, in the move
// itself, so that repaints between two movements (timers, coalesced frames) never
// move it again. Down and Move return whether a repaint is due.
void ViewMouseDown(OGLDATA_T &view, bool left, bool right, int x, int y);
bool ViewMouseMove(OGLDATA_T &view, bool leftHeld, bool rightHeld, int x, int y);
void ViewMouseUp(OGLDATA_T &view, int x, int y);

// The zoom bar's change for one wheel event: +10 for a turn away from the user, -10
// toward the user, 0 for none; decided by the sign whatever the size of the delta.
int WheelZoomStep(int angleDeltaY);
inline long double ZoomBarToTransZ(int position) { return position * 0.1L; }

// The camera values as the hidden edits hold them: fixed, precision 8, 4 decimals.
std::array<std::string, 5> CameraTexts(const TCamera &camera);
// Back from those texts; false (camera unchanged from that field on) when one is no number.
bool CameraFromTexts(const std::array<std::string, 5> &texts, TCamera &camera);

struct TAutoRotation {
    bool On = false;
    long double Angle = 0;
    void Toggle(const TCamera &camera);
    // One timer tick: returns whether the camera turned.
    bool Tick(TCamera &camera);
};

// Background cycle: mode 0 panel colour, 1 black, 2 white (external wall: light grey).
struct TBackground {
    float Red = 0, Green = 0, Blue = 0;
    int NextMode = 0;
    bool Changed = false;
};
TBackground NextBackground(TViewKind kind, int mode, int panelColor);

inline constexpr std::array<long double, 5> HammerStartPhases{0, 0.04L, 0.08L, 0.12L, 0.16L};
// The tapping machine rises 0.01 in each step of its timer, which fires about once a
// display frame; its frames come at most 25 times a second and move the hammers by the
// time that passed, so that a slow renderer sees them at the same speed.
inline constexpr int HammerIntervalMs = 40;
inline constexpr long double HammerLiftPerMs = 0.01L / AnimationIntervalMs;
// Moves the hammers by `elapsedMs`, each wrapping below 0.2 as it keeps its place in the
// cycle; nothing while a report runs or the pointer is over the view.
bool StepHammers(std::array<long double, 5> &phases, long double elapsedMs, bool reportRunning,
                 bool pointerOutsideView);
// One tick of the external wall's blink; the counter is shared by all such views.
bool StepBlink(int &sharedCounter, bool &blinkOn, bool reportRunning);

// The view-option boxes of what is drawn: the separating element (or external wall),
// each flank of room 1 / the outer side and of room 2 / the room side.
struct TShowBoxes {
    bool SE = true;
    std::array<bool, 4> F{true, true, true, true}, f{true, true, true, true};
};
enum class TShowBox { SE, F, f, AllF, Allf };
// A click on one of the boxes (its new state in `state`): the show flags follow the
// boxes of the active flanks only; the "all" boxes set the boxes of the active flanks.
void ClickShowBox(OGLDATA_T &view, TShowBoxes &boxes, TShowBox which, int flank, bool state,
                  const std::array<bool, 4> &flankOff);

inline long double TransparencyFromBar(int position) { return position / 10.0L; }
inline long double BrightnessFromBar(int position) { return position / 1000.0L; }

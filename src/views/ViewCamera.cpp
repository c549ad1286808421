/*
 * Changes the camera, the animation states and the show flags in plain structs and leaves the
 * drawing to the caller, who learns from the bool results whether something changed. A drag runs
 * from ViewMouseDown through the moves to ViewMouseUp, and LastX and LastY carry the pointer
 * position from one call to the next.
 */
#include "views/ViewCamera.h"

#include "platform/base/Numbers.h"

#include <cmath>

TCamera StartCamera(TViewKind kind, bool roomsSideBySide)
{
    if (kind == TViewKind::ExternalWall)
        return {20, 35, 0, -1.5L, 0};
    return roomsSideBySide ? TCamera{23, 28, 0.8L, -0.8L, 0} : TCamera{23, 28, 2.0L, 0, 0};
}

void ViewMouseDown(OGLDATA_T &view, bool left, bool right, int x, int y)
{
    // With both buttons reported the left one wins; any other button leaves a running drag and its
    // position alone.
    if (left)
        view.LeftDrag = true;
    else if (right)
        view.RightDrag = true;
    else
        return;
    view.LastX = x;
    view.LastY = y;
    view.DeltaX = view.DeltaY = 0;
}

bool ViewMouseMove(OGLDATA_T &view, bool leftHeld, bool rightHeld, int x, int y)
{
    bool deciding = false;
    // A held button counts only if its press began a drag in the view, and the right one is asked
    // first.
    if (rightHeld)
        deciding = view.RightDrag;
    else if (leftHeld)
        deciding = view.LeftDrag;
    if (!deciding)
        return false;
    view.DeltaX = x - view.LastX;
    view.DeltaY = y - view.LastY;
    // Each delta runs from the previous move, not from the press, so the sums below add up to the
    // whole path.
    view.LastX = x;
    view.LastY = y;
    // Ten pixels to the right turn RotY by 11 degrees or shift TransX by 0.22; with both drags
    // active both happen.
    if (view.LeftDrag) {
        view.Camera.RotX += view.DeltaY * 1.1;
        view.Camera.RotY += view.DeltaX * 1.1;
    }
    if (view.RightDrag) {
        view.Camera.TransX += view.DeltaX * 0.022;
        view.Camera.TransY -= view.DeltaY * 0.022;
    }
    return true;
}

void ViewMouseUp(OGLDATA_T &view, int x, int y)
{
    // Ends both drags whichever button was released, so one still held needs a new press.
    view.LeftDrag = view.RightDrag = false;
    view.LastX = x;
    view.LastY = y;
    view.DeltaX = view.DeltaY = 0;
}

int WheelZoomStep(int angleDeltaY) { return angleDeltaY > 0 ? 10 : angleDeltaY < 0 ? -10 : 0; }

std::array<std::string, 5> CameraTexts(const TCamera &c)
{
    return {FormatFixed(c.RotX, 8, 4), FormatFixed(c.RotY, 8, 4), FormatFixed(c.TransX, 8, 4),
            FormatFixed(c.TransY, 8, 4), FormatFixed(c.TransZ, 8, 4)};
}

bool CameraFromTexts(const std::array<std::string, 5> &texts, TCamera &camera)
{
    // Same order as in CameraTexts, or the values would land in the wrong fields.
    long double *fields[] = {&camera.RotX, &camera.RotY, &camera.TransX, &camera.TransY, &camera.TransZ};
    for (int i = 0; i < 5; ++i)
        if (!TryTextToFloat(texts[i], *fields[i]))
            return false;
    return true;
}

void TAutoRotation::Toggle(const TCamera &camera)
{
    On = !On;
    // Starting from the camera's present angle avoids a jump at the first tick.
    if (On)
        Angle = camera.RotY;
}

bool TAutoRotation::Tick(TCamera &camera)
{
    if (!On)
        return false;
    // A full turn takes 720 ticks; 359.5 is followed by 0. The result replaces RotY, so a
    // horizontal drag has no lasting effect while the rotation is on.
    Angle += 0.5L;
    if (Angle >= 360)
        Angle = 0;
    camera.RotY = Angle;
    return true;
}

TBackground NextBackground(TViewKind kind, int mode, int panelColor)
{
    TBackground b;
    switch (mode) {
    case 0:
        b.Red = (panelColor & 255) / 255.0f;
        b.Green = ((panelColor >> 8) & 255) / 255.0f;
        b.Blue = ((panelColor >> 16) & 255) / 255.0f;
        b.NextMode = 1;
        break;
    case 1: b.NextMode = 2; break;
    case 2:
        b.Red = b.Green = b.Blue = kind == TViewKind::RoomSituation ? 1.0f : 0.99f;
        b.NextMode = 0;
        break;
    // An unknown mode is handed back with Changed still false.
    default: b.NextMode = mode; return b;
    }
    b.Changed = true;
    return b;
}

bool StepHammers(std::array<long double, 5> &phases, long double elapsedMs, bool reportRunning, bool pointerOutsideView)
{
    if (reportRunning || !pointerOutsideView || elapsedMs <= 0)
        return false;
    for (long double &p : phases) {
        // From 0.16, a step of 40 ms adds 0.025 and gives 0.185; the next gives 0.21, which wraps
        // to 0.01. Keeping the remainder preserves the spacing between the hammers.
        p = std::fmod(p + elapsedMs * HammerLiftPerMs, 0.2L);
        // A sum a rounding short of 0.2 is the cycle's end.
        if (p >= 0.2L - 1e-12L)
            p = 0;
    }
    return true;
}

bool StepBlink(int &sharedCounter, bool &blinkOn, bool reportRunning)
{
    if (reportRunning)
        return false;
    ++sharedCounter;
    // Only the view whose tick brings the shared count to a multiple of 3 flips.
    if (sharedCounter % 3 != 0)
        return false;
    blinkOn = !blinkOn;
    return true;
}

void ClickShowBox(OGLDATA_T &view, TShowBoxes &boxes, TShowBox which, int flank, bool state,
                  const std::array<bool, 4> &flankOff)
{
    switch (which) {
    case TShowBox::SE: boxes.SE = view.ShowSE = state; break;
    case TShowBox::F:
    case TShowBox::f: {
        auto &box = which == TShowBox::F ? boxes.F : boxes.f;
        auto &show = which == TShowBox::F ? view.ShowF : view.Showf;
        // The box remembers the click even for a flank that is off, whose show flag stays as it
        // was. For these two cases flank must be 0 to 3.
        box[flank] = state;
        if (!flankOff[flank])
            show[flank] = state;
        break;
    }
    case TShowBox::AllF:
    case TShowBox::Allf:
        for (int k = 0; k < 4; ++k)
            if (!flankOff[k])
                ClickShowBox(view, boxes, which == TShowBox::AllF ? TShowBox::F : TShowBox::f, k, state, flankOff);
        break;
    }
}

#pragma once
// How the room-situation and external-wall editors draw their tabs: the active page,
// deactivated flanks.
#include "platform/Types.h"

#include <array>
#include <vector>

class TPageControl;

struct TTabLook {
    TColor Back = 0, Text = 0;
};

// A tab of the main page control (tab 2..5 are the flanks). Without a special room
// situation the inactive tab of a deactivated flank is written in red.
TTabLook EditorMainTabLook(int tabIndex, bool active, bool specialSituation, const std::array<bool, 4> &flankOff);
// A tab of the flank and results page controls.
TTabLook EditorInnerTabLook(bool active);
// Paints tab `tabIndex` (counting visible tabs only) in the look, its caption `indent` px in.
void DrawEditorTab(TPageControl *pages, int tabIndex, const TRect &r, const TTabLook &look, int indent);
// The flank and results page controls draw their tabs in the inner look.
void ConnectInnerTabs(const std::vector<TPageControl *> &pageControls);

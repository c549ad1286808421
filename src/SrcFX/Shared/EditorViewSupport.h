#pragma once
// What the room-situation and the external-wall editor do alike with their 3-D view:
// the colour panels and their hidden edits, the colour and texture dialog, the copy
// of one surface's choice to another, and the camera's hidden edits.
#include "SrcBA/UBTdataIO.h"
#include "platform/Types.h"
#include "views/SurfaceColors.h"

#include <array>
#include <functional>
#include <string>

class TControl;
class TForm;
class TGLViewFrame;
class TPanel;
class TEdit;
class TScrollBar;

// The colour panels are ordered element, F1 room 1, F1 room 2 .. F4 room 2, then the
// linings; the surface list is ordered element, F1..F4, f1..f4, then the linings.
int SurfaceListIndex(int panel);
// The hidden texture edit of a surface-list entry (its zoom edit adds "_Zoom").
std::string TextureEditName(int list);
// The hidden colour edit of a colour panel; `element` is "SE" or "AW".
std::string ColourEditName(int panel, const std::string &element);

// The surface a colour panel stands for, as the colour dialog's title names it.
std::string SurfaceName(TViewKind kind, int panel);

// The surfaces' stored colours (panel order) with the working copy's texture and zoom texts.
TSurfaceChoices SurfaceChoicesOf(TViewKind kind, const TDataItems &items, const TColor *storedColors);

// The index of a colour panel among an editor's colour panels, or -1.
int ColourPanelIndex(const std::array<TPanel *, 19> &panels, const TPanel *panel);

struct TEditorSurfaces {
    TForm &Editor;
    TGLViewFrame &View;
    TViewKind Kind;
    TDataItems &Items;
    TColor *StoredColors; // panel order
    const std::array<TPanel *, 19> &Panels;
    std::string Element;
};
// The colour and texture dialog for one panel: true when the user accepted, and then
// the stored colour, panel, hidden edits, working copy and surface record hold the choice.
bool ChooseSurface(const TEditorSurfaces &s, int panel);
// Copies one panel's choice to another (surface record but its texture names, stored
// colour, panel colour, hidden edits, working-copy texts) and loads the target's texture.
void CopySurface(const TEditorSurfaces &s, int from, int to);

// The background button's symbol, a half-filled circle: like the rotation and copy
// buttons it shows a sign, not a word, and says what it does in its hint.
inline constexpr const char *kViewBackgroundSymbol = "\u25D0";
// The hints of the view's background, rotation and copy buttons and of its zoom bar.
void ShowViewHints(TControl *background, TControl *rotation, TControl *copy, TControl *zoom);

// The view's zoom bar: the wheel moves it, and a click on the view gives it the keyboard
// focus, so that the arrow and page keys zoom.
void ConnectZoomBar(TGLViewFrame &view, TScrollBar *bar);

// The camera into the hidden edits edit_RotX .. edit_TransZ of the editor, and back.
void WriteCameraEdits(TForm &editor, const TCamera &camera);
// The start camera into the view and the hidden edits, the zoom bar at 0.
void ResetView(TForm &editor, TGLViewFrame &view, TScrollBar *zoomBar, bool roomsSideBySide);
// The transparency bar "sb_alpha" and the brightness bar "sb_Delta", each after its label,
// in one row from left, top.
void CreateSurfaceBars(TForm *form, TControl *parent, int left, int top, int alphaWidth, int deltaWidth,
                       TScrollBar *&alpha, TScrollBar *&delta);
// The transparency and brightness bars of a view: a new position sets the editor's factor
// and its hidden edit, then `changed` runs, told whether the user moved the bar (loading
// puts the stored position back, which changes nothing).
void ConnectSurfaceBars(TScrollBar *alpha, TScrollBar *delta, TEdit *alphaEdit, TEdit *deltaEdit,
                        long double &transparency, long double &brightness, std::function<void(bool)> changed);
void ReadCameraEdits(const TForm &editor, TCamera &camera);

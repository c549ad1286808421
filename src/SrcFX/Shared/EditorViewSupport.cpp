/*
 * Keeps a surface's colour, texture and zoom, and the view's camera, alike in the places that hold
 * them: the view, the hidden edits, the colour panels and the working copy's texts. Two numberings
 * run through it: stored colours and panels go by panel index, while view slots, texture edits and
 * item keys go by list index, and SurfaceListIndex leads from the first to the second. A choice or
 * a copy updates those places together, then loads the texture and redraws.
 */
#include "SrcFX/Shared/EditorViewSupport.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/TextUtil.h"
#include "views/GLViewFrame.h"
#include "views/ItemTexts.h"
#include "views/SelectTexture.h"
#include "views/ViewCamera.h"

namespace {
// In surface-list order, as SelectableSlots and SurfaceItemKeys are indexed too; moving an entry
// would tie a surface to another one's edit.
const char *const kTextureEdits[SelectableSurfaceCount] = {
    "ed_Tex_SE",    "ed_Tex_F1",     "ed_Tex_F2",     "ed_Tex_F3",     "ed_Tex_F4",    "ed_Tex_fk1",   "ed_Tex_fk2",
    "ed_Tex_fk3",   "ed_Tex_fk4",    "ed_Tex_SE_VS1", "ed_Tex_SE_VS2", "ed_Tex_F1_VS", "ed_Tex_F2_VS", "ed_Tex_F3_VS",
    "ed_Tex_F4_VS", "ed_Tex_fk1_VS", "ed_Tex_fk2_VS", "ed_Tex_fk3_VS", "ed_Tex_fk4_VS"};
const char *const kCameraEdits[5] = {"edit_RotX", "edit_RotY", "edit_TransX", "edit_TransY", "edit_TransZ"};

void SetEdit(const TForm &editor, const std::string &name, const std::string &text)
{
    SetTextSilently(ComponentNamed<TEdit>(editor, name), text);
}

std::string ZoomKey(TViewKind kind, int list) { return SurfaceItemKeys(kind)[list].Texture + std::string("_ZOOM"); }
} // namespace

int ColourPanelIndex(const std::array<TPanel *, 19> &panels, const TPanel *panel)
{
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i] == panel)
            return static_cast<int>(i);
    return -1;
}

int SurfaceListIndex(int panel)
{
    // Panels go flank by flank with both rooms, the list room by room: panel 3 (F2 room 1) is
    // entry 2, panel 4 (F2 room 2) entry 6. The element and the linings have the same index in
    // both.
    if (panel >= 1 && panel <= 8)
        return (panel - 1) % 2 == 0 ? 1 + (panel - 1) / 2 : 5 + (panel - 1) / 2;
    return panel;
}

std::string TextureEditName(int list) { return kTextureEdits[list]; }

std::string ColourEditName(int panel, const std::string &element)
{
    if (panel == 0)
        return "ed_Col_" + element;
    if (panel == 9 || panel == 10)
        return "ed_Col_VS" + std::to_string(panel - 8) + "_" + element;
    // Panel 0 is already handled, so 1..8 remain: panel 5 gives ed_Col_F3R1.
    if (panel <= 8)
        return "ed_Col_F" + std::to_string((panel - 1) / 2 + 1) + "R" + std::to_string((panel - 1) % 2 + 1);
    // Linings run four per room: panel 12 gives ed_Col_VS_F2R1 and panel 17, less 14,
    // ed_Col_VS_F3R2.
    const int room = panel <= 14 ? 1 : 2, n = panel - (room == 1 ? 10 : 14);
    return "ed_Col_VS_F" + std::to_string(n) + "R" + std::to_string(room);
}

std::string SurfaceName(TViewKind kind, int panel)
{
    // Keys by kind: the element, its linings 1 and 2, then a flank and a flank's lining
    // by room (room 1's first); %1 is the flank's name.
    struct TKeys {
        const char *Element, *Lining[2], *Flank[2], *FlankLining[2];
    };
    static const TKeys kRoomSituation{"Surface_SE",
                                      {"Surface_SE_Lining1", "Surface_SE_Lining2"},
                                      {"Surface_Flank_Room1", "Surface_Flank_Room2"},
                                      {"Surface_FlankLining_Room1", "Surface_FlankLining_Room2"}};
    static const TKeys kExternalWall{"Surface_AW",
                                     {"Surface_AW_LiningOut", "Surface_AW_LiningRoom"},
                                     {"Surface_AW_FlankOut", "Surface_AW_FlankRoom"},
                                     {"Surface_AW_FlankLiningOut", "Surface_AW_FlankLiningRoom"}};
    const bool wall = kind == TViewKind::ExternalWall;
    const TKeys &k = wall ? kExternalWall : kRoomSituation;
    if (panel == 0)
        return GetLngText(k.Element);
    if (panel == 9 || panel == 10)
        return GetLngText(k.Lining[panel - 9]);
    // Flanks in panel order F1 room 1, F1 room 2 .. F4 room 2; their linings room 1's first.
    const bool lining = panel > 10;
    // Panel 16 is a lining: 5 % 4 + 1 makes flank 2 and 5 / 4 room index 1, so an external wall's
    // name is f2 and a room situation's plain 2.
    const int flank = lining ? (panel - 11) % 4 + 1 : (panel - 1) / 2 + 1;
    const int room = lining ? (panel - 11) / 4 : (panel - 1) % 2;
    const std::string name = (wall ? std::string(room == 0 ? "F" : "f") : std::string()) + std::to_string(flank);
    return FillIn(GetLngText(lining ? k.FlankLining[room] : k.Flank[room]), {name});
}

TSurfaceChoices SurfaceChoicesOf(TViewKind kind, const TDataItems &items, const TColor *storedColors)
{
    TSurfaceChoices choices;
    const auto &keys = SurfaceItemKeys(kind);
    for (int panel = 0; panel < SelectableSurfaceCount; ++panel) {
        // Colours are stored by panel but returned by list index, like the texture and zoom; a
        // missing text counts as no texture and zoom 1000.
        const int i = SurfaceListIndex(panel);
        choices.Color[i] = storedColors[panel];
        choices.Texture[i] = ItemTextByKey(items, keys[i].Texture, NoTexture);
        choices.Zoom[i] = ItemTextByKey(items, ZoomKey(kind, i), "1000");
    }
    return choices;
}

bool ChooseSurface(const TEditorSurfaces &s, int panel)
{
    const int list = SurfaceListIndex(panel);
    COLOR_T &surface = s.View.View.Colors[SelectableSlots[list]];
    COLOR_T choice = surface;
    // The dialog works on a copy that starts from the stored colour, so cancelling leaves the
    // view's record untouched.
    choice.DialogColor = s.StoredColors[panel];
    {
        Tform_SelectTexture dialog(&s.Editor, choice);
        dialog.Caption = GetLngText("ColorTexture");
        dialog.ShowSurface(SurfaceName(s.Kind, panel));
        dialog.ShowModal();
    }
    // -1 is the dialog's answer for no choice; nothing has been written up to here.
    if (choice.DialogColor == -1)
        return false;
    const TColor c = choice.DialogColor;
    const std::string zoom = std::to_string(choice.Zoom);
    s.StoredColors[panel] = c;
    SetEdit(s.Editor, ColourEditName(panel, s.Element), std::to_string(c));
    s.Panels[static_cast<std::size_t>(panel)]->Color = c;
    SetEdit(s.Editor, TextureEditName(list), choice.TextureName);
    SetEdit(s.Editor, TextureEditName(list) + "_Zoom", zoom);
    SetItemTextByKey(s.Items, SurfaceItemKeys(s.Kind)[list].Texture, choice.TextureName);
    SetItemTextByKey(s.Items, ZoomKey(s.Kind, list), zoom);
    // The record takes name and zoom before the texture is loaded from it.
    surface.TextureName = choice.TextureName;
    surface.Zoom = choice.Zoom;
    s.View.LoadSurfaceTexture(surface);
    s.View.update();
    return true;
}

void CopySurface(const TEditorSurfaces &s, int from, int to)
{
    const int lf = SurfaceListIndex(from), lt = SurfaceListIndex(to);
    COLOR_T &target = s.View.View.Colors[SelectableSlots[lt]];
    CopyTextureSelection(s.View.View.Colors[SelectableSlots[lf]], target);
    s.StoredColors[to] = s.StoredColors[from];
    s.Panels[static_cast<std::size_t>(to)]->Color = TColor(s.Panels[static_cast<std::size_t>(from)]->Color);
    for (const std::string &suffix : {std::string(), std::string("_Zoom")})
        SetEdit(s.Editor, TextureEditName(lt) + suffix,
                ComponentNamed<TEdit>(s.Editor, TextureEditName(lf) + suffix)->Text);
    SetEdit(s.Editor, ColourEditName(to, s.Element),
            ComponentNamed<TEdit>(s.Editor, ColourEditName(from, s.Element))->Text);
    const auto &keys = SurfaceItemKeys(s.Kind);
    // Reading with the defaults writes them out for the target: a source without texts gives
    // NoTexture and 1000, and no old text of the target remains.
    SetItemTextByKey(s.Items, keys[lt].Texture, ItemTextByKey(s.Items, keys[lf].Texture, NoTexture));
    SetItemTextByKey(s.Items, ZoomKey(s.Kind, lt), ItemTextByKey(s.Items, ZoomKey(s.Kind, lf), "1000"));
    s.View.LoadSurfaceTexture(target);
    s.View.update();
}

void ShowViewHints(TControl *background, TControl *rotation, TControl *copy, TControl *zoom)
{
    const std::pair<TControl *, const char *> hints[] = {
        {background, "ChangeBG"}, {rotation, "HintRotate"}, {copy, "CopyClipboard"}, {zoom, "Zoom"}};
    for (const auto &[control, key] : hints) {
        control->Hint = key;
        control->ShowHint = true;
    }
}

void ConnectZoomBar(TGLViewFrame &view, TScrollBar *bar)
{
    // The wheel changes the bar's position, not the camera; the bar must live as long as the view
    // may call these handlers.
    view.OnZoomStep = [bar](int step) { bar->Position = bar->Position + step; };
    view.OnClick = [bar] { bar->SetFocus(); };
}

void WriteCameraEdits(TForm &editor, const TCamera &camera)
{
    // The five texts stand in the order of kCameraEdits, which ReadCameraEdits relies on as well.
    const auto texts = CameraTexts(camera);
    for (std::size_t i = 0; i < 5; ++i)
        SetEdit(editor, kCameraEdits[i], texts[i]);
}

void ResetView(TForm &editor, TGLViewFrame &view, TScrollBar *zoomBar, bool roomsSideBySide)
{
    // The edits are written from the camera just set, so that they and the view agree before the
    // bar is moved.
    view.View.Camera = StartCamera(view.Kind(), roomsSideBySide);
    WriteCameraEdits(editor, view.View.Camera);
    zoomBar->Position = 0;
}

void ReadCameraEdits(const TForm &editor, TCamera &camera)
{
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < 5; ++i)
        texts[i] = Trim(ComponentNamed<TEdit>(editor, kCameraEdits[i])->Text.Get());
    CameraFromTexts(texts, camera);
}

void ConnectSurfaceBars(TScrollBar *alpha, TScrollBar *delta, TEdit *alphaEdit, TEdit *deltaEdit,
                        long double &transparency, long double &brightness, std::function<void(bool)> changed)
{
    alpha->Hint = "Transparency ";
    delta->Hint = "Brightness";
    // The handler holds the two factors by reference, so they must outlive the bars. A sender
    // other than alpha is taken for delta.
    for (TScrollBar *bar : {alpha, delta})
        bar->OnChange = [=, &transparency, &brightness](TObject *s) {
            const bool isAlpha = s == alpha;
            TScrollBar *b = isAlpha ? alpha : delta;
            TEdit *edit = isAlpha ? alphaEdit : deltaEdit;
            (isAlpha ? transparency : brightness) =
                isAlpha ? TransparencyFromBar(b->Position) : BrightnessFromBar(b->Position);
            const std::string text = std::to_string(int(b->Position));
            // Compared before the edit is overwritten: with 7 in the edit, a bar put to 7 by
            // loading gives false and one moved to 8 gives true. After the next line the two would
            // be equal.
            const bool userChange = Trim(edit->Text.Get()) != text;
            SetTextSilently(edit, text);
            changed(userChange);
        };
}

void CreateSurfaceBars(TForm *form, TControl *parent, int left, int top, int alphaWidth, int deltaWidth,
                       TScrollBar *&alpha, TScrollBar *&delta)
{
    EditorLayout::Label(form, "lb_alpha", parent, left, top + 2, 26, "α");
    alpha = form->Create<TScrollBar>("sb_alpha", parent, left + 28, top, alphaWidth, 18);
    alpha->Max = 10;
    // With left 0 and alphaWidth 80 the second label starts at 112 and its bar at 140.
    const int second = left + 28 + alphaWidth + 4;
    EditorLayout::Label(form, "lb_Delta", parent, second, top + 2, 26, "+/-");
    delta = form->Create<TScrollBar>("sb_Delta", parent, second + 28, top, deltaWidth, 18);
    delta->Max = 100;
}

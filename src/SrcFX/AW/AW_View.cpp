// The external-wall editor's 3-D view: the 3-D panel on the general page, what it
// draws for the controls, the camera's hidden edits, the zoom bar and the boxes of the
// view, the colour panels with the colour and texture dialog, and the report picture.
#include "SrcFX/AW/AW_View.h"

#include "SrcBA/ReportGlobals.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/EditorViewSupport.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "views/GLViewFrame.h"
#include "views/PanelLayout.h"
#include "views/ViewPicture.h"

#include <QImage>
#include <utility>
#include <vector>

namespace {

// The shared calls below for the frame, surface colours, layout and report picture take this one
// value, so they all work on the same kind of view.
constexpr TViewKind Kind = TViewKind::ExternalWall;

// The name must belong to a check box of the owner, because the result is used without a test for
// null.
bool Checked(const TComponent &owner, const std::string &name)
{
    return ComponentNamed<TCheckBox>(owner, name)->Checked;
}

// Writes flank, 0 to 3, only when a flank's tab is active. On the other pages the caller's value
// stays as it was, so it may be read only after TViewPage::Flank is returned.
TViewPage PageOf(const Tform_AW &f, int &flank)
{
    const TTabSheet *page = f.pgctrl_AW->ActivePage;
    for (int i = 0; i < 4; ++i)
        if (page == f.Flank[static_cast<std::size_t>(i)].ts) {
            flank = i;
            return TViewPage::Flank;
        }
    return page == f.ts_AW_General ? TViewPage::General
           : page == f.ts_AW       ? TViewPage::Element
           : page == f.ts_Results  ? TViewPage::Results
                                   : TViewPage::Hidden;
}

} // namespace

TAWSceneInput AWEditorSceneInput(Tform_AW &f)
{
    // The stored items come first and the controls overwrite them field by field, so a field not
    // set below keeps the value of the working copy.
    TAWSceneInput in = AWSceneInputFromData(f.WorkData);
    // The outdoor levels as chosen, before OK converts them.
    in.La = Trim(f.edit_LA->Text.Get());
    in.RoomName = f.edit_NameRoom->Text;
    in.TypeAW = f.Wall().comboType->ItemIndex;
    // Flanks count from 1 in the form's lookups and from 0 in the arrays: flank 3 fills element 2.
    for (int n = 1; n <= 4; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        in.TypeF[i] = f.FlankConstruction(n, false).comboType->ItemIndex;
        in.Typef[i] = f.FlankConstruction(n, true).comboType->ItemIndex;
        in.Situation[i] = f.JunctionSituation(n);
        in.ViewBoxF[i] = f.chk_R1F[i]->Checked;
        in.ViewBoxf[i] = f.chk_R2f[i]->Checked;
        in.LaF[i] = Trim(f.Flank[i].editLA->Text.Get());
    }
    in.Coordinates = Checked(f, "chk_Coordinates");
    in.BorderLines = Checked(f, "chk_BorderLinesRoom");
    in.FlankNames = Checked(f, "chk_FlankNames");
    in.Page = PageOf(f, in.PageFlank);
    in.TransparencyFactor = f.Transparency;
    in.BrightnessStep = f.Brightness;
    // The input can be built before CreateView has made the view; BlinkOn then keeps its default.
    if (f.GLView)
        in.BlinkOn = f.GLView->BlinkOn;
    in.SelectedArea = f.SelectedAreaRow;
    in.SelectedLine = f.SelectedLineRow;
    in.SelectedPoint = f.SelectedPointRow;
    return in;
}

namespace {

// Dereferences GLView, so a caller has to test it first, as CopyTextureSelection and
// panel_SetCol_AWClick do.
TEditorSurfaces Surfaces(Tform_AW &f)
{
    return {f, *f.GLView, Kind, f.WorkData.DataItems, f.SurfaceColors.data(), f.panel_SetCol, "AW"};
}

// A negative colour, as VCL uses for system colours, carries no RGB value of its own and becomes a
// light grey. From others the top byte is dropped: 0x02123456 gives 0x00123456.
int PanelColour(TColor c) { return c < 0 ? 0x00F0F0F0 : int(c & 0x00FFFFFF); }

} // namespace

void Tform_AW::CreateView()
{
    // A second call must not get past this point: it would wrap the OnChange handlers of the page
    // controls again, and the panel would be arranged twice for each page change.
    if (GLView)
        return;
    // The view takes the place of the plan picture on the general page.
    auto *grafics = ControlNamed<TPanel>("panel_Grafics_Box");
    ControlNamed("image_Plan")->Visible = false;
    panel_MainGraf = Create<TPanel>("panel_MainGraf", grafics, 8, 258, 512, 300);
    panel_MainGraf->BevelOuter = bvNone;
    panel_OGL_AWSituation = Create<TPanel>("panel_OGL_AWSituation", panel_MainGraf, 0, 0, 512, 300);
    panel_OGL_AWSituation->Align = alClient;
    GLView = TGLViewFrame::CreateIn(Kind, panel_OGL_AWSituation);
    GLView->SetPanelColor(PanelColour(Color));
    // The scene input is gathered anew from the controls at each drawing, so a handler that
    // changes a control only has to ask for a repaint. ReportViewPicture draws through this same
    // callback.
    GLView->RenderScene = [this](TSceneDraw &draw) { RenderAWScene(draw, AWEditorSceneInput(*this), GLView->View); };
    GLView->OnCameraChanged = [this] { WriteCameraEdits(*this, GLView->View.Camera); };
    ConnectZoomBar(*GLView, sb_TransZ_RoomSit);
    GLView->OnModified = [this] { SetModified(); };
    GLView->OnDoubleClick = [this] {
        ResetView(*this, *GLView, sb_TransZ_RoomSit, true);
        UpdateViewGeometry();
    };
    GLView->ReportRunning = [] { return PDFReportRunning; };
    // A selected element blinks only where its outlines are drawn.
    GLView->SelectionDrawn = [this] {
        // Row 0 or below means that nothing is selected. One selected row of the three kinds is
        // enough, but the factor must exceed 0.5; at exactly 0.5 there is no blinking.
        return (SelectedAreaRow > 0 || SelectedLineRow > 0 || SelectedPointRow > 0) && Transparency > 0.5L;
    };
    ResetView(*this, *GLView, sb_TransZ_RoomSit, true);
    GLView->StartAnimations();
    TSpeedButton *rot = EditorLayout::Button(this, "btn_Rot", grafics, 216, 48, 28, "\u21BB");
    TSpeedButton *bg = EditorLayout::Button(this, "btn_BG", grafics, 248, 48, 40, kViewBackgroundSymbol);
    TSpeedButton *copy = EditorLayout::Button(this, "btn_CopyGrafic", grafics, 292, 48, 28, "\u2750");
    ShowViewHints(bg, rot, copy, sb_TransZ_RoomSit);
    rot->OnClick = [this](TObject *) {
        GLView->ToggleAutoRotation();
        // Read back from the frame instead of being flipped here, so the form's flag cannot drift
        // from what the view does.
        AutoRotate = GLView->AutoRotating();
    };
    bg->OnClick = [this](TObject *) {
        GLView->CycleBackground();
        SetBackgroundMode(GLView->BackgroundMode());
        UpdateViewGeometry();
    };
    copy->OnClick = [this](TObject *) {
        GLView->RenderViewToBitmap(false, panel_OGL_AWSituation->Width, panel_OGL_AWSituation->Height);
    };

    // The position is turned into the camera's TransZ and stored in the hidden edits, from which
    // RestoreViewFromEdits reads the camera. While IsLoading is set the view still follows the
    // bar, but the form is not marked as modified.
    sb_TransZ_RoomSit->OnChange = [this](TObject *) {
        GLView->View.Camera.TransZ = ZoomBarToTransZ(sb_TransZ_RoomSit->Position);
        WriteCameraEdits(*this, GLView->View.Camera);
        UpdateViewGeometry();
        if (!IsLoading)
            SetModified();
    };
    chk_TrennBT->OnClick = [this](TObject *) { ShowBoxClicked(TShowBox::SE, 0, chk_TrennBT); };
    for (int k = 0; k < 4; ++k) {
        // The index and both pointers are captured by value below, since the handlers outlive this
        // loop.
        TCheckBox *F = chk_R1F[static_cast<std::size_t>(k)], *f = chk_R2f[static_cast<std::size_t>(k)];
        F->OnClick = [this, k, F](TObject *) { ShowBoxClicked(TShowBox::F, k, F); };
        f->OnClick = [this, k, f](TObject *) { ShowBoxClicked(TShowBox::f, k, f); };
    }
    auto *allF = ControlNamed<TCheckBox>("chk_R1_Fall");
    allF->OnClick = [this, allF](TObject *) { ShowBoxClicked(TShowBox::AllF, 0, allF); };
    auto *allf = ControlNamed<TCheckBox>("chk_R2_Fall");
    allf->OnClick = [this, allf](TObject *) { ShowBoxClicked(TShowBox::Allf, 0, allf); };
    // These boxes need no handling of their own: AWEditorSceneInput reads the first three when the
    // scene is drawn, and UpdateViewGeometry reads chk_GrafikOnOff.
    for (const char *boxName : {"chk_BorderLinesRoom", "chk_Coordinates", "chk_FlankNames", "chk_GrafikOnOff"})
        ControlNamed<TCheckBox>(boxName)->OnClick = [this](TObject *) {
            SetModified();
            UpdateViewGeometry();
        };
    chk_GraphOptions->OnClick = [this](TObject *s) { chk_GraphOptionsClick(s); };
    ConnectSurfaceBars(sb_alpha, sb_Delta, ControlNamed<TEdit>("edit_Transparency"),
                       ControlNamed<TEdit>("edit_Brightness"), Transparency, Brightness, [this](bool userChange) {
                           UpdateSurfaceColors();
                           // A change that does not come from the user recolours and redraws the
                           // view but leaves the form unmodified.
                           if (userChange)
                               SetModified();
                           UpdateViewGeometry();
                       });
    for (TPanel *p : panel_SetCol)
        p->OnClick = [this](TObject *s) { panel_SetCol_AWClick(s); };
    std::vector<TPageControl *> pageControls{pgctrl_AW, pgctrl_AWall};
    for (const TAWFlank &k : Flank)
        pageControls.push_back(k.pgctrl);
    for (TPageControl *pages : pageControls)
        pages->OnChange = [this, previous = pages->OnChange](TObject *s) {
            if (previous)
                previous(s);
            // Changes set off by the arranging must not mark the form as modified. The former
            // value is put back instead of false, so a page change during loading does not end the
            // loading state.
            const bool loading = IsLoading;
            IsLoading = true;
            ArrangeGraphicPanel();
            IsLoading = loading;
        };
}

// Collects the state of all boxes, lets ClickShowBox work out what the click means for the others,
// and writes the flank boxes back. The box already has its new state when this runs.
void Tform_AW::ShowBoxClicked(TShowBox which, int flank, TCheckBox *box)
{
    TShowBoxes boxes;
    boxes.SE = chk_TrennBT->Checked;
    std::array<bool, 4> off{};
    for (std::size_t k = 0; k < 4; ++k) {
        boxes.F[k] = chk_R1F[k]->Checked;
        boxes.f[k] = chk_R2f[k]->Checked;
        off[k] = Flank[k].chkF->Checked;
    }
    ClickShowBox(GLView->View, boxes, which, flank, box->Checked, off);
    for (std::size_t k = 0; k < 4; ++k) {
        // Set silently, because a normal change would fire OnClick and come back into
        // ShowBoxClicked.
        SetCheckBoxSilently(chk_R1F[k], boxes.F[k]);
        SetCheckBoxSilently(chk_R2f[k], boxes.f[k]);
    }
    SetModified();
    UpdateViewGeometry();
}

// CreateView must have run, since the view is used here without a test. The panel is arranged
// last, when camera, factors and textures are in place.
void Tform_AW::ShowLoadedView()
{
    UpdateSurfaceColors();
    RestoreViewFromEdits();
    GLView->LoadTextures();
    ViewReady = GLView->ViewReady();
    ArrangeGraphicPanel();
}

void Tform_AW::RestoreViewFromEdits()
{
    ReadCameraEdits(*this, GLView->View.Camera);
    // The bars take the stored positions; their handler sets the factors when a position moves.
    const int alpha = TextToIntDef(Trim(ControlNamed<TEdit>("edit_Transparency")->Text.Get()), 10);
    // A text that is not a number falls back to the default position, 10 for transparency and 50
    // for brightness.
    const int delta = TextToIntDef(Trim(ControlNamed<TEdit>("edit_Brightness")->Text.Get()), 50);
    // The factors are also set directly, because a bar that already stands at the stored position
    // does not move and its handler stays silent. With 10 stored and the bar at 10, only this line
    // brings the factor in.
    SetTransparency(TransparencyFromBar(alpha));
    SetBrightness(BrightnessFromBar(delta));
    sb_alpha->Position = alpha;
    sb_Delta->Position = delta;
    UpdateSurfaceColors();
}

void Tform_AW::UpdateSurfaceColors()
{
    // The leading colons reach the shared function, which this method of the same name would
    // otherwise hide. Without a view there are no colours to fill.
    if (GLView)
        ::UpdateSurfaceColors(Kind, GLView->View.Colors,
                              SurfaceChoicesOf(Kind, std::as_const(WorkData).DataItems, SurfaceColors.data()),
                              Transparency, Brightness);
}

void Tform_AW::UpdateViewGeometry()
{
    if (!GLView)
        return;
    panel_OGL_AWSituation->Visible = ControlNamed<TCheckBox>("chk_GrafikOnOff")->Checked;
    GLView->update();
}

// Gathers the state of pages and boxes, leaves the decision to the shared layout function, then
// applies its answer: what the scene shows, where the panel sits and which notes are visible.
void Tform_AW::ArrangeGraphicPanel()
{
    TLayoutInput in;
    in.Kind = Kind;
    in.W = Width;
    in.H = Height;
    in.Options = chk_GraphOptions->Checked;
    in.Page = PageOf(*this, in.Flank);
    if (in.Page == TViewPage::Flank) {
        const TAWFlank &k = Flank[static_cast<std::size_t>(in.Flank)];
        const TTabSheet *sub = k.pgctrl->ActivePage;
        // Any sub-page other than elements and result counts as construction.
        in.FlankSub = sub == k.tsElements ? TFlankSubPage::Elements
                      : sub == k.tsResult ? TFlankSubPage::Result
                                          : TFlankSubPage::Construction;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        in.FlankOff[i] = Flank[i].chkF->Checked;
        in.FacadeJunction[i] = Flank[i].rbSituation[1]->Checked;
        in.ChkF[i] = chk_R1F[i]->Checked;
        in.Chkf[i] = chk_R2f[i]->Checked;
    }
    in.ResultSub = pgctrl_Results->ActivePage.Get() == ts_Judgment ? TResultSubPage::Judgment : TResultSubPage::Summary;
    in.ChkSE = chk_TrennBT->Checked;
    const TLayout out = ::ArrangeGraphicPanel(in);
    // The pages of this editor keep their own places for the panel; the layout decides
    // what is shown and drawn.
    OGLDATA_T &v = GLView->View;
    v.ShowSE = out.ShowSE;
    v.ShowF = out.ShowF;
    v.Showf = out.Showf;
    // A null page stands for the panel's home on the general page.
    TControl *page = nullptr;
    if (in.Page == TViewPage::Element)
        page = pgctrl_AWall->ActivePage.Get() == ts_AW_Elements ? ts_AW_Elements : ts_AW_Construct;
    if (in.Page == TViewPage::Flank)
        page = Flank[static_cast<std::size_t>(in.Flank)].pgctrl->ActivePage.Get();
    if (in.Page == TViewPage::Results)
        page = pgctrl_Results->ActivePage.Get();
    // On a hidden page the pointer is null too. Without this test the panel would be moved to its
    // home place although the general page is not showing.
    if (in.Page == TViewPage::General || page)
        PlaceViewPanel(page, out.PanelVisible);
    // The layout can tick this box but not clear it. It is ticked silently so that its handler
    // does not mark the form as modified.
    if (out.CheckBorderLines)
        SetCheckBoxSilently(ControlNamed<TCheckBox>("chk_BorderLinesRoom"), true);
    ControlNamed("lb_ClosedFlanks")->Visible = out.ClosedFlanksVisible;
    GLView->update();
}

void Tform_AW::PlaceViewPanel(TControl *page, bool visible)
{
    TPanel *p = panel_MainGraf;
    // The home place is recorded on the first call, before the panel has been moved; a later
    // reading would take a borrowed corner for its home.
    if (!ViewHomeParent) {
        ViewHomeParent = p->Parent.Get();
        ViewHomeBounds[0] = p->Left, ViewHomeBounds[1] = p->Top;
        ViewHomeBounds[2] = p->Width, ViewHomeBounds[3] = p->Height;
    }
    const int *home = ViewHomeBounds;
    if (!page) {
        p->Parent = ViewHomeParent;
        p->SetBounds(home[0], home[1], home[2], home[3]);
        p->Visible = visible;
        return;
    }
    // Every control of the page counts, shown or not: a hidden one may show later.
    std::vector<TPanelRect> taken;
    // The panel itself is left out: it may sit on this page from an earlier call, and its old
    // place would then block the corner it is to take.
    for (int i = 0; i < page->ControlCount(); ++i)
        if (const TControl *c = page->Controls(i); c != p)
            taken.push_back({c->Left, c->Top, c->Width, c->Height});
    const TPanelRect r = FreeCorner(page->Width, page->Height, taken, 8, 260, 200);
    // Zero width means that no corner is free. The panel is hidden and keeps its former parent
    // until a later call finds room.
    if (r.Width == 0) {
        p->Visible = false;
        return;
    }
    // The parent is set before the bounds, because the coordinates count from the parent's corner.
    p->Parent = page;
    p->SetBounds(r.Left, r.Top, r.Width, r.Height);
    p->Visible = visible;
}

void Tform_AW::chk_GraphOptionsClick(TObject *) { ArrangeGraphicPanel(); }

int Tform_AW::FindTextureSelectIndex(const TPanel *panel) const { return ColourPanelIndex(panel_SetCol, panel); }

void Tform_AW::CopyTextureSelection(const TPanel *source, TPanel *target)
{
    const int s = FindTextureSelectIndex(source), t = FindTextureSelectIndex(target);
    if (s >= 0 && t >= 0 && GLView)
        CopySurface(Surfaces(*this), s, t);
}

void Tform_AW::panel_SetCol_AWClick(TObject *Sender)
{
    const int panel = FindTextureSelectIndex(dynamic_cast<TPanel *>(Sender));
    // The order of the tests matters: Surfaces needs the view, so it is reached only with a valid
    // panel and an existing view. If ChooseSurface returns false, nothing is copied or marked.
    if (panel < 0 || !GLView || !ChooseSurface(Surfaces(*this), panel))
        return;
    // An outer flank marked identical takes the wall's surface and its outer lining.
    for (std::size_t n = 1; n <= 4; ++n)
        if (Flank[n - 1].chkIdentical->Checked) {
            // Flanks 1 to 4 have their outer surface at panels 1, 3, 5 and 7 and their outer
            // lining at 11 to 14. For flank 2, panel 0 is copied to 3 and panel 9 to 12.
            CopyTextureSelection(panel_SetCol[0], panel_SetCol[2 * n - 1]);
            CopyTextureSelection(panel_SetCol[9], panel_SetCol[10 + n]);
        }
    RefreshForm();
    UpdateViewGeometry();
    SetModified();
}

void Tform_AW::ShowGeneralPage()
{
    // The panel is arranged explicitly below, so the result does not depend on whether setting the
    // page from code fires the page control's OnChange.
    pgctrl_AW->ActivePage = ts_AW_General;
    const bool loading = IsLoading;
    IsLoading = true;
    ArrangeGraphicPanel();
    IsLoading = loading;
}

// Switches the editor to the general page and leaves it there, because the layout of that page
// sets which parts the scene shows. The colours are refreshed before they are handed to the
// renderer, and the picture takes the size of the panel.
QImage Tform_AW::ReportViewPicture(std::string *error)
{
    ShowGeneralPage();
    UpdateSurfaceColors();
    return RenderViewPicture(Kind, panel_OGL_AWSituation->Width, panel_OGL_AWSituation->Height, GLView->View.Colors,
                             GLView->RenderScene, error);
}

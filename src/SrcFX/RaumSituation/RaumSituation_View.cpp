// The room-situation editor's 3-D view: the view widget in the 3-D panel, what it
// draws for the controls, the camera's hidden edits, the bars and boxes of the view,
// the colour panels with the colour and texture dialog, and the report picture.
#include "SrcFX/RaumSituation/RaumSituation_View.h"

#include "SrcFX/Shared/EditorViewSupport.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "views/GLViewFrame.h"
#include "views/PanelLayout.h"
#include "views/ViewPicture.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <unordered_map>
#include <utility>

namespace {

constexpr TViewKind Kind = TViewKind::RoomSituation;

bool Checked(const TComponent &owner, const std::string &name)
{
    return ComponentNamed<TCheckBox>(owner, name)->Checked;
}

// What the view draws: the working copy's geometry with the state of the controls.
TRaumSceneInput SceneInput(const Tform_Raum &f)
{
    TRaumSceneInput in = RaumSceneInputFromData(f.WorkData);
    in.RoomSit = f.rbtn_Separation_HOR->Checked ? 0 : 1;
    in.Special = f.combo_SonderRS->ItemIndex;
    in.TypeSE = f.Construction[0].comboType->ItemIndex;
    for (std::size_t i = 0; i < 4; ++i) {
        const TRaumFlank &k = f.Flank[i];
        in.TypeF[i] = f.Construction[i + 1].comboType->ItemIndex;
        in.Typef[i] = f.Construction[i + 5].comboType->ItemIndex;
        in.FlankOff[i] = k.chkF->Checked;
        for (int b = 0; b < 5; ++b)
            if (k.rbCoupling[static_cast<std::size_t>(b)]->Checked)
                in.Coupling[i] = b;
        in.ViewBoxF[i] = f.chk_R1F[i]->Checked;
        in.ViewBoxf[i] = f.chk_R2f[i]->Checked;
        in.AreaTypedF[i] = k.chkAreaR1->Checked;
        in.AreaTypedf[i] = k.chkAreaR2->Checked;
        in.LengthTyped[i] = k.chkL->Checked;
        in.AreaTextF[i] = k.editAreaR1->Text;
        in.AreaTextf[i] = k.editAreaR2->Text;
        in.LengthText[i] = k.editL->Text;
    }
    in.IdenticalF4 = f.Flank[3].chkIdentical->Checked;
    in.VerticalShiftAtZero = f.sb_Versatz[1]->Position == 0;
    in.Coordinates = Checked(f, "chk_Coordinates");
    in.Speaker = Checked(f, "chk_Speaker");
    in.BorderLines1 = Checked(f, "chk_BorderLinesRoom1");
    in.BorderLines2 = Checked(f, "chk_BorderLinesRoom2");
    in.FlankNames = Checked(f, "chk_FlankNames");
    const TTabSheet *page = f.pgctrl_RaumSituation->ActivePage;
    in.Page = page == f.ts_SepElement   ? TViewPage::Element
              : page == f.ts_Results    ? TViewPage::Results
              : page == f.ts_RS_General ? TViewPage::General
                                        : TViewPage::Hidden;
    for (int i = 0; i < 4; ++i)
        if (page == f.Flank[static_cast<std::size_t>(i)].ts)
            in.Page = TViewPage::Flank, in.PageFlank = i;
    in.Hover1 = f.Room1Highlighted;
    in.Hover2 = f.Room2Highlighted;
    in.Room1Name = f.edit_NameRoom[0]->Text;
    in.Room2Name = f.edit_NameRoom[1]->Text;
    if (f.GLView)
        in.Hammers = f.GLView->HammerPhases;
    RaumCommonExtents(in);
    return in;
}

TEditorSurfaces Surfaces(Tform_Raum &f)
{
    return {f, *f.GLView, Kind, f.WorkData.DataItems, f.SurfaceColors.data(), f.panel_SetCol, "SE"};
}

// The view record's flags that the refresh mirrors from the junction and lining boxes.
void MirrorFlags(Tform_Raum &f)
{
    OGLDATA_T &v = f.GLView->View;
    for (std::size_t i = 0; i < 4; ++i) {
        v.XJunction[i] = f.ViewMirrors[i];
        v.LiningF[i] = f.ViewMirrors[6 + 2 * i];
        v.Liningf[i] = f.ViewMirrors[7 + 2 * i];
    }
    v.LiningSE1 = f.ViewMirrors[4];
    v.LiningSE2 = f.ViewMirrors[5];
}

// Which room's input controls lie under the pointer. Qt sends a move without a button
// only to a widget that tracks the mouse, so every widget of the editor tracks it; a
// move that climbs on to the parents is judged once, by the widget under the pointer.
class TRoomHoverFilter : public QObject {
public:
    TRoomHoverFilter(Tform_Raum &form, std::unordered_map<const QWidget *, int> rooms)
        : QObject(form.Widget()), FForm(form), FRooms(std::move(rooms))
    {}

    int RoomOf(const QWidget *w) const
    {
        for (; w; w = w->parentWidget()) {
            const auto it = FRooms.find(w);
            if (it != FRooms.end())
                return it->second;
            if (w == FForm.Widget())
                break;
        }
        return 0;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if ((type != QEvent::MouseMove && type != QEvent::MouseButtonPress) || FForm.Destroying() || FForm.IsClosing)
            return false;
        // The view is a window of its own: its events come to it, not to a widget.
        const bool view = watched == FForm.GLView;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w && !view)
            return false;
        // The widget under the pointer sees the move first, its parents then see copies.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const TSeen seen{type, mouse->timestamp(), mouse->globalPosition()};
        if (seen == FLast)
            return false;
        FLast = seen;
        const int room = view ? -1 : RoomOf(w);
        // A press over the view clears the highlight; over other controls only a move counts.
        if (type == QEvent::MouseMove || room < 0)
            RunGuarded([&] { FForm.SelectHoverRoom(room); });
        return false;
    }

private:
    struct TSeen {
        QEvent::Type Type = QEvent::None;
        quint64 Time = 0;
        QPointF Global;
        bool operator==(const TSeen &) const = default;
    };
    Tform_Raum &FForm;
    TSeen FLast;
    std::unordered_map<const QWidget *, int> FRooms;
};

void AddRoomControl(std::unordered_map<const QWidget *, int> &rooms, TControl *c, int room)
{
    if (c)
        rooms[c->Widget()] = room;
}

void ConnectRoomHover(Tform_Raum &f)
{
    std::unordered_map<const QWidget *, int> rooms;
    auto construction = [&](const TConstructionBlock &k, int room) {
        for (TControl *c :
             std::initializer_list<TControl *>{k.panel, k.grid, k.gridLeicht, k.gridVS, k.chkVS, k.img, k.memo, k.chkM,
                                               k.chkRw, k.editM, k.editRw, k.editC, k.editCtr, k.btnClear})
            AddRoomControl(rooms, c, room);
    };
    for (int r = 1; r <= 2; ++r) {
        AddRoomControl(rooms, r == 1 ? f.panel_General_Raum1 : f.panel_General_Raum2, r);
        for (int i = 1; i <= 4; ++i)
            construction(f.Construction[static_cast<std::size_t>(r == 1 ? i : i + 4)], r);
    }
    // The separating element's linings face one room each.
    AddRoomControl(rooms, f.Construction[0].gridVS, 1);
    AddRoomControl(rooms, f.Construction[0].chkVS, 1);
    AddRoomControl(rooms, f.grid_SE_VS2, 2);
    AddRoomControl(rooms, f.chk_VS_SER2, 2);
    // Colour panels: the separating element, then each flank in room 1 and 2, the
    // separating element's linings, the flank linings of room 1, those of room 2.
    for (std::size_t i = 1; i < f.panel_SetCol.size(); ++i) {
        const bool room1 = i <= 8 ? i % 2 == 1 : i == 9 || (i >= 11 && i <= 14);
        AddRoomControl(rooms, f.panel_SetCol[i], room1 ? 1 : 2);
    }
    for (std::size_t a = 0; a < 3; ++a) {
        AddRoomControl(rooms, f.edit_Shift[a], 2);
        AddRoomControl(rooms, f.btn_ResetVersatz[a], 2);
    }
    for (const TRaumFlank &k : f.Flank)
        AddRoomControl(rooms, k.chkIdentical, 2);
    auto *filter = new TRoomHoverFilter(f, std::move(rooms));
    if (f.GLView)
        f.GLView->installEventFilter(filter);
    QWidget *form = f.Widget();
    form->setMouseTracking(true);
    form->installEventFilter(filter);
    for (QWidget *w : form->findChildren<QWidget *>()) {
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
}

// A click on a box of what is drawn. The handler resets the boxes' own handlers while it
// runs, so it keeps nothing of theirs: the editor comes as an argument.
void ShowBoxClick(Tform_Raum &f, TShowBox which, int flank, TCheckBox *box)
{
    TShowBoxes boxes;
    boxes.SE = f.chk_TrennBT->Checked;
    std::array<bool, 4> off{};
    for (std::size_t k = 0; k < 4; ++k) {
        boxes.F[k] = f.chk_R1F[k]->Checked;
        boxes.f[k] = f.chk_R2f[k]->Checked;
        off[k] = f.Flank[k].chkF->Checked;
    }
    ClickShowBox(f.GLView->View, boxes, which, flank, box->Checked, off);
    for (std::size_t k = 0; k < 4; ++k) {
        SetCheckBoxSilently(f.chk_R1F[k], boxes.F[k]);
        SetCheckBoxSilently(f.chk_R2f[k], boxes.f[k]);
    }
    if (!f.DerivedViewChange)
        f.TakeViewSettings();
    f.UpdateGeometry();
}

int PanelColour(TColor c) { return c < 0 ? 0x00F0F0F0 : int(c & 0x00FFFFFF); }

} // namespace

void Tform_Raum::CreateView()
{
    if (GLView)
        return;
    GLView = TGLViewFrame::CreateIn(Kind, panel_OGL_RaumSituation);
    GLView->SetPanelColor(PanelColour(Color));
    GLView->RenderScene = [this](TSceneDraw &draw) {
        MirrorFlags(*this);
        RenderRaumScene(draw, SceneInput(*this), GLView->View);
    };
    GLView->OnCameraChanged = [this] {
        WriteCameraEdits(*this, GLView->View.Camera);
        TakeViewSettings();
    };
    ConnectZoomBar(*GLView, sb_TransZ_RoomSit);
    GLView->OnDoubleClick = [this] {
        ResetView(*this, *GLView, sb_TransZ_RoomSit, rbtn_Separation_HOR->Checked);
        UpdateGeometry();
        TakeViewSettings();
    };
    GLView->ReportRunning = [] { return PDFReportRunning; };
    ResetView(*this, *GLView, sb_TransZ_RoomSit, true);
    GLView->PointerOutsideView = true; // a new view is not under the pointer
    GLView->StartAnimations();
    ConnectRoomHover(*this);

    sb_TransZ_RoomSit->OnChange = [this](TObject *) {
        GLView->View.Camera.TransZ = ZoomBarToTransZ(sb_TransZ_RoomSit->Position);
        WriteCameraEdits(*this, GLView->View.Camera);
        UpdateGeometry();
        TakeViewSettings();
    };
    ConnectSurfaceBars(sb_alpha, sb_Delta, edit_Transparency, edit_Brightness, Transparency, Brightness,
                       [this](bool userChange) {
                           UpdateSurfaceColors();
                           if (userChange)
                               TakeViewSettings();
                           UpdateGeometry();
                       });
    btn_BG->OnClick = [this](TObject *) {
        GLView->CycleBackground();
        BackgroundMode = GLView->BackgroundMode();
        UpdateGeometry();
    };
    // The rotation and copy buttons share the background button's row.
    btn_BG->Width = 56;
    TSpeedButton *rot = EditorLayout::Button(this, "btn_Rot", panel_ViewOptions, 184, 228, 28, "\u21BB");
    TSpeedButton *copy = EditorLayout::Button(this, "btn_CopyGrafic", panel_ViewOptions, 216, 228, 28, "\u2750");
    ShowViewHints(btn_BG, rot, copy, sb_TransZ_RoomSit);
    rot->OnClick = [this](TObject *) {
        GLView->ToggleAutoRotation();
        AutoRotate = GLView->AutoRotating();
    };
    copy->OnClick = [this](TObject *) {
        GLView->RenderViewToBitmap(false, panel_OGL_RaumSituation->Width, panel_OGL_RaumSituation->Height);
    };

    // What is drawn: the separating element, each flank, all flanks of a room.
    chk_TrennBT->OnClick = [this](TObject *) { ShowBoxClick(*this, TShowBox::SE, 0, chk_TrennBT); };
    for (int k = 0; k < 4; ++k) {
        TCheckBox *F = chk_R1F[static_cast<std::size_t>(k)], *f = chk_R2f[static_cast<std::size_t>(k)];
        F->OnClick = [this, k, F](TObject *) { ShowBoxClick(*this, TShowBox::F, k, F); };
        f->OnClick = [this, k, f](TObject *) { ShowBoxClick(*this, TShowBox::f, k, f); };
    }
    auto *allF = ControlNamed<TCheckBox>("chk_R1_Fall");
    allF->OnClick = [this, allF](TObject *) { ShowBoxClick(*this, TShowBox::AllF, 0, allF); };
    auto *allf = ControlNamed<TCheckBox>("chk_R2_Fall");
    allf->OnClick = [this, allf](TObject *) { ShowBoxClick(*this, TShowBox::Allf, 0, allf); };
    // The option buttons toggle the hidden boxes the scene reads; axes, flank names and
    // the loudspeaker have boxes of their own on the view panel.
    const std::pair<const char *, const char *> options[] = {{"imgR1hor", "chk_BorderLinesRoom1"},
                                                             {"imgR1vert", "chk_BorderLinesRoom1"},
                                                             {"imgR2hor", "chk_BorderLinesRoom2"},
                                                             {"imgR2vert", "chk_BorderLinesRoom2"},
                                                             {"imgGraficOnOFF", "chk_GrafikOnOff"}};
    for (const auto &[button, boxName] : options) {
        auto *box = ControlNamed<TCheckBox>(boxName);
        ControlNamed<TSpeedButton>(button)->OnClick = [box](TObject *) { box->Checked = !box->Checked; };
    }
    for (const char *boxName : {"chk_BorderLinesRoom1", "chk_BorderLinesRoom2", "chk_Coordinates", "chk_FlankNames",
                                "chk_Speaker", "chk_GrafikOnOff"})
        ControlNamed<TCheckBox>(boxName)->OnClick = [this](TObject *) {
            TakeViewSettings();
            UpdateGeometry();
        };
    chk_GraphOptions->OnClick = [this](TObject *s) { chk_GraphOptionsClick(s); };
    for (TPanel *p : panel_SetCol)
        p->OnClick = [this](TObject *s) { panel_SetCol_SepClick(s); };
    pgctrl_RaumSituation->OnChange = [this, previous = pgctrl_RaumSituation->OnChange](TObject *s) {
        if (previous)
            previous(s);
        Room1Highlighted = Room2Highlighted = false;
        const bool loading = IsLoading;
        IsLoading = true;
        ArrangeGraphicPanel();
        RefreshForm();
        IsLoading = loading;
    };
}

void Tform_Raum::SelectHoverRoom(int room)
{
    // The scene reads the flags when it paints: a repaint is all a hover needs, and it
    // never runs the editor's refresh from inside a mouse event.
    if (IsLoading || !GLView)
        return;
    if (room == 0)
        GLView->PointerOutsideView = true;
    const bool r1 = room == 1, r2 = room == 2;
    if (Room1Highlighted == r1 && Room2Highlighted == r2)
        return;
    Room1Highlighted = r1;
    Room2Highlighted = r2;
    GLView->update();
}

void Tform_Raum::ShowLoadedView()
{
    UpdateSurfaceColors();
    RestoreViewFromEdits();
    GLView->LoadTextures();
    ViewReady = GLView->ViewReady();
    ArrangeGraphicPanel();
}

void Tform_Raum::RestoreViewFromEdits()
{
    ReadCameraEdits(*this, GLView->View.Camera);
    sb_alpha->Position = TextToIntDef(Trim(edit_Transparency->Text.Get()), 0);
    sb_Delta->Position = TextToIntDef(Trim(edit_Brightness->Text.Get()), 0);
    GLView->update();
}

void Tform_Raum::UpdateSurfaceColors()
{
    if (GLView)
        ::UpdateSurfaceColors(Kind, GLView->View.Colors,
                              SurfaceChoicesOf(Kind, std::as_const(WorkData).DataItems, SurfaceColors.data()),
                              Transparency, Brightness);
}

void Tform_Raum::StoreRaumFlankValues()
{
    const auto values = RaumFlankValues(SceneInput(*this));
    for (std::size_t i = 0; i < 4; ++i) {
        const TRaumFlank &k = Flank[i];
        FlankDraw[i].AreaR1 = values[i].AreaR1;
        FlankDraw[i].AreaR2 = values[i].AreaR2;
        FlankDraw[i].JunctionLength = values[i].JunctionLength;
        const struct {
            TCheckBox *Box;
            TEdit *Edit;
            TLabel *Label;
            const std::string &Computed, &Shown;
        } rows[] = {{k.chkAreaR1, k.editAreaR1, k.lbAreaR1, values[i].AreaTextR1, values[i].AreaLabelR1},
                    {k.chkAreaR2, k.editAreaR2, k.lbAreaR2, values[i].AreaTextR2, values[i].AreaLabelR2},
                    {k.chkL, k.editL, k.lbL, values[i].LengthText, values[i].LengthLabel}};
        for (const auto &r : rows) {
            // The element keeps the computed value in the hidden edit; the label shows it.
            if (!r.Box->Checked)
                SetTextSilently(r.Edit, r.Computed);
            if (!r.Shown.empty())
                r.Label->Caption = r.Shown;
        }
    }
    ::StoreRaumFlankValues(WorkData, values);
    if (GLView)
        GLView->update();
}

void Tform_Raum::ArrangeGraphicPanel()
{
    TLayoutInput in;
    in.Kind = Kind;
    in.W = Width;
    in.H = Height;
    in.Options = chk_GraphOptions->Checked;
    const TTabSheet *page = pgctrl_RaumSituation->ActivePage;
    in.Page = page == ts_RS_General   ? TViewPage::General
              : page == ts_SepElement ? TViewPage::Element
              : page == ts_Results    ? TViewPage::Results
                                      : TViewPage::Hidden;
    for (int i = 0; i < 4; ++i) {
        const TRaumFlank &k = Flank[static_cast<std::size_t>(i)];
        if (page == k.ts) {
            in.Page = TViewPage::Flank, in.Flank = i;
            in.FlankSub =
                k.pgctrl->ActivePage.Get() == k.tsResult ? TFlankSubPage::Result : TFlankSubPage::Construction;
        }
        in.FlankOff[static_cast<std::size_t>(i)] = k.chkF->Checked;
        in.ChkF[static_cast<std::size_t>(i)] = chk_R1F[static_cast<std::size_t>(i)]->Checked;
        in.Chkf[static_cast<std::size_t>(i)] = chk_R2f[static_cast<std::size_t>(i)]->Checked;
    }
    in.ResultSub = pgctrl_Results->ActivePage.Get() == ts_Judgment ? TResultSubPage::Judgment : TResultSubPage::Summary;
    in.SpecialSelected = combo_SonderRS->ItemIndex >= 0;
    in.ChkSE = chk_TrennBT->Checked;
    const TLayout out = ::ArrangeGraphicPanel(in);
    // The pages of this editor keep their own places for the panel; the layout decides
    // what is shown and drawn.
    OGLDATA_T &v = GLView->View;
    v.ShowSE = out.ShowSE;
    v.ShowF = out.ShowF;
    v.Showf = out.Showf;
    if (in.Page == TViewPage::General)
        panel_MainGraf->Visible = out.PanelVisible;
    if (out.CheckBorderLines)
        for (const char *name : {"chk_BorderLinesRoom1", "chk_BorderLinesRoom2"})
            SetCheckBoxSilently(ControlNamed<TCheckBox>(name), true);
    ControlNamed("lb_ClosedFlanks")->Visible = out.ClosedFlanksVisible;
    GLView->update();
}

void Tform_Raum::chk_GraphOptionsClick(TObject *)
{
    // The general page of this editor shows its view options beside the view at all
    // times, so the box changes neither place nor size of the panel.
    if (GLView)
        GLView->update();
}

int Tform_Raum::FindTextureSelectIndex(const TPanel *panel) const { return ColourPanelIndex(panel_SetCol, panel); }

void Tform_Raum::CopyTextureSelection(const TPanel *source, TPanel *target)
{
    const int s = FindTextureSelectIndex(source), t = FindTextureSelectIndex(target);
    if (s >= 0 && t >= 0 && GLView)
        CopySurface(Surfaces(*this), s, t);
}

void Tform_Raum::CopyIdenticalSurfaces(int flank)
{
    const auto n = static_cast<std::size_t>(flank - 1);
    if (!Flank[n].chkIdentical->Checked || !GLView)
        return;
    // Room 1's body and lining panels of the flank, then room 2's.
    CopyTextureSelection(panel_SetCol[2 * n + 1], panel_SetCol[2 * n + 2]);
    CopyTextureSelection(panel_SetCol[11 + n], panel_SetCol[15 + n]);
}

void Tform_Raum::panel_SetCol_SepClick(TObject *Sender)
{
    const int panel = FindTextureSelectIndex(dynamic_cast<TPanel *>(Sender));
    if (panel < 0 || !GLView || !ChooseSurface(Surfaces(*this), panel))
        return;
    for (int n = 1; n <= 4; ++n)
        CopyIdenticalSurfaces(n);
    RefreshForm();
    UpdateGeometry();
    SetModified();
}

QImage Tform_Raum::ReportViewPicture(std::string *error)
{
    pgctrl_RaumSituation->ActivePage = ts_RS_General;
    const bool loading = IsLoading;
    IsLoading = true;
    ArrangeGraphicPanel();
    IsLoading = loading;
    StoreRaumFlankValues();
    UpdateSurfaceColors();
    return RenderViewPicture(Kind, panel_OGL_RaumSituation->Width, panel_OGL_RaumSituation->Height, GLView->View.Colors,
                             GLView->RenderScene, error);
}

void Tform_Raum::TakeViewSettings()
{
    if (IsLoading)
        return;
    auto *element = TreeNode ? dynamic_cast<TData_Raum *>(TreeNode->Element()) : nullptr;
    bool changed = false;
    for (TData_Raum *data : {&WorkData, element}) {
        if (!data)
            continue;
        BindDataControls(*data);
        for (const char *key : RaumViewKeys()) {
            TDataItem &row = data->DataItems[static_cast<std::size_t>(FindDataItem(data->DataItems, key)->Index())];
            const std::string before = TDataIO::ValueToText(row);
            TDataIO::GetFromControl(row);
            changed = changed || (data == element && TDataIO::ValueToText(row) != before);
        }
        data->UpdateNumData();
    }
    if (changed && FElementeTree)
        MarkProjectModified(true);
}

/*
 * Builds and runs the editor for one lift-shaft-wall element. The constructor creates the controls
 * by name, resolves the table rows to them, connects the handlers and then sets the start state;
 * this order matters because each step uses what the one before created. LoadFromData copies the
 * element into WorkData, and the controls edit that copy until ApplyChanges hands it back. Input
 * handlers clear results that no longer fit, call RefreshForm and mark the form modified.
 * RefreshForm derives what is visible and where from the component type, situation, protection and
 * graphic controls, while verdicts come from NumData alone.
 */
#include "SrcBA/MainWindowControl.h"
#include "SrcFX/LW/LW_Form.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "calc/CalcLW.h"
#include "platform/base/PictureFit.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"
#include "platform/base/Paths.h"

#include <QImage>

#include <array>
#include <utility>

using namespace EditorLayout;

// Loads six pictures on the first call and returns references to them, which stay valid because
// the array is static. A situation outside 0 to 2, such as the -1 of a radio group without a
// choice, gives the shared empty image.
const QImage &LWSituationPicture(int situation, bool noProtection)
{
    // The pictures are drawn for the program; without them the graphic stays empty.
    static const std::array<QImage, 6> pictures = [] {
        std::array<QImage, 6> p;
        // The order is 1a, 1b, 2a, 2b, 3a, 3b: for i = 3, 3 / 2 + 1 = 2 and the odd index gives
        // "b", so LW_Sit2b.png lands in slot 3.
        for (int i = 0; i < 6; ++i)
            p[size_t(i)] = QImage(QString::fromStdString(
                ProgramFile("Images/Situations/LW_Sit" + std::to_string(i / 2 + 1) + (i % 2 ? "b" : "a") + ".png")));
        return p;
    }();
    static const QImage none;
    if (situation < 0 || situation > 2)
        return none;
    // The even slots are the "a" pictures without protection. Situation 1 with protection gives 1
    // * 2 + 1 = 3, the picture 2b.
    return pictures[size_t(situation * 2 + (noProtection ? 0 : 1))];
}

namespace {

constexpr int kFormWidth = 764, kFormHeight = 581;
// The result lines of a wall panel: value width, the column of the required mass, inner width.
constexpr int kValueWidth = 44, kRequiredColumn = 220, kPanelInner = 402;

struct TCaptionRow {
    const char *Control, *Key;
};
// Controls are found by these names at run time, so renaming one means changing it here too. Names
// such as lb_SW1a do not appear literally where they are created; WallPanel joins them from the
// wall's suffix.
const TCaptionRow kCaptions[] = {
    {"ts_SelectComponent", "LW_Header0"},
    {"ts_LW", "LW_LiftNoMachineRoom"},
    {"TabSheet1", "Description"},
    {"panel_Header1", "LW_Situation"},
    {"panel_Header_SW1", "LW_SW1_Title"},
    {"panel_Header_TRW", "LW_TRW_Title"},
    {"panel_Header_SW2", "LW_SW2_Title"},
    {"panel_General_Remarks", "Description"},
    {"lb_DPI_Warning", "DPI_Warning"},
    {"chk_noProtectionRooms", "LW_noProtectionRooms"},
    {"rb_ProtectionRooms", "LW_ProtectionRooms"},
    {"rb_noProtectionRooms", "LW_noProtectionRooms"},
    {"lb_LiftSituation", "LW_LiftSituation"},
    {"lb_SW1a", "LW_SW1_Construct"},
    {"lb_TRWa", "LW_TRW_Construct"},
    {"lb_SW2a", "LW_SW2_Construct"},
    {"lb_graficSchachtwand1", "LW_grafic_SW1"},
    {"lb_graficTRWand", "LW_grafic_TRW"},
    {"lb_graficSchachtwand2", "LW_grafic_SW2"},
    {"lb_graficSchacht", "LW_grafic_Well"},
    {"lb_Remarks", "Remarks"},
    {"lb_Remark1", "LW_Remark1"},
    {"lb_ConnectionType", "LW_Arrangement"},
    {"lb_SW1b", "LW_areaMass"},
    {"lb_TRWb", "LW_areaMass"},
    {"lb_SW2b", "LW_areaMass_perWall"},
    {"lb_SW1c", "LW_RequirementVDI"},
    {"lb_TRWc", "LW_RequirementVDI"},
    {"lb_SW2c", "LW_RequirementVDI"},
};

// Creates one wall's panel and returns it, handing back the heading and the grid through the
// pointers. Each control name contains the suffix, which is how CreateControls, PlaceResultLines
// and the row table find them again.
TPanel *WallPanel(TForm *f, const std::string &suffix, TControl *parent, int top, TPanel **header, TStringGrid **grid)
{
    // Four rows, the heading and three layers, take 18 + 1 each, and 4 more go on the border: 4 *
    // 19 + 4 = 80. The grid at 40 thus ends at 120, just above the first result line at 122.
    constexpr int kRowHeight = 18;
    TPanel *p = EditorLayout::Frame(f, "panel_" + suffix, parent, 340, top, 408, 160);
    *header = EditorLayout::Heading(f, "panel_Header_" + suffix, p, 2, 2, 404);
    EditorLayout::Label(f, "lb_" + suffix + "a", p, 6, 22, 396);
    // Columns 3 to 7 hold the masonry codes of the middle layer and stay hidden.
    *grid = EditorLayout::Grid(f, "grid_" + suffix, p, 6, 40, {200, 70, 90, 0, 0, 0, 0, 0}, 4);
    (*grid)->DefaultRowHeight = kRowHeight;
    (*grid)->Height = 4 * (kRowHeight + 1) + 4;
    // Two result lines: the wall's area mass and the required one, then the requirement
    // with its verdict; PlaceResultLines places them after their captions.
    EditorLayout::Label(f, "lb_" + suffix + "b", p, 6, 122, 120);
    EditorLayout::Label(f, "lb_mGes_" + suffix, p, 126, 122, kValueWidth);
    EditorLayout::Label(f, "lb_mUnit_" + suffix, p, 170, 122, 44, "[kg/m²]");
    EditorLayout::Label(f, "lb_" + suffix + "d", p, 220, 122, 120);
    EditorLayout::Label(f, "lb_mErf_" + suffix, p, 340, 122, kValueWidth);
    EditorLayout::Label(f, "lb_" + suffix + "c", p, 6, 140, 180);
    auto *img = f->Create<TImage>("img_VDI_" + suffix, p, 190, 139, 18, 18);
    img->Visible = false;
    TLabel *verdict = EditorLayout::Label(f, "lb_" + suffix + "e", p, 212, 140, 190);
    verdict->Visible = false;
    // ShowLWFormResults turns this hint on only for a missed requirement, when a click on the
    // label fills in the example.
    verdict->Hint = "Hint_LW_Maker_Example";
    return p;
}

// The result lines of a wall panel, each part after the caption before it.
void PlaceResultLines(TForm *f, const std::string &suffix)
{
    auto label = [f, &suffix](const std::string &name) { return ComponentNamed<TLabel>(*f, name); };
    TLabel *mass = label("lb_mGes_" + suffix), *unit = label("lb_mUnit_" + suffix);
    TLabel *required = label("lb_" + suffix + "d"), *requiredMass = label("lb_mErf_" + suffix);
    EditorLayout::Chain({label("lb_" + suffix + "b")});
    mass->Left = label("lb_" + suffix + "b")->Left + label("lb_" + suffix + "b")->Width;
    unit->Left = mass->Left + kValueWidth;
    // The second caption starts at column 220 unless the first half needs more room. A first
    // caption ending at 100 puts the unit at 144; with a width of 44 it ends at 188, and 220 wins.
    // One ending at 126 leads to 214 + 8 = 222, which wins.
    required->Left = std::max(int(unit->Left + unit->Width) + 8, kRequiredColumn);
    EditorLayout::Chain({required});
    requiredMass->Left = required->Left + required->Width;
    TLabel *requirement = label("lb_" + suffix + "c");
    EditorLayout::Chain({requirement});
    auto *img = ComponentNamed<TImage>(*f, "img_VDI_" + suffix);
    img->Left = requirement->Left + requirement->Width;
    TLabel *verdict = label("lb_" + suffix + "e");
    verdict->Left = img->Left + img->Width + 2;
    // The verdict gets what is left of the inner width: starting at 212, it has 402 - 212 = 190.
    verdict->Width = kPanelInner - verdict->Left;
}

} // namespace

// The whole form is built before TreeNode is set, so code run by the other constructor must not
// count on a node. The handlers read TreeNode when they fire and see the later value.
Tform_LW::Tform_LW(TComponent *AOwner, TProjectNode *Node) : Tform_LW(AOwner) { TreeNode = Node; }

Tform_LW::Tform_LW(TComponent *AOwner) : TElementEditorFrame(AOwner)
{
    CreateControls();
    // The table names its controls as text, so they must all exist by now.
    ResolveRowControls(LWRows().Prototype());
    ConnectHandlers();
    WatchRowCells([this]() -> const TDataItems & { return std::as_const(WorkData).DataItems; });
    // Comes after ConnectHandlers because SetCaptions uses LayerMenus, which is created there.
    InitForm();
}

Tform_LW::~Tform_LW() = default;

void Tform_LW::CreateControls()
{
    Name = "form_LW";
    pgctrl_Main = CreatePageFrame("pgctrl_Main", kFormWidth, kFormHeight);
    DrawTabsInWallEditorLook(pgctrl_Main);
    ts_SelectComponent = Sheet(this, "ts_SelectComponent", pgctrl_Main);
    ts_LW = Sheet(this, "ts_LW", pgctrl_Main);
    TabSheet1 = Sheet(this, "TabSheet1", pgctrl_Main);

    rb_ComponentType = Create<TRadioGroup>("rb_ComponentType", ts_SelectComponent, 8, 8, 400, 60);

    TControl *page = ts_LW;
    edit_Name = Edit(this, "edit_Name", page, 4, 4, 330);
    edit_Name->MaxLength = 100;
    panel_Header1 = Heading(this, "panel_Header1", page, 4, 32, 330);
    Label(this, "lb_LiftSituation", page, 4, 54, 306);
    // The situations are chosen by their pictures, each above its radio button.
    for (int i = 0; i < 3; ++i) {
        // The three frames start at 10, 120 and 230, in the order of the radio buttons, whose
        // captions are blank because the pictures stand for them.
        const std::string n = std::to_string(i + 1);
        panel_Sit[i] = Frame(this, "panel_Sit" + n, page, 10 + 110 * i, 74, 54, 54);
        img_Sit[i] = Create<TImage>("img_Sit" + n, panel_Sit[i], 2, 2, 50, 50);
        img_Sit[i]->Stretch = true;
        img_Sit[i]->Proportional = true;
        img_Sit[i]->Cursor = crHandPoint;
    }
    rg_LiftSituation = Create<TRadioGroup>("rg_LiftSituation", page, 4, 130, 330, 36);
    rg_LiftSituation->Columns = 3;
    for (int i = 0; i < 3; ++i)
        rg_LiftSituation->Items->Add(" ");
    Label(this, "lb_ConnectionType", page, 4, 168, 330);
    rb_ProtectionRooms = Create<TRadioButton>("rb_ProtectionRooms", page, 4, 186, 330, 18);
    rb_noProtectionRooms = Create<TRadioButton>("rb_noProtectionRooms", page, 4, 204, 330, 18);
    // This hidden box holds the value for the CHK_noProtection row. The two radio buttons above
    // are only its visible face: their click sets the box, and RefreshForm sets them from it.
    chk_noProtectionRooms = Check(this, "chk_noProtectionRooms", page, 4, 218, 330);
    chk_noProtectionRooms->Visible = false;
    // Also hidden: it carries the chk_GraficON row, and the small button beside the situation
    // heading switches it.
    chk_GrafikOnOff = Check(this, "chk_GrafikOnOff", page, 4, 218, 20);
    chk_GrafikOnOff->Visible = false;
    chk_GrafikOnOff->Enabled = false;
    CreateSituationGraphic(page);
    // With a height of 160 the panels end at 164 and 330, leaving narrow gaps before the next ones
    // at 170 and 335. RefreshForm moves them later, so a changed height has to be followed there.
    panel_SW1 = WallPanel(this, "SW1", page, 4, &panel_Header_SW1, &grid_SW1);
    panel_TRW = WallPanel(this, "TRW", page, 170, &panel_Header_TRW, &grid_TRW);
    panel_SW2 = WallPanel(this, "SW2", page, 335, &panel_Header_SW2, &grid_SW2);
    // The shaft wall's remark below its result line, shown in situation 1 with protection.
    lb_Remarks = Label(this, "lb_Remarks", panel_SW1, 6, 164, 396);
    lb_Remark1 = Label(this, "lb_Remark1", panel_SW1, 6, 182, 396);
    lb_Remark1->WordWrap = true;
    lb_Remark1->Height = 34;
    for (TLWWall w : kLWWalls) {
        const std::string tag = LWWallTag(w);
        const auto i = static_cast<std::size_t>(w);
        // The labels are looked up once and kept by the wall's enum value, so showing or clearing
        // results needs no further search by name.
        lb_mGes[i] = ControlNamed<TLabel>("lb_mGes_" + tag);
        lb_mErf[i] = ControlNamed<TLabel>("lb_mErf_" + tag);
        lb_Verdict[i] = ControlNamed<TLabel>("lb_" + tag + "e");
        img_VDI[i] = ControlNamed<TImage>("img_VDI_" + tag);
    }

    page = TabSheet1;
    panel_General_Remarks = Heading(this, "panel_General_Remarks", page, 4, 4, 340);
    memo_Anm = RemarkMemo(this, page, 4, 24, 340, 480);
    panel_Plan = Frame(this, "panel_Plan", page, 350, 4, 398, 500);
    image_Plan = Create<TImage>("image_Plan", panel_Plan, 4, 4, 354, 323);
    image_Plan->Visible = false;
    lb_DPI_Warning = Label(this, "lb_DPI_Warning", panel_Plan, 4, 440, 390);
    lb_DPI_Warning->Visible = false;
    lb_PlanPath = Label(this, "lb_PlanPath", panel_Plan, 4, 470, 350);
    btn_ClearPlan = Button(this, "btn_ClearPlan", panel_Plan, 362, 466, 30, "X");
    btn_ClearPlan->Visible = false;
    // Hidden, but it holds the text of the IMG_PATH row; LoadFromData takes the picture's path
    // from it.
    edit_PlanPath = Edit(this, "edit_PlanPath", panel_Plan, 4, 400, 100);
    edit_PlanPath->Visible = false;
}

void Tform_LW::CreateSituationGraphic(TControl *page)
{
    lb_RemDIN4109 = Label(this, "lb_RemDIN4109", page, 4, 223, 330);
    imgGraficOnOFF = Button(this, "imgGraficOnOFF", page, 314, 52, 20, "-");
    panel_LWSituation = Frame(this, "panel_LWSituation", page, 4, 242, 330, 268);
    // The shaft's caption stands above the shaft of the picture.
    lb_graficSchacht = Label(this, "lb_graficSchacht", panel_LWSituation, 45, 2, 120);
    lb_graficSchacht->Alignment = taCenter;
    img_LWSituation = Create<TImage>("img_LWSituation", panel_LWSituation, 15, 20, 300, 210);
    img_LWSituation->Center = true;
    for (int situation = 0; situation < 3; ++situation)
        for (const bool noProtection : {true, false}) {
            // These invisible images are the form's picture store. RefreshForm joins the same kind
            // of name, a number and "a" or "b", to fetch the one to show.
            const std::string name = "img_Sit" + std::to_string(situation + 1) + (noProtection ? "a" : "b");
            TImage *img = Create<TImage>(name, page, 0, 0, 1, 1);
            img->Visible = false;
            img->Picture->SetImage(LWSituationPicture(situation, noProtection));
        }
    // The small choice pictures copy the "b" variants, those with protection, so the store above
    // must be filled first.
    for (int i = 0; i < 3; ++i)
        img_Sit[i]->Picture->Assign(ControlNamed<TImage>("img_Sit" + std::to_string(i + 1) + "b")->Picture);
    struct TLegend {
        const char *Shape, *Label;
        int Left, Top, Width, BarHeight;
        TColor Colour;
    };
    const TLegend legend[] = {{"shape_Schachtwand", "lb_graficSchachtwand1", 8, 232, 126, 8, RGBColor(128, 128, 128)},
                              {"shape_TRWand", "lb_graficTRWand", 166, 232, 132, 8, RGBColor(12, 148, 228)},
                              {"shape_Schachtwand2a", "lb_graficSchachtwand2", 8, 250, 280, 4, RGBColor(128, 128, 64)}};
    for (const TLegend &l : legend) {
        // The bar sits 3 below its label's top, which sets the thin shape beside the middle of the
        // text.
        auto *bar = Create<TShape>(l.Shape, panel_LWSituation, l.Left, l.Top + 3, 24, l.BarHeight);
        bar->Brush->Color = l.Colour;
        bar->Pen->Color = l.Colour;
        Label(this, l.Label, panel_LWSituation, l.Left + 28, l.Top, l.Width);
    }
    // The double-leaf bar: two leaves with a black line between them.
    TShape *upper = ControlNamed<TShape>("shape_Schachtwand2a");
    upper->Pen->Color = clBlack;
    // The upper leaf starts at 250 + 3 = 253 and is 4 high, so the lower one at 257 touches it and
    // the two black outlines meet as the dividing line.
    auto *lower = Create<TShape>("shape_Schachtwand2b", panel_LWSituation, 8, 257, 24, 4);
    lower->Brush->Color = RGBColor(128, 128, 64);
    lower->Pen->Color = clBlack;
}

void Tform_LW::InitForm()
{
    OpenInMainWindow();
    SkipCloseQuery = false;
    SetCaptions();
    pgctrl_Main->ActivePage = ts_SelectComponent;
    edit_Name->Visible = false;
    // Both input pages stay hidden until RefreshForm finds a component type chosen.
    ts_LW->TabVisible = false;
    TabSheet1->TabVisible = false;
    btn_Print->Visible = false;
    for (TStringGrid *g : {grid_SW1, grid_TRW, grid_SW2})
        ClearGridSelection(g);
    Color = MainWindowFormColour();
    const TColor tab = MainWindowTabColour();
    for (TPanel *p : {panel_Header1, panel_Header_SW1, panel_Header_TRW, panel_Header_SW2})
        p->Color = tab;
    ApplyClassicFormStyle(this);
}

void Tform_LW::SetCaptions()
{
    for (const TCaptionRow &r : kCaptions) {
        ControlNamed(r.Control)->Caption = GetLngText(r.Key);
    }
    // Emptied first so that a repeated call does not add the entry a second time.
    rb_ComponentType->Items->Clear();
    // The only entry, hence index 0, which is the value RefreshForm tests for a chosen type.
    rb_ComponentType->Items->Add(GetLngText("Type_LW"));
    lb_PlanPath->Caption = GetLngText("HintLoadPlanImage");
    lb_PlanPath->Hint = "HintLoadPlanImage";
    for (TLWWall w : kLWWalls) {
        const std::string tag = LWWallTag(w);
        ControlNamed("lb_" + tag + "d")->Caption = GetLngText("LW_erf_m") + " [kg/m²]";
        // Gives the hidden label a starting text; ShowLWFormResults replaces it with the actual
        // verdict.
        ControlNamed("lb_" + tag + "e")->Caption = GetLngText("lb_Txt_Judgment_OK");
        // Has to follow all captions of this wall, including those from kCaptions, because the
        // positions are computed from the widths of the translated texts.
        PlaceResultLines(this, tag);
    }
    LayerMenus->SetCaptions();
    for (TStringGrid *g : {grid_SW1, grid_TRW, grid_SW2}) {
        g->Cells[1][0] = "d [m]";
        g->Cells[2][0] = GetLngText("UNIT_[kgm3]");
    }
}

void Tform_LW::ConnectHandlers()
{
    btnUebernehmen->OnClick = [this](TObject *s) { btnUebernehmenClick(s); };
    // The stand-in of a pending editor takes the click as the print button does.
    for (TButton *print : {btn_Print, btn_NoPrint})
        print->OnClick = [this](TObject *) {
            if (MayPrintReport(ResultErrorsLW == 1))
                RunElementReport(9, ReportQueueLW, ReportQueueIndexLW, TreeNode ? TreeNode->Element() : nullptr);
        };
    ConnectFrameEvents(&TElementEditorFrame::FormActivate);
    pgctrl_Main->OnChange = [this](TObject *s) { pgctrl_MainChange(s); };
    btn_ClearPlan->OnClick = [this](TObject *) {
        ClearPlanPicture(Plan());
        SetModified();
    };
    memo_Anm->OnKeyPress = [this](TObject *, TKeyChar &k) { RemarkMemoKeyPress(memo_Anm, k, PastePending); };
    memo_Anm->OnChange = [this](TObject *) { RemarkMemoChange(memo_Anm, PastePending); };
    edit_Name->OnChange = [this](TObject *) { SetModified(); };
    // Shared by handlers that change what is visible but leave the wall results alone.
    auto refreshing = [this](TObject *) {
        RefreshForm();
        SetModified();
    };
    rb_ComponentType->OnClick = refreshing;
    rg_LiftSituation->OnClick = [this](TObject *s) { rb_Sit1Click(s); };
    chk_GrafikOnOff->OnClick = [this](TObject *s) { rb_Sit1Click(s); };
    for (TLabel *l : lb_Verdict)
        l->OnClick = [this](TObject *s) { lb_SW1eClick(s); };
    for (TImage *img : img_Sit) {
        img->OnClick = [this](TObject *s) { rb_Sit1Click(s); };
        img->OnMouseMove = [this](TObject *s, TShiftState, int, int) { img_Sit1MouseMove(s); };
    }
    // The panels report mouse moves too, so that leaving a picture takes its highlight away: a
    // sender that is no picture resets all three frames.
    for (TControl *c :
         std::initializer_list<TControl *>{panel_SW1, panel_TRW, panel_SW2, panel_Sit[0], panel_Sit[1], panel_Sit[2]})
        c->OnMouseMove = [this](TObject *s, TShiftState, int, int) { img_Sit1MouseMove(s); };
    imgGraficOnOFF->OnClick = [this](TObject *s) { imgGraficOnOFFClick(s); };
    lb_PlanPath->OnClick = [this](TObject *s) { btn_LoadPlanClick(s); };
    rb_ProtectionRooms->OnClick = [this](TObject *s) { chk_noProtectionRoomsClick(s); };
    rb_noProtectionRooms->OnClick = [this](TObject *s) { chk_noProtectionRoomsClick(s); };
    // Clears only the wall whose grid was changed through the menu; the results of the other two
    // stay.
    LayerMenus = std::make_unique<TLayerGridMenus>(*this, [this](TStringGrid *g) {
        ClearWallResults(WallOf(g));
        RefreshForm();
        SetModified();
    });
    // Every key in a wall's grid makes its shown results stale.
    GridKeys = std::make_unique<TLayerGridKeys>([this] { SetModified(); },
                                                [this](TStringGrid *g) { ClearWallResults(WallOf(g)); });
    for (TStringGrid *g : {grid_SW1, grid_TRW, grid_SW2}) {
        GridKeys->Connect(g, {3});
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState, int x, int y) {
            LayerMenus->MouseDown(dynamic_cast<TStringGrid *>(s), b == mbRight, x, y);
        };
    }
}

// Whatever is neither of the first two grids counts as SW2, a null pointer included, so callers
// must pass one of the form's three grids.
TLWWall Tform_LW::WallOf(const TStringGrid *g) const
{
    return g == grid_SW1 ? TLWWall::SW1 : g == grid_TRW ? TLWWall::TRW : TLWWall::SW2;
}

void Tform_LW::BindDataControls(TData_LW &data) { BindRows(data.DataItems.ForBinding()); }

void Tform_LW::LoadFromData(TData_LW &source)
{
    // Lives until the end of the function and so covers the whole load; ModifiedByLoad is asked
    // while it is still active.
    TLoadRecording recording(*this);
    // From here on the form works on its own copy. The source element stays as it was until the
    // changes are accepted.
    WorkData = source;
    BindDataControls(WorkData);
    ShowRows(WorkData.DataItems, WorkData.Int(LWRow::SELECT));
    WorkData.UpdateNumData();
    Caption = WorkData.GetName();
    // Row 3 of the table is REM, counted from NAME = 0. A remark rewrapped on loading counts as a
    // pending change below.
    const bool rewrapped = LoadRemark(memo_Anm, WorkData.Text(3));
    // Reads the path from the hidden edit field, so the rows must have been shown before.
    ShowPlanPicture(edit_PlanPath->Text);
    RefreshForm();
    ShowPendingState(rewrapped || ModifiedByLoad());
    ShowElementResults();
    // What the load changed in the working copy counts as edited, the rest as the element had it.
    WorkData.LoadedFrom(source);
}

void Tform_LW::ShowElementResults()
{
    if (!TreeNode)
        return;
    // Results come from the element in the tree, the last accepted state, and not from the working
    // copy.
    auto *pData = dynamic_cast<TData_LW *>(TreeNode->Element());
    SONITUS_ASSERT(pData);
    // Inputs that failed their check have no results to judge: the twin holds none.
    if (pData->LastCheckFailed())
        ClearAllWallResults();
    else
        ShowLWFormResults(pData->NumData);
}

void Tform_LW::ShowLWFormResults(const TNumericData_LW &d)
{
    // Without a chosen component type the labels are left as they are.
    if (rb_ComponentType->ItemIndex < 0)
        return;
    for (TLWWall w : kLWWalls) {
        const auto i = static_cast<std::size_t>(w);
        const TLWWallResult r = LWWallResult(d, w);
        lb_mGes[i]->Caption = r.Mass;
        lb_mErf[i]->Caption = r.Required;
        TLabel *l = lb_Verdict[i];
        ShowMainWindowPicture(img_VDI[i], r.Met ? "img_OK" : "img_noOK");
        img_VDI[i]->Visible = true;
        // A missed requirement turns the label into a link to an example construction.
        l->Caption = r.Met ? GetLngText("lb_Txt_Judgment_OK") : GetLngText("lb_Txt_Judgment_noOK") + " >>>";
        l->Font->Color = r.Met ? clBlack : clBlue;
        // More than decoration: lb_SW1eClick tests for the hand cursor to decide whether a click
        // on the label does anything.
        l->Cursor = r.Met ? crDefault : crHandPoint;
        l->ShowHint = !r.Met;
        // The style set is copied, changed and written back whole, so other styles of the font
        // survive the switch of the underline.
        TFontStyles style = l->Font->Style;
        if (r.Met)
            style >> fsUnderline;
        else
            style << fsUnderline;
        l->Font->Style = style;
        l->Visible = true;
    }
}

// Hides the verdict instead of emptying it. Its cursor and colour stay from the last result, and
// ShowLWFormResults sets them anew before the label is seen again.
void Tform_LW::ClearWallResults(TLWWall w)
{
    const auto i = static_cast<std::size_t>(w);
    lb_mGes[i]->Caption = "";
    lb_mErf[i]->Caption = "";
    lb_Verdict[i]->Visible = false;
    img_VDI[i]->Visible = false;
}

void Tform_LW::ClearAllWallResults()
{
    for (TLWWall w : kLWWalls)
        ClearWallResults(w);
}

// Serves the pictures, the radio group and the graphic's check box. Only a picture as sender moves
// the selection; the rest runs for each of them.
void Tform_LW::rb_Sit1Click(TObject *Sender)
{
    for (int i = 0; i < 3; ++i)
        if (Sender == img_Sit[i]) {
            rg_LiftSituation->ItemIndex = i;
            if (rg_LiftSituation->CanFocus())
                rg_LiftSituation->SetFocus();
        }
    ClearAllWallResults();
    RefreshForm();
    SetModified();
}

void Tform_LW::ShowPlanPicture(const std::string &path)
{
    LoadPlanPicture(Plan(), path);
    if (!image_Plan->Visible)
        return;
    // The box of 354 by 323 is the size image_Plan was created with. The fixed numbers are used
    // because the control's own size changes with each fitted picture. An empty result hides the
    // picture.
    const auto size = FitPictureIntoBox(image_Plan->Picture->Width(), image_Plan->Picture->Height(), 354, 323);
    if (!size) {
        image_Plan->Visible = false;
        return;
    }
    image_Plan->Stretch = true;
    image_Plan->Width = size->Width;
    image_Plan->Height = size->Height;
}

void Tform_LW::btn_LoadPlanClick(TObject *)
{
    const std::string path = ChoosePlanFile();
    // An empty path means no file was chosen; picture and modified state then stay untouched.
    if (path.empty())
        return;
    ShowPlanPicture(path);
    // OK and Print never show together, so the new picture counts as a change in full.
    SetModified();
}

void Tform_LW::imgGraficOnOFFClick(TObject *Sender)
{
    // Nothing is redrawn here; that is left to the check box's own OnClick, which leads to
    // rb_Sit1Click.
    if (Sender == imgGraficOnOFF)
        chk_GrafikOnOff->Checked = !chk_GrafikOnOff->Checked;
}

void Tform_LW::img_Sit1MouseMove(TObject *Sender)
{
    for (int i = 0; i < 3; ++i)
        panel_Sit[i]->Color = Sender == img_Sit[i] ? RGBColor(138, 198, 255) : panel_Sit[i]->Parent.Get()->Color.Get();
}

void Tform_LW::lb_SW1eClick(TObject *Sender)
{
    auto *label = dynamic_cast<TLabel *>(Sender);
    // A met requirement shows the default cursor, so clicks on it end here.
    if (!label || label->Cursor.Get() != crHandPoint)
        return;
    TLWWall wall = TLWWall::SW1;
    for (TLWWall w : kLWWalls)
        if (lb_Verdict[static_cast<std::size_t>(w)] == label)
            wall = w;
    // The order must match the enum values SW1, TRW, SW2, since the wall's value is the index.
    TStringGrid *grids[3] = {grid_SW1, grid_TRW, grid_SW2};
    TStringGrid *g = grids[static_cast<std::size_t>(wall)];
    for (const TLWExampleRow &r :
         LWExampleConstruction(wall, rg_LiftSituation->ItemIndex, [](std::string_view k) { return GetLngText(k); }))
        for (int c = 0; c < r.Count; ++c)
            g->Cells[c][r.Row] = r.Cells[static_cast<std::size_t>(c)];
    // Marked as modified before accepting, so the example counts as an edit when
    // btnUebernehmenClick applies and recalculates it.
    SetModified();
    btnUebernehmenClick(nullptr);
}

// Brings visibility, positions and pictures in line with the current choices. It can be called at
// any time after the controls exist, since it starts from the control states and not from what was
// shown before.
void Tform_LW::RefreshForm()
{
    const bool chosen = rb_ComponentType->ItemIndex == 0;
    ts_LW->TabVisible = chosen;
    TabSheet1->TabVisible = chosen;
    // The print button is only touched while nothing is pending; with open changes its state is
    // left to the code that shows the pending state.
    if (!HasChanges())
        btn_Print->Visible = chosen;
    edit_Name->Visible = chosen && pgctrl_Main->ActivePage.Get() != ts_SelectComponent;

    const bool noProtection = chk_noProtectionRooms->Checked;
    // Set silently because an ordinary click on these buttons would clear the results and mark the
    // form modified, and a refresh must do neither.
    SetRadioCheckedSilently(rb_noProtectionRooms, noProtection);
    SetRadioCheckedSilently(rb_ProtectionRooms, !noProtection);
    const int situation = rg_LiftSituation->ItemIndex;
    // Everything that depends on the situation is hidden first, so the branches below only have to
    // show what belongs to theirs.
    for (const char *name :
         {"shape_TRWand", "lb_graficTRWand", "shape_Schachtwand2a", "shape_Schachtwand2b", "lb_graficSchachtwand2"})
        ControlNamed(name)->Visible = false;
    lb_RemDIN4109->Visible = false;
    // The wall panels keep one height, so that the places below never overlap; the shaft
    // wall grows by its remark where the staircase wall stands lower.
    const bool remark = !noProtection && situation == 1;
    // With the remark the shaft wall reaches from 4 to 224, which is why the staircase wall then
    // moves from 170 down to 240.
    panel_SW1->Height = remark ? 220 : 160;
    lb_Remarks->Visible = lb_Remark1->Visible = remark;
    if (noProtection) {
        panel_TRW->Top = 170;
        panel_SW2->Top = 335;
        panel_TRW->Visible = false;
        panel_SW2->Visible = false;
    } else {
        panel_TRW->Visible = true;
        // Situation 0 puts the staircase wall directly below the shaft wall and situation 1 below
        // its remark. In situation 2 the double-leaf wall takes place 170 and the staircase wall
        // goes to 335, so the visible panels do not overlap.
        panel_TRW->Top = situation == 0 ? 170 : situation == 1 ? 240 : 335;
        panel_SW2->Visible = situation == 2;
        panel_SW2->Top = situation == 2 ? 170 : 335;
        for (const char *name : {"shape_TRWand", "lb_graficTRWand"})
            ControlNamed(name)->Visible = true;
        for (const char *name : {"shape_Schachtwand2a", "shape_Schachtwand2b", "lb_graficSchachtwand2"})
            ControlNamed(name)->Visible = situation == 2;
        lb_RemDIN4109->Visible = true;
        lb_RemDIN4109->Caption = GetLngText(situation == 0 ? "LW_RemDIN4109a" : "LW_RemDIN4109b");
    }
    if (situation >= 0 && situation <= 2) {
        // Situation 1 with protection gives img_Sit2b. With no situation chosen this step is
        // skipped and the last picture remains.
        SituationPicture = "img_Sit" + std::to_string(situation + 1) + (noProtection ? "a" : "b");
        img_LWSituation->Picture->Assign(ControlNamed<TImage>(SituationPicture)->Picture);
        // The caption stands over the shaft of the picture.
        lb_graficSchacht->Left = situation == 0 ? 45 : 105;
    }
    const bool on = chk_GrafikOnOff->Checked;
    panel_LWSituation->Visible = on;
    // The main window's glyph of the state; a sign without a main window.
    auto *glyph = MainWindowControl<TSpeedButton>(on ? "img_GraficON" : "img_GraficOFF");
    // Without the main window's glyph an empty image is set, and the caption below shows "-" for
    // on or "+" for off.
    imgGraficOnOFF->SetGlyph(glyph ? glyph->Glyph() : QImage());
    imgGraficOnOFF->Caption = glyph ? "" : on ? "-" : "+";
}

void Tform_LW::chk_noProtectionRoomsClick(TObject *Sender)
{
    // The hidden box is set before RefreshForm, which reads it and sets both radio buttons
    // accordingly.
    if (Sender == rb_ProtectionRooms)
        chk_noProtectionRooms->Checked = false;
    else if (Sender == rb_noProtectionRooms)
        chk_noProtectionRooms->Checked = true;
    ClearAllWallResults();
    RefreshForm();
    SetModified();
}

// Every way of accepting (OK, the close question, the save question) recalculates and
// refreshes what shows the results, so none leaves stale results behind.
bool Tform_LW::ApplyChanges() { return ApplyWorkingCopy(WorkData, TreeNode); }

void Tform_LW::ShowAccepted(TTreeElement &element)
{
    auto &accepted = dynamic_cast<TData_LW &>(element);
    // Only the numeric twin is taken over, so the working copy holds the results just calculated
    // for the accepted element.
    WorkData.NumData = accepted.NumData;
    ShowLWFormResults(accepted.NumData);
    Caption = WorkData.GetName();
}

void Tform_LW::btnUebernehmenClick(TObject *)
{
    // Without a tree node there is no element to write to, and the click only refreshes the form.
    RefreshForm();
    if (TreeNode)
        ApplyChanges();
}

std::string Tform_LW::HelpKey() const
{
    // Both listed pages share one help key; TabSheet1 is not in the list, so PageHelpKey decides
    // what it gets.
    return PageHelpKey(pgctrl_Main->ActivePage, {{ts_SelectComponent, "LW_FormTab1"}, {ts_LW, "LW_FormTab1"}});
}

void Tform_LW::pgctrl_MainChange(TObject *)
{
    edit_Name->Visible = pgctrl_Main->ActivePage.Get() != ts_SelectComponent;
    // Sets the name field once more, this time also requiring a chosen component type.
    RefreshForm();
}

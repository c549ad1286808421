// The controls of Tform_Raum and their places. Pages are laid out for a window of
// about 1180 x 720 pixels; every block has its own column or row, so that controls
// shown at the same time never overlap.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/EditorViewSupport.h"

#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Paths.h"

#include <tuple>

using namespace EditorLayout;

namespace {

// Builds the control tree of the room editor in code: sheets, panels, edits, boxes, grids, charts
// and popup menus, with fixed pixel places and a starting visibility. CreateControls makes the
// sheets first, because the page builders use them as parents, and then runs the builders in turn.
// CreateConstruction and UserValueRow are the shared pieces from which the separating-element and
// flank pages are put together. Pointers needed later go into form members, into Flank or into
// Construction, while many other controls are known by name alone, so the names composed from
// flank and room digits must stay as they are. Flank 1 has to be built before the other flanks,
// which copy its coupling pictures.
constexpr int kFormWidth = Tform_Raum::kDesignWidth, kFormHeight = 640;
// Width on which the flank and results pages are planned; for example, the general box of a flank
// takes 1064 - 12 = 1052 pixels from x = 4.
constexpr int kPageWidth = 1064;
// Width of the value column in the lining grids. CreateConstruction gives the name column what is
// left of the block, so a wider value column shortens the names.
constexpr int kLiningValueWidth = 72;
// Starting height of the remarks. The blocks below are placed from it: with 86 the splitter starts
// at 106, the path row at 111 and the picture area at 141.
constexpr int kRemarksHeight = 86;

std::string Digit(int n) { return std::to_string(n); }

// The names of the nineteen colour panels in surface-slot order.
const char *const kColourPanels[19] = {
    "panel_SetCol_Sep",   "panel_SetCol_F1a",   "panel_SetCol_F1b",   "panel_SetCol_F2a",   "panel_SetCol_F2b",
    "panel_SetCol_F3a",   "panel_SetCol_F3b",   "panel_SetCol_F4a",   "panel_SetCol_F4b",   "panel_SetCol_SEVS1",
    "panel_SetCol_SEVS2", "panel_SetCol_F1VS1", "panel_SetCol_F2VS1", "panel_SetCol_F3VS1", "panel_SetCol_F4VS1",
    "panel_SetCol_F1VS2", "panel_SetCol_F2VS2", "panel_SetCol_F3VS2", "panel_SetCol_F4VS2"};
// Their colours as designed: separating element, flank constructions, linings.
constexpr TColor kElementColour = 10768896, kRoom2Colour = 12615808, kLining1Colour = 12369084, kLining2Colour = 35466;
// Bar colours of the flank charts: the first three series, the flank paths, take the lighter blue
// and the fourth, the direct path, the darker one.
constexpr TColor kFlankPathColour = RGBColor(96, 150, 215), kDirectPathColour = RGBColor(40, 90, 160);

} // namespace

// Turns an index into Construction into the part of the control names that identifies the
// construction: 0 gives SE, 1 to 4 give F1R1 to F4R1, and 5 to 8 give F1R2 to F4R2. The page
// builders go the other way with n + 4 for room 2, so both sides have to change together.
std::string RaumConstructionSuffix(int i)
{
    if (i == 0)
        return "SE";
    // Index 6 gives flank (6 - 1) % 4 + 1 = 2 and room 2, hence F2R2; index 4 gives flank 4 and
    // room 1, hence F4R1. The - 1 leaves out the separating element, which occupies index 0.
    const int flank = (i - 1) % 4 + 1, room = i <= 4 ? 1 : 2;
    return "F" + Digit(flank) + "R" + Digit(room);
}

// Runs once over an empty form. The order matters in two places: the sheets must exist before the
// builders that put controls on them, and the user-value hints come last because they go to boxes
// made by several builders.
void Tform_Raum::CreateControls()
{
    Name = "form_Raum";
    pgctrl_RaumSituation = CreatePageFrame("pgctrl_RaumSituation", kFormWidth, kFormHeight);
    ts_RS_General = Sheet(this, "ts_RS_General", pgctrl_RaumSituation);
    ts_SepElement = Sheet(this, "ts_SepElement", pgctrl_RaumSituation);
    // Flank is counted from 0 but the control names from 1, so n - 1 is the index and n the digit
    // in the name. The same shift applies wherever a flank number comes in as a parameter.
    for (int n = 1; n <= 4; ++n)
        Flank[n - 1].ts = Sheet(this, "ts_Flank" + Digit(n), pgctrl_RaumSituation);
    ts_Results = Sheet(this, "ts_Results", pgctrl_RaumSituation);
    ts_HiddenTab = Sheet(this, "ts_HiddenTab", pgctrl_RaumSituation);
    ts_CaptureBitmap = Sheet(this, "ts_CaptureBitmap", pgctrl_RaumSituation);
    CreatePopupMenus();
    CreateHiddenPage();
    CreateGeneralPage();
    CreateSeparatingPage();
    for (int n = 1; n <= 4; ++n)
        CreateFlankPage(n);
    CreateResultsPage();
    // These names belong to boxes made by the page builders above, so the call has to follow them.
    // The # stands where the created names carry the flank digit, as in chk_F2_CoupD or
    // chk_m_F3R1; a box renamed in its builder must be renamed here too.
    SetHints("UserSetting",
             {"chk_VolumeV1", "chk_VolumeV2",  "chk_Area_SE",   "chk_m_SE",   "chk_Rs_SE",  "chk_K_SE",
              "chk_RDd_SE",   "chk_Lnweq",     "chk_K_TSS",     "chk_VHM_LS", "chk_VHM_TS", "chk_F#_CoupD",
              "chk_L_F#",     "chk_Area_F#R1", "chk_Area_F#R2", "chk_m_F#R1", "chk_R_F#R1", "chk_m_F#R2",
              "chk_R_F#R2",   "chk_F#_RFf",    "chk_F#_KFf",    "chk_F#_RFd", "chk_F#_KFd", "chk_F#_RDf",
              "chk_F#_KDf",   "chk_F#_R"});
    SetHints("Reset shifting ", {"btn_ResetVersatzX", "btn_ResetVersatzY", "btn_ResetVersatzZ"});
}

// Fills the left column, x = 4 to 384, from top to bottom with the name, the two rooms, the shift
// and the geometry of the separating element. The right column, from x = 390, holds two panels at
// the same place: the 3-D view with its options, and the plan with the remarks, which starts
// hidden.
void Tform_Raum::CreateGeneralPage()
{
    TControl *page = ts_RS_General;
    panel_General_RaumSit = Box(this, "panel_General_RaumSit", page, 4, 4, 380, 52);
    panel_SituationHeading = ControlNamed<TPanel>("panel_General_RaumSit");
    // The heading is cut to this width so that btn_ShowMore, placed two pixels behind it, is not
    // covered. Both places use the same constant, so changing it moves the button along with the
    // heading's edge.
    panel_SituationHeading->Width = kSituationHeadingWidth;
    // The switch to the plan and the remarks, right of the heading that widens over it.
    btn_ShowMore = PanelButton("btn_ShowMore", panel_General_RaumSit, Tform_Raum::kSituationHeadingWidth + 2, 2, ">>>",
                               RGBColor(0, 128, 255));
    btn_ShowMore->Hint = "Btn_more";
    ed_RoomSituationName = Edit(this, "ed_RoomSituationName", panel_General_RaumSit, 8, 24, 364);
    ed_RoomSituationName->MaxLength = 300;
    rbtn_Separation_HOR = Create<TRadioButton>("rbtn_Separation_HOR", panel_General_RaumSit, 8, 52, 180, 20);
    rbtn_Separation_VERT = Create<TRadioButton>("rbtn_Separation_VERT", panel_General_RaumSit, 192, 52, 180, 20);
    // Horizontal separation is the starting type. Hiding the buttons below does not alter Checked,
    // so the pair can still be read and set as the holder of the type.
    rbtn_Separation_HOR->Checked = true;
    // They carry the situation type, which the editor never changes: never shown.
    rbtn_Separation_HOR->Visible = false;
    rbtn_Separation_VERT->Visible = false;
    combo_SonderRS = Create<TComboBox>("combo_SonderRS", panel_General_RaumSit, 8, 52, 200, 22);
    // A list-only style: the text can come only from the entries added below, not from typing.
    // ItemIndex -1 means that no entry is chosen at the start, which is different from the first
    // entry, diagonal, at index 0.
    combo_SonderRS->Style = csDropDownList;
    combo_SonderRS->Items->Add("diagonal");
    combo_SonderRS->Items->Add("vertical");
    combo_SonderRS->ItemIndex = -1;
    combo_SonderRS->Visible = false;

    // Both rooms get the same block, one below the other: the first at y = 60 and the second at 60
    // + 134 = 194. With a height of 130 the second ends at 324, four pixels above the shift panel
    // at 328. The array members are indexed by r, the names carry r + 1.
    for (int r = 0; r < 2; ++r) {
        const std::string d = Digit(r + 1);
        TPanel *p = Box(this, "panel_General_Raum" + d, page, 4, 60 + r * 134, 380, 130);
        (r == 0 ? panel_General_Raum1 : panel_General_Raum2) = p;
        Label(this, "lb_Room" + d + "_Name", p, 8, 26, 110);
        edit_NameRoom[r] = Edit(this, "edit_NameRoom" + d, p, 120, 22, 252);
        edit_NameRoom[r]->MaxLength = 30;
        Label(this, "lb_Room" + d + "_Geometry", p, 8, 56, 110);
        grid_Room[r] = Grid(this, "grid_Room" + d, p, 120, 48, {82, 82, 82}, 2);
        chk_VolumeV[r] = Check(this, "chk_VolumeV" + d, p, 8, 104, 110);
        edit_VolumeV[r] = Edit(this, "edit_VolumeV" + d, p, 120, 102, 80);
        lb_VolR[r] = Label(this, "lb_VolR" + d, p, 208, 106, 164);
    }

    TPanel *shift = Frame(this, "panel_Shift", page, 4, 328, 380, 94);
    Label(this, "lb_Shifting", shift, 8, 2, 360);
    const char *axes[3] = {"X", "Y", "Z"};
    const char *axisLabels[3] = {"lb_Shift_Wx", "lb_Shift_Hy", "lb_Shift_Lz"};
    // The index a ties together the axis letter, the label name and the slots of lb_Shift,
    // sb_Versatz, edit_Shift and btn_ResetVersatz, so the two name arrays must keep the order X,
    // Y, Z. The rows stand at 22, 46 and 70, and the last one ends inside the frame's 94 pixels.
    for (int a = 0; a < 3; ++a) {
        const int y = 22 + a * 24;
        lb_Shift[a] = Label(this, axisLabels[a], shift, 8, y + 2, 80);
        sb_Versatz[a] = Create<TScrollBar>(std::string("sb_Versatz_") + axes[a], shift, 92, y, 170, 20);
        edit_Shift[a] = Edit(this, std::string("edit_Shift_") + axes[a], shift, 268, y, 70);
        btn_ResetVersatz[a] = Button(this, std::string("btn_ResetVersatz") + axes[a], shift, 342, y, 30, "0");
    }

    TPanel *geo = Frame(this, "panel_Geometry_General", page, 4, 426, 380, 70);
    lb_Geometry_SE = Label(this, "lb_Geometry_SE", geo, 8, 2, 360);
    lb_GeoSE = Label(this, "lb_GeoSE", geo, 8, 24, 364);
    lb_L_SE = Label(this, "lb_L_SE", geo, 8, 46, 180);
    lb_H_SE = Label(this, "lb_H_SE", geo, 192, 46, 180);

    panel_Grafics = Frame(this, "panel_Grafics", page, 390, 4, 670, 352);
    // The switched-off flanks under the 3-D view; the view's layout shows it.
    Label(this, "lb_ClosedFlanks", panel_Grafics, 6, 330, 658)->Visible = false;
    // The drawing area and its vertical scroll bar share this container: 384 pixels for the view,
    // a gap of 4 and 20 for the bar make 408 of its 410. The view options begin at x = 418, to its
    // right.
    panel_MainGraf = Create<TPanel>("panel_MainGraf", panel_Grafics, 4, 4, 410, 322);
    panel_MainGraf->BevelOuter = bvNone;
    panel_OGL_RaumSituation = Create<TPanel>("panel_OGL_RaumSituation", panel_MainGraf, 0, 0, 384, 322);
    panel_OGL_RaumSituation->Color = clWhite;
    sb_TransZ_RoomSit = Create<TScrollBar>("sb_TransZ_RoomSit", panel_MainGraf, 388, 0, 20, 322);
    sb_TransZ_RoomSit->Kind = sbVertical;
    CreateViewPanel(panel_Grafics);

    CreatePlanPanel(page);
}

// Makes a panel serve as a small coloured button, with a bold white caption and the hand cursor.
// It attaches no click handler and sets no hint text, only ShowHint, so the caller fills in Hint
// and the click has to be connected elsewhere.
TPanel *Tform_Raum::PanelButton(const std::string &name, TControl *parent, int left, int top, const std::string &text,
                                TColor colour)
{
    TPanel *b = Create<TPanel>(name, parent, left, top, kPanelButtonWidth, 18);
    b->Caption = text;
    b->Color = colour;
    b->BevelOuter = bvNone;
    b->Font->Color = clWhite;
    b->Font->Style = TFontStyles() << fsBold;
    b->Cursor = crHandPoint;
    b->ShowHint = true;
    return b;
}

// Builds the alternative to the 3-D view as a stack: heading, remarks, splitter and path row are
// aligned to the top in that order, and the picture area takes the rest as client. The starting
// tops 2, 20, 106, 111 and 141 follow the same order as the stack, so a new row needs a top
// between its neighbours.
void Tform_Raum::CreatePlanPanel(TControl *page)
{
    // The remarks above the plan picture, in the place of the view and its options.
    panel_Plan = Frame(this, "panel_Plan", page, 390, 4, 670, 522);
    // The panel covers the place of panel_Grafics, so it has to stay hidden while the view is
    // shown.
    panel_Plan->Visible = false;
    panel_General_Remarks = Heading(this, "panel_General_Remarks", panel_Plan, 2, 2, 666);
    panel_General_Remarks->Align = alTop;
    panel_General_Remarks->Font->Color = clWhite;
    panel_General_Remarks->Color = RGBColor(120, 136, 169);
    // Counted from the right edge: the clear button ends two pixels before 666 and this one ends
    // two pixels before the clear button begins, which is why two button widths and 4 are
    // subtracted. Both follow from kPanelButtonWidth, so a change of that constant keeps the gaps.
    btn_CloseMore = PanelButton("btn_CloseMore", panel_General_Remarks, 666 - 2 * kPanelButtonWidth - 4, 0, "<<<",
                                RGBColor(0, 128, 255));
    btn_CloseMore->Hint = "Btn_noMore";
    btn_ClearRemarks =
        PanelButton("btn_ClearRemarks", panel_General_Remarks, 666 - kPanelButtonWidth - 2, 0, "X", clSilver);
    btn_ClearRemarks->Hint = "HintClear";
    panel_Remarks = Create<TPanel>("panel_Remarks", panel_Plan, 2, 20, 666, kRemarksHeight);
    panel_Remarks->Align = alTop;
    panel_Remarks->BevelOuter = bvNone;
    memo_Anm = Create<TMemo>("memo_Anm", panel_Remarks, 0, 0, 666, kRemarksHeight);
    memo_Anm->Align = alClient;
    memo_Anm->ScrollBars = ssBoth;
    memo_Anm->Hint = "HintDescription15Lines";
    memo_Anm->ShowHint = true;
    Splitter1 = Create<TSplitter>("Splitter1", panel_Plan, 2, 20 + kRemarksHeight, 666, 5);
    Splitter1->Align = alTop;
    // Dragging the splitter changes the height of the remarks, and the client-aligned picture area
    // gives or takes the difference. The minimum of one pixel lets the user close the remarks
    // almost completely in favour of the plan.
    Splitter1->ResizeControl = panel_Remarks;
    Splitter1->MinSize = 1;

    TPanel *bar = Create<TPanel>("panel_PlanPath", panel_Plan, 2, 25 + kRemarksHeight, 666, 30);
    bar->Align = alTop;
    bar->BevelOuter = bvNone;
    lb_PlanPath = Label(this, "lb_PlanPath", bar, 6, 7, 654);
    // Blue, underlined and with the hand cursor, the path reads as a link; the styling alone does
    // not make it react to a click.
    lb_PlanPath->Font->Color = clBlue;
    lb_PlanPath->Font->Style = TFontStyles() << fsUnderline;
    lb_PlanPath->Cursor = crHandPoint;
    lb_PlanPath->ShowHint = true;
    TPanel *area = Create<TPanel>("panel_PlanPicture", panel_Plan, 2, 55 + kRemarksHeight, 666, 300);
    area->Align = alClient;
    area->BevelOuter = bvNone;
    lb_DPI_Warning = Label(this, "lb_DPI_Warning", area, 0, 270, 666);
    // Aligned to the bottom of the picture area, the warning keeps a strip of 30 pixels for itself
    // instead of lying over the plan. It starts hidden, like the picture and its clear button,
    // since no plan has been loaded yet.
    lb_DPI_Warning->Align = alBottom;
    lb_DPI_Warning->Height = 30;
    lb_DPI_Warning->WordWrap = true;
    lb_DPI_Warning->Font->Color = clRed;
    lb_DPI_Warning->Font->Size = 7;
    lb_DPI_Warning->Visible = false;
    image_Plan = Create<TImage>("image_Plan", area, 0, 0, 666, 270);
    image_Plan->Align = alClient;
    // The plan is scaled with its proportions kept and centred in whatever area the splitter
    // leaves, so it is not distorted when the remarks are resized.
    image_Plan->Center = true;
    image_Plan->Proportional = true;
    image_Plan->Transparent = true;
    image_Plan->Visible = false;
    // Created after image_Plan in the same parent, so that it lies in front of the picture's upper
    // left corner instead of behind it.
    btn_ClearPlan = Button(this, "btn_ClearPlan", area, 2, 2, Tform_Raum::kPanelButtonWidth, "X");
    btn_ClearPlan->ShowHint = true;
    btn_ClearPlan->Hint = "ClearPicture";
    btn_ClearPlan->Visible = false;
}

// Lays the options in a strip of 248 pixels that ends at x = 666 of the 670 pixel frame. It fills
// the height of 322 almost exactly: the second row of colour swatches ends at 320, so a further
// row needs space from elsewhere.
void Tform_Raum::CreateViewPanel(TControl *parent)
{
    panel_ViewOptions = Create<TPanel>("panel_ViewOptions", parent, 418, 4, 248, 322);
    panel_ViewOptions->BevelOuter = bvNone;
    TControl *p = panel_ViewOptions;
    Label(this, "lb_RemGrafic", p, 4, 0, 240);
    chk_GrafikOnOff = Check(this, "chk_GrafikOnOff", p, 4, 20, 20);
    imgGraficOnOFF = Button(this, "imgGraficOnOFF", p, 28, 18, 24, "");
    chk_GraphOptions = Check(this, "chk_GraphOptions", p, 58, 20, 186);
    chk_TrennBT = Check(this, "chk_TrennBT", p, 4, 44, 240);
    // One block per room with a pitch of 68 pixels, at 68 and 136. Its last row starts 44 below
    // the block's top, so the second block's boxes end at about 200, just above the flank-name row
    // at 206.
    for (int r = 0; r < 2; ++r) {
        const int y = 68 + r * 68;
        const std::string d = Digit(r + 1);
        Label(this, "lb_Border_R" + d, p, 4, y + 2, 150);
        Check(this, "chk_BorderLinesRoom" + d, p, 160, y, 20);
        TSpeedButton *hor = Button(this, "imgR" + d + "hor", p, 184, y - 2, 24, "=");
        // The horizontal and the vertical button share one place and stand for the two states of
        // one choice. The vertical one is hidden here, so code that changes the state has to show
        // one and hide the other.
        TSpeedButton *vert = Button(this, "imgR" + d + "vert", p, 184, y - 2, 24, "||");
        vert->Visible = false;
        (r == 0 ? imgR1hor : imgR2hor) = hor;
        (r == 0 ? imgR1vert : imgR2vert) = vert;
        Check(this, "chk_R" + d + "_Fall", p, 76, y + 22, 166);
        for (int n = 1; n <= 4; ++n) {
            // The names differ in case between the rooms: chk_R1F1 for room 1 but chk_R2f1 for
            // room 2. Anything that looks the boxes up by name must keep this difference. With a
            // pitch of 60 and a width of 56 the four boxes start at 4, 64, 124 and 184.
            TCheckBox *b = Check(this, (r == 0 ? "chk_R1F" : "chk_R2f") + Digit(n), p, 4 + (n - 1) * 60, y + 44, 56);
            (r == 0 ? chk_R1F : chk_R2f)[n - 1] = b;
        }
    }
    Check(this, "chk_FlankNames", p, 4, 206, 116);
    Check(this, "chk_Coordinates", p, 124, 206, 120);
    Check(this, "chk_Speaker", p, 4, 230, 116);
    btn_BG = Button(this, "btn_BG", p, 124, 228, 120, kViewBackgroundSymbol);
    CreateSurfaceBars(this, p, 4, 254, 88, 92, sb_alpha, sb_Delta);
    // The colour panels: one small swatch per surface, in slot order.
    for (int i = 0; i < 19; ++i) {
        // Ten swatches stand in a row and the remaining nine below. Slot 12, for example, is
        // column 2 of the second row: x = 4 + 2 * 24 = 52 and y = 278 + 22 = 300.
        TPanel *sw = Create<TPanel>(kColourPanels[i], p, 4 + (i % 10) * 24, 278 + (i / 10) * 22, 20, 20);
        // The colour follows from the slot order in kColourPanels. Slots 1 to 8 alternate between
        // the a and b surfaces, so odd slots take the element colour and even ones the room 2
        // colour; slot 2, F1b, is a room 2 surface. From slot 9 the linings follow: 9 and 11 to 14
        // are VS1, 10 and 15 to 18 are VS2. Reordering the name table breaks this choice.
        sw->Color = i == 0   ? kElementColour
                    : i <= 8 ? (i % 2 ? kElementColour : kRoom2Colour)
                             : (i == 9 || (i >= 11 && i <= 14) ? kLining1Colour : kLining2Colour);
        panel_SetCol[static_cast<std::size_t>(i)] = sw;
    }
}

// Creates edits that hold values rather than take input: the view's rotation, shift, transparency
// and brightness, the plan path, the surface colours, and the picture and memo texts of the
// constructions. The ones used directly are kept in members; the texture edits are created for
// their names alone.
void Tform_Raum::CreateHiddenPage()
{
    TControl *page = ts_HiddenTab;
    THiddenEdits hidden(this, page, 150);
    edit_RotX = hidden("edit_RotX");
    edit_RotY = hidden("edit_RotY");
    edit_TransX = hidden("edit_TransX");
    edit_TransY = hidden("edit_TransY");
    edit_TransZ = hidden("edit_TransZ");
    edit_Transparency = hidden("edit_Transparency");
    edit_Brightness = hidden("edit_Brightness");
    edit_PlanPath = hidden("edit_PlanPath");
    // Three names are given here and the others come from FlankColourEditNames. The counter c runs
    // on from 3 through the second loop, so the order of that list decides which slot of ed_Col a
    // flank colour gets.
    const char *colours[19] = {"ed_Col_SE", "ed_Col_VS1_SE", "ed_Col_VS2_SE"};
    std::size_t c = 0;
    for (; c < 3; ++c)
        ed_Col[c] = hidden(colours[c]);
    for (const std::string &name : FlankColourEditNames())
        ed_Col[c++] = hidden(name);
    // Here the edits are made for the blocks in Construction before CreateConstruction adds the
    // visible controls to the same blocks. The shared suffix gives names such as ed_Img_SE and
    // ed_Memo_F3R2.
    for (int k = 0; k < RaumConstructionCount; ++k) {
        Construction[static_cast<std::size_t>(k)].edImg = hidden("ed_Img_" + RaumConstructionSuffix(k));
        Construction[static_cast<std::size_t>(k)].edMemo = hidden("ed_Memo_" + RaumConstructionSuffix(k));
    }
    for (const std::string &name : TextureEditNames())
        hidden(name);
}

// Builds one construction in the given parent and stores its controls in Construction[index],
// where 0 is the separating element, 1 to 4 are the flanks in room 1 and 5 to 8 those in room 2.
// Below the type row two alternatives occupy the same place, layers with linings and the
// lightweight grid with picture and memo. Both are created here, so the code that handles the type
// must show one and hide the other.
void Tform_Raum::CreateConstruction(int index, TControl *parent, int left, int top, int width)
{
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    const std::string p = RaumConstructionSuffix(index);
    const bool se = index == 0;
    const bool room2 = index > 4;
    // The type row; for flanks its panel is named after the construction.
    TPanel *row = Create<TPanel>(se ? "panel_Type_SE" : "panel_FlankType" + p, parent, left, top, width, 28);
    row->BevelOuter = bvNone;
    k.panel = row;
    k.editName = Edit(this, se ? "editName_SE" : "editName_" + p, row, 0, 3, 220);
    // Names in room 2 may have 30 characters, those in room 1 and of the separating element 25.
    k.editName->MaxLength = room2 ? 30 : 25;
    k.comboType = TypeCombo(this, se ? "comboTypeSE" : "comboType" + p, row, 226, 3);
    k.btnDB = Button(this, "btn_DB_" + p, row, 432, 3, 80, "");

    int y = top + 32;
    // Three of the eight columns have a width; the other five are zero wide and so not visible,
    // but they still count in column numbers. The next control is placed from the grid's own
    // height, so a grid of another height pushes the lining down without further changes.
    k.grid = Grid(this, "grid_" + p, parent, left, y, {200, 72, 92, 0, 0, 0, 0, 0}, 4);
    y += k.grid->Height + 6;
    // The lining names put the flank and the room digit in another order of parts than the suffix:
    // from F3R2, characters 1 and 3 give 3 and 2, hence grid_F3_VS2 and chk_F3_VS2. This relies on
    // both numbers having a single digit.
    const std::string liningGrid = se ? "grid_SE_VS1" : "grid_F" + p.substr(1, 1) + "_VS" + p.substr(3, 1);
    const std::string liningBox = se ? "chk_VS_SER1" : "chk_F" + p.substr(1, 1) + "_VS" + p.substr(3, 1);
    // The lining's box above its grid, whose value column is headed by the improvement's
    // symbol; the name column takes the block's width, so that catalogue names show whole.
    const int nameWidth = width - kLiningValueWidth - 8;
    k.chkVS = Check(this, liningBox, parent, left, y, nameWidth);
    k.gridVS = Grid(this, liningGrid, parent, left, y + 22, {nameWidth, kLiningValueWidth, 0, 0, 0}, 2);
    y += 22 + k.gridVS->Height + 6;
    // The separating element can have a lining on each side, so it gets a second box and grid.
    // They are stored twice, in form members and in the block, and both must point to the same
    // controls. The flanks get no chkVS2 or gridVS2 here.
    if (se) {
        chk_VS_SER2 = Check(this, "chk_VS_SER2", parent, left, y, nameWidth);
        grid_SE_VS2 = Grid(this, "grid_SE_VS2", parent, left, y + 22, {nameWidth, kLiningValueWidth, 0, 0, 0}, 2);
        k.chkVS2 = chk_VS_SER2;
        k.gridVS2 = grid_SE_VS2;
        y += 22 + grid_SE_VS2->Height + 6;
    }
    // The lightweight block is shown instead of the layers and linings, in their place.
    y = top + 32;
    k.gridLeicht = Grid(this, se ? "grid_SE_leicht" : "grid_" + p + "_leicht", parent, left, y, {90, 80, 80}, 2);
    y += k.gridLeicht->Height + 6;
    k.img = Create<TImage>("img_" + p, parent, left, y, 94, 119);
    k.img->Visible = false;
    // The memo stands six pixels behind the 94 pixel picture and ends 28 before the block's right
    // edge, which leaves the 24 pixel clear button a gap of 4. For the separating element, with a
    // width of 524, the memo is 396 wide.
    k.memo = Create<TMemo>("memo_" + p, parent, left + 100, y, width - 128, 119);
    k.memo->ScrollBars = ssVertical;
    k.btnClear =
        Button(this, se ? "btn_ClearSE_leicht" : "btn_Clear_" + p + "leicht", parent, left + width - 24, y, 24, "X");
    k.btnClear->Flat = true;
    k.btnClear->Hint = "Hint_ClearLWC";
}

// One row of a value the user may override: a box with its caption and an edit of 70 pixels behind
// it. The edit is returned, and the box is written to the last argument unless that is null, so
// callers that find the box by name can leave it out. The row ends at left + labelWidth + 74,
// which is where callers start whatever follows.
TEdit *Tform_Raum::UserValueRow(TControl *parent, const std::string &chk, const std::string &edit, int left, int top,
                                int labelWidth, TCheckBox **box)
{
    TCheckBox *b = Check(this, chk, parent, left, top, labelWidth);
    if (box)
        *box = b;
    return Edit(this, edit, parent, left + labelWidth + 4, top - 1, 70);
}

// Puts the construction in the left column and the impact block, the area and the results in the
// right one, at x = 550. The controls of the result rows go into Construction[0], the same block
// that CreateConstruction has just filled.
void Tform_Raum::CreateSeparatingPage()
{
    TControl *page = ts_SepElement;
    TPanel *cons = Box(this, "panel_General_SE", page, 4, 4, 540, 480);
    CreateConstruction(0, cons, 8, 24, 524);
    TConstructionBlock &se = Construction[0];

    panel_TSS1 = Frame(this, "panel_TSS1", page, kImpactBlockLeft, kImpactBlockTop, 510, 84);
    Label(this, "lb_TSS", panel_TSS1, 8, 4, 494);
    chk_VS_DLw = Check(this, "chk_VS_DLw", panel_TSS1, 8, 26, 494);
    Label(this, "lb_SE_DLw", panel_TSS1, 8, 56, 60, "ΔLw");
    edit_SE_DLw = Edit(this, "edit_SE_DLw", panel_TSS1, 72, 54);
    Label(this, "lb_DLw_a", panel_TSS1, 146, 56, 20, "dB");
    // Shown with their edit only where CI is part of the rating.
    Label(this, "lb_CI_SEa", panel_TSS1, 172, 56, 16, "CI");
    Subscript(Label(this, "lb_CI_SEb", panel_TSS1, 188, 56, 12, "Δ"));
    edit_SE_CID = Edit(this, "edit_SE_CID", panel_TSS1, 236, 54);
    Label(this, "lb_DLw_c", panel_TSS1, 310, 56, 20, "dB");
    Label(this, "lb_CID_Used", panel_TSS1, 334, 56, 150);

    TPanel *geo = Box(this, "panel_Geometry_SE", page, 550, 92, 510, 100);
    chk_Area_SE = Check(this, "chk_Area_SE", geo, 8, 26, 260);
    edit_Area_SE = Edit(this, "edit_Area_SE", geo, 272, 25, 80);
    lb_Area_SE = Label(this, "lb_Area_SE", geo, 360, 28, 142);
    lb_Warning_SEarea = Label(this, "lb_Warning_SEarea", geo, 8, 54, 494);
    lb_Warning_SEarea->Font->Color = clRed;
    // Hidden until there is something to warn about; its row at 54 stays free for it, so showing
    // it moves nothing.
    lb_Warning_SEarea->Visible = false;

    TPanel *res = Box(this, "panel_Results_SE", page, 550, 196, 510, 222);
    const int lw = 150;
    se.editM = UserValueRow(res, "chk_m_SE", "edit_m_SE", 8, 26, lw, &se.chkM);
    Label(this, "lb_SE_m", res, 8 + lw + 80, 28, 120);
    // Unlike the first row, this one keeps no pointer to its box. The caption loop at the end of
    // the method therefore fetches it by name.
    edit_K_SE = UserValueRow(res, "chk_K_SE", "edit_K_SE", 8, 52, lw);
    // Behind the direct path and its improvement the spectrum term they hold.
    constexpr int kTerm = 8 + lw + 78;
    UserValueRow(res, "chk_RDd_SE", "edit_RDd_SE", 8, 78, lw);
    Label(this, "lb_CCtr_SE_b", res, kTerm, 80, 40)->Visible = false;
    se.editRw = UserValueRow(res, "chk_Rs_SE", "edit_Rs_SE", 8, 104, lw, &se.chkRw);
    // One place for the term edit: C or Ctr, whichever the rating holds, named behind it.
    se.editC = Edit(this, "edit_C_SE", res, kTerm, 103);
    // Lies exactly over edit_C_SE, so one of the two must be hidden whenever the other is shown.
    se.editCtr = Edit(this, "edit_CTR_SE", res, kTerm, 103);
    Label(this, "lb_SE_CCtr", res, kTerm + 74, 106, 50)->Visible = false;
    UserValueRow(res, "chk_dRDd_SE", "edit_dRDd_SE", 8, 130, lw);
    Label(this, "lb_CCtr_SE_a", res, kTerm, 132, 40)->Visible = false;
    UserValueRow(res, "chk_Lnweq", "edit_Lnweq", 8, 156, lw);
    Label(this, "lb_DLw_e", res, kTerm - 2, 158, 10, "+");
    Label(this, "lb_CI", res, kTerm + 10, 158, 16, "CI");
    Edit(this, "edit_CI", res, kTerm + 28, 155);
    Label(this, "lb_CI_Used", res, kTerm + 106, 158, 136);
    Label(this, "lb_SE", res, 8, 184, 494);
    // The unit stands behind the edit, as on the flank pages.
    se.chkM->Caption = "m'";
    // std::pair deduces plain character pointers from the literals, so entries with texts of
    // different lengths have the same type and can stand in one list. The captions are set through
    // the names, so every name here must match a box created above.
    for (auto [box, text] : {std::pair{"chk_K_SE", "K [dB]"}, std::pair{"chk_RDd_SE", "RDd,w [dB]"},
                             std::pair{"chk_Rs_SE", "Rw / C / Ctr [dB]"}, std::pair{"chk_dRDd_SE", "ΔRDd,w [dB]"},
                             std::pair{"chk_Lnweq", "Ln,w,eq [dB]"}})
        ControlNamed<TCheckBox>(box)->Caption = text;
}

// Builds both pages of flank n, from 1 to 4: the constructions of its two rooms and the results.
// It fills Flank[n - 1] and the result fields of Construction[n] and Construction[n + 4]. Flank 1
// must come first, since the coupling pictures of the others are copied from it.
void Tform_Raum::CreateFlankPage(int n)
{
    TRaumFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    const std::string d = Digit(n);
    // The switch stays reachable above the flank's pages while they are hidden.
    TPanel *active = Create<TPanel>("panel_ActiveF" + d, f.ts, 0, 0, kPageWidth, 28);
    // The strip takes the top 28 pixels and the page control the rest as client. As the switch is
    // not a child of the page control, hiding the pages leaves it usable.
    active->Align = alTop;
    active->BevelOuter = bvNone;
    Create<TImage>("img_ActiveF" + d, active, 4, 2, 24, 24);
    Label(this, "lb_FlankSwitch_F" + d, active, 32, 7, 700);
    f.pgctrl = Create<TPageControl>("pgctrl_Flank" + d, f.ts, 0, 28, kPageWidth, 532);
    f.pgctrl->Align = alClient;
    f.tsConstruct = Sheet(this, "ts_Flank" + d + "_Construct", f.pgctrl);
    f.tsResult = Sheet(this, "ts_Flank" + d + "_Result", f.pgctrl);

    TControl *page = f.tsConstruct;
    f.panelGeneral = Box(this, "panel_General_F" + d, page, 4, 4, kPageWidth - 12, 104);
    TControl *g = f.panelGeneral;
    f.chkF = Check(this, "chk_F" + d, g, 8, 24, 20);
    // This box starts disabled, so here it shows the flank's state and cannot be used to change
    // it.
    f.chkF->Enabled = false;
    Label(this, "lb_ActiveF" + d, g, 32, 26, 200);
    f.chkX = Check(this, "chk_XStoss_F" + d, g, 8, 50, 224);
    f.chkX->Hint = "Hint_X";
    f.chkX->ShowHint = true;
    CreateCouplingChoice(n, g);

    for (int r = 1; r <= 2; ++r) {
        const int left = r == 1 ? 4 : 536;
        // Flank 3 in room 2 gets 3 + 4 = 7, which RaumConstructionSuffix turns into F3R2. The
        // columns start at 4 and 536 and are 524 wide, so eight pixels stay free between them.
        const int index = n + (r == 1 ? 0 : 4);
        TPanel *column = Create<TPanel>("panel_Room" + Digit(r) + "_F" + d, page, left, 112, 524, 404);
        column->BevelOuter = bvNone;
        Heading(this, "panel_F" + d + "R" + Digit(r), column, 0, 0, 336);
        if (r == 2)
            f.chkIdentical = Check(this, "chk_Identical_f" + d, column, 4, 21, 500);
        if (r == 2 && n == 4) {
            // Flank 4's room-2 construction has a container of its own, hidden while it is
            // identical, where the impact block of rooms beside each other then stands.
            TPanel *own = Create<TPanel>("panel_f4", column, 0, 45, 524, 359);
            own->BevelOuter = bvNone;
            CreateConstruction(index, own, 4, 0, 516);
        } else {
            // The construction starts at 45 to leave room for the heading and, in room 2, for the
            // identical box at 21. In the branch above, the container itself stands at 45 and the
            // construction at 0, so flank 4 lines up with the others.
            CreateConstruction(index, column, 4, 45, 516);
        }
    }

    page = f.tsResult;
    f.panelGeometry = Box(this, "panel_Geometry_F" + d, page, 4, 4, 440, 110);
    const int lw = 250;
    f.editAreaR1 =
        UserValueRow(f.panelGeometry, "chk_Area_F" + d + "R1", "edit_Area_F" + d + "R1", 8, 26, lw, &f.chkAreaR1);
    f.editAreaR2 =
        UserValueRow(f.panelGeometry, "chk_Area_F" + d + "R2", "edit_Area_F" + d + "R2", 8, 54, lw, &f.chkAreaR2);
    f.editL = UserValueRow(f.panelGeometry, "chk_L_F" + d, "edit_L_F" + d, 8, 82, lw, &f.chkL);
    // Each label starts at the left edge of its edit and runs to the right border: with the edit
    // at 8 + 250 + 4 = 262 it is 440 - 8 - 262 = 170 wide. Label and edit thus share a place, and
    // one of them has to be hidden while the other is shown. The pointer in the tuple lets the
    // loop store the label in the flank.
    for (auto [label, edit, name] :
         {std::tuple{&f.lbAreaR1, f.editAreaR1, "lb_Area_F" + d + "R1"},
          std::tuple{&f.lbAreaR2, f.editAreaR2, "lb_Area_F" + d + "R2"}, std::tuple{&f.lbL, f.editL, "lb_L_F" + d}})
        *label = Label(this, name, f.panelGeometry, edit->Left, edit->Top + 3, 440 - 8 - edit->Left);

    Create<TImage>("img_Path_F" + d, page, 460, 8, 80, 80);
    f.panelResults = Box(this, "panel_Results_F" + d, page, 4, 118, 700, 356);
    TControl *res = f.panelResults;
    // Each construction: its heading, the value row and a two-line hint below.
    for (int r = 1; r <= 2; ++r) {
        TConstructionBlock &k = Construction[static_cast<std::size_t>(n + (r == 1 ? 0 : 4))];
        const std::string p = "F" + d + "R" + Digit(r);
        // The two constructions stand at 26 and 110. Inside a block the value row is 20 below the
        // heading and the hint 44 below it, 32 high, so a block uses 76 of its 84 pixels.
        const int y = 26 + (r - 1) * 84;
        Label(this, "lb_Sum" + p, res, 8, y, 300);
        k.editM = UserValueRow(res, "chk_m_" + p, "edit_m_" + p, 8, y + 20, 80, &k.chkM);
        Label(this, "lb_m_" + p, res, 168, y + 22, 80);
        k.editRw = UserValueRow(res, "chk_R_" + p, "edit_R_" + p, 256, y + 20, 120, &k.chkRw);
        // A lightweight construction has Dn,f,w values in place of its own Rw.
        TPanel *dnfw = Create<TPanel>("panel_Dnfw" + p, res, 256, y + 20, 120, 20);
        dnfw->BevelOuter = bvNone;
        // The panel covers the 120 pixels of the Rw box but not its edit, which begins at 256 +
        // 120 + 4 = 380. When it is shown, the box beneath has to be hidden, while the edit can
        // keep its place.
        dnfw->Visible = false;
        Label(this, "lb_Dnfw_" + p, dnfw, 0, 2, 52, "Dn,f,w");
        Label(this, "lb_Dnfw_CCtr" + p, dnfw, 54, 2, 50)->Visible = false;
        // One place for the term edit: C or Ctr, whichever the rating holds, named behind it.
        k.editC = Edit(this, "edit_C_" + p, res, 456, y + 19);
        k.editCtr = Edit(this, "edit_CTR_" + p, res, 456, y + 19);
        Label(this, "lb_CCtr_F" + d + (r == 1 ? "a" : "b"), res, 530, y + 22, 50)->Visible = false;
        k.chkM->Caption = "m'";
        k.chkRw->Caption = "Rw / C / Ctr";
        TLabel *hint = Label(this, "lb_" + p, res, 8, y + 44, 684);
        hint->WordWrap = true;
        hint->Height = 32;
    }
    // The paths Ff, Fd, Df: R, ΔR and K each with its user box; behind R and ΔR the
    // spectrum term they hold (b, d, f and a, c, e).
    const char *paths[3] = {"Ff", "Fd", "Df"};
    // The rows stand at 194, 222 and 250, and within a row R, ΔR and K follow each other with a
    // pitch of 180. A box of 70, a gap of 4 and an edit of 70 end at x + 144, so the term label of
    // 32 pixels at x + 146 just fits before the next group.
    for (int i = 0; i < 3; ++i) {
        const int y = 194 + i * 28;
        const std::string pth = paths[i];
        Label(this, "lb_Path" + pth + "_F" + d, res, 8, y + 2, 150);
        int x = 160;
        for (const char *q : {"R", "dR", "K"}) {
            // The box is needed here only for its caption. The text of q is compared through
            // std::string, because comparing two character pointers would compare addresses. For
            // the path Fd, R gives the letter a + 2 + 1 = d and ΔR gives c.
            TCheckBox *b = nullptr;
            UserValueRow(res, "chk_F" + d + "_" + q + pth, "edit_F" + d + "_" + q + pth, x, y, 70, &b);
            b->Caption = std::string(q == std::string("dR") ? "ΔR" : q) + pth;
            if (q != std::string("K"))
                Label(this, "lb_CCtr_F" + d + "_" + char('a' + 2 * i + (q == std::string("R") ? 1 : 0)), res, x + 146,
                      y + 2, 32)
                    ->Visible = false;
            x += 180;
        }
    }
    Label(this, "lb_PathSumFfDf_F" + d, res, 8, 280, 150);
    TCheckBox *sum = nullptr;
    UserValueRow(res, "chk_F" + d + "_R", "edit_F" + d + "_R", 160, 278, 70, &sum);
    sum->Caption = "R";
    // The letter g continues the sequence a to f of the path rows, and x = 306 is again 146 behind
    // the start of the row.
    Label(this, "lb_CCtr_F" + d + "_g", res, 306, 280, 32)->Visible = false;
    // The junction's kind and its correction.
    Label(this, "lb_StossTypF" + d, res, 350, 280, 150);
    Label(this, "lb_DKij_F" + d, res, 504, 280, 180);
    // The junction correction, shown when the masonry check asks for it, and its remark.
    TPanel *dkij = Create<TPanel>("panel_DeltaKij_F" + d, res, 4, 304, 300, 22);
    dkij->BevelOuter = bvNone;
    dkij->Visible = false;
    Check(this, "chk_CalcDKij_F" + d, dkij, 4, 1, 290)->Caption = "ΔKij";
    TLabel *butt = Label(this, "lb_StumpfStoss_F" + d, res, 440, 300, 252);
    butt->WordWrap = true;
    butt->Height = 50;
    butt->Visible = false;
    // The box has only the width of its tick; the text is a label of its own beside it, so hiding
    // or changing one does not touch the other.
    Check(this, "chk_StumpfStoss_F" + d, res, 8, 330, 20);
    Label(this, "lb_AnbindungSS_F" + d, res, 32, 332, 400);

    f.chart = Create<TChart>("Chart_F" + d, page, 710, 4, 348, 400);
    // One bar per path in four equal bands: Df, Fd, Ff and, on top, the direct path.
    TChartModel &m = f.chart->Model;
    for (int s = 0; s < 4; ++s)
        m.AddSeries(TSeriesKind::HorizBar, "", s == 3 ? kDirectPathColour : kFlankPathColour);
    // With the axis fixed from 0 to 6, each of the four equal bands is 1.5 units high. Code that
    // places the bars or their names has to use the same range.
    m.LeftAxis.SetMinMax(0, 6);
    m.LeftAxis.Grid = false;
    // The chart names every bar beside it (its left axis); these labels under it stay hidden.
    for (int i = 0; i < 3; ++i)
        Label(this, "lb_Path" + std::string(paths[i]) + "_ChartF" + d, page, 710 + 116 * i, 408, 112)->Visible = false;
}

// Lays out the choice of coupling for flank n inside one panel, so that hiding this panel takes
// the junction picture, the choices, the legend and the improvement away together. The choices are
// indexed from 0 in the flank's arrays and numbered from 1 in names, files and hints.
void Tform_Raum::CreateCouplingChoice(int n, TControl *parent)
{
    TRaumFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    const std::string d = Digit(n);
    f.panelCoupling = Create<TPanel>("panel_CouplingF" + d, parent, 236, 21, 812, 80);
    f.panelCoupling->BevelOuter = bvNone;
    TControl *p = f.panelCoupling;
    // The junction picture belongs to the coupling, so that it leaves with the locked choice.
    Create<TImage>("img_F" + d, p, 0, 0, 80, 80);
    constexpr int kPitch = 44;
    constexpr int kChoices = 88;
    // The choices start behind the 80 pixel junction picture with a pitch of 44; the third, b = 2,
    // stands at 88 + 88 = 176. The mark, the picture and the button are stored under the same
    // index, so one index identifies all three.
    for (std::size_t b = 0; b < f.rbCoupling.size(); ++b) {
        const std::string k = Digit(static_cast<int>(b) + 1);
        const int x = kChoices + static_cast<int>(b) * kPitch;
        // The hover mark carries the picture and shows as its frame.
        TShape *mark = Create<TShape>("shape_F" + d + "Coupling_" + k, p, x, 0, 40, 36);
        mark->Pen->Style = psClear;
        f.shapeCoupling[b] = mark;
        // The picture is a child of the mark, so its place is relative to it: an inset of 4 at the
        // sides and 2 at top and bottom leaves the edge on which the hover frame can show.
        TImage *img = Create<TImage>("img_F" + d + "Coupling_" + k, mark, 4, 2, 32, 32);
        img->Stretch = true;
        img->Proportional = true;
        // Without mouse tracking, move events arrive only while a button is held down, and
        // hovering could not be noticed.
        img->setMouseTracking(true);
        // The files are read once, for flank 1, and the other flanks take the pictures from there.
        // If a file cannot be loaded, the picture is left empty and the choice still works through
        // its radio button; the later flanks then copy the empty picture.
        if (n == 1) {
            try {
                img->Picture->LoadFromFile(ProgramFile("Images/Junctions/Coupling" + k + ".png"));
            } catch (const std::exception &) {
                img->Picture->Clear();
            }
        } else {
            img->Picture->Assign(Flank[0].imgCoupling[b]->Picture);
        }
        f.imgCoupling[b] = img;
        f.rbCoupling[b] = Create<TRadioButton>("rb_F" + d + "Coupling_" + k, p, x + 12, 36, 20, 18);
        // The picture and its button get the same hint, so the explanation appears over either.
        // The casts give both entries the common type that the list needs.
        for (TControl *c : {static_cast<TControl *>(img), static_cast<TControl *>(f.rbCoupling[b])}) {
            c->Hint = "Hint_Coupling" + k;
            c->ShowHint = true;
        }
    }
    // The legend in the pictures' colours: a decoupled element, the separating element.
    const int legend = kChoices + 5 * kPitch + 4;
    Create<TPanel>("panel_F" + d + "_Coup_Leg_a", p, legend, 6, 12, 12)->Color = RGBColor(0, 140, 210);
    Label(this, "lb_F" + d + "_Coup_Leg_a", p, legend + 16, 4, 256);
    Create<TPanel>("panel_F" + d + "_Coup_Leg_b", p, legend, 30, 12, 12)->Color = RGBColor(90, 90, 90);
    Label(this, "lb_F" + d + "_Coup_Leg_b", p, legend + 16, 28, 256);
    // The improvement under the pictures' buttons, beside the junction picture.
    f.chkCoupD = Check(this, "chk_F" + d + "_CoupD", p, kChoices, 58, 210);
    f.editCoupD = Edit(this, "edit_F" + d + "_CoupD", p, kChoices + 214, 57, 56);
    Label(this, "lb_F" + d + "_Coup_Db", p, kChoices + 274, 60, 34, "[dB]");
}

// Builds the summary and the judgment page. On the summary the left column, x = 4 to 520, holds
// the ratings, and the right one, from 530, the graphic, the airborne paths in detail, the
// calculation choices and the report settings.
void Tform_Raum::CreateResultsPage()
{
    pgctrl_Results = Create<TPageControl>("pgctrl_Results", ts_Results, 0, 0, kPageWidth, 560);
    pgctrl_Results->Align = alClient;
    ts_Summary = Sheet(this, "ts_Summary", pgctrl_Results);
    ts_Judgment = Sheet(this, "ts_Judgment", pgctrl_Results);

    TControl *page = ts_Summary;
    TPanel *airborneHeading = Heading(this, "panel_ResultsHeaderLSa", page, 4, 4, 516);
    TPanel *switcher = Create<TPanel>("panel_GrafikFlank_LS", airborneHeading, 492, 1, 22, 16);
    switcher->BevelOuter = bvNone;
    switcher->Color = clBtnFace;
    switcher->Cursor = crHandPoint;
    switcher->Hint = "HintGrafResultsFlanks";
    switcher->ShowHint = true;
    const struct {
        const char *Name;
        int Height;
    } bars[] = {{"Panel71", 12}, {"Panel72", 7}, {"Panel73", 10}, {"Panel75", 5}, {"Panel76", 14}, {"Panel77", 9}};
    int x = 2;
    // The bars have different heights but a common foot: the top is 15 minus the height, so the
    // bar of 12 starts at 3. Two pixels of width and a pitch of 3 put the six bars between 2 and
    // 19 of the 22 pixels.
    for (const auto &bar : bars) {
        TPanel *b = Create<TPanel>(bar.Name, switcher, x, 15 - bar.Height, 2, bar.Height);
        b->BevelOuter = bvNone;
        b->Color = RGBColor(60, 90, 160);
        x += 3;
    }
    // The airborne ratings, each caption followed by what the value holds besides the
    // rating (its spectrum term, minus the safety term) and the value in one column.
    TPanel *airborne = Create<TPanel>("panel_Result_left", page, 4, 24, 516, 122);
    airborne->BevelOuter = bvNone;
    Label(this, "lb_Results1", airborne, 4, 2, 236);
    Label(this, "lb_CCtr_Res_a", airborne, 240, 2, 50);
    Subscript(Label(this, "lb_uprog_Rw", airborne, 290, 2, 24, "prog"));
    // The Dn,w row: shown while a small separating element is judged by Dn,w.
    TPanel *dnw = Create<TPanel>("panel_Dnw", airborne, 0, 22, 516, 20);
    dnw->BevelOuter = bvNone;
    // The row from 22 to 42 is kept free for this panel between the first rating and lb_Results3,
    // so it can be shown without moving its neighbours.
    dnw->Visible = false;
    Label(this, "lb_Results2", dnw, 4, 0, 236);
    Label(this, "lb_CCtr_Res_Dntw", dnw, 240, 0, 50);
    Subscript(Label(this, "lb_uprog_Dnw", dnw, 290, 0, 24, "prog"));
    Label(this, "lb_Results3", airborne, 4, 42, 300);
    // Two rows at 62 and 82, one for each direction between the rooms. The names do not follow one
    // pattern, lbl_DnTw12 and lb_CCtr_Res_h for the first and lbl_DnTw21 and lb_CCtr_Res_i for the
    // second, so they are chosen instead of composed.
    for (int r = 1; r <= 2; ++r) {
        const int y = 42 + r * 20;
        Label(this, r == 1 ? "lbl_DnTw12" : "lbl_DnTw21", airborne, 20, y, 136);
        Label(this, r == 1 ? "lb_CCtr_Res_h" : "lb_CCtr_Res_i", airborne, 160, y, 50);
        Subscript(Label(this, "lb_uprog_DnTw" + Digit(r), airborne, 210, y, 24, "prog"));
    }
    // SIA 181 airborne values, shown under that standard with R'w + C.
    TPanel *sia1 = Create<TPanel>("panel_Schweiz1", airborne, 0, 102, 516, 20);
    sia1->BevelOuter = bvNone;
    Label(this, "lb_VolKorr1", sia1, 4, 0, 150);
    Label(this, "lb_Cv1", sia1, 158, 0, 50);
    Label(this, "lb_Sia_Ditot", sia1, 220, 0, 50, "Di,tot");
    Label(this, "lb_Ditot", sia1, 274, 0, 50);
    Label(this, "lb_Sia_Did", sia1, 336, 0, 50, "Di,d");
    Label(this, "lb_Did", sia1, 390, 0, 50);
    Heading(this, "panel_ResultsHeaderTS", page, 4, 146, 516);
    // The impact results: the paths of the detailed method under their heading (name, symbol,
    // level; flank 4 beside each other also Ff), the correction K of the simplified method,
    // the levels and, beside them, the detailed method's panels. LayImpactResults places them.
    TPanel *impact = Create<TPanel>("panel_Result_right", page, 4, 166, 516, 236);
    impact->BevelOuter = bvNone;
    Label(this, "lb_Flanktransmission", impact, 4, 0, 300);
    // Creates one path row from its names: the path's text, an L with its subscript and the
    // level's edit. The name of the L label comes from the index name without its first three
    // characters, so lb_IndexTS_Dd_SE gives lb_L_IndexTS_Dd_SE; an index name must therefore begin
    // with lb_.
    auto pathRow = [&](const std::string &path, const std::string &index, const std::string &edit, int y,
                       const std::string &symbol) {
        Label(this, path, impact, 4, y, 222);
        Label(this, "lb_L_" + index.substr(3), impact, 228, y, 10, "L");
        Subscript(Label(this, index, impact, 238, y, 58, symbol));
        Create<TEdit>(edit, impact, 300, y, 60, 20);
    };
    pathRow("lb_PathTS_Dd_SE", "lb_IndexTS_Dd_SE", "edit_LnDdw", 20, "n,Dd,w");
    // The flanks fill the rows at 40, 60, 80 and 100, between the direct path at 20 and the
    // additional path of flank 4 at 120. Flank 4 is marked Fd where the first three are marked Df.
    for (int n = 1; n <= 4; ++n)
        pathRow("lb_PathTS_DfFd_F" + Digit(n), "lb_IndexTS_DfFd_F" + Digit(n), "edit_TS_DfFd_F" + Digit(n), 20 + n * 20,
                n == 4 ? "n,Fd,w" : "n,Df,w");
    pathRow("lb_PathTS_Ff_F4", "lb_IndexTS_Ff_F4", "edit_TS_Ff_F4", 120, "n,Ff,w");
    // The correction K of the simplified impact method; the detailed method has none.
    TPanel *k = Create<TPanel>("panel_K", impact, 0, 0, 516, 24);
    k->BevelOuter = bvNone;
    chk_K_TSS = Check(this, "chk_K_TSS", k, 4, 2, 160);
    TLabel *indexT = Subscript(Label(this, "lb_indexT", k, 100, 4, 12, "T"));
    indexT->Height = 14;
    indexT->Visible = false;
    Edit(this, "edit_K_TSS", k, 168, 1);
    Label(this, "lb_KT", k, 244, 4, 268)->Visible = false;
    // The impact levels; the detailed method's panels stand beside them, so they keep their place.
    TPanel *levels = Create<TPanel>("panel_Lnw", impact, 0, 26, 304, 38);
    levels->BevelOuter = bvNone;
    Label(this, "lb__Lnw", levels, 4, 0, 236);
    Label(this, "lb_CI_a", levels, 190, 0, 50);
    Subscript(Label(this, "lb_uprog_Lnw", levels, 240, 0, 24, "prog"));
    Label(this, "lb__LnTw", levels, 4, 20, 236);
    Label(this, "lb_CI_b", levels, 190, 20, 50);
    Subscript(Label(this, "lb_uprog_LnTw", levels, 240, 20, 24, "prog"));
    int y = 150;
    // Four lines of 16 pixels at 150, 168, 186 and 204. They begin at x = 316, to the right of the
    // 304 pixel levels panel, so both can be visible together.
    for (const char *name :
         {"panel_Lnw_DIN12354", "panel_Lnw_DIN12354a", "panel_Lnw_DIN12354b", "panel_Lnw_DIN12354c"}) {
        Create<TPanel>(name, impact, 316, y, 196, 16)->BevelOuter = bvNone;
        y += 18;
    }
    // SIA 181 impact values, shown under that standard with L'n,w + CI.
    TPanel *sia2 = Create<TPanel>("panel_Schweiz2", impact, 0, 214, 310, 18);
    sia2->BevelOuter = bvNone;
    Label(this, "lb_VolKorr2", sia2, 4, 0, 110);
    Label(this, "lb_Cv2", sia2, 118, 0, 50);
    Label(this, "lb_Sia_Ltot", sia2, 172, 0, 36, "L'tot");
    Label(this, "lb_Ltot", sia2, 208, 0, 44);
    Label(this, "lb_Sia_Ld", sia2, 256, 0, 24, "L'd");
    Label(this, "lb_Ld", sia2, 280, 0, 30);
    Create<TRadioButton>("rb_ResultRelativ", page, 8, 404, 200, 20);
    // The two buttons share the page as parent and so exclude each other; absolute values are the
    // starting choice.
    Create<TRadioButton>("rb_ResultAbsolut", page, 216, 404, 200, 20)->Checked = true;
    // The two margins, each box for an own value beside the value in force.
    chk_VHM_LS = Check(this, "chk_VHM_LS", page, 8, 428, 300);
    Edit(this, "edit_VHM_LS", page, 312, 427, 50);
    Check(this, "chk_VHM_TS", page, 8, 452, 300);
    Edit(this, "edit_VHM_TS", page, 312, 451, 50);
    Check(this, "chk_calcLnwDIN12354", page, 8, 476, 508);
    // With a spectrum term and a lining: the term belongs to the construction without it.
    TLabel *footnote = Label(this, "lb_RemFootNote2", page, 8, 500, 508);
    footnote->WordWrap = true;
    footnote->Height = 32;
    // The report settings below the rating choices.
    Label(this, "lb_ReportSettings", page, 530, 420, 300)->Font->Style = TFontStyles() << fsBold;
    Check(this, "chk_Rep_Rw", page, 530, 440, 250);
    Check(this, "chk_ReportRwDetail", page, 786, 440, 270);
    Check(this, "chk_Rep_Lnw", page, 530, 462, 250);
    // The DnT,w note is two lines: its box on a row of its own.
    Check(this, "chk_Rep_DnTw", page, 530, 484, 20);
    TLabel *dnTwNote = Label(this, "lb_Rep_DnTw", page, 550, 486, 506);
    dnTwNote->WordWrap = true;
    dnTwNote->Height = 32;
    // The flank-result graphic, which the small bar picture in the airborne heading switches; one of
    // its two charts is shown: per cent or, as at the start, dB.
    TPanel *flankGraphic = Create<TPanel>("panel_ResLSb", page, 530, 4, 526, 150);
    flankGraphic->BevelOuter = bvNone;
    Create<TChart>("Chart_Results1", flankGraphic, 0, 0, 526, 150)->Visible = false;
    Create<TChart>("Chart_Results2", flankGraphic, 0, 0, 526, 150);
    // Under the chart, the airborne paths in detail (R'w on top) and the room volumes.
    Heading(this, "panel_ResultsHeaderLSb", page, 530, 154, 526);
    Label(this, "lb_dB", page, 540, 176, 60);
    // The table begins with flank 4 and ends with R'w, while the display runs the other way. Both
    // loops count k down from 5, which puts R'w at y = 196 and flank 4 at 296, and both use 5 - k
    // as the row, so value and term stay on one line. The term letters run from b for R'w to g for
    // flank 4.
    const char *const rows[6][2] = {{"lb_UnitR4", "lb_F4_R"}, {"lb_UnitR3", "lb_F3_R"}, {"lb_UnitR2", "lb_F2_R"},
                                    {"lb_UnitR1", "lb_F1_R"}, {"lb_UnitRd", "lb__Rd"},  {"lb_UnitRw", "lb__Rw"}};
    for (int k = 5; k >= 0; --k) {
        const int y = 196 + (5 - k) * 20;
        Label(this, rows[k][0], page, 540, y, 160);
        Label(this, rows[k][1], page, 704, y, 60);
    }
    // Behind each path value the spectrum term it holds.
    for (int k = 5; k >= 0; --k)
        Label(this, std::string("lb_CCtr_Res_") + char('b' + 5 - k), page, 766, 196 + (5 - k) * 20, 40)->Visible =
            false;
    Label(this, "lb_Room1", page, 810, 196, 246);
    Label(this, "lb_Room2", page, 810, 216, 246);
    rg_calcRwCCtr = Create<TRadioGroup>("rg_calcRwCCtr", page, 530, 316, 258, 96);
    rg_calcLnwCI = Create<TRadioGroup>("rg_calcLnwCI", page, 794, 316, 262, 72);

    // From here on page means the judgment sheet; controls for the summary have to be created
    // above this line.
    page = ts_Judgment;
    Heading(this, "panel_ResultsHeaderDIN1", page, 4, 4, 580);
    rg_BuildingType = Create<TRadioGroup>("rg_BuildingType", page, 8, 24, 576, 130);
    combo_BauteilType = Create<TComboBox>("combo_BauteilType", page, 8, 158, 576, 22);
    combo_BauteilType->Style = csDropDownList;
    Heading(this, "panel_ResultsHeaderDIN2", page, 4, 186, 580);
    // The airborne evaluation has three value columns, at x = 196, 310 and 424, and the impact
    // evaluation below uses the same ones. The third is the user's own, with a panel at 422 under
    // its edit in both parts.
    Label(this, "lb_Evaluation_DIN_LS", page, 196, 206, 110);
    Label(this, "lb_Evaluation_Maker_LS", page, 310, 206, 110);
    Check(this, "chk_Evaluation_Maker_LS", page, 424, 206, 160);
    Label(this, "lb_Evaluation_Rw", page, 8, 230, 90);
    Label(this, "lb_Evaluation_Dnw", page, 8, 252, 90);
    Label(this, "lb_erfRw_Dnw_a", page, 196, 230, 70);
    Label(this, "lb_empfRw_Dnw_a", page, 310, 230, 70);
    Edit(this, "edit_Evaluation_User_LS", page, 424, 228, 160);
    // The own recommendation's value, kind, verdict and symbol, shown while it is switched on.
    TPanel *ownLS = Create<TPanel>("panel_Rw_User", page, 422, 250, 164, 72);
    ownLS->BevelOuter = bvNone;
    Edit(this, "edit_Res_Rw_User", ownLS, 2, 2, 60);
    TRadioGroup *rwKind = Create<TRadioGroup>("rg_Rw_DnTw", ownLS, 68, 2, 94, 50);
    // The order of the entries sets their ItemIndex: 0 is R'w and 1 is DnT,w. The impact group
    // below follows the same scheme, 0 for L'n,w and 1 for L'nT,w. Neither group gets a selection
    // here.
    rwKind->Items->Add("R'w");
    rwKind->Items->Add("DnT,w");
    Label(this, "lb_RemEvaluation_VHM_LS", page, 8, 276, 300);
    Label(this, "lb_RemEvaluation_Dnw", page, 48, 296, 370);
    Heading(this, "panel_ResultsHeaderDIN3", page, 4, 326, 580);
    Label(this, "lb_Evaluation_DIN_TS", page, 196, 346, 110);
    Label(this, "lb_Evaluation_Maker_TS", page, 310, 346, 110);
    Check(this, "chk_Evaluation_Maker_TS", page, 424, 346, 160);
    TPanel *lnw = Create<TPanel>("panel_Evaluation_Lnw", page, 4, 360, 188, 36);
    lnw->BevelOuter = bvNone;
    Label(this, "lb_Evaluation_Lnw", lnw, 4, 12, 90);
    Label(this, "lb_zulLnw", page, 196, 372, 110);
    Label(this, "lb_empfLnw", page, 310, 372, 110);
    Edit(this, "edit_Evaluation_User_TS", page, 424, 370, 160);
    TPanel *ownTS = Create<TPanel>("panel_Lnw_User", page, 422, 392, 164, 72);
    ownTS->BevelOuter = bvNone;
    Edit(this, "edit_Res_Lnw_User", ownTS, 2, 2, 60);
    TRadioGroup *lnwKind = Create<TRadioGroup>("rg_Lnw_LnTw", ownTS, 68, 2, 94, 50);
    lnwKind->Items->Add("L'n,w");
    lnwKind->Items->Add("L'nT,w");
    Label(this, "lb_RemEvaluation_VHM_TS", page, 8, 418, 300);
    memo_NoEvalTS = Create<TMemo>("memo_NoEvalTS", page, 8, 448, 410, 56);
    memo_NoEvalTS->ReadOnly = true;
    chart_DIN_LS = Create<TChart>("chart_DIN_LS", page, 590, 4, 466, 212);
    chart_DIN_TS = Create<TChart>("chart_DIN_TS", page, 590, 248, 466, 212);
    CreateEvaluationControls(page);
}

// Sets up the menus for the layer grids and for copying. It runs before any page exists, which
// works because the callbacks capture the form and look up its members only when they are called,
// not now.
void Tform_Raum::CreatePopupMenus()
{
    TLayerMenuOptions layerMenus;
    // The room editor offers the later calcium-silicate sizes as its preset table says.
    layerMenus.CalciumSilicateSizesBeyondFirstLanguage = false;
    layerMenus.HeaderMenu = "Popup_CopyPaste";
    // Runs on a press in a layer grid and records which construction it belongs to. The search
    // goes through Construction in index order and relies on the grid being one of the layer grids
    // stored there.
    layerMenus.Pressed = [this](TStringGrid *grid, int col, int row, bool rightButton) {
        int index = 0;
        while (Construction[static_cast<std::size_t>(index)].grid != grid)
            ++index;
        // The tag outlives the press: the change callback below passes it to AskToClearUserValues,
        // so it must be set before a menu entry takes effect.
        LayerMenuTag = RaumConstructionSuffix(index);
        // A flank press highlights the room it belongs to, so index 6 marks room 2 and unmarks
        // room 1. The separating element belongs to neither side, and a press in it leaves both
        // flags as they were.
        if (index > 0) {
            Room1Highlighted = index <= 4;
            Room2Highlighted = index > 4;
        }
        SetMassiveGridOptions(grid, col, row);
        // Only a right press on the header row chooses the grid for copying and pasting layers;
        // presses elsewhere keep the earlier choice.
        if (rightButton && row == 0)
            MassiveCopyPasteGrid = grid;
    };
    LayerMenus = std::make_unique<TLayerGridMenus>(
        *this,
        [this](TStringGrid *) {
            // The order counts: the question about user values comes first and the refresh last,
            // so the form shows the state after the answer.
            AskToClearUserValues(LayerMenuTag);
            SetModified();
            RefreshForm();
        },
        std::move(layerMenus));
    // The hooks connect the copy menus to the form's handlers. LayersCopied and LiningCopied are
    // functions rather than stored values, so the menus get the state of the copy buffers at the
    // moment they ask and not the state at creation.
    TCopyMenuHooks copy;
    copy.CopyLayers = [this](TObject *s) { mi_GridMassiveCopyClick(s); };
    copy.PasteLayers = [this](TObject *s) { mi_GridMassivePasteClick(s); };
    copy.LayersCopied = [this] { return MassiveCopyBufferFilled; };
    copy.CalculateLining = [this](TObject *s) { mi_Calc_VSClick(s); };
    copy.CopyLining = [this](TObject *s) { mi_Copy_VSClick(s); };
    copy.PasteLining = [this](TObject *s) { mi_Paste_VSClick(s); };
    copy.LiningCopied = [this] { return LiningCopyBufferFilled; };
    copy.LiningTitleShown = false;
    copy.CopyLightweight = [this](TObject *s) { mi_Copy_LeichtClick(s); };
    copy.PasteLightweight = [this](TObject *s) { mi_Paste_LeichtClick(s); };
    CreateCopyMenus(*this, copy);
}

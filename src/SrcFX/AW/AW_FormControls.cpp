// The controls of Tform_AW and their places. Pages are laid out for a window of
// 1076 x 660 pixels (from its left edge 200 on a 1280 x 800 screen); every block has
// its own column or row, so that controls shown at the same time never overlap. A
// construction's massive and lightweight inputs share one place: only one is shown.
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/EditorViewSupport.h"

#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"

using namespace EditorLayout;

namespace {

constexpr int kFormWidth = 1076, kFormHeight = 660;
constexpr int kPageWidth = 1064;
constexpr int kColumn = 440; // width of one construction column
// A flank column holds the identical box, the outer part and the room-side lining.
constexpr int kFlankColumnHeight = 420;

// Builds the flank number inside control names. CreateFlankPage also takes the first character of
// the result to fill a `#` placeholder, which works because flanks run from 1 to 4; a two-digit
// number would lose its second digit there.
std::string Digit(int n) { return std::to_string(n); }

// The names of one construction: the wall (0) or flank n's outer or room-side part.
struct TConstructionNames {
    // NamesOf fills these 19 strings by position in one brace list, so their order here is part of
    // the contract: a string added or moved must be added or moved in all three lists. An empty
    // name means that the construction has no such control; CreateConstruction tests chkVS2 and
    // leicht for that before it builds anything from them.
    std::string name, type, grid, chkVS, gridVS, chkVS2, gridVS2, leicht, img, memo, chkM, editM, chkRw, editRw, editC,
        editCtr, db, suffix, termHeader;
    // Picks the column set of the first lining's grid, 8 or 5. The brace lists in NamesOf stop
    // before it, so the wall and the outer parts keep the 8, and the room-side part sets 5
    // afterwards.
    int vsColumns = 8;
};

// Takes the surface order of the constructions: 0 is the wall, 2n-1 is flank n's outer part and 2n
// its room-side part. The names must stay as they are, since controls are also found by name.
TConstructionNames NamesOf(int index)
{
    TConstructionNames k;
    if (index == 0) {
        k = {"editName_AW",     "comboTypeAW",    "grid_AW",       "chk_VS_AW",      "grid_AW_VS", "chk_VS_AW_Room",
             "grid_AW_VS_Room", "grid_AW_leicht", "img_AW_leicht", "memo_AW_leicht", "chk_m_AW",   "edit_m_AW",
             "chk_Rw_AW",       "edit_Rw_AW",     "edit_C_AW",     "edit_CTR_AW",    "btn_DB_AW",  "AW",
             "lb_SE_CCtr"};
        return k;
    }
    // Integer division maps both parts of a flank to the same number: index 3 gives 4 / 2 = 2 and
    // index 4 gives 5 / 2 = 2, so 3 and 4 are F2 and f2.
    const std::string d = Digit((index + 1) / 2);
    // An outer part has lightweight inputs but no second lining, hence the two empty names in the
    // middle of the list.
    if (index % 2 == 1) {
        k = {"editName_F" + d,
             "combo_AW_F" + d,
             "grid_AW_F" + d,
             "chk_VS_AW_F" + d,
             "grid_VS_AW_F" + d,
             "",
             "",
             "grid_F" + d + "_leicht",
             "img_F" + d + "_leicht",
             "memo_F" + d + "_leicht",
             "chk_m_AW_F" + d,
             "edit_m_AW_F" + d,
             "chk_Rw_AW_F" + d,
             "edit_Rw_AW_F" + d,
             "edit_C_F" + d + "R1",
             "edit_CTR_F" + d + "R1",
             "btn_DB_AW_F" + d,
             "F" + d + "R1",
             "lb_CCtr_F" + d + "a"};
        return k;
    }
    // A room-side part has neither a second lining nor lightweight inputs, so five names are
    // empty. CreateConstruction then builds no grid, picture or memo for it.
    k = {"editName_f" + d + "_inside",
         "combo_Room_f" + d,
         "grid_Room_f" + d,
         "chk_VS_Room_f" + d,
         "grid_VS_Room_f" + d,
         "",
         "",
         "",
         "",
         "",
         "chk_m_Room_f" + d,
         "edit_m_Room_f" + d,
         "chk_Rw_Room_f" + d,
         "edit_Rw_Room_f" + d,
         "edit_C_F" + d + "R2",
         "edit_CTR_F" + d + "R2",
         "btn_DB_Room_f" + d,
         "F" + d + "R2",
         "lb_CCtr_F" + d + "b"};
    k.vsColumns = 5;
    return k;
}

// The panels of a flank construction's blocks (outer part F#, room-side part f#).
struct TFlankPartNames {
    // One name for each block that CreateConstruction opens. With an empty name the block gets no
    // panel and its controls go straight onto the parent, which is how the wall is laid out.
    std::string row, layers, lining, light, values;
};

// Valid for index 1 to 8 only; the wall takes a default-constructed record instead. The empty
// light name of the room side is never opened, because NamesOf gives that side no lightweight grid
// either.
TFlankPartNames FlankPartNamesOf(int index)
{
    const std::string d = Digit((index + 1) / 2);
    if (index % 2 == 1)
        return {"panel_AW_F" + d + "a", "panel_AW_F" + d + "b", "panel_VS_AW_F" + d, "panel_F" + d + "_leicht",
                "panel_Values_F" + d + "R1"};
    return {"panel_Room_f" + d + "a", "panel_Room_f" + d + "b", "panel_VS_Room_f" + d, "", "panel_Values_F" + d + "R2"};
}

// The nineteen colour panels: the nine constructions in surface order, then the ten linings.
const char *const kColourPanels[19] = {
    "panel_SetCol_AW",         "panel_SetCol_AW_F1",      "panel_SetCol_Room_f1",   "panel_SetCol_AW_F2",
    "panel_SetCol_Room_f2",    "panel_SetCol_AW_F3",      "panel_SetCol_Room_f3",   "panel_SetCol_AW_F4",
    "panel_SetCol_Room_f4",    "panel_SetCol_AWVS1",      "panel_SetCol_AWVS2",     "panel_SetCol_VS_AW_F1",
    "panel_SetCol_VS_AW_F2",   "panel_SetCol_VS_AW_F3",   "panel_SetCol_VS_AW_F4",  "panel_SetCol_VS_Room_f1",
    "panel_SetCol_VS_Room_f2", "panel_SetCol_VS_Room_f3", "panel_SetCol_VS_Room_f4"};
// Their colours as designed: wall and outer flanks, room-side flanks, outer and room-side linings.
constexpr TColor kElementColour = 10768896, kRoomColour = 12615808, kLining1Colour = 12369084, kLining2Colour = 35466;

// Follows the order of kColourPanels, so a change in that table must be repeated here. Slots 0 to
// 8 are the constructions, 9 and 10 the wall's linings, 11 to 14 the outer and 15 to 18 the
// room-side linings of the flanks. Slot 4, for example, is f2: even and not 0, so it gets the room
// colour; slot 12 gets the first lining colour.
TColor DesignColour(int slot)
{
    if (slot < 9)
        return slot == 0 || slot % 2 == 1 ? kElementColour : kRoomColour;
    if (slot == 9)
        return 0x838383;
    return slot == 10 || slot >= 15 ? kLining2Colour : kLining1Colour;
}

} // namespace

// Builds the whole control tree once. The sheets come first because each page routine uses its
// sheet as parent, and the page routines fill the Construction and Flank records that later code
// works through.
void Tform_AW::CreateControls()
{
    Name = "form_AW";
    pgctrl_AW = CreatePageFrame("pgctrl_AW", kFormWidth, kFormHeight);
    ts_AW_General = Sheet(this, "ts_AW_General", pgctrl_AW);
    ts_AW = Sheet(this, "ts_AW", pgctrl_AW);
    for (int n = 1; n <= 4; ++n)
        Flank[static_cast<std::size_t>(n - 1)].ts = Sheet(this, "ts_Flank" + Digit(n), pgctrl_AW);
    ts_Results = Sheet(this, "ts_Results", pgctrl_AW);
    ts_HiddenTab = Sheet(this, "ts_HiddenTab", pgctrl_AW);
    ts_CaptureBitmap = Sheet(this, "ts_CaptureBitmap", pgctrl_AW);
    CreateHiddenPage();
    CreateGeneralPage();
    CreateWallPage();
    for (int n = 1; n <= 4; ++n)
        CreateFlankPage(n);
    // Must follow CreateWallPage: the wall's outdoor-level combo box and edit are made in this
    // routine but stand on ts_AW_Elements, which the wall page creates.
    CreateResultsPage();
    CreateResultDisplays();
    CreateGeometryLabels();
    CreatePlanPanel();
    SetHints("UserSetting",
             {"chk_Volume",      "chk_Area_AW",      "chk_m_AW",   "chk_RDd_AW",  "chk_Rw_AW",     "chk_dRDd_AW",
              "chk_Area_AW_F#",  "chk_Area_Room_f#", "chk_L_F#",   "chk_m_AW_F#", "chk_m_Room_f#", "chk_Rw_AW_F#",
              "chk_Rw_Room_f#",  "chk_RDd_F#",       "chk_F#_RFf", "chk_F#_RFd",  "chk_F#_RDf",    "chk_F#_dRFf",
              "chk_F#_dRFd",     "chk_F#_dRDf",      "chk_F#_KFf", "chk_F#_KFd",  "chk_F#_KDf",    "chk_F#_R",
              "chk_m_AW_F#copy", "chk_Rw_AW_F#copy"});
}

// Creates edits that hold values without being shown to the user. Those that code here uses
// directly are kept in members; for the others the returned pointer is dropped, so their name is
// the only way back to them.
void Tform_AW::CreateHiddenPage()
{
    TControl *page = ts_HiddenTab;
    THiddenEdits hidden(this, page, 170);
    edit_RotX = hidden("edit_RotX");
    edit_RotY = hidden("edit_RotY");
    edit_TransX = hidden("edit_TransX");
    edit_TransY = hidden("edit_TransY");
    edit_TransZ = hidden("edit_TransZ");
    hidden("edit_Transparency");
    hidden("edit_Brightness");
    edit_PlanPath = hidden("edit_PlanPath");
    hidden("Edit_AW_Dummy");
    for (const char *name : {"ed_Col_AW", "ed_Col_VS1_AW", "ed_Col_VS2_AW"})
        hidden(name);
    for (const std::string &name : FlankColourEditNames())
        hidden(name);
    const char *constructions[5] = {"AW", "F1", "F2", "F3", "F4"};
    for (int c = 0; c < 5; ++c) {
        // Maps the five names to the wall and the outer parts: c = 0, 1, 2, 3, 4 gives
        // construction 0, 1, 3, 5, 7. These are the same constructions that NamesOf gives a
        // lightweight picture and memo, so the room-side parts get no such edits.
        TConstructionBlock &k = Construction[static_cast<std::size_t>(c == 0 ? 0 : 2 * c - 1)];
        k.edImg = hidden(std::string("ed_Img_") + constructions[c]);
        k.edMemo = hidden(std::string("ed_Memo_") + constructions[c]);
    }
    for (const std::string &name : TextureEditNames())
        hidden(name);
}

// Lays out the room and wall data on the left and the view's settings on the right. It also fills
// the situation buttons of the Flank records, although the flanks' own pages are built later.
void Tform_AW::CreateGeneralPage()
{
    TControl *page = ts_AW_General;
    TPanel *sit = Box(this, "panel_General_AWSit", page, 4, 4, 520, 190);
    panel_General_AWSit = ControlNamed<TPanel>("panel_General_AWSit");
    ed_AWName = Edit(this, "ed_AWName", sit, 8, 26, 504);
    ed_AWName->MaxLength = 300;
    Label(this, "lb_ConnectionType", sit, 8, 54, 504);
    for (int n = 1; n <= 4; ++n) {
        // The rows stand at 76, 98, 120 and 142, below the heading at 54; the label of the highest
        // level takes the next step, 164.
        const int y = 54 + n * 22;
        Label(this, "lb_ConnectionF" + Digit(n), sit, 8, y, 236);
        TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        // Each flank's buttons in a row of their own: radio buttons exclude their siblings.
        TPanel *row = Create<TPanel>("panel_Sit_F" + Digit(n), sit, 248, y, 264, 20);
        row->BevelOuter = bvNone;
        // The position of a button in rbSituation is its situation number, 0 to 3, and both
        // control names end in it. Each pair takes 66 pixels: a picture of 20, then the radio
        // button from 22 to 62, so four pairs fill the row's 264.
        for (int s = 0; s < 4; ++s) {
            auto *picture = Create<TSpeedButton>("btn_AW_F" + Digit(n) + "_" + Digit(s), row, s * 66, 0, 20, 20);
            picture->Flat = true;
            f.rbSituation[static_cast<std::size_t>(s)] =
                Create<TRadioButton>("rb_AW_F" + Digit(n) + "_" + Digit(s), row, s * 66 + 22, 0, 40, 20);
            f.rbSituation[static_cast<std::size_t>(s)]->Caption = Digit(s);
        }
    }
    // The wall carries the highest outdoor level: its label leads to the wall's page.
    Label(this, "lb_AW_maxLPB", sit, 8, 54 + 5 * 22, 504);

    TPanel *room = Box(this, "panel_General_Room", page, 4, 200, 520, 136);
    Label(this, "lb_Room_Name", room, 8, 26, 140);
    edit_NameRoom = Edit(this, "edit_NameRoom", room, 152, 24, 360);
    edit_NameRoom->MaxLength = 30;
    Label(this, "lb_Room_Geometry", room, 8, 56, 140);
    grid_Room = Grid(this, "grid_Room", room, 152, 52, {96, 96, 96}, 2);
    chk_Volume = Check(this, "chk_Volume", room, 8, 104, 140);
    edit_Volume = Edit(this, "edit_Volume", room, 152, 103, 96);

    TPanel *remarks = Box(this, "panel_General_Remarks", page, 4, 342, 520, 248);
    memo_Anm = Create<TMemo>("memo_Anm", remarks, 8, 24, 504, 216);
    memo_Anm->ScrollBars = ssVertical;

    TPanel *view = Box(this, "panel_Grafics", page, 532, 4, 528, 586);
    chk_GraphOptions = Check(this, "chk_GraphOptions", view, 8, 26, 200);
    Check(this, "chk_GrafikOnOff", view, 216, 26, 300);
    chk_TrennBT = Check(this, "chk_TrennBT", view, 8, 50, 200);
    Check(this, "chk_R1_Fall", view, 8, 74, 120);
    Check(this, "chk_R2_Fall", view, 8, 98, 120);
    for (int n = 1; n <= 4; ++n) {
        chk_R1F[static_cast<std::size_t>(n - 1)] = Check(this, "chk_R1F" + Digit(n), view, 132 + (n - 1) * 60, 74, 56);
        chk_R2f[static_cast<std::size_t>(n - 1)] = Check(this, "chk_R2f" + Digit(n), view, 132 + (n - 1) * 60, 98, 56);
    }
    Check(this, "chk_FlankNames", view, 8, 122, 166);
    Check(this, "chk_BorderLinesRoom", view, 178, 122, 166);
    Check(this, "chk_Coordinates", view, 348, 122, 172);
    sb_TransZ_RoomSit = Create<TScrollBar>("sb_TransZ_RoomSit", view, 8, 148, 512, 18);
    // The bar runs symmetrically around 0, so its middle stands for no shift.
    sb_TransZ_RoomSit->Min = -500;
    sb_TransZ_RoomSit->Max = 500;
    // Transparency and brightness of the surfaces, beside the colour panels.
    CreateSurfaceBars(this, view, 316, 176, 72, 72, sb_alpha, sb_Delta);
    // Ten panels to a row, so the second row starts at the wall's second lining. Panel 13, for
    // example, stands at x = 8 + 3 * 30 = 98 and y = 174 + 28 = 202. The first row ends at 8 + 270
    // + 26 = 304, which leaves room for the two bars from 316 on.
    for (int i = 0; i < 19; ++i) {
        panel_SetCol[static_cast<std::size_t>(i)] =
            Create<TPanel>(kColourPanels[i], view, 8 + (i % 10) * 30, 174 + (i / 10) * 28, 26, 24);
        panel_SetCol[static_cast<std::size_t>(i)]->Color = DesignColour(i);
    }
}

// Builds one construction as a column of blocks: name row, layers, lining, lightweight inputs,
// values. The same code serves the wall, whose controls go directly onto the parent, and a flank
// part, whose blocks each get a panel. The parent's width must be set before the call, because the
// block panels copy it.
void Tform_AW::CreateConstruction(int index, TControl *parent, int left, int top, TControl *liningParent)
{
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    const TConstructionNames n = NamesOf(index);
    // A flank's blocks stand in panels of their own, which the refresh shows, hides and
    // stacks; the wall's share its page. A block's controls are placed from its top.
    const TFlankPartNames parts = index == 0 ? TFlankPartNames{} : FlankPartNamesOf(index);
    // The top of the next block in the parent's coordinates. `open` reads it and `close` moves it
    // on, so every opened block has to be closed before the next one is opened.
    int y = top;
    struct TBlock {
        TControl *p;
        int x, y;
        TPanel *own = nullptr; // the part's own panel, if it has one
    };
    // Starts a block at the current height. Without a name its origin is the parent's own position
    // (left, y); with one it is a new panel in which controls start at y = 2. The height of 10 is
    // provisional until `close` sets it. A panel put into another container starts at that
    // container's top.
    auto open = [&](const std::string &name, TControl *in = nullptr) -> TBlock {
        if (name.empty())
            return {parent, left, y};
        auto *p = Create<TPanel>(name, in ? in : parent, 0, in ? 0 : y, int(parent->Width), 10);
        p->BevelOuter = bvNone;
        return {p, left, 2, p};
    };
    // A block ends below its lowest control; the next one starts there.
    auto close = [&](const TBlock &b, int bottom) {
        // `bottom` is measured in the block's own coordinates, so the two cases differ. For the
        // wall the name row starts at 24 and ends at 76, and y simply becomes 76. A flank's row
        // starts at 2 and ends at 54, so its panel becomes 54 high and y grows by 54.
        if (b.p == parent) {
            y = bottom;
            return;
        }
        b.p->Height = bottom;
        // A panel in another container takes no room in this column, so it must not push the
        // following blocks down.
        if (b.p->Parent.Get() == parent)
            y += bottom;
    };

    TBlock row = open(parts.row);
    // Stays null for the wall, like the other panel pointers taken from a block's `own`; code that
    // shows, hides or stacks them has to allow for that.
    k.panel = row.own;
    k.editName = Edit(this, n.name, row.p, row.x, row.y, 220);
    k.editName->MaxLength = 25;
    k.comboType = TypeCombo(this, n.type, row.p, row.x + 226, row.y);
    // Only the room-side parts offer these two further types. They are appended, so the entries
    // that TypeCombo made keep their indices.
    if (index % 2 == 0 && index > 0) {
        k.comboType->Items->Add("Coupling");
        k.comboType->Items->Add("NoFlank");
    }
    k.btnDB = Button(this, n.db, row.p, row.x + 432 - 60, row.y + 26, 60, "");
    close(row, row.y + 52);
    // The height just below the name row, kept so that the lightweight inputs can start where the
    // layers start.
    const int inputs = y;

    TBlock layers = open(parts.layers);
    k.panelLayers = layers.own;
    // The grid has eight columns, but only three have a width. The columns of width 0 are not
    // visible and still hold cells, so column numbers count them too.
    k.grid = Grid(this, n.grid, layers.p, layers.x, layers.y, {200, 72, 92, 0, 0, 0, 0, 0}, 4);
    close(layers, layers.y + k.grid->Height + 6);
    // A lining shows its name and its improvement; the values behind them stay in the grid.
    const std::initializer_list<int> vs8 = {292, 72, 0, 0, 0, 0, 0, 0}, vs5 = {292, 72, 0, 0, 0};
    // The improvement's "Δ" stands in the blanks before its column's head.
    auto delta = [this, index](TStringGrid *grid, bool secondLining) {
        // This n is the flank number and hides the outer n, the record of names. Index 3 gives the
        // label lb_D_F2AW and index 4 gives lb_D_F2R; only the wall distinguishes its two linings.
        const int n = (index + 1) / 2;
        const std::string name = index == 0       ? (secondLining ? "lb_D_AW2" : "lb_D_AW1")
                                 : index % 2 == 1 ? "lb_D_F" + std::to_string(n) + "AW"
                                                  : "lb_D_F" + std::to_string(n) + "R";
        // The label is a child of the grid, and the cell's rectangle is shifted by the width of
        // the grid's frame so that the sign lands inside the head cell of the improvement column.
        const TRect cell = grid->CellRect(1, 0);
        Label(this, name, grid, grid->frameWidth() + cell.Left + 1, grid->frameWidth() + cell.Top + 2, 12, "Δ");
    };
    // The lining's box with its grid below, in a block of its own.
    auto lining = [&](const TBlock &block) {
        k.panelLining = block.own;
        k.chkVS = Check(this, n.chkVS, block.p, block.x, block.y, kColumn - 8);
        k.gridVS = Grid(this, n.gridVS, block.p, block.x, block.y + 22, n.vsColumns == 8 ? vs8 : vs5, 2);
        delta(k.gridVS, false);
        close(block, block.y + 22 + k.gridVS->Height + 6);
    };
    // With a separate lining parent the lining is left to the end of the routine, and the values
    // follow the layers directly in this column.
    if (!liningParent)
        lining(open(parts.lining));
    // Only the wall has a second lining. It needs no panel and moves y itself instead of going
    // through `open` and `close`.
    if (!n.chkVS2.empty()) {
        k.chkVS2 = Check(this, n.chkVS2, parent, left, y, kColumn - 8);
        k.gridVS2 = Grid(this, n.gridVS2, parent, left, y + 22, vs5, 2);
        delta(k.gridVS2, true);
        y += 22 + k.gridVS2->Height + 6;
    }
    if (!n.leicht.empty()) {
        // The lightweight inputs take the place of the layers and the lining.
        const int below = y;
        // Going back to the top of the layers lets the two kinds of input overlap, so they must
        // never be visible together. The end of the massive inputs is kept in `below`, and the
        // larger of the two ends is used afterwards, so that the values clear whichever kind is
        // taller.
        y = inputs;
        TBlock light = open(parts.light);
        k.panelLight = light.own;
        int yl = light.y;
        k.gridLeicht = Grid(this, n.leicht, light.p, light.x, yl, {90, 80, 80}, 2);
        yl += k.gridLeicht->Height + 6;
        k.img = Create<TImage>(n.img, light.p, light.x, yl, 94, 119);
        k.img->Visible = false;
        // Starts 6 pixels after the 94 wide picture and is 440 - 108 = 332 wide, so it ends at
        // 432, in line with the catalogue button of the name row.
        k.memo = Create<TMemo>(n.memo, light.p, light.x + 100, yl, kColumn - 108, 119);
        k.memo->ScrollBars = ssVertical;
        close(light, yl + 119 + 6);
        y = std::max(y, below);
    }
    TBlock values = open(parts.values);
    k.panelValues = values.own;
    int yv = values.y;
    k.chkM = Check(this, n.chkM, values.p, values.x, yv, 150);
    k.editM = Edit(this, n.editM, values.p, values.x + 154, yv - 1);
    Label(this, index == 0 ? std::string("lb_SE_m") : "lb_m_" + n.suffix, values.p, values.x + 228, yv, 60);
    yv += 26;
    k.chkRw = Check(this, n.chkRw, values.p, values.x, yv, 150);
    // A spectrum mode narrows the Rw edit; its one term then stands beside it, after
    // the column header that names the term.
    k.editRw = Edit(this, n.editRw, values.p, values.x + 154, yv - 1, kRwEditWidth[0]);
    // Stands at 154 + 32 + 4 = 190, placed for the narrowed Rw edit, which ends at 186. At its
    // full width of 63 the edit reaches 217 and would cover this header, so header and terms
    // belong to the spectrum modes only.
    k.lbC = Label(this, n.termHeader, values.p, values.x + 154 + kRwEditWidth[1] + 4, yv, 48, "( C )  ( Ctr )");
    const int term = values.x + 154 + kRwEditWidth[1] + 56;
    // Both term edits share one place, so at most one of them may be visible at a time.
    k.editC = Edit(this, n.editC, values.p, term, yv - 1, 56);
    k.editCtr = Edit(this, n.editCtr, values.p, term, yv - 1, 56);
    close(values, yv + 26);
    if (liningParent) {
        // The room-side lining stands outside its part: in the facade it moves below the outer part.
        const TBlock block = open(parts.lining, liningParent);
        block.p->Width = parent->Width;
        lining(block);
    }
}

// Creates the wall's two inner pages but fills only the construction page; the element page gets
// its level controls from CreateResultsPage. The construction starts at 24, below the box's title.
void Tform_AW::CreateWallPage()
{
    pgctrl_AWall = Create<TPageControl>("pgctrl_AWall", ts_AW, 0, 0, kPageWidth, 590);
    pgctrl_AWall->Align = alClient;
    ts_AW_Construct = Sheet(this, "ts_AW_Construct", pgctrl_AWall);
    ts_AW_Elements = Sheet(this, "ts_AW_Elements", pgctrl_AWall);
    TControl *page = ts_AW_Construct;
    TPanel *cons = Box(this, "panel_AW_Construct", page, 4, 4, kColumn + 16, 420);
    CreateConstruction(0, cons, 8, 24);
    TPanel *geo = Box(this, "panel_AW_General", page, kColumn + 28, 4, 420, 150);
    Check(this, "chk_Area_AW", geo, 8, 26, 240);
    Edit(this, "edit_Area_AW", geo, 252, 25);
    Check(this, "chk_RDd_AW", geo, 8, 52, 240);
    Edit(this, "edit_RDd_AW", geo, 252, 51);
    Check(this, "chk_dRDd_AW", geo, 8, 78, 240);
    Edit(this, "edit_dRDd_AW", geo, 252, 77);
}

// Fills the sheet that CreateControls made for flank n, 1 to 4, and builds both of its
// constructions. The heights of the two part panels are left provisional here, since the blocks
// they stack change with type and situation.
void Tform_AW::CreateFlankPage(int n)
{
    TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
    const std::string d = Digit(n);
    TControl *top = f.ts;
    Create<TImage>("img_ActiveF" + d, top, 8, 4, 24, 24);
    f.chkF = Check(this, "chk_F" + d, top, 36, 6, 172);
    f.chkF->Enabled = false; // changed through the picture only
    Label(this, "lb_ActiveF" + d, top, 212, 6, 300);
    f.editMainName = Edit(this, "MainName_F" + d, top, 520, 4, 300);
    f.editMainName->MaxLength = 25;
    TLabel *switchNote = Label(this, "lb_FlankSwitch_F" + d, top, 828, 2, kPageWidth - 832);
    switchNote->WordWrap = true;
    switchNote->Height = 28;
    f.pgctrl = Create<TPageControl>("pgctrl_Flank" + d, top, 0, 32, kPageWidth, 556);
    f.tsConstruct = Sheet(this, "ts_Flank" + d + "_Construct", f.pgctrl);
    f.tsElements = Sheet(this, "ts_Flank" + d + "_Elements", f.pgctrl);
    f.tsResult = Sheet(this, "ts_Flank" + d + "_Result", f.pgctrl);

    TControl *page = f.tsConstruct;
    TPanel *geo = Box(this, "panel_General_F" + d, page, 4, 4, 2 * kColumn + 36, 72);
    const char *values[4][2] = {{"chk_Area_AW_F#", "edit_Area_AW_F#"},
                                {"chk_Area_Room_f#", "edit_Area_Room_f#"},
                                {"chk_L_F#", "edit_L_F#"},
                                {"chk_RDd_F#", "edit_RDd_F#"}};
    // Two columns and two rows: v % 2 picks the column and v / 2 the row, so v = 3, the level
    // difference, stands at x = 460 and y = 48.
    for (int v = 0; v < 4; ++v) {
        std::string box = values[v][0], edit = values[v][1];
        box[box.find('#')] = d[0];
        edit[edit.find('#')] = d[0];
        const int x = 8 + (v % 2) * 452, y = 24 + (v / 2) * 24;
        Check(this, box, geo, x, y, 270); // the derived value's label follows the edit
        Edit(this, edit, geo, x + 274, y - 1);
    }
    // Outer part on the left, room-side part on the right; each part panel stacks its
    // blocks, and the refresh places the parts and the room-side lining.
    TPanel *outer = Frame(this, "panel_Construct_AW_F" + d, page, 4, 82, kColumn + 16, kFlankColumnHeight);
    Heading(this, "panel_Construct_AW_F" + d + "_Title", outer, 2, 2, kColumn + 12);
    f.chkIdentical = Check(this, "chk_Identical_AW_F" + d, outer, 8, 24, kColumn - 8);
    TPanel *outerPart = Create<TPanel>("panel_AW_F" + d + "c", outer, 2, 46, kColumn + 12, 10);
    outerPart->BevelOuter = bvNone;
    f.panelOuter = outerPart;
    // The outer part keeps its lining within its own stack. The room-side call below passes its
    // box as the lining's parent, which makes that lining a panel that can be moved on its own.
    CreateConstruction(2 * n - 1, outerPart, 6, 0);
    TPanel *inner = Box(this, "panel_Construct_f" + d, page, kColumn + 24, 82, kColumn + 16, kFlankColumnHeight);
    TPanel *roomPart = Create<TPanel>("panel_Room_f" + d + "c", inner, 2, 46, kColumn + 12, 10);
    roomPart->BevelOuter = bvNone;
    f.panelRoom = roomPart;
    CreateConstruction(2 * n, roomPart, 6, 0, inner);

    TControl *elements = f.tsElements;
    // The heading runs from 4 to 558 and so ends 8 pixels before the element tables at 566.
    Heading(this, "panel_Elements_F" + d, elements, 4, 4, kFlankElementTablesLeft - 12);
    f.comboLPB = Create<TComboBox>("combo_LPB_F" + d, elements, 8, 28, 300, 22);
    f.comboLPB->Style = csDropDownList;
    f.editLA = Edit(this, "edit_LA_F" + d, elements, 316, 28);
    // How far the flank's level lies below the wall's: "<text>: 5 dB".
    Label(this, "lb_KorrLPB_F" + d + "a", elements, 8, 60, 300, GetLngText("CorrLPBa") + ":");
    f.lbDeltaLPB = Label(this, "lb_DeltaLPB_F" + d, elements, 316, 60, 36);
    f.lbDeltaLPB->Alignment = taRightJustify;
    Label(this, "lb_KorrLPB_F" + d + "b", elements, 356, 60, 60, GetLngText("CorrLPBb"));

    TControl *result = f.tsResult;
    Heading(this, "panel_Results_F" + d, result, 4, 4, 600);
    // A spectrum mode's term stands behind each path value and its improvement.
    const char *paths[3] = {"Ff", "Fd", "Df"};
    // The letters that end the term labels, per path for R and then for dR: path Fd of flank 2
    // gets lb_CCtr_F2_d behind R and lb_CCtr_F2_c behind dR. The underscore keeps them apart from
    // the construction headers, such as lb_CCtr_F2a.
    const char term[3][2] = {{'b', 'a'}, {'d', 'c'}, {'f', 'e'}};
    for (int p = 0; p < 3; ++p) {
        const int y = 30 + p * 26;
        Label(this, std::string("lb_Path") + paths[p] + "_F" + d, result, 8, y, 80);
        int x = 92;
        // Each group of box, edit and term takes 174 pixels: the edit ends at 130 and the term
        // runs from 132 to 168. The third kind, K, gets no term label. The labels start hidden and
        // appear only with a spectrum mode.
        for (int kind = 0; kind < 3; ++kind) {
            const std::string path = std::string(kind == 0 ? "R" : kind == 1 ? "dR" : "K") + paths[p];
            Check(this, "chk_F" + d + "_" + path, result, x, y, 70);
            Edit(this, "edit_F" + d + "_" + path, result, x + 74, y - 1, 56);
            if (kind < 2)
                Label(this, "lb_CCtr_F" + d + "_" + term[p][kind], result, x + 132, y, 36)->Visible = false;
            x += 174;
        }
    }
    // The flank's value combines the paths Ff and Df.
    TLabel *sum = Label(this, "lb_PathSumFfDf_F" + d, result, 8, 28 + 3 * 26, 80);
    sum->WordWrap = true;
    sum->Height = 32;
    Check(this, "chk_F" + d + "_R", result, 92, 30 + 3 * 26, 100);
    Edit(this, "edit_F" + d + "_R", result, 196, 30 + 3 * 26 - 1);
    Label(this, "lb_CCtr_F" + d + "_g", result, 270, 30 + 3 * 26, 36)->Visible = false;
}

// Builds the summary with its choice of result mode, corrections and room type, and also the
// wall's level controls on the element page, so that page must exist already.
void Tform_AW::CreateResultsPage()
{
    pgctrl_Results = Create<TPageControl>("pgctrl_Results", ts_Results, 0, 0, kPageWidth, 590);
    pgctrl_Results->Align = alClient;
    ts_Summary = Sheet(this, "ts_Summary", pgctrl_Results);
    ts_Judgment = Sheet(this, "ts_Judgment", pgctrl_Results);
    TControl *page = ts_Summary;
    Heading(this, "panel_ResultsHeader_Rw", page, 4, 4, 600);
    rg_calcRwCCtr = Create<TRadioGroup>("rg_calcRwCCtr", page, 8, 28, 592, 48);
    rg_calcRwCCtr->Columns = 3;
    int y = 84;
    // The loop leaves y at 84 + 3 * 26 = 162, and everything below is placed from there: the
    // heading at 166, the room types from 190 to 300, the level at 308. A further entry in this
    // list moves them all down by 26.
    for (const char *kind : {"VHM", "SWF", "SG"}) {
        Check(this, std::string("chk_") + kind, page, 8, y, 300);
        Edit(this, std::string("edit_") + kind, page, 312, y - 1);
        y += 26;
    }
    Heading(this, "panel_ResultsHeaderDIN1", page, 4, y + 4, 600);
    rg_RaumTyp = Create<TRadioGroup>("rg_RaumTyp", page, 8, y + 28, 592, 110);
    // The wall's level is chosen on its element page; the judgement's inputs repeat it here.
    Label(this, "lb_La", page, 8, y + 146, 300);
    lb_maxLa = Label(this, "lb_maxLa", page, 316, y + 146, 80);
    TControl *elements = ts_AW_Elements;
    Heading(this, "panel_AW_LPB", elements, 4, 490, kElementPanelWidth);
    combo_LPB = Create<TComboBox>("combo_LPB", elements, 8, 514, 280, 22);
    combo_LPB->Style = csDropDownList;
    edit_LA = Edit(this, "edit_LA", elements, 296, 514);
}

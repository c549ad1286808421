// The external-wall editor's control states by junction situation: the facade flank's
// second set of user values, the inputs it lacks, the catalogue buttons by type.
#include "AWFormSupport.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcBA/UBTdataIO.h"

namespace {

// Loads flank 2 alone with a chosen junction situation and lets the tests read the controls by
// name. Situation 1 is the facade in these tests; 0 and 2 are the cases to compare it with. The
// tests look their controls up again after each Load instead of keeping pointers across it.
class AWFacadeFlankTest : public AWFormTest {
protected:
    // A default wall with flank 2 in the given situation and outer type.
    void Load(int situation, int outerType = 0, int roomType = 0, bool identical = false)
    {
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        // The situation rows of the flanks follow one another, so flank 1's row plus 1 is flank
        // 2's. Inserting a row between them would make this write to the wrong one.
        data.Int(AWRow::AW_Sit_F1 + 1) = situation;
        // The two keys differ only in the case of the first letter: F2 is the outer part, shown in
        // combo_AW_F2, and f2 the room side, shown in combo_Room_f2. A lookup that ignored case
        // would mix them up.
        data.Int(AWRowOf(data, "F2_TYPE")) = outerType;
        data.Int(AWRowOf(data, "f2_TYPE")) = roomType;
        data.Values.Flag(AWRowOf(data, "F2_CHK_ID")) = identical;
        Form->LoadFromData(data);
    }
    std::string Text(const char *name) { return C<TEdit>(name)->Text.Get(); }
};

// A wall whose construction differs from its flanks' in every copied value: layers and
// their hidden codes, lining, user values, colours, lightweight values, picture and memo.
class AWIdenticalFlankTest : public AWFormTest {
protected:
    // The order of the arguments differs from the other fixture's Load: here the identical flag
    // comes second and the room type stands before the outer type, there the outer type comes
    // first. All the types are plain ints, so a swapped pair compiles without complaint.
    void Load(int situation, bool identical, int wallType = 0, int roomType = 0, int outerType = 0,
              bool inMainFrame = false)
    {
        inMainFrame ? MakeInMainFrame() : Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        // Each row is written over the defaults that flank 2 keeps. Only because wall and flank
        // start out different does an equal value prove a copy, and an unequal one that no copy
        // was made.
        const std::pair<const char *, const char *> wall[] = {
            {"AW_L1_NAME", "Putz"}, {"AW_L2_NAME", "Ziegel"}, {"AW_L2_D", "0.3"},
            {"AW_L2_R", "900"},     {"AW_WALLTYP", "1"},      {"AW_RDKTYP", "4"},
            {"AW_CHK_VS1", "1"},    {"AW_VS1_NAME", "WDVS"},  {"AW_VS1_BOLT", "1"},
            {"AW_CHK_M", "1"},      {"AW_M", "321.0"},        {"AW_CHK_RDd", "1"},
            {"AW_RDd", "61.5"},     {"AW_COL", "255"},        {"AW_COL_VS1", "65280"},
            {"AW_Rw", "47.0"},      {"IMAGE_AW", "wand.png"}, {"MEMO_SE", "Zeile a\\r\\nZeile b"}};
        for (const auto &[key, text] : wall)
            SetRow(data, AWRowOf(data, key), text);
        // These rows are set after the table and have to be in place before LoadFromData, which is
        // where an identical flank takes over the wall's construction.
        data.Int(AWRow::AW_TYPE) = wallType;
        data.Int(AWRow::AW_Sit_F1 + 1) = situation;
        data.Values.Flag(AWRowOf(data, "F2_CHK_ID")) = identical;
        data.Int(AWRowOf(data, "f2_TYPE")) = roomType;
        data.Int(AWRowOf(data, "F2_TYPE")) = outerType;
        // Replaced before the data are loaded, so that a proposal asked for during loading already
        // meets the empty function and the test cannot stop at a dialog.
        Form->ProposeRw = [](TEdit *, TEdit *, TEdit *, long double, int, bool) {}; // no dialog
        Form->LoadFromData(data);
    }
    TStringGrid *G(const char *name) const { return C<TStringGrid>(name); }
    std::string Text(const std::string &name) const { return C<TEdit>(name)->Text.Get(); }
    bool Checked(const std::string &name) const { return C<TCheckBox>(name)->Checked; }
    // Whether the flank's layer grid and outer lining hold the wall's cells.
    bool LayersAreTheWalls() const
    {
        // Cells takes the column first, then the row. Three layer rows of eight cells are compared
        // here and one lining row below, 32 cells in all; row 0 is left out. A single different
        // cell gives false, so false does not mean that every cell differs.
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c <= 7; ++c)
                if (std::string(G("grid_AW_F2")->Cells[c][r]) != std::string(G("grid_AW")->Cells[c][r]))
                    return false;
        for (int c = 0; c <= 7; ++c)
            if (std::string(G("grid_VS_AW_F2")->Cells[c][1]) != std::string(G("grid_AW_VS")->Cells[c][1]))
                return false;
        return true;
    }
};

// Each comparison is checked against the identical flag itself, so one line covers both
// directions: with the box ticked the values must agree, without it they must differ. A copy made
// for a flank that is not identical therefore fails as surely as a missing one.
TEST_F(AWIdenticalFlankTest, AnIdenticalFlankShowsTheWallsConstructionInsteadOfItsOwnInputs)
{
    for (int situation : {0, 1})
        for (bool identical : {true, false}) {
            SCOPED_TRACE(testing::Message() << "situation " << situation << " identical " << identical);
            Load(situation, identical);
            EXPECT_FALSE(Form->HasChanges()) << "a copy while loading is no edit";
            EXPECT_EQ(LayersAreTheWalls(), identical);
            // The table in Load ticks these boxes on the wall, so a copied flank box is ticked too
            // and one left alone is not. The wall's name serves only the failure message.
            const std::pair<const char *, const char *> sameBox[] = {{"chk_VS_AW_F2", "chk_VS_AW"},
                                                                     {"chk_m_AW_F2", "chk_m_AW"},
                                                                     {"chk_m_AW_F2copy", "chk_m_AW"},
                                                                     {"chk_RDd_F2", "chk_RDd_AW"}};
            for (const auto &[flank, wall] : sameBox)
                EXPECT_EQ(Checked(flank), identical) << flank << " of " << wall;
            for (const auto &[flank, wall] :
                 {std::pair{"edit_m_AW_F2", "edit_m_AW"}, std::pair{"edit_m_AW_F2copy", "edit_m_AW"},
                  std::pair{"edit_RDd_F2", "edit_RDd_AW"}, std::pair{"ed_Col_F2R1", "ed_Col_AW"},
                  std::pair{"ed_Col_VS_F2R1", "ed_Col_VS1_AW"}})
                EXPECT_EQ(Text(flank) == Text(wall), identical) << flank;
            EXPECT_EQ(C("panel_SetCol_AW_F2")->Color == C("panel_SetCol_AW")->Color, identical);
            // The colours are held by index: the wall is 0 and its lining 9, flank 2 is 3 and its
            // lining 12. A lining thus lies nine places above the part it belongs to.
            EXPECT_EQ(Form->SurfaceColors[3] == Form->SurfaceColors[0], identical);
            EXPECT_EQ(Form->SurfaceColors[12] == Form->SurfaceColors[9], identical);
            // Its own construction's inputs and colour give way; its values stay in view.
            for (const char *own : {"panel_AW_F2a", "panel_AW_F2b", "panel_VS_AW_F2", "panel_SetCol_AW_F2"})
                EXPECT_EQ(bool(C(own)->Visible), !identical) << own;
            EXPECT_TRUE(C("panel_Values_F2R1")->Visible);
            // The box must sit outside the four panels that give way. Inside one of them it would
            // vanish as soon as it was ticked, and the user could not untick it again.
            EXPECT_EQ(C("chk_Identical_AW_F2")->Parent.Get(), C("panel_Construct_AW_F2"));
            // A refresh after loading copies what is already there: still nothing to apply.
            Form->RefreshForm();
            EXPECT_FALSE(Form->HasChanges());
        }
}

TEST_F(AWIdenticalFlankTest, UntickedTheFlankShowsItsInputsAgainWithWhatWasCopied)
{
    Load(0, true);
    auto *box = C<TCheckBox>("chk_Identical_AW_F2");
    // Assigning Checked is enough to run the box's handler, which is why no OnClick call follows
    // here.
    box->Checked = false;
    EXPECT_TRUE(Form->HasChanges());
    for (const char *own : {"panel_AW_F2a", "panel_AW_F2b", "panel_VS_AW_F2", "panel_SetCol_AW_F2"})
        EXPECT_TRUE(C(own)->Visible) << own;
    // Unticking does not bring back what the flank had before the copy; the copied layers stay as
    // the starting point for the user's own edits.
    EXPECT_TRUE(LayersAreTheWalls());
    // Its own again: the wall's later edits stay on the wall.
    G("grid_AW")->Cells[0][2] = "Kalksandstein";
    Form->RefreshForm();
    EXPECT_EQ(std::string(G("grid_AW_F2")->Cells[0][2]), "Ziegel");
    box->Checked = true;
    EXPECT_EQ(std::string(G("grid_AW_F2")->Cells[0][2]), "Kalksandstein");
}

// The lightweight type itself is copied in both situations, while the values, picture and memo
// follow only in situation 1. In situation 0 the same comparisons must fail, so copying too much
// is caught as well.
TEST_F(AWIdenticalFlankTest, ALightweightWallGivesItsValuesPictureAndMemoOnlyToAFacadeFlank)
{
    for (int situation : {0, 1}) {
        SCOPED_TRACE(situation);
        Load(situation, true, 1);
        EXPECT_EQ(int(C<TComboBox>("combo_AW_F2")->ItemIndex), 1) << "the type in every situation";
        const bool facade = situation == 1;
        // "47.0" is the wall's AW_Rw from the table in Load, which a facade flank shows in the
        // first cell of its lightweight grid.
        EXPECT_EQ(std::string(G("grid_F2_leicht")->Cells[0][1]) == "47.0", facade);
        EXPECT_EQ(Text("ed_Img_F2") == Text("ed_Img_AW"), facade);
        EXPECT_EQ(Text("ed_Memo_F2") == Text("ed_Memo_AW"), facade);
        EXPECT_EQ(C<TMemo>("memo_F2_leicht")->Lines->Lines() == C<TMemo>("memo_AW_leicht")->Lines->Lines(), facade);
        // The wall's values stand on the wall: the flank offers no input of its own.
        EXPECT_FALSE(C("panel_F2_leicht")->Visible);
        EXPECT_FALSE(Form->HasChanges());
    }
}

TEST_F(AWIdenticalFlankTest, InTheFacadeTheRoomSideLiningFollowsTheOuterPart)
{
    // Only the combination of facade and identical overrides the room side's type. Loaded with
    // type 2 it shows 0, and the form reports a change because the data still say 2. Loaded with 0
    // it has nothing to correct, so no change is pending.
    const struct {
        int Situation;
        bool Identical;
        int RoomType, RoomTypeShown;
        bool Changed;
    } cases[] = {{0, false, 2, 2, false},
                 {0, true, 2, 2, false},
                 {1, false, 2, 2, false},
                 {1, true, 2, 0, true},
                 {1, true, 0, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Situation << " " << c.Identical << " " << c.RoomType);
        Load(c.Situation, c.Identical, 0, c.RoomType);
        // An identical facade flank's room side is the wall's massive inner face.
        EXPECT_EQ(int(C<TComboBox>("combo_Room_f2")->ItemIndex), c.RoomTypeShown);
        EXPECT_EQ(Form->HasChanges(), c.Changed) << "a choice that loading changed stays pending";
        const bool facade = c.Situation == 1;
        TControl *part = C("panel_AW_F2c"), *roomPart = C("panel_Room_f2c"), *lining = C("panel_VS_Room_f2");
        EXPECT_EQ(bool(roomPart->Visible), !facade);
        EXPECT_TRUE(part->Visible);
        // Outside the facade the lining is offered only for room type 0. In the facade it stays
        // whatever the type, since there it belongs to the outer part.
        const bool liningShown = facade || c.RoomTypeShown == 0;
        EXPECT_EQ(bool(lining->Visible), liningShown);
        // The lining must touch the lower edge of the part it follows: the outer part in the
        // facade, otherwise the room part. Top counts from the parent, so the positions can be
        // compared only after the parents have proved to be the same.
        TControl *above = facade ? part : roomPart;
        EXPECT_EQ(lining->Parent.Get(), above->Parent.Get());
        EXPECT_EQ(int(lining->Top), above->Top + above->Height);
    }
    // The lining moves up when the outer construction's inputs give way.
    Load(1, false);
    // Kept as a number, because ticking the box moves the panel and the old position could not be
    // read afterwards.
    const int below = C("panel_VS_Room_f2")->Top;
    C<TCheckBox>("chk_Identical_AW_F2")->Checked = true;
    EXPECT_LT(int(C("panel_VS_Room_f2")->Top), below);
    EXPECT_GT(int(C("panel_VS_Room_f2")->Top), int(C("chk_Identical_AW_F2")->Top));
}

TEST_F(AWIdenticalFlankTest, TheHeaderNamesTheConstructionFacingTheRoom)
{
    // In the facade the outer part faces the room, so its name heads the page, or the wall's name
    // if the flank is identical. In situations 0 and 2 the room side's name is used, even with the
    // identical box ticked.
    const struct {
        int Situation;
        bool Identical;
        const char *Named;
    } cases[] = {{1, true, "editName_AW"},
                 {1, false, "editName_F2"},
                 {0, true, "editName_f2_inside"},
                 {2, false, "editName_f2_inside"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Situation << " " << c.Identical);
        Load(c.Situation, c.Identical);
        const std::string header = GetLngText("F2") + ": " + Text(c.Named);
        EXPECT_EQ(Text("MainName_F2"), header);
        // Flank counts from zero, so Flank[1] is flank 2. The page's heading and its tab must
        // carry the same text.
        EXPECT_EQ(std::string(Form->Flank[1].ts->Caption), header);
        EXPECT_EQ(bool(C("editName_F2")->Font->Style.Get().Contains(fsBold)), c.Situation == 1);
    }
    // Unticked in the facade, the outer flank's own name heads it.
    Load(1, true);
    C<TCheckBox>("chk_Identical_AW_F2")->Checked = false;
    EXPECT_EQ(Text("MainName_F2"), GetLngText("F2") + ": " + Text("editName_F2"));
}

// The flank pages in both situations that change their blocks, with and without the
// identical box, in German and French: nothing cut, nothing overlapping.
TEST_F(AWIdenticalFlankTest, TheFlankPagesFitInEverySituationAndLanguage)
{
    for (int language : {1, 3}) {
        // Set before Load makes the form, so that the captions being measured belong to this
        // language. Text lengths differ between languages, and a layout that fits one may cut the
        // other.
        LanguageIndex = language;
        // The wall's type reaches an identical flank; a flank of its own has its own.
        const struct {
            int Situation;
            bool Identical;
            int WallType, OuterType;
        } cases[] = {{0, true, 0, 0}, {0, true, 1, 0}, {0, false, 0, 0}, {0, false, 0, 1},
                     {1, true, 0, 0}, {1, true, 1, 0}, {1, false, 0, 0}, {1, false, 0, 1}};
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << language << " " << c.Situation << " " << c.Identical << " " << c.WallType
                                            << " " << c.OuterType);
            Load(c.Situation, c.Identical, c.WallType, 0, c.OuterType, true);
            C<TCheckBox>("chk_VS_Room_f2")->Checked = true; // its grid needs its room too
            Form->Show();
            ShowEveryAWPage(*Form); // the flank page last, below
            // Both levels have to be switched: the outer control to the flank's page and the
            // flank's own control to its construction page. Otherwise the page under test would
            // not be the one on show.
            Form->pgctrl_AW->ActivePage = Form->Flank[1].ts;
            Form->Flank[1].pgctrl->ActivePage = Form->Flank[1].tsConstruct;
            // Lets Qt deliver the pending show and layout events first; without this the check
            // could measure positions that are out of date.
            QCoreApplication::processEvents();
            EditorLayoutCheck::ExpectControlsFit(*Form, {Form->ts_HiddenTab, Form->ts_CaptureBitmap}, language);
        }
    }
}

// In the facade the results panel on the construction page replaces the separate results tab, so
// exactly one of the two is visible in each situation. The inputs for the room side's area and the
// shared edge length go with the tab.
TEST_F(AWFacadeFlankTest, AFacadeFlankShowsItsValuesOnItsConstructionPage)
{
    for (int situation : {0, 1, 2}) {
        SCOPED_TRACE(situation);
        Load(situation);
        const bool facade = situation == 1;
        EXPECT_EQ(bool(C("panel_F2_Results")->Visible), facade);
        // It shares the area panel with the inputs it stands for.
        EXPECT_EQ(C("panel_F2_Results")->Parent.Get(), C("chk_Area_AW_F2")->Parent.Get());
        EXPECT_EQ(bool(C<TTabSheet>("ts_Flank2_Result")->TabVisible), !facade);
        for (const char *absent : {"chk_Area_Room_f2", "lb_Area_Room_f2", "chk_L_F2", "lb_L_F2"})
            EXPECT_EQ(bool(C(absent)->Visible), !facade) << absent;
        // A typed length stays hidden where the flank has no shared edge.
        C<TCheckBox>("chk_L_F2")->Checked = true;
        EXPECT_EQ(bool(C("edit_L_F2")->Visible), !facade);
        // The direct value takes the length's free place.
        EXPECT_EQ(C("chk_RDd_F2")->Left == C("chk_L_F2")->Left, facade);
        // Holds in each situation, so the label has to move along whenever the direct value's edit
        // changes its place: it starts 4 pixels after the edit's right edge.
        EXPECT_EQ(C("lb_CCtr_F2_i")->Left, C("edit_RDd_F2")->Left + C("edit_RDd_F2")->Width + 4);
        EXPECT_EQ(std::string(C<TCheckBox>("chk_Area_AW_F2")->Caption),
                  GetLngText(facade ? "F2_flank_area_external_a" : "F2_flank_area_external"));
        // The other flanks keep their own layout.
        EXPECT_FALSE(C("panel_F3_Results")->Visible);
    }
}

TEST_F(AWFacadeFlankTest, TheSecondBoxesAndEditsFollowTheirTwins)
{
    Load(1);
    // The mass is shown twice, each time as a box with an edit. A change to either box or edit
    // must reach its twin, and the edits are enabled only while the boxes are ticked.
    auto *box = C<TCheckBox>("chk_m_AW_F2"), *mirror = C<TCheckBox>("chk_m_AW_F2copy");
    EXPECT_FALSE(C("edit_m_AW_F2copy")->Enabled);
    mirror->Checked = true;
    EXPECT_TRUE(box->Checked);
    EXPECT_TRUE(C("edit_m_AW_F2")->Enabled);
    EXPECT_TRUE(C("edit_m_AW_F2copy")->Enabled);
    C<TEdit>("edit_m_AW_F2copy")->Text = "321.0";
    EXPECT_EQ(Text("edit_m_AW_F2"), "321.0");
    EXPECT_TRUE(Form->HasChanges());
    // The way back: the text typed into the first edit must replace the 321.0 that came from the
    // copy a moment ago.
    C<TEdit>("edit_m_AW_F2")->Text = "123.0";
    EXPECT_EQ(Text("edit_m_AW_F2copy"), "123.0");
    box->Checked = false;
    EXPECT_FALSE(mirror->Checked);

    // This pair is ticked from the original and unticked from the copy, the reverse of the mass
    // boxes above. The one box governs both the Rw and the CTR edit, and the CTR copy's twin
    // carries the name edit_CTR_F2R1.
    C<TCheckBox>("chk_Rw_AW_F2")->Checked = true;
    EXPECT_TRUE(C<TCheckBox>("chk_Rw_AW_F2copy")->Checked);
    C<TEdit>("edit_CTR_F2copy")->Text = "-3.0";
    EXPECT_EQ(Text("edit_CTR_F2R1"), "-3.0");
    EXPECT_TRUE(C("edit_Rw_AW_F2copy")->Enabled);
    C<TCheckBox>("chk_Rw_AW_F2copy")->Checked = false;
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2")->Checked);
    EXPECT_FALSE(C("edit_CTR_F2copy")->Enabled);
}

TEST_F(AWFacadeFlankTest, SecondBoxesCannotTakeValuesALightweightOrIdenticalFlankHasNot)
{
    // The second boxes are offered only for a massive outer part with a construction of its own;
    // either a lightweight type or the identical box is enough to disable them.
    const struct {
        int OuterType;
        bool Identical, Offered;
    } cases[] = {{0, false, true}, {1, false, false}, {0, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.OuterType << " identical " << c.Identical);
        Load(1, c.OuterType, 0, c.Identical);
        for (const char *name : {"chk_m_AW_F2copy", "chk_Rw_AW_F2copy"})
            EXPECT_EQ(bool(C(name)->Enabled), c.Offered) << name;
    }
    // A box checked before the flank turns lightweight is withdrawn with its twin.
    Load(1);
    C<TCheckBox>("chk_Rw_AW_F2copy")->Checked = true;
    C<TComboBox>("combo_AW_F2")->ItemIndex = 1;
    // Setting ItemIndex from code does not raise OnChange, so the handler is called by hand, as a
    // user's choice would do.
    C<TComboBox>("combo_AW_F2")->OnChange(C("combo_AW_F2"));
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2copy")->Checked);
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2")->Checked);
}

TEST_F(AWFacadeFlankTest, CatalogueButtonsOnlyForLayeredConstructions)
{
    // A massive outer flank outside the facade keeps the width it was made with.
    constexpr int kCreated = 200;
    // A combo is 194 wide beside a disabled button. Beside an enabled one it is 160, except for
    // the massive outer flank outside the facade, which keeps its 200. The last row is the special
    // case: in the facade the outer part's button stays enabled even for type 1.
    const struct {
        int Situation, OuterType, RoomType;
        bool OuterDB, RoomDB;
        int OuterWidth, RoomWidth;
    } cases[] = {{0, 0, 0, true, true, kCreated, 160},
                 {0, 1, 1, false, false, 194, 194},
                 {2, 0, 2, true, false, kCreated, 194},
                 {1, 1, 3, true, false, 160, 194}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Situation << " " << c.OuterType << " " << c.RoomType);
        Load(c.Situation, c.OuterType, c.RoomType);
        EXPECT_EQ(bool(C("btn_DB_AW_F2")->Enabled), c.OuterDB);
        EXPECT_EQ(bool(C("btn_DB_Room_f2")->Enabled), c.RoomDB);
        EXPECT_EQ(int(C("combo_AW_F2")->Width), c.OuterWidth);
        EXPECT_EQ(int(C("combo_Room_f2")->Width), c.RoomWidth);
    }
}

TEST_F(AWFacadeFlankTest, APartWithoutTransmissionShowsItsNoteInsteadOfItsInputs)
{
    // A lightweight outer part (type 1) gets its note only outside the facade: situation 0 shows
    // it, situation 1 does not. On the room side type 2 in situation 2 brings the note, and type 3
    // in the facade brings none.
    const struct {
        int Situation, OuterType, RoomType;
        bool OuterNote, RoomNote;
    } cases[] = {{0, 1, 0, true, false}, {2, 0, 2, false, true}, {1, 1, 3, false, false}, {0, 0, 0, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Situation << " " << c.OuterType << " " << c.RoomType);
        Load(c.Situation, c.OuterType, c.RoomType);
        EXPECT_EQ(bool(C("lb_AW_FlankType_F2")->Visible), c.OuterNote);
        // The room side's note is judged by its caption, which is empty when there is nothing to
        // say, while the outer note is judged by its visibility.
        EXPECT_EQ(std::string(C<TLabel>("lb_Room_FlankType_f2")->Caption),
                  c.RoomNote ? GetLngText("NoFlankTransmission_f") : "");
        if (c.OuterType == 1) {
            // Note and lightweight grid exclude each other. FlankConstruction takes the flank's
            // number counted from one, and false selects the outer part.
            EXPECT_EQ(bool(Form->FlankConstruction(2, false).gridLeicht->Visible), !c.OuterNote);
        }
    }
}

// The switched-off flanks are listed under the view on the general page, where the user
// sees the line whole in the editor's window inside the main window, in each language.
TEST_F(AWFacadeFlankTest, TheClosedFlanksLabelListsTheSwitchedOffFlanksInOrder)
{
    for (int language : {1, 3}) {
        LanguageIndex = language;
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        MakeInMainFrame().LoadFromData(data);
        // French puts a space before the colon, so the expected heading differs in more than its
        // words.
        const std::string heading = GetLngText("NoActivatedFlanks") + (language == 3 ? " :" : ":");
        auto *closed = C<TLabel>("lb_ClosedFlanks");
        EXPECT_EQ(std::string(closed->Caption), heading + "  ");
        // A set CHK flag means switched off, not on. The flags are set for 3 and then 1, yet the
        // label must list F1 before F3.
        for (int n : {3, 1})
            data.Values.Flag(AWRowOf(data, "F" + std::to_string(n) + "_CHK")) = true;
        MakeInMainFrame().LoadFromData(data);
        Form->Show();
        Form->pgctrl_AW->ActivePage = Form->ts_AW_General;
        QCoreApplication::processEvents();
        // Looked up again because the form was made anew after the first check.
        closed = C<TLabel>("lb_ClosedFlanks");
        EXPECT_EQ(std::string(closed->Caption), heading + "  F1/f1  F3/f3  ");
        EditorLayoutCheck::ExpectSeen(closed);
        // The label must be at least as wide as its text needs, or the end of the list would be
        // cut off.
        EXPECT_GE(int(closed->Width), EditorLayoutCheck::NeededWidth(closed)) << language;
    }
}

} // namespace

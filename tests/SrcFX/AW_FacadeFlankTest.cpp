// The external-wall editor's control states by junction situation: the facade flank's
// second set of user values, the inputs it lacks, the catalogue buttons by type.
#include "AWFormSupport.h"
#include "SrcBA/UBTdataIO.h"

namespace {

// Loads a default wall whose flank 2 is put into a chosen situation and construction type, then
// checks which controls the editor shows, enables, moves or relabels. Load does the preparation
// for nearly every test: it makes a form, sets the four rows that matter and hands the data over,
// so a new case starts without the edits of the last. Situation 1 is the facade case, in which
// flank 2 gets a second set of boxes and edits whose names end in "copy". Those have to stay in
// step with their twins in both directions.
class AWFacadeFlankTest : public AWFormTest {
protected:
    // A default wall with flank 2 in the given situation and outer type.
    void Load(int situation, int outerType = 0, int roomType = 0, bool identical = false)
    {
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        // The situation rows of the flanks follow one another, so one past F1 is F2.
        data.Int(AWRow::AW_Sit_F1 + 1) = situation;
        data.Int(AWRowOf(data, "F2_TYPE")) = outerType;
        // Keys differ by case alone: F2 is the outer side and f2 the room side. AWRowOf compares
        // them exactly, so a wrong letter sets the other part.
        data.Int(AWRowOf(data, "f2_TYPE")) = roomType;
        data.Values.Flag(AWRowOf(data, "F2_CHK_ID")) = identical;
        Form->LoadFromData(data);
    }
    std::string Text(const char *name) { return C<TEdit>(name)->Text.Get(); }
};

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
        // Checking the box would normally bring up the length edit; in the facade situation it
        // must stay hidden even then.
        EXPECT_EQ(bool(C("edit_L_F2")->Visible), !facade);
        // The direct value takes the length's free place.
        EXPECT_EQ(C("chk_RDd_F2")->Left == C("chk_L_F2")->Left, facade);
        // The label moves along with the direct value's edit, 4 pixels to the right of its end.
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
    auto *box = C<TCheckBox>("chk_m_AW_F2"), *mirror = C<TCheckBox>("chk_m_AW_F2copy");
    EXPECT_FALSE(C("edit_m_AW_F2copy")->Enabled);
    // From the copy to the original: one click has to check both boxes and enable both edits.
    mirror->Checked = true;
    EXPECT_TRUE(box->Checked);
    EXPECT_TRUE(C("edit_m_AW_F2")->Enabled);
    EXPECT_TRUE(C("edit_m_AW_F2copy")->Enabled);
    C<TEdit>("edit_m_AW_F2copy")->Text = "321.0";
    EXPECT_EQ(Text("edit_m_AW_F2"), "321.0");
    EXPECT_TRUE(Form->HasChanges());
    // The opposite direction, so neither edit is merely a display of the other.
    C<TEdit>("edit_m_AW_F2")->Text = "123.0";
    EXPECT_EQ(Text("edit_m_AW_F2copy"), "123.0");
    box->Checked = false;
    EXPECT_FALSE(mirror->Checked);

    C<TCheckBox>("chk_Rw_AW_F2")->Checked = true;
    EXPECT_TRUE(C<TCheckBox>("chk_Rw_AW_F2copy")->Checked);
    // This pair breaks the naming pattern: the twin of edit_CTR_F2copy is edit_CTR_F2R1.
    C<TEdit>("edit_CTR_F2copy")->Text = "-3.0";
    EXPECT_EQ(Text("edit_CTR_F2R1"), "-3.0");
    EXPECT_TRUE(C("edit_Rw_AW_F2copy")->Enabled);
    C<TCheckBox>("chk_Rw_AW_F2copy")->Checked = false;
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2")->Checked);
    EXPECT_FALSE(C("edit_CTR_F2copy")->Enabled);
}

TEST_F(AWFacadeFlankTest, SecondBoxesCannotTakeValuesALightweightOrIdenticalFlankHasNot)
{
    // Type 0 without the identical flag is the one combination that offers the boxes; type 1 or
    // the flag alone is enough to withdraw them.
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
    // The handler is called by hand after the index is set, as a choice by the user would do.
    C<TComboBox>("combo_AW_F2")->OnChange(C("combo_AW_F2"));
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2copy")->Checked);
    EXPECT_FALSE(C<TCheckBox>("chk_Rw_AW_F2")->Checked);
}

TEST_F(AWFacadeFlankTest, CatalogueButtonsOnlyForLayeredConstructions)
{
    // A massive outer flank outside the facade keeps the width it was made with.
    constexpr int kCreated = 200;
    // A combo box is 194 wide where its catalogue button is disabled and 160 where it is enabled,
    // apart from the outer one that keeps its created width. Outer type 1 has a button in
    // situation 1 but none in situation 0; room types 1 to 3 have none in these cases.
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
    // The same outer type 1 gives the note in situation 0 and none in the facade situation 1.
    // There, room type 3 shows no note either.
    const struct {
        int Situation, OuterType, RoomType;
        bool OuterNote, RoomNote;
    } cases[] = {{0, 1, 0, true, false}, {2, 0, 2, false, true}, {1, 1, 3, false, false}, {0, 0, 0, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Situation << " " << c.OuterType << " " << c.RoomType);
        Load(c.Situation, c.OuterType, c.RoomType);
        EXPECT_EQ(bool(C("lb_AW_FlankType_F2")->Visible), c.OuterNote);
        // The room side is judged by its caption, which must be empty without a note, the outer
        // side by the label's visibility.
        EXPECT_EQ(std::string(C<TLabel>("lb_Room_FlankType_f2")->Caption),
                  c.RoomNote ? GetLngText("NoFlankTransmission_f") : "");
        if (c.OuterType == 1) {
            // The lightweight grid and the note exclude each other, so exactly one of them is
            // visible for outer type 1.
            EXPECT_EQ(bool(Form->FlankConstruction(2, false).gridLeicht->Visible), !c.OuterNote);
        }
    }
}

TEST_F(AWFacadeFlankTest, TheClosedFlanksLabelListsTheSwitchedOffFlanksInOrder)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->LoadFromData(data);
    const std::string heading = GetLngText("NoActivatedFlanks") + " :";
    EXPECT_EQ(std::string(C<TLabel>("lb_ClosedFlanks")->Caption), heading + "  ");
    // Flank 3 is set before flank 1 on purpose: the label has to list them by number. Each entry
    // ends in two spaces, so the text closes with them.
    for (int n : {3, 1})
        data.Values.Flag(AWRowOf(data, "F" + std::to_string(n) + "_CHK")) = true;
    Make();
    Form->LoadFromData(data);
    EXPECT_EQ(std::string(C<TLabel>("lb_ClosedFlanks")->Caption), heading + "  F1/f1  F3/f3  ");
}

} // namespace

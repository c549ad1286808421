// The evaluation page: requirement texts of the chosen pair, the element lists, the
// panels that follow the result choices, and the drawn thicknesses.
#include "SrcFX/RaumSituation/RaumSituation_Evaluation.h"

#include "RaumFormSupport.h"
#include "SrcBA/ReportGlobals.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/TChart.h"

#include <vector>

namespace {

TEST(RaumEvaluationTexts, FollowTheRequirementRowsAndShowNoneWithoutEntry)
{
    struct TCase {
        int RoomSit, Building, Element;
        const char *Req, *RecRw, *PermLnw, *RecLnw;
    };
    const TCase cases[] = {
        {0, 1, 0, "53 dB", "56 dB", "---", "---"},
        {0, 1, 4, "57 dB", "---", "---", "---"},
        {0, 3, 2, "37 dB", "---", "---", "---"},
        {0, 5, 11, "72 dB", "---", "---", "---"},
        {1, 1, 1, "54 dB", "57 dB", "50 dB", "46 dB"},
        {1, 1, 9, "54 dB", "56 dB", "53 dB", "46 dB"},
        {1, 1, 11, "---", "---", "58 dB", "---"},
        {1, 2, 0, "54 dB", "---", "50 dB", "---"},
        {1, 3, 0, "54 dB", "---", "53 dB", "---"},
        {1, 5, 10, "67 dB", "---", "13 dB", "---"},
        // No building type; an index the list does not hold; the single hotel wall entry.
        {1, 0, 0, "---", "---", "---", "---"},
        {0, 1, -1, "---", "---", "---", "---"},
        {0, 1, 9, "---", "---", "---", "---"},
        {0, 2, 3, "47 dB", "---", "---", "---"},
    };
    for (const TCase &c : cases) {
        const REQUIREMENT_TEXTS_T t = RequirementTexts(c.RoomSit, c.Building, c.Element);
        const std::string where =
            std::to_string(c.RoomSit) + "/" + std::to_string(c.Building) + "/" + std::to_string(c.Element);
        EXPECT_EQ(t.RequiredRw, c.Req) << where;
        EXPECT_EQ(t.RecommendedRw, c.RecRw) << where;
        EXPECT_EQ(t.PermissibleLnw, c.PermLnw) << where;
        EXPECT_EQ(t.RecommendedLnw, c.RecLnw) << where;
    }
    EXPECT_EQ(RequirementText(RequirementAbove50), "---");
    EXPECT_EQ(RequirementText(NotAvailable), "---");
}

TEST(RaumEvaluationTexts, AgreeWithTheCalculationsNumbersInEveryCell)
{
    for (const REQUIREMENT_ROW_T &row : RequirementTable()) {
        const REQUIREMENTS_T n = LookupRequirements(row.RoomSit, row.BuildingType, row.ElementType, 0);
        const REQUIREMENT_TEXTS_T t = RequirementTexts(row.RoomSit, row.BuildingType, row.ElementType);
        const std::pair<long double, std::string> cells[] = {{n.RequiredRw, t.RequiredRw},
                                                             {n.RecommendedRw, t.RecommendedRw},
                                                             {n.PermissibleLnw, t.PermissibleLnw},
                                                             {n.RecommendedLnw, t.RecommendedLnw}};
        for (const auto &[number, text] : cells)
            EXPECT_EQ(text, number == NotAvailable ? std::string("---") : std::to_string(int(number)) + " dB")
                << row.EntryKey;
    }
}

class RaumEvaluationTest : public RaumFormTest {
protected:
    void Load(int roomSit, int building, int element, int rwMode = 0)
    {
        Make();
        TData_Raum data("Eval");
        data.Int(RaumRowRoomSit) = roomSit;
        data.Int(RowOf(data, "DINBuildingType")) = building;
        data.Int(RowOf(data, "DINElementType")) = element;
        data.Int(RowOf(data, "RESULT_RwC")) = rwMode;
        data.UpdateNumData();
        Form->LoadFromData(data);
    }
    std::array<std::string, 4> Texts() const
    {
        return {Text("lb_Res_erfRw"), Text("lb_Res_Rw_Maker"), Text("lb_Res_erfLnw"), Text("lb_Res_Lnw_Maker")};
    }
};

TEST_F(RaumEvaluationTest, LoadedPairShowsItsListTextsAndPanels)
{
    struct TCase {
        int RoomSit, Building, Element;
        std::array<std::string, 4> Texts;
        int Entries, Selected;
        bool ImpactPanel, NoImpactNote;
        double ImpactAxisMin;
    };
    const TCase cases[] = {
        {1, 1, 9, {"54 dB", "56 dB", "53 dB", "46 dB"}, 12, 9, true, false, 30},
        {0, 1, 4, {"57 dB", "---", "---", "---"}, 5, 4, false, true, 30},
        {1, 5, 10, {"67 dB", "---", "13 dB", "---"}, 12, 10, true, false, 10},
        // A stored index beyond the wall list: nothing selected and no requirement shown.
        {0, 1, 9, {"---", "---", "---", "---"}, 5, -1, false, true, 30},
    };
    for (const TCase &c : cases) {
        Load(c.RoomSit, c.Building, c.Element);
        const std::string where =
            std::to_string(c.RoomSit) + "/" + std::to_string(c.Building) + "/" + std::to_string(c.Element);
        EXPECT_EQ(Texts(), c.Texts) << where;
        EXPECT_EQ(Form->combo_BauteilType->Items->Count, c.Entries) << where;
        EXPECT_EQ(Form->combo_BauteilType->ItemIndex, c.Selected) << where;
        EXPECT_TRUE(Form->combo_BauteilType->Visible) << where;
        EXPECT_TRUE(Form->panel_DinLS->Visible) << where;
        EXPECT_EQ(Form->panel_DinTS->Visible.Get(), c.ImpactPanel) << where;
        EXPECT_EQ(Form->memo_NoEvalTS->Visible.Get(), c.NoImpactNote) << where;
        EXPECT_EQ(C<TChart>("chart_DIN_TS")->BottomAxis().Minimum, c.ImpactAxisMin) << where;
        EXPECT_FALSE(C<TChart>("chart_DIN_TS")->BottomAxis().Automatic) << where;
        EXPECT_EQ(C<TChart>("chart_DIN_LS")->BottomAxis().Minimum, 40) << where;
        EXPECT_FALSE(Form->HasChanges()) << where;
    }
    // The entries are the language texts of the list's keys.
    Load(1, 2, 0);
    const std::vector<const char *> keys = ElementListKeys(1, 2);
    ASSERT_EQ(Form->combo_BauteilType->Items->Count, int(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Form->combo_BauteilType->Items->Strings[int(i)], GetLngText(keys[i]));
}

TEST_F(RaumEvaluationTest, NoBuildingTypeHidesTheEvaluation)
{
    Load(1, 0, 3);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"---", "---", "---", "---"}));
    for (const char *name :
         {"panel_ResultsHeaderDIN2", "panel_ResultsHeaderDIN3", "panel_DinLS", "panel_DinTS", "combo_BauteilType"})
        EXPECT_FALSE(C(name)->Visible) << name;
    EXPECT_TRUE(Form->ts_Judgment->TabVisible);
}

TEST_F(RaumEvaluationTest, PairRoundTripsAndASpectrumModeDropsTheBuildingTypeAsAChange)
{
    Load(1, 3, 2);
    TData_Raum back("back");
    back.GetData(Form.get());
    EXPECT_EQ(back.Int(RowOf(back, "DINBuildingType")), 3);
    EXPECT_EQ(back.Int(RowOf(back, "DINElementType")), 2);
    EXPECT_FALSE(Form->HasChanges());

    Load(1, 3, 2, 2);
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
    EXPECT_FALSE(Form->ts_Judgment->TabVisible);
    EXPECT_TRUE(Form->HasChanges()) << "the dropped building type is not lost without a question";
}

TEST_F(RaumEvaluationTest, ChoicesOnThePageReevaluateAndMarkTheChange)
{
    Load(1, 1, 9);
    // Another building type opens its list on the first entry, panels hidden until OK.
    Form->rg_BuildingType->ItemIndex = 4;
    EXPECT_EQ(Form->combo_BauteilType->ItemIndex, 0);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"55 dB", "---", "53 dB", "---"}));
    EXPECT_FALSE(Form->panel_DinLS->Visible);
    EXPECT_FALSE(Form->panel_DinTS->Visible);
    EXPECT_TRUE(Form->HasChanges());

    Form->combo_BauteilType->ItemIndex = 2;
    Form->combo_BauteilType->OnChange(Form->combo_BauteilType);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"60 dB", "---", "46 dB", "---"}));

    // R'w + C: no evaluation tab, and the building type falls back to none.
    Form->rg_calcRwCCtr->ItemIndex = 1;
    EXPECT_FALSE(Form->ts_Judgment->TabVisible);
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
    EXPECT_EQ(Texts(), (std::array<std::string, 4>{"---", "---", "---", "---"}));
    Form->rg_calcRwCCtr->ItemIndex = 0;
    EXPECT_TRUE(Form->ts_Judgment->TabVisible);
    EXPECT_EQ(Form->rg_BuildingType->ItemIndex, 0);
}

TEST_F(RaumEvaluationTest, SmallSeparatingAreaSpeaksOfDnwExceptUnderSia)
{
    struct TCase {
        const char *Area;
        int Norm;
        bool Dnw;
    };
    for (const TCase &c : {TCase{"9.5", 1, true}, TCase{"10.0", 1, false}, TCase{"9.5", 2, false}}) {
        CalcNorm = c.Norm;
        Make();
        TData_Raum data("Area");
        data.Int(RaumRowRoomSit) = 0;
        data.Int(RowOf(data, "DINBuildingType")) = 1;
        data.Flag(RowOf(data, "SE_CHK_AREA")) = true;
        RowText(data, "SE_AREA") = c.Area;
        data.UpdateNumData();
        Form->LoadFromData(data);
        const std::string where = std::string(c.Area) + " " + std::to_string(c.Norm);
        EXPECT_EQ(C<TRadioGroup>("rg_Rw_DnTw")->Items->Strings[0].Get(), c.Dnw ? "Dn,w " : "R'w ") << where;
        EXPECT_EQ(Text("lb_erfRw_Dnw_a"), GetLngText("Abb_Requirement") + (c.Dnw ? " D" : " R'")) << where;
        EXPECT_EQ(Text("lb_empfRw_Dnw_b"), c.Dnw ? "n,w" : "w") << where;
        for (const char *name : {"lb_Res_Dnw", "lb_Evaluation_Dnw", "lb_Evaluation_Dnw_a", "lb_Evaluation_Dnw_b",
                                 "lb_RemEvaluation_Dnw", "panel_Dnw"})
            EXPECT_EQ(C(name)->Visible.Get(), c.Dnw) << name << " " << where;
        EXPECT_EQ(Text("lb_Legend_Rw"), c.Dnw ? "Dn,w" : "R'w") << where;
        EXPECT_FALSE(Form->HasChanges()) << where;
    }
}

// The safety margin's symbol and the SIA 181 rows follow the standard and the rating choices.
TEST_F(RaumEvaluationTest, MarginSymbolAndSiaRowsFollowTheStandardAndRatings)
{
    struct TCase {
        int Norm, RwMode, LnwMode;
        const char *Symbol;
        bool Subscript, Sia1, Sia2;
    };
    for (const TCase &c : {TCase{1, 1, 1, "u", true, false, false}, TCase{2, 0, 0, "Kp", false, false, false},
                           TCase{2, 1, 0, "Kp", false, true, false}, TCase{2, 2, 1, "Kp", false, false, true}}) {
        CalcNorm = c.Norm;
        Make();
        TData_Raum data("Margin");
        data.Int(RowOf(data, "RESULT_RwC")) = c.RwMode;
        data.Int(RowOf(data, "RESULT_LnwCI")) = c.LnwMode;
        data.UpdateNumData();
        Form->LoadFromData(data);
        const std::string where = std::to_string(c.Norm) + " " + std::to_string(c.RwMode) + std::to_string(c.LnwMode);
        for (const char *name : {"lb_uprogLS1", "lb_uprogTS1"})
            EXPECT_EQ(Text(name), c.Symbol) << name << " " << where;
        for (const char *name : {"lb_uprogLS2", "lb_uprogTS2"})
            EXPECT_EQ(C(name)->Visible.Get(), c.Subscript) << name << " " << where;
        EXPECT_EQ(C("panel_Schweiz1")->Visible.Get(), c.Sia1) << where;
        EXPECT_EQ(C("panel_Schweiz2")->Visible.Get(), c.Sia2) << where;
    }
}

TEST_F(RaumEvaluationTest, OwnValueRowsLegendsAndSymbolsOnlyWhileSwitchedOn)
{
    Load(1, 1, 0);
    // Each own recommendation's value, kind, verdict and symbol come and go with their panel.
    const struct {
        const char *Panel;
        std::vector<const char *> Members;
    } own[] = {
        {"panel_Rw_User", {"edit_Res_Rw_User", "rg_Rw_DnTw", "img_User_Rw", "lb_Eval_User_a", "lb_Eval_User_b"}},
        {"panel_Lnw_User", {"edit_Res_Lnw_User", "rg_Lnw_LnTw", "img_User_Lnw", "lb_Eval_User_c", "lb_Eval_User_d"}}};
    for (const auto &o : own) {
        EXPECT_FALSE(C(o.Panel)->Visible) << o.Panel;
        for (const char *m : o.Members)
            EXPECT_EQ(C(m)->Parent.Get(), C(o.Panel)) << m;
    }
    EXPECT_FALSE(C("lb_Legend_LnwUser")->Visible);
    C<TEdit>("edit_Evaluation_User_LS")->Text = "Komfort";
    C<TCheckBox>("chk_Evaluation_Maker_LS")->Checked = true;
    EXPECT_TRUE(C("panel_Rw_User")->Visible);
    EXPECT_FALSE(C("panel_Lnw_User")->Visible);
    EXPECT_TRUE(C("lb_Legend_RwUser")->Visible);
    EXPECT_EQ(Text("lb_Legend_RwUser"), "Komfort");
    EXPECT_EQ(Text("lb_Eval_User_a"), GetLngText("Abb_Recommendation") + " R'");
    EXPECT_EQ(Text("lb_Eval_User_b"), "w");
    EXPECT_FALSE(C("Shape_DnTw")->Visible);
    C<TRadioGroup>("rg_Rw_DnTw")->ItemIndex = 1;
    EXPECT_EQ(Text("lb_Eval_User_a"), GetLngText("Abb_Recommendation") + " D");
    EXPECT_EQ(Text("lb_Eval_User_b"), "nT,w");
    EXPECT_TRUE(C("Shape_DnTw")->Visible && C("lb_Legend_DnTw")->Visible);
    C<TCheckBox>("chk_Evaluation_Maker_TS")->Checked = true;
    C<TRadioGroup>("rg_Lnw_LnTw")->ItemIndex = 1;
    EXPECT_EQ(Text("lb_Eval_User_d"), "nT,w");
    EXPECT_TRUE(C("Shape_LnTw")->Visible && C("panel_Lnw_User")->Visible);
    EXPECT_EQ(Text("lb_Legend_LnwDIN"), GetLngText("Abb_Permissible") + " L'n,w");
    // Each subscript follows its symbol's text, without a gap and without covering it.
    for (auto [main, sub, subscript] :
         {std::tuple{"lb_zulLnw", "lb_zulLnw_b", "n,w"}, std::tuple{"lb_Eval_User_a", "lb_Eval_User_b", "nT,w"},
          std::tuple{"lb_Eval_User_c", "lb_Eval_User_d", "nT,w"}}) {
        EXPECT_EQ(Text(sub), subscript) << sub;
        auto *m = C<TLabel>(main);
        EXPECT_EQ(int(C(sub)->Left), int(m->Left) + int(m->Width)) << sub;
        const int text = Form->Canvas()->TextWidth(m->Caption.Get());
        EXPECT_GE(int(m->Width), text) << main;
        EXPECT_LE(int(m->Width), text + 8) << main;
    }
    C<TCheckBox>("chk_Evaluation_Maker_LS")->Checked = false;
    EXPECT_FALSE(C("Shape_DnTw")->Visible || C("panel_Rw_User")->Visible);
}

TEST_F(RaumEvaluationTest, SpecialSituationClearsAndLocksTheDetailedImpactMethod)
{
    for (int special : {-1, 0}) {
        Make();
        TData_Raum data("Special");
        data.Int(RaumRowRoomSit) = 1;
        data.Int(RaumRowSpecialRS) = special;
        data.Int(RowOf(data, "DINBuildingType")) = 1;
        data.Flag(RowOf(data, "CALC_Lnw12354")) = true;
        data.UpdateNumData();
        Form->LoadFromData(data);
        auto *detailed = C<TCheckBox>("chk_calcLnwDIN12354");
        const bool locked = special >= 0;
        EXPECT_EQ(detailed->Checked.Get(), !locked) << special;
        EXPECT_EQ(detailed->Enabled.Get(), !locked) << special;
        EXPECT_EQ(C("panel_Lnw_DIN12354")->Visible.Get(), !locked) << special;
        EXPECT_EQ(C("panel_K")->Visible.Get(), locked) << special << ": K belongs to the simplified method";
        // The detailed method has no impact requirement on this page.
        EXPECT_EQ(Form->panel_DinTS->Visible.Get(), locked) << special;
        EXPECT_EQ(Form->HasChanges(), locked) << special << ": the cleared method stays pending";
    }
}

TEST_F(RaumEvaluationTest, DrawnThicknessOfMassiveLayersAndLightweightDefaults)
{
    Load(1, 0, 0);
    TRaumConstruction &se = Form->Construction[0];
    TRaumConstruction &f2 = Form->Construction[2];
    se.comboType->ItemIndex = 0;
    se.grid->Cells[1][1] = "0.015";
    se.grid->Cells[1][2] = "0.24";
    se.grid->Cells[1][3] = "";
    f2.comboType->ItemIndex = 1;
    Form->UpdateEvaluation();
    EXPECT_NEAR(double(Form->DrawThickness[0]), 0.255, 1e-12);
    EXPECT_NEAR(double(Form->DrawThickness[2]), 0.05, 1e-12);
    se.comboType->ItemIndex = 1;
    Form->UpdateEvaluation();
    EXPECT_NEAR(double(Form->DrawThickness[0]), 0.2, 1e-12);
}

} // namespace

namespace {

class RaumButtJointTest : public RaumFormTest {
protected:
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        RaumFormTest::TearDown();
    }
};

// A thick light brick core on a flank asks for the junction correction; the remark says
// which joint and whether KFf is the user's. A core without a density class is not judged.
TEST_F(RaumButtJointTest, MasonryCheckShowsTheCorrectionAndItsRemark)
{
    Make();
    TData_Raum data("Joint");
    data.UpdateNumData();
    Form->LoadFromData(data);
    int dialogs = 0;
    TForm::ModalHook = [&](TForm &) { ++dialogs; };
    TStringGrid *core = Form->Construction[2].grid; // F2R1
    core->Cells[1][2] = "0.24";
    core->Cells[2][2] = "1000";
    core->Cells[4][2] = "1";
    core->Cells[6][2] = "10";
    core->Cells[7][2] = "12"; // class 1.4: the mass law holds
    Form->Flank[1].rbCoupling[0]->Checked = true;
    Form->UpdateEvaluation();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(C("panel_DeltaKij_F2")->Visible);
    EXPECT_FALSE(C("lb_StumpfStoss_F2")->Visible);

    core->Cells[7][2] = "5";
    PDFReportRunning = true;
    Form->UpdateEvaluation();
    PDFReportRunning = false;
    EXPECT_EQ(dialogs, 0) << "no dialog while a report builds its pages";
    EXPECT_FALSE(C<TCheckBox>("chk_CalcDKij_F2")->Checked);
    C<TCheckBox>("chk_StumpfStoss_F2")->Checked = true;
    Form->UpdateEvaluation();
    EXPECT_EQ(dialogs, 2) << "room 2 is identical to room 1";
    EXPECT_TRUE(C<TCheckBox>("chk_CalcDKij_F2")->Checked);
    EXPECT_TRUE(C("panel_DeltaKij_F2")->Visible);
    EXPECT_TRUE(C("lb_StumpfStoss_F2")->Visible);
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss1"));
    C<TCheckBox>("chk_StumpfStoss_F2")->Checked = false;
    Form->UpdateEvaluation();
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss2"));
    C<TCheckBox>("chk_F2_KFf")->Checked = true;
    Form->UpdateEvaluation();
    EXPECT_EQ(Text("lb_StumpfStoss_F2"), GetLngText("RemarkStumpfstoss3"));
    EXPECT_EQ(dialogs, 2) << "the ticked user values stop the dialog";
    EXPECT_FALSE(C("lb_StumpfStoss_F1")->Visible);
}

} // namespace

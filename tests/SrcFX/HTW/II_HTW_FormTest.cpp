// The double-wall editor offscreen: captions, binding, refresh rules and key filters.
#include "../Shared/EditorFormTest.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace {

class HTWFormTest : public EditorFormTest<Tform_HTW, OpenHTWFormCount> {
protected:
    // An element as New makes it, named.
    static std::unique_ptr<TData_HTW> Fresh(const std::string &name)
    {
        auto e = std::make_unique<TData_HTW>();
        TDataIO::SetDefaults(e->DataItems);
        e->Text(HTWRow::NAME) = name;
        return e;
    }
};

// The editor's captions as the user sees them, control by control.
const TShownCaption kHTWCaptions[] = {
    {"ts_General", "General", ""},
    {"panel_Caption1", "HTW_Situation", ""},
    {"panel_Caption2", "HTW_Building1", ""},
    {"panel_Caption3", "HTW_Building2", ""},
    {"panel_General_Remarks", "Description", ""},
    {"lb_Ground", "HTW_lbGround", ""},
    {"lb_Situation", "HTW_lbSituation", ""},
    {"lb_H1", "HTW_lb_Bld1", ""},
    {"lb_H2", "HTW_lb_Bld2", ""},
    {"lb_Vu", "HTW_lb_V", ""},
    {"lb_Vo", "HTW_lb_V", ""},
    {"lb_Unit_Vu", "UNIT_[m3]", ""},
    {"lb_Unit_Vo", "UNIT_[m3]", ""},
    {"lb_Su", "HTW_lb_S", ""},
    {"lb_So", "HTW_lb_S", ""},
    {"lb_Unit_Su", "UNIT_[m2]", ""},
    {"lb_Unit_So", "UNIT_[m2]", ""},
    {"lb_DPI_Warning", "DPI_Warning", ""},
    {"lb_PlanPath", "HintLoadPlanImage", ""},
    {"lb_grid1a", "HTWName", ""},
    {"lb_grid2a", "HTWName", ""},
    {"lb_grid1b", "", "d [m]"},
    {"lb_grid2b", "", "d [m]"},
    {"lb_grid1c", "UNIT_[kgm3]", ""},
    {"lb_grid2c", "UNIT_[kgm3]", ""},
    {"chk_Fuge50mm", "HTW_chkFuge50mm", ""},
    {"chk_IdenticalWall", "HTW_chkIdent", ""},
    {"chk_IdenticalFlank", "HTW_chkIdentFlanks", ""},
    {"ts_Results", "Results", ""},
    {"ts_Evaluation", "Res_Evaluation", ""},
    {"panel_Results1", "HTW_Results1", ""},
    {"panel_Results2", "HTW_Results2", ""},
    {"panel_Results3", "HTW_Results3", ""},
    {"lb_mTr", "HTW_lb_mTrges", ""},
    {"lb_Rw2EG", "HTW_lb_Rw1", ""},
    {"lb_Rw2OG", "HTW_lb_Rw1", ""},
    {"lb_DnTwEG", "HTW_lb_DnTw", ""},
    {"lb_DnTwOG", "HTW_lb_DnTw", ""},
    {"chk_RemDRwTr", "HTW_chk_Remark", ""},
    {"lb_VolKorr_u", "lb_VolKorr", ""},
    {"lb_VolKorr_o", "lb_VolKorr", ""},
    {"chk_mTr1", "HTW_chk_mTr1", ""},
    {"chk_mTr2", "HTW_chk_mTr2", ""},
    {"chk_Rw1", "HTW_chk_Rw1", ""},
    {"lb_RemRw", "HTW_Rem_Rw1", ""},
    {"chk_VHM", "HTW_VHM", ""},
    {"chk_dRwTr_u", "HTW_chk_dRwTr_EG", ""},
    {"chk_dRwTr_o", "HTW_chk_dRwTr_OG", ""},
    {"chk_mfm", "HTW_chk_mfm", ""},
    {"chk_K", "HTW_chk_K", ""},
    {"chk_Evaluation", "Res_Evaluation_LS", ""},
    {"lb_Evaluation_Rw", "Res_Evaluation_HTW_Rw", ""},
    {"lb_Evaluation_DnTw", "Res_Evaluation_HTW_DnTw", ""},
    {"lb_Evaluation_DIN", "Res_Evaluation_DIN", ""},
    {"lb_Eval_DIN_a", "Abb_Requirement", " R'"},
    {"lb_Evaluation_Maker", "Abb_Rec_Sonitus", ""},
    {"lb_Eval_Maker_a", "Abb_Recommendation", " R'"},
    {"chk_Evaluation_User", "Res_Evaluation_User", ""},
    {"lb_Eval_User_a", "Abb_Recommendation", " R'"},
    {"lb_Legend_RwDIN", "Abb_Requirement", " R'w         DIN 4109-1"},
};

TEST_F(HTWFormTest, EveryControlShowsTheCaptionOfItsKeyInEachLanguage)
{
    std::vector<std::string> keys = KeysOf(kHTWCaptions);
    keys.insert(keys.end(), {"HTW_comboSituation1", "HTW_comboSituation4", "HTW_comboGround2", "HTW_Flank_Title",
                             "HTW_DB_Load", "HTW_calcM", "HTW_DeleteLine", "HTW_DeleteTable"});
    ASSERT_NO_FATAL_FAILURE(ExpectTextsInEveryLanguage(keys));
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        Make();
        ExpectNoMissingCaption();
        ExpectShownCaptions(kHTWCaptions);
        EXPECT_EQ(Text("lb_Legend_RwMaker"),
                  GetLngText("Abb_Recommendation") + " R'w      " + GetLngText("Res_Evaluation_Maker"));
        EXPECT_EQ(Text("lb_Legend_RwUser"),
                  GetLngText("Abb_Recommendation") + " R'w      " + GetLngText("Res_Evaluation_User"));
        EXPECT_EQ(std::string(C<TMenuItem>("mi_Title")->Caption), GetLngText("HTW_Flank_Title"));
        EXPECT_EQ(std::string(C<TMenuItem>("mi_DeleteTab")->Caption), GetLngText("HTW_DeleteTable"));
        ASSERT_EQ(Form->combo_Situation->Items->Count, 4);
        EXPECT_EQ((*Form->combo_Situation->Items)[3], GetLngText("HTW_comboSituation4"));
        EXPECT_EQ((*Form->combo_Ground->Items)[1], GetLngText("HTW_comboGround2"));
    }
}

TEST_F(HTWFormTest, TheSecondRatingAndTheMarginNameTheStandardInUse)
{
    const struct {
        int norm;
        const char *key, *margin;
    } cases[] = {{1, "rb_calc_RwC", "HTW_VHM"}, {2, "rb_calc_RwC_SIA", "HTW_Kp"}};
    for (const auto &c : cases) {
        CalcNorm = c.norm;
        Make();
        ASSERT_EQ(Form->rg_calcRwCCtr->Items->Count, 3);
        EXPECT_EQ((*Form->rg_calcRwCCtr->Items)[1], GetLngText(c.key)) << c.norm;
        EXPECT_EQ(std::string(Form->chk_VHM->Caption), GetLngText(c.margin)) << c.norm;
    }
    CalcNorm = 1;
}

// Each row reaches its control: a value set in the element shows where the table says.
TEST_F(HTWFormTest, RowsShowInTheirControls)
{
    Make();
    auto owned = Fresh("Wand");
    TData_HTW &e = *owned;
    const struct {
        const char *key, *text, *grid;
        int col, row;
    } cells[] = {{"L1_NAME", "Putz", "grid_Wall1", 0, 1},        {"L2_RDKTYP", "3", "grid_Wall1", 7, 2},
                 {"L3_D", "0.175", "grid_Wall2", 1, 2},          {"L4_R", "1400", "grid_Wall2", 2, 1},
                 {"F1H1_NAME", "Decke", "grid_Flanks_H1", 0, 1}, {"F3H2_M", "420", "grid_Flanks_H2", 1, 3},
                 {"F5H1_M", "99", "grid_Flanks_H1", 1, 5}};
    for (const auto &c : cells)
        e.Text(RowOf(e, c.key)) = c.text;
    e.Flag(RowOf(e, "CHK_IDENT_SE")) = false;
    e.Flag(RowOf(e, "CHK_IDENT_FLANK")) = false;
    e.Text(RowOf(e, "V2")) = "55.5";
    e.Text(RowOf(e, "S1")) = "12";
    e.Int(RowOf(e, "TYP_GROUND")) = 1;
    e.Int(RowOf(e, "TYP_INSTAL")) = 2;
    e.Int(RowOf(e, "RW_DNTW")) = 1;
    e.Flag(RowOf(e, "CHK_DIN")) = true;
    e.Flag(RowOf(e, "CHK_MFM")) = true;
    e.Text(RowOf(e, "MFM")) = "321";
    e.UpdateNumData();
    Form->LoadFromData(e);
    for (const auto &c : cells)
        EXPECT_EQ(C<TStringGrid>(c.grid)->Cells[c.col][c.row].Get(), c.text) << c.key;
    EXPECT_EQ(std::string(C("edit_Name")->Text), "Wand");
    EXPECT_EQ(std::string(C("edit_Vo")->Text), "55.5");
    EXPECT_EQ(std::string(C("edit_Su")->Text), "12");
    EXPECT_EQ(C<TComboBox>("combo_Ground")->ItemIndex, 1);
    EXPECT_EQ(C<TComboBox>("combo_Situation")->ItemIndex, 2);
    EXPECT_EQ(C<TRadioGroup>("rg_Rw_DnTw")->ItemIndex, 1);
    EXPECT_TRUE(C<TCheckBox>("chk_Evaluation")->Checked);
    EXPECT_EQ(std::string(C("edit_mfm")->Text), "321");
    EXPECT_TRUE(C("edit_mfm")->Enabled);
    EXPECT_FALSE(Form->HasChanges()) << "loading is no edit";
    EXPECT_EQ(std::string(Form->Caption), "Wand");
}

// What the editor shows it reads back unchanged, every row.
TEST_F(HTWFormTest, ReadingTheFormGivesBackEveryRow)
{
    Make();
    auto owned = Fresh("Runde");
    TData_HTW &e = *owned;
    e.Flag(RowOf(e, "CHK_IDENT_SE")) = false;
    e.Flag(RowOf(e, "CHK_IDENT_FLANK")) = false;
    for (const char *key : {"CHK_MTR1", "CHK_MTR2", "CHK_RW1", "CHK_VHM", "CHK_DRWTREG", "CHK_DRWTROG", "CHK_K",
                            "CHK_MFM", "CHK_RW_USER"})
        e.Flag(RowOf(e, key)) = true;
    int n = 0;
    for (TDataItem &item : e.DataItems) {
        if (item.IsEnd())
            break;
        if (item.Type == DIT_DECIMAL)
            *ItemString(item) = std::to_string(++n) + ".5";
    }
    e.Text(RowOf(e, "HTW_REM")) = "Zeile 1\r\nZeile 2";
    e.UpdateNumData();
    Form->LoadFromData(e);
    TData_HTW back;
    back.GetData(Form.get());
    for (std::size_t i = 0; i + 1 < e.DataItems.size(); ++i) {
        if (e.DataItems[i].ControlName().empty())
            continue;
        EXPECT_EQ(TDataIO::ValueToText(back.DataItems[i]), TDataIO::ValueToText(e.DataItems[i])) << e.DataItems[i].Key;
    }
    for (const TDataItem &item : back.DataItems)
        EXPECT_EQ(item.Control, nullptr) << item.Key << ": reading drops the binding";
}

TEST_F(HTWFormTest, GroundTypeNamesTheStoreys)
{
    Make();
    const struct {
        int ground;
        const char *upper, *lower;
    } cases[] = {{0, "HTW_EG", "HTW_KG"}, {1, "HTW_OG", "HTW_EG"}};
    for (const auto &c : cases) {
        Form->combo_Ground->ItemIndex = c.ground;
        Form->RefreshForm();
        EXPECT_EQ(Text("lb_o"), GetLngText(c.upper));
        EXPECT_EQ(Text("lb_u"), GetLngText(c.lower));
        EXPECT_EQ(Form->grid_Flanks_H2->Cells[0][0].Get(), GetLngText(c.upper) + ": " + GetLngText("HTWFlankName"));
    }
}

TEST_F(HTWFormTest, SituationRules)
{
    Make();
    Form->chk_IdenticalFlank->Checked = false;
    Form->combo_Ground->ItemIndex = 0;
    Form->combo_Situation->ItemIndex = 1;
    {
        TMessageBoxScript boxes;
        Form->RefreshForm();
        EXPECT_EQ(boxes.Count(), 0);
    }
    EXPECT_TRUE(Form->chk_IdenticalFlank->Checked) << "continuous slab and walls: house 2 flanks as house 1";
    EXPECT_FALSE(Form->chk_IdenticalFlank->Enabled);
    Form->combo_Situation->ItemIndex = 2;
    Form->RefreshForm();
    EXPECT_TRUE(Form->chk_IdenticalFlank->Enabled);

    Form->combo_Ground->ItemIndex = 1;
    Form->combo_Situation->ItemIndex = 1;
    TMessageBoxScript boxes;
    Form->RefreshForm();
    ASSERT_EQ(boxes.Count(), 1) << "no basement: the situation is not listed";
    EXPECT_EQ(boxes.Last().Text, GetLngText("HTW_SelectionNotValid"));
    EXPECT_EQ(Form->combo_Situation->ItemIndex, 0);
}

// A planner picks the situation by its text: each item names the floor slab as the picture
// beside it (and the calculation) has it, in every language.
TEST_F(HTWFormTest, SituationListNamesTheFloorSlabOfItsPicture)
{
    auto lower = [](const std::string &s) { return QString::fromStdString(s).toLower().toStdString(); };
    for (int language = 1; language <= 3; ++language) {
        LanguageIndex = language;
        Make();
        for (int situation = 0; situation < 4; ++situation) {
            Form->combo_Ground->ItemIndex = 0;
            Form->combo_Situation->ItemIndex = situation;
            Form->RefreshForm();
            // The picture's slab line: the second, after the foundation line in situation 3.
            const std::string item = (*Form->combo_Situation->Items)[situation];
            const std::string slab = Form->lb_Rem[situation == 3 ? 2 : 1]->Caption.Get();
            EXPECT_NE(lower(item).find(lower(slab)), std::string::npos)
                << "language " << language << " item " << situation << ": " << item << " / " << slab;
        }
    }
}

TEST_F(HTWFormTest, SituationGraphicShowsThePictureAndRemarksOfGroundAndSituation)
{
    Make();
    const struct {
        int ground, situation;
        const char *picture, *first, *last; // last: the fifth remark, or none
        int shownSituation;
    } cases[] = {{0, 0, "img_1", "HTW_T1_1a", nullptr, 0},
                 {0, 3, "img_4", "HTW_T1_4a", "HTW_T1_4bbb", 3},
                 {1, 2, "img_3", "HTW_T2_2a", nullptr, 2},
                 {1, 3, "img_4", "HTW_T2_3a", nullptr, 3},
                 {1, 1, "img_1", "HTW_T2_1a", nullptr, 0}}; // not allowed: situation 0 instead
    for (const auto &c : cases) {
        Form->combo_Ground->ItemIndex = c.ground;
        Form->combo_Situation->ItemIndex = c.situation;
        TMessageBoxScript boxes;
        Form->RefreshForm();
        const std::string label = std::to_string(c.ground) + "/" + std::to_string(c.situation);
        EXPECT_EQ(Form->combo_Situation->ItemIndex, c.shownSituation) << label;
        EXPECT_EQ(Form->SituationPicture, c.picture) << label;
        EXPECT_EQ(Form->lb_Rem[0]->Caption.Get(), GetLngText(c.first)) << label;
        EXPECT_EQ(Form->lb_Rem[4]->Caption.Get(), c.last ? GetLngText(c.last) : "") << label;
    }
    EXPECT_EQ(Text("lb_oben"), GetLngText("HTW_OG"));
    EXPECT_EQ(Text("lb_unten"), GetLngText("HTW_EG"));
    // The surcharge remarks take the graphic's place.
    Form->chk_RemDRwTr->Checked = true;
    EXPECT_FALSE(Form->Panel_Grafik->Visible);
    Form->chk_RemDRwTr->Checked = false;
    EXPECT_TRUE(Form->Panel_Grafik->Visible);
}

TEST_F(HTWFormTest, OverridesFollowTheirBoxes)
{
    Make();
    Form->chk_VHM->Checked = true;
    Form->edit_VHM->Text = "3.5";
    Form->chk_mTr1->Checked = true;
    Form->edit_mTr1->Text = "";
    EXPECT_TRUE(Form->edit_mTr1->Enabled);
    Form->chk_VHM->Checked = false;
    Form->chk_mTr1->Checked = false;
    EXPECT_EQ(std::string(Form->edit_VHM->Text), "2.0") << "the safety term goes back to its default";
    EXPECT_FALSE(Form->edit_mTr1->Enabled);
    EXPECT_EQ(std::string(Form->edit_mTr1->Text), "0");
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(HTWFormTest, RatingWithAnEmptySpectrumTermFallsBack)
{
    const struct {
        int rating;
        const char *edit, *key;
    } cases[] = {{1, "edit_C", "MSGBOX_NoValid_C_HTW"}, {2, "edit_Ctr", "MSGBOX_NoValid_Ctr_HTW"}};
    for (const auto &c : cases) {
        Make();
        C(c.edit)->Text = "";
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.rating;
        ASSERT_EQ(boxes.Count(), 1) << c.rating;
        EXPECT_EQ(boxes.Last().Text.rfind(GetLngText(c.key), 0), 0u);
        EXPECT_EQ(Form->rg_calcRwCCtr->ItemIndex, 0);
        EXPECT_TRUE(Form->ts_Evaluation->TabVisible);
        C(c.edit)->Text = "-3";
        Form->rg_calcRwCCtr->ItemIndex = c.rating;
        EXPECT_EQ(Form->rg_calcRwCCtr->ItemIndex, c.rating);
        EXPECT_FALSE(Form->ts_Evaluation->TabVisible) << "the evaluation is for R'w alone";
        EXPECT_EQ(boxes.Count(), 1);
    }
}

TEST_F(HTWFormTest, NumericEditsFilterTheirKeys)
{
    Make();
    const struct {
        const char *edit;
        char typed, kept;
    } cases[] = {{"edit_Vu", ',', '.'},
                 {"edit_Vu", '-', 0},
                 {"edit_Vu", 'a', 0},
                 {"edit_C", '-', '-'},
                 {"edit_C", ',', '.'},
                 {"edit_Res_Rw_User_u", '5', '5'},
                 {"edit_Res_Rw_User_u", '.', 0},
                 {"edit_Res_Rw_User_u", '-', 0},
                 {"edit_K", '\b', '\b'}};
    for (const auto &c : cases) {
        auto *e = C<TEdit>(c.edit);
        TKeyChar key = static_cast<TKeyChar>(c.typed);
        e->OnKeyPress(e, key);
        EXPECT_EQ(key, static_cast<TKeyChar>(c.kept)) << c.edit << " '" << c.typed << "'";
    }
    EXPECT_EQ(C<TEdit>("edit_Res_Rw_User_u")->MaxLength, 2);
    EXPECT_EQ(C<TEdit>("edit_VHM")->MaxLength, 5);
    EXPECT_EQ(C<TEdit>("edit_Name")->MaxLength, 100);
}

TEST_F(HTWFormTest, ALongDescriptionLineOpensWrappedAndPending)
{
    Make();
    auto e = Fresh("Lang");
    e->Text(HTWRow::NAME + 2) = std::string(95, 'x');
    Form->LoadFromData(*e);
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_EQ(Form->memo_Anm->Lines->Count, 2);
    auto shortText = Fresh("Kurz");
    shortText->Text(HTWRow::NAME + 2) = "kurz";
    Form->LoadFromData(*shortText);
    EXPECT_FALSE(Form->HasChanges());
}

// The description takes 90 characters a line and 400 lines; a paste is re-wrapped.
TEST_F(HTWFormTest, DescriptionMemoLimitsTyping)
{
    Make();
    TMemo *memo = Form->memo_Anm;
    const TKeyChar kEnter = 13, kBackspace = 8, kPaste = 22;
    const struct {
        int lines, length;
        TKeyChar typed;
        bool kept;
    } cases[] = {{1, 89, 'a', true},     {1, 90, 'a', false},     {1, 90, kEnter, true}, {1, 90, kBackspace, true},
                 {399, 5, kEnter, true}, {400, 5, kEnter, false}, {400, 5, 'a', true}};
    for (const auto &c : cases) {
        std::vector<std::string> lines(static_cast<std::size_t>(c.lines), "x");
        lines.back() = std::string(static_cast<std::size_t>(c.length), 'x');
        memo->Lines->Clear();
        for (const std::string &l : lines)
            memo->Lines->Add(l);
        Form->ShowPendingState(false);
        memo->SelStart = static_cast<int>(memo->Lines->Text.Get().size()); // the caret in the last line
        TKeyChar key = c.typed;
        memo->OnKeyPress(memo, key);
        EXPECT_EQ(key != 0, c.kept) << c.lines << " lines, " << c.length << " chars, key " << int(c.typed);
        EXPECT_EQ(Form->HasChanges(), c.kept);
    }
    memo->Lines->Clear();
    memo->Lines->Add("kurz");
    memo->SelStart = 4;
    TKeyChar paste = kPaste;
    memo->OnKeyPress(memo, paste);
    EXPECT_TRUE(Form->PastePending);
    memo->Lines->Add(std::string(150, 'y')); // as a paste leaves it
    EXPECT_FALSE(Form->PastePending);
    EXPECT_EQ(memo->Lines->Count, 3) << "the pasted line is wrapped at 90 characters";
}

// The form keeps its design size, controls lie inside their parents, controls shown side
// by side do not overlap, no caption is cut and no font shrinks, in the three languages, on
// every page and with the plan block open.
TEST_F(HTWFormTest, LayoutFitsWithoutOverlapOrCutTexts)
{
    // R'w with the own value judged as DnT,w, and R'w + Ctr with its term labels.
    std::map<std::string, int> germanFonts;
    for (auto [language, rating] :
         {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{1, 2}, std::pair{2, 2}, std::pair{3, 2}}) {
        LanguageIndex = language;
        MakeInMainFrame();
        if (language == 1)
            germanFonts = EditorLayoutCheck::FontSizes(*Form);
        EditorLayoutCheck::ExpectFontsAsInGerman(*Form, germanFonts, language);
        auto e = Fresh("Doppelwand mit langem Namen");
        e->Flag(RowOf(*e, "CHK_IDENT_SE")) = false;
        e->Flag(RowOf(*e, "CHK_IDENT_FLANK")) = false;
        e->Flag(RowOf(*e, "CHK_RW_USER")) = true;
        e->Int(RowOf(*e, "RW_DNTW")) = 1;
        e->Flag(RowOf(*e, "CHK_RW1")) = true;
        e->Text(RowOf(*e, "Ctr")) = "-4.6";
        e->Int(RowOf(*e, "RESULT_RwC")) = rating;
        Form->LoadFromData(*e);
        Form->Show();
        for (int p = 0; p < Form->pgctrl_Main->PageCount; ++p) {
            Form->pgctrl_Main->ActivePage = Form->pgctrl_Main->Pages(p);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(int(Form->ClientWidth), 764);
        EXPECT_EQ(int(Form->ClientHeight), 581);
        EditorLayoutCheck::ExpectControlsFit(*Form, {}, language);
        SCOPED_TRACE("plan block open");
        Form->btn_ShowMore->Click();
        EditorLayoutCheck::ExpectControlsFit(*Form, {}, language);
    }
}

} // namespace

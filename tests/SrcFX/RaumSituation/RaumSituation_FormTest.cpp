// The room-situation editor's controls, captions and layout.
#include "../Shared/EditorLayoutCheck.h"
#include "RaumFormSupport.h"
#include "platform/TChart.h"

#include <QFontMetrics>
#include <fstream>
#include <sstream>

using namespace EditorLayoutCheck;

namespace {

struct TBindingRow {
    int Row = 0;
    std::string Key, Control;
    int Col = -1, GridRow = -1;
};

// The rows' controls as the binding table lists them (tests/fixtures/raum_bindings.txt).
std::vector<TBindingRow> BindingFixture()
{
    std::ifstream in(std::string(SONITUS_FIXTURES_DIR) + "/raum_bindings.txt");
    std::vector<TBindingRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        TBindingRow r;
        s >> r.Row >> r.Key >> r.Control;
        if (r.Control == "-")
            r.Control.clear();
        if (!(s >> r.Col >> r.GridRow))
            r.Col = r.GridRow = -1;
        rows.push_back(r);
    }
    return rows;
}

TEST_F(RaumFormTest, EveryControlOfTheBindingTableExistsUnderItsName)
{
    Make();
    const auto rows = BindingFixture();
    ASSERT_EQ(rows.size(), 576u);
    int withControl = 0;
    for (const TBindingRow &r : rows) {
        if (r.Control.empty())
            continue;
        ++withControl;
        EXPECT_NE(dynamic_cast<TControl *>(Form->FindComponent(r.Control)), nullptr) << r.Row << " " << r.Control;
    }
    EXPECT_EQ(withControl, 570);
}

// Binding: each row of a table gets the control and cell the table lists for its key.
TEST_F(RaumFormTest, BindingGivesEveryRowItsControlAndCell)
{
    Make();
    TData_Raum data("x");
    Form->BindDataControls(data);
    const auto rows = BindingFixture();
    ASSERT_EQ(data.DataItems.size(), rows.size() + 1);
    for (const TBindingRow &r : rows) {
        const TDataItem &item = data.DataItems[static_cast<std::size_t>(r.Row)];
        EXPECT_EQ(std::string(item.Key), r.Key) << r.Row;
        const std::string bound = item.Control ? std::string(item.Control->Name) : std::string();
        EXPECT_EQ(bound, r.Control) << r.Row << " " << r.Key;
        if (r.Col >= 0) {
            EXPECT_EQ(item.Col, r.Col) << r.Key;
            EXPECT_EQ(item.Row, r.GridRow) << r.Key;
            EXPECT_NE(dynamic_cast<TStringGrid *>(item.Control), nullptr) << r.Key;
        }
    }
    // The two rows of one key are two controls.
    EXPECT_NE(data.DataItems[49].Control, data.DataItems[90].Control);
    EXPECT_NE(data.DataItems[84].Control, data.DataItems[497].Control);
    data.UpdateNumData();
    for (const TDataItem &item : data.DataItems)
        EXPECT_EQ(item.Control, nullptr) << item.Key << ": the conversion drops the binding";
}

// Every caption key the editor looks up is in the language table, in each language.
TEST_F(RaumFormTest, EveryCaptionKeyHasItsTexts)
{
    const TLanguageTable &table = LanguageTable();
    for (const std::string &key : RaumCaptionKeys()) {
        ASSERT_TRUE(table.HasKey(key)) << key;
        for (int language = 1; language <= 3; ++language)
            EXPECT_FALSE(table.Find(key, language).empty()) << key << " " << language;
    }
    for (int language : {1, 3}) {
        LanguageIndex = language;
        Make();
        for (int i = 0; i < Form->ComponentCount; ++i) {
            auto *c = dynamic_cast<TControl *>(Form->Components(i));
            if (c) {
                EXPECT_NE(c->Caption.Get().rfind('#', 0), 0u) << c->Name.Get() << ": " << c->Caption.Get();
            }
        }
    }
}

TEST_F(RaumFormTest, CaptionsFollowTheTables)
{
    Make();
    EXPECT_EQ(Text("rbtn_Separation_HOR"), GetLngText("Horizontal "));
    EXPECT_EQ(Text("chk_GraphOptions"), GetLngText("Graph options") + " ");
    EXPECT_EQ(Text("lb_Border_R2"), GetLngText("Room 2") + " : ");
    EXPECT_EQ(std::string(C("lb_PlanPath")->Hint), "HintLoadPlanImage");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_Room1")->Cells[0][0]), "     L [m]");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_SE")->Cells[2][0]), "    " + GetLngText("UNIT_[kgm3]"));
    EXPECT_EQ(std::string(C<TStringGrid>("grid_F3R2_leicht")->Cells[0][0]), "Dn,f,w [dB]");
    // The separating element's ratings are Rw, C and Ctr; it has no flanking level difference.
    auto *seLight = C<TStringGrid>("grid_SE_leicht");
    EXPECT_EQ(seLight->ColCount.Get(), 3);
    EXPECT_EQ(std::string(seLight->Cells[0][0]), "  Rw [dB]");
    EXPECT_EQ(std::string(seLight->Cells[2][0]), " Ctr [dB]");
    EXPECT_EQ(Text("lb_PathTS_Dd_SE"), GetLngText("Separating element") + " (" + GetLngText("Path Dd") + ")");
    EXPECT_EQ(Text("panel_F3R1"), GetLngText("Flank F3  (room 1)"));
    EXPECT_EQ(Text("chk_Identical_f2"), GetLngText("Flank_f2_identical"));
    EXPECT_EQ(Text("lb_PathTS_DfFd_F2"), GetLngText("Flank") + " 2 (" + GetLngText("Path Df") + ")");
    EXPECT_EQ(Text("lb_PathTS_Ff_F4"), GetLngText("Flank") + " 4 (" + GetLngText("Path Ff") + ")");
    EXPECT_EQ(Text("lb_IndexTS_DfFd_F3"), GetLngText("IndexTS_DfFd"));
    // A lining grid heads both its columns: the name and the improvement it gives.
    EXPECT_EQ(std::string(C<TStringGrid>("grid_SE_VS1")->Cells[1][0]), "ΔRD,w [dB]");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_SE_VS2")->Cells[1][0]), "ΔRd,w [dB]");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_F3_VS1")->Cells[1][0]), "ΔRF,w [dB]");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_F3_VS2")->Cells[1][0]), "ΔRf,w [dB]");
    // The path rows' values (R, ΔR, K and their sum) carry no unit of their own: the row names it.
    EXPECT_EQ(Text("lb_PathFd_F2"), GetLngText("Path Fd") + " [dB]");
    EXPECT_EQ(Text("lb_PathSumFfDf_F4"), GetLngText("PathSumFfDf") + " [dB]");
    EXPECT_EQ(Text("lb_IndexTS_DfFd_F4"), "n,Fd,w") << "flank 4 keeps its own index";
    auto *menuItem = dynamic_cast<TMenuItem *>(Form->FindComponent("Wall_Beton_DBM"));
    ASSERT_NE(menuItem, nullptr);
    EXPECT_EQ(std::string(menuItem->Caption), GetLngText("DBM"));
    for (int i = 0; i < RaumConstructionCount; ++i) {
        TComboBox *type = Form->Construction[static_cast<std::size_t>(i)].comboType;
        ASSERT_EQ(int(type->Items->Count), 2);
        EXPECT_EQ(type->Items->Lines()[0], GetLngText("Massive Construction"));
        EXPECT_EQ(type->Items->Lines()[1], GetLngText("Lightweight Construction"));
        EXPECT_EQ(int(type->ItemIndex), 0);
    }
    EXPECT_EQ(Text("lb_Room1"), "");
    EXPECT_EQ(int(Form->combo_BauteilType->Items->Count), 13);
    EXPECT_EQ(Form->combo_BauteilType->Items->Lines()[12], GetLngText("12"));
    EXPECT_EQ(int(Form->rg_BuildingType->Items->Count), 6);
    EXPECT_EQ(std::string(Form->memo_NoEvalTS->Text), GetLngTextLines("Res_NoEvaluation_TS"));
    EXPECT_EQ(Text("lb_RemEvaluation_Dnw"), "**) " + GetLngText("Warning_SEarea"));
}

TEST_F(RaumFormTest, StandardAndLanguageChangeTheirControls)
{
    struct {
        int Language, Norm;
        const char *Item1;
        bool Arial7VHM, French;
    } cases[] = {{1, 1, "rb_calc_RwC", false, false},
                 {1, 2, "rb_calc_RwC_SIA", false, false},
                 {0, 1, "rb_calc_RwC", true, false},
                 {3, 1, "rb_calc_RwC", false, true}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        CalcNorm = c.Norm;
        Make();
        ASSERT_EQ(int(Form->rg_calcRwCCtr->Items->Count), 3);
        EXPECT_EQ(Form->rg_calcRwCCtr->Items->Lines()[1], GetLngText(c.Item1));
        auto arial7 = [](TControl *x) { return x->Font->Name.Get() == "Arial" && int(x->Font->Size) == 7; };
        EXPECT_EQ(arial7(Form->chk_VHM_LS), c.Arial7VHM) << c.Language;
        // No language shrinks a caption; a longer one finds its room.
        for (const char *name : {"chk_L_F1", "chk_L_F4", "chk_K_TSS", "lb_Evaluation_Lnw"})
            EXPECT_FALSE(arial7(C(name))) << name << " " << c.Language;
        EXPECT_EQ(int(C("chk_R1_Fall")->Left) == 48 && int(C("chk_R2_Fall")->Width) == 118, c.French);
        EXPECT_EQ(int(C("lb_Evaluation_Lnw")->Top), 12);
    }
}

// A new element under each standard: the margin's symbol and what the path values and the
// evaluation's building types stand for follow the standard in force.
TEST_F(RaumFormTest, ANewElementIsLabelledForTheStandardInForce)
{
    struct {
        int Norm;
        const char *Margin, *PathsNote, *Basis;
        bool ProgShown;
    } cases[] = {{1, "u", "Res_PathsNoUprog", "Res_DIN1", true}, {2, "Kp", "Res_PathsNoKp", "Res_DIN1_SIA", false}};
    for (const auto &c : cases) {
        CalcNorm = c.Norm;
        Make();
        TData_Raum d("x");
        Form->LoadFromData(d);
        EXPECT_EQ(Text("lb_uprogLS1"), c.Margin) << c.Norm;
        EXPECT_EQ(Text("lb_uprogTS1"), c.Margin) << c.Norm;
        EXPECT_EQ(C("lb_uprogLS2")->Visible.Get(), c.ProgShown) << c.Norm;
        EXPECT_EQ(C("lb_uprog_Rw")->Visible.Get(), c.ProgShown) << c.Norm;
        EXPECT_EQ(Text("lb_CCtr_Res_a"), std::string("- ") + c.Margin) << c.Norm;
        EXPECT_EQ(Text("panel_ResultsHeaderLSb"), GetLngText("Results_LSb") + " " + GetLngText(c.PathsNote));
        EXPECT_EQ(Text("panel_ResultsHeaderDIN1"), GetLngText(c.Basis));
        // The building types offered are the same six under both standards.
        ASSERT_EQ(int(Form->rg_BuildingType->Items->Count), 6);
        EXPECT_EQ(Form->rg_BuildingType->Items->Lines()[1], GetLngText("rb_Txt_BldType1"));
    }
    EXPECT_NE(GetLngText("Res_DIN1_SIA").find("DIN 4109-1"), std::string::npos);
    EXPECT_NE(GetLngText("Res_PathsNoKp").find("Kp"), std::string::npos);
    EXPECT_NE(GetLngText("Res_PathsNoUprog").find("u-prog"), std::string::npos);
}

// At 1280 x 800: the form fits, controls lie inside their parents, controls shown side by
// side do not overlap, no caption is cut and no font shrinks, in the three languages.
TEST_F(RaumFormTest, LayoutFitsWithoutOverlapOrCutTexts)
{
    // Also with the rows that only some choices show: own recommendations, the detailed impact
    // method, the spectrum terms.
    std::map<std::string, int> germanFonts;
    for (auto [language, everything] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, false},
                                        std::pair{1, true}, std::pair{2, true}, std::pair{3, true}}) {
        LanguageIndex = language;
        MakeInMainFrame();
        if (language == 1)
            germanFonts = FontSizes(*Form);
        ExpectFontsAsInGerman(*Form, germanFonts, language);
        TData_Raum data("Raumsituation mit langem Namen");
        if (everything) {
            data.Int(RaumRowRoomSit) = 1;
            data.Int(RowOf(data, "DINBuildingType")) = 1;
            for (const char *flag : {"CHK_RW_USER", "CHK_LNW_USER", "CALC_Lnw12354", "SE_CHK_VS1"})
                data.Flag(RowOf(data, flag)) = true;
            // The widest term labels: R'w + Ctr and L'n,w + CI, with the footnote of a lining.
            data.Int(RowOf(data, "RESULT_RwC")) = 2;
            data.Int(RowOf(data, "RESULT_LnwCI")) = 1;
            data.UpdateNumData();
        }
        Form->LoadFromData(data);
        Form->Show();
        // Every page once in front, so that each has its size.
        for (TPageControl *pages : {Form->pgctrl_RaumSituation, Form->Flank[0].pgctrl, Form->Flank[1].pgctrl,
                                    Form->Flank[2].pgctrl, Form->Flank[3].pgctrl, Form->pgctrl_Results})
            for (int p = 0; p < pages->PageCount; ++p) {
                Form->pgctrl_RaumSituation->ActivePage = dynamic_cast<TTabSheet *>(pages->Parent.Get())
                                                             ? dynamic_cast<TTabSheet *>(pages->Parent.Get())
                                                             : pages->Pages(p);
                pages->ActivePage = pages->Pages(p);
                QCoreApplication::processEvents();
            }
        // In the main window's frame: the pages keep the height they are laid out for, the
        // frame's title bar comes on top, and the whole window fits the main window.
        EXPECT_LE(int(Form->Left) + int(Form->Width), 1280);
        EXPECT_EQ(int(Form->ClientHeight), 640);
        EXPECT_LE(int(Form->Top) + int(Form->Height), int(Frame->ClientHeight));
        ExpectControlsFit(*Form, {Form->ts_HiddenTab, Form->ts_CaptureBitmap}, language);
    }
}

} // namespace

namespace {

TEST_F(RaumFormTest, FormSettingsTheOtherPagesRelyOn)
{
    Make();
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        EXPECT_FALSE(C("chk_F" + d)->Enabled) << "flanks switch through their pictures only";
        EXPECT_EQ(int(C("panel_F" + d + "R2")->Width), 336);
        EXPECT_EQ(int(C("panel_F" + d + "R2")->Height), 18);
        EXPECT_EQ(int(C<TEdit>("editName_F" + d + "R1")->MaxLength), 25);
        EXPECT_EQ(int(C<TEdit>("editName_F" + d + "R2")->MaxLength), 30);
    }
    EXPECT_EQ(int(C<TEdit>("editName_SE")->MaxLength), 25);
    EXPECT_EQ(int(C<TEdit>("edit_NameRoom1")->MaxLength), 30);
    EXPECT_EQ(int(C<TEdit>("edit_NameRoom2")->MaxLength), 30);
    EXPECT_EQ(int(C<TEdit>("ed_RoomSituationName")->MaxLength), 300);
    for (const char *b : {"rbtn_Separation_HOR", "rbtn_Separation_VERT"})
        EXPECT_FALSE(C(b)->Visible) << b << ": the editor never changes the situation type";
    EXPECT_EQ(int(C("panel_FlankTypeF1R1")->Top), 45);
    EXPECT_EQ(int(C("panel_FlankTypeF1R1")->Left), 4);
}

} // namespace

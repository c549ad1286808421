// The double-wall editor's flank input: the flank menu, the area-mass calculator, the
// catalogue hand-off and the surcharge remarks.
#include "HTWFormSupport.h"
#include "SrcFX/Catalogues/DBMassiveExchange.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "TestFolders.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Massiv.h"
#include "platform/Menus.h"
#include "platform/base/Paths.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class HTWFlanksTest : public HTWDefaultElementTest {
protected:
    void SetUp() override
    {
        HTWDefaultElementTest::SetUp();
        Form->chk_IdenticalFlank->Checked = false;
        Form->ShowPendingState(false);
    }
    void Click(TStringGrid *g, int row, TMouseButton button = mbRight)
    {
        const TRect r = g->CellRect(0, row);
        Form->grid_Flanks_H1MouseDown(g, button, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TMenuItem *Item(const char *name) { return dynamic_cast<TMenuItem *>(Form->FindComponent(name)); }
};

TEST_F(HTWFlanksTest, DeleteCommandsEmptyTheRowOrTheTable)
{
    TStringGrid *g = Form->grid_Flanks_H2;
    for (int r = 1; r <= 5; ++r) {
        g->Cells[0][r] = "Wand " + std::to_string(r);
        g->Cells[1][r] = "300";
    }
    Click(g, 0);
    EXPECT_EQ(Form->PopupFlankRow, 0) << "the header row opens nothing";
    Click(g, 3);
    Click(g, 3, mbLeft);
    Item("mi_Delete")->Click();
    EXPECT_EQ(g->Cells[0][3].Get(), "Wand 3") << "a left click forgot the row";
    EXPECT_FALSE(Form->HasChanges());

    Click(g, 3);
    Item("mi_Delete")->Click();
    EXPECT_EQ(g->Cells[0][3].Get(), "---");
    EXPECT_EQ(g->Cells[1][3].Get(), "0.0");
    EXPECT_EQ(g->Cells[0][2].Get(), "Wand 2");
    EXPECT_TRUE(Form->HasChanges());
    Item("mi_DeleteTab")->Click();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g->Cells[0][r].Get() + g->Cells[1][r].Get(), "---0.0") << r;
}

TEST_F(HTWFlanksTest, CalculatorPreviewsAndWritesTheAreaMass)
{
    TStringGrid *g = Form->grid_Flanks_H2;
    g->Cells[1][4] = "100";
    const struct {
        const char *expression, *preview, *written;
        bool red;
    } cases[] = {
        {"0.25*1800 + 0.015*1600", "m' = 474.0 [kg/m²]", "474.0", false},
        {"12000", nullptr, "0.0", true},
        {"0.2*1800 - 400", nullptr, "0.0", true}, // a negative mass is refused alike
        {"(2+", "", "100", false},                // cannot be evaluated: nothing written
    };
    for (const auto &c : cases) {
        g->Cells[1][4] = "100";
        Click(g, 4);
        Item("mi_Calc_mFlank")->Click();
        ASSERT_TRUE(Form->panel_Calc_mFlank->Visible);
        EXPECT_EQ(Form->lb_calc_mFlank->Caption.Get(), GetLngText("HTW_calcM") + "  (" + GetLngText("Line") + ": 4)");
        Form->edit_calc_mFlank->Text = c.expression;
        EXPECT_EQ(Form->lb_mFlank->Caption.Get(), c.preview ? c.preview : GetLngText("HTW_invalidM")) << c.expression;
        EXPECT_EQ(TColor(Form->lb_mFlank->Font->Color) == clRed, c.red) << c.expression;
        Form->Btn_calc_mFlank->Click();
        EXPECT_EQ(g->Cells[1][4].Get(), c.written) << c.expression;
        EXPECT_FALSE(Form->panel_Calc_mFlank->Visible);
        EXPECT_EQ(Form->CalcMassHouse, 0);
    }

    // An empty expression closes the calculator and changes nothing.
    Form->ShowPendingState(false);
    Click(g, 2);
    Item("mi_Calc_mFlank")->Click();
    Form->Btn_calc_mFlank->Click();
    EXPECT_FALSE(Form->HasChanges());
    EXPECT_FALSE(Form->panel_Calc_mFlank->Visible);
}

TEST_F(HTWFlanksTest, ASurchargeValueSwitchesItsRemarksOn)
{
    Form->chk_dRwTr_u->Checked = true;
    EXPECT_TRUE(Form->chk_RemDRwTr->Checked);
    EXPECT_TRUE(Form->memo_AnmResults->Visible);
    EXPECT_TRUE(Form->HasChanges());
    Form->ShowPendingState(false);
    Form->chk_RemDRwTr->Checked = false;
    EXPECT_FALSE(Form->memo_AnmResults->Visible);
    EXPECT_FALSE(Form->HasChanges()) << "the remark option alone changes no data";
}

class HTWCatalogueTest : public HTWFlanksTest {
protected:
    void SetUp() override
    {
        HTWFlanksTest::SetUp();
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("htwdb");
        SavedProgram = ProgramFolder();
        SetProgramFolder(SONITUS_BIN_DIR);
        catalogues::SetCatalogueFiles(1);
    }
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        SetProgramFolder(SavedProgram);
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
        HTWFlanksTest::TearDown();
    }
    std::string Dir, SavedSettings, SavedProgram;
};

// The catalogue opens for the clicked row and writes through the editor's grid names.
TEST_F(HTWCatalogueTest, AFlankFromTheCatalogueLandsInTheClickedRow)
{
    Click(Form->grid_Flanks_H2, 3);
    bool opened = false;
    TForm::ModalHook = [&](TForm &dialog) {
        auto *d = dynamic_cast<Tform_DBMassive *>(&dialog);
        ASSERT_NE(d, nullptr);
        opened = true;
        EXPECT_NE(catalogues::p_DBMassiv, nullptr);
        EXPECT_EQ(d->RowTable, "grid_Flanks_H2");
        EXPECT_EQ(d->TableRow, 3);
        TMassiveGrids g;
        const std::string layers[3][3] = {{"a", "0.015", "1000"}, {"b", "0.175", "1800"}, {"c", "0.010", "1600"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.Layers[r][c] = layers[r][c];
        EXPECT_TRUE(AcceptMassiveIntoRow(*Form, d->RowTable, d->TableRow, "KS 17.5", g));
        dialog.ModalResult = mrOk;
    };
    Item("mi_LoadFromDB")->Click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(catalogues::p_DBMassiv, nullptr) << "the catalogue goes with its dialog";
    EXPECT_EQ(Form->grid_Flanks_H2->Cells[0][3].Get(), "KS 17.5");
    EXPECT_EQ(Form->grid_Flanks_H2->Cells[1][3].Get(), "346.0");

    // Without a remembered row nothing opens.
    opened = false;
    Click(Form->grid_Flanks_H2, 3, mbLeft);
    Item("mi_LoadFromDB")->Click();
    EXPECT_FALSE(opened);
}

} // namespace

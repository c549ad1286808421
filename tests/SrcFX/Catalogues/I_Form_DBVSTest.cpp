/*
 * Exercises the lining dialog, which has two views: a calculator filled from the host's Lining
 * record and a catalogue opened from it. A test builds a LiningHost for one kind of editor and one
 * target grid, changes inputs or picks an entry, and checks what comes back into the host. The
 * kind of host decides whether ordinary linings or systems are admitted. The global p_DBVS is
 * shared with the dialog, which frees it when a result is accepted, so loops create a new one
 * where it is null.
 */
#include "SrcFX/Catalogues/I_Form_DBVS.h"

#include "HelpViewerScript.h"
#include "CatalogueDialogTest.h"
#include "CatalogueHostForm.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "ShownTexts.h"
#include "catalogues/DB_VS.h"
#include "platform/MessageBox.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/base/Paths.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace catalogues;

namespace {

struct LiningHost : TCatalogueHostForm {
    LiningHost(CatalogueHostKind kind, const std::string &grid, int columns, int position) : TCatalogueHostForm(kind)
    {
        // Two rows, a heading and one value row, so results are read from row 1. The column count
        // tells the targets apart: 5 for the room-side linings, 8 for the outer systems.
        Grid(grid, columns, 2);
        Lining.Grid = grid;
        Lining.Position = position;
        Lining.Caption = "Separating element / lining 1";
        // Left empty on purpose: the calculator must then propose the caption of the type as the
        // name.
        Lining.Name = "";
        Lining.S = "0.05";
        Lining.M = "10";
        Lining.Type = 0;
        Lining.M1 = "400";
        Lining.Rw0 = "55.0";
        // Starts checked, so that the test of OK can see the dialog clear it.
        Box("chk_VS_DLw")->Checked = true;
        Edit("edit_SE_DLw");
        Edit("edit_K_SE");
        Create<TRadioButton>("rbtn_Separation_VERT", this, 0, 0, 10, 10);
        // The editor's rating, R'w alone.
        auto *rating = Create<TRadioGroup>("rg_calcRwCCtr", this, 0, 0, 10, 10);
        for (const char *item : {"R'w", "R'w + C", "R'w + Ctr"})
            rating->Items->Add(item);
        rating->ItemIndex = 0;
    }
};

using DBVSDialog = CatalogueDialogTest<DB_VS, p_DBVS>;

// Opening shows the editor's lining and changes nothing of the editor: only a change in
// the calculator marks it modified.
TEST_F(DBVSDialog, CalculatorOpensWithTheEditorsLiningAndMarksTheEditorOnlyOnAChange)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
    Tform_DBVS dlg(&host);
    EXPECT_TRUE(dlg.panel_calc_VS->Visible);
    // Follows from the host's opening values, among them S 0.05, M 10 and M1 400; a change to them
    // in LiningHost changes this figure.
    EXPECT_EQ(std::string(dlg.lb_VS_fo->Caption), "65");
    EXPECT_EQ(std::string(dlg.edit_VS_Name->Text), LiningTypeCaption(0)) << "an empty name takes the type";
    EXPECT_FALSE(dlg.btnUebernehmen->Visible);
    EXPECT_FALSE(dlg.lb_VSS_Warning->Visible);
    EXPECT_EQ(host.Modified, 0);
    EXPECT_TRUE(dlg.LiningsOnly);
    // A second host and dialog show that opening with a system, type 4, leaves an outer editor
    // unmarked too.
    LiningHost outer(CatalogueHostKind::AW, "grid_AW_VS", 8, 1);
    outer.Lining.Type = 4;
    Tform_DBVS system(&outer);
    EXPECT_EQ(outer.Modified, 0);
    // Setting the text counts as an edit: it marks the first host and brings up the OK button,
    // both of which were checked as untouched before.
    dlg.edit_VS_m->Text = "12";
    EXPECT_EQ(host.Modified, 1);
    EXPECT_TRUE(dlg.btnUebernehmen->Visible);
}

// Every value has its unit and every input its heading, in both views; each lining kind
// shows its own sketch.
TEST_F(DBVSDialog, UnitsHeadingsAndSketches)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
    Tform_DBVS dlg(&host);
    const std::pair<const char *, const char *> captions[] = {
        {"lb_VS_Unit_m1", "UNIT_[kgm2]"}, {"lb_VS_Unit_m2", "UNIT_[kgm2]"}, {"lb_DB_Unit_m", "UNIT_[kgm2]"},
        {"lb_Type_VS", "DBVS_Typ"},       {"lb_Typ_VS", "DBVS_Typ"},        {"lb_Data_VS", "DBVS_VSS_Data"},
        {"lb_Name_VS", "DBVS_Name"},
    };
    for (const auto &[name, key] : captions) {
        auto *label = dynamic_cast<TLabel *>(dlg.FindComponent(name));
        // Fatal because the label is dereferenced next; the cast also gives null if the name
        // belongs to a control that is no label.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(std::string(label->Caption), GetLngText(key)) << name;
        EXPECT_TRUE(label->Visible) << name;
    }
    std::vector<QImage> sketches;
    for (int type = 0; type < 4; ++type) {
        dlg.cb_VSS_Type->ItemIndex = type;
        dlg.cb_VSS_Type->OnChange(dlg.cb_VSS_Type);
        // Types 0, 1, 2 and 3 use the panels 0, 1, 2 and 2. Panel 3 is therefore not reached by
        // this loop, and its picture is compared separately below.
        const int shown = type == 3 ? 2 : type;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bool(dlg.panel_fo[i]->Visible), i == shown) << type;
        const QImage picture = dlg.img_fo[shown]->Picture->Image();
        EXPECT_GT(picture.width(), 100);
        // Counts the pixels that are not pure white and asks for more than an eighth of the area.
        // A picture of 200 x 100 would need over 2500 of them, which a thin frame alone does not
        // reach.
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(drawn, picture.width() * picture.height() / 8) << type << ": a sketch, not an empty frame";
        sketches.push_back(picture);
    }
    EXPECT_NE(dlg.img_fo[3]->Picture->Image(), dlg.img_fo[1]->Picture->Image());
    EXPECT_NE(sketches[0], sketches[1]);
    EXPECT_NE(sketches[1], sketches[2]);
    // The catalogue's entry names its area mass by its own type.
    dlg.btn_OpenDBVSClick(nullptr);
    dlg.btn_MakerDB_Load->Click();
    ASSERT_TRUE(dlg.HasSelection());
    // The caption holds the type as a number. Text that is no number gives -1, and the mass
    // heading is then looked up for the number read.
    const int type = TextToIntDef(std::string(dlg.lb_VSDB_Typ->Caption), -1);
    EXPECT_EQ(std::string(dlg.lbTxt_VSDB_m->Caption), GetLngText(LiningMassCaptionKey(type)));
    dlg.Closing = true;
}

// A caption or font the dialog sets by name is a fault once its control is gone.
TEST_F(DBVSDialog, NoCaptionIsSkippedInSilence)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
    Tform_DBVS dlg(&host);
    const int language = LanguageIndex;
    for (const char *name : {"lb_VSS_KD", "lb_VSS_F"}) {
        TComponent *control = dlg.FindComponent(name);
        ASSERT_NE(control, nullptr) << name;
        // Renaming hides the control from a search by name without destroying it, so the old name
        // can be given back afterwards.
        control->Name = std::string("gone_") + name;
        LanguageIndex = 3;
        // The death check runs ApplyLanguage in a child process. The test's own dialog survives,
        // which is why the name and the language have to be restored here.
        EXPECT_DEATH(dlg.ApplyLanguage(), std::string("control \"") + name + "\" of .* was never created");
        control->Name = name;
    }
    LanguageIndex = language;
}

TEST_F(DBVSDialog, AfterAChangeTheOkButtonLiesAboveTheGreyOne)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_F2_VS1", 5, -1);
    Tform_DBVS dlg(&host);
    QWidget *place = dlg.btnUebernehmen->parentWidget();
    // Taken before the change, while the OK button is still hidden. Both lookups use the same
    // point, so the result depends only on which control lies on top there.
    const QPoint centre = dlg.btnUebernehmen->geometry().center();
    EXPECT_EQ(place->childAt(centre), static_cast<QWidget *>(dlg.SpeedButton1)) << "before a change: the grey one";
    dlg.edit_VS_m->Text = "12";
    ASSERT_TRUE(dlg.btnUebernehmen->Visible);
    EXPECT_EQ(place->childAt(centre), static_cast<QWidget *>(dlg.btnUebernehmen));
}

TEST_F(DBVSDialog, ARefusedTypeFallsBackAndRenamesTheLining)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_F1_VS1", 5, -1);
    Tform_DBVS dlg(&host);
    TMessageBoxScript boxes;
    // Type 4 is a system, which the room's grids do not admit. The dialog reports it, returns to
    // type 0 and takes that type's name, yet the attempt still counts as a change and brings up
    // OK.
    dlg.cb_VSS_Type->ItemIndex = 4;
    dlg.cb_VSS_Type->OnChange(dlg.cb_VSS_Type);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_NoValid_VSS_TypA"));
    EXPECT_EQ(dlg.cb_VSS_Type->ItemIndex, 0);
    EXPECT_EQ(std::string(dlg.edit_VS_Name->Text), LiningTypeCaption(0));
    EXPECT_TRUE(dlg.btnUebernehmen->Visible);
}

TEST_F(DBVSDialog, OkWritesTheFirstLiningOfTheSeparatingElement)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
    Tform_DBVS dlg(&host);
    dlg.cb_VSS_Type->ItemIndex = 2;
    dlg.cb_VSS_Type->OnChange(dlg.cb_VSS_Type);
    dlg.edit_VS_s->Text = "20";
    dlg.edit_VS_m->Text = "100";
    dlg.btnUebernehmen->Click();
    EXPECT_EQ(host.GridCell("grid_SE_VS1", 0, 1), LiningTypeCaption(2));
    // Column 0 receives the name, column 2 the value typed as s and column 4 the type number.
    EXPECT_EQ(host.GridCell("grid_SE_VS1", 2, 1), "20");
    EXPECT_EQ(host.GridCell("grid_SE_VS1", 4, 1), "2");
    // The host had this box checked; OK clears it and writes the improvement into the edit beside
    // it. The emptied Lining.Grid and the null pointer then show that the dialog has finished.
    EXPECT_FALSE(host.ControlChecked("chk_VS_DLw"));
    EXPECT_EQ(host.ControlText("edit_SE_DLw"), "28.3");
    EXPECT_TRUE(host.Lining.Grid.empty());
    EXPECT_EQ(p_DBVS, nullptr);
}

TEST_F(DBVSDialog, RangeRefusalKeepsTheDialogOpen)
{
    LiningHost host(CatalogueHostKind::Raum, "grid_F1_VS1", 5, -1);
    Tform_DBVS dlg(&host);
    TMessageBoxScript boxes;
    // A value out of range is refused at OK. The grid stays empty and the catalogue stays alive,
    // so the input can be corrected in the same dialog.
    dlg.edit_VS_s->Text = "10000";
    dlg.btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, GetLngText("VSS_Header"));
    EXPECT_EQ(host.GridCell("grid_F1_VS1", 0, 1), "");
    EXPECT_NE(p_DBVS, nullptr);
}

TEST_F(DBVSDialog, OuterGridTakesSystemsOnly)
{
    LiningHost host(CatalogueHostKind::AW, "grid_VS_AW_F2", 8, 3);
    host.Lining.F = "250";
    host.Lining.S = "15";
    host.Lining.M = "12";
    host.Lining.Rw0 = "52.3";
    host.Lining.M1 = "257.4";
    Tform_DBVS dlg(&host);
    EXPECT_FALSE(dlg.LiningsOnly);
    // The host hands over type 0 from its constructor, which is not allowed outside, so the combo
    // must show index 4 without a message. F comes in as 250, but the field has to read 100.
    EXPECT_EQ(dlg.cb_VSS_Type->ItemIndex, 4) << "type A on the outside becomes E silently";
    EXPECT_EQ(std::string(dlg.edit_VS_WDVS_F->Text), "100");
    EXPECT_TRUE(dlg.panel_VSS_WDVS->Visible);

    // Leaves the calculator for the catalogue view; the load button below belongs to that view.
    dlg.BitBtn1->Click();
    EXPECT_FALSE(dlg.panel_calc_VS->Visible);
    dlg.btn_MakerDB_Load->Click();
    ASSERT_TRUE(dlg.panel_Catalogue->Visible);
    // The first category holds five-field linings: unsuitable here.
    TMessageBoxScript boxes;
    // Picking the unsuitable entry gives the first box and trying to accept it the second, while
    // nothing reaches the host.
    dlg.cb_Construction->ItemIndex = 0;
    dlg.cb_Construction->OnChange(dlg.cb_Construction);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(std::string(dlg.lbTxt_VSDB_Typ->Caption), "???");
    dlg.btn_Accept->Click();
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_NE(p_DBVS, nullptr) << "an unsuitable entry is not accepted";
    EXPECT_EQ(host.GridCell("grid_VS_AW_F2", 0, 1), "");

    // Looks at the first entry of each category and keeps the last one that holds systems; -1
    // would mean that the catalogue has none.
    int systems = -1;
    for (int c = 0; c < dlg.cb_Category->Items->Count; ++c)
        if (p_DBVS->Categories[c][0].IsWDVS)
            systems = c;
    ASSERT_GE(systems, 0);
    dlg.cb_Category->ItemIndex = systems;
    dlg.cb_Category->OnChange(dlg.cb_Category);
    // Enabled by hand, so the click below goes through whatever state the refused entry left the
    // button in.
    dlg.btn_Accept->Enabled = true;
    dlg.btn_Accept->Click();
    const auto written = host.GridCell("grid_VS_AW_F2", 0, 1);
    EXPECT_FALSE(written.empty());
    // Column 5 exists only in an eight-column grid, so a filled cell here shows that a system was
    // written and not a five-field lining.
    EXPECT_FALSE(host.GridCell("grid_VS_AW_F2", 5, 1).empty());
    EXPECT_EQ(p_DBVS, nullptr);
}

// Nothing cut or overlapping in the calculator and in the catalogue's start and pick
// states, in the three languages, without a font that a language shrinks.
TEST_F(DBVSDialog, LayoutFitsInEveryState)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    // Kept across the languages for the comparison of fonts. State 0 is the calculator, 1 the
    // catalogue before loading and 2 the catalogue with an entry to pick; one dialog passes
    // through them in this order.
    EditorLayoutCheck::TFontsByState fonts;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
        if (!p_DBVS)
            p_DBVS = new DB_VS; // each closed dialog frees its catalogue
        Tform_DBVS dlg(&host);
        EditorLayoutCheck::ExpectDialogFits(dlg, language);
        fonts.Check(dlg, 0, language);
        EXPECT_EQ(static_cast<TForm &>(dlg).Position.Get(), poScreenCenter) << "opens centred on the screen";
        dlg.btn_OpenDBVSClick(nullptr);
        EditorLayoutCheck::ExpectDialogFits(dlg, language);
        fonts.Check(dlg, 1, language);
        dlg.btn_MakerDB_Load->Click();
        ASSERT_TRUE(dlg.btn_Accept->Visible);
        EditorLayoutCheck::ExpectDialogFits(dlg, language);
        fonts.Check(dlg, 2, language);
        dlg.Closing = true;
    }
    LanguageIndex = saved;
}

// What the dialog shows is in the planner's language, in both of its views.
TEST_F(DBVSDialog, EveryShownCaptionIsATextOfTheLanguage)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    // Symbols that read the same in the three languages and so need no entry in the language
    // table.
    const std::set<std::string> symbols = {"+ K", "E", "s", "s'", "OK"};
    // The editor's caption and the catalogue's path are data, in no language.
    const std::set<std::string> data = {"panel_VSS_Caption", "lb_DBFile"};
    // A type line is the type's letter and the language's colon before its text.
    const auto typeLine = [](const std::string &caption, const std::set<std::string> &texts) {
        const std::string colon = LabelColon();
        // With a colon of ": ", the caption "A: Text" matches from position 1 and "Text" is looked
        // up from position 3. The size test comes first because compare throws when its start lies
        // beyond the end, as it would for an empty caption.
        return caption.size() > 1 + colon.size() && caption.compare(1, colon.size(), colon) == 0 &&
               texts.count(caption.substr(1 + colon.size())) > 0;
    };
    const int saved = LanguageIndex;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        LiningHost host(CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1);
        if (!p_DBVS)
            p_DBVS = new DB_VS;
        Tform_DBVS dlg(&host);
        dlg.Show();
        // The result is compared with an empty list, not just tested for emptiness, so that a
        // failure prints the captions concerned.
        EXPECT_EQ(CaptionsNotInLanguage(dlg, language, symbols, data, typeLine), std::vector<std::string>{})
            << "the calculator, language " << language;
        dlg.btn_OpenDBVSClick(nullptr);
        dlg.btn_MakerDB_Load->Click();
        EXPECT_EQ(CaptionsNotInLanguage(dlg, language, symbols, data, typeLine), std::vector<std::string>{})
            << "the catalogue, language " << language;
        dlg.Closing = true;
    }
    LanguageIndex = saved;
}

// The calculator's help is that of the calling editor's kind, the catalogue view's that
// of the catalogue; F1 opens the topic of the view in front.
TEST_F(DBVSDialog, HelpOpensTheTopicOfTheViewInFront)
{
    const struct {
        CatalogueHostKind Kind;
        const char *Grid;
        int Columns, Position;
        const char *Calculator;
    } cases[] = {{CatalogueHostKind::Raum, "grid_SE_VS1", 5, 1, "Help/Topics/I_FormDBVS_RS.pdf"},
                 {CatalogueHostKind::AW, "grid_VS_AW_F2", 8, 3, "Help/Topics/I_FormDBVS_AW.pdf"}};
    for (const auto &c : cases) {
        LiningHost host(c.Kind, c.Grid, c.Columns, c.Position);
        if (!p_DBVS)
            p_DBVS = new DB_VS; // each closed dialog frees its catalogue
        Tform_DBVS dlg(&host);
        THelpViewerScript shell;
        dlg.btn_HelpVS->Click();
        EXPECT_EQ(shell.Opened(), c.Calculator);
        // F1 is pressed inside an input field, so the key has to find its way from there to the
        // help of the calculator.
        QTest::keyClick(dlg.edit_VS_Name, Qt::Key_F1);
        EXPECT_EQ(shell.Opened(), c.Calculator);
        dlg.BitBtn1->Click();
        QTest::keyClick(&dlg, Qt::Key_F1);
        EXPECT_EQ(shell.Opened(), "Help/Topics/I_FormDBp.pdf");
        // The button and the first F1 open the same topic, so the path alone could not show that
        // the key did anything. Three recorded starts prove that each of the three requests ran.
        EXPECT_EQ(shell.Started.size(), 3u);
        dlg.Closing = true;
    }
}

} // namespace

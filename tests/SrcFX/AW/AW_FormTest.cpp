// The external-wall editor offscreen: controls, binding, loading, captions, layout.
#include "AWFormSupport.h"
#include "../Shared/EditorLayoutCheck.h"
#include "../../support/ShownTexts.h"
#include "SrcBA/UBTdataIO.h"
#include "platform/MessageBox.h"

#include <QTest>

using namespace EditorLayoutCheck;

namespace {

// The class a row's control kind asks for.
bool FitsKind(const TDataItem &row)
{
    // The casts also settle the null case: dynamic_cast of a null pointer yields null, so a row
    // without a control passes only under CK_NONE. The default branch makes a kind with no case of
    // its own fail until one is added here.
    TControl *c = row.Control;
    switch (row.ControlKind()) {
    case CK_NONE: return c == nullptr;
    case CK_EDIT: return dynamic_cast<TEdit *>(c) != nullptr;
    case CK_CHECKBOX: return dynamic_cast<TCheckBox *>(c) != nullptr;
    case CK_RADIOGROUP: return dynamic_cast<TRadioGroup *>(c) != nullptr;
    case CK_COMBOBOX: return dynamic_cast<TComboBox *>(c) != nullptr;
    case CK_GRIDCELL: return dynamic_cast<TStringGrid *>(c) != nullptr;
    case CK_MEMO: return dynamic_cast<TMemo *>(c) != nullptr;
    default: return false;
    }
}

TEST_F(AWFormTest, BindingGivesEveryRowAControlOfItsKind)
{
    // Make comes first in these tests because it provides Form, which the binding and the checks
    // use.
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->BindDataControls(data);
    // The list holds one row for each AWRow value plus a closing end row. ASSERT stops the test
    // here if the count is off, since the loop's results would then mean little.
    ASSERT_EQ(data.DataItems.size(), std::size_t(AWRow::Count) + 1);
    int unbound = 0;
    for (const TDataItem &row : data.DataItems) {
        if (row.IsEnd()) {
            EXPECT_EQ(row.Control, nullptr) << "the end row is not touched";
            continue;
        }
        EXPECT_TRUE(FitsKind(row)) << row.Index() << " " << std::string(row.Key) << " -> "
                                   << (row.Control ? std::string(row.Control->Name) : "none");
        // The comparison is a bool and adds 1 for a row left without a control, else 0.
        unbound += row.Control == nullptr;
    }
    // FitsKind accepts a null control under CK_NONE, so a row wrongly declared as that kind would
    // slip through the loop. The fixed total catches it; it must change when a row without a
    // control is added or removed.
    EXPECT_EQ(unbound, 5) << "SELECT and the four flank situations";
}

// Names are looked up without regard to case: no two may differ by case only.
TEST_F(AWFormTest, EveryNameFindsItsOwnComponent)
{
    Make();
    for (int i = 0; i < Form->ComponentCount; ++i) {
        TComponent *c = Form->Components(i);
        // Components without a name are left out, as there is nothing to look them up by.
        if (!std::string(c->Name).empty()) {
            // If two names differed by case only, the lookup would return the same component for
            // both, and the comparison would fail for the other one.
            EXPECT_EQ(Form->FindComponent(c->Name), c) << std::string(c->Name);
        }
    }
}

// Rows and their controls, with both rows of a duplicated key.
TEST_F(AWFormTest, BindingIsPositionalIncludingTheDuplicateKeys)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->BindDataControls(data);
    // Occurrence counts from 0 the rows that share a key. AW_C 0 is the cell in grid_AW_leicht and
    // AW_C 1 is edit_C_AW. Case is part of the key: F1_C and f1_C are different rows, so f1_C 0
    // leads to edit_C_F1R2 and not to the grid of F1.
    const struct {
        const char *Key;
        int Occurrence;
        const char *Control;
    } cases[] = {{"NAME", 0, "ed_AWName"},
                 {"SELECT", 0, ""},
                 {"RS_REM", 0, "memo_Anm"},
                 {"AW_Sit_F3", 0, ""},
                 {"R_W", 0, "grid_Room"},
                 {"AW_C", 0, "grid_AW_leicht"},
                 {"AW_C", 1, "edit_C_AW"},
                 {"AW_POINTS", 0, "Edit_AW_Dummy"},
                 {"AW_dRDd", 0, "edit_dRDd_AW"},
                 {"F1_C", 0, "grid_F1_leicht"},
                 {"F1_C", 1, "edit_C_F1R1"},
                 {"f1_C", 0, "edit_C_F1R2"},
                 {"F3_C", 0, "grid_F3_leicht"},
                 {"F3_C", 1, "edit_C_F3R1"},
                 {"F2_CHK", 0, "chk_F2"},
                 {"f3_TYPE", 0, "combo_Room_f3"},
                 {"F4_RW", 0, "edit_Rw_AW_F4"},
                 {"F4_Rw", 0, "grid_F4_leicht"},
                 {"F2_R_RES", 0, "edit_F2_R"},
                 {"F4_KDf", 0, "edit_F4_KDf"},
                 {"RESULT_TROOM", 0, "rg_RaumTyp"},
                 {"MEMO_F4", 0, "ed_Memo_F4"},
                 {"VSf4_TEX", 0, "ed_Tex_fk4_VS"},
                 {"VSf4_TEX_ZOOM", 0, "ed_Tex_fk4_VS_Zoom"},
                 {"SE_TEX_ZOOM", 0, "ed_Tex_SE_Zoom"}};
    for (const auto &c : cases) {
        const TDataItem &row = data.DataItems[static_cast<std::size_t>(AWRowOf(data, c.Key, c.Occurrence))];
        // A row without a control counts as an empty name here, which is what SELECT and AW_Sit_F3
        // expect.
        EXPECT_EQ(row.Control ? std::string(row.Control->Name) : std::string(), c.Control) << c.Key << c.Occurrence;
    }
    // Many rows share one grid, so the control's name alone does not prove the binding. The cell
    // position has to be right too, or two values of a grid could be swapped unnoticed.
    EXPECT_EQ(data.DataItems[AWRowOf(data, "R_H")].Col, 2);
    EXPECT_EQ(data.DataItems[AWRowOf(data, "F2_L2_RDK")].Col, 3);
    EXPECT_EQ(data.DataItems[AWRowOf(data, "F2_L2_RDK")].Row, 2);
}

// Values changed in every block come back unchanged through the controls.
TEST_F(AWFormTest, LoadingAndReadingBackKeepEveryRow)
{
    Make();
    // Defaults fill the rows first, and the changes below then differ from them in each block. A
    // row that the form fails to read back would otherwise be hard to tell from one that works.
    TData_AW source("");
    TDataIO::SetDefaults(source.DataItems);
    source.Text(AWRow::NAME) = "Südfassade";
    // The texts are in stored form. The doubled backslashes put the characters \r\n literally into
    // a memo's text, and the editor shows them as a line break: "a\r\nb" for MEMO_F1 fills two
    // lines, as checked below. The two AW_C rows get different values, -2 and -1, so that a mix-up
    // of grid and edit shows.
    const struct {
        const char *Key;
        int Occurrence;
        const char *Text;
    } changes[] = {{"RS_REM", 0, "Zeile 1\\r\\nZeile 2"},
                   {"R_L", 0, "5.5"},
                   {"R_CHK_V", 0, "1"},
                   {"R_VOLUME", 0, "40"},
                   {"AW_TYPE", 0, "1"},
                   {"AW_C", 0, "-2"},
                   {"AW_C", 1, "-1"},
                   {"AW_L2_RDK", 0, "1.4"},
                   {"f2_CHK_VS", 0, "1"}, // the lightweight wall carries no lining
                   {"AW_VS2_Typ", 0, "3"},
                   {"F2_La", 0, "67"},
                   {"F2_LPB", 0, "7"},
                   {"F3_CHK", 0, "1"},
                   {"f4_TYPE", 0, "3"},
                   {"F1_C", 0, "-3"},
                   {"F4_Ctr", 0, "-6.5"},
                   {"F2_CHK_KDf", 0, "1"},
                   {"F2_KDf", 0, "4.2"},
                   {"RESULT_TROOM", 0, "3"},
                   {"RESULT_LPB", 0, "7"},
                   {"F1_LPB", 0, "7"},
                   {"F1_La", 0, "70"},
                   {"F3_LPB", 0, "1"},
                   {"F3_La", 0, "60"},
                   {"F4_La", 0, "55"},
                   {"RESULT_La", 0, "72"},
                   {"MEMO_F1", 0, "a\\r\\nb"},
                   {"f2_TEX_ZOOM", 0, "1500"}};
    for (const auto &c : changes)
        SetRow(source, AWRowOf(source, c.Key, c.Occurrence), c.Text);
    // The situation rows of the four flanks follow one another, so +1 is flank 2 and +3 is flank
    // 4. Reordering the row list would silently shift these accesses.
    source.Int(AWRow::AW_Sit_F1 + 1) = 3;
    source.Int(AWRow::AW_Sit_F1 + 3) = 1; // only a flank in the facade may lack its room-side part
    for (int n = 1; n <= 4; ++n) {
        // MAINNAME must already hold the header that the loaded form gives back, or the comparison
        // at the end would fail. Flank 4 takes the name under the upper-case key because its
        // room-side type was set to 3, the "NoFlank" entry. Flanks 1 and 2 take the lower-case
        // one.
        const std::string d = std::to_string(n);
        source.Values.Flag(AWRowOf(source, "F" + d + "_CHK_ID")) = false; // else it shows the wall's rows
        // An active flank's header names the construction facing the room; F3 is off and keeps its own.
        if (n != 3)
            source.Text(AWRowOf(source, "F" + d + "_MAINNAME")) =
                GetLngText("F" + d) + ": " + source.Text(AWRowOf(source, (n == 4 ? "F" : "f") + d + "_NAME"));
    }
    Form->LoadFromData(source);
    // Filling the controls must not count as editing. This holds only because the source is
    // consistent; a value that the form has to correct while loading would leave it marked as
    // changed.
    EXPECT_FALSE(Form->HasChanges());
    EXPECT_EQ(std::string(Form->Caption), "Südfassade");
    EXPECT_EQ(std::string(C<TEdit>("edit_C_AW")->Text), "-1");
    // Grid and edit hold the two rows of the key AW_C. Checking them separately shows that neither
    // value has overwritten the other.
    EXPECT_EQ(std::string(C<TStringGrid>("grid_AW_leicht")->Cells[1][1]), "-2");
    EXPECT_TRUE(C<TRadioButton>("rb_AW_F2_3")->Checked);
    EXPECT_EQ(int(C<TComboBox>("combo_Room_f4")->ItemIndex), 3);
    EXPECT_EQ(int(C<TMemo>("memo_F1_leicht")->Lines->Count), 2);

    // The second object is not given defaults, so a matching value has to come out of the form's
    // controls.
    TData_AW back("");
    back.GetData(Form.get());
    for (std::size_t i = 0; i < std::size_t(AWRow::Count); ++i) {
        const TDataItem &row = source.DataItems[i];
        if (i == std::size_t(AWRow::AW_AREAS) || i == std::size_t(AWRow::AW_LINES) || AWShowsDerivedValue(row))
            continue; // one edit shows the three element-list markers; derived values
        // These two rows are expected as "0" whatever the source holds, because F3_CHK was set to
        // "0" or "1" by the loaded data and the form decides what is drawn from it.
        if (std::string(row.Key) == "chk_R1F3" || std::string(row.Key) == "chk_R2f3") {
            EXPECT_EQ(TDataIO::ValueToText(back.DataItems[i]), "0") << "the switched-off F3 is not drawn";
            continue;
        }
        // Rows are compared as text, so one comparison serves numbers, flags and strings alike.
        // The index in the message tells rows with the same key apart.
        EXPECT_EQ(TDataIO::ValueToText(back.DataItems[i]), TDataIO::ValueToText(row))
            << i << " " << std::string(row.Key);
    }
}

TEST_F(AWFormTest, LoadingCases)
{
    // Bar is the slider position for TransZ: ten times the value with the rest cut off towards
    // zero, so 2.57 gives 25 and not 26, and -2.57 gives -25. Situations outside 0 to 3, here 7
    // and -1, are shown as 0, and that correction leaves the form with a pending change.
    const struct {
        int Situation;
        const char *TransZ;
        int Bar;
        bool Pending;
    } cases[] = {
        {0, "0.0", 0, false}, {3, "2.57", 25, false}, {2, "-2.57", -25, false}, {7, "1", 10, true}, {-1, "0", 0, true}};
    for (const auto &c : cases) {
        // A new form for each case keeps the change mark of one case from reaching the next.
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        data.Int(AWRow::AW_Sit_F1) = c.Situation;
        data.Text(AWRowOf(data, "TransZ")) = c.TransZ;
        Form->LoadFromData(data);
        const int shown = c.Situation >= 0 && c.Situation <= 3 ? c.Situation : 0;
        // Checking the four buttons, and not just the expected one, also proves that exactly one
        // is selected.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(bool(C<TRadioButton>("rb_AW_F1_" + std::to_string(s))->Checked), s == shown) << c.Situation;
        EXPECT_EQ(int(Form->sb_TransZ_RoomSit->Position), c.Bar) << c.TransZ;
        EXPECT_EQ(Form->HasChanges(), c.Pending) << c.Situation;
        // Printing is offered only while nothing is pending, so the button is the reverse of the
        // change mark.
        EXPECT_EQ(bool(Form->btn_Print->Visible), !c.Pending);
    }
}

TEST_F(AWFormTest, UserChangesMarkAndReadBackTakesTheSecondRowOfAKey)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->LoadFromData(data);
    ASSERT_FALSE(Form->HasChanges());
    // Assigning Text in code runs the same change handling as typing, which is why the mark
    // appears and the print button goes.
    C<TEdit>("edit_C_AW")->Text = "-2.5";
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_FALSE(Form->btn_Print->Visible);
    TData_AW back("");
    back.GetData(Form.get());
    // AWRow::AW_C is the edit's row and AW_C_LW the grid's, although both carry the key AW_C. A
    // read-back by key alone could put -2.5 into the wrong one, so the grid's row is checked for
    // its old value as well.
    EXPECT_EQ(back.Text(AWRow::AW_C), "-2.5");
    EXPECT_EQ(back.Text(AWRow::AW_C_LW), data.Text(AWRow::AW_C_LW));

    Form->LoadFromData(data);
    EXPECT_FALSE(Form->HasChanges()) << "loading again drops the mark";
    // The memo is mirrored in ed_Memo_F2, the edit that the data row is bound to. If the copy were
    // not made on each change, the new text would be missing when the data is read back.
    C<TMemo>("memo_F2_leicht")->Lines->Clear();
    C<TMemo>("memo_F2_leicht")->Lines->Add("Holzständer");
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_EQ(std::string(C<TEdit>("ed_Memo_F2")->Text), "Holzständer");
    Form->LoadFromData(data);
    // The situation rows have no bound control, so their value can only come from the radio
    // buttons. Button 2 of flank 4 must arrive in the fourth situation row as 2.
    C<TRadioButton>("rb_AW_F4_2")->Checked = true;
    EXPECT_TRUE(Form->HasChanges());
    back.GetData(Form.get());
    EXPECT_EQ(back.Int(AWRow::AW_Sit_F1 + 3), 2);
}

TEST_F(AWFormTest, ATypedValueUnlocksItsEdit)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->LoadFromData(data);
    // Each pair is a check box and an edit that it unlocks. The boxes for Rw also open the
    // spectrum terms next to it: chk_Rw_AW enables edit_C_AW.
    const char *pairs[][2] = {{"chk_Area_AW", "edit_Area_AW"},
                              {"chk_L_F3", "edit_L_F3"},
                              {"chk_F2_KFd", "edit_F2_KFd"},
                              {"chk_Rw_Room_f4", "edit_CTR_F4R2"},
                              {"chk_Rw_AW", "edit_C_AW"}};
    for (const auto &p : pairs) {
        // The locked state is checked first; without it an edit that is enabled from the start
        // would pass unnoticed.
        EXPECT_FALSE(C(p[1])->Enabled) << p[1];
        C<TCheckBox>(p[0])->Checked = true;
        EXPECT_TRUE(C(p[1])->Enabled) << p[1];
    }
}

TEST_F(AWFormTest, SpectrumDefaultsLeaveTypedValuesAlone)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    // Two cases are set up side by side: the wall has its flag set and its own term of -3, which
    // must survive, while flank 2 has an empty term, which must end as the default -1.6.
    data.Values.Flag(AWRow::AW_CHK_R) = true;
    data.Text(AWRow::AW_C) = "-3";
    // Occurrence 1 is the row of edit_C_F2R1; occurrence 0 belongs to the grid of the lightweight
    // construction.
    data.Text(AWRowOf(data, "F2_C", 1)) = "";
    data.Values.Flag(AWRowOf(data, "F2_CHK_ID")) = false; // not the wall's typed terms
    Form->LoadFromData(data);
    Form->ResetSpectrumDefaults();
    EXPECT_EQ(std::string(C<TEdit>("edit_C_AW")->Text), "-3");
    EXPECT_EQ(std::string(C<TEdit>("edit_C_F2R1")->Text), "-1.6");
    EXPECT_EQ(std::string(C<TEdit>("edit_CTR_F4R2")->Text), "-4.6");
    // The reset changes edits without leaving a mark, so code that calls it has to set the mark
    // itself when the change should count.
    EXPECT_FALSE(Form->HasChanges()) << "the caller marks the change";
}

TEST_F(AWFormTest, StartPageAndFreshEditor)
{
    const struct {
        int Page;
        const char *Sheet;
    } cases[] = {
        {206, "ts_AW_General"}, {205, "ts_Results"}, {200, "ts_AW"}, {203, "ts_Flank3"}, {106, "ts_AW_General"}};
    for (const auto &c : cases) {
        // The start page is a global that the form reads while it is made, so it has to be set
        // before Make. The value 106 matches no page of this editor and leads to the general page.
        EditorStartPage = c.Page;
        Make();
        EXPECT_EQ(std::string(Form->pgctrl_AW->ActivePage.Get()->Name), c.Sheet) << c.Page;
        // The form puts the start page back to 206 once it has used it, so a request applies to
        // one opening only.
        EXPECT_EQ(EditorStartPage, 206);
    }
    // EXPECT_EQ compares exactly, so the L suffix matters: where long double is wider than double,
    // 0.2 and 0.2L are different numbers. Index 0 is the wall; the other constructions start at
    // 0.1.
    EXPECT_EQ(Form->DrawnThickness[0], 0.2L);
    for (int i = 1; i < AWConstructionCount; ++i)
        EXPECT_EQ(Form->DrawnThickness[static_cast<std::size_t>(i)], 0.1L);
    EXPECT_EQ(Form->Transparency, 1.0L);
    EXPECT_EQ(Form->BackgroundMode, 1);
    for (const TAWFlankDraw &d : Form->FlankData)
        EXPECT_TRUE(d.IdenticalToWall);
    for (const TConstructionBlock &k : Form->Construction)
        EXPECT_EQ(int(k.comboType->ItemIndex), 0);
    EXPECT_FALSE(Form->ts_HiddenTab->TabVisible);
}

TEST_F(AWFormTest, TheFifthEditorIsRefusedWhileTheLimitHolds)
{
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    // The vector owns the forms and keeps them alive to the end of the test. Forms destroyed early
    // would no longer count as open, and the limit would not be reached.
    std::vector<std::unique_ptr<TForm>> open;
    TMessageBoxScript boxes;
    for (int i = 0; i < 4; ++i)
        open.emplace_back(data.MakeDialog(nullptr, nullptr));
    // The refusal is a null result plus one message, so a caller must check the pointer before it
    // uses the dialog.
    EXPECT_EQ(data.MakeDialog(nullptr, nullptr), nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "Max. 4 " + GetLngTextLines("MSGBOX_NoOpenForms_AW"));
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Remark"));
    LimitOpenEditors = false;
    open.emplace_back(data.MakeDialog(nullptr, nullptr));
    EXPECT_NE(open.back(), nullptr);
    // DialogGood takes any form pointer, null included, and answers instead of failing.
    EXPECT_TRUE(data.DialogGood(open.back().get()));
    EXPECT_FALSE(data.DialogGood(nullptr));
    // The count is still 1, which shows that the editor opened without the limit raised no second
    // message.
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(AWFormTest, ItemListsFollowTheStoredValues)
{
    // The standard decides an item's text while the form is built, so it is set before Make. The
    // checks after the loop run on the last form, the one for standard 2.
    for (int norm : {1, 2}) {
        CalcNorm = norm;
        Make();
        ASSERT_EQ(int(Form->rg_calcRwCCtr->Items->Count), 3);
        EXPECT_EQ(Form->rg_calcRwCCtr->Items->Lines()[2],
                  GetLngText(norm == 2 ? "rb_calc_RwCtr_SIA" : "rb_calc_RwCtr"));
    }
    ASSERT_EQ(int(Form->rg_RaumTyp->Items->Count), 4);
    EXPECT_EQ(Form->rg_RaumTyp->Items->Lines()[3], GetLngText("rb_Txt_RoomType3"));
    // The stored value is the position in the list, so the order of the items is part of the data
    // format. Index 7 is the user's own level, for the flanks as well as for the wall, but with a
    // caption of its own.
    ASSERT_EQ(int(Form->combo_LPB->Items->Count), 8);
    EXPECT_EQ(Form->combo_LPB->Items->Lines()[7], GetLngText("lb_Txt_LPB_User"));
    EXPECT_EQ(C<TComboBox>("combo_LPB_F3")->Items->Lines()[7], GetLngText("lb_Txt_LPB_Flank_User"));
    EXPECT_EQ(C<TComboBox>("combo_LPB_F3")->Items->Lines()[6], GetLngText("lb_Txt_LPB_VII"));
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        EXPECT_EQ(int(C<TComboBox>("combo_AW_F" + d)->Items->Count), 2);
        ASSERT_EQ(int(C<TComboBox>("combo_Room_f" + d)->Items->Count), 4);
        // Only the room-side lists have a fourth entry, "NoFlank", at index 3; the lists of the
        // facade side end after two.
        EXPECT_EQ(C<TComboBox>("combo_Room_f" + d)->Items->Lines()[3], GetLngText("NoFlank"));
        EXPECT_EQ(Text("chk_Identical_AW_F" + d), GetLngText("AW_Flank" + d + "_identical"));
    }
    EXPECT_EQ(Text("chk_Area_AW_F4"), GetLngText("F4_flank_area_external_a"));
    EXPECT_EQ(Text("chk_Area_AW_F2"), GetLngText("F2_flank_area_external"));
    EXPECT_EQ(std::string(C<TStringGrid>("grid_Room")->Cells[1][0]), "    W [m]");
    EXPECT_EQ(std::string(C<TStringGrid>("grid_AW_leicht")->Cells[2][0]), " Ctr [dB]");
    EXPECT_EQ(Text("chk_GraphOptions"), GetLngText("Graph options") + " ");
}

// Typing stops at each name's length: the element 300 characters, the room 30, a construction 25.
TEST_F(AWFormTest, NameEditsTakeTheirLengths)
{
    Make();
    const std::pair<const char *, int> cases[] = {{"ed_AWName", 300},  {"edit_NameRoom", 30},      {"editName_AW", 25},
                                                  {"editName_F2", 25}, {"editName_f3_inside", 25}, {"MainName_F4", 25}};
    for (const auto &[name, limit] : cases) {
        auto *edit = C<TEdit>(name);
        // The edit is emptied first, as text already in it would use up part of the length.
        edit->Text = "";
        // Key events reach the Qt widget as typing does. Five keys more than allowed are sent: for
        // a limit of 25, 30 arrive and 25 stay.
        QTest::keyClicks(edit->Widget(), QString(limit + 5, 'x'));
        // The size counts bytes, which equals the number of characters here because x takes a
        // single byte.
        EXPECT_EQ(int(edit->Text.Get().size()), limit) << name;
    }
}

// No language shrinks a caption: the French ones that are longer keep the German sizes.
TEST_F(AWFormTest, NoLanguageShrinksAFont)
{
    LanguageIndex = 1;
    Make();
    // The German sizes are kept as a separate copy, since the next Make replaces the form they
    // were measured on.
    const auto german = FontSizes(*Form);
    for (int language : {2, 3}) {
        LanguageIndex = language;
        Make();
        ExpectFontsAsInGerman(*Form, german, language);
    }
}

// Every page shows the words of its language only: no German index in French, no English
// word of the code, in either standard.
TEST_F(AWFormTest, PagesShowTheWordsOfTheirLanguage)
{
    // French runs under both standards, as some captions depend on the standard as well as on the
    // language.
    for (auto [language, norm] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{3, 2}}) {
        LanguageIndex = language;
        CalcNorm = norm;
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        SetRow(data, AWRowOf(data, "RESULT_TROOM"), "1");
        Form->LoadFromData(data);
        Form->Show();
        // A set lists each finding once, although the same control may be visited again with each
        // page that is turned.
        std::set<std::string> wrong;
        for (TPageControl *pages : {Form->pgctrl_AW, Form->pgctrl_AWall, Form->Flank[0].pgctrl, Form->Flank[1].pgctrl,
                                    Form->Flank[2].pgctrl, Form->Flank[3].pgctrl, Form->pgctrl_Results})
            for (int p = 0; p < pages->PageCount; ++p) {
                // An inner page control lies on a sheet of pgctrl_AW, and that sheet has to be in
                // front before the inner pages can show. Where the parent is not a sheet, the cast
                // gives null and the step is skipped.
                if (auto *sheet = dynamic_cast<TTabSheet *>(pages->Parent.Get()))
                    Form->pgctrl_AW->ActivePage = sheet;
                pages->ActivePage = pages->Pages(p);
                // Turning a page queues events in Qt; they are handled here so that the captions
                // are read in the state a user would see.
                QCoreApplication::processEvents();
                for (const std::string &w : CaptionsWithForeignWords(*Form, language))
                    wrong.insert(w);
            }
        EXPECT_EQ(wrong, std::set<std::string>{}) << "language " << language << ", standard " << norm;
    }
}

// At 1280 x 800: the form fits, controls lie inside their parents, controls shown side by
// side do not overlap, and no caption is cut, in the three languages.
TEST_F(AWFormTest, LayoutFitsWithoutOverlapOrCutTexts)
{
    // CalcNorm is global and changes with each case, so its value is kept and put back after the
    // loops.
    const int savedNorm = CalcNorm;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        // Each construction type, each spectrum mode with its terms beside the Rw edits and
        // the results, SIA 181 with its rows, flanks in the facade with their level difference;
        // a requirement above 50 dB with its footnote.
        const struct {
            int type, mode, norm, situation;
        } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 1, 0}, {0, 2, 1, 0}, {0, 2, 2, 0}, {0, 0, 1, 1}};
        for (const auto &[type, mode, norm, situation] : cases) {
            CalcNorm = norm;
            // The main window is needed as well, because the checks below measure the editor
            // against Frame.
            MakeInMainFrame();
            TData_AW data("Außenwand mit einem recht langen Namen");
            TDataIO::SetDefaults(data.DataItems);
            data.Int(AWRow::AW_TYPE) = type;
            data.Int(AWRow::RESULT_RwC) = mode;
            // Range 7 takes the level as entered, so the 80 stays in force and brings up the
            // footnote. A fixed range would replace it with its own level.
            for (const auto &[key, text] : {std::pair{"RESULT_TROOM", "3"}, {"RESULT_LPB", "7"}, {"RESULT_La", "80"}})
                SetRow(data, AWRowOf(data, key), text);
            for (int n = 0; n < 4; ++n) {
                data.Int(AWRow::AW_Sit_F1 + n) = situation;
                // Range 1 stands for 60 dB, below the wall's 80, so loading has no flank to lower
                // and no warning to show.
                SetRow(data, AWRowOf(data, "F" + std::to_string(n + 1) + "_LPB"), "1");
            }
            // The blocks of the flanks are equally long, so the row of F1_TYPE plus n times
            // FlankRows is the same field of flank n + 1. A row added to one flank only would
            // break this.
            for (int n = 0; n < 4; ++n)
                data.Int(AWRowOf(data, "F1_TYPE") + AWRow::FlankRows * n) = type;
            Form->LoadFromData(data);
            Form->Show();
            ShowEveryAWPage(*Form);
            // In the main window's frame, the editor at its left edge 200: its pages keep the
            // height they are laid out for, and the frame's title bar comes on top.
            EXPECT_LE(int(Form->Left) + int(Form->Width), 1280);
            EXPECT_EQ(int(Form->ClientHeight), 660);
            EXPECT_LE(int(Form->Height), int(Frame->ClientHeight));
            ExpectControlsFit(*Form, {Form->ts_HiddenTab, Form->ts_CaptureBitmap}, language);
        }
    }
    CalcNorm = savedNorm;
}

} // namespace

namespace {

// A mode with C or Ctr: the missing terms in one message, in order, then back to R'w.
TEST_F(AWFormTest, SpectrumModeFallsBackWithTheMissingTermsInOrder)
{
    const std::string line = "\r\n";
    auto entry = [&](const std::string &key) { return "- " + GetLngText(key) + line; };
    // Situation 0 asks only for the room-side term of a flank: with both terms of flank 2 empty,
    // it is listed once. Situation 1 asks for both, so it is listed twice. The facade-side terms
    // come before the room-side ones, hence "Flank 3" before "Flank 2" in the fifth case. Mode 2
    // does not mind an empty C.
    const struct {
        int Mode;
        std::vector<const char *> EmptyC, EmptyCtr;
        int Situation; // of all four flanks
        int RoomType;  // of the room-side flank 2
        std::vector<std::string> Listed;
        int ModeAfter;
        bool AreaWithoutC = false, PointWithoutCtr = false; // element lines follow the constructions
    } cases[] = {
        {1, {}, {}, 0, 0, {}, 1},
        {1, {"edit_C_AW"}, {}, 0, 0, {"EXTERNAL WALL"}, 0},
        {1, {"edit_C_F2R1", "edit_C_F2R2"}, {}, 0, 0, {"Flank 2"}, 0},
        {1, {"edit_C_F2R1", "edit_C_F2R2"}, {}, 1, 0, {"Flank 2", "Flank 2"}, 0},
        {1, {"edit_C_F3R1", "edit_C_F2R2"}, {}, 1, 0, {"Flank 3", "Flank 2"}, 0},
        {1, {"edit_C_F2R2"}, {}, 0, 2, {}, 1},
        {2, {"edit_C_AW"}, {}, 0, 0, {}, 2},
        {2, {}, {"edit_CTR_AW", "edit_CTR_F4R2"}, 0, 0, {"EXTERNAL WALL", "Flank 4"}, 0},
        {1, {}, {}, 0, 0, {}, 0, true},
        {1, {"edit_C_AW"}, {}, 0, 0, {"EXTERNAL WALL"}, 0, true, true},
        {2, {}, {}, 0, 0, {}, 2, true},
        {2, {}, {}, 0, 0, {}, 0, false, true},
    };
    const std::string areaLine = "- " + GetLngText("AW_AreaElement") + "  Fenster" + line;
    const std::string pointLine = "- " + GetLngText("AW_PointElement") + "  Lüfter" + line;
    for (const auto &c : cases) {
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        for (int n = 0; n < 4; ++n)
            data.Int(AWRow::AW_Sit_F1 + n) = c.Situation;
        // With room-side type 2, the term of that part is not required: edit_C_F2R2 may be empty
        // and mode 1 still stands.
        data.Int(AWRowOf(data, "f2_TYPE")) = c.RoomType;
        data.AreaElements = {DefaultAreaElement(0)};
        data.AreaElements[0].Name = "Fenster";
        // An element lacks only the one term under test, so it must be named in the mode that uses
        // this term and be ignored in the other.
        data.AreaElements[0].C = c.AreaWithoutC ? "" : "-1";
        data.PointElements = {DefaultPointElement(0)};
        data.PointElements[0].Name = "Lüfter";
        data.PointElements[0].Ctr = c.PointWithoutCtr ? "" : "-2";
        Form->LoadFromData(data);
        // The edits are emptied after loading, so the check has to read what the editor shows at
        // that moment and not the data it was loaded from.
        for (const char *e : c.EmptyC)
            C<TEdit>(e)->Text = "";
        for (const char *e : c.EmptyCtr)
            C<TEdit>(e)->Text = "";
        // The script has to exist before the mode is set, because the message appears during that
        // assignment.
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.Mode;
        // The form may have changed the index again within the assignment above. When a term is
        // missing, it is back at 0 by now.
        EXPECT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), c.ModeAfter) << c.Mode;
        EXPECT_TRUE(Form->HasChanges());
        if (c.ModeAfter == c.Mode) {
            EXPECT_EQ(boxes.Count(), 0);
        } else {
            ASSERT_EQ(boxes.Count(), 1) << c.Mode;
            std::string list;
            for (const std::string &k : c.Listed)
                list += entry(k);
            // Element lines follow those of the constructions. In the case with the wall's C empty
            // and both elements incomplete, mode 1 lists the wall and then the window, but not the
            // point element, which lacks only Ctr.
            if (c.AreaWithoutC && c.Mode == 1)
                list += areaLine;
            if (c.PointWithoutCtr && c.Mode == 2)
                list += pointLine;
            EXPECT_EQ(boxes.Last().Text, GetLngText(c.Mode == 1 ? "MSGBOX_NoValid_C" : "MSGBOX_NoValid_Ctr") + line +
                                             line + list + line + GetLngText("MSGBOX_NoValid_CCtr"));
            EXPECT_EQ(boxes.Last().Caption, GetLngText("ERROR"));
            EXPECT_EQ(boxes.Last().Flags, unsigned(MB_ICONERROR | MB_OK));
        }
        // The mode is read again, as it may have fallen back. At 0 both conditions are false, so
        // neither term may be visible.
        const int mode = Form->rg_calcRwCCtr->ItemIndex;
        EXPECT_EQ(bool(C("edit_C_F3R2")->Visible), mode == 1);
        EXPECT_EQ(bool(C("edit_CTR_AW")->Visible), mode == 2);
    }
}

// A lining's grid and colour are offered only while it is chosen; a lightweight
// construction carries none.
TEST_F(AWFormTest, LiningInputsFollowTheirBoxAndTheConstructionType)
{
    // Chosen is the flag stored in the data, Offered what the editor may show of it. They differ
    // where the construction cannot carry a lining. The last two cases share the same types and
    // differ in the situation: type 1 under F3_TYPE leaves the room-side lining alone in situation
    // 0 but withdraws it in situation 1.
    const struct {
        const char *TypeRow;
        int Type;
        const char *Box, *BoxRow, *Grid, *Colour;
        bool Chosen, Offered;
        int SituationF3 = 0;
    } cases[] = {
        {"AW_TYPE", 0, "chk_VS_AW", "AW_CHK_VS1", "grid_AW_VS", "panel_SetCol_AWVS1", true, true},
        {"AW_TYPE", 0, "chk_VS_AW_Room", "AW_CHK_VS2", "grid_AW_VS_Room", "panel_SetCol_AWVS2", false, false},
        {"AW_TYPE", 1, "chk_VS_AW_Room", "AW_CHK_VS2", "grid_AW_VS_Room", "panel_SetCol_AWVS2", true, false},
        {"F2_TYPE", 1, "chk_VS_AW_F2", "F2_CHK_VS", "grid_VS_AW_F2", "panel_SetCol_VS_AW_F2", true, false},
        {"F2_TYPE", 0, "chk_VS_AW_F2", "F2_CHK_VS", "grid_VS_AW_F2", "panel_SetCol_VS_AW_F2", true, true},
        {"f3_TYPE", 0, "chk_VS_Room_f3", "f3_CHK_VS", "grid_VS_Room_f3", "panel_SetCol_VS_Room_f3", true, true},
        {"f3_TYPE", 1, "chk_VS_Room_f3", "f3_CHK_VS", "grid_VS_Room_f3", "panel_SetCol_VS_Room_f3", true, false},
        {"f3_TYPE", 2, "chk_VS_Room_f3", "f3_CHK_VS", "grid_VS_Room_f3", "panel_SetCol_VS_Room_f3", true, false},
        {"F3_TYPE", 1, "chk_VS_Room_f3", "f3_CHK_VS", "grid_VS_Room_f3", "panel_SetCol_VS_Room_f3", true, true},
        {"F3_TYPE", 1, "chk_VS_Room_f3", "f3_CHK_VS", "grid_VS_Room_f3", "panel_SetCol_VS_Room_f3", true, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Box << " type " << c.Type << " chosen " << c.Chosen);
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        data.Int(AWRowOf(data, c.TypeRow)) = c.Type;
        data.Values.Flag(AWRowOf(data, c.BoxRow)) = c.Chosen;
        data.Int(AWRow::AW_Sit_F1 + 2) = c.SituationF3;
        for (int n = 1; n <= 4; ++n) // each flank with its own construction
            data.Values.Flag(AWRowOf(data, "F" + std::to_string(n) + "_CHK_ID")) = false;
        Form->LoadFromData(data);
        // The box itself follows Offered, so a stored choice that the construction does not allow
        // appears unchecked.
        EXPECT_EQ(bool(C<TCheckBox>(c.Box)->Checked), c.Offered);
        EXPECT_EQ(bool(C(c.Grid)->Visible), c.Offered);
        EXPECT_EQ(bool(C(c.Colour)->Visible), c.Offered);
        if (c.Chosen && !c.Offered)
            continue; // the construction carries no lining
        // The user's choice shows or hides them at once.
        C<TCheckBox>(c.Box)->Checked = !c.Offered;
        EXPECT_EQ(bool(C(c.Grid)->Visible), !c.Offered);
        EXPECT_EQ(bool(C(c.Colour)->Visible), !c.Offered);
        EXPECT_TRUE(Form->HasChanges());
    }
}

// Under a spectrum mode each Rw row narrows and shows its one term after a header naming it.
TEST_F(AWFormTest, SpectrumModeLaysOutEachRwRowForItsTerm)
{
    const struct {
        const char *Rw, *C, *Ctr, *Header;
    } rows[] = {
        {"edit_Rw_AW", "edit_C_AW", "edit_CTR_AW", "lb_SE_CCtr"},
        {"edit_Rw_AW_F2", "edit_C_F2R1", "edit_CTR_F2R1", "lb_CCtr_F2a"},
        {"edit_Rw_Room_f3", "edit_C_F3R2", "edit_CTR_F3R2", "lb_CCtr_F3b"},
        {"edit_Rw_AW_F4copy", "edit_C_F4copy", "edit_CTR_F4copy", "lb_CCtr_F4c"},
    };
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    Form->LoadFromData(data);
    // The full width is taken before a mode is set and serves for the four rows, so their Rw edits
    // are expected to be equally wide.
    const int wide = C(rows[0].Rw)->Width;
    // Mode 0 comes last to prove that the rows return to their full width after having been
    // narrowed twice.
    for (int mode : {1, 2, 0}) {
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = mode;
        ASSERT_EQ(int(Form->rg_calcRwCCtr->ItemIndex), mode) << "the defaults carry every term";
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " " << r.Rw);
            TControl *rw = C(r.Rw), *term = C(mode == 1 ? r.C : r.Ctr);
            auto *header = C<TLabel>(r.Header);
            EXPECT_EQ(bool(C(r.C)->Visible), mode == 1);
            EXPECT_EQ(bool(C(r.Ctr)->Visible), mode == 2);
            EXPECT_EQ(bool(header->Visible), mode > 0);
            if (mode == 0) {
                EXPECT_EQ(int(rw->Width), wide);
                // Without a spectrum mode there is no term or header to line up with, so the
                // position checks do not apply.
                continue;
            }
            EXPECT_LT(int(rw->Width), wide);
            EXPECT_EQ(std::string(header->Caption), mode == 1 ? "( C )" : "( Ctr )");
            // Rw, header and term side by side on the Rw edit's row.
            EXPECT_LE(int(rw->Left) + int(rw->Width), int(header->Left));
            EXPECT_LE(int(header->Left) + int(header->Width), int(term->Left));
            EXPECT_EQ(int(term->Top), int(rw->Top));
        }
        // The term behind the results it is added to: the wall's and each flank's paths.
        for (const char *name : {"lb_CCtr_SE_a", "lb_CCtr_SE_b", "lb_CCtr_F1_a", "lb_CCtr_F2_d", "lb_CCtr_F3_g",
                                 "lb_CCtr_F4_h", "lb_CCtr_F3_i"}) {
            EXPECT_EQ(bool(C(name)->Visible), mode > 0) << mode << " " << name;
            if (mode > 0) {
                EXPECT_EQ(std::string(C<TLabel>(name)->Caption), mode == 1 ? "+ C" : "+ Ctr") << name;
            }
        }
    }
    // An outer lining of type 7 or above leaves the improvements without the Ctr term.
    for (int mode : {2, 1}) {
        // Cell 4 of the first data row holds the lining's type. It is set before the mode, so the
        // captions read afterwards already take it into account.
        C<TStringGrid>("grid_AW_VS")->Cells[4][1] = "7";
        // In mode 2 the captions marked as improvements disappear and the others stay; in mode 1
        // both groups show. For lb_CCtr_SE_a that means hidden, then visible.
        Form->rg_calcRwCCtr->ItemIndex = mode;
        for (const auto &[name, improvement] :
             {std::pair{"lb_CCtr_SE_a", true}, std::pair{"lb_CCtr_F2_c", true}, std::pair{"lb_CCtr_F4_h", true},
              std::pair{"lb_CCtr_SE_b", false}, std::pair{"lb_CCtr_F2_b", false}, std::pair{"lb_CCtr_F1_g", false},
              std::pair{"lb_CCtr_F1_i", false}})
            EXPECT_EQ(bool(C(name)->Visible), mode == 1 || !improvement) << mode << " " << name;
    }
}

} // namespace

namespace {

// The levels of the ranges, and no flank above the wall: the cases of the level rules.
TEST_F(AWFormTest, OutdoorLevelsFollowTheRangesAndStayAtOrBelowTheWall)
{
    // Ranges up to 5 bring their own level, such as 60 for range 1, 65 for 2 and 70 for 3; no
    // selection counts as 50. A flank that is too loud drops to the highest fixed range that fits:
    // under a wall of 67 it gets range 2 with 65. If none fits, as under 50, it takes range 7 with
    // the wall's level. Range 6 lifts the wall's 75 to 81, while an entered 90 stays.
    const struct {
        int WallRange;
        const char *WallLevel;
        int FlankRange;
        const char *FlankLevel;
        int FlankRangeAfter;
        const char *WallAfter, *FlankAfter;
        bool Warned;
    } cases[] = {
        {2, "0", 4, "0", 2, "65", "65", true},   {7, "67", 5, "0", 2, "67", "65", true},
        {7, "50", 1, "0", 7, "50", "50", true},  {3, "0", 7, "75", 7, "70", "70", true},
        {3, "0", 1, "0", 1, "70", "60", false},  {-1, "0", -1, "0", -1, "50", "50", false},
        {6, "75", 7, "78", 7, "81", "75", true}, {6, "90", 7, "85", 7, "90", "85", false},
    };
    for (const auto &c : cases) {
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        data.Int(AWRowOf(data, "RESULT_LPB")) = c.WallRange;
        data.Text(AWRowOf(data, "RESULT_La")) = c.WallLevel;
        for (const char *other : {"F1_LPB", "F2_LPB", "F4_LPB"})
            data.Int(AWRowOf(data, other)) = -1; // 50 dB, never above the wall
        data.Int(AWRowOf(data, "F3_LPB")) = c.FlankRange;
        data.Text(AWRowOf(data, "F3_La")) = c.FlankLevel;
        // Loading itself may raise the warning, so the script is set up before it.
        TMessageBoxScript boxes;
        Form->LoadFromData(data);
        EXPECT_EQ(std::string(Form->edit_LA->Text), c.WallAfter) << c.WallRange << " " << c.FlankRange;
        EXPECT_EQ(std::string(C<TEdit>("edit_LA_F3")->Text), c.FlankAfter) << c.WallRange << " " << c.FlankRange;
        EXPECT_EQ(int(C<TComboBox>("combo_LPB_F3")->ItemIndex), c.FlankRangeAfter);
        ASSERT_EQ(boxes.Count(), c.Warned ? 1 : 0) << c.WallRange << " " << c.FlankRange;
        if (c.Warned) {
            EXPECT_EQ(boxes.Last().Text, GetLngText("Elements") + ":  F3  : " + GetLngText("AW_Msg_Warning_LPB"));
            EXPECT_EQ(boxes.Last().Caption, GetLngText("WARNING"));
        }
        // Only ranges 6 and 7 let the user enter a level; for the others the edit is locked, as
        // the range fixes the value.
        EXPECT_EQ(bool(Form->edit_LA->Enabled), c.WallRange > 5);
        // The label shows the wall's level minus the flank's, both after correction: 67 and 65
        // give 2.
        EXPECT_EQ(std::string(C("lb_DeltaLPB_F3")->Caption),
                  std::to_string(std::stoi(c.WallAfter) - std::stoi(c.FlankAfter)));
        EXPECT_EQ(Form->HasChanges(), c.Warned) << "levels follow their ranges without a mark; a lowered "
                                                   "flank opens the editor modified";
    }
}

TEST_F(AWFormTest, ASpectrumModeHidesTheJudgement)
{
    Make();
    TData_AW data("x");
    TDataIO::SetDefaults(data.DataItems);
    // A room type other than 0 is loaded, so that its reset to 0 by the spectrum mode can be seen.
    data.Int(AWRowOf(data, "RESULT_TROOM")) = 2;
    Form->LoadFromData(data);
    EXPECT_TRUE(Form->ts_Judgment->TabVisible);
    EXPECT_EQ(int(Form->rg_RaumTyp->ItemIndex), 2);
    // The defaults contain the terms, so mode 1 holds without a message. It also discards the
    // chosen room type, which is a change to the data and therefore leaves a mark.
    Form->rg_calcRwCCtr->ItemIndex = 1;
    EXPECT_FALSE(Form->ts_Judgment->TabVisible);
    EXPECT_EQ(int(Form->rg_RaumTyp->ItemIndex), 0);
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace

namespace {
// Colour items are decimal or hexadecimal after "0x", "x" or "$"; the default of the
// wall's outer lining is hexadecimal.
TEST_F(AWFormTest, ColourItemsReadDecimalAndHexadecimal)
{
    // Each text shows which base was used: "255" read as hexadecimal would be 597, and "x10" read
    // as decimal would be 10 and not 16. A text that is no number, like "blue", gives 0. The null
    // entry leaves the default in place.
    const struct {
        const char *Text;
        TColor Colour;
    } cases[] = {{nullptr, 0x00838383}, {"255", 255}, {"$0000FF00", 0xFF00}, {"x10", 16}, {"blue", 0}};
    for (const auto &c : cases) {
        Make();
        TData_AW data("x");
        TDataIO::SetDefaults(data.DataItems);
        if (c.Text)
            data.Text(AWRowOf(data, "AW_COL_VS1")) = c.Text;
        Form->LoadFromData(data);
        // Index 9 belongs to AW_COL_VS1 in both arrays. The panel shows the colour and
        // SurfaceColors holds it as a value, so the two have to agree after loading.
        EXPECT_EQ(Form->panel_SetCol[9]->Color.Get(), c.Colour) << (c.Text ? c.Text : "default");
        EXPECT_EQ(Form->SurfaceColors[9], c.Colour) << (c.Text ? c.Text : "default");
    }
}
} // namespace

// The room-situation editor's refresh: what shows, hides, copies and enables.
#include "RaumFormSupport.h"
#include "platform/MessageBox.h"

#include <map>
#include <sstream>

namespace {

// Drives a live Tform_Raum through its named controls to pin down what a refresh does. Loaded()
// fills the form from a new TData_Raum, a test then ticks boxes, types texts or picks types, calls
// RefreshForm or UpdateControlStates, and reads the same controls back. Loops reuse one form for
// several rows, so each row has to set again every input it depends on. Where a refresh may raise
// a message box, a TMessageBoxScript must already stand when the refresh runs.
class RaumRefreshTest : public RaumFormTest {
protected:
    Tform_Raum &Loaded()
    {
        // The element is a local that ends with this call, so tests work on the returned form and
        // its controls and never on the element behind them.
        TData_Raum d("x");
        Make().LoadFromData(d);
        return *Form;
    }
    TCheckBox *Box(const std::string &name) const { return C<TCheckBox>(name); }
    TEdit *Ed(const std::string &name) const { return C<TEdit>(name); }
    TComboBox *Combo(const std::string &name) const { return C<TComboBox>(name); }
    // Shown on its page: the control and every parent up to the page are visible.
    static bool ShownOn(TControl *c, TControl *page)
    {
        // A control that does not lie below the page runs the walk up to a null parent, and the
        // final comparison then gives false, the same answer as for a hidden parent. The page's
        // own Visible is not read, so a page behind another one still counts as showing the
        // control.
        for (; c && c != page; c = c->Parent)
            if (!c->Visible)
                return false;
        return c == page;
    }
    // Every property the refresh may write, of every named control.
    std::map<std::string, std::string> Snapshot() const
    {
        // The name is the key, which is why unnamed controls are skipped: they would all overwrite
        // one entry. Height is not recorded, so a refresh that changes only a height goes
        // unnoticed here.
        std::map<std::string, std::string> props;
        for (int i = 0; i < Form->ComponentCount; ++i) {
            auto *c = dynamic_cast<TControl *>(Form->Components(i));
            if (!c || std::string(c->Name).empty())
                continue;
            // Visible and Enabled print as one digit each and need no separator. The other values
            // do: without the comma, Left 1 with Top 23 and Left 12 with Top 3 would both read
            // 123.
            std::ostringstream s;
            s << c->Visible.Get() << c->Enabled.Get() << '|' << c->Caption.Get() << '|' << c->Text.Get() << '|'
              << c->Left.Get() << ',' << c->Top.Get() << ',' << c->Width.Get() << '|' << int(c->Color.Get());
            if (auto *b = dynamic_cast<TCheckBox *>(c))
                s << "|c" << b->Checked.Get();
            if (auto *b = dynamic_cast<TRadioButton *>(c))
                s << "|r" << b->Checked.Get();
            if (auto *b = dynamic_cast<TComboBox *>(c))
                s << "|i" << b->ItemIndex.Get();
            // Fixed header cells are included as well, because the loops start at row 0 and column
            // 0. Cells takes the column first, then the row.
            if (auto *g = dynamic_cast<TStringGrid *>(c))
                for (int r = 0; r < g->RowCount; ++r)
                    for (int col = 0; col < g->ColCount; ++col)
                        s << '|' << g->Cells[col][r].Get();
            props[c->Name] = s.str();
        }
        return props;
    }
};

// A refresh has to be idempotent. The first call may change a lot, since the states set below
// contradict each other in places; the second call starts from the settled form and must leave
// every recorded property alone.
TEST_F(RaumRefreshTest, SecondRefreshChangesNothing)
{
    // An empty C term together with choice 1 of rg_calcRwCCtr can raise the missing-term message,
    // so the script stands ready before the first refresh. How many boxes appear is not part of
    // this test.
    TMessageBoxScript boxes;
    Loaded();
    // A mix of states that every step of the refresh acts on.
    Box("chk_F2")->Checked = true;
    Combo("comboTypeF3R1")->ItemIndex = 1;
    Box("chk_Identical_f3")->Checked = true;
    Box("chk_Identical_f1")->Checked = false;
    Combo("comboTypeF1R1")->ItemIndex = 1;
    Box("chk_F4_VS1")->Checked = true;
    Box("chk_VS_SER1")->Checked = true;
    Ed("edit_C_F2R2")->Text = "";
    Form->rg_calcRwCCtr->ItemIndex = 1;
    Form->RefreshForm();
    const auto first = Snapshot();
    Form->RefreshForm();
    const auto second = Snapshot();
    // The comparison goes by name from the first snapshot. A control missing from the second makes
    // at() throw, while one found only in the second is not reported.
    for (const auto &[name, props] : first)
        EXPECT_EQ(second.at(name), props) << name;
}

// A ticked chk_F2 means that flank 2 is switched off, not on. The view box of the flank is ticked
// beforehand so that the refresh has a tick to take away.
TEST_F(RaumRefreshTest, ClosedFlankLosesItsPagesAndViewBoxes)
{
    Loaded();
    Ed("editName_F1R1")->Text = "Aussenwand";
    Box("chk_R1F2")->Checked = true;
    Box("chk_F2")->Checked = true;
    Form->RefreshForm();
    EXPECT_EQ(Text("ts_Flank1"), GetLngText("F1") + ": Aussenwand");
    EXPECT_EQ(Text("ts_Flank2"), GetLngText("F2") + ": " + GetLngText("Nonactive flank"));
    EXPECT_FALSE(C("pgctrl_Flank2")->Visible);
    EXPECT_TRUE(C("pgctrl_Flank1")->Visible);
    EXPECT_FALSE(Box("chk_R1F2")->Checked);
    EXPECT_FALSE(Box("chk_R1F2")->Enabled);
    EXPECT_TRUE(Box("chk_R1F1")->Enabled);
    // Opening the flank again only unlocks the view box. The refresh cleared the tick itself and
    // stored no earlier state, so the user has to tick it anew.
    Box("chk_F2")->Checked = false;
    Form->RefreshForm();
    EXPECT_TRUE(Box("chk_R1F2")->Enabled);
    EXPECT_FALSE(Box("chk_R1F2")->Checked) << "the tick is not given back";
}

// With the identical box ticked, the refresh copies room 1's layers, lining, light layers, memo,
// boxes, edits and colours into the room 2 controls and hides or locks those. The copies stay in
// the controls, which is what the second half relies on after the box is cleared.
TEST_F(RaumRefreshTest, IdenticalFlankTakesTheRoomOneConstruction)
{
    Loaded();
    // Cleared first, so that the tick set further down is a real change from two separate rooms to
    // one shared construction.
    Box("chk_Identical_f2")->Checked = false;
    TStringGrid *layers = C<TStringGrid>("grid_F2R1");
    // Cells is indexed column first: this is column 0 of row 1. The cell in column 7, row 3 is
    // filled too, so a copy that stops at the first row or the first columns fails.
    layers->Cells[0][1] = "Beton";
    layers->Cells[1][1] = "0.18";
    layers->Cells[7][3] = "x";
    C<TStringGrid>("grid_F2_VS1")->Cells[4][1] = "7";
    C<TStringGrid>("grid_F2R1_leicht")->Cells[2][1] = "42";
    C<TMemo>("memo_F2R1")->Lines->Add("line one");
    C<TMemo>("memo_F2R1")->Lines->Add("line two");
    Box("chk_F2_VS1")->Checked = true;
    Box("chk_m_F2R1")->Checked = true;
    Ed("edit_m_F2R1")->Text = "350";
    Ed("edit_C_F2R1")->Text = "-1.2";
    Form->Construction[6].editM->Text = "99";
    // Entry 3 is the source for panel_SetCol_F2b and entry 12 the source for panel_SetCol_F2VS2.
    // Two different colours are used so that a mix-up of surface and lining shows.
    Form->panel_SetCol[3]->Color = RGBColor(10, 20, 30);
    Form->panel_SetCol[12]->Color = RGBColor(40, 50, 60);

    Box("chk_Identical_f2")->Checked = true;
    Form->RefreshForm();
    EXPECT_EQ(C<TStringGrid>("grid_F2R2")->Cells[0][1].Get(), "Beton");
    EXPECT_EQ(C<TStringGrid>("grid_F2R2")->Cells[1][1].Get(), "0.18");
    EXPECT_EQ(C<TStringGrid>("grid_F2R2")->Cells[7][3].Get(), "x");
    EXPECT_EQ(C<TStringGrid>("grid_F2_VS2")->Cells[4][1].Get(), "7");
    EXPECT_EQ(C<TStringGrid>("grid_F2R2_leicht")->Cells[2][1].Get(), "42");
    EXPECT_EQ(C<TMemo>("memo_F2R2")->Lines->Lines(), (std::vector<std::string>{"line one", "line two"}));
    EXPECT_TRUE(Box("chk_F2_VS2")->Checked);
    EXPECT_TRUE(Box("chk_m_F2R2")->Checked);
    EXPECT_EQ(Ed("edit_m_F2R2")->Text.Get(), "350");
    EXPECT_EQ(Ed("edit_C_F2R2")->Text.Get(), "-1.2");
    // The panel is 18 wider while room 2 copies room 1: 354 here against 336 once the box is
    // cleared.
    EXPECT_EQ(C("panel_F2R2")->Width.Get(), 354);
    EXPECT_FALSE(C("panel_SetCol_F2b")->Enabled);
    EXPECT_EQ(TColor(C("panel_SetCol_F2b")->Color), RGBColor(10, 20, 30));
    EXPECT_EQ(Form->SurfaceColors[4], RGBColor(10, 20, 30));
    EXPECT_EQ(TColor(C("panel_SetCol_F2VS2")->Color), RGBColor(40, 50, 60));
    // The copies checked above sit in controls that are not displayed, so hiding must not stop the
    // copying, nor the copying make them visible again.
    for (const char *hidden : {"panel_FlankTypeF2R2", "grid_F2R2", "grid_F2R2_leicht", "memo_F2R2", "grid_F2_VS2"})
        EXPECT_FALSE(C(hidden)->Visible) << hidden;
    // Room 2's own user boxes are locked while it copies room 1.
    EXPECT_FALSE(Box("chk_m_F2R2")->Enabled);
    EXPECT_FALSE(Ed("edit_m_F2R2")->Enabled);
    EXPECT_TRUE(Ed("edit_m_F2R1")->Enabled);

    // Clearing the box gives back width, visibility and locks but does not undo the copy.
    // chk_m_F2R2 keeps the tick it took from room 1, and that tick is what enables edit_m_F2R2
    // below.
    Box("chk_Identical_f2")->Checked = false;
    Form->RefreshForm();
    EXPECT_EQ(C("panel_F2R2")->Width.Get(), 336);
    EXPECT_TRUE(C("panel_SetCol_F2b")->Enabled);
    EXPECT_TRUE(C("panel_FlankTypeF2R2")->Visible);
    EXPECT_TRUE(C("grid_F2R2")->Visible);
    EXPECT_TRUE(Box("chk_m_F2R2")->Enabled);
    EXPECT_TRUE(Ed("edit_m_F2R2")->Enabled) << "the kept tick takes effect again";
}

TEST_F(RaumRefreshTest, ConstructionTypesDecideTheBlocksAndTheCoupling)
{
    Loaded();
    // ShownR2 is the combo index expected after the refresh, which can differ from the R2 that was
    // set. The other int fields are flags. Index 0 is a massive construction and 1 a lightweight
    // one.
    struct {
        int R1, R2;
        bool Identical;
        int ShownR2, R2Enabled, CouplingShown, LayersR1, LightR2;
    } cases[] = {
        // Room 1 lightweight forces a massive, fixed partner in room 2.
        {1, 1, false, 0, false, true, false, false},
        {0, 1, false, 1, true, true, true, true},
        {0, 0, false, 0, true, true, true, false},
        // Identical and lightweight: both lightweight, rigid coupling, no choice shown.
        {1, 0, true, 1, true, false, false, false},
    };
    // The form is shared by all rows and a refresh may rewrite the type of room 2, the enabling
    // and the coupling, so each pass sets all four inputs again. In the first row, R2 goes in as 1
    // and comes back as 0.
    for (const auto &c : cases) {
        Box("chk_Identical_f3")->Checked = c.Identical;
        Combo("comboTypeF3R1")->ItemIndex = c.R1;
        Combo("comboTypeF3R2")->ItemIndex = c.R2;
        // Coupling 3 is chosen before each refresh so that the result tells the cases apart: it
        // survives where the choice is shown, and gives way to coupling 1 where a lightweight room
        // 1 forces the rigid joint.
        C<TRadioButton>("rb_F3Coupling_3")->Checked = true;
        Form->RefreshForm();
        const std::string at = std::to_string(c.R1) + "/" + std::to_string(c.R2) + (c.Identical ? " identical" : "");
        EXPECT_EQ(Combo("comboTypeF3R2")->ItemIndex.Get(), c.ShownR2) << at;
        EXPECT_EQ(Combo("comboTypeF3R2")->Enabled.Get(), bool(c.R2Enabled)) << at;
        EXPECT_EQ(C("panel_CouplingF3")->Visible.Get(), bool(c.CouplingShown)) << at;
        for (const char *part : {"img_F3", "img_F3Coupling_2", "rb_F3Coupling_5", "lb_F3_Coup_Leg_a"})
            EXPECT_EQ(ShownOn(C(part), Form->Flank[2].tsConstruct), bool(c.CouplingShown)) << at << " " << part;
        // The X junction box has to stay reachable when the coupling choice disappears. ShownOn
        // also checks its parents, so moving the box into panel_CouplingF3 would fail in the first
        // and last rows.
        EXPECT_TRUE(ShownOn(Box("chk_XStoss_F3"), Form->Flank[2].tsConstruct)) << at;
        EXPECT_EQ(C<TRadioButton>("rb_F3Coupling_1")->Checked.Get(), !c.CouplingShown) << at;
        EXPECT_EQ(C("grid_F3R1")->Visible.Get(), bool(c.LayersR1)) << at;
        EXPECT_EQ(C("grid_F3R1_leicht")->Visible.Get(), !c.LayersR1) << at;
        EXPECT_EQ(C("grid_F3R2_leicht")->Visible.Get(), bool(c.LightR2)) << at;
        // A lightweight construction has no user Rw box.
        EXPECT_EQ(Box("chk_R_F3R1")->Visible.Get(), c.R1 == 0) << at;
    }
}

// The boxes are first ticked on massive constructions and refreshed, which proves that they hold
// there. Only then do the types change, so the cleared ticks and view flags can be put down to the
// lightweight choice alone.
TEST_F(RaumRefreshTest, LightweightConstructionsLoseLiningAndOwnValues)
{
    Loaded();
    for (const char *b : {"chk_VS_SER1", "chk_VS_SER2", "chk_m_SE", "chk_Rs_SE", "chk_F1_VS1"})
        Box(b)->Checked = true;
    Form->RefreshForm();
    EXPECT_TRUE(C("grid_SE_VS1")->Visible);
    EXPECT_TRUE(Form->ViewMirrors[4]);
    EXPECT_TRUE(Form->ViewMirrors[6]);
    Combo("comboTypeSE")->ItemIndex = 1;
    Combo("comboTypeF1R1")->ItemIndex = 1;
    Form->RefreshForm();
    for (const char *b : {"chk_VS_SER1", "chk_VS_SER2", "chk_m_SE", "chk_Rs_SE", "chk_F1_VS1"})
        EXPECT_FALSE(Box(b)->Checked) << b;
    for (const char *hidden : {"chk_m_SE", "edit_m_SE", "lb_SE_m", "grid_SE", "grid_SE_VS1", "panel_SetCol_SEVS1"})
        EXPECT_FALSE(C(hidden)->Visible) << hidden;
    // The Rw the catalogue gives keeps its label, which cannot be ticked.
    EXPECT_TRUE(C("chk_Rs_SE")->Visible);
    EXPECT_FALSE(C("chk_Rs_SE")->Enabled);
    EXPECT_TRUE(C("edit_Rs_SE")->Visible);
    EXPECT_TRUE(C("grid_SE_leicht")->Visible);
    EXPECT_FALSE(Form->ViewMirrors[4]);
    EXPECT_FALSE(Form->ViewMirrors[6]);
}

TEST_F(RaumRefreshTest, ViewFlagsFollowJunctionAndLiningBoxesInViewOrder)
{
    Loaded();
    Box("chk_XStoss_F3")->Checked = true;
    // Room 2 needs a construction of its own here. With the identical box ticked, the refresh
    // would give chk_F2_VS2 the state of room 1's lining box, and flag 9 would not follow the tick
    // below.
    Box("chk_Identical_f2")->Checked = false;
    Box("chk_F2_VS2")->Checked = true;
    Form->RefreshForm();
    // The array starts out all false and all 14 entries are compared, so a box that sets a
    // neighbouring flag fails just as one that sets none.
    std::array<bool, 14> expected{};
    expected[2] = true; // X junction of flank 3
    expected[9] = true; // lining of F2 in room 2
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Form->ViewMirrors[i], expected[i]) << i;
}

TEST_F(RaumRefreshTest, UserSettingBoxesGovernTheirEdits)
{
    Loaded();
    struct {
        const char *Box, *Edit, *Typed;
        bool Ticked;
        bool Visible, Enabled;
        const char *Text; // null: the view writes its computed value
    } cases[] = {
        // Enable rule: an empty edit becomes "0", a number stays.
        {"chk_m_SE", "edit_m_SE", "", false, true, false, "0"},
        {"chk_m_SE", "edit_m_SE", "412", false, true, false, "412"},
        {"chk_m_SE", "edit_m_SE", "", true, true, true, ""},
        {"chk_F2_KFd", "edit_F2_KFd", "", false, true, false, "0"},
        // Default rule: the default whatever was typed.
        {"chk_F2_CoupD", "edit_F2_CoupD", "9.5", false, true, false, "6.0"},
        {"chk_F2_CoupD", "edit_F2_CoupD", "9.5", true, true, true, "9.5"},
        {"chk_VHM_LS", "edit_VHM_LS", "1", false, true, false, "2.0"},
        {"chk_VHM_TS", "edit_VHM_TS", "1", false, true, false, "3.0"},
        // Show rule.
        {"chk_Area_F1R2", "edit_Area_F1R2", "12", false, false, false, nullptr},
        {"chk_Area_F1R2", "edit_Area_F1R2", "12", true, true, true, "12"},
        {"chk_VolumeV2", "edit_VolumeV2", "50", false, false, false, nullptr},
    };
    C<TRadioButton>("rb_F2Coupling_2")->Checked = true; // the improvement shows with a coupling
    for (const auto &c : cases) {
        // The box is put in the opposite state first, so the last assignment is a true change in
        // each row, and it comes after the text. Row one thus types an empty text while the box is
        // ticked, clears the box, and expects "0".
        Box(c.Box)->Checked = !c.Ticked;
        Ed(c.Edit)->Text = c.Typed;
        Box(c.Box)->Checked = c.Ticked;
        Form->UpdateControlStates();
        const std::string at = std::string(c.Box) + (c.Ticked ? " ticked, " : " clear, ") + "typed '" + c.Typed + "'";
        EXPECT_EQ(Ed(c.Edit)->Visible.Get(), c.Visible) << at;
        EXPECT_EQ(Ed(c.Edit)->Enabled.Get(), c.Enabled) << at;
        if (c.Text) {
            EXPECT_EQ(Ed(c.Edit)->Text.Get(), c.Text) << at;
        }
    }
    // The user Rw box: the term edits follow it but keep an empty text.
    Box("chk_Rs_SE")->Checked = false;
    Ed("edit_Rs_SE")->Text = "";
    Ed("edit_C_SE")->Text = "";
    Form->UpdateControlStates();
    // The two edits differ on purpose. An empty C edit is how a missing spectrum term is
    // recognised, so writing "0" there would turn a missing term into a valid one.
    EXPECT_EQ(Ed("edit_Rs_SE")->Text.Get(), "0");
    EXPECT_EQ(Ed("edit_C_SE")->Text.Get(), "");
    EXPECT_FALSE(Ed("edit_C_SE")->Enabled);
    EXPECT_FALSE(Ed("edit_CTR_SE")->Enabled);
}

// A flank's area or shared length that is not typed shows as a computed value in its label,
// where the edit stands while the box is ticked.
TEST_F(RaumRefreshTest, FlankGeometryNotTypedShowsTheComputedValue)
{
    Loaded();
    const std::string m2 = " " + GetLngText("UNIT_[m2]");
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        const TRaumFlankDraw &drawn = Form->FlankDraw[static_cast<std::size_t>(n - 1)];
        const struct {
            std::string Box, Edit, Label;
            // A reference into the form's FlankDraw, not a copy: the rows are built before
            // UpdateControlStates runs, and the comparison must use the value that stands there
            // afterwards.
            const long double &Value;
            std::string Unit;
        } rows[] = {{"chk_Area_F" + d + "R1", "edit_Area_F" + d + "R1", "lb_Area_F" + d + "R1", drawn.AreaR1, m2},
                    {"chk_Area_F" + d + "R2", "edit_Area_F" + d + "R2", "lb_Area_F" + d + "R2", drawn.AreaR2, m2},
                    {"chk_L_F" + d, "edit_L_F" + d, "lb_L_F" + d, drawn.JunctionLength, " [m]"}};
        for (const auto &r : rows) {
            Box(r.Box)->Checked = false;
            Form->UpdateControlStates();
            EXPECT_FALSE(Ed(r.Edit)->Visible) << r.Box;
            ASSERT_TRUE(C(r.Label)->Visible) << r.Label;
            // Without this, a geometry that was never computed could pass, because the label and
            // the expected text would both be formatted from the same zero.
            EXPECT_GT(r.Value, 0) << r.Label;
            EXPECT_EQ(C(r.Label)->Caption.Get(), FormatFixed(r.Value, 7, 2) + r.Unit) << r.Label;
            Box(r.Box)->Checked = true;
            Form->UpdateControlStates();
            EXPECT_TRUE(Ed(r.Edit)->Visible) << r.Box;
            EXPECT_FALSE(C(r.Label)->Visible) << r.Label;
        }
    }
}

TEST_F(RaumRefreshTest, MissingSpectrumTermsFallBackToThePlainRating)
{
    Loaded();
    Box("chk_Identical_f3")->Checked = false; // room 2 keeps terms of its own
    const std::string sep = GetLngText("Separating element"), f3 = GetLngText("Flank 3");
    struct {
        int Choice;
        const char *Empty; // the edit left empty, "" for none
        std::string Lines; // the listed components, "" for no box
    } cases[] = {
        {1, "edit_C_F3R2", "- " + f3 + "\r\n"},
        {1, "edit_C_SE", "- " + sep + "\r\n"},
        {2, "edit_CTR_F3R1", "- " + f3 + "\r\n"},
        {1, "edit_CTR_F3R1", ""}, // Ctr is not needed for R'w + C
        {2, "", ""},
    };
    // Each pass refills the terms of all constructions, since the row before left one of them
    // empty. Then exactly one is emptied, or none when the name is an empty string.
    for (const auto &c : cases) {
        for (TConstructionBlock &k : Form->Construction) {
            k.editC->Text = "-1";
            k.editCtr->Text = "-5";
        }
        if (*c.Empty)
            Ed(c.Empty)->Text = "";
        // Declared inside the loop, so the count starts at zero in each row, and before the choice
        // is set, so that a box raised by the assignment itself is counted too. A missing term
        // must raise one box in total.
        TMessageBoxScript boxes;
        Form->rg_calcRwCCtr->ItemIndex = c.Choice;
        Form->UpdateControlStates();
        const std::string at = std::to_string(c.Choice) + " " + c.Empty;
        if (c.Lines.empty()) {
            EXPECT_EQ(boxes.Count(), 0) << at;
            EXPECT_EQ(Form->rg_calcRwCCtr->ItemIndex.Get(), c.Choice) << at;
            EXPECT_EQ(Ed("edit_C_F1R1")->Visible.Get(), c.Choice == 1) << at;
            EXPECT_EQ(Ed("edit_CTR_F1R1")->Visible.Get(), c.Choice == 2) << at;
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1) << at;
        const std::string lead = GetLngText(c.Choice == 1 ? "MSGBOX_NoValid_C" : "MSGBOX_NoValid_Ctr");
        // The listed line ends in its own line break and one more follows it. For the first row
        // that gives the lead, a blank line, "- " with the name of flank 3, a blank line and the
        // closing text.
        EXPECT_EQ(boxes.Last().Text, lead + "\r\n\r\n" + c.Lines + "\r\n" + GetLngText("MSGBOX_NoValid_CCtr")) << at;
        EXPECT_EQ(boxes.Last().Caption, GetLngText("ERROR"));
        EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
        // After the message the choice falls back to index 0, the plain rating, and the edits of
        // both terms disappear with it.
        EXPECT_EQ(Form->rg_calcRwCCtr->ItemIndex.Get(), 0) << at;
        EXPECT_FALSE(Ed("edit_C_F1R1")->Visible) << at;
        EXPECT_FALSE(Ed("edit_CTR_F1R1")->Visible) << at;
    }
}

// Only an empty text counts as missing. All constructions get a single blank, then one edit of
// flank 4 is emptied; flank 4 is listed although its ticked box switches it off, and flank 1 with
// its blank is not.
TEST_F(RaumRefreshTest, SwitchedOffFlankIsCheckedAndABlankIsATerm)
{
    Loaded();
    for (TConstructionBlock &k : Form->Construction)
        k.editC->Text = " ";
    Box("chk_F4")->Checked = true;
    Ed("edit_C_F4R1")->Text = "";
    TMessageBoxScript boxes;
    Form->rg_calcRwCCtr->ItemIndex = 1;
    Form->UpdateControlStates();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("- " + GetLngText("Flank 4") + "\r\n"), std::string::npos);
    EXPECT_EQ(boxes.Last().Text.find("- " + GetLngText("Flank 1")), std::string::npos);
}

TEST_F(RaumRefreshTest, MissingImpactTermFallsBack)
{
    Loaded();
    // One of the two impact terms is filled and the other left empty, which shows that a single
    // missing term is enough for the fallback. Both edits are hidden afterwards, the filled one
    // included.
    Ed("edit_SE_CID")->Text = "-2";
    Ed("edit_CI")->Text = "";
    TMessageBoxScript boxes;
    Form->rg_calcLnwCI->ItemIndex = 1;
    Form->UpdateControlStates();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_NoValid_CI"));
    EXPECT_EQ(Form->rg_calcLnwCI->ItemIndex.Get(), 0);
    EXPECT_FALSE(Ed("edit_CI")->Visible);
    EXPECT_FALSE(Ed("edit_SE_CID")->Visible);
}

} // namespace

namespace {

TEST_F(RaumRefreshTest, SpecialSituationsKeepOnlyTheFloorAndFlankOne)
{
    struct {
        int RoomSit, Special, F1Type;
        bool Restricted;
        int RwChoiceAfter;
    } cases[] = {
        {1, 0, 1, true, 2},   // situation 0: flank 1 massive, the airborne choice stays
        {1, 1, 1, true, 0},   // situation 1: the airborne choice returns to R'w
        {0, 1, 1, false, 2},  // side by side: nothing restricted
        {1, -1, 1, false, 2}, // no special situation
    };
    // The restriction needs both RoomSit 1 and a Special of 0 or 1. Row three has the special
    // value but RoomSit 0, row four RoomSit 1 but -1, and neither is restricted. In row one the
    // types of the floor and flank 1 go from 1 to 0; in row two only the floor's does.
    for (const auto &c : cases) {
        TData_Raum d("x");
        d.Int(RaumRowRoomSit) = c.RoomSit;
        d.Int(RaumRowSpecialRS) = c.Special;
        // The rows are written first and converted second, so the numeric data already hold the
        // situation when the form loads them.
        d.UpdateNumData();
        Make().LoadFromData(d);
        TMessageBoxScript boxes;
        Combo("comboTypeF1R1")->ItemIndex = c.F1Type;
        Combo("comboTypeSE")->ItemIndex = 1;
        Form->rg_calcRwCCtr->ItemIndex = 2;
        Form->RefreshForm();
        const std::string at = std::to_string(c.RoomSit) + "/" + std::to_string(c.Special);
        EXPECT_EQ(Combo("comboTypeSE")->ItemIndex.Get(), c.Restricted ? 0 : 1) << at;
        EXPECT_EQ(Combo("comboTypeSE")->Enabled.Get(), !c.Restricted) << at;
        EXPECT_EQ(Combo("comboTypeF1R1")->ItemIndex.Get(), c.Restricted && c.Special == 0 ? 0 : 1) << at;
        // A ticked box means a flank that is switched off, so the restricted situations are
        // expected to tick all three.
        for (const char *off : {"chk_F2", "chk_F3", "chk_F4"})
            EXPECT_EQ(Box(off)->Checked.Get(), c.Restricted) << at << " " << off;
        EXPECT_EQ(C<TTabSheet>("ts_Flank3")->TabVisible.Get(), !c.Restricted) << at;
        EXPECT_EQ(Box("chk_XStoss_F1")->Checked.Get(), c.Restricted) << at;
        EXPECT_EQ(Form->rg_calcRwCCtr->ItemIndex.Get(), c.RwChoiceAfter) << at;
        if (c.Restricted) {
            EXPECT_EQ(Text("ts_Flank2"), GetLngText("Results")) << at;
            EXPECT_FALSE(Form->edit_Shift[0]->Enabled) << at;
            EXPECT_FALSE(Box("chk_VS_SER2")->Visible) << at;
            EXPECT_TRUE(Box("chk_Identical_f1")->Checked) << at;
        }
    }
}

} // namespace

namespace {

// The impact block shows on the page of the lining that carries the improvement, and only
// while that page is in front; a user's page change refreshes.
TEST_F(RaumRefreshTest, ImpactBlockStandsOnThePageOfItsLining)
{
    Loaded();
    // There is one block, moved between parents, so this pointer stays good in every row. The
    // direction decides the parent, and the page in front decides only the visibility: rows two
    // and three keep the parent and hide the block.
    TPanel *block = Form->panel_TSS1;
    TRaumFlank &f4 = Form->Flank[3];
    const struct {
        bool Above;
        TTabSheet *Page, *FlankPage;
        bool Shown;
        const char *Parent;
    } cases[] = {
        {false, f4.ts, f4.tsConstruct, true, "panel_Room2_F4"},
        {false, f4.ts, f4.tsResult, false, "panel_Room2_F4"},
        {false, Form->ts_SepElement, f4.tsConstruct, false, "panel_Room2_F4"},
        {true, Form->ts_SepElement, f4.tsConstruct, true, "ts_SepElement"},
        {true, f4.ts, f4.tsConstruct, false, "ts_SepElement"},
    };
    for (const auto &c : cases) {
        Form->rbtn_Separation_VERT->Checked = c.Above;
        Form->rbtn_Separation_HOR->Checked = !c.Above;
        f4.pgctrl->ActivePage = c.FlankPage;
        Form->pgctrl_RaumSituation->ActivePage = c.Page;
        // The handler is called by hand in place of a user's page change, after both page controls
        // have been set, so it sees the final combination of main page and flank page.
        Form->pgctrl_RaumSituation->OnChange(Form->pgctrl_RaumSituation);
        const std::string at =
            std::string(c.Above ? "above, " : "side by side, ") + c.Page->Name.Get() + "/" + c.FlankPage->Name.Get();
        EXPECT_EQ(bool(block->Visible), c.Shown) << at;
        EXPECT_EQ(block->Parent.Get()->Name.Get(), c.Parent) << at;
    }
    // Flank 4 with a room 2 of its own: the block goes back to the separating element's page.
    Form->rbtn_Separation_HOR->Checked = true;
    // No refresh is called here: clearing the box has to move the block by itself. The last row
    // left flank 4's page in front, so the block is hidden once it belongs to the separating
    // element's page.
    f4.chkIdentical->Checked = false;
    EXPECT_FALSE(block->Visible);
    EXPECT_EQ(block->Parent.Get(), Form->ts_SepElement);
}

} // namespace

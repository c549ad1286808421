// What the room-situation editor shows, hides, copies and enables after a change.
// Every step reads the controls afresh and writes a target state, so a second run
// changes nothing and a run nested through a click handler ends the chain.
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Junctions.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

#include <QFontMetrics>
#include <QWidget>
#include <string>

namespace {

// A picture of 10 pixels or less in either direction counts as none: 11 by 11 is shown, 10 by 200
// is not.
bool PictureShown(TImage *img) { return img->Picture->Width() >= 11 && img->Picture->Height() >= 11; }

// The three rules of a user-setting pair.
void EnableRule(TCheckBox *box, TEdit *edit, bool allowed = true)
{
    // The edit keeps its text when it is switched off. An empty one gets "0", so a disabled field
    // does not stay blank.
    const bool on = box->Checked && allowed;
    edit->Enabled = on;
    if (!on && edit->Text.Get().empty())
        edit->Text = "0";
}

void ShowRule(TCheckBox *box, TEdit *edit, TLabel *computed = nullptr)
{
    // The edit and the computed label take turns: a ticked box shows the user's value, an unticked
    // one the calculated value.
    edit->Visible = box->Checked;
    edit->Enabled = box->Checked;
    if (computed)
        computed->Visible = !box->Checked;
}

void DefaultRule(TCheckBox *box, TEdit *edit, const char *fallback)
{
    // Unlike the two rules above, unticking discards the typed value and puts the fallback in its
    // place.
    edit->Enabled = box->Checked;
    if (!box->Checked)
        edit->Text = fallback;
}

// Flanks count from 0 in the arrays and from 1 in control names and language keys.
std::string FlankDigit(std::size_t n) { return std::to_string(n + 1); }

} // namespace

// The order of the steps matters. Identical flanks copy their type from room 1 before steps 10 to
// 13 read the types of room 2, and step 13 unticks linings before step 14 shows their grids and
// step 16 passes their flags to the view. The user-value rules come last, because they act on the
// ticks that the earlier steps have settled.
void Tform_Raum::RefreshForm()
{
    // 1-3: flank activation, tab captions and the list of closed flanks.
    std::string closed;
    for (std::size_t n = 0; n < 4; ++n) {
        TRaumFlank &f = Flank[n];
        const std::string d = FlankDigit(n);
        // A ticked chkF means that the flank is switched off.
        const bool off = f.chkF->Checked;
        const std::string name = off ? GetLngText("Nonactive flank") : Construction[n + 1].editName->Text.Get();
        NameTab(f.ts, GetLngText("F" + d) + ": ", name);
        f.pgctrl->Visible = !off;
        if (off) {
            // The view follows the switch, which is the edit.
            DerivedViewChange = true;
            chk_R1F[n]->Checked = false;
            chk_R2f[n]->Checked = false;
            DerivedViewChange = false;
            // With flanks 2 and 4 switched off the list reads "  F2/f2  F4/f4".
            closed += "  F" + d + "/f" + d;
        }
        chk_R1F[n]->Enabled = !off;
        chk_R2f[n]->Enabled = !off;
        ControlNamed("lb_UnitR" + d)->Visible = !off;
        ControlNamed("lb_F" + d + "_R")->Visible = !off;
    }
    for (int n = 1; n <= 4; ++n)
        ShowFlankSwitch(n);
    ControlNamed("lb_ClosedFlanks")->Caption =
        GetLngText("NoActivatedFlanks") + std::string(ColonMark()) + closed + "  ";

    // 4-5: the view's X-junction flags, then the junction pictures.
    for (std::size_t n = 0; n < 4; ++n)
        ViewMirrors[n] = Flank[n].chkX->Checked;
    RefreshJunctionDisplay();

    // 6-7: identical flanks take over the room-1 construction.
    for (std::size_t n = 0; n < 4; ++n)
        RefreshIdenticalFlank(static_cast<int>(n + 1));
    ControlNamed("panel_f4")->Visible = !Flank[3].chkIdentical->Checked;

    // 8: a lightweight separating element has no layers, no own mass and no own Rw.
    TConstructionBlock &se = Construction[0];
    // In the type box, item 0 is a massive construction and item 1 a lightweight one.
    const bool seLight = se.comboType->ItemIndex == 1;
    if (seLight) {
        // Both boxes are unticked before they are hidden or disabled; a tick left behind would
        // still open the edits in UpdateControlStates.
        se.chkM->Checked = false;
        se.chkRw->Checked = false;
    }
    ShowLayerBlock(0, !seLight);
    // Its mass is not used and goes with its label; its Rw from the catalogue stays in view
    // under its label, which cannot be ticked.
    for (TControl *mass :
         {static_cast<TControl *>(se.chkM), static_cast<TControl *>(se.editM), ControlNamed("lb_SE_m")})
        mass->Visible = !seLight;
    se.chkRw->Enabled = !seLight;

    // 9: the room-1 layer block of a flank follows its type.
    for (int n = 1; n <= 4; ++n)
        ShowLayerBlock(n, Construction[static_cast<std::size_t>(n)].comboType->ItemIndex == 0);

    // 10: a lightweight flank construction has Dn,f,w values instead of a user Rw.
    for (std::size_t i = 1; i < Construction.size(); ++i) {
        TConstructionBlock &k = Construction[i];
        const bool light = k.comboType->ItemIndex == 1;
        if (light)
            k.chkRw->Checked = false;
        k.chkRw->Visible = !light;
        ControlNamed("panel_Dnfw" + RaumConstructionSuffix(static_cast<int>(i)))->Visible = light;
    }

    // 11: two lightweight constructions are always coupled rigidly.
    for (std::size_t n = 0; n < 4; ++n) {
        // Block n + 1 is the flank in room 1 and n + 5 the same flank in room 2, so flank 3
        // compares blocks 3 and 7.
        const bool bothLight =
            Construction[n + 1].comboType->ItemIndex == 1 && Construction[n + 5].comboType->ItemIndex == 1;
        // The first button is the rigid coupling. It is ticked before the choice is hidden, so
        // that no improved coupling stays selected out of sight.
        if (bothLight)
            Flank[n].rbCoupling[0]->Checked = true;
        ShowCouplingChoice(static_cast<int>(n + 1), !bothLight);
    }

    // 12: the room-2 layer block of a flank of its own follows its type.
    for (std::size_t n = 0; n < 4; ++n)
        if (!Flank[n].chkIdentical->Checked)
            ShowLayerBlock(static_cast<int>(n + 5), Construction[n + 5].comboType->ItemIndex == 0);

    // 13: lightweight constructions carry no lining.
    if (seLight) {
        se.chkVS->Checked = false;
        chk_VS_SER2->Checked = false;
    }
    for (std::size_t i = 1; i < Construction.size(); ++i)
        if (Construction[i].comboType->ItemIndex == 1)
            Construction[i].chkVS->Checked = false;

    // 14: a lining's grid and colour panel show while its box is ticked.
    RefreshLiningControls();

    // 15: the impact-sound blocks.
    RefreshImpactBlocks();

    // 16: the view's lining flags, separating element first, then room 1 and room 2 of each flank.
    ViewMirrors[4] = se.chkVS->Checked;
    ViewMirrors[5] = chk_VS_SER2->Checked;
    for (std::size_t n = 0; n < 4; ++n) {
        // Entries 0 to 3 hold the X-junctions and 4 and 5 the separating element's linings, so the
        // flank linings start at 6. Flank 3 (n = 2) uses 10 for room 1 and 11 for room 2.
        ViewMirrors[6 + 2 * n] = Construction[n + 1].chkVS->Checked;
        ViewMirrors[7 + 2 * n] = Construction[n + 5].chkVS->Checked;
    }

    // 17: the view's surface colours.
    UpdateSurfaceColors();

    // 18: user-value inputs and term labels.
    UpdateControlStates();
}

void Tform_Raum::RefreshJunctionDisplay()
{
    // Texts that are no number (a lone "-" while typing, an empty cell) give no value,
    // never an exception: the refresh always finishes.
    auto number = [](const std::string &text) -> std::optional<long double> {
        // An empty optional lets JunctionStateOf tell an unreadable text from a real 0.
        long double v = 0;
        if (TryTextToFloat(Trim(text), v))
            return v;
        return std::nullopt;
    };
    TJunctionInputs in;
    in.SideBySide = rbtn_Separation_HOR->Checked;
    in.X = number(edit_Shift[0]->Text);
    in.Y = number(edit_Shift[1]->Text);
    in.Z = number(edit_Shift[2]->Text);
    // Row 1 of a room grid holds length, width and height in columns 0, 1 and 2.
    in.L1 = number(grid_Room[0]->Cells[0][1]);
    in.W1 = number(grid_Room[0]->Cells[1][1]);
    in.H1 = number(grid_Room[0]->Cells[2][1]);
    in.L2 = number(grid_Room[1]->Cells[0][1]);
    in.W2 = number(grid_Room[1]->Cells[1][1]);
    in.H2 = number(grid_Room[1]->Cells[2][1]);
    for (std::size_t n = 0; n < 4; ++n) {
        TRaumFlank &f = Flank[n];
        const std::string d = FlankDigit(n);
        // The search starts at button 1, so a rigid coupling, or no ticked button, gives 0. A
        // higher number is an improved coupling and brings up the improvement inputs.
        int coupling = 0;
        for (std::size_t b = 1; b < f.rbCoupling.size(); ++b)
            if (f.rbCoupling[b]->Checked)
                coupling = static_cast<int>(b);
        const bool improved = coupling > 0;
        f.chkCoupD->Visible = improved;
        f.editCoupD->Visible = improved;
        ControlNamed("lb_F" + d + "_Coup_Db")->Visible = improved;
        // This is the one input that differs from flank to flank; the shifts and room sizes above
        // are shared by all four.
        in.XTicked = f.chkX->Checked;
        JunctionState[n] = JunctionStateOf(static_cast<int>(n + 1), in);
        const TJunctionPictures pictures =
            JunctionPicturesOf(static_cast<int>(n + 1), in.SideBySide, JunctionState[n], coupling);
        // Each flank owns two slots, junction and path: flank 3 uses 4 and 5.
        ShowJunctionPicture(2 * n, ControlNamed<TImage>("img_F" + d), pictures.Junction);
        ShowJunctionPicture(2 * n + 1, ControlNamed<TImage>("img_Path_F" + d), pictures.Path);
    }
}

void Tform_Raum::ShowJunctionPicture(std::size_t slot, TImage *image, const std::string &picture)
{
    // Each refresh comes through here, so a picture that is already shown is not read from disk
    // again.
    if (JunctionPictureShown[slot] == picture)
        return;
    // The name is stored before the load. A file that cannot be read is therefore not tried again
    // at each refresh, but only after another picture has been asked for in between.
    JunctionPictureShown[slot] = picture;
    try {
        image->Picture->LoadFromFile(ProgramFile("Images/Junctions/" + picture + ".png"));
    } catch (const std::exception &) {
        // Without this, the previous junction's picture would stay beside the new state.
        image->Picture->Clear();
    }
}

void Tform_Raum::ShowLayerBlock(int construction, bool visible)
{
    TConstructionBlock &k = Construction[static_cast<std::size_t>(construction)];
    // The lightweight inputs stand where the layers would.
    const bool ownRoom2 = construction < 5 || !Flank[static_cast<std::size_t>(construction - 5)].chkIdentical->Checked;
    // Blocks 5 to 8 belong to flanks 1 to 4 in room 2, so block 7 asks Flank[2]. While that flank
    // is identical, its room-2 block shows no lightweight inputs, whatever its type.
    const bool light = ownRoom2 && k.comboType->ItemIndex == 1;
    ShowConstructionInputs(
        k, ConstructionInputs(visible, light, k.chkVS->Checked, k.chkVS2 && k.chkVS2->Checked, PictureShown(k.img)),
        true);
}

void Tform_Raum::ShowCouplingChoice(int flank, bool visible)
{
    // The panel carries the pictures, buttons, legend and improvement inputs.
    Flank[static_cast<std::size_t>(flank - 1)].panelCoupling->Visible = visible;
}

// With the box ticked, room 2 becomes a copy of room 1, its own controls are hidden and the method
// returns. Without it, room 2 is shown again and its type is settled. The copy is repeated at each
// refresh, which is how a later edit in room 1 reaches room 2; a field missing from the copy would
// keep its old value out of sight.
void Tform_Raum::RefreshIdenticalFlank(int flank)
{
    const auto n = static_cast<std::size_t>(flank - 1);
    TRaumFlank &f = Flank[n];
    TConstructionBlock &r1 = Construction[n + 1];
    TConstructionBlock &r2 = Construction[n + 5];
    const std::string d = std::to_string(flank);
    TPanel *header = ControlNamed<TPanel>("panel_F" + d + "R2");
    // Surface colours lie in pairs from 1, room 1 before room 2, while the lining colours run from
    // 11 for room 1 and from 15 for room 2. Flank 2 (n = 1) uses panels 3, 4, 12 and 16.
    TPanel *colourR1 = panel_SetCol[2 * n + 1], *colourR2 = panel_SetCol[2 * n + 2];
    TPanel *liningR1 = panel_SetCol[11 + n], *liningR2 = panel_SetCol[15 + n];
    if (f.chkIdentical->Checked) {
        FlankDraw[n].IdenticalToRoom1 = true;
        r2.comboType->ItemIndex = r1.comboType->ItemIndex;
        // Row 0 is the heading, so the six values are copied in row 1 alone.
        for (int c = 0; c <= 5; ++c)
            r2.gridLeicht->Cells[c][1] = r1.gridLeicht->Cells[c][1].Get();
        r2.edImg->Text = r1.edImg->Text.Get();
        LoadConstructionImage(r2.edImg->Text, r2.img);
        // The memo is rewritten only when its lines differ, so a second refresh leaves it alone.
        if (r2.memo->Lines->Lines() != r1.memo->Lines->Lines()) {
            r2.memo->Lines->Clear();
            for (const std::string &line : r1.memo->Lines->Lines())
                r2.memo->Lines->Add(line);
        }
        // The layers stand in rows 1 to 3, below the heading, with eight columns each.
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c <= 7; ++c)
                r2.grid->Cells[c][r] = r1.grid->Cells[c][r].Get();
        // The tick is copied without a click, so the copy does not act like a user's change to the
        // lining.
        SetCheckBoxSilently(r2.chkVS, r1.chkVS->Checked);
        for (int c = 0; c <= 4; ++c)
            r2.gridVS->Cells[c][1] = r1.gridVS->Cells[c][1].Get();
        header->Width = 354;
        colourR2->Enabled = false;
        colourR2->Color = TColor(colourR1->Color);
        // The panel's colour and its entry in SurfaceColors are written together; changing one
        // alone would let them drift apart.
        SurfaceColors[2 * n + 2] = colourR1->Color;
        liningR2->Color = TColor(liningR1->Color);
        SurfaceColors[15 + n] = liningR1->Color;
        r2.panel->Visible = false;
        r2.grid->Visible = false;
        r2.chkVS->Visible = false;
        r2.gridVS->Visible = false;
        r2.gridLeicht->Visible = false;
        r2.img->Visible = false;
        r2.memo->Visible = false;
        r2.btnClear->Visible = false;
        r2.editM->Text = r1.editM->Text.Get();
        r2.editRw->Text = r1.editRw->Text.Get();
        r2.editC->Text = r1.editC->Text.Get();
        r2.editCtr->Text = r1.editCtr->Text.Get();
        r2.chkM->Checked = r1.chkM->Checked;
        r2.chkRw->Checked = r1.chkRw->Checked;
        // Leaving here keeps the lines below from showing the controls that were just hidden.
        return;
    }
    header->Width = 336;
    r2.panel->Visible = true;
    colourR2->Enabled = true;
    // A lightweight room-1 construction needs a massive partner in room 2.
    if (r1.comboType->ItemIndex == 1) {
        r2.comboType->ItemIndex = 0;
        r2.comboType->Enabled = false;
    } else {
        r2.comboType->Enabled = true;
    }
    // The type has to be settled before this call, because ShowLayerBlock reads it again for the
    // lightweight inputs.
    ShowLayerBlock(flank + 4, r2.comboType->ItemIndex == 0);
}

void Tform_Raum::RefreshLiningControls()
{
    struct TLiningRow {
        TCheckBox *box;
        TStringGrid *grid;
        TPanel *colour;
    };
    TConstructionBlock &se = Construction[0];
    // Ten linings are paired with colour panels 9 to 18: two for the separating element, then four
    // for room 1 and four for room 2.
    std::vector<TLiningRow> rows = {{se.chkVS, se.gridVS, panel_SetCol[9]},
                                    {chk_VS_SER2, grid_SE_VS2, panel_SetCol[10]}};
    for (std::size_t n = 0; n < 4; ++n) {
        rows.push_back({Construction[n + 1].chkVS, Construction[n + 1].gridVS, panel_SetCol[11 + n]});
        rows.push_back({Construction[n + 5].chkVS, Construction[n + 5].gridVS, panel_SetCol[15 + n]});
    }
    for (const TLiningRow &r : rows) {
        const bool on = r.box->Checked;
        // The grid stands inside the layer block, which may be hidden as a whole.
        r.grid->Visible = on && r.box->Visible;
        // The colour panel follows the tick alone, so it can show while the box itself is hidden,
        // as in room 2 of an identical flank.
        r.colour->Visible = on;
    }
}

// Everything is first hidden and the block is put back at its default place; then one of two cases
// switches on what it needs. This way nothing remains from the case before. ImpactCase is set
// along the way and read by LayImpactResults at the end.
void Tform_Raum::RefreshImpactBlocks()
{
    TPanel *result = ControlNamed<TPanel>("panel_Result_right");
    TPanel *header = ControlNamed<TPanel>("panel_ResultsHeaderTS");
    TPanel *dinA = ControlNamed<TPanel>("panel_Lnw_DIN12354a");
    TPanel *dinB = ControlNamed<TPanel>("panel_Lnw_DIN12354b");
    TPanel *dinC = ControlNamed<TPanel>("panel_Lnw_DIN12354c");
    auto *calcDin = ControlNamed<TCheckBox>("chk_calcLnwDIN12354");
    TControl *indexT = ControlNamed("lb_indexT");
    TControl *labelKT = ControlNamed("lb_KT");
    // The block stands on the page of the construction whose lining carries the improvement:
    // the separating element's page, or flank 4's, beside its room-1 construction.
    auto place = [this](TControl *parent, int left, int top) {
        // The parent is assigned only when it changes, so a repeated refresh does not move the
        // block out of its page and back.
        if (panel_TSS1->Parent.Get() != parent)
            panel_TSS1->Parent = parent;
        panel_TSS1->Left = left;
        panel_TSS1->Top = top;
    };
    panel_TSS1->Visible = false;
    place(ts_SepElement, kImpactBlockLeft, kImpactBlockTop);
    for (TControl *c : {static_cast<TControl *>(result), static_cast<TControl *>(header), static_cast<TControl *>(dinA),
                        static_cast<TControl *>(dinB), static_cast<TControl *>(dinC)})
        c->Visible = false;

    auto liningRule = [this](TCheckBox *lining) {
        TLabel *note = ControlNamed<TLabel>("lb_TSS");
        // With a lining, chk_VS_DLw decides whether the user's own values may be typed. Without
        // one the box is hidden and ticked, and both edits are open.
        if (lining->Checked) {
            chk_VS_DLw->Enabled = true;
            chk_VS_DLw->Visible = true;
            note->Visible = false;
            if (chk_VS_DLw->Checked) {
                edit_SE_DLw->Enabled = true;
                edit_SE_CID->Enabled = true;
            } else {
                edit_SE_DLw->Enabled = false;
                if (edit_SE_DLw->Text.Get().empty())
                    edit_SE_DLw->Text = "0";
                edit_SE_CID->Enabled = false;
                // The two edits fall back differently: the improvement keeps its text unless it is
                // empty, while this one returns to 10.0 each time.
                edit_SE_CID->Text = "10.0";
            }
        } else {
            chk_VS_DLw->Enabled = false;
            chk_VS_DLw->Visible = false;
            // A hidden box's derived tick: no click, so a plain load stays unmodified.
            SetCheckBoxSilently(chk_VS_DLw, true);
            note->Visible = true;
            edit_SE_DLw->Enabled = true;
            edit_SE_CID->Enabled = true;
        }
    };
    // The index T stands at the end of the correction's caption: the box is as wide as its caption.
    const QString correction = QString::fromStdString(chk_K_TSS->Caption.Get());
    // A caption 130 pixels wide gives a box of 150, and the index then starts 150 pixels to the
    // right of the box's left edge.
    chk_K_TSS->Width = 20 + QFontMetrics(chk_K_TSS->Widget()->font()).horizontalAdvance(correction);
    indexT->Left = chk_K_TSS->Left + chk_K_TSS->Width;
    const bool seMassive = Construction[0].comboType->ItemIndex == 0;
    const bool dinChecked = calcDin->Checked;
    bool sideBySideCase = false;
    ImpactCase = TRaumImpactCase::None;
    if (rbtn_Separation_VERT->Checked && seMassive) {
        ImpactCase = TRaumImpactCase::Floor;
        // The block shows only while the separating element's page is open.
        panel_TSS1->Visible = pgctrl_RaumSituation->ActivePage == ts_SepElement;
        liningRule(Construction[0].chkVS);
        header->Visible = true;
        result->Visible = true;
        if (dinChecked) {
            dinA->Visible = true;
            dinC->Visible = true;
            // All four captions are written, because the side-by-side case below changes the one
            // of flank 4 to "n,Fd,w".
            for (int n = 1; n <= 4; ++n)
                ControlNamed("lb_IndexTS_DfFd_F" + std::to_string(n))->Caption = "n,Df,w";
        }
    } else if (rbtn_Separation_HOR->Checked && seMassive && Construction[4].comboType->ItemIndex == 0 &&
               sb_Versatz[1]->Position == 0 && Flank[3].chkIdentical->Checked && Flank[3].rbCoupling[0]->Checked &&
               !Flank[3].chkF->Checked) {
        // This case needs rooms beside each other, a massive separating element, and a flank 4
        // that is massive, active, identical in both rooms and rigidly coupled, with the slider of
        // shift 1 at 0. If one of these fails, no impact result is shown.
        sideBySideCase = true;
        ImpactCase = TRaumImpactCase::Side;
        // Room 2 of flank 4 is identical here, so its column has room below the identical box.
        place(ControlNamed("panel_Room2_F4"), 4, 46);
        // Two pages are nested here, so both flank 4's page and its construction tab must be open.
        panel_TSS1->Visible =
            pgctrl_RaumSituation->ActivePage == Flank[3].ts && Flank[3].pgctrl->ActivePage == Flank[3].tsConstruct;
        // Here the improvement comes from the lining of flank 4 in room 1, not from that of the
        // separating element.
        liningRule(Construction[4].chkVS);
        header->Visible = true;
        result->Visible = true;
        indexT->Visible = true;
        labelKT->Visible = true;
        labelKT->Caption = GetLngText("lb_KT_z1");
        if (dinChecked) {
            dinB->Visible = true;
            dinC->Visible = true;
            ControlNamed("lb_PathTS_DfFd_F4")->Caption = GetLngText("Flank") + " 4 (" + GetLngText("Path Fd") + ")";
            ControlNamed("lb_IndexTS_DfFd_F4")->Caption = "n,Fd,w";
        }
    }
    // The special situations show both labels again, which works because ApplySpecialSituation
    // runs later in the refresh.
    if (!sideBySideCase) {
        indexT->Visible = false;
        labelKT->Visible = false;
    }
    // Comes last, since the layout reads ImpactCase.
    LayImpactResults();
}

void Tform_Raum::LayImpactResults()
{
    // The rows stand in the order of RaumImpactPathRowsShown, whose flags are read with the same
    // index.
    static const char *const kRows[RaumImpactPathRows][3] = {
        {"lb_PathTS_Dd_SE", "lb_IndexTS_Dd_SE", "edit_LnDdw"},
        {"lb_PathTS_DfFd_F1", "lb_IndexTS_DfFd_F1", "edit_TS_DfFd_F1"},
        {"lb_PathTS_DfFd_F2", "lb_IndexTS_DfFd_F2", "edit_TS_DfFd_F2"},
        {"lb_PathTS_DfFd_F3", "lb_IndexTS_DfFd_F3", "edit_TS_DfFd_F3"},
        {"lb_PathTS_DfFd_F4", "lb_IndexTS_DfFd_F4", "edit_TS_DfFd_F4"},
        {"lb_PathTS_Ff_F4", "lb_IndexTS_Ff_F4", "edit_TS_Ff_F4"},
    };
    constexpr int kPitch = 20;
    const auto shown = RaumImpactPathRowsShown(ImpactCase, ControlNamed<TCheckBox>("chk_calcLnwDIN12354")->Checked);
    int y = kPitch; // below the heading
    bool any = false;
    for (int r = 0; r < RaumImpactPathRows; ++r) {
        const bool on = shown[static_cast<std::size_t>(r)];
        any = any || on;
        // Skipping three characters drops the "lb_" of the index label, so "lb_IndexTS_Dd_SE"
        // leads to "lb_L_IndexTS_Dd_SE".
        const std::string symbol = std::string("lb_L_") + (kRows[r][1] + 3);
        for (const std::string &name :
             {std::string(kRows[r][0]), symbol, std::string(kRows[r][1]), std::string(kRows[r][2])}) {
            TControl *c = ControlNamed(name);
            c->Visible = on;
            c->Top = y + (name == kRows[r][1] ? 5 : 0); // the index stands as the symbol's subscript
        }
        // A hidden row takes no space, so the next shown row moves up. Beside each other, rows 4
        // and 5 stand at 20 and 40 and y ends at 60.
        if (on)
            y += kPitch;
    }
    ControlNamed("lb_Flanktransmission")->Visible = any;
    // After those two rows the panels below start at 64; with no row shown, the heading is hidden
    // as well and they start at 0.
    y = any ? y + 4 : 0;
    TControl *k = ControlNamed("panel_K");
    k->Top = y;
    // A hidden panel_K takes no room. If it is visible with a height of 25, the next panel moves
    // from 64 to 91.
    if (k->Visible)
        y += int(k->Height) + 2;
    ControlNamed("panel_Lnw")->Top = y;
    ControlNamed("panel_Schweiz2")->Top = y + int(ControlNamed("panel_Lnw")->Height) + 2;
}

void Tform_Raum::UpdateControlStates()
{
    for (std::size_t r = 0; r < 2; ++r)
        ShowRule(chk_VolumeV[r], edit_VolumeV[r]);
    // Runs before the rules for the flanks, because it ticks boxes that they read, such as the one
    // for identical constructions.
    ApplySpecialSituation();

    // The separating element.
    ShowRule(chk_Area_SE, edit_Area_SE);
    // The labels for length and height give way when the user enters the area directly.
    lb_L_SE->Visible = !edit_Area_SE->Visible;
    lb_H_SE->Visible = !edit_Area_SE->Visible;
    TConstructionBlock &se = Construction[0];
    EnableRule(se.chkM, se.editM);
    UserRwRule(se, true);
    EnableRule(ControlNamed<TCheckBox>("chk_K_SE"), edit_K_SE);
    EnableRule(ControlNamed<TCheckBox>("chk_RDd_SE"), ControlNamed<TEdit>("edit_RDd_SE"));
    auto *lnweq = ControlNamed<TCheckBox>("chk_Lnweq");
    EnableRule(lnweq, ControlNamed<TEdit>("edit_Lnweq"));
    // The CI edit has no box of its own and opens together with the user's Lnweq.
    ControlNamed("edit_CI")->Enabled = lnweq->Checked;

    // The flanks.
    for (std::size_t n = 0; n < 4; ++n) {
        TRaumFlank &f = Flank[n];
        const std::string d = FlankDigit(n);
        DefaultRule(f.chkCoupD, f.editCoupD, "6.0");
        ShowRule(f.chkL, f.editL, f.lbL);
        ShowRule(f.chkAreaR1, f.editAreaR1, f.lbAreaR1);
        TConstructionBlock &r1 = Construction[n + 1], &r2 = Construction[n + 5];
        EnableRule(r1.chkM, r1.editM);
        UserRwRule(r1, true);
        ShowRule(f.chkAreaR2, f.editAreaR2, f.lbAreaR2);
        // An identical room 2 has the ticks of room 1 copied into it. Passing this flag on keeps
        // its edits closed all the same.
        const bool own = !f.chkIdentical->Checked;
        r2.chkM->Enabled = own;
        r2.chkRw->Enabled = own;
        EnableRule(r2.chkM, r2.editM, own);
        UserRwRule(r2, own);
        // The control names are put together from flank and path: flank 2 with "RFf" gives
        // chk_F2_RFf and edit_F2_RFf.
        for (const char *path : {"RFf", "KFf", "RFd", "KFd", "RDf", "KDf", "R"})
            EnableRule(ControlNamed<TCheckBox>("chk_F" + d + "_" + path),
                       ControlNamed<TEdit>("edit_F" + d + "_" + path));
    }

    // The results page.
    EnableRule(chk_K_TSS, ControlNamed<TEdit>("edit_K_TSS"));
    DefaultRule(chk_VHM_LS, ControlNamed<TEdit>("edit_VHM_LS"), "2.0");
    DefaultRule(ControlNamed<TCheckBox>("chk_VHM_TS"), ControlNamed<TEdit>("edit_VHM_TS"), "3.0");

    // Has to come before RefreshTermLabels, since it may set the rating back to 0 and the labels
    // follow the rating.
    CheckSpectrumTerms();
    RefreshTermLabels();

    auto *rep = ControlNamed<TCheckBox>("chk_Rep_Rw");
    auto *detail = ControlNamed<TCheckBox>("chk_ReportRwDetail");
    // The detail box depends on chk_Rep_Rw and loses its tick with it, so it cannot stay ticked
    // while disabled.
    if (!rep->Checked)
        detail->Checked = false;
    detail->Enabled = rep->Checked;

    UpdateGeometry();
}

void Tform_Raum::UserRwRule(TConstructionBlock &k, bool allowed)
{
    // Rw follows the same rule as EnableRule. C and Ctr get no "0" when they are empty, because
    // CheckSpectrumTerms takes an empty edit as a missing term and would accept a zero as a value.
    const bool on = k.chkRw->Checked && allowed;
    k.editRw->Enabled = on;
    if (!on && k.editRw->Text.Get().empty())
        k.editRw->Text = "0";
    k.editC->Enabled = on;
    k.editCtr->Enabled = on;
}

void Tform_Raum::CheckSpectrumTerms()
{
    const std::string crlf = "\r\n";
    // Lists the constructions without the wanted term, one line each. A flank appears once, even
    // when the term is missing in both rooms.
    auto missing = [this, &crlf](bool ctr) {
        std::string lines;
        auto term = [ctr](const TConstructionBlock &k) { return (ctr ? k.editCtr : k.editC)->Text.Get().empty(); };
        if (term(Construction[0]))
            lines += "- " + GetLngText("Separating element") + crlf;
        for (std::size_t n = 0; n < 4; ++n)
            if (term(Construction[n + 1]) || term(Construction[n + 5]))
                lines += "- " + GetLngText("Flank " + FlankDigit(n)) + crlf;
        return lines;
    };
    for (int choice : {1, 2}) {
        // Choice 1 needs C and choice 2 needs Ctr. After a reset in the first round the second no
        // longer matches, so one call shows at most one of these messages.
        if (rg_calcRwCCtr->ItemIndex != choice)
            continue;
        const std::string lines = missing(choice == 2);
        if (lines.empty())
            continue;
        AppMessageBox(GetLngText(choice == 1 ? "MSGBOX_NoValid_C" : "MSGBOX_NoValid_Ctr") + crlf + crlf + lines + crlf +
                          GetLngText("MSGBOX_NoValid_CCtr"),
                      GetLngText("ERROR"), MB_ICONERROR | MB_OK);
        // Going back to the rating without a term also keeps the next refresh from showing the
        // same message again.
        rg_calcRwCCtr->ItemIndex = 0;
    }
    auto *ci = ControlNamed<TEdit>("edit_CI");
    // The CI rating needs both values; if either one is empty, the choice goes back to 0.
    if (rg_calcLnwCI->ItemIndex == 1 && (edit_SE_CID->Text.Get().empty() || ci->Text.Get().empty())) {
        AppMessageBox(GetLngTextLines("MSGBOX_NoValid_CI"), GetLngText("ERROR"), MB_ICONERROR | MB_OK);
        rg_calcLnwCI->ItemIndex = 0;
    }
}

void Tform_Raum::RefreshTermLabels()
{
    const int rw = rg_calcRwCCtr->ItemIndex;
    for (TConstructionBlock &k : Construction) {
        k.editC->Visible = rw == 1;
        k.editCtr->Visible = rw == 2;
    }
    // With rating 0 these two texts are not used, because termLabel hides its label and leaves the
    // caption alone.
    const char *term = rw == 1 ? "( C )" : "( Ctr )";
    const char *plus = rw == 1 ? "+ C" : "+ Ctr";
    auto termLabel = [this, rw](const std::string &name, const char *text) {
        TControl *c = ControlNamed(name);
        c->Visible = rw != 0;
        if (rw != 0)
            c->Caption = text;
    };
    termLabel("lb_SE_CCtr", term);
    termLabel("lb_CCtr_SE_a", plus);
    termLabel("lb_CCtr_SE_b", plus);
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        for (const std::string &s :
             {"lb_CCtr_F" + d + "a", "lb_CCtr_F" + d + "b", "lb_Dnfw_CCtrF" + d + "R1", "lb_Dnfw_CCtrF" + d + "R2"})
            termLabel(s, term);
        for (char c = 'a'; c <= 'g'; ++c)
            termLabel("lb_CCtr_F" + d + "_" + c, plus);
    }
    // Starts at b, because lb_CCtr_Res_a also carries the allowance and has to stay visible
    // without a term; it gets its caption below.
    for (char c = 'b'; c <= 'g'; ++c)
        termLabel(std::string("lb_CCtr_Res_") + c, plus);
    const std::string allowance = CalcNorm == 2 ? "Kp" : "u";
    // Rating 2 with CalcNorm 2 gives "+ Ctr - Kp"; rating 0 with another norm gives "- u".
    const std::string rating = rw == 1 ? "+ C - " : rw == 2 ? "+ Ctr - " : "- ";
    for (const char *s : {"lb_CCtr_Res_a", "lb_CCtr_Res_h", "lb_CCtr_Res_i", "lb_CCtr_Res_Dntw"})
        ControlNamed(s)->Caption = rating + allowance;
    // One ticked lining anywhere is enough for the footnote, provided that a term is chosen.
    // Otherwise its caption is emptied.
    bool lining = chk_VS_SER2->Checked;
    for (const TConstructionBlock &k : Construction)
        lining = lining || k.chkVS->Checked;
    ControlNamed("lb_RemFootNote2")->Caption =
        lining && rw != 0 ? GetLngText(rw == 1 ? "Rem_Rw_C" : "Rem_Rw_Ctr") : std::string();
    for (const char *s :
         {"lb_uprog_Rw", "lb_uprog_DnTw1", "lb_uprog_DnTw2", "lb_uprog_Dnw", "lb_uprog_Lnw", "lb_uprog_LnTw"})
        ControlNamed(s)->Visible = CalcNorm != 2;

    const bool ci = rg_calcLnwCI->ItemIndex == 1;
    // The caption of the CI edit goes with it.
    for (const char *s : {"edit_SE_CID", "edit_CI", "lb_CI", "lb_CI_SEa", "lb_CI_SEb", "lb_DLw_c", "lb_DLw_e",
                          "lb_CI_Used", "lb_CID_Used"})
        ControlNamed(s)->Visible = ci;
    // The allowance is added here and subtracted in the airborne captions above, because a higher
    // impact level is worse while a higher reduction index is better. With CI and a norm other
    // than 2 the text is "+ CI + u".
    const std::string impact = (ci ? "+ CI + " : "+ ") + allowance;
    ControlNamed("lb_CI_a")->Caption = impact;
    ControlNamed("lb_CI_b")->Caption = impact;
    // The chain follows the captions and visibility set above, so that it works on their final
    // state.
    ChainSummaryTerms();
    if (ci) {
        auto *din = ControlNamed<TCheckBox>("chk_calcLnwDIN12354");
        // The CI rating excludes this option; the tick goes first, so the disabled box does not
        // stay on.
        din->Checked = false;
        din->Enabled = false;
    }
}

void Tform_Raum::ChainSummaryTerms()
{
    static const char *const kLines[][3] = {{"lb_Results1", "lb_CCtr_Res_a", "lb_uprog_Rw"},
                                            {"lb_Results2", "lb_CCtr_Res_Dntw", "lb_uprog_Dnw"},
                                            {"lbl_DnTw12", "lb_CCtr_Res_h", "lb_uprog_DnTw1"},
                                            {"lbl_DnTw21", "lb_CCtr_Res_i", "lb_uprog_DnTw2"},
                                            {"lb__Lnw", "lb_CI_a", "lb_uprog_Lnw"},
                                            {"lb__LnTw", "lb_CI_b", "lb_uprog_LnTw"}};
    // Each line joins three labels: the result, its term with the allowance, and the label that is
    // hidden under CalcNorm 2.
    for (const auto &line : kLines)
        EditorLayout::Chain(
            {ControlNamed<TLabel>(line[0]), ControlNamed<TLabel>(line[1]), ControlNamed<TLabel>(line[2])});
}

void Tform_Raum::ApplySpecialSituation()
{
    const int special = combo_SonderRS->ItemIndex;
    // The special situations apply to rooms on top of each other; a negative index means that none
    // is chosen.
    if (!rbtn_Separation_VERT->Checked || special < 0)
        return;
    // Only the floor and flank 1 stay; nothing here is given back outside the situations.
    for (std::size_t a : {std::size_t(0), std::size_t(2)}) {
        SetShift(static_cast<int>(a), 0);
        // The edit is filled from the stored shift after it was set to 0, and both edit and slider
        // are written silently, so their handlers do not answer this change. Shift 1 is not
        // touched.
        SetTextSilently(edit_Shift[a], FormatFixed(a == 0 ? GetShiftX() : GetShiftZ(), 7, 3));
        SetScrollPosSilently(sb_Versatz[a], 0);
        for (TControl *c : {static_cast<TControl *>(btn_ResetVersatz[a]), static_cast<TControl *>(sb_Versatz[a]),
                            static_cast<TControl *>(edit_Shift[a]), static_cast<TControl *>(lb_Shift[a])})
            c->Enabled = false;
    }
    Construction[0].comboType->ItemIndex = 0;
    Construction[0].comboType->Enabled = false;
    Construction[0].chkVS->Caption = GetLngText("AdditionalLayer");
    chk_VS_SER2->Checked = false;
    chk_VS_SER2->Visible = false;
    TRaumFlank &f1 = Flank[0];
    ControlNamed("img_ActiveF1")->Enabled = false;
    f1.chkX->Checked = true;
    f1.chkX->Enabled = false;
    f1.rbCoupling[0]->Checked = true;
    f1.rbCoupling[0]->Enabled = false;
    // Situation 0 also fixes flank 1 as massive. The others leave its type open, and the choice of
    // the lb_KT text at the end depends on it.
    if (special == 0) {
        Construction[1].comboType->ItemIndex = 0;
        Construction[1].comboType->Enabled = false;
    }
    f1.chkIdentical->Checked = true;
    f1.chkIdentical->Enabled = false;
    // Flank 1's value and path inputs.
    Flank[0].panelResults->Visible = false;
    for (std::size_t n = 1; n < 4; ++n) {
        // A ticked chkF switches the flank off, so flanks 2 to 4 drop out, and their switch
        // pictures are disabled to keep them out.
        Flank[n].chkF->Checked = true;
        ControlNamed("img_ActiveF" + FlankDigit(n))->Enabled = false;
    }
    Flank[1].ts->Caption = GetLngText("Results");
    Flank[2].ts->Caption = "";
    Flank[3].ts->Caption = "";
    for (std::size_t n = 1; n < 4; ++n)
        Flank[n].ts->TabHint.clear();
    for (std::size_t n = 1; n < 4; ++n)
        Flank[n].ts->TabVisible = false;
    TControl *labelKT = ControlNamed("lb_KT");
    ControlNamed("lb_indexT")->Visible = true;
    labelKT->Visible = true;
    // The airborne results are hidden, so their report is unticked too. The rule at the end of
    // UpdateControlStates then clears and disables the detail box.
    ControlNamed<TCheckBox>("chk_Rep_Rw")->Checked = false;
    ControlNamed("panel_Result_left")->Visible = false;
    TControl *header = ControlNamed("panel_ResultsHeaderTS");
    header->Left = 8;
    header->Top = 0;
    header->Width = 355;
    // The impact results take the airborne ones' place, below their heading.
    TControl *right = ControlNamed("panel_Result_right");
    right->Left = 0;
    // Placed from the header's own top and height, so it follows if either of them changes.
    right->Top = header->Top + header->Height + 2;
    if (special == 0) {
        labelKT->Caption = GetLngText("lb_KT_z1");
    } else {
        // These situations show no airborne result, so no C or Ctr is asked for.
        // CheckSpectrumTerms runs afterwards and finds nothing to report.
        rg_calcRwCCtr->ItemIndex = 0;
        labelKT->Caption = GetLngText(Construction[1].comboType->ItemIndex == 0 ? "lb_KT_z3" : "lb_KT_z4");
    }
    ControlNamed("panel_ResultsHeaderDIN2")->Visible = false;
    ControlNamed("panel_DinLS")->Visible = false;
    // The last heading and its panel, 20 pixels below, move up into the space of the two panels
    // hidden above.
    ControlNamed("panel_ResultsHeaderDIN3")->Top = 0;
    ControlNamed("panel_DinTS")->Top = 20;
}

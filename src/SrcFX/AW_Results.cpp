// The results of Tform_AW: the values of the constructions and flank paths, the flank
// charts and notes, the facade totals with their two share charts, the single-element
// remarks and the judgement. The display writes result controls only; the loading flag
// keeps their change handlers from marking the editor modified.
#include "SrcFX/AW_Form.h"
#include "SrcFX/RaumSituation_Paths.h"
#include "SrcFX/RaumSituation_Verdicts.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

using namespace EditorLayout;

namespace {

// Two tests lean on this marker: TermShown still accepts 999.9 itself, while the flank bars need a
// value strictly below it. The entry 7777 fails both.
constexpr long double kNotAvailable = 999.9L;
constexpr TColor kNoteColour = RGBColor(91, 91, 91);
const char *const kRule = "___________________________________________________________________";

std::string D(int n) { return std::to_string(n); }
std::string One(long double v) { return FormatFixed(v, 7, 1); }
std::string Two(long double v) { return FormatFixed(v, 7, 2); }
// C and Ctr are shown up to the marker; an empty entry (7777) leaves the edit empty.
bool TermShown(long double v) { return v <= kNotAvailable; }

// The six rows of the share charts, bottom to top: caption, value label, unit label.
struct TShareRow {
    // The value name must keep its "lb_" start, because CreateResultDisplays cuts the first three
    // characters to name the caption label: "lb__RweP" gives "lb_Cap_RweP".
    const char *caption, *value, *unit;
};
// The order is shared by index with the series of both share charts and with the parts array in
// ShowTotals: 0 to 2 are the elements, 3 the flanks, 4 the direct path and 5 the total. Reordering
// one of them alone puts values against the wrong captions.
const TShareRow kShareRows[6] = {{"Re,w (P)", "lb__RweP", "lb_UnitRweP"}, {"Re,w (L)", "lb__RweL", "lb_UnitRweL"},
                                 {"Re,w (F)", "lb__RweA", "lb_UnitRweA"}, {"R-Flank,w", "lb__RFlanks", "lb_UnitRd"},
                                 {"RDd,w", "lb__RDd", "lb_UnitRw"},       {"R'w,ges", "lb__Rwges", "lb_UnitRwges"}};
// Splits the axis of 0 to 7 into six equal rows and returns the middle of row k, so that bars line
// up with the labels beside the chart: row 0 gives about 0.58 and row 5 about 6.42.
double RowPosition(int k) { return (k + 0.5) * 7.0 / 6.0; }

// The totals of the summary page: value label, caption label and its text.
struct TTotal {
    // The key is looked up in the language table unless fixed is set; then it is the caption
    // itself and is shown unchanged.
    const char *value, *caption, *key;
    bool fixed = false;
};
// The table order is the order on the page, from top to bottom. ShowTotals empties the value
// labels through the same table, but fills each one by name, so a new entry also needs a line
// there.
const TTotal kTotals[] = {{"lb_Rw", "lbl_Rw", "AW_Results_RwOpaque"},
                          {"lb_RwElem", "lbl_RwElem", "AW_Results_RwElements"},
                          {"lb_Rwges", "lbl_Rwges", "AW_Results_RwTotal"},
                          {"lb_KAL", "lbl_KAL", "AW_Results_KAL"},
                          {"lb_Rwres", "lbl_Rwres", "AW_Results_RwNet"},
                          {"lb_DnTw", "lbl_DnTw", "DnT,w [dB]", true},
                          {"lb_Cv", "lbl_Cv", "Cv [dB]", true},
                          {"lb_Detot", "lbl_Detot", "De,tot [dB]", true},
                          {"lb_Ded", "lbl_Ded", "De,d [dB]", true}};

void SetFontColour(TLabel *l, TColor c) { l->Font->Color = c; }

} // namespace

// Builds the result controls once, under the names by which the display methods find them again.
// It looks up several controls itself, such as the edit_RDd edits and the panel_General boxes, and
// uses them without a check, so those must have been created before.
void Tform_AW::CreateResultDisplays()
{
    auto label = [this](const std::string &name, TControl *parent, int l, int t, int w, const std::string &text = "") {
        return Label(this, name, parent, l, t, w, text);
    };
    auto MakeChart = [this](TForm *, const std::string &name, TControl *parent, int l, int t, int w, int h) {
        auto *chart = Create<TChart>(name, parent, l, t, w, h);
        chart->Model.LegendVisible = false;
        return chart;
    };
    // The wall's note beside its values.
    label("lb_AW", ts_AW_Construct, 468, 160, 420)->WordWrap = true;
    dynamic_cast<TLabel *>(FindComponent("lb_AW"))->Height = 48;

    // Control names carry the flank number 1 to 4, while the Flank array counts from 0.
    for (int n = 1; n <= 4; ++n) {
        const std::string d = D(n);
        TControl *page = Flank[static_cast<std::size_t>(n - 1)].tsResult;
        // A construction that carries nothing across the junction says so where its layers stand.
        for (const bool roomSide : {false, true}) {
            // The note stands in the part's panel, in the place of the layers' panel it replaces.
            TStringGrid *layers = FlankConstruction(n, roomSide).grid;
            // The grid's parent is the panel that the note replaces, so the note must hang one
            // level higher or it would vanish along with that panel. Its top therefore comes from
            // the panel, its left edge and width from the grid.
            auto *block = dynamic_cast<TControl *>(layers->Parent.Get());
            TLabel *l = label((roomSide ? "lb_Room_FlankType_f" : "lb_AW_FlankType_F") + d, block->Parent, layers->Left,
                              block->Top, layers->Width, roomSide ? "" : GetLngText("NoFlankTransmission_F"));
            l->Font->Color = kNoteColour;
            l->Visible = false;
        }
        // In the facade the flank's summary tab is not offered: its construction page
        // carries the user values of the outer part a second time, in the place of the
        // room-side area, which a facade flank has not.
        auto *mirror =
            Create<TPanel>("panel_F" + d + "_Results",
                           dynamic_cast<TControl *>(FindComponent("panel_General_F" + d + "_Box")), 456, 22, 452, 48);
        mirror->BevelOuter = bvNone;
        mirror->Visible = false;
        Check(this, "chk_m_AW_F" + d + "copy", mirror, 4, 2, 90)->Caption = "m'";
        Edit(this, "edit_m_AW_F" + d + "copy", mirror, 98, 1);
        Check(this, "chk_Rw_AW_F" + d + "copy", mirror, 4, 26, 90)->Caption = "Rw";
        Edit(this, "edit_Rw_AW_F" + d + "copy", mirror, 98, 25, kRwEditWidth[0]);
        // The two terms share a column: a spectrum mode shows one of them.
        label("lb_CCtr_F" + d + "c", mirror, 98 + kRwEditWidth[1] + 4, 26, 48, "( C )  ( Ctr )")->Visible = false;
        // The # stands for the flank number. Replacing one character is enough because the number
        // has a single digit: flank 2 gives "edit_C_F2copy".
        for (const char *term : {"edit_C_F#copy", "edit_CTR_F#copy"}) {
            std::string name = term;
            name[name.find('#')] = d[0];
            Edit(this, name, mirror, 98 + kRwEditWidth[1] + 56, 25, 56);
        }
        label("lb_edit_dRDd_F" + d, page, 8, 150, 44, "ΔRDd,w");
        Edit(this, "edit_dRDd_F" + d, page, 54, 149, 60)->ReadOnly = true;
        label("lb_CCtr_F" + d + "_h", page, 54 + 62, 150, 36)->Visible = false;
        // The term behind the flank's direct value, which moves with it.
        auto *direct = dynamic_cast<TControl *>(FindComponent("edit_RDd_F" + d));
        // The label takes its parent and place from the edit, so it follows if that edit is laid
        // out elsewhere.
        label("lb_CCtr_F" + d + "_i", direct->Parent, direct->Left + direct->Width + 4, direct->Top + 1, 36)->Visible =
            false;
        // R1 takes the note of the outer construction and R2 that of the room-side one, both
        // written at the end of ShowFlankResults. The height of 36 leaves space for the second
        // line that an equation note adds.
        for (const char *note : {"R1", "R2"}) {
            TLabel *l = label("lb_F" + d + note, page, 8, std::string(note) == "R1" ? 180 : 222, 600);
            l->WordWrap = true;
            l->Height = 36;
        }
        TChart *chart = MakeChart(this, "Chart_F" + d, page, 620, 4, 436, 230);
        // The range is fixed, so bars of different flanks can be compared by length.
        chart->BottomAxis().SetMinMax(0, 90);
        chart->BottomAxis().Increment = 10;
        // The four bars stand at 0.75 to 5.25: the axis holds them whole.
        chart->LeftAxis().SetMinMax(0, 6);
        chart->LeftAxis().Visible = false;
        chart->LeftAxis().Grid = false;
        // Series 0 to 3 are the paths Df, Fd, Ff and Dd from bottom to top, an order that
        // ShowFlankResults relies on. The last one, the direct path of the wall, has its own
        // colour.
        for (int s = 0; s < 4; ++s) {
            TChartSeries *series = chart->AddSeries(TSeriesKind::HorizBar, "S" + D(s + 1),
                                                    s < 3 ? RGBColor(128, 128, 192) : RGBColor(0, 128, 255));
            series->MarksVisible = true;
        }
    }

    TControl *page = ts_Summary;
    Heading(this, "panel_ResultsTotals", page, 612, 4, 444)->Caption = GetLngText("AW_Results_Totals");
    // The running y places each group below the one before it. Nine totals of 20 pixels lead from
    // 28 to 208, so one more entry in kTotals moves the shares down by itself.
    int y = 28;
    for (const TTotal &t : kTotals) {
        label(t.caption, page, 620, y, 340, t.fixed ? t.key : GetLngText(t.key));
        label(t.value, page, 964, y, 88)->Alignment = taRightJustify;
        y += 20;
    }
    Heading(this, "panel_ResultsShares", page, 612, y + 6, 444)->Caption = GetLngText("AW_Results_Shares");
    y += 30;
    auto *relative = Create<TRadioButton>("rb_ResultRelativ", page, 620, y, 170, 20);
    relative->Caption = GetLngText("AW_Results_Relative");
    // The click handlers are attached only at the end of this method, so setting the button here
    // cannot start a calculation while controls are still missing.
    relative->Checked = true;
    auto *absolute = Create<TRadioButton>("rb_ResultAbsolut", page, 794, y, 170, 20);
    absolute->Caption = GetLngText("AW_Results_Absolute");
    label("lb_dB", page, 1000, y, 54, "[%]");
    y += 24;
    constexpr int kRowH = 26;
    for (const char *name : {"Chart_Results1", "Chart_Results2"}) {
        TChart *chart = MakeChart(this, name, page, 700, y, 292, 6 * kRowH);
        // This range must stay the one that RowPosition divides, or the bars drift away from their
        // labels.
        chart->LeftAxis().SetMinMax(0, 7);
        chart->LeftAxis().Visible = false;
        chart->LeftAxis().Grid = false;
        chart->BottomAxis().Visible = false;
        for (int k = 0; k < 6; ++k)
            chart->AddSeries(TSeriesKind::HorizBar, kShareRows[k].caption,
                             k == 5 ? RGBColor(0, 128, 255) : RGBColor(128, 128, 192));
    }
    // Both views share one place: the shares show first.
    dynamic_cast<TControl *>(FindComponent("Chart_Results2"))->Visible = false;
    for (int k = 0; k < 6; ++k) {
        // Pixels count downwards and the chart axis upwards, hence the 5 - k: row 0 starts at y +
        // 134 at the bottom, row 5 at y + 4 at the top.
        const int rowTop = y + (5 - k) * kRowH + 4;
        label(std::string("lb_Cap") + (kShareRows[k].value + 3), page, 620, rowTop, 76, kShareRows[k].caption);
        label(kShareRows[k].value, page, 996, rowTop, 36)->Alignment = taRightJustify;
        label(kShareRows[k].unit, page, 1032, rowTop, 28, " [%]");
    }
    // The footnote of a spectrum mode with linings, below the shares.
    TLabel *foot = label("lb_RemFootNote2", page, 620, y + 6 * kRowH + 8, 436);
    foot->WordWrap = true;
    foot->Height = 34;
    // The terms added to the wall's direct path and its improvement.
    TControl *geo = dynamic_cast<TControl *>(FindComponent("edit_RDd_AW"))->Parent;
    label("lb_CCtr_SE_b", geo, 326, 52, 60)->Visible = false;
    label("lb_CCtr_SE_a", geo, 326, 78, 60)->Visible = false;
    auto *memo = Create<TRichEdit>("memo_FacadeElements", page, 8, 366, 592, 184);
    memo->ReadOnly = true;

    TControl *judge = ts_Judgment;
    Heading(this, "panel_Judgment", judge, 4, 4, 600)->Caption = GetLngText("Res_Evaluation_LS");
    label("lbl_Res_Rw", judge, 8, 34, 300, GetLngText("AW_Results_RwNet"));
    label("lb_Res_Rw", judge, 312, 34, 100);
    Create<TImage>("img_DIN", judge, 420, 28, 48, 48);
    TChart *din = MakeChart(this, "chart_DIN", judge, 8, 84, 592, 100);
    // The scale shows 20 to 60 dB; a result outside it is not fully visible in the chart.
    din->BottomAxis().SetMinMax(20, 60);
    din->LeftAxis().SetMinMax(0, 1);
    din->LeftAxis().Visible = false;
    // ShowJudgement addresses these by index: series 0 is the result as a bar, series 1 the
    // requirement as an upright line.
    din->AddSeries(TSeriesKind::HorizBar, "R'w", RGBColor(0, 128, 255));
    din->AddSeries(TSeriesKind::Line, "req", clRed);

    // The pair excludes itself also where code sets a button.
    relative->OnClick = [this, absolute](TObject *s) {
        absolute->Checked = false;
        rb_ResultRelativClick(s);
    };
    absolute->OnClick = [this, relative](TObject *s) {
        relative->Checked = false;
        rb_ResultRelativClick(s);
    };
}

// Recalculates the element behind the current tree node and shows the outcome. The results are
// written into that element's own NumData, not into WorkData. Without a node nothing happens, and
// a node holding another kind of element trips the assertion.
void Tform_AW::CalculateAndShow()
{
    if (!TreeNode)
        return;
    auto *pData = dynamic_cast<TData_AW *>(TreeNode->Element());
    SONITUS_ASSERT(pData);
    LoadingData = true;
    CalcAW(pData->NumData, CurrentCalcSettings());
    ShowAWFormResults(pData->NumData);
    LoadingData = false;
}

// The display writes result controls only, so typed and unapplied inputs stay.
void Tform_AW::rb_ResultRelativClick(TObject *)
{
    // Switching the view recalculates WorkData, whereas CalculateAndShow works on the tree
    // element. The button state itself is not passed on; ShowTotals reads it.
    CalcAW(WorkData.NumData, CurrentCalcSettings());
    ShowAWFormResults(WorkData.NumData);
}

// Shows an already calculated record: first the wall, then the four flanks, then the totals. Many
// targets are also input edits, so the wall's Rw and its terms are skipped while the user value
// box is ticked, as long as the wall has a value.
void Tform_AW::ShowAWFormResults(const TNumericData_AW &data)
{
    LoadingData = true;
    const AW_NUMDATA_TRENNBAUTEIL_T &w = data.Wall;
    auto *lbAW = dynamic_cast<TLabel *>(FindComponent("lb_AW"));
    lbAW->Caption = "";
    Wall().editM->Text = One(w.AW_M);
    // An AW_R of 999 or more means that the wall has no value. The edit then reads 0.0 and the
    // note beside it stays empty.
    if (w.AW_R < 999) {
        if (!Wall().chkRw->Checked) {
            Wall().editRw->Text = One(w.AW_R);
            if (Wall().comboType->ItemIndex == 0) {
                SetFontColour(lbAW, kNoteColour);
                // Some wall types have no equation note; the key is then null and the caption
                // stays empty from the reset above.
                if (const char *key = RaumEquationKey(w.Layers.WALLTYP))
                    lbAW->Caption = GetLngText(key);
            }
            // This comes after the equation note because the warning has to replace it, in text
            // and in colour.
            if (w.AW_OutOfMassRange) {
                SetFontColour(lbAW, clRed);
                lbAW->Caption = GetLngText("WarningOutOfMassRange");
            }
        }
    } else {
        Wall().editRw->Text = "0.0";
    }
    // With Rw typed by the user, the two terms are the user's as well and must not be overwritten.
    if (!Wall().chkRw->Checked) {
        Wall().editC->Text = TermShown(w.AW_C) ? One(w.AW_C) : "";
        Wall().editCtr->Text = TermShown(w.AW_Ctr) ? One(w.AW_Ctr) : "";
    }
    dynamic_cast<TEdit *>(FindComponent("edit_dRDd_AW"))->Text = One(w.AW_dRDd);
    dynamic_cast<TEdit *>(FindComponent("edit_RDd_AW"))->Text = One(w.AW_RDd);
    Wall().gridVS->Cells[1][1] = One(w.AW_VS1_dR);
    Wall().gridVS2->Cells[1][1] = One(w.AW_VS2_dR);
    for (int n = 1; n <= 4; ++n)
        ShowFlankResults(data, n);
    // This has to stay the last display step: ShowTotals sets LoadingData back to false itself,
    // and controls written after it would reach their change handlers unprotected.
    ShowTotals(data);
    LoadingData = false;
}

// Fills the controls of flank n, from 1 to 4: both constructions, the copies on the outer
// construction's page, the path values, the chart and the two notes. It also reads the wall, for
// the direct path's bar and to decide whether notes make sense.
void Tform_AW::ShowFlankResults(const TNumericData_AW &data, int n)
{
    const AW_NUMDATA_FLANKE_T &fl = data.Flank[static_cast<std::size_t>(n - 1)];
    const std::string d = D(n);
    // Names are put together from pieces here, so the assertion catches a misspelt or missing
    // control at once instead of leaving a null pointer.
    auto edit = [this](const std::string &name) {
        auto *e = dynamic_cast<TEdit *>(FindComponent(name));
        SONITUS_ASSERT(e);
        return e;
    };
    // In the flank record the capital F is the outer construction and the small f the room-side
    // one.
    TAWConstruction &outer = FlankConstruction(n, false), &room = FlankConstruction(n, true);
    for (TEdit *e : {outer.editM, edit("edit_m_AW_F" + d + "copy")})
        e->Text = One(fl.F.M);
    room.editM->Text = One(fl.f.M);
    for (TEdit *e : {outer.editRw, edit("edit_Rw_AW_F" + d + "copy")})
        e->Text = One(fl.F.RW);
    room.editRw->Text = One(fl.f.RW);
    edit("edit_dRDd_F" + d)->Text = One(fl.dRDd);
    edit("edit_RDd_F" + d)->Text = One(fl.RDd);

    TEdit *cOuter[2] = {outer.editC, edit("edit_C_F" + d + "copy")};
    TEdit *ctrOuter[2] = {outer.editCtr, edit("edit_CTR_F" + d + "copy")};
    // Only certain construction types fill the terms below. Emptying them first keeps those of a
    // previously chosen type from staying on display.
    for (TEdit *e : {cOuter[0], cOuter[1], room.editC, ctrOuter[0], ctrOuter[1], room.editCtr})
        e->Text = "";
    // A lightweight outer construction shows the terms of its chosen product.
    const long double c = fl.F.TYPE == 1 ? fl.C_LW : fl.F.C, ctr = fl.F.TYPE == 1 ? fl.CTR : fl.F.Ctr;
    // Other outer types leave both terms empty. The room side is stricter and shows terms for TYPE
    // 0 only.
    const bool known = fl.F.TYPE == 0 || fl.F.TYPE == 1;
    if (known && TermShown(c))
        for (TEdit *e : cOuter)
            e->Text = One(c);
    if (fl.f.TYPE == 0 && TermShown(fl.f.C))
        room.editC->Text = One(fl.f.C);
    if (known && TermShown(ctr))
        for (TEdit *e : ctrOuter)
            e->Text = One(ctr);
    if (fl.f.TYPE == 0 && TermShown(fl.f.Ctr))
        room.editCtr->Text = One(fl.f.Ctr);

    // The short name is the end of the control name: "KFd" on flank 2 is written to "edit_F2_KFd".
    const std::pair<const char *, const AW_CHECKED_T *> paths[] = {
        {"dRFf", &fl.dRFf}, {"dRFd", &fl.dRFd}, {"dRDf", &fl.dRDf}, {"KFf", &fl.KFf}, {"KFd", &fl.KFd},
        {"KDf", &fl.KDf},   {"RFf", &fl.RFf},   {"RFd", &fl.RFd},   {"RDf", &fl.RDf}};
    for (const auto &[kind, v] : paths)
        edit("edit_F" + d + "_" + kind)->Text = One(v->Value);
    outer.gridVS->Cells[1][1] = One(fl.F.VS_dR);
    room.gridVS->Cells[1][1] = One(fl.f.VS_dR);
    edit("edit_F" + d + "_R")->Text = One(fl.R_RES.Value);

    auto *chart = dynamic_cast<TChart *>(FindComponent("Chart_F" + d));
    for (int s = 0; s < 4; ++s)
        chart->Series(s)->Clear();
    // Each position is 0.75 + 1.5 times the series index, so series 2 stands at 3.75. A path
    // without a value keeps its row free and the other bars do not move up.
    const std::tuple<int, const char *, long double, double> bars[] = {{3, "R-Dd", data.Wall.AW_RDd, 5.25},
                                                                       {2, "R-Ff", fl.RFf.Value, 3.75},
                                                                       {1, "R-Fd", fl.RFd.Value, 2.25},
                                                                       {0, "R-Df", fl.RDf.Value, 0.75}};
    for (const auto &[series, name, value, position] : bars)
        if (value < kNotAvailable)
            chart->Series(series)->AddXY(double(value), position, name);
    chart->update();

    // The notes of both constructions depend on the wall having a value.
    auto note = [&](TAWConstruction &k, TEdit *cEdit, TEdit *ctrEdit, const AW_FLANK_SIDE_T &side, TLabel *l) {
        if (data.Wall.AW_R >= 999) {
            SetFontColour(l, clRed);
            l->Caption = GetLngText("AW_notdefined");
            return;
        }
        // Unlike the room situation's note, no line break stands where a wall index has no note.
        const std::string rw = k.editRw->Text, m = k.editM->Text, unit = GetLngText("UNIT_kgm2");
        std::string text;
        switch (rg_calcRwCCtr->ItemIndex) {
        case 1: text = "Rw (C) = " + rw + " (" + cEdit->Text.Get() + ") dB;  m' = " + m + " " + unit; break;
        case 2: text = "Rw (Ctr) = " + rw + " (" + ctrEdit->Text.Get() + ") dB;  m' = " + m + " " + unit; break;
        default: text = "Rw = " + rw + " dB;  m' = " + m + " " + unit;
        }
        // One typed value, mass or Rw, is enough for the mark. The equation note below is dropped
        // only when Rw is typed, since it explains a calculated Rw.
        if (k.chkM->Checked || k.chkRw->Checked)
            text += "  (" + GetLngText("User Input") + ")";
        if (const char *key = RaumEquationKey(side.Layers.WALLTYP); key && !k.chkRw->Checked)
            text += "\r\n" + GetLngText(key);
        SetFontColour(l, kNoteColour);
        l->Caption = text;
        // The warning replaces the whole note, including the values put together above.
        if (side.OutOfMassRange) {
            SetFontColour(l, clRed);
            l->Caption = GetLngText("WarningOutOfMassRange");
        }
    };
    note(outer, cOuter[0], ctrOuter[0], fl.F, dynamic_cast<TLabel *>(FindComponent("lb_F" + d + "R1")));
    note(room, room.editC, room.editCtr, fl.f, dynamic_cast<TLabel *>(FindComponent("lb_F" + d + "R2")));
}

// Empties the summary and judgement displays first and fills them only from a valid result, so
// totals of an earlier calculation cannot pass for current ones. Remarks and judgement depend on
// the same condition.
void Tform_AW::ShowTotals(const TNumericData_AW &data)
{
    auto label = [this](const std::string &name) {
        auto *l = dynamic_cast<TLabel *>(FindComponent(name));
        SONITUS_ASSERT(l);
        return l;
    };
    for (const TTotal &t : kTotals)
        label(t.value)->Caption = "";
    label("lb_Res_Rw")->Caption = "";
    auto *percent = dynamic_cast<TChart *>(FindComponent("Chart_Results1"));
    auto *levels = dynamic_cast<TChart *>(FindComponent("Chart_Results2"));
    auto *din = dynamic_cast<TChart *>(FindComponent("chart_DIN"));
    for (TChart *chart : {percent, levels, din})
        for (int s = 0; s < chart->SeriesCount(); ++s)
            chart->Series(s)->Clear();
    dynamic_cast<TRichEdit *>(FindComponent("memo_FacadeElements"))->Clear();
    auto *img = dynamic_cast<TImage *>(FindComponent("img_DIN"));
    ShowMainWindowPicture(img, "img_Leer");
    const AW_NUMDATA_TRENNBAUTEIL_T &w = data.Wall;
    // Both the wall's direct value and the sum over the paths must lie above 0 and at most at 999.
    // A zero or a marker such as 7777 in either one leaves the totals blank.
    const bool valid = w.AW_RDd > 0 && w.AW_RDd <= 999 && data.RwWallAllPaths > 0 && data.RwWallAllPaths <= 999;
    if (valid) {
        label("lb_Rw")->Caption = One(data.RwOpaqueParts);
        label("lb_RwElem")->Caption = One(data.RewElements);
        label("lb_Rwges")->Caption = One(data.RwResultingAW);
        label("lb_KAL")->Caption = One(data.KAL);
        dynamic_cast<TEdit *>(FindComponent("edit_SWF"))->Text = One(data.RESULT_SWF);
        // With the box ticked the edit holds a typed value, which must survive the display.
        if (!dynamic_cast<TCheckBox *>(FindComponent("chk_SG"))->Checked)
            dynamic_cast<TEdit *>(FindComponent("edit_SG"))->Text = One(data.RESULT_SG);
        label("lb_Rwres")->Caption = One(data.RwResultNet);
        label("lb_Res_Rw")->Caption = One(data.RwResultNet);
        label("lb_DnTw")->Caption = One(data.DnTw);
        label("lb_Cv")->Caption = One(data.Cv);
        label("lb_Detot")->Caption = One(data.DeTot);
        label("lb_Ded")->Caption = One(data.DeD);

        // Same order as kShareRows, with the total last so that the relative view can leave it
        // out.
        const long double parts[6] = {data.RewPoint, data.RewLine, data.RewArea,
                                      data.RFlank,   data.RDdw,    data.RwResultingAW};
        const bool relative = dynamic_cast<TRadioButton *>(FindComponent("rb_ResultRelativ"))->Checked;
        // The two charts lie on top of each other, so exactly one may be visible.
        percent->Visible = relative;
        levels->Visible = !relative;
        const std::string unit = relative ? " [%]" : "[dB]";
        label("lb_dB")->Caption = relative ? "[%]" : "[dB]";
        for (const TShareRow &row : kShareRows)
            label(row.unit)->Caption = unit;
        if (relative) {
            // Only the five paths enter the shares. The total at index 5 is their sum, and
            // counting it again would distort them.
            const std::span<const long double> paths(parts, 5);
            for (int k = 0; k < 5; ++k) {
                const long double share = PathShare(paths, parts[k]);
                if (InRange(parts[k]))
                    percent->Series(k)->AddXY(double(share), RowPosition(k));
                // The direct and flank shares are always written, the element shares only when present.
                label(kShareRows[k].value)->Caption = k >= 3 || InRange(parts[k]) ? One(share) : "";
            }
            // The total is the whole to which the shares refer, so its bar is fixed at 100.
            if (InRange(data.RwResultingAW))
                percent->Series(5)->AddXY(100, RowPosition(5));
            label("lb__Rwges")->Caption = "100";
        } else {
            for (int k = 0; k < 6; ++k) {
                // Direct path and total always show a figure, the flanks when above 0, the
                // elements when InRange accepts them.
                const bool always = k >= 4, flank = k == 3;
                const bool shown = always || (flank ? parts[k] > 0 : InRange(parts[k]));
                label(kShareRows[k].value)->Caption = shown ? One(parts[k]) : "";
                // The bar has a narrower condition than the figure: a direct value of 28.5 is
                // written out but gets no bar.
                if (parts[k] > 30 && parts[k] < 999)
                    levels->Series(k)->AddXY(double(parts[k]), RowPosition(k));
            }
        }
        // Both charts were emptied above, so the hidden one is updated as well.
        percent->update();
        levels->update();
        ShowFacadeRemarks(data);
        ShowJudgement(data);
    }
    LoadingData = false;
}

// Compares the net result with the requirement by picture and chart. Index 0 or no choice in
// rg_RaumTyp means there is nothing to judge, and the figure from ShowTotals stays without its
// unit.
void Tform_AW::ShowJudgement(const TNumericData_AW &data)
{
    if (rg_RaumTyp->ItemIndex <= 0)
        return;
    dynamic_cast<TLabel *>(FindComponent("lb_Res_Rw"))->Caption = One(data.RwResultNet) + " dB";
    auto *img = dynamic_cast<TImage *>(FindComponent("img_DIN"));
    // Meeting the requirement exactly counts as fulfilled. The values are compared as calculated,
    // not as the one-decimal text shows them.
    ShowMainWindowPicture(img, data.RwResultNet >= data.RwRequired ? "img_OK" : "img_noOK");
    // A requirement above 888 means that none is set. The picture chosen just before is then taken
    // back, and the line in the chart is left out below.
    if (data.RwRequired > 888)
        ShowMainWindowPicture(img, "img_Leer");
    auto *din = dynamic_cast<TChart *>(FindComponent("chart_DIN"));
    din->Visible = true;
    din->Series(0)->Clear();
    din->Series(1)->Clear();
    din->Series(0)->AddXY(double(data.RwResultNet), 0.5);
    if (data.RwRequired < 888) {
        // Only the drawn line moves from 30 to 30.3; the comparison above still uses 30.
        const double at = data.RwRequired == 30 ? 30.3 : double(data.RwRequired);
        // Two points with the same x, from the bottom to the top of the 0 to 1 axis, make the
        // upright line.
        din->Series(1)->AddXY(at, 0);
        din->Series(1)->AddXY(at, 1);
    }
    din->update();
}

// Appends the explanations and the list of single elements to the memo. It does not empty the memo
// itself but relies on ShowTotals having done so; a second call alone would double the text.
void Tform_AW::ShowFacadeRemarks(const TNumericData_AW &data)
{
    auto *memo = dynamic_cast<TRichEdit *>(FindComponent("memo_FacadeElements"));
    auto add = [memo](const std::string &line, bool bullet = false) { memo->Lines->Add(bullet ? "• " + line : line); };
    memo->SelAttributes->Style = TFontStyles();
    // An empty entry stands for a blank line and is not looked up in the language table.
    for (const char *key : {"Remarks", "", "lb_Txt_Rw_ges", "", "lb_Txt_RDdw", "", "lb_Txt_RFlank", "", "lb_Txt_Rew"})
        add(*key ? GetLngText(key) : "");
    add(kRule);
    add("");

    static const char *const kPrefix[3] = {"Re,w = ", "Re,w + C = ", "Re,w + Ctr = "};
    const int mode = rg_calcRwCCtr->ItemIndex;
    // An index outside 0 to 2, such as -1 for no choice, gives no prefix instead of reading past
    // the array.
    const std::string P = mode >= 0 && mode <= 2 ? kPrefix[mode] : "";
    std::array<std::string, 4> levelNote;
    std::array<bool, 4> facade{};
    std::array<std::string, 4> flankName;
    for (std::size_t i = 0; i < 4; ++i) {
        const TAWFlank &f = Flank[i];
        // The note appears only when the wall's list index is higher than the flank's. With 5 and
        // 3 the difference is 2 and the text is taken from the flank's label; with equal or
        // reversed indices it stays empty.
        if (combo_LPB->ItemIndex - f.comboLPB->ItemIndex > 0)
            levelNote[i] = " (K-" + f.lbDeltaLPB->Caption.Get() + ")";
        // A flank counts as facade only with its second situation button chosen and chkF not
        // ticked. Other flanks are left out of the list, together with the elements placed on
        // them.
        facade[i] = f.rbSituation[1]->Checked && !f.chkF->Checked;
        flankName[i] = f.editMainName->Text;
    }
    const std::string wallName = Wall().editName->Text;
    add(GetLngText("Results_AW_SingleElements"));
    add("");
    add(GetLngText("Rep_AW_WallElements") + " (" + P + One(data.RwOpaqueParts) + " dB)");
    // The area printed is what the elements leave over: 20 m² of wall with 4.5 m² of elements
    // gives 15.50.
    add(wallName + ": S = " + Two(data.Wall.AW_AREA - data.Wall.ElementArea) + " m², " + P + One(data.Wall.RewOpaque) +
            " dB",
        true);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!facade[i])
            continue;
        const AW_NUMDATA_FLANKE_T &fl = data.Flank[i];
        // The fourth flank keeps its full area. This matches the element blocks below, which go no
        // further than position 3, the third flank.
        const long double area = i == 3 ? fl.F.AREA : fl.F.AREA - fl.ElementArea;
        add(flankName[i] + ": S = " + Two(area) + " m², " + P + One(fl.RewOpaque) + " dB" + levelNote[i], true);
    }
    add("");

    // One block per kind: header, then the elements grouped by the surface that holds them.
    auto block = [&](std::size_t count, const char *key, long double total, auto position, auto line) {
        if (count == 0)
            return;
        add(GetLngText(key) + " (" + P + One(total) + " dB)");
        for (int pos = 0; pos <= 3; ++pos) {
            if (pos > 0 && !facade[static_cast<std::size_t>(pos - 1)])
                continue;
            // The surface's name is written with its first element, so a surface without elements
            // of this kind gets no heading.
            bool first = true;
            for (std::size_t e = 0; e < count; ++e) {
                if (position(e) != pos)
                    continue;
                if (first)
                    add((pos == 0 ? wallName : flankName[static_cast<std::size_t>(pos - 1)]) + ": ", true);
                first = false;
                add("      - " + line(e) + (pos > 0 ? levelNote[static_cast<std::size_t>(pos - 1)] : ""));
            }
        }
    };
    const auto &areas = data.Wall.AreaElements;
    const auto &lines = data.Wall.LineElements;
    const auto &points = data.Wall.PointElements;
    // Names come from WorkData, values from the record being shown, matched by index. When
    // CalculateAndShow passes the tree element's record, the two lists can differ in length, and
    // the check then gives an empty name instead of reading past the end.
    auto name = [](const auto &rows, std::size_t e) { return e < rows.size() ? rows[e].Name : std::string(); };
    block(
        areas.size(), "Rep_AW_AreaElements", data.RewArea, [&](std::size_t e) { return areas[e].Pos; },
        [&](std::size_t e) {
            return name(WorkData.AreaElements, e) + ": S = " + Two(areas[e].Area) + " m², " +
                   " Rw = " + One(areas[e].Rw) + " dB, " + P + One(areas[e].Rew) + " dB";
        });
    // The gap is tied to the block having content, so a missing kind does not leave two blank
    // lines in a row.
    if (!areas.empty())
        add("");
    block(
        lines.size(), "Rep_AW_LineElements", data.RewLine, [&](std::size_t e) { return lines[e].Pos; },
        [&](std::size_t e) {
            return name(WorkData.LineElements, e) + ": Dn,e,w = " + One(lines[e].Dnew) + " dB, " + P +
                   One(lines[e].Rew) + " dB";
        });
    if (!lines.empty())
        add("");
    // Point elements carry a count, printed in front of the name: three of one kind appear as "3
    // x" and the name on one line.
    block(
        points.size(), "Rep_AW_PointElements", data.RewPoint, [&](std::size_t e) { return points[e].Pos; },
        [&](std::size_t e) {
            return std::to_string(points[e].Count) + " x " + name(WorkData.PointElements, e) + ": " + P +
                   One(points[e].Rew) + " dB";
        });
}

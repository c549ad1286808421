// The results of Tform_AW: the values of the constructions and flank paths, the flank
// charts and notes, the facade totals with their two share charts, the single-element
// remarks and the judgement. The display writes result controls only; the loading flag
// keeps their change handlers from marking the editor modified.
#include "SrcFX/AW/AW_Form.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcFX/AW/AW_Verdicts.h"
#include "SrcFX/Shared/LayerPresets.h"
#include "SrcFX/Shared/PathShare.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "calc/CalcAW.h"
#include "calc/CalcConstants.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <optional>

using namespace EditorLayout;

namespace {

// Grey for explanatory notes. The notes on the wall and the flanks switch to clRed when they carry
// a warning, so the colour has to be set together with each text.
constexpr TColor kNoteColour = RGBColor(91, 91, 91);
const char *const kRule = "___________________________________________________________________";

// Builds the numbered control names, so flank 1 gives "edit_RDd_F1"; a changed format would break
// the lookups by name.
std::string D(int n) { return std::to_string(n); }
// One decimal for levels and masses, two for areas in the remarks.
std::string One(long double v) { return FormatFixed(v, 7, 1); }
std::string Two(long double v) { return FormatFixed(v, 7, 2); }
// C and Ctr are shown up to the marker; an empty entry (7777) leaves the edit empty.
bool TermShown(long double v) { return v <= NotAvailable; }

// The six rows of the share charts, bottom to top: caption, value label, unit label and
// the label of a spectrum mode's term behind the caption.
struct TShareRow {
    // Apart from the caption these are control names. The captions' own names derive from value:
    // its first three characters are skipped, so "lb__RweP" gives "lb_Cap_RweP".
    const char *caption, *value, *unit, *term;
};
// The order is shared with the parts array in ShowTotals and with the series of both charts: rows
// 0 to 2 are the elements, 3 the flanks, 4 the direct path, 5 the total. Moving a row here means
// moving it there as well.
const TShareRow kShareRows[6] = {{"Re,w (P)", "lb__RweP", "lb_UnitRweP", "lb_CCtr_Res_f"},
                                 {"Re,w (L)", "lb__RweL", "lb_UnitRweL", "lb_CCtr_Res_g"},
                                 {"Re,w (F)", "lb__RweA", "lb_UnitRweA", "lb_CCtr_Res_h"},
                                 {"R-Flank,w", "lb__RFlanks", "lb_UnitRd", "lb_CCtr_Res_i"},
                                 {"RDd,w", "lb__RDd", "lb_UnitRw", "lb_CCtr_Res_j"},
                                 {"R'w,ges", "lb__Rwges", "lb_UnitRwges", "lb_CCtr_Res_k"}};
// Centre of row k when the axis range 0 to 7 is cut into six equal bands: row 0 stands at 0.58,
// row 5 at 6.42. The labels beside the chart use the same six bands in pixels.
double RowPosition(int k) { return (k + 0.5) * 7.0 / 6.0; }
// The share captions end at the charts; a spectrum mode's term takes the end of that column.
constexpr int kShareCaptionLeft = 8, kShareCaptionWidth = 100, kShareTermWidth = 40;

// The totals of the summary page: value label, caption label and its text, and the label
// of a spectrum mode's term behind the value (none where no term is added).
struct TTotal {
    const char *value, *caption, *key, *term;
    // When set, key is the caption itself and is not looked up in the language table.
    bool fixed = false;
};
// The order is the order on the page. Rows from kFirstSiaTotal on go into panel_SIA, so a row
// inserted before them needs that index raised too.
const TTotal kTotals[] = {{"lb_Rw", "lb_Txt_Rw", "AW_Results_RwOpaque", "lb_CCtr_Res_a"},
                          {"lb_RwElem", "lb_Txt_RwElem", "AW_Results_RwElements", "lb_CCtr_Res_b"},
                          {"lb_Rwges", "lb_Txt_Rwges", "AW_Results_RwTotal", "lb_CCtr_Res_c"},
                          {"lb_KAL", "lb_Txt_KAL", "AW_Results_KAL", nullptr},
                          {"lb_Rwres", "lb_Txt_Rwges_DIN", "AW_Results_RwNet", "lb_CCtr_Res_d"},
                          {"lb_DnTw", "lb_Txt_DnTw", "DnT,w [dB]", "lb_CCtr_Res_e", true},
                          {"lb_Cv", "lb_VolKorr", "Cv [dB]", nullptr, true},
                          {"lb_Detot", "lbl_Detot", "De,tot [dB]", nullptr, true},
                          {"lb_Ded", "lbl_Ded", "De,d [dB]", nullptr, true}};
// The last three are the SIA 181 values.
constexpr std::size_t kFirstSiaTotal = 6;
// For the net value while the SIA values are the ones that count; otherwise it is blue.
constexpr TColor kSecondaryValue = RGBColor(91, 91, 91);

// The four bars of a flank's chart, bottom to top: series, the path's name and its place.
struct TPathBar {
    // Index of the series in the flank's chart, which is not the index of the entry in this table:
    // entry 0 draws into series 3.
    int Series;
    const char *Key;
    double Position;
};
// The entries run in the order Dd, Ff, Fd, Df, which the values array in ShowFlankResults repeats.
// Series 3, the direct path, is the one with a colour of its own.
constexpr TPathBar kPathBars[4] = {
    {3, "Path Dd", 5.25}, {2, "Path Ff", 3.75}, {1, "Path Fd", 2.25}, {0, "Path Df", 0.75}};

void SetFontColour(TLabel *l, TColor c) { l->Font->Color = c; }

} // namespace

// Creates the result controls under fixed names, by which the Show methods find them again, so it
// has to run before any of those. It also builds on controls that must exist already: the flank
// pages, the layer grids, the general boxes, the RDd edits and chk_VHM.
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
    ControlNamed<TLabel>("lb_AW")->Height = 48;

    // Flanks count from 1 in control names and from 0 in the Flank array.
    for (int n = 1; n <= 4; ++n) {
        const std::string d = D(n);
        TControl *page = Flank[static_cast<std::size_t>(n - 1)].tsResult;
        // A construction that carries nothing across the junction says so where its layers stand.
        for (const bool roomSide : {false, true}) {
            // The note stands in the part's panel, in the place of the layers' panel it replaces.
            TStringGrid *layers = FlankConstruction(n, roomSide).grid;
            // The note goes to the panel's parent, not into the panel: as a child it would
            // disappear together with the layers it stands in for.
            auto *block = dynamic_cast<TControl *>(layers->Parent.Get());
            // The outer note has its text from the start; the room-side note is created empty.
            TLabel *l = label((roomSide ? "lb_Room_FlankType_f" : "lb_AW_FlankType_F") + d, block->Parent, layers->Left,
                              block->Top, layers->Width, roomSide ? "" : GetLngText("NoFlankTransmission_F"));
            l->Font->Color = kNoteColour;
            l->Visible = false;
            // Kept with the construction, so that the note can be reached without its control
            // name.
            FlankConstruction(n, roomSide).lbNote = l;
        }
        // In the facade the flank's summary tab is not offered: its construction page
        // carries the user values of the outer part a second time, below the heading, in
        // the place of the room-side area, which a facade flank has not.
        TConstructionBlock &m = Flank[static_cast<std::size_t>(n - 1)].Mirror;
        // The panel starts hidden. Its edits duplicate those of the outer construction, and
        // ShowFlankResults writes both sets in one go so that they agree.
        auto *mirror = m.panel =
            Create<TPanel>("panel_F" + d + "_Results", ControlNamed("panel_General_F" + d + "_Box"), 456, 20, 452, 50);
        mirror->BevelOuter = bvNone;
        mirror->Visible = false;
        m.chkM = Check(this, "chk_m_AW_F" + d + "copy", mirror, 4, 4, 90);
        m.chkM->Caption = "m'";
        m.editM = Edit(this, "edit_m_AW_F" + d + "copy", mirror, 98, 3);
        m.chkRw = Check(this, "chk_Rw_AW_F" + d + "copy", mirror, 4, 28, 90);
        m.chkRw->Caption = "Rw";
        m.editRw = Edit(this, "edit_Rw_AW_F" + d + "copy", mirror, 98, 27, kRwEditWidth[0]);
        // The two terms share a column: a spectrum mode shows one of them.
        m.lbC = label("lb_CCtr_F" + d + "c", mirror, 98 + kRwEditWidth[1] + 4, 28, 48, "( C )  ( Ctr )");
        m.lbC->Visible = false;
        // Both terms use the same place. The offset 56 leaves 4 pixels before the 48 wide label
        // and 4 behind it.
        m.editC = Edit(this, "edit_C_F" + d + "copy", mirror, 98 + kRwEditWidth[1] + 56, 27, 56);
        m.editCtr = Edit(this, "edit_CTR_F" + d + "copy", mirror, 98 + kRwEditWidth[1] + 56, 27, 56);
        // How far the flank's outdoor level lies below the wall's.
        label("lb_Result_LPB_F" + d, mirror, 250, 4, 196);
        label("lb_edit_dRDd_F" + d, page, 8, 150, 44, "ΔRDd,w");
        Edit(this, "edit_dRDd_F" + d, page, 54, 149, 60)->ReadOnly = true;
        // Two pixels behind the edit, which ends at 54 + 60 = 114.
        label("lb_CCtr_F" + d + "_h", page, 54 + 62, 150, 36)->Visible = false;
        // The term behind the flank's direct value, which moves with it.
        auto *direct = ControlNamed("edit_RDd_F" + d);
        label("lb_CCtr_F" + d + "_i", direct->Parent, direct->Left + direct->Width + 4, direct->Top + 1, 36)->Visible =
            false;
        // The notes on the two constructions, each under the construction's name.
        for (const char *note : {"R1", "R2"}) {
            // Each block takes 54 pixels, 18 for the heading and 36 for the note. The outer block
            // at 178 therefore ends at 232, just above the room-side one at 234.
            const bool outer = std::string(note) == "R1";
            const int top = outer ? 178 : 234;
            // In these names and language keys a capital F means the outer construction and a
            // small f the room-side one, so the case matters.
            label(outer ? "lb_Sum_AW_F" + d : "lb_Sum_Room_f" + d, page, 8, top, 600,
                  GetLngText(outer ? "lb_Flank_F" + d + "_external" : "lb_Flank_f" + d + "_roomside") + ":")
                ->Font->Style = TFontStyles() << fsBold;
            TLabel *l = label("lb_F" + d + note, page, 8, top + 18, 600);
            l->WordWrap = true;
            l->Height = 36;
        }
        TChart *chart = MakeChart(this, "Chart_F" + d, page, 620, 4, 436, 230);
        // A fixed range lets the bars of the four flanks be compared by length; an automatic one
        // would scale each chart differently.
        chart->BottomAxis().SetMinMax(0, 90);
        chart->BottomAxis().Increment = 10;
        // The four bars stand at 0.75 to 5.25: the axis holds them whole, each named beside it.
        chart->LeftAxis().SetMinMax(0, 6);
        chart->LeftAxis().Grid = false;
        for (const TPathBar &bar : kPathBars)
            chart->Model.LeftAxis.Labels.emplace_back(bar.Position, GetLngText(bar.Key));
        // The series must be added in this order, as kPathBars addresses them by index.
        for (int s = 0; s < 4; ++s) {
            TChartSeries *series = chart->AddSeries(TSeriesKind::HorizBar, "S" + D(s + 1),
                                                    s < 3 ? RGBColor(128, 128, 192) : RGBColor(0, 128, 255));
            series->MarksVisible = true;
        }
    }

    TControl *page = ts_Summary;
    Heading(this, "panel_ResultsTotals", page, 612, 4, 444)->Caption = GetLngText("AW_Results_Totals");
    int y = 28;
    for (std::size_t i = 0; i < std::size(kTotals); ++i) {
        const TTotal &t = kTotals[i];
        // The panel is created when the first SIA row is reached, because its place is the height
        // used up so far: 28 + 6 rows of 20 + 18 for the formula line = 166. With three rows it is
        // 60 high.
        if (i == kFirstSiaTotal) {
            panel_SIA = Create<TPanel>("panel_SIA", page, 612, y, 448, 20 * int(std::size(kTotals) - i));
            panel_SIA->BevelOuter = bvNone;
            panel_SIA->Visible = false;
        }
        TControl *parent = i < kFirstSiaTotal ? page : panel_SIA;
        // Inside the panel the rows count from its own corner: the first SIA row has top 0, and
        // left 8 matches 620 on the page, since the panel begins at 612.
        const int left = i < kFirstSiaTotal ? 620 : 8, top = i < kFirstSiaTotal ? y : y - int(panel_SIA->Top);
        label(t.caption, parent, left, top, 340, t.fixed ? t.key : GetLngText(t.key));
        label(t.value, parent, left + 344, top, 46)->Alignment = taRightJustify;
        // The term's label stays hidden until ArrangeResultTerms gives it a text and shows it.
        // Totals without a term have no such label, so a lookup must test for null first.
        if (t.term)
            label(t.term, parent, left + 394, top, kShareTermWidth)->Visible = false;
        y += 20;
        // Compared as a string, since comparing the two pointers would not compare the characters.
        // The formula takes 18 pixels more, which move the rows after it down.
        if (std::string(t.value) == "lb_Rwres") {
            // The net value's formula below its caption: the margin's symbol follows the standard.
            label("lb_Txt_Rwges_a", page, 632, y - 2, 60, "= " + GetLngText("AW_Sym_Rwges"));
            // A formula with subscripts needs one label for each piece. These positions are
            // provisional; ShowStandardTexts sets the symbol and closes the gaps.
            label("lb_uprog_a", page, 692, y - 2, 40, " - u");
            Subscript(label("lb_uprog_b", page, 732, y - 2, 30, "prog"));
            label("lb_Txt_Rwges_b", page, 762, y - 2, 24, " - K");
            Subscript(label("lb_Txt_Rwges_c", page, 786, y - 2, 20, "AL"));
            y += 18;
        }
    }
    // The shares follow the totals directly, whether the SIA rows show or not.
    auto *shares = Create<TPanel>("panel_ResultsSharesBlock", page, 612, y, 448, 254);
    // The rows inside are placed from the panel's own top, so ShowStandardTexts can move the whole
    // block by changing one value. The height of 254 just holds the content: the footnote ends at
    // 54 + 156 + 8 + 34 = 252.
    shares->BevelOuter = bvNone;
    Heading(this, "panel_ResultsShares", shares, 0, 6, 444)->Caption = GetLngText("AW_Results_Shares");
    y = 30;
    auto *relative = Create<TRadioButton>("rb_ResultRelativ", shares, 8, y, 170, 20);
    relative->Caption = GetLngText("AW_Results_Relative");
    // ShowTotals reads this button to choose the view, so one of the two has to be checked before
    // the first results are shown.
    relative->Checked = true;
    auto *absolute = Create<TRadioButton>("rb_ResultAbsolut", shares, 182, y, 170, 20);
    absolute->Caption = GetLngText("AW_Results_Absolute");
    label("lb_dB", shares, 388, y, 54, "[%]");
    y += 24;
    constexpr int kRowH = 26;
    // 8 + 100 + 4 = 112, which leaves the charts 380 - 112 = 268 pixels of width.
    const int chartLeft = kShareCaptionLeft + kShareCaptionWidth + 4;
    for (const char *name : {"Chart_Results1", "Chart_Results2"}) {
        TChart *chart = MakeChart(this, name, shares, chartLeft, y, 380 - chartLeft, 6 * kRowH);
        // The range must stay 0 to 7, as RowPosition divides exactly this span among the six rows.
        chart->LeftAxis().SetMinMax(0, 7);
        chart->LeftAxis().Visible = false;
        chart->LeftAxis().Grid = false;
        chart->BottomAxis().Visible = false;
        // One series for each row, added in row order: ShowTotals uses the row number as the
        // series index. The total has its own colour.
        for (int k = 0; k < 6; ++k)
            chart->AddSeries(TSeriesKind::HorizBar, kShareRows[k].caption,
                             k == 5 ? RGBColor(0, 128, 255) : RGBColor(128, 128, 192));
    }
    // Both views share one place: the shares show first.
    ControlNamed("Chart_Results2")->Visible = false;
    for (int k = 0; k < 6; ++k) {
        // Charts count upwards and pixels downwards, hence 5 - k: the total (k = 5) is at y + 4
        // and the first row (k = 0) at y + 134, each beside its bar.
        const int rowTop = y + (5 - k) * kRowH + 4;
        if (k == 5) {
            // The total's caption as a symbol: R' with its subscript.
            label("lb_R", shares, kShareCaptionLeft, rowTop, 16, "R'");
            Subscript(label("lb_wges", shares, kShareCaptionLeft + 16, rowTop, 30, GetLngText("AW_Sym_wges")));
        } else {
            // The name is put together in the same way in ArrangeResultTerms, which sets the width
            // later; both places have to change together.
            label(std::string("lb_Cap") + (kShareRows[k].value + 3), shares, kShareCaptionLeft, rowTop,
                  kShareCaptionWidth, kShareRows[k].caption)
                ->Alignment = taRightJustify;
        }
        // The label covers 68 to 108, the last 40 pixels of the caption column. The captions have
        // to be narrowed before it shows, or the two overlap.
        label(kShareRows[k].term, shares, chartLeft - 4 - kShareTermWidth, rowTop, kShareTermWidth)->Visible = false;
        label(kShareRows[k].value, shares, 384, rowTop, 36)->Alignment = taRightJustify;
        label(kShareRows[k].unit, shares, 420, rowTop, 28, " [%]");
    }
    // The footnote of a spectrum mode with linings, below the shares.
    TLabel *foot = label("lb_RemFootNote2", shares, 8, y + 6 * kRowH + 8, 436);
    foot->WordWrap = true;
    foot->Height = 34;
    // The terms added to the wall's direct path and its improvement.
    TControl *geo = ControlNamed("edit_RDd_AW")->Parent;
    label("lb_CCtr_SE_b", geo, 326, 52, 60)->Visible = false;
    label("lb_CCtr_SE_a", geo, 326, 78, 60)->Visible = false;
    // Filled line by line by ShowFacadeRemarks and emptied in ShowTotals.
    auto *memo = Create<TRichEdit>("memo_FacadeElements", page, 8, 366, 592, 184);
    memo->ReadOnly = true;
    // The safety margin's symbol beside its box.
    auto *margin = ControlNamed("chk_VHM");
    // Narrowed so that the symbol, which begins at 212, is not covered by the box.
    margin->Width = 200;
    label("lb_VHM_LS1", page, 212, int(margin->Top) + 2, 20, "u");
    Subscript(label("lb_VHM_LS2", page, 232, int(margin->Top) + 2, 30, "prog"));

    // The judgement: the requirement of the room type, then the verdict of the calculation.
    TControl *judge = ts_Judgment;
    // Requirement and verdict have a panel each, which ShowRequirement shows or hides together.
    // This one ends at 138, and the verdict follows at 142.
    panel_ResultsHeaderDIN2 = Create<TPanel>("panel_ResultsHeaderDIN2", judge, 4, 4, 600, 134);
    panel_ResultsHeaderDIN2->BevelOuter = bvNone;
    TControl *req = panel_ResultsHeaderDIN2;
    Heading(this, "panel_Judgment", req, 0, 0, 600)->Caption = GetLngText("Res_Evaluation_LS");
    // The outdoor level the requirement starts from.
    label("lbl_Res_La", req, 4, 30, 408, GetLngText("AW_Header_LPB"));
    label("lb_Res_La", req, 416, 30, 80);
    label("lb_KorrRaumart", req, 4, 52, 300, GetLngText("lb_CorrRoomType"));
    Subscript(label("lb_index1Raumart", req, 304, 52, 60, GetLngText("lb_indexRoomtype")));
    label("lb_KRaumart", req, 416, 52, 80);
    // The formula for the requirement, in six labels because of its subscripts. When the minimum
    // value applies, ShowRequirement hides the last three and changes the text of the fourth.
    label("lb_erfRw", req, 4, 74, 60, GetLngText("Abb_Requirement") + " R'");
    Subscript(label("lb_erfRw_b", req, 64, 74, 30, GetLngText("AW_Sym_wges")));
    label("lb_La_Mindestwert", req, 94, 74, 30, "= L");
    Subscript(label("StaticText130", req, 124, 74, 12, "a"));
    label("StaticText133", req, 136, 74, 24, " - K");
    Subscript(label("lb_index2Raumart", req, 160, 74, 60, GetLngText("lb_indexRoomtype")));
    TLabel *required = label("lb_Res_erfRw", req, 416, 74, 80, "---");
    required->Font->Style = TFontStyles() << fsBold;
    TLabel *note = label("lb_Res_FootNote", req, 4, 96, 592, GetLngText("Res_Evaluation_FootNote"));
    note->WordWrap = true;
    note->Height = 36;
    // Shown by ShowRequirement when the requirement exceeds 50 dB.
    note->Visible = false;
    // Without a room type the page says so instead of standing empty.
    label("lb_Res_NoRoomType", judge, 8, 8, 592, GetLngText("rb_Txt_RoomType0"))->Font->Color = kNoteColour;
    // The hint for a missing room type sits on the page itself and not in one of the two panels,
    // as it has to show exactly when they are hidden.
    panel_DIN4109 = Create<TPanel>("panel_DIN4109", judge, 4, 142, 600, 184);
    panel_DIN4109->BevelOuter = bvNone;
    TControl *verdict = panel_DIN4109;
    label("lb_Evaluation_Rw", verdict, 4, 14, 400, GetLngText("AW_Results_RwNet"));
    label("lb_Res_Rw", verdict, 416, 14, 90);
    Create<TImage>("img_DIN", verdict, 520, 0, 48, 48);
    TChart *din = MakeChart(this, "chart_DIN", verdict, 4, 60, 592, 100);
    din->BottomAxis().SetMinMax(20, 60);
    // The height carries no value: the bar lies at 0.5, and the requirement is a line from 0 to 1
    // across it.
    din->LeftAxis().SetMinMax(0, 1);
    din->LeftAxis().Visible = false;
    // ShowJudgement expects the result bar as series 0 and the requirement line as series 1.
    din->AddSeries(TSeriesKind::HorizBar, "R'w", RGBColor(0, 128, 255));
    din->AddSeries(TSeriesKind::Line, "req", clRed);
    // The red line's legend.
    label("lb_Legend_RwDIN", verdict, 4, 162, 400,
          GetLngText("Abb_Requirement") + " " + GetLngText("AW_Sym_Rwges") + "  DIN 4109-1")
        ->Font->Color = clRed;

    // The pair excludes itself also where code sets a button.
    relative->OnClick = [this, absolute](TObject *s) {
        // The other button is captured as a pointer copy, because the local variable is gone by
        // the time the handler runs.
        absolute->Checked = false;
        rb_ResultRelativClick(s);
    };
    absolute->OnClick = [this, relative](TObject *s) {
        // This must come before the call: ShowTotals looks at rb_ResultRelativ alone, and with
        // that button still checked it would draw the percentages again.
        relative->Checked = false;
        rb_ResultRelativClick(s);
    };
}

// Calculates directly in the element's data and shows the outcome, in contrast to the two methods
// below, which use the working copy. Without a tree node it does nothing.
void Tform_AW::CalculateAndShow()
{
    if (!TreeNode)
        return;
    auto *pData = dynamic_cast<TData_AW *>(TreeNode->Element());
    // The node must hold an element of this form's kind; anything else is a programming error, not
    // a case to handle.
    SONITUS_ASSERT(pData);
    // Set before the calculation and again inside ShowAWFormResults. The flag is a plain bool
    // without nesting, so it is down as soon as the inner call returns.
    IsLoading = true;
    CalcAW(pData->NumData, CurrentCalcSettings());
    ShowAWFormResults(pData->NumData);
    IsLoading = false;
}

// The working copy's calculation, shown as OK then shows it; the element takes it with
// OK. A form that does not convert yet shows its values at OK, with the messages.
void Tform_AW::ShowTakenConstruction()
{
    // A long name taken over shows its beginning.
    for (TConstructionBlock &k : Construction)
        k.editName->SelStart = 0;
    // Runs before the form is read, so that the working copy is read from the updated state.
    UpdateConstructionValues();
    // If the form cannot be read, the results shown so far stay in place.
    if (!ReadWorkingCopyQuietly(WorkData))
        return;
    CalcAW(WorkData.NumData, CurrentCalcSettings());
    ShowAWFormResults(WorkData.NumData);
}

// The display writes result controls only, so typed and unapplied inputs stay.
void Tform_AW::rb_ResultRelativClick(TObject *)
{
    // Serves both buttons. The calculation uses the working copy as it was last read; the form is
    // not read here, so unfinished entries cannot disturb a change of view.
    CalcAW(WorkData.NumData, CurrentCalcSettings());
    ShowAWFormResults(WorkData.NumData);
}

// Shows the wall first, then the four flanks, then the totals. ShowTotals has to stay last,
// because it lowers the loading flag at its end: a result written after it would set off the
// change handlers.
void Tform_AW::ShowAWFormResults(const TNumericData_AW &data)
{
    IsLoading = true;
    const AW_NUMDATA_TRENNBAUTEIL_T &w = data.Wall;
    auto *lbAW = ControlNamed<TLabel>("lb_AW");
    // Emptied first, as several of the branches below write no note and would leave the previous
    // one standing.
    lbAW->Caption = "";
    ShowResult(Wall().editM, One(w.AW_M));
    if (!IsMissing(w.AW_R)) {
        // With Rw ticked the edit holds the user's own value, which a result must not overwrite.
        // The equation note and the mass warning are left out too, since they concern a calculated
        // value.
        if (!Wall().chkRw->Checked) {
            ShowResult(Wall().editRw, One(w.AW_R));
            if (Wall().comboType->ItemIndex == 0) {
                SetFontColour(lbAW, kNoteColour);
                // A null key means that there is no note for this wall type; the caption then
                // stays empty.
                if (const char *key = EquationNoteKey(w.Layers.WALLTYP))
                    lbAW->Caption = GetLngText(key);
            }
            // Comes after the equation note on purpose: the warning replaces it in the same label.
            if (w.AW_OutOfMassRange) {
                SetFontColour(lbAW, clRed);
                lbAW->Caption = GetLngText("WarningOutOfMassRange");
            }
        }
    } else {
        // A missing value is a marker number, which must not reach the display.
        ShowResult(Wall().editRw, "0.0");
    }
    // C and Ctr belong to the typed Rw and are left alone along with it. Calculated terms are
    // written even when absent, as an empty text, so that no old term remains.
    if (!Wall().chkRw->Checked) {
        ShowResult(Wall().editC, TermShown(w.AW_C) ? One(w.AW_C) : "");
        ShowResult(Wall().editCtr, TermShown(w.AW_Ctr) ? One(w.AW_Ctr) : "");
    }
    ShowResult(ControlNamed<TEdit>("edit_dRDd_AW"), One(w.AW_dRDd));
    ShowResult(ControlNamed<TEdit>("edit_RDd_AW"), One(w.AW_RDd));
    ShowResult(Wall().gridVS, 1, 1, One(w.AW_VS1_dR));
    ShowResult(Wall().gridVS2, 1, 1, One(w.AW_VS2_dR));
    // The flanks' notes read texts back from their edits, so each flank writes its values before
    // its notes.
    for (int n = 1; n <= 4; ++n)
        ShowFlankResults(data, n);
    ShowTotals(data);
    IsLoading = false;
}

// Shows one flank, n from 1 to 4: values of both constructions, the path values, the chart and
// finally the notes, which quote the edits filled before.
void Tform_AW::ShowFlankResults(const TNumericData_AW &data, int n)
{
    const AW_NUMDATA_FLANKE_T &fl = data.Flank[static_cast<std::size_t>(n - 1)];
    const std::string d = D(n);
    TConstructionBlock &outer = FlankConstruction(n, false), &room = FlankConstruction(n, true);
    const TConstructionBlock &mirror = Flank[static_cast<std::size_t>(n - 1)].Mirror;
    for (TEdit *e : {outer.editM, mirror.editM})
        ShowResult(e, One(fl.F.M));
    ShowResult(room.editM, One(fl.f.M));
    for (TEdit *e : {outer.editRw, mirror.editRw})
        ShowResult(e, One(fl.F.RW));
    ShowResult(room.editRw, One(fl.f.RW));
    ShowResult(ControlNamed<TEdit>("edit_dRDd_F" + d), One(fl.dRDd));
    ShowResult(ControlNamed<TEdit>("edit_RDd_F" + d), One(fl.RDd));

    // Index 0 is the edit on the construction, index 1 its copy in the mirror panel.
    TEdit *cOuter[2] = {outer.editC, mirror.editC};
    TEdit *ctrOuter[2] = {outer.editCtr, mirror.editCtr};
    // Cleared up front, because the conditions below fill an edit only when its term exists;
    // otherwise a term from an earlier calculation would remain.
    for (TEdit *e : {cOuter[0], cOuter[1], room.editC, ctrOuter[0], ctrOuter[1], room.editCtr})
        ShowResult(e, "");
    // A lightweight outer construction shows the terms of its chosen product.
    const long double c = fl.F.TYPE == 1 ? fl.C_LW : fl.F.C, ctr = fl.F.TYPE == 1 ? fl.CTR : fl.F.Ctr;
    // Outer types other than 0 and 1 show no terms. On the room side type 0 alone does, as there
    // is no product value to fall back on.
    const bool known = fl.F.TYPE == 0 || fl.F.TYPE == 1;
    if (known && TermShown(c))
        for (TEdit *e : cOuter)
            ShowResult(e, One(c));
    if (fl.f.TYPE == 0 && TermShown(fl.f.C))
        ShowResult(room.editC, One(fl.f.C));
    if (known && TermShown(ctr))
        for (TEdit *e : ctrOuter)
            ShowResult(e, One(ctr));
    if (fl.f.TYPE == 0 && TermShown(fl.f.Ctr))
        ShowResult(room.editCtr, One(fl.f.Ctr));

    // The texts complete the control names, so flank 2 with "KFd" gives "edit_F2_KFd". The table
    // holds pointers into data, valid for the length of this call.
    const std::pair<const char *, const AW_CHECKED_T *> paths[] = {
        {"dRFf", &fl.dRFf}, {"dRFd", &fl.dRFd}, {"dRDf", &fl.dRDf}, {"KFf", &fl.KFf}, {"KFd", &fl.KFd},
        {"KDf", &fl.KDf},   {"RFf", &fl.RFf},   {"RFd", &fl.RFd},   {"RDf", &fl.RDf}};
    for (const auto &[kind, v] : paths)
        ShowResult(ControlNamed<TEdit>("edit_F" + d + "_" + kind), One(v->Value));
    ShowResult(outer.gridVS, 1, 1, One(fl.F.VS_dR));
    ShowResult(room.gridVS, 1, 1, One(fl.f.VS_dR));
    ShowResult(ControlNamed<TEdit>("edit_F" + d + "_R"), One(fl.R_RES.Value));

    auto *chart = ControlNamed<TChart>("Chart_F" + d);
    // Old bars have to go first, as AddXY adds to what the series already holds.
    for (int s = 0; s < 4; ++s)
        chart->Series(s)->Clear();
    // Same order as kPathBars, with i joining the two: i = 1 is RFf, drawn into series 2 at height
    // 3.75. The first value is the wall's direct path and so is the same in all four charts.
    const long double values[4] = {data.Wall.AW_RDd, fl.RFf.Value, fl.RFd.Value, fl.RDf.Value};
    // A value that is not available gets no bar, while its name stays on the axis.
    for (std::size_t i = 0; i < 4; ++i)
        if (values[i] < NotAvailable)
            chart->Series(kPathBars[i].Series)
                ->AddXY(double(values[i]), kPathBars[i].Position, GetLngText(kPathBars[i].Key));
    chart->update();

    // The notes of both constructions depend on the wall having a value.
    auto note = [&](TConstructionBlock &k, TEdit *cEdit, TEdit *ctrEdit, const AW_FLANK_SIDE_T &side, TLabel *l) {
        // Without a value for the wall this message replaces the whole note, even if the flank's
        // own construction has one.
        if (IsMissing(data.Wall.AW_R)) {
            SetFontColour(l, clRed);
            l->Caption = GetLngText("AW_notdefined");
            return;
        }
        // Unlike the room situation's note, no line break stands where a wall index has no note.
        const std::string rw = k.editRw->Text, m = k.editM->Text, unit = GetLngText("UNIT_kgm2");
        // The numbers come from the edits, not from data, so a value typed by the user is quoted
        // as it stands there.
        std::string text;
        // Follows the spectrum mode. With mode 1, Rw 53.0 and C -1.0 the text begins "Rw (C) =
        // 53.0 (-1.0) dB"; mode 0 and no selection give Rw alone.
        switch (rg_calcRwCCtr->ItemIndex) {
        case 1: text = "Rw (C) = " + rw + " (" + cEdit->Text.Get() + ") dB;  m' = " + m + " " + unit; break;
        case 2: text = "Rw (Ctr) = " + rw + " (" + ctrEdit->Text.Get() + ") dB;  m' = " + m + " " + unit; break;
        default: text = "Rw = " + rw + " dB;  m' = " + m + " " + unit;
        }
        if (k.chkM->Checked || k.chkRw->Checked)
            text += "  (" + GetLngText("User Input") + ")";
        // The equation is named only where Rw was calculated by it, not beside a typed Rw.
        if (const char *key = EquationNoteKey(side.Layers.WALLTYP); key && !k.chkRw->Checked)
            text += "\r\n" + GetLngText(key);
        SetFontColour(l, kNoteColour);
        l->Caption = text;
        // Outside the mass range the warning takes the place of the complete note, values
        // included.
        if (side.OutOfMassRange) {
            SetFontColour(l, clRed);
            l->Caption = GetLngText("WarningOutOfMassRange");
        }
    };
    // The outer note reads the construction's own edits; the mirror copies hold the same texts.
    note(outer, cOuter[0], ctrOuter[0], fl.F, ControlNamed<TLabel>("lb_F" + d + "R1"));
    note(room, room.editC, room.editCtr, fl.f, ControlNamed<TLabel>("lb_F" + d + "R2"));
}

// Works in two stages: first the previous totals, charts, remarks and verdict are emptied, then
// they are filled again if the calculation gave usable values. A failed calculation thus leaves no
// old verdict on the page.
void Tform_AW::ShowTotals(const TNumericData_AW &data)
{
    for (const TTotal &t : kTotals)
        ControlNamed<TLabel>(t.value)->Caption = "";
    ControlNamed<TLabel>("lb_Res_Rw")->Caption = "";
    auto *percent = ControlNamed<TChart>("Chart_Results1");
    auto *levels = ControlNamed<TChart>("Chart_Results2");
    auto *din = ControlNamed<TChart>("chart_DIN");
    for (TChart *chart : {percent, levels, din})
        for (int s = 0; s < chart->SeriesCount(); ++s)
            chart->Series(s)->Clear();
    ControlNamed<TRichEdit>("memo_FacadeElements")->Clear();
    auto *img = ControlNamed<TImage>("img_DIN");
    ShowMainWindowPicture(img, "img_Leer");
    const AW_NUMDATA_TRENNBAUTEIL_T &w = data.Wall;
    // Both the wall's direct path and the value over all paths must pass. Everything below,
    // remarks and judgement included, depends on it.
    const bool valid = PassesGate(w.AW_RDd) && PassesGate(data.RwWallAllPaths);
    if (valid) {
        ControlNamed<TLabel>("lb_Rw")->Caption = One(data.RwOpaqueParts);
        ControlNamed<TLabel>("lb_RwElem")->Caption = One(data.RewElements);
        ControlNamed<TLabel>("lb_Rwges")->Caption = One(data.RwResultingAW);
        ControlNamed<TLabel>("lb_KAL")->Caption = One(data.KAL);
        ShowResult(ControlNamed<TEdit>("edit_SWF"), One(data.RESULT_SWF));
        // With chk_SG ticked the edit is an input of the user and is not written.
        if (!ControlNamed<TCheckBox>("chk_SG")->Checked)
            ShowResult(ControlNamed<TEdit>("edit_SG"), One(data.RESULT_SG));
        ControlNamed<TLabel>("lb_Rwres")->Caption = One(data.RwResultNet);
        // The plain number for the judgement page; ShowJudgement writes it again with its unit
        // once a room type is chosen.
        ControlNamed<TLabel>("lb_Res_Rw")->Caption = One(data.RwResultNet);
        ControlNamed<TLabel>("lb_DnTw")->Caption = One(data.DnTw);
        ControlNamed<TLabel>("lb_Cv")->Caption = One(data.Cv);
        ControlNamed<TLabel>("lb_Detot")->Caption = One(data.DeTot);
        ControlNamed<TLabel>("lb_Ded")->Caption = One(data.DeD);

        // In the order of kShareRows. The first five are paths and the last is their total, which
        // the percentage view treats separately.
        const long double parts[6] = {data.RewPoint, data.RewLine, data.RewArea,
                                      data.RFlank,   data.RDdw,    data.RwResultingAW};
        const bool relative = ControlNamed<TRadioButton>("rb_ResultRelativ")->Checked;
        // The charts share one place, so exactly one of them may be visible.
        percent->Visible = relative;
        levels->Visible = !relative;
        const std::string unit = relative ? " [%]" : "[dB]";
        ControlNamed<TLabel>("lb_dB")->Caption = relative ? "[%]" : "[dB]";
        for (const TShareRow &row : kShareRows)
            ControlNamed<TLabel>(row.unit)->Caption = unit;
        if (relative) {
            // Just the five paths: the total in the sum would be counted as a further path and
            // make each share too small.
            const std::span<const long double> paths(parts, 5);
            for (int k = 0; k < 5; ++k) {
                const long double share = PathShare(paths, parts[k]);
                if (IsAvailableLevel(parts[k]))
                    percent->Series(k)->AddXY(double(share), RowPosition(k));
                // The direct and flank shares are always written, the element shares only when present.
                ControlNamed<TLabel>(kShareRows[k].value)->Caption =
                    k >= 3 || IsAvailableLevel(parts[k]) ? One(share) : "";
            }
            // The total is the whole by definition, so its bar is set to 100 and not calculated.
            if (IsAvailableLevel(data.RwResultingAW))
                percent->Series(5)->AddXY(100, RowPosition(5));
            ControlNamed<TLabel>("lb__Rwges")->Caption = "100";
        } else {
            for (int k = 0; k < 6; ++k) {
                // Direct path and total always show a number, the flanks one above 0, and an
                // element kind one when its level is available.
                const bool always = k >= 4, flank = k == 3;
                const bool shown = always || (flank ? parts[k] > 0 : IsAvailableLevel(parts[k]));
                ControlNamed<TLabel>(kShareRows[k].value)->Caption = shown ? One(parts[k]) : "";
                // The bar has a stricter rule than the number: a level of 28 dB is written as 28.0
                // but gets no bar, as bars begin above 30.
                if (parts[k] > 30 && !IsMissing(parts[k]))
                    levels->Series(k)->AddXY(double(parts[k]), RowPosition(k));
            }
        }
        // The hidden chart is redrawn too, so that it does not come back with old bars.
        percent->update();
        levels->update();
        ShowFacadeRemarks(data);
        ShowJudgement(data);
    }
    // Lowers the flag that ShowAWFormResults raised; later writes are no longer covered by it.
    IsLoading = false;
}

// Shows picture, bar and requirement line for the chosen room type. Index 0 and no selection (-1)
// leave the page as ShowTotals emptied it.
void Tform_AW::ShowJudgement(const TNumericData_AW &data)
{
    if (rg_RaumTyp->ItemIndex <= 0)
        return;
    ControlNamed<TLabel>("lb_Res_Rw")->Caption = One(data.RwResultNet) + " dB";
    auto *img = ControlNamed<TImage>("img_DIN");
    ShowMainWindowPicture(img, AWVerdictPicture(AWVerdict(data)));
    auto *din = ControlNamed<TChart>("chart_DIN");
    din->Visible = true;
    din->Series(0)->Clear();
    din->Series(1)->Clear();
    din->Series(0)->AddXY(double(data.RwResultNet), 0.5);
    // A requirement that is a marker and not a level gets no line; the bar then stands alone.
    if (IsBelowMarkers(data.RwRequired)) {
        // Moves the drawn line slightly for a requirement of exactly 30, while 35 is drawn at 35.
        // The value in data is unchanged.
        const double at = data.RwRequired == 30 ? 30.3 : double(data.RwRequired);
        // Two points with the same level and heights 0 and 1 make the line vertical over the full
        // chart.
        din->Series(1)->AddXY(at, 0);
        din->Series(1)->AddXY(at, 1);
    }
    din->update();
}

// Writes the remarks: the explanations, the opaque surfaces, then the elements by kind. Levels and
// areas come from data, surface names and situations from the form, and element names from the
// working copy, so its element rows must be in the order of data.
void Tform_AW::ShowFacadeRemarks(const TNumericData_AW &data)
{
    auto *memo = ControlNamed<TRichEdit>("memo_FacadeElements");
    auto add = [memo](const std::string &line, bool bullet = false) { memo->Lines->Add(bullet ? "• " + line : line); };
    memo->SelAttributes->Style = TFontStyles();
    // An empty key stands for a blank line and is not sent to the language table.
    for (const char *key : {"Remarks", "", "lb_Txt_Rw_ges", "", "lb_Txt_RDdw", "", "lb_Txt_RFlank", "", "lb_Txt_Rew"})
        add(*key ? GetLngText(key) : "");
    add(kRule);
    add("");

    static const char *const kPrefix[3] = {"Re,w = ", "Re,w + C = ", "Re,w + Ctr = "};
    const int mode = rg_calcRwCCtr->ItemIndex;
    // No selection gives -1, which must not index the table; the prefix is then empty.
    const std::string P = mode >= 0 && mode <= 2 ? kPrefix[mode] : "";
    std::array<std::string, 4> levelNote;
    std::array<bool, 4> facade{};
    std::array<std::string, 4> flankName;
    for (std::size_t i = 0; i < 4; ++i) {
        const TAWFlank &f = Flank[i];
        // Compares positions in the two level lists, not levels. The note appears only when the
        // wall's entry lies further down its list than the flank's.
        if (combo_LPB->ItemIndex - f.comboLPB->ItemIndex > 0)
            levelNote[i] = " (K-" + f.lbDeltaLPB->Caption.Get() + ")";
        // The flank counts as facade with its second situation chosen and chkF not ticked.
        // ShowLevelDifferences uses the same test, so the two should change together.
        facade[i] = f.rbSituation[1]->Checked && !f.chkF->Checked;
        flankName[i] = f.editMainName->Text;
    }
    const std::string wallName = Wall().editName->Text;
    add(GetLngText("Results_AW_SingleElements"));
    add("");
    add(GetLngText("Rep_AW_WallElements") + " (" + P + One(data.RwOpaqueParts) + " dB)");
    // The opaque area is the wall without its elements: 20 m² with 4 m² of elements gives S =
    // 16.00 m².
    add(wallName + ": S = " + Two(data.Wall.AW_AREA - data.Wall.ElementArea) + " m², " + P + One(data.Wall.RewOpaque) +
            " dB",
        true);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!facade[i])
            continue;
        const AW_NUMDATA_FLANKE_T &fl = data.Flank[i];
        // The fourth flank is listed with its full area. This fits the element blocks below, which
        // know the wall and flanks 1 to 3 as places for elements.
        const long double area = i == 3 ? fl.F.AREA : fl.F.AREA - fl.ElementArea;
        add(flankName[i] + ": S = " + Two(area) + " m², " + P + One(fl.RewOpaque) + " dB" + levelNote[i], true);
    }
    add("");

    // One block per kind: header, then the elements grouped by the surface that holds them.
    auto block = [&](std::size_t count, const char *key, long double total, auto position, auto line) {
        // A kind without elements writes nothing, not even its heading; the blank lines after the
        // blocks follow the same condition.
        if (count == 0)
            return;
        add(GetLngText(key) + " (" + P + One(total) + " dB)");
        // Position 0 is the wall, 1 to 3 are the flanks. Elements on a flank that is not part of
        // the facade are not listed.
        for (int pos = 0; pos <= 3; ++pos) {
            if (pos > 0 && !facade[static_cast<std::size_t>(pos - 1)])
                continue;
            // The surface's name is written with its first element, so a surface without elements
            // of this kind leaves no empty heading.
            bool first = true;
            for (std::size_t e = 0; e < count; ++e) {
                if (position(e) != pos)
                    continue;
                if (first)
                    add((pos == 0 ? wallName : flankName[static_cast<std::size_t>(pos - 1)]) + ": ", true);
                first = false;
                // An element shares the outdoor level of its surface and so repeats that flank's
                // level note; the wall has none.
                add("      - " + line(e) + (pos > 0 ? levelNote[static_cast<std::size_t>(pos - 1)] : ""));
            }
        }
    };
    const auto &areas = data.Wall.AreaElements;
    const auto &lines = data.Wall.LineElements;
    const auto &points = data.Wall.PointElements;
    // The names come from a different list than the values, so the index is checked; a row without
    // a partner gets an empty name.
    auto name = [](const auto &rows, std::size_t e) { return e < rows.size() ? rows[e].Name : std::string(); };
    block(
        areas.size(), "Rep_AW_AreaElements", data.RewArea, [&](std::size_t e) { return areas[e].Pos; },
        [&](std::size_t e) {
            return name(WorkData.AreaElements, e) + ": S = " + Two(areas[e].Area) + " m², " +
                   " Rw = " + One(areas[e].Rw) + " dB, " + P + One(areas[e].Rew) + " dB";
        });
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
    // Points are listed by number of pieces, such as "3 x" before the name, followed by one level
    // for the row.
    block(
        points.size(), "Rep_AW_PointElements", data.RewPoint, [&](std::size_t e) { return points[e].Pos; },
        [&](std::size_t e) {
            return std::to_string(points[e].Count) + " x " + name(WorkData.PointElements, e) + LabelColon() + P +
                   One(points[e].Rew) + " dB";
        });
}

void Tform_AW::ShowStandardTexts()
{
    // SIA 181 judges a calculation with Ctr by its own values: the net value steps back.
    const bool sia = CalcNorm == 2, siaValues = sia && rg_calcRwCCtr->ItemIndex == 2;
    // The rows show for SIA with Ctr; the standard alone is not enough.
    panel_SIA->Visible = siaValues;
    auto *shares = ControlNamed("panel_ResultsSharesBlock");
    // Closes the gap of the hidden rows: the shares begin at 166 without them and at 166 + 60 =
    // 226 with them.
    shares->Top = int(panel_SIA->Top) + (siaValues ? int(panel_SIA->Height) : 0);
    ControlNamed<TLabel>("lb_Txt_Rwges_DIN")->Font->Style = siaValues ? TFontStyles() : TFontStyles() << fsBold;
    ControlNamed<TLabel>("lb_Rwres")->Font->Color = siaValues ? kSecondaryValue : clBlue;
    ControlNamed<TLabel>("lb_VHM_LS1")->Caption = sia ? "Kp" : "u";
    ControlNamed<TLabel>("lb_uprog_a")->Caption = sia ? "  -  Kp" : " - u";
    // Kp is complete in itself, so the subscript of u is hidden with SIA.
    for (const char *subscript : {"lb_VHM_LS2", "lb_uprog_b"})
        ControlNamed<TLabel>(subscript)->Visible = !sia;
    // Follows the changes of text and visibility above, because the labels are lined up with their
    // new widths.
    Chain({ControlNamed<TLabel>("lb_VHM_LS1"), ControlNamed<TLabel>("lb_VHM_LS2")});
    Chain({ControlNamed<TLabel>("lb_Txt_Rwges_a"), ControlNamed<TLabel>("lb_uprog_a"),
           ControlNamed<TLabel>("lb_uprog_b"), ControlNamed<TLabel>("lb_Txt_Rwges_b"),
           ControlNamed<TLabel>("lb_Txt_Rwges_c")});
}

// Derives the displayed requirement from the outdoor level in edit_LA and the room type. With
// level 66 and K 30 it is 36 dB. ShowJudgement draws its line from data.RwRequired and not from
// this text, so both need to follow the same rule.
void Tform_AW::ShowRequirement()
{
    TLabel *level = ControlNamed<TLabel>("lb_La_Mindestwert"), *required = ControlNamed<TLabel>("lb_Res_erfRw");
    TLabel *formula[3] = {ControlNamed<TLabel>("StaticText130"), ControlNamed<TLabel>("StaticText133"),
                          ControlNamed<TLabel>("lb_index2Raumart")};
    // Restores the formula first, since an earlier call may have replaced it by the minimum
    // value's text.
    level->Caption = "= L";
    for (TLabel *l : formula)
        l->Visible = true;
    // Empty when the selected index has no requirement; the panels then make way for the hint.
    const std::optional<TAWRoomRequirement> room = AWRoomRequirement(rg_RaumTyp->ItemIndex);
    panel_ResultsHeaderDIN2->Visible = room.has_value();
    panel_DIN4109->Visible = room.has_value();
    ControlNamed<TLabel>("lb_Res_NoRoomType")->Visible = !room;
    if (!room) {
        required->Caption = "---";
    } else {
        ControlNamed<TLabel>("lb_Res_FootNote")->Visible = false;
        // Text that is not a number counts as 0, which for a positive K leads to the minimum value
        // below.
        const int la = TextToIntDef(Trim(edit_LA->Text.Get()), 0);
        const int k = int(room->K), minimum = int(room->Minimum);
        ControlNamed<TLabel>("lb_Res_La")->Caption = D(la) + " dB";
        ControlNamed<TLabel>("lb_KRaumart")->Caption = D(k) + " dB";
        int value = la - k;
        // The minimum wins over a smaller difference: level 58 and K 30 give 28, and with a
        // minimum of 30 the page shows 30 dB. The rest of the formula is hidden, as the value no
        // longer comes from it.
        if (value < minimum) {
            value = minimum;
            level->Caption = GetLngText("lb_LaMindestwert");
            for (TLabel *l : formula)
                l->Visible = false;
        }
        required->Caption = D(value) + " dB";
        // Above 50 dB the requirement is set by the local conditions.
        if (value > 50) {
            // The mark replaces the number and points to the footnote: level 85 and K 30 would
            // give 55. The footnote was hidden above, so it disappears again when the value falls.
            required->Caption = "**)";
            ControlNamed<TLabel>("lb_Res_FootNote")->Visible = true;
        }
    }
    Chain({ControlNamed<TLabel>("lb_KorrRaumart"), ControlNamed<TLabel>("lb_index1Raumart")});
    Chain({ControlNamed<TLabel>("lb_erfRw"), ControlNamed<TLabel>("lb_erfRw_b"), level, formula[0], formula[1],
           formula[2]});
}

// Adapts the result page to the spectrum mode: 1 adds C, 2 adds Ctr, and any other mode hides the
// terms.
void Tform_AW::ArrangeResultTerms(int mode)
{
    const char *term = mode == 1 ? "+ C" : "+ Ctr";
    auto show = [&](const char *name) {
        TLabel *l = ControlNamed<TLabel>(name);
        l->Caption = term;
        l->Visible = mode == 1 || mode == 2;
    };
    for (const TTotal &t : kTotals)
        if (t.term)
            show(t.term);
    for (const TShareRow &row : kShareRows)
        show(row.term);
    // The captions end where the term begins; the total's symbol moves with them.
    const int end = kShareCaptionLeft + kShareCaptionWidth - (mode > 0 ? kShareTermWidth + 4 : 0);
    // Captions are right-aligned, so the width sets where they end: 100 pixels without a term, 56
    // with one. They then end at 64, just before the term at 68.
    for (int k = 0; k < 5; ++k)
        ControlNamed<TLabel>((std::string("lb_Cap") + (kShareRows[k].value + 3)).c_str())->Width =
            end - kShareCaptionLeft;
    TLabel *r = ControlNamed<TLabel>("lb_R"), *wges = ControlNamed<TLabel>("lb_wges");
    // Lines the two up before their widths are used below.
    Chain({r, wges});
    // Placed from the right: the subscript ends where the captions end, and R' is put directly
    // before it, which is why the subscript moves first.
    wges->Left = end - int(wges->Width);
    r->Left = int(wges->Left) - int(r->Width);
}

// Shows how far each facade flank's outdoor level lies below the wall's, in the mirror panel and
// in the sketch with the same text. The difference is taken from lbDeltaLPB, which must be up to
// date before the call.
void Tform_AW::ShowLevelDifferences()
{
    for (int n = 1; n <= 4; ++n) {
        const TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        // Only a further part of the facade has a level of its own; otherwise the text stays
        // and the sketch's labels hide.
        const bool facade = f.rbSituation[1]->Checked && !f.chkF->Checked;
        auto *sketchNote = ControlNamed<TLabel>("lb_D_LPB_F" + D(n));
        for (TLabel *l : {ControlNamed<TLabel>("lb_D_F" + D(n)), sketchNote})
            l->Visible = facade;
        if (facade) {
            const std::string text = GetLngText("LPB") + " = " + f.lbDeltaLPB->Caption.Get() + " dB";
            ControlNamed<TLabel>("lb_Result_LPB_F" + D(n))->Caption = text;
            sketchNote->Caption = text;
        }
    }
}

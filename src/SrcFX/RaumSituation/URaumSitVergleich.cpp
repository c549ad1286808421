/*
 * Builds the window that compares room situations and fills its table and chart. The constructor
 * creates the buttons, labels and second point series on top of the shared frame, and SetCaptions
 * adapts them to the calculation standard. FillComparison turns the chosen elements into a
 * TRSComparison and hands it to the frame, then adds what is special to room situations: the
 * recommendation marks, the area note and the state of the Di,d button. The button order must
 * match TRSQuantity, because the checked index is cast straight to it.
 */
#include "SrcFX/RaumSituation/URaumSitVergleich.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"

Tform_RSVergleich *form_RSVergleich = nullptr;

namespace {

const TComparisonKind kKind = {LngKey("Room_Situations"),
                               LngKey("Comparison"),
                               LngKey("I_FormComp"),
                               __FILE__,
                               4,
                               &RSVariantsCompared,
                               569,
                               18,
                               176,
                               1,
                               kRSComparisonColumns,
                               247,
                               [](const TComparisonFrame *w) {
                                   // Clears the global only if it still points at the window
                                   // passed in, so a window that is no longer the registered one
                                   // cannot remove another's entry.
                                   if (form_RSVergleich == w)
                                       form_RSVergleich = nullptr;
                               }};

// One set of widths serves both standards: the name, nine values of 75, the two impact columns of
// 88 with their longer headers, and the spectrum term.
const int kColumnWidths[kRSComparisonColumns] = {270, 75, 75, 75, 75, 75, 75, 75, 75, 75, 88, 88, 41};

} // namespace

Tform_RSVergleich::Tform_RSVergleich(TComponent *AOwner, TProjectNode *Node)
    : TComparisonChartFrame(AOwner, Node, kKind, RGBColor(128, 128, 192), 3)
{
    Name = "form_RSVergleich";
    // In the order of TRSQuantity, which Quantity() counts on.
    rb_Rw = QuantityButton("rb_Rw", "R'w  *) ");
    rb_Rd = QuantityButton("rb_Rd", "Rd,w ");
    rb_DnTw = QuantityButton("rb_DnTw", "DnT,w  *) ");
    AddSIAMark();
    rb_Did = QuantityButton("rb_Did", "Di,d  *) ");
    lb_3 = Create<TLabel>("lb_3", panel_RBChart, 6, NextQuantityTop() + 4, 110, 16);
    lb_3->Font->Style = TFontStyles() << fsBold;
    SkipQuantityPlace(22);
    rb_Rf1 = QuantityButton("rb_Rf1", "Rf1,w ");
    rb_Rf2 = QuantityButton("rb_Rf2", "Rf2,w ");
    rb_Rf3 = QuantityButton("rb_Rf3", "Rf3,w ");
    rb_Rf4 = QuantityButton("rb_Rf4", "Rf4,w ");
    Series2 = chart_Vgl->AddSeries(TSeriesKind::Point, "Series2", clBlue);
    Series2->Outline = false;
    // A pointer of 1 by 5 gives an upright stroke, which suits values that run horizontally.
    Series2->PointerHorizSize = 1;
    Series2->PointerVertSize = 5;
    LegendEntry(shape_empf_RwMaker, lb_empf_RwMaker, "empf_RwMaker", 360, clBlue, "", 220);
    lb_VHM_TS = Create<TLabel>("lb_VHM_TS", this, lb_VHM->Left, lb_VHM->Top + 16, lb_VHM->Width, 16);
    lb_Rem = Create<TLabel>("lb_Rem", this, lb_VHM->Left, lb_VHM_TS->Top + 16, lb_VHM->Width, 16);
    lb_Rem->Visible = false;
    rb_Rw->Checked = true;
    grid_Vgl->ColCount = kRSComparisonColumns;
    for (int c = 0; c < kRSComparisonColumns; ++c)
        grid_Vgl->ColWidths[c] = kColumnWidths[c];
    InitForm();
    // Set last, so whatever InitForm() runs still finds the previous value in form_RSVergleich.
    form_RSVergleich = this;
}

bool Tform_RSVergleich::IsKindElement(const TTreeElement *e) const { return dynamic_cast<const TData_Raum *>(e); }

bool Tform_RSVergleich::IsKindFolder(const TTreeElement *e) const
{
    return dynamic_cast<const TFolder_RaumSituation *>(e);
}

void Tform_RSVergleich::SetCaptions()
{
    SetChartCaptions();
    lb_VHM->Caption = GetLngText(KeyByCalcNorm(LngKey("Rem_VHM"), LngKey("Rem_VHM_SIA")));
    lb_VHM_TS->Caption = GetLngText("Rem_VHM_Impact");
    lb_3->Caption = GetLngText("Flanks");
    // The header is empty for a standard other than 1 or 2; the buttons and the grid then stay as
    // they are.
    const std::vector<std::string> header = RSComparisonHeader(CalcNorm);
    if (header.empty())
        return;
    const bool sia = CalcNorm == 2;
    // Di,d is hidden outside SIA, so a choice left on it moves to R'w first; otherwise the chart
    // would follow a button nobody can see.
    if (!sia && rb_Did->Checked)
        rb_Rw->Checked = true;
    // Only a first setting: FillComparison narrows it to the case where a variant was calculated
    // with C.
    rb_Did->Enabled = sia;
    rb_Did->Visible = sia;
    panel_SIA->Visible = sia;
    grid_Vgl->ColCount = kRSComparisonColumns;
    for (int c = 0; c < kRSComparisonColumns; ++c)
        grid_Vgl->Cells[c][0] = header[std::size_t(c)];
    WidenColumnsToHeaders();
}

TRSQuantity Tform_RSVergleich::Quantity() const { return TRSQuantity(CheckedQuantityIndex()); }

void Tform_RSVergleich::FillComparison(const std::vector<TTreeElement *> &list)
{
    const std::vector<TRSComparisonVariant> shown = ShownVariants<TRSComparisonVariant>(list, ReportVariants);
    const TRSComparison content = RSComparisonContent(shown, {CalcNorm, ChartChosen(), Quantity()});
    ShowContent(content, int(list.size()));
    // The value is x and the bar index y, so a recommendation of 57 dB for bar 2 lands at (57, 2),
    // level with its bar.
    for (const TComparisonMark &r : content.Recommendations)
        Series2->AddXY(r.Value, double(r.Bar), "", r.Colour);
    lb_empf_RwMaker->Caption = content.RecommendationLabel;
    lb_empf_RwMaker->Visible = shape_empf_RwMaker->Visible = !content.RecommendationLabel.empty();
    lb_Rem->Caption = content.AreaNote;
    lb_Rem->Visible = content.AreaNoteVisible;
    // The impact values stand in the table only; the area note closes up under the chart.
    lb_VHM_TS->Visible = !ChartChosen();
    // With the table shown the note sits one label height below the impact footnote; with the
    // chart it takes that label's own place.
    lb_Rem->Top = lb_VHM_TS->Top + (lb_VHM_TS->Visible ? lb_VHM_TS->Height : 0);
    rb_Did->Enabled = content.DidEnabled;
}

std::vector<std::string> Tform_RSVergleich::CopyFootnotes() const
{
    return {lb_VHM->Caption, lb_VHM_TS->Caption, lb_Rem->Caption};
}

/*
 * Runs the comparison window of the double walls, a table and a bar chart over the same variants.
 * The constructor creates the quantity buttons and publishes the window through a global pointer,
 * SetCaptions fits texts, buttons and grid columns to CalcNorm, and FillComparison passes the
 * variants to HTWComparisonContent and shows the outcome. The chosen quantity travels as a bare
 * button index, so the order of the buttons has to match THTWQuantity.
 */
#include "SrcFX/HTW/UHTWVergleich.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"

Tform_HTWVergleich *form_HTWVergleich = nullptr;

namespace {

const TComparisonKind kKind = {LngKey("Separation_Walls"),
                               LngKey("Comparison"),
                               LngKey("II_FormComp"),
                               __FILE__,
                               5,
                               &HTWVariantsCompared,
                               569,
                               18,
                               176,
                               1,
                               10,
                               225,
                               [](const TComparisonFrame *w) {
                                   // The constructor overwrites the pointer, so a second window
                                   // may already own it; the comparison keeps an older window from
                                   // clearing the newer one's entry.
                                   if (form_HTWVergleich == w)
                                       form_HTWVergleich = nullptr;
                               }};

// The widths of the name, R'w1, each storey value, the margin and the spectrum column.
constexpr int kNameWidth = 247, kRw1Width = 54, kStoreyWidth = 105, kMarginWidth = 65, kSpectrumWidth = 58;

} // namespace

Tform_HTWVergleich::Tform_HTWVergleich(TComponent *AOwner, TProjectNode *Node)
    : TComparisonChartFrame(AOwner, Node, kKind, RGBColor(128, 128, 128), 1)
{
    Name = "form_HTWVergleich";
    HorizBarSeries5->MarksColor = RGBColor(91, 91, 91);
    Series1->PointerHorizSize = 2;
    // In the order of THTWQuantity, which Quantity() counts on.
    rb_Rw1 = QuantityButton("rb_Rw1", "R'w1");
    rb_Rw2_u = QuantityButton("rb_Rw2_u", "");
    rb_Rw2_o = QuantityButton("rb_Rw2_o", "");
    rb_DnTw_u = QuantityButton("rb_DnTw_u", "");
    rb_DnTw_o = QuantityButton("rb_DnTw_o", "");
    AddSIAMark();
    rb_Did_u = QuantityButton("rb_Did_u", "");
    rb_Did_o = QuantityButton("rb_Did_o", "");
    panel_SIA->Visible = false;
    rb_Rw1->Checked = true;
    InitForm();
    form_HTWVergleich = this;
}

bool Tform_HTWVergleich::IsKindElement(const TTreeElement *e) const { return dynamic_cast<const TData_HTW *>(e); }

bool Tform_HTWVergleich::IsKindFolder(const TTreeElement *e) const { return dynamic_cast<const TFolder_HTW *>(e); }

void Tform_HTWVergleich::SetCaptions()
{
    SetChartCaptions();
    lb_VHM->Caption = GetLngText(KeyByCalcNorm(LngKey("Rem_VHM"), LngKey("Rem_VHM_SIA")));
    // Button k takes the text of kHTWQuantityKeys[k], so this list must follow the order of the
    // keys.
    TRadioButton *storeys[6] = {rb_Rw2_u, rb_Rw2_o, rb_DnTw_u, rb_DnTw_o, rb_Did_u, rb_Did_o};
    for (int k = 0; k < 6; ++k)
        storeys[k]->Caption = GetLngText(kHTWQuantityKeys[k]) + " *)";
    const std::vector<std::string> header = HTWComparisonHeader(CalcNorm);
    if (header.empty())
        return;
    const bool sia = CalcNorm == 2;
    // Di,d exists under SIA only. Were its button left checked while hidden, BarValue would refuse
    // every variant and the chart would stay without bars.
    if (!sia && (rb_Did_u->Checked || rb_Did_o->Checked))
        rb_Rw1->Checked = true;
    for (TRadioButton *rb : {rb_Did_u, rb_Did_o}) {
        rb->Enabled = sia;
        rb->Visible = sia;
    }
    panel_SIA->Visible = sia;
    const int columns = HTWComparisonColumns(CalcNorm);
    grid_Vgl->ColCount = columns;
    grid_Vgl->ColWidths[0] = kNameWidth;
    grid_Vgl->ColWidths[1] = kRw1Width;
    // With 8 columns the storey values fill 2 to 5, the margin 6 and the spectrum 7; with 10 they
    // fill 2 to 7, then come 8 and 9.
    for (int c = 2; c < columns - 2; ++c)
        grid_Vgl->ColWidths[c] = kStoreyWidth;
    grid_Vgl->ColWidths[columns - 2] = kMarginWidth;
    grid_Vgl->ColWidths[columns - 1] = kSpectrumWidth;
    for (int c = 0; c < columns; ++c)
        grid_Vgl->Cells[c][0] = header[std::size_t(c)];
    WidenColumnsToHeaders();
}

THTWQuantity Tform_HTWVergleich::Quantity() const { return THTWQuantity(CheckedQuantityIndex()); }

void Tform_HTWVergleich::FillComparison(const std::vector<TTreeElement *> &list)
{
    const std::vector<THTWComparisonVariant> shown = ShownVariants<THTWComparisonVariant>(list, ReportVariants);
    const TRadioButton *checked = CheckedQuantity();
    // With no button checked the title text is empty. Otherwise it is the caption as shown, for
    // the storey quantities with the " *)" that SetCaptions appends.
    const TComparisonContent content = HTWComparisonContent(
        shown, {CalcNorm, ChartChosen(), Quantity(), checked ? checked->Caption.Get() : std::string()});
    ShowContent(content, int(list.size()));
}

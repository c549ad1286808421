/*
 * Runs the comparison window for external walls on top of the shared chart frame, which is given
 * this kind's keys, sizes and callbacks through one constant record. The constructor builds the
 * quantity buttons, whose order ties a checked index to a TAWQuantity. SetCaptions fits captions,
 * buttons and table columns to the calculation standard in CalcNorm, and FillComparison turns the
 * variants into rows and bars for the chosen quantity. The texts and figures themselves come from
 * the AWComparison functions, so the window holds no calculation of its own.
 */
#include "SrcFX/AW/AW_Vergleich.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Folder.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"

// Set at the end of the constructor and reset by the callback in kKind; null while no window is
// registered.
Tform_AWVergleich *form_AWVergleich = nullptr;

namespace {

const TComparisonKind kKind = {LngKey("External_elements"),
                               LngKey("AW_Comparison"),
                               LngKey("AW_FormComp"),
                               __FILE__,
                               6,
                               &AWVariantsCompared,
                               569,
                               18,
                               176,
                               1,
                               12,
                               220,
                               [](const TComparisonFrame *w) {
                                   // The comparison matters when a second window has been built:
                                   // the pointer then names the newer one, and letting go of the
                                   // older must not clear it.
                                   if (form_AWVergleich == w)
                                       form_AWVergleich = nullptr;
                               }};

// Under DIN the table takes the first eleven.
const int kColumnWidths[12] = {242, 62, 65, 72, 79, 79, 73, 81, 82, 67, 58, 43};

} // namespace

Tform_AWVergleich::Tform_AWVergleich(TComponent *AOwner, TProjectNode *Node)
    : TComparisonChartFrame(AOwner, Node, kKind, RGBColor(128, 128, 192), 2)
{
    Name = "form_AWVergleich";
    // In the order of TAWQuantity, which Quantity() counts on.
    // Captioned with their symbols by SetCaptions.
    rb_Rw = QuantityButton("rb_Rw", "");
    rb_DnTw = QuantityButton("rb_DnTw", "");
    AddSIAMark();
    rb_Ded = QuantityButton("rb_Ded", "");
    rb_RwWall = QuantityButton("rb_RwWall", "");
    rb_RwElem = QuantityButton("rb_RwElem", "");
    rb_Rwges = QuantityButton("rb_Rwges", "");
    rb_RDd = QuantityButton("rb_RDd", "");
    rb_RFlank = QuantityButton("rb_RFlank", "");
    // Sits directly beneath the footnote by using its position and height, so lb_VHM has to exist
    // already.
    lb_Legend = Create<TLabel>("lb_Legend", this, lb_VHM->Left, lb_VHM->Top + lb_VHM->Height, lb_VHM->Width, 16);
    chart_Vgl->Model.BottomAxis.SetMinMax(30, 70);
    // Checks a button before InitForm, so that Quantity() has a selection to read from then on.
    rb_Rw->Checked = true;
    InitForm();
    form_AWVergleich = this;
}

bool Tform_AWVergleich::IsKindElement(const TTreeElement *e) const { return dynamic_cast<const TData_AW *>(e); }

bool Tform_AWVergleich::IsKindFolder(const TTreeElement *e) const { return dynamic_cast<const TFolder_AW *>(e); }

void Tform_AWVergleich::SetCaptions()
{
    SetChartCaptions();
    lb_VHM->Caption = GetLngText(AWComparisonFootnoteKey(Quantity(), CalcNorm));
    lb_Legend->Caption = GetLngText("AW_Cmp_Legend");
    const std::pair<TRadioButton *, TAWQuantity> buttons[] = {
        {rb_Rw, TAWQuantity::Rw},         {rb_DnTw, TAWQuantity::DnTw},     {rb_Ded, TAWQuantity::Ded},
        {rb_RwWall, TAWQuantity::RwWall}, {rb_RwElem, TAWQuantity::RwElem}, {rb_Rwges, TAWQuantity::Rwges},
        {rb_RDd, TAWQuantity::RDd},       {rb_RFlank, TAWQuantity::RFlank}};
    for (auto [button, quantity] : buttons)
        button->Caption = AWQuantityCaption(quantity);
    const std::vector<std::string> header = AWComparisonHeader(CalcNorm);
    // Empty for a CalcNorm other than 1 or 2. The table and the De,d button then stay as they are,
    // though the captions above are already renewed.
    if (header.empty())
        return;
    const bool sia = CalcNorm == 2;
    // De,d is offered under SIA alone, so a selection left from there moves to R'w before its
    // button is hidden.
    if (!sia && rb_Ded->Checked)
        rb_Rw->Checked = true;
    rb_Ded->Enabled = sia;
    rb_Ded->Visible = sia;
    panel_SIA->Visible = sia;
    // Gives 11 or 12, the same as the header's length; the loop indexes header by column and
    // relies on that match.
    const int columns = AWComparisonColumns(CalcNorm);
    grid_Vgl->ColCount = columns;
    for (int c = 0; c < columns; ++c) {
        grid_Vgl->ColWidths[c] = kColumnWidths[c];
        grid_Vgl->Cells[c][0] = header[std::size_t(c)];
    }
    // Needs the header cells filled, so it follows the loop.
    WidenColumnsToHeaders();
}

TAWQuantity Tform_AWVergleich::Quantity() const { return TAWQuantity(CheckedQuantityIndex()); }

void Tform_AWVergleich::FillComparison(const std::vector<TTreeElement *> &list)
{
    const std::vector<TAWComparisonVariant> shown = ShownVariants<TAWComparisonVariant>(list, ReportVariants);
    const TAWQuantity quantity = Quantity();
    // The quantity is read once above, so chart and footnote agree. The count passed is that of
    // the whole list, not of the variants shown.
    ShowContent(AWComparisonContent(shown, {CalcNorm, ChartChosen(), quantity}), int(list.size()));
    // The footnote explains the margins of the quantity shown, whichever button was clicked last.
    lb_VHM->Caption = GetLngText(AWComparisonFootnoteKey(quantity, CalcNorm));
}

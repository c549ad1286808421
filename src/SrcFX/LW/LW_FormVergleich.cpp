/*
 * Builds the comparison table on top of TComparisonFrame. The constructor lays the header panels
 * over the frame's grid. FillComparison then turns the compared elements into text rows through
 * LWComparisonContent and passes them to ShowRows. Shortfall marks travel as "!" text in grid
 * columns 7 to 9, so drawing and copying work from the grid's cells alone and never go back to the
 * element data.
 */
#include "SrcFX/LW/LW_FormVergleich.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_Folder.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"

Tform_LWVergleich *form_LWVergleich = nullptr;

namespace {

const TComparisonKind kKind = {LngKey("Lift_Walls"),
                               LngKey("LW_Comparison"),
                               LngKey("LW_FormComp"),
                               __FILE__,
                               kReportKindLWComparison,
                               &LWVariantsCompared,
                               561,
                               16,
                               173,
                               2,
                               7,
                               0,
                               [](const TComparisonFrame *w) {
                                   // The callback clears the pointer only for the window it points
                                   // at, so a call for an older window leaves the pointer to a
                                   // newer one intact.
                                   if (form_LWVergleich == w)
                                       form_LWVergleich = nullptr;
                               }};

constexpr int kNameWidth = 211, kMassWidth = 85, kHeaderHeight = 38, kTableHeight = 296;
constexpr int kHeaderFontSize = 8;

} // namespace

// SetCaptions and FillComparison use the panels and labels without a null test, so all of them are
// created before InitForm runs.
Tform_LWVergleich::Tform_LWVergleich(TComponent *AOwner, TProjectNode *Node) : TComparisonFrame(AOwner, Node, kKind)
{
    Name = "form_LWVergleich";
    Panel1 = Create<TPanel>("Panel1", this, 18, AreaTop(), 727, kTableHeight);
    Panel1->BevelOuter = bvNone;
    grid_Vgl->Parent = Panel1;
    grid_Vgl->SetBounds(0, 0, 727, kTableHeight);
    grid_Vgl->ScrollBars = ssVertical;
    grid_Vgl->ColCount = kLWComparisonColumns;
    grid_Vgl->ColWidths[0] = kNameWidth;
    // The mark columns 7 to 9 get this width too. The first seven columns take 211 + 6 * 85 = 721
    // of the 727 pixels, so the marks start at the right edge, and ssVertical gives no horizontal
    // scroll bar to reach them.
    for (int c = 1; c < kLWComparisonColumns; ++c)
        grid_Vgl->ColWidths[c] = kMassWidth;
    grid_Vgl->OnSelectCell = [this](TObject *s, int c, int r, bool &may) { grid_VglSelectCell(s, c, r, may); };

    Panel6 = Create<TPanel>("Panel6", Panel1, 0, 0, kNameWidth + 1, kHeaderHeight);
    lb_Grid1 = Create<TLabel>("lb_Grid1", Panel6, 4, 11, kNameWidth - 8, 16);
    // The three wall headers must follow the column widths: they start at 211, 383 and 555, and
    // the last, 171 wide, ends at 726, inside the 727 of Panel1.
    Panel8 = WallHeader("Panel8", "2", kNameWidth, 2 * kMassWidth + 2, "Shape1", {&lb_Grid2, &lb_Grid2a, &lb_Grid2b});
    Panel16 = WallHeader("Panel16", "3", kNameWidth + 2 * kMassWidth + 2, 2 * kMassWidth + 2, "Shape2",
                         {&lb_Grid3, &lb_Grid3a, &lb_Grid3b});
    Panel5 = WallHeader("Panel5", "4", kNameWidth + 4 * kMassWidth + 4, 2 * kMassWidth + 1, "Shape3",
                        {&lb_Grid4, &lb_Grid4a, &lb_Grid4b});
    lb_Rem2schalig = Create<TLabel>("lb_Rem2schalig", this, 18 + 727 - 400, AreaTop() + kTableHeight + 2, 400, 16);
    lb_Rem2schalig->Alignment = taRightJustify;
    lb_Rem2schalig->Visible = false;
    InitForm();
    form_LWVergleich = this;
}

TPanel *Tform_LWVergleich::WallHeader(const std::string &name, const std::string &n, int left, int width,
                                      const std::string &lineName, const TWallLabels &labels)
{
    TPanel *p = Create<TPanel>(name, Panel1, left, 0, width, kHeaderHeight);
    // Each label is also stored through the pointer in labels, which fills the member behind it,
    // here lb_Grid2, lb_Grid3 or lb_Grid4.
    TLabel *title = *labels.Title = Create<TLabel>("lb_Grid" + n, p, 2, 2, width - 4, 16);
    title->Alignment = taCenter;
    TLabel *required = *labels.Required = Create<TLabel>("lb_Grid" + n + "a", p, 2, 20, width / 2 - 4, 16);
    required->Alignment = taCenter;
    TLabel *existing = *labels.Existing = Create<TLabel>("lb_Grid" + n + "b", p, width / 2 + 2, 20, width / 2 - 4, 16);
    existing->Alignment = taCenter;
    existing->Caption = "m' [kg/m²]";
    auto *line = Create<TShape>(lineName, p, width / 2, 19, 1, 18);
    line->Pen->Color = clSilver;
    line->Brush->Color = clSilver;
    return p;
}

void Tform_LWVergleich::FitCaption(TLabel *label)
{
    // A caption wider than its column gets a smaller font, down to the smallest readable
    // one; one that fits keeps the headers' size.
    label->Font->Size = kHeaderFontSize;
    TCanvas measure(nullptr, label->Font);
    // From size 8 with a floor of 7 this takes one step at most; a caption still too wide at 7
    // stays at 7.
    while (measure.Font->Size > 7 && measure.TextWidth(label->Caption) > label->Width)
        measure.Font->Size = measure.Font->Size - 1;
    label->Font->Size = measure.Font->Size.Get();
}

// The cast yields null for a null pointer or another element type, so both give false.
bool Tform_LWVergleich::IsKindElement(const TTreeElement *e) const { return dynamic_cast<const TData_LW *>(e); }

bool Tform_LWVergleich::IsKindFolder(const TTreeElement *e) const { return dynamic_cast<const TFolder_LW *>(e); }

void Tform_LWVergleich::SetCaptions()
{
    lb_Rem2schalig->Caption = "*) " + GetLngText("LW_perWall");
    lb_Grid1->Caption = GetLngText("Name");
    lb_Grid2->Caption = GetLngText("LW_SW1_Title");
    lb_Grid3->Caption = GetLngText("LW_TRW_Title");
    lb_Grid4->Caption = GetLngText("LW_SW2_Title");
    for (TLabel *l : {lb_Grid2a, lb_Grid3a, lb_Grid4a})
        l->Caption = GetLngText("LW_erf_m") + " [kg/m²]";
    // Fitting measures the caption, so it has to come after the texts are set.
    for (TLabel *l : {lb_Grid2, lb_Grid3, lb_Grid4, lb_Grid2a, lb_Grid3a, lb_Grid4a})
        FitCaption(l);
    grid_Vgl->ColCount = kLWComparisonColumns;
    const std::vector<std::vector<std::string>> header = LWComparisonHeader();
    for (int r = 0; r < kLWComparisonHeaderRows; ++r)
        for (int c = 0; c < kLWComparisonColumns; ++c)
            grid_Vgl->Cells[c][r] = header[std::size_t(r)][std::size_t(c)];
}

void Tform_LWVergleich::FillComparison(const std::vector<TTreeElement *> &list)
{
    const std::vector<TLWComparisonVariant> shown = ShownVariants<TLWComparisonVariant>(list, ReportVariants);
    // The test is on the list itself: variants that are all of another component type still show
    // the headers, with no rows below.
    const bool any = !list.empty();
    for (TControl *c : std::initializer_list<TControl *>{grid_Vgl, Panel5, Panel6, Panel8, Panel16, Panel1})
        c->Visible = any;
    const TLWComparison content = LWComparisonContent(shown);
    ShowRows(content.Rows);
    // The double-leaf wall's mark and its footnote show together.
    lb_Rem2schalig->Visible = content.PerLeafNote;
    // The title is rebuilt from the language text each time, so repeated fills do not pile up
    // marks. FitCaption starts again at the full size, so a title that loses its mark can grow
    // back.
    lb_Grid4->Caption = GetLngText("LW_SW2_Title") + (content.PerLeafNote ? " *)" : "");
    FitCaption(lb_Grid4);
}

// All ten columns are passed on, because LWComparisonCopyRow needs the hidden marks to append "
// !"; it returns seven cells.
std::vector<std::string> Tform_LWVergleich::CopyRow(int row) const
{
    std::vector<std::string> cells;
    for (int c = 0; c < kLWComparisonColumns; ++c)
        cells.push_back(grid_Vgl->Cells[c][row]);
    return LWComparisonCopyRow(cells);
}

void Tform_LWVergleich::grid_VglSelectCell(TObject *Sender, int ACol, int, bool &CanSelect)
{
    auto *grid = dynamic_cast<TStringGrid *>(static_cast<TControl *>(Sender));
    if (!grid)
        return;
    ClearGridSelection(grid);
    // For columns 0 to 6 CanSelect keeps the value it came with.
    if (ACol >= kLWComparisonShownColumns)
        CanSelect = false;
}

void Tform_LWVergleich::grid_VglDrawCell(TObject *, int ACol, int ARow, TRect Rect, unsigned)
{
    if (ARow < kLWComparisonHeaderRows)
        return;
    // Only columns 2, 4 and 6 can match. For column 4 the mark is looked up in column 8 of the
    // same row.
    for (const TLWMarkColumn &m : kLWMarkColumns)
        if (ACol == m.Value && grid_Vgl->Cells[m.Mark][ARow] == "!")
            DrawCellMark(Rect, 60, "  !  ", clRed, clYellow);
}

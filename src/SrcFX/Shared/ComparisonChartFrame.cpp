/*
 * Adds a chart view to a comparison window, sharing one area with the table. The constructor
 * builds the controls; derived kinds then add quantity buttons, and FQuantityTop carries the next
 * free place in the panel from call to call. A click on a view or quantity button leads to
 * UpdateResults, which fills the comparison again for the current variants. ShowContent moves a
 * finished TComparisonContent into the table, the bars, the marks and the legend. The mark texts
 * it stores in BarMarkTexts are read later, when the bar series asks for them.
 */
#include "SrcFX/Shared/ComparisonChartFrame.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"

namespace {
constexpr int kSwitchHeight = 22, kQuantityPanelWidth = 126, kQuantityHeight = 20, kFootnoteHeight = 16;
constexpr int kLegendHeight = 22;
} // namespace

TComparisonChartFrame::TComparisonChartFrame(TComponent *AOwner, TProjectNode *node, const TComparisonKind &kind,
                                             TColor barColour, int footnoteLines)
    : TComparisonFrame(AOwner, node, kind)
{
    // Needs the base constructor to have run, because it moves the table grid_Vgl that the base
    // class provides.
    CreateChartControls(barColour, footnoteLines);
}

// Measured from the chart's current height, so the chart must exist; a height of 300 gives 281.
int TComparisonChartFrame::LegendTop() const { return chart_Vgl->Height - kLegendHeight + 3; }

void TComparisonChartFrame::CreateChartControls(TColor barColour, int footnoteLines)
{
    const int top = AreaTop();
    rb_ShowGrid = Create<TRadioButton>("rb_ShowGrid", this, 18, top, 110, 20);
    rb_ShowChart = Create<TRadioButton>("rb_ShowChart", this, 130, top, 110, 20);
    rb_ShowGrid->Checked = true;
    const int areaTop = top + kSwitchHeight;
    // The footnote lines under the table or chart, the margin's note first.
    const int areaHeight = AreaBottom() - areaTop - footnoteLines * kFootnoteHeight - 4;
    // Shrinks the table to make room for the switch above and the notes below: two footnote lines
    // take 2 * 16 + 4 = 36 pixels.
    grid_Vgl->SetBounds(18, areaTop, 727, areaHeight);
    lb_VHM = Create<TLabel>("lb_VHM", this, 18, areaTop + areaHeight + 2, 727, kFootnoteHeight);

    // The chart is 727 - 126 - 4 = 597 wide, so that chart, gap and quantity panel together are as
    // wide as the table.
    chart_Vgl = Create<TChart>("chart_Vgl", this, 18, areaTop, 727 - kQuantityPanelWidth - 4, areaHeight);
    chart_Vgl->Hint = "MouseClick";
    chart_Vgl->Visible = false;
    TChartModel &m = chart_Vgl->Model;
    m.BackColor = clWhite;
    m.Color = clWhite;
    // Keeps the plot clear of the legend row, which has the same height.
    m.MarginBottom = kLegendHeight;
    m.BottomAxis.SetMinMax(40, 80);
    m.BottomAxis.Increment = 5;
    m.BottomAxis.MinorTickCount = 4;
    m.BottomAxis.AxisLineVisible = false;
    m.BottomAxis.LabelColor = clGray;
    m.BottomAxis.Title = "[dB]";
    // Bars are placed by their index, so the axis shows their labels in place of numbers, and
    // inverting it puts the first bar at the top.
    m.LeftAxis.LabelsFromPoints = true;
    m.LeftAxis.Inverted = true;
    m.LeftAxis.Grid = false;
    m.LeftAxis.AxisLineVisible = false;
    HorizBarSeries5 = chart_Vgl->AddSeries(TSeriesKind::HorizBar, "HorizBarSeries5", barColour);
    HorizBarSeries5->BarWidthPercent = 80;
    HorizBarSeries5->Outline = false;
    HorizBarSeries5->MarksVisible = true;
    HorizBarSeries5->MarksColor = clGray;
    // Called while the chart draws its marks, so it uses the BarMarkTexts of the latest
    // ShowContent.
    HorizBarSeries5->OnGetMarkText = [this](int index, std::string &text) {
        HorizBarSeries5GetMarkText(chart_Vgl, index, text);
    };
    Series1 = chart_Vgl->AddSeries(TSeriesKind::Point, "Series1", clRed);
    Series1->Outline = false;
    // A pointer this narrow and tall looks like a short upright stroke across the bar.
    Series1->PointerHorizSize = 1;
    Series1->PointerVertSize = 5;

    // Must follow the creation of the chart, because the entries are its children and LegendTop
    // reads its height.
    LegendEntry(shape_RwC, lb_RwC, "RwC", 8, kSpectrumColourC, "+ C", 40);
    LegendEntry(shape_RwCtr, lb_RwCtr, "RwCtr", 70, kSpectrumColourCtr, "+ Ctr", 50);
    LegendEntry(shape_erfRw, lb_erfRw, "erfRw", 140, clRed, "", 200);
    // Ends 4 pixels before the chart's right edge: with a width of 597 it runs from 383 to 593.
    lb_maxChart = Create<TLabel>("lb_maxChart", chart_Vgl, chart_Vgl->Width - 214, 3, 210, 16);
    lb_maxChart->Alignment = taRightJustify;
    lb_maxChart->Font->Color = clRed;
    lb_maxChart->Visible = false;

    panel_RBChart =
        Create<TPanel>("panel_RBChart", this, 18 + chart_Vgl->Width + 4, areaTop, kQuantityPanelWidth, areaHeight);
    panel_RBChart->BevelOuter = bvLowered;
    panel_RBChart->Visible = false;

    ZA_Popup = CopyMenu(chart_Vgl, "ZA_Popup", "copy_ZA", copy_ZA);
    copy_ZA->OnClick = [this](TObject *s) { copy_ZAClick(s); };
    // Connected last, so checking rb_ShowGrid above does not start an update while controls are
    // still missing.
    for (TRadioButton *rb : {rb_ShowGrid, rb_ShowChart})
        rb->OnClick = [this](TObject *s) { UpdateResults(s); };
}

void TComparisonChartFrame::LegendEntry(TShape *&shape, TLabel *&label, const std::string &name, int left,
                                        TColor colour, const std::string &text, int width)
{
    // The new controls are stored through the references in the caller's members. Both start
    // hidden, and ShowContent decides when they appear.
    shape = Create<TShape>("shape_" + name, chart_Vgl, left, LegendTop() + 2, 12, 12);
    shape->Brush->Color = colour;
    shape->Pen->Color = colour;
    shape->Visible = false;
    label = Create<TLabel>("lb_" + name, chart_Vgl, left + 16, LegendTop(), width, 16);
    label->Caption = text;
    label->Visible = false;
}

TRadioButton *TComparisonChartFrame::QuantityButton(const std::string &name, const std::string &caption)
{
    // The first button sits at 4, the next at 26, then 48, unless a mark or heading takes a place
    // in between.
    auto *rb = Create<TRadioButton>(name, panel_RBChart, 6, FQuantityTop, kQuantityPanelWidth - 10, kQuantityHeight);
    rb->Caption = caption;
    rb->OnClick = [this](TObject *s) { UpdateResults(s); };
    // The order of creation is the index that CheckedQuantityIndex returns.
    QuantityButtons.push_back(rb);
    FQuantityTop += kQuantityHeight + 2;
    return rb;
}

void TComparisonChartFrame::AddSIAMark()
{
    // Takes a place in the same column as the buttons, so it must be called between the buttons it
    // is to separate.
    panel_SIA = Create<TPanel>("panel_SIA", panel_RBChart, 6, FQuantityTop + 2, 80, 16);
    panel_SIA->BevelOuter = bvNone;
    auto *plus = Create<TLabel>("lb_SIAPlus", panel_SIA, 0, 0, 12, 16);
    plus->Caption = "+";
    plus->Font->Color = clRed;
    plus->Font->Style = TFontStyles() << fsBold;
    auto *text = Create<TLabel>("lb_SIA", panel_SIA, 12, 0, 66, 16);
    text->Caption = " SIA 181 ";
    FQuantityTop += 20;
}

void TComparisonChartFrame::SetChartCaptions()
{
    lb_maxChart->Caption = GetLngText("MaxVar10");
    rb_ShowGrid->Caption = GetLngText("Tab");
    rb_ShowChart->Caption = GetLngText("Chart");
    copy_ZA->Caption = GetLngText("CopyChart");
}

bool TComparisonChartFrame::ChartChosen() const { return rb_ShowChart->Checked; }

TRadioButton *TComparisonChartFrame::CheckedQuantity() const
{
    for (TRadioButton *rb : QuantityButtons)
        if (rb->Checked)
            return rb;
    // With no button checked the first one counts; nullptr comes back only when there are no
    // buttons.
    return QuantityButtons.empty() ? nullptr : QuantityButtons.front();
}

int TComparisonChartFrame::CheckedQuantityIndex() const
{
    for (std::size_t i = 0; i < QuantityButtons.size(); ++i)
        if (QuantityButtons[i]->Checked)
            return int(i);
    // Also 0 when no button is checked, in line with the fallback of CheckedQuantity.
    return 0;
}

void TComparisonChartFrame::UpdateResults(TObject *) { FillComparison(ComparedVariants); }

void TComparisonChartFrame::ShowContent(const TComparisonContent &content, int variants)
{
    // Without variants both table and chart are hidden, whatever the switch says.
    const bool chart = variants > 0 && ChartChosen();
    grid_Vgl->Visible = variants > 0 && !chart;
    chart_Vgl->Visible = chart;
    panel_RBChart->Visible = chart;
    ShowRows(content.Rows);

    TChartModel &m = chart_Vgl->Model;
    // Points are appended below, so the old bars and marks have to go first.
    m.ClearAll();
    m.BottomAxis.SetMinMax(content.AxisMinimum, content.AxisMaximum);
    m.Title = {content.Title};
    HorizBarSeries5->ValueFormat = content.ValueFormat;
    BarMarkTexts.clear();
    for (std::size_t i = 0; i < content.Bars.size(); ++i) {
        const TComparisonBar &b = content.Bars[i];
        // The bar's index is its height on the axis; a requirement mark with Bar = 2 therefore
        // lands on the third bar.
        HorizBarSeries5->AddXY(b.Value, double(i), b.Label, b.Colour);
        if (!b.Mark.empty())
            BarMarkTexts.push_back(b.Mark);
    }
    // Mark texts are found by bar index, so they are used only when every bar has one. With three
    // bars and two texts the list would be out of step; it is emptied and the bars show their
    // values.
    if (BarMarkTexts.size() != content.Bars.size())
        BarMarkTexts.clear();
    for (const TComparisonMark &r : content.Requirements)
        Series1->AddXY(r.Value, double(r.Bar), "", r.Colour);
    lb_maxChart->Visible = content.NotAllDrawn;
    shape_RwC->Visible = lb_RwC->Visible = content.LegendC;
    shape_RwCtr->Visible = lb_RwCtr->Visible = content.LegendCtr;
    lb_erfRw->Caption = content.RequirementLabel;
    lb_erfRw->Visible = shape_erfRw->Visible = !content.RequirementLabel.empty();
    chart_Vgl->Invalidate();
}

void TComparisonChartFrame::HorizBarSeries5GetMarkText(TObject *, int ValueIndex, std::string &MarkText)
{
    // For an index without a text MarkText is left as it came in.
    if (ValueIndex >= 0 && std::size_t(ValueIndex) < BarMarkTexts.size())
        MarkText = BarMarkTexts[std::size_t(ValueIndex)];
}

std::vector<std::string> TComparisonChartFrame::CopyFootnotes() const { return {lb_VHM->Caption}; }

void TComparisonChartFrame::copy_ZAClick(TObject *)
{
    TChartModel &m = chart_Vgl->Model;
    // Both colours are kept so the window looks the same after the copy.
    const TColor back = m.BackColor, panel = m.Color;
    m.BackColor = m.Color = clWhite;
    // With the legend entries and notes that stand on the chart, as the window shows it.
    chart_Vgl->CopyToClipboardBitmap(kCopyScale, true);
    m.BackColor = back;
    m.Color = panel;
    chart_Vgl->Invalidate();
}

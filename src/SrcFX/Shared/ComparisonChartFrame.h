#pragma once
// The comparison windows that also draw a chart (room situations, double walls,
// external walls): the switch between table and chart, the quantity buttons, the
// horizontal bar chart with its requirement marks and legend, its footnote and the
// chart's copy to the clipboard.
#include "SrcFX/Shared/ComparisonFrame.h"

#include <string>
#include <vector>

class TChart;
class TChartSeries;
class TRadioButton;
class TShape;
struct TComparisonContent;

class TComparisonChartFrame : public TComparisonFrame {
public:
    TRadioButton *rb_ShowGrid = nullptr, *rb_ShowChart = nullptr;
    TChart *chart_Vgl = nullptr;
    TChartSeries *HorizBarSeries5 = nullptr, *Series1 = nullptr;
    TPanel *panel_RBChart = nullptr, *panel_SIA = nullptr;
    TLabel *lb_maxChart = nullptr, *lb_VHM = nullptr;
    TShape *shape_erfRw = nullptr, *shape_RwC = nullptr, *shape_RwCtr = nullptr;
    TLabel *lb_erfRw = nullptr, *lb_RwC = nullptr, *lb_RwCtr = nullptr;
    TPopupMenu *ZA_Popup = nullptr;
    TMenuItem *copy_ZA = nullptr;

    // The chart to the clipboard as a picture of three times the screen's pixels, drawn
    // on white with the legend and notes that stand on it; the chart keeps its colours.
    void copy_ZAClick(TObject *Sender);
    // One text per bar when the bars carry their own marks (else empty), and the bar
    // series' mark handler that shows them in place of the value.
    std::vector<std::string> BarMarkTexts;
    void HorizBarSeries5GetMarkText(TObject *Sender, int ValueIndex, std::string &MarkText);
    // The view and quantity buttons' click: the comparison shown anew.
    virtual void UpdateResults(TObject *Sender);
    // The quantity button that is checked (one always is), and its place from the top: the
    // kinds create their buttons in the order of their quantities.
    TRadioButton *CheckedQuantity() const;
    int CheckedQuantityIndex() const;
    // The chart copies at this many times the screen's pixels.
    static constexpr int kCopyScale = 3;
    // The quantity buttons from the top.
    std::vector<TRadioButton *> QuantityButtons;

protected:
    // `footnoteLines` lines of notes under the table or chart, lb_VHM the first.
    TComparisonChartFrame(TComponent *AOwner, TProjectNode *node, const TComparisonKind &kind, TColor barColour,
                          int footnoteLines);
    // A quantity button in the quantity panel, one below the other from the top; its
    // caption as designed (a formula symbol) or set by the kind's captions.
    TRadioButton *QuantityButton(const std::string &name, const std::string &caption);
    // The SIA 181 mark over the SIA-only quantities, at the next place in the panel.
    void AddSIAMark();
    // The place below the last quantity button, for a kind's heading.
    int NextQuantityTop() const { return FQuantityTop; }
    void SkipQuantityPlace(int height) { FQuantityTop += height; }
    // The frame's chart texts; called from the kind's captions.
    void SetChartCaptions();
    // Table and chart from the content: the views by the number of variants and the
    // switch, the rows, the bars and marks, the axis, the title and the legend.
    void ShowContent(const TComparisonContent &content, int variants);
    bool ChartChosen() const;
    std::vector<std::string> CopyFootnotes() const override;
    // A legend entry inside the chart: a coloured square and its text.
    void LegendEntry(TShape *&shape, TLabel *&label, const std::string &name, int left, TColor colour,
                     const std::string &text, int width);

    // The legend row along the chart's bottom edge.
    int LegendTop() const;

private:
    void CreateChartControls(TColor barColour, int footnoteLines);
    int FQuantityTop = 4;
};

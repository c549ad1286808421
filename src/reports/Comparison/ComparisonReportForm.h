#pragma once
// The frame the comparison report forms share: a cover printed once and a body page
// whose one design is printed for every body page, with the header and footer, the
// band set-up at the start of each body page, the cover's texts and the project picture
// and logo. What the bands and charts show is the kind's own.
#include "reports/Comparison/ComparisonLayout.h"
#include "reports/Shared/ReportFrame.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TChart;
class TChartSeries;
class TControl;
class TProjectNode;
class TShape;

// What tells the comparison report forms apart.
struct TComparisonReportLayout {
    const char *FormName, *CoverName, *BodyName;
    std::uint32_t Tag; // of the body page's print area
    const char *ContentsTitleKey;
    // The title: the text of "Compare_FormTitle" and of this key.
    const char *KindKey;
    const char *NormName, *StandardKey;
    TCoverLayout Cover;
    // The footer logos' names end in "1" (room situations, external walls).
    bool NumberedLogos;
};

class TComparisonReportForm : public TReportFrame, public TComparisonReport {
public:
    TComparisonReportForm(TComponent *owner, const TComparisonReportLayout &layout);

    std::string CoverTitle() override;
    TReportPageRef Cover() override { return {CoverPage.Page, CoverPage.PageNr}; }
    TReportPageRef Body() override { return {P2, BodyFooter.PageNr}; }
    TPanel *BodyPrintArea() override { return PrintArea_P2; }
    TPanel *Header() override { return Header_P2; }
    TPanel *Footer() override { return BodyFooter.Band; }
    TMemo *RemarkMemo() override { return QR_Memo_Rem; }

    // The cover: BodyPageIndex back to 0, the cover's texts, the body pages' header and
    // the kind's charts.
    void Print_P1();
    void Print_P1_Footer();
    // Set-up of a body page: the bands at their printed heights. The charts' legends
    // belong to the charts (filled with them by the cover), not to a page's variants.
    void Print_P2_BeforePrint();
    void Print_P2_Footer();
    // The title: "Compare_FormTitle" and the kind.
    std::string Title() const;
    // The cover's title in a whole-project report and under the standard text.
    virtual std::string ProjectTitle() const { return Title(); }
    virtual std::string VariantsTitle() const { return Title(); }

    // The band labels by name.
    std::map<std::string, TLabel *> Labels;
    // The texts of a variant's band into the labels of those names: a cell's text in a
    // smaller type where it is wider than the cell, any text cut to its label.
    void ShowBandTexts(const std::map<std::string, std::string> &texts);

    TPanel *P2 = nullptr, *PrintArea_P2 = nullptr, *Header_P2 = nullptr;
    TLabel *lb_Header2 = nullptr;
    TFooter BodyFooter{};
    TMemo *QR_Memo_Rem = nullptr;
    TShape *Shape_100x100 = nullptr;

protected:
    // A content band of the body page (its top is given for every use).
    TPanel *ContentBand(const std::string &name, int height);
    // The remark band with its memo.
    TPanel *RemarkBandWithMemo(int height, int l, int t, int w, int h);
    // A variant's remark lines: the evaluation lines, the description without leading and
    // trailing blanks, and a line of one blank that parts it from the next variant; each
    // wrapped at the remark memo's width, so that nothing runs beyond it.
    std::vector<std::string> RemarkMemoLines(const std::vector<std::string> &evaluations,
                                             const std::string &description) const;
    // The kind's part of Print_P1, after the cover's texts.
    virtual void FillCharts() = 0;
    // The kind's band set-up: heights (design pixels).
    virtual std::vector<std::pair<TPanel *, int>> BandHeights() { return {}; }
    // A chart of the graphic band: horizontal bars from `axisMin` to `axisMax` dB over the
    // unit "[dB]" with the first variant on top, ten rows; its title bold, on the side given.
    TChart *ComparisonChart(TPanel *band, const std::string &name, int l, int t, int w, int h, double axisMin,
                            double axisMax, TAlignment titleSide, TColor titleColour = clBlack);
    // The "+ C" and "+ Ctr" entries of a chart legend, each shown when one of the spectrum
    // terms of the rows the chart draws (0 none, 1 C, 2 Ctr) is its own.
    static void ShowSpectrumLegend(const std::vector<int> &drawnSpectra, std::initializer_list<TControl *> c,
                                   std::initializer_list<TControl *> ctr);
    // A label whose caption is a fixed text.
    TLabel *Fixed(TPanel *band, const std::string &name, int l, int t, int w, int h, const std::string &text,
                  int px = 13, bool bold = false);
    // A legend swatch.
    TShape *Swatch(TPanel *band, const std::string &name, int l, int t, TColor colour);
    // A centred caption or value cell; grey ones are shaded.
    TLabel *Cell(TPanel *band, const std::string &name, int l, int t, int w, bool bold, bool grey);

    const TComparisonReportLayout &Layout;
};

// An evaluation line: the text of "Res_Evaluation_DIN", the comparison (" (R'w >= …)"),
// a colon and the verdict, with an exclamation mark when the requirement is not fulfilled,
// punctuated as the language wants it.
std::string ComparisonEvaluation(const std::string &comparison, bool fulfilled);

// Opens the folder's comparison window through the project tree and hides it.
void OpenComparisonWindowHidden(TProjectNode *folderNode);

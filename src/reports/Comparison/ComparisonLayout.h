#pragma once
// Variant comparison reports: the layout that spreads every variant's value bands and
// remark lines, then the chart bands, over body pages before anything is drawn, and the
// drawing of one body page from its stored bands.
#include "reports/Engine/FReportMain_PDF.h"

#include <string>
#include <vector>

class TControlRenderer;
class TMemo;
class TPanel;

// One band on a body page: its kind, top in design pixels, height, variant and, for a
// remark band, the lines it prints.
struct TComparisonBand {
    int Kind = 0, Top = 0, Height = 0, Variant = 0;
    std::vector<std::string> RemarkLines;
    bool operator==(const TComparisonBand &) const = default;
};
using TComparisonBodyPage = std::vector<TComparisonBand>;

// The comparison report form of one element kind.
class TComparisonReport {
public:
    virtual ~TComparisonReport() = default;
    virtual std::string CoverTitle() = 0;
    virtual TReportPageRef Cover() = 0;
    virtual TReportPageRef Body() = 0;
    virtual TPanel *BodyPrintArea() = 0;
    virtual TPanel *Header() = 0;
    virtual TPanel *Footer() = 0;
    // A whole-project report prints the comparison of a folder whose window is closed:
    // the window is opened hidden (and stays so).
    virtual void OpenWindowForProject() {}
    // The variants of the comparison window's last display.
    virtual int VariantCount() = 0;
    // The value bands of a variant in order, with their kinds.
    struct TKindBand {
        int Kind;
        TPanel *Band;
    };
    virtual std::vector<TKindBand> ValueBands() = 0;
    // The band the remark lines print in (none: the kind prints none).
    virtual TKindBand RemarkBand() = 0;
    virtual TMemo *RemarkMemo() = 0;
    // The bands after the last variant, in order.
    virtual std::vector<TKindBand> ChartBands() = 0;
    virtual bool BandPredicate(int /*kind*/, int /*variant*/) { return true; }
    virtual void Print_P2_Element(int variant) = 0;
    virtual std::vector<std::string> Print_P2_Remarks(int variant) = 0;

    std::vector<TComparisonBodyPage> BodyPages;
    int BodyPageIndex = 0;
};
// Report kinds 4, 5, 6: room situation, double wall, external wall; and the lift-shaft walls'.
void RegisterComparisonReport(int reportKind, TComparisonReport *report);
TComparisonReport *ComparisonReport(int reportKind);

// Appends the titled cover and the body pages; a page break comes before a band that
// does not fit and when fewer than two remark lines fit (69 lines fill a body page).
// Without a variant only the cover is appended.
void LayoutComparisonPages(TPDFReportContainer &pages, TComparisonReport &report);
// Header, the stored bands of body page BodyPageIndex (each filled for its variant),
// footer; then the next body page is due.
void DrawComparisonBodyPage(TControlRenderer &renderer, TComparisonReport &report);

/*
 * Splits a comparison into body pages in one pass and draws them in another. LayoutComparisonPages
 * measures each variant's bands and remark lines against the height left and stores their
 * placements in the report's BodyPages. DrawComparisonBodyPage later moves the shared band panels
 * to those placements, fills them and renders one page per call. BodyPages and BodyPageIndex carry
 * the state between the two, so the layout has to run first and the pages have to be drawn in
 * order.
 */
#include "reports/Comparison/ComparisonLayout.h"

#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kRemarkLinesPerBodyPage = 69;

// Built on the first call, so a registration made during static initialisation already finds a
// constructed map. The pointers are not owned: a registered report has to outlive its lookups.
std::map<int, TComparisonReport *> &ComparisonReports()
{
    static std::map<int, TComparisonReport *> reports;
    return reports;
}

} // namespace

void RegisterComparisonReport(int reportKind, TComparisonReport *report) { ComparisonReports()[reportKind] = report; }

// Looks up with find, so asking for an unregistered kind gives null and adds no entry.
TComparisonReport *ComparisonReport(int reportKind)
{
    auto it = ComparisonReports().find(reportKind);
    return it == ComparisonReports().end() ? nullptr : it->second;
}

void LayoutComparisonPages(TPDFReportContainer &pages, TComparisonReport &report)
{
    const TReportPageRef cover = report.Cover(), body = report.Body();
    pages.AddTitledPage(cover.Panel, cover.Label, report.CoverTitle());
    const int n = report.VariantCount();
    // Heights are read during the layout, so the bands must already have their printed heights.
    // The result must be positive because the line height is derived from it: 1035 pixels give 15
    // per line.
    const int available = report.BodyPrintArea()->Height() - report.Header()->Height() - report.Footer()->Height();
    const int firstTop = report.Header()->Height();
    const long double lineHeight = static_cast<long double>(available) / kRemarkLinesPerBodyPage;
    int top = firstTop, rest = available;
    TComparisonBodyPage current;
    report.BodyPages.clear();
    report.BodyPageIndex = 0;
    auto close = [&] {
        pages.AddPage(body.Panel, body.Label);
        report.BodyPages.push_back(std::move(current));
        current.clear();
        top = firstTop;
        rest = available;
    };
    const TComparisonReport::TKindBand remark = report.RemarkBand();
    for (int v = 0; v < n; ++v) {
        for (const TComparisonReport::TKindBand &b : report.ValueBands()) {
            if (!report.BandPredicate(b.Kind, v))
                continue;
            const int h = b.Band->Height();
            if (h > rest)
                close();
            current.push_back({b.Kind, top, h, v, {}});
            top += h;
            rest -= h;
        }
        report.Print_P2_Element(v);
        const std::vector<std::string> lines = remark.Band ? report.Print_P2_Remarks(v) : std::vector<std::string>();
        for (size_t next = 0; next < lines.size();) {
            // With 15 pixels a line and 40 left, two lines go on this page; with 29 left only one
            // would fit, so the page is closed even when a single line remains to be printed.
            int fit = int(rest / lineHeight);
            if (fit < 2) {
                close();
                fit = int(rest / lineHeight);
            }
            const size_t k = std::min(size_t(fit), lines.size() - next);
            current.push_back({remark.Kind, top, remark.Band->Height(), v,
                               std::vector<std::string>(lines.begin() + long(next), lines.begin() + long(next + k))});
            // Only the printed lines use up room, not the height of the remark band. Both values
            // are cut to whole pixels: with 1000 available, three lines take 43.48, so top goes
            // from 35 to 78 and rest from 1000 to 956.
            top = int(top + static_cast<long double>(k) * lineHeight);
            rest = int(rest - static_cast<long double>(k) * lineHeight);
            next += k;
        }
        if (v == n - 1) {
            for (const TComparisonReport::TKindBand &chart : report.ChartBands()) {
                const int h = chart.Band->Height();
                if (h > rest)
                    close();
                current.push_back({chart.Kind, top, h, v, {}});
                top += h;
                rest -= h;
            }
            // Elsewhere a page is closed only when something does not fit, so the last one has to
            // be closed here.
            close();
        }
    }
}

void DrawComparisonBodyPage(TControlRenderer &renderer, TComparisonReport &report)
{
    renderer.DrawBand(report.Header());
    std::vector<TComparisonReport::TKindBand> bands = report.ValueBands();
    if (report.RemarkBand().Band)
        bands.push_back(report.RemarkBand());
    for (const auto &chart : report.ChartBands())
        bands.push_back(chart);
    for (const auto &b : bands)
        b.Band->Visible = false;
    if (report.BodyPageIndex >= 0 && size_t(report.BodyPageIndex) < report.BodyPages.size()) {
        for (const TComparisonBand &stored : report.BodyPages[size_t(report.BodyPageIndex)]) {
            // Bands are matched by kind alone, so value, remark and chart bands need distinct
            // kinds.
            auto it = std::find_if(bands.begin(), bands.end(), [&](auto &b) { return b.Kind == stored.Kind; });
            if (it == bands.end())
                continue;
            it->Band->Visible = true;
            it->Band->Top = stored.Top;
            if (stored.Kind == report.RemarkBand().Kind) {
                report.RemarkMemo()->Lines->Clear();
                for (const std::string &line : stored.RemarkLines)
                    report.RemarkMemo()->Lines->Add(line);
            }
            // One panel can serve several variants on the same page, so it is filled and drawn
            // before the next stored band reuses it.
            report.Print_P2_Element(stored.Variant);
            renderer.DrawBand(it->Band);
        }
    }
    // Past the last stored page the index still advances, and only header and footer are drawn.
    ++report.BodyPageIndex;
    renderer.DrawBand(report.Footer());
}

#pragma once
// The lift-shaft-wall comparison report: a title page, then for every compared variant
// of the wall kind a band with its lift situation and, per wall, the required against
// the existing area mass with a mark where the wall falls short; the remarks after the
// last variant.
#include "reports/Comparison/ComparisonReportForm.h"

#include <map>
#include <string>

struct TNumericData_LW;
class TData_LW;

// What the band of one variant shows: texts by control name, the walls falling short,
// the no-protection remark, and whether the double-leaf footnote is due.
struct TLWComparisonBand {
    std::map<std::string, std::string> Text;
    bool WarningSW1 = false, WarningTRW = false, WarningSW2 = false;
    bool NoProtection = false, DoubleLeaf = false;
};
TLWComparisonBand LWComparisonBand(const TNumericData_LW &d, const std::string &name);

class Tform_Report_LWVergleich_PDF : public TComparisonReportForm {
public:
    explicit Tform_Report_LWVergleich_PDF(TComponent *owner);

    void OpenWindowForProject() override;
    int VariantCount() override;
    std::vector<TKindBand> ValueBands() override { return {{0, qrb_Element}}; }
    TKindBand RemarkBand() override { return {1, nullptr}; }
    std::vector<TKindBand> ChartBands() override { return {{2, qrb_Grafic_1}}; }
    // Only the walls of the component type the comparison shows get a band.
    bool BandPredicate(int kind, int variant) override;
    void Print_P2_Element(int variant) override;
    std::vector<std::string> Print_P2_Remarks(int) override { return {}; }

    TPanel *qrb_Element, *qrb_Grafic_1, *qrb_Grafic_2;
    TImage *img_Situation;
    TLabel *lb_Rem, *lb_Rem1, *lb_Rem2, *lb_Rem2schalig;
    // The red below each wall's mark, by wall (SW1, TRW, SW2).
    std::map<std::string, TShape *> Warnings;

protected:
    void FillCharts() override;
    std::string ProjectTitle() const override;
    std::string VariantsTitle() const override;
    std::vector<std::pair<TPanel *, int>> BandHeights() override;

private:
    TData_LW *Variant(int i) const;
    void MakeBands();
};

#pragma once
// The double-wall comparison report: cover, for every compared variant an element band
// with the lower and the upper storey's values and its evaluation and description
// lines, then the lower and the upper storey's graphic bands with the R'w,2 and DnT,w
// charts of the first ten variants.
#include "reports/Comparison/ComparisonReportForm.h"

#include <map>
#include <string>

struct TNumericData_HTW;
class TData_HTW;

// What the element band of one variant shows: caption and value texts by control name,
// which of them are bold, the evaluation lines of both storeys.
struct THTWComparisonBand {
    std::map<std::string, std::string> Text;
    bool RequirementBold = false;
    std::string EvaluationLower, EvaluationUpper;
};
THTWComparisonBand HTWComparisonBand(const TNumericData_HTW &d, const std::string &name, int calcNorm);

class Tform_ReportHTWVergleich_PDF : public TComparisonReportForm {
public:
    explicit Tform_ReportHTWVergleich_PDF(TComponent *owner);

    void OpenWindowForProject() override;
    int VariantCount() override;
    std::vector<TKindBand> ValueBands() override { return {{0, qrb_Element_LSD}}; }
    TKindBand RemarkBand() override { return {1, qrb_Element_Anm}; }
    // The upper storey's graphic band follows the lower one's.
    std::vector<TKindBand> ChartBands() override { return {{2, qrb_Grafic_1}, {3, qrb_Grafic_2}}; }
    void Print_P2_Element(int variant) override;
    std::vector<std::string> Print_P2_Remarks(int variant) override;

    TPanel *qrb_Element_LSD, *qrb_Element_Anm, *qrb_Grafic_1, *qrb_Grafic_2;
    // The lower and the upper storey's charts and legends.
    struct TStoreyCharts {
        TChart *Rw2, *DnTw;
        TLabel *RequirementMark, *Requirement;
        TShape *SwatchC, *SwatchCtr;
        TLabel *LegendC, *LegendCtr;
    };
    TStoreyCharts Lower{}, Upper{};
    TLabel *lb_VHM_Rem;
    std::string EvaluationTextLower, EvaluationTextUpper;

protected:
    void FillCharts() override;
    std::vector<std::pair<TPanel *, int>> BandHeights() override;

private:
    TData_HTW *Variant(int i) const;
    void MakeElementBand();
    TStoreyCharts MakeGraphicBand(TPanel *band, const char *suffix, const std::vector<std::string> &names);
};

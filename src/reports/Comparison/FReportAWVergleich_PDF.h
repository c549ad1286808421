#pragma once
// The external-wall comparison report: cover, for every compared variant an element
// band of its results with its evaluation and description lines, then the graphic band
// with the R'w and DnT,w charts of the first ten variants.
#include "reports/Comparison/ComparisonReportForm.h"

#include <map>
#include <string>

struct TNumericData_AW;
class TData_AW;

// What the element band of one variant shows: caption and value texts by control name,
// whether the requirement/De,d cell shows and in bold, the evaluation line.
struct TAWComparisonBand {
    std::map<std::string, std::string> Text;
    bool RequirementShown = false, RequirementBold = false;
    std::string Evaluation;
};
TAWComparisonBand AWComparisonBand(const TNumericData_AW &d, const std::string &name, int calcNorm);

class Tform_ReportAWVergleich_PDF : public TComparisonReportForm {
public:
    explicit Tform_ReportAWVergleich_PDF(TComponent *owner);

    void OpenWindowForProject() override;
    int VariantCount() override;
    std::vector<TKindBand> ValueBands() override { return {{0, qrb_Element_LSD}}; }
    TKindBand RemarkBand() override { return {1, qrb_Element_Anm}; }
    std::vector<TKindBand> ChartBands() override { return {{2, qrb_Grafic_1}}; }
    void Print_P2_Element(int variant) override;
    std::vector<std::string> Print_P2_Remarks(int variant) override;

    TPanel *qrb_Element_LSD, *qrb_Element_Anm, *qrb_Grafic_1;
    TChart *QRChart_Rw, *QRChart_DnTw;
    TShape *shape_RwC, *shape_RwCtr;
    TLabel *lb_RwC, *lb_RwCtr, *lb_erfRw_I, *lb_erfRw, *lb_VHM_Rem;
    std::string EvaluationTextAW;

protected:
    void FillCharts() override;

private:
    TData_AW *Variant(int i) const;
    void MakeBands();
};

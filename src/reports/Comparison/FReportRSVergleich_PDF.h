#pragma once
// The room-situation comparison report: cover, for every compared variant an airborne
// and an impact band with its evaluation and description lines, then the graphic band
// with the R'w and DnT,w charts of the first ten variants.
#include "reports/Comparison/ComparisonReportForm.h"

#include <map>
#include <string>

struct TNumericData_Raum;
class TData_Raum;

// What the two bands of one variant show: caption and value texts by control name,
// the columns shown, the evaluation lines and the legend.
struct TRSComparisonBand {
    std::map<std::string, std::string> Text;
    bool Did = false, Ld = false, ErfRw = false, ErfLnw = false;
    // Judged by Dn,w in place of R'w (a small separating area under DIN).
    bool DnwMode = false;
    std::string EvaluationLS, EvaluationTS;
};
TRSComparisonBand RSComparisonBand(const TNumericData_Raum &d, const std::string &name, int calcNorm);

class Tform_ReportRSVergleich_PDF : public TComparisonReportForm {
public:
    explicit Tform_ReportRSVergleich_PDF(TComponent *owner);

    void OpenWindowForProject() override;
    int VariantCount() override;
    std::vector<TKindBand> ValueBands() override { return {{0, qrb_Element_LSD}, {1, qrb_Element_TSD}}; }
    TKindBand RemarkBand() override { return {2, qrb_Element_Anm}; }
    std::vector<TKindBand> ChartBands() override { return {{3, qrb_Grafic_1}}; }
    void Print_P2_Element(int variant) override;
    std::vector<std::string> Print_P2_Remarks(int variant) override;

    TPanel *qrb_Element_LSD, *qrb_Element_TSD, *qrb_Element_Anm, *qrb_Grafic_1;
    TChart *QRChart_Rw, *QRChart_DnTw;
    TShape *shape_RwC, *shape_RwCtr;
    TLabel *lb_RwC, *lb_RwCtr, *lb_erfRw_I, *lb_erfRw_Legende, *QRLabel1, *lb_empfRw_Legende, *lb_Rem_VHM,
        *lb_Rem_VHM_TS, *lb_Rem, *lb_Name;
    std::string EvaluationTextLS, EvaluationTextTS;

protected:
    void FillCharts() override;
    std::vector<std::pair<TPanel *, int>> BandHeights() override;

private:
    TData_Raum *Variant(int i) const;
    void MakeBands();
};

#pragma once
// Tform_RSVergleich: the comparison window of the room situations. Its table lists the
// compared variants' airborne results; its chart one quantity with the requirement and
// the maker's recommendation.
#include "SrcFX/RaumSituation/URaumSitVergleichContent.h"
#include "SrcFX/Shared/ComparisonChartFrame.h"

#include <vector>

class TData_Raum;

class Tform_RSVergleich : public TComparisonChartFrame {
public:
    Tform_RSVergleich(TComponent *AOwner, TProjectNode *Node);

    TRadioButton *rb_Rw = nullptr, *rb_Rd = nullptr, *rb_DnTw = nullptr, *rb_Did = nullptr;
    TRadioButton *rb_Rf1 = nullptr, *rb_Rf2 = nullptr, *rb_Rf3 = nullptr, *rb_Rf4 = nullptr;
    TLabel *lb_3 = nullptr, *lb_Rem = nullptr;
    // The footnote of the impact values, which hold their margin added ("**)").
    TLabel *lb_VHM_TS = nullptr;
    TChartSeries *Series2 = nullptr;
    TShape *shape_empf_RwMaker = nullptr;
    TLabel *lb_empf_RwMaker = nullptr;
    // The variants the last display showed, in its order: what the comparison report prints.
    std::vector<TData_Raum *> ReportVariants;

    void SetCaptions() override;
    void FillComparison(const std::vector<TTreeElement *> &list) override;
    TRSQuantity Quantity() const;

protected:
    bool IsKindElement(const TTreeElement *e) const override;
    bool IsKindFolder(const TTreeElement *e) const override;
    std::vector<std::string> CopyFootnotes() const override;
};

extern Tform_RSVergleich *form_RSVergleich;

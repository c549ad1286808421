#pragma once
// Tform_HTWVergleich: the comparison window of the double party walls. Its table lists
// R'w1 and the lower and upper storey's results of the compared variants; its chart one
// quantity with the storeys' DIN 4109 requirement.
#include "SrcFX/HTW/UHTWVergleichContent.h"
#include "SrcFX/Shared/ComparisonChartFrame.h"

#include <vector>

class TData_HTW;

class Tform_HTWVergleich : public TComparisonChartFrame {
public:
    Tform_HTWVergleich(TComponent *AOwner, TProjectNode *Node);

    TRadioButton *rb_Rw1 = nullptr, *rb_Rw2_u = nullptr, *rb_Rw2_o = nullptr, *rb_DnTw_u = nullptr,
                 *rb_DnTw_o = nullptr, *rb_Did_u = nullptr, *rb_Did_o = nullptr;
    // The variants the last display showed, in its order: what the comparison report prints.
    std::vector<TData_HTW *> ReportVariants;

    void SetCaptions() override;
    void FillComparison(const std::vector<TTreeElement *> &list) override;
    THTWQuantity Quantity() const;

protected:
    bool IsKindElement(const TTreeElement *e) const override;
    bool IsKindFolder(const TTreeElement *e) const override;
};

extern Tform_HTWVergleich *form_HTWVergleich;

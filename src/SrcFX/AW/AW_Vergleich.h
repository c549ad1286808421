#pragma once
// Tform_AWVergleich: the comparison window of the external walls. Its table lists the
// compared variants' facade results; its chart one quantity with the DIN 4109-1
// requirement, and its footnote says which margins the shown values carry.
#include "SrcFX/AW/AW_VergleichContent.h"
#include "SrcFX/Shared/ComparisonChartFrame.h"

#include <vector>

class TData_AW;

class Tform_AWVergleich : public TComparisonChartFrame {
public:
    Tform_AWVergleich(TComponent *AOwner, TProjectNode *Node);

    TRadioButton *rb_Rw = nullptr, *rb_DnTw = nullptr, *rb_Ded = nullptr, *rb_RwWall = nullptr, *rb_RwElem = nullptr,
                 *rb_Rwges = nullptr, *rb_RDd = nullptr, *rb_RFlank = nullptr;
    // What the facade's symbols of the table stand for (under the margins' footnote).
    TLabel *lb_Legend = nullptr;
    // The variants the last display showed, in its order: what the comparison report prints.
    std::vector<TData_AW *> ReportVariants;

    void SetCaptions() override;
    void FillComparison(const std::vector<TTreeElement *> &list) override;
    TAWQuantity Quantity() const;

protected:
    bool IsKindElement(const TTreeElement *e) const override;
    bool IsKindFolder(const TTreeElement *e) const override;
};

extern Tform_AWVergleich *form_AWVergleich;

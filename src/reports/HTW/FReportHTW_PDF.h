#pragma once
// The double party wall's report pages: cover, remarks and the page of situation,
// constructions and results, from the element's data as its calculation leaves them.
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "calc/CalcHTW.h"
#include "reports/Shared/ElementReportForm.h"

#include <memory>

// The remark text of a double wall: description, the values the user set, the plan;
// the number of remark blocks.
int FillRemarksMemo_HTW(const TData_HTW &data, std::vector<std::string> &text, bool &plan);

class Tform_ReportHTW_PDF : public TSnapshotReportForm<TData_HTW, Tform_HTW, &CalcHTW, &FillRemarksMemo_HTW> {
public:
    explicit Tform_ReportHTW_PDF(TComponent *owner);
    ~Tform_ReportHTW_PDF() override;

    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;

    TDataPage Page3{};
    TPanel *DetailBand2, *HTW_Sub0, *HTW_Sub1, *HTW_Sub2, *HTW_Sub3, *HTW_Sub4;

    // Page 3 of the current element.
    void qr_HTW_Page3DblClick();

protected:
    std::string CoverStandardText() const override;

private:
    struct TControls;
    void MakePage3();
    // The caption of a label the page was built with.
    void SetCaption(const char *name, const std::string &text);
    void FillSituation();
    void FillResults();
    std::unique_ptr<TControls> C;
};

#pragma once
// The lift-shaft wall's report pages: cover, remarks and the assessment page with the
// lift situation's scheme and, for each wall that needs protection, its layers, its
// area mass against the required one and the verdict.
#include "reports/ElementReportForm.h"

#include <memory>

class TData_LW;

class Tform_ReportLW_PDF : public TElementReportForm {
public:
    explicit Tform_ReportLW_PDF(TComponent *owner);
    ~Tform_ReportLW_PDF() override;

    // The assessment page; a component type other than 0 gets the page with a note
    // instead of the walls.
    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;
    const TData_LW *Data() const { return FData.get(); }

    TDataPage Page3{};
    TPanel *DetailBand2, *LW_Sub0, *LW_Sub1, *LW_Sub2, *LW_Sub3, *LW_Note;

    void qr_LW_Page3_0DblClick();

protected:
    void TakeElement(TTreeElement *element) override;
    std::string ElementName() const override;
    std::string PlanPath() const override;
    std::string CoverStandardText() const override;
    int RemarkText(std::vector<std::string> &text, bool &plan) const override;

private:
    struct TWall;
    struct TControls;
    void MakePage3();
    TPanel *MakeWallBand(TWall &wall, const char *key, int height, TColor colour, bool remarks);
    void FillWall(TWall &wall);
    std::unique_ptr<TData_LW> FData;
    std::unique_ptr<TControls> C;
};

// The remark text of a lift-shaft wall: description and the maker's product notes of
// the three walls; the number of remark blocks.
int FillRemarksMemo_LW(const TData_LW &data, std::vector<std::string> &text, bool &plan);

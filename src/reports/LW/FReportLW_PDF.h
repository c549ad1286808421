#pragma once
// The lift-shaft wall's report pages: cover, remarks and the assessment page with the
// lift situation's scheme and, for each wall that needs protection, its layers, its
// area mass against the required one and the verdict.
#include "SrcFX/LW/LW_Results.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_Form.h"
#include "calc/CalcLW.h"
#include "reports/Shared/ElementReportForm.h"

#include <memory>

// The remark text of a lift-shaft wall: description and the maker's product notes of
// the three walls; the number of remark blocks.
int FillRemarksMemo_LW(const TData_LW &data, std::vector<std::string> &text, bool &plan);

class Tform_ReportLW_PDF : public TSnapshotReportForm<TData_LW, Tform_LW, &CalcLW, &FillRemarksMemo_LW> {
public:
    explicit Tform_ReportLW_PDF(TComponent *owner);
    ~Tform_ReportLW_PDF() override;

    // The assessment page; a component type other than 0 gets the page with a note
    // instead of the walls.
    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;

    TDataPage Page3{};
    TPanel *DetailBand2, *LW_Sub0, *LW_Sub1, *LW_Sub2, *LW_Sub3, *LW_Note;

    void qr_LW_Page3_0DblClick();

protected:
    std::string CoverStandardText() const override;

private:
    struct TWall;
    struct TControls;
    void MakePage3();
    TPanel *MakeWallBand(TWall &wall, TLWWall which, int height, TColor colour, bool remarks);
    void FillWall(TWall &wall);
    // The editor's picture of the lift situation, and the scheme band's height below it.
    void ShowScheme(int situation, bool noProtection);
    std::unique_ptr<TControls> C;
};

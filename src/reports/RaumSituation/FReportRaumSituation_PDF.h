#pragma once
// The room situation's report pages: cover (address block on a single report, title
// page with the 3-D picture in a whole-project report), remarks, the two component
// data pages with rooms, geometry, the separating element and the four flank bands,
// and the results page, all read from one calculated snapshot of the element.
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "calc/RaumSituation_Calc.h"
#include "reports/RaumSituation/RSReportTexts.h"
#include "reports/Shared/ElementReportForm.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>

class Tform_RSReport_PDF : public TSnapshotReportForm<TData_Raum, Tform_Raum, &CalcRaumSituation, &FillRemarksMemo_RS> {
public:
    explicit Tform_RSReport_PDF(TComponent *owner);
    ~Tform_RSReport_PDF() override;

    // The component data page, its continuation page unless flanks 2 to 4 are all off.
    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;

    // The page fill hooks the engine calls through the pages' OnDblClick.
    void qr_RS_P1DblClick();
    void qr_RS_P3DblClick();
    void qr_RS_P3_ADblClick();

    TDataPage Page3{}, Page3A{};
    TPanel *Project_P3 = nullptr;
    std::array<TPanel *, 4> QRBand_F{};

    // The 3-D picture of a snapshot (tests replace it; by default rendered off-screen).
    std::function<QImage(const TData_Raum &)> RenderViewPicture;

protected:
    std::string CoverStandardText() const override;
    void TakeElement(TTreeElement *element) override;

private:
    struct TControls;
    struct TFlankBand;
    void MakeCoverParticulars();
    void MakePage3();
    void MakeFlankBand(int flank, TPanel *area, int top);
    void FillCoverParticulars();
    void FillProjectBand();
    void FillSeparatingElement();
    void FillFlankBand(int flank);
    void StackFlankBands();
    // The picture of the current element, rendered once; null when there is none.
    const QImage &ViewPicture();
    std::unique_ptr<TControls> C;
    QImage FViewPicture;
    bool FViewPictureRendered = false;
};

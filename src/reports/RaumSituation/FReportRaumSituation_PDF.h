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
#include "reports/Shared/ReportViewPicture.h"

#include <QImage>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TChart;
class TImage;
class TLabel;
class TPanel;

class Tform_RSReport_PDF : public TSnapshotReportForm<TData_Raum, Tform_Raum, &CalcRaumSituation, &FillRemarksMemo_RS> {
public:
    explicit Tform_RSReport_PDF(TComponent *owner);
    ~Tform_RSReport_PDF() override;

    // The component data page, its continuation page unless flanks 2 to 4 are all off,
    // and the results page.
    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;

    // The page fill hooks the engine calls through the pages' OnDblClick.
    void qr_RS_P1DblClick();
    void qr_RS_P3DblClick();
    void qr_RS_P3_ADblClick();
    void qr_RS_P4DblClick();

    TDataPage Page3{}, Page3A{}, Page4{};
    TPanel *Project_P3 = nullptr;
    std::array<TPanel *, 4> QRBand_F{};

    // The 3-D picture of a snapshot at a pixel size (tests replace it; by default rendered
    // off-screen).
    std::function<QImage(const TData_Raum &, int width, int height)> RenderViewPicture;

protected:
    std::string CoverStandardText() const override;
    void TakeElement(TTreeElement *element) override;

private:
    struct TControls;
    // The controls of the results page by name, for its fill.
    struct TResultsControls {
        std::map<std::string, TPanel *> Bands;
        std::map<std::string, TLabel *> Labels;
        std::map<std::string, TImage *> Images;
        std::map<std::string, TChart *> Charts;
        std::vector<TPanel *> Order; // stacking order
    };
    void MakeCoverParticulars();
    void MakePage3();
    void MakeFlankBand(int flank, TPanel *area, int top);
    void FillCoverParticulars();
    void FillProjectBand();
    void FillSeparatingElement();
    void FillFlankBand(int flank);
    void StackFlankBands();
    void MakePage4();
    void MakePathBands();
    // The picture of the current element at least width x height; null when there is none.
    const QImage &ViewPicture(int width, int height);
    std::unique_ptr<TControls> C;
    std::unique_ptr<TResultsControls> R;
    TReportViewPicture FView;
};

#pragma once
// The external wall's report pages: the cover, the remarks, the element data page with
// the room, the external element and flank F1, its continuation page with flanks F2 to
// F4, and the results page with the individual results and the element list, which a
// continuation page carries on where it is long. Every page reads one calculated copy
// of the element (its open editor's working copy, else the element itself).
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Form.h"
#include "calc/CalcAW.h"
#include "reports/AW/AW_RemarkText.h"
#include "reports/AW/AW_ResultTexts.h"
#include "reports/Shared/ElementReportForm.h"
#include "reports/Shared/ReportSketches.h"
#include "reports/Shared/ReportViewPicture.h"

#include <QImage>

#include <array>
#include <memory>

class TStringList;
struct TAWConstructionText;

class Tform_ReportAW_PDF : public TSnapshotReportForm<TData_AW, Tform_AW, &CalcAW, &FillRemarksMemo_AW> {
public:
    explicit Tform_ReportAW_PDF(TComponent *owner);
    ~Tform_ReportAW_PDF() override;

    // The data page, its continuation page unless flanks F2 to F4 are all off, the
    // results page and the continuation pages of a long element list.
    std::vector<TReportPageRef> DataPages(TTreeElement *element) override;

    TDataPage Page3{}, Page3A{}, Page4{}, Page4A{};
    TPanel *Project_P3 = nullptr, *QRSubDetail_AW = nullptr, *QRSubDetail_AW_A = nullptr;
    std::array<TPanel *, 4> QRBand_F{};
    std::array<TPanel *, 5> LSD_Sub{};

    void qr_AW_P1DblClick();
    void qr_AW_P3DblClick();
    void qr_AW_P3_ADblClick();
    void qr_AW_P4DblClick();
    void qr_AW_P4_ADblClick();

    // The band predicates: false leaves the band out.
    bool QRBand_FBeforePrint(int n) const;
    bool LSD_Sub1BeforePrint() const;
    bool LSD_Sub3BeforePrint() const;

    // The 3-D view of the current element at least width x height (null without OpenGL).
    const QImage &ViewPicture(int width, int height);
    // The element list of the current element as its pages print it.
    const TAWListLayout &ElementListLayout();
    // The height of each flank band, in design pixels.
    static constexpr int FlankBandHeight = 385;

protected:
    std::string CoverStandardText() const override;
    void TakeElement(TTreeElement *element) override;

private:
    struct TControls;
    struct TFlankBand;
    void MakePage3();
    void MakeFlankBand(int n, TPanel *area, int top);
    void MakePage4();
    void MakePage4A();
    void FillRoomBand();
    void FillFlanks();
    void FillResults();
    void FillElementList(const TAWListPage &page, TControl *left, TControl *right);
    struct TConstructionMemo;
    void ShowConstruction(const TAWConstructionText &text, TImage *image, const TConstructionMemo &memo);
    // A section sketch, drawn once for its arguments and size in the language of the
    // moment: flanks and walls often share their constructions.
    const QImage &Sketch(const TSectionSketch &sketch, int width, int height);
    struct TDrawnSketch {
        TSectionSketch Sketch;
        int Width, Height;
        QImage Picture;
    };
    std::vector<TDrawnSketch> FSketches;
    int FSketchLanguage = -1;
    unsigned FSketchLanguageLoads = 0;
    std::unique_ptr<TControls> C;
    TReportViewPicture FView; // of the current element
    std::unique_ptr<TAWListLayout> FList;
    const TData_AW *FFlanksFilledFrom = nullptr;
    size_t FListPage = 0; // the next continuation page of the element list
};

/*
 * Declares the form that serves the report engine as TProjectReport, handing out its cover and its
 * contents page on request. The pages and controls are created in the constructor and stay the
 * same objects, while the BeforePrint methods renew their texts. PrepareContents empties the
 * contents columns before they are filled.
 */
#pragma once
// The project report's front pages: the cover with the address block, title, project
// remarks, picture and logos, and the contents pages listing the titled pages.
#include "reports/Engine/FReportMain_PDF.h"
#include "reports/Shared/ReportFrame.h"

// Declarations are enough here, as the class holds nothing but pointers to these types.
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TShape;

class Tform_ReportProject_PDF : public TReportFrame, public TProjectReport {
public:
    explicit Tform_ReportProject_PDF(TComponent *owner);
    ~Tform_ReportProject_PDF() override;

    TPanel *qr_Project_Page1, *PrintArea_P1, *Header_P1, *Band_Data, *Footer_P1;
    TImage *image_Logo, *image_Project, *QRImage_LogoMaker1, *QRImage_LogoAssoc1;
    TLabel *lb_Company, *lb_Street, *lb_ZIPCode_City, *lb_Remark4, *lb_ReviserName1, *lb_Remark1, *lb_Remark2,
        *lb_Remark3, *lb_Date, *lb_AccountNo1, *lb_Text1, *lb_Norm_RS, *lb_Project, *lb_Comm1, *lb_Comm2, *lb_Text5,
        *lb_ReviserName2, *lb_Footer1, *lb_PageNr;
    TMemo *memo_Anm;

    TPanel *qr_Project_Page2, *PrintArea_P2, *QRBand2, *QRBand1, *Footer_P2;
    TImage *QRImage_LogoMaker1_LastPage, *QRImage_LogoAssoc1_LastPage;
    TLabel *lb_Header2, *lb_Contents, *lb_Footer2_LastPage, *lb_PageNr_LastPage;
    TMemo *memo_Content, *memo_ContPage;

    void qr_Project_Page1BeforePrint();
    void PageFooterBand1BeforePrint();
    void qr_Project_Page2BeforePrint();
    void SummaryBand1BeforePrint();

    // Each page travels with the label for its page number, so the caller can number it without
    // knowing the form.
    TReportPageRef Cover() override { return {qr_Project_Page1, lb_PageNr}; }
    TReportPageRef Contents() override { return {qr_Project_Page2, lb_PageNr_LastPage}; }
    void PrepareContents() override;
};

/*
 * Builds the cover and the contents page of a project report once and refills them from the
 * project data whenever their OnDblClick handlers run. Each handler calls a filling method and
 * then a footer method, and the print option Contents decides which of the two cover methods has
 * the last word on the footer. The contents page is a single object used for as many sheets as
 * needed: every fill takes the next titles out of the shared composite report list.
 */
#include "reports/Project/FReportProject_PDF.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectData.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"

#include <algorithm>

namespace {

constexpr int kCoverRemarkLines = 8;
// Each title is followed by an empty line, so 28 titles take 56 lines of the memo.
constexpr int kContentsTitlesPerPage = 28;

// An empty value yields an empty text, so that no caption stands alone on the cover without its
// date or number.
std::string Joined(const char *key, const std::string &value)
{
    return value.empty() ? std::string() : GetLngText(key) + " " + value;
}

} // namespace

// Creates every control at its fixed place; texts follow in the handlers. The logo and the project
// picture start hidden and are loaded each time the cover is filled.
Tform_ReportProject_PDF::Tform_ReportProject_PDF(TComponent *owner) : TReportFrame(owner)
{
    Name = "form_ReportProject_PDF";
    qr_Project_Page1 = Page("qr_Project_Page1");
    PrintArea_P1 = PrintArea(qr_Project_Page1, "PrintArea_P1");
    Header_P1 = Band(PrintArea_P1, "Header_P1", 0, 70);
    image_Logo = Picture(Header_P1, "image_Logo", 0, 0, 840, 60, true);
    image_Logo->Visible = false;
    Band_Data = Band(PrintArea_P1, "Band_Data", 70, 1128);
    lb_Company = Label(Band_Data, "lb_Company", 578, 9, 245, 30, 13);
    lb_Company->WordWrap = true;
    lb_Street = Label(Band_Data, "lb_Street", 578, 40, 245, 20, 13);
    lb_ZIPCode_City = Label(Band_Data, "lb_ZIPCode_City", 578, 59, 245, 20, 13);
    lb_Remark4 = Label(Band_Data, "lb_Remark4", 578, 78, 245, 20, 13);
    lb_ReviserName1 = Label(Band_Data, "lb_ReviserName1", 578, 112, 245, 20, 13);
    lb_Remark1 = Label(Band_Data, "lb_Remark1", 578, 131, 245, 20, 13);
    lb_Remark2 = Label(Band_Data, "lb_Remark2", 578, 150, 245, 20, 13);
    lb_Remark3 = Label(Band_Data, "lb_Remark3", 578, 169, 245, 20, 13);
    lb_Date = Label(Band_Data, "lb_Date", 578, 202, 245, 20, 13);
    lb_AccountNo1 = Label(Band_Data, "lb_AccountNo1", 578, 221, 245, 20, 13);
    lb_Text1 = Label(Band_Data, "lb_Text1", 66, 283, 760, 35, 29, true);
    lb_Norm_RS = Label(Band_Data, "lb_Norm_RS", 66, 317, 760, 23, 17, true);
    lb_Project = Label(Band_Data, "lb_Project", 66, 376, 760, 20, 16, true);
    lb_Comm1 = Label(Band_Data, "lb_Comm1", 66, 395, 760, 20, 16);
    lb_Comm2 = Label(Band_Data, "lb_Comm2", 66, 414, 760, 20, 16);
    memo_Anm = Memo(Band_Data, "memo_Anm", 66, 449, 760, 167, 16);
    memo_Anm->WordWrap = true;
    image_Project = Picture(Band_Data, "image_Project", 66, 670, 353, 270, true);
    image_Project->Visible = false;
    lb_Text5 = Label(Band_Data, "lb_Text5", 66, 987, 760, 20, 16);
    lb_ReviserName2 = Label(Band_Data, "lb_ReviserName2", 66, 1080, 760, 20, 16);
    // Footer creates the band with its logos, text and page number together. The parts are copied
    // into members because the handlers and Cover use them one by one.
    const TFooter f1 =
        Footer(PrintArea_P1, "P1", "QRImage_LogoMaker1", "QRImage_LogoAssoc1", "lb_Footer1", "lb_PageNr");
    Footer_P1 = f1.Band;
    QRImage_LogoMaker1 = f1.Maker;
    QRImage_LogoAssoc1 = f1.Association;
    lb_Footer1 = f1.Text;
    lb_PageNr = f1.PageNr;
    SetControlTagFlags(Header_P1, kTagBottomLine, true);

    qr_Project_Page2 = Page("qr_Project_Page2");
    PrintArea_P2 = PrintArea(qr_Project_Page2, "PrintArea_P2");
    QRBand2 = Band(PrintArea_P2, "QRBand2", 0, 35);
    lb_Header2 = Label(QRBand2, "lb_Header2", 10, 5, 822, 20, 13);
    SetControlTagFlags(lb_Header2, kTagBottomLine, true);
    QRBand1 = Band(PrintArea_P2, "QRBand1", 35, 1128);
    lb_Contents = Label(QRBand1, "lb_Contents", 10, 19, 700, 23, 17, true);
    memo_Content = Memo(QRBand1, "memo_Content", 10, 55, 707, 1057, 16);
    memo_ContPage = Memo(QRBand1, "memo_ContPage", 730, 55, 46, 1057, 16, true);
    const TFooter f2 = Footer(PrintArea_P2, "P2", "QRImage_LogoMaker1_LastPage", "QRImage_LogoAssoc1_LastPage",
                              "lb_Footer2_LastPage", "lb_PageNr_LastPage");
    Footer_P2 = f2.Band;
    QRImage_LogoMaker1_LastPage = f2.Maker;
    QRImage_LogoAssoc1_LastPage = f2.Association;
    lb_Footer2_LastPage = f2.Text;
    lb_PageNr_LastPage = f2.PageNr;

    // The order matters: with contents on, the first call hides the logos and the second then
    // applies the logo choice.
    qr_Project_Page1->OnDblClick = [this](TObject *) {
        qr_Project_Page1BeforePrint();
        PageFooterBand1BeforePrint();
    };
    qr_Project_Page2->OnDblClick = [this](TObject *) {
        qr_Project_Page2BeforePrint();
        SummaryBand1BeforePrint();
    };
}

// The registry holds a plain pointer, which would dangle once this form is gone. The test keeps a
// form that is not the registered one from removing another's entry.
Tform_ReportProject_PDF::~Tform_ReportProject_PDF()
{
    if (RegisteredProjectReport() == this)
        RegisterProjectReport(nullptr);
}

// Expects PageFooterBand1BeforePrint to follow. Without a contents page the footer is finished
// here, and that call then adds nothing to the cover.
void Tform_ReportProject_PDF::qr_Project_Page1BeforePrint()
{
    const bool contents = ProjectPrintOptions().Contents;
    if (contents) {
        QRImage_LogoMaker1->Visible = false;
        QRImage_LogoAssoc1->Visible = false;
        lb_Footer1->Visible = false;
    } else {
        ApplyLogoChoice(QRImage_LogoMaker1, QRImage_LogoAssoc1);
        lb_Footer1->Visible = true;
        lb_Footer1->Caption = ReportFooterText();
    }
    lb_Company->Caption = ProjectText("COMPANY");
    lb_Street->Caption = ProjectText("STREET");
    lb_ZIPCode_City->Caption = ProjectText("ZIP") + " " + ProjectText("LOCATION");
    lb_Remark4->Caption = ProjectText("REMARK4");
    lb_ReviserName1->Caption = ProjectText("AUTHOR");
    lb_Remark1->Caption = ProjectText("REMARK1");
    lb_Remark2->Caption = ProjectText("REMARK2");
    lb_Remark3->Caption = ProjectText("REMARK3");
    lb_Date->Caption = Joined("RepDate", ProjectText("DATE"));
    lb_AccountNo1->Caption = Joined("RepAccountNo", ProjectText("ORDER"));
    lb_Text1->Caption = GetLngText("Schalltechnische_Untersuchung");
    // The project cover names no single standard, so this line is left blank.
    lb_Norm_RS->Caption = " ";
    lb_Project->Caption = ProjectText("NAME");
    lb_Comm1->Caption = ProjectText("COMM1");
    lb_Comm2->Caption = ProjectText("COMM2");
    std::vector<std::string> remarks;
    if (CurrentProjectData) {
        remarks = CurrentProjectData->RemarkLines();
        // Taking the minimum means that resize can only shorten: 12 remark lines become 8, while 3
        // stay 3. Without project data the list is empty.
        remarks.resize(std::min(remarks.size(), size_t(kCoverRemarkLines)));
    }
    SetReportLines(memo_Anm->Lines, remarks);
    // Without a location the whole line is dropped, the date included, since the sentence needs
    // its place name.
    const std::string location = ProjectText("LOCATION");
    lb_Text5->Caption =
        location.empty() ? std::string() : GetLngText("Aufgestellt") + " " + location + ", " + ProjectText("DATE");
    lb_ReviserName2->Caption = ProjectText("AUTHOR");
    LoadProjectPicture(image_Project, ProjectText("IMAGE"), false);
    LoadLogo(image_Logo, ProjectText("LOGO"));
}

// The header text of the contents page is set in either case. The rest concerns the cover's footer
// and applies when a contents page is printed.
void Tform_ReportProject_PDF::PageFooterBand1BeforePrint()
{
    lb_Header2->Caption = ReportHeaderText();
    if (!ProjectPrintOptions().Contents)
        return;
    lb_PageNr->Visible = true;
    ApplyLogoChoice(QRImage_LogoMaker1, QRImage_LogoAssoc1);
    lb_Footer1->Caption = ReportFooterText();
}

// Writes the heading and empties both columns. It leaves the titles in the composite report alone;
// those are used up as the page is filled.
void Tform_ReportProject_PDF::PrepareContents()
{
    lb_Contents->Caption = GetLngText("Rep_Content");
    memo_Content->Clear();
    memo_ContPage->Clear();
}

// Call it once per contents sheet, in order. With 60 titled pages the calls list 28, 28 and 4. The
// titles are erased from the shared list on the way, so a second listing needs the list to be
// built anew.
void Tform_ReportProject_PDF::qr_Project_Page2BeforePrint()
{
    // Titles are measured with the memo's own font, size and width, the width scaled by kScaleX.
    // Changing the memo's layout therefore changes the cut as well.
    const TPdfFont font = SelectPdfFont(memo_Content->Font->Name(), memo_Content->Font->Style().Contains(fsBold));
    const float size = float(PdfFontSize(memo_Content->Font->Size()));
    const float width = float(memo_Content->Width()) * kScaleX;
    int taken = 0;
    std::vector<std::string> titles, numbers;
    for (PageData_t &entry : GetCompositeReport()) {
        if (taken == kContentsTitlesPerPage)
            break;
        // Pages without a title are not listed and do not count towards the 28. Entries taken by
        // an earlier call look the same, which is how the next call finds its start.
        if (entry.Title.empty())
            continue;
        ++taken;
        // A long title is cut so that it never runs into the page numbers.
        titles.insert(titles.end(), {ClipPdfText(entry.Title, font, size, width), ""});
        // The same empty line as in the title column keeps each number level with its title.
        numbers.insert(numbers.end(), {std::to_string(entry.PageNumber), ""});
        // Marks the entry as listed; without this every sheet would repeat the first 28 titles.
        entry.Title.clear();
    }
    SetReportLines(memo_Content->Lines, titles);
    SetReportLines(memo_ContPage->Lines, numbers);
}

// Completes the footer of the contents page, and leaves it untouched when no contents are wanted.
void Tform_ReportProject_PDF::SummaryBand1BeforePrint()
{
    if (!ProjectPrintOptions().Contents)
        return;
    ApplyLogoChoice(QRImage_LogoMaker1_LastPage, QRImage_LogoAssoc1_LastPage);
    lb_Footer2_LastPage->Caption = ReportFooterText();
}

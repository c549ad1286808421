#include "SrcBA/MainWindowControl.h"
#include "reports/Shared/ElementReportForm.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UProjectData.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"

namespace {

constexpr int kCoverRemarkLines = 8;

std::string Joined(const char *key, const std::string &value)
{
    return value.empty() ? std::string() : GetLngText(key) + " " + value;
}

} // namespace

std::string ItemText(const TDataItems &items, const std::string &key)
{
    const TDataItem *row = FindDataItem(items, key);
    if (!row)
        return {};
    if (const std::string *s = ItemString(*row))
        return *s;
    return TDataIO::ValueToText(*row);
}

std::vector<std::string> DescriptionLines(const std::string &text)
{
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ')
        --b;
    std::vector<std::string> lines;
    if (a < b)
        for (std::string_view line : SplitLines(std::string_view(text).substr(a, b - a)))
            lines.emplace_back(line);
    return lines;
}

int DescriptionBlock(const std::string &description, int emptyLines, std::vector<std::string> &text, bool blankLine)
{
    if (description.empty())
        return 0;
    text.push_back(GetLngText("DESCRIPTION"));
    if (blankLine)
        text.emplace_back(" ");
    for (std::string &line : DescriptionLines(description))
        text.push_back(std::move(line));
    text.insert(text.end(), size_t(emptyLines), std::string());
    return 2;
}

int EndRemarkText(const TDataItems &items, int blocks, std::vector<std::string> &text, bool &plan)
{
    plan = !ItemText(items, "IMG_PATH").empty();
    if (plan)
        ++blocks;
    if (blocks == 0)
        text.clear();
    return blocks;
}

std::string ReportNumber(long double value, int digits) { return FormatFixed(value, 7, digits); }

QImage MainWindowPicture(const char *name)
{
    auto *image = MainWindowControl<TImage>(name);
    return image ? image->Picture->Image() : QImage();
}

TElementReportForm::TElementReportForm(TComponent *owner, std::vector<TTreeElement *> &queue, int &index)
    : TReportFrame(owner), FQueue(queue), FIndex(index)
{}

int TElementReportForm::RemarkLines(TTreeElement *element, std::vector<std::string> &lines, bool &plan)
{
    TakeElement(element);
    FTaken = element;
    return WrappedRemarks(lines, plan);
}

int TElementReportForm::WrappedRemarks(std::vector<std::string> &lines, bool &plan) const
{
    std::vector<std::string> text;
    const int blocks = RemarkText(text, plan);
    lines.clear();
    for (const std::string &line : text) {
        if (line.empty()) {
            lines.emplace_back();
            continue;
        }
        for (std::string &part : TReportFrame::RemarkLines(line))
            lines.push_back(std::move(part));
    }
    return blocks;
}

void TElementReportForm::MakeRemarks(const std::string &prefix, const std::string &page)
{
    MakeRemarkPages(prefix, page);
    Remark.Page->OnDblClick = [this](TObject *) {
        TakeCurrent();
        bool plan = false;
        std::vector<std::string> lines;
        WrappedRemarks(lines, plan);
        FillRemarksPage(ElementName(), lines, plan, PlanPath());
    };
    Remark.PageContinued->OnDblClick = [this](TObject *) { FillRemarksContinued(); };
}

void TElementReportForm::TakeCurrent()
{
    const PageData_t *entry = CurrentReportPage;
    TTreeElement *element = entry ? entry->Element : nullptr;
    if (!element && FIndex >= 0 && size_t(FIndex) < FQueue.size())
        element = FQueue[size_t(FIndex)];
    if (!element)
        return;
    if (element != FTaken || (entry && entry->FirstOfElement)) {
        TakeElement(element);
        FTaken = element;
        for (size_t i = 0; i < FQueue.size(); ++i)
            if (FQueue[i] == element)
                FIndex = int(i) + 1;
    }
}

void TElementReportForm::MakeCover(const std::string &pageName, const std::string &normName, const TCoverLayout &c)
{
    TCoverPage &p = CoverPage;
    p.Page = Page(pageName);
    p.Area = PrintArea(p.Page, "PrintArea_P1");
    p.Header = Band(p.Area, "Header_P1", 0, 70);
    p.lb_Header1 = Label(p.Header, "lb_Header1", 10, 5, 822, 20, c.Header);
    p.image_Logo = Picture(p.Header, "image_Logo", 0, 0, 840, 60, true);
    p.image_Logo->Visible = false;
    TPanel *b = p.Body = Band(p.Area, "DetailBand1", 70, c.BodyHeight);
    p.lb_RM_Text_1 = Label(b, "lb_RM_Text_1", 66, c.Title1Top, 757, c.Title1Height, c.Title1, true);
    p.lb_RM_Text_1->WordWrap = true;
    p.lb_RM_Text_2 = Label(b, "lb_RM_Text_2", 66, 90, 510, 23, c.Title2, true);
    p.lb_RM_Text_3 = Label(b, "lb_RM_Text_3", 66, 120, 510, 121, c.Title3);
    p.lb_RM_Text_3->WordWrap = true;
    p.lb_Company = Label(b, "lb_Company", 578, 9, 245, 30, c.Address);
    p.lb_Company->WordWrap = true;
    p.lb_Street = Label(b, "lb_Street", 578, 40, 245, 20, c.Address);
    p.lb_ZIPCode_City = Label(b, "lb_ZIPCode_City", 578, 59, 245, 20, c.Address);
    p.lb_Remark4 = Label(b, "lb_Remark4", 578, 78, 245, 20, c.Address);
    p.lb_ReviserName1 = Label(b, "lb_ReviserName1", 578, 112, 245, 20, c.Address);
    p.lb_Remark1 = Label(b, "lb_Remark1", 578, 131, 245, 20, c.Address);
    p.lb_Remark2 = Label(b, "lb_Remark2", 578, 150, 245, 20, c.Address);
    p.lb_Remark3 = Label(b, "lb_Remark3", 578, 169, 245, 20, c.Address);
    p.lb_Date = Label(b, "lb_Date", 578, 202, 245, 20, c.Address);
    p.lb_AccountNo1 = Label(b, "lb_AccountNo1", 578, 221, 245, 20, c.Address);
    p.lb_Text1 = Label(b, "lb_Text1", 66, c.TitleTop, 760, 35, c.Title, true);
    p.lb_Norm = Label(b, normName, 66, 317, c.StandardWidth, c.StandardHeight, c.Standard, c.StandardBold);
    p.lb_Norm->WordWrap = true;
    p.lb_Project = Label(b, "lb_Project", 66, c.ProjectTop, 760, 20, c.Body, true);
    p.lb_Comm1 = Label(b, "lb_Comm1", 66, c.ProjectTop + 19, 760, 20, c.Body);
    p.lb_Comm2 = Label(b, "lb_Comm2", 66, c.ProjectTop + 38, 760, 20, c.Body);
    p.lb_Name = Label(b, "lb_Name", 66, c.NameTop, 760, 20, c.Body, true);
    p.memo_Anm = Memo(b, "memo_Anm", 66, 490, 760, 167, c.Body);
    p.memo_Anm->WordWrap = true;
    p.image_Project = Picture(b, "image_Project", 66, 670, 353, 270, true);
    p.image_Project->Visible = false;
    p.lb_Text5 = Label(b, "lb_Text5", 66, 987, 760, 20, c.Body);
    p.lb_ReviserName2 = Label(b, "lb_ReviserName2", 66, 1080, 760, 20, c.Body);
    p.Footer = Footer(p.Area, "P1", "QRImage_LogoMaker1", "QRImage_LogoAssoc1", "lb_Footer1", "lb_PageNr_P1");
    p.PageNr = p.Footer.PageNr;
    p.Page->OnDblClick = [this](TObject *) {
        TakeCurrent();
        FillCover(CoverStandardText());
    };
}

void TElementReportForm::FillCover(const std::string &standardText)
{
    TCoverPage &p = CoverPage;
    ApplyLogoChoice(p.Footer.Maker, p.Footer.Association);
    p.Footer.Text->Caption = ReportFooterText();
    const bool project = ReportKind == kReportKindProject;
    SetControlTagFlags(p.Header, kTagBottomLine, !project);
    SetControlTagFlags(p.lb_Header1, kTagBottomLine, project);
    for (TLabel *l :
         {p.lb_Header1,      p.lb_RM_Text_1,  p.lb_RM_Text_2,    p.lb_RM_Text_3,   p.lb_Company, p.lb_Street,
          p.lb_ZIPCode_City, p.lb_Remark4,    p.lb_ReviserName1, p.lb_Remark1,     p.lb_Remark2, p.lb_Remark3,
          p.lb_Date,         p.lb_AccountNo1, p.lb_Text1,        p.lb_Norm,        p.lb_Project, p.lb_Comm1,
          p.lb_Comm2,        p.lb_Name,       p.lb_Text5,        p.lb_ReviserName2})
        l->Caption = "";
    p.memo_Anm->Clear();
    p.image_Project->Visible = false;
    p.image_Logo->Visible = false;
    if (project) {
        p.lb_Header1->Caption = FittedCaption(p.lb_Header1, ReportHeaderText());
        p.lb_RM_Text_1->Caption = standardText;
        p.lb_RM_Text_2->Caption = FittedCaption(p.lb_RM_Text_2, ProjectText("NAME"));
        p.lb_RM_Text_3->Caption = FittedCaption(p.lb_RM_Text_3, ElementName());
        return;
    }
    p.lb_Company->Caption = ProjectText("COMPANY");
    p.lb_Street->Caption = ProjectText("STREET");
    p.lb_ZIPCode_City->Caption = ProjectText("ZIP") + " " + ProjectText("LOCATION");
    p.lb_Remark4->Caption = ProjectText("REMARK4");
    p.lb_ReviserName1->Caption = ProjectText("AUTHOR");
    p.lb_Remark1->Caption = ProjectText("REMARK1");
    p.lb_Remark2->Caption = ProjectText("REMARK2");
    p.lb_Remark3->Caption = ProjectText("REMARK3");
    p.lb_Date->Caption = Joined("RepDate", ProjectText("DATE"));
    p.lb_AccountNo1->Caption = Joined("RepAccountNo", ProjectText("ORDER"));
    p.lb_Text1->Caption = GetLngText("Schalltechnische_Untersuchung");
    p.lb_Norm->Caption = standardText;
    p.lb_Project->Caption = ProjectText("NAME");
    p.lb_Comm1->Caption = ProjectText("COMM1");
    p.lb_Comm2->Caption = ProjectText("COMM2");
    p.lb_Name->Caption = ElementName();
    if (CurrentProjectData) {
        const std::vector<std::string> remarks = CurrentProjectData->RemarkLines();
        p.memo_Anm->Lines->BeginUpdate();
        for (size_t i = 0; i < remarks.size() && i < size_t(kCoverRemarkLines); ++i)
            p.memo_Anm->Lines->Add(remarks[i]);
        p.memo_Anm->Lines->EndUpdate();
    }
    const std::string location = ProjectText("LOCATION");
    p.lb_Text5->Caption =
        location.empty() ? std::string() : GetLngText("Aufgestellt") + " " + location + ", " + ProjectText("DATE");
    p.lb_ReviserName2->Caption = ProjectText("AUTHOR");
    // Texts typed in the project dialog keep to their places.
    for (TLabel *l :
         {p.lb_Company, p.lb_Street, p.lb_ZIPCode_City, p.lb_Remark4, p.lb_ReviserName1, p.lb_Remark1, p.lb_Remark2,
          p.lb_Remark3, p.lb_Date, p.lb_AccountNo1, p.lb_Project, p.lb_Comm1, p.lb_Comm2, p.lb_Name})
        l->Caption = FittedCaption(l, l->Caption);
    p.image_Project->Left = int(66 * PageScale);
    p.image_Project->Top = int(670 * PageScale);
    LoadProjectPicture(p.image_Project, ProjectText("IMAGE"), true);
    LoadLogo(p.image_Logo, ProjectText("LOGO"));
}

TElementReportForm::TDataPage TElementReportForm::MakeDataPage(const std::string &pageName, const std::string &suffix)
{
    TDataPage d;
    d.Page = Page(pageName);
    d.Area = PrintArea(d.Page, "PrintArea_" + suffix);
    d.Header = Band(d.Area, "Header_" + suffix, 0, 35);
    d.HeaderText = Label(d.Header, "lb_Header" + suffix.substr(1), 10, 5, 822, 20, 13);
    SetControlTagFlags(d.HeaderText, kTagBottomLine, true);
    d.Footer = Footer(d.Area, suffix, "QRImage_LogoMaker" + suffix.substr(1), "QRImage_LogoAssoc" + suffix.substr(1),
                      "lb_Footer" + suffix.substr(1), "lb_PageNr_" + suffix);
    return d;
}

void TElementReportForm::FillDataFrame(TDataPage &d)
{
    d.HeaderText->Caption = FittedCaption(d.HeaderText, ReportHeaderText());
    ApplyLogoChoice(d.Footer.Maker, d.Footer.Association);
    d.Footer.Text->Caption = ReportFooterText();
}

void TElementReportForm::StackBands(const std::vector<TPanel *> &bands, int top)
{
    for (TPanel *band : bands) {
        band->Top = top;
        if (band->Visible())
            top += band->Height();
    }
}

TShape *TElementReportForm::Cell(TPanel *band, int l, int t, int w, int h, TColor fill, bool outline)
{
    TShape *s = Create<TShape>("", band, l, t, w, h);
    s->Brush->Color = fill;
    s->Pen->Style = outline ? psSolid : psClear;
    return s;
}

std::pair<TLabel *, TLabel *> TElementReportForm::Symbol(TPanel *band, const std::string &name, int x, int y,
                                                         const std::string &main, const std::string &sub, int px,
                                                         bool bold)
{
    TLabel *m = Label(band, name, x, y, 30, 20, px, bold);
    m->Caption = main;
    // The subscript starts behind the letter as it prints.
    TLabel *s = Label(band, name.empty() ? "" : name + "_sub", x + CaptionWidth(m), y + 4, 60, 16, 11, bold);
    s->Caption = sub;
    return {m, s};
}

int TElementReportForm::CaptionWidth(const TLabel *label)
{
    const TPdfFont font = SelectPdfFont(label->Font->Name(), label->Font->Style().Contains(fsBold));
    const float size = float(PdfFontSize(label->Font->Size()));
    return int(PdfTextWidth(font, size, ToWinAnsi(label->Caption())) / kScaleX) + 1;
}

void TElementReportForm::ChainLabels(std::initializer_list<TLabel *> labels)
{
    int x = -1;
    for (TLabel *l : labels) {
        if (x >= 0)
            l->Left = x;
        x = l->Left() + CaptionWidth(l);
    }
}

TImage *TElementReportForm::FixedPicture(TPanel *band, const std::string &name, int l, int t, int w, int h,
                                         const QImage &picture)
{
    TImage *image = Picture(band, name, l, t, w, h, true);
    image->Picture->SetImage(picture);
    return image;
}

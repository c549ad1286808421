/*
 * Builds the cover, the remarks pages and the footers of report forms from panels, labels, memos
 * and images, and fills them with project data, language texts and pictures. The Make methods
 * place the controls in fixed design coordinates and the Fill methods write into them, so a page
 * has to be made before it is filled. Remark text is wrapped to the memo's width first; the
 * remarks page then takes the first lines and the continuation page the next ones, with
 * NextRemarkLine carrying the position between them. Texts are measured with the PDF font, so what
 * is cut or wrapped here matches the printed width.
 */
#include "SrcBA/MainWindowControl.h"
#include "reports/Shared/ReportFrame.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/ReportPictures.h"
#include "SrcBA/UProjectData.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"

#include <QImage>

#include <algorithm>

// Gives an empty text when no project is loaded, so the callers here need no check of their own
// before they build captions.
std::string ProjectText(const char *key)
{
    return CurrentProjectData ? CurrentProjectData->GetText(key) : std::string();
}

namespace {

// The most project remark lines a single report's cover takes; FillCoverPage drops the lines after
// them.
constexpr int kCoverRemarkLines = 8;

// A caption word with its value after one blank. An empty value drops the word too, so no lone
// "date" heading is left on the cover.
std::string Joined(const char *key, const std::string &value)
{
    return value.empty() ? std::string() : GetLngText(key) + " " + value;
}

// The file is read on the first call and the picture kept for the life of the program. If it can't
// be read, QImage is a null image, and that is kept as well.
const QImage &AssociationLogo()
{
    static const QImage logo(QString::fromStdString(ProgramFile("Images/AssociationLogo.png")));
    return logo;
}

} // namespace

void SetReportLines(TStringList *memo, const std::vector<std::string> &lines)
{
    // Equal lines leave the memo untouched, so filling a page again with the same text causes no
    // rebuild.
    if (memo->Lines() == lines)
        return;
    memo->BeginUpdate();
    memo->Clear();
    for (const std::string &line : lines)
        memo->Add(line);
    memo->EndUpdate();
}

// Shortens a text that is too wide by clipping the names in it first, so the words around them
// survive as long as possible. Names should come longest first: a short name that is part of a
// longer one would otherwise be cut out of the middle of it.
std::string FittedNames(const TControl *label, const std::string &text, const std::vector<std::string> &names)
{
    const TPdfFont font = SelectPdfFont(label->Font->Name(), label->Font->Style().Contains(fsBold));
    const float size = float(PdfFontSize(label->Font->Size())), width = float(label->Width()) * kScaleX;
    if (PdfTextWidthUtf8(font, size, text) <= width)
        return text;
    // What the text holds around the names, and the share of the rest each name gets.
    std::string rest = text;
    std::vector<std::string> present;
    // An empty name would be "found" at position 0 and take a share, so it is skipped. A found
    // name is erased from the rest, so a later name can't match inside it; only its first
    // occurrence counts.
    for (const std::string &name : names)
        if (const size_t at = name.empty() ? std::string::npos : rest.find(name); at != std::string::npos) {
            rest.erase(at, name.size());
            present.push_back(name);
        }
    if (present.empty())
        return text;
    // The room left beside the other words is split evenly. With a width of 200, 80 for the rest
    // and two names, each name may take 60; a shorter name does not pass its spare room on.
    const float share = (width - PdfTextWidthUtf8(font, size, rest)) / float(present.size());
    std::string out = text;
    // The share is negative when the surrounding words alone are too wide; it is then taken as 0,
    // and the final clip below cuts the whole text to the label.
    for (const std::string &name : present)
        if (const size_t at = out.find(name); at != std::string::npos)
            out.replace(at, name.size(), ClipPdfText(name, font, size, std::max(share, 0.0f)));
    return ClipPdfText(out, font, size, width);
}

// Cuts a text to what its label can show: to one line's width without word wrap, to the number of
// lines that fit the height with it. A text that fits is returned unchanged for a wrapping label,
// without added line breaks.
std::string FittedCaption(const TLabel *label, const std::string &text)
{
    const TPdfFont font = SelectPdfFont(label->Font->Name(), label->Font->Style().Contains(fsBold));
    const float size = float(PdfFontSize(label->Font->Size())), width = float(label->Width()) * kScaleX;
    if (!label->WordWrap())
        return ClipPdfText(text, font, size, width);
    const std::vector<std::string> lines = WrapPdfText(text, font, size, width);
    // Whole lines only, but at least one, so a label lower than its line pitch still shows text
    // and fit - 1 below stays a valid index.
    const size_t fit = size_t(std::max(1, label->Height() / LinePitch(label->Font->Size())));
    if (lines.size() <= fit)
        return text;
    std::string out;
    for (size_t i = 0; i + 1 < fit; ++i)
        out += lines[i] + "\n";
    return out + ClipPdfText(lines[fit - 1] + " " + lines[fit], font, size, width);
}

// Turns the pixel heights of the layout into font points, 72 points to 96 pixels. Sizes outside
// the table are calculated: 14, used by the remarks memos, gives (1008 + 48) / 96 = 11.
int ReportFontPoints(int pixels)
{
    static const struct {
        int Pixels, Points;
    } kMap[] = {{11, 8}, {12, 9}, {13, 10}, {15, 11}, {16, 12}, {17, 13}, {29, 22}};
    for (const auto &m : kMap)
        if (m.Pixels == pixels)
            return m.Points;
    return (pixels * 72 + 48) / 96; // nearest, halves away from zero
}

TReportFrame::TReportFrame(TComponent *owner) : TForm(owner) {}

// Header band (35) and body (1167) end at 1202, where Footer places its band; a change to one
// height has to be made up in the other. The continuation page repeats the frame with "_A" in its
// control names and gives the memo nearly the whole body, as it has neither project lines nor
// plan.
void TReportFrame::MakeRemarkPages(const std::string &prefix, const std::string &page)
{
    TRemarkPages &r = Remark;
    auto header = [&](TPanel *area, const std::string &suffix) {
        TPanel *band = Band(area, "Header_P2" + suffix, 0, 35);
        TLabel *label = Label(band, "lb_Header2" + suffix, 10, 5, 822, 20, 13);
        SetControlTagFlags(label, kTagBottomLine, true);
        return label;
    };
    r.Page = Page(prefix + page);
    TPanel *area = PrintArea(r.Page, "PrintArea_P2");
    r.Header = header(area, "");
    TPanel *body = Band(area, "Band_P2", 35, 1167);
    r.Project = Label(body, "lb_Page2_Project", 10, 5, 822, 20, 16, true);
    r.Situation = Label(body, "lb_Page2_Situation", 10, 30, 822, 20, 13);
    r.Plan = Picture(body, "image_Plan", 10, 55, 822, 500, true);
    // substr(3) drops the leading "qr_": "qr_HTW_" gives "memo_HTW_Page2_Remarks". A prefix
    // shorter than three characters would throw here. The memo's name keeps "Page2" whatever
    // `page` is.
    r.Memo = Memo(body, "memo_" + prefix.substr(3) + "Page2_Remarks", 10, RemarkMemoTopWithPlan, 822,
                  RemarkMemoHeightWithPlan, 14);
    const TFooter f = Footer(area, "P2", "QRImage_LogoMaker2", "QRImage_LogoAssoc2", "lb_Footer2", "lb_PageNr_P2");
    r.Maker = f.Maker, r.Association = f.Association, r.Footer = f.Text, r.PageNr = f.PageNr;

    r.PageContinued = Page(prefix + page + "_A");
    TPanel *areaA = PrintArea(r.PageContinued, "PrintArea_P2_A");
    r.HeaderContinued = header(areaA, "_A");
    TPanel *bodyA = Band(areaA, "Band_P2_A", 35, 1167);
    r.MemoContinued = Memo(bodyA, "memo_" + prefix.substr(3) + "Page2_A_Remarks", 10, 8, 822, 1146, 14);
    const TFooter fa =
        Footer(areaA, "P2_A", "QRImage_LogoMaker2_A", "QRImage_LogoAssoc2_A", "lb_Footer2_A", "lb_PageNr_P2_A");
    r.MakerContinued = fa.Maker, r.AssociationContinued = fa.Association, r.FooterContinued = fa.Text,
    r.PageNrContinued = fa.PageNr;
}

// Wraps with the font and width of the first page's memo. The continuation memo has the same width
// and font size, so the lines suit both pages, and both print them as they are because Memo turns
// word wrap off.
std::vector<std::string> TReportFrame::RemarkLines(const std::string &text) const
{
    TMemo *memo = Remark.Memo;
    const bool bold = memo->Font->Style().Contains(fsBold);
    return WrapPdfText(text, SelectPdfFont(memo->Font->Name(), bold), float(PdfFontSize(memo->Font->Size())),
                       float(memo->Width()) * kScaleX);
}

// Takes lines already wrapped by RemarkLines. Resets NextRemarkLine and stores the full list, so
// it has to run before FillRemarksContinued for the same element.
void TReportFrame::FillRemarksPage(const std::string &elementName, const std::vector<std::string> &lines, bool plan,
                                   const std::string &planPath)
{
    TRemarkPages &r = Remark;
    r.Header->Caption = FittedCaption(r.Header, ReportHeaderText());
    ApplyLogoChoice(r.Maker, r.Association);
    r.Footer->Caption = ReportFooterText();
    r.Project->Caption = FittedCaption(r.Project, ProjectText("NAME"));
    r.Situation->Caption = FittedCaption(r.Situation, elementName);
    // The count follows the `plan` argument, not whether the picture loads. Continuation pages
    // therefore start at the same line even when the plan file is missing or unreadable.
    const size_t take = std::min(lines.size(), size_t(plan ? RemarkLinesWithPlan : RemarkLinesWithoutPlan));
    SetReportLines(r.Memo->Lines, std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(take)));
    NextRemarkLine = int(take);
    r.Plan->Visible = false;
    bool shown = false;
    if (plan && FileExists(planPath)) {
        try {
            r.Plan->Picture->LoadFromFile(planPath);
            // Without a fitted size the plan counts as not shown. The image is stretched, so the
            // width and height set here are the size it prints at.
            if (const auto size = FitPictureIntoBox(r.Plan->Picture->Width(), r.Plan->Picture->Height(), PlanBoxWidth,
                                                    PlanBoxHeight, PageScale)) {
                r.Plan->Width = size->Width;
                r.Plan->Height = size->Height;
                shown = true;
            }
        } catch (const std::exception &) {
            shown = false; // an unreadable plan is left out without a message
        }
    }
    // Drops the plan of an element filled earlier, or one that loaded but got no size.
    if (!shown)
        r.Plan->Picture->Clear();
    r.Plan->Visible = shown;
    // Place and height depend on the picture really shown: without one the memo moves up into the
    // space the plan would have taken.
    r.Memo->Top = int((shown ? RemarkMemoTopWithPlan : RemarkMemoTop) * PageScale);
    r.Memo->Height = int((shown ? RemarkMemoHeightWithPlan : RemarkMemoHeight) * PageScale);
    FRemarkLines = lines;
}

// Prints the next stretch of the stored lines and moves NextRemarkLine on, so one call fills one
// page. If a page took 50 lines, 100 lines with 40 already printed would give 40 to 89, then 90 to
// 99.
void TReportFrame::FillRemarksContinued()
{
    TRemarkPages &r = Remark;
    r.HeaderContinued->Caption = FittedCaption(r.HeaderContinued, ReportHeaderText());
    ApplyLogoChoice(r.MakerContinued, r.AssociationContinued);
    r.FooterContinued->Caption = ReportFooterText();
    // Limiting the start to the list's size keeps the subtraction below from wrapping around; a
    // call past the end prints an empty memo.
    const size_t from = std::min(size_t(NextRemarkLine), FRemarkLines.size());
    const size_t take = std::min(FRemarkLines.size() - from, size_t(RemarkLinesPerPage));
    const auto first = FRemarkLines.begin() + std::ptrdiff_t(from);
    SetReportLines(r.MemoContinued->Lines, std::vector<std::string>(first, first + std::ptrdiff_t(take)));
    NextRemarkLine = int(from + take);
}

// The project's own header text wins; otherwise the header is made from the address. Empty address
// fields keep their separators, so without a project the result is seven blanks, not an empty
// text.
std::string TReportFrame::ReportHeaderText()
{
    const std::string header = ProjectText("REM_HEADER");
    if (!header.empty())
        return header;
    return ProjectText("COMPANY") + "   " + ProjectText("STREET") + "   " + ProjectText("ZIP") + " " +
           ProjectText("LOCATION");
}

std::string TReportFrame::ReportFooterText()
{
    return GetLngText("SONITUS") + "  (V" + VersionToText(ProgramVersion) + ") " + GetLngText("www_Maker_RepFooter");
}

// Both logos sit in the same corner of the footer, so the two conditions have to exclude each
// other: indexes 0 and 1 show the maker's, 2 and above the association's.
void TReportFrame::ApplyLogoChoice(TImage *maker, TImage *association)
{
    maker->Visible = LanguageIndex < 2;
    association->Visible = LanguageIndex > 1;
}

// An empty path or missing file just hides the image, while a file that exists but fails to load
// is reported in a message box. The image is made visible last, after loading and sizing have both
// worked.
void TReportFrame::LoadProjectPicture(TImage *image, const std::string &path, bool scaled)
{
    const double scale = scaled ? PageScale : 1.0;
    if (path.empty() || !FileExists(path)) {
        image->Visible = false;
        return;
    }
    try {
        image->Visible = false;
        image->Picture->LoadFromFile(path);
        image->Width = int(ProjectPictureBoxWidth * scale);
        image->Height = int(ProjectPictureBoxHeight * scale);
        const auto size = FitPictureIntoBox(image->Picture->Width(), image->Picture->Height(), ProjectPictureBoxWidth,
                                            ProjectPictureBoxHeight, scale);
        if (!size)
            return;
        image->Width = size->Width;
        image->Height = size->Height;
        image->Visible = true;
    } catch (const std::exception &) {
        image->Picture->Clear();
        image->Visible = false;
        AppMessageBox("\n\n" + GetLngText("Can_not_load_image") + "\n\n " + path, GetLngText("Load image"),
                      MB_OK | MB_ICONERROR);
    }
}

void TReportFrame::LoadLogo(TImage *image, const std::string &path) { LoadReportLogo(path, image, PageScale); }

// The body starts at 70 and the footer at 1202, so a BodyHeight above 1132 would run into the
// footer; the lowest label ends at 1100. Texts start at 66 on the left, the address block at 578
// on the right.
void TReportFrame::MakeCoverPage(const std::string &pageName, const std::string &normName, const TCoverLayout &c,
                                 const TFooterNames &names)
{
    // Kept because FillCoverPage needs the picture's top again each time it places the project
    // picture.
    FCoverLayout = c;
    TCoverPage &p = CoverPage;
    p.Page = Page(pageName);
    p.Area = PrintArea(p.Page, "PrintArea_P1");
    p.Header = Band(p.Area, "Header_P1", 0, 70);
    p.lb_Header1 = Label(p.Header, "lb_Header1", 10, 5, 822, 20, c.Header);
    // Lies over the header label. FillCoverPage uses one of the two: the label on a title page,
    // the logo on a single report.
    p.image_Logo = Picture(p.Header, "image_Logo", 0, 0, 840, 60, true);
    p.image_Logo->Visible = false;
    TPanel *b = p.Body = Band(p.Area, "DetailBand1", 70, c.BodyHeight);
    p.lb_RM_Text_1 = Label(b, "lb_RM_Text_1", 66, c.Title1Top, 757, c.Title1Height, c.Title1, true);
    p.lb_RM_Text_1->WordWrap = true;
    p.lb_RM_Text_2 = Label(b, "lb_RM_Text_2", 66, c.Title2Top, 510, 23, c.Title2, true);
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
    // Only layouts with a size for it get this label, so FillCoverPage tests the pointer before
    // using it.
    if (c.Variants > 0)
        p.lb_Variants = Label(b, "lb_Variants", 66, c.VariantsTop, 760, 23, c.Variants, true);
    p.lb_Project = Label(b, "lb_Project", 66, c.ProjectTop, 760, 20, c.Body, true);
    p.lb_Comm1 = Label(b, "lb_Comm1", 66, c.ProjectTop + 19, 760, 20, c.Body);
    p.lb_Comm2 = Label(b, "lb_Comm2", 66, c.ProjectTop + 38, 760, 20, c.Body);
    p.lb_Name = Label(b, "lb_Name", 66, c.NameTop, 760, 20, c.Body, true);
    p.memo_Anm = Memo(b, "memo_Anm", 66, c.MemoTop, 760, 167, c.Body);
    p.memo_Anm->WordWrap = true;
    p.image_Project = Picture(b, "image_Project", 66, c.PictureTop, 353, 270, true);
    p.image_Project->Visible = false;
    p.lb_Text5 = Label(b, "lb_Text5", 66, 987, 760, 20, c.Body);
    p.lb_ReviserName2 = Label(b, "lb_ReviserName2", 66, 1080, 760, 20, c.Body);
    p.Footer = Footer(p.Area, "P1", names.Maker, names.Association, names.Text, names.PageNr);
    p.PageNr = p.Footer.PageNr;
}

// Fills the same controls either as a title page or as a single report's cover, depending on
// ReportKind. A title page uses just the header label and the three lb_RM_Text labels, and returns
// before the address block.
void TReportFrame::FillCoverPage(const std::string &standardText, const std::string &projectTitle,
                                 const std::string &name, const std::string &variantsTitle)
{
    TCoverPage &p = CoverPage;
    ApplyLogoChoice(p.Footer.Maker, p.Footer.Association);
    p.Footer.Text->Caption = ReportFooterText();
    const bool project = ReportKind == kReportKindProject;
    // The line under the header belongs to the whole band on a single report and to the label on a
    // title page; setting both flags each time undoes the other kind's choice.
    SetControlTagFlags(p.Header, kTagBottomLine, !project);
    SetControlTagFlags(p.lb_Header1, kTagBottomLine, project);
    // All captions are emptied first, since each kind of cover sets only some of them and would
    // otherwise show texts of an earlier fill.
    for (TLabel *l :
         {p.lb_Header1,      p.lb_RM_Text_1,  p.lb_RM_Text_2,    p.lb_RM_Text_3,   p.lb_Company, p.lb_Street,
          p.lb_ZIPCode_City, p.lb_Remark4,    p.lb_ReviserName1, p.lb_Remark1,     p.lb_Remark2, p.lb_Remark3,
          p.lb_Date,         p.lb_AccountNo1, p.lb_Text1,        p.lb_Norm,        p.lb_Project, p.lb_Comm1,
          p.lb_Comm2,        p.lb_Name,       p.lb_Text5,        p.lb_ReviserName2})
        l->Caption = "";
    if (p.lb_Variants)
        p.lb_Variants->Caption = "";
    // The project's remarks on a single report's address block, none on a title page.
    std::vector<std::string> remarks;
    if (!project && CurrentProjectData) {
        remarks = CurrentProjectData->RemarkLines();
        // The minimum keeps resize from padding a short list with empty lines.
        remarks.resize(std::min(remarks.size(), size_t(kCoverRemarkLines)));
    }
    SetReportLines(p.memo_Anm->Lines, remarks);
    p.image_Project->Visible = false;
    p.image_Logo->Visible = false;
    if (project) {
        p.lb_Header1->Caption = FittedCaption(p.lb_Header1, ReportHeaderText());
        p.lb_RM_Text_1->Caption = projectTitle;
        p.lb_RM_Text_2->Caption = FittedCaption(p.lb_RM_Text_2, ProjectText("NAME"));
        p.lb_RM_Text_3->Caption = FittedCaption(p.lb_RM_Text_3, name);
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
    p.lb_Name->Caption = name;
    if (p.lb_Variants)
        p.lb_Variants->Caption = FittedCaption(p.lb_Variants, variantsTitle);
    const std::string location = ProjectText("LOCATION");
    // Place and date form one line; without a location the whole line is left out, even if the
    // project has a date.
    p.lb_Text5->Caption =
        location.empty() ? std::string() : GetLngText("Aufgestellt") + " " + location + ", " + ProjectText("DATE");
    p.lb_ReviserName2->Caption = ProjectText("AUTHOR");
    // Texts typed in the project dialog keep to their places.
    for (TLabel *l :
         {p.lb_Company, p.lb_Street, p.lb_ZIPCode_City, p.lb_Remark4, p.lb_ReviserName1, p.lb_Remark1, p.lb_Remark2,
          p.lb_Remark3, p.lb_Date, p.lb_AccountNo1, p.lb_Project, p.lb_Comm1, p.lb_Comm2, p.lb_Name})
        l->Caption = FittedCaption(l, l->Caption);
    // LoadProjectPicture sets size and visibility but not the place. The 66 repeats the left edge
    // used in MakeCoverPage and has to change together with it.
    p.image_Project->Left = int(66 * PageScale);
    p.image_Project->Top = int(FCoverLayout.PictureTop * PageScale);
    LoadProjectPicture(p.image_Project, ProjectText("IMAGE"), true);
    LoadLogo(p.image_Logo, ProjectText("LOGO"));
}

// Pages start hidden. The print area at 68, 45 with 839 by 1257 leaves 45 free at the right (952 -
// 907) and at the bottom (1347 - 1302).
TPanel *TReportFrame::Page(const std::string &name)
{
    TPanel *page = Create<TPanel>(name, this, 0, 0, 952, 1347);
    page->Visible = false;
    return page;
}

TPanel *TReportFrame::PrintArea(TPanel *page, const std::string &name)
{
    return Create<TPanel>(name, page, 68, 45, 839, 1257);
}

TPanel *TReportFrame::Band(TPanel *area, const std::string &name, int top, int height)
{
    return Create<TPanel>(name, area, 0, top, 839, height);
}

// `px` is the font height in layout pixels, not points. Labels are made without setting word wrap;
// callers that need several lines turn it on themselves.
TLabel *TReportFrame::Label(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold)
{
    TLabel *label = Create<TLabel>(name, band, l, t, w, h);
    label->Font->Name = "Arial";
    label->Font->Size = ReportFontPoints(px);
    label->Font->Color = clBlack;
    if (bold)
        label->Font->Style = TFontStyles() << fsBold;
    label->Color = clWhite;
    return label;
}

TMemo *TReportFrame::Memo(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold)
{
    TMemo *memo = Create<TMemo>(name, band, l, t, w, h);
    memo->Font->Name = "Arial";
    memo->Font->Size = ReportFontPoints(px);
    if (bold)
        memo->Font->Style = TFontStyles() << fsBold;
    // Remark lines arrive already wrapped; wrapping them again could add lines that the page's
    // line count doesn't know of. The cover's memo turns it back on.
    memo->WordWrap = false;
    return memo;
}

TImage *TReportFrame::Picture(TPanel *band, const std::string &name, int l, int t, int w, int h, bool stretch)
{
    TImage *image = Create<TImage>(name, band, l, t, w, h);
    image->Stretch = stretch;
    return image;
}

// The band ends at 1257, the height of the print area. Both logos are loaded here, and
// ApplyLogoChoice picks the visible one when a page is filled.
TReportFrame::TFooter TReportFrame::Footer(TPanel *area, const std::string &suffix, const std::string &makerName,
                                           const std::string &assocName, const std::string &textName,
                                           const std::string &pageNrName)
{
    TFooter f;
    f.Band = Band(area, "Footer_" + suffix, 1202, 55);
    SetControlTagFlags(f.Band, kTagTopLine, true);
    f.Maker = Picture(f.Band, makerName, 10, 5, 178, 37, true);
    // The maker's logo is copied from the main window's image; without that control the footer's
    // picture stays empty.
    if (auto *logo = MainWindowControl<TImage>("img_Maker_Logo_Bitmap"))
        f.Maker->Picture->Assign(logo->Picture);
    f.Association = Picture(f.Band, assocName, 10, 5, 135, 57, false);
    f.Association->Picture->SetImage(AssociationLogo());
    f.Text = Label(f.Band, textName, 305, 14, 325, 31, 12);
    f.Text->Alignment = taCenter;
    f.Text->WordWrap = true;
    f.PageNr = Label(f.Band, pageNrName, 793, 14, 60, 16, 11);
    return f;
}

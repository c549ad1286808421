/*
 * Builds the cover and the single body page design that the comparison reports share, and fills
 * them with texts. The constructor creates the pages and ties their double-click handlers to the
 * Print methods; a derived form adds its bands, charts and legends through the protected helpers.
 * Print_P1 prepares what holds for the whole report, while Print_P2_BeforePrint and ShowBandTexts
 * work on the body bands, which are reused from page to page. RemarkMemoLines does the wrapping
 * beforehand, so that the page layout can count finished lines.
 */
#include "reports/Comparison/ComparisonReportForm.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/ComparisonFrame.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "reports/Shared/ElementReportForm.h"

#include <algorithm>

namespace {

constexpr TColor kShaded = TColor(0xD8D8D8);
// The type of the band cells, and the smallest a cell's text takes to fit.
constexpr int kCellPixels = 13, kSmallestCellPoints = 8;

} // namespace

std::string ComparisonEvaluation(const std::string &comparison, bool fulfilled)
{
    return GetLngText("Res_Evaluation_DIN") + comparison + LabelColon() +
           (fulfilled ? GetLngText("fulfiled") : GetLngText("notfulfiled") + std::string(ExclamationMark()));
}

// Does nothing without a node or a project tree. OpenForm is read only after the editor has been
// opened, and a window of another type is left as it is.
void OpenComparisonWindowHidden(TProjectNode *folderNode)
{
    if (!folderNode || !FElementeTree)
        return;
    OpenEditorForNode(FElementeTree, folderNode);
    TTreeElement *folder = folderNode->Element();
    if (auto *window = folder ? dynamic_cast<TComparisonFrame *>(folder->OpenForm) : nullptr)
        window->Hide();
}

// Layout is kept as a reference, so the structure passed in has to outlive the form.
TComparisonReportForm::TComparisonReportForm(TComponent *owner, const TComparisonReportLayout &layout)
    : TReportFrame(owner), Layout(layout)
{
    Name = layout.FormName;
    const std::string one = layout.NumberedLogos ? "1" : "";
    MakeCoverPage(layout.CoverName, layout.NormName, layout.Cover,
                  {"QRImage_LogoMaker" + one, "QRImage_LogoAssoc" + one, "lb_Footer2", "lb_PageNr"});
    // An invisible measuring shape, 100 units high by design. Its actual height gives the page
    // scale: at 125 pixels PageScale is 1.25, and a band designed 35 high is printed 43 high, as
    // the fraction is cut off.
    Shape_100x100 = Create<TShape>("Shape_100x100", CoverPage.Body, 0, 0, 100, 100);
    Shape_100x100->Visible = false;
    Shape_100x100->Brush->Color = clWhite;
    PageScale = Shape_100x100->Height() * 0.01;
    // Filling the cover also sets BodyPageIndex back to 0, so this handler has to run before the
    // first body page is drawn, not between body pages.
    CoverPage.Page->OnDblClick = [this](TObject *) {
        Print_P1();
        Print_P1_Footer();
    };

    P2 = Page(layout.BodyName);
    PrintArea_P2 = PrintArea(P2, "PrintArea_P2");
    PrintArea_P2->Tag = int(layout.Tag);
    Header_P2 = Band(PrintArea_P2, "Header_P2", 0, 35);
    lb_Header2 = Label(Header_P2, "lb_Header2", 10, 5, 822, 20, 13);
    SetControlTagFlags(lb_Header2, kTagBottomLine, true);
    BodyFooter =
        TReportFrame::Footer(PrintArea_P2, "P2", "QRImage_LogoMaker" + one + "_LastPage",
                             "QRImage_LogoAssoc" + one + "_LastPage", "lb_Footer2_LastPage", "lb_PageNr_LastPage");
    P2->OnDblClick = [this](TObject *) {
        Print_P2_BeforePrint();
        Print_P2_Footer();
    };
    OnActivate = [this](TObject *) { Hide(); };
}

std::string TComparisonReportForm::CoverTitle() { return GetLngText(Layout.ContentsTitleKey); }

std::string TComparisonReportForm::Title() const
{
    return GetLngText("Compare_FormTitle") + " " + GetLngText(Layout.KindKey);
}

void TComparisonReportForm::Print_P1()
{
    BodyPageIndex = 0;
    // The window is opened before the texts and charts are filled, because the variants come from
    // the comparison window's last display.
    if (ReportKind == kReportKindProject)
        OpenWindowForProject();
    FillCoverPage(GetLngText(Layout.StandardKey), ProjectTitle(), "", VariantsTitle());
    // The body header is filled here once for all body pages; Print_P2_BeforePrint does not touch
    // it.
    lb_Header2->Caption = FittedCaption(lb_Header2, ReportHeaderText());
    FillCharts();
}

void TComparisonReportForm::Print_P1_Footer()
{
    ApplyLogoChoice(CoverPage.Footer.Maker, CoverPage.Footer.Association);
    CoverPage.Footer.Text->Caption = ReportFooterText();
}

void TComparisonReportForm::Print_P2_BeforePrint()
{
    // Each height is computed from the design value, not from the band's present height, so
    // repeated calls do not scale it twice.
    for (auto [band, height] : BandHeights())
        band->Height = int(height * PageScale);
}

void TComparisonReportForm::Print_P2_Footer()
{
    ApplyLogoChoice(BodyFooter.Maker, BodyFooter.Association);
    BodyFooter.Text->Caption = ReportFooterText();
}

// The top of 35 only places the band below the header at first; DrawComparisonBodyPage sets the
// real top and makes the band visible when a page uses it.
TPanel *TComparisonReportForm::ContentBand(const std::string &name, int height)
{
    TPanel *band = Band(PrintArea_P2, name, 35, height);
    band->Visible = false;
    return band;
}

// Sets QR_Memo_Rem, whose font and width RemarkMemoLines reads, so this band has to be created
// before remark lines are asked for.
TPanel *TComparisonReportForm::RemarkBandWithMemo(int height, int l, int t, int w, int h)
{
    TPanel *band = ContentBand("qrb_Element_Anm", height);
    QR_Memo_Rem = Memo(band, "QR_Memo_Rem", l, t, w, h, 13);
    return band;
}

std::vector<std::string> TComparisonReportForm::RemarkMemoLines(const std::vector<std::string> &evaluations,
                                                                const std::string &description) const
{
    std::vector<std::string> text = evaluations;
    for (std::string &line : DescriptionLines(description))
        text.push_back(std::move(line));
    // Because of this line the result is never empty: even a variant without evaluations or
    // description takes up one remark line.
    text.emplace_back(" ");
    const TPdfFont font = SelectPdfFont(QR_Memo_Rem->Font->Name(), QR_Memo_Rem->Font->Style().Contains(fsBold));
    // The memo's width is converted with kScaleX so that it is in the same unit as the PDF text
    // widths it is compared with.
    const float size = float(PdfFontSize(QR_Memo_Rem->Font->Size())), width = float(QR_Memo_Rem->Width()) * kScaleX;
    std::vector<std::string> lines;
    for (const std::string &line : text) {
        std::vector<std::string> parts = WrapPdfText(line, font, size, width);
        // A blank line, or one that wraps to nothing, is kept as it is. Otherwise it would vanish
        // from the line count and the gap between variants would be lost.
        if (parts.empty() || line.find_first_not_of(' ') == std::string::npos)
            parts = {line};
        for (std::string &part : parts)
            lines.push_back(std::move(part));
    }
    return lines;
}

// Prepares the axes and the style of the title; the title's text and the series are left to the
// caller.
TChart *TComparisonReportForm::ComparisonChart(TPanel *band, const std::string &name, int l, int t, int w, int h,
                                               double axisMin, double axisMax, TAlignment titleSide, TColor titleColour)
{
    auto *chart = Create<TChart>(name, band, l, t, w, h);
    TChartModel &m = chart->Model;
    m.LegendVisible = false;
    m.TitleAlignment = titleSide;
    m.TitleBold = true;
    m.TitleColor = titleColour;
    m.BottomAxis.SetMinMax(axisMin, axisMax);
    m.BottomAxis.Increment = 5;
    m.BottomAxis.Title = "[dB]";
    m.LeftAxis.LabelsFromPoints = true;
    m.LeftAxis.Inverted = true;
    m.LeftAxis.Grid = false;
    return chart;
}

void TComparisonReportForm::ShowSpectrumLegend(const std::vector<int> &drawnSpectra,
                                               std::initializer_list<TControl *> c,
                                               std::initializer_list<TControl *> ctr)
{
    // With rows {0, 1, 1} the C entries are shown and the Ctr entries hidden; an empty list hides
    // both. Visibility is set either way, so a refill also takes back entries shown before.
    const auto drawn = [&](int spectrum) {
        return std::find(drawnSpectra.begin(), drawnSpectra.end(), spectrum) != drawnSpectra.end();
    };
    for (TControl *control : c)
        control->Visible = drawn(1);
    for (TControl *control : ctr)
        control->Visible = drawn(2);
}

TLabel *TComparisonReportForm::Fixed(TPanel *band, const std::string &name, int l, int t, int w, int h,
                                     const std::string &text, int px, bool bold)
{
    TLabel *label = Label(band, name, l, t, w, h, px, bold);
    label->Caption = text;
    return label;
}

// Starts hidden, so the caller has to show it, for example by passing it to ShowSpectrumLegend.
TShape *TComparisonReportForm::Swatch(TPanel *band, const std::string &name, int l, int t, TColor colour)
{
    TShape *s = Create<TShape>(name, band, l, t, 7, 11);
    s->Brush->Color = colour;
    s->Pen->Style = psClear;
    s->Visible = false;
    return s;
}

TLabel *TComparisonReportForm::Cell(TPanel *band, const std::string &name, int l, int t, int w, bool bold, bool grey)
{
    TLabel *label = Label(band, name, l, t, w, 20, kCellPixels, bold);
    // The centring is more than looks: ShowBandTexts shrinks the type only of centred labels
    // without word wrap.
    label->Alignment = taCenter;
    if (grey)
        label->Color = kShaded;
    return label;
}

void TComparisonReportForm::ShowBandTexts(const std::map<std::string, std::string> &texts)
{
    for (const auto &[name, text] : texts) {
        // A name without a label is skipped, so a variant may supply more texts than the form has
        // labels.
        const auto it = Labels.find(name);
        if (it == Labels.end())
            continue;
        TLabel *label = it->second;
        if (label->Alignment() == taCenter && !label->WordWrap()) {
            const bool bold = label->Font->Style().Contains(fsBold);
            const float width = float(label->Width()) * kScaleX;
            // Starts from the full cell size each time, so a small type chosen for one variant's
            // long text does not stay for the next.
            int points = ReportFontPoints(kCellPixels);
            // Goes down one point at a time and stops at 8. A text still too wide at that size is
            // cut by FittedCaption, which measures after the new size has been set.
            while (points > kSmallestCellPoints &&
                   PdfTextWidthUtf8(SelectPdfFont(label->Font->Name(), bold), float(PdfFontSize(points)), text) > width)
                --points;
            label->Font->Size = points;
        }
        label->Caption = FittedCaption(label, text);
    }
}

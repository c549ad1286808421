/*
 * Checks the frame that element reports share: how remarks are split over pages with and without a
 * plan picture, what the header and footer say, which logo shows, and how long names are cut to a
 * label's width. The remarks test prints real PDFs through a small report form and reads them
 * back, while the others call the frame's functions directly. The form's text and plan path are
 * set before each run, and the form has to be registered for its folder type while printing.
 */
#include "reports/Shared/ReportFrame.h"

#include "../Support/ReportTestKit.h"
#include "platform/TImage.h"
#include "platform/TMemo.h"
#include "platform/base/Files.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"

#include <QImage>

#include <algorithm>

namespace {

// An element report whose remarks pages come from the shared frame and whose data page
// names its element.
class TFrameElementReport : public TReportFrame, public TElementReport {
public:
    TFrameElementReport() : TReportFrame(nullptr)
    {
        // Creates the pages in Remark, so it has to come before the handlers are attached to them.
        MakeRemarkPages("qr_X_");
        // Fills the page when the event fires, so the element, text and plan are those of that
        // moment and one form can serve several runs.
        Remark.Page->OnDblClick = [this](TObject *) {
            const TTreeElement *e = CurrentReportPage->Element;
            FillRemarksPage(const_cast<TTreeElement *>(e)->GetName(), RemarkLines(Text), !PlanPath.empty(), PlanPath);
        };
        Remark.PageContinued->OnDblClick = [this](TObject *) { FillRemarksContinued(); };
    }
    std::vector<TTreeElement *> &Queue() override { return FQueue; }
    int &QueueIndex() override { return FIndex; }
    TReportPageRef Cover() override { return {}; }
    TReportPageRef Remarks() override { return {Remark.Page, Remark.PageNr}; }
    TReportPageRef RemarksContinued() override { return {Remark.PageContinued, Remark.PageNrContinued}; }
    std::vector<TReportPageRef> DataPages(TTreeElement *) override { return {}; }
    int RemarkLines(TTreeElement *, std::vector<std::string> &lines, bool &plan) override
    {
        // The same split as in the page's handler, so the lines counted are the lines printed. A
        // plan counts as soon as a path is set, even if its file cannot be found.
        lines = TReportFrame::RemarkLines(Text);
        plan = !PlanPath.empty();
        return 1;
    }
    using TReportFrame::RemarkLines;
    std::string Text, PlanPath;

private:
    std::vector<TTreeElement *> FQueue;
    int FIndex = 0;
};

// Each line ends in a line break, the last one too; 0 gives an empty text.
std::string NumberedText(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

TEST_F(ReportKit, RemarksPagesPrintTheLinesTheyCountedWithOrWithoutAPlan)
{
    // Twice as wide as high, a ratio the printed 822 by 411 keeps.
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    ASSERT_TRUE(wide.save(QString::fromStdString(Dir + "/plan.png")));
    TFrameElementReport form;
    RegisterElementReport(NT_FOLDER_HTW, &form);
    AddElement("Wand ü");
    Options(false, false, true);
    const struct {
        int lines;
        std::string plan;
        int pages;
        const char *lastOnFirst;
        std::string planSize; // as pdfimages lists it; "" for no picture
    } cases[] = {
        {100, "", 2, "Zeile 60", ""},
        {50, Dir + "/plan.png", 2, "Zeile 31", "   822   411 "},
        {31, Dir + "/missing.png", 1, "Zeile 31", ""},
    };
    for (const auto &c : cases) {
        form.Text = NumberedText(c.lines);
        form.PlanPath = c.plan;
        const std::string file = Run();
        ASSERT_FALSE(file.empty()) << c.lines;
        // One page comes before the remarks, which therefore start on page 2.
        ASSERT_EQ(PdfPages(file), 1 + c.pages) << c.lines;
        const std::string first = PdfText(file, 2);
        EXPECT_TRUE(InOrder(first, {"Lärmschutz Müller", "Wand ü", "Zeile 1\n", c.lastOnFirst, "Seite 2"})) << c.lines;
        // Skips the six characters of "Zeile " and adds one: "Zeile 60" gives "Zeile 61". The
        // closing line break keeps a short number from matching the start of a longer one.
        const std::string next = "Zeile " + std::to_string(std::atoi(c.lastOnFirst + 6) + 1) + "\n";
        EXPECT_EQ(first.find(next), std::string::npos) << c.lines;
        if (c.pages > 1) {
            EXPECT_TRUE(InOrder(PdfText(file, 3), {next, "Zeile " + std::to_string(c.lines) + "\n", "Seite 3"}))
                << c.lines;
        }
        const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(file)});
        EXPECT_EQ(images.find("   822   "), c.planSize.empty() ? std::string::npos : images.find(c.planSize)) << images;
        // The memo takes its place below a plan only when a picture was really printed; a missing
        // file leaves it at the usual top.
        EXPECT_EQ(form.Remark.Memo->Top(), c.planSize.empty() ? RemarkMemoTop : RemarkMemoTopWithPlan) << c.lines;
    }
    RegisterElementReport(NT_FOLDER_HTW, nullptr);
}

TEST(ReportFrame, HeaderTextIsTheHeaderRemarkOrTheAddress)
{
    auto project = ReadProjectLines(NewProjectLines(), "frame.son");
    ASSERT_TRUE(CurrentProjectData);
    CurrentProjectData->COMPANY = "Firma";
    CurrentProjectData->STREET = "Gasse 1";
    CurrentProjectData->ZIP = "8000";
    CurrentProjectData->LOCATION = "Zürich";
    // Only an empty remark falls back to the address; a single space counts as a header of its
    // own.
    const struct {
        const char *remHeader, *text;
    } cases[] = {{"", "Firma   Gasse 1   8000 Zürich"}, {" ", " "}, {"Eigene Kopfzeile", "Eigene Kopfzeile"}};
    for (const auto &c : cases) {
        CurrentProjectData->REM_HEADER = c.remHeader;
        EXPECT_EQ(TReportFrame::ReportHeaderText(), c.text);
    }
    EXPECT_EQ(TReportFrame::ReportFooterText(),
              GetLngText("SONITUS") + "  (V7.01) " + GetLngText("www_Maker_RepFooter"));
    TForm form(nullptr);
    TImage maker(&form), association(&form);
    // Exactly one logo shows: the maker's for 0 and 1, the association's for 2 and 3.
    for (int language : {0, 1, 2, 3}) {
        LanguageIndex = language;
        TReportFrame::ApplyLogoChoice(&maker, &association);
        EXPECT_EQ(maker.Visible(), language < 2) << language;
        EXPECT_EQ(association.Visible(), language > 1) << language;
    }
    LanguageIndex = 1;
}

// A text with long typed names keeps to its label's width by cutting the names alike; the
// words around them stay, and a text without any of them is left to wrap as it is.
TEST(ReportFrame, FittedNamesCutOnlyTheNamesAndEachAlike)
{
    TForm form(nullptr);
    TLabel label(&form);
    label.Font->Name = "Arial";
    label.Font->Size = 8;
    label.Width = 400;
    // Neither letter occurs in the words around the names, so counting them later measures what is
    // left of each name.
    const std::string a(80, 'q'), b(80, 'n'); // letters of one width
    const std::string fitted = FittedNames(&label, "2) Raum 1 (" + a + ") -> Raum 2 (" + b + ") : gewählt", {a, b});
    const TPdfFont font = SelectPdfFont("Arial", false);
    const float size = float(PdfFontSize(8));
    // The label's 400 units are scaled to PDF units, the measure in which the text width is given.
    EXPECT_LE(PdfTextWidthUtf8(font, size, fitted), 400 * kScaleX) << fitted;
    EXPECT_TRUE(fitted.starts_with("2) Raum 1 (q")) << fitted;
    EXPECT_TRUE(fitted.ends_with("…) : gewählt")) << fitted;
    EXPECT_NE(fitted.find("…) -> Raum 2 (n"), std::string::npos) << fitted;
    const size_t qs = size_t(std::count(fitted.begin(), fitted.end(), 'q')),
                 ns = size_t(std::count(fitted.begin(), fitted.end(), 'n'));
    // Cutting the names away altogether would fit the width too, so a minimum has to remain.
    EXPECT_GT(qs, 10u) << fitted;
    // Larger minus smaller, because an unsigned difference the other way round would wrap.
    EXPECT_LE(std::max(qs, ns) - std::min(qs, ns), 1u) << fitted;
    // The first line is too wide but holds none of the names, the second holds one but fits
    // already; both must come back unchanged.
    const std::string longLine(200, 'y'), shortLine = "2) Raum 1 (" + a.substr(0, 5) + ")";
    EXPECT_EQ(FittedNames(&label, longLine, {a}), longLine);
    EXPECT_EQ(FittedNames(&label, shortLine, {a.substr(0, 5)}), shortLine);
}

} // namespace

/*
 * Pages are drawn into real PDF documents through the library, and the finished bytes are checked.
 * One test renders labels and pictures from a form, writes the file and reads its text and images
 * back with the PDF tools. The other provokes a library error and then makes a new document.
 */
#include "reports/Engine/HaruDocument.h"

#include "../Support/ReportTestKit.h"
#include "platform/base/Files.h"
#include "platform/TImage.h"
#include "reports/Engine/ControlRenderer.h"

#include <QImage>

namespace {

TEST(HaruDocument, SymbolPrintsGreekLettersAndEmptyPicturesNeverReachTheLibrary)
{
    const std::string dir = MakeTestFolder("haru");
    TForm form(nullptr);
    TPanel *band = form.Create<TPanel>("band", &form, 0, 0, 839, 300);
    // In the Symbol font the letters D and r print as Delta and rho; the other captions test
    // characters beyond ASCII.
    const struct {
        const char *font, *caption;
    } labels[] = {{"Symbol", "Dr"}, {"Arial", "Größe Étage"}, {"Courier New", "m² = 5"}};
    int top = 10;
    for (const auto &l : labels) {
        auto *label = form.Create<TLabel>(std::string("l") + l.font, band, 10, top, 400, 20);
        label->Font->Name = l.font;
        label->Font->Size = 12;
        label->Caption = l.caption;
        top += 30;
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Only the width of 8 gives a drawable picture. Adding 5 keeps the number in the control's
    // name from being negative.
    for (int width : {0, -5, 8}) {
        auto *image = form.Create<TImage>("img" + std::to_string(width + 5), band, 10, 200, 8, 8);
        image->Width = width;
        image->Picture->SetImage(picture);
    }
    THaruDocument doc;
    TControlRenderer(doc.AddPage()).DrawBand(band);
    const std::string file = dir + "/page.pdf";
    ASSERT_TRUE(WriteFileAtomic(file, doc.Bytes()));
    EXPECT_TRUE(PdfStructureOk(file));
    const std::string text = PdfText(file);
    // Text extraction may return the Delta as the increment sign or as the Greek letter, so both
    // are accepted.
    EXPECT_TRUE(text.find("∆ρ") != std::string::npos || text.find("Δρ") != std::string::npos) << text;
    EXPECT_TRUE(InOrder(text, {"Größe Étage", "m² = 5"}));
    const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(file)});
    EXPECT_NE(images.find("     8     8  rgb"), std::string::npos) << images;
    RemoveTestFolder(dir);
}

TEST(HaruDocument, ALibraryErrorBecomesAnException)
{
    {
        // The block destroys the failed document before the next one is created, which must work
        // as usual.
        THaruDocument doc;
        // The library refuses a negative font size.
        EXPECT_THROW(doc.AddPage().Text(TPdfFont::Helvetica, -3, 10, 10, "x"), TPdfError);
    }
    THaruDocument next;
    next.AddPage().Text(TPdfFont::Helvetica, 10, 10, 10, "ok");
    EXPECT_EQ(next.Bytes().rfind("%PDF-", 0), 0u);
}

} // namespace

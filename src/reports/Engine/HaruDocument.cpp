/*
 * Draws A4 pages with libharu and hands the finished PDF back as a byte string. A document owns
 * one library handle and one TCanvas, which AddPage points at the newest page. Drawing calls go to
 * the library, whose error callback stores an error in the document; the Check that follows turns
 * it into a TPdfError. Bytes serialises the pages at the end.
 */
#include "reports/Engine/HaruDocument.h"

#include <hpdf.h>

#include <cstdio>

// Red sits in the low byte: 0x0080FF gives R = 255/255 = 1, G = 128/255, about 0.5, and B = 0.
// Bits above the third byte are ignored.
TPdfRgb PdfColor(std::uint32_t c)
{
    return {float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f, float((c >> 16) & 0xFF) / 255.0f};
}

class THaruDocument::TCanvas : public TPdfCanvas {
public:
    explicit TCanvas(THaruDocument &doc) : FDoc(doc) {}
    HPDF_Page Page = nullptr;

    void SetFill(TPdfRgb c) override
    {
        HPDF_Page_SetRGBFill(Page, c.R, c.G, c.B);
        FDoc.Check("fill colour");
    }
    void Text(TPdfFont font, float size, float x, float y, const std::string &winAnsi) override
    {
        // Text may be shown only between BeginText and EndText, and the block is closed before
        // Check can throw.
        HPDF_Page_BeginText(Page);
        HPDF_Page_SetFontAndSize(Page, FDoc.Font(font), size);
        HPDF_Page_TextOut(Page, x, y, winAnsi.c_str());
        HPDF_Page_EndText(Page);
        FDoc.Check("text");
    }
    void Rect(float x, float y, float w, float h, bool fill, bool stroke) override
    {
        // The width comes before the path: libharu refuses to change it once a path has begun.
        HPDF_Page_SetLineWidth(Page, 0.5f);
        HPDF_Page_Rectangle(Page, x, y, w, h);
        if (fill && stroke)
            HPDF_Page_FillStroke(Page);
        else if (fill)
            HPDF_Page_Fill(Page);
        else
            HPDF_Page_Stroke(Page);
        FDoc.Check("rectangle");
    }
    void Line(float x1, float y1, float x2, float y2) override
    {
        HPDF_Page_SetLineWidth(Page, 0.5f);
        HPDF_Page_MoveTo(Page, x1, y1);
        HPDF_Page_LineTo(Page, x2, y2);
        HPDF_Page_Stroke(Page);
        FDoc.Check("line");
    }
    void Image(const std::string &rgb, int w, int h, float x, float y, float wPt, float hPt) override
    {
        // size_t keeps the product from overflowing int. A picture of 210 x 160 needs 100800
        // bytes; a shorter buffer draws nothing.
        if (w <= 0 || h <= 0 || rgb.size() < size_t(w) * size_t(h) * 3)
            return;
        HPDF_Image image = HPDF_LoadRawImageFromMem(FDoc.Handle(), reinterpret_cast<const HPDF_BYTE *>(rgb.data()),
                                                    HPDF_UINT(w), HPDF_UINT(h), HPDF_CS_DEVICE_RGB, 8);
        // A failed load must throw before its null handle reaches DrawImage.
        FDoc.Check("image");
        HPDF_Page_DrawImage(Page, image, x, y, wPt, hPt);
        FDoc.Check("image");
    }

private:
    THaruDocument &FDoc;
};

// The library's callback only records the first error: unwinding through the
// library's C frames is not safe, so THaruDocument::Check throws afterwards.
struct THaruErrors {
    static void HPDF_STDCALL Record(HPDF_STATUS error, HPDF_STATUS detail, void *data)
    {
        auto *doc = static_cast<THaruDocument *>(data);
        if (!doc->FError) {
            doc->FError = error;
            doc->FDetail = detail;
        }
    }
};

THaruDocument::THaruDocument()
{
    FDoc = HPDF_New(&THaruErrors::Record, this);
    if (!FDoc)
        throw TPdfError("cannot create the PDF document");
    FCanvas = new TCanvas(*this);
    HPDF_SetCompressionMode(FDoc, HPDF_COMP_ALL);
    for (int i = 0; i < kPdfFontCount; ++i) {
        // Symbol keeps its own encoding: under WinAnsi its Greek letters print as Latin ones.
        const bool symbol = i == int(TPdfFont::Symbol);
        FFonts[i] = HPDF_GetFont(FDoc, PdfFontName(TPdfFont(i)), symbol ? nullptr : "WinAnsiEncoding");
    }
    Check("fonts");
}

THaruDocument::~THaruDocument()
{
    delete FCanvas;
    HPDF_Free(FDoc);
}

void THaruDocument::Check(const char *what)
{
    if (!FError)
        return;
    char text[128];
    std::snprintf(text, sizeof text, "PDF error 0x%04lX, detail %lu (%s)", FError, FDetail, what);
    // Both records are cleared before the throw, so a caller that catches the error can go on
    // using the document.
    FError = FDetail = 0;
    HPDF_ResetError(FDoc);
    throw TPdfError(text);
}

TPdfCanvas &THaruDocument::AddPage()
{
    HPDF_Page page = HPDF_AddPage(FDoc);
    Check("page");
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetFontAndSize(page, Font(TPdfFont::Helvetica), 15);
    Check("page");
    // Set after the checks have passed. References returned earlier name the same canvas and now
    // draw on this page, so finish one page before adding the next.
    FCanvas->Page = page;
    ++FPages;
    return *FCanvas;
}

std::string THaruDocument::Bytes()
{
    HPDF_SaveToStream(FDoc);
    Check("save");
    std::string out(HPDF_GetStreamSize(FDoc), '\0');
    // Goes in as the buffer's capacity and comes back as the number of bytes read.
    HPDF_UINT32 size = HPDF_UINT32(out.size());
    HPDF_ReadFromStream(FDoc, reinterpret_cast<HPDF_BYTE *>(out.data()), &size);
    // FDetail may keep its value: Check looks only at FError, and Record overwrites both.
    FError = 0; // the end of the stream is reported as an error
    HPDF_ResetError(FDoc);
    out.resize(size);
    return out;
}

#pragma once
// One PDF document of the PDF library: A4 pages, all streams compressed, the five
// base-14 fonts. Library errors never unwind through the library: its callback only
// records them and every call is checked afterwards, which throws TPdfError.
#include "reports/Engine/PdfCanvas.h"

#include <array>
#include <stdexcept>
#include <string>

typedef struct _HPDF_Doc_Rec *HPDF_Doc;
typedef struct _HPDF_Dict_Rec *HPDF_Page;
typedef struct _HPDF_Dict_Rec *HPDF_Font;

class TPdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THaruDocument {
public:
    THaruDocument();
    ~THaruDocument();
    THaruDocument(const THaruDocument &) = delete;
    THaruDocument &operator=(const THaruDocument &) = delete;

    // A new A4 portrait page with Helvetica 15 set; the canvas draws on it.
    TPdfCanvas &AddPage();
    int PageCount() const { return FPages; }
    // The whole document as bytes.
    std::string Bytes();

    HPDF_Doc Handle() const { return FDoc; }
    HPDF_Font Font(TPdfFont f) const { return FFonts[int(f)]; }
    // Throws when the library reported an error since the last check.
    void Check(const char *what);

private:
    class TCanvas;
    HPDF_Doc FDoc = nullptr;
    std::array<HPDF_Font, kPdfFontCount> FFonts{};
    unsigned long FError = 0, FDetail = 0;
    int FPages = 0;
    TCanvas *FCanvas = nullptr;
    friend struct THaruErrors;
};

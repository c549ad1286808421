#pragma once
// What every report form shares: page panels of 952 x 1347 design pixels with their
// print area and bands, header and footer texts, the logo choice and the loaders of
// the project picture and the company logo.
#include "platform/TForm.h"

#include <string>

class TImage;
class TLabel;
class TMemo;
class TPanel;

// A control font size from the character height in design pixels the forms are
// designed with (13 px is 10 pt).
int ReportFontPoints(int pixels);

class TReportFrame : public TForm {
public:
    explicit TReportFrame(TComponent *owner);
    double PageScale = 1.0;

    // Header: REM_HEADER, or company, street, ZIP and location when it is empty.
    static std::string ReportHeaderText();
    static std::string ReportFooterText();
    // Maker logo below language index 2, the association logo from 2 on.
    static void ApplyLogoChoice(TImage *maker, TImage *association);

    // Fitted into 353 x 270 (a side never below 20) and shown; hidden when the file is
    // missing or empty; a picture that cannot be read shows the "Load image" box.
    void LoadProjectPicture(TImage *image, const std::string &path, bool scaled);
    void LoadLogo(TImage *image, const std::string &path);

protected:
    TPanel *Page(const std::string &name);
    TPanel *PrintArea(TPanel *page, const std::string &name);
    TPanel *Band(TPanel *area, const std::string &name, int top, int height);
    TLabel *Label(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold = false);
    TMemo *Memo(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold = false);
    TImage *Picture(TPanel *band, const std::string &name, int l, int t, int w, int h, bool stretch);
    // The footer band with the two logos, the footer label and the page-number label.
    struct TFooter {
        TPanel *Band;
        TImage *Maker, *Association;
        TLabel *Text, *PageNr;
    };
    TFooter Footer(TPanel *area, const std::string &suffix, const std::string &makerName,
                   const std::string &assocName, const std::string &textName, const std::string &pageNrName);
};

/*
 * Builds the common skeleton of the report forms from nested controls: a page panel, a print area
 * on it, bands across that area, and labels, memos and pictures inside the bands, all placed in
 * design pixels. The builders create and place controls; captions, the logo choice and the project
 * picture come from separate calls that need those controls to exist. Texts are read from the
 * current project and the language table. PageScale matters only where pictures are loaded.
 */
#include "reports/ReportFrame.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportPictures.h"
#include "SrcBA/UProjectData.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/base/Files.h"
#include "reports/ControlRenderer.h"

#include <algorithm>

namespace {

// Without an open project every key reads as an empty text, so callers need no check of their own.
std::string Project(const char *key) { return CurrentProjectData ? CurrentProjectData->GetText(key) : std::string(); }

} // namespace

int ReportFontPoints(int pixels)
{
    static const struct {
        int Pixels, Points;
    } kMap[] = {{11, 8}, {12, 9}, {13, 10}, {15, 11}, {16, 12}, {17, 13}, {29, 22}};
    for (const auto &m : kMap)
        if (m.Pixels == pixels)
            return m.Points;
    // Works in whole numbers: 14 px gives (1008 + 48) / 96 = 11 for an exact 10.5.
    return (pixels * 72 + 48) / 96; // nearest, halves away from zero
}

TReportFrame::TReportFrame(TComponent *owner) : TForm(owner) {}

std::string TReportFrame::ReportHeaderText()
{
    const std::string header = Project("REM_HEADER");
    if (!header.empty())
        return header;
    return Project("COMPANY") + "   " + Project("STREET") + "   " + Project("ZIP") + " " + Project("LOCATION");
}

std::string TReportFrame::ReportFooterText()
{
    return GetLngText("SONITUS") + "  (V" + VersionToText(ProgramVersion) + ") " + GetLngText("www_Maker_RepFooter");
}

void TReportFrame::ApplyLogoChoice(TImage *maker, TImage *association)
{
    maker->Visible = LanguageIndex < 2;
    association->Visible = LanguageIndex > 1;
}

void TReportFrame::LoadProjectPicture(TImage *image, const std::string &path, bool scaled)
{
    // Unscaled loading keeps the 353 x 270 box in design pixels; otherwise PageScale enlarges or
    // shrinks the box and the limit of 20 alike.
    const double scale = scaled ? PageScale : 1.0;
    if (path.empty() || !FileExists(path)) {
        image->Visible = false;
        return;
    }
    try {
        // Hidden until the size is settled, so the early return for a picture without dimensions
        // leaves nothing on the page.
        image->Visible = false;
        image->Picture->LoadFromFile(path);
        image->Width = int(353 * scale);
        image->Height = int(270 * scale);
        const int w = image->Picture->Width(), h = image->Picture->Height();
        if (w == 0 && h == 0)
            return;
        // Both sides start at the full box and just one is then reduced. At scale 1 a picture of
        // 706 x 353 has r = 2, keeps the width 353 and gets the height int(176.5) = 176.
        const double r = double(w) / double(h);
        if (r >= 1)
            image->Height = int(std::clamp(353.0 / r, 20.0, 270.0) * scale);
        else
            image->Width = int(std::clamp(270.0 * r, 20.0, 353.0) * scale);
        image->Visible = true;
    } catch (const std::exception &) {
        image->Picture->Clear();
        image->Visible = false;
        AppMessageBox("\n\n" + GetLngText("Can_not_load_image") + "\n\n " + path, GetLngText("Load image"),
                      MB_OK | MB_ICONERROR);
    }
}

void TReportFrame::LoadLogo(TImage *image, const std::string &path) { LoadReportLogo(path, image, PageScale); }

TPanel *TReportFrame::Page(const std::string &name)
{
    TPanel *page = Create<TPanel>(name, this, 0, 0, 952, 1347);
    page->Visible = false;
    return page;
}

TPanel *TReportFrame::PrintArea(TPanel *page, const std::string &name)
{
    // Leaves 68 px at the left and 45 px on the other three sides: 68 + 839 + 45 = 952 and 45 +
    // 1257 + 45 = 1347.
    return Create<TPanel>(name, page, 68, 45, 839, 1257);
}

TPanel *TReportFrame::Band(TPanel *area, const std::string &name, int top, int height)
{
    return Create<TPanel>(name, area, 0, top, 839, height);
}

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
    memo->WordWrap = false;
    return memo;
}

TImage *TReportFrame::Picture(TPanel *band, const std::string &name, int l, int t, int w, int h, bool stretch)
{
    TImage *image = Create<TImage>(name, band, l, t, w, h);
    image->Stretch = stretch;
    return image;
}

TReportFrame::TFooter TReportFrame::Footer(TPanel *area, const std::string &suffix, const std::string &makerName,
                                           const std::string &assocName, const std::string &textName,
                                           const std::string &pageNrName)
{
    TFooter f;
    // Ends flush with the print area, 1202 + 55 = 1257; a change of either height has to keep this
    // sum.
    f.Band = Band(area, "Footer_" + suffix, 1202, 55);
    SetControlTagFlags(f.Band, kTagTopLine, true);
    // Both logos share the corner at 10, 5, so ApplyLogoChoice has to run to leave just one of
    // them visible.
    f.Maker = Picture(f.Band, makerName, 10, 5, 178, 37, true);
    if (MainForm)
        if (auto *logo = dynamic_cast<TImage *>(MainForm->FindComponent("img_Maker_Logo_Bitmap")))
            f.Maker->Picture->Assign(logo->Picture);
    f.Association = Picture(f.Band, assocName, 10, 5, 135, 57, false);
    f.Text = Label(f.Band, textName, 305, 14, 325, 31, 12);
    f.Text->Alignment = taCenter;
    f.Text->WordWrap = true;
    f.PageNr = Label(f.Band, pageNrName, 793, 14, 60, 16, 11);
    return f;
}

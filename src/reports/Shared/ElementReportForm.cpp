/*
 * Carries the work that reports on a single building element share: reading item texts, composing
 * remark blocks, and building and filling the cover, remark and data pages. Pages are built first
 * and get double-click handlers that fill them later. The cover and first remarks handlers call
 * TakeCurrent, which settles the element whose data the form holds, before they compose text.
 * FTaken remembers that element, and the queue and index are references shared with the creator of
 * the form.
 */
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

#include <algorithm>

// A missing key and an empty string item both come back as an empty text; callers cannot tell them
// apart.
std::string ItemText(const TDataItems &items, const std::string &key)
{
    const TDataItem *row = FindDataItem(items, key);
    if (!row)
        return {};
    if (const std::string *s = ItemString(*row))
        return *s;
    return TDataIO::ValueToText(*row);
}

std::vector<std::string> ConstructionNames(const TDataItems &items)
{
    std::vector<std::string> names;
    for (const TDataItem &row : items) {
        const std::string &key = row.Key.str();
        if (key.size() < 4 || key.compare(key.size() - 4, 4, "NAME") != 0)
            continue;
        if (std::string name = ItemText(items, key); !name.empty())
            names.push_back(std::move(name));
    }
    // Longest first, so a name contained in another comes after it: "Beton C30" before "Beton".
    // Equal names end up side by side, which std::unique needs to drop the duplicates.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> DescriptionLines(const std::string &text)
{
    size_t a = 0, b = text.size();
    // The cast keeps UTF-8 bytes above 127 from counting as negative and being trimmed like
    // blanks.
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

// Counts as two blocks when there is a description, else as none. The caller's text is extended,
// not replaced, and emptyLines must not be negative because it is cast to size_t.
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

// Closes the count: a plan picture is one more block, so a remarks page can exist for the picture
// alone. With no block at all, lines gathered so far are dropped.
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

std::string ReportQuantity(long double value, int digits, const std::string &unit)
{
    return ReportNumber(value, digits) + kNoBreakSpace + unit;
}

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
    // Makes this element the current one without moving the queue index.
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
        // Empty lines are spacing and are passed on directly, not through the wrapper.
        if (line.empty()) {
            lines.emplace_back();
            continue;
        }
        // Qualified because the three-parameter RemarkLines of this class hides the base's wrapper
        // of the same name.
        for (std::string &part : TReportFrame::RemarkLines(line))
            lines.push_back(std::move(part));
    }
    return blocks;
}

void TElementReportForm::MakeRemarks(const std::string &prefix, const std::string &page)
{
    // Has to come first: the handlers below are attached to the pages it creates.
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

// The page being reported names the element; without one, the queue entry at FIndex is used. If
// neither exists, the data taken last stays in place.
void TElementReportForm::TakeCurrent()
{
    const PageData_t *entry = CurrentReportPage;
    TTreeElement *element = entry ? entry->Element : nullptr;
    if (!element && FIndex >= 0 && size_t(FIndex) < FQueue.size())
        element = FQueue[size_t(FIndex)];
    if (!element)
        return;
    // Pages of the same element reuse its data, but its first page takes it afresh.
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
    MakeCoverPage(pageName, normName, c);
    CoverPage.Page->OnDblClick = [this](TObject *) {
        TakeCurrent();
        FillCover(CoverStandardText());
    };
}

// The suffix needs at least one character, as substr(1) throws on an empty one. "P2" gives the
// band Header_P2 but the label lb_Header2.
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

// Hidden bands are placed too but take no room: from top 100, heights 35, 50 (hidden) and 20 give
// the tops 100, 135 and 135.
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

// Measures with the PDF font and converts back to design pixels, so positions match the printed
// text. The added 1 makes up for the truncation: 20.3 becomes 21.
int TElementReportForm::CaptionWidth(const TLabel *label)
{
    const TPdfFont font = SelectPdfFont(label->Font->Name(), label->Font->Style().Contains(fsBold));
    const float size = float(PdfFontSize(label->Font->Size()));
    return int(PdfTextWidthUtf8(font, size, label->Caption()) / kScaleX) + 1;
}

// The first label stays and each later one moves to the end of its predecessor: at 10 with a width
// of 25, the next starts at 35. Captions and fonts must be set before the call.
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

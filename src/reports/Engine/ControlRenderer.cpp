/*
 * Draws the controls of a report form onto a PDF canvas. DrawPrintArea walks the visible bands of
 * a page, and DrawBand sorts the controls of one band by kind and passes them to the matching draw
 * method. Text ends up in Text, while pictures and charts end up as raw RGB bytes in
 * FCanvas.Image. Form positions count pixels downwards and PDF positions upwards, hence the
 * conversions through PdfX and PdfY. Methods that change the fill colour set it back to black,
 * because wrapped labels and memos print with whatever colour is current.
 */
#include "reports/Engine/ControlRenderer.h"

#include "SrcBA/ReportPictures.h"
#include "platform/ChartPainter.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TRichEdit.h"

#include <QPainter>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Moves the edge lines and the grey background of a label up by two form pixels. Both use the same
// offset, so that the lines stay on the rim of the fill; the lines of a panel go without it.
constexpr float kEdgeOffset = 2.0f;
constexpr TColor kGreyBackground = 0xD8D8D8;

std::uint32_t TagOf(const TControl *c) { return static_cast<std::uint32_t>(c->Tag); }
bool Bold(const TControl *c) { return c->Font->Style().Contains(fsBold); }
TPdfFont FontOf(const TControl *c) { return SelectPdfFont(c->Font->Name(), Bold(c)); }
float SizeOf(const TControl *c) { return float(PdfFontSize(c->Font->Size())); }
// System colours (the default text colour) print black like black itself.
bool PrintedColour(TColor c) { return c != clBlack && (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0; }
void Black(TPdfCanvas &canvas) { canvas.SetFill(PdfColor(0)); }

// Nothing is clipped here: right-aligned or centred text wider than its label starts to the left
// of the label's edge.
float AlignedX(const TLabel *label, float x, float textWidth)
{
    switch (label->Alignment()) {
    case taRightJustify: return x + float(label->Width()) * kScaleX - textWidth;
    case taCenter: return x + float(label->Width() / 2) * kScaleX - textWidth / 2;
    default: return x;
    }
}

// Blank lines are passed through as they are, since the drawing code places a line by its index
// and a lost blank would move up everything below it.
std::vector<std::string> LinesOf(const TStringList &lines, const TControl *c, bool wrap)
{
    std::vector<std::string> out;
    const float width = float(c->Width()) * kScaleX;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines[i];
        if (!wrap || line.empty()) {
            out.push_back(line);
            continue;
        }
        for (std::string &part : WrapPdfText(line, FontOf(c), SizeOf(c), width))
            out.push_back(std::move(part));
    }
    return out;
}

} // namespace

// Changes just the given bits and keeps the others, so line flags can be combined: clearing 4 in a
// tag of 5 leaves 1.
void SetControlTagFlags(TControl *control, std::uint32_t bits, bool set)
{
    const std::uint32_t tag = set ? TagOf(control) | bits : TagOf(control) & ~bits;
    control->Tag = static_cast<int>(tag);
}

// A memo is wrapped only if its WordWrap is set, a rich edit in any case. A control of another
// kind yields no lines.
std::vector<std::string> ReportMemoLines(const TControl *memo)
{
    if (auto *m = dynamic_cast<const TMemo *>(memo))
        return LinesOf(*m->Lines, m, m->WordWrap());
    if (auto *r = dynamic_cast<const TRichEdit *>(memo))
        return LinesOf(*r->Lines, r, true);
    return {};
}

std::vector<std::string> ReportLabelLines(const TLabel *label)
{
    return WrapPdfText(label->Caption(), FontOf(label), SizeOf(label), float(label->Width()) * kScaleX);
}

// Takes the first visible panel in child order. A null page, or one without such a panel, gives
// null, which DrawPrintArea accepts.
TPanel *PrintAreaOf(TPanel *page)
{
    for (int i = 0; page && i < page->ControlCount(); ++i)
        if (auto *p = dynamic_cast<TPanel *>(page->Controls(i)); p && p->Visible())
            return p;
    return nullptr;
}

// Areas with a comparison tag are left entirely to the ComparisonPage callback, and stay blank if
// none is set. Other areas are drawn band by band.
void TControlRenderer::DrawPrintArea(TPanel *area)
{
    if (!area)
        return;
    const std::uint32_t tag = TagOf(area);
    if (tag == kTagComparisonRS || tag == kTagComparisonHTW || tag == kTagComparisonAW || tag == kTagComparisonLW) {
        if (ComparisonPage)
            ComparisonPage(*this, area);
        return;
    }
    // The tag is compared as an unsigned number, so a negative Tag also counts as above the bound
    // and the area is skipped.
    if (tag > 777776)
        return;
    for (int i = 0; i < area->ControlCount(); ++i)
        if (auto *band = dynamic_cast<TPanel *>(area->Controls(i)); band && band->Visible())
            DrawBand(band);
}

// What is drawn later covers what came before. Rich edits, pictures, shapes and charts therefore
// come first, then label texts with their backgrounds, then the label lines. Drawing text and
// lines in one pass would let the grey fill of one cell cover the edge of its neighbour.
void TControlRenderer::DrawBand(TPanel *band)
{
    const int top = band->Top(), height = band->Height();
    // A control counts as inside the band if its top does; it is then drawn whole even if it
    // reaches past the lower edge. In a band 68 high, a label at 48 is drawn and one at 68 is not.
    auto fits = [&](TControl *c) { return c->Visible() && c->Top() < height; };
    // Each control's kind is asked once: pictures and shapes are drawn as they come, the
    // labels' texts, their lines and the memos after them.
    std::vector<TLabel *> labels;
    std::vector<TMemo *> memos;
    const int n = band->ControlCount();
    labels.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        TControl *c = band->Controls(i);
        if (auto *l = dynamic_cast<TLabel *>(c)) {
            if (fits(l))
                labels.push_back(l);
            continue;
        }
        // A shape is judged by its middle instead of its top: in a band 41 high, one at 36 with a
        // height of 12 has its middle at 42 and is left out.
        if (auto *r = dynamic_cast<TRichEdit *>(c); r && fits(r))
            DrawMemo(r, top);
        else if (auto *img = dynamic_cast<TImage *>(c); img && fits(img) && !img->Picture->Empty())
            DrawImage(img, top);
        else if (auto *s = dynamic_cast<TShape *>(c); s && s->Visible() && s->Top() + s->Height() / 2 < height)
            DrawShape(s, top);
        else if (auto *ch = dynamic_cast<TChart *>(c); ch && fits(ch))
            DrawChart(ch, top);
        if (auto *m = dynamic_cast<TMemo *>(c); m && fits(m))
            memos.push_back(m);
    }
    for (TLabel *l : labels)
        if (!l->Caption().empty())
            l->WordWrap() ? DrawWrappedLabel(l, top) : DrawLabel(l, top);
    // This pass includes labels with an empty caption, so an empty table cell keeps its border
    // although its text and background are skipped above.
    for (TLabel *l : labels)
        DrawLabelLines(l, top);
    for (TMemo *m : memos)
        DrawMemo(m, top);
    DrawPanelLines(band);
}

void TControlRenderer::DrawLabel(TLabel *l, int bandTop)
{
    const float x = PdfX(float(l->Left()));
    const float y = PdfY(float(bandTop + l->Top() + FirstLineOffset(l->Font->Size())));
    // The background must be painted before the text, and the fill set back to black in between,
    // or the text would come out grey. The rectangle is placed by its lower edge because PDF
    // heights grow upwards.
    if (l->Color() == kGreyBackground) {
        FCanvas.SetFill(PdfColor(std::uint32_t(kGreyBackground)));
        FCanvas.Rect(x, PdfY(float(bandTop + l->Top() + l->Height()) - kEdgeOffset), float(l->Width()) * kScaleX,
                     float(l->Height()) * kScaleY, true, false);
        Black(FCanvas);
    }
    if (PrintedColour(l->Font->Color()))
        FCanvas.SetFill(PdfColor(std::uint32_t(l->Font->Color())));
    const TPdfFont font = FontOf(l);
    const float size = SizeOf(l);
    Text(font, size, y, l->Caption(), [&](float w) { return AlignedX(l, x, w); });
    Black(FCanvas);
}

// Each further line lies one pitch lower, so the third one is at top - first - 2 * pitch. Unlike
// DrawLabel, this method paints no background and ignores the font colour.
void TControlRenderer::DrawWrappedLabel(TLabel *l, int bandTop)
{
    const float x = PdfX(float(l->Left()));
    const float top = PdfY(float(bandTop + l->Top()));
    const float first = float(FirstLineOffset(l->Font->Size())) * kScaleY;
    const float pitch = float(LinePitch(l->Font->Size())) * kScaleY;
    const TPdfFont font = FontOf(l);
    const float size = SizeOf(l);
    const std::vector<std::string> lines = ReportLabelLines(l);
    for (size_t i = 0; i < lines.size(); ++i)
        Text(font, size, top - first - float(i) * pitch, lines[i], [&](float w) { return AlignedX(l, x, w); });
}

// Each edge has its own bit, so a tag can ask for any combination up to a full box. The side lines
// start at the lower edge and run upwards by the label's height.
void TControlRenderer::DrawLabelLines(TLabel *l, int bandTop)
{
    const std::uint32_t tag = TagOf(l);
    const float x = PdfX(float(l->Left()));
    const float w = float(l->Width()) * kScaleX, h = float(l->Height()) * kScaleY;
    const float bottom = PdfY(float(bandTop + l->Top() + l->Height()) - kEdgeOffset);
    if (tag & kTagBottomLine)
        FCanvas.Line(x, bottom, x + w, bottom);
    if (tag & kTagTopLine) {
        const float y = PdfY(float(bandTop + l->Top()) - kEdgeOffset);
        FCanvas.Line(x, y, x + w, y);
    }
    if (tag & kTagLeftLine)
        FCanvas.Line(x, bottom, x, bottom + h);
    if (tag & kTagRightLine)
        FCanvas.Line(x + w, bottom, x + w, bottom + h);
}

void TControlRenderer::DrawMemo(TControl *m, int bandTop)
{
    const float x = PdfX(float(m->Left()));
    const float top = PdfY(float(bandTop + m->Top()));
    const float first = float(FirstLineOffset(m->Font->Size())) * kScaleY;
    const float pitch = float(LinePitch(m->Font->Size())) * kScaleY;
    const TPdfFont font = FontOf(m);
    const float size = SizeOf(m);
    const std::vector<std::string> lines = ReportMemoLines(m);
    // An empty line is not drawn but still counts in i, which keeps the gap in the paragraph.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            Text(font, size, top - first - float(i) * pitch, lines[i], [x](float) { return x; });
}

// Works in two passes, because a text may be split into runs with different fonts and the start
// depends on their total width. Runs of 30 and 12 in a right-aligned label ending at 200 start at
// 200 - 42 = 158, and the second run follows at 188.
void TControlRenderer::Text(TPdfFont font, float size, float y, const std::string &utf8,
                            const std::function<float(float width)> &startX)
{
    const std::vector<TPdfRun> runs = PdfRuns(utf8, font, Unprintable);
    float width = 0;
    for (const TPdfRun &r : runs)
        width += PdfTextWidth(r.Font, size, r.Bytes);
    float x = startX(width);
    for (const TPdfRun &r : runs) {
        FCanvas.Text(r.Font, size, x, y, r.Bytes);
        x += PdfTextWidth(r.Font, size, r.Bytes);
    }
}

// Shapes with a pen other than solid or clear are not drawn. Below 3 pixels the height becomes
// zero, so that with a solid pen a thin shape prints as a single line.
void TControlRenderer::DrawShape(TShape *s, int bandTop)
{
    const TPenStyle pen = s->Pen->Style;
    if (pen != psSolid && pen != psClear)
        return;
    const float h = s->Height() < 3 ? 0.0f : float(s->Height()) * kScaleY;
    FCanvas.SetFill(PdfColor(std::uint32_t(s->Brush->Color)));
    FCanvas.Rect(PdfX(float(s->Left())), PdfY(float(bandTop + s->Top() + s->Height())), float(s->Width()) * kScaleX, h,
                 true, pen == psSolid);
    Black(FCanvas);
}

void TControlRenderer::DrawPanelLines(TPanel *band)
{
    const std::uint32_t tag = TagOf(band);
    const float x = PdfX(float(band->Left())), w = float(band->Width()) * kScaleX;
    if (tag & kTagBottomLine) {
        const float y = PdfY(float(band->Top() + band->Height()));
        FCanvas.Line(x, y, x + w, y);
    }
    if (tag & kTagTopLine) {
        const float y = PdfY(float(band->Top()));
        FCanvas.Line(x, y, x + w, y);
    }
}

// Gives the picture exactly as large as its control, without transparency, or a null image if the
// control has no area or no picture. Without Stretch the picture keeps its size at the top left: a
// 300 by 200 picture in a 100 by 100 control is cropped, a smaller one gets a white margin.
QImage ImageAsShown(const TImage *image)
{
    const int w = image->Width(), h = image->Height();
    if (w <= 0 || h <= 0 || image->Picture->Empty())
        return {};
    const QImage &source = image->Picture->Image();
    QImage flat;
    if (source.hasAlphaChannel()) {
        // Transparent pixels are laid on white, not dropped to black.
        flat = QImage(source.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, source);
    } else {
        flat = source.convertToFormat(QImage::Format_RGB888);
    }
    if (flat.width() == w && flat.height() == h)
        return flat; // drawn at the size it is printed: nothing to scale or place
    QImage shown(w, h, QImage::Format_RGB888);
    if (image->Stretch()) {
        ResizeBitmapBilinear(flat, shown);
        return shown;
    }
    // A new QImage has undefined pixels, so the part the picture does not cover has to be filled
    // first.
    shown.fill(Qt::white);
    QPainter p(&shown);
    p.drawImage(0, 0, flat);
    return shown;
}

// Returns width * 3 * height bytes without gaps. A row 5 pixels wide has 15 bytes but takes 16 in
// the QImage, so the rows are copied one at a time.
std::string RawRgb(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const size_t row = size_t(rgb.width()) * 3;
    std::string out;
    out.reserve(row * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), row); // rows are padded
    return out;
}

void TControlRenderer::DrawPicture(const QImage &picture, TControl *c, int bandTop)
{
    if (picture.isNull())
        return;
    FCanvas.Image(RawRgb(picture), picture.width(), picture.height(), PdfX(float(c->Left())),
                  PdfY(float(bandTop + c->Top() + c->Height())), float(c->Width()) * 0.625f,
                  float(c->Height()) * 0.625f);
}

// The stored bytes are already scaled, so size and stretch must match as well as the key.
const std::string *TPictureCache::Find(long long key, int w, int h, bool stretch)
{
    const auto it = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry &e) {
        return e.Key == key && e.W == w && e.H == h && e.Stretch == stretch;
    });
    if (it == FEntries.end())
        return nullptr;
    // Moves the hit to the back, which keeps the list ordered from least to most recently used:
    // finding A in A, B, C leaves B, C, A. This shifts entries, so pointers from earlier calls no
    // longer hold.
    std::rotate(it, it + 1, FEntries.end());
    return &FEntries.back().Rgb;
}

// Keeps entries from the most recently used end and stops at the first that does not fit, dropping
// it and everything older. With sizes 5, 40, 50 from old to new and a limit of 70, only the 50
// stays, though the 5 would still fit.
void TPictureCache::KeepAtMost(std::size_t bytes)
{
    std::size_t kept = 0;
    auto first = FEntries.end();
    while (first != FEntries.begin() && kept + std::prev(first)->Rgb.size() <= bytes)
        kept += (--first)->Rgb.size();
    FEntries.erase(FEntries.begin(), first);
}

std::size_t TPictureCache::Bytes() const
{
    std::size_t n = 0;
    for (const TEntry &e : FEntries)
        n += e.Rgb.size();
    return n;
}

// Does not look for an equal entry, so call it after Find has failed. When the cache is full, the
// front entry goes, being the one unused for longest. The returned reference holds until the cache
// next changes.
const std::string &TPictureCache::Add(long long key, int w, int h, bool stretch, std::string rgb)
{
    constexpr size_t kEntries = 32;
    if (FEntries.size() == kEntries)
        FEntries.erase(FEntries.begin());
    FEntries.push_back({key, w, h, stretch, std::move(rgb)});
    return FEntries.back().Rgb;
}

void TControlRenderer::DrawImage(TImage *image, int bandTop)
{
    if (TagOf(image) == kTagSkipImage)
        return;
    // Qt gives an image a new cache key when its pixels are altered, so a changed picture cannot
    // be served from an old entry.
    const long long key = image->Picture->Image().cacheKey();
    const int w = image->Width(), h = image->Height();
    if (const std::string *rgb = FCache ? FCache->Find(key, w, h, image->Stretch()) : nullptr) {
        FCanvas.Image(*rgb, w, h, PdfX(float(image->Left())), PdfY(float(bandTop + image->Top() + h)),
                      float(w) * 0.625f, float(h) * 0.625f);
        return;
    }
    QImage shown;
    try {
        shown = ImageAsShown(image);
    } catch (const std::exception &) {
        return; // a picture that cannot be converted is left out
    }
    // Null images are not stored; they go on to DrawPicture, which ignores them. That path also
    // serves a renderer without a cache.
    if (FCache && !shown.isNull()) {
        const std::string &rgb = FCache->Add(key, w, h, image->Stretch(), RawRgb(shown));
        FCanvas.Image(rgb, w, h, PdfX(float(image->Left())), PdfY(float(bandTop + image->Top() + h)), float(w) * 0.625f,
                      float(h) * 0.625f);
        return;
    }
    DrawPicture(shown, image, bandTop);
}

// The chart is rendered afresh on each call at its control's pixel size and bypasses the cache.
void TControlRenderer::DrawChart(TChart *chart, int bandTop)
{
    if (chart->Width() <= 0 || chart->Height() <= 0)
        return;
    DrawPicture(chart->ToImage(QSize(chart->Width(), chart->Height())), chart, bandTop);
}

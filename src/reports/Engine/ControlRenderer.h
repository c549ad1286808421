#pragma once
// Draws the bands of a report page's print area onto a PDF page: labels, memos, rich
// edits, shapes, images and charts at their design positions (952 x 1347 design pixels
// on an A4 page), pictures and shapes first, texts above them, edge lines last.
#include "reports/Engine/PdfCanvas.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TControl;
class TPanel;
class TLabel;
class TMemo;
class TShape;
class TImage;
class TChart;
class QImage;

// Tag bits of report controls: edge lines, the image skip mark, comparison body pages.
inline constexpr std::uint32_t kTagBottomLine = 0x10000000, kTagLeftLine = 0x20000000, kTagRightLine = 0x40000000,
                               kTagTopLine = 0x80000000;
inline constexpr std::uint32_t kTagSkipImage = 0x78dc23bd;
inline constexpr std::uint32_t kTagComparisonRS = 777777, kTagComparisonHTW = 888888, kTagComparisonAW = 999999,
                               kTagComparisonLW = 666666;
void SetControlTagFlags(TControl *control, std::uint32_t bits, bool set);

// Design pixels to points: x from the page's left, y from the print area's top.
inline constexpr float kScaleX = 0.6252836134453781f, kScaleY = 0.625011135857461f;
inline float PdfX(float x) { return (x + 68.0f) * kScaleX; }
inline float PdfY(float y) { return (1302.0f - y) * kScaleY; }

// The picture of an image control as it shows on the page: stretched to the control's
// size, or at its own size from the top-left corner cut at the control (white beyond).
QImage ImageAsShown(const TImage *image);
// 24-bit RGB rows from the top; transparent pixels are laid on white.
std::string RawRgb(const QImage &image);

// The raw pictures by picture and size: logos, plans and sketches repeat on many pages
// and in the next report, and are resampled once. A picture changed in place has
// another key.
class TPictureCache {
public:
    // A hit counts as the most recent use.
    const std::string *Find(long long key, int w, int h, bool stretch);
    const std::string &Add(long long key, int w, int h, bool stretch, std::string rgb);
    // Keeps the pictures used last, as many as fit into `bytes`.
    void KeepAtMost(std::size_t bytes);
    std::size_t Bytes() const;

private:
    struct TEntry {
        long long Key;
        int W, H;
        bool Stretch;
        std::string Rgb;
    };
    std::vector<TEntry> FEntries;
};

class TControlRenderer {
public:
    explicit TControlRenderer(TPdfCanvas &canvas, TPictureCache *cache = nullptr) : FCanvas(canvas), FCache(cache) {}
    // Draws the bands of a comparison body page (print-area Tag 777777, 888888, 999999, 666666).
    std::function<void(TControlRenderer &, TPanel *printArea)> ComparisonPage;
    // Where the characters go that no font of the report can show (they print as '?').
    std::string *Unprintable = nullptr;

    void DrawPrintArea(TPanel *printArea);
    void DrawBand(TPanel *band);

    void DrawLabel(TLabel *label, int bandTop);
    void DrawWrappedLabel(TLabel *label, int bandTop);
    void DrawLabelLines(TLabel *label, int bandTop);
    void DrawMemo(TControl *memo, int bandTop);
    void DrawShape(TShape *shape, int bandTop);
    void DrawImage(TImage *image, int bandTop);
    void DrawChart(TChart *chart, int bandTop);
    void DrawPanelLines(TPanel *band);

private:
    void DrawPicture(const QImage &picture, TControl *control, int bandTop);
    // A UTF-8 text on the baseline y, from the x that startX gives for its printed width:
    // in the font, and in Symbol for the characters only that font holds.
    void Text(TPdfFont font, float size, float y, const std::string &utf8,
              const std::function<float(float width)> &startX);
    TPdfCanvas &FCanvas;
    TPictureCache *FCache;
};

// The first visible panel child of a page panel, or none.
TPanel *PrintAreaOf(TPanel *page);

// The lines of a memo or rich edit as the page shows them: each line of Lines wrapped
// at the control's width in its PDF font and size (memos only when WordWrap is on).
// The page list counts remark pages with the same lines the pages print.
std::vector<std::string> ReportMemoLines(const TControl *memo);
// The lines of a word-wrapped label at its width and font.
std::vector<std::string> ReportLabelLines(const TLabel *label);

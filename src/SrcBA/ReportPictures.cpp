/*
 * Prepares pictures for reports: it places the planner's logo in its area on the page and resizes
 * bitmaps with bilinear interpolation. The logo's offsets come from the current project, and a
 * failure while loading or placing it ends in a message with the logo hidden, so the report can go
 * on. The resizing uses 16.16 fixed-point numbers: Sample finds the two neighbouring source pixels
 * and their weight, Blend mixes them.
 */
#include "SrcBA/ReportPictures.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectData.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

int LogoPosition(const std::string &key)
{
    // Without a project the logo sits at offset 0. A text that is no integer throws, which
    // LoadReportLogo turns into its message.
    const std::string text = CurrentProjectData ? CurrentProjectData->GetText(key) : "0";
    int value = 0;
    if (!TryTextToInt(text, value))
        throw std::runtime_error("'" + text + "' is not a valid integer value");
    return value;
}

// One axis of the resampling: the source index and the weight of the next one.
struct TSample {
    int I0, I1;
    std::uint32_t F;
};

TSample Sample(int i, std::uint32_t step, int sourceSize)
{
    // The upper bits of s are the source index, the lower 16 the weight of the next pixel. With
    // step 32768 (doubling the size), i = 3 gives s = 98304: index 1, weight 32768, halfway to
    // pixel 2. The product is taken in 64 bits because it can outgrow 32.
    const std::uint64_t s = std::uint64_t(i) * step;
    const int i0 = std::min(int(s >> 16), sourceSize - 1);
    // At the last pixel both indexes are the same, so nothing beyond the edge is read.
    return {i0, std::min(i0 + 1, sourceSize - 1), std::uint32_t(s & 0xFFFF)};
}

// Exact in 32 bits: a and b are channel values (at most 255), f at most 65535.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t f) { return (a * (65536 - f) + b * f) >> 16; }

} // namespace

void LoadReportLogo(const std::string &path, TImage *image, double scale)
{
    // Hidden first, so that each early return below leaves no logo from an earlier report showing.
    image->Visible = false;
    if (path.empty() || !FileExists(path))
        return;
    try {
        image->Picture->LoadFromFile(path);
        if (image->Picture->Width() == 0 && image->Picture->Height() == 0)
            return;
        const int left = LogoPosition("LOGOPOS_L");
        const int top = LogoPosition("LOGOPOS_T");
        // A position beyond the logo area leaves no room: nothing to show.
        const int width = kLogoAreaWidth - left;
        const int height = kLogoAreaHeight - top;
        if (width <= 0 || height <= 0)
            return;
        // The logo keeps its shape: as large as the room allows, never distorted.
        const int pw = std::max(image->Picture->Width(), 1), ph = std::max(image->Picture->Height(), 1);
        // The smaller ratio wins: a 400 x 100 picture in a room of 200 x 100 gives min(0.5, 1) =
        // 0.5 and becomes 200 x 50.
        const double fit = std::min(double(width) / pw, double(height) / ph);
        image->SetBounds(int(std::trunc(left * scale)), int(std::trunc(top * scale)), std::max(1, int(pw * fit)),
                         std::max(1, int(ph * fit)));
        image->Visible = true;
    } catch (const std::exception &) {
        image->Visible = false;
        AppMessageBox("\n\n" + GetLngText("Can_not_load_logo") + "\n\n" + " " + path, GetLngText("Load Logo"),
                      MB_ICONERROR);
    }
}

void ResizeBitmapBilinear(const QImage &source, QImage &destination)
{
    // Both images are brought to three bytes per pixel, which the byte offsets below rely on. The
    // caller sets the target size through the destination's own size.
    const QImage src = source.convertToFormat(QImage::Format_RGB888);
    const int sw = src.width(), sh = src.height(), dw = destination.width(), dh = destination.height();
    if (destination.format() != QImage::Format_RGB888)
        destination = destination.convertToFormat(QImage::Format_RGB888);
    // Must come before the steps are worked out, since they divide by the destination's width and
    // height.
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0)
        return;
    if (sw == dw && sh == dh) {
        // Copied row by row, because QImage pads its scan lines to a multiple of four bytes and
        // the rows need not adjoin.
        for (int y = 0; y < sh; ++y)
            std::memcpy(destination.scanLine(y), src.constScanLine(y), size_t(sw) * 3);
        return;
    }
    // Source pixels per destination pixel, times 65536: from 300 to 200 columns the step is 98304,
    // that is 1.5.
    const auto xStep = std::uint32_t((std::uint64_t(sw) << 16) / std::uint64_t(dw));
    const auto yStep = std::uint32_t((std::uint64_t(sh) << 16) / std::uint64_t(dh));
    // The columns' samples are the same in every row: worked out once, as byte offsets.
    std::vector<TSample> columns(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x) {
        const TSample sx = Sample(x, xStep, sw);
        columns[size_t(x)] = {sx.I0 * 3, sx.I1 * 3, sx.F};
    }
    for (int y = 0; y < dh; ++y) {
        const TSample sy = Sample(y, yStep, sh);
        const std::uint8_t *row0 = src.constScanLine(sy.I0);
        const std::uint8_t *row1 = src.constScanLine(sy.I1);
        std::uint8_t *out = destination.scanLine(y);
        for (const TSample &sx : columns)
            for (int c = 0; c < 3; ++c) {
                // Each channel is mixed along the upper and the lower source row first, then
                // between the two: 100 above and 200 below with weight 32768 give 150.
                const std::uint32_t top = Blend(row0[sx.I0 + c], row0[sx.I1 + c], sx.F);
                const std::uint32_t bottom = Blend(row1[sx.I0 + c], row1[sx.I1 + c], sx.F);
                *out++ = std::uint8_t(Blend(top, bottom, sy.F));
            }
    }
}

#pragma once
// The drawing operations the renderer needs of one PDF page, in points with y upward.
// HaruCanvas draws them with the PDF library; tests record them.
#include "reports/Engine/PdfText.h"

#include <cstdint>
#include <string>

struct TPdfRgb {
    float R = 0, G = 0, B = 0;
    bool operator==(const TPdfRgb &) const = default;
};
// A colour of the controls (red in the low byte) as a PDF fill colour.
TPdfRgb PdfColor(std::uint32_t color);

class TPdfCanvas {
public:
    virtual ~TPdfCanvas() = default;
    virtual void SetFill(TPdfRgb rgb) = 0;
    // One text block: font, size, baseline start, WinAnsi bytes.
    virtual void Text(TPdfFont font, float size, float x, float y, const std::string &winAnsi) = 0;
    // A rectangle with its lower-left corner at (x, y), filled and, when stroke, outlined
    // in black with 0.5 pt.
    virtual void Rect(float x, float y, float w, float h, bool fill, bool stroke) = 0;
    // A 0.5-pt black line.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // Raw RGB rows from the top, placed with the lower-left corner at (x, y).
    virtual void Image(const std::string &rgb, int w, int h, float x, float y, float wPt, float hPt) = 0;
};

/*
 * Each drawing call becomes one entry in a single list, in call order, so tests can check
 * positions and sequence without writing a PDF. An entry fills just the fields its kind uses and
 * leaves the rest at their defaults.
 */
#pragma once
// A PDF canvas that records what it is asked to draw, with the float arguments.
#include "reports/Engine/PdfCanvas.h"

#include <string>
#include <vector>

struct TCanvasOp {
    enum Kind { Fill, Text, Rect, Line, Image } Op;
    // Set by Fill entries alone; the colour of a text or rectangle is that of the last Fill before
    // it in Ops.
    TPdfRgb Rgb{};
    TPdfFont Font = TPdfFont::Helvetica;
    float Size = 0, X = 0, Y = 0, W = 0, H = 0;
    std::string Bytes{};
    bool FillRect = false, Stroke = false;
    int PixelsW = 0, PixelsH = 0;
};

class TRecordingCanvas : public TPdfCanvas {
public:
    std::vector<TCanvasOp> Ops;
    void SetFill(TPdfRgb rgb) override { Ops.push_back({TCanvasOp::Fill, rgb}); }
    void Text(TPdfFont font, float size, float x, float y, const std::string &bytes) override
    {
        TCanvasOp op{TCanvasOp::Text};
        op.Font = font, op.Size = size, op.X = x, op.Y = y, op.Bytes = bytes;
        Ops.push_back(op);
    }
    void Rect(float x, float y, float w, float h, bool fill, bool stroke) override
    {
        TCanvasOp op{TCanvasOp::Rect};
        op.X = x, op.Y = y, op.W = w, op.H = h, op.FillRect = fill, op.Stroke = stroke;
        Ops.push_back(op);
    }
    void Line(float x1, float y1, float x2, float y2) override
    {
        TCanvasOp op{TCanvasOp::Line};
        // The end point is kept as an offset, negative for a line running left or towards smaller
        // y: from (10, 50) to (10, 20) gives W 0 and H -30.
        op.X = x1, op.Y = y1, op.W = x2 - x1, op.H = y2 - y1;
        Ops.push_back(op);
    }
    void Image(const std::string &rgb, int w, int h, float x, float y, float wPt, float hPt) override
    {
        TCanvasOp op{TCanvasOp::Image};
        op.Bytes = rgb, op.PixelsW = w, op.PixelsH = h, op.X = x, op.Y = y, op.W = wPt, op.H = hPt;
        Ops.push_back(op);
    }
    // Returns copies in call order, but the order between different kinds shows in Ops alone.
    std::vector<TCanvasOp> Of(TCanvasOp::Kind k) const
    {
        std::vector<TCanvasOp> out;
        for (const TCanvasOp &op : Ops)
            if (op.Op == k)
                out.push_back(op);
        return out;
    }
};

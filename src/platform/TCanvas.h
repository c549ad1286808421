/*
 * Declares a drawing surface that owns its brush, pen and font but borrows the painter. Callers
 * set the public Brush, Pen and Font, then call a drawing method, which applies them. The painter
 * must outlive the drawing calls, and may be null when only measurements are wanted.
 */
#pragma once
// TCanvas: the class library's drawing surface over a QPainter (during a paint or on an image).
#include "platform/Font.h"
#include "platform/Types.h"

#include <memory>
#include <string>

class QPainter;
class QImage;

// The order of both enums indexes the Qt style tables in TCanvas.cpp; a new value needs an entry
// there.
enum TBrushStyle { bsSolid, bsClear, bsDiagCross, bsCross, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

class TCanvas {
public:
    // Draws with `painter`; `font` gives the starting font (copied).
    TCanvas(QPainter *painter, const TFont *font = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    // The pointers are fixed but what they point to may be changed; the unique_ptr members below
    // free it.
    TBrush *const Brush;
    TPen *const Pen;
    TFont *const Font;
    // Start of the next LineTo; TextOut moves it to the end of its text.
    TPoint PenPos;

    void FillRect(const TRect &r);
    void FrameRect(const TRect &r);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polygon(const TPoint *points, int count);
    void TextOut(int x, int y, const std::string &text);
    // Text clipped to the rectangle, starting at (x, y).
    void TextRect(const TRect &r, int x, int y, const std::string &text);
    int TextWidth(const std::string &text) const;
    int TextHeight(const std::string &text) const;
    void Draw(int x, int y, const QImage &image);
    void StretchDraw(const TRect &r, const QImage &image);
    QPainter *Painter() const { return FPainter; }

private:
    void UsePen() const;
    void UseBrush() const;
    void UseFont() const;
    QPainter *FPainter;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TFont> FFont;
};

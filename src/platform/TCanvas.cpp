/*
 * Carries out drawing calls on a QPainter with the canvas's own brush, pen and font. The shape and
 * text calls load what they need into the painter just before drawing, so a change to Brush, Pen
 * or Font takes effect at the next call. Without a painter nothing is drawn, yet measuring text
 * and moving the pen position by MoveTo or LineTo still work.
 */
#include "platform/TCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace {
// The enum value is the index, so the table must keep the order of TBrushStyle.
Qt::BrushStyle QtBrush(TBrushStyle s)
{
    constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,    Qt::DiagCrossPattern, Qt::CrossPattern,
                                          Qt::HorPattern,   Qt::VerPattern, Qt::FDiagPattern,     Qt::BDiagPattern};
    return kStyles[s];
}

Qt::PenStyle QtPen(TPenStyle s)
{
    constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::NoPen};
    return kStyles[s];
}

QRect QtRect(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
} // namespace

// The raw pointers are created first and then handed to the unique_ptr members; this relies on the
// public ones being declared earlier in the class.
TCanvas::TCanvas(QPainter *painter, const TFont *font)
    : Brush(new TBrush), Pen(new TPen), Font(new TFont), FPainter(painter), FBrush(Brush), FPen(Pen), FFont(Font)
{
    if (font)
        Font->Assign(*font);
}

TCanvas::~TCanvas() = default;

void TCanvas::UsePen() const
{
    QPen p(ColorToQColor(Pen->Color));
    p.setWidth(Pen->Width);
    p.setStyle(QtPen(Pen->Style));
    FPainter->setPen(p);
}

void TCanvas::UseBrush() const { FPainter->setBrush(QBrush(ColorToQColor(Brush->Color), QtBrush(Brush->Style))); }

// QPainter draws text in the pen's colour, so this overwrites the pen; line and shape calls set
// theirs again through UsePen.
void TCanvas::UseFont() const
{
    FPainter->setFont(Font->ToQFont());
    FPainter->setPen(ColorToQColor(Font->Color));
}

void TCanvas::FillRect(const TRect &r)
{
    if (FPainter && Brush->Style != bsClear)
        FPainter->fillRect(QtRect(r), QBrush(ColorToQColor(Brush->Color), QtBrush(Brush->Style)));
}

void TCanvas::FrameRect(const TRect &r)
{
    if (!FPainter)
        return;
    FPainter->setPen(ColorToQColor(Brush->Color));
    FPainter->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the width given to drawRect. For edges 0 and 10
    // the width is 9, so pixels 0 to 9 are painted and 10 stays out.
    FPainter->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!FPainter)
        return;
    UsePen();
    UseBrush();
    FPainter->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!FPainter)
        return;
    UsePen();
    UseBrush();
    FPainter->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    if (FPainter) {
        UsePen();
        FPainter->drawLine(PenPos.x, PenPos.y, x, y);
    }
    PenPos = {x, y};
}

void TCanvas::Polygon(const TPoint *points, int count)
{
    if (!FPainter)
        return;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    UsePen();
    UseBrush();
    FPainter->drawPolygon(poly);
}

void TCanvas::TextOut(int x, int y, const std::string &text)
{
    if (!FPainter)
        return;
    const QFontMetrics fm(Font->ToQFont());
    const QString t = QString::fromStdString(text);
    if (Brush->Style != bsClear)
        FPainter->fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), ColorToQColor(Brush->Color));
    UseFont();
    // y is the top of the text while drawText wants the baseline, hence the ascent.
    FPainter->drawText(QPoint(x, y + fm.ascent()), t);
    PenPos = {x + fm.horizontalAdvance(t), y};
}

void TCanvas::TextRect(const TRect &r, int x, int y, const std::string &text)
{
    if (!FPainter)
        return;
    // Keeps the clip, font and pen changes local to this call.
    FPainter->save();
    FPainter->setClipRect(QtRect(r));
    FillRect(r);
    UseFont();
    const QFontMetrics fm(Font->ToQFont());
    FPainter->drawText(QPoint(x, y + fm.ascent()), QString::fromStdString(text));
    FPainter->restore();
}

int TCanvas::TextWidth(const std::string &text) const
{
    return QFontMetrics(Font->ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

// The font's line height, whatever the text.
int TCanvas::TextHeight(const std::string &) const { return QFontMetrics(Font->ToQFont()).height(); }

void TCanvas::Draw(int x, int y, const QImage &image)
{
    if (FPainter)
        FPainter->drawImage(QPoint(x, y), image);
}

void TCanvas::StretchDraw(const TRect &r, const QImage &image)
{
    if (FPainter)
        FPainter->drawImage(QtRect(r), image);
}

#include "SrcMain/MainPictures.h"

#include <QPainter>

namespace {

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

struct TVerdictStyle {
    QColor Colour;
    bool Tick; // a tick, else a cross
};

} // namespace

QImage VerdictPicture(TVerdictPicture kind)
{
    QImage image = Blank(16, 16);
    if (kind == TVerdictPicture::Empty)
        return image;
    static const TVerdictStyle styles[] = {
        {{}, false}, {QColor(0, 150, 0), true}, {QColor(200, 0, 0), false},
        {QColor(230, 140, 0), false}, {QColor(0, 0, 160), false}};
    const TVerdictStyle &s = styles[static_cast<int>(kind)];
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(s.Colour, 2.5));
    if (s.Tick) {
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
        p.drawLine(QPointF(7, 12), QPointF(13, 3));
    } else {
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    return image;
}

QImage FlankPicture(bool active)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(active ? QColor(0, 170, 0) : QColor(170, 170, 170));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return image;
}

QImage GraficGlyph(bool on)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(on ? QColor(120, 136, 169) : QColor(220, 220, 220));
    p.drawRect(QRect(2, 5, 9, 9));
    p.drawLine(2, 5, 5, 2);
    p.drawLine(11, 5, 14, 2);
    p.drawLine(5, 2, 14, 2);
    p.drawLine(14, 2, 14, 11);
    p.drawLine(11, 14, 14, 11);
    if (!on) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(1, 15, 15, 1);
    }
    return image;
}

QImage MakerLogoPicture()
{
    QImage image(178, 37, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(120, 136, 169));
    QFont f("Liberation Sans", 16, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 0, 178, 37), Qt::AlignCenter, "Sonitus");
    return image;
}

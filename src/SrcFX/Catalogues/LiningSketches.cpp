/*
 * Paints small cross sections of an element and its lining with QPainter on a fresh image.
 * DrawLiningSketch prepares canvas and font and hands over to FloorSection or WallSection, which
 * place rectangles next to each other and fill them through Hatched, Insulation, Plain and Bricks.
 * These helpers, like Symbol, Span and Rise, set the pen they need and leave it changed, so a new
 * drawing step must choose its own pen.
 */
#include "SrcFX/Catalogues/LiningSketches.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kConcrete(190, 190, 190), kInsulation(250, 226, 120), kBoard(236, 236, 236);
const QColor kScreed(214, 206, 190), kBrick(204, 120, 84), kLine(70, 70, 70), kSymbol(0, 0, 160);

void Hatched(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.fillRect(r, fill);
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(kLine, 0.6));
    // The lines rise at 45 degrees, so the first starts one height left of the rectangle; starting
    // at the left edge would leave the upper left corner bare. The clip cuts off what sticks out.
    for (qreal x = r.left() - r.height(); x < r.right(); x += 6)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    // The clip has to go before the outline is drawn, or it would cut away the outer half of the
    // pen width.
    p.restore();
    p.setPen(QPen(kLine, 1));
    p.drawRect(r);
}

// A soft layer: a zigzag across it, vertical or horizontal.
void Insulation(QPainter &p, const QRectF &r, bool vertical)
{
    p.fillRect(r, kInsulation);
    p.setPen(QPen(kLine, 0.8));
    QPainterPath zig;
    const qreal step = 5;
    if (vertical) {
        zig.moveTo(r.left(), r.top());
        // The side follows from the parity of y / step. With a top of 4 the points at y = 4, 9 and
        // 14 give 0, 1 and 2, so the line runs right, left, right. The last step may pass the
        // bottom, which the clip hides.
        for (qreal y = r.top(); y < r.bottom(); y += step)
            zig.lineTo((int(y / step) % 2) ? r.left() : r.right(), y + step);
    } else {
        zig.moveTo(r.left(), r.bottom());
        for (qreal x = r.left(); x < r.right(); x += step)
            zig.lineTo(x + step, (int(x / step) % 2) ? r.bottom() : r.top());
    }
    p.save();
    p.setClipRect(r);
    p.drawPath(zig);
    p.restore();
    p.setPen(QPen(kLine, 1));
    p.drawRect(r);
}

void Plain(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.fillRect(r, fill);
    p.setPen(QPen(kLine, 1));
    p.drawRect(r);
}

void Bricks(QPainter &p, const QRectF &r)
{
    p.fillRect(r, kBrick);
    p.setPen(QPen(kLine, 0.6));
    int course = 0;
    for (qreal y = r.top(); y < r.bottom(); y += 8, ++course) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        // Alternate courses shift the joint by a quarter of the width: in a 26 px leaf it stands
        // at 19.5 px, then at 13 px.
        const qreal x = r.center().x() + ((course % 2) ? 0 : r.width() / 4);
        // The last course may be lower than 8 px, so its joint ends at the bottom edge.
        p.drawLine(QPointF(x, y), QPointF(x, std::min(y + 8, r.bottom())));
    }
    p.setPen(QPen(kLine, 1));
    p.drawRect(r);
}

void Symbol(QPainter &p, const QPointF &at, const QString &text)
{
    p.setPen(kSymbol);
    const QRectF box(at.x() - 20, at.y() - 8, 40, 16);
    p.drawText(box, Qt::AlignCenter, text);
}

// A dimension across [a, b] on the line y with the symbol below it.
void Span(QPainter &p, qreal a, qreal b, qreal y, const QString &text)
{
    p.setPen(QPen(kSymbol, 1));
    p.drawLine(QPointF(a, y), QPointF(b, y));
    for (qreal x : {a, b})
        p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    Symbol(p, QPointF((a + b) / 2, y + 10), text);
}

// A dimension across [a, b] on the column x with the symbol beside it.
void Rise(QPainter &p, qreal a, qreal b, qreal x, const QString &text)
{
    p.setPen(QPen(kSymbol, 1));
    p.drawLine(QPointF(x, a), QPointF(x, b));
    for (qreal y : {a, b})
        p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
    Symbol(p, QPointF(x + 18, (a + b) / 2), text);
}

// A wall section seen from above: the element left, the lining right of it.
void WallSection(QPainter &p, const QRectF &area, LiningSketch kind)
{
    // The widest section (facing masonry) is 96 px wide: each is set where it would be centred.
    const qreal top = area.top() + 4, bottom = area.bottom() - 26, h = bottom - top;
    // The 96 px are 40 for the wall, 24 for the layer, 6 for the gap and 26 for the leaf. In an
    // area 160 px wide the wall starts at 32 for each kind.
    const QRectF wall(area.left() + (area.width() - 96) / 2, top, 40, h);
    Hatched(p, wall, kConcrete);
    Symbol(p, QPointF(wall.center().x(), bottom + 16), "m'1");
    qreal x = wall.right();
    if (kind == LiningSketch::Cavity) {
        const QRectF cavity(x, top, 30, h);
        // Studs carry the board across the cavity.
        for (qreal y : {top + h * 0.2, top + h * 0.7})
            Plain(p, QRectF(cavity.left() + 2, y, cavity.width() - 4, 6), kBoard);
        // Half height lies between the two studs: with h = 100 they cover 20 to 26 and 70 to 76,
        // and the symbol box covers 52 to 68.
        Span(p, cavity.left(), cavity.right(), top + h / 2, "s");
        x = cavity.right();
        const QRectF board(x, top, 8, h);
        Plain(p, board, kBoard);
        Symbol(p, QPointF(board.center().x() + 14, bottom + 16), "m'");
        return;
    }
    const QRectF layer(x, top, 24, h);
    Insulation(p, layer, true);
    Symbol(p, QPointF(layer.center().x(), bottom + 16), "s'");
    x = layer.right();
    if (kind == LiningSketch::FacingMasonry) {
        const QRectF leaf(x + 6, top, 26, h);
        Bricks(p, leaf);
        Symbol(p, QPointF(leaf.center().x() + 6, bottom + 16), "m'");
        return;
    }
    const QRectF skin(x, top, 8, h);
    Plain(p, skin, kBoard);
    // The skin's centre is only 16 px from the layer's, so its symbol moves 14 px further right to
    // keep clear of the s'.
    Symbol(p, QPointF(skin.center().x() + 14, bottom + 16), "m'");
}

// A floor section: the slab below, the insulation, the screed on top.
void FloorSection(QPainter &p, const QRectF &area)
{
    const qreal left = area.left() + 8, right = area.right() - 40, w = right - left;
    // 68 is the sum of the layer heights 18, 14 and 36, which centres the section vertically.
    const qreal top = area.top() + (area.height() - 68) / 2;
    const QRectF screed(left, top, w, 18);
    const QRectF layer(left, screed.bottom(), w, 14);
    const QRectF slab(left, layer.bottom(), w, 36);
    Plain(p, screed, kScreed);
    Insulation(p, layer, false);
    Hatched(p, slab, kConcrete);
    Symbol(p, QPointF(right + 20, screed.center().y()), "m'");
    Rise(p, layer.top(), layer.bottom(), right + 6, "s'");
    Symbol(p, QPointF(right + 20, slab.center().y()), "m'1");
}

} // namespace

QImage DrawLiningSketch(LiningSketch kind, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setItalic(true);
    p.setFont(font);
    const QRectF area(0, 0, width, height);
    if (kind == LiningSketch::FloatingScreed)
        FloorSection(p, area);
    else
        WallSection(p, area, kind);
    p.setPen(QPen(kLine, 1));
    // One pixel less on the right and at the bottom, since a line at x = width would fall outside
    // the image.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    return image;
}

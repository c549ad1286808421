/*
 * Paints the small raster pictures of the reports with QPainter on white images. A massive
 * cross-section takes two steps: SectionSketchLayout turns the thicknesses into pixel strips and
 * captions without painting, and SectionSketch paints them in that order, so that a later strip
 * covers the pixels it shares with an earlier one. The double wall sketches are drawn on first use
 * and kept by index. The signs and cross-sections are drawn anew on each call, with only the two
 * tile brushes kept.
 */
#include "reports/Shared/ReportSketches.h"

#include "SrcBA/LanguageTable.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QColor kMasonry(150, 150, 150), kSlab(120, 120, 120), kGround(205, 185, 150), kJoint(250, 235, 120);

QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage DrawDoubleWallSketch(int index)
{
    // The left part stays free for the storey names the page prints over the sketch.
    QImage image = White(180, 145);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.fillRect(60, 112, 120, 33, kGround);
    const int jointLeft = 119, jointRight = 124;
    // Index 3, like any value outside 1 to 4, sets none of the three flags: two separate slabs and
    // a joint that cuts through them.
    const bool slabContinuous = index == 1 || index == 2;
    const bool wallsJoined = index == 2;
    const bool commonFoundation = index == 4;
    for (int house = 0; house < 2; ++house) {
        const int x0 = house == 0 ? 66 : jointRight, x1 = house == 0 ? jointLeft : 176;
        p.fillRect(x0, 30, 5, 100, kMasonry);
        p.fillRect(x1 - 5, 30, 5, 100, kMasonry);
        for (int y : {30, 70, 108})
            p.fillRect(x0, y, x1 - x0, 4, kSlab);
        if (!slabContinuous)
            p.fillRect(x0, 128, x1 - x0, 6, kSlab);
        p.setBrush(QColor(180, 80, 60));
        p.drawPolygon(QPolygonF({QPointF(x0 - 2, 30), QPointF((x0 + x1) / 2.0, 18), QPointF(x1 + 2, 30)}));
        p.setBrush(Qt::NoBrush);
    }
    // The continuous slab's top is at y = 128, where the joint then ends (30 + 98); otherwise the
    // joint runs on to 134, the underside of the separate slabs.
    if (slabContinuous)
        p.fillRect(66, 128, 110, 6, kSlab);
    if (commonFoundation)
        p.fillRect(96, 134, 52, 8, kSlab.darker(130));
    // The joint between the leaves; the external walls may run through it.
    p.fillRect(jointLeft, 30, jointRight - jointLeft, slabContinuous ? 98 : 104, kJoint);
    // Painted after the joint, because these two pieces bridge it at the heights of the upper
    // slabs.
    if (wallsJoined) {
        p.fillRect(jointLeft, 30, jointRight - jointLeft, 4, kMasonry.darker(120));
        p.fillRect(jointLeft, 70, jointRight - jointLeft, 4, kMasonry.darker(120));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(60, 112, 180, 112);
    return image;
}

// A picture drawn once for its key: the pages show the same image each time, and the
// renderer's picture cache knows it again.
template <class Key, class Draw> QImage DrawnOnce(std::map<Key, QImage> &drawn, const Key &key, Draw draw)
{
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn.emplace(key, draw()).first;
    // Copies of a QImage share their pixels, so returning by value copies none and keeps the
    // cacheKey of the kept picture.
    return it->second;
}

} // namespace

QImage DoubleWallSketch(int index)
{
    static std::map<int, QImage> drawn;
    return DrawnOnce(drawn, index, [index] { return DrawDoubleWallSketch(index); });
}

// Mirrored left to right only, so that the bar stays under the sign.
QImage LessOrEqualSign() { return GreaterOrEqualSign().mirrored(true, false); }

QImage GreaterOrEqualSign()
{
    QImage image = White(7, 11);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 0, 6, 3);
    p.drawLine(6, 3, 0, 6);
    p.drawLine(0, 9, 6, 9);
    return image;
}

namespace {

// Whole pixels of a thickness, toward zero; absurd thicknesses stay within reach.
int Pixels(long double metres, int perMetre)
{
    const long double v = metres * perMetre;
    // Only NaN is unequal to itself. It has to leave here, since the clamp would pass it on and
    // its conversion to int is undefined.
    if (!(v == v))
        return 0;
    return int(std::clamp<long double>(std::trunc(v), -100000, 100000));
}

} // namespace

TSketchLayout SectionSketchLayout(const TSectionSketch &k)
{
    TSketchLayout out;
    const bool upright = k.Orientation == 0, lying = k.Orientation == 1;
    const int s = lying ? 120 : 80; // the strips' end along their length
    int p = 0, q = 0, r = 0;        // position across the thickness, start along the length, thickness
    // Turns "across" and "along" into x and y: p runs to the right for upright strips and down for
    // lying ones. q is read at the time of the call, so the caption's shift below counts. Any
    // other orientation yields no strips.
    auto strip = [&](TSketchFill fill, int from, int thickness) {
        if (upright)
            out.Strips.push_back({fill, from, q, from + thickness, s});
        else if (lying)
            out.Strips.push_back({fill, q, from, s, from + thickness});
    };
    auto caption = [&](const std::string &text, int y) { out.Captions.push_back({text, 0, y}); };
    const std::string roomSide = GetLngText("RepRaumseitig");
    // A caption at the top takes 20 pixels: lying strips move down through p, upright ones start
    // lower through q and get shorter, as their end stays at 80.
    if ((k.Side == u'T' || k.Side == u'O') && lying) {
        caption(k.Side == u'T' ? GetLngText("Room 1") : roomSide, 0);
        p += 20;
    } else if ((k.Side == u'T' || k.Side == u'O' || k.Side == u'L') && upright) {
        caption(k.Side == u'T' ? "< " + GetLngText("Room 1") : k.Side == u'O' ? roomSide : "< " + roomSide, 0);
        q += 20;
    }
    if (k.FirstLining >= 0) {
        strip(TSketchFill::Plain, p, 5);
        // Going on by one pixel less than the thickness lets neighbours share a border line: a
        // board on pixels 0 to 4 is followed by a strip from 4. An empty cavity takes the same 9
        // pixels without a strip.
        p += 4;
        if (k.FirstLining > 0)
            strip(TSketchFill::Hatch, p, 10);
        p += 9;
    }
    // A surface layer: true up to 10 pixels, beyond that 10 pixels with a break band.
    auto layer = [&](long double d) {
        r = Pixels(d, 400);
        if (r > 10) {
            r = 10;
            strip(TSketchFill::Plain, p, 10);
            strip(TSketchFill::Break, p + 3, 4);
            p += 9;
        } else {
            strip(TSketchFill::Plain, p, r);
            p += r - 1;
        }
        // A layer of 0 pixels moves p back by one, which at the very start would be -1, outside
        // the picture.
        p = std::max(p, 0);
    };
    layer(k.FirstLayer);
    r = Pixels(k.Core, 200);
    const TSketchFill core = k.CoreType < 5    ? TSketchFill::Stone
                             : k.CoreType == 5 ? TSketchFill::Concrete
                                               : TSketchFill::Plain;
    // A core of 0.25 m gives 50 pixels and is drawn true; 0.375 m gives 75 and is cut to 50, with
    // the break at 20 to 30.
    if (r >= 75) {
        r = 50;
        strip(core, p, 50);
        strip(TSketchFill::Break, p + 20, 10);
        p += 49;
    } else {
        strip(core, p, r);
        p += r - 1;
    }
    p = std::max(p, 0);
    layer(k.LastLayer);
    if (k.LastLining >= 0) {
        if (k.LastLining > 0)
            strip(TSketchFill::Hatch, p, 10);
        p += 9;
        r = 5;
        strip(TSketchFill::Plain, p, r); // the board is the last strip
    }
    // r still holds the thickness of the last layer or board, whichever came last.
    if (k.Side == u'U')
        caption(roomSide, p + r + 5);
    return out;
}

QImage StoneTile()
{
    QImage tile(18, 23, QImage::Format_RGB32);
    tile.fill(Qt::white);
    for (int x = 0; x < 18; ++x) {
        tile.setPixel(x, 15, qRgb(0, 0, 0));
        tile.setPixel(x, 16, qRgb(0xC0, 0xC0, 0xC0));
    }
    return tile;
}

QImage ConcreteTile()
{
    QImage tile(10, 10, QImage::Format_RGB32);
    // Repeated, the diagonal at 9 joins up into unbroken lines, while the one at 4 gives strokes
    // of 5 pixels with gaps of 5 between them.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            tile.setPixel(x, y, x + y == 4 || x + y == 9 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return tile;
}

QImage SectionSketch(const TSectionSketch &sketch, int width, int height)
{
    // An image with a side of 0 would be null, and QPainter cannot paint on that.
    QImage image = White(std::max(width, 1), std::max(height, 1));
    const TSketchLayout layout = SectionSketchLayout(sketch);
    QPainter p(&image);
    static const QBrush stone(StoneTile()), concrete(ConcreteTile());
    const QBrush hatch(QColor(0x80, 0x80, 0x80), Qt::DiagCrossPattern);
    for (const TSketchStrip &s : layout.Strips) {
        // QRect takes its second corner as inclusive, hence the -1; a strip of no thickness
        // becomes an empty rectangle and is skipped.
        const QRect area = QRect(QPoint(std::min(s.X1, s.X2), std::min(s.Y1, s.Y2)),
                                 QPoint(std::max(s.X1, s.X2) - 1, std::max(s.Y1, s.Y2) - 1));
        if (area.isEmpty())
            continue;
        // Clears the border line shared with the strip before and gives the hatch, which is
        // transparent between its lines, a white ground.
        p.fillRect(area, Qt::white);
        // The band spans the strip's full length, so it also opens the outline at both ends.
        if (s.Fill == TSketchFill::Break)
            continue;
        if (s.Fill == TSketchFill::Stone || s.Fill == TSketchFill::Concrete)
            p.fillRect(area, s.Fill == TSketchFill::Stone ? stone : concrete);
        else if (s.Fill == TSketchFill::Hatch)
            p.fillRect(area, hatch);
        // One pixel has no room for an outline around a fill, so the strip becomes a black line.
        if (area.width() == 1 || area.height() == 1) {
            p.fillRect(area, Qt::black);
            continue;
        }
        // A stroked rectangle covers its size plus the pen: the outline lies on the border pixels.
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
    QFont font("Arial");
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (const TSketchCaption &c : layout.Captions)
        p.drawText(QRect(c.X, c.Y, image.width() - c.X, 16), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(c.Text));
    return image;
}

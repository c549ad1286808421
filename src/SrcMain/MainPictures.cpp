/*
 * Draws small pictures with QPainter when they are asked for. The 16 x 16 ones start from a
 * transparent canvas, the logo and the junction sections from a white one. A junction is drawn in
 * a single orientation, rooms side by side; the vertical and mirrored versions come from turning
 * the painter and flipping the finished image. The name list pairs each junction picture's name
 * with the arguments that produce it.
 */
#include "SrcMain/MainPictures.h"

#include <QPainter>

namespace {

QImage Blank(int w, int h)
{
    // A new QImage has undefined pixels, so it must be filled before a picture paints over only
    // part of it.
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
    // Indexed by the enum's value, so the rows must keep the order of TVerdictPicture. The first
    // row only fills the place of Empty, which has already returned.
    static const TVerdictStyle styles[] = {{{}, false},
                                           {QColor(0, 150, 0), true},
                                           {QColor(200, 0, 0), false},
                                           {QColor(230, 140, 0), false},
                                           {QColor(0, 0, 160), false}};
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
    // The front face of a box; the five lines after it add the top and right faces, meeting its
    // corners at x = 2 + 9 = 11 and y = 5 + 9 = 14.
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

namespace {

const QColor kSeparating(40, 80, 200), kFlank(150, 150, 150), kLayer(220, 0, 0);

// Drawn for rooms side by side: room 1 left, room 2 right, the separating element
// a vertical band in the middle, the flank a horizontal band.
void DrawJunction(QPainter &p, char form, char coupling)
{
    constexpr int sx = 12, sw = 4; // separating element: columns 12..15
    constexpr int fy = 12, fh = 4; // flank: rows 12..15
    // Forms q and p step the flank by ten rows: for q it lies at rows 7..10 on the left and 17..20
    // on the right, for p the other way round.
    const int leftY = form == 'q' ? fy - 5 : form == 'p' ? fy + 5 : fy;
    const int rightY = form == 'q' ? fy + 5 : form == 'p' ? fy - 5 : fy;
    p.fillRect(0, leftY, sx, fh, kFlank);
    p.fillRect(sx + sw, rightY, 28 - sx - sw, fh, kFlank);
    // In a T the band stops above the flank, at rows 0..11; otherwise it takes the full 27 rows.
    const int top = 0, bottom = form == 'X' || form == 'q' || form == 'p' ? 27 : fy;
    p.fillRect(sx, top, sw, bottom - top, kSeparating);
    if (form == 'T')
        p.fillRect(sx, fy, sw, fh, kFlank); // the flank runs through under a T
    if (coupling == 'B')
        p.fillRect(sx, fy - 2, sw, 2, kLayer);
    if (coupling == 'C' || coupling == 'E')
        p.fillRect(sx - 2, leftY, 2, fh, kLayer);
    if (coupling == 'D' || coupling == 'E')
        p.fillRect(sx + sw, rightY, 2, fh, kLayer);
}

} // namespace

QImage JunctionPicture(char form, bool vertical, char coupling, bool mirrored)
{
    QImage image(28, 27, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (vertical) {
        // Rooms one above the other: the same section turned by a quarter.
        p.translate(28, 0);
        // Together with the shift, a point (x, y) lands at (28 - y, x): room 1 moves from the left
        // to the top, the separating band from columns 12..15 to rows 12..15.
        p.rotate(90);
    }
    DrawJunction(p, form, coupling);
    // Painting must be finished before the image is copied or flipped.
    p.end();
    return mirrored ? image.mirrored(true, false) : image;
}

std::vector<TJunctionPictureName> JunctionPictureNames()
{
    std::vector<TJunctionPictureName> names;
    for (bool mirrored : {false, true})
        for (char form : {'T', 'X', 'q', 'p'})
            for (bool vertical : {false, true})
                for (char coupling : {'A', 'B', 'C', 'D', 'E'})
                    names.push_back(
                        {std::string(1, form) + (mirrored ? "23" : "14") + (vertical ? "_vert_" : "_hor_") + coupling,
                         form, vertical, coupling, mirrored});
    return names;
}

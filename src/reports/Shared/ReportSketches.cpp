#include "reports/Shared/ReportSketches.h"

#include <QPainter>
#include <QPolygonF>

namespace {

const QColor kMasonry(150, 150, 150), kSlab(120, 120, 120), kGround(205, 185, 150), kJoint(250, 235, 120);
const QColor kShaftWall(128, 128, 128), kStairWall(12, 148, 228), kDoubleLeaf(128, 128, 64);

QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage DoubleWallSketch(int index)
{
    // The left part stays free for the storey names the page prints over the sketch.
    QImage image = White(180, 145);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.fillRect(60, 112, 120, 33, kGround);
    const int jointLeft = 119, jointRight = 124;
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
    if (slabContinuous)
        p.fillRect(66, 128, 110, 6, kSlab);
    if (commonFoundation)
        p.fillRect(96, 134, 52, 8, kSlab.darker(130));
    // The joint between the leaves; the external walls may run through it.
    p.fillRect(jointLeft, 30, jointRight - jointLeft, slabContinuous ? 98 : 104, kJoint);
    if (wallsJoined) {
        p.fillRect(jointLeft, 30, jointRight - jointLeft, 4, kMasonry.darker(120));
        p.fillRect(jointLeft, 70, jointRight - jointLeft, 4, kMasonry.darker(120));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(60, 112, 180, 112);
    return image;
}

QImage LiftSituationSketch(int situation, bool protection)
{
    QImage image = White(276, 320);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    const QRect shaft(50, 50, 130, 130);
    const int t = 14; // wall thickness
    // The shaft walls around the shaft.
    p.fillRect(shaft.left() - t, shaft.top() - t, shaft.width() + 2 * t, t, kShaftWall);
    p.fillRect(shaft.left() - t, shaft.top(), t, shaft.height(), kShaftWall);
    p.fillRect(shaft.left() - t, shaft.bottom() + 1, shaft.width() + 2 * t, t, kShaftWall);
    p.fillRect(shaft.right() + 1, shaft.top(), t, shaft.height(), kShaftWall);
    // The staircase next to the shaft (situation 0), in front of it (1) or a room
    // beyond a double-leaf wall (2).
    const QRect stairs = situation == 1 ? QRect(36, 200, 158, 110) : QRect(208, 36, 64, 158);
    if (protection) {
        if (situation == 1)
            p.fillRect(stairs.left(), stairs.top() - 1, stairs.width(), t, kStairWall);
        else
            p.fillRect(stairs.left(), stairs.top(), t, stairs.height(), kStairWall);
        if (situation == 2) {
            p.fillRect(shaft.left() - t, 214, shaft.width() + 2 * t, t, kDoubleLeaf);
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(shaft.left() - t, 221, shaft.right() + t, 221);
            p.setPen(Qt::NoPen);
        }
    }
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(shaft.topLeft(), shaft.bottomRight());
    p.drawLine(shaft.topRight(), shaft.bottomLeft());
    // Steps of the staircase.
    p.setPen(QPen(QColor(160, 160, 160), 1));
    if (situation == 1)
        for (int x = stairs.left() + 20; x < stairs.right(); x += 12)
            p.drawLine(x, stairs.top() + 20, x, stairs.bottom() - 10);
    else
        for (int y = stairs.top() + 15; y < stairs.bottom(); y += 12)
            p.drawLine(stairs.left() + 20, y, stairs.right() - 5, y);
    return image;
}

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

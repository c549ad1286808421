/*
 * Turns a mouse drag into a new size for the neighbouring control. HandleEvent notes the press
 * position and hands the distance to DragBy on release, so nothing is resized during the drag.
 * DragBy works out the size, lets OnCanResize change or refuse it, and then places control and
 * bar.
 */
#include "platform/TSplitter.h"

#include <QMouseEvent>

TSplitter::TSplitter(TComponent *AOwner)
    : QFrame(nullptr), TControl(AOwner, this),
      MinSize([this] { return FMinSize; }, [this](const int &v) { FMinSize = v; })
{
    setCursor(Qt::SplitHCursor);
}

void TSplitter::DragBy(int delta)
{
    if (!ResizeControl || delta == 0)
        return;
    const bool vertical = TAlign(Align) == alTop || TAlign(Align) == alBottom;
    // Dragging right or down enlarges a control above or left of the bar and shrinks one on the
    // other side: width 200 and delta 30 give 230 with alLeft, 170 with alRight.
    const bool grows = TAlign(Align) == alTop || TAlign(Align) == alLeft;
    const int old = vertical ? ResizeControl->Height : ResizeControl->Width;
    int size = std::max(FMinSize, old + (grows ? delta : -delta));
    bool accept = true;
    FireEvent(OnCanResize, size, accept);
    if (!accept || size == old)
        return;
    // The bar follows the size really applied, not the mouse: alRight, width 50, minimum 30 and
    // delta 40 give size 30, and the bar moves 20.
    const int moved = grows ? size - old : old - size;
    const bool realigned = TAlign(ResizeControl->Align) != alNone;
    if (vertical) {
        // A control below the bar keeps its bottom edge, so its top moves by the amount it grows.
        if (!realigned && TAlign(Align) == alBottom)
            ResizeControl->Top = ResizeControl->Top - (size - old);
        ResizeControl->Height = size;
        if (!realigned)
            Top = Top + moved;
    } else {
        if (!realigned && TAlign(Align) == alRight)
            ResizeControl->Left = ResizeControl->Left - (size - old);
        ResizeControl->Width = size;
        if (!realigned)
            Left = Left + moved;
    }
    if (TControl *parent = Parent; realigned && parent)
        parent->RealignControls();
    Fire(OnMoved);
}

bool TSplitter::HandleEvent(QObject *, QEvent *event)
{
    const bool vertical = TAlign(Align) == alTop || TAlign(Align) == alBottom;
    auto coord = [&](QMouseEvent *m) {
        const QPoint g = m->globalPosition().toPoint();
        return vertical ? g.y() : g.x();
    };
    switch (event->type()) {
    case QEvent::Enter: setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor); return false;
    case QEvent::MouseButtonPress: FDragStart = coord(static_cast<QMouseEvent *>(event)); return false;
    case QEvent::MouseButtonRelease:
        if (FDragStart >= 0)
            DragBy(coord(static_cast<QMouseEvent *>(event)) - FDragStart);
        FDragStart = -1;
        return false;
    default: return false;
    }
}

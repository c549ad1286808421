#include "platform/TSplitter.h"

#include <QMouseEvent>

TSplitter::TSplitter(TComponent *AOwner)
    : QFrame(nullptr), TControl(AOwner, this),
      Align([this] { return FAlign; },
            [this](const TAlign &a) {
                FAlign = a;
                setCursor(a == alTop || a == alBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
            }),
      MinSize([this] { return FMinSize; }, [this](const int &v) { FMinSize = v; })
{
    setCursor(Qt::SplitHCursor);
}

void TSplitter::DragBy(int delta)
{
    if (!ResizeControl || delta == 0)
        return;
    const bool vertical = FAlign == alTop || FAlign == alBottom;
    const bool grows = FAlign == alTop || FAlign == alLeft;
    const int old = vertical ? ResizeControl->Height : ResizeControl->Width;
    int size = std::max(FMinSize, old + (grows ? delta : -delta));
    bool accept = true;
    FireEvent(OnCanResize, size, accept);
    if (!accept || size == old)
        return;
    const int moved = grows ? size - old : old - size;
    if (vertical) {
        ResizeControl->Height = size;
        if (FAlign == alBottom)
            ResizeControl->Top = ResizeControl->Top - (size - old);
        Top = Top + moved;
    } else {
        ResizeControl->Width = size;
        if (FAlign == alRight)
            ResizeControl->Left = ResizeControl->Left - (size - old);
        Left = Left + moved;
    }
    Fire(OnMoved);
}

bool TSplitter::HandleEvent(QObject *, QEvent *event)
{
    const bool vertical = FAlign == alTop || FAlign == alBottom;
    auto coord = [&](QMouseEvent *m) {
        const QPoint g = m->globalPosition().toPoint();
        return vertical ? g.y() : g.x();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        FDragStart = coord(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonRelease:
        if (FDragStart >= 0)
            DragBy(coord(static_cast<QMouseEvent *>(event)) - FDragStart);
        FDragStart = -1;
        return false;
    default:
        return false;
    }
}

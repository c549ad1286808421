#pragma once
// TSplitter: a bar that resizes the control beside it when dragged. Its Align says where
// that control lies (alTop: above the bar, alLeft: left of it, ...). OnCanResize may change
// or refuse the new size; OnMoved follows a resize. Aligned controls are then re-aligned
// by their parent; otherwise the bar moves by itself.
#include "platform/Control.h"

#include <QFrame>

using TCanResizeEvent = std::function<void(TObject *Sender, int &NewSize, bool &Accept)>;

class TSplitter : public QFrame, public TControl {
    Q_OBJECT
public:
    explicit TSplitter(TComponent *AOwner);
    TProperty<int> MinSize;
    TControl *ResizeControl = nullptr;
    TCanResizeEvent OnCanResize;
    TNotifyEvent OnMoved;
    // What dragging the bar by delta pixels does (positive: right or down).
    void DragBy(int delta);

protected:
    bool HandleEvent(QObject *watched, QEvent *event) override;

private:
    int FMinSize = 30;
    int FDragStart = -1;
};

#pragma once
// TScrollBox: a box whose child controls lie on a content area that scrolls when they
// reach beyond the box.
#include "platform/Control.h"

#include <QScrollArea>

class TScrollBox : public QScrollArea, public TControl {
    Q_OBJECT
public:
    explicit TScrollBox(TComponent *AOwner);
    QWidget *ClientWidget() const override { return FContent; }
    // The content area takes the extent of the child controls (call after placing them).
    void FitContent();
    // The vertical scroll position in pixels, 0 at the top.
    TProperty<int> VertScrollPosition;

protected:
    void ApplyColor() override;

private:
    QWidget *FContent;
};

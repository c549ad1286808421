#pragma once
// TScrollBar on QScrollBar. Any change of Position fires OnChange: by the user, by code,
// or by a new range that moves it.
#include "platform/Control.h"

#include <QScrollBar>

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public QScrollBar, public TControl {
    Q_OBJECT
public:
    explicit TScrollBar(TComponent *AOwner);
    TProperty<int> Position, Min, Max, SmallChange, LargeChange, PageSize;
    TProperty<TScrollBarKind> Kind;
    TNotifyEvent OnChange;
    // Sets all three at once; a maximum below the minimum throws, as the class library does.
    void SetParams(int APosition, int AMin, int AMax);

protected:
    bool ClickOnMouseUp() const override { return false; }

private:
    int FPosition = 0;
};

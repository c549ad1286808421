#pragma once
// TTrackBar on QSlider and TUpDown (two arrow buttons stepping a position, optionally
// shown in an associated edit). A track bar's Position change fires OnChange, from code
// too; an up-down's Position set by code fires nothing, its buttons fire OnClick.
#include "platform/Control.h"

#include <QSlider>
#include <QWidget>

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public QSlider, public TControl {
    Q_OBJECT
public:
    explicit TTrackBar(TComponent *AOwner);
    TProperty<int> Position, Min, Max, Frequency;
    TProperty<TTrackBarOrientation> Orientation;
    TNotifyEvent OnChange;

protected:
    bool ClickOnMouseUp() const override { return false; }

private:
    void SetParams(int pos, int lo, int hi);
    int FPosition = 0;
};

class TEdit;
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject *Sender, TUDBtnType Button)>;

class TUpDown : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TUpDown(TComponent *AOwner);
    TProperty<int> Position, Min, Max, Increment;
    TProperty<TEdit *> Associate;
    TProperty<bool> Wrap;
    TUDClickEvent OnClick;
    // What a press of one of the arrows does.
    void Step(TUDBtnType button);

protected:
    bool ClickOnMouseUp() const override { return false; }
    void resizeEvent(QResizeEvent *e) override;

private:
    void SetPosition(int p);
    QWidget *FUp, *FDown;
    int FPosition = 0, FMin = 0, FMax = 100, FIncrement = 1;
    bool FWrap = false;
    TEdit *FAssociate = nullptr;
};

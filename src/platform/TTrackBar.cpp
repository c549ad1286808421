/*
 * Keeps a position within its bounds for a slider and for a pair of arrow buttons. In the slider,
 * code writes to Position, Min and Max meet in SetParams, while the user's moves come in through
 * valueChanged; both compare with FPosition, so OnChange fires for a real change only. In the
 * arrow pair, clicks go through Step, which shares SetPosition with the property setters and then
 * fires OnClick.
 */
#include "platform/TTrackBar.h"

#include "platform/TEdit.h"

#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

TTrackBar::TTrackBar(TComponent *AOwner)
    : QSlider(Qt::Horizontal, nullptr), TControl(AOwner, this),
      Position([this] { return FPosition; }, [this](const int &v) { SetParams(v, minimum(), maximum()); }),
      Min([this] { return minimum(); }, [this](const int &v) { SetParams(FPosition, v, std::max(v, maximum())); }),
      Max([this] { return maximum(); }, [this](const int &v) { SetParams(FPosition, std::min(v, minimum()), v); }),
      Frequency([this] { return tickInterval(); }, [this](const int &v) { setTickInterval(v); }),
      Orientation(
          [this] { return orientation() == Qt::Horizontal ? trHorizontal : trVertical; },
          [this](const TTrackBarOrientation &o) { setOrientation(o == trHorizontal ? Qt::Horizontal : Qt::Vertical); })
{
    const QSignalBlocker block(this);
    setRange(0, 10);
    setTickPosition(QSlider::TicksBelow);
    Connect(this, &QSlider::valueChanged, [this](int v) {
        if (v == FPosition)
            return;
        FPosition = v;
        Fire(OnChange);
    });
}

void TTrackBar::SetParams(int pos, int lo, int hi)
{
    // Needs lo <= hi, which the setters provide by moving the other bound along: with a range of 0
    // to 10, Min = 20 calls this with 20 and 20.
    pos = std::clamp(pos, lo, hi);
    {
        // setRange may already move the slider's value, so both calls stay silent and the handler
        // fires once below. With Position 8, Max = 5 gives pos 5 and a single OnChange.
        const QSignalBlocker block(this);
        setRange(lo, hi);
        setValue(pos);
    }
    if (pos == FPosition)
        return;
    FPosition = pos;
    Fire(OnChange);
}

TUpDown::TUpDown(TComponent *AOwner)
    : QWidget(nullptr), TControl(AOwner, this),
      Position([this] { return FPosition; }, [this](const int &v) { SetPosition(v); }), Min([this] { return FMin; },
                                                                                            [this](const int &v) {
                                                                                                FMin = v;
                                                                                                SetPosition(FPosition);
                                                                                            }),
      Max([this] { return FMax; },
          [this](const int &v) {
              FMax = v;
              SetPosition(FPosition);
          }),
      Increment([this] { return FIncrement; }, [this](const int &v) { FIncrement = v; }),
      Associate([this] { return FAssociate; },
                [this](TEdit *const &e) {
                    FAssociate = e;
                    // Shows the current position in the newly linked edit at once, without waiting
                    // for the next step.
                    SetPosition(FPosition);
                }),
      Wrap([this] { return FWrap; }, [this](const bool &v) { FWrap = v; })
{
    auto *up = new QToolButton(this);
    auto *down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    FUp = up;
    FDown = down;
    Connect(up, &QToolButton::clicked, [this](bool) { Step(btNext); });
    Connect(down, &QToolButton::clicked, [this](bool) { Step(btPrev); });
}

void TUpDown::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    FUp->setGeometry(0, 0, width(), height() / 2);
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    FDown->setGeometry(0, height() / 2, width(), height() - height() / 2);
}

void TUpDown::SetPosition(int p)
{
    // std::clamp requires ordered bounds, and Min and Max are set one at a time, so they may be
    // reversed for a while.
    FPosition = std::clamp(p, std::min(FMin, FMax), std::max(FMin, FMax));
    if (FAssociate)
        FAssociate->Text = std::to_string(FPosition);
}

void TUpDown::Step(TUDBtnType button)
{
    int p = FPosition + (button == btNext ? FIncrement : -FIncrement);
    // With the default range, a step up from 100 gives 101 and wraps to 0; without Wrap,
    // SetPosition holds it at 100.
    if (FWrap && p > FMax)
        p = FMin;
    else if (FWrap && p < FMin)
        p = FMax;
    SetPosition(p);
    FireEvent(OnClick, button);
}

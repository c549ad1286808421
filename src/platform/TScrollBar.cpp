/*
 * Keeps its own copy of the position beside Qt's value and compares the two to decide whether
 * OnChange fires. Changes by code go through SetParams with Qt's signals blocked, those by the
 * user come in through valueChanged. Both store FPosition before firing, so a handler reads the
 * new position.
 */
#include "platform/TScrollBar.h"

#include <QSignalBlocker>
#include <stdexcept>

TScrollBar::TScrollBar(TComponent *AOwner)
    : QScrollBar(Qt::Horizontal, nullptr), TControl(AOwner, this),
      Position([this] { return FPosition; }, [this](const int &v) { SetParams(v, minimum(), maximum()); }),
      Min([this] { return minimum(); }, [this](const int &v) { SetParams(FPosition, v, maximum()); }),
      Max([this] { return maximum(); }, [this](const int &v) { SetParams(FPosition, minimum(), v); }),
      SmallChange([this] { return singleStep(); }, [this](const int &v) { setSingleStep(v); }),
      LargeChange([this] { return pageStep(); }, [this](const int &v) { setPageStep(v); }),
      PageSize([] { return 0; }, [](const int &) {}),
      Kind([this] { return orientation() == Qt::Horizontal ? sbHorizontal : sbVertical; },
           [this](const TScrollBarKind &k) { setOrientation(k == sbHorizontal ? Qt::Horizontal : Qt::Vertical); })
{
    const QSignalBlocker block(this);
    setRange(0, 100);
    setValue(0);
    setSingleStep(1);
    setPageStep(1);
    Connect(this, &QScrollBar::valueChanged, [this](int v) {
        if (v == FPosition)
            return;
        FPosition = v;
        Fire(OnChange);
    });
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax)
{
    // Checked before anything is stored, so a throw leaves the bar as it was. To go from 0..100 to
    // 200..300, set Max before Min, or both here.
    if (AMax < AMin)
        throw std::out_of_range("Scroll bar property out of range");
    if (APosition < AMin)
        APosition = AMin;
    if (APosition > AMax)
        APosition = AMax;
    {
        // setRange may itself move the value to fit; unblocked, that step would fire OnChange for
        // a position nobody asked for.
        const QSignalBlocker block(this);
        setRange(AMin, AMax);
        setValue(APosition);
    }
    if (APosition == FPosition)
        return;
    FPosition = APosition;
    Fire(OnChange);
}

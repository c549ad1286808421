/*
 * Holds child controls on an inner widget that is sized by hand. Once the children are placed,
 * FitContent measures them, sizes that widget and sets the vertical range; the horizontal bar
 * stays off.
 */
#include "platform/TScrollBox.h"

#include <QScrollBar>
#include <algorithm>

TScrollBox::TScrollBox(TComponent *AOwner)
    : QScrollArea(nullptr), TControl(AOwner, this),
      VertScrollPosition([this] { return verticalScrollBar()->value(); },
                         [this](const int &v) { verticalScrollBar()->setValue(v); }),
      FContent(new QWidget)
{
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setWidget(FContent);
    FContent->resize(0, 0);
    ApplyColor();
}

void TScrollBox::FitContent()
{
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl *c = Controls(i);
        right = std::max(right, c->Left + c->Width);
        bottom = std::max(bottom, c->Top + c->Height);
    }
    // The same margin below the last row as above the first.
    const int inner = height() - 2 * frameWidth(), content = bottom + (bottom > 0 ? 8 : 0);
    // With the lowest child ending at 192 and 150 pixels inside the frame, the content is 200 high
    // and the bar runs from 0 to 50. A box without children gets no margin and no range.
    FContent->resize(std::max(right, width() - 2 * frameWidth()), content);
    // A box not shown yet gets its range now, not at its first resize event.
    verticalScrollBar()->setRange(0, std::max(0, content - inner));
    verticalScrollBar()->setPageStep(inner);
}

void TScrollBox::ApplyColor()
{
    TControl::ApplyColor();
    // The viewport covers the box and paints its own background, so the box's colour is copied to
    // it.
    QPalette pal = viewport()->palette();
    pal.setColor(viewport()->backgroundRole(), palette().color(backgroundRole()));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

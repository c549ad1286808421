/*
 * Draws a framed panel with a caption, and sets up a group box and a bevel on the matching Qt
 * widgets. Each panel property stores its value and then calls what depends on it: the bevels go
 * to ApplyBevel, the two parent flags to ApplyColor, and the alignment asks for a repaint. The
 * caption is not a child label: paintEvent draws it over the frame.
 */
#include "platform/TPanel.h"

#include <QPainter>

TPanel::TPanel(TComponent *AOwner)
    : QFrame(nullptr), TControl(AOwner, this), BevelOuter([this] { return FBevelOuter; },
                                                          [this](const TBevelCut &b) {
                                                              FBevelOuter = b;
                                                              ApplyBevel();
                                                          }),
      BevelInner([this] { return FBevelInner; },
                 [this](const TBevelCut &b) {
                     FBevelInner = b;
                     ApplyBevel();
                 }),
      Alignment([this] { return FAlignment; },
                [this](const TAlignment &a) {
                    FAlignment = a;
                    update();
                }),
      ParentColor([this] { return FParentColor; },
                  [this](const bool &v) {
                      FParentColor = v;
                      ApplyColor();
                  }),
      ParentBackground([this] { return FParentBackground; },
                       [this](const bool &v) {
                           FParentBackground = v;
                           ApplyColor();
                       })
{
    // The property setters run on assignment only, so the default bevels and colour flags are
    // applied once by hand here.
    ApplyBevel();
    ApplyColor();
}

void TPanel::ApplyBevel()
{
    // The outer bevel wins and the inner one counts only without it: bvNone outside with bvLowered
    // inside gives a sunken panel, bvRaised outside gives a raised one whatever the inner value
    // is.
    const TBevelCut b = FBevelOuter != bvNone ? FBevelOuter : FBevelInner;
    setFrameShape(b == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TPanel::ApplyColor()
{
    // Either flag is enough to leave the background unfilled, so that what lies behind shows
    // through; the panel's own colour is applied only when both are off.
    if (FParentColor || FParentBackground) {
        setAutoFillBackground(false);
        return;
    }
    TControl::ApplyColor();
}

void TPanel::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    const std::string caption = Caption;
    if (caption.empty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment h = FAlignment == taCenter         ? Qt::AlignHCenter
                            : FAlignment == taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    // The text keeps 2 pixels from the frame on both sides: 100 pixels inside the frame leave 96
    // for the caption.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), int(h | Qt::AlignVCenter), QString::fromStdString(caption));
}

TGroupBox::TGroupBox(TComponent *AOwner) : QGroupBox(nullptr), TControl(AOwner, this) {}

TBevel::TBevel(TComponent *AOwner)
    : QFrame(nullptr), TControl(AOwner, this),
      Shape(
          [this] { return FShape; },
          [this](const TBevelShape &s) {
              FShape = s;
              // Opposite sides share a shape: top and bottom give a horizontal line, left and
              // right a vertical one, and bsBox and bsFrame both give a box.
              const bool line = s == bsTopLine || s == bsBottomLine;
              setFrameShape(line ? QFrame::HLine : (s == bsLeftLine || s == bsRightLine) ? QFrame::VLine : QFrame::Box);
          })
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    // The class library draws a bevel on its parent: a click inside its frame reaches the
    // controls it surrounds, whatever lies on top here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

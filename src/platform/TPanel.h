#pragma once
// TPanel (a frame with a centred caption and its own colour), TGroupBox and TBevel.
#include "platform/Control.h"

#include <QFrame>
#include <QGroupBox>

class TPanel : public QFrame, public TControl {
    Q_OBJECT
public:
    explicit TPanel(TComponent *AOwner);
    TProperty<TBevelCut> BevelOuter, BevelInner;
    TProperty<TAlignment> Alignment;
    TProperty<bool> ParentColor, ParentBackground;

protected:
    void paintEvent(QPaintEvent *e) override;
    // The caption is painted by the panel itself: a new one needs a repaint.
    void SetText(const std::string &text) override
    {
        TControl::SetText(text);
        update();
    }
    void ApplyColor() override;

private:
    void ApplyBevel();
    TBevelCut FBevelOuter = bvRaised, FBevelInner = bvNone;
    TAlignment FAlignment = taCenter;
    bool FParentColor = false, FParentBackground = false;
};

class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TGroupBox(TComponent *AOwner);

protected:
    std::string GetText() const override { return title().toStdString(); }
    void SetText(const std::string &t) override { setTitle(QString::fromStdString(t)); }
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };

class TBevel : public QFrame, public TControl {
    Q_OBJECT
public:
    explicit TBevel(TComponent *AOwner);
    TProperty<TBevelShape> Shape;

private:
    TBevelShape FShape = bsBox;
};

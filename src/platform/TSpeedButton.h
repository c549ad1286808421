#pragma once
// TBitBtn (a button with a kind and a glyph) and TSpeedButton (a flat tool button that can
// stay down within its group). Setting Down from code fires nothing.
#include "platform/TButton.h"

#include <QImage>
#include <QToolButton>

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose };

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(TComponent *AOwner);
    TProperty<TBitBtnKind> Kind;
    void SetGlyph(const QImage &glyph);

private:
    TBitBtnKind FKind = bkCustom;
};

class TSpeedButton : public QToolButton, public TControl {
    Q_OBJECT
public:
    explicit TSpeedButton(TComponent *AOwner);
    TProperty<bool> Down, AllowAllUp, Flat;
    TProperty<int> GroupIndex;
    void SetGlyph(const QImage &glyph);
    // The glyph last set, so that another button can show the same.
    const QImage &Glyph() const { return FGlyph; }
    void Click() override;

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override { setText(QString::fromStdString(t)); }
    bool ClickOnMouseUp() const override { return false; }

private:
    void SetDown(bool v);
    bool FDown = false, FAllowAllUp = false;
    int FGroupIndex = 0;
    QImage FGlyph;
};

/*
 * The properties are the public face, and the F fields keep the values their setters store.
 * WordWrap has no field, as QLabel itself holds that state. Text and colour go through overrides
 * of the TControl hooks.
 */
#pragma once
// TLabel and TStaticText on QLabel (plain text, never rich text).
#include "platform/Control.h"

#include <QLabel>

class TLabel : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TLabel(TComponent *AOwner);
    TProperty<TAlignment> Alignment;
    TProperty<bool> WordWrap, Transparent, AutoSize;

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override;
    TColor DefaultColor() const override { return clBtnFace; }
    void ApplyColor() override;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FTransparent = true;
    bool FAutoSize = false;
};

class TStaticText : public TLabel {
    Q_OBJECT
public:
    explicit TStaticText(TComponent *AOwner);
};

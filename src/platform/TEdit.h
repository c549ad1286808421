#pragma once
// TEdit on QLineEdit. Setting Text from code fires OnChange (when the text changes), as a
// user's edit does; TMaskEdit keeps its mask for the caller.
#include "platform/Control.h"

#include <QLineEdit>
#include <functional>
#include <string>

class TEdit : public QLineEdit, public TControl {
    Q_OBJECT
public:
    explicit TEdit(TComponent *AOwner);
    // The most characters the user can type (0: no limit); a longer text set by code stays whole.
    // A paste takes what fits; what it lost goes to PasteCutNotice. The user's text keeps
    // no control character (a tab becomes a blank).
    TProperty<int> MaxLength, SelStart, SelLength;
    static std::function<void(int limit, const std::string &cutOff)> PasteCutNotice;
    TProperty<bool> ReadOnly, Modified;
    TProperty<std::string> SelText;
    TProperty<TAlignment> Alignment;
    TNotifyEvent OnChange;

    void Clear() { Text = ""; }
    void SelectAll() { selectAll(); }

protected:
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string &t) override;
    TColor DefaultColor() const override { return clWindow; }
    bool ClickOnMouseUp() const override { return true; }
    virtual void Change();

private:
    int FMaxLength = 0;
    bool FSettingText = false;
    bool FModified = false;
    TAlignment FAlignment = taLeftJustify;
};

class TMaskEdit : public TEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(TComponent *AOwner);
    std::string EditMask;
};

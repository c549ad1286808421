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
    // no control character (a tab becomes a blank). A key typed into a full edit goes
    // nowhere; FullNotice tells why.
    TProperty<int> MaxLength, SelStart, SelLength;
    static std::function<void(int limit, const std::string &cutOff)> PasteCutNotice;
    static std::function<void(TEdit *edit, TKeyChar key)> FullNotice;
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
    void keyPressEvent(QKeyEvent *e) override;

private:
    // What the user inserts other than by typing a key (a paste, a drop), blanks around it
    // trimmed, passes OnKeyPress character by character, as typed keys do: false when a
    // character is refused, and then the whole text is, since the rest would join what stood
    // before into another text than the one inserted.
    bool FilterInserted(QString &inserted);
    // The insertion under way passed OnKeyPress already (a typed key) or comes from code.
    bool FInsertFiltered = false;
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

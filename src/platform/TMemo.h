#pragma once
// TMemo on QPlainTextEdit: Lines as a string list. Every change of the text, by the user or
// by code (Text, Lines->Add, Lines->Clear ...), fires OnChange once. What the user inserts
// keeps no control character but its line breaks (see InputText.h); Tab moves the focus.
#include "platform/Control.h"
#include "platform/TStrings.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TMemo(TComponent *AOwner);
    ~TMemo() override;
    TStringList *const Lines;
    TProperty<bool> ReadOnly, WordWrap, Modified;
    TProperty<int> SelStart, SelLength, MaxLength;
    TProperty<TScrollStyle> ScrollBars;
    // The caret: x the column, y the line.
    TReadOnlyProperty<TPoint> CaretPos;
    TNotifyEvent OnChange;
    void Clear() { Lines->Clear(); }
    void SelectAll() { selectAll(); }
    // The lines as the memo shows them at its width and font (word wrap on).
    std::vector<std::string> WrappedLines() const;

protected:
    void insertFromMimeData(const QMimeData *source) override;
    std::string GetText() const override;
    void SetText(const std::string &t) override;
    TColor DefaultColor() const override { return clWindow; }
    void ApplyColor() override;

private:
    void LinesChanged();
    void UserEdited();
    bool FSyncing = false;
    bool FModified = false;
    int FMaxLength = 0;
    TScrollStyle FScrollBars = ssNone;
};

#pragma once
// TRichEdit on QTextEdit: plain text lines, each with its own colour and bold style taken
// from SelAttributes when the line is added. No rich-text interpretation of the text.
// Lines follow changes made by code (the control serves as a read-only list).
#include "platform/Control.h"
#include "platform/TStrings.h"

#include <QTextEdit>
#include <vector>

struct TTextAttributes {
    TColor Color = clBlack;
    TFontStyles Style;
};

class TRichEdit : public QTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TRichEdit(TComponent *AOwner);
    ~TRichEdit() override;
    TStringList *const Lines;
    TTextAttributes *const SelAttributes;
    TProperty<bool> ReadOnly;
    TNotifyEvent OnChange;
    void Clear() { Lines->Clear(); }
    // Shows the last line.
    void ScrollToEnd();
    // The attributes a line was added with.
    TTextAttributes LineAttributes(int i) const;

protected:
    std::string GetText() const override { return toPlainText().toStdString(); }
    void SetText(const std::string &t) override { Lines->Text = t; }
    TColor DefaultColor() const override { return clWindow; }

private:
    void LinesChanged(TStringsChange c, int index);
    void Render();
    void AppendLine(int i);
    std::vector<TTextAttributes> FAttributes;
    TTextAttributes FSel;
};

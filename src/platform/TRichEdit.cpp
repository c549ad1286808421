/*
 * Shows a string list as plain text with a format for each line. The list is the source: its
 * changes reach LinesChanged, which keeps FAttributes parallel to the lines and then draws either
 * the one new line or the whole text. Typing in the widget fires OnChange but is not written back
 * to the list.
 */
#include "platform/TRichEdit.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

TRichEdit::TRichEdit(TComponent *AOwner)
    : QTextEdit(nullptr), TControl(AOwner, this), Lines(new TStringList), SelAttributes(&FSel),
      ReadOnly([this] { return isReadOnly(); }, [this](const bool &v) { setReadOnly(v); })
{
    setAcceptRichText(false);
    Lines->OnChanged = [this](TStringsChange c, int i) { LinesChanged(c, i); };
    Connect(this, &QTextEdit::textChanged, [this] { Fire(OnChange); });
}

TRichEdit::~TRichEdit()
{
    Lines->OnChanged = nullptr;
    delete Lines;
}

void TRichEdit::ScrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

TTextAttributes TRichEdit::LineAttributes(int i) const
{
    // An index outside the lines gives the default attributes, black without a style.
    return i >= 0 && i < int(FAttributes.size()) ? FAttributes[i] : TTextAttributes{};
}

void TRichEdit::LinesChanged(TStringsChange c, int index)
{
    switch (c) {
    // FAttributes needs one entry per line before anything is drawn, since AppendLine and Render
    // index it by line number.
    case TStringsChange::Inserted: FAttributes.insert(FAttributes.begin() + index, FSel); break;
    case TStringsChange::Deleted: FAttributes.erase(FAttributes.begin() + index); break;
    case TStringsChange::Changed: break;
    case TStringsChange::Cleared:
    // After a reset all lines take the current SelAttributes, whatever they had before.
    case TStringsChange::Reset: FAttributes.assign(Lines->Count, FSel); break;
    }
    // Remark lists grow by appending: drawing only the new line keeps that linear.
    if (c == TStringsChange::Inserted && index == Lines->Count - 1)
        AppendLine(index);
    else
        Render();
    // Both drawing routines block the widget's own textChanged, so a change of the list fires
    // OnChange once, here.
    Fire(OnChange);
}

namespace {
QTextCharFormat LineFormat(const TTextAttributes &a)
{
    QTextCharFormat f;
    f.setForeground(ColorToQColor(a.Color));
    f.setFontWeight(a.Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
    return f;
}
} // namespace

void TRichEdit::AppendLine(int i)
{
    const QSignalBlocker block(this);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (i)
        cursor.insertBlock();
    cursor.insertText(QString::fromStdString(Lines->Get(i)), LineFormat(FAttributes[i]));
}

void TRichEdit::Render()
{
    const QSignalBlocker block(this);
    clear();
    QTextCursor cursor(document());
    for (int i = 0; i < Lines->Count; ++i) {
        if (i)
            cursor.insertBlock();
        cursor.insertText(QString::fromStdString(Lines->Get(i)), LineFormat(FAttributes[i]));
    }
}

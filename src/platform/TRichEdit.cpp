#include "platform/TRichEdit.h"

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

TTextAttributes TRichEdit::LineAttributes(int i) const
{
    return i >= 0 && i < int(FAttributes.size()) ? FAttributes[i] : TTextAttributes{};
}

void TRichEdit::LinesChanged(TStringsChange c, int index)
{
    switch (c) {
    case TStringsChange::Inserted: FAttributes.insert(FAttributes.begin() + index, FSel); break;
    case TStringsChange::Deleted: FAttributes.erase(FAttributes.begin() + index); break;
    case TStringsChange::Changed: break;
    case TStringsChange::Cleared:
    case TStringsChange::Reset: FAttributes.assign(Lines->Count, FSel); break;
    }
    Render();
    Fire(OnChange);
}

void TRichEdit::Render()
{
    const QSignalBlocker block(this);
    clear();
    QTextCursor cursor(document());
    for (int i = 0; i < Lines->Count; ++i) {
        QTextCharFormat f;
        f.setForeground(ColorToQColor(FAttributes[i].Color));
        f.setFontWeight(FAttributes[i].Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
        if (i)
            cursor.insertBlock();
        cursor.insertText(QString::fromStdString(Lines->Get(i)), f);
    }
}

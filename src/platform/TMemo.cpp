/*
 * Keeps a multi-line editor and a string list in step, in both directions. A change to Lines by
 * code goes through LinesChanged, which replaces the widget's text with signals blocked; a user's
 * edit goes from textChanged to UserEdited, which filters the text and refills Lines under
 * FSyncing. The blocker and the flag keep one path from starting the other, and both end by firing
 * OnChange. Of the two, only the user's path sets FModified.
 */
#include "platform/TMemo.h"

#include "platform/InputText.h"
#include "platform/TextWrap.h"

#include <QMimeData>
#include <algorithm>

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>

namespace {
QString JoinLines(const TStringList &lines)
{
    QStringList l;
    for (const std::string &s : lines.Lines())
        l << QString::fromStdString(s);
    return l.join('\n');
}
} // namespace

TMemo::TMemo(TComponent *AOwner)
    : QPlainTextEdit(nullptr), TControl(AOwner, this), Lines(new TStringList),
      ReadOnly([this] { return isReadOnly(); }, [this](const bool &v) { setReadOnly(v); }),
      WordWrap([this] { return lineWrapMode() != QPlainTextEdit::NoWrap; },
               [this](const bool &v) { setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }),
      Modified([this] { return FModified; }, [this](const bool &v) { FModified = v; }),
      SelStart([this] { return textCursor().selectionStart(); },
               [this](const int &v) {
                   // Setting the position drops the selection, so SelStart goes before SelLength:
                   // 3, then 4, selects from position 3 up to 7. A line break counts as one
                   // position here but as two characters in GetText.
                   QTextCursor c = textCursor();
                   c.setPosition(v);
                   setTextCursor(c);
               }),
      SelLength([this] { return textCursor().selectionEnd() - textCursor().selectionStart(); },
                [this](const int &v) {
                    QTextCursor c = textCursor();
                    c.setPosition(c.selectionStart());
                    c.setPosition(c.position() + v, QTextCursor::KeepAnchor);
                    setTextCursor(c);
                }),
      MaxLength([this] { return FMaxLength; }, [this](const int &v) { FMaxLength = v; }),
      ScrollBars([this] { return FScrollBars; },
                 [this](const TScrollStyle &s) {
                     FScrollBars = s;
                     const bool h = s == ssHorizontal || s == ssBoth, v = s == ssVertical || s == ssBoth;
                     setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                     setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                 }),
      CaretPos([this] {
          return TPoint{textCursor().positionInBlock(), textCursor().blockNumber()};
      })
{
    // Both bars start off to match ssNone; Qt's own default shows them as needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    Lines->OnChanged = [this](TStringsChange, int) { LinesChanged(); };
    Connect(this, &QPlainTextEdit::textChanged, [this] { UserEdited(); });
    Watch(viewport());
}

TMemo::~TMemo()
{
    Lines->OnChanged = nullptr;
    delete Lines;
}

std::string TMemo::GetText() const
{
    // CR LF goes between lines, with none after the last. No lines and one empty line both give an
    // empty text.
    std::string t;
    for (std::size_t i = 0; i < Lines->Lines().size(); ++i)
        t += (i ? "\r\n" : "") + Lines->Lines()[i];
    return t;
}

void TMemo::SetText(const std::string &t)
{
    // An equal text keeps the caret and fires nothing. Lines are compared as joined by CR LF, so
    // the same lines joined by LF alone count as a change.
    if (t == GetText())
        return;
    Lines->Text = t;
}

void TMemo::LinesChanged()
{
    // UserEdited is refilling the list from the widget; writing back would reset the caret and
    // fire OnChange again.
    if (FSyncing)
        return;
    {
        const QSignalBlocker block(this);
        setPlainText(JoinLines(*Lines));
    }
    Fire(OnChange);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    const QString dropped = DropControlCharacters(text, true);
    // Inserting emits textChanged, so UserEdited has updated Lines and fired OnChange before the
    // notice below.
    textCursor().insertText(text);
    ensureCursorVisible();
    TellControlCharactersDropped(this, dropped);
}

void TMemo::UserEdited()
{
    // Typed or composed control characters go as well, silently.
    QString typed = toPlainText();
    int caret = textCursor().position();
    // setPlainText moves the caret to the start and clears the undo history, so the text is
    // replaced only if something was dropped.
    if (!DropControlCharacters(typed, true, &caret).isEmpty()) {
        {
            const QSignalBlocker block(this);
            setPlainText(typed);
            QTextCursor c = textCursor();
            c.setPosition(std::min<int>(caret, int(typed.size())));
            setTextCursor(c);
        }
    }

    // The widget's text is the truth after a user's edit: the lines follow, silently.
    FSyncing = true;
    Lines->BeginUpdate();
    Lines->Clear();
    const QStringList lines = toPlainText().split('\n');
    // Splitting an empty text yields one empty string; skipping it leaves Lines empty instead of
    // holding a blank line.
    if (!(lines.size() == 1 && lines.front().isEmpty()))
        for (const QString &l : lines)
            Lines->Add(l.toStdString());
    // Comes before FSyncing is cleared, so that a notice sent from here is still ignored.
    Lines->EndUpdate();
    FSyncing = false;
    FModified = true;
    Fire(OnChange);
}

void TMemo::ApplyColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ColorToQColor(Color));
    setPalette(pal);
}

std::vector<std::string> TMemo::WrappedLines() const
{
    // The text area inside the frame and the document margin.
    const int margin = int(document()->documentMargin());
    // For example, contents 208 wide with a margin of 4 and a bar of 16 leave 208 - 8 - 16 = 184.
    const int width =
        contentsRect().width() - 2 * margin -
        (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? verticalScrollBar()->sizeHint().width() : 0);
    if (lineWrapMode() == QPlainTextEdit::NoWrap)
        return Lines->Lines();
    return WrapTextToWidth(GetText(), *Font, width);
}

#include "platform/TEdit.h"

#include "platform/InputText.h"
#include "platform/Keys.h"
#include "platform/base/ScopedValue.h"

#include <QSignalBlocker>
#include <algorithm>
#include <QTimer>
#include <QValidator>

std::function<void(int, const std::string &)> TEdit::PasteCutNotice;
std::function<void(TEdit *, TKeyChar)> TEdit::FullNotice;

namespace {
// MaxLength limits what the user types, not what code sets: a longer stored text shows whole
// and can still be shortened. What the user inserts (typed, pasted, dropped) loses its control
// characters, and as much of its end as passes the limit.
class TTypingLimit : public QValidator {
public:
    TTypingLimit(QObject *parent, const int &limit, const bool &fromCode, const bool &typing,
                 std::function<bool(QString &)> filter)
        : QValidator(parent), FLimit(limit), FFromCode(fromCode), FTyping(typing), FFilter(std::move(filter))
    {}
    State validate(QString &input, int &pos) const override
    {
        if (FFromCode) {
            FBefore = input;
            return Acceptable;
        }
        const qsizetype offered = input.size();
        const QString dropped = DropControlCharacters(input, false, &pos);
        if (!dropped.isEmpty() && offered - FBefore.size() > 1)
            TellControlCharactersDropped(parent(), dropped);
        if (!FTyping && !FilterInsertion(input, pos)) {
            input = FBefore;
            return Acceptable;
        }
        const qsizetype length = FBefore.size();
        if (FLimit > 0 && input.size() > FLimit && input.size() > length) {
            // The inserted characters end at the cursor; the ones beyond the limit go.
            const qsizetype inserted = input.size() - length;
            const qsizetype excess = std::min(input.size() - std::max<qsizetype>(FLimit, length), inserted);
            const qsizetype from = std::max<qsizetype>(0, pos - excess);
            const QString cut = input.mid(from, excess);
            input.remove(from, excess);
            pos = int(from);
            // Told once the edit is over: a box inside the line edit's change would run
            // its event loop in the middle of it.
            if (inserted > 1 && TEdit::PasteCutNotice)
                QTimer::singleShot(0, parent(), [limit = FLimit, text = cut.toStdString()] {
                    if (TEdit::PasteCutNotice)
                        TEdit::PasteCutNotice(limit, text);
                });
        }
        FBefore = input;
        return Acceptable;
    }

private:
    // The inserted part lies between what the texts before and now share at their start
    // and at their end; the filter may change it or refuse it (false).
    bool FilterInsertion(QString &input, int &pos) const
    {
        const qsizetype shorter = std::min(input.size(), FBefore.size());
        qsizetype head = 0, tail = 0;
        while (head < shorter && input[head] == FBefore[head])
            ++head;
        while (tail < shorter - head && input[input.size() - 1 - tail] == FBefore[FBefore.size() - 1 - tail])
            ++tail;
        const qsizetype count = input.size() - head - tail;
        if (count <= 0)
            return true;
        QString inserted = input.mid(head, count);
        if (!FFilter(inserted)) {
            pos = int(head);
            return false;
        }
        input.replace(head, count, inserted);
        pos = int(head + inserted.size());
        return true;
    }

    const int &FLimit;
    const bool &FFromCode;
    const bool &FTyping;
    std::function<bool(QString &)> FFilter;
    // The text before the change asked about (the edit already holds the new one).
    mutable QString FBefore;
};
} // namespace

TEdit::TEdit(TComponent *AOwner)
    : QLineEdit(nullptr), TControl(AOwner, this),
      MaxLength([this] { return FMaxLength; }, [this](const int &v) { FMaxLength = std::max(0, v); }),
      SelStart([this] { return hasSelectedText() ? selectionStart() : cursorPosition(); },
               [this](const int &v) { setCursorPosition(v); }),
      SelLength([this] { return int(selectedText().size()); },
                [this](const int &v) { setSelection(cursorPosition(), v); }),
      ReadOnly([this] { return isReadOnly(); }, [this](const bool &v) { setReadOnly(v); }),
      Modified([this] { return FModified; }, [this](const bool &v) { FModified = v; }),
      SelText([this] { return selectedText().toStdString(); },
              [this](const std::string &v) {
                  {
                      const QSignalBlocker block(this);
                      const TScopedValue<bool> fromCode(FInsertFiltered, true);
                      insert(QString::fromStdString(v));
                  }
                  Change();
              }),
      Alignment(
          [this] { return FAlignment; },
          [this](const TAlignment &a) {
              FAlignment = a;
              setAlignment(a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
          })
{
    setValidator(new TTypingLimit(this, FMaxLength, FSettingText, FInsertFiltered,
                                  [this](QString &inserted) { return FilterInserted(inserted); }));
    Connect(this, &QLineEdit::textEdited, [this](const QString &) {
        FModified = true;
        Change();
    });
}

void TEdit::SetText(const std::string &t)
{
    const QString q = QString::fromStdString(t);
    if (q == text())
        return;
    {
        const QSignalBlocker block(this);
        FSettingText = true;
        setText(q);
        FSettingText = false;
    }
    EndRefusedKeys();
    Change();
}

void TEdit::Change() { Fire(OnChange); }

void TEdit::keyPressEvent(QKeyEvent *e)
{
    const QString typed = e->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint() && !IsEditingShortcut(*e);
    if (typing && FMaxLength > 0 && !isReadOnly() && text().size() - selectedText().size() >= FMaxLength) {
        if (FullNotice)
            FullNotice(this, typed.at(0).unicode());
        return;
    }
    const TScopedValue<bool> typingKey(FInsertFiltered, typing);
    QLineEdit::keyPressEvent(e);
}

bool TEdit::FilterInserted(QString &inserted)
{
    if (!OnKeyPress)
        return true;
    inserted = inserted.trimmed();
    QString kept;
    bool refused = false;
    for (const QChar c : inserted) {
        TKeyChar key = c.unicode();
        KeyPress(key);
        if (!key) {
            refused = true;
            break;
        }
        kept += QChar(key);
    }
    // The run a refused character starts is this insertion only.
    EndRefusedKeys();
    if (refused)
        return false;
    inserted = kept;
    return true;
}

TMaskEdit::TMaskEdit(TComponent *AOwner) : TEdit(AOwner) {}

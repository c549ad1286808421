#include "platform/TEdit.h"

#include "platform/InputText.h"

#include <QSignalBlocker>
#include <algorithm>
#include <QTimer>
#include <QValidator>

std::function<void(int, const std::string &)> TEdit::PasteCutNotice;

namespace {
// MaxLength limits what the user types, not what code sets: a longer stored text shows whole
// and can still be shortened. What the user inserts (typed, pasted, dropped) loses its control
// characters, and as much of its end as passes the limit.
class TTypingLimit : public QValidator {
public:
    TTypingLimit(QObject *parent, const int &limit, const bool &fromCode)
        : QValidator(parent), FLimit(limit), FFromCode(fromCode)
    {}
    State validate(QString &input, int &pos) const override
    {
        if (FFromCode) {
            FLength = input.size();
            return Acceptable;
        }
        const qsizetype offered = input.size();
        const QString dropped = DropControlCharacters(input, false, &pos);
        if (!dropped.isEmpty() && offered - FLength > 1)
            TellControlCharactersDropped(parent(), dropped);
        if (FLimit > 0 && input.size() > FLimit && input.size() > FLength) {
            // The inserted characters end at the cursor; the ones beyond the limit go.
            const qsizetype inserted = input.size() - FLength;
            const qsizetype excess = std::min(input.size() - std::max<qsizetype>(FLimit, FLength), inserted);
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
        FLength = input.size();
        return Acceptable;
    }

private:
    const int &FLimit;
    const bool &FFromCode;
    // The length of the text before the change asked about (the edit already holds the new one).
    mutable qsizetype FLength = 0;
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
    setValidator(new TTypingLimit(this, FMaxLength, FSettingText));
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
    Change();
}

void TEdit::Change() { Fire(OnChange); }

TMaskEdit::TMaskEdit(TComponent *AOwner) : TEdit(AOwner) {}

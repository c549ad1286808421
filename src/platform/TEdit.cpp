#include "platform/TEdit.h"

#include <QSignalBlocker>
#include <algorithm>
#include <QValidator>

namespace {
// MaxLength limits what the user types, not what code sets: a longer stored text shows whole
// and can still be shortened.
class TTypingLimit : public QValidator {
public:
    TTypingLimit(QObject *parent, const int &limit, const bool &fromCode)
        : QValidator(parent), FLimit(limit), FFromCode(fromCode)
    {}
    State validate(QString &input, int &) const override
    {
        if (!FFromCode && FLimit > 0 && input.size() > FLimit && input.size() > FLength)
            return Invalid;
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

#include "platform/TEdit.h"

#include <QSignalBlocker>

TEdit::TEdit(TComponent *AOwner)
    : QLineEdit(nullptr), TControl(AOwner, this), MaxLength([this] { return maxLength() == 32767 ? 0 : maxLength(); },
                                                            [this](const int &v) { setMaxLength(v > 0 ? v : 32767); }),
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
        setText(q);
    }
    Change();
}

void TEdit::Change() { Fire(OnChange); }

TMaskEdit::TMaskEdit(TComponent *AOwner) : TEdit(AOwner) {}

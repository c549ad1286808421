/*
 * Cleans control characters out of text on its way into a control and reports what was lost. One
 * in-place pass does the removal; the validator runs it on a line edit's text and compares lengths
 * to tell a paste from a key press. The report reaches ControlCharactersDropped later, through a
 * zero-length timer.
 */
#include "platform/InputText.h"

#include <QTimer>
#include <QValidator>
#include <cstdio>

std::function<void(const std::string &)> ControlCharactersDropped;

namespace {

bool IsControl(char16_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

class TControlCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const qsizetype before = FLength;
        const qsizetype offered = input.size();
        const QString dropped = DropControlCharacters(input, false, &pos);
        FLength = input.size();
        // Growth by one character counts as typing and stays silent. With 3 characters before, a
        // typed BEL offers 4 and tells nothing; pasting "a" and BEL offers 5 and is told.
        if (!dropped.isEmpty() && offered - before > 1)
            TellControlCharactersDropped(parent(), dropped);
        return Acceptable;
    }

private:
    // Length after the last validation; mutable because validate() is const.
    mutable qsizetype FLength = 0;
};

} // namespace

QString DropControlCharacters(QString &text, bool keepLineBreaks, int *pos)
{
    QString dropped;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (c == u'\t') {
            text[i] = u' ';
        } else if (keepLineBreaks && c == u'\r') {
            // CR LF and a lone CR are one line break.
            text[i] = u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                text.remove(i + 1, 1);
                // For A, CR, LF, B with the cursor at 3, behind the LF, the cursor moves to 2,
                // still behind the line break.
                if (pos && *pos > i + 1)
                    --*pos;
            }
        } else if (IsControl(c) && !(keepLineBreaks && c == u'\n')) {
            dropped += text[i];
            text.remove(i, 1);
            if (pos && *pos > i)
                --*pos;
            // The next character has moved into position i, so i must not advance.
            continue;
        }
        ++i;
    }
    return dropped;
}

void TellControlCharactersDropped(QObject *context, const QString &dropped)
{
    if (!ControlCharactersDropped || dropped.isEmpty())
        return;
    // The text is captured by value, and the handler is tested again because it may have been
    // cleared by then. If the context object goes first, the call is dropped.
    QTimer::singleShot(0, context, [text = dropped.toStdString()] {
        if (ControlCharactersDropped)
            ControlCharactersDropped(text);
    });
}

QValidator *NewControlCharacterFilter(QObject *parent) { return new TControlCharacterFilter(parent); }

std::string ControlCharacterNames(const std::string &dropped)
{
    std::string names;
    QString seen;
    for (const QChar c : QString::fromStdString(dropped)) {
        if (seen.contains(c))
            continue;
        seen += c;
        char name[8];
        std::snprintf(name, sizeof name, "U+%04X", unsigned(c.unicode()));
        names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

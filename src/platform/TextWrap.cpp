/*
 * Normalises the line breaks, lets a QTextLayout break each paragraph at the given width and
 * collects the text of the resulting lines, trimmed at both ends.
 */
#include "platform/TextWrap.h"

#include "platform/Font.h"

#include <QString>
#include <QTextLayout>
#include <QTextOption>

std::vector<std::string> WrapTextToWidth(const std::string &text, const TFont &font, int width)
{
    std::vector<std::string> lines;
    QString all = QString::fromStdString(text);
    all.replace("\r\n", "\n").replace('\r', '\n');
    // A final break ends the last line and does not open another: "a\n\nb\n" gives "a", "" and
    // "b".
    if (all.endsWith('\n'))
        all.chop(1);
    if (all.isEmpty())
        return lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : all.split('\n')) {
        if (paragraph.isEmpty()) {
            lines.emplace_back();
            continue;
        }
        QTextLayout layout(paragraph, font.ToQFont());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed().toStdString());
        }
        layout.endLayout();
    }
    return lines;
}

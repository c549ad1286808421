/*
 * Shortens a path by measuring candidates in the font's pixel widths and returning the first that
 * fits.
 */
#include "platform/MinimizeName.h"

#include "platform/Font.h"

#include <QFontMetrics>
#include <QStringList>

std::string MinimizeName(const std::string &fileName, const TFont &font, int maxWidth)
{
    const QFontMetrics fm(font.ToQFont());
    const QString path = QString::fromStdString(fileName);
    auto fits = [&](const QString &s) { return fm.horizontalAdvance(s) <= maxWidth; };
    if (fits(path))
        return fileName;
    QStringList parts = path.split('/');
    const QString file = parts.takeLast();
    // For an absolute path the first piece is empty, so root + "/.../" still starts with a slash:
    // "/home/u/DB/a.DBL" is tried as "/.../u/DB/a.DBL", then "/.../DB/a.DBL", then "/.../a.DBL".
    const QString root = parts.isEmpty() ? QString() : parts.takeFirst();
    // Drop folders from the front of the middle part until the rest fits.
    while (!parts.isEmpty()) {
        parts.removeFirst();
        const QString s = root + "/.../" + (parts.isEmpty() ? QString() : parts.join('/') + "/") + file;
        if (fits(s))
            return s.toStdString();
    }
    const QString tail = ".../" + file;
    if (fits(tail))
        return tail.toStdString();
    return fm.elidedText(tail, Qt::ElideRight, maxWidth).toStdString();
}

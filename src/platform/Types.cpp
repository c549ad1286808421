/*
 * Converts colours between TColor and QColor, looking system colours up in the application's
 * palette at each call, so a changed palette shows at the next conversion.
 */
#include "platform/Types.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {
struct SystemColour {
    TColor colour;
    QPalette::ColorRole role;
};
constexpr SystemColour kSystemColours[] = {
    {clScrollBar, QPalette::Button},   {clBackground, QPalette::Window},   {clWindow, QPalette::Base},
    {clWindowText, QPalette::Text},    {clHighlight, QPalette::Highlight}, {clHighlightText, QPalette::HighlightedText},
    {clBtnFace, QPalette::Button},     {clBtnShadow, QPalette::Dark},      {clGrayText, QPalette::PlaceholderText},
    {clBtnText, QPalette::ButtonText}, {clInfoBk, QPalette::ToolTipBase},
};
} // namespace

QColor ColorToQColor(TColor c)
{
    // Must come before the byte split, which would read clNone as white.
    if (c == clNone)
        return QColor(Qt::transparent);
    if (c < 0) {
        for (const auto &s : kSystemColours)
            if (s.colour == c)
                return QApplication::palette().color(s.role);
        // System colours without a table entry become black.
        return QColor(Qt::black);
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Alpha is dropped, so a transparent colour comes back as clBlack, not clNone.
TColor QColorToColor(const QColor &c) { return RGBColor(c.red(), c.green(), c.blue()); }

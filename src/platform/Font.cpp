/*
 * Keeps a font's properties in plain fields and reports changes: each setter stores its value,
 * then calls Changed, which runs the constructor's callback if there is one. Height has no field;
 * it is converted from and to FSize.
 */
#include "platform/Font.h"

#include <QFont>

TFont::TFont(std::function<void()> changed)
    : Name([this] { return FName; },
           [this](const std::string &v) {
               FName = v;
               Changed();
           }),
      Size([this] { return FSize; },
           [this](const int &v) {
               FSize = v;
               Changed();
           }),
      Height([this] { return -(FSize * 96 + 36) / 72; },
             [this](const int &v) {
                 // Both directions round to the nearest whole number: size 8 reads as -804 / 72 =
                 // -11, and 11 or -11 sets 840 / 96 = 8.
                 FSize = ((v < 0 ? -v : v) * 72 + 48) / 96;
                 Changed();
             }),
      Color([this] { return FColor; },
            [this](const TColor &v) {
                FColor = v;
                Changed();
            }),
      Style([this] { return FStyle; },
            [this](const TFontStyles &v) {
                FStyle = v;
                Changed();
            }),
      FChanged(std::move(changed))
{}

void TFont::Assign(const TFont &other)
{
    // Copies the fields, not the properties, so the callback runs once instead of four times.
    FName = other.FName;
    FSize = other.FSize;
    FColor = other.FColor;
    FStyle = other.FStyle;
    Changed();
}

void TFont::Changed()
{
    if (FChanged)
        FChanged();
}

QFont TFont::ToQFont() const
{
    QFont f(QString::fromStdString(FName));
    // QFont accepts only point sizes above zero.
    f.setPointSize(FSize > 0 ? FSize : 8);
    f.setBold(FStyle.Contains(fsBold));
    f.setItalic(FStyle.Contains(fsItalic));
    f.setUnderline(FStyle.Contains(fsUnderline));
    f.setStrikeOut(FStyle.Contains(fsStrikeOut));
    return f;
}

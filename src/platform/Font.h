#pragma once
// TFont: name, size in points, colour and styles of a control's text.
#include "platform/Property.h"
#include "platform/Types.h"

#include <functional>
#include <string>

class QFont;

class TFont {
public:
    explicit TFont(std::function<void()> changed = {});
    TFont(const TFont &) = delete;
    TFont &operator=(const TFont &) = delete;

    TProperty<std::string> Name;
    TProperty<int> Size;   // points
    TProperty<int> Height; // pixels at 96 dpi, negative as the class library gives it
    TProperty<TColor> Color;
    TProperty<TFontStyles> Style;

    void Assign(const TFont &other);
    QFont ToQFont() const;

private:
    void Changed();
    std::function<void()> FChanged;
    std::string FName = "Arial";
    int FSize = 8;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
};

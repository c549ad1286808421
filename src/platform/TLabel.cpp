/*
 * Drives a QLabel through properties whose setters pass the new value on to the widget at once.
 * The size follows the text only while AutoSize is on.
 */
#include "platform/TLabel.h"

namespace {
Qt::Alignment QtAlignment(TAlignment a)
{
    const Qt::Alignment h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignTop;
}
} // namespace

TLabel::TLabel(TComponent *AOwner)
    : QLabel(nullptr), TControl(AOwner, this), Alignment([this] { return FAlignment; },
                                                         [this](const TAlignment &a) {
                                                             FAlignment = a;
                                                             setAlignment(QtAlignment(a));
                                                         }),
      WordWrap([this] { return wordWrap(); }, [this](const bool &v) { setWordWrap(v); }),
      Transparent([this] { return FTransparent; },
                  [this](const bool &v) {
                      FTransparent = v;
                      ApplyColor();
                  }),
      AutoSize([this] { return FAutoSize; },
               [this](const bool &v) {
                   FAutoSize = v;
                   if (v)
                       adjustSize();
               })
{
    // By default QLabel guesses the format and would render text that looks like HTML.
    setTextFormat(Qt::PlainText);
    // QLabel centres vertically by default, so top alignment has to be set here too.
    setAlignment(QtAlignment(FAlignment));
}

void TLabel::SetText(const std::string &t)
{
    setText(QString::fromStdString(t));
    if (FAutoSize)
        adjustSize();
}

// While Transparent is set the colour goes unused; clearing the flag calls this again and applies
// it.
void TLabel::ApplyColor()
{
    if (FTransparent) {
        setAutoFillBackground(false);
        return;
    }
    TControl::ApplyColor();
}

// Assigning the property runs its setter, so the colour is applied as well.
TStaticText::TStaticText(TComponent *AOwner) : TLabel(AOwner) { Transparent = false; }

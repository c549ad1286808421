/*
 * Offers text as a property and pictures through methods; Clipboard() returns one shared object
 * that callers don't delete.
 */
#pragma once
// The system clipboard: text and pictures.
#include "platform/Property.h"

#include <QImage>
#include <string>

class TClipboard {
public:
    TClipboard();
    TProperty<std::string> AsText;
    void SetImage(const QImage &image);
    QImage Image() const;
    bool HasText() const;
    bool HasImage() const;
    void Clear();
};

TClipboard *Clipboard();

#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

TClipboard::TClipboard()
    : AsText([] { return QGuiApplication::clipboard()->text().toStdString(); },
             [](const std::string &t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); })
{}

void TClipboard::SetImage(const QImage &image) { QGuiApplication::clipboard()->setImage(image); }
QImage TClipboard::Image() const { return QGuiApplication::clipboard()->image(); }

bool TClipboard::HasText() const
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

bool TClipboard::HasImage() const
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage();
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

TClipboard *Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

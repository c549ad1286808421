/*
 * Passes every call on to Qt's application clipboard and keeps no copy, so a read sees what
 * another program put there last.
 */
#include "platform/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

TClipboard::TClipboard()
    : AsText([] { return QGuiApplication::clipboard()->text().toStdString(); },
             [](const std::string &t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); })
{}

void TClipboard::SetImage(const QImage &image)
{
    // PNG by name, which every program that pastes pictures takes, beside Qt's own image.
    auto *data = new QMimeData;
    data->setImageData(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data->setData("image/png", png);
    // The clipboard takes ownership of the mime data here, so it is not deleted in this method.
    QGuiApplication::clipboard()->setMimeData(data);
}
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
    // Made on the first call and kept until the program ends; callers share it and must not delete
    // it.
    static TClipboard clipboard;
    return &clipboard;
}

/*
 * Stores images by index and builds an icon for an image on its first request. An index holds
 * until Clear, as images are only appended.
 */
#include "platform/TImageList.h"

#include <QPixmap>

TImageList::TImageList(TComponent *AOwner) : QObject(nullptr), TComponent(AOwner, this) {}

int TImageList::Add(const QImage &image)
{
    FImages.push_back(image);
    return int(FImages.size()) - 1;
}

int TImageList::AddFromFile(const std::string &path)
{
    QImage image;
    if (!image.load(QString::fromStdString(path)))
        return -1;
    return Add(image);
}

QImage TImageList::Image(int i) const { return i >= 0 && i < int(FImages.size()) ? FImages[i] : QImage(); }

QIcon TImageList::Icon(int i) const
{
    if (i < 0 || i >= int(FImages.size()) || FImages[size_t(i)].isNull())
        return QIcon();
    // The cache may lag behind Add: asking first for icon 2 of three images grows it to three
    // slots and fills just that one.
    if (FIcons.size() < FImages.size())
        FIcons.resize(FImages.size());
    QIcon &icon = FIcons[size_t(i)];
    if (icon.isNull())
        icon = QIcon(QPixmap::fromImage(FImages[size_t(i)]));
    return icon;
}

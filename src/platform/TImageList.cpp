#include "platform/TImageList.h"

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

#pragma once
// TImageList: pictures by index for tree nodes, menus and buttons.
#include "platform/Component.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <string>
#include <vector>

class TImageList : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TImageList(TComponent *AOwner);
    int Add(const QImage &image);
    // Loads a picture file; -1 when it cannot be read.
    int AddFromFile(const std::string &path);
    int Count() const { return int(FImages.size()); }
    QImage Image(int i) const;
    // The picture as an icon, made once and shared by everything that shows it: a tree of
    // thousands of nodes holds one copy of each picture, not one per node. Null for none.
    QIcon Icon(int i) const;
    void Clear()
    {
        FImages.clear();
        FIcons.clear();
    }
    int Width = 16, Height = 16;

private:
    std::vector<QImage> FImages;
    mutable std::vector<QIcon> FIcons; // by image, made when first asked for
};

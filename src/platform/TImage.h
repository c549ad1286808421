#pragma once
// TImage with its TPicture (JPEG, BMP, PNG): stretched, proportional or centred drawing.
// TShape draws a rectangle or ellipse with its brush and pen.
#include "platform/Control.h"
#include "platform/TCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

class TPicture {
public:
    explicit TPicture(std::function<void()> changed = {}) : FChanged(std::move(changed)) {}
    // Throws when the file cannot be read as a picture.
    void LoadFromFile(const std::string &path);
    void Assign(const TPicture *other);
    void SetImage(const QImage &image);
    void Clear() { SetImage(QImage()); }
    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage &Image() const { return FImage; }

private:
    QImage FImage;
    std::function<void()> FChanged;
};

class TImage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TImage(TComponent *AOwner);
    TPicture *const Picture;
    TProperty<bool> Stretch, Proportional, Center, Transparent, AutoSize;
    // Where the picture is drawn inside the control.
    TRect DestRect() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void PictureChanged();
    TPicture FPicture;
    bool FStretch = false, FProportional = false, FCenter = false, FTransparent = false, FAutoSize = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TShape(TComponent *AOwner);
    TProperty<TShapeType> Shape;
    TBrush *const Brush;
    TPen *const Pen;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TShapeType FShape = stRectangle;
    TBrush FBrush;
    TPen FPen;
};

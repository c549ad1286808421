/*
 * Holds a picture and paints it on a widget, and draws simple shapes with a brush and pen.
 * Whatever replaces the image passes through TPicture::SetImage, whose callback leads to
 * TImage::PictureChanged; that may resize the widget and then schedules a repaint. Painting works
 * out the target rectangle afresh, so setters such as Stretch just store a flag and ask for an
 * update.
 */
#include "platform/TImage.h"

#include <QImageReader>
#include <QPainter>
#include <stdexcept>

void TPicture::LoadFromFile(const std::string &path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // Throwing before SetImage leaves the previous picture in place and sends no change notice.
    if (image.isNull())
        throw std::runtime_error("Cannot load picture \"" + path + "\": " + reader.errorString().toStdString());
    SetImage(image);
}

// A null source clears the picture, and the change callback still runs.
void TPicture::Assign(const TPicture *other) { SetImage(other ? other->FImage : QImage()); }

void TPicture::SetImage(const QImage &image)
{
    FImage = image;
    if (FChanged)
        FChanged();
}

TImage::TImage(TComponent *AOwner)
    : QWidget(nullptr), TControl(AOwner, this), Picture(&FPicture), Stretch([this] { return FStretch; },
                                                                            [this](const bool &v) {
                                                                                FStretch = v;
                                                                                update();
                                                                            }),
      Proportional([this] { return FProportional; },
                   [this](const bool &v) {
                       FProportional = v;
                       update();
                   }),
      Center([this] { return FCenter; },
             [this](const bool &v) {
                 FCenter = v;
                 update();
             }),
      Transparent([this] { return FTransparent; },
                  [this](const bool &v) {
                      FTransparent = v;
                      update();
                  }),
      AutoSize([this] { return FAutoSize; },
               [this](const bool &v) {
                   FAutoSize = v;
                   // Turning this on fits the control to a picture already loaded; turning it off
                   // keeps the present size.
                   PictureChanged();
               }),
      FPicture([this] { PictureChanged(); })
{}

void TImage::PictureChanged()
{
    if (FAutoSize && !FPicture.Empty())
        resize(FPicture.Width(), FPicture.Height());
    update();
}

TRect TImage::DestRect() const
{
    // Without flags the picture keeps its own size. A 200 x 100 picture in a 100 x 100 control
    // with Proportional gives s = min(0.5, 1.0) = 0.5, so 100 x 50. A 50 x 50 one changes only if
    // Stretch is set too: s = 2 makes it 100 x 100.
    const int pw = FPicture.Width(), ph = FPicture.Height(), cw = width(), ch = height();
    int w = pw, h = ph;
    const bool shrink = FProportional && (pw > cw || ph > ch);
    if ((FStretch || shrink) && pw > 0 && ph > 0) {
        if (FProportional) {
            // Fit inside keeping the aspect; a proportional picture is never enlarged
            // unless Stretch asks for it.
            const double s = std::min(double(cw) / pw, double(ch) / ph);
            if (FStretch || s < 1.0) {
                w = int(pw * s);
                h = int(ph * s);
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    // A picture larger than the control gets a negative offset, e.g. (100 - 200) / 2 = -50, so its
    // middle shows.
    const int x = FCenter ? (cw - w) / 2 : 0, y = FCenter ? (ch - h) / 2 : 0;
    return Bounds(x, y, w, h);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPicture.Empty())
        return;
    QPainter p(this);
    const TRect r = DestRect();
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), FPicture.Image());
}

TShape::TShape(TComponent *AOwner)
    : QWidget(nullptr), TControl(AOwner, this), Shape([this] { return FShape; },
                                                      [this](const TShapeType &s) {
                                                          FShape = s;
                                                          update();
                                                      }),
      Brush(&FBrush), Pen(&FPen)
{}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    TCanvas canvas(&p);
    *canvas.Brush = FBrush;
    *canvas.Pen = FPen;
    int w = width(), h = height();
    // These kinds take the shorter side and are centred: in 100 x 60 the side is 60, with x = 20
    // and y = 0.
    if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle)
        w = h = std::min(w, h);
    const int x = (width() - w) / 2, y = (height() - h) / 2;
    if (FShape == stEllipse || FShape == stCircle)
        canvas.Ellipse(x, y, x + w, y + h);
    else
        canvas.Rectangle(x, y, x + w, y + h);
}

/*
 * Keeps one rendered picture, redraws it when either side is too small, and remembers a failed
 * render until Forget.
 */
#include "reports/Shared/ReportViewPicture.h"

const QImage &TReportViewPicture::At(int width, int height, const TRender &render)
{
    if (!Drawn || (!Picture.isNull() && (Picture.width() < width || Picture.height() < height))) {
        Picture = render(width, height);
        Drawn = true;
    }
    return Picture;
}

void TReportViewPicture::Forget()
{
    Picture = QImage();
    Drawn = false;
}

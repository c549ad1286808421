#pragma once
// An element's 3-D picture for its report pages, drawn at the pixel size the first page
// that shows it prints it at: drawn larger and scaled down it costs more than drawing
// and scaling are worth. A page that prints it larger has it drawn again at that size;
// a smaller one takes the larger picture scaled (a project report's cover, then the data
// page). A picture that could not be drawn (no OpenGL) is not tried again.
#include <QImage>

#include <functional>

class TReportViewPicture {
public:
    using TRender = std::function<QImage(int width, int height)>;
    // The picture of at least width x height, drawn by `render` where none as large is kept.
    const QImage &At(int width, int height, const TRender &render);
    // The next element's picture is drawn anew.
    void Forget();

private:
    QImage Picture;
    bool Drawn = false;
};

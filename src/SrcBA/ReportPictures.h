#pragma once
// Pictures of the reports: the company logo of the page header and the
// resampling of rendered bitmaps.

#include <string>

class QImage;
class TImage;

// The logo area of a report page, in design pixels.
inline constexpr int kLogoAreaWidth = 840;
inline constexpr int kLogoAreaHeight = 60;

// Hides the image; when a file exists at the path, loads it and places the
// image at LOGOPOS_L x scale, LOGOPOS_T x scale (truncated) of the open project,
// as large as fits into 840 - LOGOPOS_L by 60 - LOGOPOS_T with its aspect kept, and shows it. An empty
// picture, or a position that leaves no room, keeps it hidden. A picture that
// cannot be loaded or a position that is no integer shows the "Load Logo" box.
void LoadReportLogo(const std::string &path, TImage *image, double scale);

// Fills the destination, at its own size, with the source resampled
// bilinearly in 16.16 fixed point (both as 24-bit RGB); a copy when the sizes
// are equal. The caller sizes the destination first.
void ResizeBitmapBilinear(const QImage &source, QImage &destination);

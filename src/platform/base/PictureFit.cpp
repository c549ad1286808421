/*
 * Sizes a picture for a box: its longer side takes the box's full side and the other side follows
 * from the picture's ratio, within limits.
 */
#include "platform/base/PictureFit.h"

#include <algorithm>

std::optional<TPictureSize> FitPictureIntoBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight,
                                              double scale)
{
    if (pictureWidth <= 0 && pictureHeight <= 0)
        return std::nullopt;
    constexpr double kMinSide = 20;
    double w = boxWidth, h = boxHeight;
    // Without height the ratio is infinite: a wide picture of the least height.
    const double ratio = double(std::max(pictureWidth, 0)) / double(std::max(pictureHeight, 0));
    // A 400x100 picture in a 200x150 box has ratio 4, so it becomes 200x50.
    if (ratio >= 1)
        h = std::clamp(w / ratio, kMinSide, h);
    else
        w = std::clamp(h * ratio, kMinSide, w);
    return TPictureSize{int(w * scale), int(h * scale)};
}

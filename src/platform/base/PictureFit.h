#pragma once
// How a picture fills its box on screen and on the report pages.
#include <optional>

struct TPictureSize {
    int Width, Height;
    bool operator==(const TPictureSize &) const = default;
};

// The picture's size in a box of boxWidth x boxHeight, then times scale: the aspect
// kept, the long side filling the box, no side below 20; none for a picture without size.
std::optional<TPictureSize> FitPictureIntoBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight,
                                              double scale = 1.0);

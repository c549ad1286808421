#pragma once
// The texture pictures the colour and texture dialog offers, and where its thumbnails go.
#include <string>
#include <vector>

// The bare names of the usable pictures of the folder: extension ".JPG" in any case,
// a JPEG the texture loader can decode, 16 to 512 pixels wide and high; sorted by name.
std::vector<std::string> ListTexturePictures(const std::string &folder);

struct TThumbnail {
    int Left = 0, Top = 0, Width = 55, Height = 55;
    bool operator==(const TThumbnail &) const = default;
};
// The j-th thumbnail (three per row, 63 pixels apart) of a picture of that size.
TThumbnail ThumbnailPlace(int j, int pictureWidth, int pictureHeight);

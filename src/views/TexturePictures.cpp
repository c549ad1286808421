/*
 * Chooses the pictures the dialog can offer and lays out their thumbnails in a grid, without
 * loading any texture.
 */
#include "views/TexturePictures.h"

#include "views/JpegInfo.h"
#include "views/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::vector<std::string> ListTexturePictures(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
    // the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        if (ext != ".JPG")
            continue;
        const TJpegInfo info = ReadJpegInfo(it->path().string());
        if (!JpegDecodable(info) || info.Width < MinTextureSize || info.Width > MaxTextureSize ||
            info.Height < MinTextureSize || info.Height > MaxTextureSize)
            continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TThumbnail ThumbnailPlace(int j, int w, int h)
{
    TThumbnail t;
    t.Left = 8 + 63 * (j % 3);
    t.Top = 8 + 63 * (j / 3);
    // The longer side stays 55 and the other shrinks in proportion, rounded down: 200 x 100
    // becomes 55 x 27. An unknown size keeps the full square.
    if (w > 0 && h > 0) {
        if (h < w)
            t.Height = int(double(h) / w * 55);
        else if (w < h)
            t.Width = int(double(w) / h * 55);
    }
    return t;
}

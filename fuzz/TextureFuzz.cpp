// Any bytes as a texture picture: the JPEG header reader tells what the file is, and
// the decoder decodes what the texture loader would hand it (baseline JPEG only) before
// SOIL uploads the pixels. A picture the header calls decodable that decodes has the
// header's size.
#include "FuzzSupport.h"
#include "views/JpegInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = InputFile(data, size, "texture.jpg");
    const TJpegInfo info = ReadJpegInfo(path);
    if (!JpegDecodable(info))
        return 0; // refused before the decoder, as the loader does
    TRgbPicture picture;
    std::string error;
    if (DecodeJpegRgb(path, picture, error)) {
        Require(picture.Width > 0 && picture.Height > 0, "a decoded picture has a size");
        Require(picture.Width == info.Width && picture.Height == info.Height, "the header tells the decoded size");
        Require(picture.Pixels.size() == std::size_t(picture.Width) * std::size_t(picture.Height) * 3,
                "three bytes a pixel");
    }
    return 0;
}

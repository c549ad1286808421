// Any bytes as a texture picture: the JPEG header reader tells what the file is,
// and SOIL decodes what the texture loader would hand it (baseline JPEG only) (SOIL_load_OGL_texture
// decodes with SOIL_load_image, forced to RGB, then uploads). A picture the header
// calls decodable that SOIL decodes has the header's size.
#include "FuzzSupport.h"
#include "views/JpegInfo.h"

#include <SOIL/SOIL.h>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = InputFile(data, size, "texture.jpg");
    const TJpegInfo info = ReadJpegInfo(path);
    if (!JpegDecodable(info))
        return 0; // refused before the decoder, as the loader does
    int width = 0, height = 0, channels = 0;
    unsigned char *pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGB);
    if (pixels) {
        Require(width > 0 && height > 0, "a decoded picture has a size");
        Require(width == info.Width && height == info.Height, "the header tells the decoded size");
        SOIL_free_image_data(pixels);
    }
    return 0;
}

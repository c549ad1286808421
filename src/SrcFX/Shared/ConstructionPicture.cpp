/*
 * Fits a picture into a small frame by its aspect and shows it in an image control, which is
 * hidden first and shown again only after loading and fitting succeed.
 */
#include "SrcFX/Shared/ConstructionPicture.h"

#include "platform/AllControls.h"
#include "platform/base/Files.h"

#include <algorithm>

bool FitConstructionPicture(int w, int h, int &width, int &height)
{
    if (w <= 10 || h <= 10)
        return false;
    // 94 / (w / h) and 119 * (w / h) in whole numbers: exact, no rounding of the ratio.
    if (w >= h) {
        // A 400 x 300 picture becomes 94 x 70, the 70.5 being cut; a 1000 x 100 one would get a
        // height of 9 and is raised to 20.
        width = 94;
        height = std::max(20, 94 * h / w);
    } else {
        height = 119;
        width = std::max(20, 119 * w / h);
    }
    return true;
}

void LoadConstructionImage(const std::string &path, TImage *image)
{
    image->Visible = false;
    if (!FileExists(path)) {
        image->Picture->Clear();
        return;
    }
    try {
        image->Picture->LoadFromFile(path);
    } catch (const std::exception &) {
        image->Picture->Clear();
        return;
    }
    int width = 0, height = 0;
    if (!FitConstructionPicture(image->Picture->Width(), image->Picture->Height(), width, height))
        return;
    image->Width = width;
    image->Height = height;
    image->Stretch = true;
    image->Visible = true;
}

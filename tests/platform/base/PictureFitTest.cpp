/*
 * Checks with a table of sizes that a picture's longer side fills its side of the box, while the
 * other follows the ratio but stays between 20 and the box's side.
 */
#include "platform/base/PictureFit.h"

#include <gtest/gtest.h>

namespace {

TEST(FitPictureIntoBox, LongSideFillsTheBoxAtLeastTwentyPixels)
{
    // A square takes the full width and is cut to the box: 100 x 100 in 822 x 500 gives 822 x 500.
    // Fractions are dropped: 411 * 1.25 = 513.75 gives 513.
    const struct {
        int w, h, boxW, boxH;
        double scale;
        TPictureSize size;
    } cases[] = {
        {708, 354, 354, 323, 1, {354, 177}},     {100, 1000, 354, 323, 1, {32, 323}},
        {1000, 10, 354, 323, 1, {354, 20}},      {354, 354, 354, 323, 1, {354, 323}},
        {10, 1000, 354, 323, 1, {20, 323}},      {500, 0, 354, 323, 1, {354, 20}},
        {0, 500, 354, 323, 1, {20, 323}},        {100, 100, 822, 500, 1, {822, 500}},
        {200, 100, 822, 500, 1, {822, 411}},     {100, 200, 822, 500, 1, {250, 500}},
        {1, 100, 822, 500, 1, {20, 500}},        {1000, 1, 822, 500, 1, {822, 20}},
        {200, 100, 822, 500, 1.25, {1027, 513}}, // scaled after fitting
        {400, 100, 353, 270, 2, {706, 176}},
    };
    for (const auto &c : cases) {
        const auto size = FitPictureIntoBox(c.w, c.h, c.boxW, c.boxH, c.scale);
        ASSERT_TRUE(size) << c.w << "x" << c.h;
        EXPECT_EQ(*size, c.size) << c.w << "x" << c.h << " in " << c.boxW << "x" << c.boxH << " " << c.scale;
    }
    // One side may be 0, but not both.
    EXPECT_FALSE(FitPictureIntoBox(0, 0, 354, 323));
}

} // namespace

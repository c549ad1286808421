/*
 * Pixel-level checks of the pictures drawn for a junction from its form letter, orientation,
 * coupling letter and mirror flag. The pictures are searched for three exact colours and compared
 * with one another, and the list of picture names is checked by its size and its two ends.
 */
#include "SrcMain/MainPictures.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Needs an exact match, so a blended edge pixel does not count; an empty image gives false.
bool Has(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(JunctionPictures, DecouplingLayersOnlyWhereTheCouplingSaysAndTheSecondSetIsMirrored)
{
    const QColor red(220, 0, 0), blue(40, 80, 200), grey(150, 150, 150);
    for (char form : {'T', 'X', 'q', 'p'})
        for (bool vertical : {false, true}) {
            // Coupling A is the one without red; B to E must each show it.
            const QImage a = JunctionPicture(form, vertical, 'A', false);
            EXPECT_FALSE(Has(a, red)) << form;
            EXPECT_TRUE(Has(a, blue) && Has(a, grey)) << form;
            for (char c : {'B', 'C', 'D', 'E'})
                EXPECT_TRUE(Has(JunctionPicture(form, vertical, c, false), red)) << form << c;
            EXPECT_EQ(JunctionPicture(form, vertical, 'C', true),
                      JunctionPicture(form, vertical, 'C', false).mirrored(true, false));
        }
    // Each coupling gives its own picture; the two orientations differ.
    EXPECT_NE(JunctionPicture('T', false, 'C', false), JunctionPicture('T', false, 'D', false));
    EXPECT_NE(JunctionPicture('T', false, 'E', false), JunctionPicture('T', false, 'C', false));
    EXPECT_NE(JunctionPicture('X', false, 'A', false), JunctionPicture('X', true, 'A', false));
    // 4 forms x 2 orientations x 5 couplings x 2 sets = 80.
    EXPECT_EQ(JunctionPictureNames().size(), 80u);
    EXPECT_EQ(JunctionPictureNames().front().Name, "T14_hor_A");
    EXPECT_EQ(JunctionPictureNames().back().Name, "p23_vert_E");
}

} // namespace

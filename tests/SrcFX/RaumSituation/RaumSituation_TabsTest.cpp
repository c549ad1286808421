// The tab colours of the room-situation editor.
#include "RaumFormSupport.h"
#include "SrcFX/Shared/EditorTabs.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr TColor Blue = RGBColor(7, 138, 245), White = RGBColor(255, 255, 255), Back = RGBColor(234, 234, 244);
constexpr TColor Grey = RGBColor(96, 96, 96), Red = RGBColor(221, 0, 0), Black = RGBColor(0, 0, 0);

TEST(RaumTabs, MainTabColourDecision)
{
    const std::array<bool, 4> flank2Off = {false, true, false, false};
    struct {
        int Tab;
        bool Active, Special;
        TColor BackColour, Text;
    } cases[] = {
        {3, false, false, Back, Red},                                 // flank 2 deactivated
        {3, true, false, Blue, White},                                // the active tab is never red
        {3, false, true, Back, Grey},                                 // with a special room situation no tab is red
        {2, false, false, Back, Grey},                                // flank 1 is active
        {0, false, false, Back, Grey}, {6, false, false, Back, Grey}, // the results tab
        {1, true, true, Blue, White},
    };
    for (const auto &c : cases) {
        const TTabLook look = EditorMainTabLook(c.Tab, c.Active, c.Special, flank2Off);
        EXPECT_EQ(look.Back, c.BackColour) << c.Tab << c.Active << c.Special;
        EXPECT_EQ(look.Text, c.Text) << c.Tab << c.Active << c.Special;
    }
    EXPECT_EQ(EditorInnerTabLook(true).Back, Blue);
    EXPECT_EQ(EditorInnerTabLook(false).Text, Black);
}

TEST_F(RaumFormTest, TabsAreOwnerDrawn)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    EXPECT_TRUE(Form->pgctrl_RaumSituation->OwnerDraw);
    EXPECT_TRUE(Form->Flank[0].pgctrl->OwnerDraw);
    EXPECT_TRUE(Form->pgctrl_Results->OwnerDraw);
    // The active tab's background reaches the painted tab bar.
    QImage image(Form->pgctrl_RaumSituation->width(), 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        Form->pgctrl_RaumSituation->DrawTabs(p);
    }
    const TRect r = Form->pgctrl_RaumSituation->TabRect(Form->pgctrl_RaumSituation->TabIndex);
    const QColor c = image.pixelColor(r.Left + 1, r.Bottom - 2);
    EXPECT_EQ(RGBColor(c.red(), c.green(), c.blue()), Blue);
}

} // namespace

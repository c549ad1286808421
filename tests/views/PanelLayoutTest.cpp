// Placement of the graphic panel and the show flags per page.
#include "views/PanelLayout.h"

#include <gtest/gtest.h>

namespace {
// Rectangles are left, top, width and height. On the element and flank pages the bottom edge stays
// at 516 (145 + 371, 217 + 299, 90 + 426), so a lower top means a smaller panel. On the external
// wall's general page the options take 40 from the height.
TEST(PanelLayout, PlacementTable)
{
    struct Case {
        const char *name;
        TViewKind kind;
        TViewPage page;
        TFlankSubPage sub;
        bool facade;
        bool options;
        TPanelRect rect;
    };
    const TViewKind R = TViewKind::RoomSituation, A = TViewKind::ExternalWall;
    const Case cases[] = {
        {"general with options", A, TViewPage::General, {}, false, true, {284, 30, 468, 420}},
        {"general without", A, TViewPage::General, {}, false, false, {284, 30, 468, 460}},
        {"room general", R, TViewPage::General, {}, false, false, {284, 30, 468, 460}},
        {"a: wall page", A, TViewPage::Element, {}, false, false, {12, 145, 365, 371}},
        {"a: flank elements", A, TViewPage::Flank, TFlankSubPage::Elements, false, false, {12, 145, 365, 371}},
        {"b: flank construction", A, TViewPage::Flank, TFlankSubPage::Construction, false, false, {12, 217, 365, 299}},
        {"c: facade junction", A, TViewPage::Flank, TFlankSubPage::Construction, true, false, {12, 145, 365, 371}},
        {"d: flank result", A, TViewPage::Flank, TFlankSubPage::Result, false, false, {12, 90, 365, 426}},
        {"room flank", R, TViewPage::Flank, TFlankSubPage::Result, false, false, {12, 217, 365, 299}},
    };
    for (const Case &c : cases) {
        TLayoutInput in;
        // The flank index matches the FacadeJunction entry set in the next line, since the
        // junction that counts is the current flank's.
        in.Kind = c.kind, in.Page = c.page, in.FlankSub = c.sub, in.Options = c.options, in.Flank = 1;
        in.FacadeJunction[1] = c.facade;
        EXPECT_EQ(ArrangeGraphicPanel(in).Panel, c.rect) << c.name;
    }
    TLayoutInput judgment;
    judgment.Kind = A, judgment.Page = TViewPage::Results, judgment.ResultSub = TResultSubPage::Judgment;
    EXPECT_EQ(ArrangeGraphicPanel(judgment).Panel, (TPanelRect{12, 200, 365, 316}));
    // No rule matches the summary: top and height stay.
    TLayoutInput summary = judgment;
    summary.ResultSub = TResultSubPage::Summary;
    // Four different values show which parts are carried over: 2 and 4 come back as top and
    // height, while left and width are set to 12 and 365.
    summary.Previous = {1, 2, 3, 4};
    const TLayout s = ArrangeGraphicPanel(summary);
    EXPECT_EQ(s.Panel, (TPanelRect{12, 2, 365, 4}));
    EXPECT_FALSE(s.PanelVisible);
}

// One input is changed step by step, so each check also depends on the settings made before it:
// flank 2 stays switched off and the special selection stays on to the end.
TEST(PanelLayout, ShowFlagsPerPage)
{
    TLayoutInput in;
    in.ChkF = {true, false, true, true};
    in.FlankOff[2] = true;
    TLayout g = ArrangeGraphicPanel(in);
    EXPECT_EQ(g.ShowF, in.ChkF);
    EXPECT_TRUE(g.ClosedFlanksVisible);
    EXPECT_FALSE(g.CheckBorderLines); // the general page keeps the user's boxes
    in.SpecialSelected = true;
    EXPECT_FALSE(ArrangeGraphicPanel(in).ClosedFlanksVisible);

    in.Page = TViewPage::Flank;
    in.Flank = 1;
    TLayout f = ArrangeGraphicPanel(in);
    EXPECT_TRUE(f.PanelVisible);
    // The flank page decides by its own index and not by the user's boxes: ChkF[1] is false, yet
    // flank 1 is shown on both sides.
    EXPECT_TRUE(f.ShowSE && f.ShowF[1] && f.Showf[1]);
    EXPECT_FALSE(f.ShowF[0] || f.Showf[3]);
    EXPECT_TRUE(f.CheckBorderLines);
    in.Flank = 2; // switched off
    EXPECT_FALSE(ArrangeGraphicPanel(in).PanelVisible);

    in.Page = TViewPage::Element;
    TLayout e = ArrangeGraphicPanel(in);
    EXPECT_TRUE(e.ShowSE);
    EXPECT_EQ(e.ShowF, (std::array<bool, 4>{}));
    in.Page = TViewPage::Results;
    in.ResultSub = TResultSubPage::Judgment;
    EXPECT_FALSE(ArrangeGraphicPanel(in).CheckBorderLines);
}

// Opening the options raises the check box by 46, from 472 to 426, and exchanges the remark for
// the option panel.
TEST(PanelLayout, OptionsMoveTheCheckBoxAndTheRemark)
{
    TLayoutInput in;
    in.Kind = TViewKind::ExternalWall;
    EXPECT_EQ(ArrangeGraphicPanel(in).OptionsCheckTop, 610 - 138);
    EXPECT_TRUE(ArrangeGraphicPanel(in).RemarkLabelVisible);
    in.Options = true;
    const TLayout l = ArrangeGraphicPanel(in);
    EXPECT_EQ(l.OptionsCheckTop, 610 - 184);
    EXPECT_TRUE(l.OptionPanelVisible);
    EXPECT_FALSE(l.RemarkLabelVisible);
}
// FreeCorner gets the page size, the taken rectangles, a margin of 8 and the least width and
// height. The result must reach the page's lower right corner less the margin, so a control there
// leaves nothing. In the last case the space below starts at 216 and is 76 high, less than the 90
// asked for, and an empty rectangle comes back.
TEST(PanelLayout, TheFreeCornerOfAPageKeepsClearOfItsControls)
{
    const struct {
        const char *name;
        std::vector<TPanelRect> taken;
        TPanelRect free;
    } cases[] = {
        {"an empty page", {}, {8, 8, 384, 284}},
        {"a column on the left", {{8, 8, 200, 284}}, {216, 8, 176, 284}},
        // Beside the column or below the block: below gives more.
        {"a column and a block", {{8, 8, 100, 284}, {116, 8, 276, 80}}, {116, 96, 276, 196}},
        {"a control at the top right", {{300, 8, 92, 42}}, {8, 58, 384, 234}},
        {"a control in the corner", {{300, 250, 92, 42}}, {}},
        {"nothing large enough", {{8, 8, 384, 200}}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreeCorner(400, 300, c.taken, 8, 120, 90), c.free) << c.name;
}

} // namespace

/*
 * Small forms are built in code, drawn by the control renderer onto a canvas that only records,
 * and the recorded operations are compared with positions, sizes, colours and bytes worked out by
 * hand. The fixture nests a band in a print area in a page, so an expected height is the band's
 * top of 100 plus the control's own top, turned into points by PdfY. Tests that compare several
 * drawings give each one its own canvas, so that their operations do not mix. The last tests cover
 * the picture cache, first through the renderer and then alone.
 */
#include "reports/Engine/ControlRenderer.h"

#include "../Support/RecordingCanvas.h"
#include "platform/TChart.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A page panel with its print area and one band at design top 100, 200 high.
class Renderer : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the form must come first because it
    // creates the panels, and each panel must exist before the one placed in it.
    TForm Form{nullptr};
    TPanel *Page = Form.Create<TPanel>("page", &Form, 0, 0, 952, 1347);
    TPanel *Area = Form.Create<TPanel>("area", Page, 68, 45, 839, 1257);
    TPanel *Band = Form.Create<TPanel>("band", Area, 0, 100, 839, 200);
    TRecordingCanvas Canvas;

    // The name is built from the band's present number of controls, which keeps the names of
    // labels added one after another distinct.
    TLabel *AddLabel(const std::string &caption, int l, int t, int w, int h, int points = 10)
    {
        auto *label = Form.Create<TLabel>("l" + std::to_string(Band->ControlCount()), Band, l, t, w, h);
        label->Font->Name = "Arial";
        label->Font->Size = points;
        label->Font->Color = clBlack;
        label->Caption = caption;
        return label;
    }
    void Draw() { TControlRenderer(Canvas).DrawPrintArea(PrintAreaOf(Page)); }
};

TEST_F(Renderer, DesignPixelsBecomePointsFromThePrintAreasCorner)
{
    // PDF heights count upwards from the page's bottom. Design 0 lies 45 below the top of a page
    // 1347 high, which leaves 1302, and design 10 leaves 1292. Across, the area's left edge of 68
    // is added, so 839 becomes 907.
    const struct {
        float design, x, y;
    } cases[] = {
        {0, 68 * kScaleX, 1302 * kScaleY}, {10, 78 * kScaleX, 1292 * kScaleY}, {839, 907 * kScaleX, 463 * kScaleY}};
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(PdfX(c.design), c.x);
        EXPECT_FLOAT_EQ(PdfY(c.design), c.y);
    }
    EXPECT_NEAR(PdfX(10), 48.77f, 0.01f);
    // 884 + 68 = 952, the full width of the page panel.
    EXPECT_NEAR(PdfX(884), 595.27f, 0.01f); // the page's right edge
}

TEST_F(Renderer, LabelsAreAlignedAndPlacedOnTheirFirstBaseline)
{
    const TAlignment alignments[] = {taLeftJustify, taRightJustify, taCenter};
    // The three labels share one rectangle, so only the alignment can make their x positions
    // differ.
    for (TAlignment a : alignments)
        AddLabel("Größe", 10, 5, 201, 20)->Alignment = a;
    Draw();
    const std::vector<TCanvasOp> texts = Canvas.Of(TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // The 10 point label font prints at size 8, so the text width has to be measured at 8 and on
    // the converted bytes.
    const float w = PdfTextWidth(TPdfFont::Helvetica, 8, ToWinAnsi("Größe"));
    // Right alignment subtracts the whole text width and centring half of it. The odd width of 201
    // is halved in whole pixels, hence 100 and not 100.5.
    const float expectedX[] = {PdfX(10), PdfX(10) + 201 * kScaleX - w, PdfX(10) + 100 * kScaleX - w / 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(texts[i].X, expectedX[i]) << i;
        // The first baseline lies 12 design pixels below the label's top at this font size.
        EXPECT_FLOAT_EQ(texts[i].Y, PdfY(100 + 5 + 12)) << i;
        EXPECT_EQ(texts[i].Size, 8);
        // In WinAnsi ö is F6 and ß is DF. The literal is split because the e would otherwise be
        // read as another digit of the hex escape.
        EXPECT_EQ(texts[i].Bytes, "Gr\xF6\xDF"
                                  "e");
    }
}

TEST_F(Renderer, AControlIsDrawnOnlyWhenItStartsAboveTheBandsBottom)
{
    // A top of 199 is still inside the band of height 200, so the label is drawn although it
    // reaches down to 219. A top of 200 is already outside.
    AddLabel("inside", 0, 199, 100, 20);
    AddLabel("outside", 0, 200, 100, 20);
    // An invisible label and one with an empty caption leave no text operation at all.
    AddLabel("hidden", 0, 10, 100, 20)->Visible = false;
    AddLabel("", 0, 10, 100, 20);
    Draw();
    const std::vector<TCanvasOp> texts = Canvas.Of(TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Bytes, "inside");
}

TEST_F(Renderer, GreyLabelsGetABackgroundAndColouredFontsTheirColourButWrappedLabelsPrintBlack)
{
    TLabel *grey = AddLabel("grey", 10, 5, 100, 20);
    grey->Color = 0xD8D8D8;
    TLabel *red = AddLabel("red", 10, 40, 100, 20);
    red->Font->Color = clRed;
    TLabel *wrapped = AddLabel("one two three four", 10, 80, 40, 20);
    wrapped->Font->Color = clRed;
    wrapped->WordWrap = true;
    Draw();
    const std::vector<TCanvasOp> rects = Canvas.Of(TCanvasOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    // The background's lower edge is raised 2 pixels above the label's bottom, from 125 to 123.
    EXPECT_FLOAT_EQ(rects[0].Y, PdfY(100 + 5 + 20 - 2));
    EXPECT_FLOAT_EQ(rects[0].W, 100 * kScaleX);
    EXPECT_TRUE(rects[0].FillRect && !rects[0].Stroke);
    // The fills: grey, black, red, black; the wrapped label sets none.
    std::vector<TPdfRgb> fills;
    for (const TCanvasOp &op : Canvas.Of(TCanvasOp::Fill))
        fills.push_back(op.Rgb);
    const TPdfRgb black{}, greyRgb{216 / 255.0f, 216 / 255.0f, 216 / 255.0f}, redRgb{1, 0, 0};
    // The last black is set after the red text. The wrapped label prints in it, because its own
    // red font colour is not applied.
    EXPECT_EQ(fills, (std::vector<TPdfRgb>{greyRgb, black, black, redRgb, black}));
    // Wrapped lines step down by the pitch from the first baseline.
    const std::vector<TCanvasOp> texts = Canvas.Of(TCanvasOp::Text);
    ASSERT_GE(texts.size(), 4u);
    // Entries 0 and 1 are the grey and the red label, so the wrapped lines start at entry 2. The
    // label's top is 100 + 80 = 180, its first baseline is 12 pixels lower and each further line
    // another 16.
    EXPECT_FLOAT_EQ(texts[2].Y, PdfY(180) - 12 * kScaleY);
    EXPECT_FLOAT_EQ(texts[3].Y, PdfY(180) - 12 * kScaleY - 16 * kScaleY);
}

TEST_F(Renderer, ShapesByPenStyleAndHeight)
{
    // A shape 2 high is reduced to a stroked rectangle of height 0, a line. A clear pen leaves the
    // fill without an outline, and a dotted pen draws nothing.
    const struct {
        TPenStyle pen;
        int height;
        bool drawn, stroke;
        float h;
    } cases[] = {
        {psSolid, 2, true, true, 0},
        {psSolid, 10, true, true, 10 * kScaleY},
        {psClear, 10, true, false, 10 * kScaleY},
        {psDot, 10, false, false, 0},
    };
    for (const auto &c : cases) {
        TRecordingCanvas canvas;
        // The shape lives for one pass only, so the band holds a single shape each time it is
        // drawn.
        TShape shape(&Form);
        shape.SetBounds(20, 30, 50, c.height);
        shape.Parent = Band;
        shape.Pen->Style = c.pen;
        shape.Brush->Color = clBlue;
        TControlRenderer(canvas).DrawBand(Band);
        const std::vector<TCanvasOp> rects = canvas.Of(TCanvasOp::Rect);
        ASSERT_EQ(rects.size(), c.drawn ? 1u : 0u) << c.pen;
        if (c.drawn) {
            // A rectangle is placed by its lower edge, so the shape's height is added to its top
            // before the conversion.
            EXPECT_FLOAT_EQ(rects[0].Y, PdfY(float(100 + 30 + c.height)));
            EXPECT_FLOAT_EQ(rects[0].H, c.h);
            EXPECT_EQ(rects[0].Stroke, c.stroke);
            EXPECT_EQ(canvas.Of(TCanvasOp::Fill)[0].Rgb, (TPdfRgb{0, 0, 1})); // BGR colour value
        }
    }
}

TEST_F(Renderer, EdgeLinesOfLabelsAndBands)
{
    TLabel *label = AddLabel("x", 10, 5, 100, 20);
    SetControlTagFlags(label, kTagBottomLine | kTagTopLine | kTagLeftLine | kTagRightLine, true);
    SetControlTagFlags(Band, kTagBottomLine | kTagLeftLine, true);
    Draw();
    const std::vector<TCanvasOp> lines = Canvas.Of(TCanvasOp::Line);
    // Four lines come from the label and one from the band, whose left flag has no effect.
    ASSERT_EQ(lines.size(), 5u);
    // The label's horizontal lines are raised by the same 2 pixels as its background, whereas the
    // band's line lies exactly on its bottom at 300.
    const float bottom = PdfY(100 + 5 + 20 - 2);
    EXPECT_FLOAT_EQ(lines[0].Y, bottom);
    EXPECT_FLOAT_EQ(lines[0].W, 100 * kScaleX);
    EXPECT_FLOAT_EQ(lines[1].Y, PdfY(100 + 5 - 2));
    EXPECT_NEAR(lines[2].H, 20 * kScaleY, 1e-4);
    EXPECT_FLOAT_EQ(lines[3].X, PdfX(10) + 100 * kScaleX);
    EXPECT_FLOAT_EQ(lines[4].Y, PdfY(300)); // the band's bottom, no left line
    // Clearing one flag must leave the others in the same tag untouched.
    SetControlTagFlags(label, kTagTopLine, false);
    EXPECT_EQ(static_cast<std::uint32_t>(label->Tag), kTagBottomLine | kTagLeftLine | kTagRightLine);
}

TEST_F(Renderer, PicturesGoUnderTextsAndTheSkipMarkLeavesImagesButNotChartsOut)
{
    // The label is added before the pictures, so its text coming last in the recording shows that
    // the pictures are drawn first and not in the order of creation.
    AddLabel("over", 10, 5, 100, 20);
    auto *image = Form.Create<TImage>("img", Band, 10, 5, 4, 2);
    // The picture is half the control's size each way, which leaves a white margin to be filled.
    QImage red(2, 1, QImage::Format_RGB32);
    red.fill(Qt::red);
    image->Picture->SetImage(red);
    auto *skipped = Form.Create<TImage>("skip", Band, 10, 5, 4, 2);
    skipped->Picture->SetImage(red);
    SetControlTagFlags(skipped, kTagSkipImage, true);
    auto *chart = Form.Create<TChart>("chart", Band, 50, 50, 30, 20);
    SetControlTagFlags(chart, kTagSkipImage, true);
    Draw();
    // Colour changes are left out, so that the positions in the list stand for drawn things only.
    std::vector<TCanvasOp> ops;
    for (const TCanvasOp &op : Canvas.Ops)
        if (op.Op != TCanvasOp::Fill)
            ops.push_back(op);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].Op, TCanvasOp::Image);
    EXPECT_EQ(ops[1].Op, TCanvasOp::Image);
    EXPECT_EQ(ops[2].Op, TCanvasOp::Text);
    const TCanvasOp &pic = ops[0];
    // The bitmap takes the control's size of 4 by 2, not the picture's 2 by 1. At three bytes a
    // pixel the first row is two red and two white pixels, 12 bytes, and the second row is 12
    // white bytes.
    EXPECT_EQ(pic.PixelsW, 4);
    EXPECT_EQ(pic.PixelsH, 2);
    EXPECT_FLOAT_EQ(pic.Y, PdfY(100 + 5 + 2));
    // Pictures are scaled by exactly 0.625 points a pixel, a little less than kScaleX, which is
    // about 0.6253.
    EXPECT_FLOAT_EQ(pic.W, 4 * 0.625f);
    // Not stretched: the picture in the top-left corner, white beyond it.
    EXPECT_EQ(pic.Bytes, std::string("\xFF\0\0\xFF\0\0\xFF\xFF\xFF\xFF\xFF\xFF", 12) + std::string(12, '\xFF'));
    // The width of 30 identifies the chart: the same mark that removed the image left it in.
    EXPECT_EQ(ops[1].PixelsW, 30);
}

TEST_F(Renderer, MemosPrintTheLinesTheyWrapAndOnlyTheFirstVisiblePanelIsThePrintArea)
{
    auto *memo = Form.Create<TMemo>("memo", Band, 10, 20, 60, 100);
    memo->Font->Name = "Courier New";
    memo->Font->Size = 12; // PDF size 10: 6 pt a character, 60 px hold six
    memo->WordWrap = true;
    memo->Lines->Add("aaa bbb ccc");
    memo->Lines->Add("");
    memo->Lines->Add("dd");
    // Two words with their space take seven characters and only six fit, so each word gets its own
    // line. The empty line is kept.
    EXPECT_EQ(ReportMemoLines(memo), (std::vector<std::string>{"aaa", "bbb", "ccc", "", "dd"}));
    auto *second = Form.Create<TPanel>("second", Page, 68, 45, 839, 1257);
    Form.Create<TPanel>("band2", second, 0, 0, 839, 100);
    AddLabel("", 0, 0, 1, 1);
    // While the first panel is hidden the second one is the print area; once it is visible again,
    // the first takes over.
    Area->Visible = false;
    EXPECT_EQ(PrintAreaOf(Page), second);
    Area->Visible = true;
    Draw();
    const std::vector<TCanvasOp> texts = Canvas.Of(TCanvasOp::Text);
    // The empty line prints no text but still takes up a step. So "dd" is the fourth text but the
    // fifth line, four pitches of 18 pixels below the first baseline.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].Bytes, "dd");
    EXPECT_FLOAT_EQ(texts[3].Y, PdfY(120) - 14 * kScaleY - 4 * 18 * kScaleY);
    EXPECT_EQ(texts[0].Font, TPdfFont::Courier);
}

} // namespace

namespace {

TEST_F(Renderer, ACachedPictureDrawsTheSameAndFollowsAChangedPicture)
{
    auto *image = Form.Create<TImage>("img", Band, 10, 5, 3, 3);
    image->Stretch = true;
    QImage picture(6, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image->Picture->SetImage(picture);
    TPictureCache cache;
    TRecordingCanvas plain, first, second, changed;
    // The drawing without a cache is the reference. The first cached drawing fills the cache and
    // the second can use it, and both must match the reference byte for byte.
    TControlRenderer(plain).DrawBand(Band);
    TControlRenderer(first, &cache).DrawBand(Band);
    TControlRenderer(second, &cache).DrawBand(Band);
    picture.fill(Qt::red);
    image->Picture->SetImage(picture);
    // Control and size are the same as before and only the picture differs, so an entry found by
    // control or size alone would still draw blue.
    TControlRenderer(changed, &cache).DrawBand(Band);
    ASSERT_EQ(plain.Of(TCanvasOp::Image).size(), 1u);
    for (TRecordingCanvas *c : {&first, &second}) {
        ASSERT_EQ(c->Of(TCanvasOp::Image).size(), 1u);
        EXPECT_EQ(c->Of(TCanvasOp::Image)[0].Bytes, plain.Of(TCanvasOp::Image)[0].Bytes);
        EXPECT_FLOAT_EQ(c->Of(TCanvasOp::Image)[0].Y, plain.Of(TCanvasOp::Image)[0].Y);
    }
    EXPECT_EQ(changed.Of(TCanvasOp::Image)[0].Bytes.substr(0, 3), std::string("\xFF\0\0", 3));
}

} // namespace

namespace {

// The cache kept from one report to the next holds the pictures used last, as many as
// the bound takes; a hit counts as a use, and a picture larger than the bound goes.
TEST(PictureCache, KeepsThePicturesUsedLastWithinItsBound)
{
    // Keys 1, 2 and 3 take 600 bytes, so a bound of 500 drops 1, the oldest. If 1 is used again, 2
    // is the oldest and goes, which leaves 400. With 2 used again and a bound of 300, first 1 and
    // then 3 go, and only 200 bytes remain.
    const struct {
        std::vector<long long> used; // keys added (sizes 100 × key bytes) or found, in turn
        std::size_t bound;
        std::vector<long long> kept;
    } cases[] = {
        {{1, 2, 3}, 600, {1, 2, 3}}, {{1, 2, 3}, 500, {2, 3}}, {{1, 2, 3, 1}, 500, {3, 1}},
        {{1, 2, 3, 2}, 300, {2}},    {{7, 1}, 600, {1}},       {{1, 2}, 0, {}},
    };
    for (const auto &c : cases) {
        TPictureCache cache;
        // A key is added only when it is not found, so a repeated key counts as a hit and moves to
        // the end of the order of use.
        for (long long key : c.used)
            if (!cache.Find(key, 1, 1, true))
                cache.Add(key, 1, 1, true, std::string(size_t(100 * key), 'x'));
        cache.KeepAtMost(c.bound);
        std::size_t bytes = 0;
        // Keys 1 to 7 cover all the keys in the table. These lookups count as uses too, but the
        // cache has already been trimmed, so they no longer change what is kept.
        for (long long key = 1; key <= 7; ++key) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            EXPECT_EQ(cache.Find(key, 1, 1, true) != nullptr, kept) << "key " << key << " bound " << c.bound;
            bytes += kept ? size_t(100 * key) : 0;
        }
        EXPECT_EQ(cache.Bytes(), bytes) << c.bound;
        EXPECT_LE(cache.Bytes(), c.bound);
    }
}

} // namespace

// The element tables' rules of the external-wall editor as tables: the column maps,
// the typed-cell checks against the host, the keys, the menu buffers.
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcFX/Shared/ConstructionPicture.h"

#include <gtest/gtest.h>

namespace {

constexpr TKeyChar kEnter = 13, kBack = 8, kDel = 127;

TEST(AWElementRules, ColumnMapsRoundTripEveryRecordText)
{
    const T_AW_Area a{"Window", "1.2", "1.5", "0.8", "0.4", "35", "-1", "-4", "255", "0.5", "2"};
    const T_AW_Line l{"Box", "2.0", "2.1", "0.3", "1.0", "60", "-1", "", "128", "1"};
    const T_AW_Point p{"Vent", "1.9", "0.2", "3", "45", "0", "-2", "0", "3"};
    EXPECT_EQ(AreaFromCells(ElementToCells(a)), a);
    EXPECT_EQ(LineFromCells(ElementToCells(l)), l);
    EXPECT_EQ(PointFromCells(ElementToCells(p)), p);
    // The visible columns: name, hy, lz, then the sizes; the swatch is empty.
    const TElementCells ac = ElementToCells(a);
    ASSERT_EQ(static_cast<int>(ac.size()), ElementColumnCount(TAWTable::Area));
    EXPECT_EQ(ac[1], "0.8");
    EXPECT_EQ(ac[3], "1.5");
    EXPECT_EQ(ac[4], "1.2");
    EXPECT_EQ(ac[SwatchColumn(TAWTable::Area)], "");
    EXPECT_EQ(ac[PositionColumn(TAWTable::Area)], "2");
    const TElementCells pc = ElementToCells(p);
    EXPECT_EQ(pc[3], "3");
    EXPECT_EQ(pc[SwatchColumn(TAWTable::Point)], "");
    EXPECT_EQ(pc[8], "0");
    EXPECT_EQ(ElementToCells(l)[4], "1.0");
}

TEST(AWElementRules, HostExtents)
{
    struct Case {
        int Host;
        long double X, Y;
    } cases[] = {{AW_EXTERNAL, 5, 2.5}, {AW_FLANK_1, 4, 2.5}, {AW_FLANK_2, 5, 4}, {AW_FLANK_3, 4, 2.5}};
    for (const Case &c : cases) {
        long double x = 0, y = 0;
        HostExtent(c.Host, 5, 4, 2.5, x, y);
        EXPECT_EQ(x, c.X) << c.Host;
        EXPECT_EQ(y, c.Y) << c.Host;
    }
}

// A row of a table with the typed text in one column.
struct EditCase {
    TAWTable Table;
    int Col;
    TElementCells Before;
    TElementCells After;
    bool CloseEditor;
};

TEST(AWElementRules, TypedCellsAgainstTheHost)
{
    using T = TAWTable;
    // Area: name, hy, lz, L, H, Rw, C, Ctr, swatch, colour, alpha, position.
    auto area = [](std::string hy, std::string lz, std::string L, std::string H, std::string Rw = "30",
                   std::string C = "0") { return TElementCells{"W", hy, lz, L, H, Rw, C, "0", "", "1", "1.0", "0"}; };
    // Line: name, hy, lz, L, Llab, Dn, C, Ctr, swatch, colour, position.
    auto line = [](std::string hy, std::string lz, std::string L, std::string Llab = "1.0") {
        return TElementCells{"B", hy, lz, L, Llab, "50", "0", "0", "", "1", "0"};
    };
    // Point: name, hy, lz, count, Dn, C, Ctr, swatch, colour, position.
    auto point = [](std::string hy, std::string lz, std::string n, std::string C = "0") {
        return TElementCells{"V", hy, lz, n, "40", C, "0", "", "1", "0"};
    };
    const EditCase cases[] = {
        // L moves lz back inside, or is cut to the wall and lz reset.
        {T::Area, 3, area("0.5", "4.00", "1.50", "1"), area("0.5", "3.50", "1.50", "1"), false},
        {T::Area, 3, area("0.5", "4.00", "6.00", "1"), area("0.5", "0.00", "5.00", "1"), false},
        // An L equal to the wall's length stays as typed; an H equal to its height is rewritten.
        {T::Area, 3, area("0.5", "0", "5", "1"), area("0.5", "0", "5", "1"), false},
        {T::Area, 4, area("0.5", "0", "1", "2.5"), area("0.00", "0", "1", "2.50"), false},
        {T::Area, 4, area("2.0", "0", "1", "1"), area("1.50", "0", "1", "1"), false},
        // hy or lz beyond the wall resets the offset and rewrites the size.
        {T::Area, 1, area("2.0", "0", "1", "1"), area("0.00", "0", "1", "1.00"), false},
        {T::Area, 2, area("0", "4.5", "1", "1"), area("0", "0.00", "1.00", "1"), false},
        {T::Area, 1, area("1.5", "0", "1", "1"), area("1.5", "0", "1", "1"), false},
        // Value bounds are inclusive.
        {T::Area, 5, area("0", "0", "1", "1", "999.9"), area("0", "0", "1", "1", "999.9"), false},
        {T::Area, 5, area("0", "0", "1", "1", "1000"), area("0", "0", "1", "1", "0.00"), false},
        {T::Area, 6, area("0", "0", "1", "1", "30", "-999"), area("0", "0", "1", "1", "30", "-999"), false},
        {T::Area, 6, area("0", "0", "1", "1", "30", "-1000"), area("0", "0", "1", "1", "30", "0.00"), false},
        // A lone minus in C waits for more; text that is no number becomes 0.00.
        {T::Area, 6, area("0", "0", "1", "1", "30", "-"), area("0", "0", "1", "1", "30", "-"), false},
        {T::Area, 5, area("0", "0", "1", "1", "ab"), area("0", "0", "1", "1", "0.00"), true},
        // A sixth character is cut off at once.
        {T::Area, 5, area("0", "0", "1", "1", "12.345"), area("0", "0", "1", "1", "12.34"), false},
        // Lines count 0.3 m high; their lz resets without touching L.
        {T::Line, 1, line("2.30", "0", "1"), line("0.00", "0", "1"), false},
        {T::Line, 1, line("2.20", "0", "1"), line("2.20", "0", "1"), false},
        {T::Line, 2, line("0", "4.5", "1"), line("0", "0.00", "1"), false},
        {T::Line, 3, line("0", "4", "7"), line("0", "0.00", "5.00"), false},
        {T::Line, 4, line("0", "0", "1", "1000"), line("0", "0", "1", "0.00"), false},
        // Points count 0.3 m square; the count stays within 1 to 100.
        {T::Point, 1, point("2.30", "0", "1"), point("0.00", "0", "1"), false},
        {T::Point, 1, point("2.20", "0", "1"), point("2.20", "0", "1"), false},
        {T::Point, 2, point("0", "4.8", "1"), point("0", "0.00", "1"), false},
        {T::Point, 3, point("0", "0", "0"), point("0", "0", "1"), false},
        {T::Point, 3, point("0", "0", "250"), point("0", "0", "100"), false},
        {T::Point, 3, point("0", "0", "1.5"), point("0", "0", "1"), true},
        {T::Point, 3, point("0", "0", "10000"), point("0", "0", "100"), false},
        // Six characters never reach the bound check: -999.9 is cut like any other.
        {T::Point, 5, point("0", "0", "1", "-999.9"), point("0", "0", "1", "-999."), false},
        {T::Point, 5, point("0", "0", "1", "-999"), point("0", "0", "1", "-999"), false},
    };
    for (const EditCase &c : cases) {
        TElementCells cells = c.Before;
        const TElementEdit out = ApplyElementCellRule(c.Table, c.Col, cells, 5, 2.5);
        EXPECT_EQ(cells, c.After) << "table " << int(c.Table) << " col " << c.Col << " text " << c.Before[c.Col];
        EXPECT_EQ(out.CloseEditor, c.CloseEditor) << "table " << int(c.Table) << " col " << c.Col;
    }
}

TEST(AWElementRules, LongAndEmptyTexts)
{
    TElementCells cells = ElementToCells(DefaultAreaElement(0));
    cells[0] = std::string(200, 'n');
    EXPECT_TRUE(ApplyElementCellRule(TAWTable::Area, 0, cells, 5, 2.5).Recompute);
    EXPECT_EQ(cells[0], std::string(32, 'n'));
    // An emptied cell is accepted without a check and without a new geometry.
    cells[3] = "  ";
    EXPECT_FALSE(ApplyElementCellRule(TAWTable::Area, 3, cells, 5, 2.5).Recompute);
    EXPECT_EQ(cells[3], "  ");
    // A value column longer than five characters is cut before anything else.
    cells[4] = "999999";
    ApplyElementCellRule(TAWTable::Area, 4, cells, 5, 2.5);
    EXPECT_EQ(cells[4], "99999");
}

TEST(AWElementRules, APastedTextTakesWhatFitsAndANumberIsNeverCutShort)
{
    using T = TAWTable;
    const std::string name(40, 'n');
    const struct {
        T Table;
        int Col;
        std::string Pasted, Before, Kept, CutOff;
        bool Refused, NotANumber;
    } cases[] = {
        {T::Area, 0, name, "Fenster", std::string(32, 'n'), std::string(8, 'n'), false, false},
        {T::Area, 0, std::string("Fen\ast\ter\x1B", 10), "", "Fenst er", "", false, false},
        // "1.2345" cut to "1.234" would be another size.
        {T::Area, 1, "1.2345", "1.20", "1.20", "", true, false},
        {T::Line, 2, "-999.9", "0.5", "0.5", "", true, false},
        {T::Point, 1, "zwei Meter", "0.30", "0.30", "", false, true},
        {T::Area, 3, "2.75", "1.00", "2.75", "", false, false},
        {T::Area, 3, "", "1.00", "", "", false, false},
    };
    for (const auto &c : cases) {
        const TFieldFit fit = ElementCellFit(c.Table, c.Col, c.Pasted, c.Before);
        EXPECT_EQ(fit.Text, c.Kept) << c.Pasted;
        EXPECT_EQ(fit.CutOff, c.CutOff) << c.Pasted;
        EXPECT_EQ(fit.Refused, c.Refused) << c.Pasted;
        EXPECT_EQ(fit.NotANumber, c.NotANumber) << c.Pasted;
    }
}

TEST(AWElementRules, KeysByColumn)
{
    using T = TAWTable;
    struct Case {
        T Table;
        int Col;
        TKeyChar Key, Result;
    } cases[] = {
        {T::Area, 0, ',', ','},  {T::Area, 0, 'x', 'x'},       {T::Area, 1, ',', '.'},     {T::Area, 1, '-', 0},
        {T::Area, 1, 'a', 0},    {T::Area, 6, '-', '-'},       {T::Area, 7, ',', '.'},     {T::Area, 8, '1', 0},
        {T::Area, 11, '1', 0},   {T::Area, 5, kEnter, kEnter}, {T::Area, 5, kBack, kBack}, {T::Line, 5, '-', 0},
        {T::Line, 6, '-', '-'},  {T::Line, 8, '1', 0},         {T::Point, 3, '.', 0},      {T::Point, 3, ',', 0},
        {T::Point, 3, '7', '7'}, {T::Point, 3, kDel, kDel},    {T::Point, 5, '-', '-'},    {T::Point, 7, '1', 0},
        {T::Point, 4, '-', 0},   {T::Area, 2, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElementKeyFilter(c.Table, c.Col, c.Key), c.Result)
            << "table " << int(c.Table) << " col " << c.Col << " key " << int(c.Key);
}

TEST(AWElementRules, CopyBuffersAreValidWhenTheirNumbersConvert)
{
    T_AW_Area a = DefaultAreaElement(1);
    EXPECT_TRUE(IsAreaCopyValid(a));
    a.C = a.Ctr = a.Name = "";
    EXPECT_TRUE(IsAreaCopyValid(a));
    a.Alpha = "x";
    EXPECT_FALSE(IsAreaCopyValid(a));
    EXPECT_FALSE(IsAreaCopyValid(T_AW_Area{}));
    T_AW_Line l = DefaultLineElement(0);
    EXPECT_TRUE(IsLineCopyValid(l));
    l.Pos = "1.5";
    EXPECT_FALSE(IsLineCopyValid(l));
    T_AW_Point p = DefaultPointElement(3);
    EXPECT_TRUE(IsPointCopyValid(p));
    p.Count = "2.0";
    EXPECT_FALSE(IsPointCopyValid(p));
    EXPECT_EQ(DefaultPointElement(3).Pos, "3");
    EXPECT_EQ(DefaultAreaElement(2).Alpha, "0.5");
}

TEST(AWElementRules, ShiftBarRangeNeverNegative)
{
    EXPECT_EQ(ShiftBarRange(2.5L, 1.0L), 150);
    EXPECT_EQ(ShiftBarRange(2.5L, 0.3L), 220);
    EXPECT_EQ(ShiftBarRange(2.5L, 2.5L), 0);
    EXPECT_EQ(ShiftBarRange(2.5L, 3.0L), 0);
}

TEST(AWElementRules, FlankLevelColours)
{
    constexpr TColor grey = 0x00808080;
    // Wall in class III: I to III black, IV to VII grey; the typed level always black.
    for (int e = 0; e < 7; ++e)
        EXPECT_EQ(FlankLevelEntryColor(2, e), e <= 2 ? clBlack : grey) << e;
    EXPECT_EQ(FlankLevelEntryColor(0, 1), grey);
    EXPECT_EQ(FlankLevelEntryColor(0, 7), clBlack);
    for (int wall : {6, 7})
        for (int e = 0; e < 8; ++e)
            EXPECT_EQ(FlankLevelEntryColor(wall, e), clBlack) << wall << " " << e;
}

TEST(ConstructionPicture, FittingByAspect)
{
    struct Case {
        int W, H;
        bool Shown;
        int Width, Height;
    } cases[] = {{300, 200, true, 94, 62},
                 {200, 300, true, 79, 119},
                 {1000, 100, true, 94, 20},
                 {10, 500, false, 0, 0},
                 {500, 11, true, 94, 20}};
    for (const Case &c : cases) {
        int w = 0, h = 0;
        ASSERT_EQ(FitConstructionPicture(c.W, c.H, w, h), c.Shown) << c.W << "x" << c.H;
        if (c.Shown) {
            EXPECT_EQ(w, c.Width) << c.W << "x" << c.H;
            EXPECT_EQ(h, c.Height) << c.W << "x" << c.H;
        }
    }
}

} // namespace

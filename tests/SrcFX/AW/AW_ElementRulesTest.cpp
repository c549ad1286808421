// The element tables' rules of the external-wall editor as tables: the column maps,
// the typed-cell checks against the host, the keys, the menu buffers.
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcBA/LanguageTable.h"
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
struct CheckCase {
    TAWTable Table;
    int Col;
    TElementCells Before;
    const char *Fault; // "" taken
    TElementCells After;
};

// A typed cell, once left: refused with its bound in the field's unit and digits when it
// would put the element outside its host or a value beyond its range, never turned into
// another number; a size that fits only beside a smaller offset moves the offset.
TEST(AWElementRules, LeftCellsAgainstTheHost)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    LanguageIndex = 1;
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
    const TElementCells same;
    const CheckCase cases[] = {
        // On a wall 5.00 m long and 2.50 m high: L moves lz back inside, a door wider than the wall is refused.
        {T::Area, 3, area("0.5", "4.00", "1.50", "1"), "", area("0.5", "3.50", "1.50", "1")},
        {T::Area, 3, area("0.5", "0", "20.45", "1"), "20.45 ist zu groß: höchstens 5.00 m.", same},
        {T::Area, 3, area("0.5", "0", "5", "1"), "", same},
        {T::Area, 4, area("0.5", "0", "1", "2.5"), "", area("0.00", "0", "1", "2.5")},
        {T::Area, 4, area("2.0", "0", "1", "1"), "", area("1.50", "0", "1", "1")},
        {T::Area, 4, area("0", "0", "1", "2.6"), "2.6 ist zu groß: höchstens 2.50 m.", same},
        // An offset that puts the element beyond the wall: refused, the most it may be told.
        {T::Area, 1, area("2.0", "0", "1", "1"), "2.0 ist zu groß: höchstens 1.50 m.", same},
        {T::Area, 2, area("0", "4.5", "1", "1"), "4.5 ist zu groß: höchstens 4.00 m.", same},
        {T::Area, 1, area("1.5", "0", "1", "1"), "", same},
        // Value bounds are inclusive; a sign where none belongs is told, not dropped.
        {T::Area, 5, area("0", "0", "1", "1", "999.9"), "", same},
        {T::Area, 5, area("0", "0", "1", "1", "5000"), "5000 ist zu groß: höchstens 999.9 dB.", same},
        {T::Area, 5, area("0", "0", "1", "1", "-5"), "-5 ist zu klein: mindestens 0.0 dB.", same},
        {T::Area, 6, area("0", "0", "1", "1", "30", "-999"), "", same},
        {T::Area, 6, area("0", "0", "1", "1", "30", "-1000"), "-1000 ist zu klein: mindestens -999.9 dB.", same},
        {T::Area, 6, area("0", "0", "1", "1", "30", "-"), "„-“ ist keine Zahl.", same},
        {T::Area, 5, area("0", "0", "1", "1", "ab"), "„ab“ ist keine Zahl.", same},
        {T::Area, 5, area("0", "0", "1", "1", "  "), "", same}, // empty: told on OK where needed
        // Lines count 0.3 m high, points 0.3 m square; the count is whole, 1 to 100.
        {T::Line, 1, line("2.30", "0", "1"), "2.30 ist zu groß: höchstens 2.20 m.", same},
        {T::Line, 1, line("2.20", "0", "1"), "", same},
        {T::Line, 3, line("0", "4", "7"), "7 ist zu groß: höchstens 5.00 m.", same},
        {T::Line, 4, line("0", "0", "1", "1000"), "1000 ist zu groß: höchstens 999.90 m.", same},
        {T::Point, 2, point("0", "4.8", "1"), "4.8 ist zu groß: höchstens 4.70 m.", same},
        {T::Point, 3, point("0", "0", "0"), "0 ist zu klein: mindestens 1.", same},
        {T::Point, 3, point("0", "0", "250"), "250 ist zu groß: höchstens 100.", same},
        {T::Point, 3, point("0", "0", "1.5"), "1.5 ist keine ganze Zahl.", same},
        {T::Point, 5, point("0", "0", "1", "-999"), "", same},
    };
    auto unitOf = [](T table, int col) {
        const bool metres = col <= 2 || (table != T::Point && col <= 4);
        return metres ? "X [m]" : table == T::Point && col == 3 ? "X [-]" : "X [dB]";
    };
    for (const CheckCase &c : cases) {
        const TFieldName name = ElementColumnName(c.Table, c.Col, unitOf(c.Table, c.Col));
        const TElementCellCheck out = CheckElementCell(c.Table, c.Col, c.Before, 5, 2.5, name);
        const std::string at = "table " + std::to_string(int(c.Table)) + " col " + std::to_string(c.Col) + " text " +
                               c.Before[static_cast<std::size_t>(c.Col)];
        EXPECT_EQ(out.Fault, c.Fault) << at;
        EXPECT_EQ(out.Cells, c.After.empty() ? c.Before : c.After) << at;
        EXPECT_EQ(out.MovedColumn >= 0, !c.After.empty()) << at;
    }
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
        {T::Area, 0, ',', ','},  {T::Area, 0, 'x', 'x'},       {T::Area, 1, ',', '.'},     {T::Area, 1, '-', '-'},
        {T::Area, 1, 'a', 0},    {T::Area, 6, '-', '-'},       {T::Area, 7, ',', '.'},     {T::Area, 8, '1', 0},
        {T::Area, 11, '1', 0},   {T::Area, 5, kEnter, kEnter}, {T::Area, 5, kBack, kBack}, {T::Line, 5, '-', '-'},
        {T::Line, 6, '-', '-'},  {T::Line, 8, '1', 0},         {T::Point, 3, '.', '.'},    {T::Point, 3, ',', '.'},
        {T::Point, 3, '7', '7'}, {T::Point, 3, kDel, kDel},    {T::Point, 5, '-', '-'},    {T::Point, 7, '1', 0},
        {T::Point, 4, '-', '-'}, {T::Area, 2, 3, 0},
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

// A room size typed into a room grid's cell: cut, defaulted, held to its row's bounds.
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/Shared/RoomSizeCell.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomSizeCell, TextIsCutDefaultedAndHeldToTheRowsBounds)
{
    TData_AW wall;
    const TDataItem &length = *FindDataItem(wall.DataItems, "R_L");
    ASSERT_EQ(length.MaxValue(), 50.0L);
    ASSERT_EQ(length.MinValue(), 0.9999L);
    const struct {
        int Col;
        const char *Typed, *Cell;
    } cases[] = {
        {0, "60", "50.00"},     {0, "0.5", "1.00"}, {0, "0.9999", "1.00"}, {2, "x", "2.50"},       {1, "y", "3.00"},
        {0, "12.345", "12.34"}, {0, "4", "4"},      {0, "", ""},           {0, "123456", "50.00"}, {0, "-1", "1.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoomSizeCellText(c.Typed, c.Col, length), c.Cell) << c.Typed;
}

} // namespace

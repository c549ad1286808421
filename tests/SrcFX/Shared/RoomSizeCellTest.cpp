// A room size typed into a room grid's cell: kept as typed, taken by the room only within
// its row's bounds, checked by the field's caption when the cell is left.
#include "SrcBA/LanguageTable.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/Shared/RoomSizeCell.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomSizeCell, TypedTextStaysAndTheRoomTakesOnlySizesWithinTheBounds)
{
    TData_AW wall;
    const TDataItem &length = *FindDataItem(wall.DataItems, "R_L");
    ASSERT_EQ(length.MaxValue(), 50.0L);
    ASSERT_EQ(length.MinValue(), 0.9999L);
    const struct {
        const char *Typed, *Before, *Cell;
        bool Taken;
        long double Size;
    } cases[] = {
        {"60", "6", "60", false, 7},
        {"0.5", "0.", "0.5", false, 7},
        {"4", "", "4", true, 4},
        {"", "4", "", true, 0},
        {"12.34", "12.3", "12.34", true, 12.34L},
        {"12.345", "12.34", "12.34", true, 12.34L}, // a sixth key: refused, not cut into another number
        {"123456", "4.0", "4.0", true, 4},          // pasted and too long: the cell keeps its text
        {"-1", "-", "-1", false, 7},
        {"1e400", "1e40", "1e400", false, 7},
    };
    for (const auto &c : cases) {
        const TFieldFit fit = RoomSizeCellFit(c.Typed, c.Before);
        EXPECT_EQ(fit.Text, c.Cell) << c.Typed;
        long double size = 7;
        EXPECT_EQ(RoomSizeWhileTyping(fit.Text, length, size), c.Taken) << c.Typed;
        EXPECT_EQ(size, c.Taken ? c.Size : 7.0L) << c.Typed;
    }
}

} // namespace

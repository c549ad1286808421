#include "SrcFX/Shared/RoomSizeCell.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

namespace {
constexpr int kRoomCellLength = 5, kHeightColumn = 2;
}

std::string RoomSizeCellText(const std::string &typed, int col, const TDataItem &row)
{
    if (typed.empty())
        return typed;
    const std::string cell = Utf8Left(typed, kRoomCellLength);
    long double v = 0;
    if (!TryTextToFloat(cell, v))
        return col == kHeightColumn ? "2.50" : "3.00";
    if (v > row.MaxValue())
        return FormatFixed(row.MaxValue(), 7, 2);
    if (v < row.MinValue())
        return FormatFixed(row.MinValue(), 7, 2);
    return cell;
}

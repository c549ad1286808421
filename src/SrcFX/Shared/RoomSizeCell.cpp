/*
 * Holds a room size cell to five characters and turns its text into a size while it is typed.
 */
#include "SrcFX/Shared/RoomSizeCell.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

namespace {
constexpr int kRoomCellLength = 5;
}

TFieldFit RoomSizeCellFit(const std::string &typed, const std::string &before)
{
    TFieldFit fit = FitFieldText(typed, before, kRoomCellLength, true);
    RefuseAPasteThatIsNoNumber(fit, typed, before);
    return fit;
}

bool RoomSizeWhileTyping(const std::string &text, const TDataItem &row, long double &size)
{
    const std::string_view t = Trim(text);
    // Blanks alone count as an empty cell: the size becomes 0 even where the row's minimum is
    // higher.
    if (t.empty()) {
        size = 0;
        return true;
    }
    return PlainNumberInRange(t, row.MinValue(), row.MaxValue(), size);
}

/*
 * Builds the 25 colour records that a view's surfaces are drawn from. The 19 selectable ones take
 * colour, texture and zoom from the caller's choices, where entry i lands in slot
 * SelectableSlots[i]; the other six get fixed values here. All of them pass through
 * SetColorRecord, which never touches the texture ids, so after a change of texture name the
 * caller has to load the textures again.
 */
#include "views/SurfaceColors.h"

#include "platform/base/Numbers.h"

#include <cctype>

namespace {
constexpr long double ByteShare = 0.00392156862745098; // the double nearest to 1/255

// Rows follow the list order of SelectableSlots, not the slot numbers: row 9, SE_COL_VS1, belongs
// to slot 13. Letter case counts, as F1_TEX and f1_TEX are different items.
const std::array<TSurfaceKeys, SelectableSurfaceCount> RoomKeys{{
    {"SE_COL", "SE_TEX"},       {"F1_COL_R1", "F1_TEX"},      {"F2_COL_R1", "F2_TEX"},      {"F3_COL_R1", "F3_TEX"},
    {"F4_COL_R1", "F4_TEX"},    {"F1_COL_R2", "f1_TEX"},      {"F2_COL_R2", "f2_TEX"},      {"F3_COL_R2", "f3_TEX"},
    {"F4_COL_R2", "f4_TEX"},    {"SE_COL_VS1", "SE_TEX_VS1"}, {"SE_COL_VS2", "SE_TEX_VS2"}, {"F1_COL_VS1", "VSF1_TEX"},
    {"F2_COL_VS1", "VSF2_TEX"}, {"F3_COL_VS1", "VSF3_TEX"},   {"F4_COL_VS1", "VSF4_TEX"},   {"F1_COL_VS2", "VSf1_TEX"},
    {"F2_COL_VS2", "VSf2_TEX"}, {"F3_COL_VS2", "VSf3_TEX"},   {"F4_COL_VS2", "VSf4_TEX"},
}};
// Same row order and the same texture keys as RoomKeys; only the colour keys differ, so a row
// added or moved in one table must be in the other too.
const std::array<TSurfaceKeys, SelectableSurfaceCount> WallKeys{{
    {"AW_COL", "SE_TEX"},         {"F1_COL_AW", "F1_TEX"},      {"F2_COL_AW", "F2_TEX"},
    {"F3_COL_AW", "F3_TEX"},      {"F4_COL_AW", "F4_TEX"},      {"f1_COL_ROOM", "f1_TEX"},
    {"f2_COL_ROOM", "f2_TEX"},    {"f3_COL_ROOM", "f3_TEX"},    {"f4_COL_ROOM", "f4_TEX"},
    {"AW_COL_VS1", "SE_TEX_VS1"}, {"AW_COL_VS2", "SE_TEX_VS2"}, {"F1_COL_VSAW", "VSF1_TEX"},
    {"F2_COL_VSAW", "VSF2_TEX"},  {"F3_COL_VSAW", "VSF3_TEX"},  {"F4_COL_VSAW", "VSF4_TEX"},
    {"f1_COL_VSR", "VSf1_TEX"},   {"f2_COL_VSR", "VSf2_TEX"},   {"f3_COL_VSR", "VSf3_TEX"},
    {"f4_COL_VSR", "VSf4_TEX"},
}};
} // namespace

void SetColorRecord(COLOR_T &record, int color, long double transparency, long double brightness,
                    const std::string &textureName, std::string_view zoomText)
{
    // Red sits in the lowest byte: 0x00793D00 gives red 0, green 61/255 and blue 121/255.
    record.Red = (color & 255) * ByteShare;
    record.Green = ((color >> 8) & 255) * ByteShare;
    record.Blue = ((color >> 16) & 255) * ByteShare;
    record.Transparency = transparency;
    record.Brightness = brightness;
    record.TextureName = textureName;
    // The zoom items hold integers; anything else keeps the record's zoom.
    int zoom = 0;
    if (TryTextToInt(zoomText, zoom))
        record.Zoom = zoom;
}

// Accepts digits only, without a sign or inner blanks: "$1F" gives 31, while "1F" without a prefix
// and "-5" both give -1.
int ParseColorText(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2), base = 16;
    else if (text.starts_with("x") || text.starts_with("X") || text.starts_with("$"))
        text.remove_prefix(1), base = 16;
    // Refuses a lone prefix, and ten digits at most keep the sum far inside long long even in base
    // 16.
    if (text.empty() || text.size() > 10)
        return -1;
    long long value = 0;
    for (char ch : text) {
        const int c = std::tolower(static_cast<unsigned char>(ch));
        int digit = std::isdigit(c) ? c - '0' : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0)
            return -1;
        value = value * base + digit;
    }
    // Larger values would not fit the int: "2147483648" gives -1.
    return value <= 0x7FFFFFFF ? int(value) : -1;
}

const std::array<TSurfaceKeys, SelectableSurfaceCount> &SurfaceItemKeys(TViewKind kind)
{
    return kind == TViewKind::RoomSituation ? RoomKeys : WallKeys;
}

void UpdateSurfaceColors(TViewKind kind, std::array<COLOR_T, SurfaceCount> &colors, const TSurfaceChoices &choices,
                         long double transparency, long double brightness)
{
    for (int i = 0; i < SelectableSurfaceCount; ++i)
        SetColorRecord(colors[SelectableSlots[i]], choices.Color[i], transparency, brightness, choices.Texture[i],
                       choices.Zoom[i]);
    const bool room = kind == TViewKind::RoomSituation;
    for (int slot = 9; slot <= 12; ++slot)
        SetColorRecord(colors[slot], 0x00793D00, transparency, brightness, " ", "10");
    SetColorRecord(colors[23], room ? 0x0007D6F3 : 0x0000FFFF, transparency, brightness, " ", "10");
    // In the room view slot 24 has its own transparency and brightness and ignores those passed
    // in.
    if (room)
        SetColorRecord(colors[24], 0x00111111, 10.0L, 0.05L, " ", "10");
    else
        SetColorRecord(colors[24], 0x00000000, transparency, brightness, " ", "10");
}

void CopyTextureSelection(const COLOR_T &source, COLOR_T &target)
{
    // The assignment below overwrites the whole record, so both ids are saved first and put back
    // after it.
    const unsigned texID = target.TexID, reportTexID = target.ReportTexID;
    target = source;
    target.TexID = texID;
    target.ReportTexID = reportTexID;
}

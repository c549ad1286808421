#pragma once
// Surface colours and texture selections of the two editors' views: the 19 selectable
// surfaces with their item keys, the six fixed ones, and the refill of all 25 records.
#include "views/ViewTypes.h"

#include <array>
#include <string>
#include <string_view>

enum class TViewKind { RoomSituation, ExternalWall };

// 0x00BBGGRR -> shares of 1 (each byte times the double nearest to 1/255).
void SetColorRecord(COLOR_T &record, int color, long double transparency, long double brightness,
                    const std::string &textureName, std::string_view zoomText);
// A colour item's text: decimal, or hexadecimal after "0x", "x" or "$". -1 when neither.
int ParseColorText(std::string_view text);

// The surface slot of each entry of the selectable list, in list order.
inline constexpr std::array<int, SelectableSurfaceCount> SelectableSlots{0,  1,  2,  3,  4,  5,  6,  7,  8, 13,
                                                                         14, 15, 16, 17, 18, 19, 20, 21, 22};
// The order in which the textures of the surfaces are loaded.
inline constexpr std::array<int, SelectableSurfaceCount> TextureLoadOrder{0,  13, 14, 1, 2, 3,  4,  15, 16, 17,
                                                                          18, 5,  6,  7, 8, 19, 20, 21, 22};

struct TSurfaceKeys {
    const char *Color;
    const char *Texture; // the zoom item is this key + "_ZOOM"
};
const std::array<TSurfaceKeys, SelectableSurfaceCount> &SurfaceItemKeys(TViewKind kind);

// What a view's surfaces are made of: stored colour, texture name and zoom text per
// selectable surface (list order).
struct TSurfaceChoices {
    std::array<int, SelectableSurfaceCount> Color{};
    std::array<std::string, SelectableSurfaceCount> Texture;
    std::array<std::string, SelectableSurfaceCount> Zoom;
    TSurfaceChoices()
    {
        Texture.fill(NoTexture);
        Zoom.fill("1000");
    }
};

// Refills the 25 records; the texture names of both sides survive.
void UpdateSurfaceColors(TViewKind kind, std::array<COLOR_T, SurfaceCount> &colors, const TSurfaceChoices &choices,
                         long double transparency, long double brightness);

// Copies one surface's choice to another (identical flanks); the texture names of the
// target stay, the caller loads them again.
void CopyTextureSelection(const COLOR_T &source, COLOR_T &target);

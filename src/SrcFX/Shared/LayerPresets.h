#pragma once
// The preset menus of the massive layer grids as data: plasters for the outer layers,
// wall type with mortar, standard thickness and density class for the core layer,
// and what choosing an item writes into a layer row.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The cells of one layer row: name, d, density, class text, wall type, mortar,
// thickness index, class index (columns 0 to 7).
using TLayerRow = std::array<std::string, 8>;

// Which core menu was opened.
enum class TCoreMenu { WallType, Thickness, DensityClass };

// Language text by key.
using TLngLookup = std::function<std::string(std::string_view)>;

// An outer-layer preset: true when `item` is a plaster item; writes name, d, density.
bool ApplyPlasterPreset(std::string_view item, TLayerRow &row, const TLngLookup &lng);
// A core-layer preset from the menu `menu`: true when `item` belongs to it. The
// density of masonry (wall types 0 to 4) follows from mortar and class; indices the
// tables do not hold count as no class.
bool ApplyCorePreset(TCoreMenu menu, std::string_view item, TLayerRow &row, const TLngLookup &lng);
// A density typed into the core layer stands for no density class: the class text and
// index become those of a layer without one.
void ForgetDensityClass(TLayerRow &row);

// The state of one item of the thickness or density-class menu for a wall type and
// language index.
struct TPresetItemState {
    bool Visible = true, Enabled = true;
    std::string Caption;
};
TPresetItemState ThicknessItemState(std::string_view item, int wallType, int languageIndex);
TPresetItemState DensityClassItemState(std::string_view item, int wallType);
// The language key of the thickness menu's title.
std::string ThicknessTitleKey(int wallType, int languageIndex);

// The item names in menu order.
const std::vector<std::string> &PlasterItems();      // "Plaster0", "P1_5mm" .. "P4_20mm"
const std::vector<std::string> &WallTypeItems();     // "Wall_Maker_NM" .. "Wall_EigeneEingabe"
const std::vector<std::string> &ThicknessItems();    // "D70mm" .. "D490mm"
const std::vector<std::string> &DensityClassItems(); // "RDK035" .. "RDK26"

// The language key of the mass-law note of a wall index; null from 7 on.
const char *EquationNoteKey(int wallType);

/*
 * Maps menu item names to cell texts through four constant tables, one for each preset menu. The
 * two functions that apply a preset look the item up, leave the row alone when it is unknown and
 * otherwise overwrite the cells its menu owns. For a core layer the index cells 4 to 7 carry the
 * state from one choice to the next: a choice reads them, replaces its own, and a new wall type or
 * class also sets the density. The item state functions read the same tables to caption, hide or
 * disable items, and keep nothing between calls.
 */
#include "SrcFX/Shared/LayerPresets.h"

#include "calc/AcousticSums.h"
#include "platform/base/Numbers.h"

namespace {

struct TPlaster {
    const char *Item, *NameKey, *D, *Density;
};
const TPlaster kPlasters[] = {
    {"Plaster0", nullptr, "0.0", "0.0"},      {"P1_5mm", "Plaster1", "0.005", "1000"},
    {"P1_10mm", "Plaster1", "0.010", "1000"}, {"P1_15mm", "Plaster1", "0.015", "1000"},
    {"P2_5mm", "Plaster2", "0.005", "1600"},  {"P2_10mm", "Plaster2", "0.010", "1600"},
    {"P2_15mm", "Plaster2", "0.015", "1600"}, {"P3_5mm", "Plaster3", "0.005", "900"},
    {"P3_10mm", "Plaster3", "0.010", "900"},  {"P3_15mm", "Plaster3", "0.015", "900"},
    {"P4_10mm", "Plaster4", "0.010", "250"},  {"P4_15mm", "Plaster4", "0.015", "250"},
    {"P4_20mm", "Plaster4", "0.020", "250"},
};

// Wall and Mortar become the index cells 4 and 5; a null MortarKey gives a name without the mortar
// part.
struct TWallType {
    const char *Item, *WallKey, *MortarKey;
    int Wall, Mortar; // mortar -1: unchanged
};
const TWallType kWallTypes[] = {
    {"Wall_Maker_NM", "Wall_Maker", "NM", 0, 0},
    {"Wall_Maker_DBM", "Wall_Maker", "DBM", 0, 1},
    {"Wall_Ziegel_NM", "Wall_Ziegel", "NM", 1, 0},
    {"Wall_Ziegel_DBM", "Wall_Ziegel", "DBM", 1, 1},
    {"Wall_Ziegel_LM", "Wall_Ziegel", "LM", 1, 2},
    {"Wall_Beton_NM", "Wall_Beton", "NM", 2, 0},
    {"Wall_Beton_DBM", "Wall_Beton", "DBM", 2, 1},
    {"Wall_Beton_LM", "Wall_Beton", "LM", 2, 2},
    {"Wall_Leichtbeton_NM", "Wall_Leichtbeton", "NM", 3, 0},
    {"Wall_Leichtbeton_DBM", "Wall_Leichtbeton", "DBM", 3, 1},
    {"Wall_Leichtbeton_LM", "Wall_Leichtbeton", "LM", 3, 2},
    {"Wall_Porenbeton_NM", "Wall_Porenbeton", "NM", 4, 0},
    {"Wall_Porenbeton_DBM", "Wall_Porenbeton", "DBM", 4, 1},
    {"Wall_Porenbeton_LM", "Wall_Porenbeton", "LM", 4, 2},
    {"Wall_Normalbeton", "Wall_Normalbeton", nullptr, 5, -1},
    {"Wall_EigeneEingabe", "Wall_Eingabe", nullptr, 6, -1},
};

// Index goes into cell 6 and is not the position in the table: D120mm stands fifth but has index
// 17. A row moved within the menu must keep its Index.
struct TThickness {
    const char *Item, *Caption, *Tag, *D;
    int Index;
};
// Tag "" means no tagged caption; the three Swiss sizes carry the last indices.
const TThickness kThicknesses[] = {
    {"D70mm", "  7.0 cm", "  (D, CH)", "0.07", 0}, {"D85mm", "  8.5 cm", "  (SF)", "0.085", 1},
    {"D100mm", "10.0 cm", "  (D, CH)", "0.1", 2},  {"D115mm", "11.5 cm", "  (D)", "0.115", 3},
    {"D120mm", "12.0 cm", "  (CH)", "0.12", 17},   {"D125mm", "12.5 cm", "  (CH)", "0.125", 18},
    {"D130mm", "13.0 cm", "  (SF)", "0.13", 4},    {"D150mm", "15.0 cm", "  (D, CH)", "0.15", 5},
    {"D175mm", "17.5 cm", "  (D)", "0.175", 6},    {"D180mm", "18.0 cm", "  (CH)", "0.18", 19},
    {"D200mm", "20.0 cm", "  (D, CH)", "0.2", 7},  {"D214mm", "21.4 cm", "  (D)", "0.214", 8},
    {"D240mm", "24.0 cm", "  (D)", "0.24", 9},     {"D265mm", "26.5 cm", "  (D)", "0.265", 10},
    {"D300mm", "30.0 cm", "  (D)", "0.3", 11},     {"D365mm", "36.5 cm", "  (D)", "0.365", 12},
    {"D400mm", "40.0 cm", "", "0.40", 13},         {"D425mm", "42.5 cm", "", "0.425", 14},
    {"D480mm", "48.0 cm", "", "0.48", 15},         {"D490mm", "49.0 cm", "", "0.49", 16},
};

// Index goes into cell 7 and selects the density together with the mortar. Previous serves the
// caption alone, as the lower bound of the class.
struct TDensityClass {
    const char *Item, *Text, *Previous;
    int Index;
};
const TDensityClass kClasses[] = {
    {"RDK035", "0.35", "0.30", 0}, {"RDK04", "0.4", "0.35", 1},   {"RDK045", "0.45", "0.40", 2},
    {"RDK05", "0.5", "0.45", 3},   {"RDK055", "0.55", "0.50", 4}, {"RDK06", "0.6", "0.55", 5},
    {"RDK065", "0.65", "0.60", 6}, {"RDK07", "0.7", "0.65", 7},   {"RDK08", "0.8", "0.70", 8},
    {"RDK09", "0.9", "0.80", 9},   {"RDK10", "1.0", "0.90", 10},  {"RDK12", "1.2", "1.00", 11},
    {"RDK14", "1.4", "1.20", 12},  {"RDK16", "1.6", "1.40", 13},  {"RDK18", "1.8", "1.60", 14},
    {"RDK20", "2.0", "1.80", 15},  {"RDK22", "2.2", "2.00", 16},  {"RDK24", "2.4", "2.20", 17},
    {"RDK26", "2.6", "2.40", 18},
};
// The first two bound the indices handed to WallDensityFromRDK, so they must grow with the tables;
// the third is the Index of RDK10.
constexpr int kClassCount = 19, kMortarCount = 3, kFirstClassFromOne = 10;

int IndexCell(const std::string &text)
{
    // An index cell that holds no integer counts as "none".
    return TextToIntDef(text, -1);
}

// Compares the whole name, case included; an unknown item gives null, which the callers take as
// "not from this menu".
template <class T, std::size_t N> const T *Find(const T (&table)[N], std::string_view item)
{
    for (const T &row : table)
        if (item == row.Item)
            return &row;
    return nullptr;
}

template <class T, std::size_t N> std::vector<std::string> Names(const T (&table)[N])
{
    std::vector<std::string> out;
    for (const T &row : table)
        out.emplace_back(row.Item);
    return out;
}

// Holds for the four sizes from 40.0 cm up, which wall type 0 does not offer.
bool ThinStoneOrWide(std::string_view item)
{
    for (const char *t : {"D400mm", "D425mm", "D480mm", "D490mm"})
        if (item == t)
            return true;
    return false;
}

} // namespace

bool ApplyPlasterPreset(std::string_view item, TLayerRow &row, const TLngLookup &lng)
{
    const TPlaster *p = Find(kPlasters, item);
    if (!p)
        return false;
    // Plaster0 has no name key: it empties the name and sets thickness and density to 0.0, which
    // clears the layer. Cells 3 to 7 stay as they were.
    row[0] = p->NameKey ? lng(p->NameKey) : std::string();
    row[1] = p->D;
    row[2] = p->Density;
    return true;
}

// Works on copies of the cells and writes only at the end, so an item of another menu returns
// false with the row unchanged.
bool ApplyCorePreset(TCoreMenu menu, std::string_view item, TLayerRow &row, const TLngLookup &lng)
{
    int wall = IndexCell(row[4]), mortar = IndexCell(row[5]), thick = IndexCell(row[6]), cls = IndexCell(row[7]);
    // These defaults stand when no case below fills them: wall type 6, or masonry without a class,
    // ends with density 0.0.
    std::string name = row[0], d = "0.0", density = "0.0", classText = "0";
    switch (menu) {
    case TCoreMenu::WallType: {
        const TWallType *w = Find(kWallTypes, item);
        if (!w)
            return false;
        name = w->MortarKey ? lng(w->WallKey) + " / " + lng(w->MortarKey) : lng(w->WallKey);
        wall = w->Wall;
        // Wall types 5 and 6 keep the mortar index: after a choice with LM, cell 5 still holds 2.
        if (w->Mortar >= 0)
            mortar = w->Mortar;
        // This wall type has a fixed density; the masonry lookup below stops at 4 and does not
        // replace it.
        if (wall == 5)
            density = "2400";
        break;
    }
    case TCoreMenu::Thickness: {
        const TThickness *t = Find(kThicknesses, item);
        if (!t)
            return false;
        d = t->D;
        thick = t->Index;
        break;
    }
    case TCoreMenu::DensityClass: {
        const TDensityClass *c = Find(kClasses, item);
        if (!c)
            return false;
        classText = c->Text;
        cls = c->Index;
        break;
    }
    }
    // Indices beyond the tables (from a file or a paste) count as none: no density.
    if (wall >= 0 && wall < 5 && cls >= 0 && cls < kClassCount && mortar >= 0 && mortar < kMortarCount)
        density = FormatFixed(WallDensityFromRDK(mortar, cls), 6, 0);
    // Each menu writes its own columns only. A thickness leaves name, density and class text
    // alone, while a new wall type renews the density from the class chosen earlier.
    if (menu == TCoreMenu::WallType) {
        row[0] = name;
        row[2] = density;
    } else if (menu == TCoreMenu::Thickness) {
        row[1] = d;
    } else {
        row[2] = density;
        row[3] = classText;
    }
    // All four indices are written back whichever menu was used, so a cell that held no integer
    // now reads -1.
    row[4] = std::to_string(wall);
    row[5] = std::to_string(mortar);
    row[6] = std::to_string(thick);
    row[7] = std::to_string(cls);
    return true;
}

// With the index at -1 the typed density lasts only until the next wall type choice, which finds
// no class and writes 0.0, or 2400 for wall type 5.
void ForgetDensityClass(TLayerRow &row)
{
    row[3] = "0";
    row[7] = "-1";
}

TPresetItemState ThicknessItemState(std::string_view item, int wallType, int languageIndex)
{
    TPresetItemState s;
    const TThickness *t = Find(kThicknesses, item);
    if (!t)
        return s;
    s.Caption = t->Caption;
    // The limits below concern wall type 0 alone; for the others each size is visible, enabled and
    // untagged.
    if (wallType != 0)
        return s;
    s.Enabled = !ThinStoneOrWide(item);
    // Indices 17 to 19 show in language 2 only: D120mm is hidden in language 1 and reads 12.0 cm
    // (CH) in language 2.
    if (t->Index >= 17 && languageIndex != 2)
        s.Visible = false;
    if (languageIndex > 1 && *t->Tag)
        s.Caption = std::string(t->Caption) + t->Tag;
    return s;
}

TPresetItemState DensityClassItemState(std::string_view item, int wallType)
{
    TPresetItemState s;
    const TDensityClass *c = Find(kClasses, item);
    if (!c)
        return s;
    // The range runs from the class below to the class itself: RDK12 is captioned from 1.00 up to
    // its own 1.2.
    s.Caption = std::string(c->Text) + (c->Index >= kFirstClassFromOne ? "      " : "    ") + "(> " + c->Previous +
                " - " + FormatFixed(TextToFloatDef(c->Text, 0), 6, 2) + " kg/dm³)";
    // Wall type 0 starts at class 1.0, so RDK09 is disabled and RDK10 enabled.
    s.Enabled = wallType != 0 || c->Index >= kFirstClassFromOne;
    return s;
}

// Uses the same condition as the country tags in ThicknessItemState, so title and captions change
// together.
std::string ThicknessTitleKey(int wallType, int languageIndex)
{
    return wallType == 0 && languageIndex > 1 ? "CH_WallThickness" : "WallThickness";
}

const std::vector<std::string> &PlasterItems()
{
    // Built at the first call and kept, so the returned reference stays valid; the same holds for
    // the three lists below.
    static const std::vector<std::string> v = Names(kPlasters);
    return v;
}
const std::vector<std::string> &WallTypeItems()
{
    static const std::vector<std::string> v = Names(kWallTypes);
    return v;
}
const std::vector<std::string> &ThicknessItems()
{
    static const std::vector<std::string> v = Names(kThicknesses);
    return v;
}
const std::vector<std::string> &DensityClassItems()
{
    static const std::vector<std::string> v = Names(kClasses);
    return v;
}

// A negative index, such as -1 for no wall type, also gets the note of types 0 to 2.
const char *EquationNoteKey(int wallType)
{
    switch (wallType) {
    case 3: return "Info_equation_mass_calc_3";
    case 4: return "Info_equation_mass_calc_4";
    case 5: return "Info_equation_mass_calc_5";
    case 6: return "Info_equation_mass_calc_6";
    default: return wallType < 3 ? "Info_equation_mass_calc_012" : nullptr;
    }
}

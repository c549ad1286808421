// The preset menus of the massive layer grids: what an item writes and how the menus
// look for a wall type and language.
#include "SrcFX/Shared/LayerPresets.h"

#include <gtest/gtest.h>

namespace {

// Puts the key in angle brackets instead of translating it. The expected names thus show which
// keys were looked up and how they were joined, with no language file loaded.
std::string Lng(std::string_view key) { return "<" + std::string(key) + ">"; }

// A masonry core: brick with normal mortar, 17.5 cm, class 1.8.
TLayerRow BrickCore() { return {"core", "0.175", "1720", "1.8", "1", "0", "6", "14"}; }

TEST(LayerPresets, CoreDensityFollowsMortarAndClass)
{
    // Before and After are whole rows, so a field that an item should leave alone is checked too.
    // With class index 14 the density is 1720, 1700 or 1670 for mortar codes 0, 1 and 2; with
    // class index -1 it is "0.0". A density class item writes density, class and class index, so
    // RDK10 with mortar 1 gives 950, "1.0" and 10.
    struct Case {
        TCoreMenu Menu;
        const char *Item;
        TLayerRow Before;
        TLayerRow After;
    } cases[] = {
        {TCoreMenu::WallType,
         "Wall_Ziegel_NM",
         BrickCore(),
         {"<Wall_Ziegel> / <NM>", "0.175", "1720", "1.8", "1", "0", "6", "14"}},
        {TCoreMenu::WallType,
         "Wall_Ziegel_DBM",
         BrickCore(),
         {"<Wall_Ziegel> / <DBM>", "0.175", "1700", "1.8", "1", "1", "6", "14"}},
        {TCoreMenu::WallType,
         "Wall_Ziegel_LM",
         BrickCore(),
         {"<Wall_Ziegel> / <LM>", "0.175", "1670", "1.8", "1", "2", "6", "14"}},
        {TCoreMenu::DensityClass,
         "RDK035",
         {"core", "0.1", "0", "0", "4", "1", "2", "-1"},
         {"core", "0.1", "325", "0.35", "4", "1", "2", "0"}},
        {TCoreMenu::DensityClass,
         "RDK10",
         {"core", "0.1", "0", "0", "4", "1", "2", "-1"},
         {"core", "0.1", "950", "1.0", "4", "1", "2", "10"}},
        {TCoreMenu::DensityClass,
         "RDK09",
         {"core", "0.1", "0", "0", "4", "1", "2", "-1"},
         {"core", "0.1", "875", "0.9", "4", "1", "2", "9"}},
        // No class yet: the density stays open.
        {TCoreMenu::WallType,
         "Wall_Beton_NM",
         {"core", "0.1", "999", "0", "6", "0", "2", "-1"},
         {"<Wall_Beton> / <NM>", "0.1", "0.0", "0", "2", "0", "2", "-1"}},
        // Concrete and own input keep mortar, thickness and class.
        {TCoreMenu::WallType,
         "Wall_Normalbeton",
         BrickCore(),
         {"<Wall_Normalbeton>", "0.175", "2400", "1.8", "5", "0", "6", "14"}},
        {TCoreMenu::WallType,
         "Wall_EigeneEingabe",
         BrickCore(),
         {"<Wall_Eingabe>", "0.175", "0.0", "1.8", "6", "0", "6", "14"}},
        // A thickness writes d and its index; the Swiss sizes come after the others.
        {TCoreMenu::Thickness, "D120mm", BrickCore(), {"core", "0.12", "1720", "1.8", "1", "0", "17", "14"}},
        {TCoreMenu::Thickness, "D490mm", BrickCore(), {"core", "0.49", "1720", "1.8", "1", "0", "16", "14"}},
        // Indices beyond the tables (a file or a paste) count as no class.
        {TCoreMenu::WallType,
         "Wall_Ziegel_NM",
         {"core", "0.1", "1", "0", "1", "0", "6", "25"},
         {"<Wall_Ziegel> / <NM>", "0.1", "0.0", "0", "1", "0", "6", "25"}},
        {TCoreMenu::DensityClass,
         "RDK18",
         {"core", "0.1", "1", "0", "1", "7", "6", "-1"},
         {"core", "0.1", "0.0", "1.8", "1", "7", "6", "14"}},
        {TCoreMenu::WallType,
         "Wall_Ziegel_NM",
         {"core", "0.1", "1", "0", "x", "", "6", "y"},
         {"<Wall_Ziegel> / <NM>", "0.1", "0.0", "0", "1", "0", "6", "-1"}},
    };
    for (const Case &c : cases) {
        // The preset changes the row in place, so it works on a copy; its return value tells
        // whether the item belongs to that menu.
        TLayerRow row = c.Before;
        ASSERT_TRUE(ApplyCorePreset(c.Menu, c.Item, row, Lng)) << c.Item;
        // Numeric codes beyond the tables stay in the row (class index 25, mortar 7) and only make
        // the density "0.0". Codes that are no number are replaced: the type "x" and the empty
        // mortar by the item's own 1 and 0, the class index "y" by -1.
        EXPECT_EQ(row, c.After) << c.Item;
    }
}

TEST(LayerPresets, ItemsOfOtherMenusChangeNothing)
{
    // One row goes through all three refused calls, so a partial write by any of them shows in the
    // final comparison.
    TLayerRow row = BrickCore();
    EXPECT_FALSE(ApplyCorePreset(TCoreMenu::Thickness, "RDK18", row, Lng));
    EXPECT_FALSE(ApplyCorePreset(TCoreMenu::WallType, "P1_5mm", row, Lng));
    EXPECT_FALSE(ApplyPlasterPreset("D70mm", row, Lng));
    EXPECT_EQ(row, BrickCore());
}

TEST(LayerPresets, PlastersWriteNameThicknessAndDensity)
{
    const std::pair<const char *, TLayerRow> cases[] = {
        {"Plaster0", {"", "0.0", "0.0", "", "", "", "", ""}},
        {"P1_15mm", {"<Plaster1>", "0.015", "1000", "", "", "", "", ""}},
        {"P2_5mm", {"<Plaster2>", "0.005", "1600", "", "", "", "", ""}},
        {"P3_10mm", {"<Plaster3>", "0.010", "900", "", "", "", "", ""}},
        {"P4_20mm", {"<Plaster4>", "0.020", "250", "", "", "", "", ""}},
    };
    for (const auto &[item, expected] : cases) {
        // Old values stand in the three fields a plaster writes, so one left unwritten would be
        // noticed. The five code fields start empty and must stay empty.
        TLayerRow row{"old", "0.3", "7", "", "", "", "", ""};
        ASSERT_TRUE(ApplyPlasterPreset(item, row, Lng)) << item;
        EXPECT_EQ(row, expected) << item;
    }
}

TEST(LayerPresets, ThicknessMenuByWallTypeAndLanguage)
{
    // Only wall type 0 depends on the language. Its D120mm is hidden in language 1 but shown with
    // "(CH)" in language 2, and D400mm and D490mm stay visible but disabled. Visible and Enabled
    // are independent: the hidden D120mm still counts as enabled. Captions below 10 cm start with
    // two spaces.
    struct Case {
        const char *Item;
        int Wall, Language;
        bool Visible, Enabled;
        const char *Caption;
    } cases[] = {
        {"D70mm", 2, 3, true, true, "  7.0 cm"},        {"D120mm", 2, 1, true, true, "12.0 cm"},
        {"D400mm", 4, 1, true, true, "40.0 cm"},        {"D70mm", 0, 1, true, true, "  7.0 cm"},
        {"D120mm", 0, 1, false, true, "12.0 cm"},       {"D120mm", 0, 2, true, true, "12.0 cm  (CH)"},
        {"D180mm", 0, 3, false, true, "18.0 cm  (CH)"}, {"D85mm", 0, 3, true, true, "  8.5 cm  (SF)"},
        {"D365mm", 0, 2, true, true, "36.5 cm  (D)"},   {"D400mm", 0, 1, true, false, "40.0 cm"},
        {"D490mm", 0, 3, true, false, "49.0 cm"},
    };
    for (const Case &c : cases) {
        const TPresetItemState s = ThicknessItemState(c.Item, c.Wall, c.Language);
        EXPECT_EQ(s.Visible, c.Visible) << c.Item << " wall " << c.Wall << " language " << c.Language;
        EXPECT_EQ(s.Enabled, c.Enabled) << c.Item << " wall " << c.Wall << " language " << c.Language;
        EXPECT_EQ(s.Caption, c.Caption) << c.Item << " wall " << c.Wall << " language " << c.Language;
    }
    // The other title needs both wall type 0 and a language other than 1; wall type 1 keeps the
    // common title even in language 3.
    EXPECT_EQ(ThicknessTitleKey(0, 2), "CH_WallThickness");
    EXPECT_EQ(ThicknessTitleKey(0, 1), "WallThickness");
    EXPECT_EQ(ThicknessTitleKey(1, 3), "WallThickness");
    EXPECT_EQ(ThicknessItems().size(), 20u);
}

TEST(LayerPresets, DensityClassMenuByWallType)
{
    // The caption gives the class and its range, from above the next lower class up to its own
    // value: class 1.2 covers more than 1.00 up to 1.20.
    EXPECT_EQ(DensityClassItemState("RDK035", 1).Caption, "0.35    (> 0.30 - 0.35 kg/dm³)");
    EXPECT_EQ(DensityClassItemState("RDK12", 1).Caption, "1.2      (> 1.00 - 1.20 kg/dm³)");
    // For wall type 0 the border lies between 0.9, which is disabled, and 1.0, which is enabled;
    // wall type 3 has no such border there.
    EXPECT_FALSE(DensityClassItemState("RDK09", 0).Enabled);
    EXPECT_TRUE(DensityClassItemState("RDK10", 0).Enabled);
    EXPECT_TRUE(DensityClassItemState("RDK09", 3).Enabled);
    EXPECT_EQ(DensityClassItems().size(), 19u);
    // Classes that wall type 0 can't use are only disabled, so the menu keeps its full length.
    for (const std::string &item : DensityClassItems())
        EXPECT_TRUE(DensityClassItemState(item, 0).Visible) << item;
}

} // namespace

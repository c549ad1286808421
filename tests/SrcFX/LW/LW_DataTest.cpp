/*
 * Checks that a lift-shaft-wall element survives being written as a text block and read back, and
 * that it calculates from its rows. The helpers build an element with default rows, write it to
 * lines and read lines into a new element, so a test can change one row or line and see what comes
 * of it. Tests that expect or exclude notes create a WallEventLog before the work it records. The
 * calculation tests set rows first, call Calculate, and then look at NumData, which still holds
 * its initial values until then.
 */
#include "SrcFX/LW/LW_Data.h"

#include "SrcBA/LanguageTable.h"
#include "../Shared/WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The expected keys in file order: ten for the element, then fourteen for each of the three walls,
// 52 in all. The comparison is exact, so a moved key or a changed letter case fails.
std::vector<std::string> Keys()
{
    std::vector<std::string> keys = {"NAME", "EXPND",    "FLAGS",          "SELECT",           "COMP_TYPE",
                                     "REM",  "IMG_PATH", "Lift_Situation", "CHK_noProtection", "chk_GraficON"};
    for (const char *wall : {"SW1", "TRW", "SW2"})
        for (const char *k : {"L1_NAME", "L1_D", "L1_R", "L2_NAME", "L2_D", "L2_R", "L2_RDK", "L2_WALLTYP",
                              "L2_MORTARTYP", "L2_DTYP", "L2_RDKTYP", "L3_NAME", "L3_D", "L3_R"})
            keys.push_back(std::string(wall) + "_" + k);
    return keys;
}

std::unique_ptr<TData_LW> DefaultElement()
{
    auto e = std::make_unique<TData_LW>("DataObj for Folder Node");
    TDataIO::SetDefaults(e->DataItems);
    return e;
}

std::vector<std::string> Block(TData_LW &e)
{
    TLineList lines;
    e.WriteToList(nullptr, lines, 2);
    return lines.Strings();
}

std::unique_ptr<TData_LW> Read(const std::vector<std::string> &lines, TProjectNode &node)
{
    TElementPtr element = ReadBlock(lines, "ELEMENT_LW", ReadElementLW, node);
    // release() passes ownership on to the new pointer. The downcast relies on ReadElementLW
    // having built a TData_LW.
    return std::unique_ptr<TData_LW>(static_cast<TData_LW *>(element.release()));
}

TEST(TData_LW, BlockKeepsTheKeysAndTheirCase)
{
    auto e = DefaultElement();
    const std::vector<std::string> lines = Block(*e);
    EXPECT_EQ(BlockKeys(lines), Keys());
    // Indentation grows by two spaces per level: level 2 puts BEGIN at four, and level 0 below
    // puts the keys at two.
    EXPECT_EQ(lines[1], "    BEGIN ELEMENT_LW");
    EXPECT_EQ(lines[lines.size() - 2], "    END ELEMENT_LW");

    TLineList written;
    e->WriteToList(written, 0);
    const std::vector<std::string> templ = written.Strings();
    EXPECT_EQ(templ[2], "  NAME = " + GetLngText("LW_ComponentName"));
    EXPECT_EQ(BlockKeys(templ), Keys());
}

TEST(TData_LW, ReadsBackWhatItWrote)
{
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "NAME") = "Aufzug 1";
    IntOf(*e, "Lift_Situation") = 2;
    FlagOf(*e, "CHK_noProtection") = true;
    FlagOf(*e, "chk_GraficON") = false;
    // The line break has to survive a format that stores one value per line.
    TextOf(*e, "REM") = "a\nb";
    TextOf(*e, "TRW_L1_D") = "0.01";
    const std::vector<std::string> lines = Block(*e);
    TProjectNode node("Aufzug 1");
    auto back = Read(lines, node);
    // Writing the element again compares all written rows at once, without naming them.
    EXPECT_EQ(Block(*back), lines);
    EXPECT_TRUE(log.Notes().empty());
}

TEST(TData_LW, BlockWithoutTheGraphicSwitchShowsTheGraphic)
{
    WallEventLog log;
    auto e = DefaultElement();
    // The element says false, so the true read back can come only from the default of the missing
    // key. The gap is reported in one note.
    FlagOf(*e, "chk_GraficON") = false;
    TProjectNode node("x");
    auto back = Read(WithLine(Block(*e), "chk_GraficON", ""), node);
    EXPECT_TRUE(FlagOf(*back, "chk_GraficON"));
    EXPECT_EQ(log.Notes().size(), 1u);
}

TEST(TData_LW, ForeignKeyInPlaceOfTheComponentType)
{
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "REM") = "Bemerkung";
    TProjectNode node("x");
    auto back = Read(WithLine(Block(*e), "COMP_TYPE", "      TYP_INSTAL = 2"), node);
    // The component type falls back to 0, and the rows after the foreign line are still read, as
    // the remark shows.
    EXPECT_EQ(IntOf(*back, "COMP_TYPE"), 0);
    EXPECT_EQ(TextOf(*back, "REM"), "Bemerkung");
    EXPECT_EQ(log.Notes().size(), 2u); // the skipped line and the missing row
}

TEST(TData_LW, NewElementCalculatesTheDefaultConstructions)
{
    auto e = DefaultElement();
    EXPECT_EQ(e->NumData.COMP_TYPE, -1); // not converted yet
    EXPECT_TRUE(e->NumData.chk_GraficON);
    TProjectNode node("x");
    e->Calculate(&node);
    EXPECT_NEAR(static_cast<double>(e->NumData.mSW1), 516.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(e->NumData.mTRW), 412.8, 1e-9);
    EXPECT_NEAR(static_cast<double>(e->NumData.mSW2), 380.0, 1e-9);
    // The mass of 516.0 lies above the 490 required, so the wall is valid.
    EXPECT_EQ(e->NumData.ReqSW1, 490.0L);
    EXPECT_TRUE(e->NumData.ValidSW1);
    EXPECT_TRUE(e->NumData.ValidTRW);
}

TEST(TData_LW, ComponentTypeOutOfRangeIsNotCalculated)
{
    WallEventLog log;
    auto e = DefaultElement();
    // 6 is outside the range: the mass stays 0, and the first of the two notes names the element.
    IntOf(*e, "COMP_TYPE") = 6;
    TextOf(*e, "NAME") = "Aufzug 2";
    TProjectNode node("x");
    e->Calculate(&node);
    EXPECT_EQ(e->NumData.mSW1, 0.0L);
    ASSERT_EQ(log.Notes().size(), 2u);
    EXPECT_EQ(log.Notes()[0], "        " + GetLngText("LW_ComponentName") + ": Aufzug 2");
}

TEST(TData_LW, ZeroLayersGiveNoMassAndNoFault)
{
    auto e = DefaultElement();
    // A zero thickness or a zero density is enough to empty a layer. The total becomes 0 because
    // the other layers add nothing by default, and ValidSW1 stays true.
    for (const char *key : {"SW1_L2_D", "TRW_L2_R", "SW2_L2_D"})
        SetValue(e->DataItems, key, "0");
    TProjectNode node("x");
    e->Calculate(&node);
    EXPECT_EQ(e->NumData.mSW1, 0.0L);
    EXPECT_EQ(e->NumData.mTRW, 0.0L);
    EXPECT_TRUE(e->NumData.ValidSW1);
}

} // namespace

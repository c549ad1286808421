// The lift-shaft-wall comparison's table from given results.
#include "SrcFX/LW/LW_FormVergleichContent.h"

#include "../Shared/ComparisonTestSupport.h"

#include <deque>

namespace {

// Variants holds pointers into Data. A deque keeps references to its elements valid while more are
// appended at the end; a vector could move them and leave earlier variants dangling.
class LWComparisonFill : public ComparisonTest {
protected:
    // Adds one wall and returns it by reference, so a test can still change it before
    // LWComparisonContent reads it. The start values let SW1 pass (420 against 400), TRW pass on
    // equality and SW2 miss by 0.4.
    TNumericData_LW &Variant(const std::string &name)
    {
        TNumericData_LW &d = Data.emplace_back();
        d.COMP_TYPE = 0;
        d.Lift_Situation = 2;
        d.mSW1 = 420;
        d.ReqSW1 = 400;
        d.mTRW = 300;
        d.ReqTRW = 300;
        d.mSW2 = 149.6L;
        d.ReqSW2 = 150;
        Variants.push_back({name, &d});
        return d;
    }
    std::deque<TNumericData_LW> Data;
    std::vector<TLWComparisonVariant> Variants;
};

TEST_F(LWComparisonFill, MassesWithOneDecimalAndAMarkWhereAWallFallsShort)
{
    Variant("Schacht A");
    const TLWComparison c = LWComparisonContent(Variants);
    // Equal masses pass; 149.6 against 150 falls short.
    EXPECT_EQ(c.Rows[0], (std::vector<std::string>{"Schacht A", "400.0", "420.0", "300.0", "300.0", "150.0", "149.6",
                                                   "", "", "!"}));
    EXPECT_TRUE(c.PerLeafNote);
    // The copy takes the shown columns, the short mass with its mark.
    EXPECT_EQ(LWComparisonCopyRow(c.Rows[0]),
              (std::vector<std::string>{"Schacht A", "400.0", "420.0", "300.0", "300.0", "150.0", "149.6 !"}));
}

// CHK_noProtection blanks TRW and SW2 although their masses are set, and with them the mark SW2
// would otherwise get. Situation 1 keeps TRW and blanks only SW2. As neither row shows SW2,
// PerLeafNote stays false.
TEST_F(LWComparisonFill, WallsShownBySituationAndProtection)
{
    Variant("Ohne Schutz").CHK_noProtection = true;
    Variant("Situation 1").Lift_Situation = 1;
    const TLWComparison c = LWComparisonContent(Variants);
    EXPECT_EQ(c.Rows[0], (std::vector<std::string>{"Ohne Schutz", "400.0", "420.0", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c.Rows[1],
              (std::vector<std::string>{"Situation 1", "400.0", "420.0", "300.0", "300.0", "", "", "", "", ""}));
    EXPECT_FALSE(c.PerLeafNote);
}

TEST_F(LWComparisonFill, AnotherComponentTypeLeavesAnEmptyRowInsideTheListAndNoneAtItsEnd)
{
    Variant("A");
    Variant("Anders").COMP_TYPE = 3;
    Variant("B");
    Variant("Am Ende").COMP_TYPE = -1;
    const TLWComparison c = LWComparisonContent(Variants);
    ASSERT_EQ(c.Rows.size(), 3u);
    // The blank row keeps B at index 2, its place in Variants.
    EXPECT_EQ(c.Rows[1], std::vector<std::string>(kLWComparisonColumns));
    EXPECT_EQ(c.Rows[2][0], "B");
    // Only "Am Ende" remains, so the whole list counts as its end and no row is made.
    Variants.erase(Variants.begin(), Variants.begin() + 3);
    EXPECT_TRUE(LWComparisonContent(Variants).Rows.empty());
}

TEST_F(LWComparisonFill, HeaderRowsCarryTheTextsTheCopyTakes)
{
    const auto h = LWComparisonHeader();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0][0], GetLngText("Name"));
    EXPECT_EQ(h[0][5], GetLngText("LW_SW2_Title")); // no " *)" in the copy
    EXPECT_EQ(h[1][1], GetLngText("LW_erf_m") + " [kg/m²]");
    EXPECT_EQ(h[1][6], "m' [kg/m²]");
}

TEST_F(LWComparisonFill, ANameIsCutToSixtyFourCharacters)
{
    // Mixing one-byte and two-byte characters tells a cut by characters from one by bytes: 64
    // bytes would end after 21 pairs and an "a", which is 43 characters.
    std::string name;
    for (int i = 0; i < 100; ++i)
        name += i % 2 ? "ß" : "a";
    Variant(name);
    const std::string shown = LWComparisonContent(Variants).Rows[0][0];
    EXPECT_EQ(shown, name.substr(0, 32 * 3)); // 32 "a" of one byte, 32 "ß" of two
}

} // namespace

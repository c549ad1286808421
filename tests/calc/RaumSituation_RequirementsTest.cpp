/*
 * Holds the requirement lookup to fixed values, then walks the whole table behind it, then reads
 * the element lists by direction and building type. An element is known by its index in such a
 * list, so lookup, table rows and lists agree as long as the rows of each direction and building
 * type stay in index order. The tests share nothing but the constant for a value that does not
 * exist.
 */
#include "calc/RaumSituation_Requirements.h"

#include "calc/AcousticSums.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {
// The checks below use EXPECT_EQ, so this must be a value that equals itself; a NaN would fail
// each row that has a gap.
constexpr long double x = NotAvailable;
}

TEST(RaumSituationRequirements, LookupByDirectionBuildingAndElement)
{
    struct Case {
        int roomSit, building, element, lnwCI;
        REQUIREMENTS_T expected; // required R'w, permissible L'n,w, maker R'w, maker L'n,w
    };
    // Index -1 still gives 47 for walls of building type 2 but nothing for type 1, where the index
    // must match a row. Without a row all four values are x.
    const Case cases[] = {
        {0, 1, 0, 0, {53, x, 56, x}},   {0, 1, 4, 0, {57, x, x, x}},  // "combo_Txt_4a"
        {0, 2, 0, 0, {47, x, x, x}},    {0, 2, -1, 0, {47, x, x, x}}, // hotel wall: any index
        {0, 2, 3, 0, {47, x, x, x}},    {0, 3, 2, 0, {37, x, x, x}},
        {0, 4, 3, 0, {60, x, x, x}},    {0, 5, 11, 0, {72, x, x, x}},
        {1, 1, 0, 0, {53, 52, 56, 46}}, {1, 1, 0, 1, {53, x, 56, x}}, // L'n,w + CI drops the impact values
        {1, 1, 6, 0, {x, 50, x, x}},    {1, 1, 9, 0, {54, 53, 56, 46}},
        {1, 1, 11, 0, {x, 58, x, x}},   {1, 2, 0, 0, {54, 50, x, x}},
        {1, 3, 0, 0, {54, 53, x, x}},                                  // same entry key as building 2, other L'n,w
        {1, 4, 2, 0, {60, 46, x, x}},   {1, 5, 10, 0, {67, 13, x, x}}, // "combo_Txt_117a"
        {1, 5, 5, 0, {57, 33, x, x}},   {0, 0, 0, 0, {x, x, x, x}},    // no evaluation
        {1, 0, 3, 0, {x, x, x, x}},     {0, 1, 9, 0, {x, x, x, x}},    // floor index 9 taken to a wall: no row
        {0, 1, -1, 0, {x, x, x, x}},    {1, 2, 3, 0, {x, x, x, x}},
        {1, 6, 0, 0, {x, x, x, x}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.roomSit << "/" << c.building << "/" << c.element << "/" << c.lnwCI);
        const REQUIREMENTS_T r = LookupRequirements(c.roomSit, c.building, c.element, c.lnwCI);
        EXPECT_EQ(r.RequiredRw, c.expected.RequiredRw);
        EXPECT_EQ(r.PermissibleLnw, c.expected.PermissibleLnw);
        EXPECT_EQ(r.RecommendedRw, c.expected.RecommendedRw);
        EXPECT_EQ(r.RecommendedLnw, c.expected.RecommendedLnw);
    }
}

TEST(RaumSituationRequirements, TableHoldsEachElementListInOrder)
{
    // Element-list lengths per (direction, building type): walls 5, 1, 4, 4, 12; floors 12, 3, 3, 3, 12.
    const int expectedCount[2][6] = {{0, 5, 1, 4, 4, 12}, {0, 12, 3, 3, 3, 12}};
    // Rows seen so far per pair; column 0 stays zero because building types start at 1.
    int count[2][6] = {};
    std::set<std::tuple<int, int, int>> seen;
    for (const REQUIREMENT_ROW_T &row : RequirementTable()) {
        // These two stop the test before an out-of-range row could index past the end of count.
        ASSERT_TRUE(row.RoomSit == 0 || row.RoomSit == 1);
        ASSERT_TRUE(row.BuildingType >= 1 && row.BuildingType <= 5);
        // The count so far is the index the next row must have: the third row of a pair finds 2
        // there.
        EXPECT_EQ(row.ElementType, count[row.RoomSit][row.BuildingType]) << row.EntryKey; // no gaps
        ++count[row.RoomSit][row.BuildingType];
        EXPECT_TRUE(seen.insert({row.RoomSit, row.BuildingType, row.ElementType}).second);
        if (row.RoomSit == 0) {
            EXPECT_EQ(row.PermissibleLnw, x) << row.EntryKey;
            EXPECT_EQ(row.RecommendedLnw, x) << row.EntryKey;
        }
    }
    // Rows missing at the end of a list leave no gap, so the totals are needed to notice them.
    for (int r = 0; r < 2; ++r)
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(count[r][b], expectedCount[r][b]) << r << "/" << b;
    // Floors of building type 5 use the wall list of building type 5.
    for (int e = 0; e < 12; ++e)
        EXPECT_STREQ(FindRequirementRow(0, 5, e)->EntryKey, FindRequirementRow(1, 5, e)->EntryKey);
}

TEST(RaumSituationRequirements, ElementListsComeFromTheTableInIndexOrder)
{
    const std::vector<const char *> floors2 = ElementListKeys(1, 2);
    // The size must hold before elements 0 and 2 are read.
    ASSERT_EQ(floors2.size(), 3u);
    EXPECT_STREQ(floors2[0], "combo_Txt_22");
    EXPECT_STREQ(floors2[2], "combo_Txt_24");
    const std::vector<const char *> floors3 = ElementListKeys(1, 3);
    ASSERT_EQ(floors3.size(), floors2.size());
    for (std::size_t i = 0; i < floors2.size(); ++i)
        EXPECT_STREQ(floors3[i], floors2[i]);
    EXPECT_EQ(ElementListKeys(0, 1).size(), 5u);
    EXPECT_STREQ(ElementListKeys(0, 1)[4], "combo_Txt_4a");
    EXPECT_TRUE(ElementListKeys(0, 0).empty());
    EXPECT_TRUE(ElementListKeys(1, 6).empty());
}

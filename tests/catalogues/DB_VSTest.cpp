#include "catalogues/DB_VS.h"

#include "CatalogueTestSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"

using namespace catalogues;
using cattest::CrLf;

namespace {

class DBVSTest : public cattest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        CatalogueFileDBP = File("maker.DBP");
        IniWriteDB("DBP", NoUserCatalogue);
        p_DBVS = new DB_VS;
    }
    void TearDown() override
    {
        delete p_DBVS;
        p_DBVS = nullptr;
        CatalogueTest::TearDown();
    }
};

TEST_F(DBVSTest, LoadsLiningsAndSystemsWithTheirShape)
{
    p_DBVS->Path =
        Put("user.DBP", CrLf({" ", "\"Linings\",  \"Board on CW 50\",  \"0.05\",  \"10\",  \"0\"", "",
                              "\"ETICS\",  \"EPS 100\",  \"10\",  \"12\",  \"4\",  \"100\",  \"200\",  \"1\"",
                              "\"Screeds\",  \"Dry screed\",  \"30\",  \"25\",  \"3\""}));
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBVS->Load(msgs));
    ASSERT_EQ(p_DBVS->Categories.size(), 3u);
    const auto &lining = p_DBVS->Categories[0][0];
    EXPECT_EQ(lining.IsWDVS, 0);
    EXPECT_EQ(lining.ValueCount, 3);
    EXPECT_TRUE(lining.F.empty() && lining.R.empty() && lining.Dowels.empty());
    EXPECT_EQ(lining.FirstLine, 1);
    EXPECT_EQ(lining.LastLine, 1);
    const auto &system = p_DBVS->Categories[1][0];
    EXPECT_EQ(system.IsWDVS, 1);
    EXPECT_EQ(system.ValueCount, 6);
    EXPECT_EQ(system.R, "200");
    EXPECT_TRUE(IsElementSuitable(lining, true));
    EXPECT_FALSE(IsElementSuitable(lining, false));
    EXPECT_TRUE(IsElementSuitable(system, false));
}

TEST_F(DBVSTest, EntriesOfOneCategoryAreGroupedWhereverTheyStandInTheFile)
{
    const char *categories[] = {"A", "B", "A", "C", "B", "a"};
    std::string text;
    int n = 0;
    for (const char *c : categories)
        text += "\"" + std::string(c) + "\",  \"L" + std::to_string(n++) + "\",  \"0.05\",  \"10\",  \"0\"\r\n";
    p_DBVS->Path = Put("user.DBP", text);
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBVS->Load(msgs));
    std::vector<std::vector<std::string>> names;
    for (const auto &category : p_DBVS->Categories) {
        names.emplace_back();
        for (const auto &e : category)
            names.back().push_back(e.Category + ":" + e.Name);
    }
    EXPECT_EQ(names, (std::vector<std::vector<std::string>>{{"A:L0", "A:L2"}, {"B:L1", "B:L4"}, {"C:L3"}, {"a:L5"}}));
}

struct BadLiningCase {
    const char *row;
    bool hasReason;
    const char *reason;
};

TEST_F(DBVSTest, ChecksRunInTheirOrder)
{
    const BadLiningCase cases[] = {
        {"\"c\",\"n\",\"0.05\",\"10\",\"4\"", true, "Type: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"2\",\"50\",\"5\",\"1\"", true, "Type: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"2\",\"150\",\"5\",\"1\"", true, "F: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"4\",\"50\",\"201\",\"1\"", true, "r: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"4\",\"50\",\"5\",\"2\"", true, "Bolt: Range error"},
        {"\"c\",\"n\",\"10000\",\"12\",\"0\"", true, "s: Range error"},
        {"\"c\",\"n\",\"10\",\"-1\",\"0\"", true, "m: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"11\"", true, "Type: Range error"},
        {"\"c\",\"n\",\"10\",\"12\",\"1.0\"", true, ""},
        {"\"c\",\"n\",\"\",\"12\",\"1\"", true, ""},
        {"\"c\",\"n\",\"10\",\"12\",\"1\",\"x\"", false, ""},
        {"\"c\",\"n\",\"10\",\"12\",\"1\",\"x\",\"y\"", false, ""},
        {"\"a single quoted text\"", false, ""},
    };
    for (const auto &c : cases) {
        p_DBVS->Path = Put("bad.DBP", CrLf({"\"ok\",\"n\",\"9999.9\",\"0\",\"3\"", c.row}));
        STRVECTOR_T msgs;
        EXPECT_FALSE(p_DBVS->Load(msgs)) << c.row;
        EXPECT_TRUE(p_DBVS->Categories.empty()) << c.row;
        ASSERT_GE(msgs.size(), 7u) << c.row;
        EXPECT_EQ(msgs[3], "      " + GetLngText("Line") + " = 2") << c.row;
        EXPECT_EQ(msgs.size(), c.hasReason ? 8u : 7u) << c.row;
        if (c.hasReason) {
            EXPECT_EQ(msgs[5], "      " + std::string(c.reason)) << c.row;
        }
    }
}

TEST_F(DBVSTest, AppendWritesFiveOrEightFieldsWithoutIndent)
{
    const std::string path = Put("user.DBP", "");
    p_DBVS->Path = path;
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBVS->Load(msgs));
    ASSERT_EQ(p_DBVS->AddElement({"Linings", "Board", "0.05", "10", "0", true, "", ""}).Status, WriteStatus::Written);
    ASSERT_EQ(p_DBVS->AddElement({"ETICS", "EPS", "10", "12", "4", false, "40", "1"}).Status, WriteStatus::Written);
    EXPECT_EQ(cattest::ReadBytes(path),
              CrLf({" ", "\"Linings\",  \"Board\",  \"0.05\",  \"10\",  \"0\"", " ",
                    "\"ETICS\",  \"EPS\",  \"10\",  \"12\",  \"4\",  \"40\",  \"0.0\",  \"1\""}));
    EXPECT_EQ(p_DBVS->Categories.size(), 2u);
    // A system type in a five-field row would make the file unreadable: refused.
    EXPECT_EQ(p_DBVS->AddElement({"Linings", "Bad", "10", "12", "4", true, "", ""}).Status, WriteStatus::Refused);
}

TEST_F(DBVSTest, TypeCaptionsCarryLetterAndText)
{
    EXPECT_EQ(LiningTypeCaption(0), "A: " + GetLngText("VSS_ComboCategory1"));
    EXPECT_EQ(LiningTypeCaption(8), "I: " + GetLngText("VSS_ComboCategory5e"));
    EXPECT_EQ(LiningTypeCaption(9), "");
}

} // namespace

#include "platform/MessageBox.h"

namespace {

TEST(CatalogueReporting, FailureBoxGoesToTheApplicationMessageBox)
{
    TMessageBoxScript script;
    DB_VS db;
    db.Path = "/nonexistent/user.DBP";
    catalogues::STRVECTOR_T msgs;
    EXPECT_FALSE(db.Load(msgs));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.Last().Caption, GetLngText("DB_Paneling"));
    EXPECT_EQ(script.Last().Text, db.Path + "\r\n" + GetLngText("Can not load"));
    EXPECT_EQ(script.Last().Flags, MB_ICONERROR);
}

} // namespace

#include "SrcBA/UProjectEvents.h"

namespace {

TEST(CatalogueReporting, ReloadSendsTheErrorBlockToTheRemarkList)
{
    TMessageBoxScript script;
    std::vector<std::pair<int, std::string>> remarks;
    const TProjectEvents saved = ProjectEvents;
    ProjectEvents.AddInfoMessage = [&](int kind, const std::string &text) { remarks.emplace_back(kind, text); };
    p_DBVS = new DB_VS;
    p_DBVS->Path = "/nonexistent/user.DBP";
    EXPECT_FALSE(ReloadLiningCatalogue());
    ProjectEvents = saved;
    delete p_DBVS;
    p_DBVS = nullptr;
    ASSERT_EQ(remarks.size(), 6u);
    EXPECT_EQ(remarks[1], std::make_pair(0, "***" + GetLngText("ERROR") + "***"));
    EXPECT_EQ(remarks[5].second, "  ");
}

} // namespace

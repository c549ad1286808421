/*
 * Drives the lining catalogue through small files written on the spot: a test sets Path on the
 * shared p_DBVS, calls Load, then reads Categories or the message list. Rows have five fields for
 * a lining and eight for a system, and one bad row makes the whole load fail. Appending goes
 * through AddElement, whose result is compared byte for byte with the file. The last fixture
 * brings back the program's own reporter and opens a window, so that failed and good reloads can
 * be followed in the remark list.
 */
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
        // The pointer outlives the test, so it is cleared to keep later code from reaching the
        // deleted catalogue.
        p_DBVS = nullptr;
        CatalogueTest::TearDown();
    }
};

TEST_F(DBVSTest, LoadsLiningsAndSystemsWithTheirShape)
{
    // Blank rows, whether empty or holding one space, are passed over but still count as lines of
    // the file. The rows with five fields give linings, the one with eight a system.
    p_DBVS->Path =
        Put("user.DBP", CrLf({" ", "\"Linings\",  \"Board on CW 50\",  \"0.05\",  \"10\",  \"0\"", "",
                              "\"ETICS\",  \"EPS 100\",  \"10\",  \"12\",  \"4\",  \"100\",  \"200\",  \"1\"",
                              "\"Screeds\",  \"Dry screed\",  \"30\",  \"25\",  \"3\""}));
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBVS->Load(msgs));
    ASSERT_EQ(p_DBVS->Categories.size(), 3u);
    const auto &lining = p_DBVS->Categories[0][0];
    EXPECT_EQ(lining.IsWDVS, 0);
    // Counts the fields after category and name: 5 - 2 = 3 here, 8 - 2 = 6 for the system below.
    EXPECT_EQ(lining.ValueCount, 3);
    EXPECT_TRUE(lining.F.empty() && lining.R.empty() && lining.Dowels.empty());
    // FirstLine counts from zero and includes the blank row at the top, so the lining in the
    // second row has 1. The line number in error messages counts from one instead.
    EXPECT_EQ(lining.FirstLine, 1);
    EXPECT_EQ(lining.LastLine, 1);
    const auto &system = p_DBVS->Categories[1][0];
    EXPECT_EQ(system.IsWDVS, 1);
    EXPECT_EQ(system.ValueCount, 6);
    EXPECT_EQ(system.R, "200");
    // The second argument asks for linings when true and for systems when false.
    EXPECT_TRUE(IsElementSuitable(lining, true));
    EXPECT_FALSE(IsElementSuitable(lining, false));
    EXPECT_TRUE(IsElementSuitable(system, false));
}

TEST_F(DBVSTest, EntriesOfOneCategoryAreGroupedWhereverTheyStandInTheFile)
{
    // Categories come out in the order of their first appearance, and entries keep file order
    // within them. The comparison is case-sensitive: "a" opens a fourth group instead of joining
    // "A".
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

// With hasReason false the message list has no reason line and is one entry shorter. True with an
// empty reason means that the line is there but holds only its indent.
struct BadLiningCase {
    const char *row;
    bool hasReason;
    const char *reason;
};

TEST_F(DBVSTest, ChecksRunInTheirOrder)
{
    // Some rows hold two faults to pin down which is reported. Type 2 is wrong in an eight-field
    // row, yet with F = 150 the message names F, so F is checked before the type. A type of "1.0"
    // or an empty number gives an empty reason, and a wrong field count gives none.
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
        // An assertion rather than an expectation, because indexes 3 and 5 are read below and a
        // shorter list would be read past its end.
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
    // An empty file is a valid catalogue: Load succeeds and AddElement can start from it.
    const std::string path = Put("user.DBP", "");
    p_DBVS->Path = path;
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBVS->Load(msgs));
    ASSERT_EQ(p_DBVS->AddElement({"Linings", "Board", "0.05", "10", "0", true, "", ""}).Status, WriteStatus::Written);
    ASSERT_EQ(p_DBVS->AddElement({"ETICS", "EPS", "10", "12", "4", false, "40", "1"}).Status, WriteStatus::Written);
    // A line with a single space goes before each appended row. The system's call gives only "40"
    // and "1" after the type, and the field between them is written as "0.0" to make up the eight.
    EXPECT_EQ(cattest::ReadBytes(path),
              CrLf({" ", "\"Linings\",  \"Board\",  \"0.05\",  \"10\",  \"0\"", " ",
                    "\"ETICS\",  \"EPS\",  \"10\",  \"12\",  \"4\",  \"40\",  \"0.0\",  \"1\""}));
    // Both new entries are in Categories at once, without another Load.
    EXPECT_EQ(p_DBVS->Categories.size(), 2u);
    // A system type in a five-field row would make the file unreadable: refused.
    EXPECT_EQ(p_DBVS->AddElement({"Linings", "Bad", "10", "12", "4", true, "", ""}).Status, WriteStatus::Refused);
}

TEST_F(DBVSTest, TypeCaptionsCarryLetterAndText)
{
    // The letter follows the type number: 0 gives A and 8 gives I. Type 9 is past the end and
    // yields an empty caption.
    EXPECT_EQ(LiningTypeCaption(0), "A: " + GetLngText("VSS_ComboCategory1"));
    EXPECT_EQ(LiningTypeCaption(8), "I: " + GetLngText("VSS_ComboCategory5e"));
    EXPECT_EQ(LiningTypeCaption(9), "");
}

} // namespace

#include "platform/MessageBox.h"

namespace {

TEST(CatalogueReporting, FailureBoxGoesToTheApplicationMessageBox)
{
    // Has to exist before Load, since the box is raised inside that call.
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

#include "SrcBA/UElementeTree.h"
#include "SrcBA/URemarkList.h"
#include "platform/TRichEdit.h"

namespace {

// The remark list keeps only a catalogue's latest load: a second failure replaces the
// first one's block, a load that goes well removes it; other lines stay.
class CatalogueRemarks : public DBVSTest {
protected:
    void SetUp() override
    {
        DBVSTest::SetUp();
        // Comes after the base set-up so that a reporter installed there is replaced, not the
        // other way round.
        catalogues::CatalogueReporting() = Saved; // the program's own sink
        Window = new TFElementeTree(nullptr);
    }
    void TearDown() override
    {
        delete Window;
        DBVSTest::TearDown();
    }
    // A file of `good` valid rows, then a row with a field too few.
    std::string FileBrokenAfter(int good)
    {
        std::string text;
        for (int i = 0; i < good; ++i)
            text += "\"Linings\",  \"Board " + std::to_string(i) + "\",  \"0.05\",  \"10\",  \"0\"\r\n";
        return text + "\"Linings\",  \"broken\",  \"0.05\",  \"10\"\r\n";
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Window->memo_Msg->Lines->Count; ++i)
            lines.push_back(Window->memo_Msg->Lines->Get(i));
        return lines;
    }
    int CountOf(const std::string &line) const
    {
        const auto lines = Shown();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Initialised when the fixture is constructed, which is before SetUp runs and can change the
    // reporter.
    catalogues::CatalogueReporter Saved = catalogues::CatalogueReporting();
    TFElementeTree *Window = nullptr;
};

TEST_F(CatalogueRemarks, OnlyWhatHoldsNowIsShown)
{
    TMessageBoxScript script;
    const std::string lineWord = "      " + GetLngText("Line") + " = ";
    const std::string errorLine = "***" + GetLngText("ERROR") + "***";
    // This remark and the later one stand on either side of the first failure's block, to show
    // that removing the block takes neither of them.
    AddInfoMessage(RK_WARNING, "remark of the element");
    p_DBVS->Path = Put("user.DBP", FileBrokenAfter(9));
    EXPECT_FALSE(ReloadLiningCatalogue());
    EXPECT_EQ(CountOf(lineWord + "10"), 1);
    AddInfoMessage(RK_INFO, "a later remark");

    // The same file, now broken further down: its first failure's block is gone.
    Put("user.DBP", FileBrokenAfter(59));
    EXPECT_FALSE(ReloadLiningCatalogue());
    EXPECT_EQ(CountOf(lineWord + "10"), 0);
    EXPECT_EQ(CountOf(lineWord + "60"), 1);
    // A single error heading shows that the old block went as a whole, not just its line number.
    EXPECT_EQ(CountOf(errorLine), 1);
    EXPECT_EQ(Shown().back(), "  ") << "the new block stands at the end";

    // Another file's failure (as the dialog's return to the file before) keeps this one's.
    const std::string user = p_DBVS->Path;
    p_DBVS->Path = Put("other.DBP", FileBrokenAfter(4));
    EXPECT_FALSE(ReloadLiningCatalogue());
    EXPECT_EQ(CountOf(lineWord + "60"), 1);
    EXPECT_EQ(CountOf(lineWord + "5"), 1);

    // Another catalogue's block stays while this one loads well at last.
    p_DBLeicht = new DB_Leicht;
    p_DBLeicht->Path = "/nonexistent/user.DBL";
    EXPECT_FALSE(ReloadLightCatalogue());
    // Back to the first file, now without its broken row. The good load also removes the block of
    // other.DBP, so success clears the catalogue's failures whichever file they came from.
    p_DBVS->Path = user;
    Put("user.DBP", FileBrokenAfter(59).substr(0, FileBrokenAfter(59).rfind("\"Linings\",  \"broken")));
    EXPECT_TRUE(ReloadLiningCatalogue());
    // Freeing the lightweight catalogue does not take its remarks away: the one error heading
    // counted below is its own.
    FreeLightCatalogue();
    EXPECT_EQ(CountOf(lineWord + "60"), 0) << "a good load leaves no failure of its catalogue behind";
    EXPECT_EQ(CountOf(lineWord + "5"), 0);
    EXPECT_EQ(CountOf(errorLine), 1) << "the lightweight catalogue's block";
    EXPECT_EQ(CountOf("remark of the element"), 1);
    EXPECT_EQ(CountOf("a later remark"), 1);
    EXPECT_EQ(Window->memo_Msg->LineAttributes(0).Color, clNavy) << "the other lines keep their colour";

    // A list made anew (the next element shown) forgets the blocks: nothing else goes.
    Put("user.DBP", FileBrokenAfter(0));
    EXPECT_FALSE(ReloadLiningCatalogue());
    ClearInfoMessages();
    // The same text as the line that closes a block. The next good load must not take it for a
    // remnant of the wiped one.
    AddInfoMessage(RK_PLAIN, "  ");
    Put("user.DBP", FileBrokenAfter(3).substr(0, FileBrokenAfter(3).rfind("\"Linings\",  \"broken")));
    EXPECT_TRUE(ReloadLiningCatalogue());
    EXPECT_EQ(Shown(), std::vector<std::string>{"  "});
}

} // namespace

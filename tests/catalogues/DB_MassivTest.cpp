/*
 * Checks the massive catalogue, whose entries span several tagged rows: their order, value ranges,
 * lining rows, line ranges and the writing and deleting of entries. Most texts are put together
 * from the row constants by Entry and go through LoadText, which stores them in a file and loads
 * it. The writing tests set Path on the shared p_DBMassiv and then compare file bytes, Lines and
 * Categories, because a successful write is followed by a reload. The fixture creates the
 * catalogue before each test and deletes it before its folder is removed.
 */
#include "catalogues/DB_Massiv.h"

#include "CatalogueTestSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"

using namespace catalogues;
using cattest::CrLf;

namespace {

// These five rows, in this order, form a complete entry; lining rows may follow DATA.
const std::string kType = "   \"TYPE\",  \"Walls\",  \"KS 17.5\"";
const std::string kL1 = "   \"L1\",  \"Gypsum plaster\",  \"0.010\",  \"1000\"";
const std::string kL2 = "   \"L2\",  \"Sand-lime\",  \"0.175\",  \"1800\",  \"1.8\",  \"0\",  \"1\",  \"6\",  \"14\"";
const std::string kL3 = "   \"L3\",  \"Gypsum plaster\",  \"0.010\",  \"1000\"";
const std::string kData = "   \"DATA\",  \"54.6\",  \"-1.0\",  \"-5.0\"";

// The tail is added as it is, so it must bring its own line breaks. Another category also changes
// the name to X. The five fixed rows mean a lining row in the tail is the sixth line of the entry.
std::string Entry(const std::string &tail = "", const std::string &category = "Walls")
{
    std::string type = kType;
    if (category != "Walls")
        type = "   \"TYPE\",  \"" + category + "\",  \"X\"";
    return CrLf({type, kL1, kL2, kL3, kData}) + tail;
}

class DBMassivTest : public cattest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // No maker file is created. The path only has to differ from the files under test, so that
        // they count as user files.
        CatalogueFileDBS = File("maker.DBS");
        IniWriteDB("DBM", NoUserCatalogue);
        p_DBMassiv = new DB_Massiv;
    }
    void TearDown() override
    {
        // The catalogue goes first, while its file and the test's reporter still exist.
        delete p_DBMassiv;
        p_DBMassiv = nullptr;
        CatalogueTest::TearDown();
    }
    // The same file and the same catalogue object serve repeated calls, so a later text replaces
    // the earlier one and Load has to drop the old entries.
    bool LoadText(const std::string &text, STRVECTOR_T &msgs)
    {
        p_DBMassiv->Path = Put("m.DBS", text);
        return p_DBMassiv->Load(msgs);
    }
};

TEST_F(DBMassivTest, EntryShapesAndLiningKinds)
{
    const std::string text = CrLf({" "}) +
                             Entry(CrLf({"   \"VS1\",  \"DLw_CID\",  \"9\",  \"\",  \"\",  \"99\",  \" \",  \"\""})) +
                             Entry(CrLf({"   \"VS1\",  \"Board\",  \"0.0\",  \"0.05\",  \"10\",  \"0\",  \"\"",
                                         "   \"VS2\",  \"Ceiling\",  \"0.0\",  \"0.10\",  \"10\",  \"0\""})) +
                             Entry(CrLf({"   \"VS2\",  \"Ceiling\",  \"0.0\",  \"0.10\",  \"10\",  \"0\""})) +
                             Entry(CrLf({"   \"VS1\",  \"ETICS\",  \"0.0\",  \"10\",  \"12\",  \"5\",  \"\",  \"\",  "
                                         "\"40\",  \"10\",  \"1\"",
                                         " ", "@@ an old deleted row"}),
                                   "walls") +
                             Entry();
    STRVECTOR_T msgs;
    ASSERT_TRUE(LoadText(text, msgs)) << (msgs.size() > 5 ? msgs[3] + msgs[5] : "");
    ASSERT_EQ(p_DBMassiv->Categories.size(), 2u);
    const auto &walls = p_DBMassiv->Categories[0];
    // The last entry returns to the category Walls after walls came in between, so it is added to
    // the first group and not to a new one.
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(walls[0].VS1.Kind, 0);
    // For the impact values a blank DLw is read as 0.0, while an empty CI stays empty.
    EXPECT_EQ(walls[0].VS1.DLw, "0.0");
    EXPECT_EQ(walls[0].VS1.CI, "");
    EXPECT_EQ(walls[0].FirstLine, 1);
    EXPECT_EQ(walls[0].LastLine, 6);
    EXPECT_EQ(walls[1].VS1.Kind, 1);
    // The row ends before the CI field, and a missing field gets the default 10.0. An empty one,
    // as in the entry above, does not.
    EXPECT_EQ(walls[1].VS1.CI, "10.0");
    EXPECT_EQ(walls[1].VS1.F, "0.0");
    EXPECT_EQ(walls[1].VS1.Dowels, "0");
    EXPECT_EQ(walls[1].VS2.Name, "Ceiling");
    EXPECT_EQ(walls[2].VS1.Kind, 3);
    EXPECT_EQ(walls[2].VS1.Name, "Default_VS1");
    EXPECT_EQ(walls[2].VS1.CI, "10.0");
    EXPECT_EQ(walls[2].VS2.Type, "0");
    EXPECT_EQ(walls[3].VS1.Kind, 3);
    EXPECT_TRUE(walls[3].VS2.Name.empty());
    // The final line break adds no extra line, so the last entry ends on the last index.
    EXPECT_EQ(walls[3].LastLine, static_cast<int>(p_DBMassiv->Lines.size()) - 1);
    const auto &lower = p_DBMassiv->Categories[1][0];
    EXPECT_EQ(lower.VS1.Kind, 2);
    EXPECT_EQ(lower.VS1.R, "10");
    EXPECT_EQ(lower.LastLine, lower.FirstLine + 7); // the "@@" line after the entry
    EXPECT_EQ(IniReadDB("DBM", ""), p_DBMassiv->Path);
}

struct BadMassiveCase {
    const char *what;
    std::string tail;   // appended after a complete first entry and a TYPE row
    int line;           // 1-based line reported
    std::string reason; // reason line content after the six blanks
};

TEST_F(DBMassivTest, GrammarAndRangeFaults)
{
    const std::string range = GetLngText("Range"), rangeError = GetLngText("RangeError");
    // Fills in tag and name so that a case shows just the seven values, in the order thickness,
    // density, RDK, wall index, two more and density index.
    auto l2 = [](const std::string &values) { return "\"L2\",\"n\"," + values; };
    // For VS1 the number of fields matters: 9 and 10 are refused, although 7, 8 and 11 can be
    // read. Type 5 fails in a row of eight fields but loads in the eleven-field row of the shapes
    // test.
    const BadMassiveCase cases[] = {
        {"tag case", "\"type\",\"a\",\"b\"\r\n", 7, ""},
        {"missing L3", CrLf({kType, kL1, kL2, kData}), 10, ""},
        {"L1 density", CrLf({kType, "\"L1\",\"n\",\"0.01\",\"5001\""}), 8, range},
        {"L2 thickness", CrLf({kType, kL1, l2("\"1.1\",\"1800\",\"1.8\",\"0\",\"1\",\"6\",\"14\"")}), 9, rangeError},
        {"L2 wall index 2.0", CrLf({kType, kL1, l2("\"0.1\",\"1800\",\"1.8\",\"2.0\",\"1\",\"6\",\"14\"")}), 9, ""},
        {"L2 RDK", CrLf({kType, kL1, l2("\"0.1\",\"1800\",\"31\",\"0\",\"1\",\"6\",\"14\"")}), 9, rangeError},
        {"L2 density index", CrLf({kType, kL1, l2("\"0.1\",\"1800\",\"1.8\",\"0\",\"1\",\"6\",\"61\"")}), 9,
         rangeError},
        {"DATA Rw 1000", CrLf({kType, kL1, kL2, kL3, "\"DATA\",\"1000\",\"\",\"\""}), 11, range},
        {"DATA C", CrLf({kType, kL1, kL2, kL3, "\"DATA\",\"50\",\"x\",\"\""}), 11, ""},
        {"VS1 9 fields", Entry("\"VS1\",\"a\",\"0\",\"0.05\",\"10\",\"0\",\"0\",\"10\",\"1\"\r\n"), 12, ""},
        {"VS1 10 fields", Entry("\"VS1\",\"a\",\"0\",\"0.05\",\"10\",\"0\",\"0\",\"10\",\"40\",\"20\"\r\n"), 12, ""},
        {"VS1 tag alone", Entry("\"VS1\"\r\n"), 12, ""},
        {"VS1 8 fields type 5", Entry("\"VS1\",\"a\",\"0\",\"10\",\"12\",\"5\",\"0\",\"10\"\r\n"), 12,
         "Type: Range error"},
        {"VS1 r", Entry("\"VS1\",\"a\",\"0\",\"10\",\"12\",\"5\",\"0\",\"\",\"40\",\"201\",\"1\"\r\n"), 12,
         "r: Range error"},
        {"VS1 DLw", Entry("\"VS1\",\"DLw_CID\",\"\",\"\",\"\",\"\",\"100\",\"10\"\r\n"), 12, range},
        {"VS2 5 fields", Entry("\"VS2\",\"a\",\"0\",\"0.1\",\"10\"\r\n"), 12, ""},
    };
    for (const auto &c : cases) {
        boxes.clear();
        const std::string text = Entry(CrLf({" "})) + c.tail;
        STRVECTOR_T msgs;
        EXPECT_FALSE(LoadText(text, msgs)) << c.what;
        EXPECT_TRUE(p_DBMassiv->Categories.empty()) << c.what;
        EXPECT_EQ(boxes.size(), 1u) << c.what;
        // The block has eight lines in each case: a fault without a reason still gets a reason
        // line, which then holds only the six blanks.
        ASSERT_EQ(msgs.size(), 8u) << c.what;
        EXPECT_EQ(msgs[2], GetLngText("DB_Massiv") + " = " + p_DBMassiv->Path);
        EXPECT_EQ(msgs[3], "      " + GetLngText("Line") + " = " + std::to_string(c.line)) << c.what;
        EXPECT_EQ(msgs[5], "      " + c.reason) << c.what;
        EXPECT_EQ(cattest::ReadBytes(p_DBMassiv->Path), text) << c.what;
    }
}

TEST_F(DBMassivTest, FileEndingInsideAnEntryIsNotComplete)
{
    STRVECTOR_T msgs;
    // The end of the file is the fault, so the block names no line and stops after the fourth
    // message.
    EXPECT_FALSE(LoadText(Entry() + CrLf({kType, kL1}), msgs));
    EXPECT_EQ(msgs,
              (STRVECTOR_T{" ", "***" + GetLngText("ERROR") + "***", GetLngText("DB_Massiv") + " = " + p_DBMassiv->Path,
                           "      " + GetLngText("Not complete")}));
}

TEST_F(DBMassivTest, ImpactOnlyLiningIgnoresItsOtherValues)
{
    STRVECTOR_T msgs;
    // The name DLw_CID limits the check to the two impact values. Letters in number fields and the
    // type 9 therefore pass, and both impact values may be empty.
    ASSERT_TRUE(LoadText(Entry("\"VS1\",\"DLw_CID\",\"x\",\"y\",\"z\",\"9\",\"\",\"\"\r\n"), msgs));
    EXPECT_EQ(p_DBMassiv->Categories[0][0].VS1.Kind, 0);
}

TEST_F(DBMassivTest, AppendedEntryMatchesTheGoldenFile)
{
    // No final line break: the appended entry still starts on a line of its own.
    const std::string path = Put("user.DBS", "@@ header");
    // No Load comes first: the writer has to read the existing file itself before it can append.
    p_DBMassiv->Path = path;
    DBM_NEW_ELEMENT e;
    e.Category = "Floors";
    e.Name = "Concrete 18 cm, screed";
    const std::string layers[3][8] = {{"Plaster", "0.010", "1200", ""},
                                      {"Normal concrete", "0.18", "2400", "0", "5", "0", "-1", "-1"},
                                      {"none", "0", "0", ""}};
    // The shorter initialisers leave the rest of the 3 by 8 table as empty strings, so copying all
    // cells is fine for the outer layers with fewer values.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            e.Layers[r][c] = layers[r][c];
    // The leading blank in Ctr is deliberate test data and must come back unchanged after the
    // reload.
    e.Rw = "57.0", e.C = "-1.0", e.Ctr = " 999.9";
    const std::string vs1[10] = {"Cement screed 50 mm", "0.0", "20", "100", "2", "28.3", "", "0", "0", "0"};
    std::copy(std::begin(vs1), std::end(vs1), e.VS1);
    const std::string vs2[5] = {"Suspended ceiling", "0.0", "0.10", "10", "0"};
    std::copy(std::begin(vs2), std::end(vs2), e.VS2);
    ASSERT_EQ(p_DBMassiv->AddElement(e).Status, WriteStatus::Written);

    DBM_NEW_ELEMENT aw;
    aw.Category = "External walls";
    aw.Name = "Concrete 20 cm, ETICS";
    const std::string awLayers[3][8] = {{"none", "0", "0"},
                                        {"Normal concrete", "0.20", "2400", "0", "5", "0", "-1", "-1"},
                                        {"Plaster", "0.015", "1400"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            aw.Layers[r][c] = awLayers[r][c];
    aw.Rw = "59.0";
    const std::string awVs1[10] = {"", "", "", "", "", "", "", "", "", ""};
    std::copy(std::begin(awVs1), std::end(awVs1), aw.VS1);
    // Element 5 becomes the DLw field, one of the two values that are checked for a lining with
    // impact values only.
    aw.VS1[5] = "0.0";
    aw.ExternalSystem = true;
    // An empty lining name becomes "DLw_CID": only impact values are checked.
    ASSERT_EQ(p_DBMassiv->AddElement(aw).Status, WriteStatus::Written);

    // The comparison covers both appended entries byte for byte, line ends included, so a change
    // in spacing, quoting or field order needs a new fixture file.
    EXPECT_EQ(cattest::ReadBytes(path),
              cattest::ReadBytes(std::string(SONITUS_FIXTURES_DIR) + "/catalogues/appended_massive.DBS"));
    ASSERT_EQ(p_DBMassiv->Categories.size(), 2u);
    const auto &floor = p_DBMassiv->Categories[0][0];
    // The CI was given as an empty string, and the reload keeps it empty instead of using the 10.0
    // of a missing field.
    EXPECT_EQ(floor.VS1.CI, "");
    EXPECT_EQ(floor.Extra.Ctr, " 999.9");
    EXPECT_EQ(floor.VS2.Name, "Suspended ceiling");
    EXPECT_EQ(p_DBMassiv->Categories[1][0].VS1.Kind, 0);
}

TEST_F(DBMassivTest, AppendRefusesAnEntryTheReaderWouldReject)
{
    // The file exists and is empty, so the refusal comes from checking the entry and not from a
    // missing file. It still has no bytes afterwards, not even a blank line.
    const std::string path = Put("user.DBS", "");
    p_DBMassiv->Path = path;
    DBM_NEW_ELEMENT e;
    e.Category = "Walls", e.Name = "Heavy";
    const std::string layers[3][8] = {
        {"a", "0.01", "1000"}, {"b", "0.2", "9000", "0", "6", "0", "-1", "-1"}, {"c", "0.01", "1000"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            e.Layers[r][c] = layers[r][c];
    e.Rw = "60.0";
    e.VS1[5] = "0.0";
    const WriteResult r = p_DBMassiv->AddElement(e);
    EXPECT_EQ(r.Status, WriteStatus::Refused);
    EXPECT_EQ(r.Reason, GetLngText("RangeError"));
    EXPECT_EQ(cattest::ReadBytes(path), "");
}

TEST_F(DBMassivTest, DeleteMarksFromTypeRowToLastLine)
{
    const std::string path = Put("user.DBS", CrLf({" "}) + Entry(CrLf({"@@ old", " "})) + Entry());
    p_DBMassiv->Path = path;
    STRVECTOR_T msgs;
    ASSERT_TRUE(p_DBMassiv->Load(msgs));
    ASSERT_EQ(p_DBMassiv->Categories[0].size(), 2u);
    ASSERT_EQ(p_DBMassiv->DeleteElement(p_DBMassiv->Categories[0][0]).Status, WriteStatus::Written);
    const auto &lines = p_DBMassiv->Lines;
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "@@" + kType);
    // Marking does not look at what a line holds, so an existing comment gets a second @@.
    EXPECT_EQ(lines[6], "@@@@ old");
    EXPECT_EQ(lines[7], " ");
    EXPECT_EQ(lines[8], kType);
    EXPECT_EQ(p_DBMassiv->Categories[0].size(), 1u);
}

TEST_F(DBMassivTest, WriterReportsAMissingFileAndWritesNothing)
{
    p_DBMassiv->Path = File("missing.DBS");
    DBM_NEW_ELEMENT e;
    EXPECT_EQ(p_DBMassiv->AddElement(e).Status, WriteStatus::MissingFile);
    EXPECT_FALSE(std::filesystem::exists(p_DBMassiv->Path));
    // The writer's message arrives through the reporter hook, not in a list passed by the test.
    // The size is asserted before elements 2 and 3 are read.
    ASSERT_GE(info.size(), 4u);
    EXPECT_EQ(info[2], GetLngText("DB_Massiv") + " = " + p_DBMassiv->Path);
    EXPECT_EQ(info[3], "      " + GetLngText("Can not load"));
    EXPECT_EQ(boxes.size(), 1u); // the reload that follows
}

} // namespace

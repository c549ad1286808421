/*
 * Runs the light catalogue against real files in the scratch folder: loading, the messages for
 * faulty files, appending, deleting and remembering the path in the settings. A test writes a file
 * with Put, hands its path to Open and calls Load; AddConstruction and DeleteConstruction then
 * change the file and read it again, so Lines and Categories show its new state. What the user
 * would see arrives in msgs and in the fixture's boxes. Tests that open several catalogues delete
 * p_DBLeicht between them, since the pointer is shared.
 */
#include "catalogues/DB_Leicht.h"

#include "CatalogueTestSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"

using namespace catalogues;
using cattest::CrLf;

namespace {

// Three lines, so the first line a test adds has index 3 in Lines and number 4 in a message.
const std::string kHeader = CrLf({"@@" + std::string(76, '-'), "@@ DB: Lightweight Constructions", "@@---"});

// Builds the nine fields of a row without a line break, so that CrLf or the caller can end it. The
// last two fields stay empty.
std::string Row(const std::string &rw, const std::string &c, const std::string &ctr, const std::string &dnfw,
                const std::string &cat = "Walls", const std::string &name = "W")
{
    return "   \"" + cat + "\",  \"" + name + "\",  \"p.jpg\",  \"" + rw + "\",  \"" + c + "\",  \"" + ctr + "\",  \"" +
           dnfw + "\",  \"\",  \"\"";
}

class DBLeichtTest : public cattest::LightCatalogueTest {
protected:
    // Only sets the path; the file is read by Load. An earlier p_DBLeicht has to be deleted first,
    // because the pointer is overwritten here.
    DB_Leicht &Open(const std::string &path)
    {
        p_DBLeicht = new DB_Leicht;
        p_DBLeicht->Path = path;
        return *p_DBLeicht;
    }
};

TEST_F(DBLeichtTest, LoadsEntriesWithDescriptionsAndNumbersThemPerKind)
{
    const std::string path = Put("user.DBL", kHeader + CrLf({
                                                           " ",
                                                           Row("40", "-2.0", "-8.0", "0", "Mixed", "A"),
                                                           "   \"first line\"",
                                                           "",
                                                           "@@ deleted line inside",
                                                           "   \"\"",
                                                           "   \"third line\"",
                                                           " ",
                                                           Row("0", "", "", "60", "Mixed", "B"),
                                                           Row("0", "", "", "0", "Mixed", "Neither"),
                                                           Row("50", "", "", "0", "Mixed", "C"),
                                                           Row("0", "", "", "55", "Mixed", "D"),
                                                           Row("45", "", "", "0", "mixed", "E"),
                                                       }));
    DB_Leicht &db = Open(path);
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    EXPECT_TRUE(msgs.empty());
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(db.Categories.size(), 2u); // "Mixed" and "mixed" differ
    const auto &mixed = db.Categories[0];
    ASSERT_EQ(mixed.size(), 5u);
    EXPECT_EQ(mixed[0].Description, (std::vector<std::string>{"first line", "", "third line"}));
    EXPECT_EQ(mixed[0].FirstLine, 4);
    EXPECT_EQ(mixed[0].LastLine, 9);
    // The two kinds are counted separately within the category: A and C have an Rw and get SE
    // numbers 0 and 1, B and D have a Dn,f,w and get flank numbers 0 and 1. The row with neither
    // value stays in the list with -1 for both.
    const int se[] = {0, -1, -1, 1, -1}, fl[] = {-1, 0, -1, -1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mixed[i].SENumber, se[i]) << i;
        EXPECT_EQ(mixed[i].FlankNumber, fl[i]) << i;
    }
    // Without a description the entry is just its row, so both ends of the range are equal.
    EXPECT_EQ(db.Categories[1][0].LastLine, db.Categories[1][0].FirstLine);
    // A successful load stores the path of a user file at once, before the destructor runs.
    EXPECT_EQ(IniReadDB("DBL", ""), path);
}

// hasReason separates two outcomes: false expects no reason line at all, while true with an empty
// reason expects a line of six blanks.
struct BadLightCase {
    const char *what;
    std::string row;
    bool hasReason;
    const char *reason;
};

TEST_F(DBLeichtTest, FaultyLineEmptiesTheCatalogueAndNamesLineAndReason)
{
    const BadLightCase cases[] = {
        {"8 fields", "\"a\",\"b\",\"c\",\"1\",\"\",\"\",\"0\",\"\"", false, ""},
        {"10 fields", Row("40", "", "", "0") + ",\"x\"", false, ""},
        {"Rw above range", Row("1000", "", "", "0"), true, "SE: Rw value out of range"},
        {"empty Rw", Row("", "", "", "0"), true, ""},
        {"Rw not a number", Row("4x", "", "", "0"), true, ""},
        {"C below range", Row("40", "-1000", "", "0"), true, "SE: C value out of range"},
        {"Ctr above range", Row("40", "", "1000", "0"), true, "SE: Ctr value out of range"},
        {"DnFw negative", Row("0", "", "", "-1"), true, "Flank: Dn,f,w value out of range"},
        {"both values", Row("45", "", "", "55"), true, "Rw and Dn,f,w not Null"},
        {"unquoted description", Row("45", "", "", "0") + "\r\n   two words", false, ""},
    };
    for (const auto &c : cases) {
        boxes.clear();
        // Deleting the catalogue can store the path of an existing file, even one that was not
        // loaded. Resetting the setting in each round makes the check below show what Load alone
        // did.
        IniWriteDB("DBL", NoUserCatalogue);
        const std::string bytes = kHeader + CrLf({Row("40", "", "", "0"), " "}) + c.row + "\r\n";
        const std::string path = Put("bad.DBL", bytes);
        DB_Leicht &db = Open(path);
        STRVECTOR_T msgs;
        EXPECT_FALSE(db.Load(msgs)) << c.what;
        EXPECT_TRUE(db.Categories.empty()) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0], GetLngText("DB_Lightweight") + "|" + path + "\r\n" + GetLngText("Can not load"));
        const int badLine = std::string(c.what) == "unquoted description" ? 7 : 6;
        STRVECTOR_T expected{" ", "***" + GetLngText("ERROR") + "***", GetLngText("DB_Lightweight") + " = " + path,
                             "      " + GetLngText("Line") + " = " + std::to_string(badLine),
                             "      " + GetLngText("Format invalid")};
        if (c.hasReason)
            expected.push_back("      " + std::string(c.reason));
        expected.push_back(std::string(69, '-'));
        expected.push_back("  ");
        EXPECT_EQ(msgs, expected) << c.what;
        EXPECT_EQ(cattest::ReadBytes(path), bytes) << "reading changed the file: " << c.what;
        EXPECT_EQ(IniReadDB("DBL", ""), NoUserCatalogue) << c.what;
        delete p_DBLeicht;
        p_DBLeicht = nullptr;
    }
}

TEST_F(DBLeichtTest, SingleFieldBeforeTheFirstRowIsAFaultyRow)
{
    STRVECTOR_T msgs;
    EXPECT_FALSE(Open(Put("lonely.DBL", CrLf({"@@ head", "\"lonely\"", Row("40", "", "", "0")}))).Load(msgs));
    ASSERT_EQ(msgs.size(), 7u);
    EXPECT_EQ(msgs[3], "      " + GetLngText("Line") + " = 2");
}

TEST_F(DBLeichtTest, BoundsAreInclusive)
{
    // 999.9 passes on either side of zero, while the table of faulty rows shows 1000 and -1000
    // failing.
    const std::string path = Put("edge.DBL", CrLf({Row("999.9", "-999.9", "999.9", "0"), Row("0", "", "", "999.9")}));
    STRVECTOR_T msgs;
    EXPECT_TRUE(Open(path).Load(msgs));
}

TEST_F(DBLeichtTest, MissingFileGivesTheMissingFileBlock)
{
    DB_Leicht &db = Open(NoUserCatalogue);
    STRVECTOR_T msgs;
    EXPECT_FALSE(db.Load(msgs));
    // With no file there is no line to name, so the block goes straight from the catalogue to the
    // failure. Its third element holds a CR LF and is still one entry of the list.
    EXPECT_EQ(msgs, (STRVECTOR_T{" ", "***" + GetLngText("ERROR") + "***",
                                 GetLngText("DB_Lightweight") + "\r\n" + GetLngText("No_User_DB_none"),
                                 GetLngText("Can not load"), std::string(69, '-'), "  "}));
    // The placeholder of no chosen catalogue is said in words, in the list and in the box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find(NoUserCatalogue), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(GetLngText("No_User_DB_none")), std::string::npos) << boxes[0];
}

TEST_F(DBLeichtTest, EmptyAndHeaderOnlyFilesLoadEmpty)
{
    for (const std::string &bytes : {std::string(), kHeader, std::string("\xEF\xBB\xBF") + kHeader}) {
        STRVECTOR_T msgs;
        DB_Leicht &db = Open(Put("empty.DBL", bytes));
        EXPECT_TRUE(db.Load(msgs));
        EXPECT_TRUE(db.Categories.empty());
        delete p_DBLeicht;
        p_DBLeicht = nullptr;
    }
    EXPECT_TRUE(boxes.empty());
}

// The maker's catalogue ships with entries: one without any is broken, and says so.
TEST_F(DBLeichtTest, AMakerFileWithoutEntriesFailsAndSaysWhy)
{
    // An empty text and the bare header load without complaint from a user file. Here the path
    // equals CatalogueFileDBL, and that alone turns them into a failure.
    for (const std::string &bytes : {std::string(), kHeader, std::string(" \r\n\r\n")}) {
        DB_Leicht &db = Open(Put("maker.DBL", bytes));
        STRVECTOR_T msgs;
        boxes.clear();
        EXPECT_FALSE(db.Load(msgs));
        EXPECT_EQ(msgs, EmptyMakerFileBlock(CatalogueKind::Light, db.Path));
        // The block above comes from the catalogue code itself, so the reason line is looked up
        // separately; otherwise a block that lacked it would still compare equal.
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), "      " + GetLngText("Catalogue_MakerEmpty")), msgs.end());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], GetLngText("DB_Lightweight") + "|" + db.Path + "\r\n" + GetLngText("Can not load") +
                                "\r\n\r\n" + GetLngText("Catalogue_MakerEmpty"));
        delete p_DBLeicht;
        p_DBLeicht = nullptr;
    }
}

// UTF-8 lines in an 8-bit file read as written, with a note that names them.
TEST_F(DBLeichtTest, AFileOfMixedEncodingLoadsWithANoteNamingItsLines)
{
    const std::string file = kHeader +
                             Row("40", "", "", "0", "W\xC3\xA4nde",
                                 "Gr\xC3\xB6\xC3\x9F"
                                 "e") +
                             "\r\n" + Row("41", "", "", "0", "W\xE4nde", "T\xFCr") + "\r\n";
    DB_Leicht &db = Open(Put("user.DBL", file));
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    // Both spellings of the category turn into the same UTF-8 text, so the two rows end up in one
    // category.
    ASSERT_EQ(db.Categories.size(), 1u);
    EXPECT_EQ(db.Categories[0][0].Category, "W\xC3\xA4nde");
    EXPECT_EQ(db.Categories[0][0].Name, "Gr\xC3\xB6\xC3\x9F"
                                        "e");
    EXPECT_EQ(db.Categories[0][1].Name, "T\xC3\xBCr");
    const std::string note = FillIn(GetLngText("Catalogue_MixedEncoding"), {"UTF-8", "Windows-1252", "4"});
    EXPECT_EQ(msgs,
              (STRVECTOR_T{" ", "***" + GetLngText("INFO") + "***", GetLngText("DB_Lightweight") + " = " + db.Path,
                           "      " + note, std::string(69, '-'), "  "}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DBLeichtTest, MakerFileIsNeverRememberedNorWritten)
{
    const std::string maker = Put("maker.DBL", kHeader + CrLf({Row("40", "", "", "0")}));
    IniWriteDB("DBL", "/old/user.DBL");
    // The path is spelled differently from CatalogueFileDBL but leads to the same file, so
    // comparing the two strings would not recognise it.
    DB_Leicht &db = Open(File("./sub/../maker.DBL"));
    // Some systems resolve sub/.. only if sub exists, so the folder has to be there before Load
    // opens the file.
    std::filesystem::create_directory(File("sub"));
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    EXPECT_EQ(IniReadDB("DBL", ""), "/old/user.DBL");
    DBL_NEW_CONSTRUCTION c{"Walls", "New", "p.jpg", 1, {"50", "", ""}, {}};
    EXPECT_EQ(db.AddConstruction(c).Status, WriteStatus::MakerFile);
    // Deleting needs an entry of the loaded catalogue, which is why the test loads the maker's
    // file first.
    EXPECT_EQ(db.DeleteConstruction(db.Categories[0][0]).Status, WriteStatus::MakerFile);
    EXPECT_EQ(cattest::ReadBytes(maker), kHeader + CrLf({Row("40", "", "", "0")}));
}

TEST_F(DBLeichtTest, AppendWritesQuotedRowsByPositionKindAndReloads)
{
    const std::string path = Put("user.DBL", kHeader);
    DB_Leicht &db = Open(path);
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    // The number after the picture chooses the fields that take the three values: 1 puts them in
    // fields 4 to 6, 3 puts them in fields 7 to 9. The other three are written as 0.0, whereas an
    // empty value given by the caller stays empty.
    DBL_NEW_CONSTRUCTION wall{"Metal stud walls",        "CW 75 \"double\"",      "cw75.jpg", 1,
                              {"53.0", "-4.0", "-11.0"}, {"line 1", "", "line 3"}};
    DBL_NEW_CONSTRUCTION flank{"Metal stud walls", "CW 75 flank", "cw75.jpg", 3, {"62.0", "-2.0", ""}, {}};
    ASSERT_EQ(db.AddConstruction(wall).Status, WriteStatus::Written);
    ASSERT_EQ(db.AddConstruction(flank).Status, WriteStatus::Written);
    // Each entry brings a blank line before and after it, so two blanks stand between neighbours.
    // The doubled quotes in the name are the escaped form and read back as single ones.
    EXPECT_EQ(cattest::ReadBytes(path),
              kHeader + CrLf({" ",
                              "   \"Metal stud walls\",  \"CW 75 \"\"double\"\"\",  \"cw75.jpg\",  \"53.0\",  "
                              "\"-4.0\",  \"-11.0\",  \"0.0\",  \"0.0\",  \"0.0\"",
                              "   \"line 1\"", "   \"\"", "   \"line 3\"", " ", " ",
                              "   \"Metal stud walls\",  \"CW 75 flank\",  \"cw75.jpg\",  \"0.0\",  \"0.0\",  "
                              "\"0.0\",  \"62.0\",  \"-2.0\",  \"\"",
                              " "}));
    // No second Load is called: these values come from the reload that follows each write.
    ASSERT_EQ(db.Categories.size(), 1u);
    ASSERT_EQ(db.Categories[0].size(), 2u);
    EXPECT_EQ(db.Categories[0][0].Name, "CW 75 \"double\"");
    EXPECT_EQ(db.Categories[0][0].Description.size(), 3u);
    EXPECT_EQ(db.Categories[0][1].FlankNumber, 0);
}

TEST_F(DBLeichtTest, AppendRefusesWhatTheReaderWouldRejectAndKeepsTheFile)
{
    const std::string path = Put("user.DBL", kHeader + CrLf({Row("40", "", "", "0")}));
    DB_Leicht &db = Open(path);
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    // The value 1000 is just past the limit of 999.9, and the reason is the same text the reader
    // gives for such a row.
    DBL_NEW_CONSTRUCTION bad{"Walls", "X", "p.jpg", 1, {"1000", "", ""}, {}};
    WriteResult r = db.AddConstruction(bad);
    EXPECT_EQ(r.Status, WriteStatus::Refused);
    EXPECT_EQ(r.Reason, "SE: Rw value out of range");
    // A comma is no decimal sign here, so 4,5 is not a number.
    DBL_NEW_CONSTRUCTION notNumber{"Walls", "X", "p.jpg", 2, {"4,5", "", ""}, {}};
    EXPECT_EQ(db.AddConstruction(notNumber).Status, WriteStatus::Refused);
    // Written as it stands, this description would break one quoted field over two lines of the
    // file.
    DBL_NEW_CONSTRUCTION lineBreak{"Walls", "X", "p.jpg", 1, {"45", "", ""}, {"a\nb"}};
    EXPECT_EQ(db.AddConstruction(lineBreak).Status, WriteStatus::Refused);
    EXPECT_EQ(cattest::ReadBytes(path), kHeader + CrLf({Row("40", "", "", "0")}));
    EXPECT_EQ(db.Categories.size(), 1u);
}

TEST_F(DBLeichtTest, DeleteMarksTheEntryLinesAndAppendAfterwardsKeepsTheMarks)
{
    // By index the header is 0 to 2, the blank 3, entry A 4 and 5, the blank 6 and entry B 7.
    // Deleting only puts @@ in front of lines and removes none, so these indexes still hold at the
    // end of the test.
    const std::string path = Put("user.DBL", kHeader + CrLf({" ", Row("40", "", "", "0", "Walls", "A"), "   \"d\"", " ",
                                                             Row("45", "", "", "0", "Walls", "B")}));
    DB_Leicht &db = Open(path);
    STRVECTOR_T msgs;
    ASSERT_TRUE(db.Load(msgs));
    // The reload rebuilds Categories, so a reference to an entry must not be kept across a write.
    // Afterwards the same expression [0][0] means B.
    ASSERT_EQ(db.DeleteConstruction(db.Categories[0][0]).Status, WriteStatus::Written);
    ASSERT_EQ(db.Categories[0].size(), 1u);
    EXPECT_EQ(db.Categories[0][0].Name, "B");
    DBL_NEW_CONSTRUCTION c{"Walls", "C", "p.jpg", 1, {"50", "", ""}, {}};
    ASSERT_EQ(db.AddConstruction(c).Status, WriteStatus::Written);
    ASSERT_EQ(db.DeleteConstruction(db.Categories[0][0]).Status, WriteStatus::Written);
    const auto lines = db.Lines;
    EXPECT_EQ(lines[4], "@@" + Row("40", "", "", "0", "Walls", "A"));
    EXPECT_EQ(lines[5], "@@   \"d\"");
    // The blank between the entries belongs to neither of them and gets no mark.
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[7], "@@" + Row("45", "", "", "0", "Walls", "B"));
    // This is the blank that the appended entry C brought along, directly behind the marked row of
    // B.
    EXPECT_EQ(lines[8], " ");
    ASSERT_EQ(db.Categories[0].size(), 1u);
    EXPECT_EQ(db.Categories[0][0].Name, "C");
}

TEST_F(DBLeichtTest, DestructorRemembersAnExistingUserFileOnly)
{
    const std::string path = Put("user.DBL", kHeader);
    // Nothing is loaded in this test, so the setting can change only through the destructor. The
    // first path has no file behind it and leaves the setting as SetUp wrote it.
    Open(File("gone.DBL"));
    delete p_DBLeicht;
    p_DBLeicht = nullptr;
    EXPECT_EQ(IniReadDB("DBL", ""), NoUserCatalogue);
    Open(path);
    delete p_DBLeicht;
    p_DBLeicht = nullptr;
    EXPECT_EQ(IniReadDB("DBL", ""), path);
}

TEST_F(DBLeichtTest, CatalogueFolderEndsWithSeparator)
{
    Open(File("user.DBL"));
    // File with an empty name is the scratch folder plus its slash. The catalogue file itself is
    // never created, so the folder follows from the path alone.
    EXPECT_EQ(GetLightCatalogueFolder(), File(""));
}

} // namespace

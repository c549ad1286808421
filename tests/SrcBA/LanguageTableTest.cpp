/*
 * Checks how language texts are loaded, looked up, split into lines and filled with values. The
 * fixture builds a small table from rows, writes it to a test folder and loads it through
 * LoadLanguageFile, so the lookups run on a file that was really read. GetLngText takes only a
 * key: the loaded table and LanguageIndex are state shared by the whole process. A test therefore
 * sets the language before it looks up, and TearDown sets it back to 1. The FillIn test needs no
 * table and stands outside the fixture.
 */
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectFile.h"

#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Columns count from 0 and a language index n from 1 reads column n + 2, so index 3 is French in
// column 5. Several rows are irregular on purpose: "Short" ends after Default, "Comma" has no
// French field, "OK" comes twice, and two keys differ only by a trailing blank.
const std::vector<std::string> kRows = {
    "Key,Comment,Default,Deutsch (Deutschland),Deutsch (Schweiz),Français",
    "OK,,Gut (D),Gut,Guet,Bon",
    "Empty,,dflt,,leer,vide",
    "Short,,Nur Default",
    "Case,,Gross,Gross,Gross,Majuscule",
    "case,,klein,klein,klein,minuscule",
    "Massive Construction ,,mit Blank,mit Blank,mit Blank,avec blanc",
    "Massive Construction,,ohne Blank,ohne Blank,ohne Blank,sans blanc",
    "\"a,b\",,Komma,Komma,Komma,virgule",
    "Lines,,x,Zeile 1\\r\\nZeile 2,y,Ligne 1\\r\\nLigne 2\\r\\n",
    "Quote,,\"a \"\"q\"\" b\",\"a \"\"q\"\" b\",x,y",
    "Comma,,plain,\"eins, zwei\",\"un, deux\"",
    "OK,,zweites,zweites,zweites,second",
};

class LanguageTableTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a table that
    // did not load.
    void SetUp() override
    {
        dir_ = MakeTestFolder("lng");
        ASSERT_EQ(LoadFixture(BuildLngFile(kRows)), LngLoadStatus::Ok);
    }
    void TearDown() override
    {
        LanguageIndex = 1;
        RemoveTestFolder(dir_);
    }
    // Returns the load status instead of checking it, because some tests expect a failure. It uses
    // EXPECT_TRUE since the ASSERT macros need a function that returns void.
    LngLoadStatus LoadFixture(const std::string &text, const std::string &name = "Language.lng")
    {
        std::string path = dir_ + "/" + name;
        EXPECT_TRUE(WriteFileAtomic(path, text));
        return LoadLanguageFile(path);
    }
    std::string dir_;
};

// An empty field and an absent one differ: "Empty" has an empty German text and gives "#Empty"
// although its Default is "dflt", while "Comma" in French has no field at all and falls back to
// "plain".
TEST_F(LanguageTableTest, LookUpTable)
{
    struct {
        int index;
        const char *key, *text;
    } cases[] = {
        {1, "OK", "Gut"},
        {2, "OK", "Guet"},
        {3, "OK", "Bon"},
        {0, "OK", "Gut (D)"},
        {-5, "OK", "Gut (D)"}, // 1 or less: Germany / Default
        {1, "Missing", "#Missing"},
        {1, "", "#"},
        {1, "Empty", "#Empty"},
        {2, "Empty", "leer"},        // empty text
        {3, "Short", "Nur Default"}, // short row: its Default text
        {9, "OK", "Gut (D)"},        // no such column
        {1, "Case", "Gross"},
        {1, "case", "klein"},
        {1, "CASE", "#CASE"},
        {1, "Massive Construction ", "mit Blank"},
        {1, "Massive Construction", "ohne Blank"},
        {1, "a,b", "Komma"},
        {1, "Quote", "a \"q\" b"},
        {0, "Quote", "a \"q\" b"},
        {2, "Quote", "x"},
        {1, "Comma", "eins, zwei"},
        {2, "Comma", "un, deux"},
        {3, "Comma", "plain"},
    };
    for (const auto &c : cases) {
        LanguageIndex = c.index;
        EXPECT_EQ(GetLngText(c.key), c.text) << c.index << " " << c.key;
    }
    LanguageIndex = 1;
    EXPECT_EQ(GetLngText("OK"), "Gut") << "the first of two equal keys wins";
    EXPECT_EQ(LanguageIndex, 1);
}

TEST_F(LanguageTableTest, EscapedLineBreaks)
{
    LanguageIndex = 1;
    EXPECT_EQ(GetLngText("Lines"), "Zeile 1\\r\\nZeile 2");
    EXPECT_EQ(GetLngTextLines("Lines"), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(GetLngTextLines("Missing"), "#Missing");
    // Starts filled to show that SplitEscapedLines replaces the old contents. A text with n
    // escaped breaks gives n + 1 lines, so a break at the end leaves an empty last line; a lone \n
    // without \r does not split.
    std::vector<std::string> lines{"old"};
    struct {
        const char *text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\\r\\nb", {"a", "b"}}, {"a\\r\\n", {"a", ""}}, {"", {""}},
        {"one", {"one"}},         {"a\\nb", {"a\\nb"}},   {"\\r\\n\\r\\n", {"", "", ""}},
    };
    for (const auto &c : cases) {
        SplitEscapedLines(c.text, lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// A place is a percent sign and a digit that has a value. In "%%1" the first sign is followed by
// no digit and stays, then %1 is filled, giving "%v".
TEST(FillIn, EachValueGoesToItsPlaceOnce)
{
    const struct {
        const char *text;
        std::initializer_list<std::string_view> values;
        const char *filled;
    } cases[] = {
        {"%1 und %2", {"a", "b"}, "a und b"},
        {"%2%1", {"x", "y"}, "yx"},
        {"", {"a"}, ""},
        {"100%", {"a"}, "100%"},
        {"%", {}, "%"},
        {"%%1", {"v"}, "%v"},
        {"%0 %a %3 %\xC3\xA4", {"v", "w"}, "%0 %a %3 %\xC3\xA4"}, // no such place
        {"%1 %2", {"%2", "b"}, "%2 b"},                           // a value is not searched again
        {"%9%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "91"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;
        // The text already there must survive: AppendFilledIn adds to the string.
        std::string out = "head ";
        AppendFilledIn(out, c.text, c.values);
        EXPECT_EQ(out, std::string("head ") + c.filled) << c.text;
    }
}

// The reader looks its texts up once for many messages: they still follow a change
// of language and a newly loaded file.
TEST_F(LanguageTableTest, ReaderMessagesFollowTheLanguageInUse)
{
    const std::string header = "Key,Comment,Default,DE,CH,FR";
    const std::string place = "READ_Place,,Datei %1 Zeile %2,Datei %1 Zeile %2,Datei %1 Zeile %2,Fichier %1 ligne %2";
    ASSERT_EQ(LoadFixture(BuildLngFile({header, place, "READ_EntryMissing,,%1 fehlt,%1 fehlt,%1 fehlt,%1 manque"})),
              LngLoadStatus::Ok);
    const std::string savedName = ProjectFileName;
    const int savedLine = ReaderMessageLine;
    ProjectFileName = "p.son";
    ReaderMessageLine = 7;
    LanguageIndex = 1;
    EXPECT_EQ(ReaderMessage("READ_EntryMissing", {"A"}), "Datei p.son Zeile 7\r\nA fehlt");
    LanguageIndex = 3;
    EXPECT_EQ(ReaderMessage("READ_EntryMissing", {"B"}), "Fichier p.son ligne 7\r\nB manque");
    // Only the French text changes, from "manque" to "absent", while the language stays 3; a text
    // kept from the earlier file would show here.
    ASSERT_EQ(LoadFixture(BuildLngFile({header, place, "READ_EntryMissing,,%1 fehlt,%1 fehlt,%1 fehlt,%1 absent"})),
              LngLoadStatus::Ok);
    EXPECT_EQ(ReaderMessage("READ_EntryMissing", {"C"}), "Fichier p.son ligne 7\r\nC absent");
    ProjectFileName.clear(); // a line the program made: no file to name, and no text for that here
    EXPECT_EQ(ReaderMessage("READ_EntryMissing", {"D"}), "#READ_PlaceLine\r\nD absent");
    ProjectFileName = savedName;
    ReaderMessageLine = savedLine;
}

TEST_F(LanguageTableTest, BadFilesKeepTheTableInUse)
{
    // Each bad text breaks one thing: one changed letter under the old checksum, the checksum row
    // cut off, or a valid checksum over rows without a header.
    std::string good = BuildLngFile(kRows);
    std::string flipped = good;
    flipped[flipped.find("Bon")] = 'D';
    std::string noRow = good.substr(0, good.find("---,FCS"));
    std::string noHeader = BuildLngFile({"OK,,a,b,c,d"});
    struct {
        std::string text;
        LngLoadStatus status;
    } cases[] = {
        {flipped, LngLoadStatus::WrongChecksum}, {noRow, LngLoadStatus::NoChecksumRow},
        {noHeader, LngLoadStatus::NoHeader},     {"", LngLoadStatus::Empty},
        {"\r\n  \r\n", LngLoadStatus::Empty},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LoadFixture(c.text, "bad.lng"), c.status);
        EXPECT_EQ(GetLngText("OK"), "Gut") << "table replaced by a bad file";
    }
    EXPECT_EQ(LoadLanguageFile(dir_ + "/none.lng"), LngLoadStatus::Missing);
    // Root can read a file whatever its mode, so the unreadable case shows only for other users.
    if (::geteuid() != 0) {
        ASSERT_TRUE(WriteFileAtomic(dir_ + "/locked.lng", good));
        ::chmod((dir_ + "/locked.lng").c_str(), 0);
        EXPECT_EQ(LoadLanguageFile(dir_ + "/locked.lng"), LngLoadStatus::Unreadable);
    }
    EXPECT_NE(LngLoadErrorText(LngLoadStatus::WrongChecksum, "/x/Language.lng", 1).find("/x/Language.lng"),
              std::string::npos);
}

TEST_F(LanguageTableTest, MarkerSwitchesTheCheckOff)
{
    std::string text = "Key,Comment,Default,DE\r\nNew,,Neu,Neu\r\n---,FCS,NOCHECK\r\n";
    EXPECT_EQ(LoadFixture(text), LngLoadStatus::Ok);
    EXPECT_EQ(GetLngText("New"), "Neu");
}

// The literals are split after \xdf because a hex escape takes all hex digits that follow, and the
// "e" would become part of it.
TEST_F(LanguageTableTest, Windows1252FileIsRead)
{
    // Edited on Windows: 8-bit text, checksum over the bytes as they are.
    EXPECT_EQ(LoadFixture(BuildLngFile({"Key,Comment,Default,DE", "Size,,Gr\xf6\xdf"
                                                                  "e,Gr\xf6\xdf"
                                                                  "e"})),
              LngLoadStatus::Ok);
    EXPECT_EQ(GetLngText("Size"), "Größe");
}

TEST_F(LanguageTableTest, TheProgramFolderFileIsFoundWhateverItsCase)
{
    ASSERT_TRUE(MakeFolders(dir_ + "/prog", 0755));
    ASSERT_TRUE(WriteFileAtomic(dir_ + "/prog/LANGUAGE.LNG", BuildLngFile(kRows)));
    std::string saved = ProgramFolder();
    SetProgramFolder(dir_ + "/prog");
    // The path carries the name as it is on disk, which a case-sensitive file system needs to open
    // it.
    EXPECT_EQ(LanguageFilePath(), dir_ + "/prog/LANGUAGE.LNG");
    EXPECT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    SetProgramFolder(saved);
}

} // namespace

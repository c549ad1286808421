/*
 * Checks the project reader and writer by round trips: text is cut into lines, read into a tree of
 * TProjectNode, written back and compared with golden.son or with the writer's own output. Many
 * cases change a copy of that golden text and state which notes, message boxes or EProjectRead
 * text must follow. A successful read also points the global CurrentProjectData at the element of
 * the new root, and a refused one must leave it alone, so the tree has to live as long as the
 * global is used. Further tests cover saving, size bounds, inserting elements and the variant
 * numbers in their names.
 */
#include "ProjectEventLog.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "ReaderMessages.h"
#include "TestElementKind.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "SrcBA/MainGlobals.h"
#include "TestFolders.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace {

// A failed read is noted with EXPECT, because gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller goes on with whatever text came back, so later failures in the
// same test may only follow from this one.
std::string Fixture(const std::string &name)
{
    std::string text;
    EXPECT_EQ(ReadWholeFile(std::string(SONITUS_FIXTURES_DIR) + "/project/" + name, text), ReadResult::Ok) << name;
    return text;
}

// The folder kinds registered in SetUp are global, so TearDown takes them back before another test
// runs. gtest calls TearDown even when the ASSERT in SetUp has failed, but it skips the test body
// then.
class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The messages are checked as the user reads them.
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        RegisterTestFolderKinds();
    }
    void TearDown() override { UnregisterTestFolderKinds(); }

    // The caller owns the returned tree. CurrentProjectData points into it, so keep the result in
    // a variable for as long as the global is looked at.
    std::unique_ptr<TProjectNode> Read(const std::string &text, const std::string &name = "p.son")
    {
        return ReadProjectLines(FileTextLines(text), name);
    }
    // The text the reader throws, or "" when the read succeeds.
    std::string ReadError(const std::vector<std::string> &lines)
    {
        // A tree that was read is dropped at once here, so only the message, the notes and the
        // globals can be checked afterwards. Only EProjectRead is turned into text; another
        // exception passes through and fails the test.
        try {
            ReadProjectLines(lines, "p.son");
            return "";
        } catch (const EProjectRead &e) {
            return e.what();
        }
    }
    std::vector<std::string> GoldenLines() { return FileTextLines(Fixture("golden.son")); }

    // gtest builds a new fixture object for each test, so this log covers one test as a whole.
    // Tests that run several cases declare a local EventLog inside the loop, so that each case
    // counts from zero.
    EventLog Log;
};

// Folder and element count from zero. The cast gives null when the element at that place is not a
// TData_Test.
TData_Test *TestElement(TProjectNode *root, int folder, int element)
{
    return dynamic_cast<TData_Test *>(root->Item(folder)->Item(element)->Element());
}

} // namespace

TEST_F(ProjectFile, GoldenFileReadsAndWritesBackByteIdentical)
{
    const std::string golden = Fixture("golden.son");
    auto root = Read(golden);
    ASSERT_EQ(root->Count(), 2);
    // Comparing the whole text checks row order, indentation, key padding, line ends and values in
    // one step. The read must also leave no note and no modification, or merely opening a file
    // would count as an edit.
    EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), golden);
    EXPECT_EQ(Log.Remarks.size(), 0u);
    EXPECT_EQ(Log.Modified, 0);

    // And what was read: the tree, the descriptors, values with their blanks.
    EXPECT_EQ(CurrentProjectData, root->Element());
    EXPECT_EQ(CurrentProjectData->GetText("LOCATION"), "Z\xC3\xBCrich");
    EXPECT_EQ(CurrentProjectData->GetText("REM_HEADER"), " ");
    EXPECT_EQ(CurrentProjectData->RemarkLines(), (std::vector<std::string>{"Erste Anmerkung", "Zweite Anmerkung"}));
    EXPECT_EQ(CurrentProjectData->Version, ProgramVersion);
    TProjectNode *folder = root->Item(0);
    EXPECT_EQ(folder->Text, "Testelemente");
    EXPECT_TRUE(folder->Expanded);
    EXPECT_EQ(folder->Data()->NodeType, NT_FOLDER_TEST);
    EXPECT_EQ(folder->Data()->NodeTypeInfo.ElementBlock, "ELEMENT_TEST");
    ASSERT_NE(folder->Data()->Template, nullptr);
    ASSERT_EQ(folder->Count(), 2);
    TProjectNode *first = folder->Item(0);
    EXPECT_TRUE(first->Data()->IsElementNode);
    EXPECT_TRUE(first->Expanded);
    EXPECT_EQ(first->Count(), 1); // its navigation node
    EXPECT_EQ(dynamic_cast<TData_NaviNode *>(first->Item(0)->Element())->PageCode, 905);
    TData_Test *e = TestElement(root.get(), 0, 0);
    // The literal is split before the "d" because a hex escape takes every hex digit that follows:
    // "\xBCd" would be read as one escape, not as the byte BC and the letter d.
    EXPECT_EQ(e->NAME, "(V1) Wand S\xC3\xBC"
                       "d");
    EXPECT_EQ(e->T_TEXT, "  leading and trailing  ");
    // The path holds a backslash before n and before r. A reader that undid escapes by plain
    // replacement would turn these into line breaks, so the value tells real breaks from literal
    // backslashes.
    EXPECT_EQ(e->T_MEMO, "Zeile 1\r\nC:\\new\\rates\r\n\r\nEnde \\ Schluss");
    EXPECT_EQ(e->Numeric.T_DEC, 2.5L); // "2*1.25"
    EXPECT_EQ(e->Numeric.T_DECEMPTY, EmptyDecimalValue);
    // The row is "NAME = Kopie = Wand": the first equals sign separates key and value, and a later
    // one belongs to the value.
    EXPECT_EQ(TestElement(root.get(), 0, 1)->NAME, "Kopie = Wand");
    EXPECT_EQ(root->Item(1)->Item(0)->Text, "Fassade Ost");
}

TEST_F(ProjectFile, LenientSpellingsReadAsTheGoldenFile)
{
    // Windows-1252, LF line ends, comments and blank lines, unpadded folder
    // keys, a comma as decimal point: the same project.
    std::string text = Fixture("golden.son");
    std::string legacy;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each branch writes one Windows-1252 byte for a UTF-8 sequence and skips the rest of it:
        // for C3 BC it adds FC, steps i once here and once in the loop head. A new non-ASCII
        // character in golden.son needs its own branch, or its UTF-8 bytes would end up in the
        // Windows-1252 text.
        if (text.compare(i, 2, "\xC3\xBC") == 0) {
            legacy += '\xFC';
            ++i;
        } else if (text.compare(i, 2, "\xC3\xA4") == 0) {
            legacy += '\xE4';
            ++i;
        } else if (text.compare(i, 2, "\xC2\xB7") == 0) {
            legacy += '\xB7';
            ++i;
        } else if (text.compare(i, 3, "\xE2\x80\x93") == 0) {
            legacy += '\x96';
            i += 2;
        } else if (text.compare(i, 3, "\xE2\x82\xAC") == 0) {
            legacy += '\x80';
            i += 2;
        } else if (text[i] != '\r')
            legacy += text[i];
    }
    // Changes the first occurrence only. If golden.son no longer holds the wanted text, find
    // returns npos and std::string::replace throws, so the test fails instead of quietly testing
    // nothing.
    auto replace = [&](const std::string &from, const std::string &to) {
        legacy.replace(legacy.find(from), from.size(), to);
    };
    replace("    NAME    = Zweite Art", "// second kind\n\n    NAME = Zweite Art");
    replace("  T_DECS = 0.5, 0.5", "  // note\n  T_DECS = 0.5, 0.5");
    replace("T_DEC = 2.5", "T_DEC = 2,5");
    auto root = Read(legacy);
    // The result is compared with the golden text, not with the altered input: the writer returns
    // to UTF-8, CRLF, padded keys and a decimal point, and it drops comments and extra blank
    // lines.
    EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), text);
    // A byte-order mark is skipped.
    auto again = Read("\xEF\xBB\xBF" + text);
    EXPECT_EQ(ProjectFileText(WriteProjectLines(again.get())), text);
}

TEST_F(ProjectFile, NewProjectTextReadsIntoEmptyFolders)
{
    auto root = Read(ProjectFileText(NewProjectLines()));
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Text, GetLngText("New project"));
    EXPECT_EQ(root->Item(0)->Text, GetLngText("TEST FOLDER"));
    EXPECT_EQ(root->Item(1)->Text, GetLngText("EXTERNAL WALL"));
    EXPECT_EQ(root->Item(0)->Count(), 0);
    // The fixture names its language texts as @key@.
    std::string expected = Fixture("new.son");
    // Putting the texts in at run time keeps new.son independent of their wording. For "TEST
    // FOLDER" the token is "@TEST FOLDER@"; a token missing from the fixture makes replace throw.
    for (const char *key : {"New project", "TEST FOLDER", "EXTERNAL WALL"}) {
        const std::string token = std::string("@") + key + "@";
        expected.replace(expected.find(token), token.size(), GetLngText(key));
    }
    EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), expected);
    EXPECT_EQ(Log.Remarks.size(), 0u);
}

TEST_F(ProjectFile, FolderWithoutBlockIsInsertedOnlyWhereTheKindSaysSo)
{
    std::vector<std::string> lines = GoldenLines();
    auto at = std::find(lines.begin(), lines.end(), "  BEGIN FOLDER_TEST2");
    auto end = std::find(lines.begin(), lines.end(), "  END FOLDER_TEST2");
    // The end of the range is exclusive, so end + 1 is needed to take the END line out as well.
    lines.erase(at, end + 1);
    auto root = ReadProjectLines(lines, "p.son");
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Item(1)->Text, GetLngText("EXTERNAL WALL"));
    EXPECT_EQ(root->Item(1)->Data()->NodeType, NT_FOLDER_TEST2);
    // The inserted folder is not in the file, so the project counts as modified.
    EXPECT_GT(Log.Modified, 0);

    lines = GoldenLines();
    at = std::find(lines.begin(), lines.end(), "  BEGIN FOLDER_TEST");
    end = std::find(lines.begin(), lines.end(), "  END FOLDER_TEST");
    const int line = static_cast<int>(at - lines.begin()) + 1;
    lines.erase(at, end + 1);
    // The reader stops at the next block's BEGIN, two blank lines further.
    EXPECT_EQ(ReadError(lines), ReaderNote("p.son", line + 2, "READ_LineExpected", {"BEGIN FOLDER_TEST"}));
}

namespace {

// One change to the golden lines and what must come of it. Find has to match a whole line with its
// indentation, Replace may hold several lines joined by CRLF, and Error is compared as the
// complete text.
struct FaultCase {
    const char *Name;
    const char *Find;    // the line to change (first occurrence)
    const char *Replace; // nullptr: remove the line
    std::string Error;   // what the thrown text holds; "" when the read succeeds
    int Notes;           // reader notes (message + empty line each)
};

} // namespace

TEST_F(ProjectFile, RecoveryTable)
{
    const std::string elementFails = ReaderText("READ_ElementUnreadable", {"(V1) Wand S\xC3\xBC"
                                                                           "d",
                                                                           "p.son"});
    // The table is built inside the test because its texts come from the language file that SetUp
    // loads. It shows two outcomes for a bad value: some fields take their default and leave a
    // note, others stop the whole read, with the reason appended to the element's message. Bad
    // structure, such as a wrong BEGIN, END or NAME, stops the read.
    const FaultCase cases[] = {
        {"missing row: default and a note", "      T_INTTEXT = 12", nullptr, "", 1},
        {"bad decimal: default and a note", "      T_DEC = 2*1.25", "      T_DEC = 2*", "", 1},
        {"bad switch in a stopping kind", "      T_CHK = 0", "      T_CHK = 2",
         elementFails + "\r\n\r\n" + ReaderNote("p.son", 37, "READ_FieldNotASwitch", {GetLngText("Test: Check"), "2"}),
         1},
        {"bad switch in a defaulting kind", "      T_RADIO = 1", "      T_RADIO = x", "", 1},
        {"bad integer in a stopping kind", "      T_COMBO = -1", "      T_COMBO = 1.5",
         elementFails + "\r\n\r\n" +
             ReaderNote("p.son", 38, "READ_FieldNotAnInteger", {GetLngText("Test: Combo"), "1.5"}),
         1},
        {"unknown key before END: the last row defaults, END fails", "      T_TEXTS = x, x",
         "      T_TEXTS = x, x\r\n      T_NEW = 1", ReaderNote("p.son", 68, "READ_LineExpected", {"END ELEMENT_TEST"}),
         1},
        {"missing VERSION: a note", "  VERSION = 701", nullptr, "", 1},
        {"element FLAGS not an integer", "      FLAGS = 0", "      FLAGS = z",
         ReaderNote("p.son", 35, "READ_NotAnInteger", {"FLAGS", "z"}), 0},
        {"EXPND not 0 or 1", "    EXPND   = 1", "    EXPND   = 7",
         ReaderNote("p.son", 29, "READ_NotASwitch", {"EXPND", "7"}), 0},
        {"missing NAME", "      NAME = Kopie = Wand", nullptr, ReaderNote("p.son", 53, "READ_NameExpected"), 0},
        {"END without BEGIN", "    BEGIN ELEMENT_TEST2", "    END ELEMENT_TEST2",
         ReaderNote("p.son", 79, "READ_LineExpected", {"END FOLDER_TEST2"}), 0},
        {"unknown block", "  BEGIN FOLDER_TEST2", "  BEGIN FOLDER_OTHER",
         ReaderNote("p.son", 74, "READ_LineExpected", {"END PROJECT"}), 0},
        {"no END PROJECT", "END PROJECT", "", ReaderNote("p.son", 100, "READ_LineExpected", {"END PROJECT"}), 0},
        {"project row with a bad integer", "  LOGOPOS_L = 10", "  LOGOPOS_L = ten", "", 1},
    };
    for (const FaultCase &c : cases) {
        EventLog log;
        std::vector<std::string> lines = GoldenLines();
        // The first match decides which element is hit. The numbers in the expected messages
        // depend on it, so adding or removing lines in golden.son means adjusting them.
        auto it = std::find(lines.begin(), lines.end(), c.Find);
        ASSERT_NE(it, lines.end()) << c.Name;
        if (c.Replace) {
            std::vector<std::string> with = FileTextLines(c.Replace);
            // erase returns the place after the removed line, and inserting there puts the new
            // lines exactly where the old one stood. With two new lines, everything after them
            // moves down by one.
            it = lines.erase(it);
            lines.insert(it, with.begin(), with.end());
        } else {
            lines.erase(it);
        }
        // Only the address is compared. A tree read in an earlier case is already gone, as
        // ReadError does not keep it.
        TProjectData *before = CurrentProjectData;
        const std::string error = ReadError(lines);
        EXPECT_EQ(error, c.Error) << c.Name;
        if (!c.Error.empty()) {
            EXPECT_EQ(CurrentProjectData, before) << c.Name;
        }
        EXPECT_EQ(log.Remarks.size(), static_cast<size_t>(2 * c.Notes)) << c.Name;
    }
}

// Version 9999 lies above the program's own. The reader says so in one message box and then reads
// on, so both elements of the first folder must still be there.
TEST_F(ProjectFile, NewerVersionWarnsAndReads)
{
    std::vector<std::string> lines = GoldenLines();
    *std::find(lines.begin(), lines.end(), "  VERSION = 701") = "  VERSION = 9999";
    auto root = ReadProjectLines(lines, "p.son");
    ASSERT_EQ(Log.Boxes.Count(), 1);
    EXPECT_NE(Log.Boxes.Last().Text.find(GetLngTextLines("MSGBOX_NewerProjectVersion")), std::string::npos);
    EXPECT_EQ(root->Item(0)->Count(), 2);
}

TEST_F(ProjectFile, InsertFromLinesNumbersVariantsPerKind)
{
    auto root = Read(ProjectFileText(NewProjectLines()));
    TProjectNode *folder = root->Item(0);
    TTreeElement *tmpl = folder->Data()->Template.get();
    // The template writes its block at indent 0, in the form an element has in a file but without
    // the file's indentation. The same lines can be inserted repeatedly, since the number in the
    // name is worked out at each insertion.
    TLineList blockList;
    tmpl->WriteToList(blockList, 0);
    const std::vector<std::string> block = blockList.Strings();

    TProjectNode *a = tmpl->InsertFromLines("", folder, block);
    ASSERT_NE(a, nullptr) << (Log.Boxes.Count() ? Log.Boxes.Last().Text : "");
    const std::string name = GetLngText("Test element");
    EXPECT_EQ(a->Text, "(V1) " + name);
    EXPECT_EQ(a->Element()->GetName(), a->Text);
    TProjectNode *b = tmpl->InsertFromLines("", folder, block);
    EXPECT_EQ(b->Text, "(V2) " + name);

    // Duplicate: the element's own block.
    TestElement(root.get(), 0, 0)->T_MEMO = "x\r\ny";
    TLineList ownList;
    a->Element()->WriteToList(a, ownList, 0);
    const std::vector<std::string> own = ownList.Strings();
    TProjectNode *c = tmpl->InsertFromLines("Copy of ", folder, own);
    // The copied block carries "(V1)" in its name. That prefix is replaced by the next free
    // number, 3 after the two insertions above, and "Copy of " does not appear in the caption.
    EXPECT_EQ(c->Text, "(V3) " + name) << "the folder's next number in place of the copied one's";
    EXPECT_EQ(TestElement(root.get(), 0, 2)->T_MEMO, "x\r\ny");
    EXPECT_TRUE(c->Data()->IsElementNode);
    // Its template element is made when asked for, by its folder's kind.
    EXPECT_EQ(c->Data()->Template, nullptr);
    TTreeElement *insertTemplate = c->Data()->TemplateElement();
    ASSERT_NE(insertTemplate, nullptr);
    // A second request must give back the same object and not build another.
    EXPECT_EQ(c->Data()->TemplateElement(), insertTemplate);
    EXPECT_EQ(static_cast<TData_Test *>(insertTemplate)->ObjectName, "Insert");
    EXPECT_EQ(c->Count(), 1); // navigation node

    // This special prefix switches the numbering off: the name in the block is taken as it is,
    // even though the folder then holds two elements with the same name.
    TProjectNode *d = tmpl->InsertFromLines("no_name_merge", folder, own);
    EXPECT_EQ(d->Text, a->Text);

    // Another folder counts on its own.
    TProjectNode *folder2 = root->Item(1);
    TLineList block2List;
    folder2->Data()->Template->WriteToList(block2List, 0);
    const std::vector<std::string> block2 = block2List.Strings();
    TProjectNode *e = folder2->Data()->Template->InsertFromLines("", folder2, block2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text, "(V1) " + name);
    // The four nodes are a, b, c and d. The insertion into the second folder neither adds here nor
    // takes its number from here.
    EXPECT_EQ(folder->Count(), 4);
    EXPECT_EQ(Log.Boxes.Count(), 0);
}

TEST_F(ProjectFile, FailedInsertionLeavesNoNodeAndSaysWhy)
{
    auto root = Read(ProjectFileText(NewProjectLines()));
    TProjectNode *folder = root->Item(0);
    TTreeElement *tmpl = folder->Data()->Template.get();
    TLineList blockList;
    tmpl->WriteToList(blockList, 0);
    const std::vector<std::string> block = blockList.Strings();
    const std::vector<std::vector<std::string>> broken = {
        {block.begin(), block.end() - 2}, // no END
        {block.begin() + 2, block.end()}, // no BEGIN
        {},                               // nothing
    };
    // Each failure must show exactly one box and leave the folder empty, so a node made on the way
    // has to be removed again. The fresh log keeps the boxes of one case apart from the next.
    for (const auto &lines : broken) {
        EventLog log;
        EXPECT_EQ(tmpl->InsertFromLines("", folder, lines), nullptr);
        EXPECT_EQ(folder->Count(), 0);
        ASSERT_EQ(log.Boxes.Count(), 1);
        // rfind with start position 0 can only match at the beginning, so a result of 0 means
        // "starts with". The empty argument leaves just the fixed opening of the message.
        EXPECT_EQ(log.Boxes.Last().Text.rfind(ReaderText("READ_InsertFailed", {""}), 0), 0u);
    }
    // The block has two blanks of indent here, against six in golden.son. If the template's value
    // were no longer 1, nothing would be changed, the insertion would succeed and the check for
    // null would fail.
    std::vector<std::string> badSwitch = block;
    for (std::string &l : badSwitch)
        if (l == "  T_CHK = 1")
            l = "  T_CHK = 5";
    EventLog log;
    EXPECT_EQ(tmpl->InsertFromLines("", folder, badSwitch), nullptr);
    EXPECT_EQ(folder->Count(), 0);
    // The box names the element and the reason.
    const std::string text = log.Boxes.Last().Text;
    EXPECT_EQ(text.rfind(ReaderText("READ_InsertFailed", {""}), 0), 0u) << text;
    EXPECT_NE(text.find(GetLngText("Test element")), std::string::npos) << text;
    EXPECT_NE(text.find(ReaderText("READ_FieldNotASwitch", {GetLngText("Test: Check"), "5"})), std::string::npos)
        << text;
}

TEST_F(ProjectFile, SaveReplacesTheFileAndAFailedSaveKeepsIt)
{
    auto root = Read(Fixture("golden.son"));
    const std::string dir = TempFolder() + "save-test";
    // An earlier run that stopped at an ASSERT never reached the clean-up at the end, so its
    // folder is removed first. Otherwise the counts of directory entries below would be wrong.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    std::string error;
    ASSERT_TRUE(SaveProjectFile(root.get(), path, &error)) << error;
    std::string text;
    ReadWholeFile(path, text);
    EXPECT_EQ(text, Fixture("golden.son"));
    // A default-made directory_iterator is the end, so this counts entries. One entry means that
    // the save has left no temporary file beside p.son.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    // A target that is no file (a folder with content) stays as it is, and the message says what it is.
    const std::string blocked = dir + "/blocked.son";
    std::filesystem::create_directories(blocked);
    ASSERT_TRUE(WriteFileAtomic(blocked + "/inner", "keep"));
    EXPECT_FALSE(SaveProjectFile(root.get(), blocked, &error));
    EXPECT_EQ(error, FillIn(GetLngTextLines("MSGBOX_SavePathNotAFile"), {blocked, GetLngText("PathKind_Folder")}));
    ReadWholeFile(blocked + "/inner", text);
    EXPECT_EQ(text, "keep");
    // The two entries are p.son and the blocked folder; the refused save has added nothing of its
    // own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
}

// A failed save says why in the planner's language; the system's wording only follows
// in parentheses, and the path is named once.
TEST_F(ProjectFile, AFailedSaveSaysTheSystemsReasonInTheUsersLanguage)
{
    auto root = Read(Fixture("golden.son"));
    const std::string dir = TempFolder() + "save-errno-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/p.son";
    // Pairs a system error with the step at which it strikes and the text the user should get.
    // ENOSPC and EDQUOT share one text, and E2BIG takes the general one.
    const struct {
        FileWriteStep step;
        int error;
        const char *key;
    } cases[] = {
        {FileWriteStep::Create, ENAMETOOLONG, "SysErr_NameTooLong"},
        {FileWriteStep::Write, ENOSPC, "SysErr_DiskFull"},
        {FileWriteStep::Sync, EIO, "SysErr_InputOutput"},
        {FileWriteStep::Rename, EROFS, "SysErr_ReadOnlyDisk"},
        {FileWriteStep::Write, EDQUOT, "SysErr_DiskFull"},
        {FileWriteStep::Create, E2BIG, "SysErr_Other"},
    };
    for (int language : {1, 2, 3})
        for (const auto &c : cases) {
            LanguageIndex = language;
            // The hook is asked at each step of writing a file: a nonzero result makes that step
            // fail with this error number, and 0 lets it go on. So the save runs as usual up to
            // the chosen step.
            SetFileWriteHook([&](FileWriteStep step, size_t &) { return step == c.step ? c.error : 0; });
            std::string error;
            EXPECT_FALSE(SaveProjectFile(root.get(), path, &error));
            // The hook is global and refers to locals of this loop, so it has to go before the
            // next round and before any other file is written.
            SetFileWriteHook({});
            // A code that falls under the general text is also given by number, since the text
            // alone would not tell which error it was. On Linux E2BIG is 7, so "7" stands between
            // the text and the system's wording.
            const std::string number = c.error == E2BIG ? " " + std::to_string(c.error) : "";
            const std::string said = GetLngText(c.key) + number + " (" + std::strerror(c.error) + ")";
            EXPECT_EQ(error.rfind(GetLngText("MSGBOX_ProjectFileNotSaved"), 0), 0u) << error;
            EXPECT_TRUE(error.ends_with("\r\n\n" + said)) << "the reason, then the system's wording: " << error;
            EXPECT_EQ(error.find(path), error.rfind(path)) << "the path once: " << error;
            // No file was there before, so a failure at any step, the last rename included, must
            // leave none behind.
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    // The language index is global; later tests expect the first language.
    LanguageIndex = 1;
    std::filesystem::remove_all(dir);
}

TEST_F(ProjectFile, ReadFileNamesAMissingFile)
{
    try {
        ReadProjectFile("/nonexistent/x.son");
        FAIL();
    } catch (const EProjectRead &e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/x.son"), std::string::npos);
    }
}

TEST_F(ProjectFile, TruncatedAndGarbledInputNeverCrashes)
{
    const std::string golden = Fixture("golden.son");
    const std::vector<std::string> lines = GoldenLines();
    int failed = 0;
    // n is the number of lines kept. With 50 lines it would run from 0 to 49: the cut at 49 lacks
    // only the closing empty line and reads, and the other 49 cuts must fail.
    for (size_t n = 0; n < lines.size(); ++n) {
        EventLog log;
        failed += !ReadError({lines.begin(), lines.begin() + static_cast<long>(n)}).empty();
    }
    // Only the whole file (and the file without its closing empty line) reads.
    EXPECT_EQ(failed, static_cast<int>(lines.size()) - 1);

    // The fixed seed lets a failing round be repeated. Each of the 300 rounds makes one to eight
    // changes: overwrite a byte, erase up to 39 bytes, or copy up to 59 bytes from elsewhere in
    // the text.
    std::mt19937 rng(4711);
    for (int round = 0; round < 300; ++round) {
        EventLog log;
        std::string text = golden;
        for (int k = 1 + static_cast<int>(rng() % 8); k > 0; --k) {
            // The modulo needs a text that is not empty. Eight erasures take at most 8 * 39 = 312
            // bytes, far less than the golden text holds.
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0: text[at] = static_cast<char>(rng()); break;
            case 1: text.erase(at, rng() % 40); break;
            default: text.insert(at, text.substr(rng() % text.size(), rng() % 60));
            }
        }
        // A changed text may be refused or read, and both are fine. Only EProjectRead counts as a
        // refusal; an exception of another type leaves the loop and fails the test.
        try {
            auto root = Read(text);
            // Whatever was read writes and reads back as itself.
            const std::string written = ProjectFileText(WriteProjectLines(root.get()));
            auto again = Read(written);
            EXPECT_EQ(ProjectFileText(WriteProjectLines(again.get())), written);
        } catch (const EProjectRead &) {
        }
    }
}

TEST_F(ProjectFile, ReadingTheFileTextIsReadingItsLines)
{
    // The file path splits the text itself: the same tree, notes and errors as
    // the lines, for every line end, a mark, Windows-1252 and every cut.
    const std::string golden = Fixture("golden.son");
    std::vector<std::string> texts = {golden, "\xEF\xBB\xBF" + golden, "", "\r\n", "BEGIN PROJECT"};
    std::string cr, lf, legacy;
    for (char c : golden) {
        // The two copies differ only in line ends: one drops each LF and keeps CR alone, the other
        // drops each CR and keeps LF alone.
        if (c != '\n')
            cr += c;
        if (c != '\r')
            lf += c;
    }
    ASSERT_TRUE(TryUtf8ToLegacy(lf, legacy)); // Windows-1252 throughout
    texts.insert(texts.end(), {cr, lf, legacy});
    // Each cut stops just before an LF, so the text ends in a lone CR. The search goes on 40 bytes
    // later, which keeps the cuts at least that far apart.
    for (size_t cut = golden.find('\n'); cut != std::string::npos; cut = golden.find('\n', cut + 40))
        texts.push_back(golden.substr(0, cut));
    // Puts the written tree or the error, all notes and the modification count into one string, so
    // that a single comparison covers everything a read does. The log is local, so nothing from
    // the previous read gets in.
    auto outcome = [](auto read) {
        EventLog log;
        std::string out;
        try {
            auto root = read();
            out = ProjectFileText(WriteProjectLines(root.get()));
        } catch (const EProjectRead &e) {
            out = std::string("error: ") + e.what();
        }
        for (const std::string &r : log.Remarks)
            out += "\nnote: " + r;
        return out + "\nmodified: " + std::to_string(log.Modified);
    };
    for (const std::string &text : texts) {
        const std::string byLines = outcome([&] { return ReadProjectLines(FileTextLines(text), "p.son"); });
        EXPECT_EQ(outcome([&] { return ReadProjectText(text, "p.son"); }), byLines) << text.size();
    }
    // The comparisons above would also hold if both ways failed alike. This one makes sure that
    // the golden text really is read and written back.
    EXPECT_EQ(outcome([&] { return ReadProjectText(golden, "p.son"); }).rfind(golden, 0), 0u);
}

TEST_F(ProjectFile, OverlongLinesAreValuesLikeOthers)
{
    std::vector<std::string> lines = GoldenLines();
    // 1 << 20 is 1048576 characters, far above the length of an ordinary row but still within the
    // reader's bound for one line.
    const std::string longText(1 << 20, 'x');
    *std::find(lines.begin(), lines.end(), "      T_TEXT = plain") = "      T_TEXT = " + longText;
    *std::find(lines.begin(), lines.end(), "      T_DEC = 2.5") = "      T_DEC = " + std::string(100000, '7');
    auto root = ReadProjectLines(lines, "p.son");
    EXPECT_EQ(TestElement(root.get(), 0, 1)->T_TEXT, longText);
    EXPECT_EQ(TestElement(root.get(), 0, 1)->T_DEC, "2.5"); // too long for a number: default and a note
    // Two remarks are one note and the empty line after it. They belong to the T_DEC row, so the
    // long T_TEXT has raised none.
    EXPECT_EQ(Log.Remarks.size(), 2u);
}

TEST_F(ProjectFile, CalculateVisitsEveryElement)
{
    auto root = Read(Fixture("golden.son"));
    // One call on the root's element has to reach the elements of both folders, each exactly once;
    // a count of 2 would mean that some branch is walked twice.
    root->Element()->Calculate(root.get());
    EXPECT_EQ(TestElement(root.get(), 0, 0)->CalculateCount, 1);
    EXPECT_EQ(TestElement(root.get(), 0, 1)->CalculateCount, 1);
    EXPECT_EQ(TestElement(root.get(), 1, 0)->CalculateCount, 1);
    EXPECT_TRUE(TestElement(root.get(), 0, 0)->LastValid);
}

// A window the kind does not have opens nothing, without a word: a double click on a
// folder is the user's, not a developer's, moment.
TEST(TreeElement, BaseOperationsSayTheyAreNotImplemented)
{
    TMessageBoxScript boxes;
    TTreeElement e;
    e.Service();
    bool valid = true;
    std::vector<std::string> m;
    e.CheckData(valid, m);
    EXPECT_EQ(e.MakeDialog(nullptr, nullptr), nullptr);
    // Service and CheckData each show a box, and MakeDialog adds none, which is why the count is 2
    // after three calls.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].Text, "'Service' not implemented");
    EXPECT_EQ(boxes.Shown()[1].Text, "'CheckData' not implemented");
    EXPECT_EQ(e.HasDialog, 1);
    EXPECT_EQ(e.GetFlags(), 0u);

    TTreeElement f;
    f.SetFlags(FLAG_REPORT | FLAG_COMPARED);
    f.PageCode = 205;
    // The first argument is the target and the second the source. The two flags together make
    // 0x300, and the page code comes along with them.
    TTreeElement::CopyBaseFields(&e, &f);
    EXPECT_EQ(e.GetFlags(), 0x300u);
    EXPECT_EQ(e.PageCode, 205);

    TData_NaviNode navi(101);
    TLineList lines;
    navi.WriteToList(nullptr, lines, 2);
    // A navigation node writes no rows, so it does not appear in a project file. Reading makes it
    // anew under its element, which is why the golden file's elements have one child.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(navi.GetName(), "NaviNode");
    EXPECT_EQ(boxes.Count(), 2);
}

// The one-pass take of a plain key line agrees with skipping comments and splitting the
// line, or leaves the line to that general way.
TEST(ReaderLines, APlainKeyLineIsTakenAsTheGeneralWayTakesIt)
{
    struct TCase {
        const char *Key, *Line;
        bool Plain;
    };
    // Plain says whether the short way may take the line. It has to decline a key that is only
    // longer or shorter than the wanted one, a comment, a line without an equals sign, and keys
    // that the general way would split or skip, such as "K=EY" and "//".
    const TCase cases[] = {
        {"KEY", "  KEY = v", true},
        {"KEY", "KEY=v", true},
        {"KEY", "\tKEY\t=  v w\r\n", true},
        {"KEY", "  KEY = a = b", true},
        {"KEY", " KEY  =", true},
        {"KEY", "KEY = v\r", true},
        {"KEY", "KEYX = v", false},
        {"KEY", "KE = v", false},
        {"KEY", "  // KEY = v", false},
        {"KEY", "", false},
        {"KEY", "KEY", false},
        {"K=EY", "K=EY = v", false},
        {"KEY", "  KEY x = v", false},
        {"//", "// = v", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Line);
        // The line under test stands between two others, at index 1, so that a cursor which fails
        // to move or moves too far shows up.
        StartReading({"first", c.Line, "next = 1"}, "p.son");
        ProjectFileLineIndex = 1;
        std::string_view plain;
        const bool taken = TakePlainKeyLine(c.Key, plain);
        EXPECT_EQ(taken, c.Plain);
        if (!taken) {
            // A declined line must leave no trace: cursor and message line stay as they were,
            // because the general way starts from them.
            EXPECT_EQ(ProjectFileLineIndex, 1);
            EXPECT_EQ(ReaderMessageLine, 0);
            continue;
        }
        // Both results are saved first, since the general way works on the same globals. The
        // cursor then goes back to 1 for the second reading of the same line.
        const int cursor = ProjectFileLineIndex, messageLine = ReaderMessageLine;
        ProjectFileLineIndex = 1;
        SkipCommentLines();
        std::string_view key, value;
        ASSERT_TRUE(SplitKeyView(ProjectFileLines[ProjectFileLineIndex], key, value));
        EXPECT_EQ(key, c.Key);
        EXPECT_EQ(plain, value);
        // SkipCommentLines stops at index 1, so the short way must have left the cursor at 2, on
        // the next line. The message line is also 2, because messages count lines from 1.
        EXPECT_EQ(cursor, ProjectFileLineIndex + 1);
        EXPECT_EQ(messageLine, ProjectFileLineIndex + 1);
    }
    // The reader's lines and cursor are global; an empty start keeps the last case from reaching
    // into other tests.
    StartReading({}, "");
}

TEST_F(ProjectFile, ProjectNameOfFileTakesTheProjectBlocksNameFromTheHead)
{
    const std::string golden = Fixture("golden.son");
    const std::string dir = TempFolder() + "name-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A UTF-8 "ü" that the 4096-byte head would cut in two.
    std::string straddling = "BEGIN PROJECT\r\n  NAME = B\xC3\xBCrohaus\r\n  COMM1 = ";
    // The padding brings the text to 4095 bytes. C3 then becomes the last byte of the head, at
    // offset 4095, and BC falls just outside. The half character must not make the head count as
    // Windows-1252, or the name would come out with two wrong characters in place of the "ü".
    straddling += std::string(4095 - straddling.size(), 'x') + "\xC3\xBC\r\nEND PROJECT\r\n";
    // One blank after the equals sign belongs to the separator, so a second one is part of the
    // name. The name counts only as the first row of a PROJECT block: after an EXPND row, or in a
    // FOLDER block, the answer is empty.
    const struct {
        const char *File;
        std::string Text;
        std::string Name;
    } cases[] = {
        {"golden.son", golden, Read(golden)->Text},
        {"bom.son", "\xEF\xBB\xBF\r\n// remark\r\nBEGIN PROJECT\r\n  NAME =  two blanks\r\n", " two blanks"},
        {"legacy.son", "BEGIN PROJECT\n  NAME = B\xFCro\n  EXPND = 1\n", "B\xC3\xBCro"},
        {"straddling.son", straddling, "B\xC3\xBCrohaus"},
        {"folder.son", "BEGIN FOLDER_TEST\r\n  NAME = Testelemente\r\n", ""},
        {"late-name.son", "BEGIN PROJECT\r\n  EXPND = 1\r\n  NAME = x\r\n", ""},
        {"empty.son", "", ""},
    };
    for (const auto &c : cases) {
        const std::string path = dir + "/" + c.File;
        ASSERT_TRUE(WriteFileAtomic(path, c.Text)) << c.File;
        EXPECT_EQ(ProjectNameOfFile(path), c.Name) << c.File;
    }
    // A missing file and a folder both give an empty name and throw nothing, so a caller can ask
    // about any path.
    EXPECT_EQ(ProjectNameOfFile(dir + "/missing.son"), "");
    EXPECT_EQ(ProjectNameOfFile(dir), "");
    std::filesystem::remove_all(dir);
}

namespace {

// The reader with the program's language texts, so that its messages can be read.
class ProjectFileTexts : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        // Set outright, because the index is global and the expected texts are fetched in the
        // current language.
        LanguageIndex = 1;
    }
    // The outcome of reading bytes as a file: the tree's text, or the error.
    std::string Outcome(const std::string &bytes, EventLog &log, std::string *error)
    {
        // The error string is written only when the read is refused, so the caller must pass an
        // empty one for each case. A refused read returns an empty text, which no successful read
        // of these cases does.
        try {
            auto root = ReadProjectText(bytes, "p.son");
            return ProjectFileText(WriteProjectLines(root.get()));
        } catch (const EProjectRead &e) {
            *error = e.what();
        }
        (void)log;
        return "";
    }
};

// Widens each byte to two: "A" becomes 00 41 big-endian or 41 00 little-endian. Applied twice
// big-endian it gives 00 00 00 41, which is UTF-32. The strings are built from character lists
// because a literal would end at the zero byte.
std::string Utf16(const std::string &ascii, bool bigEndian)
{
    std::string out;
    for (char c : ascii)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

} // namespace

TEST_F(ProjectFileTexts, EncodingsOpenAsWhatTheyAreOrSayWhatTheyAre)
{
    const std::string golden = Fixture("golden.son");
    // "Zürich" is on line 15, "Wand Süd" on line 33.
    std::string oneBadByte = golden, legacy, twoBad = golden;
    // 92 is a continuation byte with no lead byte before it. The rest of the text stays valid
    // UTF-8, so the file must not be taken for Windows-1252 as a whole.
    oneBadByte.insert(oneBadByte.find("Wand S"), "\x92");
    twoBad.insert(twoBad.find("Z\xC3\xBC"), "\xFF");
    // C3 announces a second byte, but "(" cannot be one. Only the C3 may be replaced; the bracket
    // has to survive, as the expected text below shows.
    twoBad.insert(twoBad.find("Wand S"), "\xC3(");
    ASSERT_TRUE(TryUtf8ToLegacy(golden, legacy));
    // The UTF-8 form of U+FFFD, the replacement character, which takes the place of each
    // unreadable byte.
    const std::string replaced = "\xEF\xBF\xBD";
    std::string goldenWithOne = golden, goldenWithTwo = golden;
    goldenWithOne.insert(goldenWithOne.find("Wand S"), replaced);
    goldenWithTwo.insert(goldenWithTwo.find("Z\xC3\xBC"), replaced);
    goldenWithTwo.insert(goldenWithTwo.find("Wand S"), replaced + "(");
    const std::string wide = FillIn(GetLngTextLines("MSGBOX_ProjectFileWideText"), {"p.son"});
    const struct {
        const char *name;
        std::string bytes;
        std::string reads; // the text the project writes; "" when refused
        std::string note;  // the start of the note about the bytes, or ""
        std::string error; // the start of the refusal, or ""
    } cases[] = {
        {"UTF-8", golden, golden, "", ""},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + golden, golden, "", ""},
        {"UTF-8 with a doubled mark", "\xEF\xBB\xBF\xEF\xBB\xBF" + golden, golden, "", ""},
        {"UTF-8 with one stray byte", oneBadByte, goldenWithOne,
         FillIn(GetLngTextLines("MSGBOX_ProjectFileBadBytes"), {"p.son", "33"}), ""},
        {"UTF-8 with stray bytes on two lines", twoBad, goldenWithTwo,
         FillIn(GetLngTextLines("MSGBOX_ProjectFileBadBytes"), {"p.son", "15, 33"}), ""},
        {"Windows-1252 throughout", legacy, golden, "", ""},
        {"UTF-16 LE with a mark", "\xFF\xFE" + Utf16(golden, false), "", "", wide},
        {"UTF-16 BE with a mark", "\xFE\xFF" + Utf16(golden, true), "", "", wide},
        {"UTF-16 LE without a mark", Utf16(golden, false), "", "", wide},
        {"UTF-32 BE with a mark", std::string("\0\0\xFE\xFF", 4) + Utf16(Utf16(golden, true), true), "", "", wide},
        // A mark that a program read as Windows-1252 and wrote again as three characters.
        {"UTF-8 mark turned into text", "\xC3\xAF\xC2\xBB\xC2\xBF" + golden, "", "",
         FillIn(GetLngTextLines("READ_ConvertedByteOrderMark"), {"p.son"})},
        {"no project at all", "Einkaufsliste\r\nBrot\r\n", "", "",
         FillIn(GetLngTextLines("READ_NotAProject"), {"p.son"})},
    };
    for (const auto &c : cases) {
        EventLog log;
        std::string error;
        const std::string written = Outcome(c.bytes, log, &error);
        EXPECT_EQ(written, c.reads) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (c.note.empty()) {
            // gtest evaluates what is streamed into a check only when the check fails, so front()
            // is not called on an empty list.
            EXPECT_TRUE(log.Remarks.empty()) << c.name << ": " << log.Remarks.front();
            // A file that is Windows-1252 throughout is converted without a note and does not
            // count as modified. Only replaced bytes do that, since there the content itself has
            // changed.
            EXPECT_EQ(log.Modified, 0) << c.name;
        } else {
            ASSERT_FALSE(log.Remarks.empty()) << c.name;
            EXPECT_EQ(log.Remarks.front(), c.note) << c.name;
            EXPECT_GT(log.Modified, 0) << c.name << ": the next save changes the file";
        }
    }
}

TEST_F(ProjectFileTexts, AFileBeyondABoundIsRefusedBeforeItIsBuilt)
{
    const std::string golden = Fixture("golden.son");
    const std::string head = golden.substr(0, golden.find("  BEGIN FOLDER_TEST"));
    std::string manyBlocks = head, manyLines = head, longLine = golden;
    // The loop includes the bound itself, so it adds one block more than allowed: 25001 for a
    // bound of 25000. The blocks have no END, yet the refusal must name their number, as the count
    // comes before the structure is looked at.
    for (size_t i = 0; i <= kMaxProjectBlocks; ++i)
        manyBlocks += "    BEGIN ELEMENT_TEST\r\n";
    manyLines += std::string(kMaxProjectLines, '\n');
    // The inserted bytes alone reach the bound, and the indent, key and old value of the row push
    // the line beyond it.
    longLine.insert(longLine.find("plain"), std::string(kMaxProjectLineBytes, 'x'));
    const struct {
        const char *name;
        std::string bytes;
        std::string says; // what the refusal names
    } cases[] = {
        // The refusal names the bound, not the count it stopped at.
        {"too many elements", manyBlocks, FillIn(GetLngText("MSGBOX_ProjectTooManyBlocks"), {"25000"})},
        {"too many lines", manyLines, FillIn(GetLngText("MSGBOX_ProjectTooManyLines"), {"30000000"})},
        {"a line too long", longLine, FillIn(GetLngText("MSGBOX_ProjectLineTooLong"), {"63", "1024"})},
    };
    for (const auto &c : cases) {
        EventLog log;
        TProjectData *before = CurrentProjectData;
        try {
            ReadProjectText(c.bytes, "p.son");
            ADD_FAILURE() << c.name << ": read";
        } catch (const EProjectRead &e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.says), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(ProjectBoundsText()), std::string::npos) << c.name << ": the bounds are stated";
            EXPECT_NE(text.find("512 MB"), std::string::npos) << c.name;
        }
        // Neither the global nor the notes may show that a read was tried: the refusal comes
        // before any part of a tree is built.
        EXPECT_EQ(CurrentProjectData, before) << c.name;
        EXPECT_TRUE(log.Remarks.empty()) << c.name;
    }
    // At the bounds a file reads.
    std::string atBound = golden;
    // The 30 bytes leave room for what the line already holds. A row like "      T_TEXT = plain"
    // has 20 bytes, which brings the line to 10 below the bound.
    atBound.insert(atBound.find("plain"), std::string(kMaxProjectLineBytes - 30, 'x'));
    EventLog log;
    EXPECT_NO_THROW(ReadProjectText(atBound, "p.son"));

    // A file too large is refused by its size, before it is read.
    const std::string dir = MakeTestFolder("bounds");
    const std::string big = dir + "/big.son";
    ASSERT_TRUE(WriteFileAtomic(big, golden));
    // truncate extends the file with zero bytes to one byte above the bound, so the test need not
    // write that much data. The message rounds up: 512 MB and one byte are given as 513 MB.
    ASSERT_EQ(::truncate(big.c_str(), kMaxProjectFileBytes + 1), 0);
    try {
        ReadProjectFile(big);
        ADD_FAILURE() << "read";
    } catch (const EProjectRead &e) {
        EXPECT_NE(std::string(e.what()).find(FillIn(GetLngTextLines("MSGBOX_ProjectFileTooLarge"), {big, "513 MB"})),
                  std::string::npos)
            << e.what();
    }
    RemoveTestFolder(dir);
}

// A project the tree lets grow to the element bound reads; one block more is refused.
// A save whose file would lie beyond a bound writes nothing and says why.
TEST_F(ProjectFile, TheProgramsBoundIsTheReadersBound)
{
    const std::string golden = Fixture("golden.son");
    // The line end is part of the search text, so that the blocks of ELEMENT_TEST2 do not match.
    const size_t at = golden.find("    BEGIN ELEMENT_TEST\r\n");
    const size_t end = golden.find("END ELEMENT_TEST\r\n", at) + std::string("END ELEMENT_TEST\r\n").size();
    const std::string block = golden.substr(at, end - at);
    size_t blocks = 0;
    // Project, folders and elements each open with BEGIN, and all of them count towards the bound.
    // If the golden text had 6 such blocks, 24994 copies would fill it up to 25000.
    for (size_t p = golden.find("BEGIN "); p != std::string::npos; p = golden.find("BEGIN ", p + 1))
        ++blocks;
    std::string full = golden.substr(0, at);
    for (size_t i = blocks; i < kMaxProjectBlocks; ++i)
        full += block;
    full += golden.substr(at);
    const auto root = ReadProjectText(full, "p.son");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ProjectBlockCount(*root), kMaxProjectBlocks);
    // An empty answer means within the bounds. The text checked is the one the program writes
    // itself, so a project at the limit can be saved and opened again.
    EXPECT_EQ(BeyondProjectBounds(WriteProjectText(root.get())), "");
    EXPECT_EQ(BeyondProjectBounds(full.substr(0, at) + block + full.substr(at)),
              FillIn(GetLngText("MSGBOX_ProjectTooManyBlocks"), {std::to_string(kMaxProjectBlocks)}));

    auto small = Read(golden);
    const std::string dir = MakeTestFolder("save-bound");
    const std::string path = dir + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    // The value alone is as long as a line may be, so with its indent and key the written row is
    // too long. The tree accepts such a value; only the save finds out.
    TestElement(small.get(), 0, 1)->T_TEXT = std::string(kMaxProjectLineBytes, 'x');
    std::string error, text;
    EXPECT_FALSE(SaveProjectFile(small.get(), path, &error));
    // Only the first 30 characters are compared, because the reason, left empty here, makes the
    // full texts differ.
    EXPECT_EQ(error.find(FillIn(GetLngTextLines("MSGBOX_ProjectTooLargeToSave"), {path, ""}).substr(0, 30)), 0u)
        << error;
    EXPECT_NE(error.find(ProjectBoundsText()), std::string::npos) << error;
    ReadWholeFile(path, text);
    EXPECT_EQ(text, "old");
    RemoveTestFolder(dir);
}

TEST_F(ProjectFile, ALongReadReportsItsProgressAndCancelLeavesNothing)
{
    const std::string golden = Fixture("golden.son");
    std::vector<size_t> seen;
    size_t total = 0;
    // The callback gets the lines done and the lines in all, and its result decides whether
    // reading goes on: true continues, false cancels.
    auto root = ReadProjectText(golden, "p.son", [&](size_t done, size_t lines) {
        seen.push_back(done);
        total = lines;
        return true;
    });
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(seen.size(), 3u); // once before each element
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(total, GoldenLines().size());
    TProjectData *before = CurrentProjectData;
    int calls = 0;
    try {
        // The first call gives 1 < 2 and goes on, the second gives 2 < 2 and cancels. The count of
        // 2 afterwards proves that the callback is not asked again.
        ReadProjectText(golden, "p.son", [&](size_t, size_t) { return ++calls < 2; });
        ADD_FAILURE() << "read";
    } catch (const EProjectRead &e) {
        EXPECT_EQ(e.Kind, TReadErrorKind::Cancelled);
    }
    EXPECT_EQ(calls, 2);
    // The global still belongs to the first tree, which root keeps alive; the cancelled read has
    // not touched it.
    EXPECT_EQ(CurrentProjectData, before);
}

TEST_F(ProjectFile, AnElementKeepsWhatReadingItNotedAndAnUnreadableValueBarsItsCalculation)
{
    std::vector<std::string> lines = GoldenLines();
    *std::find(lines.begin(), lines.end(), "      T_DEC = 2.5") = "      T_DEC = abc";
    lines.erase(std::find(lines.begin(), lines.end(), "      T_INTTEXT = 6"));
    auto root = ReadProjectLines(lines, "p.son");
    TTreeElement *first = root->Item(0)->Item(0)->Element(), *second = root->Item(0)->Item(1)->Element();
    // Notes belong to the element whose row raised them, so the faults in the second element must
    // not show up here.
    EXPECT_TRUE(first->ReadNotes.empty());
    EXPECT_FALSE(first->ReadFault);
    // One entry for each faulty row, in the order of the rows. The empty lines that the log counts
    // between notes are not kept with the element.
    ASSERT_EQ(second->ReadNotes.size(), 2u);
    // The fields by the names the planner knows, not by their keys in the file.
    EXPECT_NE(second->ReadNotes[0].find(ReaderText("READ_FieldMissing", {GetLngText("Test: Integer")})),
              std::string::npos)
        << second->ReadNotes[0];
    EXPECT_NE(second->ReadNotes[1].find(ReaderText("READ_FieldNotANumber", {GetLngText("Test: Decimal"), "abc"})),
              std::string::npos)
        << second->ReadNotes[1];
    EXPECT_EQ(second->ReadNotes[1].find("T_DEC"), std::string::npos) << second->ReadNotes[1];
    // The missing integer alone would not set this, as the second half shows; the unreadable "abc"
    // does, because a value the user entered has been lost.
    EXPECT_TRUE(second->ReadFault);
    // A missing row alone (a file of an older version) bars nothing.
    lines = GoldenLines();
    lines.erase(std::find(lines.begin(), lines.end(), "      T_INTTEXT = 6"));
    // The new tree is read before the old one is released. After this line first and second point
    // into the old tree and must not be used, so the checks below go through root again.
    root = ReadProjectLines(lines, "p.son");
    EXPECT_EQ(root->Item(0)->Item(1)->Element()->ReadNotes.size(), 1u);
    EXPECT_FALSE(root->Item(0)->Item(1)->Element()->ReadFault);
}

// New and Duplicate name an element with the next variant number of its folder, in
// place of the prefixes its name already carries.
TEST(VariantNames, NextNumberOfTheFolderInPlaceOfOldPrefixes)
{
    // The new number is one above the highest in the folder, and all leading prefixes of the name
    // are dropped: next to "(V17) (V4) (V1) x" and "(V4) y" the result is "(V18) x". A prefix
    // needs digits and a blank after the bracket, so "(V2)Haus" does not count and "(Vx)" stays
    // part of the name.
    const struct {
        std::vector<std::string> Folder;
        const char *Name, *Expected;
    } cases[] = {
        {{}, "Wand", "(V1) Wand"},
        {{"(V1) Wand", "(V2) Wand"}, "Wand", "(V3) Wand"},
        {{"(V1) Reihenhaus Nord", "(V2) a", "(V3) b", "(V4) c"}, "(V1) (V1) Reihenhaus Nord", "(V5) Reihenhaus Nord"},
        {{"(V17) (V4) (V1) x", "(V4) y"}, "(V17) (V4) (V1) x", "(V18) x"},
        {{"Ohne Nummer", "(V2)Haus", "(Vx) Haus"}, "(Vx) Haus", "(V1) (Vx) Haus"},
        {{"(V3) a"}, "(V) Haus", "(V4) (V) Haus"},
    };
    for (const auto &c : cases) {
        TProjectNode folder("f");
        for (const std::string &caption : c.Folder)
            folder.AddChild(caption);
        EXPECT_EQ(VariantName(folder, c.Name), c.Expected) << c.Name;
    }
}

// The folder keeps its highest number as elements come; a rename and a removal count again.
TEST(VariantNames, FollowRenamesAndRemovals)
{
    TProjectNode folder("f");
    folder.AddChild("(V1) a");
    TProjectNode *b = folder.AddChild("(V7) b");
    EXPECT_EQ(VariantName(folder, "x"), "(V8) x");
    // The node with the highest number has lost it, so the folder must fall back to 1 from "(V1)
    // a" and offer 2. A maximum that only ever grows would still offer 8.
    b->Rename("b");
    EXPECT_EQ(VariantName(folder, "x"), "(V2) x");
    b->Rename("(V20) b");
    EXPECT_EQ(VariantName(folder, "x"), "(V21) x");
    folder.AddChild("(V30) c");
    EXPECT_EQ(VariantName(folder, "x"), "(V31) x");
    // The children are a, b and c, so index 2 is "(V30) c". It goes first because removing b would
    // move it to index 1. With b gone as well only "(V1) a" is left, and the number 2 is given out
    // again.
    folder.DeleteChild(folder.Item(2));
    folder.DeleteChild(b);
    EXPECT_EQ(VariantName(folder, "x"), "(V2) x");
}

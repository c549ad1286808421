/*
 * Tests the external wall's data without its editor: the row table, the check, the conversion to
 * numbers, the calculation and the project file format. Many tests fill a wall with MasonryWall,
 * which passes the check, change one thing and look at the messages, numbers or results. Row and
 * element texts are the input; Calculate checks them, converts them into NumData and calculates,
 * but keeps the old results when the check refuses. The file tests write lines, damage some and
 * read them back, while an EventLog collects the remarks. Settings such as CalcNorm and
 * LanguageIndex are global, so a test that changes one puts it back.
 */
#include "SrcFX/AW/AW_Data.h"
#include "ReaderMessages.h"
#include "SrcBA/FormUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "../../SrcBA/ProjectEventLog.h"
#include "../Shared/AllFolderKinds.h"
#include "SameDataItems.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Folder.h"
#include "calc/AcousticSums.h"
#include "platform/base/Files.h"

namespace {

// at() also catches the -1 that RowOf gives for an unknown key: converted to size_t it is far
// beyond the table, and the call throws.
const TDataItem &Row(const TData_AW &e, int index) { return e.DataItems.at(static_cast<size_t>(index)); }

// Finds the nth row of a key, counted from 0, or -1. The count goes down only on a matching key
// because && stops before it otherwise: for AW_C with nth = 1 the search passes row 42 and ends at
// row 84.
int RowOf(const TData_AW &e, const std::string &key, int nth = 0)
{
    for (const TDataItem &r : e.DataItems)
        if (r.Key == key && nth-- == 0)
            return r.Index();
    return -1;
}

// A wall of one 0.175 m layer with a window, a roller-shutter box and a ventilator.
void MasonryWall(TData_AW &e)
{
    // Defaults come first, so that the rows not set below hold values that pass the check. This
    // also wipes what the element held before.
    TDataIO::SetDefaults(e.DataItems);
    e.Text(AWRow::NAME) = "Wall, north";
    e.Text(RowOf(e, "AW_L1_D")) = "0.175";
    e.Text(RowOf(e, "AW_L1_R")) = "2000";
    e.Text(RowOf(e, "AW_WALLTYP")) = "0";
    e.Text(RowOf(e, "AW_AREA")) = "10.4";
    e.Text(RowOf(e, "RESULT_La")) = "65";
    e.Int(RowOf(e, "RESULT_TROOM")) = 1;
    // The comma in the name and the empty Ctr are needed elsewhere: the round trip looks for the
    // escaped comma, and the check refuses the missing Ctr under Rw + Ctr.
    e.AreaElements.push_back({"Window 1,2", "1.2", "1.5", "0.5", "0.9", "35", "-1", "", "255", "0.5", "0"});
    // This element has no C but a Ctr, the reverse of the window, so each of the two spectrum
    // modes finds exactly one element without its term.
    e.LineElements.push_back({"Roller-shutter box", "1.5", "0.5", "2.1", "1.0", "50", "", "-3", "8421504", "0"});
    e.PointElements.push_back({"Ventilator", "2.0", "2.0", "2", "55", "0", "-2", "0", "0"});
}

// Rows are addressed by number in many places, and some keys occur twice, so a row added or moved
// in the table has to show up here first.
TEST(AW_Data, TableShapeAndTheRowsThatShareAKey)
{
    TData_AW e;
    // The 543 entries include the end marker. The counts per type below skip it and add up to 542.
    ASSERT_EQ(e.DataItems.size(), 543u);
    EXPECT_TRUE(e.DataItems.back().IsEnd());
    std::map<int, int> perType;
    for (const TDataItem &r : e.DataItems)
        if (!r.IsEnd())
            ++perType[r.Type];
    EXPECT_EQ(perType, (std::map<int, int>{{1, 114}, {2, 14}, {3, 2}, {4, 5}, {5, 46}, {6, 237}, {7, 123}, {8, 1}}));
    EXPECT_EQ(RowOf(e, "AW_C", 0), 42);
    EXPECT_EQ(RowOf(e, "AW_C", 1), 84);
    // AW_CTR and AW_Ctr differ only in case but are two keys, the first next to row 42 and the
    // second next to row 84.
    EXPECT_EQ(RowOf(e, "AW_CTR"), 43);
    EXPECT_EQ(RowOf(e, "AW_Ctr"), 85);
    // Each flank takes 99 rows in the same order, so a row of flank 1 plus 99 * i is its
    // counterpart. For flank 3 the first C is row 100 + 198 = 298 and the second is row 357.
    for (int i = 0; i < 4; ++i) {
        const std::string key = "F" + std::to_string(i + 1) + "_C";
        EXPECT_EQ(RowOf(e, key, 0), 100 + 99 * i);
        EXPECT_EQ(RowOf(e, key, 1), 159 + 99 * i);
        EXPECT_EQ(Row(e, 88 + 99 * i).Key, "F" + std::to_string(i + 1) + "_CHK");
    }
    EXPECT_EQ(Row(e, 541).Key, "VSf4_TEX_ZOOM");
    EXPECT_EQ(Row(e, 484).Key, "CHK_VHM");
    // The cells in which flanks 2 and 4 differ from flank 1.
    EXPECT_EQ(Row(e, 220).Default(), "10");
    // Row 121 is the flank 1 counterpart of row 220, since 121 + 99 = 220, and the two have
    // different defaults.
    EXPECT_EQ(Row(e, 121).Default(), "0");
    EXPECT_EQ(Row(e, 249).Default(), "9.0");
    EXPECT_EQ(Row(e, 348).Default(), "7.5");
    EXPECT_EQ(Row(e, 451).Default(), "3.0");
    // Rows 279 and 378 are 99 apart, the same field of flanks 2 and 3, yet their upper bounds
    // differ.
    EXPECT_EQ(Row(e, 279).Max(), "999.9");
    EXPECT_EQ(Row(e, 378).Max(), "9999.9");
    // Masking leaves the rows' other flags out of the comparison. The first AW_C may stay empty,
    // while the row before it may not.
    EXPECT_EQ(Row(e, 42).Flags() & DIF_EMPTY_ALLOWED, DIF_EMPTY_ALLOWED);
    EXPECT_EQ(Row(e, 41).Flags() & DIF_EMPTY_ALLOWED, 0);
}

TEST(AW_Data, EveryDescriptionAndTextDefaultHasItsTextsInEachLanguage)
{
    // Must succeed before any text is looked at, since the descriptions and defaults below are
    // taken from this table.
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int oldLanguage = LanguageIndex;
    for (int language = 1; language <= 3; ++language) {
        LanguageIndex = language;
        // Made anew for each language, because the rows take their texts when the element is built
        // and do not follow a later change of LanguageIndex.
        TData_AW e;
        for (const TDataItem &r : e.DataItems) {
            if (r.IsEnd())
                continue;
            // rfind with position 0 looks only at the start of the text. A leading '#' is taken as
            // the mark of a text the language table did not give.
            EXPECT_NE(r.Description().rfind('#', 0), 0u) << r.Key << " in language " << language;
            EXPECT_NE(r.Default().rfind('#', 0), 0u) << r.Key << " in language " << language;
        }
    }
    LanguageIndex = oldLanguage;
}

TEST(AW_Data, ANewWallPassesItsOwnRangeCheck)
{
    TData_AW e;
    TDataIO::SetDefaults(e.DataItems);
    bool valid = true;
    std::vector<std::string> messages;
    e.CheckData(valid, messages);
    EXPECT_TRUE(valid);
    // front() is evaluated only when the assertion fails, and then the list is not empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(AW_Data, ConversionOfRowsAndSubElements)
{
    TData_AW e;
    MasonryWall(e);
    e.Text(RowOf(e, "AW_L2_D")) = "0.01*2"; // rows accept expressions
    // The second element has a C of blanks and a Ctr of 0, to tell a term that is missing from one
    // that is really 0.
    e.AreaElements.push_back({"b", "1", "1", "0", "0", "40", "  ", "0", "0", "1.0", "0"});
    e.UpdateNumData();
    const TNumericData_AW &n = e.NumData;
    // An empty row becomes a marker and not 0, because 0 would be a valid term. The element fields
    // have a marker of their own, AW_EmptyTerm.
    EXPECT_EQ(n.Wall.AW_C_LW, EmptyDecimalValue); // empty row 42
    EXPECT_EQ(n.Wall.AW_C, -1.6L);
    // The product of two decimals need not be exactly the long double nearest to 0.02, hence the
    // tolerance.
    EXPECT_NEAR(static_cast<double>(n.Wall.Layers.L2_D), 0.02, 1e-12);
    EXPECT_EQ(n.Wall.Layers.WALLTYP, 0);
    // Flank[1] is flank 2. Its 10 and 9.0 are the defaults by which its rows 220 and 249 differ
    // from flank 1.
    EXPECT_EQ(n.Flank[1].F.VS_Typ, 10);
    EXPECT_NEAR(static_cast<double>(n.Flank[1].F.AREA), 9.0, 1e-12);
    ASSERT_EQ(n.Wall.AreaElements.size(), 2u);
    EXPECT_EQ(n.Wall.AreaElements[0].Ctr, AW_EmptyTerm);
    EXPECT_EQ(n.Wall.AreaElements[1].C, AW_EmptyTerm); // blanks only
    EXPECT_EQ(n.Wall.AreaElements[1].Ctr, 0);
    EXPECT_EQ(n.Wall.AreaElements[0].Color, 255);
    ASSERT_EQ(n.Wall.PointElements.size(), 1u);
    EXPECT_EQ(n.Wall.PointElements[0].Count, 2);
    EXPECT_EQ(n.Wall.LineElements[0].C, AW_EmptyTerm);
    // A text that does not convert ends nothing: the number is 0, the check reports it.
    e.AreaElements[1].H = "abc";
    e.UpdateNumData();
    // The unreadable H becomes 0, and the conversion still goes on to the point elements that
    // follow.
    EXPECT_EQ(e.NumData.Wall.AreaElements[1].H, 0);
    EXPECT_EQ(e.NumData.Wall.PointElements.size(), 1u);
}

// Tables copied from the per-language prototype are the row-by-row build, bound to
// the element's own texts and twin, also after a copy and a change of language.
TEST(AW_Data, PrototypeTableEqualsTheRowByRowBuild)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int oldLanguage = LanguageIndex;
    // Builds the rows of this element one by one into a separate table and compares it with the
    // table the element got when it was made.
    auto expectSameTable = [](TData_AW &e) {
        TDataItems rows;
        e.BuildDataItemRows(rows);
        ExpectSameDataItems(e.DataItems, rows);
    };
    LanguageIndex = 1;
    TData_AW first;
    // A copy has to be bound to its own texts as well, so it is put through the same comparison.
    TData_AW second(first);
    expectSameTable(first);
    expectSameTable(second);
    LanguageIndex = 3;
    TData_AW french;
    expectSameTable(french);
    // Shows that the two languages really differ in a default. Were they equal, a French element
    // given the table of language 1 would not be noticed here.
    EXPECT_NE(french.DataItems[0].Default(), first.DataItems[0].Default());
    LanguageIndex = oldLanguage;
}

TEST(AW_Data, CopyPointsItsRowsAtItsOwnTexts)
{
    TData_AW a;
    MasonryWall(a);
    // A row refers to a text inside its element. If the copy took over those references, writing
    // to b would show in a's rows or not show in b's.
    TData_AW b(a);
    b.Text(AWRow::NAME) = "copy";
    EXPECT_EQ(TDataIO::ValueToText(Row(b, AWRow::NAME)), "copy");
    EXPECT_EQ(TDataIO::ValueToText(Row(a, AWRow::NAME)), "Wall, north");
    TData_AW c;
    // Assignment to an element that already exists is another path than the copy constructor
    // above, and it has to bind the rows again too.
    c = b;
    c.Text(AWRow::NAME) = "third";
    EXPECT_EQ(TDataIO::ValueToText(Row(b, AWRow::NAME)), "copy");
    EXPECT_EQ(c.AreaElements.size(), 1u);
}

// One change to a wall that is otherwise valid, and a piece of the message it must bring. The
// changes are plain function pointers, so their lambdas cannot capture anything.
struct CheckCase {
    const char *what;
    void (*apply)(TData_AW &);
    const char *expectedPiece; // "" when the data pass
};

TEST(AW_Data, CheckOfAreaLineAndPointElements)
{
    const CheckCase cases[] = {
        {"valid", [](TData_AW &) {}, ""},
        {"third area too high",
         [](TData_AW &e) {
             // Two more copies of the window make three elements. Messages count from 1, so the
             // bad height at index 2 is reported as "3 : H".
             e.AreaElements.push_back(e.AreaElements[0]);
             e.AreaElements.push_back(e.AreaElements[0]);
             e.AreaElements[2].H = "60";
         },
         "3 : H"},
        {"count 0", [](TData_AW &e) { e.PointElements[0].Count = "0"; }, "1 : Count"},
        {"blank C passes", [](TData_AW &e) { e.AreaElements[0].C = "  "; }, ""},
        {"letters in C", [](TData_AW &e) { e.AreaElements[0].C = "abc"; }, "1 : C"},
        {"position 4", [](TData_AW &e) { e.LineElements[0].Pos = "4"; }, "1 : Pos"},
        // R'w + Ctr needs every element's Ctr: the window has none.
        {"empty Ctr under Rw + Ctr", [](TData_AW &e) { e.Int(AWRow::RESULT_RwC) = 2; }, "1 : Ctr"},
        {"empty C under Rw + C", [](TData_AW &e) { e.Int(AWRow::RESULT_RwC) = 1; }, "1 : C"},
        {"outdoor level below 55", [](TData_AW &e) { e.Text(RowOf(e, "RESULT_La")) = "50"; }, "55"},
    };
    for (const CheckCase &c : cases) {
        TData_AW e;
        MasonryWall(e);
        c.apply(e);
        bool valid = true;
        std::vector<std::string> messages;
        e.CheckData(valid, messages);
        // An empty piece marks a case that has to pass. Only the refused cases go on to search the
        // messages.
        const bool expectValid = std::string(c.expectedPiece).empty();
        EXPECT_EQ(valid, expectValid) << c.what;
        if (expectValid)
            continue;
        // The piece may be in any message, since the case fixes neither how many messages a
        // refusal brings nor their order.
        bool found = false;
        for (const std::string &m : messages)
            found = found || m.find(c.expectedPiece) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << (messages.empty() ? "" : messages.front());
    }
}

// The element as the lines that a project file holds for it, the counterpart of ReadBlock.
std::vector<std::string> Block(TData_AW &e)
{
    TLineList lines;
    e.WriteToList(nullptr, lines, 1);
    return lines.Strings();
}

// Reads an element block as the folder reader does: BEGIN, NAME and EXPND first.
TElementPtr ReadBlock(const std::vector<std::string> &lines, TProjectNode *node)
{
    // Reading works on global state such as ReaderNodeName and the current line, so a guard spans
    // the whole read.
    TReaderStateGuard guard;
    StartReading(lines, "p.son");
    // These three reads take the head of the block in file order. ReadElementAW goes on behind
    // them and would meet the wrong line if one were left out.
    ExpectBegin(NT_ELEMENT_AW, "ELEMENT_AW");
    ReaderNodeName = ReadNodeName();
    ReadKeyBool("EXPND");
    // Adds the navigation children to the node. Without a node, as in several tests below, only
    // the element is read.
    return ReadElementAW(node);
}

TEST(AW_Data, BlockRoundTripWithEverySubElementKind)
{
    EventLog log;
    TData_AW e;
    MasonryWall(e);
    // Only the first of the two AW_C rows is changed. The second keeps its -1.6, so a reader that
    // mixed up the two lines would be noticed below.
    e.Text(RowOf(e, "AW_C", 0)) = "-2.0";
    // A line break inside a value must survive a format that is itself made of lines.
    e.Text(RowOf(e, "RS_REM")) = "two\r\nlines";
    const std::vector<std::string> lines = Block(e);
    bool commaEscaped = false;
    // Commas separate the fields of an element line, so the one inside the name is written as "@#"
    // and turned back when read.
    for (const std::string &l : lines)
        commaEscaped = commaEscaped || l.find("Window 1@#2") != std::string::npos;
    EXPECT_TRUE(commaEscaped);

    TProjectNode node("n");
    TElementPtr read = ReadBlock(lines, &node);
    ASSERT_TRUE(read);
    auto &back = dynamic_cast<TData_AW &>(*read);
    // Writing the element again and comparing the lines covers all its written rows without naming
    // them.
    EXPECT_EQ(Block(back), lines);
    EXPECT_EQ(back.AreaElements[0].Name, "Window 1,2");
    EXPECT_EQ(back.AreaElements[0].Ctr, "");
    EXPECT_EQ(back.Text(42), "-2.0");
    EXPECT_EQ(back.Text(84), "-1.6");
    EXPECT_EQ(back.NumData.Wall.AW_C_LW, -2.0L);
    EXPECT_TRUE(log.Remarks.empty());
    // Six navigation children: the wall, four flanks, the results.
    ASSERT_EQ(node.Count(), 6);
    EXPECT_EQ(node.Item(0)->Data()->NodeType, NT_NAVI_AW_WALL);
    EXPECT_EQ(node.Item(4)->Data()->Element->PageCode, 204);
    EXPECT_EQ(node.Item(5)->Data()->NodeType, NT_NAVI_AW_RESULTS);
}

// An expression the check takes in a decimal field of an area, line or point element is
// written as typed and read back as it was, with the same number.
TEST(AW_Data, ExpressionsInElementFieldsReadBack)
{
    EventLog log;
    TData_AW e;
    MasonryWall(e);
    e.AreaElements[0].H = "2*0.6";
    e.AreaElements[0].Alpha = "1/2";
    e.LineElements[0].L = "(1+2)*0.5";
    e.PointElements[0].Dnew = "50+5";
    TProjectNode node("n");
    TElementPtr read = ReadBlock(Block(e), &node);
    ASSERT_TRUE(read);
    auto &back = dynamic_cast<TData_AW &>(*read);
    EXPECT_TRUE(log.Remarks.empty());
    EXPECT_EQ(back.AreaElements[0].H, "2*0.6");
    EXPECT_EQ(back.LineElements[0].L, "(1+2)*0.5");
    // The expected number comes from the same expression, not from 1.2L, because the product may
    // differ from that in its last bits and the comparison is exact.
    EXPECT_EQ(back.NumData.Wall.AreaElements[0].H, StrToFloatExpr("2*0.6"));
    EXPECT_EQ(back.NumData.Wall.AreaElements[0].Alpha, 0.5L);
    EXPECT_EQ(back.NumData.Wall.PointElements[0].Dnew, 55.0L);
    // Text that is neither a number nor an expression is still a format error.
    std::vector<std::string> lines = Block(e);
    // The damaged text has the same length, so replacing five characters swaps out the expression
    // and leaves the rest of the line as it was.
    for (std::string &l : lines)
        if (l.find("2*0.6") != std::string::npos)
            l.replace(l.find("2*0.6"), 5, "2*x.6");
    // An unreadable decimal in an element line costs the whole block: the reader gives back no
    // element.
    EXPECT_FALSE(ReadBlock(lines, &node));
}

// Works on its own copy of the lines and removes the first one that contains the text, wherever in
// the line it stands. Unchanged if there is none.
std::vector<std::string> Without(std::vector<std::string> lines, const std::string &start)
{
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->find(start) != std::string::npos) {
            lines.erase(it);
            break;
        }
    return lines;
}

// Keeps what stands before the found text, which is the line's indentation, and replaces the rest.
// Only the first line that contains the text is changed.
std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string &start, const std::string &by)
{
    for (std::string &l : lines)
        if (l.find(start) != std::string::npos) {
            l = l.substr(0, l.find(start)) + by;
            break;
        }
    return lines;
}

TEST(AW_Data, ReaderRecoveryAndFormatErrors)
{
    // The expected notes are put together from the language table's texts, so the table must be
    // there before the first comparison.
    ASSERT_TRUE(LoadTheBuildsLanguageTable());
    TData_AW e;
    MasonryWall(e);
    const std::vector<std::string> lines = Block(e);
    {
        EventLog log;
        TElementPtr read = ReadBlock(Without(lines, "AW_L1_R = "), nullptr);
        ASSERT_TRUE(read);
        // A missing row line is not fatal. The row gets its default, and the row next to it keeps
        // the value from the file.
        EXPECT_EQ(dynamic_cast<TData_AW &>(*read).Text(RowOf(e, "AW_L1_R")), "0.0"); // default
        EXPECT_EQ(dynamic_cast<TData_AW &>(*read).Text(RowOf(e, "AW_L1_D")), "0.175");
        ASSERT_FALSE(log.Remarks.empty()); // one note, then the empty line
        EXPECT_NE(log.Remarks.front().find(ReaderText("READ_FieldMissing", {FieldNameIn(e.DataItems, "AW_L1_R")})),
                  std::string::npos)
            << log.Remarks.front();
        EXPECT_EQ(log.Remarks.size(), 2u);
    }
    // Faults in an element line are fatal, unlike the missing row above: a wrong number of fields,
    // or a field that does not convert. The message names the key and then the expected and the
    // found count, such as 10 and 9.
    const struct {
        const char *what;
        std::vector<std::string> lines;
        std::string message;
    } failures[] = {
        {"line with 9 fields", Replaced(lines, "AW_L = ", "AW_L = a, 1, 2, 3, 4, 5, 6, 7, 8"),
         ReaderText("READ_FieldCount", {"AW_L", "10", "9"})},
        {"empty point line", Replaced(lines, "AW_P = ", "AW_P = "), ReaderText("READ_FieldCount", {"AW_P", "9", "0"})},
        {"colour 12.5", Replaced(lines, "AW_A = ", "AW_A = a, 1, 1, 1, 1, 40, , , 12.5, 0.5, 0"),
         ReaderText("READ_FieldUnreadable", {"AW_A", "9", "12.5"})},
    };
    for (const auto &f : failures) {
        EventLog log;
        EXPECT_FALSE(ReadBlock(f.lines, nullptr)) << f.what;
        ASSERT_FALSE(log.Remarks.empty()) << f.what;
        EXPECT_NE(log.Remarks.front().find(f.message), std::string::npos) << log.Remarks.front();
    }
    // C and Ctr are not tested when read: "x" reads and the data check catches it.
    EventLog log;
    TElementPtr x = ReadBlock(Replaced(lines, "AW_A = ", "AW_A = a, 1, 1, 1, 1, 40, x, , 255, 0.5, 0"), nullptr);
    ASSERT_TRUE(x);
    bool valid = true;
    std::vector<std::string> messages;
    x->CheckData(valid, messages);
    EXPECT_FALSE(valid);
}

TEST(AW_Data, DefaultCalcTypeOverridesTheModeOfANewElement)
{
    TData_AW templ;
    TLineList written;
    templ.WriteToList(written, 1);
    const std::vector<std::string> lines = written.Strings();
    // Set only around the read. The block was written before, so the mode found below comes from
    // this setting and not from the lines.
    DefaultCalcType = 1;
    TElementPtr read = ReadBlock(lines, nullptr);
    // Back to -1, so that elements read by later tests keep the mode of their own lines.
    DefaultCalcType = -1;
    ASSERT_TRUE(read);
    EXPECT_EQ(dynamic_cast<TData_AW &>(*read).NumData.RESULT_RwC, 1);
}

TEST(AW_Data, CalculateChecksConvertsAndKeepsResultsOfInvalidData)
{
    EventLog log;
    TData_AW e;
    MasonryWall(e);
    e.Calculate(nullptr);
    EXPECT_NEAR(static_cast<double>(e.NumData.Wall.AW_R), 56.4, 1e-12);
    const long double result = e.NumData.RwResultingAW;
    EXPECT_GT(result, 0);
    // NotAvailable serves as the upper limit: a value that large means that there is no result.
    EXPECT_LT(result, NotAvailable);
    EXPECT_TRUE(log.Remarks.empty());

    e.AreaElements[0].H = "60";
    // This edit is valid by itself, but the bad height above holds back the whole calculation, so
    // the old result has to stay.
    e.Text(RowOf(e, "AW_L1_D")) = "0.3";
    e.Calculate(nullptr);
    EXPECT_EQ(e.NumData.RwResultingAW, result); // not recalculated
    ASSERT_GE(log.Remarks.size(), 2u);
    // The first remark is the heading, indented by eight blanks and naming the wall. The messages
    // follow it.
    EXPECT_EQ(log.Remarks[0].rfind("        ", 0), 0u);
    EXPECT_NE(log.Remarks[0].find("Wall, north"), std::string::npos);
}

// A wall calculated again and again takes the numbers of its unchanged texts from its
// memo; after every edit of a row or an element it gives what a fresh copy gives (which
// checks and reads everything): the same remarks, numbers and results.
TEST(AW_Data, EditedWallCalculatesAsAFreshCopy)
{
    EventLog log;
    TData_AW e;
    MasonryWall(e);
    e.Calculate(nullptr);
    // Valid and invalid texts, different spellings of one number such as 0.2 and 0.20, and numbers
    // that differ only in the last places. A memo that compared too loosely would give the old
    // number for one of them.
    const std::vector<std::string> texts = {"0.2",           "0.20", "-1",   "abc",  "",    " 3 ",
                                            "2*3",           "60",   "1e3",  "0",    "1",   "12.345678901234",
                                            "0.17500000000", "0.3",  "0.25", "0.35", "2.5", "0.175000000001"};
    const int rows[] = {RowOf(e, "AW_L1_D"), RowOf(e, "AW_AREA"), RowOf(e, "RESULT_La"), RowOf(e, "AW_L1_R")};
    // A fixed seed, so that a failing step can be repeated.
    std::mt19937 random(11);
    for (int step = 0; step < 200; ++step) {
        const std::string &t = texts[random() % texts.size()];
        // The kinds of edit take turns. Edits stay in place, so the wall gathers several changes
        // and can be refused for many steps until the bad text is overwritten.
        switch (step % 5) {
        case 0: e.Text(rows[random() % std::size(rows)]) = t; break;
        case 1: e.AreaElements[0].H = t; break;
        case 2: e.LineElements[0].C = t; break;
        case 3: e.PointElements[0].Count = t; break;
        default: e.Int(AWRow::RESULT_RwC) = static_cast<int>(random() % 4); break;
        }
        // Copied after the edit but before e calculates. Both then start from the same texts and
        // the same old results, which matters because refused data keep their results.
        TData_AW fresh(e);
        log.Remarks.clear();
        e.Calculate(nullptr);
        // Both walls write to the same log, so the remarks of the first are put aside before the
        // second one calculates.
        const std::vector<std::string> remarks = log.Remarks;
        log.Remarks.clear();
        fresh.Calculate(nullptr);
        ASSERT_EQ(remarks, log.Remarks) << "step " << step;
        for (size_t i = 0; i < AWRow::Count; ++i) {
            // Number holds a pointer to the row's converted value in its own element, so the
            // values behind the pointers are compared. Rows that have neither a decimal nor an
            // integer number are passed over.
            const TItemNumber &a = e.DataItems[i].Number, &b = fresh.DataItems[i].Number;
            if (auto *p = std::get_if<long double *>(&a)) {
                ASSERT_EQ(**p, *std::get<long double *>(b)) << "step " << step << " row " << i;
            } else if (auto *q = std::get_if<int *>(&a)) {
                ASSERT_EQ(**q, *std::get<int *>(b)) << "step " << step << " row " << i;
            }
        }
        ASSERT_EQ(e.NumData.Wall.AreaElements.size(), fresh.NumData.Wall.AreaElements.size());
        for (size_t k = 0; k < e.NumData.Wall.AreaElements.size(); ++k)
            ASSERT_EQ(e.NumData.Wall.AreaElements[k].H, fresh.NumData.Wall.AreaElements[k].H);
        ASSERT_EQ(e.NumData.RwResultingAW, fresh.NumData.RwResultingAW) << "step " << step;
    }
}

// The facade memo: an edited field, checked or not, is read again; an invalid one gives
// its message on every pass; numbers follow the element's position; a copy reads its
// own texts.
TEST(AW_Data, EditedFacadeFieldsAreReadAgainAndAnInvalidOneReportsEveryPass)
{
    EventLog log;
    TData_AW e;
    MasonryWall(e);
    e.Calculate(nullptr);
    // Refers to the numbers inside e, so after each calculation it shows the new ones without
    // being fetched again.
    const AW_NUMDATA_TRENNBAUTEIL_T &w = e.NumData.Wall;
    ASSERT_EQ(w.AreaElements.size(), 1u);
    EXPECT_EQ(w.AreaElements[0].H, 1.2L);
    const long double first = e.NumData.RwResultingAW;

    // The field of the first element of a list, taken for change when it is edited.
    using Field = std::function<std::string &(TData_AW &)>;
    // Turns a member of the element type into a function that reaches this field in a given wall.
    // The declared reference return is needed: the lambda would otherwise return a copy, and the
    // edit would not reach the wall.
    auto area = [](std::string T_AW_Area::*f) -> Field {
        return [f](TData_AW & d) -> auto & { return d.AreaElements[0].*f; };
    };
    auto line = [](std::string T_AW_Line::*f) -> Field {
        return [f](TData_AW & d) -> auto & { return d.LineElements[0].*f; };
    };
    auto point = [](std::string T_AW_Point::*f) -> Field {
        return [f](TData_AW & d) -> auto & { return d.PointElements[0].*f; };
    };
    // One edit: the field, the text put into it, and how to read the converted number that must
    // come out.
    struct Edit {
        Field text;
        const char *value;
        std::function<long double()> number;
        long double expected;
    };
    // Applied one after the other to the same wall. 2.250 is a new text for the same number, a
    // blank Ctr has to turn into the marker again, and " 45" must be read despite its blank.
    const Edit edits[] = {
        {area(&T_AW_Area::H), "2.25", [&] { return w.AreaElements[0].H; }, 2.25L},
        {area(&T_AW_Area::H), "2.250", [&] { return w.AreaElements[0].H; }, 2.25L},
        {area(&T_AW_Area::Color), "7", [&] { return w.AreaElements[0].Color; }, 7},
        {area(&T_AW_Area::Alpha), "0.25", [&] { return w.AreaElements[0].Alpha; }, 0.25L},
        {area(&T_AW_Area::Ctr), "-4", [&] { return w.AreaElements[0].Ctr; }, -4},
        {area(&T_AW_Area::Ctr), " ", [&] { return w.AreaElements[0].Ctr; }, AW_EmptyTerm},
        {line(&T_AW_Line::Llab), "0.5", [&] { return w.LineElements[0].Llab; }, 0.5L},
        {line(&T_AW_Line::Pos), "2", [&] { return w.LineElements[0].Pos; }, 2},
        {point(&T_AW_Point::Count), "3", [&] { return w.PointElements[0].Count; }, 3},
        {point(&T_AW_Point::Dnew), " 45", [&] { return w.PointElements[0].Dnew; }, 45},
    };
    for (const Edit &edit : edits) {
        edit.text(e) = edit.value;
        log.Remarks.clear();
        e.Calculate(nullptr);
        EXPECT_TRUE(log.Remarks.empty()) << edit.value;
        EXPECT_EQ(edit.number(), edit.expected) << edit.value;
    }
    // Guards against a result that was never calculated again: after all these edits it cannot
    // still be the first one.
    EXPECT_NE(e.NumData.RwResultingAW, first);

    const long double before = e.NumData.RwResultingAW;
    e.PointElements[0].Dnew = "1000";
    const std::string message = "*  " + GetLngText("AW_SubElement_Point") + "1 : Dnew";
    // Repeated without any edit in between. A memo that remembered the text as already checked
    // would lose the message from the second pass on.
    for (int pass = 0; pass < 3; ++pass) {
        log.Remarks.clear();
        e.Calculate(nullptr);
        // The heading and one message. The count also shows that the passes do not add messages to
        // each other.
        ASSERT_EQ(log.Remarks.size(), 2u) << pass;
        EXPECT_NE(log.Remarks[1].find(message), std::string::npos) << log.Remarks[1];
        EXPECT_EQ(e.NumData.RwResultingAW, before);
    }
    e.PointElements[0].Dnew = "45";
    log.Remarks.clear();
    e.Calculate(nullptr);
    EXPECT_TRUE(log.Remarks.empty());
    // "45" gives the same number as the " 45" from before the bad text, so the result must come
    // back exactly.
    EXPECT_EQ(e.NumData.RwResultingAW, before);

    // A second window, then the first one removed: the numbers are the new first one's.
    e.AreaElements.push_back({"Window 2", "0.8", "1.0", "0.5", "0.9", "38", "-1", "", "0", "0.5", "0"});
    e.Calculate(nullptr);
    ASSERT_EQ(w.AreaElements.size(), 2u);
    EXPECT_EQ(w.AreaElements[1].H, 0.8L);
    // The remaining window moves up to index 0. A memo that kept the number by position alone
    // would still give the 2.25 last read there.
    e.AreaElements.erase(e.AreaElements.begin());
    e.Calculate(nullptr);
    ASSERT_EQ(w.AreaElements.size(), 1u);
    EXPECT_EQ(w.AreaElements[0].H, 0.8L);
    EXPECT_EQ(w.AreaElements[0].Rw, 38);

    // The copy is made from a wall that has already calculated. Editing it must change neither the
    // original's number nor be hidden by what the original remembered.
    TData_AW copy(e);
    copy.AreaElements[0].H = "1.5";
    copy.Calculate(nullptr);
    e.Calculate(nullptr);
    EXPECT_EQ(copy.NumData.Wall.AreaElements[0].H, 1.5L);
    EXPECT_EQ(w.AreaElements[0].H, 0.8L);

    // Read after a calculation from memo, the conversion alone reads an edited row.
    e.Calculate(nullptr);
    // A power far beyond the range of a double, so the number has to come out huge and the same as
    // in a wall that reads the row for the first time.
    e.Text(RowOf(e, "AW_L1_R")) = "1e4000";
    // Converts without the check that Calculate runs first, so the edit has to be noticed here as
    // well.
    e.UpdateNumData();
    TData_AW fresh(e);
    fresh.UpdateNumData();
    EXPECT_EQ(e.NumData.Wall.Layers.L1_R, fresh.NumData.Wall.Layers.L1_R);
    EXPECT_GT(e.NumData.Wall.Layers.L1_R, 1e300L);
}

class AW_Project : public ::testing::Test {
protected:
    TAllFolderKinds Kinds; // the example holds every folder
};

TEST_F(AW_Project, NewProjectGetsTheFolderAndItsElementsRoundTrip)
{
    EventLog log;
    auto root = ReadProjectLines(NewProjectLines(), "new.son");
    TProjectNode *folder = nullptr;
    for (int i = 0; i < root->Count(); ++i)
        if (root->Item(i)->Data()->NodeType == NT_FOLDER_AW)
            folder = root->Item(i);
    ASSERT_NE(folder, nullptr);
    TTreeElement *templ = folder->Data()->Template.get();
    ASSERT_NE(dynamic_cast<TData_AW *>(templ), nullptr);

    // New twice: (V1), (V2); the first gets the sub-elements of a masonry wall.
    TLineList blockList;
    // The folder's template writes the block from which both new elements are made, as a copied
    // element would be inserted.
    templ->WriteToList(blockList, 0);
    const std::vector<std::string> block = blockList.Strings();
    TProjectNode *first = templ->InsertFromLines("", folder, block);
    TProjectNode *second = templ->InsertFromLines("", folder, block);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Text.rfind("(V", 0), 0u);
    auto &a = dynamic_cast<TData_AW &>(*first->Element());
    // MasonryWall sets all rows to defaults and then its own name, so the name given on insertion
    // is kept and put back.
    const std::string name = a.GetName();
    MasonryWall(a);
    a.Text(AWRow::NAME) = name;

    const std::vector<std::string> written = WriteProjectLines(root.get());
    auto reread = ReadProjectLines(written, "p.son");
    // Compares the lines after one more read and write, so anything lost on the way, sub-elements
    // included, would show.
    EXPECT_EQ(WriteProjectLines(reread.get()), written);
    TProjectNode *folder2 = nullptr;
    for (int i = 0; i < reread->Count(); ++i)
        if (reread->Item(i)->Data()->NodeType == NT_FOLDER_AW)
            folder2 = reread->Item(i);
    ASSERT_NE(folder2, nullptr);
    ASSERT_EQ(folder2->Count(), 2);
    auto &b = dynamic_cast<TData_AW &>(*folder2->Item(0)->Element());
    EXPECT_EQ(b.AreaElements.size(), 1u);
    EXPECT_EQ(b.LineElements.size(), 1u);
    EXPECT_EQ(b.PointElements.size(), 1u);
    // Calculates through the folder's own element. The result checked next shows that this reaches
    // the walls below it.
    folder2->Element()->Calculate(folder2);
    EXPECT_NEAR(static_cast<double>(b.NumData.Wall.AW_R), 56.4, 1e-12);
}

} // namespace

namespace {

std::string ExampleBytes()
{
    std::string bytes;
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. After a
    // failure the text may be empty, and the tests stop at their next check.
    EXPECT_EQ(ReadWholeFile(std::string(SONITUS_BIN_DIR) + "/Examples/Aussenwaende.son", bytes), ReadResult::Ok);
    return bytes;
}

// Looks only at the direct children of the project and gives null if there is no such folder.
TProjectNode *AwFolder(TProjectNode &root)
{
    for (int i = 0; i < root.Count(); ++i)
        if (root.Item(i)->Data()->NodeType == NT_FOLDER_AW)
            return root.Item(i);
    return nullptr;
}

TEST_F(AW_Project, ExampleOpensCalculatesAndSavesBackUnchanged)
{
    EventLog log;
    const std::string bytes = ExampleBytes();
    const std::vector<std::string> lines = FileTextLines(bytes);
    auto root = ReadProjectLines(lines, "Aussenwaende.son");
    ASSERT_TRUE(root);
    TProjectNode *folder = AwFolder(*root);
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->Count(), 3);
    auto wall = [&](int i) -> const TNumericData_AW & {
        return dynamic_cast<TData_AW &>(*folder->Item(i)->Element()).NumData;
    };
    const int oldNorm = CalcNorm;
    CalcNorm = 1;
    // Calculating the project's root takes in all its walls, so no wall is calculated by itself.
    root->Element()->Calculate(root.get());
    // Masonry with two windows and two roller-shutter boxes: the elements dominate.
    EXPECT_NEAR(static_cast<double>(wall(0).RwResultingAW), 40.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(wall(0).RwResultNet), 38.9, 1e-9);
    EXPECT_EQ(wall(0).RwRequired, 38); // La 68 - 30
    EXPECT_EQ(wall(0).Wall.LineElements.size(), 2u);
    // The ETICS improves the direct path; the corner window sits in the facade flank F3.
    EXPECT_GT(wall(1).Wall.AW_RDd, wall(1).Wall.AW_R);
    EXPECT_NEAR(static_cast<double>(wall(1).Wall.AW_VS1_dR), 2.2, 1e-9);
    EXPECT_GT(wall(1).FacadeAreaS, wall(1).Wall.AW_AREA);
    EXPECT_LT(wall(1).RwResultNet, wall(1).RwRequired); // not met
    // R'w + Ctr with a room-side lining.
    EXPECT_EQ(wall(2).RESULT_RwC, 2);
    EXPECT_NEAR(static_cast<double>(wall(2).RwResultingAW), 37.7, 1e-9);
    // DeD stays 0 under this norm and gets its value only under norm 2, see the 36.1 below.
    EXPECT_EQ(wall(2).DeD, 0);
    CalcNorm = 2;
    root->Element()->Calculate(root.get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wall(i).Cv, 0); // rooms below 200 m³
        // With Cv at 0, only the RESULT_VHM value lies between DnTw and DeD.
        EXPECT_NEAR(static_cast<double>(wall(i).DeD), static_cast<double>(wall(i).DnTw - wall(i).RESULT_VHM), 1e-9);
    }
    EXPECT_NEAR(static_cast<double>(wall(2).DeD), 36.1, 1e-9);
    CalcNorm = oldNorm;
    EXPECT_TRUE(log.Remarks.empty()) << log.Remarks.front();
    // Byte for byte, after two calculations: neither reading nor calculating may change the order,
    // the spacing or a value that is stored.
    EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), bytes);
}

using Lines = std::vector<std::string>;

// The index of the first line at or after `from` whose key is `key`.
size_t KeyLine(const Lines &lines, const std::string &key, size_t from = 0)
{
    // Compares the split key and not a piece of the line, so AW_C does not stop at AW_CTR.
    // Starting behind one hit finds the next line of a shared key. After a miss the returned size
    // is no valid index.
    for (size_t i = from; i < lines.size(); ++i) {
        std::string k, v;
        if (SplitKeyLine(lines[i], k, v) && k == key)
            return i;
    }
    ADD_FAILURE() << "no line " << key;
    return lines.size();
}

// The line a row is written as when it fell back to its default, indented by six blanks like the
// rows of an element in the file.
std::string DefaultLine(const std::string &key)
{
    TData_AW e;
    TDataIO::SetDefaults(e.DataItems);
    return "      " + key + " = " + TDataIO::ValueToText(Row(e, RowOf(e, key)));
}

// Both functions work on the lines of the undamaged example. An empty "expected" means that the
// project must be written back exactly as the file was.
struct DamageCase {
    const char *what;
    std::function<void(Lines &)> damage;   // of the example's first wall
    std::function<void(Lines &)> expected; // the example as the damaged one writes back
    std::vector<std::string> notes;        // a piece of each reader note, in order
};

// A damaged first wall of the example costs only its damaged lines: the project is
// read, one note per line, every other value of the wall, its sub-elements and the
// walls after it as in the file.
TEST_F(AW_Project, ADamagedLineCostsOnlyItsRow)
{
    ASSERT_TRUE(LoadTheBuildsLanguageTable());
    const Lines file = FileTextLines(ExampleBytes());
    const std::string extra = "      AW_FUTURE = 1";
    const auto insertBefore = [](Lines &l, size_t at, const std::string &line) {
        l.insert(l.begin() + static_cast<long>(at), line);
    };
    // AW_C stands on two lines of a wall. The search starts one line behind the first to find the
    // second.
    const auto secondC = [](const Lines &l) { return KeyLine(l, "AW_C", KeyLine(l, "AW_C") + 1); };
    std::string key, rwOfFirstWall;
    // Taken from the file, so the expected note about a repeated AW_Rw follows the value the
    // example holds.
    ASSERT_TRUE(SplitKeyLine(file[KeyLine(file, "AW_Rw")], key, rwOfFirstWall));
    // Unknown and repeated lines are dropped with a note, a missing line gives the default, and
    // rows in another order are read without a note and written back in table order.
    const DamageCase cases[] = {
        {"unknown key line in the middle of the rows",
         [&](Lines &l) { insertBefore(l, KeyLine(l, "AW_L1_R"), extra); },
         {},
         {ReaderNote("damaged.son", 95, "READ_UnknownEntry", {"AW_FUTURE = 1"})}},
        {"missing line",
         [](Lines &l) { l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_L1_D"))); },
         [](Lines &l) { l[KeyLine(l, "AW_L1_D")] = DefaultLine("AW_L1_D"); },
         {ReaderText("READ_FieldMissing", {FieldNameIn(TData_AW("defaults").DataItems, "AW_L1_D")})}},
        {"the first row and a late one swapped",
         [](Lines &l) { std::swap(l[KeyLine(l, "SELECT")], l[KeyLine(l, "RESULT_La")]); },
         {},
         {}},
        {"two neighbours swapped",
         [](Lines &l) { std::swap(l[KeyLine(l, "AW_L1_D")], l[KeyLine(l, "AW_L1_R")]); },
         {},
         {}},
        // AW_C is the lightweight wall's C (row 42) and the wall's C (row 84).
        {"the lightweight C's line missing",
         [&](Lines &l) {
             // Changed while both lines are still there, because the second can only be found by
             // counting from the first. The single line left over must go to row 84, although row
             // 42 comes first in the table.
             l[secondC(l)] = "      AW_C = -3.3";
             l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_C")));
         },
         [&](Lines &l) { l[secondC(l)] = "      AW_C = -3.3"; },
         {ReaderText("READ_EntryMissingOfRows", {"AW_C", ReaderText("READ_OneOfKeyRows", {"1", "2", "AW_Rw"})})}},
        {"the wall's C line missing",
         [&](Lines &l) {
             // The reverse case: the single line left over belongs to row 42, and row 84 goes back
             // to its default of -1.6.
             l[KeyLine(l, "AW_C")] = "      AW_C = -2";
             l.erase(l.begin() + static_cast<long>(secondC(l)));
         },
         [&](Lines &l) {
             l[KeyLine(l, "AW_C")] = "      AW_C = -2";
             l[secondC(l)] = "      AW_C = -1.6";
         },
         {ReaderText("READ_EntryMissingOfRows", {"AW_C", ReaderText("READ_OneOfKeyRows", {"2", "2", "AW_R"})})}},
        {"a third AW_C line",
         [&](Lines &l) { insertBefore(l, secondC(l) + 1, "      AW_C = -9"); },
         {},
         {ReaderText(
             "READ_RepeatedEntryRows",
             {"AW_C", "-9", ReaderText("READ_QuotedValue", {""}) + ", " + ReaderText("READ_QuotedValue", {"-1.6"})})}},
        {"a second AW_Rw line",
         [&](Lines &l) { insertBefore(l, KeyLine(l, "AW_C"), "      AW_Rw = 12"); },
         {},
         {ReaderText("READ_RepeatedEntry", {"AW_Rw", "12", ReaderText("READ_QuotedValue", {rwOfFirstWall})})}},
        {"unknown line right after AW_AREAS, before its area lines",
         [&](Lines &l) { insertBefore(l, KeyLine(l, "AW_AREAS") + 1, extra); },
         {},
         {ReaderText("READ_UnknownEntry", {"AW_FUTURE = 1"})}},
        {"unknown line between two area lines",
         [&](Lines &l) { insertBefore(l, KeyLine(l, "AW_A") + 1, extra); },
         {},
         {ReaderText("READ_UnknownEntry", {"AW_FUTURE = 1"})}},
        {"area line after the line elements",
         [](Lines &l) {
             // Moves the second area line behind the line elements. There the reader takes it for
             // an unknown line, so this area is missing from what is written back.
             const std::string area = l[KeyLine(l, "AW_A") + 1];
             l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_A") + 1));
             l.insert(l.begin() + static_cast<long>(KeyLine(l, "AW_POINTS")), area);
         },
         [](Lines &l) { l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_A") + 1)); },
         {ReaderTextStart("READ_UnknownEntry", "AW_A = Fenster rechts,")}},
        {"line element among the rows",
         [](Lines &l) {
             // A line element that stands among the ordinary rows is outside its list. It is
             // dropped with a note, not added.
             const std::string line = l[KeyLine(l, "AW_L")];
             l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_L")));
             l.insert(l.begin() + static_cast<long>(KeyLine(l, "RESULT_La")), line);
         },
         [](Lines &l) { l.erase(l.begin() + static_cast<long>(KeyLine(l, "AW_L"))); },
         {ReaderTextStart("READ_UnknownEntry", "AW_L = Rollladenkasten links,")}},
    };
    for (const DamageCase &c : cases) {
        EventLog log;
        Lines damaged = file;
        c.damage(damaged);
        Lines expected = file;
        if (c.expected)
            c.expected(expected);
        std::unique_ptr<TProjectNode> root;
        // A read that fails throws. None of these damages may go that far.
        ASSERT_NO_THROW(root = ReadProjectLines(damaged, "damaged.son")) << c.what;
        EXPECT_EQ(WriteProjectLines(root.get()), expected) << c.what;
        std::vector<std::string> notes;
        // The reader adds an empty remark after its notes. It is left out, so that the notes match
        // the expected ones by index.
        for (const std::string &r : log.Remarks)
            if (!r.empty())
                notes.push_back(r);
        ASSERT_EQ(notes.size(), c.notes.size()) << c.what << ": " << (notes.empty() ? "" : notes.front());
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_NE(notes[i].find(c.notes[i]), std::string::npos) << c.what << ": " << notes[i];
            EXPECT_EQ(notes[i].rfind(ReaderPlaceStart("damaged.son"), 0), 0u) << notes[i];
        }
        // The project counts as modified exactly when there was a note. Lines that were only in
        // another order lose nothing and do not mark it.
        EXPECT_EQ(log.Modified > 0, !c.notes.empty()) << c.what;
        ASSERT_EQ(AwFolder(*root)->Count(), 3) << c.what;
    }
}

} // namespace

namespace {

// False as soon as a total or a flank value is infinite or not a number.
bool ResultsFinite(const TNumericData_AW &n)
{
    for (long double v : {n.Wall.AW_R, n.Wall.AW_RDd, n.RwWallDdFd, n.RwWallAllPaths, n.RwOpaqueParts, n.RewArea,
                          n.RewLine, n.RewPoint, n.RewElements, n.RwResultingAW, n.RwResultNet, n.KAL, n.DnTw, n.Cv,
                          n.DeD, n.DeTot, n.RFlank, n.RDdw, n.RwRequired})
        if (!std::isfinite(v))
            return false;
    for (const AW_NUMDATA_FLANKE_T &f : n.Flank)
        for (long double v : {f.RFf.Value, f.RFd.Value, f.RDf.Value, f.R_RES.Value, f.RDd})
            if (!std::isfinite(v))
                return false;
    return true;
}

// Values typed or stored anywhere in the example's element blocks: every element
// that reads either calculates to finite numbers or is refused by its check.
TEST_F(AW_Project, OddValuesInTheExampleNeverGiveNaNOrACrash)
{
    const std::vector<std::string> lines = FileTextLines(ExampleBytes());
    std::vector<size_t> valueLines;
    // Takes the lines with at least six leading blanks and a value, which includes the rows of the
    // elements.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("      ", 0) == 0 && lines[i].find(" = ") != std::string::npos)
            valueLines.push_back(i);
    ASSERT_GT(valueLines.size(), 1000u);
    // Divisions by zero, an unfinished expression, a comma that splits a field in two, a negative
    // zero, and numbers near or beyond the bounds.
    const char *odd[] = {"", "x", "0", "-1", "-1e30", "1e30", "1/0", "0/0", "9999.9", "2*", "a, b", "-0", "1e4000"};
    std::mt19937 rng(20261226);
    const int oldNorm = CalcNorm;
    int calculated = 0;
    for (int round = 0; round < 300; ++round) {
        EventLog log;
        std::vector<std::string> text = lines;
        // One to six changes a round, so that bad values also meet each other. The same line may
        // be picked twice, and then the later value stays.
        for (int k = 1 + static_cast<int>(rng() % 6); k > 0; --k) {
            std::string &line = text[valueLines[rng() % valueLines.size()]];
            // Keeps everything up to and including " = " and replaces only the value.
            line = line.substr(0, line.find(" = ") + 3) + odd[rng() % std::size(odd)];
        }
        std::unique_ptr<TProjectNode> root;
        try {
            root = ReadProjectLines(text, "odd.son");
        } catch (const EProjectRead &) {
            // Refusing the file is an allowed outcome. Any other exception is not caught and fails
            // the test.
            continue;
        }
        const std::vector<std::string> written = WriteProjectLines(root.get());
        // The first writing may differ from the odd input, but what was written must then read and
        // write back the same.
        EXPECT_EQ(WriteProjectLines(ReadProjectLines(written, "again.son").get()), written);
        CalcNorm = 1 + static_cast<int>(rng() % 2);
        root->Element()->Calculate(root.get());
        TProjectNode *folder = AwFolder(*root);
        ASSERT_NE(folder, nullptr);
        for (int i = 0; i < folder->Count(); ++i) {
            const TNumericData_AW &n = dynamic_cast<TData_AW &>(*folder->Item(i)->Element()).NumData;
            EXPECT_TRUE(ResultsFinite(n)) << "round " << round << ", wall " << i;
            // Counts the walls that have a result. It makes sure that the rounds did not pass only
            // because the check refused nearly everything.
            calculated += n.RwResultingAW > 0;
        }
    }
    CalcNorm = oldNorm;
    EXPECT_GT(calculated, 150); // many walls still pass their check and calculate
}

} // namespace

namespace {

// Rows by their keys; a key that two rows share names its first row.
constexpr int F1_C_LW = 100; // the lightweight outer flank's C, see the table-shape test

// The constants are plain numbers. If a row is added to the table and they do not follow, they
// would silently name a neighbour.
TEST(AW_Data, RowConstantsNameTheirRows)
{
    TData_AW e;
    const struct {
        int row;
        const char *key;
    } rows[] = {
        {AWRow::AW_Sit_F1, "AW_Sit_F1"},   {AWRow::AW_Sit_F1 + 3, "AW_Sit_F4"},
        {AWRow::AW_TYPE, "AW_TYPE"},       {AWRow::AW_C_LW, "AW_C"},
        {AWRow::AW_CTR, "AW_CTR"},         {AWRow::AW_CHK_RDd, "AW_CHK_RDd"},
        {AWRow::AW_CHK_R, "AW_CHK_R"},     {AWRow::AW_Ctr, "AW_Ctr"},
        {AWRow::F1_CHK, "F1_CHK"},         {AWRow::F1_TYPE, "F1_TYPE"},
        {AWRow::F1_CHK_RDd, "F1_CHK_RDd"}, {AWRow::f1_TYPE, "f1_TYPE"},
        {AWRow::F1_Ctr, "F1_Ctr"},         {AWRow::f1_C, "f1_C"},
        {AWRow::f1_Ctr, "f1_Ctr"},         {AWRow::F1_CHK_RFf, "F1_CHK_RFf"},
        {AWRow::F1_CHK_RFd, "F1_CHK_RFd"}, {AWRow::F1_CHK_RDf, "F1_CHK_RDf"},
        {AWRow::F1_CHK_R, "F1_CHK_R"},     {AWRow::OfFlank(AWRow::f1_Ctr, 3), "f4_Ctr"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Row(e, r.row).Key, r.key) << r.row;
    // The key alone cannot tell which of two rows with the same key a constant means, so these are
    // compared with the place of the first or second occurrence.
    EXPECT_EQ(RowOf(e, "AW_C", 1), AWRow::AW_C);
    EXPECT_EQ(RowOf(e, "F1_C", 0), F1_C_LW);
    EXPECT_EQ(RowOf(e, "F1_C", 1), AWRow::F1_C);
}

// The masonry wall with every element term given and massive flanks of their own
// layers, so that every path is formed and an available wall; the catalogue terms of
// the lightweight constructions are given as well.
void WallWithAllTerms(TData_AW &e)
{
    MasonryWall(e);
    // MasonryWall leaves the window without Ctr and the box without C. Both are filled, so that
    // only a row emptied by a test can be refused.
    e.AreaElements[0].Ctr = "-4";
    e.LineElements[0].C = "-1";
    e.Text(RowOf(e, "AW_Rw")) = "45";
    e.Text(RowOf(e, "AW_R")) = "50";
    e.Text(RowOf(e, "AW_RDd")) = "52";
    e.Text(AWRow::AW_C_LW) = "-2";
    e.Text(AWRow::AW_CTR) = "-5";
    for (int i = 0; i < 4; ++i) {
        // Capital F marks the rows of the outer flank and small f those of its room side. RowOf
        // compares exactly, so the two do not mix.
        const std::string F = "F" + std::to_string(i + 1), f = "f" + std::to_string(i + 1);
        e.Text(RowOf(e, F + "_L1_D")) = "0.175";
        e.Text(RowOf(e, F + "_L1_R")) = "2000";
        e.Text(RowOf(e, F + "_WALLTYP")) = "0";
        e.Text(RowOf(e, f + "_L1_D")) = "0.115";
        e.Text(RowOf(e, f + "_L1_R")) = "1800";
        e.Text(RowOf(e, f + "_WALLTYP")) = "0";
        e.Text(RowOf(e, F + "_Rw")) = "40";
        // The catalogue terms share their keys with other rows, so they are reached by number: C
        // at 100 + 99 * i and Ctr one row further.
        e.Text(AWRow::OfFlank(F1_C_LW, i)) = "-2";
        e.Text(AWRow::OfFlank(F1_C_LW + 1, i)) = "-5";
        // Values for the rows that a "typed" switch makes count. Without them, a test that sets
        // such a switch could be refused for another reason than an empty term.
        for (const char *typed : {"_RDd", "_RFf", "_RFd", "_RDf", "_R_RES"})
            e.Text(RowOf(e, F + typed)) = "70";
    }
}

std::string EmptyTermMessage(const TData_AW &e, int row)
{
    return Row(e, row).Description() + ": " + GetLngText("AW_EmptySpectrumTerm");
}

struct TermCase {
    const char *what;
    // Goes into RESULT_RwC: 0 adds no spectrum term, 1 adds C and 2 adds Ctr.
    int mode;
    // Rows that are cleared after the setup has run.
    std::vector<int> emptied;
    void (*setup)(TData_AW &);
    std::vector<int> refused; // the rows the messages name, in their order
};

TEST(AW_Data, AnEmptySpectrumTermIsRefusedWhereTheModeAddsIt)
{
    using namespace AWRow;
    auto none = [](TData_AW &) {};
    auto lightweightWall = [](TData_AW &e) { e.Int(AW_TYPE) = 1; };
    auto lightweightWallTypedR = [](TData_AW &e) {
        e.Int(AW_TYPE) = 1;
        e.Flag(AW_CHK_R) = true;
    };
    auto typedRDd = [](TData_AW &e) { e.Flag(AW_CHK_RDd) = true; };
    auto flank1Facade = [](TData_AW &e) { e.Int(AW_Sit_F1) = 1; };
    // A term is needed only where it enters a sum. The type of a part decides between its own and
    // its catalogue term, a typed value replaces what would have been formed, and a flank that is
    // off or has no path needs nothing.
    const TermCase cases[] = {
        {"no term without a spectrum mode", 0, {AW_C, AW_Ctr, F1_C, f1_Ctr, AW_C_LW}, lightweightWall, {}},
        {"the wall's C", 1, {AW_C}, none, {AW_C}},
        {"the wall's Ctr under R'w + C", 1, {AW_Ctr}, none, {}},
        {"the wall's Ctr", 2, {AW_Ctr}, none, {AW_Ctr}},
        {"the wall's C under R'w + Ctr", 2, {AW_C}, none, {}},
        {"a massive wall leaves the catalogue terms", 1, {AW_C_LW, AW_CTR}, none, {}},
        {"a lightweight wall takes the catalogue C", 1, {AW_C_LW, AW_C}, lightweightWall, {AW_C_LW}},
        {"a lightweight wall takes the catalogue Ctr", 2, {AW_CTR, AW_Ctr}, lightweightWall, {AW_CTR}},
        {"a lightweight wall of typed Rw keeps its own C", 1, {AW_C}, lightweightWallTypedR, {AW_C}},
        {"a lightweight wall of typed Rw leaves the catalogue", 1, {AW_C_LW}, lightweightWallTypedR, {}},
        {"a lightweight wall of typed RDd adds no term",
         1,
         {AW_C_LW, AW_C},
         [](TData_AW &e) {
             e.Int(AW_TYPE) = 1;
             e.Flag(AW_CHK_RDd) = true;
         },
         {}},
        {"typed RDd: the wall's C still enters the paths Fd and Df", 1, {AW_C}, typedRDd, {AW_C}},
        {"typed RDd, all flanks off",
         1,
         {AW_C},
         [](TData_AW &e) {
             e.Flag(AW_CHK_RDd) = true;
             // A set F1_CHK switches its flank off. With all four off there is no path Fd or Df
             // left to use the wall's C.
             for (int i = 0; i < 4; ++i)
                 e.Flag(OfFlank(F1_CHK, i)) = true;
         },
         {}},
        {"typed RDd, all flanks in the facade",
         1,
         {AW_C},
         [](TData_AW &e) {
             e.Flag(AW_CHK_RDd) = true;
             for (int i = 0; i < 4; ++i)
                 e.Int(AW_Sit_F1 + i) = 1;
         },
         {}},
        {"typed RDd, flanks 1 to 3 off, only the path Df of flank 4",
         1,
         {AW_C},
         [](TData_AW &e) {
             e.Flag(AW_CHK_RDd) = true;
             // Leaves only flank 4, whose outer part is made lightweight below. The wall's C is
             // then needed for the path Df alone.
             for (int i = 0; i < 3; ++i)
                 e.Flag(OfFlank(F1_CHK, i)) = true;
             e.Int(OfFlank(F1_TYPE, 3)) = 1;
         },
         {AW_C}},
        {"the outer flank's C", 1, {F1_C}, none, {F1_C}},
        {"the outer flank's Ctr, flank 3", 2, {OfFlank(F1_Ctr, 2)}, none, {OfFlank(F1_Ctr, 2)}},
        {"a switched-off flank", 1, {F1_C, f1_C}, [](TData_AW &e) { e.Flag(F1_CHK) = true; }, {}},
        {"a lightweight outer flank", 1, {F1_C}, [](TData_AW &e) { e.Int(F1_TYPE) = 1; }, {}},
        {"a lightweight outer flank in the facade adds no term, not even its catalogue one",
         1,
         {F1_C, F1_C_LW},
         [](TData_AW &e) {
             e.Int(F1_TYPE) = 1;
             e.Int(AW_Sit_F1) = 1;
         },
         {}},
        {"an outer flank in the facade: its direct value", 1, {F1_C, f1_C}, flank1Facade, {F1_C}},
        {"an outer flank in the facade of typed RDd",
         1,
         {F1_C},
         [](TData_AW &e) {
             e.Int(AW_Sit_F1) = 1;
             e.Flag(F1_CHK_RDd) = true;
         },
         {}},
        {"situation 2 with a lightweight room side forms no path",
         1,
         {F1_C, f1_C},
         [](TData_AW &e) {
             e.Int(AW_Sit_F1) = 2;
             e.Int(f1_TYPE) = 1;
         },
         {}},
        {"situation 3 with a massive room side forms the paths",
         1,
         {F1_C, f1_C},
         [](TData_AW &e) { e.Int(AW_Sit_F1) = 3; },
         {F1_C, f1_C}},
        {"a typed flank value: the outer C still enters Fd, the room side's nothing",
         1,
         {F1_C, f1_C},
         [](TData_AW &e) { e.Flag(F1_CHK_R) = true; },
         {F1_C}},
        {"typed flank value and Fd",
         1,
         {F1_C},
         [](TData_AW &e) {
             // The outer C enters the flank's own value and the path Fd. The case before types
             // only the first and is refused; with both typed, nothing needs the term.
             e.Flag(F1_CHK_R) = true;
             e.Flag(F1_CHK_RFd) = true;
         },
         {}},
        {"the room side's C", 1, {f1_C}, none, {f1_C}},
        {"the room side's Ctr, flank 2", 2, {OfFlank(f1_Ctr, 1)}, none, {OfFlank(f1_Ctr, 1)}},
        {"a lightweight room side", 1, {f1_C}, [](TData_AW &e) { e.Int(f1_TYPE) = 1; }, {}},
        {"the room side under a lightweight wall: path Ff", 1, {f1_C}, lightweightWall, {f1_C}},
        {"the room side under a lightweight wall and outer flank",
         1,
         {f1_C},
         [](TData_AW &e) {
             e.Int(AW_TYPE) = 1;
             e.Int(F1_TYPE) = 1;
         },
         {}},
        {"typed Ff and Df",
         1,
         {f1_C},
         [](TData_AW &e) {
             // The room side's C enters just the paths Ff and Df, so typing both makes it
             // unnecessary.
             e.Flag(F1_CHK_RFf) = true;
             e.Flag(F1_CHK_RDf) = true;
         },
         {}},
        {"messages in row order", 1, {OfFlank(f1_C, 3), F1_C, AW_C}, none, {AW_C, F1_C, OfFlank(f1_C, 3)}},
    };
    for (const TermCase &c : cases) {
        TData_AW e;
        WallWithAllTerms(e);
        e.Int(RESULT_RwC) = c.mode;
        c.setup(e);
        // Cleared last, so that neither the base wall nor the setup can fill the row again.
        for (int row : c.emptied)
            e.Text(row) = "";
        bool valid = true;
        std::vector<std::string> messages;
        e.CheckData(valid, messages);
        std::vector<std::string> expected;
        for (int row : c.refused)
            expected.push_back(EmptyTermMessage(e, row));
        EXPECT_EQ(valid, c.refused.empty()) << c.what;
        // The whole list is compared: no message too many, and in the order of the rows, whatever
        // order they were emptied in.
        EXPECT_EQ(messages, expected) << c.what;
    }
}

// The values the facade sums read, unrounded where they are formed.
std::vector<long double> SummedValues(const TNumericData_AW &n)
{
    std::vector<long double> v = {n.Wall.AW_RDd,   n.RwWallDdFd, n.RwWallAllPaths, n.RwOpaqueParts,
                                  n.RwResultingAW, n.RDdw,       n.RFlank};
    for (const AW_NUMDATA_FLANKE_T &f : n.Flank)
        v.insert(v.end(), {f.RFd.Value, f.R_RES.Value, f.RDd});
    return v;
}

// Skips the check that Calculate makes, so that an empty term really gets into the sums and can be
// seen there.
std::vector<long double> CalculatedUnchecked(TData_AW &e)
{
    e.UpdateNumData();
    CalcAW(e.NumData, CurrentCalcSettings());
    return SummedValues(e.NumData);
}

// The check refuses an empty term exactly where the calculation would sum it: for
// random switches of the wall and its flanks, emptying a term row changes a summed
// value if and only if the check names that row.
TEST(AW_Data, TheEmptyTermCheckFollowsTheCalculation)
{
    using namespace AWRow;
    // Four rows of the wall and six for each flank make 28 rows, each tried in every one of the
    // 200 rounds.
    std::vector<int> termRows = {AW_C_LW, AW_CTR, AW_C, AW_Ctr};
    for (int i = 0; i < 4; ++i)
        for (int row : {F1_C_LW, F1_C_LW + 1, F1_C, F1_Ctr, f1_C, f1_Ctr})
            termRows.push_back(OfFlank(row, i));
    std::mt19937 random(5);
    int used = 0, unused = 0;
    for (int round = 0; round < 200; ++round) {
        TData_AW e;
        WallWithAllTerms(e);
        e.Int(RESULT_RwC) = static_cast<int>(random() % 3);
        e.Int(AW_TYPE) = static_cast<int>(random() % 2);
        e.Flag(AW_CHK_R) = random() % 3 == 0;
        e.Flag(AW_CHK_RDd) = random() % 3 == 0;
        for (int i = 0; i < 4; ++i) {
            e.Int(AW_Sit_F1 + i) = static_cast<int>(random() % 4);
            e.Int(OfFlank(F1_TYPE, i)) = static_cast<int>(random() % 3 == 0);
            e.Int(OfFlank(f1_TYPE, i)) = static_cast<int>(random() % 3 == 0);
            for (int flag : {F1_CHK, F1_CHK_RDd, F1_CHK_RFf, F1_CHK_RFd, F1_CHK_RDf, F1_CHK_R})
                e.Flag(OfFlank(flag, i)) = random() % 4 == 0;
        }
        // The results with all terms given. They stay valid for the whole round, because only one
        // row at a time is emptied and then filled again.
        const std::vector<long double> reference = CalculatedUnchecked(e);
        for (int row : termRows) {
            const std::string given = e.Text(row);
            e.Text(row) = "";
            bool valid = true;
            std::vector<std::string> messages;
            e.CheckData(valid, messages);
            // An empty term is carried as a large marker and not as 0. Where it is summed it moves
            // a value, and where it is not, the results stay exactly equal.
            const bool summed = CalculatedUnchecked(e) != reference;
            (summed ? used : unused) += 1;
            // Holds in both directions: a term that is summed must be refused, and one that is not
            // summed must not be.
            ASSERT_EQ(!valid, summed) << "round " << round << ", row " << Row(e, row).Key << " (" << row << ")";
            const std::vector<std::string> expected =
                summed ? std::vector<std::string>{EmptyTermMessage(e, row)} : std::vector<std::string>{};
            ASSERT_EQ(messages, expected) << "round " << round << ", row " << row;
            // Put back before the next row is tried, or two terms would be missing and the
            // reference would no longer fit.
            e.Text(row) = given;
        }
    }
    // Both outcomes have to occur often among the 5600 trials. Otherwise the comparison could hold
    // without having tested one of its sides.
    EXPECT_GT(used, 200);
    EXPECT_GT(unused, 200);
}

// A new lightweight wall under R'w + C: its catalogue C is empty until typed. Before the
// check refused it, the empty marker entered the sums as a term of 7777 dB and the wall
// showed some 990 dB as its result.
TEST(AW_Data, AWallWithoutTheTermOfItsModeIsRefusedInsteadOfCalculated)
{
    EventLog log;
    TData_AW e;
    TDataIO::SetDefaults(e.DataItems);
    e.Text(AWRow::NAME) = "Wall, north";
    e.Int(AWRow::AW_TYPE) = 1;
    e.Text(RowOf(e, "AW_Rw")) = "45";
    e.Int(AWRow::RESULT_RwC) = 1;
    // The test rests on this default. If the catalogue C had a value from the start, there would
    // be nothing to refuse.
    ASSERT_EQ(e.Text(AWRow::AW_C_LW), "");
    e.Calculate(nullptr);
    EXPECT_EQ(e.NumData.RwResultingAW, 0); // not calculated
    ASSERT_EQ(log.Remarks.size(), 2u);     // heading and message
    EXPECT_NE(log.Remarks[0].find("Wall, north"), std::string::npos);
    EXPECT_NE(log.Remarks[1].find(EmptyTermMessage(e, AWRow::AW_C_LW)), std::string::npos) << log.Remarks[1];

    e.Text(AWRow::AW_C_LW) = "-2";
    log.Remarks.clear();
    e.Calculate(nullptr);
    EXPECT_TRUE(log.Remarks.empty()) << log.Remarks.front();
    EXPECT_NEAR(static_cast<double>(e.NumData.RwResultingAW), 43.0, 1e-9); // 45 - 2

    // A blank counts as empty too. The wall now has a result from before, so this also shows that
    // a refusal keeps the old 43 and does not set it to 0.
    e.Text(AWRow::AW_C_LW) = " ";
    log.Remarks.clear();
    e.Calculate(nullptr);
    EXPECT_NEAR(static_cast<double>(e.NumData.RwResultingAW), 43.0, 1e-9); // kept, not recalculated
    ASSERT_EQ(log.Remarks.size(), 2u);
    EXPECT_NE(log.Remarks[1].find(EmptyTermMessage(e, AWRow::AW_C_LW)), std::string::npos) << log.Remarks[1];
}

} // namespace

namespace {

// A checked decimal of an area, line or point element may be an expression: the check
// evaluates it, and the element then counts with its value as with the plain number.
TEST(AW_Data, AnExpressionInACheckedElementFieldCountsAsItsValue)
{
    // The same field once as an expression and once as a plain number. "twin" reads the converted
    // number and "rew" the element's share in the sum.
    const struct {
        const char *what;
        std::function<std::string &(TData_AW &)> field;
        const char *expression;
        const char *plain;
        long double value;
        std::function<long double(const TNumericData_AW &)> twin;
        std::function<long double(const TNumericData_AW &)> rew;
    } cases[] = {
        {"area H", [](TData_AW &e) -> std::string & { return e.AreaElements[0].H; }, "2*0.6", "1.2", 1.2L,
         [](const TNumericData_AW &n) { return n.Wall.AreaElements[0].H; },
         [](const TNumericData_AW &n) { return n.Wall.AreaElements[0].Rew; }},
        {"line L", [](TData_AW &e) -> std::string & { return e.LineElements[0].L; }, "(1+2)*0.5", "1.5", 1.5L,
         [](const TNumericData_AW &n) { return n.Wall.LineElements[0].L; },
         [](const TNumericData_AW &n) { return n.Wall.LineElements[0].Rew; }},
        {"point Dnew", [](TData_AW &e) -> std::string & { return e.PointElements[0].Dnew; }, "50+5", "55", 55,
         [](const TNumericData_AW &n) { return n.Wall.PointElements[0].Dnew; },
         [](const TNumericData_AW &n) { return n.Wall.PointElements[0].Rew; }},
    };
    for (const auto &c : cases) {
        EventLog log;
        TData_AW plain;
        MasonryWall(plain);
        c.field(plain) = c.plain;
        // Copied after the plain number was set, so the two walls differ in this one field only.
        TData_AW typed(plain);
        c.field(typed) = c.expression;
        bool valid = true;
        std::vector<std::string> messages;
        typed.CheckData(valid, messages);
        EXPECT_TRUE(valid) << c.what;
        EXPECT_TRUE(messages.empty()) << c.what << ": " << (messages.empty() ? "" : messages.front());
        plain.Calculate(nullptr);
        typed.Calculate(nullptr);
        EXPECT_TRUE(log.Remarks.empty()) << c.what;
        EXPECT_NEAR(static_cast<double>(c.twin(typed.NumData)), static_cast<double>(c.value), 1e-12) << c.what;
        // The value above is checked with a tolerance, but the two walls must agree exactly, and
        // so must every result that follows from the number.
        EXPECT_EQ(c.twin(typed.NumData), c.twin(plain.NumData)) << c.what;
        EXPECT_LT(c.rew(typed.NumData), NotAvailable) << c.what; // the element counts
        EXPECT_EQ(c.rew(typed.NumData), c.rew(plain.NumData)) << c.what;
        EXPECT_EQ(typed.NumData.RewElements, plain.NumData.RewElements) << c.what;
        EXPECT_EQ(typed.NumData.RwResultingAW, plain.NumData.RwResultingAW) << c.what;
    }
}

// The integer fields of the elements take plain integers only, blanks aside: the check
// refuses an expression there, and what it accepts converts to the number it read.
TEST(AW_Data, IntegerElementFieldsTakeNoExpressionAndConvertAsChecked)
{
    // The refused expressions come to 0, 0, 2 and 1, which would be valid numbers. They are
    // refused for being expressions and not for their range.
    const struct {
        const char *what;
        std::function<std::string &(TData_AW &)> field;
        const char *text;
        const char *labelKey; // nullptr when accepted
        const char *suffix;
        std::function<int(const TNumericData_AW &)> twin;
        int number;
    } cases[] = {
        {"area Pos", [](TData_AW &e) -> std::string & { return e.AreaElements[0].Pos; }, "1-1", "AW_SubElement_Area",
         "1 : Pos", nullptr, 0},
        {"line Pos", [](TData_AW &e) -> std::string & { return e.LineElements[0].Pos; }, "0*1", "AW_SubElement_Line",
         "1 : Pos", nullptr, 0},
        {"point Count", [](TData_AW &e) -> std::string & { return e.PointElements[0].Count; }, "1+1",
         "AW_SubElement_Point", "1 : Count", nullptr, 0},
        {"point Pos", [](TData_AW &e) -> std::string & { return e.PointElements[0].Pos; }, "2/2", "AW_SubElement_Point",
         "1 : Pos", nullptr, 0},
        {"padded Count", [](TData_AW &e) -> std::string & { return e.PointElements[0].Count; }, " 3 ", nullptr, "",
         [](const TNumericData_AW &n) { return n.Wall.PointElements[0].Count; }, 3},
        {"padded Pos", [](TData_AW &e) -> std::string & { return e.AreaElements[0].Pos; }, " 0", nullptr, "",
         [](const TNumericData_AW &n) { return n.Wall.AreaElements[0].Pos; }, 0},
    };
    for (const auto &c : cases) {
        EventLog log;
        TData_AW e;
        MasonryWall(e);
        c.field(e) = c.text;
        bool valid = true;
        std::vector<std::string> messages;
        e.CheckData(valid, messages);
        // A missing label key marks the texts that must be accepted.
        const bool accepted = c.labelKey == nullptr;
        EXPECT_EQ(valid, accepted) << c.what;
        if (!accepted) {
            ASSERT_EQ(messages.size(), 1u) << c.what;
            const std::string name = GetLngText(c.labelKey) + c.suffix;
            EXPECT_NE(messages[0].find(name), std::string::npos) << messages[0];
            // The refused cases have no function to read a number with, so they must not reach the
            // comparison at the end.
            continue;
        }
        e.Calculate(nullptr);
        EXPECT_TRUE(log.Remarks.empty()) << c.what;
        EXPECT_EQ(c.twin(e.NumData), c.number) << c.what;
    }
}

} // namespace

#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/LW/LW_Data.h"

#include "WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Garble {
    const char *what;
    std::vector<std::string> lines; // between FLAGS and the end of the block
    std::string expectedRem;        // REM afterwards
    int expectedSituation;          // Lift_Situation afterwards
    size_t notes;                   // reader messages
    bool endFollows;                // the cursor stands on the END line
};

// The rows of a lift-shaft wall read from garbled blocks: each fault costs one
// message and its own row, never the rows after it, and the reader never throws.
TEST(ReadItemsByKey, GarbledBlocksCostOnlyTheirOwnLines)
{
    const size_t rows = 49; // SELECT .. SW2_L3_R
    const Garble cases[] = {
        {"in order", {"REM = a", "Lift_Situation = 1"}, "a", 1, rows - 2, true},
        {"out of order", {"Lift_Situation = 1", "REM = b"}, "b", 1, rows - 2, true},
        {"key twice", {"REM = c", "REM = d", "Lift_Situation = 1"}, "c", 1, rows - 2 + 1, true},
        {"no equals sign", {"REM = e", "garbage line", "Lift_Situation = 1"}, "e", 1, rows - 2 + 1, true},
        {"comment between", {"REM = f", "// note", "Lift_Situation = 1"}, "f", 1, rows - 2, true},
        {"bad integer", {"REM = g", "Lift_Situation = x"}, "g", 0, rows - 1, true},
        {"no END line", {"REM = h"}, "h", 0, rows - 1, false},
    };
    for (const Garble &g : cases) {
        WallEventLog log;
        std::vector<std::string> lines = {"FLAGS = 0"};
        for (const std::string &l : g.lines)
            lines.push_back("      " + l);
        if (g.endFollows)
            lines.push_back("    END ELEMENT_LW");
        StartReading(lines, "garbled.son");
        ++ProjectFileLineIndex; // FLAGS is the frame's
        TData_LW e("DataObj for LW Node");
        TDataIO::SetDefaults(e.DataItems);
        TextOf(e, "REM") = "old";
        IntOf(e, "Lift_Situation") = 2; // rows without a line take their default 0
        EXPECT_NO_THROW(ReadItemsByKey(e.DataItems)) << g.what;
        EXPECT_EQ(TextOf(e, "REM"), g.expectedRem) << g.what;
        EXPECT_EQ(IntOf(e, "Lift_Situation"), g.expectedSituation) << g.what;
        EXPECT_EQ(log.Notes().size(), g.notes) << g.what;
        if (g.endFollows) {
            EXPECT_EQ(ProjectFileLines[ProjectFileLineIndex], "    END ELEMENT_LW") << g.what;
        }
        EXPECT_GT(log.Modified, 0) << g.what;
    }
}

// A table with one key twice (as SE_C and SE_CHK_K are in the room situation's) and
// an integer row.
struct TTwinRows {
    std::string NAME, A, C1, B, C2, D;
    int E = 0;
};
struct TNoNumbers {};
using TTwinDef = TDataItemDef<TTwinRows, TNoNumbers>;
const TTwinDef kTwinRows[] = {
    {"NAME", "twin", DIT_TEXT, "n", "?", "?", &TTwinRows::NAME}, {"A", "twin", DIT_TEXT, "-", "?", "?", &TTwinRows::A},
    {"C", "twin", DIT_TEXT, "-", "?", "?", &TTwinRows::C1},      {"B", "twin", DIT_TEXT, "-", "?", "?", &TTwinRows::B},
    {"C", "twin", DIT_TEXT, "-", "?", "?", &TTwinRows::C2},      {"D", "twin", DIT_TEXT, "-", "?", "?", &TTwinRows::D},
    {"E", "twin", DIT_COMBO, "0", "0", "9", &TTwinRows::E},
};

struct TwinCase {
    const char *what;
    std::vector<std::string> lines; // the block's rows; END follows
    TReadRecovery recovery;
    bool read;            // what ReadItemsByKey returns
    std::string expected; // A C1 B C2 D E afterwards (a stopped read leaves "old")
    size_t notes;         // reader messages
};

// The two rows of one key take their lines in file order, also when lines before them
// come out of order or are unknown; when one of the two lines is missing, the lines
// around the other tell which row it is.
TEST(ReadItemsByKey, TwoRowsOfOneKeyTakeTheirLinesInFileOrder)
{
    const TReadRecovery keep = TReadRecovery::DefaultOnFault, stop = TReadRecovery::StopOnFault;
    const TwinCase cases[] = {
        {"table order", {"A = a", "C = c1", "B = b", "C = c2", "D = d", "E = 3"}, keep, true, "a c1 b c2 d 3", 0},
        {"first C missing", {"A = a", "B = b", "C = c2", "D = d", "E = 3"}, keep, true, "a - b c2 d 3", 1},
        {"first C missing, D first", {"D = d", "A = a", "B = b", "C = c2", "E = 3"}, keep, true, "a - b c2 d 3", 1},
        {"second C missing, D first", {"D = d", "A = a", "C = c1", "B = b", "E = 3"}, keep, true, "a c1 b - d 3", 1},
        {"lone C behind both", {"A = a", "B = b", "D = d", "C = c2", "E = 3"}, keep, true, "a - b c2 d 3", 1},
        {"second C missing", {"A = a", "C = c1", "B = b", "D = d", "E = 3"}, keep, true, "a c1 b - d 3", 1},
        {"B before the first C",
         {"A = a", "B = b", "C = c1", "C = c2", "D = d", "E = 3"},
         keep,
         true,
         "a c1 b c2 d 3",
         0},
        {"both C first", {"C = c1", "C = c2", "A = a", "B = b", "D = d", "E = 3"}, keep, true, "a c1 b c2 d 3", 0},
        {"D first", {"D = d", "A = a", "C = c1", "B = b", "C = c2", "E = 3"}, keep, true, "a c1 b c2 d 3", 0},
        {"C three times",
         {"A = a", "C = c1", "B = b", "C = c2", "C = c3", "D = d", "E = 3"},
         keep,
         true,
         "a c1 b c2 d 3",
         1},
        {"unknown line first",
         {"X = 1", "A = a", "C = c1", "B = b", "C = c2", "D = d", "E = 3"},
         keep,
         true,
         "a c1 b c2 d 3",
         1},
        {"comment and blanks",
         {"A = a", "// note", "C   =  c1", "B = b", "", "C = c2", "D = d", "E = 3"},
         keep,
         true,
         "a  c1 b c2 d 3",
         0},
        {"empty block", {}, keep, true, "- - - - - 0", 6},
        {"bad integer, defaulting",
         {"A = a", "C = c1", "B = b", "C = c2", "D = d", "E = x"},
         keep,
         true,
         "a c1 b c2 d 0",
         1},
        {"bad integer, stopping",
         {"A = a", "E = x", "C = c1", "B = b", "C = c2", "D = d"},
         stop,
         false,
         "a old old old old 7",
         1},
        {"bad integer out of order, stopping", {"E = x", "A = a"}, stop, false, "old old old old old 7", 1},
    };
    for (const TwinCase &c : cases) {
        WallEventLog log;
        std::vector<std::string> lines = {"FLAGS = 0"};
        for (const std::string &l : c.lines)
            lines.push_back("      " + l);
        lines.push_back("    END ELEMENT_X");
        StartReading(lines, "twin.son");
        ++ProjectFileLineIndex; // FLAGS is the frame's
        TTwinRows e;
        TDataItems items;
        BuildDataItems(items, std::span<const TTwinDef>(kTwinRows), e, static_cast<TNoNumbers *>(nullptr));
        e.A = e.C1 = e.B = e.C2 = e.D = "old";
        e.E = 7;
        EXPECT_EQ(ReadItemsByKey(items, 1, c.recovery), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(ProjectFileLines[ProjectFileLineIndex], "    END ELEMENT_X") << c.what;
        }
        EXPECT_EQ(e.A + " " + e.C1 + " " + e.B + " " + e.C2 + " " + e.D + " " + std::to_string(e.E), c.expected)
            << c.what;
        EXPECT_EQ(log.Notes().size(), c.notes) << c.what;
        EXPECT_EQ(log.Modified > 0, c.notes > 0) << c.what;
    }
}

// Every row of a table found through the key lookup: the block's lines in reverse
// order, each row with a value of its own, read into a fresh element, write out as the
// lines in table order, without a message.
TEST(ReadItemsByKey, EveryRowIsFoundWhateverTheOrder)
{
    TData_LW source("DataObj for LW Node");
    TDataIO::SetDefaults(source.DataItems);
    std::vector<std::string> lines; // in table order
    for (std::size_t i = 1; i < source.DataItems.size() && !source.DataItems[i].IsEnd(); ++i) {
        const TDataItem &row = source.DataItems[i];
        std::string value = TDataIO::ValueToText(row);
        if (row.Type == DIT_TEXT)
            value = "text " + std::to_string(i);
        else if (row.Type == DIT_INT || row.Type == DIT_COMBO || row.Type == DIT_RADIO)
            value = std::to_string(i);
        else if (row.Type == DIT_DECIMAL)
            value = std::to_string(i) + ".25";
        lines.push_back(row.Key.str() + " = " + value);
    }
    ASSERT_GT(lines.size(), 40u);
    std::vector<std::string> file = {"FLAGS = 0"};
    file.insert(file.end(), lines.rbegin(), lines.rend());
    file.push_back("END ELEMENT_LW");
    WallEventLog log;
    StartReading(file, "reversed.son");
    ++ProjectFileLineIndex; // FLAGS is the frame's
    TData_LW e("DataObj for LW Node");
    TDataIO::SetDefaults(e.DataItems);
    EXPECT_TRUE(ReadItemsByKey(e.DataItems));
    EXPECT_EQ(ProjectFileLines[ProjectFileLineIndex], "END ELEMENT_LW");
    EXPECT_TRUE(log.Notes().empty());
    std::vector<std::string> read;
    for (std::size_t i = 1; i < e.DataItems.size() && !e.DataItems[i].IsEnd(); ++i)
        read.push_back(e.DataItems[i].Key.str() + " = " + TDataIO::ValueToText(e.DataItems[i]));
    EXPECT_EQ(read, lines);
}

} // namespace

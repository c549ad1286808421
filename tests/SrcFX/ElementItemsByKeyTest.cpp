#include "SrcFX/ElementItemsByKey.h"
#include "SrcFX/LW_Data.h"

#include "WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Garble {
    const char *what;
    std::vector<std::string> lines;  // between FLAGS and the end of the block
    std::string expectedRem;         // REM afterwards
    int expectedSituation;           // Lift_Situation afterwards
    size_t notes;                    // reader messages
    bool endFollows;                 // the cursor stands on the END line
};

// The rows of a lift-shaft wall read from garbled blocks: each fault costs one
// message and its own row, never the rows after it, and the reader never throws.
TEST(ReadItemsByKey, GarbledBlocksCostOnlyTheirOwnLines)
{
    const size_t rows = 49;  // SELECT .. SW2_L3_R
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
        ++ProjectFileLineIndex;  // FLAGS is the frame's
        TData_LW e("DataObj for LW Node");
        TDataIO::SetDefaults(e.DataItems);
        TextOf(e, "REM") = "old";
        IntOf(e, "Lift_Situation") = 2;  // rows without a line take their default 0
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

} // namespace

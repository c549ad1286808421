// Garbled input must never crash a reader, and a fault must name a real line.
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"

#include <gtest/gtest.h>

#include <random>

using namespace catalogues;

namespace {

// Rows of the different catalogues are mixed with a comment line and a blank one, so a reader
// meets valid rows of another grammar as well as damaged ones.
const char *const kSeeds[] = {
    "   \"TYPE\",  \"Walls\",  \"KS\"",
    "   \"L1\",  \"Plaster\",  \"0.010\",  \"1000\"",
    "   \"L2\",  \"KS\",  \"0.175\",  \"1800\",  \"1.8\",  \"0\",  \"1\",  \"6\",  \"14\"",
    "   \"L3\",  \"Plaster\",  \"0.010\",  \"1000\"",
    "   \"DATA\",  \"54.6\",  \"-1.0\",  \"-5.0\"",
    "   \"VS1\",  \"Board\",  \"0.0\",  \"0.05\",  \"10\",  \"0\",  \"\",  \"10\"",
    "   \"VS2\",  \"Ceiling\",  \"0.0\",  \"0.10\",  \"10\",  \"0\"",
    "   \"Walls\",  \"CW 75\",  \"a.jpg\",  \"53.0\",  \"-4.0\",  \"-11.0\",  \"0.0\",  \"\",  \"\"",
    "   \"a description\"",
    "\"ETICS\",  \"EPS\",  \"10\",  \"12\",  \"4\",  \"40\",  \"5\",  \"1\"",
    "@@----",
    " ",
};

std::string Garble(std::mt19937 &rng, std::string line)
{
    std::uniform_int_distribution<int> op(0, 5), byte(0, 255);
    const int edits = std::uniform_int_distribution<int>(0, 4)(rng);
    // The emptiness test has to come before the position is drawn: size() - 1 on an empty line
    // would wrap to the largest size_t.
    for (int k = 0; k < edits && !line.empty(); ++k) {
        const size_t pos = std::uniform_int_distribution<size_t>(0, line.size() - 1)(rng);
        switch (op(rng)) {
        case 0: line.erase(pos, 1); break;
        case 1: line.insert(pos, 1, static_cast<char>(byte(rng))); break;
        case 2: line[pos] = '"'; break;
        case 3: line[pos] = ','; break;
        case 4: line.insert(pos, "\xEF\xBB\xBF"); break;
        // Position 0 cuts the line to nothing, which also ends the loop.
        default: line = line.substr(0, pos); break;
        }
    }
    return line;
}

TEST(CatalogueReaders, SurviveGarbledInput)
{
    // The fixed seed repeats the same rounds on each run with one standard library, so a failure
    // can be reproduced.
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<size_t> pick(0, std::size(kSeeds) - 1);
    for (int round = 0; round < 3000; ++round) {
        STRVECTOR_T lines;
        const int count = std::uniform_int_distribution<int>(0, 30)(rng);
        for (int i = 0; i < count; ++i)
            lines.push_back(Garble(rng, kSeeds[pick(rng)]));
        // The ASSERT macros return from the lambda only, so the round goes on after a failed
        // check. Line is a zero-based index here: with count 30 it may be 0 to 29. A NotComplete
        // fault is exempt from that range.
        const auto checkFault = [&](bool ok, const ParseFault &f) {
            if (!ok && !f.NotComplete) {
                ASSERT_GE(f.Line, 0);
                ASSERT_LT(f.Line, count);
            }
        };
        ParseFault f1, f2, f3;
        DB_LEICHT_T light;
        DB_MASSIV_T massive;
        DB_VS_T lining;
        checkFault(ParseLightLines(lines, light, f1), f1);
        checkFault(ParseMassiveLines(lines, massive, f2), f2);
        checkFault(ParseLiningLines(lines, lining, f3), f3);
        // The line ranges of the entries are checked whether or not the parse succeeded.
        for (const auto &cat : massive)
            for (const auto &e : cat)
                ASSERT_LE(e.FirstLine, e.LastLine);
    }
}

} // namespace

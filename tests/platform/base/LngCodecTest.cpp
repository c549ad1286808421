#include "platform/base/LngCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(LngCodec, CrcMatchesTheStandardCheckValue)
{
    // CRC-32 of "123456789" is CBF43926; chaining line by line equals one pass.
    EXPECT_EQ(Crc32Update(kLngCrcStart, "123456789") ^ 0xFFFFFFFFu, 0xCBF43926u);
    EXPECT_EQ(LngChecksumOf({"1234", "56789"}), 0xCBF43926u);
    EXPECT_EQ(LngChecksumHex(0xCBF43926u), "CBF43926");
}

TEST(LngCodec, CsvFieldsTable)
{
    struct { const char *line; std::vector<std::string> fields; } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,", {"a", "", ""}},
        {"\"x, y\",\"say \"\"hi\"\"\",z", {"x, y", "say \"hi\"", "z"}},
        {"Massive Construction ,c", {"Massive Construction ", "c"}},
        {"", {""}},
        {"\"open", {"open"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SplitCsvLine(c.line), c.fields) << c.line;
        EXPECT_EQ(SplitCsvLine(JoinCsvLine(c.fields)), c.fields) << c.line;
    }
    EXPECT_EQ(JoinCsvLine({" lead", "a,b", "q\"", "plain"}), "\" lead\",\"a,b\",\"q\"\"\",plain");
}

TEST(LngCodec, ChecksumStatesTable)
{
    const std::string good = BuildLngFile({"Key,Comment,Default,DE", "OK,,Gut,Gut"});
    std::string flipped = good;
    flipped[flipped.find("Gut")] = 'H';
    std::string lower = good;
    for (size_t i = lower.rfind(',') + 1; i < lower.size(); ++i)
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
    struct { std::string text; LngChecksum expected; } cases[] = {
        {good, LngChecksum::Valid},
        {"\xEF\xBB\xBF" + good + "\r\n\r\n", LngChecksum::Valid},  // BOM and trailing blank lines
        {lower, LngChecksum::Valid},
        {flipped, LngChecksum::Wrong},
        {"Key,Comment,Default,DE\r\nOK,,Gut,Gut\r\n---,FCS,NOCHECK\r\n", LngChecksum::Disabled},
        {"Key,Comment,Default,DE\r\nOK,,Gut,Gut\r\n", LngChecksum::Missing},
        {"Key,Comment,Default,DE\r\n---,FCS,00000000\r\nOK,,Gut,Gut\r\n", LngChecksum::Missing},  // not last
        {"", LngChecksum::Missing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckLngChecksum(SplitLngFile(c.text)), c.expected) << c.text;
    // LF line ends hash the same as CR LF.
    std::string lf = good;
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(lf)), LngChecksum::Valid);
}

} // namespace

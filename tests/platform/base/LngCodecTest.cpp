#include "platform/base/LngCodec.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(LngCodec, CrcMatchesTheStandardCheckValue)
{
    // CRC-32 of "123456789" is CBF43926; chaining line by line equals one pass.
    EXPECT_EQ(Crc32Update(kLngCrcStart, "123456789") ^ 0xFFFFFFFFu, 0xCBF43926u);
    EXPECT_EQ(LngChecksumOf({"1234", "56789"}), 0xCBF43926u);
    EXPECT_EQ(LngChecksumHex(0xCBF43926u), "CBF43926");
}

// Bit by bit, as the polynomial defines it.
std::uint32_t ReferenceCrc(std::uint32_t reg, std::string_view bytes)
{
    for (unsigned char c : bytes) {
        reg ^= c;
        for (int k = 0; k < 8; ++k)
            reg = (reg & 1) ? 0xEDB88320u ^ (reg >> 1) : reg >> 1;
    }
    return reg;
}

TEST(LngCodec, FastCrcEqualsTheBitwiseOneForAnyLength)
{
    std::mt19937 rng(12345);
    std::string data(5100, '\0');
    for (char &c : data)
        c = static_cast<char>(rng());
    for (std::size_t len : {0, 1, 7, 8, 15, 16, 63, 64, 65, 79, 80, 127, 128, 129, 200, 1000, 4096, 4999}) {
        for (std::size_t offset : {0, 1, 3}) {
            std::uint32_t start = static_cast<std::uint32_t>(rng());
            std::string_view piece(data.data() + offset, len);
            EXPECT_EQ(Crc32Update(start, piece), ReferenceCrc(start, piece)) << len << " at " << offset;
        }
    }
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
        {"\"a\"junk,b", {"a", "b"}},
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
    std::string cr = lf;
    for (char &c : cr)
        if (c == '\n')
            c = '\r';
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(cr)), LngChecksum::Valid) << "CR line ends";
    LngLines lines = SplitLngFile(good);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.Line(1), "OK,,Gut,Gut");
}

} // namespace

/*
 * Checks the CRC-32 of language tables, their CSV rows and the checksum row that closes a table.
 * Two CRC routines are measured against published values and against a slow bitwise reference
 * defined here. The table tests build a text, alter it, split it into lines and ask for the state
 * of its checksum.
 */
#include "platform/base/LngCodec.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(LngCodec, CrcMatchesTheStandardCheckValue)
{
    // CRC-32 of "123456789" is CBF43926; chaining line by line equals one pass.
    EXPECT_EQ(Crc32Update(kLngCrcStart, "123456789") ^ 0xFFFFFFFFu, 0xCBF43926u);
    // The two lines hash as one run of "123456789", so no line break enters the sum.
    EXPECT_EQ(LngChecksumOf({"1234", "56789"}), 0xCBF43926u);
    EXPECT_EQ(LngChecksumHex(0xCBF43926u), "CBF43926");
}

// Bit by bit, as the polynomial defines it.
std::uint32_t ReferenceCrc(std::uint32_t reg, std::string_view bytes)
{
    for (unsigned char c : bytes) {
        reg ^= c;
        // Each round shifts the lowest bit out and, if it was 1, folds in the reflected
        // polynomial. The register is neither preset nor inverted here; callers pass the start
        // value and invert the result, which allows chaining.
        for (int k = 0; k < 8; ++k)
            reg = (reg & 1) ? 0xEDB88320u ^ (reg >> 1) : reg >> 1;
    }
    return reg;
}

// Standard check values of CRC-32 (the final value, the register inverted), across the
// 16-byte steps of the table code and the 64-byte start of the folding.
TEST(LngCodec, CrcOfKnownTextsTable)
{
    const struct {
        std::string text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"abc", 0x352441C2u},
        {"123456789", 0xCBF43926u},
        {"message digest", 0x20159D7Fu},
        {"abcdefghijklmnopqrstuvwxyz", 0x4C2750BDu},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 0x1FC2E6D2u},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", 0x7CA94A72u},
        {std::string(15, '\0'), 0xD7D303E7u},
        {std::string(16, '\0'), 0xECBB4B55u},
        {std::string(17, '\0'), 0xC9EFF1BDu},
        {std::string(63, '\xff'), 0x6E14FE90u},
        {std::string(64, '\xff'), 0x0F6187BAu},
        {std::string(65, '\xff'), 0xD4BB3B15u},
    };
    // The empty text fixes the start value: nothing is hashed, so the start inverted must be 0,
    // which makes it FFFFFFFF.
    for (const auto &c : cases) {
        EXPECT_EQ(Crc32Update(kLngCrcStart, c.text) ^ 0xFFFFFFFFu, c.crc) << c.text.size() << " bytes";
        EXPECT_EQ(Crc32UpdatePortable(kLngCrcStart, c.text) ^ 0xFFFFFFFFu, c.crc) << c.text.size() << " bytes";
        EXPECT_EQ(ReferenceCrc(kLngCrcStart, c.text) ^ 0xFFFFFFFFu, c.crc) << c.text.size() << " bytes";
    }
}

TEST(LngCodec, BothCrcFormsEqualTheBitwiseOneForAnyLength)
{
    std::mt19937 rng(12345);
    // Room for the longest piece at the largest offset: 4999 + 3 = 5002 bytes.
    std::string data(5100, '\0');
    for (char &c : data)
        c = static_cast<char>(rng());
    std::vector<std::size_t> lengths{1000, 4096, 4999};
    for (std::size_t len = 0; len <= 200; ++len)
        lengths.push_back(len);
    for (std::size_t len : lengths) {
        for (std::size_t offset : {0, 1, 3}) {
            // A random register stands for a sum already under way, and the offsets shift the
            // piece against word boundaries; neither may change the result.
            std::uint32_t start = static_cast<std::uint32_t>(rng());
            std::string_view piece(data.data() + offset, len);
            const std::uint32_t want = ReferenceCrc(start, piece);
            EXPECT_EQ(Crc32Update(start, piece), want) << len << " at " << offset;
            EXPECT_EQ(Crc32UpdatePortable(start, piece), want) << len << " at " << offset;
        }
    }
}

TEST(LngCodec, CsvFieldsTable)
{
    struct {
        const char *line;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,", {"a", "", ""}},
        {"\"x, y\",\"say \"\"hi\"\"\",z", {"x, y", "say \"hi\"", "z"}},
        {"Massive Construction ,c", {"Massive Construction ", "c"}},
        {"", {""}},
        {"\"open", {"open"}},
        {"\"a\"junk,b", {"a", "b"}},
    };
    // Joining need not give back the original line, only the same fields: an open quote runs to
    // the end of the line, and text between a closing quote and the next comma is dropped, so
    // "junk" is gone after the first split.
    for (const auto &c : cases) {
        EXPECT_EQ(SplitCsvLine(c.line), c.fields) << c.line;
        EXPECT_EQ(SplitCsvLine(JoinCsvLine(c.fields)), c.fields) << c.line;
    }
    // A leading blank, a comma or a quote puts the field in quotes, with inner quotes doubled;
    // "plain" stays bare.
    EXPECT_EQ(JoinCsvLine({" lead", "a,b", "q\"", "plain"}), "\" lead\",\"a,b\",\"q\"\"\",plain");
}

TEST(LngCodec, ChecksumStatesTable)
{
    const std::string good = BuildLngFile({"Key,Comment,Default,DE", "OK,,Gut,Gut"});
    std::string flipped = good;
    // The header holds no "Gut", so this changes the data row to "Hut" while the stored checksum
    // stays as it was.
    flipped[flipped.find("Gut")] = 'H';
    std::string lower = good;
    // Only what follows the last comma, the hex digits of the closing row, is lowered; the hashed
    // rows stay unchanged.
    for (size_t i = lower.rfind(',') + 1; i < lower.size(); ++i)
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
    struct {
        std::string text;
        LngChecksum expected;
    } cases[] = {
        {good, LngChecksum::Valid},
        {"\xEF\xBB\xBF" + good + "\r\n\r\n", LngChecksum::Valid}, // BOM and trailing blank lines
        {lower, LngChecksum::Valid},
        {flipped, LngChecksum::Wrong},
        {"Key,Comment,Default,DE\r\nOK,,Gut,Gut\r\n---,FCS,NOCHECK\r\n", LngChecksum::Disabled},
        {"Key,Comment,Default,DE\r\nOK,,Gut,Gut\r\n", LngChecksum::Missing},
        {"Key,Comment,Default,DE\r\n---,FCS,00000000\r\nOK,,Gut,Gut\r\n", LngChecksum::Missing}, // not last
        {"", LngChecksum::Missing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckLngChecksum(SplitLngFile(c.text)), c.expected) << c.text;
    // LF line ends hash the same as CR LF.
    std::string lf = good;
    // Just the CR of each pair is erased, so the LF remains as the line end.
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(lf)), LngChecksum::Valid);
    std::string cr = lf;
    for (char &c : cr)
        if (c == '\n')
            c = '\r';
    EXPECT_EQ(CheckLngChecksum(SplitLngFile(cr)), LngChecksum::Valid) << "CR line ends";
    LngLines lines = SplitLngFile(good);
    // The closing checksum row is not counted among the lines; header and one data row remain.
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.Line(1), "OK,,Gut,Gut");
}

} // namespace

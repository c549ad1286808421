/*
 * Feeds byte strings to the decoder and compares the lines, the encoding it settles on and the
 * numbers of lines in another encoding, then encodes the lines again. Decoded lines are UTF-8
 * without mark or line ends, whatever encoding the bytes had. The encoding goes to the encoder as
 * a variable it may change, so its value counts after the call, not before. The last test does the
 * same work on real files.
 */
#include "catalogues/CatalogueFile.h"

#include "CatalogueTestSupport.h"

using namespace catalogues;

namespace {

struct EncodingCase {
    const char *what;
    // UTF-16 text contains zero bytes, so those cases give the length; from a plain literal the
    // string would end at the first zero.
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::string> lines;
};

TEST(CatalogueTextFile, DetectsEncodingAndLineEnds)
{
    // A final line end adds no empty line, while an empty line in the middle is kept. The literal
    // is split after the mark because a following "a" would be read as part of the hex escape.
    const EncodingCase cases[] = {
        {"8-bit umlaut", "\"W\xE4nde\"\r\n\"\x9C\"", TextEncoding::Ansi, {"\"W\xC3\xA4nde\"", "\"\xC5\x93\""}},
        {"ascii", "a\nb\rc\r\n", TextEncoding::Ansi, {"a", "b", "c"}},
        {"utf-8 without mark", "\xC3\xA9t\xC3\xA9\r\n", TextEncoding::Utf8, {"\xC3\xA9t\xC3\xA9"}},
        {"utf-8 mark",
         "\xEF\xBB\xBF"
         "a\r\n\r\nb",
         TextEncoding::Utf8Bom,
         {"a", "", "b"}},
        {"utf-16le",
         std::string("\xFF\xFE"
                     "a\0\xE4\0\r\0\n\0",
                     10),
         TextEncoding::Utf16LE,
         {"a\xC3\xA4"}},
        {"utf-16be", std::string("\xFE\xFF\0a\0\r\0b", 8), TextEncoding::Utf16BE, {"a", "b"}},
        {"empty", "", TextEncoding::Ansi, {}},
    };
    for (const auto &c : cases) {
        const TextLines t = DecodeText(c.bytes);
        EXPECT_EQ(t.Encoding, c.encoding) << c.what;
        EXPECT_EQ(t.Lines, c.lines) << c.what;
    }
}

TEST(CatalogueTextFile, WritesBackInTheEncodingItWasReadIn)
{
    // Each file ends in CR LF because the encoder gets lines without their ends and closes them
    // with CR LF; a bare LF would not come back.
    const std::string files[] = {
        "\"W\xE4nde\"\r\n\"\x9C\x80\"\r\n",
        "\xEF\xBB\xBF\"W\xC3\xA4nde\"\r\n",
        std::string("\xFF\xFE"
                    "a\0\xE4\0\r\0\n\0",
                    10),
        std::string("\xFE\xFF\xD8\x3D\xDE\x00\0\r\0\n", 10), // a character outside the first plane
        "\xC3\xA9t\xC3\xA9\r\n",
    };
    for (const auto &bytes : files) {
        TextLines t = DecodeText(bytes);
        EXPECT_EQ(EncodeText(t.Lines, t.Encoding), bytes);
    }
}

TEST(CatalogueTextFile, AnEightBitFileThatCannotHoldATextBecomesUtf8WithMark)
{
    // The first text fails in 8 bits on its last character alone, as the euro sign and the dash
    // have codes there. In the second, the bytes C3 81 would read back as one letter, and in the
    // third FF FE would pass for the UTF-16 mark.
    const struct {
        const char *what;
        std::vector<std::string> lines;
    } cases[] = {
        {"no 8-bit code", {"\xE2\x82\xAC \xE2\x80\x93 \xE6\x97\xA5"}},
        // In 8 bits these lines are also UTF-8 and would read back as other letters.
        {"8-bit text that is UTF-8", {"\"T\xC3\xBCr\"", "ETI\xC3\x83\xC2\x81Sges"}},
        {"a leading UTF-16 mark", {"\xC3\xBF\xC3\xBE\"a\""}},
    };
    for (const auto &c : cases) {
        TextEncoding enc = TextEncoding::Ansi;
        const std::string bytes = EncodeText(c.lines, enc);
        EXPECT_EQ(enc, TextEncoding::Utf8Bom) << c.what;
        EXPECT_EQ(DecodeText(bytes).Lines, c.lines) << c.what;
    }
}

// Lines an editor added in the other encoding are read in theirs and named; writing
// gives the whole file the file's own encoding.
TEST(CatalogueTextFile, MixedEncodingsAreReadLineByLineAndNamed)
{
    const std::string utf8Line = "\"Gr\xC3\xB6\xC3\x9F"
                                 "e\"",
                      ansiLine = "\"T\xFCr\"";
    const std::string groesse = "\"Gr\xC3\xB6\xC3\x9F"
                                "e\"",
                      tuer = "\"T\xC3\xBCr\"";
    const struct {
        const char *what;
        std::string bytes;
        TextEncoding encoding;
        std::vector<int> mixed;
    } cases[] = {
        {"utf-8 line in an 8-bit file",
         ansiLine + "\r\n\"a\"\r\n" + utf8Line + "\r\n" + ansiLine,
         TextEncoding::Ansi,
         {2}},
        {"8-bit line in a utf-8 file", utf8Line + "\r\n" + utf8Line + "\r\n" + ansiLine, TextEncoding::Utf8, {2}},
        {"8-bit line in a utf-8 file with mark",
         "\xEF\xBB\xBF" + ansiLine + "\r\n" + utf8Line,
         TextEncoding::Utf8Bom,
         {0}},
        {"8-bit only", ansiLine + "\r\n" + ansiLine, TextEncoding::Ansi, {}},
    };
    for (const auto &c : cases) {
        TextLines t = DecodeText(c.bytes);
        EXPECT_EQ(t.Encoding, c.encoding) << c.what;
        EXPECT_EQ(t.MixedLines, c.mixed) << c.what;
        for (const std::string &line : t.Lines)
            EXPECT_TRUE(line == groesse || line == tuer || line == "\"a\"") << c.what << ": " << line;
        TextEncoding enc = t.Encoding;
        const TextLines back = DecodeText(EncodeText(t.Lines, enc));
        EXPECT_EQ(back.Lines, t.Lines) << c.what;
        EXPECT_TRUE(back.MixedLines.empty()) << c.what;
    }
}

class CatalogueTextFileOnDisk : public cattest::CatalogueTest {};

TEST_F(CatalogueTextFileOnDisk, WritesThroughALinkAndRefusesFolders)
{
    const std::string real = Put("real.DBL", "old\r\n");
    std::filesystem::create_symlink(real, File("link.DBL"));
    TextEncoding enc = TextEncoding::Ansi;
    ASSERT_TRUE(WriteTextFile(File("link.DBL"), {"new"}, enc));
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.DBL")));
    // Read by the real name: had the write replaced the link with a file, this would still hold
    // the old text.
    EXPECT_EQ(cattest::ReadBytes(real), "new\r\n");
    TextLines t;
    EXPECT_FALSE(ReadTextFile(File(""), t));
    EXPECT_FALSE(ReadTextFile(File("none.DBL"), t));
    EXPECT_FALSE(WriteTextFile(File("no/such/folder.DBL"), {"x"}, enc));
}

} // namespace

/*
 * Checks how report text gets from UTF-8 into the fonts of a PDF. Text is converted to
 * Windows-1252 bytes, a font and a size are chosen, widths are measured, and wrapping, clipping
 * and splitting into font runs build on those widths. PdfTextWidth takes converted bytes, while
 * wrapping and clipping take and return UTF-8, so typed text goes through ToWinAnsi before it is
 * measured here.
 */
#include "reports/Engine/PdfText.h"

#include <gtest/gtest.h>

namespace {

TEST(PdfText, GermanAndFrenchTextBecomesWinAnsiAndOtherCharactersAQuestionMark)
{
    // The expected bytes are split into adjacent literals where the next letter is a hex digit:
    // written in one piece, \xDFe would be read as a single escape that is too long for a char.
    const struct {
        const char *utf8, *winAnsi;
    } cases[] = {
        {"Größe Straße", "Gr\xF6\xDF"
                         "e Stra\xDF"
                         "e"},
        {"Prüfung ÄÖÜ", "Pr\xFC"
                        "fung \xC4\xD6\xDC"},
        {"été œuvre Œ à ç", "\xE9t\xE9 \x9Cuvre \x8C \xE0 \xE7"},
        {"€ – … m² m³ «x» µ °", "\x80 \x96 \x85 m\xB2 m\xB3 \xABx\xBB \xB5 \xB0"},
        {"Δ ρ 漢", "? ? ?"},
        {"\xE4 alt", "\xE4 alt"}, // not UTF-8: taken as Windows-1252 already
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToWinAnsi(c.utf8), c.winAnsi) << c.utf8;
}

TEST(PdfText, FontsAreChosenByNameAndWeight)
{
    // Symbol stays itself when bold is asked for, Microsoft Sans Serif stays regular, and an
    // unknown name such as "0" falls back to Helvetica.
    const struct {
        const char *name;
        bool bold;
        TPdfFont font;
    } cases[] = {
        {"Arial", false, TPdfFont::Helvetica},
        {"Arial", true, TPdfFont::HelveticaBold},
        {"Courier New", false, TPdfFont::Courier},
        {"Courier New", true, TPdfFont::CourierBold},
        {"Symbol", false, TPdfFont::Symbol},
        {"Symbol", true, TPdfFont::Symbol},
        {"Microsoft Sans Serif", true, TPdfFont::Helvetica},
        {"0", false, TPdfFont::Helvetica},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SelectPdfFont(c.name, c.bold), c.font) << c.name << " " << c.bold;
    EXPECT_STREQ(PdfFontName(TPdfFont::CourierBold), "Courier-Bold");
}

TEST(PdfText, SizesFollowTheTableAndTruncatedSinglePrecisionProducts)
{
    // The pitch does not rise steadily with the size: 8 points give 14 but 9 points give 13, so no
    // formula that only grows can replace these values.
    const struct {
        int points, pdf, first, pitch;
    } cases[] = {
        {8, 7, 10, 14},   {9, 7, 10, 13},   {10, 8, 12, 16},  {11, 9, 13, 17},
        {12, 10, 14, 18}, {13, 12, 14, 19}, {20, 17, 23, 30}, {22, 18, 26, 33},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PdfFontSize(c.points), c.pdf) << c.points;
        EXPECT_EQ(FirstLineOffset(c.points), c.first) << c.points;
        EXPECT_EQ(LinePitch(c.points), c.pitch) << c.points;
    }
}

TEST(PdfText, WidthsComeFromTheFontMetrics)
{
    // Helvetica: "W" is 944/1000 em, Courier 600 for every character.
    EXPECT_FLOAT_EQ(PdfTextWidth(TPdfFont::Helvetica, 10, "W"), 9.44f);
    // Four bytes of 0.6 em at size 10 give 4 x 6 = 24. The ä is passed as its one Windows-1252
    // byte; in UTF-8 it would be two.
    EXPECT_FLOAT_EQ(PdfTextWidth(TPdfFont::Courier, 10, "abc\xE4"), 24.0f);
    EXPECT_GT(PdfTextWidth(TPdfFont::HelveticaBold, 10,
                           "Gr\xF6\xDF"
                           "e"),
              PdfTextWidth(TPdfFont::Helvetica, 10,
                           "Gr\xF6\xDF"
                           "e"));
}

TEST(PdfText, WrappingBreaksAtBlanksAndInsideTooLongWordsAndKeepsEmptyParagraphs)
{
    // Courier 10: 6 pt a character, so 30 pt hold five.
    const struct {
        const char *text;
        // A line break at the end adds no empty line, and empty text gives no line at all.
        std::vector<std::string> lines;
    } cases[] = {
        {"ab cd ef", {"ab cd", "ef"}},
        {"abcdefghij", {"abcde", "fghij"}},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"Größe Maße", {"Größe", "Maße"}},
        {"a\n", {"a"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrapPdfText(c.text, TPdfFont::Courier, 10, 30), c.lines) << c.text;
    // With the last argument false the text stays on one line, although its 11 characters need 66
    // pt and only 30 are given.
    EXPECT_EQ(WrapPdfText("ab cd ef gh", TPdfFont::Courier, 10, 30, false), std::vector<std::string>{"ab cd ef gh"});
}

TEST(PdfText, WrappingKeepsAStandardsDesignationTogether)
{
    // Courier 10 again: the widths hold 17, 15 and 10 characters.
    const struct {
        const char *text;
        // In the first row "nach DIN EN ISO" has 15 characters and would fit the 17, but breaking
        // there parts the number from its standard. The 16 characters of the designation move to
        // the next line together instead.
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"nach DIN EN ISO 12354", 102, {"nach", "DIN EN ISO 12354"}},
        {"Wand nach SIA 181 und VDI 2566-2", 90, {"Wand nach", "SIA 181 und", "VDI 2566-2"}},
        // Wider than a line: broken at its last blank that fits.
        {"DIN EN ISO 12354", 60, {"DIN EN ISO", "12354"}},
        // Capitals before a word are no designation.
        {"UND AUCH ab cd", 60, {"UND AUCH", "ab cd"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrapPdfText(c.text, TPdfFont::Courier, 10, c.width), c.lines) << c.text;
}

} // namespace

TEST(PdfText, ClippingCutsBehindTheLastFittingCharacterWithAnEllipsis)
{
    const float size = 10;
    // At exactly this width nothing is cut; one point less forces a cut.
    const float wide = PdfTextWidth(TPdfFont::Helvetica, size, ToWinAnsi("Schallschutz Süd"));
    EXPECT_EQ(ClipPdfText("Schallschutz Süd", TPdfFont::Helvetica, size, wide), "Schallschutz Süd");
    const std::string cut = ClipPdfText("Schallschutz Süd", TPdfFont::Helvetica, size, wide - 1);
    EXPECT_LE(PdfTextWidth(TPdfFont::Helvetica, size, ToWinAnsi(cut)), wide - 1);
    EXPECT_EQ(cut, "Schallschutz S\xE2\x80\xA6") << "the ü is cut whole, the ellipsis prints";
    // A blank before the cut is not kept in front of the ellipsis.
    const float word = PdfTextWidth(TPdfFont::Helvetica, size, ToWinAnsi("Schallschutz\x85"));
    EXPECT_EQ(ClipPdfText("Schallschutz Süd", TPdfFont::Helvetica, size, word + 0.5f), "Schallschutz\xE2\x80\xA6");
    // The ellipsis comes back even when it is wider than the limit, so a caller cannot rely on the
    // result fitting a very narrow space.
    EXPECT_EQ(ClipPdfText("Schall", TPdfFont::Helvetica, size, 1), "\xE2\x80\xA6");
}

namespace {

// A typed Δ, ≥ or Ω prints through the Symbol font, as the fixed labels' do; what no font
// holds prints as '?' and is named once.
TEST(PdfText, CharactersOnlyTheSymbolFontHoldsPrintThroughItAndTheRestAreNamed)
{
    std::string missing;
    const std::vector<TPdfRun> runs = PdfRuns("ΔL ≥ 5 Ω ä ☃☃ 漢", TPdfFont::Helvetica, &missing);
    // The Symbol font has its own codes: Δ is D, ≥ is B3 and Ω is W. The blanks stay in the
    // Helvetica runs, and so do the question marks, one for each character that is not held.
    const std::vector<std::pair<TPdfFont, std::string>> expected = {
        {TPdfFont::Symbol, "D"},      {TPdfFont::Helvetica, "L "}, {TPdfFont::Symbol, "\xB3"},
        {TPdfFont::Helvetica, " 5 "}, {TPdfFont::Symbol, "W"},     {TPdfFont::Helvetica, " \xE4 ?? ?"}};
    // A wrong count has to end the test here, because the loop uses the same index for both
    // vectors.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Font, expected[i].first) << i;
        EXPECT_EQ(runs[i].Bytes, expected[i].second) << i;
    }
    // The snowman was typed twice but is listed once; the blank only separates the entries.
    EXPECT_EQ(missing, "☃ 漢");
    // A fixed label in the Symbol font keeps its codes.
    const std::vector<TPdfRun> symbol = PdfRuns("D", TPdfFont::Symbol);
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(symbol[0].Bytes, "D");
    // Widths and wrapping count each character in the font it prints in.
    EXPECT_FLOAT_EQ(PdfTextWidthUtf8(TPdfFont::Helvetica, 10, "ΔL"),
                    PdfTextWidth(TPdfFont::Symbol, 10, "D") + PdfTextWidth(TPdfFont::Helvetica, 10, "L"));
    // The limit is three Ω and a blank, so either word fits alone but not both on one line.
    EXPECT_EQ(WrapPdfText("ΔΔΔ ΩΩΩ", TPdfFont::Helvetica, 10, PdfTextWidthUtf8(TPdfFont::Helvetica, 10, "ΩΩΩ ")),
              (std::vector<std::string>{"ΔΔΔ", "ΩΩΩ"}));
}

} // namespace

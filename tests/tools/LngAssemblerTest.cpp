/*
 * Feeds a header and row fragments as text to a TLngAssembler and checks what it accepts, counts
 * as errors and reports. The header goes in before the rows, because its field count is what they
 * are measured against. The last test carries accepted rows through BuildLngFile into a
 * TLanguageTable and reads the texts back.
 */
#include "LngAssembler.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/LngCodec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Six fields: key, comment and four text columns, which Find numbers 0 to 3. The literal is split
// after \xA7 because the hex escape would otherwise take the following "a" as another digit.
const char kHeader[] = "Key,Comment,Default,Deutsch (Deutschland),Deutsch (Schweiz),Fran\xC3\xA7"
                       "ais\r\n";

// A header fragment the program would refuse, or would read with every text of
// the table changed, builds no table.
TEST(LngAssembler, HeaderFragmentsTheProgramWouldNotTakeAreRefused)
{
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "_header.csv: empty"},
        {"Key,Kommentar,Default,Deutsch\n",
         "_header.csv: the first line is no header (key, \"Comment\", \"Default\", languages)"},
        {"Key,Comment\n", "_header.csv: the first line is no header (key, \"Comment\", \"Default\", languages)"},
        {"\nKey,Comment,Default,Deutsch\n",
         "_header.csv: the first line is no header (key, \"Comment\", \"Default\", languages)"},
        {"Key,Comment,Default,Fran\xE7"
         "ais\n",
         "_header.csv: not UTF-8"},
    };
    for (const auto &c : cases) {
        // New for each case, so that the count of 1 and the single message belong to this header
        // alone.
        TLngAssembler assembler;
        EXPECT_FALSE(assembler.SetHeader("_header.csv", c.text)) << c.text;
        EXPECT_EQ(assembler.Errors(), 1) << c.text;
        EXPECT_EQ(assembler.TakeMessages(), std::vector<std::string>{c.message}) << c.text;
    }
}

TEST(LngAssembler, RefusedRowsAreNamedAndNoTableIsBuilt)
{
    TLngAssembler assembler;
    ASSERT_TRUE(assembler.SetHeader("_header.csv", kHeader));
    EXPECT_TRUE(assembler.AddFragment("A.csv", "Save,,Sichern,Speichern,Speichern,Enregistrer\n"
                                               "Short,,a,b\n"
                                               "\n"
                                               ",,a,b,c,d\n"
                                               "---,FCS,a,b,c,d\n"
                                               "Save,,again,b,c,d\n"));
    EXPECT_FALSE(assembler.AddFragment("B.csv", "Open,,\xD6"
                                                "ffnen,b,c,d\n"));
    // Four refused rows plus one for B.csv, which is refused as a whole and so named without a
    // line number.
    EXPECT_EQ(assembler.Errors(), 5);
    EXPECT_EQ(assembler.TakeMessages(), (std::vector<std::string>{
                                            "A.csv:2: 4 fields, the header has 6",
                                            "A.csv:4: bad key \"\"",
                                            "A.csv:5: bad key \"---\"",
                                            "A.csv:6: duplicate key \"Save\"",
                                            "B.csv: not UTF-8",
                                        }));
}

TEST(LngAssembler, ATableItBuildsLoadsWithTheFragmentsTexts)
{
    TLngAssembler assembler;
    ASSERT_TRUE(assembler.SetHeader("_header.csv", kHeader));
    ASSERT_TRUE(assembler.AddFragment("A.csv", "Save,menu,Sichern,Speichern,Speichern,Enregistrer\r\n\r\n"));
    // Inside quotes a comma is text and a doubled quote stands for one, so the key is looked up
    // below as Say "hi".
    ASSERT_TRUE(assembler.AddFragment("B.csv", "\"Say \"\"hi\"\"\",,\"a, b\",Gr\xC3\xBC\xC3\x9F"
                                               "e,Gr\xC3\xBC"
                                               "ezi,Salut\n"));
    ASSERT_EQ(assembler.Errors(), 0);
    TLanguageTable table;
    ASSERT_EQ(table.Parse(BuildLngFile(assembler.Lines())), LngLoadStatus::Ok);
    EXPECT_EQ(table.Find("Save", 3), "Enregistrer");
    EXPECT_EQ(table.Find("Say \"hi\"", 0), "a, b");
    EXPECT_EQ(table.Find("Say \"hi\"", 1), "Gr\xC3\xBC\xC3\x9F"
                                           "e");
    EXPECT_EQ(table.Header().back(), "Fran\xC3\xA7"
                                     "ais");
}

} // namespace

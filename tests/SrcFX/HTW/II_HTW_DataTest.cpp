#include "SrcFX/HTW/II_HTW_Data.h"
#include "ReaderMessages.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "../Shared/WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kKeys = {"NAME",
                                        "EXPND",
                                        "FLAGS",
                                        "SELECT",
                                        "HTW_REM",
                                        "IMG_PATH",
                                        "TYP_INSTAL",
                                        "TYP_GROUND",
                                        "CHK_FUGUE",
                                        "V1",
                                        "S1",
                                        "V2",
                                        "S2",
                                        "L1_NAME",
                                        "L1_D",
                                        "L1_R",
                                        "L2_NAME",
                                        "L2_D",
                                        "L2_R",
                                        "L2_RDK",
                                        "L2_WALLTYP",
                                        "L2_MORTARTYP",
                                        "L2_DTYP",
                                        "L2_RDKTYP",
                                        "L3_NAME",
                                        "L3_D",
                                        "L3_R",
                                        "L3_RDK",
                                        "L3_WALLTYP",
                                        "L3_MORTARTYP",
                                        "L3_DTYP",
                                        "L3_RDKTYP",
                                        "L4_NAME",
                                        "L4_D",
                                        "L4_R",
                                        "CHK_IDENT_SE",
                                        "CHK_IDENT_FLANK",
                                        "F1H1_NAME",
                                        "F1H1_M",
                                        "F2H1_NAME",
                                        "F2H1_M",
                                        "F3H1_NAME",
                                        "F3H1_M",
                                        "F4H1_NAME",
                                        "F4H1_M",
                                        "F5H1_NAME",
                                        "F5H1_M",
                                        "F1H2_NAME",
                                        "F1H2_M",
                                        "F2H2_NAME",
                                        "F2H2_M",
                                        "F3H2_NAME",
                                        "F3H2_M",
                                        "F4H2_NAME",
                                        "F4H2_M",
                                        "F5H2_NAME",
                                        "F5H2_M",
                                        "RESULT_RwC",
                                        "CHK_MTR1",
                                        "MTR1",
                                        "CHK_MTR2",
                                        "MTR2",
                                        "CHK_MFM",
                                        "MFM",
                                        "CHK_RW1",
                                        "RW1",
                                        "C",
                                        "Ctr",
                                        "CHK_VHM",
                                        "VHM",
                                        "CHK_DRWTREG",
                                        "DRWTREG",
                                        "CHK_DRWTROG",
                                        "DRWTROG",
                                        "CHK_K",
                                        "K",
                                        "CHK_DIN",
                                        "CHK_RW_USER",
                                        "EVAL_USER",
                                        "RW_USER_EG",
                                        "RW_USER_OG",
                                        "RW_DNTW",
                                        "MEMO_RESULT"};

// An element as New makes it: every row at its default.
std::unique_ptr<TData_HTW> DefaultElement()
{
    auto e = std::make_unique<TData_HTW>("DataObj for Folder Node");
    TDataIO::SetDefaults(e->DataItems);
    return e;
}

std::vector<std::string> Block(TData_HTW &e, TProjectNode *node = nullptr)
{
    TLineList lines;
    e.WriteToList(node, lines, 2);
    return lines.Strings();
}

std::unique_ptr<TData_HTW> Read(const std::vector<std::string> &lines, TProjectNode &node)
{
    TElementPtr element = ReadBlock(lines, "ELEMENT_HTW", ReadElementHTW, node);
    return std::unique_ptr<TData_HTW>(static_cast<TData_HTW *>(element.release()));
}

TEST(TData_HTW, BlockListsTheKeysInTableOrderInsideItsFrame)
{
    auto e = DefaultElement();
    TextOf(*e, "NAME") = "Haus A";
    e->SetFlags(FLAG_REPORT | FLAG_COMPARED);
    TProjectNode node("Haus A");
    node.Expanded = true;
    const std::vector<std::string> lines = Block(*e, &node);
    EXPECT_EQ(BlockKeys(lines), kKeys);
    ASSERT_EQ(lines.size(), kKeys.size() + 4);
    EXPECT_EQ(lines.front(), "    ");
    EXPECT_EQ(lines[1], "    BEGIN ELEMENT_HTW");
    EXPECT_EQ(lines[2], "      NAME = Haus A");
    EXPECT_EQ(lines[3], "      EXPND = 1");
    EXPECT_EQ(lines[4], "      FLAGS = 0");
    EXPECT_EQ(lines[lines.size() - 2], "    END ELEMENT_HTW");
    EXPECT_EQ(lines.back(), "    ");
}

TEST(TData_HTW, TemplateBlockCarriesTheDefaults)
{
    TData_HTW templ("DataObj for Folder Node");
    TLineList written;
    templ.WriteToList(written, 0);
    const std::vector<std::string> lines = written.Strings();
    EXPECT_EQ(BlockKeys(lines), kKeys);
    EXPECT_EQ(lines[2], "  NAME = " + GetLngText("HTW"));
    EXPECT_EQ(lines[3], "  EXPND = 0");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"C", "  C = -2.0"},
        {"Ctr", "  Ctr = -8.0"},
        {"VHM", "  VHM = 2.0"},
        {"L2_WALLTYP", "  L2_WALLTYP = 6"},
        {"L3_RDKTYP", "  L3_RDKTYP = -1"},
        {"CHK_IDENT_SE", "  CHK_IDENT_SE = 1"},
        {"RW_USER_EG", "  RW_USER_EG = 0"},
        {"MEMO_RESULT", "  MEMO_RESULT =  "},
        {"L4_NAME", "  L4_NAME = " + GetLngText("Layer 4")},
        {"F5H2_NAME", "  F5H2_NAME = " + GetLngText("HTW Flank 5")}};
    for (const auto &[key, line] : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << key;
}

TEST(TData_HTW, ReadsBackWhatItWrote)
{
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "NAME") = "Haus A";
    TextOf(*e, "HTW_REM") = "Zeile 1\r\nZeile 2";
    IntOf(*e, "TYP_INSTAL") = 2;
    FlagOf(*e, "CHK_FUGUE") = true;
    TextOf(*e, "V1") = "2*25";
    TextOf(*e, "C") = "";
    IntOf(*e, "RESULT_RwC") = 2;
    TextOf(*e, "L2_RDKTYP") = "14";
    const std::vector<std::string> lines = Block(*e);
    TProjectNode node("Haus A");
    auto back = Read(lines, node);
    EXPECT_EQ(Block(*back), lines);
    EXPECT_EQ(TextOf(*back, "HTW_REM"), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(back->ElementNode, &node);
    EXPECT_TRUE(log.Notes().empty());
    EXPECT_EQ(log.Modified, 0);
}

TEST(TData_HTW, MissingLineCostsOnlyItsRow)
{
    ASSERT_TRUE(LoadTheBuildsLanguageTable());
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "V1") = "40.0";
    TextOf(*e, "S1") = "12.5";
    TProjectNode node("x");
    auto back = Read(WithLine(Block(*e), "V1", ""), node);
    EXPECT_EQ(TextOf(*back, "V1"), "0.0");
    EXPECT_EQ(TextOf(*back, "S1"), "12.5");
    ASSERT_EQ(log.Notes().size(), 1u);
    const std::string field = FieldNameIn(std::as_const(*back).DataItems, "V1");
    EXPECT_NE(log.Notes()[0].find(ReaderText("READ_FieldMissing", {field})), std::string::npos) << log.Notes()[0];
    EXPECT_GT(log.Modified, 0);
}

TEST(TData_HTW, UnknownLineIsSkippedAndTheProjectStillReads)
{
    ASSERT_TRUE(LoadTheBuildsLanguageTable());
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "V1") = "40.0";
    TextOf(*e, "MEMO_RESULT") = "Ergebnis";
    std::vector<std::string> lines = Block(*e);
    lines.insert(lines.begin() + 10, "      FUTURE_KEY = 5");
    TProjectNode node("x");
    auto back = Read(lines, node); // the END line follows: no exception
    EXPECT_EQ(TextOf(*back, "V1"), "40.0");
    EXPECT_EQ(TextOf(*back, "MEMO_RESULT"), "Ergebnis");
    ASSERT_EQ(log.Notes().size(), 1u);
    EXPECT_NE(log.Notes()[0].find("FUTURE_KEY"), std::string::npos);
}

TEST(TData_HTW, BadValueKeepsTheDefaultAndReadingGoesOn)
{
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "K") = "3.0";
    std::vector<std::string> lines = WithLine(Block(*e), "CHK_FUGUE", "      CHK_FUGUE = 2");
    lines = WithLine(lines, "V2", "      V2 = abc");
    TProjectNode node("x");
    auto back = Read(lines, node);
    EXPECT_FALSE(FlagOf(*back, "CHK_FUGUE"));
    EXPECT_EQ(TextOf(*back, "V2"), "0.0");
    EXPECT_EQ(TextOf(*back, "K"), "3.0");
    EXPECT_EQ(log.Notes().size(), 2u);
}

TEST(TData_HTW, ChosenCalculationTypeOverridesTheFile)
{
    auto e = DefaultElement();
    IntOf(*e, "RESULT_RwC") = 1;
    const std::vector<std::string> lines = Block(*e);
    TProjectNode node("x");
    DefaultCalcType = 2;
    EXPECT_EQ(IntOf(*Read(lines, node), "RESULT_RwC"), 2);
    DefaultCalcType = -1;
    EXPECT_EQ(IntOf(*Read(lines, node), "RESULT_RwC"), 1);
}

struct CheckCase {
    const char *key;
    const char *text;
    bool valid;
};

TEST(TData_HTW, CheckDataTestsRangesAndWhatCanBeCalculated)
{
    const CheckCase cases[] = {
        {"TYP_INSTAL", "4", false},  {"TYP_INSTAL", "3", true},  {"TYP_INSTAL", "-1", false},
        {"TYP_GROUND", "2", false},  {"VHM", "1+1", true},       {"VHM", "500*2", false},
        {"V1", "10000", false},      {"V1", "abc", false},       {"C", "", true},
        {"C", "1000", false},        {"C", "-999.9", true},      {"RW_USER_EG", "", true},
        {"L2_WALLTYP", "51", false}, {"L2_WALLTYP", "x", false}, {"SELECT", "13", false},
    };
    for (const CheckCase &c : cases) {
        auto e = DefaultElement();
        SetValue(e->DataItems, c.key, c.text);
        bool valid = true;
        std::vector<std::string> messages;
        e->CheckData(valid, messages);
        EXPECT_EQ(valid, c.valid) << c.key << " = '" << c.text << "'";
        EXPECT_EQ(messages.empty(), c.valid) << c.key << " = '" << c.text << "'";
    }
}

TEST(TData_HTW, UnlistedSituationAndEmptyTermAreNamedInTheCheck)
{
    auto e = DefaultElement();
    IntOf(*e, "TYP_GROUND") = 1;
    IntOf(*e, "TYP_INSTAL") = 1; // building without basement, situation 1: no surcharge exists
    bool valid = true;
    std::vector<std::string> messages;
    e->CheckData(valid, messages);
    EXPECT_FALSE(valid);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(e->DataItems[4].Description(), 0), 0u);

    for (int rating : {1, 2}) {
        auto f = DefaultElement();
        IntOf(*f, "RESULT_RwC") = rating;
        (rating == 1 ? TextOf(*f, "C") : TextOf(*f, "Ctr")) = "";
        valid = true;
        messages.clear();
        f->CheckData(valid, messages);
        EXPECT_FALSE(valid) << rating;
        EXPECT_EQ(messages.size(), 1u) << rating;
    }
}

TEST(TData_HTW, EmptyTermConvertsToTheMarker)
{
    auto e = DefaultElement();
    TextOf(*e, "C") = "";
    TextOf(*e, "RW_USER_OG") = " ";
    e->UpdateNumData();
    EXPECT_EQ(e->NumData.C, EmptyDecimalValue);
    EXPECT_EQ(e->NumData.RW_USER_OG, EmptyDecimalValue);
}

// The worked example typed as texts: the element converts and calculates it.
TEST(TData_HTW, CalculateConvertsAndRunsTheCalculation)
{
    WallEventLog log;
    const int oldNorm = CalcNorm;
    CalcNorm = 2;
    auto e = DefaultElement();
    TypeHTWWorkedExample(e->DataItems);
    TProjectNode node("x");
    e->Calculate(&node);
    CalcNorm = oldNorm;
    EXPECT_NEAR(static_cast<double>(e->NumData.Rw_OG), 69.9, 1e-9);
    EXPECT_NEAR(static_cast<double>(e->NumData.DnTw_EG), 67.2, 1e-9);
    EXPECT_NEAR(static_cast<double>(e->NumData.Did_OG), 71.9, 1e-9);
    EXPECT_TRUE(log.Notes().empty());
}

TEST(TData_HTW, InvalidDataKeepTheResultsAndListTheMessages)
{
    WallEventLog log;
    auto e = DefaultElement();
    TextOf(*e, "NAME") = "Haus B";
    e->NumData.Rw_EG = 55.5L;
    TextOf(*e, "V1") = "1+";
    IntOf(*e, "TYP_INSTAL") = 4;
    TProjectNode node("x");
    e->Calculate(&node);
    EXPECT_EQ(e->NumData.Rw_EG, 55.5L);
    const std::vector<std::string> notes = log.Notes();
    ASSERT_EQ(notes.size(), 4u); // heading, V1, range of TYP_INSTAL, its situation
    EXPECT_EQ(notes[0], "        " + GetLngText("Separation_Wall") + ": Haus B");
    for (const std::string &n : notes)
        EXPECT_EQ(n.rfind("        ", 0), 0u);
}

} // namespace

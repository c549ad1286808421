#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "ReaderMessages.h"
#include "SrcFX/RaumSituation/RaumSituation_Items.h"
#include "../Shared/AllFolderKinds.h"
#include "RaumFormSupport.h"
#include "SameDataItems.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UProjectFile.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

class RaumSituationData : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        LanguageIndex = 1;
        ProjectEvents.AddInfoMessage = [this](int, const std::string &text) { Infos.push_back(text); };
        ProjectEvents.MarkProjectModified = [this](bool m) { Modified = Modified || m; };
    }
    void TearDown() override { ProjectEvents = TProjectEvents{}; }

    TAllFolderKinds Kinds; // the example holds every folder

    std::vector<std::string> Infos;
    bool Modified = false;
};

int Row(const TData_Raum &d, const std::string &key, int from = 0)
{
    for (int i = from; i < RaumItemCount; ++i)
        if (d.DataItems[static_cast<std::size_t>(i)].Key == key)
            return i;
    return -1;
}

// Sets a row's value as the editor would: by position, as text, flag or index.
void Set(TData_Raum &d, int row, const std::string &text)
{
    TDataItem &item = d.DataItems[static_cast<std::size_t>(row)];
    if (item.Type == DIT_CHECK)
        d.Flag(row) = text == "1";
    else if (item.Type == DIT_COMBO || item.Type == DIT_RADIO || item.Type == DIT_INT)
        d.Int(row) = std::stoi(text);
    else
        d.Text(row) = text;
}

void Set(TData_Raum &d, const std::string &key, const std::string &text)
{
    const int row = Row(d, key);
    ASSERT_GE(row, 0) << key;
    Set(d, row, text);
}

// The wall of the calculation's case B: SE 0.175 m x 2000, four flanks 0.1 m x 2000, wall type 0.
void MakeWallCaseB(TData_Raum &d)
{
    Set(d, "SE_L1_D", "0.175");
    Set(d, "SE_L1_R", "2000");
    Set(d, "SE_WALLTYP", "0");
    for (const char *n : {"1", "2", "3", "4"})
        for (const std::string side : {"F", "f"}) {
            const std::string p = side + n;
            Set(d, p + "_L1_D", "0.1");
            Set(d, p + "_L1_R", "2000");
            Set(d, p + "_WALLTYP", "0");
        }
}

} // namespace

TEST_F(RaumSituationData, TableHasTheRowsInTheirFixedOrder)
{
    TData_Raum d;
    ASSERT_EQ(d.DataItems.size(), static_cast<std::size_t>(RaumItemCount + 1));
    EXPECT_TRUE(d.DataItems.back().IsEnd());
    const std::map<int, std::string> keys = {{0, "NAME"},
                                             {1, "SELECT"},
                                             {2, "ROOMSIT"},
                                             {3, "SPECIAL_RS"},
                                             {27, "chk_GraficON"},
                                             {28, "R1_NAME"},
                                             {33, "R1_VOLUME"},
                                             {42, "SHIFT_Z"},
                                             {43, "SE_NAME"},
                                             {49, "SE_C"},
                                             {52, "SE_L1_D"},
                                             {58, "SE_WALLTYP"},
                                             {61, "SE_RDKTYP"},
                                             {65, "SE_CHK_VS1"},
                                             {70, "SE_VS1_Typ"},
                                             {73, "SE_CID"},
                                             {79, "SE_VS2_Typ"},
                                             {81, "SE_AREA"},
                                             {84, "SE_CHK_K"},
                                             {85, "SE_KRw"},
                                             {90, "SE_C"},
                                             {91, "SE_Ctr"},
                                             {96, "SE_CI"},
                                             {97, "F1_CHK"},
                                             {99, "F1_CPL"},
                                             {101, "F1_D1"},
                                             {103, "F1_TYPE"},
                                             {108, "F1_DNFW"},
                                             {118, "F1_WALLTYP"},
                                             {125, "F1_CHK_VS"},
                                             {130, "F1_VS_Typ"},
                                             {132, "f1_TYPE"},
                                             {133, "f1_CHK_ID"},
                                             {151, "f1_CHK_VS"},
                                             {157, "F1_CHK_AREA"},
                                             {160, "f1_AREA"},
                                             {162, "F1_L"},
                                             {170, "f1_m"},
                                             {176, "F1_RFf"},
                                             {181, "F1_Calc_DKij"},
                                             {182, "F1_Butt_joint"},
                                             {196, "F1_R_RES"},
                                             {199, "F2_CPL"},
                                             {351, "f3_CHK_VS"},
                                             {352, "f3_VS_NAME"},
                                             {356, "f3_VS_Typ"},
                                             {496, "F4_R_RES"},
                                             {497, "SE_CHK_K"},
                                             {498, "SE_K"},
                                             {503, "RESULT_RwC"},
                                             {510, "DINBuildingType"},
                                             {511, "DINElementType"},
                                             {519, "LNW_DNTW"},
                                             {520, "IMAGE_SE"},
                                             {528, "IMAGE_F4R2"},
                                             {529, "MEMO_SE"},
                                             {538, "SE_TEX"},
                                             {548, "f4_TEX"},
                                             {549, "VSF1_TEX"},
                                             {556, "VSf4_TEX"},
                                             {557, "SE_TEX_ZOOM"},
                                             {575, "VSf4_TEX_ZOOM"}};
    for (const auto &[row, key] : keys)
        EXPECT_EQ(d.DataItems[static_cast<std::size_t>(row)].Key, key) << "row " << row;

    // Kinds and types as the editor binds them: 6 without control, 207 edits, 137 check
    // boxes, 5 radio groups, 11 combo boxes, 209 grid cells, 1 memo.
    std::map<int, int> controls, types;
    for (int i = 0; i < RaumItemCount; ++i) {
        ++controls[d.DataItems[static_cast<std::size_t>(i)].ControlKind()];
        ++types[d.DataItems[static_cast<std::size_t>(i)].Type];
    }
    EXPECT_EQ(controls, (std::map<int, int>{{CK_NONE, 6},
                                            {CK_EDIT, 207},
                                            {CK_CHECKBOX, 137},
                                            {CK_RADIOGROUP, 5},
                                            {CK_COMBOBOX, 11},
                                            {CK_GRIDCELL, 209},
                                            {CK_MEMO, 1}}));
    EXPECT_EQ(types, (std::map<int, int>{{DIT_CHECK, 137},
                                         {DIT_COMBO, 11},
                                         {DIT_RADIO, 5},
                                         {DIT_INT, 6},
                                         {DIT_INTTEXT, 46},
                                         {DIT_DECIMAL, 243},
                                         {DIT_TEXT, 127},
                                         {DIT_MEMO, 1}}));

    // The two rows of one key are two items: grid cell and edit, check of KRw and of K.
    EXPECT_EQ(d.DataItems[49].ControlKind(), CK_GRIDCELL);
    EXPECT_EQ(d.DataItems[49].Col, 1);
    EXPECT_EQ(d.DataItems[90].ControlKind(), CK_EDIT);
    EXPECT_EQ(d.DataItems[90].Default(), "-1.6");
    // Flank 3's room-2 lining grid: cells (0,1) .. (4,1).
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d.DataItems[static_cast<std::size_t>(352 + k)].Col, k);
        EXPECT_EQ(d.DataItems[static_cast<std::size_t>(352 + k)].Row, 1);
    }
}

TEST_F(RaumSituationData, EveryNumericRowHasItsOwnFieldInTheTwin)
{
    TData_Raum d;
    std::set<const void *> fields;
    for (int i = 0; i < RaumItemCount; ++i) {
        const TDataItem &item = d.DataItems[static_cast<std::size_t>(i)];
        const bool numeric = item.Type >= DIT_CHECK && item.Type <= DIT_DECIMAL;
        const void *p = std::visit(
            [](auto q) -> const void * {
                if constexpr (std::is_same_v<decltype(q), std::monostate>)
                    return nullptr;
                else
                    return q;
            },
            item.Number);
        EXPECT_EQ(p != nullptr, numeric) << item.Key << " row " << i;
        if (p) {
            EXPECT_TRUE(fields.insert(p).second) << item.Key << " row " << i << " shares a field";
        }
    }
}

// Tables copied from the per-language prototype are the row-by-row build, bound to
// the element's own values and twin, also after a copy and a change of language.
TEST_F(RaumSituationData, PrototypeTableEqualsTheRowByRowBuild)
{
    auto expectSameTable = [](TData_Raum &e) {
        TDataItems rows;
        RaumRows().BuildBound(rows, e.Values, e.NumData);
        ExpectSameDataItems(e.DataItems, rows);
    };
    TData_Raum first;
    TData_Raum second(first);
    expectSameTable(first);
    expectSameTable(second);
    LanguageIndex = 3;
    TData_Raum french;
    expectSameTable(french);
    EXPECT_NE(french.DataItems[0].Description(), first.DataItems[0].Description());
    LanguageIndex = 1;
}

TEST_F(RaumSituationData, TextsConvertIntoTheirFieldsByPosition)
{
    TData_Raum d;
    Set(d, 49, "-2.0");                  // lightweight C
    Set(d, 90, "-1.0");                  // massive C
    Set(d, 84, "1");                     // KRw typed
    Set(d, 497, "0");                    // impact K not typed
    Set(d, RaumFlankRow(3, 69), "47.5"); // F3_RW
    Set(d, RaumFlankRow(3, 73), "2*90"); // f3_m, an expression
    Set(d, RaumFlankRow(2, RaumFlankRowCPL), "3");
    Set(d, "f4_CHK_ID", "0");
    Set(d, "SE_CTR", ""); // may be empty
    d.UpdateNumData();
    const TNumericData_Raum &n = d.NumData;
    EXPECT_EQ(n.SE.C_LW, -2.0L);
    EXPECT_EQ(n.SE.C, -1.0L);
    EXPECT_TRUE(n.SE.CHK_K);
    EXPECT_FALSE(n.SE.CHK_K_TSS);
    EXPECT_EQ(n.Flank[2].F.RW, 47.5L);
    EXPECT_EQ(n.Flank[2].f.M, 180.0L);
    EXPECT_EQ(n.Flank[1].CPL, 3);
    EXPECT_FALSE(n.Flank[3].IdenticalToRoom1);
    EXPECT_EQ(n.SE.CTR, EmptyDecimalValue);
    // Defaults reach the twin too.
    EXPECT_EQ(n.Flank[1].F.AREA, 12.0L);
    EXPECT_EQ(n.Flank[0].L, 2.6L);
    EXPECT_EQ(n.Flank[1].F.VS.Typ, 10);
    EXPECT_EQ(n.SE.CI, 2.0L);
    EXPECT_EQ(n.SPECIAL_RS, -1);
    EXPECT_EQ(d.GetName(), "Raumsituation");
    EXPECT_EQ(d.Text(Row(d, "F2_NAME")), "Flanke F2");
    EXPECT_EQ(d.Text(Row(d, "SE_L2_NAME")), "Schicht 2");
}

TEST_F(RaumSituationData, CheckDataNamesTheItem)
{
    TData_Raum d;
    bool valid = true;
    std::vector<std::string> messages;
    d.CheckData(valid, messages);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(messages.empty());

    Set(d, "SE_AREA", "0.5");
    Set(d, "F2_D1", "abc");
    d.CheckData(valid, messages);
    EXPECT_FALSE(valid);
    std::string all;
    for (const std::string &m : messages)
        all += m + "\n";
    // By the field's words, not its key in the file.
    EXPECT_NE(all.find(FieldNameIn(d.DataItems, "SE_AREA")), std::string::npos) << all;
    EXPECT_NE(all.find(FieldNameIn(d.DataItems, "F2_D1")), std::string::npos) << all;
    EXPECT_EQ(all.find("SE_AREA"), std::string::npos) << all;
}

TEST_F(RaumSituationData, CalculateRunsOnTheConvertedTexts)
{
    TData_Raum d("wall");
    Set(d, 0, "wall");
    MakeWallCaseB(d);
    d.Calculate(nullptr);
    EXPECT_NEAR(static_cast<double>(d.NumData.RwPrime), 50.7, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.NumData.Rw_Result()), 50.7, 1e-9);
    // Item texts are not touched by the calculation.
    EXPECT_EQ(d.Text(Row(d, "SE_M")), "0.0");

    // Invalid data: the results stay as they were and the messages go to the remark list.
    Set(d, "SE_AREA", "-3");
    Set(d, "SE_L1_D", "0.3");
    d.Calculate(nullptr);
    EXPECT_NEAR(static_cast<double>(d.NumData.RwPrime), 50.7, 1e-9);
    ASSERT_GE(Infos.size(), 2u);
    EXPECT_NE(Infos[0].find("Raumsituation: wall"), std::string::npos);
}

TEST_F(RaumSituationData, ElementBlockRoundTripsThroughAProject)
{
    TProjectNode folder("Raumsituationen");
    auto descr = std::make_unique<TNodeDescr>();
    descr->NodeType = NT_FOLDER_ROOMSIT;
    descr->NodeTypeInfo = RaumSituationNodeType();
    descr->Element = std::make_unique<TFolder_RaumSituation>();
    folder.SetData(std::move(descr));

    TData_Raum d("x");
    MakeWallCaseB(d);
    Set(d, 0, "Wand, \"Typ\" A");
    Set(d, "RS_REM", "line 1\r\nline 2");
    Set(d, "SHIFT_Z", "-0.250");
    d.UpdateNumData();
    TLineList written;
    d.WriteToList(nullptr, written, 2);
    const std::vector<std::string> lines = written.Strings();
    ASSERT_EQ(lines.size(), 576u + 6u); // indent, BEGIN, NAME, EXPND, FLAGS, rows 1.., END, indent
    EXPECT_EQ(lines[1], "    BEGIN ELEMENT_ROOMSIT");
    EXPECT_EQ(lines[2], "      NAME = Wand, \"Typ\" A");

    TProjectNode *node = d.InsertFromLines("no_name_merge", &folder, lines);
    ASSERT_NE(node, nullptr) << (Infos.empty() ? "" : Infos.front());
    auto *read = dynamic_cast<TData_Raum *>(node->Element());
    ASSERT_NE(read, nullptr);
    TLineList againList;
    read->WriteToList(nullptr, againList, 2);
    const std::vector<std::string> again = againList.Strings();
    EXPECT_EQ(again, lines);
    EXPECT_EQ(read->NumData.SHIFT_Z, -0.25L);
    EXPECT_EQ(read->Text(4), "line 1\r\nline 2");
    EXPECT_FALSE(Modified);

    // A block without some rows reads with their defaults and a note per row.
    std::vector<std::string> shortBlock;
    for (const std::string &l : lines)
        if (l.find(" SE_CI = ") == std::string::npos && l.find(" F2_D1 = ") == std::string::npos)
            shortBlock.push_back(l);
    Infos.clear();
    TProjectNode *node2 = d.InsertFromLines("no_name_merge", &folder, shortBlock);
    ASSERT_NE(node2, nullptr);
    auto *partial = dynamic_cast<TData_Raum *>(node2->Element());
    EXPECT_EQ(partial->Text(Row(*partial, "SE_CI")), "2.0");
    EXPECT_EQ(partial->Text(Row(*partial, "SE_L1_D")), "0.175");
    EXPECT_EQ(Infos.size(), 2u * 2u); // each note is followed by an empty line
    EXPECT_TRUE(Modified);
}

TEST_F(RaumSituationData, TemplateBlockCarriesTheDefaults)
{
    TData_Raum d("Insert");
    Set(d, "SE_AREA", "33.0");
    TLineList written;
    d.WriteToList(written, 0);
    const std::vector<std::string> lines = written.Strings();
    ASSERT_EQ(lines.size(), 576u + 6u);
    EXPECT_EQ(lines[2], "  NAME = Raumsituation");
    const std::string areaLine = lines[static_cast<std::size_t>(4 + Row(d, "SE_AREA"))];
    EXPECT_EQ(areaLine, "  SE_AREA = 10.4");
}

// The example project opens, calculates and is written back unchanged.
TEST_F(RaumSituationData, ExampleProjectRoundTrips)
{
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok);
    const std::vector<std::string> fileLines = FileTextLines(bytes);
    std::unique_ptr<TProjectNode> project = ReadProjectLines(fileLines, path);
    ASSERT_NE(project, nullptr);
    ASSERT_GE(project->Count(), 1);
    TProjectNode *folder = project->Item(0);
    ASSERT_EQ(folder->Data()->NodeType, NT_FOLDER_ROOMSIT);
    ASSERT_EQ(folder->Count(), 4);
    project->Element()->Calculate(project.get());

    struct Expected {
        const char *name;
        long double rw, lnw;
    };
    // R'w (with C in the last one) and L'n,w; beside each other the floor F4 is the excited
    // floor (K_T 0).
    const Expected expected[] = {{"Wohnungstrennwand", 52.1L, 70.2L},
                                 {"Wohnungstrenndecke", 59.2L, 43.5L},
                                 {"Versetzte Räume", 53.6L, 71.8L},
                                 {"Trennwand SIA 181", 56.7L, 75.2L}};
    for (int i = 0; i < folder->Count(); ++i) {
        auto *e = dynamic_cast<TData_Raum *>(folder->Item(i)->Element());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetName(), expected[i].name);
        EXPECT_TRUE(IsAvailableLevel(e->NumData.RwPrime)) << e->GetName();
        // Pinned after a check by hand of the floor: 70.2 - 28.3 + 1.6 = 43.5.
        EXPECT_NEAR(static_cast<double>(e->NumData.RwPrime), static_cast<double>(expected[i].rw), 1e-9);
        EXPECT_NEAR(static_cast<double>(e->NumData.LnwPrime), static_cast<double>(expected[i].lnw), 1e-9);
    }
    EXPECT_EQ(WriteProjectLines(project.get()), fileLines);
    EXPECT_FALSE(Modified);
}

// A planner opening the example sees each element judged by the requirement row its
// name and rooms speak of: the floor between flats by the row of floors between flats,
// the wall between two offices by the row of walls between others' workrooms.
TEST_F(RaumSituationData, ExampleElementsAreJudgedByTheRowsTheirNamesSpeakOf)
{
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok);
    std::unique_ptr<TProjectNode> project = ReadProjectLines(FileTextLines(bytes), path);
    ASSERT_NE(project, nullptr);
    TProjectNode *folder = project->Item(0);
    const struct {
        const char *name, *entry; // entry key of the requirement row, null for none
    } expected[] = {{"Wohnungstrennwand", "combo_Txt_1"},
                    {"Wohnungstrenndecke", "combo_Txt_12a"},
                    {"Versetzte Räume", "combo_Txt_1"},
                    {"Trennwand SIA 181", nullptr}};
    ASSERT_EQ(folder->Count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < folder->Count(); ++i) {
        auto *e = dynamic_cast<TData_Raum *>(folder->Item(i)->Element());
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->GetName(), expected[i].name);
        const TNumericData_Raum &n = e->NumData;
        const REQUIREMENT_ROW_T *row =
            n.DINBuildingType > 0 ? FindRequirementRow(n.ROOMSIT, n.DINBuildingType, n.DINElementType) : nullptr;
        EXPECT_EQ(row ? std::string(row->EntryKey) : "none", expected[i].entry ? expected[i].entry : "none")
            << expected[i].name;
    }
    EXPECT_EQ(GetLngText("combo_Txt_12a").rfind("Wohnungstrenndecken", 0), 0u);
}

namespace {

using Lines = std::vector<std::string>;

// The index of the nth line (from 0) whose key is `key`.
std::size_t KeyLine(const Lines &lines, const std::string &key, int nth = 0)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string k, v;
        if (SplitKeyLine(lines[i], k, v) && k == key && nth-- == 0)
            return i;
    }
    ADD_FAILURE() << "no line " << key;
    return 0;
}

struct DamageCase {
    const char *what;
    std::function<void(Lines &)> damage;   // of the example's first element
    std::function<void(Lines &)> expected; // the example as the damaged one writes back
    std::vector<std::string> notes;        // a piece of each reader note, in order
};

} // namespace

// A damaged first element of the example costs only its damaged lines: the project is
// read, one note per line, every other value of the element and the elements after it
// as in the file. The two rows of a key (SE_C) keep their own lines.
TEST_F(RaumSituationData, ADamagedLineCostsOnlyItsRow)
{
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok);
    const Lines file = FileTextLines(bytes);
    const std::string extra = "      SE_FUTURE = 1";
    const auto swapLines = [](Lines &l, std::size_t a, std::size_t b) { std::swap(l[a], l[b]); };
    const DamageCase cases[] = {
        {"unknown key line in the middle of the rows",
         [&](Lines &l) { l.insert(l.begin() + static_cast<long>(KeyLine(l, "SE_L1_R")), extra); },
         {},
         {ReaderNote("damaged.son", 88, "READ_UnknownEntry", {"SE_FUTURE = 1"})}},
        {"unknown key line before END",
         [&](Lines &l) { l.insert(l.begin() + static_cast<long>(KeyLine(l, "VSf4_TEX_ZOOM") + 1), extra); },
         {},
         {ReaderText("READ_UnknownEntry", {"SE_FUTURE = 1"})}},
        {"missing line",
         [](Lines &l) { l.erase(l.begin() + static_cast<long>(KeyLine(l, "F2_D1"))); },
         [](Lines &l) {
             const TData_Raum d("defaults");
             l[KeyLine(l, "F2_D1")] = "      F2_D1 = " + TDataIO::ValueToText(d.DataItems[Row(d, "F2_D1")]);
         },
         {ReaderText("READ_FieldMissing", {FieldNameIn(TData_Raum("defaults").DataItems, "F2_D1")})}},
        {"the lining textures under the keys this program wrote first",
         [](Lines &l) {
             for (const char *side : {"1", "2"}) {
                 l[KeyLine(l, std::string("SE_TEX_VS") + side)] = std::string("      SE_VS") + side + "_TEX = Putz.jpg";
                 l[KeyLine(l, std::string("SE_TEX_VS") + side + "_ZOOM")] =
                     std::string("      SE_VS") + side + "_TEX_ZOOM = 2500";
             }
         },
         [](Lines &l) {
             for (const char *side : {"1", "2"}) {
                 l[KeyLine(l, std::string("SE_TEX_VS") + side)] = std::string("      SE_TEX_VS") + side + " = Putz.jpg";
                 l[KeyLine(l, std::string("SE_TEX_VS") + side + "_ZOOM")] =
                     std::string("      SE_TEX_VS") + side + "_ZOOM = 2500";
             }
         },
         {}},
        {"the first row and the last swapped",
         [&](Lines &l) { swapLines(l, KeyLine(l, "SELECT"), KeyLine(l, "VSf4_TEX_ZOOM")); },
         {},
         {}},
        {"the first SE_C and the row before it swapped",
         [&](Lines &l) { swapLines(l, KeyLine(l, "SE_C"), KeyLine(l, "SE_C") - 1); },
         {},
         {}},
        {"the second SE_C and the row after it swapped",
         [&](Lines &l) { swapLines(l, KeyLine(l, "SE_C", 1), KeyLine(l, "SE_C", 1) + 1); },
         {},
         {}},
    };
    for (const DamageCase &c : cases) {
        Infos.clear();
        Modified = false;
        Lines damaged = file;
        c.damage(damaged);
        Lines expected = file;
        if (c.expected)
            c.expected(expected);
        std::unique_ptr<TProjectNode> project;
        ASSERT_NO_THROW(project = ReadProjectLines(damaged, "damaged.son")) << c.what;
        EXPECT_EQ(WriteProjectLines(project.get()), expected) << c.what;
        std::vector<std::string> notes;
        for (const std::string &i : Infos)
            if (!i.empty())
                notes.push_back(i);
        ASSERT_EQ(notes.size(), c.notes.size()) << c.what << ": " << (notes.empty() ? "" : notes.front());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_NE(notes[i].find(c.notes[i]), std::string::npos) << c.what << ": " << notes[i];
            EXPECT_EQ(notes[i].rfind(ReaderPlaceStart("damaged.son"), 0), 0u) << notes[i];
        }
        EXPECT_EQ(Modified, !c.notes.empty()) << c.what;
        ASSERT_EQ(project->Item(0)->Count(), 4) << c.what;
    }
}

// The row lines of the example's first element in any order, with unknown lines
// among them: the project reads as the file (one note per unknown line), as long
// as the two lines of one key keep their order.
TEST_F(RaumSituationData, AnyOrderOfTheRowLinesReadsAsTheFile)
{
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok);
    const Lines file = FileTextLines(bytes);
    // The first element's rows: after BEGIN, NAME, EXPND and FLAGS.
    const std::size_t first =
        static_cast<std::size_t>(std::find(file.begin(), file.end(), "    BEGIN ELEMENT_ROOMSIT") - file.begin()) + 4;
    const std::size_t end = KeyLine(file, "VSf4_TEX_ZOOM") + 1;
    ASSERT_EQ(end - first, static_cast<std::size_t>(RaumItemCount - 1));
    const Lines inFile(file.begin() + static_cast<long>(first), file.begin() + static_cast<long>(end));
    std::map<std::string, Lines> linesOfKey; // in file order
    for (const std::string &line : inFile) {
        std::string k, v;
        SplitKeyLine(line, k, v);
        linesOfKey[k].push_back(line);
    }
    std::mt19937 random(576);
    for (int round = 0; round < 20; ++round) {
        Lines rows = inFile;
        std::shuffle(rows.begin(), rows.end(), random);
        // The lines of a key put back in their order of the file, at the places they took.
        std::map<std::string, std::size_t> taken;
        for (std::string &line : rows) {
            std::string k, v;
            SplitKeyLine(line, k, v);
            line = linesOfKey[k][taken[k]++];
        }
        const int unknown = round % 3;
        for (int n = 0; n < unknown; ++n)
            rows.insert(rows.begin() + static_cast<long>(random() % rows.size()),
                        "      FUTURE_" + std::to_string(n) + " = 1");
        Lines damaged(file.begin(), file.begin() + static_cast<long>(first));
        damaged.insert(damaged.end(), rows.begin(), rows.end());
        damaged.insert(damaged.end(), file.begin() + static_cast<long>(end), file.end());
        Infos.clear();
        Modified = false;
        std::unique_ptr<TProjectNode> project;
        ASSERT_NO_THROW(project = ReadProjectLines(damaged, "shuffled.son")) << "round " << round;
        EXPECT_EQ(WriteProjectLines(project.get()), file) << "round " << round;
        EXPECT_EQ(Infos.size(), 2u * static_cast<std::size_t>(unknown)) << "round " << round;
        EXPECT_EQ(Modified, unknown > 0) << "round " << round;
    }
}

// Below each element of a read project: the separating element, the four flanks and the
// results, each opening its editor page; a switched-off flank says so.
TEST_F(RaumSituationData, ElementNodesCarryTheirNavigationNodes)
{
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/Raumsituationen.son";
    std::unique_ptr<TProjectNode> project = ReadProjectFile(path);
    ASSERT_NE(project, nullptr);
    TProjectNode *node = project->Item(0)->Item(0);
    auto *e = dynamic_cast<TData_Raum *>(node->Element());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->DataItems[RaumRowSE_NAME].Key), "SE_NAME");
    struct Expected {
        int type, page;
        std::string caption;
    };
    std::vector<Expected> expected{{NT_NAVI_RS_SEPARATING, 100, e->Text(RaumRowSE_NAME)}};
    for (int n = 1; n <= 4; ++n) {
        const std::string flank = "F" + std::to_string(n);
        EXPECT_EQ(std::string(e->DataItems[static_cast<std::size_t>(RaumFlankRow(n, RaumFlankRowName))].Key),
                  flank + "_NAME");
        EXPECT_EQ(std::string(e->DataItems[static_cast<std::size_t>(RaumFlankRow(n, RaumFlankRowCHK))].Key),
                  flank + "_CHK");
        expected.push_back(
            {NT_NAVI_RS_FLANK, 100 + n, GetLngText(flank) + ": " + e->Text(RaumFlankRow(n, RaumFlankRowName))});
    }
    expected.push_back({NT_NAVI_RS_RESULTS, 105, GetLngText("Results")});
    ASSERT_EQ(node->Count(), 6);
    for (int i = 0; i < node->Count(); ++i) {
        TProjectNode *child = node->Item(i);
        SCOPED_TRACE(child->Text);
        auto *navi = dynamic_cast<TData_NaviNode *>(child->Element());
        ASSERT_NE(navi, nullptr);
        EXPECT_EQ(child->Data()->NodeType, expected[static_cast<std::size_t>(i)].type);
        EXPECT_EQ(navi->PageCode, expected[static_cast<std::size_t>(i)].page);
        EXPECT_EQ(child->Text, expected[static_cast<std::size_t>(i)].caption);
    }
    EXPECT_NE(expected[1].caption, GetLngText("F1") + ": "); // the example names its flanks
    e->Flag(RaumFlankRow(2, RaumFlankRowCHK)) = true;
    EXPECT_EQ(e->NaviCaption(102), GetLngText("F2") + ": " + GetLngText("Nonactive flank"));
    EXPECT_EQ(e->NaviCaption(105), "");
}

// A fifth editor is refused with a box while the limit holds.
TEST_F(RaumSituationData, MakeDialogRefusesAFifthEditorWhileTheLimitHolds)
{
    const bool limit = LimitOpenEditors;
    const int open = OpenEditorCountRS;
    auto d = std::make_unique<TData_Raum>("x");
    TMessageBoxScript boxes;
    LimitOpenEditors = true;
    OpenEditorCountRS = 4;
    EXPECT_EQ(d->MakeDialog(nullptr, nullptr), nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "Max. 4 " + GetLngTextLines("MSGBOX_NoOpenForms"));
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Remark"));
    EXPECT_EQ(boxes.Last().Flags, MB_ICONWARNING);
    EXPECT_NE(boxes.Last().Text.find("\r\n"), std::string::npos); // the text's lines are lines
    const std::string refusal = boxes.Last().Text;
    for (auto [limited, count] : {std::pair{true, 3}, std::pair{false, 9}}) {
        LimitOpenEditors = limited;
        OpenEditorCountRS = count;
        boxes.Clear();
        delete d->MakeDialog(nullptr, nullptr);
        OpenEditorCountRS = count;
        for (const TMessageBoxRecord &box : boxes.Shown())
            EXPECT_NE(box.Text, refusal) << limited << " " << count;
    }
    LimitOpenEditors = limit;
    OpenEditorCountRS = open;
}

// The editor's working copy: its rows point into the copy, never into the original.
TEST_F(RaumSituationData, CopyHasItsOwnTable)
{
    TData_Raum original("o");
    MakeWallCaseB(original);
    original.UpdateNumData();
    TData_Raum copy(original);
    Set(copy, "SE_L1_R", "1000");
    copy.UpdateNumData();
    EXPECT_EQ(copy.NumData.SE.Layers.L1_R, 1000.0L);
    EXPECT_EQ(original.NumData.SE.Layers.L1_R, 2000.0L);
    EXPECT_EQ(original.Text(Row(original, "SE_L1_R")), "2000");
    TData_Raum assigned;
    assigned = copy;
    Set(assigned, "SE_L1_R", "500");
    assigned.UpdateNumData();
    EXPECT_EQ(copy.NumData.SE.Layers.L1_R, 1000.0L);
    EXPECT_EQ(assigned.NumData.SE.Layers.L1_R, 500.0L);
    EXPECT_EQ(assigned.GetName(), copy.GetName());
}

// The numbers of every row of the twin and the results.
void ExpectSameNumbers(TData_Raum &a, TData_Raum &b, const std::string &what)
{
    for (std::size_t i = 0; i < RaumItemCount; ++i) {
        const TItemNumber &na = a.DataItems[i].Number, &nb = b.DataItems[i].Number;
        if (auto *p = std::get_if<long double *>(&na)) {
            EXPECT_EQ(**p, *std::get<long double *>(nb)) << what << " row " << i;
        } else if (auto *q = std::get_if<int *>(&na)) {
            EXPECT_EQ(**q, *std::get<int *>(nb)) << what << " row " << i;
        } else if (auto *r = std::get_if<bool *>(&na)) {
            EXPECT_EQ(**r, *std::get<bool *>(nb)) << what << " row " << i;
        }
    }
    EXPECT_EQ(a.NumData.RwPrime, b.NumData.RwPrime) << what;
    EXPECT_EQ(a.NumData.LnwPrime, b.NumData.LnwPrime) << what;
}

// An element calculated again and again takes the numbers of its unchanged texts from
// its memo; after every edit it gives what a fresh copy gives, which checks and reads
// every row: the same remarks, numbers and results, also across a language change.
TEST_F(RaumSituationData, EditedElementCalculatesAsAFreshCopy)
{
    // On the heap, as a project's elements are: an element on the stack lies too far
    // from its texts for the memo, which then reads every row the full way.
    const auto element = std::make_unique<TData_Raum>("wall");
    TData_Raum &d = *element;
    MakeWallCaseB(d);
    d.Calculate(nullptr);
    struct Edit {
        const char *Key, *Text;
        int Language;
    };
    const Edit edits[] = {
        {"SE_L1_D", "0.2", 1},   {"SE_L1_D", "0.3", 1},   {"SE_AREA", "-3", 1},   {"SE_AREA", "-3", 1},
        {"SE_AREA", "10.40", 1}, {"F2_D1", "abc", 1},     {"F2_D1", "0.0", 1},    {"SE_L1_R", "2*1000", 1},
        {"SE_WALLTYP", "1", 1},  {"SE_WALLTYP", "99", 1}, {"SE_WALLTYP", "0", 1}, {"F1_L1_D", "0.12", 3},
        {"SE_AREA", "0", 3},     {"SE_AREA", "12.5", 1},  {"F3_L1_R", "1e3", 1},
    };
    for (const Edit &e : edits) {
        LanguageIndex = e.Language;
        Set(d, e.Key, e.Text);
        TData_Raum fresh(d);
        Infos.clear();
        d.Calculate(nullptr);
        const std::vector<std::string> remarks = Infos;
        Infos.clear();
        fresh.Calculate(nullptr);
        const std::string what = std::string(e.Key) + " = " + e.Text;
        EXPECT_EQ(remarks, Infos) << what;
        ExpectSameNumbers(d, fresh, what);
    }
    LanguageIndex = 1;
}

// A copy of a calculated element checks its own texts, not the original's.
TEST_F(RaumSituationData, CopyOfACalculatedElementChecksItsOwnTexts)
{
    // On the heap, so that the memos serve the elements (see above).
    const auto originalElement = std::make_unique<TData_Raum>("o");
    TData_Raum &original = *originalElement;
    MakeWallCaseB(original);
    original.Calculate(nullptr);
    const auto copy = std::make_unique<TData_Raum>(original);
    const auto assigned = std::make_unique<TData_Raum>();
    assigned->Calculate(nullptr);
    *assigned = original;
    for (TData_Raum *d : {copy.get(), assigned.get()}) {
        Set(*d, "SE_L1_D", "abc");
        bool valid = true;
        std::vector<std::string> messages;
        d->CheckData(valid, messages);
        EXPECT_FALSE(valid);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(FieldNameIn(d->DataItems, "SE_L1_D")), std::string::npos) << messages[0];
    }
    bool valid = true;
    std::vector<std::string> messages;
    original.CheckData(valid, messages);
    EXPECT_TRUE(valid);
}

// A converted table carries no control binding, however often it is converted.
TEST_F(RaumSituationData, UpdateNumDataDropsTheBinding)
{
    TForm form(nullptr);
    TEdit *edit = form.Create<TEdit>("ed", &form, 0, 0, 80, 20);
    TData_Raum d;
    for (int pass = 0; pass < 3; ++pass) {
        d.DataItems[static_cast<std::size_t>(Row(d, "SE_AREA"))].Control = edit;
        d.UpdateNumData();
        for (const TDataItem &row : d.DataItems)
            ASSERT_EQ(row.Control, nullptr) << "pass " << pass << " row " << row.Index();
        d.Calculate(nullptr);
    }
}

// The program's standard decides the SIA 181 values; New's calculation type goes into RESULT_RwC.
TEST_F(RaumSituationData, ProgramSettingsReachTheElement)
{
    TData_Raum d("sia");
    MakeWallCaseB(d);
    CalcNorm = 2;
    d.Calculate(nullptr);
    CalcNorm = 1;
    // DnT,w 50.5 - Cv 0 - Kp 2.0
    EXPECT_NEAR(static_cast<double>(d.NumData.SiaDid), 48.5, 1e-9);
    d.Calculate(nullptr);
    EXPECT_EQ(d.NumData.SiaDid, 0);

    TProjectNode folder("f");
    MakeRoomSituationFolder(folder);
    TLineList written;
    d.WriteToList(written, 2);
    const std::vector<std::string> lines = written.Strings();
    DefaultCalcType = 1;
    TProjectNode *node = d.InsertFromLines("", &folder, lines);
    DefaultCalcType = -1;
    ASSERT_NE(node, nullptr);
    auto *e = dynamic_cast<TData_Raum *>(node->Element());
    EXPECT_EQ(e->Int(RaumRowResultRwC), 1);
    EXPECT_EQ(e->NumData.RESULT_RwC, 1);
    EXPECT_EQ(node->Text.rfind("(V", 0), 0u); // a variant number in front of the name
}

// New's transmission direction decides ROOMSIT and SPECIAL_RS of the inserted element,
// and the camera its 3-D view starts with: rooms above each other are seen whole.
TEST_F(RaumSituationData, NewTakesTheChosenDirection)
{
    struct Case {
        int direction, roomSit, specialRs;
        long double transX, transY;
    };
    const Case cases[] = {{0, 0, -1, 0.8L, -0.8L}, {1, 1, -1, 2.0L, 0}, {2, 1, 0, 2.0L, 0}, {3, 1, 1, 2.0L, 0}};
    for (const Case &c : cases) {
        TData_Raum d("dir");
        TProjectNode folder("f");
        MakeRoomSituationFolder(folder);
        TLineList written;
        d.WriteToList(written, 2);
        DefaultCalcType = 0;
        DefaultDirection = c.direction;
        TProjectNode *node = d.InsertFromLines("", &folder, written.Strings());
        DefaultCalcType = -1;
        DefaultDirection = -1;
        ASSERT_NE(node, nullptr) << "direction " << c.direction;
        auto *e = dynamic_cast<TData_Raum *>(node->Element());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Int(RaumRowRoomSit), c.roomSit) << "direction " << c.direction;
        EXPECT_EQ(e->Int(RaumRowSpecialRS), c.specialRs) << "direction " << c.direction;
        EXPECT_EQ(e->NumData.ROOMSIT, c.roomSit) << "direction " << c.direction;
        EXPECT_EQ(e->NumData.SPECIAL_RS, c.specialRs) << "direction " << c.direction;
        EXPECT_EQ(e->NumData.TransX, c.transX) << "direction " << c.direction;
        EXPECT_EQ(e->NumData.TransY, c.transY) << "direction " << c.direction;
        EXPECT_EQ(e->NumData.RotX, 23) << "direction " << c.direction;
    }
}

// Without a chosen direction the element keeps what was written.
TEST_F(RaumSituationData, ReadingWithoutDirectionKeepsTheStoredSituation)
{
    TData_Raum d("dir");
    TProjectNode folder("f");
    MakeRoomSituationFolder(folder);
    TLineList written;
    d.WriteToList(written, 2);
    std::vector<std::string> lines = written.Strings();
    int replaced = 0;
    for (std::string &line : lines)
        for (const char *key : {"ROOMSIT = ", "SPECIAL_RS = "}) {
            const std::size_t at = line.find(key);
            if (at != std::string::npos && line.find_first_not_of(' ') == at) {
                line = line.substr(0, at) + key + "1";
                ++replaced;
            }
        }
    ASSERT_EQ(replaced, 2);
    TProjectNode *node = d.InsertFromLines("", &folder, lines);
    ASSERT_NE(node, nullptr);
    auto *e = dynamic_cast<TData_Raum *>(node->Element());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Int(RaumRowRoomSit), 1);
    EXPECT_EQ(e->Int(RaumRowSpecialRS), 1);
}

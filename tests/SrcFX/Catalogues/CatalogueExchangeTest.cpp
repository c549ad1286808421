// Lightweight and lining hand-back and the Rw input checks, on a host of named values.
#include "SrcFX/Catalogues/DBLightExchange.h"
#include "SrcFX/Catalogues/DBVSExchange.h"
#include "SrcFX/Catalogues/RwInputCheck.h"

#include "FakeCatalogueHost.h"
#include "SrcBA/LanguageTable.h"
#include "TestFolders.h"
#include "platform/MessageBox.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using catalogues::DB_LEICHT_T;
using catalogues::DBL_CONSTRUCTION_T;

namespace {

// Tests how a catalogue entry gets back into the editor that asked for it, and how typed values
// are checked on the way. A FakeCatalogueHost stands in for the editor: it holds grid cells, texts
// and boxes by name and logs calls, so a test can see both what was written and that a refusal
// wrote nothing. Light builds the entries for the lightweight tests. The position number decides
// which grid is filled and whether the direct or the flank values are taken.
DBL_CONSTRUCTION_T Light(const std::string &name, const std::string &rw, const std::string &dnfw)
{
    DBL_CONSTRUCTION_T e;
    e.Category = "Walls", e.Name = name, e.Picture = name + ".JPG";
    // An entry with Rw "0" also gets an empty C, while the flank terms are filled in regardless of
    // dnfw.
    e.Rw = rw, e.C = rw == "0" ? "" : "-4.0", e.Ctr = "";
    e.DnFw = dnfw, e.FlankC = "-2.0", e.FlankCtr = "-7.0";
    return e;
}

TEST(LightLists, FlankPositionsListOnlyFlankEntries)
{
    const DB_LEICHT_T cats{{Light("A", "0", "0"), Light("B", "0", "45"), Light("C", "0", "48")},
                           {Light("W", "53", "0")}};
    // Both categories are called Walls, yet the name appears once: the second holds no entry with
    // a flank value and drops out.
    EXPECT_EQ(LightCategoryItems(cats, 3), (std::vector<std::string>{"Walls"}));
    EXPECT_EQ(LightConstructionItems(cats, 0, 3), (std::vector<std::string>{"B", "C"}));
    // The index counts in the filtered list, the result in the catalogue. A is left out at
    // position 3, so list index 1 is C, which is entry 2; list index 2 is past the end and gives
    // -1.
    EXPECT_EQ(FindLightConstruction(cats, 0, 1, 3), 2);
    EXPECT_EQ(FindLightConstruction(cats, 0, 2, 3), -1);
    EXPECT_EQ(FindLightConstruction(cats, 1, 0, 0), 0);
    EXPECT_EQ(LightValuePlace(4), 3);
    EXPECT_EQ(LightValuePlace(12), 0) << "external-wall flanks take Rw";
    // Category names are compared with regard to case.
    EXPECT_EQ(FindLightCategory(cats, "walls"), -1);
}

// Here first is the expected value in column 0 of the grid: 53 where the position takes Rw, 45
// where it takes DnFw.
struct LightCase {
    int position;
    const char *grid, *first;
};

TEST(LightHandBack, WritesTheKindsValuesPictureAndDescription)
{
    const LightCase cases[] = {{1, "grid_SE_leicht", "53"},
                               {5, "grid_F4R1_leicht", "45"},
                               {9, "grid_F4R2_leicht", "45"},
                               {10, "grid_AW_leicht", "53"},
                               {13, "grid_F3_leicht", "53"}};
    DBL_CONSTRUCTION_T e = Light("X", "53", "45");
    e.Description = {"one", "", "three"};
    for (const auto &c : cases) {
        FakeCatalogueHost host;
        ASSERT_TRUE(AcceptLightIntoCaller(host, c.position, e, "/cat/"));
        const TLightTarget *t = LightTarget(c.position);
        EXPECT_EQ(host.GridCell(c.grid, 0, 1), c.first) << c.position;
        // Column 2 has to come from the same set as column 0: Ctr is empty in this entry, FlankCtr
        // is -7.0. A mixture of the two sets would show here.
        EXPECT_EQ(host.GridCell(c.grid, 2, 1), c.first == std::string("53") ? "" : "-7.0") << c.position;
        EXPECT_EQ(host.ControlText(t->PictureEdit), "/cat/X.JPG");
        EXPECT_EQ(host.MemoLines(t->Memo), e.Description);
        // The edit holds the lines as one text with line breaks spelled out as backslash
        // sequences, so the empty middle line leaves two of them in a row.
        EXPECT_EQ(host.ControlText(t->DescriptionEdit), "one\\r\\n\\r\\nthree");
        EXPECT_EQ(host.Refreshed, 1);
    }
    FakeCatalogueHost host;
    EXPECT_FALSE(AcceptLightIntoCaller(host, 15, e, "/cat/")) << "room-side flanks have no lightweight targets";
    // The refusal must come before the first write, so the log stays empty.
    EXPECT_TRUE(host.Log.empty());
}

TEST(LightHandBack, NoDescriptionGivesEmptyMemoAndEdit)
{
    FakeCatalogueHost host;
    // Left from an earlier choice; an entry without a description has to clear it.
    host.Texts["ed_Memo_SE"] = "old";
    ASSERT_TRUE(AcceptLightIntoCaller(host, 1, Light("X", "53", "0"), "/cat/"));
    EXPECT_TRUE(host.MemoLines("memo_SE").empty());
    EXPECT_EQ(host.ControlText("ed_Memo_SE"), "");
}

TEST(LightPictures, OnlyJpgFilesInAnyCase)
{
    const std::filesystem::path dir = MakeTestFolder("pics");
    // A folder with a matching name, which must not be taken for a picture.
    std::filesystem::create_directories(dir / "folder.JPG");
    for (const char *f : {"a.JPG", "b.jpg", "c.Jpg", "Data.DBL", "d.jpeg", "e.JPG.txt"})
        std::ofstream(dir / f) << "x";
    auto files = ScanPictureFolder(dir.string() + "/");
    // The order in which a directory is read is unspecified, so the names are sorted before
    // comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"a.JPG", "b.jpg", "c.Jpg"}));
    EXPECT_TRUE(ScanPictureFolder((dir / "missing").string()).empty());
    RemoveTestFolder(dir);
}

// One lining grid and what to expect in it: columns tells the five-column layout from the
// eight-column one, and col1 is the text in its column 1.
struct WriteBackCase {
    CatalogueHostKind kind;
    int position;
    const char *clicked, *target;
    int columns;
    const char *col1;
};

TEST(LiningWriteBack, ColumnsByCallerAndPosition)
{
    // The two layouts take different values in column 1: 11.2 in five columns, 6.3 in eight. The
    // external wall uses both, as its room-side flank grid has five.
    const WriteBackCase cases[] = {
        {CatalogueHostKind::Raum, 1, "grid_SE_VS1", "grid_SE_VS1", 5, "11.2"},
        {CatalogueHostKind::Raum, -1, "grid_F2_VS2", "grid_F2_VS2", 5, "11.2"},
        {CatalogueHostKind::AW, 1, "grid_AW_VS", "grid_AW_VS", 8, "6.3"},
        {CatalogueHostKind::AW, 3, "grid_VS_AW_F2", "grid_VS_AW_F2", 8, "6.3"},
        {CatalogueHostKind::AW, -1, "grid_VS_Room_f1", "grid_VS_Room_f1", 5, "11.2"},
    };
    TLiningValues v{"Board", "11.2", "6.3", "0.05", "10", 0, "40", "10", true, "0.0"};
    for (const auto &c : cases) {
        FakeCatalogueHost host;
        host.Kind = c.kind;
        host.Lining.Grid = c.clicked;
        host.Lining.Position = c.position;
        // Checked beforehand so that clearing it can be seen; only the room's position 1 does so,
        // and it alone writes edit_SE_DLw.
        host.Boxes["chk_VS_DLw"] = true;
        ASSERT_TRUE(WriteLiningBack(host, v));
        EXPECT_EQ(host.GridCell(c.target, 1, 1), c.col1) << c.target;
        EXPECT_EQ(host.GridCell(c.target, 4, 1), "0");
        EXPECT_EQ(host.GridCell(c.target, 7, 1), c.columns == 8 ? "1" : "") << c.target;
        const bool seFirst = c.kind == CatalogueHostKind::Raum && c.position == 1;
        EXPECT_EQ(host.ControlChecked("chk_VS_DLw"), !seFirst) << c.target;
        EXPECT_EQ(host.Texts.count("edit_SE_DLw"), seFirst ? 1u : 0u);
        // The remembered grid is used up by a successful write, so it cannot be filled again by
        // accident.
        EXPECT_TRUE(host.Lining.Grid.empty());
        EXPECT_EQ(host.Modified, 1);
        // The editor shows the values of the lining once it is refreshed and marked.
        ASSERT_GE(host.Log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(host.Log.end() - 3, host.Log.end()),
                  (std::vector<std::string>{"RefreshForm", "SetModified", "ShowTakenConstruction"}));
    }
}

TEST(LiningWriteBack, RefusesSAndMOutsideTheirRange)
{
    TMessageBoxScript boxes;
    FakeCatalogueHost host;
    host.Lining.Grid = "grid_F1_VS1";
    TLiningValues v{"Board", "1.0", "", "10000", "10", 0, "", "", false, ""};
    EXPECT_FALSE(WriteLiningBack(host, v));
    // S is made valid first, so the refusals that follow can only be due to M.
    v.S = "0.05", v.M = "-1";
    EXPECT_FALSE(WriteLiningBack(host, v));
    v.M = "a";
    EXPECT_FALSE(WriteLiningBack(host, v));
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Shown()[0].Text, "s: " + GetLngText("Value out of range") + "\r\nmin = 0.0\r\nmax = 9999.9");
    EXPECT_EQ(boxes.Shown()[1].Text.rfind("m': ", 0), 0u);
    // Text that is no number gets the format message, without the limits that a number out of
    // range is given.
    EXPECT_EQ(boxes.Shown()[2].Text, "m': " + GetLngText("Invalid input format"));
    EXPECT_EQ(boxes.Last().Caption, GetLngText("VSS_Header"));
    EXPECT_TRUE(host.Log.empty());
    // After a refusal the target is kept, in contrast to a successful write.
    EXPECT_EQ(host.Lining.Grid, "grid_F1_VS1");
}

TEST(RwInput, ProposalsByWallType)
{
    // For wall type 2 the label shows the given value rounded, 52.34 as 52.3, while the proposed
    // Rw is 10 lower at 42.3. Type 0 gets no proposal, and its Rw stays empty.
    TRwProposal p = ProposeRwInput(52.34L, 2);
    EXPECT_EQ(p.RwLabel, "Rw = 52.3 [dB]");
    EXPECT_EQ(p.Rw, "42.3");
    EXPECT_EQ(p.C, "-1.6");
    EXPECT_EQ(p.Ctr, "-4.6");
    p = ProposeRwInput(52.34L, 0);
    EXPECT_FALSE(p.Proposed);
    EXPECT_TRUE(p.Rw.empty());
}

TEST(RwInput, EachRefusedFieldHasItsMessageInOrder)
{
    const std::string fmt = GetLngText("Format invalid"), bad = GetLngText("Value invalid");
    // C and Ctr may be left empty, Rw may not, as the third check shows. The limits themselves are
    // accepted: 0 here, 999.9 and -999.9 in the next line.
    EXPECT_TRUE(CheckRwInput("0", "", "").empty());
    EXPECT_TRUE(CheckRwInput("999.9", "-999.9", "999.9").empty());
    EXPECT_EQ(CheckRwInput("", "", ""), std::vector<std::string>{fmt + ": Rw\r\n"});
    EXPECT_EQ(CheckRwInput("1000", "", ""), std::vector<std::string>{bad + ": Rw\r\nmin:  0.0\r\nmax:  999.9\r\n"});
    // Checking goes on after the first refusal, so three bad fields give three messages in the
    // order Rw, C, Ctr.
    EXPECT_EQ(CheckRwInput("-1", "-1000", "x"),
              (std::vector<std::string>{bad + ": Rw\r\nmin:  0.0\r\nmax:  999.9\r\n",
                                        bad + ": C\r\nmin:  -999.9\r\nmax:   999.9\r\n", fmt + ": Ctr\r\n"}));
}

} // namespace

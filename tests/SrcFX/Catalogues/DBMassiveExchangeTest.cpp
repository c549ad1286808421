/*
 * Checks how a massive construction travels between an editor and the grid texts of the catalogue
 * dialog, with FakeCatalogueHost in place of a form. For the way back, Entry builds a catalogue
 * record, Shown turns it into grid texts, and AcceptMassiveIntoCaller writes into the host, whose
 * maps are then compared. For the way in, the host is filled first and LoadMassiveFromCaller reads
 * it. The host's caller code decides which control names take part, so it must be set before
 * either call.
 */
#include "SrcFX/Catalogues/DBMassiveExchange.h"

#include "FakeCatalogueHost.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

using catalogues::DB_MASSIVE_ELEMENT_T;

namespace {

// Builds a wall of three layers whose first lining depends on kind: 0 has impact values only, 1 is
// a screed, 2 an ETICS, and another number such as 3 keeps the default lining. The last field of
// VS1 repeats the kind. VS2 is filled only when a name is given.
DB_MASSIVE_ELEMENT_T Entry(int kind, const std::string &vs2 = "")
{
    DB_MASSIVE_ELEMENT_T e;
    e.Category = "Walls", e.Name = "KS 17.5";
    e.Layer1 = {"Plaster", "0.015", "1000"};
    e.Layer2 = {"KS", "0.175", "1800", "1.8", "0", "1", "6", "14"};
    e.Layer3 = {"Plaster", "0.010", "1600"};
    e.Extra = {"55.1", "-1.0", "-5.0"};
    e.VS1 = catalogues::DefaultLining();
    if (kind == 0)
        e.VS1 = {"DLw_CID", "", "", "", "", "7.0", "-2.0", "", "", "", 0};
    if (kind == 1)
        e.VS1 = {"Screed", "0.0", "20", "100", "2", "28.3", "10.0", "0.0", "0.0", "0", 1};
    if (kind == 2)
        e.VS1 = {"ETICS", "0.0", "15", "12", "4", "0.0", "", "40", "10", "1", 2};
    if (!vs2.empty())
        e.VS2 = {vs2, "0.0", "0.10", "10", "0"};
    return e;
}

TMassiveGrids Shown(const DB_MASSIVE_ELEMENT_T &e)
{
    TMassiveGrids g;
    ShowMassiveEntry(e, g);
    return g;
}

struct HandBackCase {
    int code;
    int kind;
    bool lining1Checked; // the lining-1 box after the hand-back
    const char *col5;    // lining-1 grid cell (5,1) after it ("" when not written)
    bool lining2Checked;
};

TEST(MassiveHandBack, LiningsByCallerCodeAndKind)
{
    // The same lining is taken or refused depending on the caller: the screed (kind 1) is taken by
    // codes 1, 6 and 15 but not by 10, and the ETICS (kind 2) by 10 and 12 but not by 1 or 15.
    // Kinds 0 and 3 leave the box off in the cases listed.
    const HandBackCase cases[] = {
        {1, 1, true, "", true},   {1, 2, false, "", true},   {1, 3, false, "", true},    {6, 1, true, "", false},
        {10, 1, false, "", true}, {10, 2, true, "40", true}, {12, 2, true, "40", false}, {15, 2, false, "", false},
        {15, 1, true, "", false}, {4, 0, false, "", false},
    };
    for (const auto &c : cases) {
        FakeCatalogueHost host;
        host.Code = c.code;
        host.Kind = c.code >= 10 ? CatalogueHostKind::AW : CatalogueHostKind::Raum;
        // Hiding this panel makes the construction a wall for the hand-back, so no impact values
        // are written; the end of ImpactValuesOfAFloor checks that.
        host.Hidden.insert("panel_TSS1");
        const TMassiveTarget *t = MassiveTarget(c.code);
        ASSERT_NE(t, nullptr);
        host.Boxes[t->Lining1Box] = !c.lining1Checked; // the hand-back must change it
        // The entry has a second lining in each case, yet only codes 1 and 10 are expected to take
        // it.
        const auto e = Entry(c.kind, "Ceiling");
        AcceptMassiveIntoCaller(host, e, Shown(e), false);
        EXPECT_EQ(host.ControlChecked(t->Lining1Box), c.lining1Checked) << c.code << "/" << c.kind;
        EXPECT_EQ(host.GridCell(t->Lining1Grid, 5, 1), c.col5) << c.code << "/" << c.kind;
        if (c.lining1Checked) {
            EXPECT_EQ(host.GridCell(t->Lining1Grid, 0, 1), e.VS1.Name);
            EXPECT_EQ(host.GridCell(t->Lining1Grid, 1, 1), "0.0");
        }
        // Some targets may have no box for a second lining; lining2Checked is then not looked at.
        if (t->Lining2Box) {
            EXPECT_EQ(host.ControlChecked(t->Lining2Box), c.lining2Checked) << c.code;
        }
        // Row 2 is the middle layer, as row 0 is not a layer row. Column 1 is its second field,
        // "0.175", and column 7 its eighth, "14".
        EXPECT_EQ(host.GridCell(t->Layers, 1, 2), "0.175") << c.code;
        EXPECT_EQ(host.GridCell(t->Layers, 7, 2), "14") << c.code;
        EXPECT_EQ(host.GridCell(t->Layers, 3, 1), "") << "column 3 of the outer rows is not written";
        EXPECT_EQ(host.ControlText(t->C), "-1.0");
        EXPECT_EQ(host.ControlText(t->Ctr), "-5.0");
    }
}

TEST(MassiveHandBack, UserSetValuesAreKeptWithAWarning)
{
    // The real texts: the warning has a line break.
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TMessageBoxScript boxes;
    FakeCatalogueHost host;
    host.Code = 3;
    // The checked box marks the sound values as set by the user. The hand-back then leaves C at
    // "-3.0" instead of the entry's "-1.0" and warns once, but still writes the layers.
    host.Boxes["chk_R_F2R1"] = true;
    host.Texts["edit_C_F2R1"] = "-3.0";
    const auto e = Entry(3);
    AcceptMassiveIntoCaller(host, e, Shown(e), false);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_UserSet_Rw_C_Ctr"));
    EXPECT_EQ(boxes.Last().Flags, MB_ICONWARNING);
    EXPECT_EQ(host.ControlText("edit_C_F2R1"), "-3.0");
    EXPECT_EQ(host.GridCell("grid_F2R1", 0, 2), "KS");
}

TEST(MassiveHandBack, ImpactValuesOfAFloor)
{
    struct Case {
        const char *what;
        int kind;
        const char *dlw, *ci;
        bool maker;
        // Three states are needed because ControlChecked returns false both for an unchecked box
        // and for one that was never written. Untouched is therefore tested by the missing key in
        // Boxes.
        int expectedBox; // -1 untouched, 0 unchecked, 1 checked
    };
    // The box marks impact values that are not the computed ones. With 28.3 and 10.0 it goes off;
    // 25.0 instead of 28.3, or a CI of -1.0, turns it on. An entry of the maker's catalogue turns
    // it off even with 25.0.
    const Case cases[] = {
        {"maker's catalogue", 1, "25.0", "10.0", true, 0},
        {"user value equals the computed one", 1, "28.3", "10.0", false, 0},
        {"user value differs", 1, "25.0", "10.0", false, 1},
        {"user CI not 10", 1, "28.3", "-1.0", false, 1},
        {"impact values only", 0, "7.0", "-2.0", false, -1},
    };
    for (const auto &c : cases) {
        FakeCatalogueHost host;
        host.Code = 1;
        auto e = Entry(c.kind);
        e.Layer1 = {"Plaster", "0.010", "1000"};
        e.Layer2 = {"Concrete", "0.18", "2400", "0", "5", "0", "-1", "-1"};
        e.Layer3 = {"none", "0", "0"};
        e.VS1.DLw = c.dlw;
        e.VS1.CI = c.ci;
        AcceptMassiveIntoCaller(host, e, Shown(e), c.maker);
        if (c.expectedBox < 0)
            EXPECT_EQ(host.Boxes.count("chk_VS_DLw"), 0u) << c.what;
        else
            EXPECT_EQ(host.ControlChecked("chk_VS_DLw"), c.expectedBox == 1) << c.what;
        EXPECT_EQ(host.ControlText("edit_SE_DLw"), c.dlw) << c.what;
        EXPECT_EQ(host.ControlText("edit_SE_CID"), c.ci) << c.what;
    }
    // The same screed in a wall: neither the box nor the edit may be written, so the test asks for
    // missing keys and not for empty texts.
    FakeCatalogueHost wall;
    wall.Code = 1;
    wall.Hidden.insert("panel_TSS1");
    const auto e = Entry(1);
    AcceptMassiveIntoCaller(wall, e, Shown(e), false);
    EXPECT_EQ(wall.Boxes.count("chk_VS_DLw"), 0u);
    EXPECT_EQ(wall.Texts.count("edit_SE_DLw"), 0u);
}

TEST(MassiveExchange, LoadTakesTheCallersConstructionWithItsMassLawRw)
{
    FakeCatalogueHost host;
    host.Code = 1;
    host.SetRow("grid_SE", 1, {"Plaster", "0.015", "1000", ""});
    host.SetRow("grid_SE", 2, {"KS", "0.175", "1800", "1.8", "0", "1", "6", "14"});
    host.SetRow("grid_SE", 3, {"Plaster", "0.010", "1600", ""});
    host.Texts = {{"edit_C_SE", "-1.0"}, {"edit_CTR_SE", "-5.0"}, {"edit_SE_DLw", "20.0"}, {"edit_SE_CID", "-3.0"}};
    host.Boxes["chk_VS_SER1"] = true;
    host.SetRow("grid_SE_VS1", 1, {"Board", "7.5", "0.05", "10", "0"});
    TMassiveGrids g;
    LoadMassiveFromCaller(host, g);
    EXPECT_EQ(g.VSSHeight, 60);
    // m' = 15 + 315 + 16 = 346 kg/m²: 30.9 lg 346 - 22.2 = 56.26 dB.
    EXPECT_EQ(g.Rw, "56.3");
    EXPECT_EQ(g.C, "-1.0");
    EXPECT_EQ(g.VSS[0][0], "Board");
    // Columns 5 and 6 do not come from the lining grid, whose row has five cells here, but from
    // the edits edit_SE_DLw and edit_SE_CID.
    EXPECT_EQ(g.VSS[0][5], "20.0");
    EXPECT_EQ(g.VSS[0][6], "-3.0");
    EXPECT_EQ(g.VSS[1][0], "");

    // With no thickness and no density the mass is 0, for which the logarithm of the mass law has
    // no value. Rw becomes "0.0", and C and Ctr follow it although the host's edits still hold
    // -1.0 and -5.0.
    host.SetRow("grid_SE", 2, {"KS", "0", "0", "1.8", "0", "1", "6", "14"});
    host.SetRow("grid_SE", 1, {"", "0", "0"});
    host.SetRow("grid_SE", 3, {"", "0", "0"});
    LoadMassiveFromCaller(host, g);
    EXPECT_EQ(g.Rw, "0.0");
    EXPECT_EQ(g.C, "0.0");
    EXPECT_EQ(g.Ctr, "0.0");
    host.SetRow("grid_SE", 2, {"KS", "x", "1800"});
    LoadMassiveFromCaller(host, g);
    EXPECT_EQ(g.Rw, "0.0") << "a layer text that is no number gives no mass-law value";
}

TEST(MassiveExchange, ExternalWallLoadTakesSystemColumns)
{
    FakeCatalogueHost host;
    host.Kind = CatalogueHostKind::AW;
    host.Code = 11;
    host.Boxes["chk_VS_AW_F1"] = true;
    // The caller's row has eight cells and the dialog's ten. Cells 0 to 4 keep their place, cells
    // 5 to 7 move to 7 to 9, and the gap at 5 and 6 gets "0.0" and an empty text. So "40" moves
    // from column 5 to column 7.
    host.SetRow("grid_VS_AW_F1", 1, {"ETICS", "3.0", "15", "12", "4", "40", "10", "1"});
    TMassiveGrids g;
    LoadMassiveFromCaller(host, g);
    EXPECT_EQ(g.VSSHeight, 43);
    const std::string expected[10] = {"ETICS", "3.0", "15", "12", "4", "0.0", "", "40", "10", "1"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.VSS[0][c], expected[c]) << c;
}

TEST(MassiveExchange, DoubleWallRowGetsNameAndAreaMass)
{
    FakeCatalogueHost host;
    host.Kind = CatalogueHostKind::HTW;
    TMassiveGrids g;
    const std::string layers[3][3] = {{"a", "0.015", "1000"}, {"b", "0.175", "1800"}, {"c", "0.010", "1600"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.Layers[r][c] = layers[r][c];
    EXPECT_TRUE(AcceptMassiveIntoRow(host, "grid_Flanks_H2", 3, "KS 17.5", g));
    // The area mass is the sum of thickness times density: 0.015 * 1000 + 0.175 * 1800 + 0.010 *
    // 1600 = 15 + 315 + 16 = 346.
    EXPECT_EQ(host.GridCell("grid_Flanks_H2", 1, 3), "346.0");
    EXPECT_EQ(host.GridCell("grid_Flanks_H2", 0, 3), "KS 17.5");
    // A layer without a density gives no mass, so the call reports false. The second call goes to
    // another grid that nothing has written to, so an empty name there proves that the row was
    // left alone.
    g.Layers[1][2] = "";
    EXPECT_FALSE(AcceptMassiveIntoRow(host, "grid_Flanks_H1", 1, "x", g));
    EXPECT_EQ(host.GridCell("grid_Flanks_H1", 0, 1), "");
}

TEST(MassiveExchange, ShowElementOfADefaultLiningShowsOnlyImpactValues)
{
    const TMassiveGrids g = Shown(Entry(3));
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.VSS[0][c], c == 5 ? "0.0" : c == 6 ? "10.0" : "") << c;
    // Column 3 is shown for the middle layer only; in the outer rows it stays empty.
    EXPECT_EQ(g.Layers[0][3], "");
    EXPECT_EQ(g.Layers[1][3], "1.8");
}

TEST(MassiveExchange, CCtrCellRule)
{
    // Values beyond the range are held at 999.9 on either side, the positive one with a leading
    // blank. A text that is too long is cut, so "0.12345" becomes "0.1234". A second point or
    // letters empty the cell, while a lone "-" stays, since it can be the start of a negative
    // number.
    const std::pair<const char *, const char *> cases[] = {
        {"1000", " 999.9"}, {"-2000", "-999.9"}, {"0.12345", "0.1234"}, {"1.2.", ""}, {"-", "-"},
        {"", ""},           {"-4.0", "-4.0"},    {"abc", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(FilterCCtrCell(in), out) << in;
}

} // namespace

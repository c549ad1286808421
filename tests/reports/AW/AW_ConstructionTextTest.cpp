// The construction texts and pictures of the external-wall report's data pages.
#include "reports/AW/AW_ConstructionText.h"

#include "AWTestWall.h"

#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Fills the numeric twin and item texts of a default wall by hand, calls ExternalElementText,
// OutsideFlankText or RoomSideFlankText, and compares the returned lines, sketch or catalogue
// picture with exact expectations. No calculation runs in between, so masses, Rw and improvements
// need not agree with the layers. Names and RDK come from the item texts, numbers from N, and
// captions from the loaded language table, so the expectations are joined from the same keys.
// Several tests go on changing the same wall after their first check, so later expectations rest
// on the values set before them.
class AWConstructionText : public AWTextTest {
protected:
    // A massive core of 240 mm concrete between two plaster layers.
    void MassiveLayers(AW_LAYERS_T &l)
    {
        // Sets thicknesses, density and wall type but no mass, so a test that expects a mass line
        // has to set it itself.
        l.L1_D = 0.015L, l.L2_D = 0.24L, l.L3_D = 0.01L, l.L2_R = 2400, l.WALLTYP = 5;
    }
    // The area mass with one decimal and its unit, without the closing note. The linings of F1 and
    // f1 are worded this way; the walls themselves and the other linings use MassNote.
    std::string Mass(const char *m) const { return L("RepAreaMass1") + " m' = " + m + " " + L("UNIT_kgm2"); }
    std::string MassNote(const char *m) const { return Mass(m) + " " + L("RepAreaMass2"); }
};

// With L1_D and L3_D at 0 there is no line for either plaster layer, and a wall without linings or
// a direct value has no headings for them.
TEST_F(AWConstructionText, AMassiveWallWithTheWallLayerOnly)
{
    Item("AW_L2_NAME") = "Stahlbeton";
    // Clears what the default wall brought along, so that the single layer line and the zeros in
    // the sketch come from this test's values.
    N.Wall.Layers = {};
    N.Wall.Layers.L2_D = 0.2L, N.Wall.Layers.L2_R = 2400, N.Wall.Layers.WALLTYP = 5;
    // 57.25 lies exactly between two decimals and is expected as 57.3, so halves are rounded up
    // here, not to the even digit.
    N.Wall.AW_M = 480, N.Wall.AW_R = 57.25L;
    const TAWConstructionText t = ExternalElementText(Wall);
    EXPECT_EQ(t.Lines, (Lines{"0.200 m   Stahlbeton (2400 " + L("UNIT_kgm3") + ")", "", MassNote("480.0"),
                              L("Hint_Rw") + " Rw = 57.3 dB"}));
    ASSERT_EQ(t.Picture, TAWPicture::Sketch);
    // The fields are the three thicknesses, the wall type, the lining types on the two sides, the
    // orientation and the caption letter. A side without lining is -1, because 0 is a lining type
    // of its own.
    EXPECT_EQ(t.Sketch, (TSectionSketch{0, 0.2L, 0, 5, -1, -1, 0, 'L'}));
}

TEST_F(AWConstructionText, BothLiningsWithCOnTheExternalElement)
{
    Item("AW_L1_NAME") = "Innenputz", Item("AW_L2_NAME") = "Kalksandstein", Item("AW_L3_NAME") = "Aussenputz";
    // The layer line shows this RDK text in its brackets, although MassiveLayers also sets a
    // density of 2400.
    Item("AW_L2_RDK") = "1.8";
    Item("AW_VS1_NAME") = "WDVS", Item("AW_VS2_NAME") = "Gipskarton", Item("AW_VS1_F") = "40.0";
    AW_NUMDATA_TRENNBAUTEIL_T &w = N.Wall;
    MassiveLayers(w.Layers);
    w.Layers.WALLTYP = 2;
    w.AW_M = 440, w.AW_R = 55, w.AW_C = -1.5L, w.AW_RDd = 58.4L;
    // VS2 is the room-side lining and is listed before the layers. Its type 0 gives s as a
    // distance in metres with two decimals, and f0 is cut to whole hertz: 88.4 becomes 88.
    w.AW_CHK_VS2 = true, w.AW_VS2_Typ = 0, w.AW_VS2_M = 12.5L, w.AW_VS2_S = 0.05L, w.AW_VS2_dR = 3.2L,
    w.AW_VS2_F0 = 88.4L;
    // VS1 is the external lining and is listed after the wall's own values. Its type 6 gives the
    // stiffness s' instead of a distance, and AW_VS1_F and the dowel flag add two more parts to
    // the same line.
    w.AW_CHK_VS1 = true, w.AW_VS1_Typ = 6, w.AW_VS1_M = 15, w.AW_VS1_S = 20, w.AW_VS1_dR = -1, w.AW_VS1_F0 = 72;
    w.AW_VS1_BOLT = 1;
    N.RESULT_RwC = 1;
    const TAWConstructionText t = ExternalElementText(Wall);
    EXPECT_EQ(
        t.Lines,
        (Lines{L("Rep_AW_VSS_room") + ":", "Gipskarton",
               MassNote("12.5") + "; " + L("VSS_s") + " s = 0.05 " + L("UNIT_m") +
                   "; \xCE\x94(Rw+C) = 3.2 dB (f0 = 88 Hz)",
               "", "0.015 m   Innenputz", "0.240 m   Kalksandstein (RDK 1.8)", "0.010 m   Aussenputz", "",
               MassNote("440.0"), L("Hint_Rw") + " Rw (C) = 55.0 (-1.5) dB", "", L("Rep_AW_VSS_extern") + ":", "WDVS",
               MassNote("15.0") + "; " + L("VSS_sdyn") + " s' = 20.0 " + L("UNIT_MNm3") +
                   "; \xCE\x94(Rw+C) = -1.0 dB (f0 = 72 Hz); " + L("Rep_AW_K") + " 40.0%; " + L("Rep_Plug"),
               "", L("Hint_RDd") + " RDd,w + C = 58.4 dB"}));
    // The room-side lining, type 0, comes before the external one, type 6.
    EXPECT_EQ(t.Sketch, (TSectionSketch{0.015L, 0.24L, 0.01L, 2, 0, 6, 0, 'L'}));

    // A mode outside 0 to 2 drops every line that needs its label.
    N.RESULT_RwC = 3;
    // The wall's mass has a line of its own and stays, while the linings' masses go because they
    // share a line with the improvement. The Rw line keeps its hint text without a value, and the
    // RDd line is gone.
    EXPECT_EQ(ExternalElementText(Wall).Lines,
              (Lines{L("Rep_AW_VSS_room") + ":", "Gipskarton", "", "0.015 m   Innenputz",
                     "0.240 m   Kalksandstein (RDK 1.8)", "0.010 m   Aussenputz", "", MassNote("440.0"), L("Hint_Rw"),
                     "", L("Rep_AW_VSS_extern") + ":", "WDVS", ""}));
    // A facing masonry gives its improvement in every mode, without frequency or dowels.
    w.AW_VS1_Typ = 7, w.AW_VS1_BOLT = 0;
    // The mode is still 3 here. Index 12 is the place right after the name WDVS, where the list
    // above had its closing empty line.
    EXPECT_EQ(ExternalElementText(Wall).Lines.at(12),
              MassNote("15.0") + "; " + L("Rep_AW_VSS_Vormauerung") + " \xCE\x94Rw = -1.0 dB");
}

TEST_F(AWConstructionText, ALightweightWallIsItsCatalogueDescriptionAndPicture)
{
    // A lightweight wall takes its value from AW_Rw, not AW_R. Both spectrum terms are set so that
    // mode 2 has to pick Ctr, -6, and leave C, -2, aside.
    N.Wall.AW_TYPE = 1, N.Wall.AW_Rw = 47, N.Wall.AW_C_LW = -2, N.Wall.AW_CTR = -6;
    N.Wall.AW_CHK_VS1 = true; // a lightweight wall lists no lining
    // The doubled backslashes put the characters \r\n into the text, not a real line break. The
    // expected line has one blank in their place and one more at its end.
    Item("MEMO_SE") = "Holzständerwand\\r\\n160 mm Mineralwolle";
    Item("IMAGE_AW") = "/db/holz.jpg";
    N.RESULT_RwC = 2;
    const TAWConstructionText t = ExternalElementText(Wall);
    EXPECT_EQ(t.Lines, (Lines{"(" + L("Lightweight Construction") + ")", "Holzständerwand 160 mm Mineralwolle ",
                              L("Hint_RwMS") + " Rw (Ctr) = 47.0 (-6.0) dB"}));
    EXPECT_EQ(t.Picture, TAWPicture::Catalogue);
    EXPECT_EQ(t.CatalogueImage, "/db/holz.jpg");
}

// The sketch of each outside and room-side flank: layer order, lining sides,
// orientation and caption by flank and junction situation.
TEST_F(AWConstructionText, FlankSketchesFollowTheirFlankAndSituation)
{
    // The two sides get different lining types, 6 outside and 2 in the room, so a lining drawn on
    // the wrong side shows up in the sketch.
    for (AW_NUMDATA_FLANKE_T &f : N.Flank) {
        MassiveLayers(f.F.Layers);
        MassiveLayers(f.f.Layers);
        f.F.CHK_VS = true, f.F.VS_Typ = 6;
        f.f.CHK_VS = true, f.f.VS_Typ = 2;
    }
    const long double L1 = 0.015L, L2 = 0.24L, L3 = 0.01L;
    const int outside = 6, room = 2;
    // In situation 1 the outside flank carries both linings and there is no room-side flank, hence
    // the empty second sketch. In flank 2, situation 1, the layers run L3, L2, L1 with the outside
    // lining first, orientation 1 and caption U; flank 4 in the same situation keeps L1, L2, L3
    // with the room lining first and caption O.
    const struct {
        int Flank, Situation;
        TSectionSketch Outside, RoomSide;
    } cases[] = {
        {1, 0, {L1, L2, L3, 5, -1, outside, 0, 'L'}, {L1, L2, L3, 5, room, -1, 0, 'L'}},
        {1, 1, {L1, L2, L3, 5, room, outside, 0, 'L'}, {}},
        {3, 2, {L1, L2, L3, 5, -1, outside, 0, 'L'}, {L1, L2, L3, 5, room, -1, 0, 'L'}},
        {2, 0, {L1, L2, L3, 5, -1, outside, 0, 'L'}, {L3, L2, L1, 5, -1, room, 1, 'U'}},
        {2, 1, {L3, L2, L1, 5, outside, room, 1, 'U'}, {}},
        {2, 2, {L1, L2, L3, 5, -1, outside, 1, 'O'}, {L3, L2, L1, 5, -1, room, 1, 'U'}},
        {2, 3, {L1, L2, L3, 5, -1, outside, 1, 'O'}, {L1, L2, L3, 5, room, -1, 0, 'L'}},
        {4, 0, {L1, L2, L3, 5, -1, outside, 0, 'L'}, {L1, L2, L3, 5, room, -1, 1, 'U'}},
        {4, 1, {L1, L2, L3, 5, room, outside, 1, 'O'}, {}},
        {4, 2, {L3, L2, L1, 5, outside, -1, 1, 'U'}, {L1, L2, L3, 5, room, -1, 1, 'U'}},
        {4, 3, {L3, L2, L1, 5, outside, -1, 1, 'U'}, {L1, L2, L3, 5, room, -1, 0, 'L'}},
    };
    for (const auto &c : cases) {
        // Flanks are numbered from 1 in the calls and captions, but their situations are stored
        // from index 0.
        N.AW_Sit_F[size_t(c.Flank - 1)] = c.Situation;
        const TAWOutsideFlank o = OutsideFlankText(Wall, c.Flank);
        EXPECT_EQ(o.Text.Picture, TAWPicture::Sketch);
        EXPECT_EQ(o.Text.Sketch, c.Outside) << "F" << c.Flank << " situation " << c.Situation;
        const TAWRoomSideFlank r = RoomSideFlankText(Wall, c.Flank);
        // Situation 1 must leave the name, kind and area empty as well, not just the lines,
        // although the room side's layers and lining are still set in N.
        if (c.Situation == 1) {
            EXPECT_EQ(r.Text.Picture, TAWPicture::None);
            EXPECT_TRUE(r.Text.Lines.empty() && r.Name.empty() && r.Kind.empty() && r.Area.empty());
        } else {
            EXPECT_EQ(r.Text.Sketch, c.RoomSide) << "f" << c.Flank << " situation " << c.Situation;
        }
    }
}

// Both flanks get the same values in situation 1, so the differences between the two texts come
// from the flank number alone.
TEST_F(AWConstructionText, BandOneAndTheOtherBandsWordTheirLiningsDifferently)
{
    for (int n : {1, 2}) {
        AW_NUMDATA_FLANKE_T &f = N.Flank[size_t(n - 1)];
        N.AW_Sit_F[size_t(n - 1)] = 1;
        MassiveLayers(f.F.Layers);
        f.F.Layers.L1_D = 0, f.F.Layers.L3_D = 0;
        f.F.M = 480, f.F.RW = 58;
        // The lining is set on the room side f, yet it is expected in the outside flank's text,
        // because in situation 1 that text covers both.
        f.f.CHK_VS = true, f.f.VS_Typ = -1, f.f.VS_M = 10, f.f.VS_dR = 4, f.f.VS_F0 = 60;
        f.RDd = 61;
        f.La = 62.4L;
        // Upper-case F keys belong to the outside flank and lower-case f keys to the room side;
        // the lining's name is read from the latter.
        const std::string d = std::to_string(n);
        Item(("f" + d + "_VS_NAME").c_str()) = "Vorsatz";
        Item(("F" + d + "_L2_NAME").c_str()) = "Beton";
        Item(("F" + d + "_NAME").c_str()) = "Decke";
    }
    const std::string concrete = "0.240 m   Beton (2400 " + L("UNIT_kgm3") + ")";
    const TAWOutsideFlank one = OutsideFlankText(Wall, 1), two = OutsideFlankText(Wall, 2);
    EXPECT_EQ(
        one.Text.Lines,
        (Lines{L("Rep_AW_VSS_room") + ":", "Vorsatz", Mass("10.0") + "; \xCE\x94Rw = 4.0 dB (f0 = 60 Hz)", "", concrete,
               "", MassNote("480.0"), L("Hint_Rw") + " Rw = 58.0 dB", "", L("Hint_RDd") + " RDd,w = 61.0 dB"}));
    // A lining without a spring type: the mass and the improvement, one "; " between them.
    EXPECT_EQ(
        two.Text.Lines,
        (Lines{L("Rep_AW_VSS_room") + " Vorsatz", MassNote("10.0") + "; \xCE\x94Rw = 4.0 dB (f0 = 60 Hz)", "", concrete,
               "", MassNote("480.0"), L("Hint_Rw") + " Rw = 58.0 dB", "", L("Hint_RDd") + " RDd,w = 61.0 dB"}));
    EXPECT_EQ(one.Name, L("F1") + ": Decke");
    EXPECT_EQ(one.Kind, L("External_element"));
    EXPECT_EQ(one.Level, "La = 62 [dB]");
    // A flank in situation 1 has no joint length and no room-side partner to name.
    EXPECT_TRUE(one.Length.empty() && one.RoomSideName.empty());
}

TEST_F(AWConstructionText, RoomSideFlanksByTheirType)
{
    AW_NUMDATA_FLANKE_T &f1 = N.Flank[0], &f2 = N.Flank[1];
    Item("f1_NAME") = "Innenwand";
    Item("f1_VS_NAME") = "Vorsatzschale";
    Item("f1_L2_NAME") = "Ziegel";
    Item("f1_L2_RDK") = "0.9";
    f1.f.Layers.L2_D = 0.115L, f1.f.Layers.WALLTYP = 1;
    f1.f.CHK_VS = true, f1.f.VS_Typ = 3, f1.f.VS_S = 7.34L, f1.f.VS_M = 9, f1.f.VS_dR = 5.5L, f1.f.VS_F0 = 95;
    f1.f.M = 110, f1.f.RW = 42.5L, f1.f.AREA = 10.125L;
    // Copies the numbers only. The names set above belong to f1's items, which is why f2's lining
    // heading below ends in a blank with no name after it.
    f2.f = f1.f;
    const TAWRoomSideFlank r1 = RoomSideFlankText(Wall, 1), r2 = RoomSideFlankText(Wall, 2);
    EXPECT_EQ(r1.Name, L("f1") + ": Innenwand");
    EXPECT_EQ(r1.Kind, L("Rep_AW_intFlanks"));
    // 10.125 is shown with two decimals as 10.13.
    EXPECT_EQ(r1.Area, L("RepSE_Area") + " A = 10.13 " + L("UNIT_m2"));
    EXPECT_EQ(r1.Text.Lines,
              (Lines{L("AdditionalLayer") + ":", "Vorsatzschale",
                     Mass("9.0") + "; " + L("VSS_sdyn") + " s' = 7.34 " + L("UNIT_MNm3") +
                         "; \xCE\x94Rw = 5.5 dB (f0 = 95 Hz)",
                     "", "0.115 m   Ziegel (RDK 0.9)", "", MassNote("110.0"), L("Hint_Rw") + " Rw = 42.5 dB"}));
    // f2 to f4: one heading line, the second mass text, s' with one decimal.
    EXPECT_EQ(r2.Text.Lines.at(0), L("Rep_AW_VSS_room") + " ");
    EXPECT_EQ(r2.Text.Lines.at(1), MassNote("9.0") + "; " + L("VSS_sdyn") + " s' = 7.3 " + L("UNIT_MNm3") +
                                       "; \xCE\x94Rw = 5.5 dB (f0 = 95 Hz)");
    EXPECT_EQ(r2.Text.Lines.back(), L("Hint_Rw") + " Rw = 42.5 dB");

    // A set TYPE replaces the whole construction text: the layers, lining and Rw from above are
    // still in f1 but are no longer listed. Types 1 to 3 give one coupling line and -1 gives none,
    // while the flank keeps its name.
    const struct {
        int Type;
        Lines Text;
    } kinds[] = {{1, {L("Rep_Coup1")}}, {2, {L("Rep_Coup2")}}, {3, {L("Rep_Coup3")}}, {-1, {}}};
    for (const auto &k : kinds) {
        f1.f.TYPE = k.Type;
        const TAWRoomSideFlank r = RoomSideFlankText(Wall, 1);
        EXPECT_EQ(r.Text.Lines, k.Text) << k.Type;
        EXPECT_EQ(r.Text.Picture, TAWPicture::None) << k.Type;
        EXPECT_FALSE(r.Name.empty()) << k.Type;
    }
}

TEST_F(AWConstructionText, ALightweightOutsideFlankInAJunctionShowsNoPicture)
{
    N.Flank[2].F.TYPE = 1;
    const TAWOutsideFlank o = OutsideFlankText(Wall, 3);
    EXPECT_EQ(o.Text.Lines, Lines{L("Rep_Coup1")});
    EXPECT_EQ(o.Text.Picture, TAWPicture::None);
    EXPECT_EQ(o.Kind, L("Rep_AW_extFlanks"));
    // Type 2 has a coupling text on the room side, but an outside flank of that type has no line.
    N.Flank[2].F.TYPE = 2;
    EXPECT_TRUE(OutsideFlankText(Wall, 3).Text.Lines.empty());
    // In the facade it is its catalogue construction, with " Rw (C)= " in the C mode.
    N.AW_Sit_F[2] = 1, N.RESULT_RwC = 1, N.Flank[2].Rw = 45, N.Flank[2].C_LW = -1;
    // F.TYPE is still 2; situation 1 makes the flank show its catalogue picture all the same.
    Item("IMAGE_F3") = "/db/f3.png";
    const TAWOutsideFlank facade = OutsideFlankText(Wall, 3);
    EXPECT_EQ(facade.Text.Lines.back(), L("Hint_RwMS") + " Rw (C)= 45.0 (-1.0) dB");
    EXPECT_EQ(facade.Text.Picture, TAWPicture::Catalogue);
    EXPECT_EQ(facade.Text.CatalogueImage, "/db/f3.png");
}

} // namespace

// What the room situation's results page writes, from the calculated element alone:
// texts, heights, symbols, verdicts, chart points and the bands that print.
#include "reports/RaumSituation/RSReportResults.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Paths.h"
#include "views/ItemTexts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Expected texts are looked up by key, so the tests compare with the loaded language table and not
// with fixed wording.
std::string T(const char *key) { return GetLngText(key); }

// Wall and Floor hand out a fresh, completely set element by value. A test changes only the fields
// it is about and passes the element to RSResultsPage, which returns texts, heights, positions,
// pictures and bars under the names of the labels.
class RoomSituationResults : public ::testing::Test {
protected:
    // Reads the real language file before each test. If it cannot be loaded, the assertion ends
    // the test here, before texts are compared.
    void SetUp() override
    {
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    }
    // A calculated wall of 12 m² between two rooms of 60 and 40 m³, every result in range.
    static TData_Raum Wall()
    {
        // The texts are set first, then UpdateNumData runs, and the numbers follow by hand, so
        // that this call cannot change them.
        TData_Raum d("Wand");
        SetItemTextByKey(d.DataItems, "R1_NAME", "Wohnen");
        SetItemTextByKey(d.DataItems, "R2_NAME", "Schlafen");
        SetItemTextByKey(d.DataItems, "EVAL_USER_LS", "Eigene Empfehlung");
        SetItemTextByKey(d.DataItems, "EVAL_USER_TS", "Eigene Trittschallempfehlung");
        SetItemTextByKey(d.DataItems, "SE_NAME", "Trennwand");
        d.UpdateNumData();
        TNumericData_Raum &n = d.NumData;
        // The area is above the 10 m² limit, and room 2 is the smaller one, so the direction from
        // 1 to 2 counts.
        n.SE.AREA = 12, n.R1.VOLUME = 60, n.R2.VOLUME = 40;
        n.RwPrime = 54.3L, n.Dnw = 55.1L, n.DnTw1to2 = 56.0L, n.DnTw2to1 = 57.8L, n.DnTwReported = 56.0L;
        // The margins: airborne values lose 2 dB (54.3 becomes 52.3), impact levels gain 3 dB
        // (46.4 becomes 49.4).
        n.RESULT_VHM = 2, n.RESULT_VHM_TS = 3;
        // Both lie above 52.3, so the unchanged wall fails the requirement and the recommendation.
        n.RequiredRw = 53, n.RecommendedRw = 55;
        n.Rdw = 58.2L, n.SE.RDd = 59.4L, n.SE.dRDd = 0;
        // Each flank gets its own values, so a mix-up of flanks shows: RFd runs from 70 to 73, RFf
        // from 65 to 68, RDf from 68 to 71 and the result from 62 to 65.
        for (int i = 0; i < 4; ++i) {
            n.Flank[size_t(i)].RFd = 70 + i, n.Flank[size_t(i)].RFf = 65 + i, n.Flank[size_t(i)].RDf = 68 + i;
            n.Flank[size_t(i)].R_RES = 62 + i;
        }
        n.CHK_REP_Rw = n.CHK_REP_Detail = 1;
        n.DINBuildingType = 1;
        return d;
    }
    // The same as a floor with impact results.
    static TData_Raum Floor()
    {
        TData_Raum d = Wall();
        TNumericData_Raum &n = d.NumData;
        n.ROOMSIT = 1;
        // With the margin 46.4 becomes 49.4, which meets the permissible 53 and misses the
        // recommended 46.
        n.LnwPrime = 46.4L, n.LnTwPrime = 44.1L, n.PermissibleLnw = 53, n.RecommendedLnw = 46;
        n.SE.DLW = 24, n.SE.CID = 11, n.SE.K = 2, n.SE.Lnweq = 70;
        n.ImpactCI0 = -11, n.ImpactCIDelta = -11; // the terms the calculation used
        n.CHK_REP_LNW = 1;
        return d;
    }
    // A label that was never written gives "<unwritten>", which keeps it apart from one
    // deliberately written as empty.
    static std::string Text(const TRSResultsPage &p, const std::string &label)
    {
        auto it = p.Text.find(label);
        return it == p.Text.end() ? "<unwritten>" : it->second;
    }
};

TEST_F(RoomSituationResults, AirborneBlock)
{
    using TSetup = std::function<void(TNumericData_Raum &)>;
    // Each row changes a fresh wall and names only the labels it is about. In the equality row
    // 54.3 - 2 has to count as 52.3, although binary fractions do not hold these values exactly.
    // The limits for "none" differ by field: a DnT,w of 999 or 0 and a user value of 999 are none,
    // a requirement of 999 is still a value and 999.9 is none, and a recommendation ends at 666.
    const struct {
        const char *what;
        TSetup setup;
        // 1 stands for DIN and 2 for SIA 181. The choice matters below 10 m², where DIN changes
        // from R'w to Dn,w: at 9.99 m² the wall prints 55.1 instead of 54.3, while SIA 181 keeps
        // R'w even at 5 m².
        int calcNorm;
        // Pairs of label and expected text. For the user's values the margin counts as well: 54.3
        // - 2 = 52.3 meets 52, but 56.0 - 2 = 54.0 misses a DnT,w of 55.
        std::vector<std::pair<std::string, std::string>> texts;
    } cases[] = {
        {"R'w with its margin, the DnT,w into the smaller room, the verdicts",
         [](TNumericData_Raum &) {},
         1,
         {{"lb3_Rw_oVHM", "54.3 dB"},
          {"lb3_Rw_mVHM", "52.3 dB"},
          {"lb3_Rw_1a", "R'"},
          {"lb3_Rw_1b", "w"},
          {"lb3_DnTw_oVHM", "56.0 dB"},
          {"lb3_DnTw_mVHM", "54.0 dB"},
          {"lb3_FootNote2", "2) " + T("Room 1") + " (Wohnen) -> " + T("Room 2") + " (Schlafen)"},
          {"lb3_erfRw", "53 dB"},
          {"lb3_Text_Z5d", T("notfulfiled")},
          {"lb3_Rw_Maker", "55 dB"},
          {"lb3_Text_Z6b", T("notfulfiled")},
          {"lb3_Text_Z5b", T("rb_Txt_BldType1")},
          {"lb3_FootNote1", T("Rep_FootNote1") + " 2.0 dB)"},
          {"lb3_FootNote_Dnw", " "},
          {"lb_Ditot", "---"}}},
        {"a requirement equal to the value less the margin is met",
         [](TNumericData_Raum &n) { n.RequiredRw = 52.3L; },
         1,
         {{"lb3_Text_Z5d", T("fulfiled")}}},
        {"the other direction and the larger second room",
         [](TNumericData_Raum &n) { n.R2.VOLUME = 80, n.CHK_REP_DNTW = 1; },
         1,
         {{"lb3_DnTw_oVHM", "56.0 dB"},
          {"lb3_FootNote2",
           "2) " + T("Room 1") + " (Wohnen) -> " + T("Room 2") + " (Schlafen): " + T("Rep_FootNote2")}}},
        {"a DnT,w of 999 is none",
         [](TNumericData_Raum &n) { n.DnTw1to2 = 999; },
         1,
         {{"lb3_DnTw_oVHM", "---"}, {"lb3_FootNote2", ""}}},
        {"a DnT,w of 0 is none", [](TNumericData_Raum &n) { n.DnTw1to2 = 0; }, 1, {{"lb3_DnTw_oVHM", "---"}}},
        {"below 10 m² under DIN: Dn,w",
         [](TNumericData_Raum &n) { n.SE.AREA = 9.99L; },
         1,
         {{"lb3_Rw_oVHM", "55.1 dB"},
          {"lb3_Rw_1a", "D"},
          {"lb3_Rw_1b", "n,w"},
          {"lb3_Text_Z4a", T("Rep_Dnw") + " *)"},
          {"lb3_FootNote_Dnw", "*) " + T("Warning_SEarea")},
          {"lb3_erfRw_1a", T("Abb_Requirement") + " D"}}},
        {"a Dn,w that was not computed prints none and gets no verdict",
         [](TNumericData_Raum &n) { n.SE.AREA = 5, n.Dnw = 999.9L; },
         1,
         {{"lb3_Rw_oVHM", "---"}, {"lb3_Text_Z5d", ""}}},
        {"exactly 10 m² is R'w", [](TNumericData_Raum &n) { n.SE.AREA = 10; }, 1, {{"lb3_Rw_1a", "R'"}}},
        {"SIA 181 judges R'w also below 10 m², with Kp",
         [](TNumericData_Raum &n) { n.SE.AREA = 5; },
         2,
         {{"lb3_Rw_1a", "R'"}, {"lb_uprog_a1", "- Kp"}, {"lb_uprog_a2", ""}, {"lb_Ditot", "---"}}},
        {"SIA 181 with C: Di,tot, Di,d and Cv",
         [](TNumericData_Raum &n) { n.RESULT_RwC = 1, n.SiaDiTot = 54, n.SiaDid = 52, n.SiaCv = 2; },
         2,
         {{"lb3_CCtr1", "+ C"},
          {"lb_Ditot", "54.0 dB"},
          {"lb_Did", "52.0 dB"},
          {"lb3_Text_Z3b", "(" + T("Rep_SIA_Cv") + " Cv = 2.0 dB)"}}},
        {"C under DIN: no SIA 181 values",
         [](TNumericData_Raum &n) { n.RESULT_RwC = 1, n.SiaDid = 52; },
         1,
         {{"lb3_CCtr4", "+ C"}, {"lb_Did", "---"}}},
        {"no requirement (the marker) and no recommendation above 666",
         [](TNumericData_Raum &n) { n.RequiredRw = 999.9L, n.RecommendedRw = 667; },
         1,
         {{"lb3_erfRw", "---"},
          {"lb3_Text_Z5d", T("noRequirement")},
          {"lb3_Rw_Maker", "---"},
          {"lb3_Text_Z6b", T("noRecommendation")}}},
        {"a requirement of 999 and a recommendation of 666 are values",
         [](TNumericData_Raum &n) { n.RequiredRw = 999, n.RecommendedRw = 666; },
         1,
         {{"lb3_erfRw", "999 dB"}, {"lb3_Rw_Maker", "666 dB"}}},
        {"no building type: no evaluation",
         [](TNumericData_Raum &n) { n.DINBuildingType = 0; },
         1,
         {{"lb3_erfRw", "---"}, {"lb3_Text_Z5d", ""}, {"lb3_Text_Z5b", ""}}},
        {"the user's R'w",
         [](TNumericData_Raum &n) { n.CHK_RW_USER = 1, n.RW_USER = 52; },
         1,
         {{"lb3_Empf_LS_User", "Eigene Empfehlung"}, {"lb3_Rw_User", "52 dB"}, {"lb3_rec_User", T("fulfiled")}}},
        {"the user's DnT,w",
         [](TNumericData_Raum &n) { n.CHK_RW_USER = 1, n.RW_USER = 55, n.RW_DNTW = 1; },
         1,
         {{"lb3_Empf_DnTw_User", "Eigene Empfehlung"},
          {"lb3_DnTw_User", "55 dB"},
          {"lb3_recDnTw_User", T("notfulfiled")},
          {"lb3_recRwUser_1a", T("Abb_Recommendation") + " D"},
          {"lb3_recRwUser_1b", "nT,w"},
          {"lb3_Rw_User", " "}}},
        {"a user value of 999 is none",
         [](TNumericData_Raum &n) { n.CHK_RW_USER = 1, n.RW_USER = 999; },
         1,
         {{"lb3_Rw_User", " "}, {"lb3_Empf_LS_User", ""}}},
        {"the main result missing: every value none, nothing judged",
         [](TNumericData_Raum &n) { n.RwPrime = 888; },
         1,
         {{"lb3_Rw_oVHM", "---"},
          {"lb3_DnTw_oVHM", "---"},
          {"lb3_erfRw", "---"},
          {"lb3_Text_Z5d", ""},
          {"lb3_FootNote1", ""},
          {"lb3_Text_Z1a", T("Rep_Airborne_Sound")}}},
    };
    for (const auto &c : cases) {
        // A new wall for each row, so that no change reaches the next one.
        TData_Raum d = Wall();
        c.setup(d.NumData);
        const TRSResultsPage p = RSResultsPage(d, c.calcNorm);
        for (const auto &[label, text] : c.texts)
            EXPECT_EQ(Text(p, label), text) << c.what << ": " << label;
    }
}

TEST_F(RoomSituationResults, HeightsSymbolsAndVerdictPictures)
{
    TData_Raum d = Wall();
    TRSResultsPage p = RSResultsPage(d, 1);
    // 107 is the height without the user's row; that row adds 49, which gives the 156 further
    // down.
    EXPECT_EQ(p.Height.at("LSD_Sub1"), 107);
    EXPECT_EQ(p.Height.at("LSD_Sub2"), 49);
    // 52.3 dB is below both the required 53 and the recommended 55.
    EXPECT_EQ(p.Picture.at("Img_DIN_LS"), TRaumPicture::NoOK);
    EXPECT_EQ(p.Picture.at("Img_Maker_LS"), TRaumPicture::MakerNoOK);
    EXPECT_EQ(p.Left.at("lb_uprog_a1"), 523);
    EXPECT_TRUE(p.Bold.at("lb3_Rw_mVHM"));
    EXPECT_EQ(p.Top.at("lb3_FootNote1"), 2);
    // At 8 m² Dn,w is judged: 55.1 - 2 = 53.1 meets the user's 50, so the user's picture turns to
    // OK. The correction term is switched on in the same step, and the labels behind it move to
    // the right.
    d.NumData.CHK_RW_USER = 1, d.NumData.RW_USER = 50, d.NumData.RESULT_RwC = 2, d.NumData.SE.AREA = 8;
    p = RSResultsPage(d, 1);
    EXPECT_EQ(p.Height.at("LSD_Sub1"), 156) << "the user's row is filled";
    EXPECT_EQ(p.Picture.at("Img_User_LS"), TRaumPicture::OK);
    EXPECT_EQ(p.Left.at("lb_uprog_a1"), 555);
    EXPECT_EQ(p.Left.at("lb_uprog_d2"), 574);
    EXPECT_EQ(p.Top.at("lb3_FootNote2"), 45);
    // Under SIA 181 the margin is Kp and not bold.
    p = RSResultsPage(d, 2);
    EXPECT_FALSE(p.Bold.at("lb3_Rw_mVHM"));
    // Without a result the user's row keeps no room.
    d.NumData.RwPrime = 999.9L;
    EXPECT_EQ(RSResultsPage(d, 1).Height.at("LSD_Sub1"), 107);
}

// A situation the editor cannot judge (no direct path to weigh R'w against) shows no
// verdict there, and prints none.
TEST_F(RoomSituationResults, NoVerdictWithoutADirectPath)
{
    // Both 0 and 1000 stand for a missing direct path.
    for (const long double rdd : {0.0L, 1000.0L}) {
        // A floor has airborne and impact verdicts, and the user's values below bring in the third
        // picture of either block, so that six pictures can be checked.
        TData_Raum d = Floor();
        d.NumData.CHK_RW_USER = 1, d.NumData.RW_USER = 50;
        d.NumData.CHK_LNW_USER = 1, d.NumData.LNW_USER = 50;
        // Proves that this element is judged as long as its path exists; the empty pictures below
        // then come from R_Dd alone.
        ASSERT_EQ(RSResultsPage(d, 1).Picture.at("Img_DIN_LS"), TRaumPicture::NoOK) << "judged with a path";
        d.NumData.SE.RDd = rdd;
        const TRSResultsPage p = RSResultsPage(d, 1);
        // The impact pictures are emptied too, although no impact value was changed. at() throws
        // if a picture was not written at all, so an empty one has to be set explicitly.
        for (const char *image :
             {"Img_DIN_LS", "Img_Maker_LS", "Img_User_LS", "Img_DIN_TS", "Img_Maker_TS", "Img_User_TS"})
            EXPECT_EQ(p.Picture.at(image), TRaumPicture::Leer) << image << " with R_Dd " << double(rdd);
        EXPECT_EQ(Text(p, "lb3_Text_Z5d"), "") << "no verdict text either";
    }
}

TEST_F(RoomSituationResults, ImpactBlock)
{
    using TSetup = std::function<void(TNumericData_Raum &)>;
    // Impact levels are met from below, so the margin is added: 46.4 + 3 = 49.4 meets a
    // permissible 53 and also one of exactly 49.4. The user's L'nT,w works the same way, 44.1 + 3
    // = 47.1 against 48. With CI under DIN nothing is evaluated, and an L'n,w of 999 takes L'nT,w
    // and the footnote with it, although L'nT,w itself is set.
    const struct {
        const char *what;
        TSetup setup;
        // 1 is DIN and 2 is SIA 181, where the margin is labelled Kp instead of u and the total
        // levels are printed.
        int calcNorm;
        // Only the labels named in a row are compared; the others may change with the setup.
        std::vector<std::pair<std::string, std::string>> texts;
    } cases[] = {
        {"L'n,w and L'nT,w with the margin, K, the verdicts",
         [](TNumericData_Raum &) {},
         1,
         {{"lb3_Lnw", "46.4 dB"},
          {"lb3_Lnw_VHM", "49.4 dB"},
          {"lb3_LnTw", "44.1 dB"},
          {"lb3_LnTw_VHM", "47.1 dB"},
          {"lb3_DLw1", "D"},
          {"lb3a_DLw", "24.0 dB"},
          {"lb3_Lnweq_CI", ""},
          {"lb3a_K", "2.0 dB"},
          {"lb_indexT", " "},
          {"lb3_erfLnw", "53 dB"},
          {"lb3_Text_Z11d", T("fulfiled")},
          {"lb3_Lnw_Maker", "46 dB"},
          {"lb3_Text_Z12b", T("notfulfiled")},
          {"lb3_FootNote3", T("Rep_FootNote3") + " 3.0 dB)"},
          {"lb_TS_uprog_a1", "+ u"},
          {"lb3_CI1", ""}}},
        {"a permissible value equal to the level plus the margin is met",
         [](TNumericData_Raum &n) { n.PermissibleLnw = 49.4L; },
         1,
         {{"lb3_Text_Z11d", T("fulfiled")}}},
        {"with CI: the term, CI,Δ and no evaluation",
         [](TNumericData_Raum &n) { n.RESULT_LnwCI = 1; },
         1,
         {{"lb3_CI1", "+ CI"},
          {"lb3a_DLw", "24.0 (-11.0) dB"},
          {"lb3_Lnweq_CI", "Ln,w,eq (CI) = 70.0 (-11.0) dB"},
          {"lb3_CIDc", "D"},
          {"lb3_erfLnw", "---"},
          {"lb3_Text_Z11d", ""}}},
        {"SIA 181 with CI: L'tot, L'd, Cv and Kp",
         [](TNumericData_Raum &n) { n.RESULT_LnwCI = 1, n.SiaLTot = 48, n.SiaLd = 51, n.SiaCv = 2; },
         2,
         {{"lb_Ltot", "48.0 dB"},
          {"lb_Ld", "51.0 dB"},
          {"lb3_Text_Z9b", "(" + T("Rep_SIA_Cv") + " Cv = 2.0 dB)"},
          {"lb_TS_uprog_a1", "+ Kp"},
          {"lb_TS_uprog_a2", ""}}},
        {"after EN ISO 12354-2: its headings and no K",
         [](TNumericData_Raum &n) { n.CALC_Lnw12354 = 1; },
         1,
         {{"lb3_Text_Z8a", T("Rep_LnTw_DIN12354-2")}, {"lb3_Text_Z10a", T("Rep_lbLnw_DIN12354")}, {"lb3a_K", "---"}}},
        {"a special situation gives K_T", [](TNumericData_Raum &n) { n.SPECIAL_RS = 0; }, 1, {{"lb_indexT", "T"}}},
        {"no permissible value (the marker)",
         [](TNumericData_Raum &n) { n.PermissibleLnw = 999.9L; },
         1,
         {{"lb3_erfLnw", "---"}, {"lb3_Text_Z11d", T("noRequirement")}}},
        {"the user's L'nT,w",
         [](TNumericData_Raum &n) { n.CHK_LNW_USER = 1, n.LNW_USER = 48, n.LNW_DNTW = 1; },
         1,
         {{"lb3_Empf_LnTw_User", "Eigene Trittschallempfehlung"},
          {"lb3_LnTw_User", "48 dB"},
          {"lb3_recLnTw_User", T("fulfiled")}}},
        {"an L'n,w of 999 prints none",
         [](TNumericData_Raum &n) { n.LnwPrime = 999; },
         1,
         {{"lb3_Lnw", "---"}, {"lb3_LnTw", "---"}, {"lb3_FootNote3", ""}, {"lb3_Text_Z7a", T("Rep_Impact_Sound")}}},
    };
    for (const auto &c : cases) {
        // The base is the floor here, since the wall sets no impact levels.
        TData_Raum d = Floor();
        c.setup(d.NumData);
        const TRSResultsPage p = RSResultsPage(d, c.calcNorm);
        for (const auto &[label, text] : c.texts)
            EXPECT_EQ(Text(p, label), text) << c.what << ": " << label;
    }
    // Heights: the user's L'n,w row only while the evaluation fills it.
    TData_Raum d = Floor();
    // 50 is just enough for 49.4, the level with its margin; the 49 tried next is not and gives
    // the user's own failure picture.
    d.NumData.CHK_LNW_USER = 1, d.NumData.LNW_USER = 50;
    EXPECT_EQ(RSResultsPage(d, 1).Height.at("TSD_Sub1"), 156);
    EXPECT_EQ(RSResultsPage(d, 1).Picture.at("Img_User_TS"), TRaumPicture::OK);
    d.NumData.LNW_USER = 49;
    EXPECT_EQ(RSResultsPage(d, 1).Picture.at("Img_User_TS"), TRaumPicture::UserNoOK);
    // With CI there is no evaluation under DIN, so the row closes from 156 to 107 although the
    // user's value is still switched on.
    d.NumData.RESULT_LnwCI = 1;
    EXPECT_EQ(RSResultsPage(d, 1).Height.at("TSD_Sub1"), 107);
    EXPECT_EQ(RSResultsPage(d, 1).Left.at("lb_TS_uprog_a1"), 559);
}

TEST_F(RoomSituationResults, TransmissionPathsAndTheirCharts)
{
    TData_Raum d = Wall();
    // 2 selects Ctr, which then stands in front of each path that has a value; a path without one
    // prints only the dashes.
    d.NumData.RESULT_RwC = 2;
    d.NumData.SE.dRDd = 4.5L;
    // Two kinds of missing value in the third flank: 999.9 is the marker, while 999.5 lies just
    // below it. As text both print as none, but only the marker also loses its bar.
    d.NumData.Flank[2].RFd = 999.9L, d.NumData.Flank[2].RFf = 999.5L;
    TRSResultsPage p = RSResultsPage(d, 1);
    EXPECT_EQ(Text(p, "lb3_Rw"), "+ Ctr = 58.2 dB");
    EXPECT_EQ(Text(p, "lb3_DRDdw"), "+ Ctr = 4.5 dB");
    EXPECT_EQ(Text(p, "lb3_F1_Fd"), "+ Ctr = 70.0 dB");
    EXPECT_EQ(Text(p, "lb3_F3_Fd"), " = ---");
    EXPECT_EQ(Text(p, "lb3_F3_Ff"), " = ---") << "999.5 prints as none";
    // The fourth flank's result, 62 + 3.
    EXPECT_EQ(Text(p, "lb3_R4w"), "+ Ctr = 65.0 dB");
    EXPECT_EQ(Text(p, "lb3_NameF2R1"), T("F2") + ": " + ItemTextByKey(d.DataItems, "F2_NAME"));
    // The direct path is series 4, and the flanks follow downwards from series 3 for the first to
    // series 0 for the fourth. The height on the axis is 1.37 for each series plus 0.24, here
    // 5.72.
    EXPECT_EQ(p.Bar.at("QRChart_SE/4"), (std::vector<TRSBar>{{59.4, 1.37 * 4 + 0.24, "R-Dd,w"}}));
    EXPECT_EQ(p.Bar.at("QRChart_SE/3"), (std::vector<TRSBar>{{70, 1.37 * 3 + 0.24, "R-Fd,1"}}));
    // A missing value keeps its entry and its label, with a length of 0.
    EXPECT_EQ(p.Bar.at("QRChart_SE/1"), (std::vector<TRSBar>{{0, 4.35, "R-Fd,3"}})) << "no bar for 999.9";
    EXPECT_EQ(p.Bar.at("QRChart_SE/0"), (std::vector<TRSBar>{{73, 0.24, "R-Fd,4"}}));
    EXPECT_EQ(p.Bar.at("QRChart_F3/1"), (std::vector<TRSBar>{{double(999.5L), 2, "R-Ff"}})) << "but a bar";
    EXPECT_EQ(p.Bar.at("QRChart_F1/0"), (std::vector<TRSBar>{{68, 1, "R-Df"}}));
    EXPECT_TRUE(p.Visible.at("img_horRoom"));
    EXPECT_EQ(p.Left.at("lb_grafic_room2"), 372);
    // Switches to a floor without a correction term. An improvement of 0 prints as none and not as
    // 0.0 dB, and the drawing of the rooms changes from side by side to one above the other.
    d.NumData.RESULT_RwC = 0, d.NumData.SE.dRDd = 0, d.NumData.ROOMSIT = 1;
    p = RSResultsPage(d, 1);
    EXPECT_EQ(Text(p, "lb3_Rw"), " = 58.2 dB");
    EXPECT_EQ(Text(p, "lb3_DRDdw"), " = ---");
    EXPECT_TRUE(p.Visible.at("img_vertRoom"));
    EXPECT_EQ(p.Top.at("lb_grafic_room2"), 95);
    // Without the main result every path is none and the charts are empty.
    d.NumData.RwPrime = 0;
    p = RSResultsPage(d, 1);
    EXPECT_EQ(Text(p, "lb3_SE_Dd"), " = ---");
    // The series still exist but hold no bars; at() would throw for a series that is missing.
    for (const char *chart : {"QRChart_SE/4", "QRChart_SE/0", "QRChart_F2/1"})
        EXPECT_TRUE(p.Bar.at(chart).empty()) << chart;
}

TEST_F(RoomSituationResults, BandsPrintedByTheirPredicates)
{
    using TSetup = std::function<void(TNumericData_Raum &)>;
    // The airborne bands depend on CHK_REP_Rw, and the detail bands need CHK_REP_Detail in
    // addition. The impact bands need their own switch and a level other than 0. The impact
    // evaluation TSD_Sub1 is the strictest: it takes a massive floor, the calculation not after EN
    // ISO 12354-2 and no CI. Band LSD_Sub3 appears under SIA 181 with C but not with Ctr.
    const struct {
        const char *what;
        TSetup setup;
        // The SIA bands are printed only in rows with 2 here.
        int calcNorm;
        // Bands not named in either list are left open by that row. In the row of the switched-off
        // flank a CHK of 1 means off, and index 1 is the second flank.
        std::vector<std::string> printed, hidden;
    } cases[] = {
        {"a wall with details",
         [](TNumericData_Raum &) {},
         1,
         {"LSD_Sub0", "LSD_Sub1", "LSD_Sub2", "LSD_Sub4", "QRSubDetail_SW", "QRSubDetail_F1", "QRBand_F4"},
         {"LSD_Sub3", "TSD_Sub0", "TSD_Sub1", "TSD_Sub2", "TSD_Sub3", "TSD_Sub4", "QRSubDetail_Wege"}},
        {"airborne results off hide the details too",
         [](TNumericData_Raum &n) { n.CHK_REP_Rw = 0; },
         1,
         {},
         {"LSD_Sub0", "LSD_Sub1", "LSD_Sub2", "LSD_Sub3", "LSD_Sub4", "QRSubDetail_SW", "QRSubDetail_F2"}},
        {"airborne results without details",
         [](TNumericData_Raum &n) { n.CHK_REP_Detail = 0; },
         1,
         {"LSD_Sub0"},
         {"QRSubDetail_SW", "QRSubDetail_F1"}},
        {"no building type", [](TNumericData_Raum &n) { n.DINBuildingType = 0; }, 1, {"LSD_Sub0"}, {"LSD_Sub1"}},
        {"SIA 181 with C", [](TNumericData_Raum &n) { n.RESULT_RwC = 1; }, 2, {"LSD_Sub3"}, {}},
        {"SIA 181 with Ctr", [](TNumericData_Raum &n) { n.RESULT_RwC = 2; }, 2, {}, {"LSD_Sub3"}},
        {"a flank switched off",
         [](TNumericData_Raum &n) { n.Flank[1].CHK = 1; },
         1,
         {"QRSubDetail_F1"},
         {"QRBand_F2", "QRSubDetail_F2"}},
        {"a massive floor with impact results",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.LnwPrime = 45, n.CHK_REP_LNW = 1; },
         1,
         {"TSD_Sub0", "TSD_Sub1", "TSD_Sub2", "TSD_Sub4"},
         {"TSD_Sub3"}},
        {"its impact results not reported",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.LnwPrime = 45, n.CHK_REP_LNW = 0; },
         1,
         {},
         {"TSD_Sub0", "TSD_Sub1", "TSD_Sub2", "TSD_Sub3", "TSD_Sub4"}},
        {"an L'n,w of exactly 0",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.LnwPrime = 0, n.CHK_REP_LNW = 1; },
         1,
         {},
         {"TSD_Sub0", "TSD_Sub1", "TSD_Sub2", "TSD_Sub4"}},
        {"a wall is never judged for impact",
         [](TNumericData_Raum &n) { n.LnwPrime = 45, n.CHK_REP_LNW = 1; },
         1,
         {"TSD_Sub0"},
         {"TSD_Sub1"}},
        {"nor a lightweight floor",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.SE.TYPE = 1, n.LnwPrime = 45, n.CHK_REP_LNW = 1; },
         1,
         {"TSD_Sub0"},
         {"TSD_Sub1"}},
        {"nor one after EN ISO 12354-2",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.CALC_Lnw12354 = 1, n.LnwPrime = 45, n.CHK_REP_LNW = 1; },
         1,
         {"TSD_Sub0"},
         {"TSD_Sub1"}},
        {"SIA 181 with CI: the SIA band, not the evaluation",
         [](TNumericData_Raum &n) { n.ROOMSIT = 1, n.RESULT_LnwCI = 1, n.LnwPrime = 45, n.CHK_REP_LNW = 1; },
         2,
         {"TSD_Sub3"},
         {"TSD_Sub1"}},
    };
    for (const auto &c : cases) {
        // The base is the wall, so rows about a floor set ROOMSIT and the impact values
        // themselves.
        TData_Raum d = Wall();
        c.setup(d.NumData);
        const std::map<std::string, bool> b = RSBandsPrinted(d.NumData, c.calcNorm);
        // The map has an entry for hidden bands too, which lets at() below tell "not printed" from
        // "unknown name". A new band changes this number.
        EXPECT_EQ(b.size(), 20u);
        for (const std::string &band : c.printed)
            EXPECT_TRUE(b.at(band)) << c.what << ": " << band;
        for (const std::string &band : c.hidden)
            EXPECT_FALSE(b.at(band)) << c.what << ": " << band;
    }
}

TEST_F(RoomSituationResults, EveryLabelIsWrittenWhateverTheElement)
{
    // The labels written for a full floor are written for an empty element as well.
    const TRSResultsPage full = RSResultsPage(Floor(), 2);
    TData_Raum empty("leer");
    empty.UpdateNumData();
    // The marker for no result, which sends the empty element down the path where values print as
    // dashes or stay blank.
    empty.NumData.RwPrime = 999.9L;
    const TRSResultsPage none = RSResultsPage(empty, 1);
    // Checked in one direction only: the empty element may write more labels than the full one,
    // but none of the full one's may be missing.
    for (const auto &[label, text] : full.Text)
        EXPECT_TRUE(none.Text.count(label)) << label;
    for (const auto &[image, picture] : full.Picture)
        EXPECT_TRUE(none.Picture.count(image)) << image;
}

} // namespace

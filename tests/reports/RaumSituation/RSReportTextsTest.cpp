// The room situation's report texts from the element alone: remark text, construction
// descriptions, sketch postures and junction pictures.
#include "reports/RaumSituation/RSReportTexts.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/base/Paths.h"
#include "views/ItemTexts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

// Fixture for the report text tests: each test opens the example project, takes its first room
// situation as Example and works on changed copies of it, or on a bare TNumericData_Raum where
// only numbers matter. Expected strings come from the same language table the report code reads,
// so the tests pin structure, order and number formats rather than wording.
class RoomSituationTexts : public ::testing::Test, protected TExampleProject {
protected:
    // Order matters: the language table has to be loaded before T() can supply expected strings,
    // and the project has to be open before its folder can be searched. A failed ASSERT leaves
    // SetUp early; googletest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(OpenExample("rs-texts", "Raumsituationen.son"));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        CalcNorm = 1;
        // The cast gives null if the folder's first item holds another element type, which the
        // next ASSERT turns into a failure instead of a null dereference.
        auto *wall = dynamic_cast<TData_Raum *>(FirstFolderOf(NT_FOLDER_ROOMSIT)->Item(0)->Element());
        ASSERT_TRUE(wall);
        Example = std::make_unique<TData_Raum>(*wall);
    }
    void TearDown() override
    {
        // The remark test switches this global to 2, so it goes back to 1 here for whichever test
        // runs next.
        CalcNorm = 1;
        CloseExample();
    }
    // The example wall with nothing to remark: no description, plan or typed value, the
    // maker's masonry, every flank on.
    TData_Raum Quiet() const
    {
        // Works on a copy, so Example stays as loaded and every call starts from the same state.
        TData_Raum e(*Example);
        SetItemTextByKey(e.DataItems, "RS_REM", "");
        SetItemTextByKey(e.DataItems, "IMG_PATH", "");
        // Runs before the assignments below, so that they have the last word over whatever it
        // writes into NumData.
        e.UpdateNumData();
        TNumericData_Raum &n = e.NumData;
        TRENNBAUTEIL_T &se = n.SE;
        // A set CHK_ flag here marks a value typed by the user and produces a remark line;
        // clearing them all leaves only computed values.
        se.CHK_AREA = se.CHK_M = se.CHK_R = se.CHK_K = se.CHK_RDd = se.CHK_LN = se.CHK_DLW = se.CHK_K_TSS = 0;
        se.SE_ValidMasonry = 1;
        // Large enough to avoid the small-area warning, which the cases below trigger with 9.
        se.AREA = 12;
        se.Layers.WALLTYP = 1;
        se.TYPE = 0;
        for (FLANKE_T &f : n.Flank) {
            // On the flank itself CHK has the opposite sense to what one might expect: 1 switches
            // the flank off, so 0 keeps it active.
            f.CHK = f.CHK_L = f.CHK_D = f.CHK_R = 0;
            f.CHK_RFf = f.CHK_KFf = f.CHK_RFd = f.CHK_KFd = f.CHK_RDf = f.CHK_KDf = 0;
            f.F_ValidMasonry = f.f_ValidMasonry = 1;
            // F is the flank's side in room 1 and f its side in room 2. The names differ only in
            // case, so both must be listed here.
            for (FLANK_SIDE_T *s : {&f.F, &f.f}) {
                s->CHK_AREA = s->CHK_M = s->CHK_RW = 0;
                s->Layers.WALLTYP = 1;
                s->TYPE = 0;
            }
        }
        n.CHK_VHM = n.CHK_VHM_TS = 0;
        // 0 prints plain values. In RESULT_RwC, 1 adds C and 2 adds Ctr; 1 in RESULT_LnwCI adds
        // CI.
        n.RESULT_RwC = n.RESULT_LnwCI = 0;
        // Any switched-off flank is remarked on with -1, whereas the case with 0 below expects
        // silence.
        n.SPECIAL_RS = -1;
        // 0 is a separating wall with the rooms side by side, 1 a separating floor with the rooms
        // one above the other.
        n.ROOMSIT = 0;
        return e;
    }
    std::unique_ptr<TData_Raum> Example;
};

std::string T(const char *key) { return GetLngText(key); }

// Each case changes one aspect of the quiet wall and compares the whole text, so an extra line or
// a missing heading fails too. A heading appears only when at least one line follows it.
TEST_F(RoomSituationTexts, RemarkTextByTheValuesTheUserSet)
{
    const std::string user = T("Remarks_UserSettings"), se = user + " " + T("Separating element") + ":";
    const std::string flank1 = user + " " + T("Flank 1") + ":", flank3 = user + " " + T("Flank 3") + ":";
    const std::string kg = T("UNIT_kgm2");
    using TSetup = std::function<void(TData_Raum &)>;
    const struct {
        const char *what;
        TSetup setup;
        // Expected return value. It counts blocks, not lines: a description counts 2 even when it
        // holds only blanks, an element with its remarks counts 1 however many lines it has, and a
        // plan adds 1 without adding text.
        int blocks;
        TLines text;
        // Kept last with a default, so that only the case with a plan has to name it.
        bool plan = false;
    } cases[] = {
        {"nothing to remark", [](TData_Raum &) {}, 0, {}},
        {"a description",
         [](TData_Raum &e) { SetItemTextByKey(e.DataItems, "RS_REM", "  Wand\r\nMitte \t"); },
         2,
         {T("DESCRIPTION"), " ", "Wand", "Mitte", "", ""}},
        {"a description of blanks",
         [](TData_Raum &e) { SetItemTextByKey(e.DataItems, "RS_REM", "   "); },
         2,
         {T("DESCRIPTION"), " ", "", ""}},
        {"a plan alone", [](TData_Raum &e) { SetItemTextByKey(e.DataItems, "IMG_PATH", "plan.jpg"); }, 1, {}, true},
        {"the user's Rs without the junction correction",
         [](TData_Raum &e) { e.NumData.SE.CHK_R = 1, e.NumData.SE.R = 52, e.NumData.SE.KRw = -2; },
         1,
         {se, "Rw = 54.0 dB", ""}},
        {"the same with Ctr",
         [](TData_Raum &e) {
             // The typed R includes the junction correction and the remark takes it out again: 52
             // - (-2) = 54.0. Ctr is printed unchanged beside it.
             e.NumData.SE.CHK_R = 1, e.NumData.SE.R = 52, e.NumData.SE.KRw = -2, e.NumData.SE.Ctr = -4.6L;
             e.NumData.RESULT_RwC = 2;
         },
         1,
         {se, "Rw(Ctr) = 54.0 (-4.6) dB", ""}},
        {"wall type 6 notes its mass law also without a typed mass",
         [](TData_Raum &e) { e.NumData.SE.Layers.WALLTYP = 6, e.NumData.SE.M = 300; },
         1,
         {se, "(" + T("Info_equation_mass_calc_6") + ")", ""}},
        {"a typed mass of wall type 1",
         [](TData_Raum &e) { e.NumData.SE.CHK_M = 1, e.NumData.SE.M = 300; },
         1,
         {se, T("AreaMass") + " m' = 300.0 " + kg, "(" + T("Info_equation_mass_calc_012") + ")", ""}},
        {"a small separating element under DIN",
         [](TData_Raum &e) { e.NumData.SE.AREA = 9; },
         1,
         {se, T("Warning_SEarea"), ""}},
        {"a wall gets no impact lines",
         [](TData_Raum &e) {
             TRENNBAUTEIL_T &s = e.NumData.SE;
             // All impact flags are set while ROOMSIT stays 0, so the situation alone must
             // suppress the lines and the heading with them.
             s.CHK_LN = s.CHK_DLW = s.CHK_K_TSS = 1, s.DLW = 20;
             e.NumData.CHK_VHM_TS = 1;
         },
         0,
         {}},
        {"a floor gets them",
         [](TData_Raum &e) {
             TRENNBAUTEIL_T &s = e.NumData.SE;
             e.NumData.ROOMSIT = 1, e.NumData.RESULT_LnwCI = 1;
             s.CHK_LN = s.CHK_DLW = s.CHK_K_TSS = 1, s.Lnweq = 75, s.CI = -11, s.DLW = 24, s.CID = -12, s.K = 3;
         },
         1,
         {se, "Ln,w,eq(CI) = 75.0 (-11.0) dB", "DLw(CID) = 24.0 (-12.0) dB", T("K_TSS__SetUser") + " (K = 3.0 dB)",
          ""}},
        {"a reduction without values has no line",
         [](TData_Raum &e) {
             // The flag alone is not enough: with DLW and CID both 0 there is nothing to print,
             // and the heading goes too.
             e.NumData.ROOMSIT = 1, e.NumData.SE.CHK_DLW = 1, e.NumData.SE.DLW = 0, e.NumData.SE.CID = 0;
         },
         0,
         {}},
        {"outside the maker's range",
         [](TData_Raum &e) { e.NumData.SE.SE_ValidMasonry = 0; },
         1,
         {se, T("SE_Maker_Product"), ""}},
        {"a switched-off flank",
         [](TData_Raum &e) { e.NumData.Flank[2].CHK = 1; },
         1,
         {flank3, T("Nonactive flank"), ""}},
        {"a switched-off flank of a special situation",
         [](TData_Raum &e) { e.NumData.Flank[2].CHK = 1, e.NumData.SPECIAL_RS = 0; },
         0,
         {}},
        {"a flank's typed values",
         [](TData_Raum &e) {
             // Mixes values of side F, side f and the paths to check their fixed order in the
             // text. CPL = 2 is needed for the improvement line; the next case has the same CHK_D
             // with CPL = 0 and expects none.
             FLANKE_T &f = e.NumData.Flank[0];
             f.F.CHK_AREA = 1, f.F.AREA = 10.5L, f.CHK_L = 1, f.L = 4;
             f.f.CHK_RW = 1, f.f.RW = 55, f.f.C = -1.5L;
             f.CHK_KFf = 1, f.KFf = 9, f.CHK_RFd = 1, f.RFd = 60, f.CHK_R = 1, f.R_RES = 58;
             f.CPL = 2, f.CHK_D = 1, f.D1 = 6;
             e.NumData.RESULT_RwC = 1;
         },
         1,
         {flank1, T("Area") + " F1 = 10.50 " + T("UNIT_m2"), T("Lenght_lf") + " lf = 4.00 m",
          "f1: Rw(C) = 55.0 (-1.5) dB", "KFf = 9.0 dB", "RFd,w + C = 60.0 dB", "Rf1,w + C = 58.0 dB",
          T("Coupling improvement") + ": 6.0 dB", ""}},
        {"no coupling, no improvement line",
         [](TData_Raum &e) { e.NumData.Flank[0].CPL = 0, e.NumData.Flank[0].CHK_D = 1; },
         0,
         {}},
        {"the margins close the text without an empty line",
         [](TData_Raum &e) { e.NumData.CHK_VHM = 1, e.NumData.RESULT_VHM = 2; },
         1,
         {user, T("VHM_LS") + " u-prog = 2.0 dB"}},
    };
    for (const auto &c : cases) {
        TData_Raum e = Quiet();
        c.setup(e);
        TLines text;
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // the flag unwritten.
        bool plan = !c.plan;
        EXPECT_EQ(FillRemarksMemo_RS(e, text, plan), c.blocks) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(plan, c.plan) << c.what;
    }
    TData_Raum sia = Quiet();
    sia.NumData.SE.AREA = 9;
    // Norm 2 selects SIA 181. The same 9 m² that gave a warning under norm 1 now gives no block.
    CalcNorm = 2;
    TLines text;
    bool plan = false;
    EXPECT_EQ(FillRemarksMemo_RS(sia, text, plan), 0) << "SIA 181 judges small areas too";
    // Its margin is Kp.
    sia.NumData.CHK_VHM = 1, sia.NumData.RESULT_VHM = 2;
    FillRemarksMemo_RS(sia, text, plan);
    // back() on an empty vector is undefined, so the test stops here if no line was written.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), T("VHM_LS") + " Kp = 2.0 dB");
}

TEST_F(RoomSituationTexts, MassiveSeparatingElementDescription)
{
    TData_Raum e = Quiet();
    TNumericData_Raum &n = e.NumData;
    SetItemTextByKey(e.DataItems, "SE_L1_NAME", "Putz");
    SetItemTextByKey(e.DataItems, "SE_L2_NAME", "Kalksandstein");
    SetItemTextByKey(e.DataItems, "SE_L3_NAME", "Putz");
    SetItemTextByKey(e.DataItems, "SE_VS2_NAME", "Vorsatz");
    SetItemTextByKey(e.DataItems, "SE_L2_RDK", "1.8");
    // Thicknesses are in metres and print with three decimals. The third layer has a name but
    // thickness 0, so it must not appear.
    n.SE.Layers.L1_D = 0.01L, n.SE.Layers.L2_D = 0.24L, n.SE.Layers.L3_D = 0;
    n.SE.M = 410, n.SE.R = 56.3L, n.SE.KRw = -2, n.SE.CHK_VS2 = 1;
    // The members are, in order, resonance frequency f0, s, mass m' and lining type. With type 0 s
    // prints as a thickness in metres; type 1, used in the flank test, prints it as stiffness s'.
    n.SE.VS2 = {90, 0.05L, 12, 0};
    // 7.25 is exact in binary, so the expected 7.3 fixes rounding half up; rounding half to even
    // would give 7.2.
    n.SE.SeLiningDRw2 = 7.25L, n.SE.RDd = 63.5L;
    const std::string kg = T("UNIT_kgm2");
    // Here Rw is R as stored, 56.3, with the correction on its own line, unlike the remark text,
    // which subtracts it. The bytes CE 94 are the UTF-8 form of the Greek capital delta.
    EXPECT_EQ(SeparatingElementLines(e),
              (TLines{"0.010 m   Putz", "0.240 m   Kalksandstein (RDK 1.8)", "",
                      T("RepAreaMass1") + " m' = 410.0 " + kg + " " + T("RepAreaMass2"),
                      T("Hint_RwTB") + " Rw = 56.3 dB", T("RepK") + " -2.0 dB", "", T("VS_room_2") + ":", "Vorsatz",
                      T("RepAreaMass1") + " m' = 12.0 " + kg + "; " + T("VSS_s") + " s = 0.05 " + T("UNIT_m") +
                          "; \xCE\x94Rw = 7.3 dB (f0 = 90 Hz)",
                      "", T("Hint_RDd") + " RDd,w = 63.5 dB"}));
    // A concrete floor names its density, a class of 0 none; the floor adds its Ln,w,eq.
    SetItemTextByKey(e.DataItems, "SE_L2_RDK", "0.0");
    // Without lining and correction their lines vanish, and RDd,w goes with the lining although
    // its value is still set. Six lines remain: two layers, a blank, mass, Rw and Ln,w,eq.
    n.SE.CHK_VS2 = 0, n.SE.KRw = 0, n.ROOMSIT = 1, n.RESULT_LnwCI = 0, n.SE.Lnweq = 74;
    n.SE.Layers.WALLTYP = 5, n.SE.Layers.L2_R = 2400;
    const TLines floor = SeparatingElementLines(e);
    ASSERT_EQ(floor.size(), 6u);
    EXPECT_EQ(floor[1], "0.240 m   Kalksandstein (2400 " + T("UNIT_kgm3") + ")");
    EXPECT_EQ(floor[5], T("Lnweq") + " = 74.0 dB");
    // With CI the line names the CI the calculation uses: the reference floor's for a
    // computed Ln,w,eq, not the stored default.
    n.RESULT_LnwCI = 1, n.SE.CI = 2;
    // CHK_LN is 0 from Quiet(), so Ln,w,eq counts as computed and the stored CI of 2 must not
    // show.
    EXPECT_EQ(SeparatingElementLines(e)[5], T("Lnweq") + " = 74.0 (-11.0) dB");
    n.RESULT_LnwCI = 0;
    n.SE.Layers.WALLTYP = 1;
    EXPECT_EQ(SeparatingElementLines(e)[1], "0.240 m   Kalksandstein");
    // ROOMSIT is still 1, so the element is sketched as a floor. The lining type left in VS2 is 0,
    // which makes -1 distinguishable from a real type.
    const TSectionSketch k = SeparatingElementSketch(n);
    EXPECT_EQ(k.Orientation, 1);
    EXPECT_EQ(k.Side, u'T');
    EXPECT_EQ(k.FirstLining, -1);
    EXPECT_EQ(k.LastLining, -1) << "a lining type is passed only with its lining";
}

TEST_F(RoomSituationTexts, LightweightConstructionsTakeTheirCatalogueText)
{
    TData_Raum e = Quiet();
    TNumericData_Raum &n = e.NumData;
    std::string memo;
    for (int i = 1; i <= 12; ++i)
        memo += (i > 1 ? "\\r\\n" : "") + std::string("Zeile ") + std::to_string(i);
    SetItemTextByKey(e.DataItems, "MEMO_SE", memo);
    SetItemTextByKey(e.DataItems, "MEMO_F4R1",
                     "Ständerwand mit doppelter Beplankung aus Gipskartonplatten und Mineralwolle im Hohlraum");
    // TYPE 1 makes the element lightweight: heading and catalogue text replace the layers. Of the
    // twelve lines seven are kept, so 1 + 7 + 1 gives the nine checked below.
    n.SE.TYPE = 1, n.SE.Rw = 52, n.SE.C_LW = -3, n.SE.CHK_VS1 = 1, n.RESULT_RwC = 1;
    const TLines se = SeparatingElementLines(e);
    ASSERT_EQ(se.size(), 9u);
    EXPECT_EQ(se.front(), "(" + T("Lightweight Construction") + ")");
    EXPECT_EQ(se[7], "Zeile 7");
    EXPECT_EQ(se[8], T("Hint_RwMS") + " Rw (C)= 52.0 (-3.0) dB");
    // The long catalogue line wraps at the editor memo's width; the flank line follows.
    n.Flank[3].F.TYPE = 1, n.Flank[3].F.DNFW = 61, n.RESULT_RwC = 0;
    // Flank numbers in these calls count from 1 and sides from 0, so {4, 0} is Flank[3].F with the
    // text MEMO_F4R1.
    const TLines wrapped = CatalogueLines(e, {4, 0});
    ASSERT_GT(wrapped.size(), 2u);
    const TLines f4 = FlankSideLines(e, 4, 0);
    // Heading, at most seven wrapped lines, then the Dnf,w line.
    EXPECT_EQ(f4.size(), 1 + std::min<size_t>(wrapped.size(), 7) + 1);
    EXPECT_EQ(f4.back(), T("Rep_Dnfw") + ": Dnf,w = 61.0 dB");
    n.Flank[3].f.TYPE = 1, n.Flank[3].f.DNFW = 61;
    // The label is spelled differently for the two sides: Dnf,w in room 1, Dn,f,w in room 2.
    EXPECT_EQ(FlankSideLines(e, 4, 1).back(), T("Rep_Dnfw") + ": Dn,f,w = 61.0 dB");
    EXPECT_EQ(FlankSideLines(e, 4, 1).size(), 2u) << "an empty catalogue text adds no line";
}

TEST_F(RoomSituationTexts, MassiveFlankSideWithLiningAndCoupling)
{
    TData_Raum e = Quiet();
    TNumericData_Raum &n = e.NumData;
    FLANKE_T &f = n.Flank[2];
    SetItemTextByKey(e.DataItems, "f3_VS_NAME", "Estrich");
    SetItemTextByKey(e.DataItems, "f3_L1_NAME", "Beton");
    SetItemTextByKey(e.DataItems, "f3_L2_NAME", "Beton C25");
    SetItemTextByKey(e.DataItems, "f3_L2_RDK", "0");
    f.f.CHK_VS = 1, f.f.VS = {70, 0.8L, 40, 1}, f.LiningDRwR2 = 12;
    // Clears the example's layers first, so no third layer or density remains; it must stay ahead
    // of the assignments below.
    f.f.Layers = {};
    f.f.Layers.L1_D = 0.02L, f.f.Layers.L2_D = 0.16L, f.f.Layers.WALLTYP = 1;
    f.f.M = 380, f.f.RW = 57, f.CPL = 4, f.D1 = 3;
    const std::string kg = T("UNIT_kgm2");
    const TLines lines = FlankSideLines(e, 3, 1);
    EXPECT_EQ(lines,
              (TLines{T("AdditionalLayer") + ":", "Estrich",
                      T("RepAreaMass1") + " m' = 40.0 " + kg + "; " + T("VSS_sdyn") + " s' = 0.8 " + T("UNIT_MNm3") +
                          "; \xCE\x94Rw = 12.0 dB (f0 = 70 Hz)",
                      "", "0.020 m   Beton", "0.160 m   Beton C25", "",
                      T("RepAreaMass1") + " m' = 380.0 " + kg + " " + T("RepAreaMass2"), T("Hint_Rw") + " Rw = 57.0 dB",
                      T("Rep_CoupR2") + " (" + T("Coupling improvement") + " 3.0 dB)"}));
    // Which side names a coupling for each CPL: 1 is at the separating element and shows on both
    // sides, 2 only in room 1, 3 only in room 2, 4 in both. Null means no coupling line, which
    // leaves Rw as the last one.
    const struct {
        int cpl;
        const char *r1, *r2;
    } couplings[] = {{0, nullptr, nullptr},
                     {1, "Rep_CoupSE", "Rep_CoupSE"},
                     {2, "Rep_CoupR1", nullptr},
                     {3, nullptr, "Rep_CoupR2"},
                     {4, "Rep_CoupR1", "Rep_CoupR2"}};
    for (const auto &c : couplings) {
        f.CPL = c.cpl;
        for (int side : {0, 1}) {
            const char *key = side == 0 ? c.r1 : c.r2;
            const std::string last = FlankSideLines(e, 3, side).back();
            // rfind with position 0 tests for a prefix, since the line goes on with a value after
            // the key's text.
            EXPECT_EQ(last.rfind(key ? T(key) : T("Hint_Rw"), 0), 0u) << c.cpl << " side " << side;
        }
    }
}

TEST_F(RoomSituationTexts, FlankPosturesFollowTheRoomGeometry)
{
    using P = TFlankPosture;
    const struct {
        int roomSit, flank;
        // r1 and r2 stand for height, width or length, depending on flank and situation. Rows for
        // flanks 1 and 4 leave them 0, as only the shifts decide there.
        long double r1, r2, sx, sy, sz; // the compared extent of each room
        P side1, side2;
    } cases[] = {
        {1, 1, 0, 0, 0, 0, -0.5L, P::FloorRoomUp, P::Wall},
        {1, 1, 0, 0, 0, 0, 0, P::Wall, P::Wall},
        {1, 1, 0, 0, 0, 0, 0.5L, P::Wall, P::FloorRoomDown},
        {0, 2, 2.6L, 2.6L, 0, 0, 0, P::FloorRoomDown, P::FloorRoomDown},
        {0, 2, 3.0L, 2.6L, 0, 0, 0, P::Wall, P::FloorRoomDown},
        {0, 2, 2.0L, 2.6L, 0, 0, 0, P::FloorRoomDown, P::Wall},
        {1, 2, 3.5L, 3.0L, 0, 0, 0, P::FloorRoomUp, P::Wall},
        {1, 2, 3.0L, 3.5L, 0, 0, 0, P::Wall, P::FloorRoomDown},
        {1, 3, 5, 4, 0, 0, 0, P::FloorRoomUp, P::Wall},
        {1, 3, 4, 5, 0, 0, 0, P::Wall, P::FloorRoomDown},
        {1, 3, 4, 4, 0, 0, 0, P::Wall, P::Wall},
        {1, 3, 4, 4, 0, 0, 0.5L, P::FloorRoomUp, P::Wall},
        {0, 3, 5, 4, 0, 0, 0.5L, P::Wall, P::Wall},
        {0, 4, 0, 0, 0, 0, 0, P::FloorRoomUp, P::FloorRoomUp},
        {0, 4, 0, 0, 0, 0.3L, 0, P::Wall, P::FloorRoomUp},
        {0, 4, 0, 0, 0, -0.3L, 0, P::FloorRoomUp, P::Wall},
        {1, 4, 0, 0, 0, 0, 0, P::Wall, P::Wall},
        {1, 4, 0, 0, -0.2L, 0, 0, P::FloorRoomUp, P::Wall},
        {1, 4, 0, 0, 0.2L, 0, 0, P::Wall, P::FloorRoomDown},
    };
    for (const auto &c : cases) {
        // Built anew for each row, so sizes set for one flank cannot carry over to the next.
        TNumericData_Raum n;
        n.ROOMSIT = c.roomSit;
        n.SHIFT_X = c.sx, n.SHIFT_Y = c.sy, n.SHIFT_Z = c.sz;
        if (c.flank == 2 && c.roomSit == 0)
            n.R1.H = c.r1, n.R2.H = c.r2;
        // Flank 2 compares heights beside a wall but widths above a floor: 3.5 against 3.0 puts
        // the floor posture on side 1 and the wall on side 2.
        if (c.flank == 2 && c.roomSit == 1)
            n.R1.W = c.r1, n.R2.W = c.r2;
        if (c.flank == 3)
            n.R1.L = c.r1, n.R2.L = c.r2;
        EXPECT_EQ(FlankPosture(n, c.flank, 0), c.side1) << c.roomSit << " F" << c.flank << " " << double(c.r1);
        EXPECT_EQ(FlankPosture(n, c.flank, 1), c.side2) << c.roomSit << " F" << c.flank << " " << double(c.r1);
    }
    // The posture decides the sketch: a side drawn with its room side down takes its
    // layers and its lining in reverse.
    TNumericData_Raum n;
    // The same setting as the table's third row, where side 2 of flank 1 is FloorRoomDown and side
    // 1 a wall.
    n.ROOMSIT = 1, n.SHIFT_Z = 0.5L;
    // Unequal outer layers make the reversal visible: L3 with 0.03 comes first and L1 with 0.01
    // last.
    n.Flank[0].f.Layers.L1_D = 0.01L, n.Flank[0].f.Layers.L3_D = 0.03L;
    n.Flank[0].f.CHK_VS = 1, n.Flank[0].f.VS.Typ = 2;
    const TSectionSketch down = FlankSideSketch(n, 1, 1);
    EXPECT_EQ(down.Orientation, 1);
    EXPECT_EQ(down.Side, u'U');
    EXPECT_EQ(down.FirstLayer, 0.03L);
    EXPECT_EQ(down.LastLayer, 0.01L);
    EXPECT_EQ(down.FirstLining, -1);
    // The lining moves to the end along with the layers, so its type 2 appears here and the first
    // place holds -1 for none.
    EXPECT_EQ(down.LastLining, 2);
    const TSectionSketch wall = FlankSideSketch(n, 1, 0);
    EXPECT_EQ(wall.Orientation, 0);
    EXPECT_EQ(wall.Side, u'L');
}

// The name is built from the junction kind (T, X, q, p for 0 to 3), hor or vert for ROOMSIT 0 or
// 1, and a letter counting up from A with CPL: kind 1, ROOMSIT 1 and CPL 2 give X14_vert_C.
TEST_F(RoomSituationTexts, JunctionPictureByKindSituationAndCoupling)
{
    TNumericData_Raum n;
    const struct {
        int roomSit, kind, cpl;
        const char *name, *text;
    } cases[] = {{0, 0, 0, "T14_hor_A", "T - Connection"},
                 {1, 1, 2, "X14_vert_C", "X - Connection"},
                 {1, 2, 0, "q14_vert_A", nullptr},
                 {0, 3, 4, "p14_hor_E", nullptr}};
    for (const auto &c : cases) {
        n.ROOMSIT = c.roomSit;
        n.Flank[1].JunctionType = c.kind, n.Flank[1].CPL = c.cpl;
        EXPECT_EQ(JunctionPictureName(n, 2), c.name);
        // Kinds 2 and 3 have a picture but no text, so an empty string is expected and T() is not
        // called with null.
        EXPECT_EQ(JunctionText(n, 2), c.text ? T(c.text) : std::string());
    }
}

} // namespace

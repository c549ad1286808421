// The room situation: airborne and impact charts, its check lines on constructions,
// masses, rooms, the separating element and the flanks, its DnT,w note and its
// result blocks.
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultFlankKeys.h"
#include "SrcMain/ResultKinds.h"
#include "calc/RaumSituation_Calc.h"
#include "calc/RaumSituation_Requirements.h"

namespace {

// The six value texts of the panel, listed again in the result blocks.
struct TRaumTexts {
    // An empty text means the value was not built. Charts fills these and ResultBlocks reads them,
    // so Airborne and Impact also decide whether their block is written.
    std::string Airborne, AirborneDnTw, AirborneSIA, Impact, ImpactLnTw, ImpactSIA;
};

// The details of flank pair x: in shift lines and the junction.
const char *const kPairDetail[4] = {" 1: ", " 2: ", " 3: ", " 4: "};
const char *const kJunctionDetail[4] = {" F1/f1: ", " F2/f2: ", " F3/f3: ", " F4/f4: "};

// One side of a flank pair as the mass lines read it.
struct TSide {
    // A reference into the flank data, so a TSide must not outlive the element it was made from.
    const FLANK_SIDE_T &S;
    const char *Detail;
    bool Massive() const { return S.TYPE == 0; }
};

// Handles airborne and impact sound independently: either chart can be filled without the other.
// Besides the panel it fills t for the later result blocks, and it raises MainResultMissing when
// there is no airborne rating.
void Charts(TNumericData_Raum &d, TResultPanelModel &panel, const TPanelContext &ctx, TRaumTexts &t)
{
    const long double rw = d.Rw_Result();
    if (IsBelowMarkers(rw)) {
        TPanelChart &c = panel.Charts[0];
        // For any other SPECIAL_RS the chart is still filled but not made visible here;
        // ResultBlocks leaves out the airborne block under the same condition.
        if (d.SPECIAL_RS == -1)
            c.PanelVisible = true;
        c.Head = ctx.GetLngText("lb_ResultHead1");
        // Chooses the quantity for the whole chart: R'w normally, Dn,w when JudgedByDnw says so.
        // The label array and the value both follow this flag and have to stay in step.
        const bool large = !JudgedByDnw(d.SE.AREA, ctx.CalcNorm);
        // The margin is deducted once here, and text, bar and verdict share the outcome: 56 with a
        // margin of 2 is shown and judged as 54.
        const long double shown = (large ? rw : d.Dnw_Result()) - d.RESULT_VHM;
        static const char *const kRw[] = {"R'w = ", "R'w + C = ", "R'w + Ctr = "};
        static const char *const kDnw[] = {"Dn,w = ", "Dn,w + C = ", "Dn,w + Ctr = "};
        static const char *const kDnTw[] = {"DnT,w = ", "DnT,w + C = ", "DnT,w + Ctr = "};
        const int rwc = d.RESULT_RwC;
        // Guards the three-element label arrays. Outside the range both texts stay empty, and with
        // Airborne empty the result block is dropped as well.
        if (rwc >= 0 && rwc <= 2) {
            t.Airborne = (large ? kRw : kDnw)[rwc] + PanelNumber(shown) + " dB";
            t.AirborneDnTw = kDnTw[rwc] + PanelNumber(d.DnTw_Result() - d.RESULT_VHM) + " dB";
        }
        // Di,d is written without deducting the margin, unlike the two values above.
        if (rwc == 1 && d.Did_Result() > 0)
            t.AirborneSIA = "Di,d = " + PanelNumber(d.Did_Result()) + " dB (SIA 181)";
        ShowChart(c, 40, 80);
        // Di,d takes the place of R'w or Dn,w here, and the requirement marks and verdicts are
        // left out.
        if (ctx.CalcNorm == 2 && rwc == 1) {
            SetBar(c, d.Did_Result());
            c.Results = t.AirborneSIA;
        } else {
            SetBar(c, shown);
            c.Results = t.Airborne;
            SetMarks(c, d.ReqDIN_Rw(), d.RecMaker_Rw(), true);
            SetVerdicts(c, shown, d.ReqDIN_Rw(), d.RecMaker_Rw(), false, true);
        }
    } else {
        // Only a missing airborne rating sets this; a missing impact level does not.
        // ShowResultsRaum clears it before calling Charts.
        MainResultMissing = 1;
    }

    const long double lnw = d.Lnw_Result();
    if (IsAvailableLevel(lnw)) {
        TPanelChart &c = panel.Charts[1];
        c.PanelVisible = true;
        c.Head = ctx.GetLngText("lb_ResultHead2");
        if (d.CALC_Lnw12354)
            c.Head += " (DIN EN ISO 12354-2)";
        // The margin is added here, whereas airborne values have it deducted, because a higher
        // impact level is the worse one: 48 with a margin of 3 is shown as 51.
        const long double shown = lnw + d.RESULT_VHM_TS;
        // Any other index leaves the impact texts empty, and ResultBlocks then skips the impact
        // block.
        if (d.RESULT_LnwCI == 0 || d.RESULT_LnwCI == 1) {
            const bool ci = d.RESULT_LnwCI == 1;
            t.Impact = (ci ? "L'n,w + CI = " : "L'n,w = ") + PanelNumber(shown) + " dB";
            t.ImpactLnTw =
                (ci ? "L'nT,w + CI = " : "L'nT,w = ") + PanelNumber(d.LnTw_Result() + d.RESULT_VHM_TS) + " dB";
        }
        // Needs both the CI rating and a positive level; the margin is not added to L'd.
        if (d.RESULT_LnwCI == 1 && d.Ld_Result() > 0)
            t.ImpactSIA = "L'd = " + PanelNumber(d.Ld_Result()) + " dB (SIA 181)";
        if (d.ROOMSIT == 1 && d.DINBuildingType == 5)
            ShowChart(c, 10, 80);
        else
            ShowChart(c, 30, 80);
        SetBar(c, shown);
        if (ctx.CalcNorm == 2 && d.RESULT_LnwCI == 1) {
            c.Results = t.ImpactSIA;
        } else {
            c.Results = t.Impact;
            // With CALC_Lnw12354 set, the value is shown but not compared with requirements or
            // recommendations.
            if (!d.CALC_Lnw12354) {
                SetMarks(c, d.ReqDIN_Lnw(), d.RecMaker_Lnw(), true);
                SetVerdicts(c, shown, d.ReqDIN_Lnw(), d.RecMaker_Lnw(), true, true);
            }
        }
    }
}

// Constructions and masses of the separating element and the eight flanks.
void MassLines(const TNumericData_Raum &d, TRemarkWriter &w)
{
    const TRENNBAUTEIL_T &se = d.SE;
    const bool seMassive = se.TYPE == 0;
    // Only a lightweight element is tested here, and only for exactly zero; a massive one is
    // covered by the mass checks below.
    if (se.Rw == 0 && se.TYPE == 1)
        w.Plain(RemarkError, LngKey("SE_Error_Rw=0"));

    // The product hints appear only for language indexes below 20 and only once a rating exists.
    if (w.Ctx.LanguageIndex < 20 && d.RwPrime < NoRequirementFrom) {
        if (!se.SE_ValidMasonry)
            w.Plain(RemarkInfo, LngKey("SE_Maker_Product"));
        for (int x = 0; x < 4; ++x) {
            const FLANKE_T &fl = d.Flank[x];
            // CHK means the flank pair is switched off, so its missing product is of no interest.
            // The two sides are reported separately.
            if (!fl.F_ValidMasonry && !fl.CHK)
                w.Plain(RemarkInfo, kMakerProduct[x].F);
            if (!fl.f_ValidMasonry && !fl.CHK)
                w.Plain(RemarkInfo, kMakerProduct[x].f);
        }
    }

    for (int x = 0; x < 4; ++x) {
        const FLANKE_T &fl = d.Flank[x];
        // Both limits are exclusive: a shift of 0.3 is reported, while 0 and 0.5 are not. The
        // small lower limit keeps rounding residue around zero from counting as a shift.
        if (!fl.CHK && fl.FlankShift() > 0.0001L && fl.FlankShift() < 0.5L)
            w.Located(RemarkError, LngKey("ERROR"), LngKey("Flank"), kPairDetail[x], LngKey("Shift_Flank"));
    }

    // The equation used for a typed mass; the flank being off does not matter here.
    auto equationNote = [&w](const char *location, const char *detail, long double m, int type, bool chkM, bool chkR,
                             int wallType) {
        // EquationKey can yield no key for a wall type; the condition below then suppresses the
        // note.
        const char *key = EquationKey(wallType);
        // All parts must hold: a positive typed mass, massive construction and no typed Rw, since
        // a typed Rw makes the equation irrelevant.
        if (m > 0 && type == 0 && chkM && !chkR && key)
            w.Add(RemarkInfo, w.Indent + "INFO: " + w.GetLngText(location) + detail + w.GetLngText(key));
    };
    equationNote(LngKey("Separating element"), ": ", se.M, se.TYPE, se.CHK_M, se.CHK_R, se.Layers.WALLTYP);
    // Pairs run in order, side F before side f, each with its own detail text.
    for (int x = 0; x < 4; ++x)
        for (const TSide &s : {TSide{d.Flank[x].F, kSideDetail[x].F}, TSide{d.Flank[x].f, kSideDetail[x].f}})
            equationNote(LngKey("Flank"), s.Detail, s.S.M, s.S.TYPE, s.S.CHK_M, s.S.CHK_RW, s.S.Layers.WALLTYP);

    if (se.SE_OutOfMassRange())
        w.Plain(RemarkWarning, LngKey("WarningOutOfMassRange_SE"));
    for (int x = 0; x < 4; ++x) {
        if (d.Flank[x].F_OutOfMassRange())
            w.Plain(RemarkWarning, kOutOfMassRange[x].F);
        if (d.Flank[x].f_OutOfMassRange())
            w.Plain(RemarkWarning, kOutOfMassRange[x].f);
    }

    // Per side of an active flank pair: the key of room 1's or room 2's side when the condition holds.
    auto sides = [&](const TPairKeys *keys, int kind, auto holds) {
        // Tests only massive sides of pairs that are switched on, so the conditions passed in need
        // not check either. The keys array must have one entry for each of the four pairs.
        for (int x = 0; x < 4; ++x) {
            const FLANKE_T &fl = d.Flank[x];
            if (fl.CHK)
                continue;
            if (fl.F.TYPE == 0 && holds(fl.F))
                w.Plain(kind, keys[x].F);
            if (fl.f.TYPE == 0 && holds(fl.f))
                w.Plain(kind, keys[x].f);
        }
    };

    // Own input takes the general mass law: a hint to type Rw, moot once it is typed.
    if (se.Layers.WALLTYP == 6 && se.M > 0 && seMassive && !se.CHK_R)
        w.Plain(RemarkWarning, LngKey("Warning_SE_equation_mass_calc"));
    sides(kNoEquation, RemarkWarning,
          [](const FLANK_SIDE_T &s) { return s.Layers.WALLTYP == 6 && s.M > 0 && !s.CHK_RW; });

    // All eight flank areas count, including those of switched-off pairs. A single area of 0.4
    // holds back every zero-mass error below, so they do not appear while the geometry is still
    // incomplete.
    bool areasKnown = true;
    for (const FLANKE_T &fl : d.Flank)
        areasKnown = areasKnown && fl.F.AREA >= 0.5L && fl.f.AREA >= 0.5L;
    if (areasKnown) {
        if (se.M <= 0 && seMassive)
            w.Plain(RemarkError, LngKey("Error_SE_m=0"));
        // Zero and negative masses both count as missing.
        sides(kMassZero, RemarkError, [](const FLANK_SIDE_T &s) { return s.M <= 0; });
    }

    // The lower bound keeps this apart from the zero-mass error: 49 gives the warning, while 0 and
    // 50 do not.
    if (se.M > 0 && se.M < 50 && seMassive)
        w.Plain(RemarkWarning, LngKey("Warning_SE_m<50"));
    sides(kMassBelow50, RemarkWarning, [](const FLANK_SIDE_T &s) { return s.M > 0 && s.M < 50; });

    // Comes in addition to the limit of 50: in ROOMSIT 1 a mass of 40 yields that warning and this
    // error.
    if (d.ROOMSIT == 1 && seMassive && se.M > 0 && se.M < 100)
        w.Plain(RemarkError, LngKey("ErrorOutOfMassRange_LnwTBT"));
    // In ROOMSIT 0 the limit of 100 is applied to side F of the fourth flank pair instead of the
    // separating element.
    if (d.ROOMSIT == 0 && d.Flank[3].F.M < 100 && d.Flank[3].F.TYPE == 0)
        w.Plain(RemarkError, LngKey("ErrorOutOfMassRange_LnwF4"));
    // The limits of 720 and 900 are tested separately, so a mass of 800 gives one warning and 950
    // gives both.
    if (d.ROOMSIT == 1 && seMassive && se.M > 720)
        w.Plain(RemarkWarning, LngKey("WarningOutOfMassRange_Lnw720"));
    if (d.ROOMSIT == 1 && seMassive && se.M > 900)
        w.Plain(RemarkWarning, LngKey("WarningOutOfMassRange_Lnw900"));
}

// Typed room volumes, switched-off flanks and the separating element.
void SeparatingElementLines(const TNumericData_Raum &d, TRemarkWriter &w)
{
    const TRENNBAUTEIL_T &se = d.SE;
    // Kept as a key, not as translated text, because the line writers look it up themselves.
    const char *const seKey = LngKey("Separating element");
    // Form A: indent + word + ": " + location + ", " + message
    auto a = [&w](int kind, const char *location, const char *key) {
        w.Located(kind, KindWord(kind), location, ", ", key);
    };
    if (d.R1.CHK_V)
        a(RemarkInfo, LngKey("Room 1"), LngKey("Volume_R1_SetUser"));
    if (d.R2.CHK_V)
        a(RemarkInfo, LngKey("Room 2"), LngKey("Volume_R2_SetUser"));
    // Switched-off flanks are mentioned only when SPECIAL_RS is -1. MassLines and FlankLines skip
    // most of their checks for these pairs, so this remark tells the reader why.
    for (int x = 0; x < 4; ++x)
        if (d.SPECIAL_RS == -1 && d.Flank[x].CHK)
            w.Plain(RemarkInfo, kDeactivated[x]);
    if (se.AREA < 0.5L)
        a(RemarkError, seKey, LngKey("area_AF"));
    if (se.CHK_AREA)
        a(RemarkInfo, seKey, LngKey("Area_Ss_SetUser"));
    if (se.CHK_M)
        a(RemarkInfo, seKey, LngKey("m_SetUser"));
    if (se.CHK_R)
        a(RemarkInfo, seKey, LngKey("Rw_SetUser"));
    if (se.CHK_K)
        a(RemarkInfo, seKey, LngKey("KE_SetUser"));
    if (se.CHK_RDd)
        a(RemarkInfo, seKey, LngKey("RDdw_SetUser"));
    // The same test as in Charts, with the same area and standard, so the remark appears exactly
    // when the airborne chart is based on Dn,w.
    if (JudgedByDnw(se.AREA, w.Ctx.CalcNorm))
        a(RemarkInfo, seKey, LngKey("Warning_SEarea"));
    // Applies only to a typed value: it must be above zero and no higher than NoRequirementFrom,
    // which itself is still accepted.
    if (se.CHK_R && (se.SE_RswUsed() <= 0 || se.SE_RswUsed() > NoRequirementFrom))
        w.Located(RemarkWarning, LngKey("WARNING"), seKey, ": ", LngKey("Rw_AW_Warning"));
    // Assembled by hand because the location has two words to translate, the element and the room,
    // while form A takes one.
    auto noF0 = [&](const char *room) {
        w.Add(RemarkWarning, w.Indent + w.GetLngText("WARNING") + LabelColon(w.Ctx.LanguageIndex) +
                                 w.GetLngText(seKey) + " " + w.GetLngText(room) + LabelColon(w.Ctx.LanguageIndex) +
                                 w.GetLngText("Warning_fo"));
    };
    // F0 matters only while the matching CHK_VS flag is set; zero and negative values both trigger
    // the warning.
    if (se.CHK_VS1 && se.VS1.F0 <= 0)
        noF0(LngKey("Room 1"));
    if (se.CHK_VS2 && se.VS2.F0 <= 0)
        noF0(LngKey("Room 2"));
    // These remarks concern impact sound and are limited to a massive separating element in
    // ROOMSIT 1.
    if (d.ROOMSIT == 1 && se.TYPE == 0) {
        if (se.CHK_LN)
            a(RemarkInfo, seKey, LngKey("Lnweq_SetUser"));
        // A typed improvement is mentioned only if it changes something: with DLW and CID both 0
        // there is no remark.
        if (se.CHK_DLW && (se.DLW != 0 || se.CID != 0))
            a(RemarkInfo, seKey, LngKey("DLw_SetUser"));
        // The CI term the result used, not the stored CI: a computed Ln,w,eq takes the
        // reference floor's, and SIA 181 leaves a negative term out of L'tot.
        if (w.Ctx.CalcNorm == 2 && d.RESULT_LnwCI == 1 && SiaLeavesOutCI(d.ImpactCITerm()))
            a(RemarkInfo, seKey, LngKey("CI_negative"));
        if (se.CHK_K_TSS)
            a(RemarkInfo, seKey, LngKey("K_TSS_SetUser"));
    }
    // Any other construction type gets no remark on its terms; the values picked below are then
    // not used.
    const bool known = se.TYPE == 0 || se.TYPE == 1;
    // Massive and lightweight elements keep their adaptation terms in different fields, so the
    // type has to be resolved before the zero test.
    const long double c = se.TYPE == 0 ? se.C : se.C_LW;
    const long double ctr = se.TYPE == 0 ? se.Ctr : se.CTR;
    // Reports a term of exactly 0 only if the chosen rating includes it: RESULT_RwC 1 looks at C,
    // 2 at Ctr, and 0 at neither.
    if (known && d.RESULT_RwC == 1 && c == 0)
        a(RemarkInfo, seKey, LngKey("C_SetUser"));
    if (known && d.RESULT_RwC == 2 && ctr == 0)
        a(RemarkInfo, seKey, LngKey("Ctr_SetUser"));
}

// The typed values and warnings of each active flank.
void FlankLines(const TNumericData_Raum &d, TRemarkWriter &w)
{
    for (int x = 0; x < 4; ++x) {
        const FLANKE_T &fl = d.Flank[x];
        // A switched-off pair contributes nothing to this list, not even its typed values.
        if (fl.CHK)
            continue;
        const char *tagF = kSideDetail[x].F, *tagf = kSideDetail[x].f;
        auto line = [&](int kind, const char *tag, const char *key) {
            w.Located(kind, KindWord(kind), LngKey("Flank"), tag, key);
        };
        struct TFlag {
            bool Set;
            const char *Tag, *Key;
        };
        // Table order is output order. Values that belong to the pair as a whole, such as its
        // length, K and R entries, carry the F tag; side f's tag is used only for its own area,
        // mass and Rw.
        const TFlag typed[] = {
            {fl.F.CHK_AREA, tagF, LngKey("area_AF_SetUser")}, {fl.f.CHK_AREA, tagf, LngKey("area_Af_SetUser")},
            {fl.CHK_L, tagF, LngKey("lenght_lf_SetUser")},    {fl.F.CHK_M, tagF, LngKey("mF_SetUser")},
            {fl.f.CHK_M, tagf, LngKey("mf_SetUser")},         {fl.F.CHK_RW, tagF, LngKey("RFw_SetUser")},
            {fl.f.CHK_RW, tagf, LngKey("Rfw_SetUser")},       {fl.CHK_KFf, tagF, LngKey("K_Ff_SetUser")},
            {fl.CHK_RFf, tagF, LngKey("R_Ff_SetUser")},       {fl.CHK_KFd, tagF, LngKey("K_Fd_SetUser")},
            {fl.CHK_RFd, tagF, LngKey("R_Fd_SetUser")},       {fl.CHK_KDf, tagF, LngKey("K_Df_SetUser")},
            {fl.CHK_RDf, tagF, LngKey("R_Df_SetUser")},       {fl.CHK_R, tagF, LngKey("R_SetUser")},
        };
        // A typed coupling improvement is mentioned only when CPL is positive.
        if (fl.CPL > 0 && fl.CHK_D)
            line(RemarkInfo, tagF, LngKey("Coupling_improvement_SetUser"));
        if (fl.F.CHK_VS && fl.F.VS.F0 <= 0)
            line(RemarkWarning, tagF, LngKey("Warning_fo"));
        if (fl.f.CHK_VS && fl.f.VS.F0 <= 0)
            line(RemarkWarning, tagf, LngKey("Warning_fo"));
        // Runs after the F0 warnings, so these stand ahead of the flank's typed values.
        for (const TFlag &t : typed)
            if (t.Set)
                line(RemarkInfo, t.Tag, t.Key);
        // The term the rating includes, by construction: massive C/Ctr, lightweight CF/CTRF.
        auto zeroTerm = [](const FLANK_SIDE_T &s, bool ctr) {
            if (s.TYPE == 0)
                return (ctr ? s.Ctr : s.C) == 0;
            if (s.TYPE == 1)
                return (ctr ? s.CTRF : s.CF) == 0;
            // A side of any other type has no term to judge here, so it never causes a remark.
            return false;
        };
        if (d.RESULT_RwC == 1 && zeroTerm(fl.F, false))
            line(RemarkInfo, tagF, LngKey("C_SetUser"));
        if (d.RESULT_RwC == 1 && zeroTerm(fl.f, false))
            line(RemarkInfo, tagf, LngKey("C_SetUser"));
        if (d.RESULT_RwC == 2 && zeroTerm(fl.F, true))
            line(RemarkInfo, tagF, LngKey("Ctr_SetUser"));
        if (d.RESULT_RwC == 2 && zeroTerm(fl.f, true))
            line(RemarkInfo, tagf, LngKey("Ctr_SetUser"));
        // Only lightweight sides are checked for DNFW, and only for exactly zero.
        if (fl.F.TYPE == 1 && fl.F.DNFW == 0)
            line(RemarkWarning, tagF, LngKey("Warning_No_Dnfw"));
        if (fl.f.TYPE == 1 && fl.f.DNFW == 0)
            line(RemarkWarning, tagf, LngKey("Warning_No_Dnfw"));
        const LAYERS_T &lF = fl.F.Layers, &lf = fl.f.Layers;
        // One difference is enough: the same wall type with another mortar type counts, and so
        // does a cleared IdenticalToRoom1 even if all four layer fields match.
        const bool differ = lF.WALLTYP != lf.WALLTYP || lF.DTYP != lf.DTYP || lF.MORTARTYP != lf.MORTARTYP ||
                            lF.RDKTYP != lf.RDKTYP || !fl.IdenticalToRoom1;
        // The warning concerns the joint between both sides, so its detail names F and f together
        // instead of using one side's tag. Both flags must be set as well.
        if (fl.Calc_DKij && fl.Butt_joint && differ)
            line(RemarkWarning, kJunctionDetail[x], LngKey("Warning_DKij"));
    }
}

// Repeats the texts that Charts built and calculates nothing itself, so list and panel show the
// same figures. The two blocks have separate conditions and either may be absent.
void ResultBlocks(const TNumericData_Raum &d, const TRaumTexts &t, TRemarkWriter &w)
{
    const std::string &in = w.Indent;
    const std::string ii = in + in;
    if (d.CHK_REP_DNTW)
        w.Add(RemarkWarning, in + w.GetLngTextLines("lb_FormDnTw"));
    // A rating that exists for a special situation is not listed, matching the chart's visibility.
    if (!t.Airborne.empty() && d.SPECIAL_RS == -1) {
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain,
              in + w.GetLngText("Results_LSa") + LabelColon(w.Ctx.LanguageIndex) + std::string(w.FootnoteMark));
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain, ii + t.Airborne);
        w.Add(RemarkPlain, ii + t.AirborneDnTw);
        // Left out when Di,d was not built, as an empty text would leave a line of bare
        // indentation.
        if (!t.AirborneSIA.empty())
            w.Add(RemarkPlain, ii + t.AirborneSIA);
        w.Add(RemarkPlain, "");
        // Resolves the footnote mark on the heading and states the margin already deducted from
        // the first two values.
        w.Add(RemarkPlain, in + std::string(w.FootnoteMark) + " " + w.GetLngText("Rem_VHM_LS") +
                               LabelColon(w.Ctx.LanguageIndex) + PanelNumber(d.RESULT_VHM) + " dB");
    }
    // Needs the text from Charts and also an available stored level in LnwPrime.
    if (!t.Impact.empty() && IsAvailableLevel(d.LnwPrime)) {
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain,
              in + w.GetLngText("Results_TS") + LabelColon(w.Ctx.LanguageIndex) + std::string(w.FootnoteMark));
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain, ii + t.Impact);
        w.Add(RemarkPlain, ii + t.ImpactLnTw);
        w.Add(RemarkPlain, ii + t.ImpactSIA);
        // The counterpart for impact sound: this margin was added to the levels, not deducted.
        w.Add(RemarkPlain, in + std::string(w.FootnoteMark) + " " + w.GetLngText("Rem_VHM_TS") +
                               LabelColon(w.Ctx.LanguageIndex) + PanelNumber(d.RESULT_VHM_TS) + " dB");
        if (d.CALC_Lnw12354) {
            w.Add(RemarkPlain, "");
            w.Add(RemarkPlain, in + " (" + w.GetLngText("Results_TS_DIN12354-2") + ")");
        }
    }
}

} // namespace

// The calls have a fixed order: results are guarded, the flag is cleared, Charts builds the texts,
// and the remark writers then run in the order in which their lines are to appear.
void ShowResultsRaum(const std::string &name, TNumericData_Raum &d, const TResultTarget &to)
{
    TResultPanelModel &panel = to.Panel;
    // Both guards come before Charts, which reads these same results.
    GuardResult(d.Rw_Result());
    GuardResult(d.LnTw_Result());
    // Has to precede Charts, which sets the flag again when no airborne rating is available;
    // clearing it later would lose that.
    MainResultMissing = 0;
    OpenResultPanel(panel, name, to.Ctx, d.RESULT_RwC, ResultErrorsRS);
    // Carries the formatted values from Charts to ResultBlocks, so it must live across both calls.
    TRaumTexts texts;
    Charts(d, panel, to.Ctx, texts);

    HideSummary(panel);
    TRemarkWriter w(to.Ctx, to.Lines);
    OpenRemarkList(panel, w, name);
    MassLines(d, w);
    SeparatingElementLines(d, w);
    FlankLines(d, w);
    ResultBlocks(d, texts, w);
    WriteSummary(panel, w, &ResultErrorsRS);
}

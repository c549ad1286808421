// The external wall: one chart of its main value, its check lines on masses,
// flanks, sub-elements and linings, its result block.
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/AW/AW_Verdicts.h"
#include "SrcMain/ResultFlankKeys.h"
#include "SrcMain/ResultKinds.h"

namespace {

// Filled by Chart and printed again by LiningAndResultLines. An empty Airborne means there is no
// result to print, and the whole result block is then left out.
struct TAWTexts {
    std::string Airborne, AirborneDnTw, AirborneSIA;
};

// The ETICS mass-range warnings of an outer flank's lining.
struct TEticsKeys {
    const char *Above500, *Below100;
};
const TEticsKeys kEtics[4] = {
    {LngKey("AW_F1_WDVS_WarningOutOfMassRange500"), LngKey("AW_F1_WDVS_WarningOutOfMassRange100")},
    {LngKey("AW_F2_WDVS_WarningOutOfMassRange500"), LngKey("AW_F2_WDVS_WarningOutOfMassRange100")},
    {LngKey("AW_F3_WDVS_WarningOutOfMassRange500"), LngKey("AW_F3_WDVS_WarningOutOfMassRange100")},
    {LngKey("AW_F4_WDVS_WarningOutOfMassRange500"), LngKey("AW_F4_WDVS_WarningOutOfMassRange100")}};
const char *const kAreaSeparator[3] = {": F1: ", ": F2: ", ": F3: "};

void Chart(const TNumericData_AW &d, TResultPanelModel &panel, const TPanelContext &ctx, TAWTexts &t)
{
    // A main value that fails IsBelowMarkers counts as missing: the flag is raised, the chart
    // stays hidden as ResetPanel left it, and the texts stay empty.
    const long double rw = d.RwResultNet, req = d.RwRequired;
    if (!IsBelowMarkers(rw)) {
        MainResultMissing = 1;
        return;
    }
    TPanelChart &c = panel.Charts[0];
    c.PanelVisible = true;
    c.Head = ctx.GetLngText("lb_ResultHead_AW");
    static const char *const kRw[] = {"R'w = ", "R'w + C = ", "R'w + Ctr = "};
    static const char *const kDnTw[] = {"DnT,w = ", "DnT,w + C = ", "DnT,w + Ctr = "};
    const int rwc = d.RESULT_RwC;
    // The rating picks the label: 0 the plain value, 1 with C, 2 with Ctr. The check keeps the
    // index inside the two tables; for another rating the texts stay empty.
    if (rwc >= 0 && rwc <= 2) {
        t.Airborne = kRw[rwc] + PanelNumber(rw) + " dB";
        t.AirborneDnTw = kDnTw[rwc] + PanelNumber(d.DnTw) + " dB";
    }
    if (rwc == 2 && d.DeD > 0)
        t.AirborneSIA = "De,d = " + PanelNumber(d.DeD) + " dB (SIA 181)";
    ShowChart(c, 30, 70);
    // Under standard 2 with the Ctr rating the chart shows De,d in place of R'w. It returns before
    // the marks and the verdict, so none is shown with this value.
    if (ctx.CalcNorm == 2 && rwc == 2) {
        SetBar(c, d.DeD);
        c.Results = t.AirborneSIA;
        return;
    }
    SetBar(c, rw);
    c.Results = t.Airborne;
    // The mark sits 0.2 dB right of the required value.
    SetMarks(c, req, 0, false, 0.2L);
    // The verdict comes from AWVerdict, not from the shifted mark. None becomes an empty optional,
    // which hides the picture; a result other than Met shows as not met.
    const TAWVerdict verdict = AWVerdict(d);
    SetRequirementVerdict(c, verdict == TAWVerdict::None ? std::nullopt : std::optional(verdict == TAWVerdict::Met));
}

// Language warning and heading come with the list's opening; these are the
// lightweight, masonry and mass-law groups.
void GeneralLines(const TNumericData_AW &d, TRemarkWriter &w)
{
    // The first two groups depend only on their own data. The mass-law lines after them need every
    // area checked below to be large enough, otherwise the method returns before writing them.
    const AW_NUMDATA_TRENNBAUTEIL_T &wall = d.Wall;
    if (wall.AW_TYPE == 1 && wall.AW_Rw == 0)
        w.Plain(RemarkError, LngKey("AW_Error_Rw=0"));

    if (w.Ctx.LanguageIndex < 20) {
        if (!wall.AW_MasonryOK)
            w.Plain(RemarkInfo, LngKey("AW_Maker_Product"));
        // CHK on a flank means it is switched off, as the deactivated lines in VolumeAndAreaLines
        // show, so neither of its sides gets a product note.
        for (int x = 0; x < 4; ++x) {
            const AW_NUMDATA_FLANKE_T &fl = d.Flank[x];
            if (!fl.F.MasonryOK && !fl.CHK)
                w.Plain(RemarkInfo, kMakerProduct[x].F);
            if (!fl.f.MasonryOK && !fl.CHK)
                w.Plain(RemarkInfo, kMakerProduct[x].f);
        }
    }

    // The wall and all four outer flanks must each reach 0.5, switched-off flanks included. One
    // flank of 0.4 is enough to drop the remaining lines of this method.
    bool areas = wall.AW_AREA >= 0.5L;
    for (const AW_NUMDATA_FLANKE_T &fl : d.Flank)
        areas = areas && fl.F.AREA >= 0.5L;
    if (!areas)
        return;

    auto note = [&w](const char *location, const char *detail, long double m, int type, bool chkM, bool chkR,
                     int wallType) {
        // Names the equation behind a value worked out from a typed mass: the mass is positive and
        // typed, the type is 0, and R was not typed over it. Wall type 4 gives the key ending in
        // _4; from 6 on the key is null and no line is written.
        const char *key = EquationKey(wallType);
        if (m > 0 && type == 0 && chkM && !chkR && key)
            w.Add(RemarkInfo, w.Indent + "INFO: " + w.GetLngText(location) + detail + w.GetLngText(key));
    };
    note(LngKey("External_element"), ": ", wall.AW_M, wall.AW_TYPE, wall.AW_CHK_M, wall.AW_CHK_R, wall.Layers.WALLTYP);
    for (int x = 0; x < 4; ++x) {
        const AW_FLANK_SIDE_T &F = d.Flank[x].F, &f = d.Flank[x].f;
        note(LngKey("external_flank"), kSideDetail[x].F, F.M, F.TYPE, F.CHK_M, F.CHK_RW, F.Layers.WALLTYP);
        note(LngKey("Flank"), kSideDetail[x].f, f.M, f.TYPE, f.CHK_M, f.CHK_RW, f.Layers.WALLTYP);
    }

    if (wall.AW_OutOfMassRange)
        w.Plain(RemarkWarning, LngKey("AW_WarningOutOfMassRange"));
    for (int x = 0; x < 4; ++x) {
        if (d.Flank[x].F.OutOfMassRange)
            w.Plain(RemarkWarning, kOutOfMassRange[x].F);
        if (d.Flank[x].f.OutOfMassRange)
            w.Plain(RemarkWarning, kOutOfMassRange[x].f);
    }

    // The outer side tests its type; the room-side tests of families d and e are given apart.
    auto sides = [&](const TPairKeys *keys, int kind, auto outer, auto roomSide) {
        // Lines come out flank by flank, F before f, and a switched-off flank gives none. The
        // callers' conditions are run on one side at a time.
        for (int x = 0; x < 4; ++x) {
            const AW_NUMDATA_FLANKE_T &fl = d.Flank[x];
            if (fl.CHK)
                continue;
            if (fl.F.TYPE == 0 && outer(fl.F))
                w.Plain(kind, keys[x].F);
            if (roomSide(fl.f))
                w.Plain(kind, keys[x].f);
        }
    };
    const bool massive = wall.AW_TYPE == 0;
    // Own input takes the general mass law: a hint to type Rw, moot once it is typed.
    if (wall.Layers.WALLTYP == 6 && wall.AW_M > 0 && massive && !wall.AW_CHK_R)
        w.Plain(RemarkWarning, LngKey("AW_Warning_equation_mass_calc"));
    // The counterpart of the equation notes above: wall type 6 has no equation key, so those notes
    // pass it over and this warning takes its place.
    auto noEquation = [](const AW_FLANK_SIDE_T &s) { return s.Layers.WALLTYP == 6 && s.M > 0 && !s.CHK_RW; };
    sides(kNoEquation, RemarkWarning, noEquation,
          [&](const AW_FLANK_SIDE_T &s) { return s.TYPE == 0 && noEquation(s); });

    if (wall.AW_M <= 0 && massive)
        w.Plain(RemarkError, LngKey("Error_AW_m=0"));
    // A room-side flank without area raises no error for its missing mass; the outer side has no
    // such exception.
    sides(
        kMassZero, RemarkError, [](const AW_FLANK_SIDE_T &s) { return s.M <= 0; },
        [](const AW_FLANK_SIDE_T &s) { return s.M <= 0 && s.TYPE == 0 && s.AREA > 0; });

    // Starts above 0 so that it never doubles the zero-mass error: a massive wall with mass 0 gets
    // the error, 30 this warning, and 50 neither.
    if (wall.AW_M > 0 && wall.AW_M < 50 && massive)
        w.Plain(RemarkWarning, LngKey("Warning_AW_m<50"));
    sides(
        kMassBelow50, RemarkWarning, [](const AW_FLANK_SIDE_T &s) { return s.M > 0 && s.M < 50; },
        [](const AW_FLANK_SIDE_T &s) { return s.M > 0 && s.M < 50 && s.AREA > 0; });
}

// Room volume, switched-off flanks, flank and element areas, the typed wall area.
void VolumeAndAreaLines(const TNumericData_AW &d, const TAWNames &names, TRemarkWriter &w)
{
    const AW_NUMDATA_TRENNBAUTEIL_T &wall = d.Wall;
    if (d.R_CHK_V)
        w.Add(RemarkInfo,
              w.Indent + w.GetLngText("INFO") + LabelColon(w.Ctx.LanguageIndex) + w.GetLngText("Volume_Room_SetUser"));
    for (int x = 0; x < 4; ++x)
        if (d.Flank[x].CHK)
            w.Plain(RemarkInfo, kDeactivated[x]);
    // The same 0.5 bound as in GeneralLines, so an outer flank that silences the mass-law lines
    // there is named here: 0.49 is an error, 0.5 is not.
    for (int x = 0; x < 4; ++x)
        if (d.Flank[x].F.AREA < 0.5L)
            w.Located(RemarkError, LngKey("ERROR"), LngKey("external_flank"), kSideDetail[x].F, LngKey("AW_area_AF"));

    if (IsBelowMarkers(wall.AW_R)) {
        auto covered = [&w](const char *separator, const std::string &name) {
            w.Add(RemarkError, w.Indent + w.GetLngText("ERROR") + separator + name + LabelColon(w.Ctx.LanguageIndex) +
                                   w.GetLngText("AW_ElementArea"));
        };
        // Sub-elements must leave some wall over: an area of 10 with 10 of sub-elements leaves 0
        // and is an error.
        if (wall.AW_AREA - wall.ElementArea <= 0)
            covered(": ", names.Wall);
        // Only active flanks in the facade situation are checked. The test x < 3 also keeps the
        // index inside the separator and name tables, which hold three entries each. With CHK_ID
        // set the line carries the wall's name, otherwise the flank's own.
        for (int x = 0; x < 4; ++x) {
            const AW_NUMDATA_FLANKE_T &fl = d.Flank[x];
            if (fl.CHK || d.AW_Sit_F[x] != AW_FacadeSituation)
                continue;
            // Flank 4 has no sub-elements of its own.
            if (x < 3 && fl.F.AREA - fl.ElementArea <= 0)
                covered(kAreaSeparator[x], fl.CHK_ID ? names.Wall : names.Flanks[x]);
            if (fl.CHK_RDd)
                w.Located(RemarkInfo, LngKey("INFO"), LngKey("Flank"), kSideDetail[x].F, LngKey("RDdw_SetUser"));
        }
    }

    if (wall.AW_CHK_AREA)
        w.Located(RemarkInfo, LngKey("INFO"), LngKey("External_element"), ", ", LngKey("Area_Ss_SetUser"));
}

// The external element's typed values, missing terms, linings and sub-elements.
void ElementLines(const TNumericData_AW &d, TRemarkWriter &w)
{
    // ShowResultsAW calls this only when the wall's R passes IsBelowMarkers; the same holds for
    // FlankLines and LiningAndResultLines.
    const AW_NUMDATA_TRENNBAUTEIL_T &wall = d.Wall;
    auto e = [&w](const char *key) { w.Located(RemarkInfo, LngKey("INFO"), LngKey("External_element"), ", ", key); };
    if (wall.AW_CHK_M)
        e(LngKey("m_SetUser"));
    if (wall.AW_CHK_R)
        e(LngKey("Rw_SetUser"));
    if (wall.AW_CHK_RDd)
        e(LngKey("RDdw_SetUser"));
    // A correction of exactly 0 is reported. Which field holds it depends on the wall type: AW_C
    // for type 0, AW_C_LW for type 1.
    if (d.RESULT_RwC == 1 && ((wall.AW_TYPE == 0 && wall.AW_C == 0) || (wall.AW_TYPE == 1 && wall.AW_C_LW == 0)))
        e(LngKey("C_SetUser"));
    // AW_Ctr and AW_CTR are two different fields, told apart only by case: the first belongs to
    // type 0, the second to type 1.
    if (d.RESULT_RwC == 2 && ((wall.AW_TYPE == 0 && wall.AW_Ctr == 0) || (wall.AW_TYPE == 1 && wall.AW_CTR == 0)))
        e(LngKey("Ctr_SetUser"));
    auto noF0 = [&w] {
        w.Located(RemarkWarning, LngKey("WARNING"), LngKey("External_element"), ": ", LngKey("Warning_fo"));
    };
    // The first lining is exempt from type 7 on, the types for which LiningAndResultLines can add
    // its VSS_rem3 note. The second lining has no such exemption.
    if (wall.AW_CHK_VS1 && wall.AW_VS1_F0 <= 0 && wall.AW_VS1_Typ < 7)
        noF0();
    if (wall.AW_CHK_VS2 && wall.AW_VS2_F0 <= 0)
        noF0();

    auto sub = [&w](const char *key, std::size_t position) {
        w.Add(RemarkWarning, w.Indent + w.GetLngText(key) + " " + std::to_string(position) +
                                 LabelColon(w.Ctx.LanguageIndex) + w.GetLngText("AW_WarningSubElements"));
    };
    const std::size_t areas = wall.AreaElements.size(), lines = wall.LineElements.size(),
                      points = wall.PointElements.size();
    // One missing value is enough, and an element gets a single line however many of its values
    // are 0. Positions are written from 1, so index 0 appears as element 1.
    for (std::size_t i = 0; i < areas; ++i) {
        const AW_NUMDATA_AREA_T &a = wall.AreaElements[i];
        if (a.H == 0 || a.L == 0 || a.Rw == 0)
            sub(LngKey("AW_WarningAreaElement"), i + 1);
    }
    for (std::size_t i = 0; i < lines; ++i) {
        const AW_NUMDATA_LINE_T &l = wall.LineElements[i];
        if (l.L == 0 || l.Llab == 0 || l.Dnelabw == 0)
            sub(LngKey("AW_WarningLineElement"), i + 1);
    }
    for (std::size_t i = 0; i < points; ++i)
        if (wall.PointElements[i].Dnew == 0)
            sub(LngKey("AW_WarningPointElement"), i + 1);
}

void FlankLines(const TNumericData_AW &d, TRemarkWriter &w)
{
    for (int x = 0; x < 4; ++x) {
        const AW_NUMDATA_FLANKE_T &fl = d.Flank[x];
        if (fl.CHK)
            continue;
        const char *tagF = kSideDetail[x].F, *tagf = kSideDetail[x].f;
        // KindWord derives the leading word from the kind, so the word and the way the line is
        // counted can't drift apart.
        auto line = [&](int kind, const char *location, const char *tag, const char *key) {
            w.Located(kind, KindWord(kind), location, tag, key);
        };
        const char *const flank = LngKey("Flank");
        if (fl.f.CHK_VS && fl.f.VS_F0 <= 0)
            line(RemarkWarning, flank, tagf, LngKey("Warning_fo"));
        if (fl.F.M == 0)
            line(RemarkInfo, flank, tagF, LngKey("NoFlankTransmission_F"));
        // In the facade situation a room-side mass of 0 is not remarked on.
        if (fl.f.M == 0 && d.AW_Sit_F[x] != AW_FacadeSituation)
            line(RemarkInfo, flank, tagf, LngKey("NoFlankTransmission_f"));
        struct TFlag {
            bool Set;
            const char *Tag, *Key;
        };
        // Built anew for each flank because it copies that flank's flags. The rows' order is the
        // order of the lines, and the tag decides whether a line names F or f; the K and R path
        // values use the F tag throughout, those of Df included.
        const TFlag typed[] = {
            {fl.F.CHK_AREA, tagF, LngKey("area_AF_SetUser")}, {fl.f.CHK_AREA, tagf, LngKey("area_Af_SetUser")},
            {fl.CHK_L, tagF, LngKey("lenght_lf_SetUser")},    {fl.F.CHK_M, tagF, LngKey("mF_SetUser")},
            {fl.f.CHK_M, tagf, LngKey("mf_SetUser")},         {fl.F.CHK_RW, tagF, LngKey("RFw_SetUser")},
            {fl.f.CHK_RW, tagf, LngKey("Rfw_SetUser")},       {fl.KFf.CHK, tagF, LngKey("K_Ff_SetUser")},
            {fl.RFf.CHK, tagF, LngKey("R_Ff_SetUser")},       {fl.KFd.CHK, tagF, LngKey("K_Fd_SetUser")},
            {fl.RFd.CHK, tagF, LngKey("R_Fd_SetUser")},       {fl.KDf.CHK, tagF, LngKey("K_Df_SetUser")},
            {fl.RDf.CHK, tagF, LngKey("R_Df_SetUser")},       {fl.R_RES.CHK, tagF, LngKey("R_SetUser")},
        };
        for (const TFlag &t : typed)
            if (t.Set)
                line(RemarkInfo, flank, t.Tag, t.Key);
        const char *const outer = LngKey("external_flank"), *const roomSide = LngKey("roomside_flank");
        // Ratings 1 and 2 ask for different corrections, so a side gets at most one of these
        // lines, and rating 0 gives none. Sides of another type than 0 are left out.
        if (d.RESULT_RwC == 1 && fl.F.TYPE == 0 && fl.F.C == 0)
            line(RemarkInfo, outer, tagF, LngKey("C_SetUser"));
        if (d.RESULT_RwC == 1 && fl.f.TYPE == 0 && fl.f.C == 0)
            line(RemarkInfo, roomSide, tagf, LngKey("C_SetUser"));
        if (d.RESULT_RwC == 2 && fl.F.TYPE == 0 && fl.F.Ctr == 0)
            line(RemarkInfo, outer, tagF, LngKey("Ctr_SetUser"));
        if (d.RESULT_RwC == 2 && fl.f.TYPE == 0 && fl.f.Ctr == 0)
            line(RemarkInfo, roomSide, tagf, LngKey("Ctr_SetUser"));
    }
}

// Outer linings, typed result areas and the result block.
void LiningAndResultLines(const TNumericData_AW &d, const TAWTexts &t, TRemarkWriter &w)
{
    const AW_NUMDATA_TRENNBAUTEIL_T &wall = d.Wall;
    // True for lining types 4, 5 and 6; types from 7 on are handled by rem3 instead.
    auto etics = [](int type) { return type > 3 && type < 7; };
    auto rem3 = [&w](const char *location, const char *detail) {
        // Put together by hand because Located takes its text from GetLngText, while this one
        // needs the version with line breaks.
        w.Add(RemarkInfo, w.Indent + w.GetLngText("INFO") + LabelColon(w.Ctx.LanguageIndex) + w.GetLngText(location) +
                              detail + w.GetLngTextLines("VSS_rem3"));
    };
    if (wall.AW_CHK_VS1 && etics(wall.AW_VS1_Typ)) {
        // Masses from 100 to 500, both ends included, give no warning: 80 gets the lower one, 520
        // the upper.
        if (wall.AW_M > 500)
            w.Plain(RemarkWarning, LngKey("AW_WDVS_WarningOutOfMassRange500"));
        if (wall.AW_M < 100)
            w.Plain(RemarkWarning, LngKey("AW_WDVS_WarningOutOfMassRange100"));
    }
    if (d.RESULT_RwC > 0 && wall.AW_CHK_VS1 && wall.AW_VS1_Typ > 6)
        rem3(LngKey("External_element"), ": ");
    for (int x = 0; x < 4; ++x) {
        const AW_NUMDATA_FLANKE_T &fl = d.Flank[x];
        if (!fl.F.CHK_VS || fl.CHK)
            continue;
        if (etics(fl.F.VS_Typ)) {
            if (fl.F.M > 500)
                w.Plain(RemarkWarning, kEtics[x].Above500);
            if (fl.F.M < 100)
                w.Plain(RemarkWarning, kEtics[x].Below100);
        }
        // A flank's note appears only when the wall has no first lining of its own, and each flank
        // that qualifies adds its own line.
        if (d.RESULT_RwC > 0 && !wall.AW_CHK_VS1 && fl.F.VS_Typ > 6)
            rem3(LngKey("external_flank"), kSideDetail[x].F);
    }

    if (d.CHK_SWF)
        w.Located(RemarkInfo, LngKey("INFO"), LngKey("Results"), " S(W+F): ", LngKey("SWF_SetUser"));
    if (d.CHK_SG)
        w.Located(RemarkInfo, LngKey("INFO"), LngKey("Results"), " SG: ", LngKey("SG_SetUser"));

    // Chart left the text empty, either for want of a main value or because the rating was outside
    // 0 to 2. The lines below are plain, so they don't change the counts in the summary.
    if (t.Airborne.empty())
        return;
    const std::string &in = w.Indent;
    const std::string ii = in + in;
    w.Add(RemarkPlain, "");
    w.Add(RemarkPlain, in + w.GetLngText("AW_Results") + LabelColon(w.Ctx.LanguageIndex) + std::string(w.FootnoteMark));
    w.Add(RemarkPlain, "");
    w.Add(RemarkPlain, ii + t.Airborne);
    w.Add(RemarkPlain, ii + t.AirborneDnTw);
    if (!t.AirborneSIA.empty())
        w.Add(RemarkPlain, ii + t.AirborneSIA);
    w.Add(RemarkPlain, "");
    w.Add(RemarkPlain, in + std::string(w.FootnoteMark) + " " + w.GetLngText("Rem_VHM_LS") + " = " +
                           PanelNumber(d.RESULT_VHM) + " dB");
    w.Add(RemarkPlain, ii + w.GetLngText("Rem_KAL") + " = " + PanelNumber(d.KAL) + " dB");
}

} // namespace

void ShowResultsAW(const TAWNames &names, TNumericData_AW &d, const TResultTarget &to)
{
    TResultPanelModel &panel = to.Panel;
    // Changes the caller's data: a value that is not a normal number is stored back as 0. The
    // steps after it depend on their order. MainResultMissing is cleared before Chart may raise
    // it, the panel is opened before Chart because opening hides the charts, and Chart runs before
    // the remark lines because the result block prints its texts.
    GuardResult(d.RwWallAllPaths);
    MainResultMissing = 0;
    OpenResultPanel(panel, names.Name, to.Ctx, d.RESULT_RwC, ResultErrorsAW);
    TAWTexts texts;
    Chart(d, panel, to.Ctx, texts);

    HideSummary(panel);
    TRemarkWriter w(to.Ctx, to.Lines);
    // Must follow OpenResultPanel, whose tag colours would otherwise wipe out the red of the
    // language warning.
    OpenRemarkList(panel, w, names.Name);
    GeneralLines(d, w);
    VolumeAndAreaLines(d, names, w);
    // Without a usable R the detailed groups are skipped. A single warning takes their place if R
    // was typed, and nothing if it was not.
    if (IsBelowMarkers(d.Wall.AW_R)) {
        ElementLines(d, w);
        FlankLines(d, w);
        LiningAndResultLines(d, texts, w);
    } else if (d.Wall.AW_CHK_R) {
        w.Located(RemarkWarning, LngKey("WARNING"), LngKey("External_element"), ": ", LngKey("Rw_AW_Warning"));
    }
    // Comes last because it needs the final counts; it also shows the summary again that
    // HideSummary hid.
    WriteSummary(panel, w, &ResultErrorsAW);
}

/*
 * Turns the numbers of a calculated room situation into maps from label, band, image and chart
 * names to what they should show; nothing is drawn here. A short-lived writer runs its steps in a
 * fixed order on one shared page: the user rows are emptied, then airborne sound, impact sound and
 * the transmission paths are written. Within a step the fixed texts and placeholders come first,
 * and the value methods overwrite them where a usable number exists, so a skipped method leaves a
 * complete page behind. Which bands print is decided apart from the writer, from the same numeric
 * data, so texts are also written for bands that stay hidden.
 */
#include "reports/RaumSituation/RSReportResults.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "calc/CalcConstants.h"
#include "calc/RaumSituation_Requirements.h"
#include "reports/Shared/ElementReportForm.h"

namespace {

// Placeholder for a value that is not there. The transmission paths use their own " = ---",
// because those labels carry the equals sign in their text.
constexpr const char *kMissing = "---";

std::string DB(long double v, int digits) { return ReportNumber(v, digits) + " dB"; }

// The page as it is written, step by step.
class TResultsWriter {
public:
    // D and N are references, so the data must outlive the writer. Missing and Judgeable are
    // worked out once here, and every step then decides by the same answer.
    TResultsWriter(const TData_Raum &data, int calcNorm)
        : D(data), N(data.NumData), CalcNorm(calcNorm), Missing(RSMainResultMissing(data.NumData)),
          Judgeable(RaumJudgeable(data.NumData))
    {}
    // The order matters: the reset must precede the evaluations that fill the user rows, and
    // Airborne assigns the height map that Impact adds to. The page is moved out at the end, so a
    // writer serves for one call.
    TRSResultsPage Write()
    {
        ResetUserRows();
        Airborne();
        Impact();
        Paths();
        return std::move(P);
    }

private:
    // Assigns, so the last text written for a label wins; the placeholders rely on this to be
    // replaced by values.
    void T(const std::string &label, const std::string &text) { P.Text[label] = text; }
    std::string Item(const char *key) const { return ItemText(D.DataItems, key); }
    // The verdict of a target against a value with its margin (airborne: the value
    // minus the margin reaches it; impact: the level plus the margin stays at or below
    // it); the text and the picture say the same. A value that is none gets no verdict.
    struct TVerdict {
        std::string Text;
        // Empty text and Leer together are the "no verdict" state that Judge returns as {}.
        TRaumPicture Picture = TRaumPicture::Leer;
    };
    // As in the editor, a situation it cannot judge gets no verdict at all.
    TVerdict Judge(bool valid, long double value, long double target, bool impact, TRaumPicture notMet) const
    {
        // `valid` speaks of the value before the margin, while `value` already includes the
        // margin; the callers do that arithmetic.
        if (!valid || !Judgeable)
            return {};
        // `impact` turns the direction of the comparison. Airborne 54 with margin 2 gives 52,
        // which misses a target of 53; impact 50 with margin 3 gives 53, which still meets a limit
        // of 53.
        const bool met = MeetsLimit(value, target, impact);
        // The caller chooses the picture for a missed target, so that the standard, the maker's
        // recommendation and the user's value can each show their own.
        return {GetLngText(met ? "fulfiled" : "notfulfiled"), met ? TRaumPicture::OK : notMet};
    }
    // Writes text and picture as a pair, also for an empty verdict, which then clears both.
    void Verdict(const std::string &text, const std::string &image, const TVerdict &v)
    {
        T(text, v.Text);
        P.Picture[image] = v.Picture;
    }
    // The building type's caption and the element type's text of the evaluation.
    std::string BuildingTypeText() const { return GetLngText("rb_Txt_BldType" + std::to_string(N.DINBuildingType)); }
    // DINElementType is an index into a list that itself depends on the room situation and the
    // building type, so the same number can mean different elements. An index outside the list
    // gives an empty text.
    std::string ElementTypeText() const
    {
        const std::vector<const char *> keys = ElementListKeys(N.ROOMSIT, N.DINBuildingType);
        const int i = N.DINElementType;
        return i >= 0 && size_t(i) < keys.size() ? GetLngText(keys[size_t(i)]) : std::string();
    }

    // The user rows' texts and pictures are written on every fill, also when the row
    // is not filled: no earlier element's row can print.
    void ResetUserRows()
    {
        for (const char *label : {"lb3_Empf_LS_User", "lb3_Rw_User", "lb3_rec_User", "lb3_Empf_DnTw_User",
                                  "lb3_DnTw_User", "lb3_recDnTw_User", "lb3_Empf_TS_User", "lb3_Lnw_User",
                                  "lb3_recLnw_User", "lb3_Empf_LnTw_User", "lb3_LnTw_User", "lb3_recLnTw_User"})
            T(label, "");
        // The pictures of the standard and of the maker are emptied here too: the evaluations
        // leave them untouched when there is no requirement or recommendation, or do not run at
        // all.
        for (const char *image : {"Img_User_LS", "Img_User_DnTw", "Img_User_TS", "Img_User_LnTw", "Img_DIN_LS",
                                  "Img_Maker_LS", "Img_DIN_TS", "Img_Maker_TS"})
            P.Picture[image] = TRaumPicture::Leer;
    }

    void Airborne();
    void AirborneFixedTexts();
    void AirborneSymbols();
    void AirborneValues();
    void AirborneEvaluation(long double v);
    void Impact();
    void ImpactFixedTexts();
    void ImpactValues();
    void ImpactEvaluation();
    void Paths();

    const TData_Raum &D;
    const TNumericData_Raum &N;
    const int CalcNorm;
    const bool Missing;
    const bool Judgeable;
    TRSResultsPage P;
};

// --- airborne sound ----------------------------------------------------------------

void TResultsWriter::Airborne()
{
    // These conditions repeat those under which AirborneEvaluation is called and gets as far as
    // the user row. Change them together, or the band gets room for an empty row or none for a
    // filled one.
    const bool building = N.DINBuildingType > 0, ownRw = N.CHK_RW_USER && IsAvailableLevel(N.RW_USER);
    // A user row takes its room only when it is filled.
    const bool filled = building && !Missing;
    // This assignment replaces the whole map, so it has to happen before Impact inserts the TSD
    // bands.
    P.Height = {{"LSD_Sub0", 91}, {"LSD_Sub1", 107}, {"LSD_Sub2", 49}, {"LSD_Sub3", 88}, {"LSD_Sub4", 60}};
    // The user row takes 49 pixels: 107 + 49 = 156 in LSD_Sub1 when the user's value is compared
    // with R'w or Dn,w, and 49 + 49 = 98 in LSD_Sub2 when it is compared with DnT,w.
    if (filled && ownRw && N.RW_DNTW == 0)
        P.Height["LSD_Sub1"] = 156;
    if (filled && ownRw && N.RW_DNTW == 1)
        P.Height["LSD_Sub2"] = 98;
    AirborneFixedTexts();
    AirborneSymbols();
    for (const char *l : {"lb3_FootNote1", "lb3_FootNote2", "lb3_FootNote3"})
        T(l, "");
    // With the main result missing, the placeholders and empty footnotes written above are what
    // the page shows.
    if (!Missing)
        AirborneValues();
}

void TResultsWriter::AirborneFixedTexts()
{
    T("lb3_Text_Z1a", GetLngText("Rep_Airborne_Sound"));
    T("lb3_Text_Z2a", GetLngText("Rep_DnTw"));
    T("lb3_Text_Z2b", GetLngText("Rep_no_VHM"));
    T("lb3_Text_Z4b", GetLngText("Rep_no_VHM"));
    T("lb3_Text_Z2c", GetLngText("Rep_with_VHM"));
    T("lb3_Text_Z4c", GetLngText("Rep_with_VHM"));
    // Value labels start as "---"; AirborneValues and AirborneEvaluation replace those for which
    // they have a number.
    for (const char *l : {"lb3_DnTw_oVHM", "lb3_DnTw_mVHM", "lb3_Rw_oVHM", "lb3_Rw_mVHM", "lb_Ditot", "lb_Did",
                          "lb3_erfRw", "lb3_Rw_Maker"})
        T(l, kMissing);
    T("lb3_Text_Z3a", GetLngText("Rep_SIA"));
    T("lb3_Text_Z3c", GetLngText("Rep_SIA_Did"));
    T("lb3_Text_Z5a", GetLngText("Rep_DIN_LS"));
    // Notes and verdict texts that depend on the element start empty instead, as a "---" would
    // read like a missing value.
    for (const char *l : {"lb3_Text_Z3b", "lb3_Text_Z5b", "lb3_Text_Z5c", "lb3_Text_Z5d", "lb3_Text_Z6b"})
        T(l, "");
    T("lb3_recRw_5", GetLngText("Abb_Recommendation") + " D");
    T("lb3_recRw_6", GetLngText("Abb_Recommendation") + " D");
    T("lb3_Empf_LS_Maker", GetLngText("Res_Evaluation_Maker"));
}

void TResultsWriter::AirborneSymbols()
{
    // R'w, or Dn,w of a small separating element (never under SIA 181).
    const bool small = JudgedByDnw(N.SE.AREA, CalcNorm);
    // The asterisk points to lb3_FootNote_Dnw, which gets its text under the same condition below.
    T("lb3_Text_Z4a", small ? GetLngText("Rep_Dnw") + " *)" : GetLngText("Rep_Rw"));
    for (const char *n : {"1", "2", "3", "4", "5"}) {
        T(std::string("lb3_Rw_") + n + "a", small ? "D" : "R'");
        T(std::string("lb3_Rw_") + n + "b", small ? "n,w" : "w");
    }
    T("lb3_FootNote_Dnw", small ? "*) " + GetLngText("Warning_SEarea") : " ");
    // With the Dn,w note present the other two footnotes move down, from 2 to 31 and from 20 to
    // 45.
    P.Top["lb3_FootNote1"] = small ? 31 : 2;
    P.Top["lb3_FootNote2"] = small ? 45 : 20;
    // The symbols of the requirement, the maker's and the user's recommendation, as the
    // editor's evaluation page names them.
    const std::string quantity = small ? " D" : " R'", index = small ? "n,w" : "w";
    const bool userDnTw = N.RW_DNTW == 1;
    // A user value for DnT,w is labelled " D" with "nT,w" whatever the size of the element;
    // otherwise its symbol follows the requirement's, " D" with "n,w" for a small element and "
    // R'" with "w" for the others.
    const std::string userQuantity = userDnTw || small ? " D" : " R'";
    const std::string userIndex = userDnTw ? "nT,w" : index;
    // Each symbol is split over two labels: "a" holds the caption and the quantity, "b" the index.
    for (const char *k : {"1", "2"}) {
        T(std::string("lb3_erfRw_") + k + "a", GetLngText("Abb_Requirement") + quantity);
        T(std::string("lb3_erfRw_") + k + "b", index);
        T(std::string("lb3_recRwMaker_") + k + "a", GetLngText("Abb_Recommendation") + quantity);
        T(std::string("lb3_recRwMaker_") + k + "b", index);
        T(std::string("lb3_recRwUser_") + k + "a", GetLngText("Abb_Recommendation") + userQuantity);
        T(std::string("lb3_recRwUser_") + k + "b", userIndex);
    }
    // The spectrum term and the margin symbols behind it.
    static const struct {
        // One row per RESULT_RwC. The longer the suffix, the further right the margin symbol
        // stands: lb_uprog_a1 is at 523 without a term, 550 behind "+ C" and 555 behind "+ Ctr".
        const char *Suffix;
        int A1, A2, D1, D2;
    } kTerms[] = {{"", 523, 539, 528, 544}, {"+ C", 550, 567, 558, 574}, {"+ Ctr", 555, 572, 558, 574}};
    const int rwc = N.RESULT_RwC;
    // A choice outside 0 to 2 gets no suffix and the places of row 0, which keeps the index inside
    // the table.
    const bool chosen = rwc >= 0 && rwc <= 2;
    for (const char *l : {"lb3_CCtr1", "lb3_CCtr2", "lb3_CCtr3", "lb3_CCtr4"})
        T(l, chosen ? kTerms[rwc].Suffix : "");
    const auto &term = kTerms[chosen ? rwc : 0];
    P.Left["lb_uprog_a1"] = term.A1, P.Left["lb_uprog_a2"] = term.A2;
    P.Left["lb_uprog_d1"] = term.D1, P.Left["lb_uprog_d2"] = term.D2;
    // The margin: u-prog, under SIA 181 Kp.
    const bool sia = CalcNorm == 2;
    P.Bold["lb3_Rw_mVHM"] = !sia;
    // The margin symbol also consists of two labels, "- u" and the index "prog". "- Kp" fits into
    // the first, so the second is emptied under SIA 181.
    for (const char *l : {"lb_uprog_a1", "lb_uprog_b1", "lb_uprog_c1", "lb_uprog_d1"})
        T(l, sia ? "- Kp" : "- u");
    for (const char *l : {"lb_uprog_a2", "lb_uprog_b2", "lb_uprog_c2", "lb_uprog_d2"})
        T(l, sia ? "" : "prog");
}

void TResultsWriter::AirborneValues()
{
    // The margin is subtracted from airborne values and added to impact levels, so in both cases
    // it makes the result less favourable.
    const long double m = N.RESULT_VHM;
    // DnT,w into the smaller room, or the other way when the user asks for it.
    const bool intoRoom2 = N.R1.VOLUME >= N.R2.VOLUME;
    const std::string r1 = GetLngText("Room 1") + " (" + Item("R1_NAME") + ")",
                      r2 = GetLngText("Room 2") + " (" + Item("R2_NAME") + ")";
    // x is the level into the smaller room, y the opposite direction. With volumes of 60 and 40, x
    // is DnTw1to2; equal volumes also count as 1 to 2.
    const long double x = intoRoom2 ? N.DnTw1to2 : N.DnTw2to1, y = intoRoom2 ? N.DnTw2to1 : N.DnTw1to2;
    const std::string t1 = "2) " + (intoRoom2 ? r1 + " -> " + r2 : r2 + " -> " + r1);
    const std::string t2 =
        "2) " + (intoRoom2 ? r2 + " -> " + r1 : r1 + " -> " + r2) + LabelColon() + GetLngText("Rep_FootNote2");
    // Everything depends on x: if it is not available, neither direction is shown, the
    // placeholders stay and the footnote remains empty.
    if (IsAvailableLevel(x)) {
        // The user's wish for the other direction is followed when y is available; otherwise x is
        // shown, and the footnote names the direction actually printed.
        const bool other = N.CHK_REP_DNTW && IsAvailableLevel(y);
        const long double shown = other ? y : x;
        T("lb3_DnTw_oVHM", DB(shown, 1));
        T("lb3_DnTw_mVHM", DB(shown - m, 1));
        T("lb3_FootNote2", other ? t2 : t1);
    }
    // The same condition, apart from the report tick, lets the band LSD_Sub3 print in
    // RSBandsPrinted; keep the two in step.
    if (CalcNorm == 2 && N.RESULT_RwC == 1) {
        T("lb_Ditot", DB(N.SiaDiTot, 1));
        T("lb_Did", DB(N.SiaDid, 1));
        T("lb3_Text_Z3b", "(" + GetLngText("Rep_SIA_Cv") + " Cv = " + ReportNumber(N.SiaCv, 1) + " dB)");
    }
    // The same v is handed to AirborneEvaluation, so the verdict is about the quantity that is
    // printed.
    const long double v = JudgedByDnw(N.SE.AREA, CalcNorm) ? N.Dnw : N.RwPrime;
    // A Dn,w that was not computed prints as none, like every value out of range.
    if (IsAvailableLevel(v)) {
        T("lb3_Rw_oVHM", DB(v, 1));
        T("lb3_Rw_mVHM", DB(v - m, 1));
    }
    // Runs even when v is not available: the requirement is then still printed, and Judge leaves
    // the verdict empty.
    if (N.DINBuildingType > 0)
        AirborneEvaluation(v);
    T("lb3_FootNote1", GetLngText("Rep_FootNote1") + " " + ReportNumber(m, 1) + " dB)");
}

void TResultsWriter::AirborneEvaluation(long double v)
{
    // The availability checks below look at v and not at `shown`, because a marker for "no value"
    // is no longer recognisable once the margin has been subtracted.
    const long double m = N.RESULT_VHM, shown = v - m;
    T("lb3_Text_Z5b", BuildingTypeText());
    T("lb3_Text_Z5c", ElementTypeText());
    // Without a requirement lb3_erfRw keeps its "---" and the picture stays as ResetUserRows left
    // it.
    if (IsNoRequirement(N.RequiredRw)) {
        T("lb3_Text_Z5d", GetLngText("noRequirement"));
    } else {
        T("lb3_erfRw", DB(N.RequiredRw, 0));
        Verdict("lb3_Text_Z5d", "Img_DIN_LS",
                Judge(IsAvailableLevel(v), shown, N.RequiredRw, false, TRaumPicture::NoOK));
    }
    // The recommendation has its own threshold for "none" here, whereas impact sound uses
    // IsNoRequirement for both.
    if (N.RecommendedRw > NoRecommendationAbove) {
        T("lb3_Text_Z6b", GetLngText("noRecommendation"));
    } else {
        T("lb3_Rw_Maker", DB(N.RecommendedRw, 0));
        Verdict("lb3_Text_Z6b", "Img_Maker_LS",
                Judge(IsAvailableLevel(v), shown, N.RecommendedRw, false, TRaumPicture::MakerNoOK));
    }
    T("lb3_Rw_User", " ");
    T("lb3_Empf_DnTw_User", " ");
    // Leaves the remaining user labels as ResetUserRows emptied them.
    if (!(N.CHK_RW_USER && IsAvailableLevel(N.RW_USER)))
        return;
    const std::string description = Item("EVAL_USER_LS");
    // RW_DNTW selects what the user's value is compared with: 0 the printed R'w or Dn,w, 1 the
    // reported DnT,w. Another value fills neither row.
    if (N.RW_DNTW == 0) {
        T("lb3_Empf_LS_User", description);
        T("lb3_Rw_User", DB(N.RW_USER, 0));
        Verdict("lb3_rec_User", "Img_User_LS",
                Judge(IsAvailableLevel(v), shown, N.RW_USER, false, TRaumPicture::UserNoOK));
    } else if (N.RW_DNTW == 1) {
        // Taken from its own field of the calculated data, not from the direction that
        // AirborneValues picked.
        const long double dntw = N.DnTwReported;
        T("lb3_Empf_DnTw_User", description);
        T("lb3_DnTw_User", DB(N.RW_USER, 0));
        Verdict("lb3_recDnTw_User", "Img_User_DnTw",
                Judge(IsAvailableLevel(dntw), dntw - m, N.RW_USER, false, TRaumPicture::UserNoOK));
    }
}

// --- impact sound --------------------------------------------------------------------

void TResultsWriter::Impact()
{
    const bool building = N.DINBuildingType > 0, ownLnw = N.CHK_LNW_USER && IsAvailableLevel(N.LNW_USER);
    // The same test as in RSBandsPrinted, so that values are filled in when the TSD bands print.
    const bool impact = N.LnwPrime > 0 && N.CHK_REP_LNW;
    // A user row takes its room only when the evaluation fills it.
    const bool filled = impact && !Missing && IsAvailableLevel(N.LnwPrime) && building && N.RESULT_LnwCI == 0;
    // insert adds to the heights that Airborne assigned and would not overwrite an existing key.
    P.Height.insert({{"TSD_Sub0", 132}, {"TSD_Sub1", 107}, {"TSD_Sub2", 49}, {"TSD_Sub3", 88}, {"TSD_Sub4", 20}});
    // Same arithmetic as for airborne sound: the user row adds 49 pixels, to TSD_Sub1 for L'n,w or
    // to TSD_Sub2 for L'nT,w.
    if (filled && ownLnw && N.LNW_DNTW == 0)
        P.Height["TSD_Sub1"] = 156;
    if (filled && ownLnw && N.LNW_DNTW == 1)
        P.Height["TSD_Sub2"] = 98;
    // Without impact results the bands do not print; their texts are written all the same.
    T("lb3_Text_Z7a", GetLngText("Rep_Impact_Sound"));
    const bool sia = CalcNorm == 2;
    P.Bold["lb3_Lnw_VHM"] = !sia;
    // Plus, where airborne sound has a minus: a higher impact level is the worse one.
    for (const char *l : {"lb_TS_uprog_a1", "lb_TS_uprog_b1", "lb_TS_uprog_c1", "lb_TS_uprog_d1"})
        T(l, sia ? "+ Kp" : "+ u");
    for (const char *l : {"lb_TS_uprog_a2", "lb_TS_uprog_b2", "lb_TS_uprog_c2", "lb_TS_uprog_d2"})
        T(l, sia ? "" : "prog");
    // Has to run before ImpactValues, which overwrites several of these captions and placeholders.
    ImpactFixedTexts();
    const int ci = N.RESULT_LnwCI;
    for (const char *l : {"lb3_CI1", "lb3_CI2", "lb3_CI3", "lb3_CI4"})
        T(l, ci == 1 ? "+ CI" : "");
    const bool withCI = ci == 1;
    // "+ CI" needs room in front of the margin symbol, so lb_TS_uprog_a1 moves from 528 to 559
    // when it is shown.
    P.Left["lb_TS_uprog_a1"] = withCI ? 559 : 528, P.Left["lb_TS_uprog_a2"] = withCI ? 580 : 546;
    P.Left["lb_TS_uprog_d1"] = withCI ? 557 : 530, P.Left["lb_TS_uprog_d2"] = withCI ? 575 : 548;
    if (impact && !Missing && IsAvailableLevel(N.LnwPrime))
        ImpactValues();
}

void TResultsWriter::ImpactFixedTexts()
{
    T("lb3_Text_Z8a", GetLngText("Rep_LnTw"));
    T("lb3_Text_Z8b", GetLngText("Rep_no_VHM_TS"));
    T("lb3_Text_Z10b", GetLngText("Rep_no_VHM_TS"));
    T("lb3_Text_Z8c", GetLngText("Rep_with_VHM_TS"));
    T("lb3_Text_Z10c", GetLngText("Rep_with_VHM_TS"));
    for (const char *l :
         {"lb3_LnTw", "lb3_LnTw_VHM", "lb_Ltot", "lb_Ld", "lb3_Lnw", "lb3_Lnw_VHM", "lb3_erfLnw", "lb3_Lnw_Maker"})
        T(l, kMissing);
    T("lb3_Text_Z9a", GetLngText("Rep_SIA"));
    T("lb3_Text_Z9c", GetLngText("Rep_SIA_Ld"));
    T("lb3_Text_Z10a", GetLngText("Rep_lbLnw"));
    T("lb3_Text_Z11a", GetLngText("Rep_DIN_LS"));
    T("lb3_erfLnw_1", GetLngText("Abb_Permissible") + "L'");
    T("lb3_erfLnw_2", GetLngText("Abb_Permissible") + "L'");
    for (const char *l :
         {"lb3_recLnw_1", "lb3_recLnw_2", "lb3_recLnw_3", "lb3_recLnw_4", "lb3_recLnw_5", "lb3_recLnw_6"})
        T(l, GetLngText("Abb_Recommendation") + "L'");
    T("lb3_Empf_TS_Maker", GetLngText("Res_Evaluation_Maker"));
    for (const char *l : {"lb3_Text_Z9b", "lb3_Text_Z10d", "lb3_Text_Z10e", "lb3_Text_Z11b", "lb3_Text_Z11c",
                          "lb3_Text_Z11d", "lb3_Text_Z12b", "lb3_FootNote3", "lb3_DLw1", "lb3_DLw2", "lb3_CIDa",
                          "lb3_CIDb", "lb3_CIDc", "lb3a_DLw", "lb3a_K", "lb3_Lnweq_CI"})
        T(l, "");
    // Blank until ImpactValues decides that the correction is K_T and writes the index "T".
    T("lb_indexT", " ");
}

void TResultsWriter::ImpactValues()
{
    // u is added to both levels: an L'n,w of 48 with a margin of 3 appears as 51 in lb3_Lnw_VHM.
    const long double u = N.RESULT_VHM_TS, lnw = N.LnwPrime;
    T("lb3_LnTw", DB(N.LnTwPrime, 1));
    T("lb3_LnTw_VHM", DB(N.LnTwPrime + u, 1));
    if (CalcNorm == 2 && N.RESULT_LnwCI == 1) {
        T("lb_Ltot", DB(N.SiaLTot, 1));
        T("lb_Ld", DB(N.SiaLd, 1));
        T("lb3_Text_Z9b", "(" + GetLngText("Rep_SIA_Cv") + " Cv = " + ReportNumber(N.SiaCv, 1) + " dB)");
    }
    T("lb3_Lnw", DB(lnw, 1));
    T("lb3_Lnw_VHM", DB(lnw + u, 1));
    const int ci = N.RESULT_LnwCI;
    // For another choice the ΔLw labels keep the empty texts from ImpactFixedTexts.
    if (ci == 0 || ci == 1) {
        // The "D" of the Symbol font prints as the delta: ΔLw, with ΔLw's CI,Δ in parentheses.
        T("lb3_DLw1", "D");
        T("lb3_DLw2", "Lw");
        // The gap inside the parentheses is filled by two further labels, the "I" and the "D" that
        // prints as a delta.
        T("lb3_CIDa", ci == 1 ? "(C   )" : "");
        T("lb3_CIDb", ci == 1 ? "I" : "");
        T("lb3_CIDc", ci == 1 ? "D" : "");
        T("lb3a_DLw",
          ci == 1 ? ReportNumber(N.SE.DLW, 1) + " (" + ReportNumber(N.ImpactCIDelta, 1) + ") dB" : DB(N.SE.DLW, 1));
        T("lb3_Text_Z10d", GetLngText("Rep_DLw"));
        // The CI of the bare floor that went into L'n,w + CI.
        if (ci == 1)
            T("lb3_Lnweq_CI",
              "Ln,w,eq (CI) = " + ReportNumber(N.SE.Lnweq, 1) + " (" + ReportNumber(N.ImpactCI0, 1) + ") dB");
    }
    T("lb3_Text_Z10e", GetLngText("chk_K_TSS"));
    // The correction K is printed for the method without CALC_Lnw12354. With it, the two headings
    // written by ImpactFixedTexts are replaced and K shows "---".
    if (!N.CALC_Lnw12354) {
        T("lb3a_K", DB(N.SE.K, 1));
    } else {
        T("lb3_Text_Z8a", GetLngText("Rep_LnTw_DIN12354-2"));
        T("lb3_Text_Z10a", GetLngText("Rep_lbLnw_DIN12354"));
        T("lb3a_K", kMissing);
    }
    // K_T beside each other and in the special situations.
    if (N.ROOMSIT == 0 || N.SPECIAL_RS >= 0)
        T("lb_indexT", "T");
    // The evaluation is made without the CI term, in line with the condition for TSD_Sub1 in
    // RSBandsPrinted.
    if (N.DINBuildingType > 0 && ci == 0)
        ImpactEvaluation();
    T("lb3_FootNote3", GetLngText("Rep_FootNote3") + " " + ReportNumber(u, 1) + " dB)");
}

void TResultsWriter::ImpactEvaluation()
{
    // The verdicts on `shown` pass `true` for valid, since Impact calls ImpactValues, and through
    // it this method, after checking that LnwPrime is available.
    const long double u = N.RESULT_VHM_TS, shown = N.LnwPrime + u;
    T("lb3_Text_Z11b", BuildingTypeText());
    T("lb3_Text_Z11c", ElementTypeText());
    if (IsNoRequirement(N.PermissibleLnw)) {
        T("lb3_Text_Z11d", GetLngText("noRequirement"));
    } else {
        T("lb3_erfLnw", DB(N.PermissibleLnw, 0));
        Verdict("lb3_Text_Z11d", "Img_DIN_TS", Judge(true, shown, N.PermissibleLnw, true, TRaumPicture::NoOK));
    }
    if (IsNoRequirement(N.RecommendedLnw)) {
        T("lb3_Text_Z12b", GetLngText("noRecommendation"));
    } else {
        T("lb3_Lnw_Maker", DB(N.RecommendedLnw, 0));
        Verdict("lb3_Text_Z12b", "Img_Maker_TS", Judge(true, shown, N.RecommendedLnw, true, TRaumPicture::MakerNoOK));
    }
    T("lb3_Lnw_User", " ");
    T("lb3_LnTw_User", " ");
    if (!(N.CHK_LNW_USER && IsAvailableLevel(N.LNW_USER)))
        return;
    const std::string description = Item("EVAL_USER_TS");
    // LNW_DNTW works like RW_DNTW: 0 compares the user's value with L'n,w, 1 with L'nT,w, and
    // another value fills no row.
    if (N.LNW_DNTW == 0) {
        T("lb3_Empf_TS_User", description);
        T("lb3_Lnw_User", DB(N.LNW_USER, 0));
        Verdict("lb3_recLnw_User", "Img_User_TS", Judge(true, shown, N.LNW_USER, true, TRaumPicture::UserNoOK));
    } else if (N.LNW_DNTW == 1) {
        T("lb3_Empf_LnTw_User", description);
        T("lb3_LnTw_User", DB(N.LNW_USER, 0));
        // LnTwPrime needs its own check here, as the callers tested LnwPrime alone.
        Verdict("lb3_recLnTw_User", "Img_User_LnTw",
                Judge(IsAvailableLevel(N.LnTwPrime), N.LnTwPrime + u, N.LNW_USER, true, TRaumPicture::UserNoOK));
    }
}

// --- transmission paths ----------------------------------------------------------------

void TResultsWriter::Paths()
{
    static const char *const kSuffix[] = {"", "+ C", "+ Ctr"};
    const int rwc = N.RESULT_RwC;
    // An unknown rating choice gives an empty suffix, and the path lines then begin directly with
    // " = ".
    const std::string suffix = rwc >= 0 && rwc <= 2 ? kSuffix[rwc] : "";
    auto path = [&](long double v) { return suffix + " = " + ReportNumber(v, 1) + " dB"; };
    const std::string missing = " = ---";
    // Each path starts as missing; the code below replaces a label when it has a value to print.
    for (const char *l : {"lb3_Rw", "lb3_DRDdw", "lb3_SE_Dd", "lb3_F1_Fd", "lb3_F2_Fd", "lb3_F3_Fd", "lb3_F4_Fd",
                          "lb3_R1w", "lb3_F1_Ff", "lb3_F1_Df", "lb3_R2w", "lb3_F2_Ff", "lb3_F2_Df", "lb3_R3w",
                          "lb3_F3_Ff", "lb3_F3_Df", "lb3_R4w", "lb3_F4_Ff", "lb3_F4_Df"})
        T(l, missing);
    T("lb3_Text7a", GetLngText("Rep_AW_individual_results"));
    T("lb3_NameSE", Item("SE_NAME"));
    T("lb3_Text8a", GetLngText("RepFlanks"));
    T("lb3_Text8b", GetLngText("Rep_RF"));
    // Indexing alone creates an empty series. Thus the page names each series even without
    // results, and no bars of an earlier element are left standing.
    for (int s = 0; s < 5; ++s)
        P.Bar["QRChart_SE/" + std::to_string(s)];
    // A bar is drawn for a path below 999.9; one of 999 and more prints as none.
    auto bar = [](long double v, double y, const char *label) {
        // A path without a value still gets a bar of length 0, so that its label is not lost.
        return v < NotAvailable ? TRSBar{double(v), y, label} : TRSBar{0, 4.35, label};
    };
    if (!Missing) {
        T("lb3_Rw", path(N.Rdw));
        // An improvement of 0 or less is not printed as a number; the label keeps " = ---".
        if (N.SE.dRDd > 0)
            T("lb3_DRDdw", path(N.SE.dRDd));
        T("lb3_SE_Dd", path(N.SE.RDd));
        // The series number sets the place on the axis: series 4 lies at 1.37 * 4 + 0.24 = 5.72.
        P.Bar["QRChart_SE/4"] = {bar(N.SE.RDd, 1.37 * 4 + 0.24, "R-Dd,w")};
        static const char *const kFd[] = {"R-Fd,1", "R-Fd,2", "R-Fd,3", "R-Fd,4"};
        for (int n = 0; n < 4; ++n) {
            const long double fd = N.Flank[size_t(n)].RFd;
            if (!IsMissing(fd))
                T("lb3_F" + std::to_string(n + 1) + "_Fd", path(fd));
            // The flanks run backwards through the series: flank 1 is series 3 at 4.35, flank 4 is
            // series 0 at 0.24.
            P.Bar["QRChart_SE/" + std::to_string(3 - n)] = {bar(fd, 1.37 * (3 - n) + 0.24, kFd[n])};
        }
    }
    for (int n = 1; n <= 4; ++n) {
        const FLANKE_T &f = N.Flank[size_t(n - 1)];
        const std::string d = std::to_string(n), chart = "QRChart_F" + d;
        T("lb3_NameF" + d + "R1", GetLngText("F" + d) + LabelColon() + ItemText(D.DataItems, "F" + d + "_NAME"));
        // Creates both series empty, before the jump to the next flank when results are missing.
        P.Bar[chart + "/0"], P.Bar[chart + "/1"];
        // The flank's name is already written at this point, so it shows even without results.
        if (Missing)
            continue;
        const std::pair<std::string, long double> values[] = {
            {"lb3_R" + d + "w", f.R_RES}, {"lb3_F" + d + "_Ff", f.RFf}, {"lb3_F" + d + "_Df", f.RDf}};
        for (const auto &[label, v] : values)
            if (!IsMissing(v))
                T(label, path(v));
        auto flankBar = [](long double v, double y, const char *label) {
            return v < NotAvailable ? TRSBar{double(v), y, label} : TRSBar{0, 4, label};
        };
        P.Bar[chart + "/1"] = {flankBar(f.RFf, 2, "R-Ff")};
        P.Bar[chart + "/0"] = {flankBar(f.RDf, 1, "R-Df")};
    }
    // The figure of the transmission paths.
    const bool sideBySide = N.ROOMSIT == 0;
    // One of the two figures is visible and the other hidden; every ROOMSIT other than 0 gets the
    // vertical one.
    P.Visible["img_horRoom"] = sideBySide;
    P.Visible["img_vertRoom"] = !sideBySide;
    // k = 1 to 4 gives the labels lb3_Text9a to lb3_Text9d.
    for (int k = 1; k <= 4; ++k)
        T(std::string("lb3_Text9") + char('a' + k - 1), GetLngText("Rep_lbPath" + std::to_string(k)));
    T("lb_grafic_room1", GetLngText("Room 1"));
    T("lb_grafic_room2", GetLngText("Room 2"));
    // Side by side, the room captions stand at the same height, 218 and 372 from the left, the
    // second right-aligned. Otherwise both stand at 370, one at 9 and the other at 95 from the
    // top.
    P.Left["lb_grafic_room1"] = sideBySide ? 218 : 370, P.Top["lb_grafic_room1"] = 9;
    P.Left["lb_grafic_room2"] = sideBySide ? 372 : 370, P.Top["lb_grafic_room2"] = sideBySide ? 9 : 95;
    P.RightAligned["lb_grafic_room2"] = sideBySide;
}

} // namespace

// R'w decides here even when the page prints Dn,w for a small separating element.
bool RSMainResultMissing(const TNumericData_Raum &n) { return !IsBelowMarkers(n.RwPrime); }

TRSResultsPage RSResultsPage(const TData_Raum &data, int calcNorm) { return TResultsWriter(data, calcNorm).Write(); }

std::map<std::string, bool> RSBandsPrinted(const TNumericData_Raum &n, int calcNorm)
{
    // The detail bands depend on the airborne tick as well: CHK_REP_Detail alone prints nothing.
    const bool airborne = n.CHK_REP_Rw, detail = airborne && n.CHK_REP_Detail;
    const bool impact = n.LnwPrime > 0 && n.CHK_REP_LNW;
    const bool sia = calcNorm == 2;
    std::map<std::string, bool> b;
    b["LSD_Sub0"] = airborne;
    b["LSD_Sub1"] = airborne && n.DINBuildingType != 0;
    b["LSD_Sub2"] = airborne;
    b["LSD_Sub3"] = airborne && sia && n.RESULT_RwC == 1;
    b["LSD_Sub4"] = airborne;
    b["TSD_Sub0"] = impact;
    // The evaluation of impact sound: floors of massive construction only, in the
    // single-number method, without CI; and not without an impact result.
    b["TSD_Sub1"] =
        impact && n.ROOMSIT == 1 && n.SE.TYPE == 0 && n.DINBuildingType > 0 && n.RESULT_LnwCI == 0 && !n.CALC_Lnw12354;
    b["TSD_Sub2"] = impact;
    b["TSD_Sub3"] = impact && sia && n.RESULT_LnwCI == 1;
    b["TSD_Sub4"] = impact;
    b["QRSubDetail_SW"] = detail;
    for (int i = 0; i < 4; ++i) {
        const std::string d = std::to_string(i + 1);
        // A flank with CHK set is left out. Its data band does not depend on the report ticks,
        // while its detail band also needs `detail`.
        b["QRBand_F" + d] = !n.Flank[size_t(i)].CHK;
        b["QRSubDetail_F" + d] = detail && !n.Flank[size_t(i)].CHK;
    }
    // Entered as false rather than omitted, so that the map gives an answer for this band too.
    b["QRSubDetail_Wege"] = false;
    return b;
}

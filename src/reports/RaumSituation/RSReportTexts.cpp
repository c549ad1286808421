/*
 * Builds the words and sketch data with which the report describes the constructions of a room
 * situation: the remarks on values the user set, the description of the separating element and of
 * each flank side, their cross sections and the junctions. The functions keep no state; they read
 * the calculated data and the global CalcNorm, and return text or append lines in the order in
 * which they are to print. Flanks are numbered from 1 to 4 and sides are 0 for room 1 and 1 for
 * room 2. Small helpers word the rating, path and lining lines, so that the remarks and the
 * descriptions follow the same rating choice.
 */
#include "reports/RaumSituation/RSReportTexts.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"
#include "calc/RaumSituation_Calc.h"
#include "platform/base/Numbers.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "reports/Shared/ConstructionLines.h"
#include "reports/Shared/ElementReportForm.h"
#include "reports/Shared/ReportFrame.h"

namespace {

std::string N(long double v, int digits) { return ReportNumber(v, digits); }
std::string Digit(int n) { return std::to_string(n); }

// The editor's catalogue memo the descriptions are listed in: 176 design pixels wide,
// 12-pixel Microsoft Sans Serif (which prints as Helvetica).
constexpr int kCatalogueMemoWidth = 176, kCatalogueMemoPixels = 12;
// Lines of a catalogue description a report memo takes.
constexpr size_t kCatalogueLines = 7;

// The rating terms by RESULT_RwC: 0 none, 1 C, 2 Ctr; another choice has none.
bool RatingChosen(int rwc) { return rwc >= 0 && rwc <= 2; }

// `flank` counts from 1 and is not checked, so 0 or 5 would read outside the array. The result
// refers into n and must not outlive it.
const FLANK_SIDE_T &Side(const TNumericData_Raum &n, int flank, int side)
{
    const FLANKE_T &f = n.Flank[size_t(flank - 1)];
    return side == 0 ? f.F : f.f;
}

// The layer lines of a massive construction whose items begin with `prefix`.
void LayerLines(const TData_Raum &data, const std::string &prefix, const LAYERS_T &l, std::vector<std::string> &out)
{
    // Calls the overload that takes the prepared layers, not itself, and appends its lines to what
    // `out` already holds.
    for (std::string &line : LayerLines(ReportLayers(l, data.DataItems, prefix)))
        out.push_back(std::move(line));
}

// m', the spring of the lining (cavity s or dynamic stiffness s') and its improvement.
std::string LiningLine(const LINING_T &v, long double improvement, int rwc)
{
    // A lining without a spring text gets no separator either, so the line does not show a lone
    // semicolon.
    const std::string spring = LiningSpringText(v.Typ, v.S, 1);
    return AreaMassText(v.M) + (spring.empty() ? "" : "; " + spring) + LiningImprovementText(rwc, improvement, v.F0);
}

// The words of a rating line by RESULT_RwC: the descriptions', the lightweight
// catalogue construction's (which has no blank before its equals sign) and those of
// the values the user set.
using TRatingWords = const char *const[3];
// The three entries are indexed by RESULT_RwC, so RatingChosen has to be checked before one is
// used.
constexpr TRatingWords kDescribed = {" Rw = ", " Rw (C) = ", " Rw (Ctr) = "};
constexpr TRatingWords kCatalogue = {" Rw = ", " Rw (C)= ", " Rw (Ctr) = "};
constexpr TRatingWords kTyped = {"Rw = ", "Rw(C) = ", "Rw(Ctr) = "};

// prefix, the words, the value and, with a term, the term in parentheses; "" for
// another rating choice.
std::string RatingLine(const std::string &prefix, TRatingWords &words, int rwc, long double rw, long double c,
                       long double ctr)
{
    // Must stay ahead of words[rwc], which has just three entries.
    if (!RatingChosen(rwc))
        return {};
    // The term follows the value in parentheses and is not added to it: kTyped with rwc 1, an Rw
    // of 53 and a C of -2 reads "Rw(C) = ", 53, " (-2)", " dB".
    const std::string term = rwc == 1 ? " (" + N(c, 1) + ")" : rwc == 2 ? " (" + N(ctr, 1) + ")" : "";
    return prefix + words[rwc] + N(rw, 1) + term + " dB";
}

// The note on the mass-law equation of a massive construction whose Rw is computed.
const char *EquationNote(long double m, int type, bool userM, bool userRw, int wallType)
{
    // No note without a positive mass, for lightweight constructions, or when the user typed Rw
    // and no equation was used. Written as !(m > 0), the test also catches a value that is not a
    // number.
    if (!(m > 0) || type != 0 || userRw)
        return nullptr;
    // Has to come before the userM test: wall type 6 gets its note even when the mass was not
    // typed by the user.
    if (wallType == 6)
        return "Info_equation_mass_calc_6";
    if (!userM)
        return nullptr;
    if (wallType < 3)
        return "Info_equation_mass_calc_012";
    static const char *const kKeys[] = {"Info_equation_mass_calc_3", "Info_equation_mass_calc_4",
                                        "Info_equation_mass_calc_5"};
    // Wall types 3 to 5 map to entries 0 to 2, for example 4 to "Info_equation_mass_calc_4". Types
    // above 6 have no note.
    return wallType <= 5 ? kKeys[wallType - 3] : nullptr;
}

// A "RFf,w = " style prefix by the rating choice.
std::string PathLabel(const std::string &path, int rwc)
{
    // "RFd" with rating choice 1 becomes "RFd,w + C = ". Another choice gives an empty string,
    // which is why the callers test RatingChosen before they add a value.
    static const char *const kTerms[] = {",w = ", ",w + C = ", ",w + Ctr = "};
    return RatingChosen(rwc) ? path + kTerms[rwc] : std::string();
}

void SeparatingElementRemarks(const TNumericData_Raum &n, std::vector<std::string> &out)
{
    const TRENNBAUTEIL_T &se = n.SE;
    const int rwc = n.RESULT_RwC, lnci = n.RESULT_LnwCI;
    // The impact lines below apply to a massive floor, which is ROOMSIT 1 together with TYPE 0.
    const bool floor = n.ROOMSIT == 1, massive = se.TYPE == 0;
    // This warning needs no user setting. An area of 9 under a standard other than SIA 181 is
    // enough to make the whole section appear.
    if (se.AREA < 10 && CalcNorm != 2)
        out.push_back(GetLngText("Warning_SEarea"));
    if (se.CHK_AREA)
        out.push_back(GetLngText("Area") + ": Ss = " + N(se.AREA, 2) + " " + GetLngText("UNIT_m2"));
    if (se.CHK_M)
        out.push_back(GetLngText("AreaMass") + " m' = " + N(se.M, 1) + " " + GetLngText("UNIT_kgm2"));
    if (const char *note = EquationNote(se.M, se.TYPE, se.CHK_M, se.CHK_R, se.Layers.WALLTYP))
        out.push_back("(" + GetLngText(note) + ")");
    // The correction KRw is taken off the printed Rw; an R of 55 with a KRw of 2 is listed as 53.
    // KRw gets its own line below when the user set it.
    if (se.CHK_R && RatingChosen(rwc))
        out.push_back(RatingLine("", kTyped, rwc, se.R - se.KRw, se.C, se.Ctr));
    if (se.CHK_K)
        out.push_back("KE = " + N(se.KRw, 1) + " dB");
    if (se.CHK_RDd && RatingChosen(rwc))
        out.push_back(PathLabel("RDd", rwc) + N(se.RDd, 1) + " dB");
    if (floor && massive && se.CHK_LN) {
        if (lnci == 0)
            out.push_back("Ln,w,eq = " + N(se.Lnweq, 1) + " dB");
        else if (lnci == 1)
            out.push_back("Ln,w,eq(CI) = " + N(se.Lnweq, 1) + " (" + N(se.CI, 1) + ") dB");
    }
    // A ticked improvement is left out when both the value and its CI term are zero.
    if (floor && massive && se.CHK_DLW && (se.DLW != 0 || se.CID != 0)) {
        if (lnci == 0)
            out.push_back("DLw = " + N(se.DLW, 1) + " dB");
        else if (lnci == 1)
            out.push_back("DLw(CID) = " + N(se.DLW, 1) + " (" + N(se.CID, 1) + ") dB");
    }
    if (floor && massive && se.CHK_K_TSS)
        out.push_back(GetLngText("K_TSS__SetUser") + " (K = " + N(se.K, 1) + " dB)");
    if (!se.SE_ValidMasonry)
        out.push_back(GetLngText("SE_Maker_Product"));
}

void FlankRemarks(const TNumericData_Raum &n, int flank, std::vector<std::string> &out)
{
    const FLANKE_T &f = n.Flank[size_t(flank - 1)];
    const std::string F = "F" + Digit(flank), s = "f" + Digit(flank);
    const int rwc = n.RESULT_RwC;
    // For a flank that is switched off, its other settings are not listed. The remark itself
    // appears when SPECIAL_RS is -1; in the other cases the list stays empty and the caller prints
    // no section.
    if (f.CHK) {
        if (n.SPECIAL_RS == -1)
            out.push_back(GetLngText("Nonactive flank"));
        return;
    }
    if (f.F.CHK_AREA)
        out.push_back(GetLngText("Area") + " " + F + " = " + N(f.F.AREA, 2) + " " + GetLngText("UNIT_m2"));
    if (f.f.CHK_AREA)
        out.push_back(GetLngText("Area") + " " + s + " = " + N(f.f.AREA, 2) + " " + GetLngText("UNIT_m2"));
    if (f.CHK_L)
        out.push_back(GetLngText("Lenght_lf") + " lf = " + N(f.L, 2) + " m");
    if (f.F.CHK_M)
        out.push_back(GetLngText("AreaMass") + " " + F + ": m' = " + N(f.F.M, 1) + " " + GetLngText("UNIT_kgm2"));
    if (f.f.CHK_M)
        out.push_back(GetLngText("AreaMass") + " " + s + ": m' = " + N(f.f.M, 1) + " " + GetLngText("UNIT_kgm2"));
    // The upper-case name stands for side 0, the lower-case one for side 1. The equation notes of
    // both sides come before the ratings of both sides.
    for (const auto &[side, name] : {std::pair{&f.F, F}, std::pair{&f.f, s}})
        if (const char *note = EquationNote(side->M, side->TYPE, side->CHK_M, side->CHK_RW, side->Layers.WALLTYP))
            out.push_back("(" + name + LabelColon() + GetLngText(note) + ")");
    for (const auto &[side, name] : {std::pair{&f.F, F}, std::pair{&f.f, s}})
        if (side->CHK_RW && RatingChosen(rwc))
            out.push_back(RatingLine(name + ": ", kTyped, rwc, side->RW, side->C, side->Ctr));
    // The table's order is the printing order. K values carry no rating term, so they print
    // whatever the rating choice; the R values need a known one.
    const struct {
        bool Set;
        const char *Path;
        long double Value;
        bool IsK;
    } paths[] = {{f.CHK_KFf, "KFf", f.KFf, true},   {f.CHK_RFf, "RFf", f.RFf, false}, {f.CHK_KFd, "KFd", f.KFd, true},
                 {f.CHK_RFd, "RFd", f.RFd, false},  {f.CHK_KDf, "KDf", f.KDf, true},  {f.CHK_RDf, "RDf", f.RDf, false},
                 {f.CHK_R, nullptr, f.R_RES, false}};
    for (const auto &p : paths) {
        if (!p.Set)
            continue;
        // A null Path marks the flank's total, labelled by its number: flank 2 with rating choice
        // 1 gives "Rf2,w + C = ".
        if (p.IsK)
            out.push_back(std::string(p.Path) + " = " + N(p.Value, 1) + " dB");
        else if (RatingChosen(rwc))
            out.push_back(PathLabel(p.Path ? std::string(p.Path) : "Rf" + Digit(flank), rwc) + N(p.Value, 1) + " dB");
    }
    // The improvement D1 counts as a setting when a coupling is chosen, so a tick left over
    // without one prints nothing.
    if (f.CPL > 0 && f.CHK_D)
        out.push_back(GetLngText("Coupling improvement") + LabelColon() + N(f.D1, 1) + " dB");
    if (!f.F_ValidMasonry)
        out.push_back(GetLngText(F + "_Maker_Product"));
    if (!f.f_ValidMasonry)
        out.push_back(GetLngText(s + "_Maker_Product"));
}

} // namespace

int FillRemarksMemo_RS(const TData_Raum &data, std::vector<std::string> &text, bool &plan)
{
    const TNumericData_Raum &n = data.NumData;
    text.clear();
    // The user's own description comes first. `blocks` counts the parts of the text, and
    // EndRemarkText gets the total.
    int blocks = DescriptionBlock(ItemText(data.DataItems, "RS_REM"), 2, text, true);
    const std::string user = GetLngText("Remarks_UserSettings");
    auto section = [&](const std::string &heading, const std::vector<std::string> &lines, bool emptyLineAfter) {
        // Without lines there is no heading, no empty line and no counted block.
        if (lines.empty())
            return;
        text.push_back(heading);
        text.insert(text.end(), lines.begin(), lines.end());
        if (emptyLineAfter)
            text.emplace_back();
        ++blocks;
    };
    std::vector<std::string> lines;
    SeparatingElementRemarks(n, lines);
    section(user + " " + GetLngText("Separating element") + ":", lines, true);
    for (int flank = 1; flank <= 4; ++flank) {
        // The vector is reused for each section, and the remark functions append, so it has to be
        // emptied first.
        lines.clear();
        FlankRemarks(n, flank, lines);
        section(user + " " + GetLngText("Flank " + Digit(flank)) + ":", lines, true);
    }
    lines.clear();
    const std::string margin = " " + GetLngText(MarginSymbolKey(CalcNorm)) + " = ";
    if (n.CHK_VHM)
        lines.push_back(GetLngText("VHM_LS") + margin + N(n.RESULT_VHM, 1) + " dB");
    // The margin for impact sound is listed for ROOMSIT 1 alone, the one for airborne sound in
    // every situation.
    if (n.ROOMSIT == 1 && n.CHK_VHM_TS)
        lines.push_back(GetLngText("VHM_TS") + margin + N(n.RESULT_VHM_TS, 1) + " dB");
    // The last section, with the margins, leaves no empty line behind it.
    section(user, lines, false);
    return EndRemarkText(data.DataItems, blocks, text, plan);
}

std::string RSCoverStandardText(const TNumericData_Raum &n)
{
    std::string text = GetLngText(KeyByCalcNorm(LngKey("E_DIN_4109_SE"), LngKey("E_SIA_181_SE")));
    // The calculation method for impact sound is named when it was used and impact results are to
    // be reported.
    if (n.CALC_Lnw12354 && n.CHK_REP_LNW)
        text += ". " + GetLngText("Results_TS_DIN12354-2");
    return text;
}

// Names the memo item of a construction: flank 2, side 1 gives "F2R2". The item prefix is built
// differently, see Prefix.
std::string TRSConstruction::Suffix() const { return Flank == 0 ? "SE" : "F" + Digit(Flank) + "R" + Digit(Side + 1); }

// Here the letter's case tells the side: flank 2 gives "F2_" for side 0 and "f2_" for side 1.
std::string TRSConstruction::Prefix() const
{
    return Flank == 0 ? "SE_" : (Side == 0 ? "F" : "f") + Digit(Flank) + "_";
}

std::vector<std::string> CatalogueLines(const TData_Raum &data, const TRSConstruction &c)
{
    std::vector<std::string> stored, out;
    // An empty or absent description leaves `stored` empty, and the result then has no lines.
    if (const std::string memo = ItemText(data.DataItems, "MEMO_" + c.Suffix()); !memo.empty())
        SplitEscapedLines(memo, stored);
    // The lines are broken as in the editor's memo, with its font, size and width, before the
    // callers limit their number. One stored line can therefore use up several of the seven.
    const float size = float(PdfFontSize(ReportFontPoints(kCatalogueMemoPixels)));
    for (const std::string &line : stored)
        for (std::string &part :
             WrapPdfText(line, SelectPdfFont("Microsoft Sans Serif", false), size, kCatalogueMemoWidth * kScaleX))
            out.push_back(std::move(part));
    return out;
}

std::string SeparatingElementArea(const TNumericData_Raum &n)
{
    return GetLngText("RepSE_Area") + " S = " + N(n.SE.AREA, 2) + " " + GetLngText("UNIT_m2");
}

std::vector<std::string> SeparatingElementLines(const TData_Raum &data)
{
    const TNumericData_Raum &n = data.NumData;
    const TRENNBAUTEIL_T &se = n.SE;
    const int rwc = n.RESULT_RwC;
    std::vector<std::string> out;
    if (se.TYPE != 0) {
        out.push_back("(" + GetLngText("Lightweight Construction") + ")");
        std::vector<std::string> lines = CatalogueLines(data, {});
        // min keeps resize from growing a short description with empty lines; it can just cut.
        lines.resize(std::min(lines.size(), kCatalogueLines));
        out.insert(out.end(), lines.begin(), lines.end());
        if (RatingChosen(rwc))
            out.push_back(RatingLine(GetLngText("Hint_RwMS"), kCatalogue, rwc, se.Rw, se.C_LW, se.CTR));
        // A lightweight element ends here: the lining, layer and impact lines below belong to
        // massive ones.
        return out;
    }
    // The parts follow the section from room 1 to room 2: first lining, layers with mass and
    // rating, second lining.
    if (se.CHK_VS1) {
        out.push_back(GetLngText("VS_room_1") + ":");
        out.push_back(ItemText(data.DataItems, "SE_VS1_NAME"));
        out.push_back(LiningLine(se.VS1, se.SeLiningDRw1, rwc));
        out.emplace_back();
    }
    LayerLines(data, "SE_", se.Layers, out);
    out.emplace_back();
    out.push_back(AreaMassWithNote(se.M));
    if (RatingChosen(rwc))
        out.push_back(RatingLine(GetLngText("Hint_RwTB"), kDescribed, rwc, se.R, se.C, se.Ctr));
    // The bare floor's impact level matters for ROOMSIT 1. With CI the term is taken from
    // ImpactSpectrumTerms, whereas the remarks print the stored CI.
    if (n.ROOMSIT == 1) {
        if (n.RESULT_LnwCI == 0)
            out.push_back(GetLngText("Lnweq") + " = " + N(se.Lnweq, 1) + " dB");
        else if (n.RESULT_LnwCI == 1)
            out.push_back(GetLngText("Lnweq") + " = " + N(se.Lnweq, 1) + " (" + N(ImpactSpectrumTerms(se).CI0, 1) +
                          ") dB");
    }
    if (se.KRw != 0)
        out.push_back(GetLngText("RepK") + " " + N(se.KRw, 1) + " dB");
    if (se.CHK_VS2) {
        out.emplace_back();
        out.push_back(GetLngText("VS_room_2") + ":");
        out.push_back(ItemText(data.DataItems, "SE_VS2_NAME"));
        out.push_back(LiningLine(se.VS2, se.SeLiningDRw2, rwc));
    }
    // RDd,w is stated when at least one lining is present, since the Rw line above describes the
    // construction without them.
    if ((se.CHK_VS1 || se.CHK_VS2) && RatingChosen(rwc)) {
        static const char *const kRDd[] = {" RDd,w = ", " RDd,w + C = ", " RDd,w + Ctr = "};
        out.emplace_back();
        out.push_back(GetLngText("Hint_RDd") + kRDd[rwc] + N(se.RDd, 1) + " dB");
    }
    return out;
}

TSectionSketch SeparatingElementSketch(const TNumericData_Raum &n)
{
    const TRENNBAUTEIL_T &se = n.SE;
    TSectionSketch k;
    k.FirstLayer = se.Layers.L1_D, k.Core = se.Layers.L2_D, k.LastLayer = se.Layers.L3_D;
    k.CoreType = se.Layers.WALLTYP;
    // -1 stands for no lining, because 0 can be a lining type.
    k.FirstLining = se.CHK_VS1 ? se.VS1.Typ : -1;
    k.LastLining = se.CHK_VS2 ? se.VS2.Typ : -1;
    k.Orientation = n.ROOMSIT != 0 ? 1 : 0;
    k.Side = u'T';
    return k;
}

TFlankPosture FlankPosture(const TNumericData_Raum &n, int flank, int side)
{
    using P = TFlankPosture;
    const long double sx = n.SHIFT_X, sy = n.SHIFT_Y, sz = n.SHIFT_Z;
    const ROOM_T &r1 = n.R1, &r2 = n.R2;
    const bool r1side = side == 0;
    // With ROOMSIT 0, flanks 1 and 3 are walls on both sides. Flanks 2 and 4 are floors or
    // ceilings, unless a height difference leaves a wall on one side.
    if (n.ROOMSIT == 0) {
        switch (flank) {
        case 2:
            // With sy 0 and both heights 2.5, side 0 tests 2.5 > 2.6 and side 1 tests 2.5 >= 2.4,
            // so both are floors. With r1.H at 3.0, 3.0 > 2.6 turns side 0 into a wall while side
            // 1 stays a floor. The 0.1 keeps small differences from counting as an offset.
            return r1side ? (r1.H > r2.H + sy + 0.1L ? P::Wall : P::FloorRoomDown)
                          : (r1.H >= r2.H + sy - 0.1L ? P::FloorRoomDown : P::Wall);
        // Here the sign of sy alone decides: above 0 makes side 0 a wall, below 0 side 1, and at 0
        // both sides are floors with the room above.
        case 4: return (r1side ? sy > 0 : sy < 0) ? P::Wall : P::FloorRoomUp;
        default: return P::Wall;
        }
    }
    // In the other situations a flank is a wall unless the rooms are offset; then the side that
    // projects becomes a floor. For flank 1 an sz of -0.5 makes side 0 FloorRoomUp and leaves side
    // 1 a wall.
    switch (flank) {
    case 1: return r1side ? (sz < 0 ? P::FloorRoomUp : P::Wall) : (sz > 0 ? P::FloorRoomDown : P::Wall);
    case 2:
        // With widths of 5 and 4 and no shift, 5 > 4.1 makes side 0 a floor, and 5 < 3.9 fails, so
        // side 1 stays a wall.
        return r1side ? (r1.W > r2.W - sx + 0.1L ? P::FloorRoomUp : P::Wall)
                      : (r1.W < r2.W - sx - 0.1L ? P::FloorRoomDown : P::Wall);
    case 3:
        // Compares the lengths as flank 2 does the widths, but with a tolerance of 0.0001, which
        // merely absorbs rounding.
        return r1side ? (r1.L - 0.0001L > r2.L - sz ? P::FloorRoomUp : P::Wall)
                      : (r1.L + 0.0001L < r2.L - sz ? P::FloorRoomDown : P::Wall);
    default: return r1side ? (sx < 0 ? P::FloorRoomUp : P::Wall) : (sx > 0 ? P::FloorRoomDown : P::Wall);
    }
}

TSectionSketch FlankSideSketch(const TNumericData_Raum &n, int flank, int side)
{
    const FLANK_SIDE_T &s = Side(n, flank, side);
    const int lining = s.CHK_VS ? s.VS.Typ : -1;
    TSectionSketch k;
    k.CoreType = s.Layers.WALLTYP;
    k.Core = s.Layers.L2_D;
    k.FirstLayer = s.Layers.L1_D, k.LastLayer = s.Layers.L3_D;
    k.FirstLining = lining;
    switch (FlankPosture(n, flank, side)) {
    case TFlankPosture::Wall: k.Orientation = 0, k.Side = u'L'; break;
    case TFlankPosture::FloorRoomUp: k.Orientation = 1, k.Side = u'O'; break;
    case TFlankPosture::FloorRoomDown:
        k.Orientation = 1, k.Side = u'U';
        // Seen with the room below, the layers run the other way round. Both the outer layers and
        // the lining have to change ends, or the lining would be drawn on the side away from the
        // room.
        std::swap(k.FirstLayer, k.LastLayer);
        k.FirstLining = -1, k.LastLining = lining;
        break;
    }
    return k;
}

std::string FlankSideArea(const TNumericData_Raum &n, int flank, int side)
{
    return GetLngText("RepSE_Area") + " A = " + N(Side(n, flank, side).AREA, 2) + " " + GetLngText("UNIT_m2");
}

std::vector<std::string> FlankSideLines(const TData_Raum &data, int flank, int side)
{
    const TNumericData_Raum &n = data.NumData;
    const FLANKE_T &f = n.Flank[size_t(flank - 1)];
    const FLANK_SIDE_T &s = Side(n, flank, side);
    const TRSConstruction c{flank, side};
    const int rwc = n.RESULT_RwC;
    std::vector<std::string> out;
    if (s.TYPE != 0) {
        out.push_back("(" + GetLngText("Lightweight Construction") + ")");
        // Same limit as for the separating element: the wrapped description is cut to
        // kCatalogueLines.
        std::vector<std::string> lines = CatalogueLines(data, c);
        lines.resize(std::min(lines.size(), kCatalogueLines));
        out.insert(out.end(), lines.begin(), lines.end());
        const std::string hint = GetLngText("Rep_Dnfw");
        if (rwc == 0)
            out.push_back(hint + (flank == 4 && side == 0 ? ": Dnf,w = " : ": Dn,f,w = ") + N(s.DNFW, 1) + " dB");
        else if (rwc == 1)
            out.push_back(hint + ": Dn,f,w (C) = " + N(s.DNFW, 1) + " (" + N(s.CF, 1) + ") dB");
        else if (rwc == 2)
            out.push_back(hint + ": Dn,f,w (Ctr) = " + N(s.DNFW, 1) + " (" + N(s.CTRF, 1) + ") dB");
        return out;
    }
    if (s.CHK_VS) {
        out.push_back(GetLngText("AdditionalLayer") + ":");
        out.push_back(ItemText(data.DataItems, c.Prefix() + "VS_NAME"));
        // The improvement is stored per side with the flank, not with the side's own lining, so it
        // has to be picked by `side`.
        out.push_back(LiningLine(s.VS, side == 0 ? f.LiningDRwR1 : f.LiningDRwR2, rwc));
        out.emplace_back();
    }
    LayerLines(data, c.Prefix(), s.Layers, out);
    out.emplace_back();
    out.push_back(AreaMassWithNote(s.M));
    if (RatingChosen(rwc))
        out.push_back(RatingLine(GetLngText("Hint_Rw"), kDescribed, rwc, s.RW, s.C, s.Ctr));
    // CPL 1 concerns the separating element and is noted on both sides. 2 is noted on side 0, 3 on
    // side 1, and 4 on each of the two with its own room's text. Other values add no line.
    const char *coupling = nullptr;
    if (f.CPL == 1)
        coupling = "Rep_CoupSE";
    else if (side == 0 && (f.CPL == 2 || f.CPL == 4))
        coupling = "Rep_CoupR1";
    else if (side == 1 && (f.CPL == 3 || f.CPL == 4))
        coupling = "Rep_CoupR2";
    if (coupling)
        out.push_back(GetLngText(coupling) + " (" + GetLngText("Coupling improvement") + " " + N(f.D1, 1) + " dB)");
    return out;
}

std::string JunctionPictureName(const TNumericData_Raum &n, int flank)
{
    const FLANKE_T &f = n.Flank[size_t(flank - 1)];
    static const char kKinds[] = {'T', 'X', 'q', 'p'};
    static const char kCouplings[] = {'A', 'B', 'C', 'D', 'E'};
    const int kind = f.JunctionType, cpl = f.CPL;
    // Keeps both indices inside their tables; an unknown junction or coupling gives an empty name.
    if (kind < 0 || kind > 3 || cpl < 0 || cpl > 4)
        return {};
    // For example, junction type 1 with ROOMSIT 0 and coupling 2 gives "X14_hor_C".
    return std::string(1, kKinds[kind]) + "14_" + (n.ROOMSIT == 0 ? "hor" : "vert") + "_" + kCouplings[cpl];
}

std::string JunctionText(const TNumericData_Raum &n, int flank)
{
    const int kind = n.Flank[size_t(flank - 1)].JunctionType;
    // Types 2 and 3 have a picture name but no caption, so their text is empty.
    return kind == 0 ? GetLngText("T - Connection") : kind == 1 ? GetLngText("X - Connection") : std::string();
}

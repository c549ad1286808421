/*
 * Turns one calculated room situation into the texts, hints and chart bars of the editor, without
 * touching a control or keeping any state. DescribeRaumPaths checks the flank offsets, has
 * SepBlock fill the separating element, and then goes through the four flanks with their two
 * sides. A side's numbers must be written before its hint, because SideHint quotes the finished
 * texts. Optionals left empty tell the editor to keep what it shows, and the wording comes from
 * the caller through the text function.
 */
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"

#include "SrcFX/RaumSituation/RaumSituation_Verdicts.h"
#include "SrcFX/Shared/LayerPresets.h"
#include "calc/CalcConstants.h"

namespace {

constexpr long double kShiftLow = 0.0001L, kShiftHigh = 0.5L;
constexpr long double kMinArea = 0.5L;

// The note on the mass law that gave Rw: a lightweight construction takes its Rw from the
// catalogue or the user, not from a mass law.
const char *MassLawKey(int type, int wallType) { return type == 0 ? EquationNoteKey(wallType) : nullptr; }

// No value becomes an empty text here, not a zero, so a missing term can be told from a term of 0.
std::string Term(long double v) { return v > NotAvailable ? std::string() : RaumNumber(v); }

// C and Ctr as the construction's type defines them; another type has none.
std::pair<std::string, std::string> SideTerms(const FLANK_SIDE_T &s)
{
    auto shown = [](long double v) { return v <= NotAvailable ? RaumNumber(v) : std::string(); };
    if (s.TYPE == 0)
        return {shown(s.C), shown(s.Ctr)};
    if (s.TYPE == 1)
        return {shown(s.CF), shown(s.CTRF)};
    return {};
}

// Reads M, Rw, C and Ctr from b as finished texts. With rating 1, Rw "52.0" and C "-1.0" the hint
// begins "Rw (C) = 52.0 (-1.0) dB", followed by the mass.
TRaumHint SideHint(const TRaumSideBlock &b, const FLANK_SIDE_T &s, bool outOfRange, bool userM, bool userRw, int rating,
                   long double areaSE, const std::function<std::string(const char *)> &text)
{
    const std::string mass = ";  m' = " + b.M + " " + text("UNIT_kgm2");
    TRaumHint h;
    if (rating == 1)
        h.Text = "Rw (C) = " + b.Rw + " (" + b.C + ") dB" + mass;
    else if (rating == 2)
        h.Text = "Rw (Ctr) = " + b.Rw + " (" + b.Ctr + ") dB" + mass;
    else
        h.Text = "Rw = " + b.Rw + " dB" + mass;
    if (userM || userRw)
        h.Text += "  (" + text("User Input") + ")";
    // A user's Rw comes from no mass law, so the note on the equation is left out.
    if (!userRw) {
        h.Text += "\r\n";
        if (const char *key = MassLawKey(s.TYPE, s.Layers.WALLTYP))
            h.Text += text(key);
    }
    // The warning replaces the whole hint, values included. Both areas must exceed kMinArea: a
    // side of 0.4 keeps its ordinary hint even when its mass is out of range.
    if (outOfRange && s.AREA > kMinArea && areaSE > kMinArea)
        h = {text("WarningOutOfMassRange"), true};
    return h;
}

TRaumSepBlock SepBlock(const TNumericData_Raum &d, bool userRs, const std::function<std::string(const char *)> &text)
{
    const TRENNBAUTEIL_T &se = d.SE;
    TRaumSepBlock b;
    b.M = RaumNumber(se.M);
    b.KRw = RaumNumber(se.KRw);
    // This test comes first, because without RwSE there is nothing to subtract the correction
    // from; Rs is then 0.0 and the note stays empty.
    if (IsMissing(se.RwSE)) {
        b.Rs = "0.0";
    } else if (!userRs) {
        // With RwSE 55.0 and KRw 1.5 the shown Rs is 53.5.
        b.Rs = RaumNumber(se.RwSE - se.KRw);
        if (se.SeMassOutOfRange && se.AREA > kMinArea) {
            b.Note = {text("WarningOutOfMassRange"), true};
        } else if (const char *key = MassLawKey(se.TYPE, se.Layers.WALLTYP)) {
            b.Note.Text = text(key);
        }
    }
    // With the user's own Rs, C and Ctr stay unset, so the editor keeps those texts too.
    if (!userRs) {
        b.C = Term(se.C);
        b.Ctr = Term(se.Ctr);
    }
    b.dRDd = RaumNumber(se.dRDd);
    b.RDd = RaumNumber(se.RDd);
    b.Lining1 = RaumNumber(se.SeLiningDRw1);
    b.Lining2 = RaumNumber(se.SeLiningDRw2);
    b.DLw = RaumNumber(se.DLW);
    b.K = RaumNumber(se.K);
    b.Lnweq = RaumNumber(se.Lnweq);
    b.LnDdw = RaumNumber(d.LnDdw);
    return b;
}

} // namespace

TRaumPathResults DescribeRaumPaths(const TNumericData_Raum &d, const TRaumPathChoices &choices,
                                   const std::function<std::string(const char *)> &text)
{
    TRaumPathResults r;
    // An offset counts when it lies strictly between the two limits on a flank whose CHK is not
    // set: 0.3 sets the error, while 0 and 0.5 do not.
    for (const FLANKE_T &f : d.Flank)
        if (f.ShiftOffset > kShiftLow && f.ShiftOffset < kShiftHigh && !f.CHK)
            r.ShiftError = true;
    r.SE = SepBlock(d, choices.UserRsSE, text);
    // Without an Rw of the separating element, each side's hint becomes the warning that it is not
    // defined; the numbers are still filled in.
    const bool defined = !IsMissing(d.SE.RwSE);
    for (std::size_t n = 0; n < 4; ++n) {
        const FLANKE_T &f = d.Flank[n];
        TRaumFlankBlock &b = r.Flanks[n];
        const FLANK_SIDE_T *sides[2] = {&f.F, &f.f};
        const bool outOfRange[2] = {bool(f.MassOutOfRangeR1), bool(f.MassOutOfRangeR2)};
        for (std::size_t room = 0; room < 2; ++room) {
            TRaumSideBlock &s = b.Side[room];
            s.M = RaumNumber(sides[room]->M);
            s.Rw = RaumNumber(sides[room]->RW);
            std::tie(s.C, s.Ctr) = SideTerms(*sides[room]);
            s.Hint = defined ? SideHint(s, *sides[room], outOfRange[room], choices.UserM[n][room],
                                        choices.UserRw[n][room], choices.Rating, d.SE.AREA, text)
                             : TRaumHint{text("SE_notdefined"), true};
        }
        b.dRFf = RaumNumber(f.dRFf);
        b.dRFd = RaumNumber(f.dRFd);
        b.dRDf = RaumNumber(f.dRDf);
        b.Lining1 = RaumNumber(f.LiningDRwR1);
        b.Lining2 = RaumNumber(f.LiningDRwR2);
        b.KFf = RaumNumber(f.KFf);
        b.KFd = RaumNumber(f.KFd);
        b.KDf = RaumNumber(f.KDf);
        b.DeltaKij = RaumNumber(f.DeltaKij) + " [dB]";
        static const char *const kLetters[4] = {"T", "X", "q", "p"};
        // The range test keeps the index inside the table; another type leaves the letter unset.
        if (f.JunctionType >= 0 && f.JunctionType <= 3)
            b.JunctionLetter = kLetters[f.JunctionType];
        b.RFf = RaumNumber(f.RFf);
        b.RFd = RaumNumber(f.RFd);
        b.RDf = RaumNumber(f.RDf);
        b.R = RaumNumber(f.R_RES);
        // Flank 4 with ROOMSIT 0 takes its two impact values from the situation as a whole. In the
        // other cases the flank's own value is shown and ImpactFf stays empty.
        if (n == 3 && d.ROOMSIT == 0) {
            b.ImpactDfFd = RaumNumber(d.LnDfwSide);
            b.ImpactFf = RaumNumber(d.LnFfwSide);
        } else {
            b.ImpactDfFd = RaumNumber(f.LnFlankw);
        }
        // The order must match RaumPathBarLabels. The last entry, the direct path, is the same in
        // all four charts.
        const long double levels[4] = {f.RDf, f.RFd, f.RFf, d.SE.RDd};
        for (std::size_t s = 0; s < 4; ++s)
            if (levels[s] < NotAvailable)
                b.Bars[s] = levels[s];
    }
    return r;
}

std::array<bool, RaumImpactPathRows> RaumImpactPathRowsShown(TRaumImpactCase impactCase, bool detailed)
{
    // The empty braces give an array of false, which hides all six rows.
    if (!detailed || impactCase == TRaumImpactCase::None)
        return {};
    if (impactCase == TRaumImpactCase::Floor)
        return {true, true, true, true, true, false};
    return {false, false, false, false, true, true};
}

/*
 * Collects the values that were set by hand and prints them in blocks under headers.
 * FillRemarksMemo_AW passes one TBlock through the external element, the four flanks and the
 * margins; the block functions add entries, and End writes them to the text and empties the block
 * for the next part. Each filling must therefore be followed by its End, or entries would appear
 * under the next header. The number of blocks written is summed and handed to EndRemarkText, which
 * gives the return value.
 */
#include "reports/AW/AW_RemarkText.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "reports/Shared/ElementReportForm.h"

#include <array>

namespace {

// The keys of the four flanks: the block header and the product notes of both parts.
struct TFlankKeys {
    const char *Header, *OutsideProduct, *RoomSideProduct;
};
constexpr TFlankKeys kFlankKeys[4] = {{LngKey("Flank 1"), LngKey("F1_Maker_Product"), LngKey("f1_Maker_Product")},
                                      {LngKey("Flank 2"), LngKey("F2_Maker_Product"), LngKey("f2_Maker_Product")},
                                      {LngKey("Flank 3"), LngKey("F3_Maker_Product"), LngKey("f3_Maker_Product")},
                                      {LngKey("Flank 4"), LngKey("F4_Maker_Product"), LngKey("f4_Maker_Product")}};
std::string F1(long double v) { return ReportNumber(v, 1); }
std::string F2(long double v) { return ReportNumber(v, 2); }

// The labels of a value in the result quantity (Rw, Rw + C, Rw + Ctr) of the element.
struct TModeLabels {
    const char *Labels[3];
    // The label of the mode; none for a mode outside 0 to 2.
    const char *Of(int mode) const { return mode >= 0 && mode <= 2 ? Labels[mode] : nullptr; }
};

// One block of entries under a header line; it leaves nothing when no entry was added.
class TBlock {
public:
    // The text is an argument and is built before the condition is looked at, so the values in it
    // are formatted even when the entry is dropped.
    void Add(bool condition, const std::string &text)
    {
        if (condition)
            FEntries.push_back(text);
    }
    // Header, entries and (unless closing) one empty line; the blocks it adds (0 or 1).
    int End(const std::string &header, std::vector<std::string> &text, bool closing = false)
    {
        // Returning before the header is written keeps a header from standing alone, and the 0
        // keeps the caller's block count right.
        if (FEntries.empty())
            return 0;
        text.push_back(header);
        text.insert(text.end(), FEntries.begin(), FEntries.end());
        if (!closing)
            text.emplace_back();
        // Without this the same TBlock would repeat these entries under the next header.
        FEntries.clear();
        return 1;
    }

private:
    std::vector<std::string> FEntries;
};

// The hand-set Rw with its spectrum term in the element's result quantity.
void AddRw(TBlock &b, bool byHand, int mode, const std::string &prefix, long double rw, long double c, long double ctr)
{
    if (!byHand)
        return;
    // The three conditions exclude each other, so at most one line is added, and none for an
    // unknown mode.
    b.Add(mode == 0, prefix + "Rw = " + F1(rw) + " dB");
    b.Add(mode == 1, prefix + "Rw(C) = " + F1(rw) + " (" + F1(c) + ") dB");
    b.Add(mode == 2, prefix + "Rw(Ctr) = " + F1(rw) + " (" + F1(ctr) + ") dB");
}

void AddPath(TBlock &b, bool byHand, int mode, const TModeLabels &labels, long double value)
{
    // The label already ends with its equals sign; an unknown mode has no label, so a hand-set
    // value is then left out.
    if (const char *label = labels.Of(mode))
        b.Add(byHand, label + F1(value) + " dB");
}

void AddEquation(TBlock &b, const std::string &prefix, const AW_FLANK_SIDE_T &s)
{
    // The prefix opens the bracket that is closed here. The key decides alone whether the line
    // appears, hence the fixed true.
    if (const char *key = MassEquationKey(s.M, s.TYPE, s.CHK_M, s.CHK_RW, s.Layers.WALLTYP))
        b.Add(true, prefix + GetLngText(key) + ")");
}

void ExternalElementBlock(const TNumericData_AW &n, TBlock &b)
{
    const AW_NUMDATA_TRENNBAUTEIL_T &w = n.Wall;
    b.Add(w.AW_CHK_AREA, GetLngText("Area") + ": Ss = " + F2(w.AW_AREA) + " " + GetLngText("UNIT_m2"));
    b.Add(w.AW_CHK_M, GetLngText("AreaMass") + " m' = " + F1(w.AW_M) + " " + GetLngText("UNIT_kgm2"));
    if (const char *key = MassEquationKey(w.AW_M, w.AW_TYPE, w.AW_CHK_M, w.AW_CHK_R, w.Layers.WALLTYP))
        b.Add(true, "(" + GetLngText(key) + ")");
    AddRw(b, w.AW_CHK_R, n.RESULT_RwC, "", w.AW_R, w.AW_C, w.AW_Ctr);
    AddPath(b, w.AW_CHK_RDd, n.RESULT_RwC, {{"RDd,w = ", "RDd,w + C = ", "RDd,w + Ctr = "}}, w.AW_RDd);
    // The product note depends on AW_MasonryOK and not on a hand-set value, so it can be the sole
    // entry and still bring the block and its header onto the page.
    b.Add(!w.AW_MasonryOK, GetLngText("SE_Maker_Product"));
}

void FlankBlock(const TNumericData_AW &n, int i, TBlock &b)
{
    const AW_NUMDATA_FLANKE_T &fl = n.Flank[size_t(i)];
    // A flank that is switched off gets this one line; its hand-set values and product notes are
    // not listed.
    if (fl.CHK) {
        b.Add(true, GetLngText("Nonactive flank"));
        return;
    }
    // The index runs from 0 but the labels from 1, so i = 1 gives F2 for the outside and f2 for
    // the room side.
    const std::string d = std::to_string(i + 1), F = "F" + d, f = "f" + d;
    const int mode = n.RESULT_RwC;
    b.Add(fl.F.CHK_AREA, GetLngText("Area") + " " + F + ": S = " + F2(fl.F.AREA) + " " + GetLngText("UNIT_m2"));
    b.Add(fl.f.CHK_AREA, GetLngText("Area") + " " + f + ": S = " + F2(fl.f.AREA) + " " + GetLngText("UNIT_m2"));
    b.Add(fl.CHK_L, GetLngText("Lenght_lf") + " lf = " + F2(fl.L) + " m");
    b.Add(fl.F.CHK_M, GetLngText("AreaMass") + " " + F + ": m' = " + F1(fl.F.M) + " " + GetLngText("UNIT_kgm2"));
    b.Add(fl.f.CHK_M, GetLngText("AreaMass") + " " + f + ": m' = " + F1(fl.f.M) + " " + GetLngText("UNIT_kgm2"));
    AddEquation(b, "(" + F + ": ", fl.F);
    AddEquation(b, "(" + f + ": ", fl.f);
    AddRw(b, fl.F.CHK_RW, mode, F + ": ", fl.F.RW, fl.F.C, fl.F.Ctr);
    AddRw(b, fl.f.CHK_RW, mode, f + ": ", fl.f.RW, fl.f.C, fl.f.Ctr);
    // A facade flank has the direct value alone, while a junction lists the three paths Ff, Fd and
    // Df, each with its K value before its R value, and then the flank's total.
    if (n.AW_Sit_F[size_t(i)] == AW_FacadeSituation) {
        AddPath(b, fl.CHK_RDd, mode, {{"RDd,w = ", "RDd,w + C = ", "RDd,w + Ctr = "}}, fl.RDd);
    } else {
        const std::string rf = "Rf" + d + ",w";
        // These strings hold the flank number and so cannot be literals. They must stay alive
        // while AddPath runs, because TModeLabels keeps only the pointers from c_str.
        const std::string rfLabels[3] = {rf + " = ", rf + " + C = ", rf + " + Ctr = "};
        b.Add(fl.KFf.CHK, "KFf = " + F1(fl.KFf.Value) + " dB");
        AddPath(b, fl.RFf.CHK, mode, {{"RFf,w = ", "RFf,w + C = ", "RFf,w + Ctr = "}}, fl.RFf.Value);
        b.Add(fl.KFd.CHK, "KFd = " + F1(fl.KFd.Value) + " dB");
        AddPath(b, fl.RFd.CHK, mode, {{"RFd,w = ", "RFd,w + C = ", "RFd,w + Ctr = "}}, fl.RFd.Value);
        b.Add(fl.KDf.CHK, "KDf = " + F1(fl.KDf.Value) + " dB");
        AddPath(b, fl.RDf.CHK, mode, {{"RDf,w = ", "RDf,w + C = ", "RDf,w + Ctr = "}}, fl.RDf.Value);
        AddPath(b, fl.R_RES.CHK, mode, {{rfLabels[0].c_str(), rfLabels[1].c_str(), rfLabels[2].c_str()}},
                fl.R_RES.Value);
    }
    b.Add(!fl.F.MasonryOK, GetLngText(kFlankKeys[i].OutsideProduct));
    b.Add(!fl.f.MasonryOK, GetLngText(kFlankKeys[i].RoomSideProduct));
}

} // namespace

const char *MassEquationKey(long double mass, int type, bool massByHand, bool rwByHand, int wallType)
{
    // Written as a negated comparison so that a mass that is not a number is refused along with
    // zero and negative ones. An Rw set by hand makes the mass law irrelevant, because Rw no
    // longer comes from the mass.
    if (!(mass > 0) || type != 0 || rwByHand)
        return nullptr;
    // Has to come before the test of massByHand, since type 6 names its equation even when the
    // mass was not set by hand.
    if (wallType == 6)
        return LngKey("Info_equation_mass_calc_6");
    if (!massByHand)
        return nullptr;
    static const char *const kByType[] = {LngKey("Info_equation_mass_calc_012"), LngKey("Info_equation_mass_calc_3"),
                                          LngKey("Info_equation_mass_calc_4"), LngKey("Info_equation_mass_calc_5")};
    // Types 0 to 2 share the first entry. Above that the index is the type less 2, so type 3 reads
    // entry 1 and type 5 entry 3; types above 6 have no equation.
    if (wallType < 3)
        return kByType[0];
    return wallType <= 5 ? kByType[wallType - 2] : nullptr;
}

int FillRemarksMemo_AW(const TData_AW &data, std::vector<std::string> &text, bool &plan)
{
    const TNumericData_AW &n = data.NumData;
    text.clear();
    // The description comes first and adds its own count, so an element with a description and no
    // hand-set values can still have remarks.
    int blocks = DescriptionBlock(ItemText(data.DataItems, "RS_REM"), 2, text);
    const std::string userSettings = GetLngText("Remarks_UserSettings");
    TBlock block;
    ExternalElementBlock(n, block);
    blocks += block.End(userSettings + " " + GetLngText("External_element") + ":", text);
    for (int i = 0; i < 4; ++i) {
        FlankBlock(n, i, block);
        blocks += block.End(userSettings + " " + GetLngText(kFlankKeys[i].Header) + ":", text);
    }
    // The margins share one last block whose header is the plain user settings text. The symbol
    // depends on CalcNorm, which is not part of the element's data, so the same element can print
    // another symbol.
    block.Add(n.CHK_VHM, GetLngText("UserInp2") + LabelColon() + GetLngText(MarginSymbolKey(CalcNorm)) + " = " +
                             F1(n.RESULT_VHM) + " dB");
    block.Add(n.CHK_SWF, GetLngText("chk_SWF") + ": S(W+F) = " + F1(n.RESULT_SWF) + " m²");
    block.Add(n.CHK_SG, GetLngText("chk_SG") + ": SG = " + F1(n.RESULT_SG) + " m² ");
    // Closing leaves out the empty line, because no block follows.
    blocks += block.End(userSettings, text, true);
    return EndRemarkText(data.DataItems, blocks, text, plan);
}

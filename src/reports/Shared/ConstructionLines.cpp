/*
 * Turns the layer, mass and lining values of a construction into finished text lines, with units
 * and labels from the language table. The functions keep no state; a value that has nothing to
 * print gives an empty text or no line, so callers can leave out the gap.
 */
#include "reports/Shared/ConstructionLines.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int kLastMasonryWallType = 4;

std::string LayerLine(long double d, const std::string &name, const std::string &note)
{
    return ReportNumber(d, 3) + " m   " + name + note;
}

std::string CoreNote(const TReportLayers &l)
{
    // Masonry carries its class as text, the other walls a density as a number, so each kind has
    // its own test for "nothing entered".
    if (l.WallType <= kLastMasonryWallType)
        return DensityClassNote(l.L2Rdk);
    return l.L2_R > 0 ? " (" + ReportNumber(l.L2_R, 0) + " " + GetLngText("UNIT_kgm3") + ")" : std::string();
}

} // namespace

std::vector<std::string> LayerLines(const TReportLayers &l)
{
    std::vector<std::string> out;
    if (l.L1_D > 0)
        out.push_back(LayerLine(l.L1_D, l.L1Name, ""));
    if (l.L2_D > 0)
        out.push_back(LayerLine(l.L2_D, l.L2Name, CoreNote(l)));
    if (l.L3_D > 0)
        out.push_back(LayerLine(l.L3_D, l.L3Name, ""));
    return out;
}

std::string DensityClassNote(const std::string &rdk)
{
    // The number only decides whether there is a note; the text is printed as entered. Text that
    // is not a number falls back to 0 and gives no note either.
    return TextToFloatDef(rdk, 0) == 0 ? std::string() : " (" + GetLngText("Abb_RDK") + " " + rdk + ")";
}

std::string AreaMassText(long double m)
{
    return GetLngText("RepAreaMass1") + " m' = " + ReportNumber(m, 1) + " " + GetLngText("UNIT_kgm2");
}

std::string AreaMassWithNote(long double m) { return AreaMassText(m) + " " + GetLngText("RepAreaMass2"); }

std::string LiningSpringText(int type, long double s, int stiffnessDigits)
{
    if (type == 0)
        return GetLngText("VSS_s") + " s = " + ReportNumber(s, 2) + " " + GetLngText("UNIT_m");
    if (type > 0)
        return GetLngText("VSS_sdyn") + " s' = " + ReportNumber(s, stiffnessDigits) + " " + GetLngText("UNIT_MNm3");
    return {};
}

std::string LiningImprovementText(int mode, long double improvement, long double f0)
{
    static const char *const kLabels[] = {"; \xCE\x94Rw = ", "; \xCE\x94(Rw+C) = ", "; \xCE\x94(Rw+Ctr) = "};
    // Guards the index into the three labels.
    if (mode < 0 || mode > 2)
        return {};
    return kLabels[mode] + ReportNumber(improvement, 1) + " dB (f0 = " + ReportNumber(f0, 0) + " Hz)";
}

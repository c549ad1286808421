#pragma once
// The lines that describe a massive construction on the data pages of the reports: its
// layers, its area mass, a lining's spring and improvement. One wording for every report,
// each value with its unit as the editors show it.
#include "reports/Shared/ElementReportForm.h"

#include <string>
#include <vector>

// The three layers of a massive construction as the pages print them.
struct TReportLayers {
    long double L1_D = 0, L2_D = 0, L3_D = 0, L2_R = 0;
    int WallType = 0;
    std::string L1Name, L2Name, L3Name, L2Rdk;
};
// The layers of a construction whose items begin with `prefix` ("SE_", "AW_", "F1_", "f1_").
template <class TLayers>
TReportLayers ReportLayers(const TLayers &l, const TDataItems &items, const std::string &prefix)
{
    return {l.L1_D,
            l.L2_D,
            l.L3_D,
            l.L2_R,
            l.WALLTYP,
            ItemText(items, prefix + "L1_NAME"),
            ItemText(items, prefix + "L2_NAME"),
            ItemText(items, prefix + "L3_NAME"),
            ItemText(items, prefix + "L2_RDK")};
}

// One line per layer that is there (thickness above 0), from the first to the last:
// "0.175 m   Kalksandstein (RDK 1.8)". The core names its density class (masonry, wall
// types up to 4) or its density (the other walls) when it has one.
std::vector<std::string> LayerLines(const TReportLayers &layers);
// " (RDK 1.8)" after a masonry layer's name; nothing for a class of no value ("0", "0.0", "").
std::string DensityClassNote(const std::string &rdk);

// "Masse m' = 380.0 kg/m²", and with the note "(flächenbezogen)" behind it.
std::string AreaMassText(long double m);
std::string AreaMassWithNote(long double m);
// A lining's spring: "Schalenabstand s = 0.05 m" before a cavity (type 0), "Dynamische
// Steifigkeit s' = 10.0 MN/m³" on a resilient layer (above 0), nothing without (below 0).
std::string LiningSpringText(int type, long double s, int stiffnessDigits);
// "; ΔRw = 2.2 dB (f0 = 146 Hz)" in the rating chosen (0 Rw, 1 Rw + C, 2 Rw + Ctr);
// nothing for another choice.
std::string LiningImprovementText(int mode, long double improvement, long double f0);

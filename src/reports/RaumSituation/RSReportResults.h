#pragma once
// What the room situation's results page shows, from the calculated element alone: the
// texts of its labels, the bands' heights, the symbols' places, the verdict pictures,
// the bar charts' points, and which bands print. Every label the page can print gets
// its text on every fill, so that nothing of an earlier element remains.
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Verdicts.h"

#include <map>
#include <string>
#include <vector>

// One bar of a chart: its length, its place on the position axis and its label.
struct TRSBar {
    double X, Y;
    std::string Label;
    bool operator==(const TRSBar &) const = default;
};

struct TRSResultsPage {
    std::map<std::string, std::string> Text;        // label name: caption
    std::map<std::string, int> Height;              // band name: height in design pixels
    std::map<std::string, int> Left, Top;           // label name: place (Top unscaled)
    std::map<std::string, bool> Bold;               // label name: bold face
    std::map<std::string, bool> RightAligned;       // label name
    std::map<std::string, TRaumPicture> Picture;    // image name: verdict picture
    std::map<std::string, bool> Visible;            // image name
    std::map<std::string, std::vector<TRSBar>> Bar; // "QRChart_SE/4" (chart/series): its points
};

// The results page of a calculated room situation under the standard (1 DIN, 2 SIA 181).
TRSResultsPage RSResultsPage(const TData_Raum &data, int calcNorm);

// The bands of the results page and the four flank bands of the data pages, and whether
// each prints.
std::map<std::string, bool> RSBandsPrinted(const TNumericData_Raum &n, int calcNorm);

// True while the main result is missing (R'w not strictly between 0 and 888): the page
// then shows no value.
bool RSMainResultMissing(const TNumericData_Raum &n);

#pragma once
// The evaluation of one calculated room situation as the editor's evaluation page
// shows it: verdict pictures, value texts and the series of its two charts.
#include "SrcFX/Shared/PathShare.h"
#include "calc/NumericData_Raum.h"

#include <array>
#include <optional>
#include <span>
#include <string>

enum class TRaumPicture { Leer, OK, NoOK, MakerNoOK, UserNoOK };
// The main window's picture of a verdict ("img_Leer" for none).
const char *RaumPictureName(TRaumPicture p);

// One evaluation chart: series 0 and 1 are bars, 2 to 4 lines (requirement,
// recommendation, own value); an empty value leaves its series empty.
struct TRaumEvalChart {
    bool Shown = false;
    std::optional<long double> Bar, SecondBar, Required, Recommended, Own;
};

struct TRaumEvaluation {
    bool Valid = false;    // a direct path and an R'w to show
    bool JudgeDnw = false; // Dn,w instead of R'w
    std::string ResRw, ResDnw, ResLnw;
    TRaumPicture DinLS = TRaumPicture::Leer, MakerLS = TRaumPicture::Leer, UserRw = TRaumPicture::Leer;
    TRaumPicture DinTS = TRaumPicture::Leer, MakerTS = TRaumPicture::Leer, UserLnw = TRaumPicture::Leer;
    TRaumEvalChart LS, TS;
};

// The shown number format: fixed, one decimal, at most 7 significant digits.
std::string RaumNumber(long double value);

// Verdicts are given only for a situation with a direct path and an R'w to judge.
bool RaumJudgeable(const TNumericData_Raum &d);

// Evaluates d for the building type on the page (0: none). Recommendations above 666
// become not available in d, as the calculation's copy keeps them for the report.
TRaumEvaluation EvaluateRaum(TNumericData_Raum &d, int buildingType, int calcNorm);

// The summary page of one calculated room situation: ratings, path rows in per cent
// or dB (row k: 0..3 flanks 4..1, 4 the direct path, 5 R'w), DnT,w both ways.
struct TRaumSummary {
    std::string Rw, Dnw;
    std::string RwRow, RdRow;
    std::array<std::string, 4> FlankRows; // flank 1..4
    std::array<std::optional<long double>, 6> Bars;
    std::string DnTw12, DnTw21;
    bool FirstLarger = true; // V1 >= V2: the direction captions of the larger first room
    bool Bold12 = true;      // the reported direction is 1 -> 2
    bool Black12 = false;    // 1 -> 2 reported against the default from the smaller room
    std::string Lnw, LnTw;
    std::string Cv, DiTot, Did, LTot, Ld; // SIA 181, whatever the standard
};

// The share of the level x in the energetic sum of the direct path and the flanks, in per cent.
long double PathShare(const TNumericData_Raum &d, long double x);

// Only for a result that passed the validity gate of EvaluateRaum.
TRaumSummary SummariseRaum(const TNumericData_Raum &d, bool relative);

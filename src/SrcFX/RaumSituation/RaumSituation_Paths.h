#pragma once
// The result blocks of the separating element and the four flanks of one calculated
// room situation, as the editor shows them: edit texts, hints and the bars of each
// flank's chart. Plain data; the editor writes it into its controls.
#include "calc/NumericData_Raum.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// A hint label: its text and whether it warns (red) or informs (grey).
struct TRaumHint {
    std::string Text;
    bool Warning = false;
};

// The user's own-value boxes and the rating choice that the blocks depend on.
struct TRaumPathChoices {
    int Rating = 0; // 0 R'w, 1 R'w + C, 2 R'w + Ctr
    bool UserRsSE = false;
    // Flank constructions in room order: [flank][0 room 1, 1 room 2].
    std::array<std::array<bool, 2>, 4> UserM{}, UserRw{};
};

struct TRaumSepBlock {
    std::string M, KRw;
    // Empty optionals keep what the edit holds (the user's own values).
    std::optional<std::string> Rs, C, Ctr;
    TRaumHint Note;
    std::string dRDd, RDd, Lining1, Lining2, DLw, K, Lnweq, LnDdw;
};

struct TRaumSideBlock {
    std::string M, Rw, C, Ctr;
    TRaumHint Hint;
};

struct TRaumFlankBlock {
    std::array<TRaumSideBlock, 2> Side;
    std::string dRFf, dRFd, dRDf, Lining1, Lining2, KFf, KFd, KDf, DeltaKij;
    std::optional<std::string> JunctionLetter;
    std::string RFf, RFd, RDf, R;
    std::string ImpactDfFd;
    std::optional<std::string> ImpactFf; // flank 4 beside each other only
    // Series 0 R-Df, 1 R-Fd, 2 R-Ff, 3 R-Dd; a path without a value has no bar.
    std::array<std::optional<long double>, 4> Bars;
};

struct TRaumPathResults {
    bool ShiftError = false; // an active flank offset by less than half a metre
    TRaumSepBlock SE;
    std::array<TRaumFlankBlock, 4> Flanks;
};

// The bar position of series s in a flank chart: four equal bands from 0 to 6.
inline double RaumPathBarPosition(int series) { return (series + 0.5) * 1.5; }
inline constexpr const char *RaumPathBarLabels[4] = {"R-Df", "R-Fd", "R-Ff", "R-Dd"};
// The language keys of the names shown beside those bars.
inline constexpr const char *RaumPathBarKeys[4] = {"Path Df", "Path Fd", "Path Ff", "Path Dd"};
// The results summary's six bars in equal bands from 0 to 7, flank 4 at the bottom and R'w
// on top, and the label of each bar.
inline double RaumSummaryBarPosition(int series) { return (series + 0.5) * 7 / 6; }
inline constexpr const char *RaumSummaryBarLabels[6] = {"R-F4", "R-F3", "R-F2", "R-F1", "Rd", "R'w"};

// text(key) gives the shown text of a language key.
TRaumPathResults DescribeRaumPaths(const TNumericData_Raum &d, const TRaumPathChoices &choices,
                                   const std::function<std::string(const char *)> &text);

// The impact paths the results page lists: the detailed method computes them, for a
// separating floor (rows 0 Dd, 1 to 4 the flanks' Df) or for the excited flank 4 beside
// each other (rows 4 Fd and 5 Ff); the simplified method has none to show.
enum class TRaumImpactCase { None, Floor, Side };
inline constexpr int RaumImpactPathRows = 6;
std::array<bool, RaumImpactPathRows> RaumImpactPathRowsShown(TRaumImpactCase impactCase, bool detailed);

#pragma once
// What the results page of the external-wall report prints: the totals with and
// without the margins, the requirement of the room type with its verdict, DnT,w, the
// SIA 181 design values, the footnote, the individual results and the list of every
// wall, flank and element contribution. All from the element's calculated data; the
// numbers are formatted as the editor's results page shows them.
#include <string>
#include <vector>

class TData_AW;
struct TNumericData_AW;

// The main result of a wall is unusable (not strictly between 0 and 888): the pages
// then show no result values.
bool AWMainResultMissing(const TNumericData_AW &d);

struct TAWResultTexts {
    std::string Term;                   // "", "+ C", "+ Ctr" behind the symbols
    bool TermKnown = false;             // the result mode is 0, 1 or 2
    std::string RwTotal, RwWithMargins; // "---" without a result
    // The room type's requirement (band shown only when a room type is chosen).
    std::string RoomType, LevelCaption, Level, CorrectionCaption, CorrectionIndex, Correction, Required, Verdict, Note,
        MinimumHint;
    const char *VerdictPicture = "img_Leer"; // the main window's picture of the verdict
    std::string DnTw, Detot, Ded, Cv, FootNote;
    // The individual results: walls, elements, total.
    std::string RwWall, RwElements, RwTotalLine;
};
// `sia`: the calculation follows SIA 181 (its margin is Kp).
TAWResultTexts AWResultTexts(const TNumericData_AW &d, bool sia);

// The requirement band is printed only with a room type; the SIA 181 band only under
// SIA 181 with the Ctr term.
bool AWRequirementBandShown(const TNumericData_AW &d);
bool AWSiaBandShown(const TNumericData_AW &d, bool sia);

// The element list: the wall, the facade flanks and the area and line elements in the
// main column; the point elements follow them in one column, or stand in a second
// column when the list is long.
struct TAWElementList {
    std::vector<std::string> Main, Points;
    bool TwoColumns = false;
};
TAWElementList AWElementList(const TData_AW &data);

// The list laid out as it prints: lines wider than their column broken (the rest
// indented), each column cut where it is full with a line that says it goes on, and
// the rest continued on continuation pages, left column beside right column, so that
// no entry is lost or printed over another.
struct TAWListGeometry {
    int WideWidth = 825, ColumnWidth = 400; // design pixels
    int FontPoints = 8;
    int LinesOnResultsPage = 40, LinesOnContinuation = 78;
};
struct TAWListPage {
    std::vector<std::string> Left, Right;
};
struct TAWListLayout {
    bool TwoColumns = false;
    TAWListPage Results;
    std::vector<TAWListPage> Continued;
};
TAWListLayout LayoutElementList(const TAWElementList &list, const TAWListGeometry &g);
// The number of lines of a memo `height` design pixels high in a font of `points`.
int MemoLinesFitting(int height, int points);

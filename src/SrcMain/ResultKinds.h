#pragma once
// The result routine of each element kind: from the element's name and numeric
// twin (as its last calculation left it) to the panel and the remark lines, and
// the kind's flags (ResultErrorsRS/HTW/AW/LW, MainResultMissing of ReportGlobals).
// The room situation and the external wall may reset a guarded result to 0.
#include "SrcMain/ResultPanelModel.h"
#include "calc/AW_NumericData.h"
#include "calc/NumericDataHTW.h"
#include "calc/NumericDataLW.h"
#include "calc/NumericData_Raum.h"

#include <array>
#include <string>
#include <vector>

struct TResultTarget {
    TResultPanelModel &Panel;
    TRemarkLines &Lines;
    const TPanelContext &Ctx;
};

void ShowResultsHTW(const std::string &name, const TNumericData_HTW &d, const TResultTarget &to);
void ShowResultsRaum(const std::string &name, TNumericData_Raum &d, const TResultTarget &to);

// The item texts of an external wall that its lines name besides NAME.
struct TAWNames {
    std::string Name;                  // NAME
    std::string Wall;                  // AW_NAME
    std::array<std::string, 3> Flanks; // F1_NAME .. F3_NAME
};
void ShowResultsAW(const TAWNames &names, TNumericData_AW &d, const TResultTarget &to);
void ShowResultsLW(const std::string &name, const TNumericData_LW &d, const TResultTarget &to);

// The element kinds with a result routine.
enum class TResultKind { Raum, HTW, AW, LW };
// An element whose last check found its data invalid: its name, the check's
// messages as error lines and no results; the kind's flags as for an error.
void ShowInvalidResults(TResultKind kind, const std::string &name, const std::vector<std::string> &messages,
                        const TResultTarget &to);

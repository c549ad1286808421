#pragma once
// The hidden report forms that live for the rest of the run. The report modules
// register a factory for their slot; the first report creates them in slot order.
// They are never shown and are freed at the end of the process.
#include <functional>

class TForm;

enum class TReportSlot {
    AW,
    AWComparison,
    HTW,
    HTWComparison,
    Engine,
    Project,
    RaumSituation,
    RaumSituationComparison,
    LW,
    LWComparison,
    Count
};

void RegisterReportForm(TReportSlot slot, std::function<TForm *()> factory);
// Creates every registered form not yet created, in slot order.
void CreateReportForms();
// The form of a slot, or none.
TForm *ReportForm(TReportSlot slot);
// Frees the forms (end of the process, tests).
void FreeReportForms();

#pragma once
// What the project dialog's print manager hands to the report engine, and the
// flags it reads before a whole-project report. They live below the report
// engine so that the dialog can set them without depending on it.
#include <cstdint>
#include <functional>
#include <vector>

class TProjectNode;
class TTreeElement;

// The report being built: 8 is the whole project.
inline constexpr int kReportKindProject = 8;
// The lift-shaft-wall comparison (after those of room situations 4, double walls 5 and
// external walls 6).
inline constexpr int kReportKindLWComparison = 10;
extern int ReportKind;
// The number of the first page of a whole-project report (0: the cover has none).
extern int FirstPageNumber;
// The elements chosen for the whole-project report, in report order.
extern std::vector<TTreeElement *> ReportElementList;
// The folder nodes of the four element kinds, recorded by each collection; null
// when the project has no such folder and before the first collection.
extern TProjectNode *ReportFolderNodeRS, *ReportFolderNodeHTW, *ReportFolderNodeAW, *ReportFolderNodeLW;

// Set by the result operations when they wrote an error line.
extern std::uint8_t ResultErrorsRS, ResultErrorsHTW, ResultErrorsAW, ResultErrorsLW;
// Set by the result panel when the main value of the room situation or external
// wall it showed last is no value; the reports of those kinds then leave it out.
extern std::uint8_t MainResultMissing;
// Set by the comparison windows when a variant of their kind is compared.
extern bool RSVariantsCompared, HTWVariantsCompared, AWVariantsCompared, LWVariantsCompared;

// True while a report is built and written (editors' timers then do nothing);
// Aborted is set by the progress window's Cancel and cleared at each start.
extern bool PDFReportRunning, PDFReportAborted;
// The elements each report form takes in page order, and the next one's index;
// the editors' print buttons and the page list fill them.
extern std::vector<TTreeElement *> ReportQueueRS, ReportQueueHTW, ReportQueueAW, ReportQueueLW;
extern int ReportQueueIndexRS, ReportQueueIndexHTW, ReportQueueIndexAW, ReportQueueIndexLW;

// The report engine plugs its entry in here.
struct TReportEngineHooks {
    std::function<void()> CreatePDFReport;
};
extern TReportEngineHooks ReportEngineHooks;

// A print button's report: ReportKind set, the engine run with the main window disabled,
// then the main window enabled and shown again.
void RunPDFReport(int kind);

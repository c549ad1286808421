/*
 * Defines the state shared by the project dialog, the editors and the report engine, and starts a
 * report through the engine's hook. The queues and lists hold plain pointers and do not own their
 * elements.
 */
#include "SrcBA/ReportGlobals.h"

#include "SrcBA/MainGlobals.h"
#include "platform/TForm.h"

int ReportKind = 0;
int FirstPageNumber = 0;
std::vector<TTreeElement *> ReportElementList;
TProjectNode *ReportFolderNodeRS = nullptr, *ReportFolderNodeHTW = nullptr, *ReportFolderNodeAW = nullptr,
             *ReportFolderNodeLW = nullptr;
std::uint8_t ResultErrorsRS = 0, ResultErrorsHTW = 0, ResultErrorsAW = 0, ResultErrorsLW = 0;
std::uint8_t MainResultMissing = 0;
bool RSVariantsCompared = false, HTWVariantsCompared = false, AWVariantsCompared = false, LWVariantsCompared = false;
TReportEngineHooks ReportEngineHooks;
bool PDFReportRunning = false, PDFReportAborted = false;
std::vector<TTreeElement *> ReportQueueRS, ReportQueueHTW, ReportQueueAW, ReportQueueLW;
int ReportQueueIndexRS = 0, ReportQueueIndexHTW = 0, ReportQueueIndexAW = 0, ReportQueueIndexLW = 0;

void RunPDFReport(int kind)
{
    ReportKind = kind;
    // Without a plugged-in engine nothing runs and the main window is left alone, but ReportKind
    // already has the new value.
    if (!ReportEngineHooks.CreatePDFReport)
        return;
    // Disabled, the main window takes no input while the engine works on the shared lists.
    if (MainForm)
        MainForm->Enabled = false;
    ReportEngineHooks.CreatePDFReport();
    if (MainForm) {
        MainForm->Enabled = true;
        MainForm->Show();
    }
}

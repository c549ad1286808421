/*
 * Registers callables that supply the engine and project report forms, the latter created without
 * an owner, and hooks in the PDF creation function.
 */
#include "SrcBA/ReportForms.h"
#include "SrcBA/ReportGlobals.h"
#include "reports/FReportMain_PDF.h"
#include "reports/FReportProject_PDF.h"

void RegisterReportEngine()
{
    RegisterReportForm(TReportSlot::Engine, [] { return ReportEngineForm(); });
    RegisterReportForm(TReportSlot::Project, [] {
        auto *form = new Tform_ReportProject_PDF(nullptr);
        RegisterProjectReport(form);
        return form;
    });
    ReportEngineHooks.CreatePDFReport = CreatePDFReport;
}

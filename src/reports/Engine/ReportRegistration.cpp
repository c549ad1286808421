/*
 * Connects the report forms to the rest of the program. RegisterReportEngine gives each report
 * slot a lambda that builds its form, and at the end sets the hook through which a PDF report is
 * created. Apart from the engine's, each lambda also registers the new form before returning it:
 * as the project report, under a tree folder type, or under a comparison number.
 */
#include "SrcBA/ReportForms.h"
#include "SrcBA/ReportGlobals.h"
#include "reports/AW/FReportAW_PDF.h"
#include "reports/Comparison/FReportAWVergleich_PDF.h"
#include "reports/Comparison/FReportHTWVergleich_PDF.h"
#include "reports/Comparison/FReportLWVergleich_PDF.h"
#include "reports/Comparison/FReportRSVergleich_PDF.h"
#include "reports/Engine/FReportMain_PDF.h"
#include "reports/HTW/FReportHTW_PDF.h"
#include "reports/LW/FReportLW_PDF.h"
#include "reports/Project/FReportProject_PDF.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"
#include "SrcBA/UTreeElement.h"

void RegisterReportEngine()
{
    // This slot hands out the form that ReportEngineForm returns and does no further registration.
    RegisterReportForm(TReportSlot::Engine, [] { return ReportEngineForm(); });
    RegisterReportForm(TReportSlot::Project, [] {
        // Built with a null owner, so no owning component will delete the form.
        auto *form = new Tform_ReportProject_PDF(nullptr);
        RegisterProjectReport(form);
        return form;
    });
    RegisterReportForm(TReportSlot::RaumSituation, [] {
        auto *form = new Tform_RSReport_PDF(nullptr);
        RegisterElementReport(NT_FOLDER_ROOMSIT, form);
        return form;
    });
    RegisterReportForm(TReportSlot::AW, [] {
        auto *form = new Tform_ReportAW_PDF(nullptr);
        RegisterElementReport(NT_FOLDER_AW, form);
        return form;
    });
    RegisterReportForm(TReportSlot::HTW, [] {
        auto *form = new Tform_ReportHTW_PDF(nullptr);
        RegisterElementReport(NT_FOLDER_HTW, form);
        return form;
    });
    RegisterReportForm(TReportSlot::LW, [] {
        auto *form = new Tform_ReportLW_PDF(nullptr);
        RegisterElementReport(NT_FOLDER_LW, form);
        return form;
    });
    RegisterReportForm(TReportSlot::RaumSituationComparison, [] {
        auto *form = new Tform_ReportRSVergleich_PDF(nullptr);
        // Comparison forms are registered under a number instead of a folder type; the numbers
        // must agree with the ones used to look the forms up.
        RegisterComparisonReport(4, form);
        return form;
    });
    RegisterReportForm(TReportSlot::HTWComparison, [] {
        auto *form = new Tform_ReportHTWVergleich_PDF(nullptr);
        RegisterComparisonReport(5, form);
        return form;
    });
    RegisterReportForm(TReportSlot::AWComparison, [] {
        auto *form = new Tform_ReportAWVergleich_PDF(nullptr);
        RegisterComparisonReport(6, form);
        return form;
    });
    RegisterReportForm(TReportSlot::LWComparison, [] {
        auto *form = new Tform_Report_LWVergleich_PDF(nullptr);
        RegisterComparisonReport(kReportKindLWComparison, form);
        return form;
    });
    ReportEngineHooks.CreatePDFReport = CreatePDFReport;
}

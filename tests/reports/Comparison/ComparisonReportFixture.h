#pragma once
// A comparison report form of one kind over a shipped example project: the folder's
// comparison window opened as a double click opens it, its variants compared, the
// report printed through the window's print button into a scratch folder.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/Shared/ComparisonFrame.h"
#include "calc/CalcConstants.h"
#include "platform/AllControls.h"
#include "platform/base/Numbers.h"
#include "reports/Comparison/ComparisonReportForm.h"

#include <memory>

template <class Form> class ComparisonReportFixture : public ::testing::Test, protected TExampleProject {
protected:
    void Open(const std::string &example, int folderType, int kind)
    {
        ASSERT_TRUE(OpenExample("cmp-report", example));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        CalcNorm = 1;
        Kind = kind;
        FolderType = folderType;
        Report = std::make_unique<Form>(nullptr);
        RegisterComparisonReport(kind, Report.get());
        ReportEngineHooks.CreatePDFReport = CreatePDFReport;
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
    }
    void TearDown() override
    {
        ReportProgressHook = nullptr;
        ReportFolderOverride.clear();
        ReportEngineHooks.CreatePDFReport = nullptr;
        RegisterComparisonReport(Kind, nullptr);
        Report.reset();
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
        ReportKind = 0;
        CloseExample();
    }
    // The folder's comparison window, every variant compared.
    TComparisonFrame *CompareAll()
    {
        TProjectNode *folder = FirstFolderOf(FolderType);
        EXPECT_NE(folder, nullptr);
        if (!folder)
            return nullptr;
        OpenEditorForNode(Window, folder);
        auto *w = dynamic_cast<TComparisonFrame *>(folder->Element()->OpenForm);
        EXPECT_NE(w, nullptr);
        if (w)
            w->btn_AllToDiagram->Click();
        return w;
    }
    // The window's print button, no viewer, the save dialog cancelled: the file or "".
    std::string Print(TComparisonFrame *w)
    {
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        w->btn_Print->Click();
        Boxes = boxes.Count();
        return ReportEngineForm()->LastReportPath;
    }

    // Every variant of the folder compared and printed: a sound file of the cover and the
    // body pages laid out, no message; "" when that failed (the failure is reported).
    std::string PrintAllCompared(int atLeast)
    {
        TComparisonFrame *w = CompareAll();
        if (!w)
            return "";
        EXPECT_GE(Report->VariantCount(), atLeast) << "the example compares variants";
        const std::string file = Print(w);
        EXPECT_FALSE(file.empty());
        if (file.empty())
            return "";
        EXPECT_EQ(Boxes, 0);
        EXPECT_TRUE(PdfStructureOk(file));
        EXPECT_EQ(PdfPages(file), 1 + int(Report->BodyPages.size()));
        return file;
    }
    // The whole-project report with the variants after the folder's comparison window was
    // closed (the folder recorded in `folderNode` meanwhile): the file, "" after a failure.
    std::string PrintProjectWithTheWindowClosed(TProjectNode *&folderNode)
    {
        TComparisonFrame *w = CompareAll();
        if (!w)
            return "";
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto dialog = std::make_unique<TFormProject>(nullptr, Window->ProjectNode());
        FormProject = dialog.get();
        Tform_ReportProject_PDF projectForm(nullptr);
        RegisterProjectReport(&projectForm);
        folderNode = FirstFolderOf(FolderType);
        dialog->chk_PrintVariants->Checked = true;
        ReportElementList.clear();
        ReportKind = kReportKindProject;
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        RegisterProjectReport(nullptr);
        FormProject = nullptr;
        folderNode = nullptr;
        EXPECT_EQ(boxes.Count(), 0);
        return ReportEngineForm()->LastReportPath;
    }
    static std::string F1(long double v) { return FormatFixed(v, 7, 1); }
    static bool InRange(long double v) { return v > 0 && v < NotAvailable; }
    // A name's first word (a long name takes two lines).
    static std::string FirstWord(const std::string &name) { return name.substr(0, name.find(' ')); }

    std::unique_ptr<Form> Report;
    std::string Out;
    int Kind = 0, FolderType = 0, Boxes = 0;
};

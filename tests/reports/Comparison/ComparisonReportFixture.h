#pragma once
// A comparison report form of one kind over a shipped example project: the folder's
// comparison window opened as a double click opens it, its variants compared, the
// report printed through the window's print button into a scratch folder.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/Shared/ComparisonFrame.h"
#include "platform/AllControls.h"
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

    std::unique_ptr<Form> Report;
    std::string Out;
    int Kind = 0, FolderType = 0, Boxes = 0;
};

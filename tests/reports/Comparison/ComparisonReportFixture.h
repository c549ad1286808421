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
        return PrintProject(folderNode, {});
    }
    // The whole-project report through the project dialog's print button, with the
    // variants and the given elements ticked (the folder recorded in `folderNode`
    // meanwhile): the file, "" after a failure.
    std::string PrintProject(TProjectNode *&folderNode, const std::vector<TTreeElement *> &ticked)
    {
        auto dialog = std::make_unique<TFormProject>(nullptr, Window->ProjectNode());
        FormProject = dialog.get();
        Tform_ReportProject_PDF projectForm(nullptr);
        RegisterProjectReport(&projectForm);
        folderNode = FirstFolderOf(FolderType);
        dialog->chk_PrintVariants->Checked = true;
        ReportElementList = ticked;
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
    // Twelve compared variants, the first calculated with C, the twelfth (beyond the ten
    // rows of the charts) with Ctr, the others with neither, printed: whether the last page,
    // where the charts stand, draws the "+ C" and the "+ Ctr" swatch.
    struct TLegendShown {
        bool C = false, Ctr = false;
    };
    TLegendShown ChartLegendOfTwelve(void (*setSpectrum)(TTreeElement *, int))
    {
        FillFolder(FolderType, 12);
        TComparisonFrame *w = CompareAll();
        if (!w || w->ComparedVariants.size() != 12u) {
            ADD_FAILURE() << "twelve variants compared";
            return {};
        }
        for (std::size_t i = 0; i < 12; ++i)
            setSpectrum(w->ComparedVariants[i], i == 0 ? 1 : i == 11 ? 2 : 0);
        const std::string file = Print(w);
        const int pages = file.empty() ? 0 : PdfPages(file);
        EXPECT_GE(pages, 3) << "the first variant's band stands on another page than the charts";
        return {PdfFillsWith(file, pages, {0, 64, 128}), PdfFillsWith(file, pages, {0, 128, 192})};
    }
    static std::string F1(long double v) { return FormatFixed(v, 7, 1); }
    static bool InRange(long double v) { return v > 0 && v < NotAvailable; }
    // A name's first word (a long name takes two lines).
    static std::string FirstWord(const std::string &name) { return name.substr(0, name.find(' ')); }

    std::unique_ptr<Form> Report;
    std::string Out;
    int Kind = 0, FolderType = 0, Boxes = 0;
};

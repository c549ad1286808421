// The external-wall report of the shipped example walls, printed from their editor and
// from the project dialog, written headless and read back with the PDF tools.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/UElementEditor.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Form.h"
#include "platform/TButton.h"
#include "platform/base/Numbers.h"
#include "reports/AW/AW_ConstructionText.h"
#include "reports/AW/FReportAW_PDF.h"

#include <QCoreApplication>

#include <cstdlib>
#include <functional>

namespace {

class AWReport : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenExample("aw-report", "Aussenwaende.son"));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        Report = std::make_unique<Tform_ReportAW_PDF>(nullptr);
        RegisterElementReport(NT_FOLDER_AW, Report.get());
        ReportEngineHooks.CreatePDFReport = CreatePDFReport;
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
        CalcNorm = 1;
        Folder = FirstFolderOf(NT_FOLDER_AW);
        ASSERT_TRUE(Folder);
        ASSERT_EQ(Folder->Count(), 3);
    }
    void TearDown() override
    {
        ReportProgressHook = nullptr;
        ReportFolderOverride.clear();
        RegisterElementReport(NT_FOLDER_AW, nullptr);
        Report.reset();
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
        CloseExample();
    }
    TData_AW *Wall(int i) const { return dynamic_cast<TData_AW *>(Folder->Item(i)->Element()); }
    // One report of the wall, as its editor's print button starts it; the file or "".
    std::string Print(TData_AW *wall)
    {
        ReportQueueAW.assign(1, wall);
        ReportQueueIndexAW = 0;
        ReportKind = 7;
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        Boxes = boxes.Count();
        return ReportEngineForm()->LastReportPath;
    }
    std::unique_ptr<Tform_ReportAW_PDF> Report;
    std::string Out;
    TProjectNode *Folder = nullptr;
    int Boxes = 0;
};

TEST_F(AWReport, PrintsTheExampleWalls)
{
    for (int i = 0; i < 3; ++i) {
        const std::string pdf = Print(Wall(i));
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(PdfStructureOk(pdf));
        if (const char *keep = std::getenv("SONITUS_KEEP_REPORTS"))
            std::filesystem::copy_file(pdf, std::string(keep) + "/aw" + std::to_string(i) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        std::cerr << PdfText(pdf);
    }
}

} // namespace

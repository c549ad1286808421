// A report reads an element's rows through a table only while it draws that element:
// after a whole-project report over each shipped example no element without an open
// editor holds a table, nor does a report form for its snapshots of them, and the pages
// are the same whether the elements held their tables before or not, and the same in a
// second run as in the first.
#include "../Support/RecordingCanvas.h"
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/UProjectReport.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "reports/AW/FReportAW_PDF.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/HTW/FReportHTW_PDF.h"
#include "reports/LW/FReportLW_PDF.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"

#include <QImage>

#include <sstream>
#include <utility>

namespace {

// Whether the element, of whichever kind, holds its table; with `make`, it makes one first.
template <class... Kinds> bool HoldsTable(TTreeElement *e, bool make = false)
{
    bool held = false;
    auto one = [&](auto *k) {
        if (!k)
            return;
        if (make)
            (void)std::as_const(k->DataItems).size();
        held = k->DataItems.Made();
    };
    (one(dynamic_cast<Kinds *>(e)), ...);
    return held;
}
bool Holds(TTreeElement *e, bool make = false)
{
    return HoldsTable<TData_Raum, TData_HTW, TData_AW, TData_LW>(e, make);
}

// Every drawing call of a page with its arguments, as text.
std::string PageText(const TRecordingCanvas &page)
{
    std::ostringstream out;
    for (const TCanvasOp &op : page.Ops)
        out << op.Op << ' ' << op.Rgb.R << ',' << op.Rgb.G << ',' << op.Rgb.B << ' ' << int(op.Font) << ' ' << op.Size
            << ' ' << op.X << ' ' << op.Y << ' ' << op.W << ' ' << op.H << ' ' << op.FillRect << op.Stroke << ' '
            << op.PixelsW << 'x' << op.PixelsH << ' ' << op.Bytes << '\n';
    return out.str();
}

// The first line in which two pages differ, both ways; "" when they are the same.
std::string FirstDifference(const std::string &a, const std::string &b)
{
    std::istringstream x(a), y(b);
    for (std::string l, r;;) {
        const bool left = bool(std::getline(x, l)), right = bool(std::getline(y, r));
        if (!left && !right)
            return "";
        if (left != right || l != r)
            return (left ? l.substr(0, 120) : "(end)") + " | " + (right ? r.substr(0, 120) : "(end)");
    }
}

class ReportRowTables : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        RS = std::make_unique<Tform_RSReport_PDF>(nullptr);
        // No OpenGL here: a plain picture stands for the 3-D view.
        RS->RenderViewPicture = [](const TData_Raum &, int width, int height) {
            QImage view(width, height, QImage::Format_RGB32);
            view.fill(QColor(40, 90, 160));
            return view;
        };
        HTW = std::make_unique<Tform_ReportHTW_PDF>(nullptr);
        AW = std::make_unique<Tform_ReportAW_PDF>(nullptr);
        LW = std::make_unique<Tform_ReportLW_PDF>(nullptr);
        Front = std::make_unique<Tform_ReportProject_PDF>(nullptr);
        RegisterElementReport(NT_FOLDER_ROOMSIT, RS.get());
        RegisterElementReport(NT_FOLDER_HTW, HTW.get());
        RegisterElementReport(NT_FOLDER_AW, AW.get());
        RegisterElementReport(NT_FOLDER_LW, LW.get());
        RegisterProjectReport(Front.get());
        ReportPageDrawnHook = [this](TPanel *area) {
            TRecordingCanvas page;
            TControlRenderer(page).DrawPrintArea(area);
            Pages.push_back(PageText(page));
        };
    }
    void TearDown() override
    {
        ReportPageDrawnHook = nullptr;
        for (int type : {NT_FOLDER_ROOMSIT, NT_FOLDER_HTW, NT_FOLDER_AW, NT_FOLDER_LW})
            RegisterElementReport(type, nullptr);
        RegisterProjectReport(nullptr);
        Close();
    }
    // The example open, every element of it in the report list.
    bool Open(const std::string &file)
    {
        if (!OpenExample("report-tables", file))
            return false;
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
        Dialog = std::make_unique<TFormProject>(nullptr, Window->ProjectNode());
        FormProject = Dialog.get();
        Dialog->chk_PrintFrontPage->Checked = true;
        Dialog->chk_PrintContent->Checked = true;
        Dialog->chk_PrintPages->Checked = true;
        Dialog->chk_PrintVariants->Checked = false;
        CollectReportElements(Window->ProjectNode());
        ReportElementList.clear();
        for (const TReportFolder &folder : ReportFolders(Window->ProjectNode()))
            for (TProjectNode *n : folder.Elements)
                ReportElementList.push_back(n->Element());
        Elements = ReportElementList;
        return !Elements.empty();
    }
    void Close()
    {
        ReportFolderOverride.clear();
        ReportElementList.clear();
        ReportFolderNodeRS = ReportFolderNodeHTW = ReportFolderNodeAW = ReportFolderNodeLW = nullptr;
        FormProject = nullptr;
        Dialog.reset();
        if (Window)
            CloseExample();
    }
    // The pages of one whole-project report, drawing call by drawing call.
    std::vector<std::string> Report()
    {
        Pages.clear();
        int boxes = -1;
        EXPECT_FALSE(RunProjectReport(&boxes).empty());
        EXPECT_EQ(boxes, 0);
        return Pages;
    }

    int ReportTables() const { return RS->HeldTables() + HTW->HeldTables() + AW->HeldTables() + LW->HeldTables(); }

    std::unique_ptr<Tform_RSReport_PDF> RS;
    std::unique_ptr<Tform_ReportHTW_PDF> HTW;
    std::unique_ptr<Tform_ReportAW_PDF> AW;
    std::unique_ptr<Tform_ReportLW_PDF> LW;
    std::unique_ptr<Tform_ReportProject_PDF> Front;
    std::unique_ptr<TFormProject> Dialog;
    std::vector<TTreeElement *> Elements;
    std::vector<std::string> Pages;
    std::string Out;
};

TEST_F(ReportRowTables, AProjectReportLeavesNoTableBehindAndPrintsTheSamePagesEveryTime)
{
    for (const char *example : {"Beispielprojekt.son", "Raumsituationen.son", "Aussenwaende.son"}) {
        ASSERT_TRUE(Open(example)) << example;
        for (TTreeElement *e : Elements)
            ASSERT_FALSE(Holds(e)) << example << ": " << e->GetName() << " before the report";
        const std::vector<std::string> withoutTables = Report();
        ASSERT_GT(withoutTables.size(), Elements.size()) << example;
        for (TTreeElement *e : Elements)
            EXPECT_FALSE(Holds(e)) << example << ": " << e->GetName() << " after the report";
        EXPECT_EQ(ReportTables(), 0) << example << ": the report forms keep no table of their snapshots";

        for (TTreeElement *e : Elements)
            ASSERT_TRUE(Holds(e, true)) << example << ": " << e->GetName();
        const std::vector<std::string> withTables = Report();
        for (TTreeElement *e : Elements)
            EXPECT_TRUE(Holds(e)) << example << ": " << e->GetName() << " keeps the table it had";
        ASSERT_EQ(withTables.size(), withoutTables.size()) << example;
        for (size_t i = 0; i < withTables.size(); ++i)
            EXPECT_EQ(FirstDifference(withTables[i], withoutTables[i]), "") << example << ": page " << i + 1;
        Close();
    }
}

} // namespace

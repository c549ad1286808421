// The external-wall report of the shipped example walls, printed from their editor and
// from the project dialog, written headless and read back with the PDF tools.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/AW/AWFormSupport.h"
#include "SrcBA/UElementEditor.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Form.h"
#include "platform/TButton.h"
#include "platform/TImage.h"
#include "platform/base/Numbers.h"
#include "reports/AW/AW_ConstructionText.h"
#include "reports/AW/FReportAW_PDF.h"
#include "reports/Engine/ControlRenderer.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

// Runs each test on the example project with a report form registered for the external-wall folder
// and the output sent to a folder of its own. The language, the standard, the hooks and the report
// queue are globals, so SetUp gives them a known state and TearDown puts back those that other
// tests would notice.
class AWReport : public ::testing::Test, protected TExampleProject {
public:
    // Writes one row of the wall's data; occurrence picks among rows that have the same key. It is
    // public because the lambdas in UnusualWallsGiveACompleteReport call it through an AWReport
    // reference, which protected access would not allow from a derived test class.
    void Set(TData_AW *wall, const std::string &key, const std::string &text, int occurrence = 0)
    {
        SetRow(*wall, AWRowOf(*wall, key, occurrence), text);
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenExample("aw-report", "Aussenwaende.son"));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        // The form is made after the language is loaded. A test that changes the language makes a
        // form of its own, as PagesInEveryLanguage does.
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
        // Taken before any test code runs; TearDown compares with it, so a test that opens an
        // editor must also close it and let its deletion happen.
        OpenBefore = OpenAWEditorCount;
    }
    void TearDown() override
    {
        EXPECT_EQ(OpenAWEditorCount, OpenBefore) << "the report opened no editor of its own";
        ReportProgressHook = nullptr;
        ReportFolderOverride.clear();
        // The registration holds a plain pointer to the form, so it is withdrawn before the form
        // is destroyed.
        RegisterElementReport(NT_FOLDER_AW, nullptr);
        ReportEngineHooks.CreatePDFReport = nullptr;
        Report.reset();
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
        CloseExample();
    }
    // Takes 0 to 2, as SetUp has checked that there are three walls. Ask again after Reopen, since
    // the pointer belongs to the project that was open before. An element of another type gives
    // null.
    TData_AW *Wall(int i) const { return dynamic_cast<TData_AW *>(Folder->Item(i)->Element()); }
    // The example as shipped again, with a new scratch folder.
    void Reopen()
    {
        // Folder and the output override both refer to the project being closed, so both are set
        // anew. The report form, the language and the standard stay as they are.
        CloseExample();
        ASSERT_TRUE(OpenExample("aw-report", "Aussenwaende.son"));
        Folder = FirstFolderOf(NT_FOLDER_AW);
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
    }
    // One report of the wall as its editor's print button starts it; the file or "".
    std::string Print(TData_AW *wall)
    {
        // Queue and index are globals that keep the last run's values, so both are set for each
        // print.
        ReportQueueAW.assign(1, wall);
        ReportQueueIndexAW = 0;
        ReportKind = 7;
        return Run();
    }
    // Runs the report for whatever the caller has put in the queue and the globals. The three
    // script objects must live for the whole call, and what the message boxes recorded is copied
    // into Boxes and BoxTexts because the recorder ends with this function. A cancelled run gives
    // an empty path.
    std::string Run()
    {
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        Boxes = boxes.Count();
        BoxTexts.clear();
        for (const TMessageBoxRecord &b : boxes.Shown())
            BoxTexts.push_back(b.Text);
        const std::string pdf = ReportEngineForm()->LastReportPath;
        // To look at the pages: every report of the run kept under its number in that folder.
        static int kept = 0;
        // The counter is static, so numbers run on through all tests of one process, and the next
        // start writes over the same names. The folder must exist already. A cancelled run has no
        // file and takes no number.
        if (const char *keep = std::getenv("SONITUS_KEEP_REPORTS"); keep && !pdf.empty())
            std::filesystem::copy_file(pdf, std::string(keep) + "/aw" + std::to_string(++kept) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        return pdf;
    }
    // The text of every page from the results page on.
    static std::string FromPage(const std::string &pdf, int first)
    {
        // Pages count from 1 and their texts are joined without a separator. A first page beyond
        // the last gives an empty text.
        std::string text;
        for (int p = first; p <= PdfPages(pdf); ++p)
            text += PdfText(pdf, p);
        return text;
    }
    std::unique_ptr<Tform_ReportAW_PDF> Report;
    std::string Out;
    TProjectNode *Folder = nullptr;
    int Boxes = 0, OpenBefore = 0;
    std::vector<std::string> BoxTexts;
};

std::string L(const char *key) { return GetLngText(key); }

// Runs of blanks as one blank, as pdftotext gives them.
std::string Squeezed(const std::string &text)
{
    // Only the blank itself is treated; line breaks and tabs stay. Three blanks between two words
    // become one, and so do blanks at the start.
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

// Each example wall under both standards, printed with its editor's print button: every
// page carries its texts in order, and the results page the numbers that the editor's
// results page shows.
TEST_F(AWReport, ExampleWallsPrintedFromTheirEditor)
{
    for (int norm : {1, 2})
        for (int i = 0; i < 3; ++i) {
            // Set before the editor opens, so that the values it shows and the ones printed come
            // from the same standard.
            CalcNorm = norm;
            TData_AW *wall = Wall(i);
            const std::string what = wall->GetName() + (norm == 2 ? " SIA 181" : " DIN");
            OpenEditorForNode(Window, Folder->Item(i));
            auto *editor = dynamic_cast<Tform_AW *>(wall->OpenForm);
            ASSERT_TRUE(editor) << what;
            // The captions are copied as text before the print button is clicked, because printing
            // changes the editor's page. The unit is added here since the report prints it with
            // the number.
            auto shown = [&](const char *label) { return editor->ControlNamed<TLabel>(label)->Caption() + " dB"; };
            const std::string total = shown("lb_Rwges"), net = shown("lb_Rwres"), opaque = shown("lb_Rw"),
                              elements = shown("lb_RwElem"), dntw = shown("lb_DnTw"), ded = shown("lb_Ded");
            {
                // This click does not go through Run, so it needs its own script objects around
                // it.
                TShellScript shell;
                TDialogScript dialogs;
                TMessageBoxScript boxes;
                editor->btn_Print->Click();
                EXPECT_EQ(boxes.Count(), 0) << what;
            }
            const std::string pdf = ReportEngineForm()->LastReportPath;
            ASSERT_FALSE(pdf.empty()) << what;
            EXPECT_TRUE(PdfStructureOk(pdf)) << what;
            EXPECT_EQ(wall->OpenForm, editor) << "the user's editor stays open";

            const TData_AW &data = *Report->Data();
            const TNumericData_AW &n = data.NumData;
            std::vector<std::string> remarks;
            bool plan = false;
            // A wall without remarks has no remarks page, which moves every later page up by one.
            const bool hasRemarks = FillRemarksMemo_AW(data, remarks, plan) > 0;
            // Flank[0] is F1, which prints on the data page; F2 to F4 share the continuation page.
            // CHK set means the flank is switched off, so the page is there as soon as one of the
            // three is not set.
            const bool continued = !(n.Flank[1].CHK && n.Flank[2].CHK && n.Flank[3].CHK);
            // Cover, data page and results page make 3, and each true flag adds one. With remarks
            // and F2 switched on, the data page is 3, the continuation 4 and the results page 5.
            // Further pages of the element list come after that.
            const int pages = PdfPages(pdf), results = 3 + hasRemarks + continued;
            ASSERT_EQ(pages, results + int(Report->ElementListLayout().Continued.size())) << what;
            const std::string project = CurrentProjectData->NAME;
            EXPECT_TRUE(
                InOrder(PdfText(pdf, 1), {L("Rep_Schalltechnische_Untersuchung"),
                                          L(norm == 2 ? "E_SIA_181_AW" : "E_DIN_4109_AW"), project, wall->GetName()}))
                << what;
            if (hasRemarks) {
                EXPECT_TRUE(InOrder(PdfText(pdf, 2), {project, wall->GetName(), remarks.front()})) << what;
            }
            const int p3 = 2 + hasRemarks;
            const std::string data3 = PdfText(pdf, p3);
            // Names that a narrow label breaks are looked for by their start.
            EXPECT_TRUE(InOrder(data3, {project, wall->GetName().substr(0, 12), L("Rep_RoomGeo"),
                                        ItemText(data.DataItems, "R_NAME"),
                                        "L x W x H : " + ItemText(data.DataItems, "R_L"), L("RepElementData"),
                                        ItemText(data.DataItems, "AW_NAME").substr(0, 12), L("Rep_AW_Flanks")}))
                << what;
            // The construction's lines, blanks as the page shows them.
            std::string construction;
            // Keeps the last line shorter than 60 characters, as a longer one could be broken on
            // the page and then not be found in one piece.
            for (const std::string &line : ExternalElementText(data).Lines)
                if (!line.empty() && line.size() < 60)
                    construction = line;
            EXPECT_NE(Squeezed(data3).find(Squeezed(construction)), std::string::npos) << what << ": " << construction;
            for (int f = 1; f <= 4; ++f) {
                const bool on = !n.Flank[size_t(f - 1)].CHK;
                const std::string name = L(("F" + std::to_string(f)).c_str()) + ": ";
                // Without a continuation page F2 to F4 are looked for in an empty text, which
                // agrees with their being switched off.
                const std::string page = f == 1 ? data3 : continued ? PdfText(pdf, p3 + 1) : std::string();
                EXPECT_EQ(page.find(name) != std::string::npos, on) << what << " F" << f;
            }
            const std::string last = PdfText(pdf, results);
            const bool sia = norm == 2 && n.RESULT_RwC == 2;
            // InOrder wants the texts one after another, so the list is built in the order of the
            // page, and the parts that depend on the room type and the standard are put in at
            // their own places.
            std::vector<std::string> order{L("Rep_AW_Schallschutz"), total, net};
            if (n.RESULT_TROOM > 0)
                order.insert(order.end(), {L("Rep_AW_DIN"), L("AW_Header_LPB")});
            order.push_back(dntw);
            if (sia)
                order.push_back(ded);
            order.insert(order.end(), {"1) " + L(norm == 2 ? "Rep_AW_Kp" : "Rep_AW_VHM"),
                                       L("Rep_AW_individual_results"), "= " + opaque, "= " + elements, "= " + total,
                                       L("Results_AW_SingleElements"), L("Rep_AW_WallElements")});
            EXPECT_TRUE(InOrder(last, order)) << what;
            // The values with and without the margins name the standard's margin.
            const std::string squeezed = Squeezed(last);
            EXPECT_NE(squeezed.find(Squeezed(L(norm == 2 ? "Rep_AW_Kp_KAL" : "Rep_AW_VHM_KAL"))), std::string::npos)
                << what;
            EXPECT_EQ(squeezed.find(Squeezed(L("Rep_AW_no_VHM_KAL"))) == std::string::npos, norm == 2) << what;
            EXPECT_EQ(last.find(L("Rep_SIA")) != std::string::npos, sia) << what;
            EXPECT_EQ(last.find("nan"), std::string::npos) << what;
            // No verdict is looked for without a room type or with a requirement of 888 and above.
            // Equality counts as fulfilled: 35 required and 35 reached gives the "fulfiled" text.
            if (n.RESULT_TROOM > 0 && n.RwRequired < 888) {
                const char *verdict = n.RwRequired <= n.RwResultNet ? "fulfiled" : "notfulfiled";
                EXPECT_NE(last.find(L(verdict)), std::string::npos) << what;
            }
            wall->CloseForm();
            // Qt destroys an object marked for later deletion only when that event is delivered.
            // No event loop runs here, so it is delivered by hand before the next wall's editor
            // opens and before TearDown counts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// Printed from the results page, the editor shows its general page as a click on its
// tab shows it: the 3-D view back in its place.
TEST_F(AWReport, PrintingFromTheResultsPageLeavesTheGeneralPageWithItsView)
{
    OpenEditorForNode(Window, Folder->Item(0));
    auto *editor = dynamic_cast<Tform_AW *>(Wall(0)->OpenForm);
    ASSERT_TRUE(editor);
    TPanel *view = editor->panel_MainGraf;
    // Noted before the tabs are changed, because the view is moved between pages and must come
    // back to this parent.
    TControl *home = view->Parent;
    // Steps through the tabs one by one until the results page is the active one. The check
    // against PageCount ends the loop if that page never comes up.
    for (int tab = 0; editor->pgctrl_AW->ActivePage.Get() != editor->ts_Results; ++tab) {
        ASSERT_LT(tab, editor->pgctrl_AW->PageCount);
        editor->pgctrl_AW->SelectTab(tab);
    }
    ASSERT_FALSE(view->Visible) << "the results page has no room for the view";
    {
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        editor->btn_Print->Click();
    }
    ASSERT_FALSE(ReportEngineForm()->LastReportPath.empty());
    EXPECT_EQ(editor->pgctrl_AW->ActivePage.Get(), editor->ts_AW_General);
    EXPECT_EQ(view->Parent.Get(), home);
    EXPECT_TRUE(view->Visible);
    Wall(0)->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A flank's shared length breaks before its number, never between number and unit.
TEST_F(AWReport, ASharedLengthKeepsItsUnit)
{
    ASSERT_FALSE(Print(Wall(0)).empty());
    // The data and the labels are read from the form after the run, since it still holds what it
    // printed last.
    const TNumericData_AW &n = Report->Data()->NumData;
    for (int f = 1; f <= 4; ++f) {
        auto *label = dynamic_cast<TLabel *>(Report->FindComponent("lb_F" + std::to_string(f) + "_L"));
        ASSERT_TRUE(label);
        // A flank in the facade situation prints another kind of length, so the check below would
        // not apply to it.
        ASSERT_NE(n.AW_Sit_F[size_t(f - 1)], AW_FacadeSituation) << "the example's flanks have a shared length";
        const std::vector<std::string> lines = ReportLabelLines(label);
        ASSERT_FALSE(lines.empty()) << f;
        // The two bytes are the UTF-8 form of the no-break space, which keeps the number and its
        // unit together. The last line must therefore end with both.
        const std::string value = ReportNumber(n.Flank[size_t(f - 1)].L, 2) + "\xC2\xA0"
                                                                              "m";
        EXPECT_TRUE(lines.back().ends_with(value)) << f << ": " << lines.back();
    }
}

// Which flank bands print: a switched-off flank's band is left out, the continuation
// page only when one of F2 to F4 is on, and the bands close up.
TEST_F(AWReport, FlankBandsFollowTheirSwitches)
{
    TData_AW *wall = Wall(0);
    // Off holds F1 to F4 in that order. Pages leaves the remarks page out; it is added as offset
    // below. With F2 and F4 off, F3 still needs the continuation page, which makes 4; with F2 to
    // F4 all off it is 3, whatever F1 is.
    const struct {
        bool Off[4];
        int Pages;
        const char *FirstOnContinuation;
    } cases[] = {
        {{false, false, false, false}, 4, "F2: "}, {{true, false, false, false}, 4, "F2: "},
        {{false, true, false, true}, 4, "F3: "},   {{false, true, true, true}, 3, nullptr},
        {{true, true, true, true}, 3, nullptr},
    };
    for (const auto &c : cases) {
        for (int f = 0; f < 4; ++f)
            Set(wall, "F" + std::to_string(f + 1) + "_CHK", c.Off[f] ? "1" : "0");
        const std::string pdf = Print(wall);
        ASSERT_FALSE(pdf.empty());
        std::vector<std::string> remarks;
        bool plan = false;
        const int offset = FillRemarksMemo_AW(*Report->Data(), remarks, plan) > 0;
        ASSERT_EQ(PdfPages(pdf), c.Pages + offset);
        const std::string p3 = PdfText(pdf, 2 + offset);
        EXPECT_EQ(p3.find("F1: ") != std::string::npos, !c.Off[0]);
        EXPECT_EQ(p3.find(L("Rep_AW_extFlanks")) != std::string::npos, !c.Off[0]);
        if (c.FirstOnContinuation) {
            // The first band shown follows the header directly.
            const std::string p3a = PdfText(pdf, 3 + offset);
            // npos is the largest size_t, so a band that is missing does not disturb the minimum.
            // With only F3 on, the minimum is F3's place, which has to be that of the expected
            // first band.
            size_t first = std::string::npos;
            for (int f = 2; f <= 4; ++f) {
                const size_t at = p3a.find("F" + std::to_string(f) + ": ");
                EXPECT_EQ(at != std::string::npos, !c.Off[f - 1]) << f;
                first = std::min(first, at);
            }
            EXPECT_EQ(first, p3a.find(c.FirstOnContinuation));
        }
    }
}

// Walls with no and with many elements: the list has every entry once, across the
// results page and its continuation pages.
TEST_F(AWReport, ElementListsOfEverySize)
{
    TData_AW *wall = Wall(0);
    for (int count : {0, 1, 39, 40, 200}) {
        // The example's own elements are removed, so the list holds exactly count entries.
        wall->AreaElements.clear();
        wall->LineElements.clear();
        wall->PointElements.clear();
        std::set<std::string> names;
        for (int i = 0; i < count; ++i) {
            const std::string name = "Lüfter Nr. " + std::to_string(i);
            wall->PointElements.push_back({name, "0.5", "0.5", "1", "60", "", "", "0", "0"});
            names.insert(name + ":");
        }
        const std::string pdf = Print(wall);
        ASSERT_FALSE(pdf.empty()) << count;
        EXPECT_TRUE(PdfStructureOk(pdf)) << count;
        const TAWListLayout &layout = Report->ElementListLayout();
        // Counted from the end, so the remarks and flank pages before it need no separate
        // handling.
        const int results = PdfPages(pdf) - int(layout.Continued.size());
        const std::string text = FromPage(pdf, results);
        EXPECT_NE(text.find(L("Rep_AW_WallElements")), std::string::npos) << count;
        EXPECT_EQ(text.find(L("Rep_AW_PointElements")) != std::string::npos, count > 0) << count;
        std::multiset<std::string> seen;
        // The colon kept in the name stops "Nr. 1" from matching "Nr. 10". Every hit is put into
        // the multiset, so an entry printed twice, say at a page break, makes it larger than the
        // set of names.
        for (const std::string &name : names)
            for (size_t at = text.find(name + " "); at != std::string::npos; at = text.find(name + " ", at + 1))
                seen.insert(name);
        EXPECT_EQ(seen.size(), names.size()) << count;
        // One entry still fits on the results page; 39 already need a continuation page.
        EXPECT_EQ(layout.Continued.empty(), count <= 1) << count;
    }
}

// Unusual walls give a complete report and never a NaN or another element's values.
TEST_F(AWReport, UnusualWallsGiveACompleteReport)
{
    // Far longer than any place for it on the page, and with letters both inside and outside
    // WinAnsi.
    const std::string longName =
        "Außenwand Süd-Ost mit Loggia, Brüstung und Fensterbändern é Ω " + std::string(240, 'x');
    // Each case changes the freshly opened first wall or its project, then names texts that the
    // whole report must have and texts that it must not have.
    const struct {
        const char *Name;
        std::function<void(AWReport &, TData_AW *)> Set;
        std::vector<std::string> Expected, Absent;
    } cases[] = {
        {"lightweight wall",
         [](AWReport &t, TData_AW *w) {
             t.Set(w, "AW_TYPE", "1");
             // The backslashes are doubled, so the row holds the line break written out as four
             // characters, not a real one. The report has to turn it into a break, which reads as
             // a blank between the two words.
             t.Set(w, "MEMO_SE", "Holzrahmenbau\\r\\nZellulose 200 mm");
         },
         {"(" + L("Lightweight Construction") + ")", "Holzrahmenbau Zellulose 200 mm"},
         {}},
        {"facade flank",
         [](AWReport &t, TData_AW *w) { t.Set(w, "AW_Sit_F1", "1"); },
         {L("External_element"), "La = "},
         {}},
        {"no room type",
         [](AWReport &t, TData_AW *w) { t.Set(w, "RESULT_TROOM", "0"); },
         {L("Rep_AW_Schallschutz")},
         {L("Rep_AW_DIN"), L("fulfiled"), L("notfulfiled")}},
        {"R'w + C", [](AWReport &t, TData_AW *w) { t.Set(w, "RESULT_RwC", "1"); }, {"+ C", "Re,w + C = "}, {}},
        {"long names of letters WinAnsi has and has not, cut to their places",
         [&](AWReport &t, TData_AW *w) {
             // The fillers are one repeated letter, so a name that was not cut would show up as an
             // unbroken run of 100 or 200.
             t.Set(w, "NAME", longName);
             t.Set(w, "AW_NAME", "Ziegel für Straßenseite é " + std::string(100, 'y'));
             t.Set(w, "F1_NAME", "Brüstung " + std::string(100, 'z'));
             t.Set(w, "R_NAME", "Wohnzimmer " + std::string(200, 'w'));
         },
         {"Außenwand Süd-Ost", "Ziegel für Straßenseite é", "Brüstung", "…", L("Rep_RoomGeo")},
         // (the element list gives the wall's name whole, on as many lines as it needs)
         {std::string(100, 'z'), std::string(200, 'w')}},
        {"a description line of several hundred characters, broken on the remarks page",
         [](AWReport &t, TData_AW *w) {
             // Forty pieces of 13 or 14 characters make 550 in one line. The expected texts come
             // from its start, middle and end, so a part lost at a break would be noticed.
             std::string line;
             for (int i = 0; i < 40; ++i)
                 line += "Straße " + std::to_string(i) + " é Ω ";
             t.Set(w, "RS_REM", line + "Ende");
         },
         {"Straße 0 ", "Straße 21 ", "Straße 39 ", "Ende"},
         {}},
        {"a project picture that is missing",
         [](AWReport &, TData_AW *) { CurrentProjectData->IMAGE = "/nowhere/plan.jpg"; },
         {L("Rep_Schalltechnische_Untersuchung")},
         {}},
        {"results at their markers: no layers, no mass",
         [](AWReport &t, TData_AW *w) {
             // With all three layers at 0 there is no mass to calculate from: the report prints
             // dashes and leaves out the heading of the wall elements.
             for (const char *d : {"AW_L1_D", "AW_L2_D", "AW_L3_D"})
                 t.Set(w, d, "0");
         },
         {"---"},
         {L("Rep_AW_WallElements")}},
    };
    for (const auto &c : cases) {
        // Undoes the case before, including a change to the project itself. The wall is fetched
        // only afterwards.
        Reopen();
        TData_AW *wall = Wall(0);
        c.Set(*this, wall);
        const std::string pdf = Print(wall);
        // Reports the text of each message box, which says more than their number would.
        for (const std::string &b : BoxTexts)
            ADD_FAILURE() << c.Name << ": " << b;
        ASSERT_FALSE(pdf.empty()) << c.Name;
        EXPECT_TRUE(PdfStructureOk(pdf)) << c.Name;
        const std::string text = FromPage(pdf, 1);
        for (const std::string &e : c.Expected)
            EXPECT_NE(text.find(e), std::string::npos) << c.Name << ": " << e;
        for (const std::string &a : c.Absent)
            EXPECT_EQ(text.find(a), std::string::npos) << c.Name << ": " << a;
        EXPECT_EQ(text.find("nan"), std::string::npos) << c.Name;
        // The blank after it keeps words such as "Einfluss" from matching.
        EXPECT_EQ(text.find("inf "), std::string::npos) << c.Name;
    }
}

// A long description: the remarks page takes 31 lines beside a plan (which cannot be
// read here, so the memo moves up), each continuation page 62, and every line is
// printed once, as counted.
TEST_F(AWReport, LongRemarksContinueLineByLine)
{
    TData_AW *wall = Wall(2);
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "Zeile " + std::to_string(i) + " der Beschreibung\r\n";
    // Real line breaks here, one for each of the 100 lines.
    Set(wall, "RS_REM", text);
    Set(wall, "IMG_PATH", Dir + "/kein-plan.jpg");
    const std::string pdf = Print(wall);
    ASSERT_FALSE(pdf.empty());
    std::vector<std::string> lines;
    bool plan = false;
    FillRemarksMemo_AW(*Report->Data(), lines, plan);
    // A path in IMG_PATH is enough to count as a plan, even though the file does not exist, so the
    // first page keeps its limit of 31 lines.
    ASSERT_TRUE(plan);
    // 31 + 62 = 93, so more than that needs a second continuation page.
    ASSERT_GT(lines.size(), 93u);
    // Rounds up what is left after the first 31 lines: 101 lines give (101 - 31 + 61) / 62 = 2.
    const int continuation = int(lines.size() - 31 + 61) / 62;
    const int pages = PdfPages(pdf);
    EXPECT_TRUE(InOrder(PdfText(pdf, 2), {L("DESCRIPTION"), "Zeile 1 ", "Zeile 30 "}));
    EXPECT_EQ(PdfText(pdf, 2).find("Zeile 31 "), std::string::npos);
    EXPECT_TRUE(InOrder(PdfText(pdf, 3), {"Zeile 31 ", "Zeile 92 "}));
    EXPECT_EQ(PdfText(pdf, 3).find("Zeile 93 "), std::string::npos);
    EXPECT_TRUE(InOrder(PdfText(pdf, 2 + continuation), {"Zeile 100 "}));
    // Cover and first remarks page, the continuations, then data, flanks and results: 2 + 2 + 3 =
    // 7 for 101 lines.
    EXPECT_EQ(pages, 2 + continuation + 3);
    EXPECT_NE(PdfText(pdf, 3 + continuation).find(L("RepElementData")), std::string::npos);
}

// French and Swiss German pages take their language's texts, none of them below 7 points:
// a caption longer than its cell wraps inside it.
TEST_F(AWReport, PagesInEveryLanguage)
{
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        // A new form for each language, registered in place of the fixture's. It is gone at the
        // end of the pass, so the fixture's form is registered again before that.
        auto form = std::make_unique<Tform_ReportAW_PDF>(nullptr);
        RegisterElementReport(NT_FOLDER_AW, form.get());
        for (int norm : {2, 1}) {
            CalcNorm = norm;
            const std::string pdf = Print(Wall(0));
            ASSERT_FALSE(pdf.empty()) << language;
            const std::string text = FromPage(pdf, 1);
            // The cover names the standard in force.
            for (const char *key : {norm == 2 ? "E_SIA_181_AW" : "E_DIN_4109_AW", "Rep_AW_Schallschutz",
                                    "Rep_AW_individual_results", "Rep_RoomGeo"})
                EXPECT_NE(text.find(L(key)), std::string::npos) << language << " " << norm << " " << key;
            if (norm == 2) {
                EXPECT_EQ(PdfText(pdf, 1).find("DIN 4109"), std::string::npos) << language;
            }
            // The indices of the wall's, the elements' and the facade's R' in the language.
            for (const char *key : {"AW_Sym_wWall", "AW_Sym_wElem", "AW_Sym_wges"})
                EXPECT_NE(text.find(L(key)), std::string::npos) << language << " " << key;
            if (language == 3) {
                EXPECT_EQ(text.find("w,ges"), std::string::npos);
            }
            // Sizes are taken from the finished file, so text made smaller to fit its cell is
            // caught as well.
            const std::vector<float> sizes = PdfFontSizes(pdf);
            ASSERT_FALSE(sizes.empty()) << language;
            EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), 7.0f) << language << " " << norm;
        }
        RegisterElementReport(NT_FOLDER_AW, Report.get());
    }
}

// A lightweight wall shows its catalogue picture whole, in the sketch's place.
TEST_F(AWReport, ALightweightWallShowsItsCataloguePictureUndistorted)
{
    const std::string file = Dir + "/holz.png";
    // Twice as wide as high and in one colour: fitted to 130 x 140 it becomes 130 x 65, with about
    // 37 white rows above and below. A stretched picture would be red at (65, 2) too.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    TData_AW *wall = Wall(0);
    Set(wall, "AW_TYPE", "1");
    Set(wall, "IMAGE_AW", file);
    ASSERT_FALSE(Print(wall).empty());
    auto *image = dynamic_cast<TImage *>(Report->FindComponent("img_AW"));
    ASSERT_TRUE(image);
    const QImage shown = image->Picture->Image();
    ASSERT_EQ(shown.size(), QSize(130, 140));
    EXPECT_EQ(shown.pixel(65, 70), qRgb(200, 0, 0));
    EXPECT_EQ(shown.pixel(65, 2), qRgb(255, 255, 255)) << "2:1 in a box of 130 x 140: white above and below";
    EXPECT_EQ(shown.pixel(2, 70), qRgb(200, 0, 0)) << "as wide as the box";
    // No picture file: nothing is shown.
    Set(wall, "IMAGE_AW", "<no_image>");
    ASSERT_FALSE(Print(wall).empty());
    // The same form prints again, so the picture of the run before has to be cleared, not just
    // left unset.
    EXPECT_TRUE(image->Picture->Empty());
}

// Cancel on any page of the run: no file, no message, no editor left open.
TEST_F(AWReport, CancelOnEveryPageWritesNothing)
{
    TData_AW *wall = Wall(1);
    // One complete run gives the number of pages. Its file is then removed, so that the folder is
    // empty before the cancelled runs.
    const std::string full = Print(wall);
    ASSERT_FALSE(full.empty());
    const int pages = PdfPages(full);
    std::filesystem::remove(full);
    for (int at = 0; at <= pages; ++at) {
        // Cancels when the run reports step number at. Every number from 0 to the page count must
        // be reported, because a run in which the hook did not fire would write its file and fail
        // the check below.
        ReportProgressHook = [at](int i) {
            if (i == at)
                PDFReportAborted = true;
        };
        EXPECT_TRUE(Print(wall).empty()) << at;
        EXPECT_EQ(Boxes, 0) << at;
        EXPECT_TRUE(std::filesystem::is_empty(Out)) << at;
        EXPECT_FALSE(PDFReportRunning);
        EXPECT_EQ(wall->OpenForm, nullptr);
    }
}

// The project dialog's report: each wall's pages in turn, each reading its own data.
TEST_F(AWReport, TheWholeProjectPrintsEachWallWithItsOwnValues)
{
    auto dialog = std::make_unique<TFormProject>(nullptr, Window->ProjectNode());
    // The dialog and the project form are local, but globals point to them. The lines at the end
    // clear these before the two are destroyed.
    FormProject = dialog.get();
    Tform_ReportProject_PDF projectForm(nullptr);
    RegisterProjectReport(&projectForm);
    ReportFolderNodeAW = Folder;
    for (bool front : {true, false}) {
        dialog->chk_PrintFrontPage->Checked = front;
        dialog->chk_PrintContent->Checked = false;
        dialog->chk_PrintVariants->Checked = false;
        // The list is global and filled in both passes; without this the second one would print
        // every wall twice.
        ReportElementList.clear();
        for (int i = 0; i < 3; ++i)
            ReportElementList.push_back(Wall(i));
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
        const std::string pdf = Run();
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(PdfStructureOk(pdf));
        const std::string text = FromPage(pdf, 1);
        // Name and room of each wall in turn. If a wall's pages were filled from another wall's
        // data, its room name would be missing at its place in the order.
        std::vector<std::string> order;
        for (int i = 0; i < 3; ++i) {
            order.push_back(Wall(i)->GetName());
            order.push_back(ItemText(Wall(i)->DataItems, "R_NAME"));
        }
        EXPECT_TRUE(InOrder(text, order)) << front;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Wall(i)->OpenForm, nullptr) << "no editor opened for the report";
    }
    RegisterProjectReport(nullptr);
    ReportFolderNodeAW = nullptr;
    FormProject = nullptr;
    ReportElementList.clear();
}

} // namespace

/*
 * Runs the report engine on small projects and checks the page list, the written PDF, the progress
 * window and the messages. A test adds elements and sets options first, then builds the page list
 * alone or calls Run, which returns the path of the file, or an empty string when none was
 * written. The PDF is read back as text or through pdfimages. Fake decides what the elements
 * report, and dialogs, message boxes and shell calls are scripted. Hooks are globals, so one that
 * captures a test's locals must be reset before these go.
 */
#include "../Support/ReportTestKit.h"

#include "SrcBA/ReportForms.h"
#include "SrcBA/UProjectReport.h"
#include "reports/Comparison/ComparisonLayout.h"
#include "platform/base/Files.h"
#include "PaintCounter.h"

#include <QEvent>
#include <QImage>
#include <QProgressBar>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Remark lines for Fake. The count must not be negative, since the cast to size_t would turn it
// into a huge number.
std::vector<std::string> Lines(int n, const std::string &text = "Bemerkung")
{
    return std::vector<std::string>(size_t(n), text);
}

TEST(ReportPageCounts, RemarkContinuationAndContentsPages)
{
    // The first remarks page holds 60 lines, or 31 beside a plan, and each continuation page 62
    // more. So 122 lines (60 + 62) need one continuation and 123 need two; with a plan the step
    // lies between 93 (31 + 62) and 94.
    const struct {
        int lines;
        bool plan;
        int pages;
    } remarks[] = {{0, false, 0}, {60, false, 0}, {61, false, 1}, {122, false, 1}, {123, false, 2},
                   {31, true, 0}, {32, true, 1},  {93, true, 1},  {94, true, 2}};
    for (const auto &c : remarks)
        EXPECT_EQ(RemarkContinuationPages(c.lines, c.plan), c.pages) << c.lines << " " << c.plan;
    // A contents page holds 28 titles, and a project without titles still gets one page.
    const int contents[][2] = {{0, 1}, {1, 1}, {28, 1}, {29, 2}, {56, 2}, {57, 3}};
    for (const auto &c : contents)
        EXPECT_EQ(ContentsPageCount(c[0]), c[1]) << c[0];
}

TEST_F(ReportKit, PageListOfASingleElementReport)
{
    // Without blocks there is no P2, and then even 80 remark lines add no continuation page. Empty
    // lines at the end of the remarks are not counted: 60 lines and two empty ones still fit on
    // P2, while a 61st line with text brings P2_A.
    const struct {
        int blocks, lines;
        bool plan;
        std::vector<std::string> trailing;
        std::vector<std::string> pages;
    } cases[] = {
        {0, 80, false, {}, {"P1", "P3"}},
        {1, 60, false, {"", ""}, {"P1", "P2", "P3"}},
        {1, 61, false, {}, {"P1", "P2", "P2_A", "P3"}},
        {1, 123, false, {}, {"P1", "P2", "P2_A", "P2_A", "P3"}},
        {1, 31, true, {""}, {"P1", "P2", "P3"}},
        {1, 32, true, {}, {"P1", "P2", "P2_A", "P3"}},
    };
    TTreeElement *wall = AddElement("Wand");
    ReportKind = 3;
    for (const auto &c : cases) {
        // The row number is the distance of c from the start of the array, which works only
        // because the loop takes c by reference.
        const int row = int(&c - cases);
        Fake.Queue() = {wall};
        Fake.Blocks = c.blocks;
        Fake.Lines = Lines(c.lines);
        Fake.Lines.insert(Fake.Lines.end(), c.trailing.begin(), c.trailing.end());
        Fake.Plan = c.plan;
        // Cleared before each build, so that pages of the row before cannot be compared again.
        GetCompositeReport().clear();
        ReportEngineForm()->BuildPageList();
        EXPECT_EQ(PageNames(), c.pages) << row;
        for (const PageData_t &p : GetCompositeReport())
            EXPECT_EQ(p.Element, wall) << row;
        EXPECT_TRUE(GetCompositeReport().front().FirstOfElement) << row;
    }
    // An empty line inside the remarks counts.
    Fake.Blocks = 1;
    Fake.Plan = false;
    // 30 lines, an empty one and 30 more make 61, one above the 60 of the first page. If the empty
    // line were dropped, P2_A would be missing.
    Fake.Lines = Lines(30);
    Fake.Lines.push_back("");
    Fake.Lines.insert(Fake.Lines.end(), 30, "x");
    GetCompositeReport().clear();
    ReportEngineForm()->BuildPageList();
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"P1", "P2", "P2_A", "P3"}));
}

TEST_F(ReportKit, PageListOfAProjectTitlesTheFirstPageOfEachElement)
{
    // The name in brackets is the title a page carries. It moves with the options: with front
    // pages it stands on P1, with blocks on P2, and with neither on P3, so that an element is
    // titled once.
    const struct {
        bool front, contents;
        int blocks;
        bool noDataPage;
        std::vector<std::string> pages;
    } cases[] = {
        {false, false, 0, false, {"qr_Project_Page1", "P3[A]", "P3[B]"}},
        {true, true, 0, false, {"qr_Project_Page1", "qr_Project_Page2", "P1[A]", "P3", "P1[B]", "P3"}},
        {false, false, 1, false, {"qr_Project_Page1", "P2[A]", "P3", "P2[B]", "P3"}},
        {false, false, 0, true, {"qr_Project_Page1"}}, // an element with no page gets no title
    };
    AddElement("A");
    AddElement("B");
    for (const auto &c : cases) {
        const int row = int(&c - cases);
        Options(c.front, c.contents, true);
        Fake.Blocks = c.blocks;
        Fake.Lines = Lines(3);
        Fake.NoDataPage = c.noDataPage;
        GetCompositeReport().clear();
        ReportEngineForm()->BuildPageList();
        EXPECT_EQ(PageNames(), c.pages) << row;
        // Building the list must leave the queue of elements as it was, because the next row
        // builds from the same two.
        EXPECT_EQ(Fake.Queue().size(), 2u) << row;
    }
}

TEST_F(ReportKit, ProjectReportPrintsCoverContentsAndElementPagesAsRealText)
{
    CurrentProjectData->COMM1 = "Neubau Straße 5 – Étage";
    CurrentProjectData->ANM = "Erste Bemerkung\nZweite Bemerkung";
    Options(false, true, true);
    // The cover counts as the first page: it prints 5, the contents page 6 and the two elements 7
    // and 8, and the contents page has to list these same numbers.
    FirstPageNumber = 5;
    AddElement("Wand Ä");
    AddElement("Wand Öl");
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    // parent_path drops the slash at the end, while Out carries one, so it is put back for the
    // comparison.
    EXPECT_EQ(std::filesystem::path(file).parent_path().string() + "/", Out);
    EXPECT_TRUE(PdfStructureOk(file));
    // One cover, one contents page and one P3 for each of the two elements.
    EXPECT_EQ(PdfPages(file), 4);
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Akustik Groß", "Datum: 27.12.2026", "Schalltechnische Untersuchung",
                                           "Lärmschutz Müller", "Neubau Straße 5 – Étage", "Erste Bemerkung",
                                           "Zweite Bemerkung", "Aufgestellt: Zürich, 27.12.2026", "Seite 5"}));
    // The footer text moves to the contents page when there is one.
    EXPECT_EQ(PdfText(file, 1).find("V7.01"), std::string::npos);
    EXPECT_TRUE(InOrder(PdfText(file, 2), {"Akustik Groß   ", "Zürich", "Inhaltsverzeichnis", "Wand Ä", "7", "Wand Öl",
                                           "8", "Sonitus (V7.01)", "Seite 6"}));
    EXPECT_TRUE(InOrder(PdfText(file, 3, 4), {"P3 of Wand Ä", "Seite 7", "P3 of Wand Öl", "Seite 8"}));
}

TEST_F(ReportKit, PageNumbersStartAtTheFirstPageNumberAndCanBeLeftOff)
{
    // A first page number of 0 starts the count at 1. The second row expects the word for the page
    // nowhere, since numbering is switched off there.
    const struct {
        int first;
        bool numbers;
        std::vector<std::string> printed, absent;
    } cases[] = {
        {0, true, {"Seite 1", "Seite 2"}, {"Seite 0"}},
        {5, false, {}, {"Seite"}},
    };
    AddElement("A");
    AddElement("B");
    for (const auto &c : cases) {
        Options(false, false, c.numbers);
        FirstPageNumber = c.first;
        const std::string file = Run();
        ASSERT_FALSE(file.empty());
        const std::string text = PdfText(file);
        EXPECT_TRUE(InOrder(text, c.printed)) << c.first;
        for (const std::string &a : c.absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a;
    }
}

TEST_F(ReportKit, TitlesBeyondTwentyEightGoToFurtherContentsPages)
{
    // Page numbers are switched off here, yet the contents pages still list them.
    Options(false, true, false);
    for (int i = 1; i <= 29; ++i)
        AddElement("Element " + std::to_string(i));
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    // 29 titles need two contents pages, so the elements start on page 1 + 2 + 1 = 4, Element 28
    // is on page 31 and Element 29 on page 32.
    EXPECT_EQ(PdfPages(file), 1 + 2 + 29);
    const std::string first = PdfText(file, 2), second = PdfText(file, 3);
    // The blank behind "Element 1" keeps it from matching Element 10 to 19.
    EXPECT_TRUE(InOrder(first, {"Element 1 ", "4", "Element 28", "31"}));
    EXPECT_EQ(first.find("Element 29"), std::string::npos);
    EXPECT_TRUE(InOrder(second, {"Element 29", "32"}));
    EXPECT_EQ(second.find("Element 28"), std::string::npos);
}

TEST_F(ReportKit, ALongContentsTitleIsCutBeforeThePageNumbers)
{
    Options(false, true, false);
    // 200 wide letters are far more than a contents line holds. The element's page number has to
    // follow the cut title: 3, after the cover and the contents page.
    const std::string name(200, 'W');
    AddElement(name);
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    const std::string contents = PdfText(file, 2);
    EXPECT_EQ(contents.find(name), std::string::npos);
    EXPECT_TRUE(InOrder(contents, {"WWWWWWWWWW\xE2\x80\xA6", "3"}));
}

TEST_F(ReportKit, CancelAtAnyPointEndsSilentlyWithoutAFileAndTheNextRunWorks)
{
    Options(true, true, true);
    AddElement("A");
    AddElement("B");
    int calls = 0;
    // A complete run counts the progress calls first. The loop below then cancels at the first
    // call, at the second and so on, up to the last one.
    ReportProgressHook = [&](int) { ++calls; };
    ASSERT_FALSE(Run().empty());
    const int total = calls;
    ASSERT_GT(total, 6);
    // The folder is emptied because the counting run left its PDF there, and a cancelled run is
    // checked by finding no report at all.
    std::filesystem::remove_all(Out);
    std::filesystem::create_directory(Out);
    for (int k = 1; k <= total; ++k) {
        int n = 0;
        ReportProgressHook = [&](int) {
            // Cancelling is only a flag set from inside the progress call; the run has to notice
            // it, clean up and return without a message.
            if (++n == k)
                PDFReportAborted = true;
        };
        TMessageBoxScript boxes;
        const bool saved = !Run().empty();
        // The last progress call comes after the document is saved.
        EXPECT_EQ(saved, k == total) << k;
        EXPECT_EQ(boxes.Count(), 0) << k;
        EXPECT_FALSE(PDFReportRunning) << k;
        EXPECT_FALSE(ReportEngineForm()->isVisible()) << k;
        // Only the last round saves a file, so no later round can find it by mistake.
        if (!saved) {
            EXPECT_TRUE(Reports().empty()) << k;
        }
    }
    // The hook still refers to n of the last round, which no longer exists, so it must be gone
    // before the next run calls it.
    ReportProgressHook = nullptr;
    EXPECT_FALSE(Run().empty());
}

// The progress window is shown without waiting for its paint and drawn at most ten
// times a second by the report's clock: never in the first tenth of a second, then at
// most once in any tenth (here every progress step takes 30 ms).
TEST_F(ReportKit, TheProgressWindowIsDrawnAtMostTenTimesASecond)
{
    Options(true, true, true);
    for (const char *name : {"A", "B", "C", "D"})
        AddElement(name);
    // One counter watches both the window and its progress bar, so a paint of either counts as
    // drawing.
    TPaintCounter paints;
    Tform_ReportMain_PDF &form = *ReportEngineForm();
    for (QObject *o : {static_cast<QObject *>(&form), static_cast<QObject *>(form.ProgressBar)})
        o->installEventFilter(&paints);
    // The clock is simulated: it stands still except when the hook adds 30 ms, which makes the
    // times independent of the machine's speed.
    const auto start = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    int ms = 0;
    ReportProgressClock = [&] { return start + std::chrono::milliseconds(ms); };
    std::vector<std::pair<int, int>> steps; // the time of each progress step, and the paints until then
    // The paints are noted before the clock moves on. A paint between two steps therefore happens
    // at the time that the later step records.
    ReportProgressHook = [&](int) {
        steps.push_back({ms, paints.Paints});
        ms += 30;
    };
    const bool saved = !Run().empty();
    // Hook and clock refer to locals of this test, so both are reset before the first assertion
    // can leave it.
    ReportProgressHook = nullptr;
    ReportProgressClock = nullptr;
    // The filters are removed while the counter still exists; the form outlives this test's
    // locals.
    for (QObject *o : {static_cast<QObject *>(&form), static_cast<QObject *>(form.ProgressBar)})
        o->removeEventFilter(&paints);
    ASSERT_TRUE(saved);
    // More than ten steps bring the clock to at least 300 ms, enough for the window to be due more
    // than once.
    ASSERT_GT(steps.size(), 10u);
    EXPECT_EQ(steps.front().second, 0);
    // The start value lies far enough back for the first drawing to pass the check of the
    // distance.
    int lastDrawn = -1000, draws = 0;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        // An unchanged count means that nothing was painted between the two steps.
        if (steps[k].second == steps[k - 1].second)
            continue;
        ++draws;
        // With steps of 30 ms the first drawing is possible at 120 ms, as 90 is too early, and the
        // next at 240 ms, as 210 is only 90 ms later.
        EXPECT_GE(steps[k].first, 100) << k;
        EXPECT_GE(steps[k].first - lastDrawn, 100) << k;
        lastDrawn = steps[k].first;
    }
    // Without a single drawing the loop would check nothing and still pass.
    EXPECT_GT(draws, 0) << "the window was never drawn";
}

TEST_F(ReportKit, FailuresEndWithOneMessageNoFileAndTheMainWindowEnabled)
{
    AddElement("A");
    Options(false, false, true);
    // Stands in for the main window. MainForm points to this local and is set back to null at the
    // end.
    TForm mainWindow(nullptr);
    MainForm = &mainWindow;
    // The three rows fail at different stages: filling a page, gathering the page list and writing
    // into the folder. The last one names a folder where a plain file already lies.
    const struct {
        const char *what;
        std::function<void()> arrange;
    } cases[] = {
        {"fill hook", [&] { Fake.ThrowOnFill = true; }},
        {"page list", [&] { Fake.ThrowOnRemarks = true; }},
        {"folder is a file", [&] { ReportFolderOverride = Dir + "/file/"; }},
    };
    WriteFileAtomic(Dir + "/file", "x");
    for (const auto &c : cases) {
        // Undoes what the row before arranged, so that only one cause of failure is active at a
        // time.
        Fake.ThrowOnFill = Fake.ThrowOnRemarks = false;
        ReportFolderOverride = Out;
        c.arrange();
        TMessageBoxScript boxes;
        {
            // The main window is disabled while this object lives and enabled again when its block
            // ends, also after a failed run.
            TProjectReportRun run;
            EXPECT_FALSE(mainWindow.Enabled()) << c.what;
            EXPECT_TRUE(Run().empty()) << c.what;
        }
        EXPECT_TRUE(mainWindow.Enabled()) << c.what;
        ASSERT_EQ(boxes.Count(), 1) << c.what;
        // rfind with position 0 tests only the beginning, so the message may go on with details of
        // the failure.
        EXPECT_EQ(boxes.Last().Text.rfind(GetLngText("_Create_Report_Error_"), 0), 0u) << c.what;
        EXPECT_EQ(boxes.Last().Caption, GetLngText("_Save_Report_")) << c.what;
        EXPECT_FALSE(PDFReportRunning) << c.what;
        // A failed run must leave no half-written PDF behind.
        EXPECT_TRUE(Reports().empty()) << c.what;
    }
    MainForm = nullptr;
}

TEST_F(ReportKit, BadPicturesAndTextsStillGiveACompletePdf)
{
    // Plain text under the name of a picture: the run has to report it and go on without the logo.
    WriteFileAtomic(Dir + "/logo.png", "this is no picture");
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(QString::fromStdString(Dir + "/big.png")));
    CurrentProjectData->LOGO = Dir + "/logo.png";
    CurrentProjectData->IMAGE = Dir + "/big.png";
    CurrentProjectData->COMM2 = "Δρ 漢字 ok";
    Options(false, true, true);
    for (int i = 0; i < 200; ++i)
        AddElement("Element " + std::to_string(i) + " ä");
    TMessageBoxScript boxes;
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    // The logo that is no picture, then the characters no font of the report holds.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].Caption, GetLngText("Load Logo"));
    EXPECT_EQ(boxes.Last().Text, GetLngText("_Chars_Not_Printed_") + "\r\n\n漢 字");
    EXPECT_TRUE(PdfStructureOk(file));
    // 200 titles at 28 a page fill 8 contents pages, which gives 209 pages with the cover.
    EXPECT_EQ(PdfPages(file), 1 + 8 + 200);
    // Δ and ρ print through the Symbol font (whose Delta the PDF tools read as U+2206 or U+0394).
    const std::string cover = PdfText(file, 1);
    EXPECT_TRUE(InOrder(cover, {"Δρ ?? ok"}) || InOrder(cover, {"∆ρ ?? ok"})) << cover;
    // PDF page 9 is the last contents page, since the cover comes first. The elements are numbered
    // from 0, so Element 199 is the last one and stands on page 209.
    EXPECT_TRUE(InOrder(PdfText(file, 9), {"Element 199 ä", "209"}));
    // The project picture fitted into 353 x 270 design pixels: 353 x 264.
    const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(file)});
    // The width sets the scale: 353 / 4000 x 3000 = 264.75, which is cut to 264 and stays below
    // the 270 allowed.
    EXPECT_NE(images.find(" 353   264 "), std::string::npos) << images;
}

TEST_F(ReportKit, TheReportOpensWithTheAssociatedProgramOrIsOfferedForSaving)
{
    AddElement("A");
    Options(false, false, true);
    const std::string examples = ExamplesFolder() + "/x.pdf";
    // In the second row a viewer is known but does not start, so the save dialog follows, and a
    // name without an ending gets ".pdf". In the third there is no viewer: the examples folder is
    // refused, then the ending .txt, and the third name is taken with its capitals as typed.
    const struct {
        bool associated, starts;
        std::vector<std::string> choices;
        std::vector<std::string> boxes; // captions' texts by key
        std::string saved;
    } cases[] = {
        {true, true, {}, {}, ""},
        {true, false, {Dir + "/copy"}, {}, Dir + "/copy.pdf"},
        {false,
         false,
         {examples, Dir + "/copy.txt", Dir + "/Copy.PDF"},
         {"MSGBOX_Demo_Folder_Forbidden", "wrong_extension"},
         Dir + "/Copy.PDF"},
    };
    for (const auto &c : cases) {
        const int row = int(&c - cases);
        TShellScript shell;
        shell.StartResult = c.starts;
        // An empty answer means that no program is associated. Otherwise a query with "filetype"
        // gets the MIME type and any other the name of the viewer.
        shell.QueryAnswer = [&](const std::string &line) {
            if (!c.associated)
                return std::string();
            return line.find("filetype") != std::string::npos ? std::string("application/pdf")
                                                              : std::string("viewer.desktop");
        };
        TDialogScript dialogs;
        // The save dialog names the kind of file it offers.
        std::vector<std::string> filters;
        // An answer is queued for each choice. The choice is captured by value because the loop
        // variable is gone by the time the dialog opens.
        for (const std::string &choice : c.choices)
            dialogs.Answer([&filters, choice](TCommonDialog &d) {
                // The cast to a reference throws if a dialog of another kind is opened.
                auto &save = dynamic_cast<TOpenDialog &>(d);
                filters.push_back(TOpenDialog::QtFilter(save.Filter));
                save.FileName = choice;
                return true;
            });
        TMessageBoxScript boxes;
        CreatePDFReport();
        // As many filters as choices shows that the dialog opened once for each queued answer.
        EXPECT_EQ(filters.size(), c.choices.size()) << row;
        for (const std::string &filter : filters)
            EXPECT_EQ(filter, GetLngText("Filter_PDF") + " (*.pdf *.PDF)") << row;
        const std::string file = ReportEngineForm()->LastReportPath;
        ASSERT_FALSE(file.empty()) << row;
        if (c.associated) {
            // A viewer that fails to start was still tried once, so this holds for the second row
            // too.
            ASSERT_EQ(shell.Started.size(), 1u) << row;
            EXPECT_EQ(shell.Started[0].Arguments, std::vector<std::string>{file}) << row;
        }
        ASSERT_EQ(boxes.Count(), int(c.boxes.size())) << row;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_NE(boxes.Shown()[i].Text.find(GetLngTextLines(c.boxes[i].c_str())), std::string::npos) << row;
        if (!c.saved.empty()) {
            EXPECT_TRUE(PdfStructureOk(c.saved)) << row;
            EXPECT_TRUE(InOrder(PdfText(c.saved), {"P3 of A"})) << row;
            std::filesystem::remove(c.saved);
        }
    }
}

// Save As keeps a write-protected file as a project save does, and a copy that fails says
// that the report exists but could not be saved there, and why, in the user's language.
TEST_F(ReportKit, SaveAsRefusesAWriteProtectedFileAndSaysWhatFailed)
{
    AddElement("A");
    Options(false, false, true);
    const std::string protectedFile = Dir + "/protected.pdf", saved = Dir + "/saved.pdf";
    ASSERT_TRUE(WriteFileAtomic(protectedFile, "old"));
    // Only read permission is left, for the owner as well.
    std::filesystem::permissions(protectedFile, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    TShellScript shell;
    shell.QueryAnswer = [](const std::string &) { return std::string(); }; // no viewer: Save As
    TDialogScript dialogs;
    // The first two choices fail and the dialog has to come back after both; the third ends the
    // loop. That makes exactly two messages for three choices.
    for (const std::string &choice : {protectedFile, Dir + "/no/such/folder/x.pdf", saved})
        dialogs.ChooseFile(choice);
    TMessageBoxScript boxes;
    CreatePDFReport();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].Text.rfind(GetLngText("_Report_ReadOnly_"), 0), 0u) << boxes.Shown()[0].Text;
    const std::string &failed = boxes.Shown()[1].Text;
    EXPECT_EQ(failed.rfind(GetLngText("_Save_Report_Error_"), 0), 0u) << failed;
    // The system's own wording only in parentheses behind the reason.
    EXPECT_NE(failed.find(GetLngText("SysErr_NoFolder") + " (" + std::strerror(ENOENT) + ")"), std::string::npos)
        << failed;
    std::string old;
    ASSERT_EQ(ReadWholeFile(protectedFile, old), ReadResult::Ok);
    // The refused file must keep its old content.
    EXPECT_EQ(old, "old");
    EXPECT_TRUE(PdfStructureOk(saved));
    std::filesystem::permissions(protectedFile, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(ReportKit, TwoReportsInTheSameSecondGetTwoFiles)
{
    const std::string first = NewReportFileName(Out);
    // The name counts as taken only once a file of that name exists, so it is written before the
    // second name is asked for.
    WriteFileAtomic(Out + first, "x");
    const std::string second = NewReportFileName(Out);
    EXPECT_NE(first, second);
    // Cutting 4 characters removes ".pdf". The second condition covers a clock that moved to the
    // next second between the two calls, where the new name needs no "_2".
    EXPECT_TRUE(second == first.substr(0, first.size() - 4) + "_2.pdf" || second.rfind("Sonitus_Project_", 0) == 0);
    // The default folder shows only while the override is empty. The override is put back at once,
    // so that the fixture's own folder is used again.
    const std::string folder = [] {
        const std::string saved = ReportFolderOverride;
        ReportFolderOverride.clear();
        std::string f = ReportFolder();
        ReportFolderOverride = saved;
        return f;
    }();
    ASSERT_FALSE(folder.empty());
    // The comparison is exact: the owner has full access, and group and others have none. The mask
    // leaves out special bits such as the sticky bit.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

} // namespace

namespace {

TEST_F(ReportKit, ProgressShowsThePagesGatheredThenThePageWrittenOfAll)
{
    Tform_ReportMain_PDF &form = *ReportEngineForm();
    form.Pages.clear();
    // Three placeholder pages are enough, as the text and the bar depend only on their number.
    form.Pages.resize(3);
    PDFReportRunning = true;
    // Step 0 names the 3 pages gathered so far and leaves the bar at 0. Step 1 of 3 gives 33
    // percent, rounded down, and step 5 is held at the last page, 3 / 3.
    const struct {
        int i;
        std::string text;
        int bar;
    } cases[] = {
        {0, GetLngText("_Preparing_PDF_Report_") + ": " + GetLngText("Page") + " 3", 0},
        {1, GetLngText("_Creating_PDF_Report_") + ": " + GetLngText("Page") + " 1 / 3", 33},
        {5, GetLngText("_Creating_PDF_Report_") + ": " + GetLngText("Page") + " 3 / 3", 100},
    };
    for (const auto &c : cases) {
        form.ShowProgress(c.i);
        EXPECT_EQ(form.lb_PagesPrinted->Caption(), c.text) << c.i;
        EXPECT_EQ(form.ProgressBar->value(), c.bar) << c.i;
    }
    // Without a running report the bar goes back to 0, whatever step is passed.
    PDFReportRunning = false;
    form.ShowProgress(2);
    EXPECT_EQ(form.ProgressBar->value(), 0);
    form.Pages.clear();
}

TEST_F(ReportKit, ReportFoldersOlderThanAWeekAreRemoved)
{
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    // Both conditions must hold for a folder to go: the name and an age of more than a week. The
    // folder of another name stays although it is 30 days old.
    const struct {
        const char *name;
        std::chrono::hours age;
        bool kept;
    } cases[] = {
        {"reports-old", std::chrono::hours(24 * 8), false},
        {"reports-new", std::chrono::hours(1), true},
        {"other-old", std::chrono::hours(24 * 30), true},
    };
    for (const auto &c : cases) {
        fs::create_directory(Dir + "/" + c.name);
        WriteFileAtomic(Dir + "/" + c.name + "/r.pdf", "x");
        // The time is set last, because writing the file into the folder renews the folder's own
        // time.
        fs::last_write_time(Dir + "/" + c.name, now - c.age);
    }
    RemoveOldReportFolders(Dir + "/");
    for (const auto &c : cases)
        EXPECT_EQ(fs::exists(Dir + "/" + c.name), c.kept) << c.name;
}

} // namespace

namespace {

TEST_F(ReportKit, AHugeLogoIsFittedAndAProjectPictureThatIsNoPictureIsReported)
{
    // 6000 x 400 shrinks to a width of 840, a factor of 0.14, which makes the height 56.
    QImage logo(6000, 400, QImage::Format_ARGB32);
    logo.fill(QColor(200, 0, 0, 128));
    ASSERT_TRUE(logo.save(QString::fromStdString(Dir + "/logo.png")));
    WriteFileAtomic(Dir + "/picture.jpg", std::string(1000, '\x01'));
    CurrentProjectData->LOGO = Dir + "/logo.png";
    CurrentProjectData->IMAGE = Dir + "/picture.jpg";
    Options(false, false, true);
    TMessageBoxScript boxes;
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    // The one message is about the project picture; the oversized, half transparent logo is fitted
    // without any.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Load image"));
    EXPECT_TRUE(PdfStructureOk(file));
    const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(file)});
    EXPECT_NE(images.find("   840    56 "), std::string::npos) << images; // 6000 x 400 kept in shape
}

} // namespace

namespace {

TEST_F(ReportKit, ElementsOfAKindWithoutReportPagesAreNamedInANote)
{
    AddElement("A");
    // Without a report registered for its kind the element has no pages, but the project's own
    // two, cover and contents, are still written.
    RegisterElementReport(NT_FOLDER_HTW, nullptr);
    Options(false, true, true);
    TMessageBoxScript boxes;
    const std::string file = Run();
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("_Kind_Not_Reported_"));
    EXPECT_EQ(PdfPages(file), 2);
}

// The progress window stays on top: whenever the run asks the user something (a note while
// the pages are gathered, the save dialog without a viewer, a refusal in its loop) it is
// out of the way, and it is back for the pages written after a note.
TEST_F(ReportKit, TheProgressWindowNeverCoversAQuestionOfTheRun)
{
    AddElement("A");
    RegisterElementReport(NT_FOLDER_HTW, nullptr);
    Options(false, true, true);
    std::vector<std::string> seen; // what was asked, and whether the progress window showed
    // Adds a suffix only if the progress window is visible at the moment of the question, so a
    // covered question shows up as a different text below.
    auto shown = [] { return ReportEngineForm()->isVisible() ? " over the progress window" : ""; };
    TShellScript shell; // no viewer: the save dialog follows
    TDialogScript dialogs;
    // The answer lies in the examples folder, which is refused, so this one dialog also brings up
    // the message of the save loop.
    dialogs.Answer([&](TCommonDialog &d) {
        seen.push_back(std::string("save dialog") + shown());
        dynamic_cast<TOpenDialog &>(d).FileName = ExamplesFolder() + "/x.pdf";
        return true;
    });
    TMessageBoxScript boxes;
    boxes.OnBox = [&](const TMessageBoxRecord &box) { seen.push_back(box.Text.substr(0, 12) + shown()); };
    bool writtenShown = false;
    // Page 0 belongs to gathering; only calls for written pages are looked at, and the last of
    // them decides.
    ReportProgressHook = [&](int page) {
        if (page > 0)
            writtenShown = ReportEngineForm()->isVisible();
    };
    CreatePDFReport();
    ReportProgressHook = nullptr;
    // The order of the run: the note while gathering, then the dialog, then the refusal. Texts are
    // cut to 12 bytes on both sides to keep the comparison short.
    const std::vector<std::string> expected = {GetLngText("_Kind_Not_Reported_").substr(0, 12), "save dialog",
                                               GetLngTextLines("MSGBOX_Demo_Folder_Forbidden").substr(0, 12)};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(writtenShown) << "the pages after the note show their progress";
    EXPECT_FALSE(ReportEngineForm()->isVisible());
}

// Start-up builds no report form: the first report builds them, before it gathers its
// pages, and later reports use the same forms.
TEST_F(ReportKit, TheFirstReportBuildsTheReportFormsOnce)
{
    AddElement("A");
    Options(false, true, true);
    RegisterElementReport(NT_FOLDER_HTW, nullptr);
    int built = 0;
    // Building the form also registers Fake for the kind. If the pages were gathered before the
    // forms are built, the first run would show the note about an unreported kind instead of no
    // message.
    RegisterReportForm(TReportSlot::HTW, [&] {
        ++built;
        RegisterElementReport(NT_FOLDER_HTW, &Fake);
        return new TForm(nullptr);
    });
    EXPECT_EQ(ReportForm(TReportSlot::HTW), nullptr);
    for (int run = 1; run <= 2; ++run) {
        TMessageBoxScript boxes;
        const std::string file = Run();
        ASSERT_FALSE(file.empty()) << run;
        EXPECT_EQ(boxes.Count(), 0) << run;
        // Cover, contents and the P3 of the one element.
        EXPECT_EQ(PdfPages(file), 3) << run;
        EXPECT_EQ(built, 1) << run;
    }
    EXPECT_NE(ReportForm(TReportSlot::HTW), nullptr);
    FreeReportForms();
    // The factory refers to the local counter, so it is taken out before the test ends.
    RegisterReportForm(TReportSlot::HTW, nullptr);
}

TEST_F(ReportKit, AnElementKindWithoutReportPagesSaysSoAndWritesNoFile)
{
    AddElement("A");
    RegisterElementReport(NT_FOLDER_HTW, nullptr);
    // A comparison whose report form is not there yet says the same.
    for (int kind : {3, 4, 5, 6}) {
        TComparisonReport *registered = ComparisonReport(kind);
        if (kind != 3)
            RegisterComparisonReport(kind, nullptr);
        ReportKind = kind;
        TMessageBoxScript boxes;
        EXPECT_TRUE(Run().empty()) << kind;
        ASSERT_EQ(boxes.Count(), 1) << kind;
        EXPECT_EQ(boxes.Last().Text, GetLngText("_Kind_Not_Reported_"));
        EXPECT_TRUE(Reports().empty());
        EXPECT_FALSE(PDFReportRunning);
        if (kind != 3)
            RegisterComparisonReport(kind, registered);
    }
}

} // namespace

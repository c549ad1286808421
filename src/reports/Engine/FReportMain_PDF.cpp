/*
 * Turns a chosen report kind into a saved PDF in two passes: first a list of page panels is built,
 * then each listed panel is filled by its OnDblClick hook, drawn and numbered. A panel is filled
 * only when its turn comes, so one panel can stand in the list several times. The passes share the
 * engine form, which holds the list, the pictures and the reports in use, and globals that tell a
 * hook which entry and page number it serves. Cancel only sets a flag; adding or writing a page
 * turns it into an exception that unwinds the run. The report forms must be registered before the
 * list is built.
 */
#include "reports/Engine/FReportMain_PDF.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportForms.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/SystemErrors.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UTreeElement.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/ScopedValue.h"
#include "reports/Comparison/ComparisonLayout.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/HaruDocument.h"
#include "reports/Shared/ReportFrame.h"

#include <QApplication>
#include <QDateTime>
#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

// The number of the page being filled and drawn; WritePDFDocument sets its start and moves it on
// after the number label is filled, so a page hook reads its own page's number here.
int ReportPageNumber = 0;
// The length of the page list while the document is written, extra contents pages included; 0 once
// a run has ended.
int ReportPageCount = 1;
const PageData_t *CurrentReportPage = nullptr;
std::function<void(int)> ReportProgressHook;
std::function<std::chrono::steady_clock::time_point()> ReportProgressClock;
std::string ReportFolderOverride;
std::function<void(TPanel *)> ReportPageDrawnHook;
Tform_ReportMain_PDF *form_ReportMain_PDF = nullptr;

namespace {

// The map is built on first use, so a report may register before the globals of this unit are
// initialised. It stores the pointers without owning them.
std::map<int, TElementReport *> &ElementReports()
{
    static std::map<int, TElementReport *> reports;
    return reports;
}
TProjectReport *ProjectReportForm = nullptr;

constexpr int kContentsTitlesPerPage = 28;
constexpr int kFolderTypes[] = {NT_FOLDER_ROOMSIT, NT_FOLDER_HTW, NT_FOLDER_AW, NT_FOLDER_LW};
// The comparison reports in the order a whole-project report prints them.
constexpr int kComparisonKinds[] = {4, 5, 6, kReportKindLWComparison};

bool IsComparisonKind(int kind)
{
    return std::find(std::begin(kComparisonKinds), std::end(kComparisonKinds), kind) != std::end(kComparisonKinds);
}

// The folder nodes are read from their globals at each call, so a changed project tree is seen at
// once. The result can be null, which the caller has to check.
TProjectNode *FolderNodeOf(int type)
{
    switch (type) {
    case NT_FOLDER_ROOMSIT: return ReportFolderNodeRS;
    case NT_FOLDER_HTW: return ReportFolderNodeHTW;
    case NT_FOLDER_AW: return ReportFolderNodeAW;
    case NT_FOLDER_LW: return ReportFolderNodeLW;
    }
    return nullptr;
}

std::string Lng(const char *key) { return GetLngText(key); }

void ErrorBox(const std::string &text) { AppMessageBox(text, GetLngText("_Save_Report_"), MB_OK | MB_ICONERROR); }

// The result keeps its dot: "Plan.PDF" gives ".pdf", and a name without an extension gives "". The
// unsigned char parameter matters because tolower is undefined for negative values, which bytes of
// UTF-8 letters can be.
std::string LowerExtension(const std::string &path)
{
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// While it lives, a run is marked running and the progress window is shown; both are
// undone on every way out. The window stays on top: it steps aside while a box asks the
// user something, so that it never covers the box's buttons.
class TRunScope {
public:
    // FAside is declared after the counters and so is set up last and undone first; its handler
    // captures this and must not outlive them. It is still installed while the destructor body
    // runs.
    explicit TRunScope(Tform_ReportMain_PDF &form)
        : FForm(form), FAside(MessageBoxAside, [this](bool asking) { StepAside(asking); })
    {
        PDFReportRunning = true;
        // A cancelled run leaves this flag set; without the reset the next run would end at its
        // first page.
        PDFReportAborted = false;
        FForm.btn_Abort_PDF->Caption = GetLngText("Cancel");
        // SavePDFReportAs disables the button, so it has to be enabled again for each run.
        FForm.btn_Abort_PDF->Enabled = true;
        FForm.Caption = GetLngText("_Title_PDF_Report_");
        FForm.Show();
        FForm.BringToFront();
        FForm.BeginProgress();
    }
    ~TRunScope()
    {
        // The reports are released here so that it also happens after Cancel or an error. This may
        // run during unwinding, where an exception escaping from RunEnded would end the program.
        FForm.EndRun();
        ReportPageCount = 0;
        CurrentReportPage = nullptr;
        PDFReportRunning = false;
        FForm.EndProgress();
        FForm.Hide();
    }
    TRunScope(const TRunScope &) = delete;
    TRunScope &operator=(const TRunScope &) = delete;

private:
    // Questions can nest, so they are counted: a box inside a box takes FAsking from 0 to 1 to 2
    // and back, and the window hides at the first step and returns at the last. FStepped records
    // that it was hidden here, so a window hidden for another reason, as in SavePDFReportAs, is
    // not brought back.
    void StepAside(bool asking)
    {
        if (asking) {
            if (FAsking++ == 0 && FForm.isVisible()) {
                FStepped = true;
                FForm.Hide();
            }
        } else if (--FAsking == 0 && FStepped) {
            FStepped = false;
            if (PDFReportRunning)
                FForm.Show();
        }
    }

    Tform_ReportMain_PDF &FForm;
    int FAsking = 0;
    bool FStepped = false;
    const TScopedValue<std::function<void(bool)>> FAside; // the handler of an outer run comes back after
};

} // namespace

// The page is appended before Cancel is looked at, because OnPageAdded may let events run and the
// click arrives there. NextIsFirst is used up by the first page added after it was set, whichever
// page that is.
void TPDFReportContainer::AddTitledPage(TPanel *panel, TLabel *label, const std::string &title)
{
    PageData_t page;
    page.Panel = panel;
    page.PageNrLabel = label;
    page.Title = title;
    page.Element = CurrentElement;
    page.FirstOfElement = NextIsFirst;
    NextIsFirst = false;
    push_back(std::move(page));
    if (OnPageAdded)
        OnPageAdded();
    if (PDFReportAborted)
        throw TReportAborted();
}

// A second registration for the same folder type replaces the first.
void RegisterElementReport(int folderType, TElementReport *report) { ElementReports()[folderType] = report; }

TElementReport *ElementReport(int folderType)
{
    // Looked up with find because operator[] would add an empty entry for a type that was merely
    // asked about.
    auto it = ElementReports().find(folderType);
    return it == ElementReports().end() ? nullptr : it->second;
}

void RegisterProjectReport(TProjectReport *report) { ProjectReportForm = report; }
TProjectReport *RegisteredProjectReport() { return ProjectReportForm; }

// Compares element pointers through the children of the four folders and returns the first match.
// A null or unlisted element gives 0, for which ElementReport finds nothing as long as no report
// is registered under 0.
int ReportKindOfElement(TTreeElement *element)
{
    for (int type : kFolderTypes) {
        TProjectNode *folder = FolderNodeOf(type);
        for (int i = 0; folder && element && i < folder->Count(); ++i)
            if (folder->Item(i)->Element() == element)
                return type;
    }
    return 0;
}

// The first remarks page takes fewer or more lines depending on the plan picture; the rest is
// divided by the lines per page, rounded up. If a page took 50 lines, a rest of 50 would give (50
// + 49) / 50 = 1 page and a rest of 51 would give 2.
int RemarkContinuationPages(int lines, bool plan)
{
    const int rest = lines - (plan ? RemarkLinesWithPlan : RemarkLinesWithoutPlan);
    return rest <= 0 ? 0 : (rest + RemarkLinesPerPage - 1) / RemarkLinesPerPage;
}

// 28 titles give 27 / 28 + 1 = 1 page and 29 give 28 / 28 + 1 = 2. No titles still give 1, as the
// contents page is already in the list.
int ContentsPageCount(int titles) { return titles <= 0 ? 1 : (titles - 1) / kContentsTitlesPerPage + 1; }

// Without the project dialog every option stays off.
TProjectPrintOptions ProjectPrintOptions()
{
    TProjectPrintOptions o;
    if (FormProject) {
        o.FrontPages = FormProject->chk_PrintFrontPage->Checked();
        o.Contents = FormProject->chk_PrintContent->Checked();
        o.PageNumbers = FormProject->chk_PrintPages->Checked();
        o.Variants = FormProject->chk_PrintVariants->Checked();
    }
    return o;
}

Tform_ReportMain_PDF::Tform_ReportMain_PDF(TComponent *owner) : TForm(owner)
{
    Name = "form_ReportMain_PDF";
    ClientWidth = 359;
    ClientHeight = 73;
    CloseBox = false; // a run cannot be closed, only cancelled
    Position = poMainFormCenter;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    TPanel *panel = Create<TPanel>("Panel2", this, 0, 0, 359, 73);
    lb_PagesPrinted = Create<TLabel>("lb_PagesPrinted", panel, 14, 14, 190, 13);
    lb_PagesPrinted->Font->Name = "Microsoft Sans Serif";
    lb_PagesPrinted->Font->Size = 8;
    ProgressBar = new QProgressBar(panel->ClientWidget());
    ProgressBar->setGeometry(14, 33, 173, 16);
    ProgressBar->setRange(0, 100);
    btn_Abort_PDF = Create<TButton>("btn_Abort_PDF", panel, 210, 25, 75, 25);
    // The click does not stop anything itself: it is delivered when ShowProgress lets events run,
    // and the code that adds or writes pages checks the flag afterwards.
    btn_Abort_PDF->OnClick = [](TObject *) { PDFReportAborted = true; };
    // Runs at each showing, so the caption also returns to this text when the window comes back
    // after a question, until the next progress call.
    OnShow = [this](TObject *) { lb_PagesPrinted->Caption = GetLngText("_Creating_PDF_Report_"); };
    Pages.OnPageAdded = [this] { ShowProgress(0); };
}

Tform_ReportMain_PDF::~Tform_ReportMain_PDF()
{
    // Clearing the global lets ReportEngineForm make a new form instead of handing out a deleted
    // one.
    if (form_ReportMain_PDF == this)
        form_ReportMain_PDF = nullptr;
}

namespace {
std::chrono::steady_clock::time_point ProgressNow()
{
    return ReportProgressClock ? ReportProgressClock() : std::chrono::steady_clock::now();
}
} // namespace

// Call it after the window is shown. Switched-off updates are also the mark by which ShowProgress
// knows that it has to throttle.
void Tform_ReportMain_PDF::BeginProgress()
{
    setUpdatesEnabled(false);
    FRedraw.Start(ProgressNow());
}

void Tform_ReportMain_PDF::EndProgress() { setUpdatesEnabled(true); }

// 0 stands for the preparing phase and shows how many pages are listed so far; a positive i counts
// pages while writing, so 3 of 12 shows "3 / 12" and 25 percent. WritePDFDocument passes the pages
// already passed, so its first call still shows the preparing text.
void Tform_ReportMain_PDF::ShowProgress(int i)
{
    const int n = int(Pages.size());
    if (i <= 0) {
        lb_PagesPrinted->Caption = Lng("_Preparing_PDF_Report_") + LabelColon() + Lng("Page") + " " + std::to_string(n);
        ProgressBar->setValue(0);
    } else {
        i = std::min(i, n);
        lb_PagesPrinted->Caption = Lng("_Creating_PDF_Report_") + LabelColon() + Lng("Page") + " " + std::to_string(i) +
                                   " / " + std::to_string(n);
        ProgressBar->setValue(PDFReportRunning && n > 0 ? i * 100 / n : 0);
    }
    // The window is drawn and Cancel looked at at most ten times a second, the first
    // time a tenth of a second after it was shown, so the report never waits for a
    // paint of it, and its controls draw nothing in between (a progress bar repaints
    // itself at once when its value changes): drawing it for every page of a long
    // report costs more than the pages. After the last page it is drawn by the next
    // events that run.
    if (!updatesEnabled()) { // in a run, since BeginProgress
        // The last page switches updates on for good, even when no drawing is due; later calls in
        // the same run then skip this block.
        const bool due = FRedraw.Due(ProgressNow()), last = n > 0 && i >= n;
        if (due || last)
            setUpdatesEnabled(true);
        // Pending input is handled here, so PDFReportAborted may have changed when this returns
        // and callers check it after the call.
        if (due)
            QApplication::processEvents();
        if (due && !last)
            setUpdatesEnabled(false);
    }
    if (ReportProgressHook)
        ReportProgressHook(i);
}

void Tform_ReportMain_PDF::EndRun()
{
    // AddElementPages enters a report once however many elements it prints, so RunEnded is called
    // once for each report and run.
    for (TElementReport *report : FReports)
        report->RunEnded();
    FReports.clear();
    // The next report mostly shows the same logos, sketches and signs; the pictures of
    // its elements (3-D views, plans) are its own.
    constexpr std::size_t kKeptPictureBytes = 512 << 10;
    // The bound is 512 << 10 = 524288 bytes of raw picture data.
    FPictures.KeepAtMost(kKeptPictureBytes);
}

// Lists one element's pages in print order: cover, remarks, their continuations, data pages. In a
// project report the first page that has a panel and may carry the title gets the element's name
// for the contents; with front pages off and no remarks that is the first data page. A single
// report has no contents, so its pages stay untitled.
void Tform_ReportMain_PDF::AddElementPages(TTreeElement *element, TElementReport &report, bool project, bool frontPages)
{
    // Entered before any page is added, because AddPage can throw on Cancel and the report must
    // still be told that the run ended.
    if (std::find(FReports.begin(), FReports.end(), &report) == FReports.end())
        FReports.push_back(&report);
    const std::string title = project ? element->GetName() : std::string();
    bool titled = !project;
    Pages.CurrentElement = element;
    Pages.NextIsFirst = true;
    auto add = [&](TReportPageRef ref, bool mayTitle) {
        if (!ref.Panel)
            return;
        if (mayTitle && !titled) {
            Pages.AddTitledPage(ref.Panel, ref.Label, title);
            titled = true;
        } else {
            Pages.AddPage(ref.Panel, ref.Label);
        }
    };
    if (!project || frontPages)
        add(report.Cover(), true);
    std::vector<std::string> lines;
    bool plan = false;
    const int blocks = report.RemarkLines(element, lines, plan);
    // Empty lines at the end must not call for a continuation page of their own.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // The number of blocks decides whether there is a remarks page, not the text: blocks without
    // any lines still get one.
    if (blocks > 0) {
        add(report.Remarks(), true);
        for (int k = RemarkContinuationPages(int(lines.size()), plan); k > 0; --k)
            add(report.RemarksContinued(), false);
    }
    bool first = true;
    for (const TReportPageRef &ref : report.DataPages(element)) {
        add(ref, first);
        first = false;
    }
    // Pages listed after this element, such as the comparison pages of a project, must not start
    // out bound to it.
    Pages.CurrentElement = nullptr;
    Pages.NextIsFirst = false;
}

// Handles three cases: the whole project, one comparison, or one element. A kind that fits none of
// them leaves the list empty, and the run then ends without a document.
void Tform_ReportMain_PDF::BuildPageList()
{
    FReports.clear(); // a list built without a run (tests) left its reports behind
    if (ReportKind == kReportKindProject) {
        if (!FormProject || !ProjectReportForm)
            return;
        const TProjectPrintOptions options = ProjectPrintOptions();
        for (int type : kFolderTypes)
            if (TElementReport *r = ElementReport(type)) {
                // Queues may still hold elements of an earlier report; the loop over
                // ReportElementList fills them anew. A single report does not come through here
                // and takes its element from the queue as it finds it.
                r->Queue().clear();
                r->QueueIndex() = 0;
            }
        const TReportPageRef cover = ProjectReportForm->Cover();
        Pages.AddPage(cover.Panel, cover.Label);
        if (options.Contents) {
            const TReportPageRef contents = ProjectReportForm->Contents();
            // The contents page has to be the second entry, right behind the cover:
            // WritePDFDocument repeats Pages[1] when the titles need more room.
            Pages.AddPage(contents.Panel, contents.Label);
            ProjectReportForm->PrepareContents();
        }
        bool unreported = false;
        for (TTreeElement *element : ReportElementList) {
            TElementReport *r = ElementReport(ReportKindOfElement(element));
            if (!r) {
                // Only noted here, so that several elements without a report form lead to one
                // message after the loop.
                unreported = true;
                continue;
            }
            r->Queue().push_back(element);
            AddElementPages(element, *r, true, options.FrontPages);
        }
        // Until every element kind has its report form, say that pages are missing.
        if (unreported)
            AppMessageBox(GetLngText("_Kind_Not_Reported_"), GetLngText("Note"), MB_OK | MB_ICONINFORMATION);
        if (options.Variants) {
            bool any = false;
            for (int kind : kComparisonKinds) {
                TComparisonReport *c = ComparisonReport(kind);
                if (!c)
                    continue;
                c->OpenWindowForProject();
                if (c->VariantCount() > 0) {
                    LayoutComparisonPages(Pages, *c);
                    any = true;
                }
            }
            if (!any)
                AppMessageBox(GetLngTextLines("PrjForm_RemVariants1"), GetLngText("Note"), MB_OK | MB_ICONINFORMATION);
        }
        return;
    }
    if (IsComparisonKind(ReportKind)) {
        if (TComparisonReport *c = ComparisonReport(ReportKind))
            LayoutComparisonPages(Pages, *c);
        else // until the kind has its comparison report: say so rather than write nothing in silence
            AppMessageBox(GetLngText("_Kind_Not_Reported_"), GetLngText("Note"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::map<int, int> singleKinds = {
        {2, NT_FOLDER_ROOMSIT}, {3, NT_FOLDER_HTW}, {7, NT_FOLDER_AW}, {9, NT_FOLDER_LW}};
    if (auto it = singleKinds.find(ReportKind); it != singleKinds.end()) {
        TElementReport *r = ElementReport(it->second);
        if (!r) {
            // Until every element kind has its report form: say so rather than write an empty report.
            AppMessageBox(GetLngText("_Kind_Not_Reported_"), GetLngText("Note"), MB_OK | MB_ICONINFORMATION);
            return;
        }
        // A single report prints the front element only; with an empty queue the list stays empty.
        if (!r->Queue().empty())
            AddElementPages(r->Queue().front(), *r, false, true);
    }
}

std::string ReportFolder()
{
    if (!ReportFolderOverride.empty())
        return ReportFolderOverride;
    // Worked out once and kept, a failure included: when no folder can be made, the result stays
    // "" until the program ends. The override is looked at before it on each call and so still
    // takes effect later.
    static const std::string folder = [] {
        if (TempFolder().empty())
            return std::string();
        RemoveOldReportFolders(TempFolder());
        // One folder per run of the program, private (0700) and made race-free.
        QTemporaryDir dir(QString::fromStdString(TempFolder() + "reports-XXXXXX"));
        if (!dir.isValid())
            return std::string();
        dir.setAutoRemove(false); // the viewer reads the report after the program may have ended
        // The slash is needed because callers append the file name directly.
        return dir.path().toStdString() + "/";
    }();
    return folder;
}

void RemoveOldReportFolders(const std::string &tempFolder)
{
    // Reports hold customer data: they stay for the viewer, but not for ever.
    constexpr auto kKeep = std::chrono::hours(24 * 7);
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (auto it = fs::directory_iterator(tempFolder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate error code for the entry: one that cannot be read is skipped, while an error
        // in ec ends the scan.
        std::error_code e;
        // The prefix must match the name pattern in ReportFolder. Links are tested for first
        // because is_directory follows them and would accept a link to a folder elsewhere.
        if (name.rfind("reports-", 0) != 0 || it->is_symlink(e) || !it->is_directory(e))
            continue;
        const auto written = fs::last_write_time(it->path(), e);
        // The error has to be checked first: on failure last_write_time returns the smallest
        // possible time, which must not be taken for a folder's age.
        if (!e && now - written > kKeep)
            fs::remove_all(it->path(), e);
    }
}

// Two reports in the same second differ by a suffix: the second ends in "_2.pdf", the third in
// "_3.pdf". The suffix is put on the base each time, so suffixes do not pile up. The result is a
// bare name without the folder.
std::string NewReportFileName(const std::string &folder)
{
    const std::string stamp = QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss").toStdString();
    const std::string base = "Sonitus_Project_" + stamp;
    std::string name = base + ".pdf";
    for (int n = 2; fs::exists(fs::path(folder) / name); ++n)
        name = base + "_" + std::to_string(n) + ".pdf";
    return name;
}

std::string Tform_ReportMain_PDF::WritePDFDocument()
{
    THaruDocument doc;
    const TProjectPrintOptions options = ProjectPrintOptions();
    const bool project = ReportKind == kReportKindProject;
    // With 60 titles ContentsPageCount gives 59 / 28 + 1 = 3, so two copies go in behind the first
    // contents page; up to 28 titles add none. This has to come before the numbering, since it
    // shifts the pages behind it.
    if (project && options.Contents && Pages.size() > 1) {
        const int titles = int(std::count_if(Pages.begin(), Pages.end(), [](auto &p) { return !p.Title.empty(); }));
        const PageData_t contents = Pages[1];
        Pages.insert(Pages.begin() + 2, size_t(ContentsPageCount(titles) - 1), contents);
    }
    // Labels keep their text between runs; without this an old number would be printed where page
    // numbers are switched off.
    for (PageData_t &p : Pages)
        if (p.PageNrLabel)
            p.PageNrLabel->Caption = "";
    ReportPageNumber = project ? FirstPageNumber : 1;
    const std::string prefix = GetLngText("Page") + " ";
    // Numbered in full before the first page is filled, so that a hook run early, such as that of
    // the contents, can read the numbers of later pages.
    for (size_t i = 0; i < Pages.size(); ++i)
        Pages[i].PageNumber = int(i) + ReportPageNumber;
    ReportPageCount = int(Pages.size());
    std::string unprintable; // typed characters that no font of the report holds
    for (size_t i = 0; i < Pages.size(); ++i) {
        ShowProgress(int(i));
        if (PDFReportAborted)
            throw TReportAborted();
        // This reference and CurrentReportPage point into the vector, so a page hook must not add
        // or remove entries.
        const PageData_t &entry = Pages[i];
        if (!entry.Panel || !entry.Panel->OnDblClick)
            continue;
        TPdfCanvas &canvas = doc.AddPage();
        CurrentReportPage = &entry;
        // Fills the panel's controls for this entry. It has to run before the number is set and
        // the panel drawn, as the next entry may use the same controls.
        entry.Panel->OnDblClick(nullptr);
        CurrentReportPage = nullptr;
        // A single report is numbered regardless of the options. In a project whose first number
        // is 0, the cover stays blank and the following page shows 1.
        if (entry.PageNrLabel && (!project || (options.PageNumbers && ReportPageNumber != 0)))
            entry.PageNrLabel->Caption = prefix + std::to_string(ReportPageNumber);
        ++ReportPageNumber;
        TControlRenderer renderer(canvas, &FPictures);
        renderer.Unprintable = &unprintable;
        // Finds the comparison report by its body panel, since the renderer knows just the print
        // area it is drawing.
        renderer.ComparisonPage = [](TControlRenderer &r, TPanel *area) {
            for (int kind : kComparisonKinds)
                if (TComparisonReport *c = ComparisonReport(kind); c && c->BodyPrintArea() == area)
                    DrawComparisonBodyPage(r, *c);
        };
        renderer.DrawPrintArea(PrintAreaOf(entry.Panel));
        if (ReportPageDrawnHook)
            ReportPageDrawnHook(PrintAreaOf(entry.Panel));
    }
    ShowProgress(int(Pages.size()));
    if (PDFReportAborted) // pressed while the last page was drawn: nothing is saved
        throw TReportAborted();
    // The document is complete in memory before a file is made, so Cancel or a drawing error
    // leaves nothing in the report folder.
    const std::string bytes = doc.Bytes();
    const std::string folder = ReportFolder();
    if (folder.empty())
        throw TPdfError("no private folder for the report");
    const std::string path = folder + NewReportFileName(folder);
    // Printing again makes it again: no sync, but never a half-written report for the viewer.
    if (!WriteFileAtomic(path, bytes, nullptr, nullptr, WriteDurability::Replaced))
        throw TPdfError(path + "\n" + SystemErrorText(errno));
    // Set only after the write succeeded, as an empty path tells of a failed or cancelled run.
    LastReportPath = path;
    if (!unprintable.empty())
        AppMessageBox(GetLngText("_Chars_Not_Printed_") + "\r\n\n" + unprintable, GetLngText("_Title_PDF_Report_"),
                      MB_OK | MB_ICONINFORMATION);
    OpenPDFReport(path, bytes);
    return path;
}

void Tform_ReportMain_PDF::OpenPDFReport(const std::string &path, const std::string &bytes)
{
    ShowProgress(ReportPageCount);
    const fs::path p(path);
    // The viewer counts as opened only if a program is found for the file and it also starts;
    // otherwise the user is asked where to save.
    if (!FindAssociatedProgram(p.parent_path().string(), p.filename().string()).empty() && ShellOpenDocument(path))
        return;
    // No viewer, or it could not be started: the user can still keep the report.
    SavePDFReportAs(bytes);
}

// Asks until a copy is written or the dialog is cancelled; each refused name brings the dialog
// back. The copy is made from the bytes in memory, and the file in the report folder stays where
// it is.
void Tform_ReportMain_PDF::SavePDFReportAs(const std::string &bytes)
{
    btn_Abort_PDF->Enabled = false;
    // From here the run only waits for the user: the window kept on top would cover the
    // dialog's questions.
    Hide();
    TSaveDialog dialog(this);
    dialog.Filter = GetLngText("Filter_PDF") + " (*.pdf)|*.PDF";
    dialog.FilterIndex = 1;
    dialog.Title = GetLngText("_Save_Report_");
    dialog.InitialDir = ReportFolder();
    dialog.FileName = "Sonitus_Project";
    while (dialog.Execute()) {
        std::string file = dialog.FileName;
        if (IsInExamplesFolder(file)) {
            ErrorBox(GetLngTextLines("MSGBOX_Demo_Folder_Forbidden"));
            continue;
        }
        // The folder is remembered as soon as it passes the examples check, even if the file name
        // is refused below.
        InitialFolder = fs::path(file).parent_path().string();
        // "Plan" becomes "Plan.pdf", while "Plan.v2" is refused, because ".v2" counts as its
        // extension. The name must be final here so that the checks below look at the file that
        // will really be written.
        if (fs::path(file).has_extension()) {
            if (LowerExtension(file) != ".pdf") {
                ErrorBox(file + "\r\n\n" + GetLngText("wrong_extension"));
                continue;
            }
        } else {
            file += ".pdf";
        }
        // A write-protected file stays, as a project file does: the user picks another name.
        if (FileIsReadOnly(file)) {
            ErrorBox(GetLngText("_Report_ReadOnly_") + "\r\n\n" + file);
            continue;
        }
        if (FileExists(file) && AppMessageBox(file + "\r\n\n" + GetLngText("_Report_Exists_"),
                                              GetLngText("_Save_Report_"), MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        WriteFailure failure = WriteFailure::None;
        // On a plain failure the reason is taken from errno, so no other call may come between
        // this write and reading it.
        if (WriteFileAtomic(file, bytes, nullptr, &failure)) {
            ReportPageCount = 0;
            return;
        }
        // The report itself exists; only this copy of it failed, and the old file is unchanged.
        const std::string why =
            failure == WriteFailure::Failed ? SystemErrorText(errno) : GetLngText("_Report_Not_Replaced_");
        ErrorBox(GetLngText("_Save_Report_Error_") + "\r\n\n" + file + "\r\n\n" + why);
    }
}

Tform_ReportMain_PDF *ReportEngineForm()
{
    if (!form_ReportMain_PDF)
        form_ReportMain_PDF = new Tform_ReportMain_PDF(nullptr);
    return form_ReportMain_PDF;
}

TPDFReportContainer &GetCompositeReport() { return ReportEngineForm()->Pages; }

// Creates the report forms first because the page list looks them up. The list is emptied here and
// not in RunPDFReport, which appends to whatever entries it finds.
void CreatePDFReport()
{
    // Built on the first report, not at start-up: most sessions print nothing.
    CreateReportForms();
    Tform_ReportMain_PDF &form = *ReportEngineForm();
    form.Pages.clear();
    form.LastReportPath.clear();
    RunPDFReport();
}

// The error text is kept and shown after the try block, when TRunScope has already hidden the
// window and cleared the running flag.
void RunPDFReport()
{
    Tform_ReportMain_PDF &form = *ReportEngineForm();
    std::string failure;
    try {
        TRunScope run(form);
        form.ShowProgress(0);
        form.BuildPageList();
        if (form.Pages.empty())
            return; // nothing to print; the page list said why
        form.WritePDFDocument();
    } catch (const TReportAborted &) {
        return;
    } catch (const std::exception &e) {
        failure = e.what();
    } catch (...) {
        failure = "?";
    }
    if (!failure.empty())
        ErrorBox(GetLngText("_Create_Report_Error_") + "\n\n" + failure);
}

#pragma once
// The report engine: the run with its progress window and Cancel, the page list of
// every report kind, and the writer that fills, renders, saves and opens the PDF.
#include "platform/TForm.h"
#include "reports/Engine/ControlRenderer.h"
#include "platform/base/RedrawThrottle.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class TButton;
class TLabel;
class TPanel;
class TTreeElement;
class QProgressBar;

// One entry of the page list. The element and the first-of-element mark bind each page
// to the element it shows, so a report form never takes its element from the queue
// state of pages that were left out.
struct PageData_t {
    TPanel *Panel = nullptr;
    TLabel *PageNrLabel = nullptr;
    std::string Title; // contents title; empty: not listed
    int PageNumber = 0;
    TTreeElement *Element = nullptr;
    bool FirstOfElement = false;
};

// The user's Cancel: ends a run without a message.
class TReportAborted : public std::runtime_error {
public:
    TReportAborted() : std::runtime_error("Aborted by user") {}
};

class TPDFReportContainer : public std::vector<PageData_t> {
public:
    // Appends the page, reports progress and throws TReportAborted after Cancel.
    void AddPage(TPanel *panel, TLabel *label) { AddTitledPage(panel, label, ""); }
    void AddTitledPage(TPanel *panel, TLabel *label, const std::string &title);
    std::function<void()> OnPageAdded;
    // The element and first-of-element mark of the pages appended from now on.
    TTreeElement *CurrentElement = nullptr;
    bool NextIsFirst = false;
};

// A page panel with its page-number label.
struct TReportPageRef {
    TPanel *Panel = nullptr;
    TLabel *Label = nullptr;
};

// What the page list needs of the report form of one element kind.
class TElementReport {
public:
    virtual ~TElementReport() = default;
    virtual std::vector<TTreeElement *> &Queue() = 0;
    virtual int &QueueIndex() = 0;
    virtual TReportPageRef Cover() = 0;
    virtual TReportPageRef Remarks() = 0;
    virtual TReportPageRef RemarksContinued() = 0;
    // The pages after the remarks; the first of them takes the title when nothing did.
    virtual std::vector<TReportPageRef> DataPages(TTreeElement *element) = 0;
    // The element's remark lines exactly as its remarks pages print them, and whether a
    // plan picture is shown; the result is the number of remark blocks (0: no remarks page).
    virtual int RemarkLines(TTreeElement *element, std::vector<std::string> &lines, bool &plan) = 0;
    // The run ended, by whatever way: what the report kept of its elements goes.
    virtual void RunEnded() {}
};
// The report form of the element kind of a folder type (NT_FOLDER_ROOMSIT …); none when
// that kind has no report yet.
void RegisterElementReport(int folderType, TElementReport *report);
TElementReport *ElementReport(int folderType);
// The folder type whose folder node holds the element, 0 when none.
int ReportKindOfElement(TTreeElement *element);

// The number of continuation pages for a remark text of `lines` lines.
int RemarkContinuationPages(int lines, bool plan);
// Contents pages a whole-project report needs for `titles` titled pages (at least one).
int ContentsPageCount(int titles);

// The project report's front pages (cover, contents) as the page list uses them.
class TProjectReport {
public:
    virtual ~TProjectReport() = default;
    virtual TReportPageRef Cover() = 0;
    virtual TReportPageRef Contents() = 0;
    // Called when the contents page is put into the list: heading set, memos emptied.
    virtual void PrepareContents() = 0;
};
void RegisterProjectReport(TProjectReport *report);
TProjectReport *RegisteredProjectReport();

// The print options of a whole-project report (the project dialog's check boxes).
struct TProjectPrintOptions {
    bool FrontPages = false, Contents = false, PageNumbers = false, Variants = false;
};
TProjectPrintOptions ProjectPrintOptions();

extern int ReportPageNumber;
extern int ReportPageCount;
// The entry being filled while a page hook runs, none otherwise.
extern const PageData_t *CurrentReportPage;

// Test hooks: called after each progress display with its argument (Cancel can be
// pressed there); the folder reports are saved in (empty: a private folder per run).
extern std::function<void(int)> ReportProgressHook;
// Test hook: the clock by which the progress window is drawn (none: the steady clock).
extern std::function<std::chrono::steady_clock::time_point()> ReportProgressClock;
extern std::string ReportFolderOverride;
// Benchmark hook: called with each page's print area right after it was drawn.
extern std::function<void(TPanel *)> ReportPageDrawnHook;

class Tform_ReportMain_PDF : public TForm {
public:
    explicit Tform_ReportMain_PDF(TComponent *owner);
    ~Tform_ReportMain_PDF() override;
    TLabel *lb_PagesPrinted;
    QProgressBar *ProgressBar;
    TButton *btn_Abort_PDF;

    TPDFReportContainer Pages;
    // The run begins (the window was just shown) and ends: while it runs, the window
    // is drawn only when ShowProgress lets the events run.
    void BeginProgress();
    void EndProgress();
    void ShowProgress(int i);
    void BuildPageList();
    // Fills, renders and saves the pages; the saved file's path, "" when none.
    std::string WritePDFDocument();
    // The path the last run saved to the report folder ("" after a failure or Cancel).
    std::string LastReportPath;
    // The run ended: the element reports it used let go of what they kept for it, and
    // of the pictures drawn only the ones used last stay, within a bound.
    void EndRun();

private:
    std::vector<TElementReport *> FReports; // the element reports of the run
    TPictureCache FPictures;
    TRedrawThrottle FRedraw{std::chrono::milliseconds(100)};
    void AddElementPages(TTreeElement *element, TElementReport &report, bool project, bool frontPages);
    void OpenPDFReport(const std::string &path, const std::string &bytes);
    void SavePDFReportAs(const std::string &bytes);
};
extern Tform_ReportMain_PDF *form_ReportMain_PDF;
Tform_ReportMain_PDF *ReportEngineForm();

// Runs one report of ReportKind on an empty page list (RunPDFReport). Never throws: every
// failure ends with a message, the progress window hidden and PDFReportRunning cleared.
void CreatePDFReport();
// The run itself: the progress window shown, the page list built and the document written.
void RunPDFReport();
TPDFReportContainer &GetCompositeReport();

// The private per-run folder reports are written into (with a trailing '/'), made on
// first use inside the user's temporary folder; "" when it cannot be made. Making it
// removes the report folders of earlier runs that are older than a week.
std::string ReportFolder();
void RemoveOldReportFolders(const std::string &tempFolder);
// "Sonitus_Project_yyyy_mm_dd_hh_nn_ss.pdf" of the current time; when that name is
// taken in the folder, "_2", "_3" … before the extension.
std::string NewReportFileName(const std::string &folder);

// Plugs the engine into the print buttons and registers the report forms.
void RegisterReportEngine();

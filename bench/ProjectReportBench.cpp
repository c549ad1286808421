// A 100-page project report (cover, four contents pages, 95 element pages with texts,
// a remark memo and two pictures), a project of 30 external walls and one of 20 room
// situations, each against the PDF library alone writing the same pages: the same texts
// at the same places, the same pictures, the same compression. And one element's report
// of each kind as its editor's print button starts it (the example's external wall, room
// situation, double wall and lift-shaft wall), each against the PDF library alone writing
// the same pages in the same run. Under an X server with OpenGL (xvfb-run,
// QT_QPA_PLATFORM=xcb) the 3-D pictures are rendered; the counters say how many were.
#include "../tests/reports/Support/NamedElement.h"
#include "../tests/reports/Support/RecordingCanvas.h"
#include "BenchRuns.h"
#include "QtBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UProject.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/TCheckBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/FReportMain_PDF.h"
#include "reports/AW/FReportAW_PDF.h"
#include "reports/HTW/FReportHTW_PDF.h"
#include "reports/LW/FReportLW_PDF.h"
#include "reports/Project/FReportProject_PDF.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"
#include "platform/GLContext.h"
#include "../tests/SrcFX/Shared/AllFolderKinds.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>

namespace {

// ProjectReportAgainstHaruAlone checks for exactly 100 pages, so a change here, or one that moves
// the number of contents pages, has to be matched there.
constexpr int kElements = 95; // + cover + 4 contents pages = 100 pages

// One data page per element: a heading, 25 value rows, 30 remark lines, a plan
// picture and the footer logo.
class TBenchElementReport : public TElementReport, public TForm {
public:
    // Builds one set of controls that serves all elements; only the heading changes from element
    // to element. The handler below captures this, so the object must stay where it was built.
    TBenchElementReport() : TForm(nullptr)
    {
        // The sizes fit together: the area leaves 45 free on the right (952 - 68 - 839) and at the
        // bottom (1347 - 45 - 1257), and band and footer fill its height exactly, 1202 + 55 =
        // 1257.
        Page = Create<TPanel>("P3", this, 0, 0, 952, 1347);
        TPanel *area = Create<TPanel>("Area", Page, 68, 45, 839, 1257);
        TPanel *band = Create<TPanel>("Band", area, 0, 0, 839, 1202);
        TPanel *footer = Create<TPanel>("Footer", area, 0, 1202, 839, 55);
        SetControlTagFlags(footer, kTagTopLine, true);
        // Names take their number from the form's component count at that moment, which spares the
        // callers from inventing one for each label.
        auto label = [&](TPanel *b, int l, int t, int w, int size, bool bold) {
            auto *x = Create<TLabel>("l" + std::to_string(ComponentCount()), b, l, t, w, 20);
            x->Font->Name = "Arial";
            x->Font->Size = size;
            x->Font->Color = clBlack;
            if (bold)
                x->Font->Style = TFontStyles() << fsBold;
            return x;
        };
        Heading = label(band, 10, 5, 820, 13, true);
        // Rows are 19 apart from 40 on, so the last one starts at 40 + 19 * 24 = 496 and ends at
        // 516, clear of the memo at 540. Row 13 reads "63.3 dB"; rows 0, 5, 10, 15 and 20 have a
        // bold value.
        for (int i = 0; i < 25; ++i) {
            TLabel *v = label(band, 10, 40 + 19 * i, 400, 10, false);
            v->Caption = "Schalldämm-Maß R'w,2 der Trennwand Nr. " + std::to_string(i) + " (Größe)";
            TLabel *n = label(band, 450, 40 + 19 * i, 120, 10, i % 5 == 0);
            n->Alignment = taRightJustify;
            n->Caption = std::to_string(50 + i) + "." + std::to_string(i % 10) + " dB";
            SetControlTagFlags(n, kTagBottomLine, true);
        }
        // Ends at 540 + 500 = 1040, ten above the plan picture, which in turn ends at 1190 inside
        // the band's 1202. More rows or a taller memo would make them overlap.
        Memo = Create<TMemo>("memo", band, 10, 540, 822, 500);
        Memo->Font->Name = "Courier New";
        Memo->Font->Size = 10;
        Memo->WordWrap = true;
        for (int i = 0; i < 30; ++i)
            Memo->Lines->Add("Bemerkung " + std::to_string(i) + ": Flankenübertragung über die Außenwand geprüft");
        auto *plan = Create<TImage>("plan", band, 500, 1050, 300, 140);
        plan->Stretch = true;
        // Twice the width and height of the 300 by 140 control that shows it. The colour changes
        // with every step in x, for example (44, 100, 144) at x = 300, y = 100, so the compressor
        // gets real work, unlike with the one-coloured logo below.
        QImage picture(600, 280, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        plan->Picture->SetImage(picture);
        auto *logo = Create<TImage>("logo", footer, 10, 5, 178, 37);
        logo->Stretch = true;
        QImage logoPicture(178, 37, QImage::Format_RGB32);
        logoPicture.fill(qRgb(0, 70, 140));
        logo->Picture->SetImage(logoPicture);
        PageNr = label(footer, 793, 14, 60, 8, false);
        // Reads CurrentReportPage when it is called, not when it is set, which is what lets the
        // same heading label show each element's name in turn. With no current page or no element
        // the heading becomes empty.
        Page->OnDblClick = [this](TObject *) {
            Heading->Caption =
                CurrentReportPage && CurrentReportPage->Element ? CurrentReportPage->Element->GetName() : std::string();
        };
    }
    // Queue and index are handed out by reference, so a caller changes this object's own state.
    // They start empty and at 0; the project run takes its elements from ReportElementList
    // instead.
    std::vector<TTreeElement *> &Queue() override { return FQueue; }
    int &QueueIndex() override { return FIndex; }
    // The empty references here and in the next two methods, with RemarkLines returning 0, keep
    // each element at its single data page. Any page added here would break the count of 100.
    TReportPageRef Cover() override { return {}; }
    TReportPageRef Remarks() override { return {}; }
    TReportPageRef RemarksContinued() override { return {}; }
    // Ignores the element and returns the same panel each time; the contents that differ come from
    // the page's handler.
    std::vector<TReportPageRef> DataPages(TTreeElement *) override { return {{Page, PageNr}}; }
    int RemarkLines(TTreeElement *, std::vector<std::string> &, bool &) override { return 0; }

    TPanel *Page;
    TLabel *Heading, *PageNr;
    TMemo *Memo;

private:
    std::vector<TTreeElement *> FQueue;
    int FIndex = 0;
};

// The application of main.
QApplication &BenchApp() { return *static_cast<QApplication *>(QCoreApplication::instance()); }

// The PDF library alone writes the recorded pages into the file, which is removed again.
void WriteWithHaruAlone(const std::vector<TRecordingCanvas> &pages, const std::string &file)
{
    // Everything made below (fonts, pages, images) belongs to this document and is released by
    // HPDF_Free, so no handle may be kept for a later call.
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    // Has to stay equal to the setting the engine uses, or the ratio would compare compression
    // levels and not the two writers.
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Font fonts[kPdfFontCount];
    // The array is indexed by the number of the TPdfFont value, and the Text case below looks
    // fonts up the same way. Symbol carries its own built-in encoding and so gets null; the others
    // read their bytes as WinAnsi.
    for (int i = 0; i < kPdfFontCount; ++i)
        fonts[i] =
            HPDF_GetFont(doc, PdfFontName(TPdfFont(i)), i == int(TPdfFont::Symbol) ? nullptr : "WinAnsiEncoding");
    for (const TRecordingCanvas &page : pages) {
        HPDF_Page p = HPDF_AddPage(doc);
        HPDF_Page_SetSize(p, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        // Each Text operation sets its own font, so this one never shows; it only adds its
        // operator to the page's stream.
        HPDF_Page_SetFontAndSize(p, fonts[0], 15);
        // The order of the recording matters: a fill colour stays in force for the texts and
        // rectangles after it until the next Fill.
        for (const TCanvasOp &op : page.Ops) {
            switch (op.Op) {
            case TCanvasOp::Fill: HPDF_Page_SetRGBFill(p, op.Rgb.R, op.Rgb.G, op.Rgb.B); break;
            case TCanvasOp::Text:
                // The library accepts TextOut only between BeginText and EndText. Each text gets
                // its own pair, so its position does not depend on the one before.
                HPDF_Page_BeginText(p);
                HPDF_Page_SetFontAndSize(p, fonts[int(op.Font)], op.Size);
                HPDF_Page_TextOut(p, op.X, op.Y, op.Bytes.c_str());
                HPDF_Page_EndText(p);
                break;
            case TCanvasOp::Rect:
                HPDF_Page_SetLineWidth(p, 0.5f);
                HPDF_Page_Rectangle(p, op.X, op.Y, op.W, op.H);
                // The path from Rectangle is painted by exactly one of the two calls: filled with
                // an outline, or filled only. The line width matters just for the first.
                op.Stroke ? HPDF_Page_FillStroke(p) : HPDF_Page_Fill(p);
                break;
            case TCanvasOp::Line:
                HPDF_Page_SetLineWidth(p, 0.5f);
                HPDF_Page_MoveTo(p, op.X, op.Y);
                // W and H are the distance to the end point, not the point itself: a line at X =
                // 10 with W = 100 and H = 0 ends at 110 on the same height.
                HPDF_Page_LineTo(p, op.X + op.W, op.Y + op.H);
                HPDF_Page_Stroke(p);
                break;
            case TCanvasOp::Image: {
                // The library reads PixelsW * PixelsH * 3 bytes, one each for red, green and blue,
                // with no padding between rows; 178 by 37 pixels need 19,758. A picture is loaded
                // anew for each Image operation, even when an earlier page had the same one.
                HPDF_Image image =
                    HPDF_LoadRawImageFromMem(doc, reinterpret_cast<const HPDF_BYTE *>(op.Bytes.data()),
                                             HPDF_UINT(op.PixelsW), HPDF_UINT(op.PixelsH), HPDF_CS_DEVICE_RGB, 8);
                HPDF_Page_DrawImage(p, image, op.X, op.Y, op.W, op.H);
                break;
            }
            }
        }
    }
    HPDF_SaveToFile(doc, file.c_str());
    HPDF_Free(doc);
    // Removing the file falls inside the measured time, as it does in RunReport, so both sides
    // carry that cost.
    std::remove(file.c_str());
}

// One report run with no viewer; its file is removed so that runs do not pile up.
void RunReport()
{
    // Both scripts must exist before the report is made and last until it is finished; they go out
    // of scope at the end of the call.
    TShellScript shell;
    TDialogScript dialogs;
    CreatePDFReport();
    // The path is read from the engine's form after the run, because it names the file of the
    // latest report.
    std::remove(ReportEngineForm()->LastReportPath.c_str());
}

// The drawing operations of every page of one run.
std::vector<TRecordingCanvas> RecordPages()
{
    // Makes one complete report, file included, and collects its pages on the way. The globals
    // that select the report must be set before; the benchmarks do that with Activate or one of
    // the For... methods.
    std::vector<TRecordingCanvas> pages;
    // Each drawn page gets a fresh canvas at the end of the vector. The reference to it lives only
    // for this one call, so the vector may move its canvases when it grows.
    ReportPageDrawnHook = [&](TPanel *area) {
        pages.emplace_back();
        TControlRenderer(pages.back()).DrawPrintArea(area);
    };
    RunReport();
    // The hook refers to the local vector, so it must be cleared before returning. Left in place
    // it would also record during the measured runs and add to the engine's time.
    ReportPageDrawnHook = nullptr;
    return pages;
}

// Holds the made-up project of 95 elements along with the dialog and forms its report needs. The
// constructor builds it once; Activate then makes it the current one, Record stores the pages, and
// RunEngine and RunHaru are the two sides to be timed.
struct TBenchProject {
    TBenchProject()
    {
        // The index and the table are set before the project is read and before any form is made,
        // so that both meet the same language.
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        // From here on CurrentProjectData is this project's data. The next lines fill it in, and
        // Data remembers it for Activate, since reading another benchmark's project replaces the
        // global.
        Project = ReadProjectLines(NewProjectLines(), "bench.son");
        CurrentProjectData->NAME = "Wohnüberbauung Sonnenhalde";
        CurrentProjectData->COMPANY = "Bauakustik Müller & Söhne";
        CurrentProjectData->ANM = "Erste Bemerkung\nZweite Bemerkung";
        Dialog = std::make_unique<TFormProject>(nullptr, Project.get());
        FormProject = Dialog.get();
        Dialog->chk_PrintContent->Checked = true;
        Dialog->chk_PrintPages->Checked = true;
        ProjectForm = std::make_unique<Tform_ReportProject_PDF>(nullptr);
        RegisterProjectReport(ProjectForm.get());
        // Registers the address of a member, so this object must outlive any report run on it.
        RegisterElementReport(NT_FOLDER_HTW, &Elements);
        TProjectNode *folder = Project->AddChild("folder");
        auto d = std::make_unique<TNodeDescr>();
        d->NodeType = NT_FOLDER_HTW;
        folder->SetData(std::move(d));
        ReportFolderNodeHTW = Folder = folder;
        for (int i = 0; i < kElements; ++i) {
            // The dash and the umlaut lie outside ASCII, so the names also take the report's text
            // through its character conversion.
            const std::string name = "Trennwand Haus " + std::to_string(i) + " – Geschoss ü";
            TProjectNode *n = folder->AddChild(name);
            auto e = std::make_unique<TNodeDescr>();
            e->IsElementNode = true;
            e->Element = std::make_unique<TNamedElement>(name);
            // The plain pointer has to be taken before e is moved into the node on the next line;
            // afterwards e is empty. The element itself stays at its address, owned by the node.
            ReportElementList.push_back(e->Element.get());
            n->SetData(std::move(e));
        }
        // A copy, because the wall and room benchmarks clear the global list and fill it with
        // their own elements.
        Listed = ReportElementList;
        Data = CurrentProjectData;
    }
    // The globals the report reads, this benchmark's.
    void Activate()
    {
        // Must run before every Record or RunEngine that follows another benchmark: they all share
        // these globals, and the last one to set them wins.
        CurrentProjectData = Data;
        FormProject = Dialog.get();
        RegisterProjectReport(ProjectForm.get());
        RegisterElementReport(NT_FOLDER_HTW, &Elements);
        ReportFolderNodeHTW = Folder;
        ReportElementList = Listed;
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
        // The slash is needed because the folder is given as a prefix for the file name. Reports
        // land in the temporary folder, which goes with this object.
        ReportFolderOverride = Dir.path().toStdString() + "/";
    }
    void RunEngine() { RunReport(); }
    void Record() { Pages = RecordPages(); }
    // Replays what Record stored last, so Record has to come first.
    void RunHaru() { WriteWithHaruAlone(Pages, Dir.path().toStdString() + "/haru.pdf"); }

    QApplication &Application = BenchApp(); // before any form
    QTemporaryDir Dir;
    // Members are destroyed from the bottom up: the dialog, which was given a plain pointer to
    // this project, is gone before the project is, and the folder of Dir outlasts them all.
    std::unique_ptr<TProjectNode> Project;
    std::unique_ptr<TFormProject> Dialog;
    std::unique_ptr<Tform_ReportProject_PDF> ProjectForm;
    TBenchElementReport Elements;
    std::vector<TRecordingCanvas> Pages;
    TProjectNode *Folder = nullptr;
    std::vector<TTreeElement *> Listed;
    TProjectData *Data = nullptr;
};

// The benchmarks' projects, made on first use and freed by main before the process ends.
std::unique_ptr<TBenchProject> TheBench;
// Built only when a benchmark asks for it, so a run filtered to other benchmarks does not pay for
// it. The application must exist by then, as forms are created.
TBenchProject &Bench()
{
    if (!TheBench)
        TheBench = std::make_unique<TBenchProject>();
    return *TheBench;
}

double Seconds(const std::function<void()> &f)
{
    // The steady clock does not jump when the system time is set.
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The processor time of this thread so far.
double ThreadSeconds()
{
    // Counts the calling thread alone: work handed to other threads shows up in the wall-clock
    // time but not here. 2 s and 500,000,000 ns give 2.5.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Both in every iteration, in turns first, so that both meet the machine alike.
void ProjectReportAgainstHaruAlone(benchmark::State &state)
{
    TBenchProject &b = Bench();
    // Activate comes before Record, which already runs a report from the globals. Recording stays
    // outside the loop, so the engine is timed without the hook.
    b.Activate();
    b.Record();
    if (b.Pages.size() != 100)
        state.SkipWithError("the report does not have 100 pages");
    double engine = 0, haru = 0;
    bool engineFirst = true;
    for (auto _ : state) {
        if (engineFirst) {
            engine += Seconds([&] { b.RunEngine(); });
            haru += Seconds([&] { b.RunHaru(); });
        } else {
            haru += Seconds([&] { b.RunHaru(); });
            engine += Seconds([&] { b.RunEngine(); });
        }
        engineFirst = !engineFirst;
    }
    // The benchmark's own time covers both writers together, so the counters are the figures to
    // read. With 6 s for the engine and 4 s for the library over 20 iterations they show 300 ms,
    // 200 ms and a ratio of 1.5.
    const double n = double(state.iterations());
    state.counters["engine_ms"] = 1000 * engine / n;
    state.counters["haru_ms"] = 1000 * haru / n;
    state.counters["ratio"] = engine / haru;
    state.counters["pages"] = double(b.Pages.size());
}
BENCHMARK(ProjectReportAgainstHaruAlone)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(3));

// The example's folder of the kind, its elements copied round until it holds `count`, in
// the project read (under the German table); null when the file or the folder is missing.
TProjectNode *ExampleFolderCopied(const std::string &file, int folderType, int count,
                                  std::unique_ptr<TProjectNode> &project)
{
    // Set before the file is read, since the project is read under the table loaded here.
    LanguageIndex = 1;
    LoadLanguageFile(LanguageFilePath());
    std::string bytes;
    const std::string path = ProgramFile(file);
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        return nullptr;
    project = ReadProjectLines(FileTextLines(bytes), path);
    TProjectNode *folder = nullptr;
    // Looks at the top level of the project only and does not stop at the first match, so with
    // several folders of the kind the last one is taken. A project that could not be read skips
    // the loop and ends in the null below.
    for (int i = 0; project && i < project->Count(); ++i)
        if (project->Item(i)->Data()->NodeType == folderType)
            folder = project->Item(i);
    if (!folder || folder->Count() == 0)
        return nullptr;
    // The elements are written out as text before any copy is made, so copies come only from the
    // file's own elements, never from other copies.
    std::vector<std::vector<std::string>> blocks;
    for (int i = 0; i < folder->Count(); ++i) {
        TLineList lines;
        folder->Item(i)->Element()->WriteToList(folder->Item(i), lines, 0);
        blocks.push_back(lines.Strings());
    }
    // With 4 elements and a count of 20, i runs from 4 to 19 and takes blocks 0, 1, 2, 3, 0 and so
    // on, which leaves each element there five times. A count no larger than the folder's, such as
    // 0, adds nothing and removes nothing.
    for (int i = folder->Count(); i < count; ++i)
        folder->Data()->Template->InsertFromLines("", folder, blocks[size_t(i) % blocks.size()]);
    // The folder belongs to the project passed back through the parameter, so the pointer is good
    // only while the caller keeps that project.
    return folder;
}

// The shipped example's external walls, copied to 30, in a whole-project report with a
// cover per wall, and one wall's report as its editor's print button starts it. Under
// an X server with OpenGL the covers and data pages carry the 3-D view.
struct TAWBenchProject {
    static constexpr int kWalls = 30;
    TAWBenchProject()
    {
        // If this gives null, the dialog and both forms stay null too. The benchmarks therefore
        // test Folder before they call ForOneWall or ForWholeProject, which use it unchecked.
        Folder = ExampleFolderCopied("Examples/Aussenwaende.son", NT_FOLDER_AW, kWalls, Project);
        Data = CurrentProjectData;
        if (!Folder)
            return;
        Dialog = std::make_unique<TFormProject>(nullptr, Project.get());
        FormProject = Dialog.get();
        Dialog->chk_PrintFrontPage->Checked = true;
        ProjectForm = std::make_unique<Tform_ReportProject_PDF>(nullptr);
        RegisterProjectReport(ProjectForm.get());
        Walls = std::make_unique<Tform_ReportAW_PDF>(nullptr);
        RegisterElementReport(NT_FOLDER_AW, Walls.get());
        ReportFolderNodeAW = Folder;
        ReportFolderOverride = Dir.path().toStdString() + "/";
    }
    // The globals the report reads, this benchmark's.
    void Activate()
    {
        CurrentProjectData = Data;
        FormProject = Dialog.get();
        RegisterProjectReport(ProjectForm.get());
        RegisterElementReport(NT_FOLDER_AW, Walls.get());
        ReportFolderNodeAW = Folder;
        ReportFolderOverride = Dir.path().toStdString() + "/";
    }
    void ForWholeProject()
    {
        Activate();
        // The list holds plain pointers to elements owned by Project; it is rebuilt each time
        // because other benchmarks put theirs into it.
        ReportElementList.clear();
        for (int i = 0; i < Folder->Count(); ++i)
            ReportElementList.push_back(Folder->Item(i)->Element());
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
    }
    void ForOneWall()
    {
        Activate();
        // Takes the second wall. It is there whenever Folder is, as the folder has been filled up
        // to 30.
        ReportQueueAW.assign(1, Folder->Item(1)->Element());
        ReportQueueIndexAW = 0;
        // The kind has to agree with the queue filled above: 7 goes with the AW queue, as 2 does
        // with RS, 3 with HTW and 9 with LW elsewhere in this file.
        ReportKind = 7;
    }
    QApplication &Application = BenchApp();
    QTemporaryDir Dir;
    // Constructed before the constructor's body reads the example, and destroyed only after
    // Project, because it is declared above it.
    TAllFolderKinds Kinds;
    std::unique_ptr<TProjectNode> Project;
    TProjectNode *Folder = nullptr;
    std::unique_ptr<TFormProject> Dialog;
    std::unique_ptr<Tform_ReportProject_PDF> ProjectForm;
    std::unique_ptr<Tform_ReportAW_PDF> Walls;
    TProjectData *Data = nullptr;
};

std::unique_ptr<TAWBenchProject> TheAWBench;
TAWBenchProject &AWBench()
{
    if (!TheAWBench)
        TheAWBench = std::make_unique<TAWBenchProject>();
    return *TheAWBench;
}

// The engine's run against the PDF library alone writing its recorded pages, in turns
// first; wall-clock and this thread's processor time: on a machine busy with other work
// the second compares the two writers alike.
void CompareWithHaruAlone(benchmark::State &state, const std::vector<TRecordingCanvas> &pages, const std::string &file)
{
    double engine = 0, haru = 0, engineCpu = 0, haruCpu = 0;
    bool engineFirst = true;
    // The processor clock is read outside Seconds, so the wall-clock time covers f alone, while
    // the processor time also takes in the small cost of the timing itself.
    auto both = [](double &wall, double &cpu, const std::function<void()> &f) {
        const double c0 = ThreadSeconds();
        wall += Seconds(f);
        cpu += ThreadSeconds() - c0;
    };
    for (auto _ : state) {
        if (engineFirst) {
            both(engine, engineCpu, [&] { RunReport(); });
            both(haru, haruCpu, [&] { WriteWithHaruAlone(pages, file); });
        } else {
            both(haru, haruCpu, [&] { WriteWithHaruAlone(pages, file); });
            both(engine, engineCpu, [&] { RunReport(); });
        }
        engineFirst = !engineFirst;
    }
    const double n = double(state.iterations());
    state.counters["engine_ms"] = 1000 * engine / n;
    state.counters["haru_ms"] = 1000 * haru / n;
    // Both ratios come from the sums over all iterations, so long and short runs weigh by their
    // time; above 1 the engine is the slower.
    state.counters["ratio"] = engine / haru;
    state.counters["engine_cpu_ms"] = 1000 * engineCpu / n;
    state.counters["haru_cpu_ms"] = 1000 * haruCpu / n;
    state.counters["cpu_ratio"] = engineCpu / haruCpu;
    state.counters["pages"] = double(pages.size());
}

// What a planner waits for from the editor's print button to the written file, against
// the PDF library alone writing the same pages in the same run.
void ExternalWallReportFromPrint(benchmark::State &state)
{
    TAWBenchProject &b = AWBench();
    if (!b.Folder)
        return state.SkipWithError("no example walls");
    b.ForOneWall();
    // This unmeasured run also takes on whatever the engine sets up on first use, so the loop
    // starts with that done.
    const std::vector<TRecordingCanvas> pages = RecordPages();
    if (pages.empty())
        return state.SkipWithError("the report has no pages");
    CompareWithHaruAlone(state, pages, b.Dir.path().toStdString() + "/haru.pdf");
}
BENCHMARK(ExternalWallReportFromPrint)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(2));

void ExternalWallProjectReportAgainstHaruAlone(benchmark::State &state)
{
    TAWBenchProject &b = AWBench();
    if (!b.Folder)
        return state.SkipWithError("no example walls");
    b.ForWholeProject();
    const std::vector<TRecordingCanvas> pages = RecordPages();
    // Expects at least four pages per wall, 4 * 30 = 120 in all, so that a report that lost its
    // covers or data pages is not measured as a fast one.
    if (pages.size() < size_t(4 * TAWBenchProject::kWalls))
        return state.SkipWithError("the report has too few pages");
    CompareWithHaruAlone(state, pages, b.Dir.path().toStdString() + "/haru.pdf");
}
BENCHMARK(ExternalWallProjectReportAgainstHaruAlone)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(3));

// The example's four room situations five times over, in a whole-project report with a
// title page per situation and the contents, and one as its editor's print button starts it.
struct TRSBenchProject {
    static constexpr int kSituations = 20;
    TRSBenchProject()
    {
        Folder = ExampleFolderCopied("Examples/Raumsituationen.son", NT_FOLDER_ROOMSIT, kSituations, Project);
        Data = CurrentProjectData;
        if (!Folder)
            return;
        Dialog = std::make_unique<TFormProject>(nullptr, Project.get());
        Dialog->chk_PrintFrontPage->Checked = true;
        Dialog->chk_PrintContent->Checked = true;
        Dialog->chk_PrintPages->Checked = true;
        ProjectForm = std::make_unique<Tform_ReportProject_PDF>(nullptr);
        Situations = std::make_unique<Tform_RSReport_PDF>(nullptr);
        // Puts a counting step around the form's own rendering. The original is copied first and
        // the copy is called; calling the member from inside its replacement would never end. An
        // empty picture counts 0, any other 1.
        const auto render = Situations->RenderViewPicture;
        Situations->RenderViewPicture = [this, render](const TData_Raum &d, int width, int height) {
            QImage picture = render(d, width, height);
            Pictures += !picture.isNull();
            return picture;
        };
    }
    void Activate()
    {
        // The constructor registers no form and sets neither FormProject nor the folder, so
        // nothing can be reported from this object until this has run.
        CurrentProjectData = Data;
        FormProject = Dialog.get();
        RegisterProjectReport(ProjectForm.get());
        RegisterElementReport(NT_FOLDER_ROOMSIT, Situations.get());
        ReportFolderNodeRS = Folder;
        ReportFolderOverride = Dir.path().toStdString() + "/";
    }
    void ForWholeProject()
    {
        Activate();
        ReportElementList.clear();
        for (int i = 0; i < Folder->Count(); ++i)
            ReportElementList.push_back(Folder->Item(i)->Element());
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
    }
    void ForOneSituation()
    {
        Activate();
        ReportQueueRS.assign(1, Folder->Item(0)->Element());
        ReportQueueIndexRS = 0;
        ReportKind = 2;
    }
    QApplication &Application = BenchApp();
    QTemporaryDir Dir;
    TAllFolderKinds Kinds;
    std::unique_ptr<TProjectNode> Project;
    TProjectData *Data = nullptr;
    TProjectNode *Folder = nullptr;
    std::unique_ptr<TFormProject> Dialog;
    std::unique_ptr<Tform_ReportProject_PDF> ProjectForm;
    std::unique_ptr<Tform_RSReport_PDF> Situations;
    // Counts since the last reset; each benchmark sets it to 0 at the point from which it wants to
    // count.
    int Pictures = 0;
};

std::unique_ptr<TRSBenchProject> TheRSBench;
TRSBenchProject &RSBench()
{
    if (!TheRSBench)
        TheRSBench = std::make_unique<TRSBenchProject>();
    return *TheRSBench;
}

void RoomSituationReportFromPrint(benchmark::State &state)
{
    TRSBenchProject &b = RSBench();
    if (!b.Folder)
        return state.SkipWithError("no example room situations");
    b.ForOneSituation();
    const std::vector<TRecordingCanvas> pages = RecordPages();
    if (pages.empty())
        return state.SkipWithError("the report has no pages");
    // Reset after the recording run, so that only the loop's runs count and dividing by the
    // iterations is right: 100 pictures in 50 iterations give 2 per run.
    b.Pictures = 0;
    CompareWithHaruAlone(state, pages, b.Dir.path().toStdString() + "/haru.pdf");
    state.counters["view_pictures_per_run"] = double(b.Pictures) / double(state.iterations());
}
BENCHMARK(RoomSituationReportFromPrint)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(2));

void RoomSituationProjectReportAgainstHaruAlone(benchmark::State &state)
{
    TRSBenchProject &b = RSBench();
    // Copying only adds elements, so this also turns away an example that holds more than 20
    // situations.
    if (!b.Folder || b.Folder->Count() != TRSBenchProject::kSituations)
        return state.SkipWithError("no example room situations");
    b.ForWholeProject();
    // Here the reset comes before recording and the counter is read right after it, so the figure
    // is the pictures of one whole report, not of the loop.
    b.Pictures = 0;
    const std::vector<TRecordingCanvas> pages = RecordPages();
    state.counters["view_pictures"] = b.Pictures;
    CompareWithHaruAlone(state, pages, b.Dir.path().toStdString() + "/haru.pdf");
}
BENCHMARK(RoomSituationProjectReportAgainstHaruAlone)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(3));

// One element of the shipped example project's folder of a kind, reported as its
// editor's print button starts it, against the PDF library alone writing the same pages.
struct TExampleElementBench {
    // Takes the kind's global folder node, queue and index by reference, so one class serves
    // several kinds. The count of 0 leaves the example's folder as it was read.
    TExampleElementBench(int folderType, TProjectNode *&folderNode, std::vector<TTreeElement *> &queue, int &index,
                         int kind, std::unique_ptr<TElementReportForm> report)
        : FolderType(folderType), FolderNode(folderNode), Queue(queue), Index(index), Kind(kind),
          Report(std::move(report))
    {
        Folder = ExampleFolderCopied("Examples/Beispielprojekt.son", folderType, 0, Project);
        Data = CurrentProjectData;
        if (Folder)
            Dialog = std::make_unique<TFormProject>(nullptr, Project.get());
    }
    // Needs a Folder that is not null; the dialog exists only in that case.
    void ForOneElement()
    {
        CurrentProjectData = Data;
        FormProject = Dialog.get();
        RegisterElementReport(FolderType, Report.get());
        // FolderNode, Queue and Index are references, so these assignments go straight to the
        // globals the kind's report reads.
        FolderNode = Folder;
        ReportFolderOverride = Dir.path().toStdString() + "/";
        Queue.assign(1, Folder->Item(0)->Element());
        Index = 0;
        ReportKind = Kind;
    }
    QApplication &Application = BenchApp();
    QTemporaryDir Dir;
    TAllFolderKinds Kinds;
    int FolderType;
    TProjectNode *&FolderNode;
    std::vector<TTreeElement *> &Queue;
    int &Index;
    int Kind;
    std::unique_ptr<TProjectNode> Project;
    TProjectData *Data = nullptr;
    TProjectNode *Folder = nullptr;
    std::unique_ptr<TFormProject> Dialog;
    // Declared last and so destroyed first, before the dialog and the project whose elements it
    // reported.
    std::unique_ptr<TElementReportForm> Report;
};

std::unique_ptr<TExampleElementBench> TheHTWBench, TheLWBench;
TExampleElementBench &HTWBench()
{
    if (!TheHTWBench)
        TheHTWBench = std::make_unique<TExampleElementBench>(NT_FOLDER_HTW, ReportFolderNodeHTW, ReportQueueHTW,
                                                             ReportQueueIndexHTW, 3,
                                                             std::make_unique<Tform_ReportHTW_PDF>(nullptr));
    return *TheHTWBench;
}
TExampleElementBench &LWBench()
{
    if (!TheLWBench)
        TheLWBench =
            std::make_unique<TExampleElementBench>(NT_FOLDER_LW, ReportFolderNodeLW, ReportQueueLW, ReportQueueIndexLW,
                                                   9, std::make_unique<Tform_ReportLW_PDF>(nullptr));
    return *TheLWBench;
}

// The shared body for both kinds: it selects the element, records its pages once and then times
// the two writers on them.
void ElementReportAgainstHaruAlone(benchmark::State &state, TExampleElementBench &b)
{
    if (!b.Folder)
        return state.SkipWithError("no example element of the kind");
    b.ForOneElement();
    const std::vector<TRecordingCanvas> pages = RecordPages();
    if (pages.empty())
        return state.SkipWithError("the report has no pages");
    CompareWithHaruAlone(state, pages, b.Dir.path().toStdString() + "/haru.pdf");
}

// BENCHMARK takes a function of the state alone, hence these small wrappers. The example is read
// when the benchmark runs, not when it is registered.
void DoubleWallReportAgainstHaruAlone(benchmark::State &state) { ElementReportAgainstHaruAlone(state, HTWBench()); }
BENCHMARK(DoubleWallReportAgainstHaruAlone)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(2));

void LiftShaftWallReportAgainstHaruAlone(benchmark::State &state) { ElementReportAgainstHaruAlone(state, LWBench()); }
BENCHMARK(LiftShaftWallReportAgainstHaruAlone)->Unit(benchmark::kMillisecond)->MinTime(MeasureSeconds(2));

} // namespace

// The windows go before the process ends: a window destroyed by the exit handlers after
// OpenGL was asked for on this thread takes the process down.
int main(int argc, char **argv)
{
    // The 0 keeps a value that is already set, so QT_QPA_PLATFORM=xcb from outside wins over
    // offscreen. It must stand before the QApplication, which picks its platform while it is
    // constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareOpenGL();
    QApplication app(argc, argv);
    // Comes after the QApplication, which has by then taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done while app still exists, since these objects own windows. A benchmark that was filtered
    // out left its pointer empty, and resetting that does nothing.
    TheLWBench.reset();
    TheHTWBench.reset();
    TheRSBench.reset();
    TheAWBench.reset();
    TheBench.reset();
    // Goes last because the reports ran through this form; deleting it is harmless when it is
    // null.
    delete form_ReportMain_PDF;
    return 0;
}

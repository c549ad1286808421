/*
 * Sets up everything a report run needs, starts the run and reads the written PDF back. The
 * fixture builds a project with one element folder and registers a fake element report and the
 * real project report with the engine. Tests add elements, set print options and switches on the
 * fake, then run the report. The helpers hand the resulting file to pdftotext and qpdf and parse
 * their output into text, word boxes, font sizes and fill colours. Much of the state is global, so
 * the fixture's teardown has to undo what its setup registered.
 */
#pragma once
// A project with element folders, the project dialog for the print options, the
// project report form and a small element report whose pages name their element;
// reports are written into a scratch folder and read back with the PDF tools.
#include "reports/Engine/FReportMain_PDF.h"
#include "reports/Project/FReportProject_PDF.h"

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
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "NamedElement.h"
#include "TestFolders.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Pages P1 (cover), P2, P2_A and P3 of one element kind; each page prints its name and
// the element it was given, so tests see which element each page shows.
class TFakeElementReport : public TElementReport, public TForm {
public:
    TFakeElementReport() : TForm(nullptr)
    {
        // The order is fixed: Cover, Remarks, RemarksContinued and DataPages pick their page from
        // Refs by index 0 to 3.
        for (const char *name : {"P1", "P2", "P2_A", "P3"}) {
            TPanel *page = Create<TPanel>(name, this, 0, 0, 952, 1347);
            TPanel *area = Create<TPanel>(std::string("Area_") + name, page, 68, 45, 839, 1257);
            TPanel *band = Create<TPanel>(std::string("Band_") + name, area, 0, 0, 839, 1257);
            TLabel *text = Create<TLabel>(std::string("lb_") + name, band, 10, 100, 700, 20);
            TLabel *number = Create<TLabel>(std::string("lb_PageNr_") + name, band, 793, 1216, 60, 16);
            for (TLabel *l : {text, number}) {
                l->Font->Name = "Arial";
                l->Font->Size = 10;
                l->Font->Color = clBlack;
            }
            // The double-click handler is what fills the page. It copies the name into a string of
            // its own and holds raw pointers to this object and its label, so the fake must
            // outlive every run that uses its pages.
            page->OnDblClick = [this, text, name = std::string(name)](TObject *) {
                // Thrown before the caption changes, so a failed fill leaves the previous text on
                // the label.
                if (ThrowOnFill)
                    throw std::runtime_error("fill failed");
                // The element comes from the page entry current at the time of the call, so one
                // panel can serve many elements. Without an entry or an element the text ends in
                // "?".
                const PageData_t *entry = CurrentReportPage;
                text->Caption = name + " of " + (entry && entry->Element ? entry->Element->GetName() : "?");
            };
            Refs.push_back({page, number});
        }
    }
    // Queue and index are handed out by reference, so the caller can fill the one and advance the
    // other in place.
    std::vector<TTreeElement *> &Queue() override { return FQueue; }
    int &QueueIndex() override { return FIndex; }
    TReportPageRef Cover() override { return Refs[0]; }
    TReportPageRef Remarks() override { return Refs[1]; }
    TReportPageRef RemarksContinued() override { return Refs[2]; }
    std::vector<TReportPageRef> DataPages(TTreeElement *) override
    {
        return NoDataPage ? std::vector<TReportPageRef>{} : std::vector<TReportPageRef>{Refs[3]};
    }
    int RemarkLines(TTreeElement *, std::vector<std::string> &lines, bool &plan) override
    {
        // Thrown before the outputs are written, so lines and plan keep the caller's values.
        if (ThrowOnRemarks)
            throw std::runtime_error("remarks failed");
        lines = Lines;
        plan = Plan;
        return Blocks;
    }
    // Filled once by the constructor; the switches and remark values below may be changed by a
    // test between runs.
    std::vector<TReportPageRef> Refs;
    std::vector<std::string> Lines;
    bool Plan = false, NoDataPage = false, ThrowOnFill = false, ThrowOnRemarks = false;
    int Blocks = 0;

private:
    std::vector<TTreeElement *> FQueue;
    int FIndex = 0;
};

inline std::string RunTool(const std::string &program, const QStringList &args, int *exitCode = nullptr)
{
    // Arguments go to the program as a list without a shell, so paths with spaces need no quoting.
    // Standard output alone is returned, after a wait of at most 60 seconds.
    QProcess p;
    p.start(QString::fromStdString(program), args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput().toStdString();
}
inline std::string PdfText(const std::string &file, int first = 0, int last = 0)
{
    QStringList args{"-layout", "-enc", "UTF-8"};
    // Pages count from 1 and a first of 0 means the whole file, in which case last is ignored.
    // With first 3 and no last, the range is 3 to 3.
    if (first)
        args << "-f" << QString::number(first) << "-l" << QString::number(last ? last : first);
    return RunTool("pdftotext", args << QString::fromStdString(file) << "-");
}
inline int PdfPages(const std::string &file)
{
    // The leading "0" keeps stoi from throwing on empty output: that gives 0 pages, while "12"
    // becomes "012" and still reads as 12.
    return std::stoi("0" + RunTool("qpdf", {"--show-npages", QString::fromStdString(file)}));
}
// A word of a page with its box in points from the page's top-left corner.
struct TPdfWord {
    float XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text;
};
inline std::vector<TPdfWord> PdfWords(const std::string &file, int page)
{
    const std::string xml = RunTool("pdftotext", {"-bbox", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                                                  QString::number(page), QString::fromStdString(file), "-"});
    std::vector<TPdfWord> words;
    // Finds the attribute from the word's own tag onwards and skips its name, the equals sign and
    // the quote; stof then stops at the closing quote. A missing attribute gives 0.
    auto number = [&](size_t from, const char *name) {
        const size_t at = xml.find(std::string(name) + "=\"", from);
        return at == std::string::npos ? 0.0f : std::stof(xml.substr(at + std::strlen(name) + 2));
    };
    for (size_t at = xml.find("<word "); at != std::string::npos; at = xml.find("<word ", at + 1)) {
        const size_t open = xml.find('>', at), close = xml.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos)
            break;
        // The text is taken as it stands between the tags, so escapes such as &amp; are not
        // decoded.
        words.push_back({number(at, "xMin"), number(at, "yMin"), number(at, "xMax"), number(at, "yMax"),
                         xml.substr(open + 1, close - open - 1)});
    }
    return words;
}
// The size of every text the pages set (each "Tf" of the uncompressed content streams).
inline std::vector<float> PdfFontSizes(const std::string &file)
{
    // Page streams are normally compressed; the QDF form writes them out plainly, without which
    // the search for " Tf" would find nothing.
    const std::string content =
        RunTool("qpdf", {"--qdf", "--object-streams=disable", QString::fromStdString(file), "-"});
    std::vector<float> sizes;
    for (size_t at = content.find(" Tf"); at != std::string::npos; at = content.find(" Tf", at + 3)) {
        // The size is the operand just before the operator: in "/F1 10 Tf" the text between the
        // last blank and " Tf" is "10".
        size_t start = content.find_last_of(" \n", at - 1);
        start = start == std::string::npos ? 0 : start + 1;
        sizes.push_back(std::stof("0" + content.substr(start, at - start)));
    }
    return sizes;
}
inline bool PdfStructureOk(const std::string &file)
{
    int code = -1;
    RunTool("qpdf", {"--check", QString::fromStdString(file)}, &code);
    // qpdf also ends with a nonzero code for mere warnings, so a file that draws a warning counts
    // as not in order.
    return code == 0;
}
// The fill colours ("r g b rg", 0..255) that page `page` of the file sets, in order: the
// pages' content read uncompressed.
inline std::vector<std::array<int, 3>> PdfFillColours(const std::string &file, int page)
{
    const std::string qdf = file + ".qdf";
    RunTool("qpdf", {"--qdf", "--object-streams=disable", QString::fromStdString(file), QString::fromStdString(qdf)});
    QFile in(QString::fromStdString(qdf));
    std::vector<std::array<int, 3>> colours;
    if (!in.open(QIODevice::ReadOnly))
        return colours;
    const QByteArray all = in.readAll();
    in.close();
    // The scratch copy lies beside the report, and ReportKit::Reports lists every entry of that
    // folder, so one left behind would count as another report.
    QFile::remove(QString::fromStdString(qdf));
    // The line break closes the number, so a search for page 1 does not stop at page 10.
    const qsizetype from = all.indexOf("%% Contents for page " + QByteArray::number(page) + "\n");
    if (from < 0)
        return colours;
    const QByteArray content = all.mid(from, all.indexOf("endstream", from) - from);
    for (const QByteArray &line : content.split('\n')) {
        const QList<QByteArray> w = line.trimmed().split(' ');
        // Takes lines of exactly three numbers and "rg", the fill operator; stroke colours use
        // "RG" and are passed over. "1 0.5 0 rg" gives 255, 128, 0.
        if (w.size() == 4 && w[3] == "rg")
            colours.push_back({int(std::lround(w[0].toDouble() * 255)), int(std::lround(w[1].toDouble() * 255)),
                               int(std::lround(w[2].toDouble() * 255))});
    }
    return colours;
}
inline bool PdfFillsWith(const std::string &file, int page, std::array<int, 3> rgb)
{
    const std::vector<std::array<int, 3>> fills = PdfFillColours(file, page);
    return std::find(fills.begin(), fills.end(), rgb) != fills.end();
}
// A whole-project report from page 1 with no viewer: the written file ("" when none);
// boxes, when given, takes the number of message boxes it showed.
inline std::string RunProjectReport(int *boxes = nullptr)
{
    ReportKind = kReportKindProject;
    FirstPageNumber = 1;
    // The three script objects must exist before the run and live until it ends; the box count is
    // read while its script is still in scope.
    TShellScript shell;
    TDialogScript dialogs;
    TMessageBoxScript script;
    CreatePDFReport();
    if (boxes)
        *boxes = script.Count();
    return ReportEngineForm()->LastReportPath;
}
// True when the words appear in this order in the text.
inline ::testing::AssertionResult InOrder(const std::string &text, const std::vector<std::string> &words)
{
    size_t at = 0;
    for (const std::string &w : words) {
        const size_t found = text.find(w, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "'" << w << "' missing after offset " << at << " in:\n" << text;
        // The search goes on behind each match, so a word listed twice must occur twice. Matches
        // are plain substrings: "P2" is also found within "P2_A".
        at = found + w.size();
    }
    return ::testing::AssertionSuccess();
}

class ReportKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the test settings folder is made, so that TearDown can put the former path
        // back.
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("report");
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        Project = ReadProjectLines(NewProjectLines(), "new.son");
        ASSERT_TRUE(CurrentProjectData);
        // The umlauts and the ß take two bytes each in UTF-8. PdfText requests that encoding, so
        // its result can be compared with these literals.
        CurrentProjectData->NAME = "Lärmschutz Müller";
        CurrentProjectData->COMPANY = "Akustik Groß";
        CurrentProjectData->LOCATION = "Zürich";
        CurrentProjectData->DATE = "27.12.2026";
        // The dialog gets a raw pointer to the project and the global FormProject one to the
        // dialog, so they have to be released in the reverse order.
        Dialog = std::make_unique<TFormProject>(nullptr, Project.get());
        FormProject = Dialog.get();
        ProjectForm = std::make_unique<Tform_ReportProject_PDF>(nullptr);
        RegisterProjectReport(ProjectForm.get());
        RegisterElementReport(NT_FOLDER_HTW, &Fake);
        Folder = Project->AddChild("folder");
        auto d = std::make_unique<TNodeDescr>();
        d->NodeType = NT_FOLDER_HTW;
        Folder->SetData(std::move(d));
        ReportFolderNodeHTW = Folder;
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        // Sends the reports to the scratch folder; Out keeps its trailing slash.
        ReportFolderOverride = Out;
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
        ReportElementList.clear();
    }
    void TearDown() override
    {
        // googletest calls TearDown even when an assertion in SetUp failed, so each step here must
        // also work when its counterpart was never reached.
        ReportProgressHook = nullptr;
        ReportProgressClock = nullptr;
        ReportFolderOverride.clear();
        // The engine holds a raw pointer to Fake, a member of this fixture, so it is withdrawn
        // before the fixture goes.
        RegisterElementReport(NT_FOLDER_HTW, nullptr);
        RegisterProjectReport(nullptr);
        // The list points at elements owned by the project tree and must be emptied before Project
        // is reset.
        ReportElementList.clear();
        ReportFolderNodeHTW = nullptr;
        FormProject = nullptr;
        Dialog.reset();
        ProjectForm.reset();
        Project.reset();
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
    }
    TTreeElement *AddElement(const std::string &name)
    {
        TProjectNode *n = Folder->AddChild(name);
        auto e = std::make_unique<TNodeDescr>();
        e->IsElementNode = true;
        e->Element = std::make_unique<TNamedElement>(name);
        // Taken before the descriptor is moved into the node, after which e is empty. The element
        // itself stays in place on the heap, and the pointer holds until the project is reset.
        TTreeElement *element = e->Element.get();
        n->SetData(std::move(e));
        ReportElementList.push_back(element);
        return element;
    }
    void Options(bool front, bool contents, bool numbers)
    {
        Dialog->chk_PrintFrontPage->Checked = front;
        Dialog->chk_PrintContent->Checked = contents;
        Dialog->chk_PrintPages->Checked = numbers;
        // Variants are switched off on every call, so a test that wants them must set the box
        // afterwards.
        Dialog->chk_PrintVariants->Checked = false;
    }
    // The reports in the output folder.
    std::vector<std::string> Reports() const
    {
        // The order of a directory listing is unspecified; sort the result before comparing
        // several names.
        std::vector<std::string> out;
        for (const auto &e : std::filesystem::directory_iterator(Out))
            out.push_back(e.path().string());
        return out;
    }
    // Runs one report with no viewer and the save dialog cancelled; the written file or "".
    std::string Run()
    {
        // Unlike RunProjectReport, this keeps the ReportKind and FirstPageNumber the test has set
        // and installs no message box script.
        TShellScript shell;
        TDialogScript dialogs;
        CreatePDFReport();
        return ReportEngineForm()->LastReportPath;
    }
    std::vector<std::string> PageNames() const
    {
        std::vector<std::string> out;
        // A page with a title reads like "P3[Title]", one without just "P3".
        for (const PageData_t &p : GetCompositeReport())
            out.push_back(p.Panel->Name() + (p.Title.empty() ? "" : "[" + p.Title + "]"));
        return out;
    }

    std::string SavedSettings, Dir, Out;
    std::unique_ptr<TProjectNode> Project;
    std::unique_ptr<TFormProject> Dialog;
    std::unique_ptr<Tform_ReportProject_PDF> ProjectForm;
    // googletest builds a new fixture for each test, so the fake's switches start out false every
    // time.
    TFakeElementReport Fake;
    TProjectNode *Folder = nullptr;
};

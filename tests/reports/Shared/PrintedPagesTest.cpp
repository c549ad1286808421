// Every element report of the shipped examples as a planner hands it on, in German, Swiss
// German and French, after DIN and after SIA 181: printed headless and read back with the
// PDF tools, its pages hold none of the texts a reader would stop at and no text smaller
// than 7 points.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "reports/AW/FReportAW_PDF.h"
#include "reports/HTW/FReportHTW_PDF.h"
#include "reports/LW/FReportLW_PDF.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"

#include <QImage>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>

namespace {

// Kind goes into ReportKind, Folder picks both the report form and the project folder, and Queue
// and Index point at the variables set before printing. Holding pointers lets PrintAll serve each
// kind with the same code.
struct TExampleKind {
    const char *File;
    int Folder, Kind;
    std::vector<TTreeElement *> *Queue;
    int *Index;
};
const TExampleKind kKinds[] = {{"Raumsituationen.son", NT_FOLDER_ROOMSIT, 2, &ReportQueueRS, &ReportQueueIndexRS},
                               {"Beispielprojekt.son", NT_FOLDER_HTW, 3, &ReportQueueHTW, &ReportQueueIndexHTW},
                               {"Aussenwaende.son", NT_FOLDER_AW, 7, &ReportQueueAW, &ReportQueueIndexAW},
                               {"Beispielprojekt.son", NT_FOLDER_LW, 9, &ReportQueueLW, &ReportQueueIndexLW}};

// What no printed line may show, and why.
struct TWrongText {
    // Pattern is searched within one line of a page's text, so $ stands for the end of a printed
    // line. Why goes into the failure message.
    const char *Pattern, *Why;
};
// A hit anywhere in the line counts, so the patterns have to be narrow: "Beton(RDK 2.0)" is caught
// as glued while "Beton (RDK 2.0)" passes, and "(RDK 0.0)" is caught as a class of no value while
// "(RDK 2.0)" is not.
const TWrongText kWrongTexts[] = {
    {R"(\[m\]\s*\d)", "the editor's caption with its unit before the value"},
    {R"(eingeben|saisir)", "an editor's input caption"},
    {R"(\d\.\d+m\b)", "a value glued to its unit"},
    {R"(\S\(RDK)", "a density class glued to the layer's name"},
    {R"(\((RDK )?0(\.0)?\)|\(0 kg)", "a density or density class of no value"},
    {R"(\b(Schicht|Couche) \d)", "a layer that is not there, by its grid name"},
    {R"(\s; Rw|dB\s+;)", "a stray semicolon"},
    {R"(Delta|\bfo =)", "delta and f0 spelt out"},
    {R"(n,Tw)", "DnT,w or L'nT,w misspelt"},
    {R"((^|\s)#[A-Za-z])", "a missing language text"},
    {R"(\b(DIN|EN|ISO|SIA|VDI)\s*$)", "a standard's designation broken over two lines"},
    {R"(Rez-de-\s*$)", "a storey name broken in two"},
};

// The parameter's first number is the LanguageIndex, its second the CalcNorm: 1 for DIN, 2 for SIA
// 181.
class PrintedPages : public ::testing::TestWithParam<std::pair<int, int>>, protected TExampleProject {
protected:
    void SetUp() override
    {
        LanguageIndex = GetParam().first;
        // A fatal failure here keeps the test body from running, so no page is judged in a
        // language that did not load.
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        CalcNorm = GetParam().second;
    }
    // Language and standard outlive the test, so they go back to German and DIN for whatever runs
    // next in this process.
    void TearDown() override
    {
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
    }
    // Each element of the kind's first folder in a report of its own, handed to check.
    void PrintAll(const TExampleKind &k, const std::function<void(const std::string &pdf)> &check,
                  const std::function<std::string(const std::string &)> &edit = nullptr)
    {
        // An ASSERT would return before CloseExample; this way the example is closed and the
        // caller's loop goes on to the next kind.
        if (!OpenExampleEdited("printed-pages", k.File, edit)) {
            ADD_FAILURE() << k.File;
            CloseExample();
            return;
        }
        // Counts the reports made, so that a missing or empty folder fails below instead of
        // passing with nothing checked.
        int printed = 0;
        const std::string out = Dir + "/out/";
        std::filesystem::create_directory(out);
        ReportFolderOverride = out;
        // The registration holds a plain pointer, so the form has to live until it is taken out
        // again.
        std::unique_ptr<TElementReport> form = Form(k.Folder);
        RegisterElementReport(k.Folder, form.get());
        TProjectNode *folder = FirstFolderOf(k.Folder);
        for (int i = 0; folder && i < folder->Count(); ++i) {
            // The queue is replaced by this single element and its index set back to 0, which
            // gives each element a PDF of its own.
            k.Queue->assign(1, folder->Item(i)->Element());
            *k.Index = 0;
            ReportKind = k.Kind;
            // The three scripts are not named again: they matter by being alive during
            // CreatePDFReport, and each element gets fresh ones.
            TShellScript shell;
            TDialogScript dialogs;
            TMessageBoxScript boxes;
            CreatePDFReport();
            const std::string pdf = ReportEngineForm()->LastReportPath;
            EXPECT_FALSE(pdf.empty()) << k.File << " " << i;
            // The failure is already recorded; going on spares check an empty path and still
            // prints the remaining elements.
            if (pdf.empty())
                continue;
            ++printed;
            Keep(pdf);
            check(pdf);
        }
        EXPECT_GT(printed, 0) << k.File;
        // Unregistering comes before form.reset(), or the registry would keep a pointer to a
        // destroyed form.
        RegisterElementReport(k.Folder, nullptr);
        ReportFolderOverride.clear();
        form.reset();
        CloseExample();
    }
    static std::unique_ptr<TElementReport> Form(int folder)
    {
        switch (folder) {
        case NT_FOLDER_ROOMSIT: {
            // Kept as the concrete type until RenderViewPicture is set, since the return type is
            // only the base TElementReport.
            auto rs = std::make_unique<Tform_RSReport_PDF>(nullptr);
            // No OpenGL here: a plain picture stands for the 3-D view.
            rs->RenderViewPicture = [](const TData_Raum &, int width, int height) {
                QImage view(width, height, QImage::Format_RGB32);
                // A new QImage has undefined pixels until it is filled.
                view.fill(QColor(40, 90, 160));
                return view;
            };
            return rs;
        }
        case NT_FOLDER_HTW: return std::make_unique<Tform_ReportHTW_PDF>(nullptr);
        case NT_FOLDER_AW: return std::make_unique<Tform_ReportAW_PDF>(nullptr);
        // Stands for NT_FOLDER_LW, the one folder of kKinds without a case.
        default: return std::make_unique<Tform_ReportLW_PDF>(nullptr);
        }
    }
    // A copy of the report where SONITUS_KEEP_REPORTS names a folder, to look at its pages.
    void Keep(const std::string &pdf) const
    {
        const char *keep = std::getenv("SONITUS_KEEP_REPORTS");
        if (!keep)
            return;
        // Runs on across elements, kinds and parameters, so no two copies of one process share a
        // name: "3-2-41.pdf" is French, SIA 181, the 41st report kept.
        static int kept = 0;
        const std::string copy = std::string(keep) + "/" + std::to_string(GetParam().first) + "-" +
                                 std::to_string(GetParam().second) + "-" + std::to_string(++kept) + ".pdf";
        // Throws if the named folder does not exist; copies of an earlier run are replaced.
        std::filesystem::copy_file(pdf, copy, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(PrintedPages, HoldNoTextAReaderWouldStopAtAndNoneBelowSevenPoints)
{
    for (const TExampleKind &k : kKinds)
        PrintAll(k, [&](const std::string &pdf) {
            const std::string where = std::string(k.File) + " kind " + std::to_string(k.Kind);
            std::istringstream lines(PdfText(pdf));
            for (std::string line; std::getline(lines, line);)
                for (const TWrongText &w : kWrongTexts)
                    EXPECT_FALSE(std::regex_search(line, std::regex(w.Pattern))) << where << ": " << w.Why << " in\n"
                                                                                 << line;
            const std::vector<float> sizes = PdfFontSizes(pdf);
            // min_element on an empty list would give end(), which must not be read. The ASSERT
            // leaves only this lambda, so the next report is still checked.
            ASSERT_FALSE(sizes.empty()) << where;
            EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), 7.0f) << where;
            // Every page in the one sans-serif face of the reports (and Symbol for signs).
            const std::string fonts = RunTool("pdffonts", {QString::fromStdString(pdf)});
            EXPECT_EQ(fonts.find("Courier"), std::string::npos) << where << "\n" << fonts;
        });
}

// A long name as catalogues and planners give them, in place of every name of a project
// text ("NAME = …", "F1_MAINNAME = …") and of every area, line and point element.
std::string WithLongNames(const std::string &project)
{
    // The first group keeps key, equals sign and spacing. The \S leaves empty names empty, and
    // [^,]+ stops at the first comma: "AW_A = Wand,12.5" changes its name and keeps ",12.5".
    static const std::regex named(R"(^(\s*\w*NAME\s*=\s*)\S.*$)"), element(R"(^(\s*AW_[ALP]\s*=\s*)[^,]+)");
    // Used in a replacement text right after $1, so it must not begin with a digit, which could be
    // read as part of the group number, nor hold a $ sign.
    const std::string longName = "Kalksandstein-Planstein KS L-R 20-2.0 in Duennbettmoertel beidseitig 10 mm "
                                 "Gipsputz Ausfuehrungsvariante B";
    std::istringstream in(project);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        // The dot in a regex does not match a carriage return, so with one left on the line the
        // NAME pattern would never reach its $ and would change nothing. Each line gets its own
        // ending back afterwards.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr)
            line.pop_back();
        line = std::regex_replace(line, named, "$1" + longName);
        line = std::regex_replace(line, element, "$1" + longName);
        out += line + (cr ? "\r\n" : "\n");
    }
    return out;
}

// Two words set over each other, or a word outside the page's printable width.
std::vector<std::string> Collisions(const std::string &pdf)
{
    // In points, with the width of an A4 page: a word has to lie between 20 and 575.3. The slack
    // forgives boxes that merely graze.
    constexpr float kPageWidth = 595.3f, kMargin = 20.0f, kSlack = 0.8f;
    std::vector<std::string> found;
    for (int page = 1, pages = PdfPages(pdf); page <= pages; ++page) {
        const std::vector<TPdfWord> words = PdfWords(pdf, page);
        for (size_t i = 0; i < words.size(); ++i) {
            const TPdfWord &a = words[i];
            if (a.XMin < kMargin || a.XMax > kPageWidth - kMargin)
                found.push_back("page " + std::to_string(page) + ": '" + a.Text + "' outside the page");
            // Starting after i compares each pair once and no word with itself.
            for (size_t j = i + 1; j < words.size(); ++j) {
                const TPdfWord &b = words[j];
                // The shared length on each axis, negative when the words lie apart. Words
                // spanning 100 to 150 and 149.5 to 180 share 0.5 and pass; with the second
                // starting at 148 they share 2 and count as a collision, provided they also share
                // more than 1.6 in height.
                const float x = std::min(a.XMax, b.XMax) - std::max(a.XMin, b.XMin),
                            y = std::min(a.YMax, b.YMax) - std::max(a.YMin, b.YMin);
                if (x > kSlack && y > 2 * kSlack)
                    found.push_back("page " + std::to_string(page) + ": '" + a.Text + "' over '" + b.Text + "'");
            }
        }
    }
    return found;
}

TEST_P(PrintedPages, KeepLongNamesInsideTheirColumns)
{
    for (const TExampleKind &k : kKinds)
        PrintAll(
            k,
            [&](const std::string &pdf) {
                // One failure for each collision, so a single run lists all the places to mend.
                for (const std::string &c : Collisions(pdf))
                    ADD_FAILURE() << k.File << " kind " << k.Kind << ", " << c;
            },
            WithLongNames);
}

// GoogleTest takes only letters, digits and underscores here, and each name once. The language is
// used as an index unchecked, so a new one needs its entry in kLanguages; {2, 2} gives
// "SwissGerman_SIA181".
std::string LanguageAndStandard(const ::testing::TestParamInfo<std::pair<int, int>> &p)
{
    static const char *const kLanguages[] = {"", "German", "SwissGerman", "French"};
    return std::string(kLanguages[p.param.first]) + (p.param.second == 2 ? "_SIA181" : "_DIN");
}

// Three languages by two standards, each pair running both tests above.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndStandard, PrintedPages,
                         ::testing::Values(std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2},
                                           std::pair{3, 1}, std::pair{3, 2}),
                         LanguageAndStandard);

} // namespace

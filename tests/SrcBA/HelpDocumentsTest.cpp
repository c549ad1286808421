// The help documents written by the build into the program folder, and their look-up.
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "SrcBA/MainGlobals.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "HelpViewerScript.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cstdio>
#include <string>

namespace {

// Ends with a slash, so file names are appended directly.
const std::string kHelpDir = std::string(SONITUS_BIN_DIR) + "/Help/";

// The text pdftotext extracts from a PDF, or from its pages first to last ("" when it
// cannot read it).
std::string PdfText(const std::string &path, int first = 0, int last = 0)
{
    std::string text;
    // With first at 0 no page options are passed and the whole document is read. PdfText(path, 12,
    // 12) adds "-f 12 -l 12 " and yields that single page.
    const std::string pages =
        first > 0 ? "-f " + std::to_string(first) + " -l " + std::to_string(last) + " " : std::string();
    // The lone "-" at the end of the command makes pdftotext write to its standard output, which
    // is what the pipe reads.
    FILE *p = popen(("pdftotext -q -enc UTF-8 " + pages + "'" + path + "' -").c_str(), "r");
    if (!p)
        return text;
    char buf[4096];
    // Appends by the count read, because the buffer has no terminating zero. The loop ends when
    // fread delivers nothing more.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        text.append(buf, n);
    // pclose waits for the command and returns its exit status. If that is not 0, text read so far
    // is discarded, so callers get either the complete text or "".
    return pclose(p) == 0 ? text : std::string();
}

struct TDocCase {
    const char *File;
    const char *Heading; // a heading with umlauts or accents: checks the code page too
};

// A document is listed once for each heading looked for, so a file name may occur more than once.
const TDocCase kDocs[] = {
    {"Sonitus_Manual.pdf", "Bauteilkataloge"},           {"Sonitus_Manual.pdf", "Der Projektbaum"},
    {"Sonitus_Introduction.pdf", "Die ersten Schritte"}, {"Sonitus_Manual_fr.pdf", "Catalogues de constructions"},
    {"Sonitus_Manual_fr.pdf", "Démarrage du programme"}, {"Sonitus_Introduction_fr.pdf", "Premier démarrage"},
};

} // namespace

TEST(HelpDocuments, BuildWritesReadableDocumentsWithTheirHeadings)
{
    for (const TDocCase &c : kDocs) {
        const std::string path = kHelpDir + c.File;
        ASSERT_TRUE(FileExists(path)) << path;
        EXPECT_NE(PdfText(path).find(c.Heading), std::string::npos) << c.File << ": " << c.Heading;
    }
    // This also proves that the manual could be read. On an empty text the check after it, which
    // wants a French heading to be absent, would pass without having looked at anything.
    EXPECT_NE(PdfText(kHelpDir + "Sonitus_Manual.pdf").find("Einführung"), std::string::npos);
    // Each language's document holds its own texts only.
    EXPECT_EQ(PdfText(kHelpDir + "Sonitus_Manual.pdf").find("Catalogues de constructions"), std::string::npos);
}

TEST(HelpDocuments, PathsResolveToTheLanguagesShippedFiles)
{
    // LanguageIndex is global to the program; it is put back at the end so that other tests find
    // the language they started with.
    const int saved = LanguageIndex;
    const struct {
        int Language;
        const char *Manual, *Introduction;
    } cases[] = {
        {1, "Sonitus_Manual.pdf", "Sonitus_Introduction.pdf"},
        {2, "Sonitus_Manual.pdf", "Sonitus_Introduction.pdf"},
        {3, "Sonitus_Manual_fr.pdf", "Sonitus_Introduction_fr.pdf"},
    };
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        const std::string manual = ManualFilePath(), intro = IntroductionFilePath();
        EXPECT_TRUE(FileExists(manual)) << manual;
        EXPECT_TRUE(FileExists(intro)) << intro;
        // Compares only the part after the last slash, so the test does not depend on how the
        // folder is written.
        EXPECT_EQ(manual.substr(manual.rfind('/') + 1), c.Manual) << c.Language;
        EXPECT_EQ(intro.substr(intro.rfind('/') + 1), c.Introduction) << c.Language;
    }
    LanguageIndex = saved;
}

// Every window's help key has its topic as a document of its own in each language, and
// the page table (HelpPages) names the manual's page where that topic begins.
TEST(HelpDocuments, EveryHelpKeyHasItsTopicAtItsPageOfTheManual)
{
    const int saved = LanguageIndex;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        // The pages looked up below are compared with the manual of this language, so the table is
        // set again on each turn, after the index has been set and the texts loaded.
        SetHelpPages();
        const std::string manual = ManualFilePath();
        for (std::string_view key : HelpPageKeys()) {
            SCOPED_TRACE(testing::Message() << key << " language " << language);
            const std::string page = HelpPage(key);
            const std::string topic = HelpTopicFilePath(key);
            if (key == "Main_Form") {
                // The main window's help is the manual from its start.
                EXPECT_EQ(page, "1");
                EXPECT_EQ(topic, "");
                continue;
            }
            ASSERT_FALSE(topic.empty());
            // The equality works both ways: language 3 must have the suffix, and languages 1 and 2
            // must not. The length is tested first because size() - 7 would wrap round for a
            // shorter path.
            EXPECT_EQ(topic.size() > 7 && topic.compare(topic.size() - 7, 7, "_fr.pdf") == 0, language == 3) << topic;
            const std::string text = PdfText(topic);
            // The first line of the topic is its heading. If there is no line break, find returns
            // npos and substr takes the whole text.
            const std::string title = text.substr(0, text.find('\n'));
            // An empty title would match the start of any page, so the check further down would
            // prove nothing.
            ASSERT_GT(title.size(), 5u) << topic;
            // A page that is not a number becomes 0 and fails the next check. It must not reach
            // PdfText, where 0 as the first page means the whole manual.
            const int at = TextToIntDef(page, 0);
            ASSERT_GT(at, 1) << page;
            // Each topic begins a page of the manual with its heading.
            EXPECT_EQ(PdfText(manual, at, at).rfind(title, 0), 0u) << title << " on page " << at;
        }
    }
    LanguageIndex = saved;
}

// A window's help opens its topic in the planner's language; a key without a topic of
// its own opens the manual at its start.
TEST(HelpDocuments, AWindowsHelpOpensItsTopic)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    // Language 2 opens the same files as language 1, without a suffix. "Main_Form" and the empty
    // key have no topic and lead to the manual of the language.
    const struct {
        int Language;
        const char *Key, *Opens;
    } cases[] = {
        {3, "I_FormTab3", "Help/Topics/I_FormTab3_fr.pdf"}, {1, "I_FormTab3", "Help/Topics/I_FormTab3.pdf"},
        {2, "II_FormComp", "Help/Topics/II_FormComp.pdf"},  {3, "I_FormDBVS_AW", "Help/Topics/I_FormDBVS_AW_fr.pdf"},
        {1, "Main_Form", "Help/Sonitus_Manual.pdf"},        {3, "", "Help/Sonitus_Manual_fr.pdf"}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        THelpViewerScript shell;
        TMessageBoxScript boxes;
        EXPECT_TRUE(OpenManualAtPage(c.Key)) << c.Key;
        EXPECT_EQ(shell.Opened(), c.Opens) << c.Key << " language " << c.Language;
        EXPECT_EQ(boxes.Count(), 0) << c.Key;
    }
    LanguageIndex = saved;
}

// Goes through the ways opening can end: the viewer starts, none is associated, starting it fails,
// or the document is missing. A start is attempted only when both file and viewer are there, which
// Starts counts. Each failure shows one box that begins with the general text and ends with the
// path; only the missing viewer adds its own sentence.
TEST(HelpDocuments, OpeningSaysWhyTheManualCannotBeShown)
{
    const std::string manual = kHelpDir + "Sonitus_Manual.pdf";
    // The query for the file type is expected to carry the absolute path, while kHelpDir may be
    // relative.
    const std::string absolute = QFileInfo(QString::fromStdString(manual)).absoluteFilePath().toStdString();
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const std::string noViewer = GetLngText("MSGBOX_NoPdfViewer");
    // Makes sure a real text was found and not "#" followed by the key. Otherwise the search for
    // it in the box below would look for the wrong words.
    ASSERT_NE(noViewer, "#MSGBOX_NoPdfViewer");
    const struct {
        const char *Path;
        const char *Viewer; // the associated desktop entry, "" for none
        bool StartWorks;
        bool Opens, SaysNoViewer;
        size_t Starts;
    } cases[] = {
        {"Sonitus_Manual.pdf", "org.gnome.Evince.desktop", true, true, false, 1},
        {"Sonitus_Manual.pdf", "", true, false, true, 0},
        {"Sonitus_Manual.pdf", "org.gnome.Evince.desktop", false, false, false, 1},
        {"missing.pdf", "org.gnome.Evince.desktop", true, false, false, 0},
    };
    for (const auto &c : cases) {
        const std::string path = kHelpDir + c.Path;
        TMessageBoxScript boxes;
        TShellScript shell;
        shell.StartResult = c.StartWorks;
        // Stands in for the system's two queries, first the type of the file and then the viewer
        // for that type. A command worded differently gets "", the same answer as when no viewer
        // is associated.
        shell.QueryAnswer = [&](const std::string &line) -> std::string {
            if (line == "xdg-mime query filetype " + absolute)
                return "application/pdf";
            if (line == "xdg-mime query default application/pdf")
                return c.Viewer;
            return "";
        };
        EXPECT_EQ(OpenHelpDocument(path), c.Opens) << c.Path << " " << c.Viewer;
        EXPECT_EQ(shell.Started.size(), c.Starts) << c.Path << " " << c.Viewer;
        // A successful opening shows no box, so there is no last one to examine.
        if (c.Opens) {
            EXPECT_EQ(boxes.Count(), 0);
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1) << c.Path << " " << c.Viewer;
        const std::string &text = boxes.Last().Text;
        EXPECT_EQ(text.rfind(GetLngText("MSGBOX_NoHelpFile"), 0), 0u) << text;
        EXPECT_EQ(text.find(noViewer) != std::string::npos, c.SaysNoViewer) << text;
        EXPECT_EQ(text.substr(text.size() - path.size()), path) << text;
    }
}

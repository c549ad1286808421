#include "SrcBA/HelpDocuments.h"

#include "SrcBA/HelpTopicFiles.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace {

// The French document for language 3 when it is there, else the German one.
std::string HelpFile(const std::string &german, const std::string &french)
{
    if (LanguageIndex == 3) {
        const std::string fr = ProgramFile("Help/" + french);
        if (FileExists(fr))
            return fr;
    }
    return ProgramFile("Help/" + german);
}

} // namespace

std::string ManualFilePath() { return HelpFile("Sonitus_Manual.pdf", "Sonitus_Manual_fr.pdf"); }

std::string IntroductionFilePath() { return HelpFile("Sonitus_Introduction.pdf", "Sonitus_Introduction_fr.pdf"); }

std::string HelpTopicFilePath(std::string_view helpKey)
{
    if (helpKey.empty())
        return "";
    const std::string path = HelpFile(HelpTopicFileName(helpKey, false), HelpTopicFileName(helpKey, true));
    return FileExists(path) ? path : "";
}

bool OpenHelpDocument(const std::string &path)
{
    std::string text = GetLngText("MSGBOX_NoHelpFile");
    if (FileExists(path)) {
        // xdg-open starts even when nothing can show the file, so the association is asked first.
        if (FindAssociatedProgram("", path).empty())
            text += "\n" + GetLngText("MSGBOX_NoPdfViewer");
        else if (ShellOpenDocument(path))
            return true;
    }
    AppMessageBox(text + "\n" + path, "Sonitus", MB_OK | MB_ICONWARNING);
    return false;
}

bool OpenManualAtPage(std::string_view helpKey)
{
    // xdg-open cannot pass a page to the viewer: a topic opens as a document of its own.
    const std::string topic = HelpTopicFilePath(helpKey);
    return OpenHelpDocument(topic.empty() ? ManualFilePath() : topic);
}

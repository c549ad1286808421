#include "SrcBA/HelpDocuments.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace {

std::string HelpFile(const char *german, const char *french)
{
    if (LanguageIndex == 3) {
        const std::string fr = ProgramFile(std::string("Help/") + french);
        if (FileExists(fr))
            return fr;
    }
    return ProgramFile(std::string("Help/") + german);
}

} // namespace

std::string ManualFilePath() { return HelpFile("Sonitus_Manual.pdf", "Sonitus_Manual_fr.pdf"); }

std::string IntroductionFilePath() { return HelpFile("Sonitus_Introduction.pdf", "Sonitus_Introduction_fr.pdf"); }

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

bool OpenManualAtPage(std::string_view /*helpKey*/)
{
    // xdg-open has no page option: the manual opens at its start.
    return OpenHelpDocument(ManualFilePath());
}

/*
 * Holds the program-wide values with their start values and builds three services on them: a
 * snapshot of the calculation settings, the test whether a path lies among the example projects,
 * and the map of help pages. SetHelpPages copies texts out of the language table in use, so it has
 * to run again after a language change; HelpPage reads only what the last run stored.
 */
#include "SrcBA/MainGlobals.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Paths.h"

#include <filesystem>

int CalcNorm = 1;
int DefaultCalcType = -1;
int DefaultDirection = -1;
std::vector<std::string> CheckMessageList;
bool LimitOpenEditors = true;
int OpenEditorCountRS = 0;
int OpenHTWFormCount = 0, OpenLWFormCount = 0;
bool OpenEditorsMinimised = false;
std::string InitialFolder;
std::map<std::string, std::string, std::less<>> HelpPages;

TCalcSettings CurrentCalcSettings() { return TCalcSettings{CalcNorm, LanguageIndex}; }

std::string ExamplesFolder() { return ProgramFile("Examples") + "/"; }

namespace {

// The path with every existing part resolved; the rest appended as written.
std::filesystem::path RealPath(const std::string &path)
{
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    // When resolving fails, the path is only normalised as text, so the caller gets a path to
    // compare and no exception.
    return ec ? std::filesystem::path(path).lexically_normal() : p;
}

} // namespace

bool IsInExamplesFolder(const std::string &path)
{
    const auto folder = RealPath(ProgramFile("Examples"));
    const auto file = RealPath(path);
    auto f = folder.begin();
    auto p = file.begin();
    // Compares whole path components, not characters, so a sibling folder "Examples2" is not taken
    // for "Examples". A path that ends before the folder does lies outside it.
    for (; f != folder.end(); ++f, ++p) {
        if (p == file.end() || *f != *p)
            return false;
    }
    // Something must be left after the folder's own components: the examples folder itself gives
    // false, a file or subfolder below it true.
    return p != file.end();
}

const std::vector<std::string_view> &HelpPageKeys()
{
    static const std::vector<std::string_view> keys = {
        "I_FormDBl",   "I_FormDBm",   "I_FormDBp",    "I_FormDBVS_RS", "I_FormDBVS_AW", "I_FormRwInput",
        "I_FormTab1",  "I_FormTab2",  "I_FormTab3",   "I_FormTab4",    "AW_FormTab1",   "AW_FormTab2",
        "AW_FormTab3", "AW_FormTab4", "Texture_Form", "II_FormTab1",   "II_FormTab2",   "II_FormTab3",
        "LW_FormTab1", "I_FormComp",  "II_FormComp",  "AW_FormComp",   "LW_FormComp",   "Main_Form"};
    return keys;
}

void SetHelpPages()
{
    HelpPages.clear();
    for (std::string_view key : HelpPageKeys())
        HelpPages.emplace(std::string(key), GetLngText(key));
}

std::string HelpPage(std::string_view key)
{
    // A listed key without a text holds "#" and its name, so "" means an unlisted key or a map not
    // yet filled.
    auto it = HelpPages.find(key);
    return it == HelpPages.end() ? std::string() : it->second;
}

TForm *MainForm = nullptr;
std::string ViewBitmapFile;
TStringGrid *MassiveCopyBuffer = nullptr;
TStringGrid *LiningCopyBuffer = nullptr;
TStringGrid *LightweightCopyBuffer = nullptr;
bool MassiveCopyBufferFilled = false;
bool LiningCopyBufferFilled = false;
bool LightweightCopyBufferFilled = false;
std::string LightweightCopyMemo;
std::string LightweightCopyImage;
int NaviPageRS = 106;
int EditorStartPage = 206;

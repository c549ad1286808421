#include "SrcMain/Startup.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "platform/base/Files.h"

int CheckLanguageAtStart(const std::function<void(const std::string &text)> &showError)
{
    const std::string path = LanguageFilePath();
    if (!FileExists(path)) {
        showError(LngLoadErrorText(LngLoadStatus::Missing, path));
        return 1;
    }
    LanguageIndex = IniReadInt(IniSection::Program, IniKey::Language, LanguageIndex);
    const LngLoadStatus status = LoadLanguageFile(path);
    if (status != LngLoadStatus::Ok) {
        showError(LngLoadErrorText(status, path));
        return 1;
    }
    return 0;
}

/*
 * Checks the language file before anything else is built and gives the application its icon.
 * Failure is told by return value only, an exit code from the one and false from the other, so the
 * caller decides what follows.
 */
#include "SrcMain/Startup.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int CheckLanguageAtStart(const std::function<void(const std::string &text)> &showError)
{
    // First: the errors are said in the language of the settings.
    LanguageIndex = IniReadInt(IniSection::Program, IniKey::Language, LanguageIndex);
    const std::string path = LanguageFilePath();
    // Absence is tested apart from loading, so the message carries the Missing status with the
    // path looked for.
    if (!FileExists(path)) {
        showError(LngLoadErrorText(LngLoadStatus::Missing, path, LanguageIndex));
        return 1;
    }
    const LngLoadStatus status = LoadLanguageFile(path);
    if (status != LngLoadStatus::Ok) {
        showError(LngLoadErrorText(status, path, LanguageIndex));
        return 1;
    }
    return 0;
}

bool SetProgramIcon()
{
    const QPixmap picture(QString::fromStdString(ProgramFile("Images/Sonitus.png")));
    if (picture.isNull())
        return false;
    QApplication::setWindowIcon(QIcon(picture));
    return true;
}

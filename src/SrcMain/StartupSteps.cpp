/*
 * Chooses the next start step from plain values, and reads the project path from the command line.
 */
#include "SrcMain/StartupSteps.h"

#include <QUrl>

bool IsValidLanguageIndex(int index) { return index >= 1 && index <= 3; }

bool IsValidCalcNorm(int norm) { return norm == 1 || norm == 2; }

TStartStep NextStartStep(int languageIndex, int calcNorm, const std::string &commandLineProject)
{
    // With language 0 and norm 0 the language comes first; with language 2 and norm 0 the standard
    // is next.
    if (!IsValidLanguageIndex(languageIndex))
        return TStartStep::LanguagePanel;
    if (!IsValidCalcNorm(calcNorm))
        return TStartStep::StandardPanel;
    return commandLineProject.empty() ? TStartStep::StartDialog : TStartStep::OpenProject;
}

std::string CommandLineProject(int argc, char **argv)
{
    if (argc < 2 || !argv[1])
        return "";
    const std::string arg = argv[1];
    if (arg.rfind("file://", 0) == 0)
        return QUrl(QString::fromStdString(arg)).toLocalFile().toStdString();
    return arg;
}

/*
 * Hands files and web addresses to desktop tools after checking them. The opening and lookup calls
 * go through ShellStart or ShellQuery, and these two consult the active script first, so with one
 * installed no process runs. A start is not waited for; a query waits for the program's output.
 */
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {
TShellScript *gScript = nullptr;

QStringList ToQt(const std::vector<std::string> &v)
{
    QStringList l;
    for (const auto &s : v)
        l << QString::fromStdString(s);
    return l;
}

bool IsFile(const std::string &path) { return QFileInfo(QString::fromStdString(path)).isFile(); }
} // namespace

// Scripts nest as a stack: each remembers the one it replaced, so they must be destroyed in
// reverse order of creation.
TShellScript::TShellScript() : FPrevious(gScript) { gScript = this; }
TShellScript::~TShellScript() { gScript = FPrevious; }

bool ShellStart(const std::string &program, const std::vector<std::string> &arguments)
{
    if (gScript) {
        gScript->Started.push_back({program, arguments});
        return gScript->StartResult;
    }
    return QProcess::startDetached(QString::fromStdString(program), ToQt(arguments));
}

std::string ShellQuery(const std::string &program, const std::vector<std::string> &arguments)
{
    if (gScript) {
        std::string line = program;
        for (const auto &a : arguments)
            line += " " + a;
        return gScript->QueryAnswer ? gScript->QueryAnswer(line) : std::string();
    }
    QProcess p;
    p.start(QString::fromStdString(program), ToQt(arguments));
    // A timeout after five seconds, a crash, a failed start or a nonzero exit code all give an
    // empty string, as does a program that prints nothing.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::string();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
}

std::string FindAssociatedProgram(const std::string &folder, const std::string &fileName)
{
    const std::string path =
        QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(fileName)).toStdString();
    if (!IsFile(path))
        return std::string();
    // Absolute, so that a name beginning with "-" is never read as an option.
    const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    // Two steps: the file gives a MIME type such as text/plain, and that type gives the desktop
    // entry.
    const std::string type = ShellQuery("xdg-mime", {"query", "filetype", absolute});
    if (type.empty())
        return std::string();
    return ShellQuery("xdg-mime", {"query", "default", type});
}

bool ShellOpenDocument(const std::string &path)
{
    if (!IsFile(path))
        return false;
    return ShellStart("xdg-open", {QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString()});
}

bool IsWebAddress(const std::string &url)
{
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == "http" || scheme == "https") && !u.host().isEmpty();
}

bool ShellOpenUrl(const std::string &url)
{
    if (!IsWebAddress(url))
        return false;
    return ShellStart("xdg-open", {QUrl(QString::fromStdString(url)).toString(QUrl::FullyEncoded).toStdString()});
}

#pragma once
// Opening documents and web addresses with the desktop's programs. Programs are started
// detached with an argument list, never through a shell; web addresses must be http or https.
#include <functional>
#include <string>
#include <vector>

// The desktop entry of the program associated with folder/fileName ("" when the file does
// not exist, is a folder, or nothing is associated). Looked up with xdg-mime.
std::string FindAssociatedProgram(const std::string &folder, const std::string &fileName);
// Opens an existing file with its associated program (xdg-open). False when the file is
// missing or nothing could be started.
bool ShellOpenDocument(const std::string &path);
// Opens an http or https address in the browser; any other address is refused.
bool ShellOpenUrl(const std::string &url);
bool IsWebAddress(const std::string &url);

// Test hook: while one exists, programs are not started. Each start is recorded and
// answered with StartResult; queries (xdg-mime) are answered from QueryAnswers by the
// joined command line, "" when absent.
class TShellScript {
public:
    struct Start {
        std::string Program;
        std::vector<std::string> Arguments;
    };
    TShellScript();
    ~TShellScript();
    TShellScript(const TShellScript &) = delete;
    TShellScript &operator=(const TShellScript &) = delete;
    std::vector<Start> Started;
    bool StartResult = true;
    std::function<std::string(const std::string &commandLine)> QueryAnswer;

private:
    TShellScript *FPrevious;
    friend bool ShellStart(const std::string &, const std::vector<std::string> &);
    friend std::string ShellQuery(const std::string &, const std::vector<std::string> &);
};

// The two primitives behind the functions above.
bool ShellStart(const std::string &program, const std::vector<std::string> &arguments);
std::string ShellQuery(const std::string &program, const std::vector<std::string> &arguments);

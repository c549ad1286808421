#pragma once
// The one message box of the program, with the Windows flags and return codes.
#include <deque>
#include <functional>
#include <string>
#include <vector>

constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
                   MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONERROR = 0x10, MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
                   MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Shows a modal box and returns the button pressed. Closing the box by its title bar
// answers Cancel when offered, otherwise No (Yes/No) or OK. Texts are UTF-8.
int AppMessageBox(const std::string &Text, const std::string &Caption, unsigned Flags);
// How many boxes were shown (or answered by a script) since the start: a handler that
// compares it before and after knows whether it asked the user something.
int MessageBoxesShown();
// While set, called with true before each box shows (scripted ones too) and with false once
// it is answered: a window that stays on top and would cover the box steps aside meanwhile.
extern std::function<void(bool asking)> MessageBoxAside;

// The buttons of a box in order, as Windows codes, and the default answer of the flags.
std::vector<int> MessageBoxButtons(unsigned Flags);
int MessageBoxDefaultAnswer(unsigned Flags);

struct TMessageBoxRecord {
    std::string Text, Caption;
    unsigned Flags = 0;
    int Answer = 0;
};

// Test hook: while one exists, boxes are recorded instead of shown and answered from the
// script in order; a box with no scripted answer left gets its default button.
// Without a script on Qt's offscreen platform boxes are never shown (nobody could answer):
// they answer their default button and are written to stderr.
class TMessageBoxScript {
public:
    TMessageBoxScript();
    explicit TMessageBoxScript(std::initializer_list<int> answers);
    ~TMessageBoxScript();
    TMessageBoxScript(const TMessageBoxScript &) = delete;
    TMessageBoxScript &operator=(const TMessageBoxScript &) = delete;

    void Answer(int code) { FAnswers.push_back(code); }
    const std::vector<TMessageBoxRecord> &Shown() const { return FShown; }
    int Count() const { return int(FShown.size()); }
    const TMessageBoxRecord &Last() const { return FShown.back(); }
    int Unanswered() const { return FUnanswered; }
    // Runs as each box is taken, while it stands for one on the screen.
    std::function<void(const TMessageBoxRecord &)> OnBox;
    void Clear()
    {
        FShown.clear();
        FAnswers.clear();
        FUnanswered = 0;
    }

    int Take(const std::string &Text, const std::string &Caption, unsigned Flags);

private:
    std::deque<int> FAnswers;
    std::vector<TMessageBoxRecord> FShown;
    int FUnanswered = 0;
    TMessageBoxScript *FPrevious;
};

/*
 * Answers message boxes in Windows terms, flags in and ID codes out, by the first route that
 * applies: an active script, the default answer on the offscreen platform, or a real QMessageBox.
 * The low three hex digits of the flags select buttons, icon and default button. Whatever the
 * route, MessageBoxAside is told before and after, and the box is counted.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
// The innermost live script; the scripts form a stack linked through FPrevious, and this pointer
// owns none of them.
TMessageBoxScript *gScript = nullptr;

struct ButtonSet {
    unsigned type;
    std::vector<int> codes;
};
const ButtonSet kButtonSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
};

struct ButtonRole {
    int code;
    QMessageBox::StandardButton button;
};
const ButtonRole kButtonRoles[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

struct IconKind {
    unsigned flag;
    QMessageBox::Icon icon;
};
const IconKind kIcons[] = {
    {MB_ICONERROR, QMessageBox::Critical},
    {MB_ICONQUESTION, QMessageBox::Question},
    {MB_ICONWARNING, QMessageBox::Warning},
    {MB_ICONINFORMATION, QMessageBox::Information},
};

QMessageBox::StandardButton ToQt(int code)
{
    for (const auto &r : kButtonRoles)
        if (r.code == code)
            return r.button;
    return QMessageBox::Ok;
}

// 0 means no known button; ShowQtBox then falls back on the escape answer.
int FromQt(int button)
{
    for (const auto &r : kButtonRoles)
        if (r.button == button)
            return r.code;
    return 0;
}

// The answer of a box closed without a button: Cancel if offered, else No, else OK.
int EscapeAnswer(const std::vector<int> &codes)
{
    for (int c : {IDCANCEL, IDNO})
        for (int b : codes)
            if (b == c)
                return c;
    // MB_ABORTRETRYIGNORE offers neither Cancel nor No, so closing that box gives IDABORT.
    return codes.front();
}

int ShowQtBox(const std::string &Text, const std::string &Caption, unsigned Flags)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(Text));
    box.setWindowTitle(QString::fromStdString(Caption));
    box.setIcon(QMessageBox::NoIcon);
    for (const auto &i : kIcons)
        if ((Flags & 0xF0) == i.flag)
            box.setIcon(i.icon);
    const std::vector<int> codes = MessageBoxButtons(Flags);
    for (int c : codes)
        box.addButton(ToQt(c));
    box.setDefaultButton(ToQt(MessageBoxDefaultAnswer(Flags)));
    box.setEscapeButton(ToQt(EscapeAnswer(codes)));
    box.exec();
    const int answer = FromQt(box.standardButton(box.clickedButton()));
    return answer ? answer : EscapeAnswer(codes);
}
} // namespace

std::vector<int> MessageBoxButtons(unsigned Flags)
{
    for (const auto &s : kButtonSets)
        if ((Flags & 0xF) == s.type)
            return s.codes;
    return {IDOK};
}

int MessageBoxDefaultAnswer(unsigned Flags)
{
    const std::vector<int> codes = MessageBoxButtons(Flags);
    // The third hex digit is the default button's index. MB_YESNO with 0x100 gives index 1, IDNO;
    // with 0x200 the index is past the two buttons and the first, IDYES, is taken.
    const std::size_t index = (Flags >> 8) & 0xF;
    return index < codes.size() ? codes[index] : codes.front();
}

namespace {
int gBoxesShown = 0;
}

int MessageBoxesShown() { return gBoxesShown; }

std::function<void(bool asking)> MessageBoxAside;

int AppMessageBox(const std::string &Text, const std::string &Caption, unsigned Flags)
{
    ++gBoxesShown;
    // A copy, so that the closing call reaches the same function as the opening one even if
    // MessageBoxAside is replaced while the box is open.
    const std::function<void(bool)> aside = MessageBoxAside;
    if (aside)
        aside(true);
    // Its destructor makes the closing call on each way out, exceptions included. It refers to
    // `aside`, which is declared earlier and so outlives it.
    struct TBack {
        const std::function<void(bool)> &Aside;
        ~TBack()
        {
            if (Aside)
                Aside(false);
        }
    } back{aside};
    // Comes before the platform test, so a script also answers where a real box could be shown.
    if (gScript)
        return gScript->Take(Text, Caption, Flags);
    if (QGuiApplication::platformName() == "offscreen") {
        const int answer = MessageBoxDefaultAnswer(Flags);
        std::fprintf(stderr, "message box (unscripted, answered %d): %s: %s\n", answer, Caption.c_str(), Text.c_str());
        return answer;
    }
    return ShowQtBox(Text, Caption, Flags);
}

// Scripts nest: a new one hides the one before until it is destroyed. They have to end in reverse
// order of creation, as locals in nested scopes do, or gScript would point at the wrong one.
TMessageBoxScript::TMessageBoxScript() : FPrevious(gScript) { gScript = this; }

TMessageBoxScript::TMessageBoxScript(std::initializer_list<int> answers) : TMessageBoxScript()
{
    FAnswers.assign(answers.begin(), answers.end());
}

TMessageBoxScript::~TMessageBoxScript() { gScript = FPrevious; }

int TMessageBoxScript::Take(const std::string &Text, const std::string &Caption, unsigned Flags)
{
    int answer;
    // Answers are used up in order. With {IDYES} and two boxes, the first gets IDYES, the second
    // its default answer, and FUnanswered rises by one.
    if (FAnswers.empty()) {
        answer = MessageBoxDefaultAnswer(Flags);
        ++FUnanswered;
    } else {
        answer = FAnswers.front();
        FAnswers.pop_front();
    }
    FShown.push_back({Text, Caption, Flags, answer});
    // Called once the box is recorded with its answer but before the asking code continues, so the
    // handler sees the program as it stands while the box is open.
    if (OnBox)
        OnBox(FShown.back());
    return answer;
}

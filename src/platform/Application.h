#pragma once
// The application object and the screen: title, exception box, hint handler, cursor.
#include "platform/Property.h"
#include "platform/Types.h"

#include <functional>
#include <QLocale>
#include <string>

class TControl;
class TForm;
class QObject;
class QTranslator;
class QWidget;

// Runs an event handler at the boundary where Qt calls us. An exception never leaves
// into Qt: it is shown by `Application->ShowException` and the program goes on.
void RunGuarded(const std::function<void()> &handler);

// The "?" button F1 presses for a key in this widget: that of the nearest window up from
// it that has one, shown and enabled; null for none.
TControl *HelpButtonFor(QWidget *widget);

class TApplication {
public:
    std::string Title = "Sonitus";
    TForm *MainForm = nullptr;
    // Replaces the default exception box when set.
    std::function<void(TObject *Sender, const std::string &Message)> OnException;
    // Called before a hint shows: may rewrite the text or suppress the hint.
    std::function<void(std::string &HintStr, bool &CanShow)> OnShowHint;

    void HandleException(TObject *Sender, const std::string &Message);
    // The default box: the message (with a full stop added as the class library does) in an
    // error box captioned with the title.
    void ShowException(const std::string &Message);
    void ProcessMessages();
    // The message loop; returns when the main form closes or Terminate is called.
    int Run();
    // Ends a running Run(); does nothing when no loop runs (tests drive forms without one).
    void Terminate();
    // Runs `action` once no modal window (a modal form, a message box, a file dialog) is
    // open: at once when none is, else soon after the last one has closed. Dropped when
    // `context` is destroyed first.
    void WhenNoModalWindow(QObject *context, std::function<void()> action);
    // Installs the hint filter and the font substitutions; called by the first form.
    void Initialize();
    // The text a control's hint shows after the hint handler, or "" when it shows none.
    std::string HintText(const std::string &hint) const;
    // The toolkit's own texts (standard buttons, file and colour dialogs) and the dates of the
    // file dialogs in a language and country ("de_CH", "fr_FR"; "" for its built-in English).
    // False when the system has no translation for it: the toolkit then speaks English.
    bool SetToolkitLanguage(const std::string &code);
    // The locale of those dates and of the toolkit's file-type descriptions; the program's
    // number texts never go through it.
    QLocale ToolkitLocale() const { return FToolkitLocale; }

private:
    bool FRunning = false;
    QLocale FToolkitLocale = QLocale::c();
    QTranslator *FToolkitTranslator = nullptr;
};

class TScreen {
public:
    // crHourGlass holds the wait cursor until crDefault is set again.
    TProperty<TCursor> Cursor{[this] { return FCursor; }, [this](const TCursor &c) { SetCursor(c); }};
    void SetCursor(TCursor c);
    // The mean logical density of the primary screen; a positive override answers instead
    // (tests stand in for a scaled screen with it).
    int PixelsPerInch() const;
    int PixelsPerInchOverride = 0;
    int Width() const;
    int Height() const;

private:
    TCursor FCursor = crDefault;
};

// Shows the wait cursor for a scope.
class THourGlass {
public:
    THourGlass();
    ~THourGlass();
    THourGlass(const THourGlass &) = delete;
    THourGlass &operator=(const THourGlass &) = delete;

private:
    TCursor FPrevious;
};

extern TApplication *const Application;
extern TScreen *const Screen;

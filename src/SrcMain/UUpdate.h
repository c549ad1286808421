#pragma once
// TFormUpdate: the update check window. It shows the installed version, the
// version the maker's page names and what that means; while the page is fetched
// its tick counter shows the seconds waited. The automatic check after start
// shows the window only when a newer version exists.
#include "SrcMain/UpdateCheck.h"
#include "platform/TForm.h"

#include <optional>

class TButton;
class TLabel;
class TTimer;

class TFormUpdate : public TForm {
    Q_OBJECT
public:
    explicit TFormUpdate(TComponent *Owner);

    TLabel *lb_Installed, *lb_Available, *lb_Status, *lb_Ticks;
    TButton *btn_Check, *btn_Download, *btn_Close;
    TTimer *tmr_Tick;

    // Fetches the page with the language table's address and search text.
    TUpdateResult RunCheck();
    // Shows a result (tests call it with results of their own).
    void ShowResult(const TUpdateResult &result);
    void SetCaptions();
    void LanguageChanged() override { SetCaptions(); }
    void btn_CheckClick(TObject *Sender);
    void btn_DownloadClick(TObject *Sender);

    // What RunCheck fetches with (tests shorten the timeouts).
    TUpdateFetchOptions Options;

private:
    int FTicks = 0;
    std::optional<TUpdateResult> FShown;
};

// The Help menu's check: shows the window and checks.
TFormUpdate *ShowUpdateCheck();
// The one automatic check after start: silent unless a newer version exists;
// PROGRAM/UPDATECHECK = 0 in the settings turns it off.
void AutomaticUpdateCheck();

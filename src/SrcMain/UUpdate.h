#pragma once
// TFormUpdate: the update check window. It shows the installed version, the
// version the maker's page names and what that means; while the page is fetched
// its tick counter shows the seconds waited. The page is fetched on a thread of its
// own, so the windows go on answering while the network is slow or absent; the
// result is shown when it is back. The automatic check after start shows the
// window only when a newer version exists.
#include "SrcMain/UpdateCheck.h"
#include "platform/TForm.h"

#include <atomic>
#include <optional>
#include <thread>

class TButton;
class TLabel;
class TTimer;

class TFormUpdate : public TForm {
    Q_OBJECT
public:
    explicit TFormUpdate(TComponent *Owner);
    // Cuts a running transfer short and waits for its thread.
    ~TFormUpdate() override;

    TLabel *lb_Installed, *lb_Available, *lb_Status, *lb_Ticks;
    TButton *btn_Check, *btn_Download, *btn_Close;
    TTimer *tmr_Tick;

    // Starts fetching the page with the language table's address and search text and
    // returns at once. The automatic check stays silent unless a newer version exists;
    // a check asked for while one runs only makes the running one a manual one.
    void StartCheck(bool automatic);
    bool Checking() const { return FWorker.joinable(); }
    // Shows a result (tests call it with results of their own).
    void ShowResult(const TUpdateResult &result);
    void SetCaptions();
    void LanguageChanged() override { SetCaptions(); }
    void btn_CheckClick(TObject *Sender);
    void btn_DownloadClick(TObject *Sender);

    // What the check fetches with (tests shorten the timeouts) and what fetches the
    // page (tests put their own transfer in place of the network).
    TUpdateFetchOptions Options;
    TVersionFetch Fetch = FetchVersionPage;

private:
    void FinishCheck(const TUpdateResult &result);
    void ShowTicks();
    int FTicks = -1; // the seconds the running or last check waited; -1 before the first

    std::optional<TUpdateResult> FShown;
    bool FAutomatic = false;
    std::atomic<bool> FCancel{false};
    std::thread FWorker;
};

// The Help menu's check: shows the window and starts the check.
TFormUpdate *ShowUpdateCheck();
// The one automatic check after start: silent unless a newer version exists;
// PROGRAM/UPDATECHECK = 0 in the settings turns it off.
void AutomaticUpdateCheck();
// Deletes the window, ending a running check (at the end of the program).
void FreeUpdateCheck();

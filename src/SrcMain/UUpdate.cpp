/*
 * Runs the update check behind a single window that is created on demand. StartCheck() hands
 * copies of its input to a worker thread, which queues its result back to the window's thread,
 * where FinishCheck() joins the worker and shows the outcome. A joinable FWorker is the mark of a
 * running check, so each started thread must be joined before the next one starts. FCancel is the
 * one member the worker reads while it fetches.
 */
#include "SrcMain/UUpdate.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "platform/Application.h"
#include "platform/FormHelpers.h"
#include "platform/Shell.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TTimer.h"

#include <QMetaObject>
#include <QPointer>

namespace {

// The QPointer turns null when the form is deleted, so Window() then builds a new one instead of
// returning a dangling pointer.
QPointer<TFormUpdate> &TheWindow()
{
    static QPointer<TFormUpdate> form;
    return form;
}

TFormUpdate *Window()
{
    if (!TheWindow())
        TheWindow() = new TFormUpdate(nullptr);
    return TheWindow();
}

} // namespace

TFormUpdate::TFormUpdate(TComponent *Owner) : TForm(Owner)
{
    Name = "FormUpdate";
    ClientWidth = 420;
    ClientHeight = 190;
    lb_Installed = Create<TLabel>("lb_Installed", this, 12, 12, 396, 18);
    lb_Available = Create<TLabel>("lb_Available", this, 12, 36, 396, 18);
    lb_Status = Create<TLabel>("lb_Status", this, 12, 60, 396, 60);
    lb_Status->WordWrap = true;
    lb_Ticks = Create<TLabel>("lb_Ticks", this, 12, 124, 396, 18);
    tmr_Tick = new TTimer(this);
    tmr_Tick->Name = "tmr_Tick";
    tmr_Tick->Enabled = false;
    tmr_Tick->Interval = 1000;
    tmr_Tick->OnTimer = [this](TObject *) {
        ++FTicks;
        ShowTicks();
    };
    btn_Check = Create<TButton>("btn_Check", this, 12, 152, 120, 28);
    btn_Check->OnClick = [this](TObject *s) { btn_CheckClick(s); };
    btn_Download = Create<TButton>("btn_Download", this, 140, 152, 160, 28);
    btn_Download->Visible = false;
    btn_Download->OnClick = [this](TObject *s) { btn_DownloadClick(s); };
    btn_Close = Create<TButton>("btn_Close", this, 324, 152, 84, 28);
    btn_Close->Cancel = true;
    btn_Close->OnClick = [this](TObject *) { Close(); };
    SetCaptions();
    ApplyClassicFormStyle(this);
}

void TFormUpdate::SetCaptions()
{
    Caption = GetLngText("Update_Caption");
    lb_Installed->Caption = GetLngText("Update_Installed") + " " + VersionToText(ProgramVersion);
    btn_Check->Caption = GetLngText("Update_Check");
    btn_Download->Caption = GetLngText("Update_Download");
    btn_Close->Caption = GetLngText("BTN_Close");
    // FTicks is -1 until the first check, which keeps the tick label empty until then. The last
    // result is likewise rendered again, so its text follows a language change.
    if (FTicks >= 0)
        ShowTicks();
    if (FShown)
        ShowResult(*FShown);
    else
        lb_Available->Caption = GetLngText("Update_Available") + " -";
}

TFormUpdate::~TFormUpdate()
{
    // The flag must be set before the join: the transfer sees it through OnWait and stops early,
    // otherwise the join could last until the timeouts run out.
    FCancel = true;
    if (FWorker.joinable())
        FWorker.join();
}

void TFormUpdate::StartCheck(bool automatic)
{
    if (Checking()) {
        // The running check stays automatic only if both requests are. A manual request during an
        // automatic check gives false, and an automatic one cannot silence a manual check.
        // Returning here also avoids assigning to a joinable std::thread, which would terminate
        // the program.
        FAutomatic = FAutomatic && automatic;
        return;
    }
    FAutomatic = automatic;
    FTicks = 0;
    ShowTicks();
    lb_Status->Caption = GetLngText("Update_Checking");
    btn_Check->Enabled = false;
    btn_Download->Visible = false;
    tmr_Tick->Enabled = true;
    TUpdateFetchOptions options = Options;
    // The wrapper keeps a caller's own OnWait working and adds the cancel flag. It holds a pointer
    // to FCancel, which stays valid because the destructor joins the worker before the members go.
    options.OnWait = [cancel = &FCancel, wait = Options.OnWait] { return !*cancel && (!wait || wait()); };
    // The language table and the version are read here: the thread touches only its own copies.
    FWorker = std::thread([this, options, fetch = Fetch, url = GetLngText("URL_VersionsNo"),
                           search = GetLngText("URL_Version_String"), version = ProgramVersion] {
        const TUpdateResult r = CheckForUpdate(url, search, version, options, fetch);
        // Queued to the window's thread; dropped with the window if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, r] { FinishCheck(r); }, Qt::QueuedConnection);
    });
}

void TFormUpdate::FinishCheck(const TUpdateResult &r)
{
    // The worker queues this call as its last act, so the join is short. It also makes Checking()
    // false, without which no further check could start.
    FWorker.join();
    tmr_Tick->Enabled = false;
    btn_Check->Enabled = true;
    ShowResult(r);
    if (!FAutomatic || r.Status == TUpdateStatus::Newer) {
        // Behind an open question the window would stay unseen: it comes up once they are answered.
        Application->WhenNoModalWindow(this, [this] {
            Show();
            BringToFront();
        });
    }
}

void TFormUpdate::ShowTicks() { lb_Ticks->Caption = FillIn(GetLngText("Update_Waited"), {IntToText(FTicks)}); }

void TFormUpdate::ShowResult(const TUpdateResult &r)
{
    // SetCaptions() passes the stored result itself back in, so this can be a self-assignment,
    // which its members tolerate.
    FShown = r;
    lb_Available->Caption =
        GetLngText("Update_Available") + " " + (r.AvailableVersion > 0 ? VersionToText(r.AvailableVersion) : "-");
    lb_Status->Caption = UpdateStatusText(r, Options);
    btn_Download->Visible = r.Status == TUpdateStatus::Newer;
}

void TFormUpdate::btn_CheckClick(TObject *) { StartCheck(false); }

void TFormUpdate::btn_DownloadClick(TObject *)
{
    // The page is only opened in the browser; nothing is fetched or run here.
    ShellOpenUrl(GetLngText("URL_Download"));
}

TFormUpdate *ShowUpdateCheck()
{
    TFormUpdate *form = Window();
    form->Show();
    form->BringToFront();
    form->StartCheck(false);
    return form;
}

void AutomaticUpdateCheck()
{
    if (IniReadBool(IniSection::Program, IniKey::UpdateCheck, true))
        Window()->StartCheck(true);
}

// Deleting a null pointer does nothing, so this also works when no window was ever created.
void FreeUpdateCheck() { delete TheWindow(); }

// Start-up: the language file must be there and valid (else a box and exit code 1,
// no window), then the splash, the application title, the main window and the message
// loop. The hidden report forms wait for the first report.
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportForms.h"
#include "SrcBA/Settings.h"
#include "SrcMain/Main.h"
#include "SrcMain/Startup.h"
#include "SrcMain/StartupSteps.h"
#include "SrcMain/USplash.h"
#include "SrcMain/UUpdate.h"
#include "platform/Application.h"
#include "platform/GLContext.h"
#include "platform/MessageBox.h"
#include "platform/TPanel.h"
#include "reports/Engine/FReportMain_PDF.h"
#include "views/GLViewFrame.h"
#include "views/ViewPicture.h"

#include <QApplication>

namespace {

void ShowStartError(const std::string &text) { AppMessageBox(text, "Sonitus", MB_OK | MB_ICONERROR); }

} // namespace

int main(int argc, char **argv)
{
    // Before the application object: compatibility contexts. OpenGL itself waits for
    // the first 3-D view or report picture.
    PrepareOpenGL();
    QApplication app(argc, argv);
    SetDecimalPoint();
    LocateSettingsFile();
    SetProgramIcon();
    auto *splash = new TSplashForm(nullptr, false);
    if (int code = CheckLanguageAtStart(ShowStartError)) {
        delete splash;
        return code;
    }
    splash->Show();
    app.processEvents();
    Application->Title = GetLngText("SONITUS");
    RegisterElementKinds();
    MainFormHooks.AutomaticUpdateCheck = AutomaticUpdateCheck;
    MainFormHooks.CreateTextureCaches = ClearTextureCaches;
    TMainForm mainForm(nullptr, CommandLineProject(argc, argv));
    mainForm.SetSplash(splash);
    RegisterReportEngine();
    mainForm.Show();
    const int code = Application->Run();
    FreeUpdateCheck();
    FreeReportForms();
    return code;
}

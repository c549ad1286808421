#pragma once
// TMainForm: the main window. An MDI frame with menus, tool bar and recent files,
// the start-up timers with the language and standard panels, the help documents,
// the project commands (New, Open, Save, Save As, Close, Exit) and the hidden
// controls other windows read by name (pictures, colour panels, copy buffers).
#include "platform/base/Files.h"
#include "platform/base/ProjectLock.h"
#include "SrcMain/RecentFiles.h"
#include "platform/AfterFirstPaint.h"
#include "platform/TForm.h"

#include <functional>
#include <memory>
#include <string>

class TImage;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TPanel;
class TFElementeTree;
class TResultPanel;
class TProjectNode;
class TSpeedButton;
class TStaticText;
class TStringGrid;
class TTimer;

// What the 3-D view and tools issues plug into the main window. Empty hooks do nothing.
struct TMainFormHooks {
    // Constructor body: the two texture caches, created empty.
    std::function<void()> CreateTextureCaches;
    // Close handler, first of all.
    std::function<void()> ReleaseFormGLContext;
    // The one automatic update check, ten seconds after start.
    std::function<void()> AutomaticUpdateCheck;
};
extern TMainFormHooks MainFormHooks;

class TMainForm : public TForm {
    Q_OBJECT
public:
    // commandLineProject: the project to open after start-up ("" for the start dialog).
    TMainForm(TComponent *Owner, std::string commandLineProject = "");
    ~TMainForm() override;

    TMainMenu *MainMenu1;
    TMenuItem *mnu_File, *mnu_NewProject, *mnu_Open, *mnu_Save, *mnu_SaveAs, *mnu_Close, *mnu_Recent, *mnu_Exit;
    TMenuItem *mnu_Options, *mnu_Language, *mnu_Standard;
    TMenuItem *mnu_Tools, *mnu_dBCalc, *mnu_LngEditor, *mnu_UpdateCheck;
    TMenuItem *mnu_Help, *mnu_Manual, *mnu_Intro, *mnu_About;
    TPanel *ToolBar_Panel;
    TSpeedButton *sbtn_New, *sbtn_Open, *sbtn_Save, *sbtn_Help;
    TStaticText *lb_Flag, *lb_DIN, *lb_SIA;
    // The result panel beside the tags: the selected element's charts and remark summary.
    std::unique_ptr<TResultPanel> ResultPanel;
    TTimer *tmr_Start, *tmr_Update;
    // Hidden controls read by other windows.
    TPanel *panel_FormColor, *panel_TabColor, *panel_OGL_Main, *Panel_Test;
    TStringGrid *_sgrid_CandP_GridMassive_, *_grid_CandP_VS_, *_sgrid_CandP_GridLeicht_;
    TImage *img_Leer, *img_Empty, *img_OK, *img_noOK, *img_MakernoOK, *img_User_noOK;
    TImage *imgFlankON, *imgFlankOFF, *img_Maker_Logo_Bitmap;
    TSpeedButton *img_GraficON, *img_GraficOFF;
    // The scratch memo of the memo-text limits.
    TMemo *memo_Test;

    // The texture loads of the window side (Form) and the report side: a bare picture
    // name of the folder Images through the side's cache, or one picture file into the
    // side's context without the cache. 0 when the picture cannot be used.
    static unsigned LoadFormTexture(const std::string &name);
    static unsigned LoadReportTexture(const std::string &name);
    static unsigned LoadTextureFile(const std::string &path);
    static unsigned LoadReportTextureFile(const std::string &path);

    // Commands. Each waits while a language or a standard is still to be chosen: before the
    // start steps it does nothing; after them it asks for what is missing first.
    bool CommandsAllowed() const;
    bool AskMissingChoices();
    bool NewProject();
    // Checks ".son" and that the file exists, asks to save a modified project,
    // reads and calculates; a failed read shows why and leaves no project.
    bool OpenProject(const std::string &path);
    bool OpenProjectDialog();
    bool SaveProject();
    bool SaveProjectAs();
    // Saves to path: pending edits first, never into the examples folder, atomic.
    bool SaveProjectTo(const std::string &path);
    // Asks to save a modified project (Yes, No, Cancel); false on Cancel or a failed save.
    bool CloseProject();
    bool AcceptPendingEdits();
    // Language and standard panels; a change with a project open closes it first.
    bool ChooseLanguage();
    bool ChooseStandard();
    void ApplyLanguage(int languageIndex);
    bool ApplyStandard(int calcNorm);
    void OpenRecent(int index);

    // The start-up timer's work: panels while needed, then the project or the start dialog.
    void RunStartSteps();
    // The automatic update check, once it is due and nothing it must wait for is open.
    void RunDueUpdateCheck();
    void ShowStartDialog();

    void SetProgramPaths();
    void SetCaptions();
    void LanguageChanged() override { SetCaptions(); }
    void UpdateSaveButton();
    static void AppShowHint(std::string &HintStr, bool &CanShow);
    static void TranslateHint(std::string &HintStr, bool &CanShow) { AppShowHint(HintStr, CanShow); }

    // The project of the project tree window, or none.
    TProjectNode *ProjectNode() const;
    const std::string &ProjectFile() const { return FProjectFile; }
    // Opened read-only, since another instance has it open: never saved over its file.
    bool ProjectReadOnly() const { return FProjectReadOnly; }
    bool ProjectModified() const;
    const TRecentFiles &RecentFiles() const { return FRecent; }

private:
    void FormCreate();
    void CreateMenus();
    void CreateToolBar();
    void CreateHiddenControls();
    void ReadSettings();
    void Layout();
    void RebuildRecentMenu();
    void UpdateCaption();
    TFElementeTree *CreateTreeWindow();
    void ShowProjectTree(const std::string &path);
    void DropProject();
    // Writes the project to path once the pending edits are settled; never into the examples folder.
    bool WriteProjectTo(const std::string &path);
    // The lock of a project about to be opened; where another instance holds it, the
    // user chooses read-only use, opening anyway or nothing (false).
    bool LockForOpening(const std::string &file, TProjectLock &lock, bool &readOnly);
    TNotifyEvent Command(std::function<void()> f);

    std::string FCommandLineProject;
    std::string FProjectFile;
    // What the project file held when it was read or last saved.
    TFileStamp FProjectStamp;
    // Held while the project file is open here (none for a new project or one opened anyway).
    TProjectLock FProjectLock;
    bool FProjectReadOnly = false;
    bool FStartStepsRan = false;
    TRecentFiles FRecent;
    // The settings an open changes, written once the project's tree has painted.
    TAfterFirstPaint FSettingsAfterOpen;
    TForm *FSplash = nullptr;
    // While the close of the project saves: each window was asked about its changes already.
    bool FPendingEditsAnswered = false;
    // The update timer has fired; the check has not run yet.
    bool FUpdateCheckDue = false;

public:
    // The splash to close when the start-up timer first fires.
    void SetSplash(TForm *splash) { FSplash = splash; }
};

// The main window as TMainForm (MainForm of MainGlobals is the same window as a form).
TMainForm *MainWindow();

// Registers the folder kinds of the four element kinds with the project reader (once).
void RegisterElementKinds();

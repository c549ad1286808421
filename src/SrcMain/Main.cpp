/*
 * Builds the main window and carries out its commands on the one open project. A timer starts the
 * first steps once the window exists: language, standard, then a project or the start dialog. Most
 * commands pass a gate that needs a valid language and standard. Making or opening a project goes
 * through CloseProject, which settles the child windows' edits and then the save question before
 * DropProject clears tree, path, stamp and lock together. Saves end in WriteProjectTo, which tests
 * the target before it writes and updates that same state afterwards.
 */
#include "SrcMain/Main.h"
#include "views/TextureCache.h"
#include "views/ViewPicture.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/ProjectPaths.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectReport.h"
#include "SrcBA/ULanguageEditor.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcMain/HintRule.h"
#include "SrcMain/MainPictures.h"
#include "SrcMain/StartupSteps.h"
#include "SrcMain/UResultPanel.h"
#include "SrcMain/UStandardPanel.h"
#include "SrcMain/ULanguagePanel.h"
#include "SrcMain/USplash.h"
#include "SrcMain/UUpdate.h"
#include "SrcMain/UdBCalc.h"
#include "SrcMain/UStartDialog.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "platform/Application.h"
#include "platform/base/ScopedValue.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TStringGrid.h"
#include "platform/TTimer.h"
#include "platform/TTreeView.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QMdiArea>
#include <QMenuBar>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

// Each hook is tested before it is called here, so the window also runs with none of them set.
TMainFormHooks MainFormHooks;

// Null while no main form is set, or when MainForm is a form of another class.
TMainForm *MainWindow() { return dynamic_cast<TMainForm *>(MainForm); }

// Registers once per process, however often it is called, because the static flag outlives the
// call.
void RegisterElementKinds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterFolderKindRaumSituation();
    RegisterFolderKindHTW();
    RegisterFolderKindAW();
    RegisterFolderKindLW();
}

namespace {

constexpr int kToolBarHeight = 55;

// Ignores case: "House.SON" has the extension ".SON", which is lowered to ".son". The cast to
// unsigned char is needed because tolower is undefined for negative values, and bytes outside
// ASCII can be negative in a char.
bool HasSonExtension(const std::string &path)
{
    std::string ext = fs::path(path).extension().string();
    for (char &c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".son";
}

// Folds "." and ".." by text alone, so the file need not exist yet, which matters for a first
// save. In the folder /a/b, "../x.son" becomes "/a/x.son". When the path cannot be made absolute
// it comes back as it was.
std::string AbsolutePath(const std::string &path)
{
    std::error_code ec;
    const fs::path p = fs::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

void ErrorBox(const std::string &text) { AppMessageBox(text, "Sonitus", MB_OK | MB_ICONERROR); }

// A menu caption shows "&" literally only when doubled.
std::string MenuText(const std::string &text)
{
    // "R&D.son" becomes "R&&D.son"; with a single sign the D would turn into the shortcut letter.
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

TMenuItem *AddItem(TComponent *owner, TMenuItem *parent, const std::string &name)
{
    auto *item = new TMenuItem(owner);
    item->Name = name;
    parent->Add(item);
    return item;
}

TImage *HiddenImage(TForm *form, const std::string &name, const QImage &picture)
{
    // A null QImage has width and height 0, so its control falls back to 16 by 16, as for
    // img_Leer.
    TImage *image = form->Create<TImage>(name, form, 0, 0, picture.width() ? picture.width() : 16,
                                         picture.height() ? picture.height() : 16);
    image->Visible = false;
    image->Picture->SetImage(picture);
    return image;
}

TStringGrid *HiddenGrid(TForm *form, const std::string &name, int cols, int rows, int fixedCols)
{
    // The size does not matter, as the grid stays hidden and only its cells are used.
    TStringGrid *grid = form->Create<TStringGrid>(name, form, 0, 0, 100, 50);
    grid->Visible = false;
    grid->ColCount = cols;
    grid->RowCount = rows;
    grid->FixedRows = 1;
    grid->FixedCols = fixedCols;
    return grid;
}

// The menu and tool-bar captions by language key.
struct TCaptionRow {
    // A member pointer lets the constant table name a menu item before any window exists;
    // SetCaptions joins it with this.
    TMenuItem *TMainForm::*Item;
    const char *Key;
};
constexpr TCaptionRow kMenuCaptions[] = {
    {&TMainForm::mnu_File, "Menu_File"},
    {&TMainForm::mnu_NewProject, "Menu_NewProject"},
    {&TMainForm::mnu_Open, "Menu_Open"},
    {&TMainForm::mnu_Save, "Menu_Save"},
    {&TMainForm::mnu_SaveAs, "Menu_SaveAs"},
    {&TMainForm::mnu_Close, "Menu_Close"},
    {&TMainForm::mnu_Recent, "Menu_Recent"},
    {&TMainForm::mnu_Exit, "Menu_Exit"},
    {&TMainForm::mnu_Options, "Menu_Options"},
    {&TMainForm::mnu_Language, "Menu_Language"},
    {&TMainForm::mnu_Standard, "Menu_Standard"},
    {&TMainForm::mnu_Tools, "Menu_Tools"},
    {&TMainForm::mnu_dBCalc, "Menu_dBCalc"},
    {&TMainForm::mnu_LngEditor, "Menu_LngEditor"},
    {&TMainForm::mnu_UpdateCheck, "Menu_UpdateCheck"},
    {&TMainForm::mnu_Help, "Menu_Help"},
    {&TMainForm::mnu_Manual, "Menu_Manual"},
    {&TMainForm::mnu_Intro, "Menu_Intro"},
    {&TMainForm::mnu_About, "Menu_About"},
};

} // namespace

// The two MainForm pointers are set first, so that whatever FormCreate calls can already find the
// window. The project from the command line is only stored here: RunStartSteps opens it later,
// when language and standard are known.
TMainForm::TMainForm(TComponent *Owner, std::string commandLineProject) : TForm(Owner)
{
    MainForm = this;
    Application->MainForm = this;
    InstallPasteNotices();
    FormCreate();
    // Constructor body, after the create handler.
    if (MainFormHooks.CreateTextureCaches)
        MainFormHooks.CreateTextureCaches();
    // The private temporary folder, a name of this process; TEMP and TMP stay as they are.
    ViewBitmapFile = ViewPictureFile();
    // Clears away a picture that already lies under this name; an empty name means there is no
    // file to remove.
    if (!ViewBitmapFile.empty())
        std::remove(ViewBitmapFile.c_str());
    FCommandLineProject = std::move(commandLineProject);
    // The buffers point at grids that CreateHiddenControls makes, so they can be set only after
    // FormCreate. The destructor sets them to null again.
    MassiveCopyBuffer = _sgrid_CandP_GridMassive_;
    LiningCopyBuffer = _grid_CandP_VS_;
    LightweightCopyBuffer = _sgrid_CandP_GridLeicht_;
}

// The hooks are cleared before the tree is deleted: their functions hold this window and its
// result panel, and the tree's end must not call into a window that is going down.
TMainForm::~TMainForm()
{
    TreeWindowHooks = TTreeWindowHooks{};
    PendingEditsChanged = nullptr;
    delete FElementeTree;
    MassiveCopyBuffer = LiningCopyBuffer = LightweightCopyBuffer = nullptr;
    // Cleared only when it still points here, so another main form set in the meantime keeps its
    // place.
    if (Application->MainForm == this)
        Application->MainForm = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
}

// Window and report each have a texture cache, chosen by TGLSide. The number returned here comes
// from the window's cache; drawing for a report asks LoadReportTexture instead.
unsigned TMainForm::LoadFormTexture(const std::string &name) { return TTextureCache::Of(TGLSide::Window).Load(name); }

unsigned TMainForm::LoadReportTexture(const std::string &name) { return TTextureCache::Of(TGLSide::Report).Load(name); }

unsigned TMainForm::LoadTextureFile(const std::string &path)
{
    return TTextureCache::Of(TGLSide::Window).LoadFile(path);
}

unsigned TMainForm::LoadReportTextureFile(const std::string &path)
{
    return TTextureCache::Of(TGLSide::Report).LoadFile(path);
}

// The order matters. Menus, hidden controls and tool bar exist before SetCaptions writes into
// them, and the settings are read before the language file, whose path depends on the language.
// Layout needs the tool bar, so it comes near the end.
void TMainForm::FormCreate()
{
    Name = "MainForm";
    FormStyle = fsMDIForm;
    SetBounds(40, 40, 1100, 760);
    // The editors need the whole screen of a small laptop beside the project tree.
    WindowState = wsMaximized;
    SettingsFilePath(); // located once, by WinMain (or set by the caller)
    CreateMenus();
    // The tool bar's result panel shows the hidden verdict images from its start.
    CreateHiddenControls();
    CreateToolBar();
    ReadSettings();
    SetProgramPaths();
    const LngLoadStatus status = LoadLanguageFile(LanguageFilePath());
    // A language file that fails to load is reported, and the building of the window goes on.
    if (status != LngLoadStatus::Ok)
        ErrorBox(LngLoadErrorText(status, LanguageFilePath(), LanguageIndex));
    SetCaptions();
    Application->OnShowHint = &TMainForm::AppShowHint;
    TreeWindowHooks.ProjectModifiedChanged = [this](bool) {
        UpdateSaveButton();
        UpdateCaption();
    };
    PendingEditsChanged = [this] { UpdateSaveButton(); };
    // A catalogue left open must not outlive the project: the next editor expects none.
    TreeWindowHooks.TreeWindowDestroyed = [] {
        catalogues::FreeMassiveCatalogue();
        catalogues::FreeLightCatalogue();
    };
    tmr_Start = new TTimer(this);
    tmr_Start->Name = "tmr_Start";
    tmr_Start->Interval = 50;
    tmr_Start->OnTimer = [this](TObject *) {
        // Switched off before the steps run: they open modal dialogs, whose event loops would let
        // the timer tick again and start the steps a second time.
        tmr_Start->Enabled = false;
        RunStartSteps();
    };
    tmr_Update = new TTimer(this);
    tmr_Update->Name = "tmr_Update";
    tmr_Update->Interval = 10000;
    tmr_Update->OnTimer = [this](TObject *) {
        tmr_Update->Enabled = false;
        // The flag stays set until the check has really started, so a language or standard still
        // missing after these ten seconds only delays it. ChooseLanguage and ChooseStandard try
        // again.
        FUpdateCheckDue = true;
        RunDueUpdateCheck();
    };
    OnResize = [this](TObject *) { Layout(); };
    // The window manager still delivers a close to the disabled window while a report runs.
    OnCloseQuery = [this](TObject *, bool &CanClose) { CanClose = !PDFReportRunning && CloseProject(); };
    // Comes after OnCloseQuery has agreed, by which time CloseProject has dropped the project and
    // its windows.
    OnClose = [](TObject *, TCloseAction &) {
        if (MainFormHooks.ReleaseFormGLContext)
            MainFormHooks.ReleaseFormGLContext();
    };
    Layout();
    UpdateSaveButton();
}

// Wraps a command so that it runs only with a valid language and standard. AskMissingChoices is
// reached only when one is missing; once the user has chosen, f runs in the same click, and after
// a cancel the click does nothing.
TNotifyEvent TMainForm::Command(std::function<void()> f)
{
    return [this, f = std::move(f)](TObject *) {
        if (CommandsAllowed() || AskMissingChoices())
            f();
    };
}

// True when both choices are there at the end, false when a panel was cancelled. Before the start
// steps have run it asks nothing, because those steps bring up the same panels themselves.
bool TMainForm::AskMissingChoices()
{
    // A panel of the start steps was cancelled: the command asks again rather than doing
    // nothing without a word.
    if (!FStartStepsRan)
        return false;
    // Each round looks at LanguageIndex and CalcNorm afresh, since the panels change them. With
    // both missing, the panels come one after the other; any other step means that nothing is left
    // to ask.
    for (;;) {
        switch (NextStartStep(LanguageIndex, CalcNorm, "")) {
        case TStartStep::LanguagePanel:
            if (!ChooseLanguage())
                return false;
            break;
        case TStartStep::StandardPanel:
            if (!ChooseStandard())
                return false;
            break;
        default: return true;
        }
    }
}

// The items are made without captions, apart from the separator lines: SetCaptions fills them from
// kMenuCaptions, so a new item needs a row there too. Its position in the menu follows the order
// of the calls here.
void TMainForm::CreateMenus()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    TMenuItem *root = MainMenu1->Items;
    mnu_File = AddItem(this, root, "mnu_File");
    mnu_NewProject = AddItem(this, mnu_File, "mnu_NewProject");
    mnu_NewProject->OnClick = Command([this] { NewProject(); });
    mnu_Open = AddItem(this, mnu_File, "mnu_Open");
    mnu_Open->OnClick = Command([this] { OpenProjectDialog(); });
    mnu_Save = AddItem(this, mnu_File, "mnu_Save");
    mnu_Save->OnClick = Command([this] { SaveProject(); });
    mnu_SaveAs = AddItem(this, mnu_File, "mnu_SaveAs");
    mnu_SaveAs->OnClick = Command([this] { SaveProjectAs(); });
    mnu_Close = AddItem(this, mnu_File, "mnu_Close");
    mnu_Close->OnClick = Command([this] { CloseProject(); });
    AddItem(this, mnu_File, "mnu_Line1")->Caption = "-";
    mnu_Recent = AddItem(this, mnu_File, "mnu_Recent");
    AddItem(this, mnu_File, "mnu_Line2")->Caption = "-";
    mnu_Exit = AddItem(this, mnu_File, "mnu_Exit");
    // Not gated, so the program can be left without a language or standard. Close goes through
    // OnCloseQuery, so the save question still comes.
    mnu_Exit->OnClick = [this](TObject *) { Close(); };
    mnu_Options = AddItem(this, root, "mnu_Options");
    // The two panels are how a pending choice is made: never gated.
    mnu_Language = AddItem(this, mnu_Options, "mnu_Language");
    mnu_Language->OnClick = [this](TObject *) { ChooseLanguage(); };
    mnu_Standard = AddItem(this, mnu_Options, "mnu_Standard");
    mnu_Standard->OnClick = [this](TObject *) { ChooseStandard(); };
    mnu_Tools = AddItem(this, root, "mnu_Tools");
    mnu_dBCalc = AddItem(this, mnu_Tools, "mnu_dBCalc");
    mnu_dBCalc->OnClick = Command([] { ShowDBCalculator(); });
    mnu_LngEditor = AddItem(this, mnu_Tools, "mnu_LngEditor");
    mnu_LngEditor->OnClick = Command([] { ShowLanguageEditor(); });
    mnu_UpdateCheck = AddItem(this, mnu_Tools, "mnu_UpdateCheck");
    mnu_UpdateCheck->OnClick = Command([] { ShowUpdateCheck(); });
    mnu_Help = AddItem(this, root, "mnu_Help");
    mnu_Manual = AddItem(this, mnu_Help, "mnu_Manual");
    mnu_Manual->OnClick = Command([] { OpenManualAtPage("Main_Form"); });
    mnu_Intro = AddItem(this, mnu_Help, "mnu_Intro");
    mnu_Intro->OnClick = Command([] { OpenHelpDocument(IntroductionFilePath()); });
    mnu_About = AddItem(this, mnu_Help, "mnu_About");
    mnu_About->OnClick = [](TObject *) { ShowAboutBox(); };
    Menu = MainMenu1;
}

// Needs the window's hidden pictures, and leaves behind the result panel that SetCaptions and the
// tree window's hooks use. The button captions are filled in later by SetCaptions.
void TMainForm::CreateToolBar()
{
    ToolBar_Panel = Create<TPanel>("ToolBar_Panel", this, 0, 0, 1100, kToolBarHeight);
    ToolBar_Panel->Color = RGBColor(242, 242, 249);
    ToolBar_Panel->Caption = "";
    struct Row {
        TSpeedButton *TMainForm::*Button;
        const char *Name, *Hint;
        std::function<void()> Action;
    };
    const Row rows[] = {
        {&TMainForm::sbtn_New, "sbtn_New", "Hint_NewProject", [this] { NewProject(); }},
        {&TMainForm::sbtn_Open, "sbtn_Open", "Hint_OpenProject", [this] { OpenProjectDialog(); }},
        {&TMainForm::sbtn_Save, "sbtn_Save", "Hint_SaveProject", [this] { SaveProject(); }},
        {&TMainForm::sbtn_Help, "sbtn_Help", "Hint_Help", [] { OpenManualAtPage("Main_Form"); }},
    };
    // Each button is 72 wide with a gap of 4, hence the step of 76: the four stand at 6, 82, 158
    // and 234. That leaves left at 310, so the flag stands at 330 and the standard's label at 366.
    int left = 6;
    for (const Row &r : rows) {
        TSpeedButton *b = Create<TSpeedButton>(r.Name, ToolBar_Panel, left, 6, 72, 42);
        // This is a language key, not the shown text. AppShowHint translates it each time it
        // shows, so a change of language needs no new hints.
        b->Hint = r.Hint;
        b->Flat = true;
        b->OnClick = Command(r.Action);
        this->*r.Button = b;
        left += 76;
    }
    HelpButton = sbtn_Help;
    lb_Flag = Create<TStaticText>("lb_Flag", ToolBar_Panel, left + 20, 18, 30, 20);
    lb_Flag->Caption = "DE";
    lb_Flag->Hint = "LanguageFlag";
    lb_Flag->OnClick = [this](TObject *) { ChooseLanguage(); };
    lb_DIN = Create<TStaticText>("lb_DIN", ToolBar_Panel, left + 56, 18, 34, 20);
    lb_DIN->Caption = "DIN";
    lb_DIN->Hint = "SelectStandard";
    lb_DIN->OnClick = [this](TObject *) { ChooseStandard(); };
    // Has the same bounds as lb_DIN, so the two must not be visible together.
    lb_SIA = Create<TStaticText>("lb_SIA", ToolBar_Panel, left + 56, 18, 34, 20);
    lb_SIA->Caption = "SIA";
    lb_SIA->Hint = "SelectStandard";
    lb_SIA->OnClick = [this](TObject *) { ChooseStandard(); };
    // The two hooks below use ResultPanel without a test for null, so it has to exist before they
    // are set.
    ResultPanel = std::make_unique<TResultPanel>(this, ToolBar_Panel, lb_Flag, lb_DIN, lb_SIA, left + 20);
    TreeWindowHooks.ShowResults = [this](TProjectNode *node) { ResultPanel->ShowResults(node); };
    TreeWindowHooks.HideResults = [this] { ResultPanel->HideResults(); };
}

// Makes controls that serve as stores rather than for display: colours, pictures and the three
// grids that the constructor hands out as copy buffers. All of them are set invisible.
void TMainForm::CreateHiddenControls()
{
    panel_FormColor = Create<TPanel>("panel_FormColor", this, 0, 0, 20, 20);
    panel_FormColor->Color = RGBColor(234, 234, 244);
    panel_TabColor = Create<TPanel>("panel_TabColor", this, 0, 0, 20, 20);
    panel_TabColor->Color = RGBColor(120, 136, 169);
    panel_OGL_Main = Create<TPanel>("panel_OGL_Main", this, 0, 0, 129, 65);
    Panel_Test = Create<TPanel>("Panel_Test", this, 0, 0, 129, 65);
    for (TPanel *p : {panel_FormColor, panel_TabColor, panel_OGL_Main, Panel_Test})
        p->Visible = false;
    _sgrid_CandP_GridMassive_ = HiddenGrid(this, "_sgrid_CandP_GridMassive_", 8, 5, 0);
    // Eight columns: the external wall's outer linings have eight.
    _grid_CandP_VS_ = HiddenGrid(this, "_grid_CandP_VS_", 8, 2, 0);
    _sgrid_CandP_GridLeicht_ = HiddenGrid(this, "_sgrid_CandP_GridLeicht_", 6, 2, 0);
    // The set is copied, extended and assigned back whole, which keeps the grid's other options.
    TGridOptions editing = _sgrid_CandP_GridLeicht_->Options;
    _sgrid_CandP_GridLeicht_->Options = editing << goEditing;
    img_Leer = HiddenImage(this, "img_Leer", QImage());
    img_Empty = HiddenImage(this, "img_Empty", VerdictPicture(TVerdictPicture::Empty));
    img_OK = HiddenImage(this, "img_OK", VerdictPicture(TVerdictPicture::OK));
    img_noOK = HiddenImage(this, "img_noOK", VerdictPicture(TVerdictPicture::NotOK));
    img_MakernoOK = HiddenImage(this, "img_MakernoOK", VerdictPicture(TVerdictPicture::MakerNotOK));
    img_User_noOK = HiddenImage(this, "img_User_noOK", VerdictPicture(TVerdictPicture::UserNotOK));
    imgFlankON = HiddenImage(this, "imgFlankON", FlankPicture(true));
    imgFlankOFF = HiddenImage(this, "imgFlankOFF", FlankPicture(false));
    img_Maker_Logo_Bitmap = HiddenImage(this, "img_Maker_Logo_Bitmap", MakerLogoPicture());
    img_GraficON = Create<TSpeedButton>("img_GraficON", this, 0, 0, 22, 22);
    img_GraficON->SetGlyph(GraficGlyph(true));
    img_GraficOFF = Create<TSpeedButton>("img_GraficOFF", this, 0, 0, 22, 22);
    img_GraficOFF->SetGlyph(GraficGlyph(false));
    img_GraficON->Visible = img_GraficOFF->Visible = false;
    // No member keeps these images, so the name given here is what tells them apart.
    for (const TJunctionPictureName &j : JunctionPictureNames())
        HiddenImage(this, j.Name, JunctionPicture(j.Form, j.Vertical, j.Coupling, j.Mirrored));
    memo_Test = Create<TMemo>("memo_Test", this, 0, 0, 200, 100);
    memo_Test->Visible = false;
}

// A missing language or standard reads as 0 and is not judged here: CommandsAllowed and
// NextStartStep do that. The project folder falls back to the examples.
void TMainForm::ReadSettings()
{
    LanguageIndex = IniReadInt(IniSection::Program, IniKey::Language, 0);
    CalcNorm = IniReadInt(IniSection::Program, IniKey::CalcNorm, 0);
    InitialFolder = IniReadString(IniSection::Program, IniKey::InitialDir, ExamplesFolder());
    FRecent.Load();
}

// Reads LanguageIndex, so it has to run after each change of it: after ReadSettings at the start,
// and after the assignment in ApplyLanguage.
void TMainForm::SetProgramPaths()
{
    catalogues::SetCatalogueFiles(LanguageIndex);
    Application->SetToolkitLanguage(ToolkitLanguageCode(LanguageIndex));
}

// Writes the texts anew each time and can therefore be repeated, as ApplyStandard does. It needs
// the menus, tool bar and result panel to exist.
void TMainForm::SetCaptions()
{
    Application->Title = GetLngText("SONITUS");
    for (const TCaptionRow &r : kMenuCaptions)
        (this->*r.Item)->Caption = GetLngText(r.Key);
    sbtn_New->Caption = GetLngText("Menu_NewProject_Short");
    sbtn_Open->Caption = GetLngText("Menu_Open_Short");
    sbtn_Save->Caption = GetLngText("Menu_Save_Short");
    sbtn_Help->Caption = "?";
    // A warning colour of the element shown before the change no longer holds.
    ResultPanel->ShowTags();
    SetHelpPages();
    RebuildRecentMenu();
    UpdateCaption();
}

// Puts the title together from parts: for a changed project /p/a.son opened read-only it is the
// program's name, " - /p/a.son", the read-only note and " *". Without a project only the name
// shows. It must be called again whenever the path, the read-only state or the modified flag
// changes.
void TMainForm::UpdateCaption()
{
    std::string title = GetLngText("SONITUS");
    if (ProjectNode()) {
        title += " - " + (FProjectFile.empty() ? GetLngText("Caption_NewProject") : FProjectFile);
        if (FProjectReadOnly)
            title += " " + GetLngText("Caption_ReadOnly");
        if (ProjectModified())
            title += " *";
    }
    Caption = title;
}

void TMainForm::UpdateSaveButton()
{
    // Tool bar and menu alike: something to save, in the project or in a window's pending edits.
    const bool open = ProjectNode() != nullptr;
    // With no project open the child windows are not asked at all.
    const bool toSave = open && (ProjectModified() || ::AnyPendingEdits(MainChildForms()));
    sbtn_Save->Enabled = toSave;
    mnu_Save->Enabled = toSave;
    // An unchanged project can still be saved under another name, so this needs only an open one.
    mnu_SaveAs->Enabled = open;
    mnu_Close->Enabled = open;
}

// Stacks the menu bar, the tool bar and the area of the child windows from top to bottom over the
// full width. Without a menu bar the tool bar starts at 0.
void TMainForm::Layout()
{
    int top = 0;
    if (auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        top = bar->sizeHint().height();
    ToolBar_Panel->SetBounds(0, top, Width, kToolBarHeight);
    // With a height of 760 and a menu bar of 25, the area starts at 25 + 55 = 80 and is 680 high.
    // The lower limit of 0 keeps a very low window from giving a negative height.
    if (MDIClient())
        MDIClient()->setGeometry(0, top + kToolBarHeight, Width, std::max(0, Height - top - kToolBarHeight));
}

// Must follow each change of FRecent: an item holds only its index, and with an old menu that
// index could open a different path than the caption shows.
void TMainForm::RebuildRecentMenu()
{
    mnu_Recent->Clear();
    const auto &items = FRecent.Items();
    for (int i = 0; i < int(items.size()); ++i) {
        TMenuItem *item = AddItem(this, mnu_Recent, "mnu_Recent" + std::to_string(i + 1));
        // The shortcut digit is the position modulo 10: entries 1 to 9 get their own digit and the
        // tenth gets 0. The path's own "&" signs are doubled, so that only the digit acts as the
        // shortcut.
        item->Caption = "&" + std::to_string((i + 1) % 10) + " " + MenuText(items[size_t(i)]);
        item->OnClick = Command([this, i] { OpenRecent(i); });
    }
    mnu_Recent->Enabled = !items.empty();
}

bool TMainForm::CommandsAllowed() const { return IsValidLanguageIndex(LanguageIndex) && IsValidCalcNorm(CalcNorm); }

// Changes the hint in place; one that comes out empty is not shown.
void TMainForm::AppShowHint(std::string &HintStr, bool &CanShow)
{
    HintStr = TranslateHintText(HintStr);
    CanShow = !HintStr.empty();
}

// ---- start-up ----

void TMainForm::RunDueUpdateCheck()
{
    // Like a command it waits for the language and standard; and it waits for every open
    // question, so that its window never comes up behind one.
    if (!FUpdateCheckDue)
        return;
    // The conditions are tested again inside, because the function may run later, when another
    // call has already done the check.
    Application->WhenNoModalWindow(this, [this] {
        if (!FUpdateCheckDue || !CommandsAllowed())
            return;
        // Cleared before the hook runs, so a second waiting call finds nothing due and the check
        // starts once.
        FUpdateCheckDue = false;
        if (MainFormHooks.AutomaticUpdateCheck)
            MainFormHooks.AutomaticUpdateCheck();
    });
}

// Runs once, from the start timer. A cancelled panel ends it early without an error; the window
// stays usable, and the next gated command asks for what is missing.
void TMainForm::RunStartSteps()
{
    // The splash goes before the first panel or dialog can come up.
    if (FSplash) {
        FSplash->Release();
        FSplash = nullptr;
    }
    FStartStepsRan = true;
    // Saves of an earlier run that were cut short left their temporary files.
    RemoveLeftoverTemporaryFiles(SettingsFilePath());
    for (const std::string &path : FRecent.Items())
        RemoveLeftoverTemporaryFiles(path);
    // Each round takes the next step that the current choices call for. The panels lead to another
    // round, while opening a project and the start dialog end the start.
    for (;;) {
        switch (NextStartStep(LanguageIndex, CalcNorm, FCommandLineProject)) {
        case TStartStep::LanguagePanel:
            if (!ChooseLanguage())
                return;
            break;
        case TStartStep::StandardPanel:
            if (!ChooseStandard())
                return;
            break;
        case TStartStep::OpenProject: {
            // The path is taken out as it is used, so it is opened only once, even when the
            // opening fails.
            const std::string path = std::exchange(FCommandLineProject, "");
            OpenProject(path);
            return;
        }
        case TStartStep::StartDialog: ShowStartDialog(); return;
        }
    }
}

// Cancelling leaves the empty main window. The dialog object lives to the end of the method, so
// its choice, folder and example path can be read after it has closed.
void TMainForm::ShowStartDialog()
{
    TStartForm dialog(nullptr);
    if (dialog.ShowModal() != mrOk)
        return;
    switch (dialog.Choice) {
    case TStartChoice::NewProject:
        // The first element is made only when the new project really came about and a folder kind
        // was chosen in the dialog.
        if (NewProject() && dialog.FirstElementFolder() && FElementeTree)
            FElementeTree->NewElementInFolder(dialog.FirstElementFolder());
        break;
    case TStartChoice::OpenProject: OpenProjectDialog(); break;
    case TStartChoice::Example: OpenProject(dialog.ExamplePath); break;
    case TStartChoice::None: break;
    }
}

// True when a language was confirmed, including the one already in use. The warning comes only
// when the language really changes with a project open, because that project has to be closed
// first.
bool TMainForm::ChooseLanguage()
{
    TLanguagePanel panel(nullptr, LanguageIndex);
    if (panel.ShowModal() != mrOk)
        return false;
    const int chosen = panel.Chosen();
    if (chosen != LanguageIndex && ProjectNode()) {
        if (AppMessageBox(GetLngTextLines("MSGBOX_ChangeLanguage"), "Sonitus", MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
        // A cancel in the save question ends here, before ApplyLanguage: project and language both
        // stay as they were.
        if (!CloseProject())
            return false;
    }
    ApplyLanguage(chosen);
    RunDueUpdateCheck();
    return true;
}

// The listeners are told last, when the index, the stored setting and the catalogue files already
// stand for the new language. Nothing is asked here: an open project is the caller's matter.
void TMainForm::ApplyLanguage(int languageIndex)
{
    LanguageIndex = languageIndex;
    IniWriteInt(IniSection::Program, IniKey::Language, languageIndex);
    SetProgramPaths();
    NotifyLanguageChanged();
}

// False when the panel was cancelled or when the open project was not given up. A standard
// confirmed here may be the last thing the update check waits for.
bool TMainForm::ChooseStandard()
{
    TStandardPanel panel(nullptr, CalcNorm);
    if (panel.ShowModal() != mrOk || !ApplyStandard(panel.Chosen()))
        return false;
    RunDueUpdateCheck();
    return true;
}

bool TMainForm::ApplyStandard(int calcNorm)
{
    if (calcNorm != CalcNorm && ProjectNode()) {
        if (AppMessageBox(GetLngTextLines("MSGBOX_ChangeStandard"), "Sonitus", MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
        // The normal close, with its save question: Cancel keeps the project and the standard.
        if (!CloseProject())
            return false;
    }
    // Reached only when no project is open or the standard stays the same, so an open project does
    // not change its standard underway.
    CalcNorm = calcNorm;
    IniWriteInt(IniSection::Program, IniKey::CalcNorm, calcNorm);
    SetCaptions();
    return true;
}

// ---- projects ----

TProjectNode *TMainForm::ProjectNode() const { return FElementeTree ? FElementeTree->ProjectNode() : nullptr; }

bool TMainForm::ProjectModified() const { return FElementeTree && FElementeTree->ProjectModified; }

// A caller whose read fails has to delete the window it got here, as NewProject and OpenProject
// do.
TFElementeTree *TMainForm::CreateTreeWindow()
{
    // The reader marks the project modified, which needs the window: it comes first.
    auto *tree = new TFElementeTree(this);
    tree->ProjectModified = false;
    return tree;
}

void TMainForm::ShowProjectTree(const std::string &path)
{
    FProjectFile = path;
    // A new project has no file and so no stamp. OpenProject sets its stamp after this call; set
    // before, it would be lost here.
    FProjectStamp = {};
    const int height = MDIClient() ? MDIClient()->height() : ClientHeight;
    // Takes the full height of the child area, but at least 200, so the tree stays usable in a low
    // window.
    FElementeTree->SetBounds(0, 0, FElementeTree->Width, std::max(200, height));
    FElementeTree->Show();
    UpdateSaveButton();
    UpdateCaption();
}

// False when the language or standard is missing, when the user keeps the open project, or when
// the starting lines cannot be read. In the last case the old project is already closed and none
// is open.
bool TMainForm::NewProject()
{
    if (!CommandsAllowed() || !CloseProject())
        return false;
    std::unique_ptr<TProjectNode> node;
    TFElementeTree *tree = CreateTreeWindow();
    try {
        node = ReadProjectLines(NewProjectLines(), "");
        // The company data of the project dialog's template, when it is ticked.
        if (CurrentProjectData && IniReadBool(IniSection::Program, IniKey::Template, false))
            ApplyCompanyTemplate(*CurrentProjectData);
    } catch (const EProjectRead &e) {
        delete tree;
        ErrorBox(e.what());
        return false;
    }
    tree->LoadProject(std::move(node));
    // Takes back the marks that reading and loading set, so that they alone do not bring the save
    // question.
    tree->ProjectModified = false;
    CalculateProject();
    ShowProjectTree("");
    return true;
}

// The path is tested and, for another file, the lock settled before CloseProject, so a refusal
// there leaves the open project untouched. The reading comes after the close: when it fails, no
// project is open.
bool TMainForm::OpenProject(const std::string &path)
{
    if (!CommandsAllowed())
        return false;
    if (!HasSonExtension(path)) {
        ErrorBox(GetLngText("MSGBOX_NoProjectFile") + "\n" + path);
        return false;
    }
    if (const std::string problem = OpenPathProblem(path); !problem.empty()) {
        ErrorBox(problem);
        return false;
    }
    const std::string file = AbsolutePath(path);
    // The lock of the project open here goes with it; another's is asked about first.
    const bool reopening = ProjectNode() && !FProjectFile.empty() && SameFile(file, FProjectFile);
    TProjectLock lock;
    bool readOnly = false;
    if (!reopening && !LockForOpening(file, lock, readOnly))
        return false;
    if (!CloseProject())
        return false;
    // For the project already open here the lock becomes free only when CloseProject has let it
    // go, so it is taken at this point. A refusal now leaves no project open.
    if (reopening && !LockForOpening(file, lock, readOnly))
        return false;
    RemoveLeftoverTemporaryFiles(file);
    ResultPanel->HideResults();
    TFElementeTree *tree = CreateTreeWindow();
    TFileStamp stamp;
    if (!tree->OpenProjectFile(file, &stamp)) {
        delete tree; // nothing of a half-read project stays
        UpdateSaveButton();
        UpdateCaption();
        return false;
    }
    // The lock stays local until the read has succeeded, so the window never keeps one for a
    // project that failed to open.
    FProjectLock = std::move(lock);
    FProjectReadOnly = readOnly;
    FRecent.Remember(file);
    RebuildRecentMenu();
    InitialFolder = fs::path(file).parent_path().string();
    // One durable write, after the tree is on the screen: it would hold up its first paint.
    auto keys = FRecent.Keys();
    // The folder joins the list's keys, so both go out in the same write. The function holds its
    // own copy of them, as it runs after this method has returned.
    keys.emplace_back(IniKey::InitialDir, InitialFolder);
    FSettingsAfterOpen.Watch(tree->TV->Widget(), [keys] { IniWriteStrings(IniSection::Program, keys); });
    ShowProjectTree(file);
    FProjectStamp = stamp;
    return true;
}

// True means that the opening may go on, not that the lock is held: for an example, or where no
// lock could be made, it goes on without one.
bool TMainForm::LockForOpening(const std::string &file, TProjectLock &lock, bool &readOnly)
{
    readOnly = false;
    // An example is never saved over; where no lock can be made (a folder that takes no
    // file), the save will tell.
    if (IsInExamplesFolder(file) || lock.Take(file) != TProjectLock::TResult::HeldElsewhere)
        return true;
    const TProjectLock::THolder holder = TProjectLock::HolderOf(file);
    const std::string who =
        holder.User.empty() ? GetLngText("MSGBOX_ProjectHolderUnknown")
                            : FillIn(GetLngText("MSGBOX_ProjectHolder"), {holder.User, holder.Host, holder.Process});
    const int answer = AppMessageBox(FillIn(GetLngTextLines("MSGBOX_ProjectOpenElsewhere"), {file, who}), "Sonitus",
                                     MB_YESNOCANCEL | MB_ICONWARNING);
    // Yes opens read-only, No opens for editing without the lock, and Cancel opens nothing. After
    // No, WriteProjectTo finds the lock not held and tries to take it once the file is saved.
    readOnly = answer == IDYES;
    return answer == IDYES || answer == IDNO;
}

bool TMainForm::OpenProjectDialog()
{
    if (!CommandsAllowed())
        return false;
    TOpenDialog dialog(this);
    dialog.Filter = GetLngText("Filter_Project") + " (*.son)|*.son";
    dialog.InitialDir = InitialFolder;
    dialog.DefaultExt = "son";
    dialog.Options = ofFileMustExist;
    if (!dialog.Execute())
        return false;
    return OpenProject(dialog.FileName);
}

void TMainForm::OpenRecent(int index)
{
    const auto &items = FRecent.Items();
    if (index < 0 || index >= int(items.size()))
        return;
    // A copy, because both Remove and a successful open change the list it comes from.
    const std::string path = items[size_t(index)];
    if (const std::string problem = OpenPathProblem(path); !problem.empty()) {
        ErrorBox(problem);
        // A write still waiting holds the list as it was at the last open. It goes out first, so
        // that it cannot later bring the removed path back.
        FSettingsAfterOpen.Flush();
        FRecent.Remove(path);
        RebuildRecentMenu();
        return;
    }
    OpenProject(path);
}

// False stops the save. While CloseProject has its save question answered the flag is true, and
// the windows are not asked a second time.
bool TMainForm::AcceptPendingEdits() { return FPendingEditsAnswered || ::AcceptPendingEdits(MainChildForms()); }

// A project that has no file yet goes to Save As. The result is false when nothing was written,
// which CloseProject takes as a reason to keep the project open.
bool TMainForm::SaveProject()
{
    if (!CommandsAllowed() || !ProjectNode())
        return false;
    if (FProjectFile.empty())
        return SaveProjectAs();
    return SaveProjectTo(FProjectFile);
}

bool TMainForm::SaveProjectAs()
{
    // The windows' edits are accepted before the dialog opens, so a window that refuses stops the
    // save before a name is chosen.
    if (!CommandsAllowed() || !ProjectNode() || !AcceptPendingEdits())
        return false;
    TSaveDialog dialog(this);
    dialog.Filter = GetLngText("Filter_Project") + " (*.son)|*.son";
    // The added "/x" makes a file path out of the folder, so that the test for files can judge the
    // folder. The examples folder is not offered, as WriteProjectTo would refuse it.
    dialog.InitialDir = IsInExamplesFolder(InitialFolder + "/x") ? "" : InitialFolder;
    dialog.DefaultExt = "son";
    dialog.Options = ofOverwritePrompt;
    if (!dialog.Execute())
        return false;
    std::string path = dialog.FileName;
    // "plan.v2" becomes "plan.v2.son", while "plan.SON" stays as typed.
    if (!HasSonExtension(path))
        path += ".son";
    return WriteProjectTo(path);
}

// Stops at the first part that fails: without a project no window is asked, and a window that
// refuses keeps the file from being written.
bool TMainForm::SaveProjectTo(const std::string &path)
{
    return ProjectNode() && AcceptPendingEdits() && WriteProjectTo(path);
}

// Expects an open project with its pending edits already accepted. The tests come in the order
// examples folder, read-only project, file changed on disk; the last two can lead to Save As,
// which calls this method again with the new path and so tests that one too.
bool TMainForm::WriteProjectTo(const std::string &path)
{
    if (IsInExamplesFolder(path)) {
        AppMessageBox(GetLngText("MSGBOX_Demo_Folder_Forbidden"), "Sonitus", MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::string file = AbsolutePath(path);
    if (FProjectReadOnly && SameFile(file, FProjectFile)) {
        if (AppMessageBox(FillIn(GetLngTextLines("MSGBOX_ProjectOpenReadOnly"), {file}), "Sonitus",
                          MB_OKCANCEL | MB_ICONWARNING) == IDOK)
            return SaveProjectAs();
        return false;
    }
    // Another instance or program may have written the file since it was read.
    if (file == FProjectFile && FileChangedSince(file, FProjectStamp)) {
        // Yes writes over the changed file, No goes to Save As, and Cancel writes nothing. No is
        // the default button, so a quick Enter does not overwrite the other version.
        const int answer = AppMessageBox(FillIn(GetLngTextLines("MSGBOX_ProjectFileChangedOnDisk"), {file}), "Sonitus",
                                         MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
        if (answer == IDNO)
            return SaveProjectAs();
        if (answer != IDYES)
            return false;
    }
    std::string error;
    TFileStamp written;
    // On failure nothing below runs: the project keeps its old path and stamp and stays marked as
    // modified.
    if (!SaveProjectFile(ProjectNode(), file, &error, &written)) {
        ErrorBox(error);
        return false;
    }
    // Saved under another name, the project is this instance's there.
    if (!SameFile(file, FProjectFile) || !FProjectLock.Held()) {
        // Also reached for the same file when it was opened without the lock. The result is not
        // asked, as the file is already written. A read-only project gets here only under another
        // name, so the mark can go.
        FProjectLock.Take(file);
        FProjectReadOnly = false;
    }
    FProjectFile = file;
    // The stamp of this very write, so that the next save does not take it for a change by someone
    // else.
    FProjectStamp = written;
    MarkProjectModified(false);
    // A write still waiting from the opening holds an older list and folder, so it goes out before
    // the newer ones are stored.
    FSettingsAfterOpen.Flush();
    FRecent.Add(file);
    RebuildRecentMenu();
    InitialFolder = fs::path(file).parent_path().string();
    IniWriteString(IniSection::Program, IniKey::InitialDir, InitialFolder);
    UpdateSaveButton();
    UpdateCaption();
    return true;
}

// True means that no project is open afterwards; false means that it stays open and the caller
// must give up its plan. It also serves as the window's close query.
bool TMainForm::CloseProject()
{
    if (!ProjectNode()) {
        // A tree window without a project holds nothing to save, so it goes without a question;
        // with no window at all the delete does nothing.
        delete FElementeTree;
        return true;
    }
    // Each window asks about its own unapplied changes first; what it applies the save question covers.
    if (!ChildFormsMayClose(MainChildForms()))
        return false;
    if (ProjectModified()) {
        const int answer = AppMessageBox(GetLngText("MSGBOX_SaveChanges"), "Sonitus", MB_YESNOCANCEL | MB_ICONQUESTION);
        // Every window has had its answer: what a window still holds was turned down, not to be asked again.
        const TScopedValue<bool> answered(FPendingEditsAnswered, true);
        // Yes counts only when the save succeeds: a failed or cancelled one keeps the project
        // open. No passes on to DropProject, and the changes are lost. The flag falls back to its
        // old value when this block is left, whichever way.
        if (answer == IDCANCEL || (answer == IDYES && !SaveProject()))
            return false;
    }
    DropProject();
    return true;
}

// Asks nothing and drops unsaved changes, so CloseProject has to settle them first.
void TMainForm::DropProject()
{
    // The tree window closes the editors and windows it owns before the elements go.
    ResultPanel->HideResults();
    // The button and caption updates below look for the project through FElementeTree, so they
    // come after this to show that none is open.
    delete FElementeTree;
    FProjectFile.clear();
    FProjectStamp = {};
    // Released only when the tree is gone, and before a reopening in OpenProject takes it anew.
    FProjectLock.Release();
    FProjectReadOnly = false;
    UpdateSaveButton();
    UpdateCaption();
}

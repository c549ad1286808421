/*
 * Runs a dialog on a catalogue file through three states: start, picking an entry to hand back to
 * the editor, and editing the user's own file. The constructor builds the shared controls up
 * front; the states only show, hide and enable them, and LayOutCommandRow then divides the row
 * among the visible buttons. The derived dialog supplies the loaded catalogue through
 * CataloguePath, ReloadCatalogue and FillCombos, so a path is stored first and loaded after.
 * Closing and the enabled state of btn_Accept tell FormCloseQuery whether something is still
 * waiting to be handed back.
 */
#include "SrcFX/Catalogues/CatalogueDialogFrame.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/HelpDocuments.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "SrcBA/SystemErrors.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "catalogues/CatalogueFile.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/MinimizeName.h"
#include "platform/TStringGrid.h"
#include "platform/Shell.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QFontMetrics>
#include <algorithm>
#include <cerrno>
#include <filesystem>

using namespace catalogues;

namespace {

const std::string kTwoLf = "\n\n";

// Gives the extension in capitals with its dot, "walls.dbs" becoming ".DBS", so that it compares
// with the kind's own in whatever case it was typed. The lambda takes unsigned char because
// toupper is undefined for negative char values.
std::string UpperExtension(const std::string &path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    return ext;
}

std::string FileNameOf(const std::string &path) { return std::filesystem::path(path).filename().string(); }

std::string FolderOf(const std::string &path) { return std::filesystem::path(path).parent_path().string(); }

// Why no user catalogue opens: none chosen yet, or the chosen file is gone.
std::string MissingUserCatalogueText(const std::string &path)
{
    // NoUserCatalogue is a marker and no real path, so it is left out of the message; a missing
    // file is named.
    return path == NoUserCatalogue ? GetLngText("No_User_DB_set") : GetLngText("No_User_DB_file") + kTwoLf + path;
}

} // namespace

// The new file holds the header alone, as ANSI text. A failed write is only returned as false;
// telling the user is left to the caller.
bool WriteUserCatalogueHeader(CatalogueKind kind, const std::string &path)
{
    TextEncoding enc = TextEncoding::Ansi;
    return WriteTextFile(path, UserCatalogueHeader(kind), enc);
}

// Host is null when Owner is no TCatalogueHost. The pure virtual methods are reached only through
// the handlers set here, which run once the derived dialog is complete.
TCatalogueDialogFrame::TCatalogueDialogFrame(TComponent *Owner, CatalogueKind kind, const std::string &stem)
    : TForm(Owner), Host(dynamic_cast<TCatalogueHost *>(Owner)), Kind(kind)
{
    ClientWidth = kClientWidth;
    ClientHeight = 438;
    TForm::Position = poScreenCenter;
    btn_DBPath = Create<TButton>("btn_DBPath", this, 0, 4, 31, 25);
    btn_DBPath->Caption = "...";
    btn_DBPath->Hint = "SetDBPath";
    btn_DBPath->Enabled = false;
    btn_UserDB_Load = Create<TButton>("btn_UserDB_Load", this, 31, 4, 145, 25);
    btn_UserDB_Load->Hint = "Hint_Btn_Load_User_DB";
    btn_UserDB_Edit = Create<TButton>("btn_UserDB_Edit", this, 176, 4, 160, 25);
    btn_UserDB_Edit->Hint = "Hint_Btn_Edit_User_DB";
    btn_MakerDB_Load = Create<TButton>("btn_MakerDB_Load", this, 336, 4, 145, 25);
    btn_MakerDB_Load->Hint = "Hint_Btn_Load_Maker_DB";
    btn_Help = Create<TButton>("btn_Help", this, kClientWidth - 30, 4, 30, 25);
    btn_Help->Caption = "?";
    btn_Help->Hint = "Hint_Help";
    // The accept, save and delete buttons start hidden on places that overlap the load and edit
    // buttons. LayOutCommandRow gives the visible ones their real bounds when the state changes.
    btn_Accept = Create<TButton>("btn_Accept", this, 31, 4, 225, 25);
    btn_Accept->Hint = "Hint_Btn_Accept_DB";
    btn_Accept->Font->Color = clRed;
    btn_Accept->Font->Style = TFontStyles() << fsBold;
    btn_Accept->Visible = false;
    btn_UserDB_Save = Create<TButton>("btn_UserDB_Save", this, 93, 4, 150, 25);
    btn_UserDB_Save->Hint = "Hint_Btn_Save_User_DB";
    btn_UserDB_Save->Visible = false;
    btn_UserDB_Delete = Create<TButton>("btn_UserDB_Delete", this, 313, 4, 168, 25);
    btn_UserDB_Delete->Hint = "Hint_Btn_Erase_DB";
    btn_UserDB_Delete->Visible = false;

    panel_Catalogue =
        Create<TPanel>(stem == "DBLeicht" ? "panel_DBLight" : "panel_" + stem, this, 0, 32, kClientWidth, 406);
    panel_DB_Header = Create<TPanel>("panel_DB_Header", panel_Catalogue, 0, 0, kClientWidth, 22);
    // The labels take the width of their longest text; the lists and edits the rest.
    const int labels = LabelColumnWidth(), left = 8 + labels + 4, right = kClientWidth - 10 - left;
    // With the least label width of 120, left is 8 + 120 + 4 = 132 and right is 720 - 10 - 132 =
    // 578, so the fields end at 710 and keep a margin of 10.
    lb_DB_PathName = Create<TStaticText>("lb_DB_PathName", panel_Catalogue, 8, 26, labels, 16);
    lb_DBFile = Create<TStaticText>("lb_DBFile", panel_Catalogue, left, 26, right, 16);
    lb_Category = Create<TLabel>("lb_Category", panel_Catalogue, 8, 50, labels, 16);
    cb_Category = Create<TComboBox>("cb_" + stem + "_Category", panel_Catalogue, left, 48, right, 21);
    lb_Construction = Create<TLabel>("lb_Construction", panel_Catalogue, 8, 76, labels, 16);
    cb_Construction = Create<TComboBox>("cb_" + stem + "_Construction", panel_Catalogue, left, 74, right, 21);
    for (TComboBox *cb : {cb_Category, cb_Construction}) {
        cb->Style = csDropDownList;
        cb->DropDownCount = 20;
    }
    lb_CatInfo = Create<TLabel>("lb_CatInfo", panel_Catalogue, 8, 102, labels, 16);
    ed_CategoryName = Create<TEdit>("ed_" + stem + "_CategoryName", panel_Catalogue, left, 100, right, 21);
    lb_ConstructInfo = Create<TLabel>("lb_ConstructInfo", panel_Catalogue, 8, 128, labels, 16);
    ed_ConstructionName = Create<TEdit>("ed_" + stem + "_ConstructionName", panel_Catalogue, left, 126, right, 21);
    // A changed name counts as something to hand back: it enables btn_Accept, which FormCloseQuery
    // reads.
    for (TEdit *e : {ed_CategoryName, ed_ConstructionName}) {
        e->MaxLength = 64;
        e->OnKeyPress = [this](TObject *s, TKeyChar &k) { NameEditKeyPress(s, k); };
        e->OnChange = [this](TObject *) { EnableAccept(); };
    }

    btn_MakerDB_Load->OnClick = [this](TObject *s) { btn_MakerDB_LoadClick(s); };
    btn_UserDB_Load->OnClick = [this](TObject *s) { btn_UserDB_LoadClick(s); };
    btn_UserDB_Edit->OnClick = [this](TObject *s) { btn_UserDB_EditClick(s); };
    btn_DBPath->OnClick = [this](TObject *s) { btn_DBPathClick(s); };
    btn_Accept->OnClick = [this](TObject *s) { btn_AcceptClick(s); };
    btn_Help->OnClick = [this](TObject *) { OpenManualAtPage(HelpKey()); };
    HelpButton = btn_Help;
    cb_Category->OnChange = [this](TObject *) { CategoryChange(); };
    OnCloseQuery = [this](TObject *s, bool &can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // OpenStartCatalogue may hide the maker button, so the focus is set after it and only on a
    // button that can take it.
    OnShow = [this](TObject *) {
        if (OpensOnCatalogue())
            OpenStartCatalogue();
        if (btn_MakerDB_Load->Visible && btn_MakerDB_Load->Enabled)
            btn_MakerDB_Load->SetFocus();
    };
}

TCatalogueDialogFrame::~TCatalogueDialogFrame() = default;

// Measures both captions that ShowPathLabel can choose, as well as the fixed labels, so the column
// need not move when the catalogue changes. A longest text of 150 pixels gives 158 with its air;
// one of 100 gives the floor of 120.
int TCatalogueDialogFrame::LabelColumnWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 120;
    for (const std::string &text :
         {GetLngText("PathFileName"), GetLngText("Sonitus_Database"), GetLngText("Category"),
          GetLngText("Construction"), GetLngText("DB_InfoCategory"), GetLngText("DB_InfoConstruct")})
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)) + 8);
    return widest;
}

// Call it after the Visible flags and captions are set, since it measures the buttons as they are
// now.
void TCatalogueDialogFrame::LayOutCommandRow()
{
    std::vector<TButton *> shown;
    for (TButton *b :
         {btn_Accept, btn_UserDB_Save, btn_UserDB_Load, btn_UserDB_Edit, btn_MakerDB_Load, btn_UserDB_Delete})
        if (b->Visible)
            shown.push_back(b);
    if (shown.empty())
        return;
    // Each button takes the width of its caption, and they share what is left equally, so
    // that a longer caption (French) finds its room beside shorter ones.
    std::vector<int> widths;
    int needed = 0;
    for (TButton *b : shown) {
        const QFontMetrics metrics(b->Widget()->font());
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(b->Caption.Get())) + 12);
        needed += widths.back();
    }
    const int left = btn_DBPath->Left + btn_DBPath->Width, room = btn_Help->Left - left;
    // The division drops a remainder, so the last button runs to the end of the room. Widths of
    // 150, 200 and 250 in a room of 659 leave 59, which is 19 for each button; the last one gets
    // the odd 2 as well and is 271 wide. Captions too wide for the room make spare negative, and
    // the buttons shrink.
    const int count = int(shown.size()), spare = room - needed;
    int from = left;
    for (int i = 0; i < count; ++i) {
        const int to = i + 1 == count ? left + room : from + widths[size_t(i)] + spare / count;
        shown[size_t(i)]->SetBounds(from, shown[size_t(i)]->Top, to - from, shown[size_t(i)]->Height);
        from = to;
    }
}

std::string TCatalogueDialogFrame::Label() const
{
    switch (Kind) {
    case CatalogueKind::Light: return GetLngText("DB_Lightweight");
    case CatalogueKind::Massive: return GetLngText("DB_Massiv");
    case CatalogueKind::Lining: return GetLngText("DB_Paneling");
    }
    return std::string();
}

// For ".DBS" the result is the word for file followed by " (*.dbs)|*.DBS": the part before the bar
// is shown to the user, the part after it is the pattern.
std::string TCatalogueDialogFrame::Filter() const
{
    std::string ext = KindInfo(Kind).Extension; // ".DBS"
    std::string lower = ext;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return GetLngText("File") + " (*" + lower + ")|*" + ext;
}

int TCatalogueDialogFrame::Box(const std::string &text, unsigned flags) { return AppMessageBox(text, Label(), flags); }

// A Refused result also gives false here, so a caller that can get one must test for it itself, as
// FinishUserSave does.
bool TCatalogueDialogFrame::ShowsWriteFailure(const catalogues::WriteResult &result)
{
    if (result.Status != catalogues::WriteStatus::WriteFailed)
        return false;
    Box(GetLngText("DB_not_written") + kTwoLf + CataloguePath() + kTwoLf + SystemErrorText(result.SystemError));
    return true;
}

void TCatalogueDialogFrame::FinishUserSave(const catalogues::WriteResult &result)
{
    if (result.Status == catalogues::WriteStatus::Refused) {
        // The file would no longer load with this entry: nothing was written.
        Box(GetLngText("DB_data_not_accept") + "\r\n" + result.Reason);
        return;
    }
    if (ShowsWriteFailure(result))
        return;
    // Closing must be set before Close, or FormCloseQuery could still ask about the construction.
    Closing = true;
    Close();
}

void TCatalogueDialogFrame::ShowFilePath()
{
    const std::string &path = CataloguePath();
    if (path == NoUserCatalogue) {
        lb_DBFile->Caption = "";
        lb_DBFile->Hint = "";
        return;
    }
    // A long path gives way in its middle folders, within the label's room and a little air,
    // wherever the program folder lies; the hint holds it whole.
    const int room = lb_DBFile->Widget()->contentsRect().width() - 4;
    lb_DBFile->Caption = MinimizeName(path, *lb_DBFile->Font, room);
    lb_DBFile->Hint = path;
}

// Reads the current path, so it has to run after the path has changed.
void TCatalogueDialogFrame::ShowPathLabel()
{
    lb_DB_PathName->Caption =
        IsMakerCatalogue(Kind, CataloguePath()) ? GetLngText("Sonitus_Database") : GetLngText("PathFileName");
    lb_DB_PathName->Visible = true;
    lb_DBFile->Visible = true;
}

// Only ever enables: with no maker file the button keeps the state it had.
void TCatalogueDialogFrame::EnableMakerDBLoad()
{
    if (FileExists(MakerCatalogueFile(Kind)))
        btn_MakerDB_Load->Enabled = true;
}

void TCatalogueDialogFrame::ShowSelectors(bool v)
{
    // The casts give the list one element type; labels and boxes share only the base TControl
    // here.
    for (TControl *c : {static_cast<TControl *>(lb_Category), static_cast<TControl *>(cb_Category),
                        static_cast<TControl *>(lb_Construction), static_cast<TControl *>(cb_Construction)})
        c->Visible = v;
}

// Also switches what InEditMode reports, since that reads the visibility of ed_CategoryName.
void TCatalogueDialogFrame::ShowNameEdits(bool v)
{
    for (TControl *c : {static_cast<TControl *>(lb_CatInfo), static_cast<TControl *>(ed_CategoryName),
                        static_cast<TControl *>(lb_ConstructInfo), static_cast<TControl *>(ed_ConstructionName)})
        c->Visible = v;
}

// ReloadCatalogue takes no argument, so the path must be in place before it runs. When it fails,
// the buttons and lists are left as they were. AfterOpen runs before FillCombos and therefore
// cannot count on the new list entries.
bool TCatalogueDialogFrame::OpenCatalogue(const std::string &path)
{
    CataloguePath() = path;
    if (!ReloadCatalogue())
        return false;
    ShowFilePath();
    btn_MakerDB_Load->Enabled = true;
    btn_UserDB_Load->Enabled = false;
    btn_UserDB_Save->Enabled = false;
    btn_UserDB_Delete->Enabled = false;
    AfterOpen();
    FillCombos();
    return true;
}

// Unlike OpenCatalogue, a failed load puts the former path back and loads that file again, so that
// the dialog keeps working on the catalogue it had. The box about the failure is shown for the
// light kind only.
bool TCatalogueDialogFrame::SwitchUserCatalogue(const std::string &path)
{
    // A copy, not a reference: CataloguePath returns the string itself, which the next line
    // overwrites.
    const std::string old = CataloguePath();
    CataloguePath() = path;
    if (!ReloadCatalogue()) {
        if (Kind == CatalogueKind::Light)
            Box(kTwoLf + GetLngText("Can not load") + kTwoLf + path);
        CataloguePath() = old;
        ReloadCatalogue();
        return false;
    }
    ShowFilePath();
    btn_UserDB_Load->Enabled = true;
    if (InEditMode()) {
        ed_CategoryName->Text = "";
        ed_ConstructionName->Text = "";
    }
    AfterSwitch();
    FillCombos();
    const bool maker = IsMakerCatalogue(Kind, path);
    // The maker's catalogue can be looked at but not changed, so saving and deleting depend on
    // which file is now open.
    btn_UserDB_Save->Enabled = !maker;
    btn_UserDB_Delete->Enabled = !maker;
    ShowPathLabel();
    return true;
}

bool TCatalogueDialogFrame::CreateUserCatalogueFile(const std::string &path)
{
    if (WriteUserCatalogueHeader(Kind, path))
        return true;
    Box(GetLngText("DB_not_written") + kTwoLf + path + kTwoLf + SystemErrorText(errno));
    return false;
}

// mustExist: a file to load (the dialog opens); else one to load or to make (it saves).
void TCatalogueDialogFrame::SetUpFileDialog(TOpenDialog &dialog, const std::string &folder, bool mustExist) const
{
    dialog.Title = Label();
    dialog.Filter = Filter();
    dialog.FilterIndex = 1;
    dialog.InitialDir = folder;
    if (mustExist)
        dialog.Options = ofFileMustExist;
}

// Gives the path of a file to work on, or an empty string when the user cancels, the extension is
// wrong or the new file cannot be written. With always set, the file dialog appears even if the
// file exists, which is how btn_DBPathClick offers another one.
std::string TCatalogueDialogFrame::AskUserCataloguePath(const std::string &path, bool always)
{
    if (FileExists(path) && !always)
        return path;
    if (!FileExists(path))
        Box(MissingUserCatalogueText(path), MB_ICONWARNING);
    // A name that does not exist yet makes a new user catalogue.
    TOpenDialog dialog(nullptr);
    SetUpFileDialog(dialog, ProgramFolder(), false);
    if (!dialog.Execute())
        return std::string();
    std::string chosen = dialog.FileName;
    if (FileExists(chosen))
        return chosen;
    // With ".DBS" as the kind's extension, a new name "walls.dbs" is accepted and "walls.txt" is
    // refused; a name without extension takes the kind's own.
    const std::string ext = UpperExtension(chosen);
    if (ext.empty())
        chosen += KindInfo(Kind).Extension;
    else if (ext != KindInfo(Kind).Extension) {
        Box(GetLngText("DB not loaded"));
        return std::string();
    }
    return CreateUserCatalogueFile(chosen) ? chosen : std::string();
}

// The file is chosen and loaded before any button changes, so a cancelled dialog or a failed load
// leaves the former state standing.
void TCatalogueDialogFrame::EnterEditMode(bool always)
{
    const std::string path = AskUserCataloguePath(UserCataloguePath(), always);
    if (path.empty() || !SwitchUserCatalogue(path))
        return;
    ShowPathLabel();
    // Compares bare file names, so a file of that name in another folder gets the box too. The box
    // stops nothing; whether saving is possible was settled in SwitchUserCatalogue.
    if (FileNameOf(path) == FileNameOf(MakerCatalogueFile(Kind)))
        Box(kTwoLf + GetLngText("DB_Maker_not_allowed") + kTwoLf);
    panel_Catalogue->Visible = true;
    panel_DB_Header->Caption = GetLngText("DB_UserSave");
    for (TButton *b : {btn_Accept, btn_MakerDB_Load, btn_UserDB_Load, btn_UserDB_Edit})
        b->Visible = false;
    btn_UserDB_Save->Visible = true;
    btn_UserDB_Delete->Visible = true;
    LayOutCommandRow();
    ShowSelectors(true);
    ShowNameEdits(true);
    AfterEnterEditMode();
}

// Expects an opened catalogue with filled lists. The name edits are not touched here; a dialog
// that wants them hidden or shown does so in EnterPickMode, which runs before CategoryChange. The
// visible btn_Accept is also what btn_DBPathClick takes as the sign of pick mode.
void TCatalogueDialogFrame::PickMode(const char *headerKey)
{
    panel_Catalogue->Visible = true;
    panel_DB_Header->Caption = GetLngText(headerKey);
    ShowPathLabel();
    for (TButton *b : {btn_MakerDB_Load, btn_UserDB_Save, btn_UserDB_Load, btn_UserDB_Delete, btn_UserDB_Edit})
        b->Visible = false;
    ShowSelectors(true);
    EnterPickMode();
    CategoryChange();
    btn_Accept->Caption = GetLngText("btn_Accept");
    btn_Accept->Hint = "Hint_Btn_Accept_DB";
    btn_Accept->Visible = true;
    LayOutCommandRow();
    EnableAccept();
}

void TCatalogueDialogFrame::btn_MakerDB_LoadClick(TObject *)
{
    if (!OpenCatalogue(MakerCatalogueFile(Kind))) {
        btn_MakerDB_Load->Enabled = false;
        return;
    }
    // The maker's path is fixed by the kind, so there is none to choose.
    btn_DBPath->Enabled = false;
    PickMode("DB_MakerLoad");
}

void TCatalogueDialogFrame::btn_UserDB_LoadClick(TObject *)
{
    btn_DBPath->Enabled = true;
    std::string path = UserCataloguePath();
    if (!FileExists(path)) {
        Box(kTwoLf + MissingUserCatalogueText(path), MB_ICONWARNING);
        TOpenDialog dialog(nullptr);
        SetUpFileDialog(dialog, ProgramFolder(), true);
        if (dialog.Execute())
            path = dialog.FileName;
        // Covers a cancelled dialog as well: path then still names the missing file.
        if (!FileExists(path))
            return;
    }
    if (!OpenCatalogue(path))
        return;
    PickMode("DB_UserLoad");
}

void TCatalogueDialogFrame::btn_UserDB_EditClick(TObject *)
{
    btn_DBPath->Enabled = true;
    // The hook runs before a file is asked for, so it has run even if the user then cancels.
    EditModeChosen();
    EnterEditMode(false);
}

void TCatalogueDialogFrame::btn_DBPathClick(TObject *)
{
    if (!btn_Accept->Visible) {
        EnterEditMode(true);
        return;
    }
    // Pick mode of the user catalogue: another user file.
    TOpenDialog dialog(nullptr);
    // Starts in the folder of the path kept in the settings; if that gives no folder or one that
    // is gone, in the program folder.
    const std::string folder = FolderOf(IniReadDB(KindInfo(Kind).SettingsKey, NoUserCatalogue));
    SetUpFileDialog(dialog, !folder.empty() && DirectoryExists(folder) ? folder : ProgramFolder(), true);
    if (!dialog.Execute())
        return;
    if (IsMakerCatalogue(Kind, dialog.FileName))
        Box(kTwoLf + GetLngText("DB_Maker_not_allowed") + kTwoLf);
    else
        SwitchUserCatalogue(dialog.FileName);
}

// Disabled before HandBack runs, the button stays so after a false result until EnableAccept is
// called again.
void TCatalogueDialogFrame::btn_AcceptClick(TObject *)
{
    btn_Accept->Enabled = false;
    if (!HandBack())
        return;
    Closing = true;
    Close();
}

void TCatalogueDialogFrame::FormCloseQuery(TObject *, bool &CanClose)
{
    CanClose = true;
    // In edit mode the grids hold the editor's own construction: nothing to hand back.
    if (Closing || !btn_Accept->Enabled || InEditMode() || !AsksOnClose() || (FStartOpened && !FTyped))
        return;
    const int answer =
        AppMessageBox(GetLngTextLines("MSGBOX_Accept_new_data"), Caption, MB_ICONWARNING | MB_YESNOCANCEL);
    // Yes closes only if HandBack succeeds, Cancel keeps the dialog open, and No closes it without
    // handing anything back.
    if (answer == IDYES) {
        btn_Accept->Enabled = false;
        Closing = HandBack();
        CanClose = Closing;
    } else if (answer == IDCANCEL) {
        CanClose = false;
    }
}

void TCatalogueDialogFrame::FormClose(TObject *, TCloseAction &)
{
    // The catalogue is freed once, even if the close event comes again.
    if (!FreeDone) {
        FreeDone = true;
        FreeCatalogue();
    }
}

void TCatalogueDialogFrame::KeepGridAtFirstCell(TObject *Sender)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (TopLeftLock || !grid)
        return;
    // ProcessMessages can deliver the grid's own scroll event while this method still runs;
    // without the lock it would enter itself again.
    TopLeftLock = true;
    grid->Row = 1;
    Application->ProcessMessages();
    grid->Col = 0;
    Application->ProcessMessages();
    grid->TopRow = grid->FixedRows;
    grid->LeftCol = grid->FixedCols;
    TopLeftLock = false;
}

void TCatalogueDialogFrame::NameEditKeyPress(TObject *Sender, TKeyChar &Key)
{
    if (Key != u'"')
        return;
    // Zero drops the character. The quote is passed on separately because Key no longer holds it.
    Key = 0;
    TellRefusedKey(Sender, u'"', Key, "Key_NameNoQuote");
}

const char *TCatalogueDialogFrame::HelpKey() const
{
    switch (Kind) {
    case CatalogueKind::Light: return "I_FormDBl";
    case CatalogueKind::Massive: return "I_FormDBm";
    case CatalogueKind::Lining: return "I_FormDBp";
    }
    return "";
}

void TCatalogueDialogFrame::OpenStartCatalogue()
{
    if (FStartOpened || panel_Catalogue->Visible)
        return;
    FStartOpened = true;
    // Kept before the maker's catalogue can replace the path, for UserCataloguePath to return
    // later.
    FStartPath = CataloguePath();
    const bool user = !IsMakerCatalogue(Kind, FStartPath) && FileExists(FStartPath);
    if (user && OpenCatalogue(FStartPath)) {
        btn_DBPath->Enabled = true;
        PickMode("DB_UserLoad");
    } else if (FileExists(MakerCatalogueFile(Kind))) {
        btn_MakerDB_LoadClick(nullptr);
    }
    if (!panel_Catalogue->Visible)
        return;
    const bool makerShown = IsMakerCatalogue(Kind, CataloguePath());
    // PickMode has hidden these buttons, so the one leading to the other catalogue is brought back
    // here, along with the edit button if the caller has that mode.
    btn_UserDB_Load->Visible = btn_UserDB_Load->Enabled = makerShown;
    btn_MakerDB_Load->Visible = btn_MakerDB_Load->Enabled = !makerShown;
    btn_UserDB_Edit->Visible = HasEditMode();
    LayOutCommandRow();
    // A cell the user types into is what the close question asks about (setting a cell from
    // code fires nothing).
    for (TStringGrid *g : findChildren<TStringGrid *>())
        g->OnSetEditText = [this, inner = g->OnSetEditText](TObject *s, int c, int r, const std::string &v) {
            FTyped = true;
            if (inner)
                inner(s, c, r, v);
        };
}

// If the object names a missing user file and the dialog opened on the maker's instead,
// CataloguePath holds the maker's path, and the user commands still need the first one.
std::string TCatalogueDialogFrame::UserCataloguePath()
{
    return FStartOpened && IsMakerCatalogue(Kind, CataloguePath()) ? FStartPath : CataloguePath();
}

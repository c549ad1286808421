#pragma once
// The frame the three catalogue dialogs share: the command row, the catalogue area
// with the two lists and name edits, the states start / pick / edit, opening and
// switching catalogue files, user-file creation, the close question and the quote
// filter of the name edits. Each dialog adds its own grids and hand-back.
#include "catalogues/CatalogueCommon.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <vector>

class TCatalogueHost;
class TOpenDialog;

class TCatalogueDialogFrame : public TForm {
public:
    // Wide enough for the command row and the grids in every language.
    static constexpr int kClientWidth = 720;
    // stem names the lists and edits ("DBMassive" gives cb_DBMassive_Category ...).
    TCatalogueDialogFrame(TComponent *Owner, catalogues::CatalogueKind kind, const std::string &stem);
    ~TCatalogueDialogFrame() override;

    TButton *btn_DBPath, *btn_UserDB_Load, *btn_UserDB_Edit, *btn_MakerDB_Load, *btn_Help;
    TButton *btn_Accept, *btn_UserDB_Save, *btn_UserDB_Delete;
    TPanel *panel_Catalogue; // panel_DBMassive, panel_DBLight, panel_DBVS
    TPanel *panel_DB_Header;
    TStaticText *lb_DB_PathName, *lb_DBFile;
    TLabel *lb_Category, *lb_Construction, *lb_CatInfo, *lb_ConstructInfo;
    TComboBox *cb_Category, *cb_Construction;
    TEdit *ed_CategoryName, *ed_ConstructionName;

    bool Closing = false;

    // Frame operations.
    bool OpenCatalogue(const std::string &path);
    bool SwitchUserCatalogue(const std::string &path);
    std::string AskUserCataloguePath(const std::string &path, bool always);
    void SetUpFileDialog(TOpenDialog &dialog, const std::string &folder, bool mustExist) const;
    bool CreateUserCatalogueFile(const std::string &path);
    void EnterEditMode(bool always);
    virtual void ShowPathLabel();
    void ShowFilePath();
    void EnableMakerDBLoad();
    void ShowSelectors(bool v);
    void ShowNameEdits(bool v);
    // Shares the command row between the buttons the state shows, in their fixed order.
    void LayOutCommandRow();
    bool IsAcceptEnabled() const { return btn_Accept->Enabled; }
    void EnableAccept() { btn_Accept->Enabled = true; }
    bool InEditMode() const { return ed_CategoryName->Visible && panel_Catalogue->Visible; }
    bool HasSelection() const { return cb_Category->ItemIndex >= 0 && cb_Construction->ItemIndex >= 0; }

    // Handlers.
    void btn_MakerDB_LoadClick(TObject *Sender);
    void btn_UserDB_LoadClick(TObject *Sender);
    void btn_UserDB_EditClick(TObject *Sender);
    void btn_DBPathClick(TObject *Sender);
    void btn_AcceptClick(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void NameEditKeyPress(TObject *Sender, TKeyChar &Key);
    // A grid scrolled away goes back to its first value cell (row 1, column 0); the change
    // of the top-left cell that this move causes is not handled again.
    void KeepGridAtFirstCell(TObject *Sender);
    // The manual's topic of this catalogue (HelpPages key).
    const char *HelpKey() const;
    // Shown, the dialog opens for picking on the user catalogue its object names when that
    // file exists, else on the maker's; the commands to the other catalogue and to edit
    // mode stay in the command row.
    void OpenStartCatalogue();

    // A box with the catalogue's caption.
    int Box(const std::string &text, unsigned flags = MB_ICONERROR);
    // After a save or delete on the user file: a failed write is shown with the file's
    // path and gives true, so that the dialog stays open instead of passing for done.
    bool ShowsWriteFailure(const catalogues::WriteResult &result);
    // Ends a save to the user file: an entry the file would refuse and a failed write
    // are shown and keep the dialog open; otherwise the dialog closes.
    void FinishUserSave(const catalogues::WriteResult &result);

protected:
    // The catalogue object behind the global pointer of the kind.
    virtual std::string &CataloguePath() = 0;
    virtual bool ReloadCatalogue() = 0;
    virtual void FreeCatalogue() = 0;
    virtual void FillCombos() = 0;
    // The category box takes each category's name and the construction box the first
    // category's entries, with the object `tag` gives each, both on their first item;
    // both empty without categories.
    template <class Entry, class Tag> void FillCategoryCombos(const std::vector<std::vector<Entry>> &cats, Tag tag)
    {
        cb_Category->Items->Clear();
        cb_Construction->Items->Clear();
        if (cats.empty())
            return;
        for (const auto &cat : cats)
            cb_Category->Items->Add(cat.front().Category);
        cb_Category->ItemIndex = 0;
        for (const Entry &e : cats.front())
            cb_Construction->Items->AddObject(e.Name, tag(e));
        cb_Construction->ItemIndex = 0;
    }
    virtual void CategoryChange() = 0;
    // The hand-back; false keeps the dialog open.
    virtual bool HandBack() = 0;
    // The close question about a construction not yet handed back.
    virtual bool AsksOnClose() const { return true; }
    // The dialog opens on a catalogue when it is shown (OpenStartCatalogue).
    virtual bool OpensOnCatalogue() const { return false; }
    // Edit mode exists for this caller.
    virtual bool HasEditMode() const { return true; }
    // Hooks of the state changes.
    virtual void EnterPickMode() {}
    virtual void EditModeChosen() {}
    virtual void AfterEnterEditMode() {}
    virtual void AfterSwitch() {}
    virtual void AfterOpen() {}

    void PickMode(const char *headerKey);
    // The width of the catalogue area's label column: its longest text in this language.
    int LabelColumnWidth() const;
    std::string Label() const;
    std::string Filter() const;

    TCatalogueHost *Host;
    catalogues::CatalogueKind Kind;
    bool FreeDone = false;
    bool TopLeftLock = false;

private:
    // The user catalogue's path: the one the object named when the dialog opened on the
    // maker's catalogue in its place.
    std::string UserCataloguePath();
    std::string FStartPath;
    bool FStartOpened = false;
    // The user typed into a cell of the dialog since it opened on its own; browsing the
    // catalogue is no change the close question asks about.
    bool FTyped = false;
};

// A name as the user typed it, without blanks and tabs around it.
inline std::string TrimmedName(const std::string &s)
{
    const size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "@@" and 76 hyphens, the kind's title, the first line again (78 characters each).
bool WriteUserCatalogueHeader(catalogues::CatalogueKind kind, const std::string &path);

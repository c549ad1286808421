#pragma once
// TFormProject: the project dialog. It edits the project's own data (name,
// comments, order, author, date, company address, report header, remark lines,
// project picture and company logo with its position), keeps the company data in
// the settings when the template box is ticked, and is the print manager of the
// whole-project report: the elements to report, cover, contents, page numbers,
// variant comparisons and the first page number.
#include "SrcBA/UPendingChanges.h"
#include "platform/TForm.h"

#include <map>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TProjectData;
class TProjectNode;

class TFormProject : public TForm, public TPendingChanges {
    Q_OBJECT
public:
    TFormProject(TComponent *Owner, TProjectNode *projectNode);
    ~TFormProject() override;

    // One edit per text of the project block, by file key ("NAME", "COMPANY", ...).
    std::map<std::string, TEdit *> Edits;
    TMemo *memo_Anm;
    TImage *image_Project, *image_Logo;
    TButton *btn_LoadImage, *btn_ClearImage, *btn_LoadLogo, *btn_ClearLogo;
    TCheckBox *chk_Template;
    // Print manager.
    TListBox *lst_ReportRS, *lst_ReportHTW, *lst_ReportAW, *lst_ReportLW;
    TLabel *lb_ReportRS, *lb_ReportHTW, *lb_ReportAW, *lb_ReportLW, *lb_PageNo, *lb_RemVariants;
    TCheckBox *chk_PrintFrontPage, *chk_PrintContent, *chk_PrintPages, *chk_PrintVariants;
    TEdit *edit_PageNo;
    TButton *btn_Print, *btn_OK, *btn_Cancel;

    TEdit *Edit(const std::string &key) const;
    TProjectNode *ProjectNode() const { return FNode; }

    // The project's data into the controls, and back.
    void LoadFrom(const TProjectData &data);
    void StoreTo(TProjectData &data) const;

    bool HasChanges() const override { return FChanged; }
    // Checks the inputs, then the project takes them (and the template the
    // company data when ticked); false after the input-error box.
    bool ApplyChanges() override;

    // Fills the four report lists from the tree (selected: report flag set) and
    // records the folder nodes.
    void CollectReportElements();
    // The lists' selection into the elements' report flags.
    void TakeReportSelection();

    // Picture and logo: a chosen file is shown, one that cannot be loaded is
    // reported and leaves the picture empty.
    bool LoadProjectPicture(const std::string &path);
    bool LoadLogoPicture(const std::string &path);
    void btn_LoadImageClick(TObject *Sender);
    void btn_LoadLogoClick(TObject *Sender);
    void chk_PrintVariantsClick(TObject *Sender);
    void btn_PrintClick(TObject *Sender);
    void btn_OKClick(TObject *Sender);
    void btn_CancelClick(TObject *Sender);
    // Asks about unapplied changes unless Cancel closes.
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    // The dialog is freed on close and is no longer the project's.
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormActivate(TObject *Sender);

private:
    void CreateDataControls();
    void CreatePrintControls();
    void CreatePictureButtons(int top, TButton *&load, TButton *&clear, const char *loadName, const char *clearName);
    void Changed();
    bool LoadPicture(TImage *image, const std::string &key, const std::string &path, const char *captionKey,
                     const char *textKey);

    void Detach();

    TProjectNode *FNode;
    bool FChanged = false;
    bool FSkipCloseQuery = false;
};

// The project dialog, null before it is first opened.
extern TFormProject *FormProject;

// MakeDialog of the project element: the one project dialog for the node.
TForm *MakeProjectDialog(TForm *owner, TProjectNode *node);
// Frees the project dialog when it is `form` (the project it shows is going).
void ReleaseProjectDialog(TForm *form);

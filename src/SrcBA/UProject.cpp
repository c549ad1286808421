/*
 * Runs the project dialog: the project's texts and pictures on top, the choice of elements for the
 * report and the print options below. LoadFrom fills the controls from the project data, Changed
 * records the first edit, and ApplyChanges checks a scratch copy before the project itself takes
 * the values. Printing applies pending edits first, then turns the list selections into report
 * flags and works through its checks before calling the report engine. At most one dialog is
 * registered in FormProject, and Detach takes it out on closing or destruction.
 */
#include "SrcBA/UProject.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectReport.h"
#include "SrcBA/UTreeElement.h"
#include "platform/Dialogs.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TMemo.h"
#include "platform/base/TextUtil.h"

#include <QImageReader>

// The dialog does not own itself through this pointer; Detach clears it, so it must be tested
// before use.
TFormProject *FormProject = nullptr;

namespace {

const char *const kCaption = "Sonitus";
// Pictures beyond this many pixels are not loaded (memory).
constexpr long long kMaxPicturePixels = 64LL * 1000 * 1000;

// Where each text of the project block is edited: column 0 project, 1 company; a
// second field on a line is shifted right.
const struct {
    const char *Key;
    int Column, Line, Shift;
} kEditRows[] = {
    {"NAME", 0, 0, 0},    {"COMM1", 0, 1, 0},   {"COMM2", 0, 2, 0},   {"ORDER", 0, 3, 0},      {"AUTHOR", 0, 4, 0},
    {"DATE", 0, 5, 0},    {"IMAGE", 0, 6, 0},   {"LOGO", 0, 7, 0},    {"LOGOPOS_L", 0, 8, 0},  {"LOGOPOS_T", 0, 8, 220},
    {"COMPANY", 1, 0, 0}, {"STREET", 1, 1, 0},  {"ZIP", 1, 2, 0},     {"LOCATION", 1, 3, 0},   {"REMARK1", 1, 4, 0},
    {"REMARK2", 1, 5, 0}, {"REMARK3", 1, 6, 0}, {"REMARK4", 1, 7, 0}, {"REM_HEADER", 1, 8, 0},
};

const struct {
    TCheckBox *TFormProject::*Box;
    const char *Name, *Key;
} kPrintChecks[] = {
    {&TFormProject::chk_PrintFrontPage, "chk_PrintFrontPage", "PrjForm_PrintFrontPage"},
    {&TFormProject::chk_PrintContent, "chk_PrintContent", "PrjForm_PrintContent"},
    {&TFormProject::chk_PrintPages, "chk_PrintPages", "PrjForm_PrintPages"},
    {&TFormProject::chk_PrintVariants, "chk_PrintVariants", "PrjForm_PrintVariants"},
};

// The four report lists in report order (the order of ReportFolders).
const struct {
    // Row k belongs to the folder at index k of ReportFolders; a changed order would show and flag
    // the wrong elements.
    TListBox *TFormProject::*List;
    TLabel *TFormProject::*Label;
    const char *Name, *Key;
} kReportLists[] = {
    {&TFormProject::lst_ReportRS, &TFormProject::lb_ReportRS, "lst_ReportRS", "PrjForm_ListRS"},
    {&TFormProject::lst_ReportHTW, &TFormProject::lb_ReportHTW, "lst_ReportHTW", "PrjForm_ListHTW"},
    {&TFormProject::lst_ReportAW, &TFormProject::lb_ReportAW, "lst_ReportAW", "PrjForm_ListAW"},
    {&TFormProject::lst_ReportLW, &TFormProject::lb_ReportLW, "lst_ReportLW", "PrjForm_ListLW"},
};

constexpr int kLineHeight = 25;
constexpr int kColumnWidth = 440;
constexpr int kMargin = 12;
// The print manager below the project data, the buttons at the bottom.
constexpr int kPrintTop = 352;
constexpr int kButtonTop = 570;

int LineTop(int line) { return 10 + line * kLineHeight; }

bool PictureTooLarge(const std::string &path)
{
    // The reader takes the size from the image header where the format allows it, so a huge
    // picture need not be decoded to be refused. An unknown size passes and is left to the load
    // itself.
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    // The cast comes before the multiplication, since 50000 by 50000 would overflow an int. A
    // picture of 8000 by 8000 is exactly at the limit and still passes.
    return size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels;
}

} // namespace

// Builds the controls only; the project's texts stay blank until LoadFrom runs.
TFormProject::TFormProject(TComponent *Owner, TProjectNode *projectNode) : TForm(Owner), FNode(projectNode)
{
    Name = "FormProject";
    Caption = GetLngText("PrjForm_Caption");
    FormStyle = fsMDIChild;
    ClientWidth = 900;
    ClientHeight = kButtonTop + 40;
    CreateDataControls();
    CreatePrintControls();
    btn_OK = Create<TButton>("btn_OK", this, 708, kButtonTop, 84, 28);
    btn_OK->Caption = GetLngText("BTN_OK");
    btn_OK->OnClick = [this](TObject *s) { btn_OKClick(s); };
    btn_Cancel = Create<TButton>("btn_Cancel", this, 804, kButtonTop, 84, 28);
    btn_Cancel->Caption = GetLngText("BTN_Cancel");
    btn_Cancel->OnClick = [this](TObject *s) { btn_CancelClick(s); };
    // Makes the Escape key work as a click on this button.
    btn_Cancel->Cancel = true;
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnCloseQuery = [this](TObject *s, bool &can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    ApplyClassicFormStyle(this);
}

TFormProject::~TFormProject() { Detach(); }

// Both pointers are cleared only if they still name this dialog, so a newer one keeps its
// registration. It runs on closing and again in the destructor, where the second call finds
// nothing to do.
void TFormProject::Detach()
{
    if (FormProject == this)
        FormProject = nullptr;
    if (CurrentProjectData && CurrentProjectData->OpenForm == this)
        CurrentProjectData->OpenForm = nullptr;
}

void TFormProject::CreateDataControls()
{
    // A fresh data object that serves only for the descriptions of its items; no project values
    // are read here.
    const TProjectData rows;
    for (const auto &r : kEditRows) {
        const int left = kMargin + r.Column * kColumnWidth + r.Shift, top = LineTop(r.Line);
        const TDataItem *item = FindDataItem(rows.Items, r.Key);
        // The company column's captions are the longer ones ("Entreprise : complément 1").
        const int labelWidth = r.Column == 0 ? 120 : 150;
        TLabel *label = Create<TLabel>(std::string("lb_") + r.Key, this, left, top + 3, labelWidth, 18);
        label->Caption = item ? item->Description().str() : r.Key;
        // Label, gap and field share 424 pixels: in the project column the field gets 424 - 120 -
        // 4 = 300, in the company column 270.
        TEdit *edit =
            Create<TEdit>(std::string("edit_") + r.Key, this, left + labelWidth + 4, top, 424 - labelWidth - 4, 22);
        edit->OnChange = [this](TObject *) { Changed(); };
        Edits[r.Key] = edit;
        // A picture's buttons follow its path in the Tab order, before the next row.
        if (r.Key == std::string_view("IMAGE"))
            CreatePictureButtons(top, btn_LoadImage, btn_ClearImage, "btn_LoadImage", "btn_ClearImage");
        else if (r.Key == std::string_view("LOGO"))
            CreatePictureButtons(top, btn_LoadLogo, btn_ClearLogo, "btn_LoadLogo", "btn_ClearLogo");
    }
    // Both fields share one line, so the full width of 300 would run from 136 into the second
    // field's label at 232; with 60 the first ends at 196.
    for (const char *key : {"LOGOPOS_L", "LOGOPOS_T"}) {
        Edit(key)->Width = 60;
        Edit(key)->OnKeyPress = [](TObject *s, TKeyChar &k) { k = FilterNumberKeyAt(s, k, NumberKeyClass::Integer); };
    }
    // The picture paths are chosen with the buttons, not typed.
    for (const char *key : {"IMAGE", "LOGO"}) {
        Edit(key)->ReadOnly = true;
        // The field starts at 136 and now ends at 320, which leaves room for the buttons at 324
        // and 360.
        Edit(key)->Width = 184;
    }
    btn_LoadImage->OnClick = [this](TObject *s) { btn_LoadImageClick(s); };
    btn_LoadLogo->OnClick = [this](TObject *s) { btn_LoadLogoClick(s); };
    // An empty path is the way to remove a picture: it empties the image and the field and counts
    // as a change.
    btn_ClearImage->OnClick = [this](TObject *) { LoadProjectPicture(""); };
    btn_ClearLogo->OnClick = [this](TObject *) { LoadLogoPicture(""); };
    const int picturesTop = LineTop(9) + 4;
    image_Project = Create<TImage>("image_Project", this, kMargin, picturesTop, 150, 90);
    image_Logo = Create<TImage>("image_Logo", this, kMargin + 164, picturesTop, 240, 50);
    for (TImage *i : {image_Project, image_Logo}) {
        i->Stretch = true;
        i->Proportional = true;
    }
    const int right = kMargin + kColumnWidth;
    chk_Template = Create<TCheckBox>("chk_Template", this, right, LineTop(9), 436, 20);
    chk_Template->Caption = GetLngText("PrjForm_Template");
    chk_Template->Checked = IniReadBool(IniSection::Program, IniKey::Template, false);
    TLabel *remarks = Create<TLabel>("lb_Anm", this, right, LineTop(10), 200, 18);
    remarks->Caption = GetLngText("Prj: Remarks");
    // The height fills what is left above the print part: the memo starts at 280 and gets 352 - 10
    // - 260 - 20 = 62, ending 10 pixels before it.
    memo_Anm = Create<TMemo>("memo_Anm", this, right, LineTop(10) + 20, 436, kPrintTop - 10 - LineTop(10) - 20);
    memo_Anm->OnChange = [this](TObject *) { Changed(); };
}

void TFormProject::CreatePrintControls()
{
    const int top = kPrintTop, listWidth = 214;
    for (size_t k = 0; k < std::size(kReportLists); ++k) {
        const auto &r = kReportLists[k];
        const int left = kMargin + int(k) * (listWidth + 8);
        // Adding 4 skips the "lst_" of the list's name, so lst_ReportRS gets the label
        // lb_ReportRS. A name with a prefix of another length would break this.
        TLabel *label = Create<TLabel>(std::string("lb_") + (r.Name + 4), this, left, top, listWidth, 18);
        label->Caption = GetLngText(r.Key);
        this->*r.Label = label;
        TListBox *list = Create<TListBox>(r.Name, this, left, top + 20, listWidth, 100);
        list->MultiSelect = true;
        this->*r.List = list;
    }
    // Two columns of options, then the first page number and the print button.
    const int optionsTop = top + 128;
    for (size_t k = 0; k < std::size(kPrintChecks); ++k) {
        // k / 2 picks the column and k % 2 the row: the fourth box, k = 3, stands at left 312 and
        // 24 pixels below the first row.
        const int left = kMargin + int(k / 2) * 300, row = optionsTop + int(k % 2) * 24;
        TCheckBox *box = Create<TCheckBox>(kPrintChecks[k].Name, this, left, row, 292, 20);
        box->Caption = GetLngText(kPrintChecks[k].Key);
        this->*kPrintChecks[k].Box = box;
    }
    chk_PrintVariants->OnClick = [this](TObject *s) { chk_PrintVariantsClick(s); };
    lb_PageNo = Create<TLabel>("lb_PageNo", this, 612, optionsTop + 2, 210, 18);
    lb_PageNo->Caption = GetLngText("PrjForm_PageNo");
    edit_PageNo = Create<TEdit>("edit_PageNo", this, 828, optionsTop, 60, 22);
    edit_PageNo->OnKeyPress = [](TObject *s, TKeyChar &k) { k = FilterNumberKeyAt(s, k, NumberKeyClass::Integer); };
    btn_Print = Create<TButton>("btn_Print", this, 612, optionsTop + 26, 276, 28);
    btn_Print->Caption = GetLngText("PrjForm_Print");
    btn_Print->OnClick = [this](TObject *s) { btn_PrintClick(s); };
    lb_RemVariants = Create<TLabel>("lb_RemVariants", this, kMargin, optionsTop + 52, 590, 36);
    lb_RemVariants->WordWrap = true;
    lb_RemVariants->Caption = GetLngTextLines("PrjForm_RemVariants1");
    lb_RemVariants->Visible = false;
}

void TFormProject::CreatePictureButtons(int top, TButton *&load, TButton *&clear, const char *loadName,
                                        const char *clearName)
{
    load = Create<TButton>(loadName, this, 324, top, 32, 22);
    load->Caption = "...";
    clear = Create<TButton>(clearName, this, 360, top, 72, 22);
    clear->Caption = GetLngText("PrjForm_ClearPicture");
}

TEdit *TFormProject::Edit(const std::string &key) const
{
    auto it = Edits.find(key);
    return it == Edits.end() ? nullptr : it->second;
}

void TFormProject::LoadFrom(const TProjectData &data)
{
    // Set silently, because OnChange would otherwise report each loaded text as an edit.
    for (const auto &[key, edit] : Edits)
        SetTextSilently(edit, data.GetText(key));
    SetMemoText(data.ANM, memo_Anm, MaxRemarkLineLength, MaxRemarkLines);
    for (const auto &[image, key] : {std::pair{image_Project, "IMAGE"}, std::pair{image_Logo, "LOGO"}}) {
        image->Picture->Clear();
        const std::string path = data.GetText(key);
        // A picture that is gone is only shown as missing; the path stays for the reports.
        if (!path.empty() && !PictureTooLarge(path))
            try {
                image->Picture->LoadFromFile(path);
            } catch (...) {
            }
    }
    // Reset only after all controls are filled, so a change reported while loading does not count
    // as the user's edit.
    FChanged = false;
    NotifyPendingEditsChanged();
    CollectReportElements();
}

void TFormProject::Changed()
{
    // Only the first edit since the last load or apply sends a notification; further keystrokes
    // change nothing that listeners need to know.
    if (FChanged)
        return;
    FChanged = true;
    NotifyPendingEditsChanged();
}

void TFormProject::StoreTo(TProjectData &data) const
{
    for (const auto &[key, edit] : Edits) {
        const TDataItem *row = FindDataItem(data.Items, key);
        // Items without a string behind them are passed over, as are keys that the data does not
        // know.
        if (std::string *text = row ? ItemString(*row) : nullptr)
            *text = edit->Text();
    }
    std::string anm;
    // The line break goes between lines and not after the last: the lines a and b give a, CR LF,
    // b. An empty memo gives an empty text.
    for (int i = 0; i < memo_Anm->Lines->Count(); ++i)
        anm += (i ? "\r\n" : "") + memo_Anm->Lines->Strings[i];
    data.ANM = anm;
}

bool TFormProject::ApplyChanges()
{
    // The remarks are cut to their limits before anything is read, so the checked copy and the
    // project get the same text.
    LimitMemoText(memo_Anm, MaxRemarkLineLength, MaxRemarkLines);
    // Validation works on this scratch object, so input with errors leaves the project as it was
    // and the dialog still marked as changed.
    TProjectData check;
    StoreTo(check);
    bool valid = true;
    std::vector<std::string> messages;
    check.CheckData(valid, messages);
    if (!valid) {
        ShowInputErrors(this, Caption, messages);
        return false;
    }
    // With a tree window the change goes through the node, which also marks the project modified.
    // Without one the data is written directly.
    if (FElementeTree && FNode && FNode->Element())
        FElementeTree->AcceptDialogData(FNode, this);
    else if (CurrentProjectData)
        StoreTo(*CurrentProjectData);
    // The state of the box is remembered even when it is off, while the template itself is written
    // only when it is on.
    IniWriteBool(IniSection::Program, IniKey::Template, chk_Template->Checked);
    if (chk_Template->Checked)
        WriteCompanyTemplate(check);
    // Cleared only once the values are stored, since closing and printing both rely on it to tell
    // whether edits are pending.
    FChanged = false;
    NotifyPendingEditsChanged();
    return true;
}

void TFormProject::CollectReportElements()
{
    const std::vector<TReportFolder> folders = ReportFolders(FNode);
    for (size_t k = 0; k < folders.size(); ++k) {
        TListBox *list = this->*kReportLists[k].List;
        // The list is emptied and filled before any entry is selected, because Selected needs the
        // entry to exist. Each selection comes from the element's report flag.
        list->Clear();
        for (TProjectNode *n : folders[k].Elements)
            list->Items->Add(n->Text);
        for (size_t i = 0; i < folders[k].Elements.size(); ++i)
            list->Selected[int(i)] = (folders[k].Elements[i]->Element()->GetFlags() & FLAG_REPORT) != 0;
    }
    ::CollectReportElements(FNode);
}

void TFormProject::TakeReportSelection()
{
    // The reverse of CollectReportElements: entry i of a list sets or clears the report flag of
    // element i in the folder.
    const std::vector<TReportFolder> folders = ReportFolders(FNode);
    for (size_t k = 0; k < folders.size(); ++k) {
        TListBox *list = this->*kReportLists[k].List;
        // Also bounded by the list's length, because the folder may have grown since the list was
        // filled: with three elements and two entries the third keeps its flag.
        for (size_t i = 0; i < folders[k].Elements.size() && int(i) < list->Items->Count(); ++i) {
            TTreeElement *e = folders[k].Elements[i]->Element();
            // Only the report bit is taken out; the element's other flags go back unchanged.
            const uint32_t flags = e->GetFlags() & ~FLAG_REPORT;
            e->SetFlags(list->Selected[int(i)] ? flags | FLAG_REPORT : flags);
        }
    }
    ::CollectReportElements(FNode);
}

// Shows the picture and puts its path into the field, or empties both when it cannot be loaded.
// The field is set silently, so each outcome calls Changed itself.
bool TFormProject::LoadPicture(TImage *image, const std::string &key, const std::string &path, const char *captionKey,
                               const char *textKey)
{
    image->Picture->Clear();
    if (!path.empty()) {
        bool loaded = !PictureTooLarge(path);
        if (loaded)
            try {
                image->Picture->LoadFromFile(path);
            } catch (...) {
                loaded = false;
            }
        // A load that throws nothing but leaves no picture counts as failed too.
        if (!loaded || image->Picture->Empty()) {
            image->Picture->Clear();
            AppMessageBox(GetLngText(textKey) + " " + path, GetLngText(captionKey), MB_OK | MB_ICONERROR);
            SetTextSilently(Edit(key), "");
            Changed();
            return false;
        }
    }
    SetTextSilently(Edit(key), path);
    Changed();
    return true;
}

bool TFormProject::LoadProjectPicture(const std::string &path)
{
    return LoadPicture(image_Project, "IMAGE", path, "Load image", "Can_not_load_image");
}

bool TFormProject::LoadLogoPicture(const std::string &path)
{
    return LoadPicture(image_Logo, "LOGO", path, "Load Logo", "Can_not_load_logo");
}

namespace {

bool ChoosePicture(TForm *owner, std::string &path)
{
    TOpenDialog dialog(owner);
    dialog.Filter = GetLngText("PrjForm_PictureFilter") + " (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png";
    dialog.InitialDir = InitialFolder;
    dialog.Options = ofFileMustExist;
    // On cancel the caller's path is left alone and false is returned, so the present picture
    // stays.
    if (!dialog.Execute())
        return false;
    path = dialog.FileName;
    return true;
}

} // namespace

void TFormProject::btn_LoadImageClick(TObject *)
{
    if (std::string path; ChoosePicture(this, path))
        LoadProjectPicture(path);
}

void TFormProject::btn_LoadLogoClick(TObject *)
{
    if (std::string path; ChoosePicture(this, path))
        LoadLogoPicture(path);
}

void TFormProject::chk_PrintVariantsClick(TObject *)
{
    const bool anyCompared = RSVariantsCompared || HTWVariantsCompared || AWVariantsCompared || LWVariantsCompared;
    // The hint appears only when the comparisons are to be printed and none of the four kinds has
    // one.
    lb_RemVariants->Visible = chk_PrintVariants->Checked && !anyCompared;
}

void TFormProject::btn_PrintClick(TObject *)
{
    // The report reads the project, so what this dialog shows goes into it first.
    if (HasChanges() && !ApplyChanges())
        return;
    // Must come before the tests on ReportElementList, which are meant to judge the selection now
    // shown in the lists.
    TakeReportSelection();
    if (ReportElementList.empty() && !chk_PrintVariants->Checked) {
        AppMessageBox(GetLngText("MSGBOX_NoSituationSelected"), kCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    // A report of the comparisons alone may be meant, or the elements forgotten: ask.
    if (ReportElementList.empty() &&
        AppMessageBox(GetLngTextLines("PrjForm_OnlyVariants"), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The report reads the elements, not their editors: unapplied edits would be missing.
    if (TTreeElement *pending = ElementWithPendingEdits(ReportElementList)) {
        pending->OpenForm->Show();
        pending->OpenForm->BringToFront();
        AppMessageBox(GetLngTextLines("PrjForm_PendingEdits"), kCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (AnyResultErrors() &&
        AppMessageBox(GetLngTextLines("DataInputWarning"), kCaption, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // A blank page number is taken as 0 and shown as such, so it passes on to the check as a
    // number.
    if (Trim(edit_PageNo->Text()).empty())
        edit_PageNo->Text = "0";
    bool valid = true;
    std::vector<std::string> messages;
    CheckIntInput(valid, edit_PageNo->Text(), 0, GetLngText("PrjForm_PageNo"), messages, 9999);
    if (!valid) {
        ShowInputErrors(this, Caption, messages);
        return;
    }
    // Converted after the check, so unusable text ends in a message and not in a silent 0.
    FirstPageNumber = TextToIntDef(edit_PageNo->Text(), 0);
    if (!ReportEngineHooks.CreatePDFReport) {
        AppMessageBox(GetLngText("PrjForm_NoReportEngine"), kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A named local on purpose: it lives until the function returns and so spans the whole report
    // call.
    TProjectReportRun run;
    ReportEngineHooks.CreatePDFReport();
}

void TFormProject::btn_OKClick(TObject *)
{
    // The dialog stays open when the input is refused, so the user can correct it.
    if (ApplyChanges())
        Close();
}

void TFormProject::btn_CancelClick(TObject *)
{
    // Set before Close, because Close runs FormCloseQuery, which would otherwise ask about the
    // edits being cancelled.
    FSkipCloseQuery = true;
    Close();
}

void TFormProject::FormCloseQuery(TObject *, bool &CanClose)
{
    CanClose = FSkipCloseQuery || MayCloseWithPendingEdits(this, *this, Caption);
}

void TFormProject::FormClose(TObject *, TCloseAction &Action)
{
    // The form is freed after closing, not at once, so for a while it still exists although it is
    // already closed.
    Action = caFree;
    // A later open makes a new dialog, never this one on its way out.
    Detach();
}

void TFormProject::FormActivate(TObject *)
{
    // The hook is empty until the main window fills it, and calling an empty std::function would
    // throw.
    if (TreeWindowHooks.ShowResults)
        TreeWindowHooks.ShowResults(FNode);
}

void ReleaseProjectDialog(TForm *form)
{
    // Any other form is ignored, and so is null. The destructor clears FormProject through Detach.
    if (form && form == FormProject)
        delete FormProject;
}

TForm *MakeProjectDialog(TForm *owner, TProjectNode *node)
{
    // A dialog for the same node is used again with whatever it holds; one for another node is
    // destroyed first, so two projects never share a dialog.
    if (FormProject && FormProject->ProjectNode() != node) {
        delete FormProject;
        FormProject = nullptr;
    }
    if (!FormProject)
        FormProject = new TFormProject(owner, node);
    return FormProject;
}

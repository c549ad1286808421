/*
 * Runs the lightweight catalogue dialog for one position code, on top of a shared frame that
 * supplies combos, buttons and modes. The constructor builds the controls, fills the combos from
 * p_DBLeicht and shows the caller's construction. In pick mode a choice in the combos fills grid,
 * memo and picture, and HandBack passes the selected entry to the editor. In edit mode grid, memo
 * and picture hold the user's own data, which the save handler checks and adds to the catalogue.
 * PicturePath follows the picture through both modes and supplies the file name that is saved.
 */
#include "SrcFX/Catalogues/I_Form_DBLight.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "catalogues/DB_Leicht.h"
#include "platform/ComponentNamed.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

#include <filesystem>

using namespace catalogues;

namespace {

// Every code other than 1 to 9 falls through to the external element.
const char *PositionKey(int position)
{
    if (position == 1)
        return "Separating element";
    return position >= 2 && position <= 9 ? "Flanks" : "External_element";
}

// Used as a combo item, as the tail of PicturePath and as the stored picture name; ShowPicture
// recognises it by this exact text.
const std::string kNoImage = "<no_image>";

} // namespace

// The frame's constructor has run by the time the body starts, so its panel, combos and buttons
// can be used here. The controls must exist before ApplyLanguage and ResetSelection, which write
// to them.
Tform_DBLight::Tform_DBLight(TComponent *Owner, int position)
    : TCatalogueDialogFrame(Owner, CatalogueKind::Light, "DBLeicht"), Position(position)
{
    // The catalogue must be loaded before the dialog is created; most methods read p_DBLeicht
    // without a test.
    SONITUS_ASSERT(p_DBLeicht);
    SONITUS_ASSERT(Host && (Host->HostKind() == CatalogueHostKind::Raum || Host->HostKind() == CatalogueHostKind::AW));
    TPanel *p = panel_Catalogue;
    // The three value heads stand above the grid's columns; its own header row is folded away.
    const int left = 8 + LabelColumnWidth() + 4, column = 90;
    // With a label column of 100 the grid starts at 112, the heads stand at 112, 202 and 292, and
    // this label is 100 wide, ending 4 before the grid.
    lb_Rw = Create<TLabel>("lb_Rw", p, 8, 174, left - 12, 16);
    lb_DBLeicht = Create<TLabel>("lb_DBLeicht", p, left, 152, column, 16);
    Label1 = Create<TLabel>("Label1", p, left + column, 152, column, 16);
    Label1->Caption = "C [dB]";
    Label2 = Create<TLabel>("Label2", p, left + 2 * column, 152, column, 16);
    Label2->Caption = "Ctr [dB]";
    grid_DBLeicht = Create<TStringGrid>("grid_DBLeicht", p, left, 170, 10, 10);
    grid_DBLeicht->ColCount = 3;
    grid_DBLeicht->RowCount = 2;
    grid_DBLeicht->FixedCols = 0;
    grid_DBLeicht->ScrollBars = ssNone;
    grid_DBLeicht->Enabled = false;
    // Column plus grid line make up the 90 of one head, so the heads stay aligned with the cells.
    grid_DBLeicht->DefaultColWidth = column - grid_DBLeicht->GridLineWidth;
    grid_DBLeicht->DefaultRowHeight = 20;
    grid_DBLeicht->RowHeights[0] = 0;
    grid_DBLeicht->Width = 3 * column + 2 * grid_DBLeicht->frameWidth();
    grid_DBLeicht->Height = 20 + 2 * grid_DBLeicht->GridLineWidth + 2 * grid_DBLeicht->frameWidth();
    grid_DBLeicht->OnTopLeftChanged = [this](TObject *s) { grid_DBLeichtTopLeftChanged(s); };
    grid_DBLeicht->OnExit = [this](TObject *s) { grid_DBLeichtExit(s); };
    const int picture = kClientWidth - 8 - 145;
    // The memo ends 8 before the picture: it starts at 8 and is picture - 16 wide.
    memo_DBLeicht = Create<TMemo>("memo_DBLeicht", p, 8, 214, picture - 16, 150);
    memo_DBLeicht->ReadOnly = true;
    panel_Image = Create<TPanel>("panel_Image", p, picture, 214, 145, 124);
    panel_Image->Color = clWhite;
    image_DBLeicht = Create<TImage>("image_DBLeicht", panel_Image, 4, 4, 137, 116);
    image_DBLeicht->Stretch = true;
    lb_SelectImage = Create<TLabel>("lb_SelectImage", p, picture, 344, 145, 16);
    cb_SelectImage = Create<TComboBox>("cb_SelectImage", p, picture, 362, 145, 21);
    cb_SelectImage->Style = csDropDownList;
    lb_SelectImage->Visible = cb_SelectImage->Visible = false;
    cb_SelectImage->Enabled = false;
    cb_Construction->OnChange = [this](TObject *s) { cb_DBLeicht_ConstructionChange(s); };
    cb_SelectImage->OnChange = [this](TObject *s) { cb_SelectImageChange(s); };
    btn_UserDB_Save->OnClick = [this](TObject *s) { btn_UserDB_SaveClick(s); };
    btn_UserDB_Delete->OnClick = [this](TObject *s) { btn_UserDB_DeleteClick(s); };

    ShowSelectors(false);
    ShowNameEdits(false);
    // Stays off until EnableAccept is called after a choice.
    btn_Accept->Enabled = false;
    Caption = GetLngText("DB_Lightweight") + LabelColon() + GetLngText(PositionKey(Position));
    ShowFilePath();
    ApplyLanguage();
    LayOutCommandRow();
    ShowPathLabel();
    // A maker's catalogue is not for the user to change, so save, delete and user load are
    // switched off.
    const bool maker = IsMakerCatalogue(Kind, p_DBLeicht->Path);
    for (TButton *b : {btn_UserDB_Save, btn_UserDB_Delete, btn_UserDB_Load})
        b->Enabled = !maker;
    ResetSelection();
    FillPictureCombo();
    EnableMakerDBLoad();
    panel_Catalogue->Visible = false;
}

// The first value's head depends on the position; the heads for C and Ctr are the same for all
// positions and are set in the constructor.
void Tform_DBLight::ApplyLanguage()
{
    lb_DBLeicht->Caption = IsSeparatingPosition(Position) ? "Rw [dB]" : "Dn,f,w [dB]";
    struct Row {
        TControl *Control;
        const char *Key;
    };
    const Row rows[] = {
        {lb_DB_PathName, "PathFileName"},
        {lb_Category, "Category"},
        {lb_Construction, "Construction"},
        {lb_SelectImage, "Select image"},
        {lb_Rw, "DB_Rw"},
        {lb_CatInfo, "DB_InfoCategory"},
        {lb_ConstructInfo, "DB_InfoConstruct"},
        {btn_MakerDB_Load, "DB_Maker_load"},
        {btn_UserDB_Load, "DB_user_load"},
        {btn_UserDB_Save, "DB_user_save"},
        {btn_UserDB_Delete, "DB_user_delete"},
        {btn_UserDB_Edit, "DB_user_edit"},
    };
    for (const Row &r : rows)
        r.Control->Caption = GetLngText(r.Key);
}

void Tform_DBLight::grid_DBLeichtExit(TObject *) { ClearGridSelection(grid_DBLeicht); }

// Returned by reference: writing to the result changes the catalogue's own path.
std::string &Tform_DBLight::CataloguePath() { return p_DBLeicht->Path; }

bool Tform_DBLight::ReloadCatalogue() { return ReloadLightCatalogue(); }

void Tform_DBLight::FreeCatalogue() { FreeLightCatalogue(); }

// Returns before changing anything when the position has no target. Otherwise it replaces grid,
// picture and memo, and PicturePath, on which saving and the picture combo rely.
void Tform_DBLight::LoadFromCaller()
{
    TLightShown shown;
    if (!LoadLightFromCaller(*Host, Position, shown))
        return;
    for (int c = 0; c < 3; ++c)
        grid_DBLeicht->Cells[c][1] = shown.Values[c];
    PicturePath = shown.PicturePath;
    // The dialog's owner is the editor (its host): the construction's picture is its image's.
    image_DBLeicht->Picture->Assign(ComponentNamed<TImage>(*Owner(), LightTarget(Position)->Image)->Picture);
    memo_DBLeicht->Lines->Clear();
    for (const auto &line : shown.Description)
        memo_DBLeicht->Lines->Add(line);
}

// The caller's construction is loaded last. Afterwards the combos stand on their first items,
// while grid, memo and picture show what the editor holds, so the two need not agree.
void Tform_DBLight::ResetSelection()
{
    ed_CategoryName->Text = "";
    ed_ConstructionName->Text = "";
    FillCombos();
    LoadFromCaller();
}

// Takes only categories with an entry listed for this position, and passes the first one on so
// that both combos match.
void Tform_DBLight::FillCombos()
{
    cb_Category->Items->Clear();
    for (const auto &name : LightCategoryItems(p_DBLeicht->Categories, Place()))
        cb_Category->Items->Add(name);
    cb_Category->ItemIndex = cb_Category->Items->Count ? 0 : -1;
    FillConstructionCombo(cb_Category->Items->Count ? cb_Category->Items->Get(0) : std::string());
}

// An unknown category gives c = -1, which yields an empty combo with ItemIndex -1.
void Tform_DBLight::FillConstructionCombo(const std::string &category)
{
    cb_Construction->Items->Clear();
    const int c = FindLightCategory(p_DBLeicht->Categories, category);
    for (const auto &name : LightConstructionItems(p_DBLeicht->Categories, c, Place()))
        cb_Construction->Items->Add(name);
    cb_Construction->ItemIndex = cb_Construction->Items->Count ? 0 : -1;
}

// Finds the category by name, since unlisted categories are missing from the combo, and the
// construction by counting listed entries: if the first entry is unlisted, combo index 0 means
// entry 1. The pointer leads into p_DBLeicht and must not be kept across a reload or a change of
// the catalogue.
const DBL_CONSTRUCTION_T *Tform_DBLight::Selected() const
{
    if (!HasSelection())
        return nullptr;
    const auto &cats = p_DBLeicht->Categories;
    const int c = FindLightCategory(cats, cb_Category->Items->Get(cb_Category->ItemIndex));
    const int j = FindLightConstruction(cats, c, cb_Construction->ItemIndex, Place());
    return j < 0 ? nullptr : &cats[c][j];
}

void Tform_DBLight::CategoryChange()
{
    if (cb_Category->ItemIndex < 0)
        return;
    FillConstructionCombo(cb_Category->Items->Get(cb_Category->ItemIndex));
    // In edit mode only the name is taken over, so the values the user has typed survive a change
    // of category.
    if (InEditMode()) {
        ed_CategoryName->Text = cb_Category->Items->Get(cb_Category->ItemIndex);
        EnableAccept();
        return;
    }
    // In pick mode the category's first construction is selected and its handler called directly,
    // which brings grid, memo and picture up to date.
    cb_Construction->ItemIndex = 0;
    cb_DBLeicht_ConstructionChange(cb_Construction);
}

// In edit mode the chosen entry supplies only its name; grid, memo and picture keep the user's
// input. Without a selection nothing changes.
void Tform_DBLight::cb_DBLeicht_ConstructionChange(TObject *)
{
    const DBL_CONSTRUCTION_T *e = Selected();
    if (!e)
        return;
    if (!InEditMode()) {
        std::string values[3];
        LightValues(*e, Place(), values);
        for (int c = 0; c < 3; ++c)
            grid_DBLeicht->Cells[c][1] = values[c];
        memo_DBLeicht->Lines->Clear();
        for (const auto &line : e->Description)
            memo_DBLeicht->Lines->Add(line);
        PicturePath = GetLightCatalogueFolder() + e->Picture;
        ShowPicture(PicturePath);
    }
    ed_ConstructionName->Text = e->Name;
    EnableAccept();
}

// "<no_image>" is item 0 and the default, so the combo has a valid choice even when the folder
// holds no pictures.
void Tform_DBLight::FillPictureCombo()
{
    cb_SelectImage->Items->Clear();
    cb_SelectImage->Items->Add(kNoImage);
    for (const auto &file : ScanPictureFolder(GetLightCatalogueFolder()))
        cb_SelectImage->Items->Add(file);
    cb_SelectImage->ItemIndex = 0;
}

// The image is hidden first and shown again only after a successful load of a picture that has a
// size, so an old picture never stays beside a new path.
void Tform_DBLight::ShowPicture(const std::string &path)
{
    image_DBLeicht->Visible = false;
    image_DBLeicht->Picture->Clear();
    // "<no_image>" stands for no picture: nothing to load, nothing to report.
    if (std::filesystem::path(path).filename() == kNoImage)
        return;
    try {
        // A failed load is reported and the dialog goes on without a picture.
        image_DBLeicht->Picture->LoadFromFile(path);
    } catch (...) {
        AppMessageBox("\n\n" + GetLngText("Can not load") + "\n\n" + path, GetLngText("Load image"), MB_ICONERROR);
        return;
    }
    if (image_DBLeicht->Picture->Width() == 0 && image_DBLeicht->Picture->Height() == 0)
        return;
    image_DBLeicht->Width = 137;
    image_DBLeicht->Height = 116;
    image_DBLeicht->Visible = true;
}

void Tform_DBLight::cb_SelectImageChange(TObject *)
{
    // Picking "<no_image>" gives the folder followed by that text, which ShowPicture turns into an
    // empty image.
    PicturePath = GetLightCatalogueFolder() + cb_SelectImage->Items->Get(cb_SelectImage->ItemIndex);
    ShowPicture(PicturePath);
    EnableAccept();
}

// Undoes what AfterEnterEditMode switches on; a control added to one belongs in the other too.
void Tform_DBLight::EnterPickMode()
{
    memo_DBLeicht->Font->Color = TColor(5987163);
    memo_DBLeicht->ReadOnly = true;
    lb_SelectImage->Visible = cb_SelectImage->Visible = false;
    cb_SelectImage->Enabled = false;
}

void Tform_DBLight::AfterEnterEditMode()
{
    memo_DBLeicht->Font->Color = clBlack;
    memo_DBLeicht->ReadOnly = false;
    memo_DBLeicht->Color = clWhite;
    lb_SelectImage->Visible = cb_SelectImage->Visible = true;
    cb_SelectImage->Enabled = true;
    // ResetSelection must come before the name is taken from PicturePath, because it reloads that
    // path from the caller.
    ResetSelection();
    FillPictureCombo();
    const std::string name = std::filesystem::path(PicturePath).filename().string();
    // Must follow FillPictureCombo, which resets the index to 0. A picture that is not in the
    // folder leaves "<no_image>" selected.
    for (int i = 0; i < cb_SelectImage->Items->Count; ++i)
        if (cb_SelectImage->Items->Get(i) == name)
            cb_SelectImage->ItemIndex = i;
}

// Looks the entry up from the combos again and does not read the grid. ShowTakenConstruction is
// called only when an entry was handed over.
bool Tform_DBLight::HandBack()
{
    const DBL_CONSTRUCTION_T *e = Selected();
    if (!e)
        Box(GetLngText("DB_invalid_data") + "\r\n\r\n" + GetLngText("DB_data_not_accept"));
    else
        AcceptLightIntoCaller(*Host, Position, *e, GetLightCatalogueFolder());
    Host->RefreshForm();
    Host->SetModified();
    if (e)
        Host->ShowTakenConstruction();
    return true;
}

// The checks run in order and the first one that fails shows its box, with nothing saved. A zero
// first value is refused; LightEntryListed would keep such an entry out of the lists.
void Tform_DBLight::btn_UserDB_SaveClick(TObject *)
{
    const std::string construction = TrimmedName(ed_ConstructionName->Text);
    const std::string category = TrimmedName(ed_CategoryName->Text);
    long double first = 0;
    const bool number = TryTextToFloat(std::string(grid_DBLeicht->Cells[0][1]), first);
    if (!number)
        Box(GetLngText("Invalid input format"));
    else if (first == 0)
        Box(std::string(IsSeparatingPosition(Position) ? "Rw = 0 " : "Dn,f,w = 0 ") + GetLngText("not_allowed"));
    else if (category.empty())
        Box(GetLngText("CategoryName"));
    else if (construction.empty())
        Box(GetLngText("ConstructName"));
    else {
        DBL_NEW_CONSTRUCTION c;
        c.Category = category;
        c.Name = construction;
        // Only the file name is stored; the catalogue folder is put in front again when the entry
        // is shown or accepted.
        c.Picture = std::filesystem::path(PicturePath).filename().string();
        c.Position = Position;
        for (int i = 0; i < 3; ++i)
            c.Values[i] = grid_DBLeicht->Cells[i][1];
        c.Description = memo_DBLeicht->Lines->Lines();
        FinishUserSave(p_DBLeicht->AddConstruction(c));
    }
}

void Tform_DBLight::btn_UserDB_DeleteClick(TObject *)
{
    const DBL_CONSTRUCTION_T *e = Selected();
    if (!e) {
        Box(GetLngText("DB_invalid_data"));
        return;
    }
    // A copy, because e points into the very catalogue the deletion changes.
    const DBL_CONSTRUCTION_T entry = *e;
    // After a failed write the dialog stays open.
    if (ShowsWriteFailure(p_DBLeicht->DeleteConstruction(entry)))
        return;
    // Set before Close(), so it is already true while closing runs.
    Closing = true;
    Close();
}

// Frees the catalogue here, since a virtual call from the base destructor could no longer reach
// this class. FreeDone keeps it from being freed twice.
Tform_DBLight::~Tform_DBLight()
{
    if (!FreeDone) {
        FreeDone = true;
        FreeCatalogue();
    }
}

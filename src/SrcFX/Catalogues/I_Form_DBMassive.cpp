/*
 * Shows massive constructions from a catalogue and hands the chosen one back to the editor that
 * opened the dialog. The four grids are the working store: ShowGrids and ReadGrids move a
 * TMassiveGrids between them and the exchange functions, so loading, picking, saving and handing
 * back all pass through the cells. One constructor serves the room and external-wall editors, the
 * other a single table row, and RowCaller() tells the two apart afterwards. The catalogue object
 * p_DBMassiv has to exist before the dialog is built and is released with it.
 */
#include "SrcFX/Catalogues/I_Form_DBMassive.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

using namespace catalogues;

// Global state that outlives the dialog: ShowPathLabel refreshes it from the current path and
// nothing here resets it on close. HandBack passes it on with the construction taken.
unsigned char MakerCatalogueShown = 0;

namespace {

// Rows low enough that the lining grid shows its two linings in the height the exchange
// gives it (60 pixels; 43 for one).
constexpr int kRowHeight = 17;

// A grid that shows its first `shown` columns with these widths and all its rows; the
// code columns behind them stay out of sight.
TStringGrid *MakeGrid(TForm *form, TControl *parent, const char *name, int l, int t, std::initializer_list<int> widths,
                      int shown, int cols, int rows)
{
    // The size given here is a placeholder; the real width and height follow below, once the
    // columns and rows are known.
    TStringGrid *g = form->Create<TStringGrid>(name, parent, l, t, 10, 10);
    g->ColCount = cols;
    g->RowCount = rows;
    g->FixedCols = 0;
    g->FixedRows = 1;
    g->DefaultRowHeight = kRowHeight;
    g->ScrollBars = ssNone;
    // Each grid starts disabled. Only grid_CCtr is opened for typing later, by MakeCCtrEditable.
    g->Enabled = false;
    int c = 0, width = 0;
    // Widths may be given for fewer columns than the grid has; the others keep their default
    // width. Only the first `shown` columns add to the grid's width. For 300, 60, 80, 60 and four
    // of 40 with shown = 4 the sum is 500 plus four grid lines, so the last four columns lie
    // beyond the right edge.
    for (int w : widths) {
        g->ColWidths[c] = w;
        width += c < shown ? w + g->GridLineWidth : 0;
        ++c;
    }
    g->Width = width + 2 * g->frameWidth();
    g->Height = rows * (kRowHeight + g->GridLineWidth) + 2 * g->frameWidth();
    return g;
}

} // namespace

Tform_DBMassive::Tform_DBMassive(TComponent *Owner, int position)
    : TCatalogueDialogFrame(Owner, CatalogueKind::Massive, "DBMassive")
{
    // CataloguePath and the combo filling use p_DBMassiv without a check of their own, so the
    // catalogue must be loaded before the dialog is created.
    SONITUS_ASSERT(p_DBMassiv);
    SONITUS_ASSERT(Host && (Host->HostKind() == CatalogueHostKind::Raum || Host->HostKind() == CatalogueHostKind::AW));
    // The grids come first, because the language texts, ResetSelection and the selection handlers
    // all write to their cells.
    CreateGrids();
    ShowSelectors(false);
    ShowNameEdits(false);
    btn_Accept->Enabled = false;
    Position = position;
    Caption = GetLngText("DB_Massiv");
    ShowFilePath();
    ApplyLanguage();
    ShowPathLabel();
    // The maker's catalogue is not the user's to change, so saving and deleting are off while it
    // is the current one.
    const bool maker = IsMakerCatalogue(Kind, p_DBMassiv->Path);
    for (TButton *b : {btn_UserDB_Save, btn_UserDB_Delete, btn_UserDB_Load})
        b->Enabled = !maker;
    // Fills the lists and then loads the editor's own construction into the grids, so the dialog
    // starts from what the caller has now.
    ResetSelection();
    EnableMakerDBLoad();
    LayOutCommandRow();
    panel_Catalogue->Visible = false;
}

Tform_DBMassive::Tform_DBMassive(TComponent *Owner, int row, const std::string &table)
    : TCatalogueDialogFrame(Owner, CatalogueKind::Massive, "DBMassive")
{
    SONITUS_ASSERT(p_DBMassiv);
    SONITUS_ASSERT(Host && (Host->HostKind() == CatalogueHostKind::HTW || Host->HostKind() == CatalogueHostKind::LW));
    CreateGrids();
    ShowSelectors(false);
    ShowNameEdits(false);
    btn_Accept->Enabled = false;
    btn_UserDB_Edit->Visible = false;
    Caption = GetLngText("DB_Massiv");
    ApplyLanguage();
    for (TControl *c : {static_cast<TControl *>(btn_UserDB_Delete), static_cast<TControl *>(btn_UserDB_Save),
                        static_cast<TControl *>(ed_CategoryName), static_cast<TControl *>(ed_ConstructionName)})
        c->Visible = false;
    ShowFilePath();
    ShowPathLabel();
    // Unlike the other constructor, nothing is loaded from the caller here: the lists are filled
    // and CategoryChange then shows a catalogue entry in the grids.
    SetGridHeaders();
    FillCombos();
    btn_MakerDB_Load->Visible = true;
    btn_UserDB_Load->Visible = true;
    LayOutCommandRow();
    lb_CatInfo->Visible = false;
    lb_ConstructInfo->Visible = false;
    CategoryChange();
    btn_Accept->Caption = GetLngText("btn_Accept");
    btn_Accept->Hint = "Hint_Btn_Accept_DB";
    EnableMakerDBLoad();
    // RowCaller() answers from RowTable, so it is false for everything called above this line and
    // true afterwards if the table name is not empty. Code that depends on the kind of caller must
    // not run earlier in this constructor.
    RowTable = table;
    TableRow = row;
    panel_Catalogue->Visible = false;
}

void Tform_DBMassive::CreateGrids()
{
    // The other grids take their positions from this one's finished size, so it has to be made
    // first.
    grid_DBMassive =
        MakeGrid(this, panel_Catalogue, "grid_DBMassive", 8, 168, {300, 60, 80, 60, 40, 40, 40, 40}, 4, 8, 5);
    // Takes off both frames and one grid line, which MakeGrid adds again for a single column. The
    // lining grid therefore ends up exactly as wide as the layer grid.
    const int layers = grid_DBMassive->Width - 2 * grid_DBMassive->frameWidth() - grid_DBMassive->GridLineWidth;
    grid_DBMassive_VSS = MakeGrid(this, panel_Catalogue, "grid_DBMassive_VSS", 8,
                                  grid_DBMassive->Top + grid_DBMassive->Height + 8, {layers}, 1, 10, 3);
    // Replaces the height MakeGrid worked out from three rows. ResetSelection later sets the
    // height that the exchange returns.
    grid_DBMassive_VSS->Height = 56;
    const int right = grid_DBMassive->Left + grid_DBMassive->Width + 12;
    lb_Rw = Create<TLabel>("lb_Rw", panel_Catalogue, right, 150, kClientWidth - 8 - right, 16);
    grid_Rw = MakeGrid(this, panel_Catalogue, "grid_Rw", right, 168, {80}, 1, 1, 2);
    grid_CCtr =
        MakeGrid(this, panel_Catalogue, "grid_CCtr", right, grid_Rw->Top + grid_Rw->Height + 8, {75, 75}, 2, 2, 2);
    // The option set is read, extended and assigned back as a whole, so the options already set
    // are kept. Typing still needs the grid to be enabled.
    TGridOptions options = grid_CCtr->Options;
    options << goEditing;
    grid_CCtr->Options = options;
    grid_CCtr->OnKeyPress = [this](TObject *s, TKeyChar &k) { grid_CCtrKeyPress(s, k); };
    grid_CCtr->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
        grid_CCtrSetEditText(s, c, r, v);
    };
    for (TStringGrid *g : {grid_DBMassive, grid_DBMassive_VSS, grid_Rw, grid_CCtr})
        g->OnTopLeftChanged = [this](TObject *s) { grid_DBMassiveTopLeftChanged(s); };
    cb_Construction->OnChange = [this](TObject *s) { cb_DBMassive_ConstructionChange(s); };
    btn_UserDB_Save->OnClick = [this](TObject *s) { btn_UserDB_SaveClick(s); };
    btn_UserDB_Delete->OnClick = [this](TObject *s) { btn_UserDB_DeleteClick(s); };
}

void Tform_DBMassive::SetGridHeaders()
{
    // Cells are addressed column first. Only the four visible columns have a heading; the loop
    // still writes all eight, which clears the hidden ones.
    const std::string heads[8] = {" " + GetLngText("Name"), "  d [m]", "    " + GetLngText("UNIT_[kgm3]"),
                                  "   " + GetLngText("Abb_RDK")};
    for (int c = 0; c < 8; ++c)
        grid_DBMassive->Cells[c][0] = heads[c];
    const std::string vss[7] = {" " + GetLngText("AdditionalLayers"), "DRw [dB]", " s", " m'", " Index", " DLw", " CI"};
    for (int c = 0; c < 7; ++c)
        grid_DBMassive_VSS->Cells[c][0] = vss[c];
    grid_Rw->Cells[0][0] = "Rw [dB]";
    grid_CCtr->Cells[0][0] = " C [dB]";
    grid_CCtr->Cells[1][0] = " Ctr [dB]";
}

void Tform_DBMassive::ApplyLanguage()
{
    SetGridHeaders();
    grid_DBMassive->Cells[3][0] = "    " + GetLngText("Abb_RDK");
    struct Row {
        TControl *Control;
        const char *Key;
    };
    const Row rows[] = {
        {lb_DB_PathName, "PathFileName"},       {lb_Category, "Category"},
        {lb_Construction, "Construction"},      {lb_CatInfo, "DB_InfoCategory"},
        {lb_ConstructInfo, "DB_InfoConstruct"}, {lb_Rw, "DB_Rw"},
        {btn_MakerDB_Load, "DB_Maker_load"},    {btn_UserDB_Load, "DB_user_load"},
        {btn_UserDB_Save, "DB_user_save"},      {btn_UserDB_Delete, "DB_user_delete"},
        {btn_UserDB_Edit, "DB_user_edit"},
    };
    for (const Row &r : rows)
        r.Control->Caption = GetLngText(r.Key);
}

std::string &Tform_DBMassive::CataloguePath() { return p_DBMassiv->Path; }

bool Tform_DBMassive::ReloadCatalogue() { return ReloadMassiveCatalogue(); }

void Tform_DBMassive::FreeCatalogue() { FreeMassiveCatalogue(); }

void Tform_DBMassive::AfterOpen()
{
    const bool editor = !RowCaller();
    btn_UserDB_Load->Enabled = editor;
    btn_UserDB_Save->Enabled = editor;
    btn_MakerDB_Load->Enabled = true;
}

void Tform_DBMassive::AfterSwitch() {}

// Ties the maker flag to the label: whoever changes the catalogue path must call this afterwards,
// or HandBack would pass on the flag of the previous catalogue.
void Tform_DBMassive::ShowPathLabel()
{
    TCatalogueDialogFrame::ShowPathLabel();
    MakerCatalogueShown = IsMakerCatalogue(Kind, p_DBMassiv->Path) ? 1 : 0;
}

// Row 0 holds the headings, so data row r goes to grid row r + 1; ReadGrids uses the same shift.
// The hidden code columns are copied too, since the exchange needs them back. VSSHeight is not
// applied here; ResetSelection does that itself.
void Tform_DBMassive::ShowGrids(const TMassiveGrids &g)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            grid_DBMassive->Cells[c][r + 1] = g.Layers[r][c];
    grid_Rw->Cells[0][1] = g.Rw;
    grid_CCtr->Cells[0][1] = g.C;
    grid_CCtr->Cells[1][1] = g.Ctr;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 10; ++c)
            grid_DBMassive_VSS->Cells[c][r + 1] = g.VSS[r][c];
}

TMassiveGrids Tform_DBMassive::ReadGrids() const
{
    TMassiveGrids g;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            g.Layers[r][c] = grid_DBMassive->Cells[c][r + 1];
    g.Rw = grid_Rw->Cells[0][1];
    g.C = grid_CCtr->Cells[0][1];
    g.Ctr = grid_CCtr->Cells[1][1];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 10; ++c)
            g.VSS[r][c] = grid_DBMassive_VSS->Cells[c][r + 1];
    g.VSSHeight = grid_DBMassive_VSS->Height;
    return g;
}

void Tform_DBMassive::ResetSelection()
{
    ed_CategoryName->Text = "";
    ed_ConstructionName->Text = "";
    FillCombos();
    // Starting from the present cells means that whatever the load leaves untouched is shown again
    // unchanged.
    TMassiveGrids g = ReadGrids();
    LoadMassiveFromCaller(*Host, g);
    ShowGrids(g);
    grid_DBMassive_VSS->Height = g.VSSHeight;
}

void Tform_DBMassive::MakeCCtrEditable()
{
    grid_CCtr->Enabled = true;
    grid_CCtr->Color = clWindow;
    grid_CCtr->Font->Color = clBlack;
}

void Tform_DBMassive::FillCombos()
{
    // Every construction gets the same mark 0, since nothing is greyed out in this dialog.
    FillCategoryCombos(p_DBMassiv->Categories, [](const auto &) { return 0; });
}

void Tform_DBMassive::ShowSelectedEntry()
{
    // Both list indexes go straight into the catalogue below, so a missing selection has to end
    // the method first.
    if (!HasSelection())
        return;
    TMassiveGrids g = ReadGrids();
    ShowMassiveEntry(p_DBMassiv->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex], g);
    ShowGrids(g);
}

void Tform_DBMassive::CategoryChange()
{
    const int c = cb_Category->ItemIndex;
    if (c >= 0 && c < static_cast<int>(p_DBMassiv->Categories.size())) {
        cb_Construction->Items->Clear();
        for (const auto &e : p_DBMassiv->Categories[c])
            cb_Construction->Items->Add(e.Name);
        cb_Construction->ItemIndex = 0;
        // In edit mode the grids hold the editor's construction that is about to be saved. Only
        // the category name is copied then; showing the entry would overwrite those values.
        if (InEditMode())
            ed_CategoryName->Text = std::string(cb_Category->Text);
        else
            ShowSelectedEntry();
    }
    EnableAccept();
}

void Tform_DBMassive::cb_DBMassive_ConstructionChange(TObject *)
{
    if (InEditMode())
        ed_ConstructionName->Text = std::string(cb_Construction->Text);
    else
        ShowSelectedEntry();
    EnableAccept();
}

bool Tform_DBMassive::HandBack()
{
    // Read from the cells and not from the catalogue entry, so C and Ctr values typed by the user
    // go along.
    const TMassiveGrids g = ReadGrids();
    if (RowCaller()) {
        // A row only receives a construction whose layers give an area mass.
        if (!HasSelection() || !AcceptMassiveIntoRow(*Host, RowTable, TableRow, cb_Construction->Text, g))
            Box(GetLngText("DB_invalid_data"));
        else
            Host->SetModified();
        return true;
    }
    // The editor is refreshed and marked as modified with or without a selection; only
    // ShowTakenConstruction depends on it. The result is true on both paths, also after the
    // message.
    const bool taken = HasSelection();
    if (!taken)
        Box(GetLngText("DB_invalid_data"));
    else
        AcceptMassiveIntoCaller(*Host, p_DBMassiv->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex], g,
                                MakerCatalogueShown == 1);
    Host->RefreshForm();
    Host->SetModified();
    if (taken)
        Host->ShowTakenConstruction();
    return true;
}

void Tform_DBMassive::btn_UserDB_SaveClick(TObject *)
{
    SONITUS_ASSERT(!RowCaller());
    const std::string construction = TrimmedName(ed_ConstructionName->Text);
    const std::string category = TrimmedName(ed_CategoryName->Text);
    const TMassiveGrids g = ReadGrids();
    long double rw = 0;
    TryTextToFloat(g.Rw, rw);
    // Decides only which quantity the message names: position 12 gives "Rw = 0", position 3 gives
    // "Dn,f,w = 0".
    const bool separating = Position == 1 || (Position >= 10 && Position <= 14);
    // An empty text counts as valid, so C and Ctr may be left out. Otherwise the number must lie
    // within -999.9 to 999.9, limits included: "-5" passes, "1000" does not.
    auto valid = [](const std::string &t) {
        long double v = 0;
        return t.empty() || (TryTextToFloat(t, v) && v >= -999.9L && v <= 999.9L);
    };
    // The checks form one chain, so the user sees one message at a time and AddElement is reached
    // only when all of them pass.
    if (rw == 0)
        Box(std::string(separating ? "Rw = 0 " : "Dn,f,w = 0 ") + GetLngText("not_allowed"));
    else if (category.empty())
        Box(GetLngText("CategoryName"));
    else if (construction.empty())
        Box(GetLngText("ConstructName"));
    else if (!valid(g.C))
        Box(GetLngText("C_value_invalid"));
    else if (!valid(g.Ctr))
        Box(GetLngText("Ctr_value_invalid"));
    else {
        // Narrower than the range above because the host counts too: position 12 gives true for
        // the external-wall editor and false for the room editor.
        const bool system = Host->HostKind() == CatalogueHostKind::AW && Position >= 10 && Position <= 14;
        FinishUserSave(p_DBMassiv->AddElement(MassiveEntryFromGrids(category, construction, g, system)));
    }
}

void Tform_DBMassive::btn_UserDB_DeleteClick(TObject *)
{
    if (!HasSelection()) {
        Box(GetLngText("DB_invalid_data"));
        return;
    }
    // A copy, because DeleteElement changes the very catalogue the entry is stored in. If the
    // write fails, the dialog stays open.
    const DB_MASSIVE_ELEMENT_T entry = p_DBMassiv->Categories[cb_Category->ItemIndex][cb_Construction->ItemIndex];
    if (ShowsWriteFailure(p_DBMassiv->DeleteElement(entry)))
        return;
    Closing = true;
    Close();
}

void Tform_DBMassive::grid_CCtrKeyPress(TObject *Sender, TKeyChar &Key)
{
    // Enter (13) passes unfiltered, so the grid can still act on it.
    if (Key == 13)
        return;
    Key = FilterNumberKeyAt(Sender, Key, NumberKeyClass::SignedDecimal);
}

void Tform_DBMassive::grid_CCtrSetEditText(TObject *, int ACol, int ARow, const std::string &Value)
{
    // An emptied cell is left alone. Other text is filtered as a whole and written back only if
    // the filter changed it, which also covers text that did not come in key by key.
    if (Value.empty())
        return;
    const std::string filtered = FilterCCtrCell(Value);
    if (filtered != Value)
        grid_CCtr->Cells[ACol][ARow] = filtered;
}

Tform_DBMassive::~Tform_DBMassive()
{
    // FreeDone keeps the catalogue from being released twice if an earlier way out has done it
    // already. The call stands in this destructor because the base class destructor could no
    // longer reach this class's override of FreeCatalogue.
    if (!FreeDone) {
        FreeDone = true;
        FreeCatalogue();
    }
}

/*
 * Builds the room-situation editor, fills it from a tree element and hands the edited values back.
 * Loading copies the element into WorkData, binds the controls to that copy, then shows geometry,
 * results and view from it. User input arrives through the lambdas set in ConnectHandlers, where
 * later assignments replace earlier ones, so their order matters. IsLoading is the shared gate
 * that keeps several of these handlers quiet while a load fills the controls. Accepting settles
 * the typed shifts, validates the form into WorkData and then applies it to the element. The
 * catalogue part notes which construction or lining grid asked before it opens a modal dialog.
 */
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/ConstructionPicture.h"
#include "SrcFX/Shared/SpareEditor.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "SrcFX/Catalogues/I_Form_DBVS.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "views/SurfaceColors.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The panels that take the main window's tab colour.
const char *const kTabColourPanels[] = {"panel_General_RaumSit",
                                        "panel_General_Raum1",
                                        "panel_General_Raum2",
                                        "panel_Geometry_SE",
                                        "panel_General_SE",
                                        "panel_Results_SE",
                                        "panel_General_F1",
                                        "panel_General_F2",
                                        "panel_General_F3",
                                        "panel_General_F4",
                                        "panel_F1R1",
                                        "panel_F1R2",
                                        "panel_F2R1",
                                        "panel_F2R2",
                                        "panel_F3R1",
                                        "panel_F3R2",
                                        "panel_F4R1",
                                        "panel_F4R2",
                                        "panel_Geometry_F1",
                                        "panel_Geometry_F2",
                                        "panel_Geometry_F3",
                                        "panel_Geometry_F4",
                                        "panel_Results_F1",
                                        "panel_Results_F2",
                                        "panel_Results_F3",
                                        "panel_Results_F4",
                                        "panel_ResultsHeaderDIN1",
                                        "panel_ResultsHeaderDIN2",
                                        "panel_ResultsHeaderDIN3",
                                        "panel_ResultsHeaderLSa",
                                        "panel_ResultsHeaderTS"};

std::string Fixed(long double v, int digits) { return FormatFixed(v, 7, digits); }

} // namespace

// 2.5 gives 3 and -2.5 gives -2, whereas std::round would take -2.5 to -3.
long double RoundHalfUp(long double x) { return std::floor(x + 0.5L); }

// The controls must exist before their rows are resolved, and the rows before ConnectHandlers
// walks through them. The memo handlers are attached after InitForm and OpenFor, so what those two
// do to the memos does not reach MemoLightweightChanged.
Tform_Raum::Tform_Raum(TComponent *AOwner, TProjectNode *Node) : TElementEditorFrame(AOwner)
{
    CreateControls();
    ResolveRowControls(RaumRows().Prototype());
    ConnectHandlers();
    Left = 200;
    InitForm();
    OpenFor(Node);
    // The separating element first, then each flank's room-1 and room-2 construction in turn. Each
    // of the nine indices occurs once.
    const int memoOrder[RaumConstructionCount] = {0, 1, 5, 2, 6, 3, 7, 4, 8};
    for (int i : memoOrder)
        Construction[static_cast<std::size_t>(i)].memo->OnChange = [this](TObject *s) { MemoLightweightChanged(s); };
    for (TConstructionBlock &k : Construction)
        k.memo->Color = clWhite;
    for (TConstructionBlock &k : Construction)
        k.memo->Font->Color = clBlack;
}

// Builds the editor without a node, so it can be made ahead of need. OpenFor supplies the node and
// the start page later.
Tform_Raum::Tform_Raum(TComponent *AOwner) : TElementEditorFrame(AOwner)
{
    CreateControls();
    ResolveRowControls(RaumRows().Prototype());
    ConnectHandlers();
    InitForm();
}

Tform_Raum::~Tform_Raum() = default;

void Tform_Raum::AfterClose() { TSpareEditor<Tform_Raum>::AfterClose(Owner); }

void Tform_Raum::OpenFor(TProjectNode *Node)
{
    CatalogueCaller_ = 0;
    TreeNode = Node;
    // NaviPageRS is a page request that is used up here. Setting it back to 106 makes the next
    // editor open on the general page unless another page is asked for. A code outside the range
    // leaves the page that InitForm chose.
    if (NaviPageRS >= 100 && NaviPageRS <= 106)
        ShowPage(NaviPageRS);
    NaviPageRS = 106;
}

// Puts the editor into its starting state, independent of any element. LoadFromData later
// overwrites much of it, such as the surface colours and the loaded texts.
void Tform_Raum::InitForm()
{
    OpenInMainWindow();
    ViewReady = false;
    LayerMenuTag.clear();
    LayerMenus->Grid = nullptr;
    LayerMenus->Row = 0;
    LayerMenus->Core.reset();
    Room1Highlighted = Room2Highlighted = false;
    GridEditing = false;
    LayerCopySource = LiningCopySource = LightweightCopySource = 0;
    SetCaptionsGeneral();
    SetCaptionsSepElement();
    for (int n = 1; n <= 4; ++n)
        SetCaptionsFlank(n);
    SetCaptionsResults();
    BackgroundMode = 1;
    Transparency = 0.7L;
    Brightness = 0.05L;
    Color = MainWindowFormColour();
    const TColor tab = MainWindowTabColour();
    for (const char *name : kTabColourPanels)
        ControlNamed<TPanel>(name)->Color = tab;
    for (const char *name : {"panel_Lnw_DIN12354", "panel_Lnw_DIN12354a", "panel_Lnw_DIN12354b", "panel_Lnw_DIN12354c"})
        ControlNamed<TPanel>(name)->ParentColor = true;
    FixedSurfaceColor = RGBColor(0, 61, 121);
    IsClosing = false;
    // Starting thicknesses for the drawing: 0.2 for the separating element and 0.1 for the eight
    // flank constructions.
    SetThickness(0, 0.2L);
    for (int i = 1; i < RaumConstructionCount; ++i)
        SetThickness(i, 0.1L);
    for (TRaumFlankDraw &d : FlankDraw)
        d.IdenticalToRoom1 = true;
    for (TControl *c : RowControls())
        if (auto *g = dynamic_cast<TStringGrid *>(c))
            ClearGridSelection(g);
    for (TConstructionBlock &k : Construction)
        k.comboType->ItemIndex = 0;
    ViewMirrors = {};
    // The colours given to the panels at creation are the starting surface colours. Both arrays
    // use the same slot order, so the index carries over directly.
    for (std::size_t i = 0; i < SurfaceColors.size(); ++i)
        SurfaceColors[i] = panel_SetCol[i]->Color;
    pgctrl_RaumSituation->ActivePage = ts_RS_General;
    for (TRaumFlank &f : Flank)
        f.pgctrl->ActivePage = f.tsConstruct;
    pgctrl_Results->ActivePage = ts_Summary;
    ts_HiddenTab->TabVisible = false;
    ts_CaptureBitmap->TabVisible = false;
    for (TConstructionBlock &k : Construction)
        k.memo->ReadOnly = false;
    AutoRotate = false;
    AutoRotateAngle = 39.0L;
    HammerPhase = {0, 0.04L, 0.08L, 0.12L, 0.16L};
    ApplyClassicFormStyle(this);
    // Comes last, when the colours, thicknesses and animation values above have their starting
    // values.
    CreateView();
}

// Codes 100 to 106 index the table after subtracting 100: 103 gives entry 3, the page of flank 3.
// Any other code leaves the active page unchanged.
void Tform_Raum::ShowPage(int pageCode)
{
    TTabSheet *pages[7] = {ts_SepElement, Flank[0].ts, Flank[1].ts,  Flank[2].ts,
                           Flank[3].ts,   ts_Results,  ts_RS_General};
    if (pageCode >= 100 && pageCode <= 106)
        pgctrl_RaumSituation->ActivePage = pages[pageCode - 100];
}

bool Tform_Raum::SeparatingElementPageActive() const { return pgctrl_RaumSituation->ActivePage.Get() == ts_SepElement; }

// --- binding and loading -------------------------------------------------------------

void Tform_Raum::BindDataControls(TData_Raum &data) { BindRows(data.DataItems.ForBinding()); }

// The buttons are set silently so that their click handler, which resets the shifts, does not run
// while a stored state is being shown.
void Tform_Raum::ShowSeparation(int roomSit)
{
    SetRadioCheckedSilently(rbtn_Separation_HOR, false);
    SetRadioCheckedSilently(rbtn_Separation_VERT, false);
    if (roomSit == 0 || roomSit == 1) {
        SetRadioCheckedSilently(roomSit == 0 ? rbtn_Separation_HOR : rbtn_Separation_VERT, true);
        for (TSpeedButton *b : {imgR1hor, imgR2hor})
            b->Visible = roomSit == 0;
        for (TSpeedButton *b : {imgR1vert, imgR2vert})
            b->Visible = roomSit == 1;
        return;
    }
    // An unknown code falls back to the horizontal button. ReadBeyondRows will then store 0 in its
    // place, so the editor is marked as changed.
    SetRadioCheckedSilently(rbtn_Separation_HOR, true);
    SetModified();
}

// All five buttons are cleared first, so exactly one is ticked afterwards, whatever the stored
// code.
void Tform_Raum::ShowCoupling(int flank, int value)
{
    auto &buttons = Flank[static_cast<std::size_t>(flank - 1)].rbCoupling;
    for (TRadioButton *b : buttons)
        SetRadioCheckedSilently(b, false);
    if (value >= 0 && value <= 4) {
        SetRadioCheckedSilently(buttons[static_cast<std::size_t>(value)], true);
        return;
    }
    // A code outside 0 to 4 is shown as 0. That differs from what is stored, hence the change
    // mark.
    SetRadioCheckedSilently(buttons[0], true);
    SetModified();
}

// Expects the bound rows to have been read already, because it corrects the z shift they
// delivered.
void Tform_Raum::ReadBeyondRows(TData_Raum &data)
{
    long double z = 0;
    // The edit shows the z shift with the opposite sign, so a shown 0.5 is stored as -0.500. Text
    // that does not evaluate to a number stays as typed.
    if (TryEvaluateExpression(Trim(data.Text(RaumRowShiftZ)), z))
        data.Text(RaumRowShiftZ) = FormatFixed(-z, 7, 3);
    // With neither button ticked the line below would quietly store 1, so the assertion demands a
    // choice first.
    const bool oneSeparationChecked = rbtn_Separation_HOR->Checked || rbtn_Separation_VERT->Checked;
    SONITUS_ASSERT(oneSeparationChecked);
    data.Int(RaumRowRoomSit) = rbtn_Separation_HOR->Checked ? 0 : 1;
    for (int n = 1; n <= 4; ++n) {
        const auto &buttons = Flank[static_cast<std::size_t>(n - 1)].rbCoupling;
        int value = -1;
        // Stops at the first ticked button, and its position is the coupling code. If none is
        // ticked, value stays -1 and the assertion below fails.
        for (int b = 0; b < 5 && value < 0; ++b)
            if (buttons[static_cast<std::size_t>(b)]->Checked)
                value = b;
        const bool oneCouplingChecked = value >= 0;
        SONITUS_ASSERT(oneCouplingChecked);
        data.Int(RaumFlankRow(n, RaumFlankRowCPL)) = value;
    }
}

// The order matters: the rows are shown first, then the numeric data is derived, and then come the
// controls that depend on it. Geometry, results and view follow when the texts are in place.
void Tform_Raum::LoadFromData(TData_Raum &source)
{
    TLoadRecording recording(*this);
    IsLoading = true;
    // The controls are bound to this copy, so edits do not touch the source element.
    WorkData = source;
    BindDataControls(WorkData);
    ShowRows(WorkData.DataItems, WorkData.Int(RaumRowSelect));
    long double shiftZ = 0;
    // Turns the sign round for display, the counterpart of ReadBeyondRows: a stored -0.5 appears
    // as 0.500.
    if (TryEvaluateTyped(WorkData.Text(RaumRowShiftZ), shiftZ))
        edit_Shift[2]->Text = Fixed(-shiftZ, 3);
    // Must precede UpdateShiftControls and the geometry, which take the rooms and the separation
    // from the numeric data.
    WorkData.UpdateNumData();
    ShowSeparation(WorkData.Int(RaumRowRoomSit));
    for (int n = 1; n <= 4; ++n)
        ShowCoupling(n, WorkData.Int(RaumFlankRow(n, RaumFlankRowCPL)));
    // The colour items in item order and the slots of their surfaces.
    const int slotOfColour[19] = {0, 9, 10, 1, 2, 11, 15, 3, 4, 12, 16, 5, 6, 13, 17, 7, 8, 14, 18};
    for (std::size_t i = 0; i < ed_Col.size(); ++i) {
        // A negative parse result becomes 0, which is black.
        const TColor c = std::max(0, ParseColorText(ed_Col[i]->Text.Get()));
        const auto slot = static_cast<std::size_t>(slotOfColour[i]);
        SurfaceColors[slot] = c;
        panel_SetCol[slot]->Color = c;
    }
    CouplingStripColor = 513779;
    TappingMachineColor = 1118481;
    UpdateShiftControls();
    RefreshForm();
    Caption = WorkData.Text(RaumRowName);
    for (TConstructionBlock &k : Construction)
        LoadConstructionImage(k.edImg->Text, k.img);
    for (TConstructionBlock &k : Construction)
        FillMemoFromText(k.edMemo->Text, k.memo);
    // The result is kept because a remark that had to be wrapped anew differs from the stored one
    // and counts as a pending change below.
    const bool rewrapped = LoadRemark(memo_Anm, WorkData.Text(4));
    LoadPlanImage(edit_PlanPath->Text);
    RefreshForm();
    UpdateEvaluation();
    IsLoading = false; // the evaluation's own filling ends here
    UpdateGeometry();
    CalculateAndShow();
    NameTab(ts_SepElement, "", Construction[0].editName->Text);
    // The bar works in tenths and the fraction is cut off toward zero, so a stored -3.57 puts it
    // at -35. Text that is no number gives 0. It is set silently so that its handler does not
    // answer.
    SetScrollPosSilently(sb_TransZ_RoomSit,
                         static_cast<int>(std::trunc(10 * TextToFloatDef(Trim(edit_TransZ->Text.Get()), 0))));
    sb_alpha->Position = TextToIntDef(Trim(edit_Transparency->Text.Get()), 0);
    sb_Delta->Position = TextToIntDef(Trim(edit_Brightness->Text.Get()), 0);
    ShowLoadedView();
    // Changes that loading itself made (normalised codes, a re-wrapped remark, junctions
    // the geometry takes back) stay pending, so that they are not lost without a question.
    ShowPendingState(rewrapped || ModifiedByLoad());
    IsLoading = false;
    // The options box ends up ticked as soon as the separating element or any flank in either room
    // is hidden.
    bool allShown = chk_TrennBT->Checked;
    for (int n = 0; n < 4; ++n)
        allShown =
            allShown && chk_R1F[static_cast<std::size_t>(n)]->Checked && chk_R2f[static_cast<std::size_t>(n)]->Checked;
    chk_GraphOptions->Checked = !allShown;
    FitWidthToTabs();
    // What the load changed in the working copy counts as edited, the rest as the element had it.
    WorkData.LoadedFrom(source);
}

// Besides fitting the width, each call runs the masonry check. Editing the name of the separating
// element or of a room-1 flank therefore triggers that check as well.
void Tform_Raum::FitWidthToTabs()
{
    TElementEditorFrame::FitWidthToTabs(pgctrl_RaumSituation);
    // After the load, so that what the check switches shows as a change of the user's.
    CheckAllMasonryCombinations();
}

void Tform_Raum::LoadConstructionImage(const std::string &path, TImage *image) { ::LoadConstructionImage(path, image); }

// Lets a caller that knows the picture by its control name use the same loading as the editor
// itself.
void Tform_Raum::LoadConstructionImage(const std::string &path, const std::string &image)
{
    LoadConstructionImage(path, ControlNamed<TImage>(image));
}

// --- change handlers -----------------------------------------------------------------

void Tform_Raum::EditChanged(TObject *)
{
    if (!IsLoading)
        SetModified();
}

void Tform_Raum::CheckClicked(TObject *)
{
    RefreshForm();
    SetModified();
}

void Tform_Raum::UserGeometryClick(TObject *Sender)
{
    // The box shows its value's edit, and the geometry takes the typed value or the derived one.
    UserSettingClick(Sender);
    UpdateGeometry();
}

// General handlers go onto all bound inputs first, then the special ones overwrite them. Moving a
// special assignment above the loop would lose it.
void Tform_Raum::ConnectHandlers()
{
    btnUebernehmen->OnClick = [this](TObject *s) { btnUebernehmenClick(s); };
    ConnectFrameEvents(&TElementEditorFrame::berechnet);
    auto edited = [this](TObject *s) { EditChanged(s); };
    auto clicked = [this](TObject *s) { CheckClicked(s); };
    // Every bound input marks a change; the handlers of the special ones follow.
    for (TControl *c : RowControls()) {
        if (auto *e = dynamic_cast<TEdit *>(c))
            e->OnChange = edited;
        else if (auto *b = dynamic_cast<TCheckBox *>(c))
            b->OnClick = clicked;
        else if (auto *g = dynamic_cast<TRadioGroup *>(c))
            g->OnClick = clicked;
        else if (auto *cb = dynamic_cast<TComboBox *>(c))
            cb->OnChange = clicked;
        else if (auto *grid = dynamic_cast<TStringGrid *>(c))
            grid->OnSetEditText = [this](TObject *s, int, int, const std::string &) { EditChanged(s); };
    }
    ConnectPlanHandlers();
    for (TEdit *e : edit_Shift) {
        e->OnChange = [this](TObject *s) { edit_ShiftChange(s); };
        e->OnExit = [this](TObject *s) { edit_ShiftExit(s); };
    }
    ConnectCouplingHandlers();
    for (TRadioButton *b : {rbtn_Separation_HOR, rbtn_Separation_VERT})
        b->OnClick = [this](TObject *) {
            // LoadFromData sets the separation itself, and the steps below would discard the
            // loaded shifts.
            if (IsLoading)
                return;
            // The choice goes straight into the working copy and its numeric data, because
            // GetRoomSit in the next step reads the numeric data and not the buttons.
            WorkData.Int(RaumRowRoomSit) = rbtn_Separation_HOR->Checked ? 0 : 1;
            WorkData.UpdateNumData();
            ShowSeparation(GetRoomSit());
            UpdateShiftControls();
            RefreshForm();
            // The old shifts were chosen for the other arrangement of the rooms, so all three axes
            // are reset together with the z bar of the view.
            ResetShift(true, true, true);
            SetScrollPosSilently(sb_TransZ_RoomSit, 0);
            Room1Highlighted = Room2Highlighted = false;
            UpdateGeometry();
            SetModified();
        };
    for (std::size_t a = 0; a < 3; ++a) {
        sb_Versatz[a]->OnChange = [this, a](TObject *) {
            // A loaded shift beyond the rooms stays in the data while its bar shows the bound.
            if (IsLoading || (a < 2 && !sb_Versatz[a]->Enabled))
                return;
            // The bar has 200 steps per unit, so position 150 means a shift of 0.75. For z that is
            // shown as -0.750, while SetShift receives the unturned sign.
            const long double shift = sb_Versatz[a]->Position / 200.0L;
            SetShift(a, shift);
            // Written silently, because the edit's own change handler would otherwise take the
            // text as typed input and process the shift again.
            SetTextSilently(edit_Shift[a], Fixed(a == 2 ? -shift : shift, 3));
            RefreshForm();
            UpdateGeometry();
            SetModified();
            ShowViewLayout();
        };
        btn_ResetVersatz[a]->OnClick = [this, a](TObject *) {
            // Each button resets its own axis: the three comparisons are true for a = 0, 1 and 2
            // respectively.
            ResetShift(a == 0, a == 1, a == 2);
            SetModified();
            RefreshForm();
            UpdateGeometry();
        };
    }
    for (std::size_t r = 0; r < 2; ++r) {
        grid_Room[r]->OnSetEditText = [this, r](TObject *, int col, int, const std::string &text) {
            RoomCellEdited(r, col, text);
        };
        grid_Room[r]->OnGetEditMask = [this](TObject *s, int c, int row, std::string &v) {
            SGridGetEditMask(s, c, row, v);
        };
        chk_VolumeV[r]->OnClick = [this](TObject *s) { UserGeometryClick(s); };
        edit_VolumeV[r]->OnChange = [this](TObject *s) {
            // A load fills this edit too. The geometry is updated once by LoadFromData when its
            // values are complete.
            if (IsLoading)
                return;
            UpdateGeometry();
            EditChanged(s);
        };
    }
    chk_Area_SE->OnClick = [this](TObject *s) { UserGeometryClick(s); };
    edit_Area_SE->OnChange = [this](TObject *s) {
        if (IsLoading)
            return;
        UpdateGeometry();
        EditChanged(s);
    };
    ConnectKeyFilters();
    ConnectTabDrawing();
    for (TConstructionBlock &k : Construction)
        k.btnDB->OnClick = [this](TObject *s) { EvOpenDBForm(s); };
    ConnectEvaluationHandlers();
    // The flank handlers take the type boxes and user boxes over from the evaluation's.
    ConnectFlankHandlers();
    ConnectGridHandlers();
    WatchRowCells();
}

// --- accept and close ------------------------------------------------------------------

bool Tform_Raum::ApplyChanges() { return ApplyWorkingCopy(WorkData, TreeNode); }

// Runs with the element that has just taken the changes. Its calculated numbers are copied back
// into WorkData, so that the shown results and the working copy agree with the element. An element
// of another kind would make the reference cast throw std::bad_cast.
void Tform_Raum::ShowAccepted(TTreeElement &element)
{
    auto &accepted = dynamic_cast<TData_Raum &>(element);
    UpdateNodeCaptions(TreeNode);
    WorkData.NumData = accepted.NumData;
    ShowRaumFormResults(accepted.NumData);
    KeepShownResults(accepted.KindRows(), accepted.Values, WorkData.Values);
    Caption = GetWorkName();
}

void Tform_Raum::UpdateNodeCaptions(TProjectNode *node)
{
    // A missing node and an element of another kind both end up as null, and nothing is renamed.
    auto *element = node ? dynamic_cast<TData_Raum *>(node->Element()) : nullptr;
    if (!element)
        return;
    RenameNaviNodes(node, [element](int page) -> std::optional<std::string> {
        // Captions are supplied for the separating element and the four flanks. Every other page
        // gets no new caption.
        if (page < TData_Raum::NaviSeparating || page > TData_Raum::NaviFlank1 + 3)
            return std::nullopt;
        return element->NaviCaption(page);
    });
}

// The accept button. Values computed by the view are collected first, then the shifts are settled,
// then the form is validated. A failure in the last two steps returns before the element is
// touched, though the working copy may already hold the collected areas and lengths.
void Tform_Raum::btnUebernehmenClick(TObject *)
{
    Room1Highlighted = Room2Highlighted = false;
    StoreRaumFlankValues();
    // The areas and lengths the view writes reach the working copy unchecked.
    auto take = [this](const std::string &key, TEdit *edit) {
        // The key must name an existing item, since the result is used without a null check. The
        // comparison goes through const access, and the row is written only where the text
        // differs.
        const int row = FindDataItem(std::as_const(WorkData).DataItems, key)->Index();
        if (const std::string text = edit->Text.Get(); std::as_const(WorkData).Text(row) != text)
            WorkData.Text(row) = text;
    };
    take("SE_AREA", edit_Area_SE);
    for (int n = 1; n <= 4; ++n) {
        const TRaumFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        const std::string d = std::to_string(n);
        // Case tells the rooms apart: "F2_AREA" is flank 2 in room 1, "f2_AREA" the same flank in
        // room 2.
        take("F" + d + "_AREA", f.editAreaR1);
        take("f" + d + "_AREA", f.editAreaR2);
        take("F" + d + "_L", f.editL);
    }
    // A shift still being typed counts as left; one set to its limit is shown before it is taken.
    for (std::size_t a = 0; a < 3; ++a)
        if (!SettleTypedShift(a))
            return;
    if (!ValidateAndGetData())
        return;
    RefreshForm();
    UpdateEvaluation();
    // Without a node there is no element to take the values, but the form has been read and
    // evaluated all the same.
    if (!TreeNode)
        return;
    // The refresh and the evaluation write controls: the element takes the form as it now stands.
    ApplyChanges();
    UpdateControlStates();
    // The print button replaces its inactive twin here, past the checks that can end this method
    // early.
    btn_Print->Visible = true;
    btn_NoPrint->Visible = false;
}

// The four flank pages share one help topic, while the other three pages have their own.
std::string Tform_Raum::HelpKey() const
{
    return PageHelpKey(pgctrl_RaumSituation->ActivePage, {{ts_RS_General, "I_FormTab1"},
                                                          {ts_SepElement, "I_FormTab2"},
                                                          {Flank[0].ts, "I_FormTab3"},
                                                          {Flank[1].ts, "I_FormTab3"},
                                                          {Flank[2].ts, "I_FormTab3"},
                                                          {Flank[3].ts, "I_FormTab3"},
                                                          {ts_Results, "I_FormTab4"}});
}

// --- catalogue hand-off --------------------------------------------------------------

int Tform_Raum::GetDBCaller(TObject *Sender) const
{
    const int i = BlockOf(Construction, TBlockPart::Catalogue, Sender);
    SONITUS_ASSERT(i >= 0);
    return i + 1;
}

void Tform_Raum::EvOpenDBForm(TObject *Sender)
{
    const int caller = GetDBCaller(Sender);
    // Codes 2 to 5 are the room-1 flanks and 6 to 9 the room-2 flanks. Code 1, the separating
    // element, leaves the highlight as it is.
    if (caller >= 2 && caller <= 5) {
        Room1Highlighted = true;
        Room2Highlighted = false;
    } else if (caller >= 6) {
        Room1Highlighted = false;
        Room2Highlighted = true;
    }
    UpdateGeometry();
    // Must be set before the dialog is created, because it is passed to its constructor and is
    // also what CatalogueCaller reports to the dialog's side.
    CatalogueCaller_ = caller;
    const int type = Construction[static_cast<std::size_t>(caller - 1)].comboType->ItemIndex;
    if (type == 0)
        OpenMassiveCatalogue();
    else if (type == 1)
        OpenLightweightCatalogue();
}

void Tform_Raum::OpenMassiveCatalogue()
{
    // Declared before the dialog, so it is destroyed after it and the catalogue stays available
    // for the dialog's whole life.
    TCatalogueObject<catalogues::DB_Massiv> catalogue(catalogues::p_DBMassiv);
    std::unique_ptr<Tform_DBMassive> dialog(new Tform_DBMassive(this, CatalogueCaller_));
    dialog->ShowModal();
}

// Same lifetime rule as for the massive catalogue: the catalogue object has to outlive the dialog.
void Tform_Raum::OpenLightweightCatalogue()
{
    TCatalogueObject<catalogues::DB_Leicht> catalogue(catalogues::p_DBLeicht);
    std::unique_ptr<Tform_DBLight> dialog(new Tform_DBLight(this, CatalogueCaller_));
    dialog->ShowModal();
}

// Expects the lining catalogue object to exist already, as mi_Calc_VSClick arranges. It also
// expects SetLiningGrid to have filled the lining context.
void Tform_Raum::OpenLiningCatalogue()
{
    std::unique_ptr<Tform_DBVS> dialog(new Tform_DBVS(this));
    dialog->ShowModal();
}

// The working copy's calculation, shown; the element takes it with OK. A form that does
// not convert yet shows its values at OK, with the messages.
void Tform_Raum::ShowTakenConstruction()
{
    // A long name taken over shows its beginning.
    for (TConstructionBlock &k : Construction)
        k.editName->SelStart = 0;
    if (!ReadWorkingCopyQuietly(WorkData))
        return;
    CalculateWorkingCopy();
    ShowRaumFormResults(GetWorkNumData());
}

// Clears the old context before anything else, so a null grid leaves no values of the previous
// lining behind.
void Tform_Raum::SetLiningGrid(TStringGrid *grid)
{
    p_VSgrid = grid;
    Lining = TLiningContext{};
    if (!grid)
        return;
    const bool se1 = grid == Construction[0].gridVS, se2 = grid == grid_SE_VS2;
    // The second lining grid of the separating element is no block's gridVS, so the loop does not
    // find it and this starting value is the right carrier.
    const TConstructionBlock *carrier = &Construction[0];
    for (const TConstructionBlock &k : Construction)
        if (k.gridVS == grid)
            carrier = &k;
    Lining.Grid = grid->Name;
    // The value 1 marks the room-1 lining of the separating element. All other grids, its second
    // lining included, get -1.
    Lining.Position = se1 ? 1 : -1;
    if (se1 || se2)
        Lining.Caption = carrier->editName->Text + " / " + (se1 ? Construction[0].chkVS : chk_VS_SER2)->Caption;
    else
        Lining.Caption = GetLngText("AdditionalLayer") + LabelColon() + carrier->editName->Text;
    // Cells are addressed by column, then row, so these lines read columns 0, 2, 3 and 4 of row 1.
    // A type that is no number becomes 0.
    Lining.Name = grid->Cells[0][1];
    Lining.S = grid->Cells[2][1];
    Lining.M = grid->Cells[3][1];
    Lining.Type = TextToIntDef(Trim(grid->Cells[4][1].Get()), 0);
    Lining.M1 = carrier->editM->Text;
    Lining.Rw0 = carrier->editRw->Text;
}

void Tform_Raum::mi_Calc_VSClick(TObject *)
{
    // Only with a grid the menu was opened on (the keyboard could open it without one).
    if (!p_VSgrid)
        return;
    TCheckBox *rdd = ControlNamed<TCheckBox>("chk_RDd_SE");
    const bool seLining = p_VSgrid == Construction[0].gridVS || p_VSgrid == grid_SE_VS2;
    // The question concerns the two linings of the separating element, and only while chk_RDd_SE
    // is ticked. Yes clears the box and goes on. No ends the command for the room-1 lining, while
    // the other lining still opens the dialog with the box left ticked.
    if (seLining && rdd->Checked) {
        const int answer =
            AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_VSS"), "Information", MB_ICONINFORMATION | MB_YESNO);
        if (answer == IDYES)
            rdd->Checked = false;
        else if (p_VSgrid == Construction[0].gridVS)
            return;
    }
    // Lives until this method ends and so spans the modal dialog opened in the next line.
    TCatalogueObject<catalogues::DB_VS> catalogue(catalogues::p_DBVS);
    OpenLiningCatalogue();
}

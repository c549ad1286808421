/*
 * Runs the editor of one double party wall. Loading copies the element into WorkData and binds the
 * controls to the rows of that copy; accepting hands the copy and the tree node to
 * ApplyWorkingCopy. RefreshForm is the centre: it derives visibility, enabled state, captions and
 * copied cells from the current choices, and may reset a choice that is not allowed. Results come
 * from the numeric data of the tree's element and are shown after loading and after accepting.
 * Construction has a fixed order, because handlers and captions need the controls.
 */
#include "SrcFX/HTW/II_HTW_Form.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/HTW/II_HTW_Results.h"
#include "calc/CalcHTW.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <utility>

namespace {

// The heading is wider while the plan panel is open; btn_ShowMoreClick and btn_CloseMoreClick
// switch between the two widths.
constexpr int kHeadingWidthPlan = 354, kHeadingWidth = 326;

// Captions set once from the language table: control name and key.
struct TCaptionRow {
    const char *Control, *Key;
};
// Each name has to match an existing control or menu item. Some texts are only first values:
// SetCaptions replaces that of chk_VHM according to the calculation standard, and RefreshForm
// replaces the flank headings according to the ground.
const TCaptionRow kCaptions[] = {
    {"ts_General", "General"},
    {"panel_Caption1", "HTW_Situation"},
    {"panel_Caption2", "HTW_Building1"},
    {"panel_Caption3", "HTW_Building2"},
    {"panel_General_Remarks", "Description"},
    {"lb_Ground", "HTW_lbGround"},
    {"lb_Situation", "HTW_lbSituation"},
    {"lb_Vu", "HTW_lb_V"},
    {"lb_Vo", "HTW_lb_V"},
    {"lb_Unit_Vu", "UNIT_[m3]"},
    {"lb_Unit_Vo", "UNIT_[m3]"},
    {"lb_Su", "HTW_lb_S"},
    {"lb_So", "HTW_lb_S"},
    {"lb_Unit_Su", "UNIT_[m2]"},
    {"lb_Unit_So", "UNIT_[m2]"},
    {"lb_DPI_Warning", "DPI_Warning"},
    {"lb_grid1a", "HTWName"},
    {"lb_grid2a", "HTWName"},
    {"lb_grid1c", "UNIT_[kgm3]"},
    {"lb_grid2c", "UNIT_[kgm3]"},
    {"lb_grid_Flanks_H1a", "HTWFlankName"},
    {"lb_grid_Flanks_H2a", "HTWFlankName"},
    {"chk_Fuge50mm", "HTW_chkFuge50mm"},
    {"chk_IdenticalWall", "HTW_chkIdent"},
    {"chk_IdenticalFlank", "HTW_chkIdentFlanks"},
    {"ts_Results", "Results"},
    {"ts_Evaluation", "Res_Evaluation"},
    {"panel_Results1", "HTW_Results1"},
    {"panel_Results2", "HTW_Results2"},
    {"panel_Results3", "HTW_Results3"},
    {"chk_RemDRwTr", "HTW_chk_Remark"},
    {"chk_mTr1", "HTW_chk_mTr1"},
    {"chk_mTr2", "HTW_chk_mTr2"},
    {"chk_Rw1", "HTW_chk_Rw1"},
    {"chk_VHM", "HTW_VHM"},
    {"chk_dRwTr_u", "HTW_chk_dRwTr_EG"},
    {"chk_dRwTr_o", "HTW_chk_dRwTr_OG"},
    {"chk_mfm", "HTW_chk_mfm"},
    {"chk_K", "HTW_chk_K"},
    {"chk_Evaluation", "Res_Evaluation_LS"},
    {"chk_Evaluation_User", "Res_Evaluation_User"},
    {"lb_mTr", "HTW_lb_mTrges"},
    {"lb_RemRw", "HTW_Rem_Rw1"},
    {"lb_H1", "HTW_lb_Bld1"},
    {"lb_H2", "HTW_lb_Bld2"},
    {"mi_Title", "HTW_Flank_Title"},
    {"mi_LoadFromDB", "HTW_DB_Load"},
    {"mi_Calc_mFlank", "HTW_calcM"},
    {"mi_Delete", "HTW_DeleteLine"},
    {"mi_DeleteTab", "HTW_DeleteTable"},
    {"lb_Rw2EG", "HTW_lb_Rw1"},
    {"lb_Rw2OG", "HTW_lb_Rw1"},
    {"lb_DnTwEG", "HTW_lb_DnTw"},
    {"lb_DnTwOG", "HTW_lb_DnTw"},
    {"lb_VolKorr_u", "lb_VolKorr"},
    {"lb_VolKorr_o", "lb_VolKorr"},
    {"lb_Evaluation_Rw", "Res_Evaluation_HTW_Rw"},
    {"lb_Evaluation_DnTw", "Res_Evaluation_HTW_DnTw"},
    {"lb_Evaluation_DIN", "Res_Evaluation_DIN"},
    {"lb_Evaluation_Maker", "Abb_Rec_Sonitus"},
    {"lb_Evaluation_User", "Res_Evaluation_User"},
};
// The position of a key becomes the ItemIndex of the list, which RefreshForm and
// kSituationGraphics test, so the order must not change on its own.
const char *const kSituationKeys[] = {"HTW_comboSituation1", "HTW_comboSituation2", "HTW_comboSituation3",
                                      "HTW_comboSituation4"};
const char *const kGroundKeys[] = {"HTW_comboGround1", "HTW_comboGround2"};
const char *const kMemoResultKeys[] = {"HTW_Memo1", "HTW_Memo2", "HTW_Memo3", "HTW_Memo4", "HTW_Memo5"};

// A menu item is a component but not a TControl, so it is tried first; any other name has to
// belong to a TControl.
void SetControlCaption(TForm *form, const char *name, const std::string &text)
{
    TComponent *c = ComponentNamed(*form, name);
    if (auto *mi = dynamic_cast<TMenuItem *>(c))
        mi->Caption = text;
    else
        ComponentNamed<TControl>(*form, name)->Caption = text;
}

void FillItems(TStrings *items, std::initializer_list<std::string> texts)
{
    items->Clear();
    for (const std::string &t : texts)
        items->Add(t);
}

// The picture and remarks of each ground and situation.
struct TSituationGraphic {
    // Ground and Situation are the indexes of the two lists, and a null remark leaves its label
    // empty. The pair 1, 1 has no entry because RefreshForm refuses it. The remark keys of ground
    // 1 are numbered without that gap while the pictures are not: situation 2 shows img_3 with the
    // HTW_T2_2 texts.
    int Ground, Situation;
    const char *Picture;
    std::array<const char *, 5> Remarks;
};
const TSituationGraphic kSituationGraphics[] = {
    {0, 0, "img_1", {"HTW_T1_1a", "HTW_T1_1b", "HTW_T1_1bb", nullptr, nullptr}},
    {0, 1, "img_2", {"HTW_T1_2a", "HTW_T1_2b", "HTW_T1_2bb", nullptr, nullptr}},
    {0, 2, "img_3", {"HTW_T1_3a", "HTW_T1_3b", "HTW_T1_3bb", nullptr, nullptr}},
    {0, 3, "img_4", {"HTW_T1_4a", "HTW_T1_4aa", "HTW_T1_4b", "HTW_T1_4bb", "HTW_T1_4bbb"}},
    {1, 0, "img_1", {"HTW_T2_1a", "HTW_T2_1b", "HTW_T2_1bb", nullptr, nullptr}},
    {1, 2, "img_3", {"HTW_T2_2a", "HTW_T2_2b", "HTW_T2_2bb", nullptr, nullptr}},
    {1, 3, "img_4", {"HTW_T2_3a", "HTW_T2_3b", "HTW_T2_3bb", "HTW_T2_3bbb", nullptr}},
};

} // namespace

// TreeNode is set only after the delegated constructor has finished, so nothing that runs during
// construction can use the node.
Tform_HTW::Tform_HTW(TComponent *AOwner, TProjectNode *Node) : Tform_HTW(AOwner) { TreeNode = Node; }

Tform_HTW::Tform_HTW(TComponent *AOwner) : TElementEditorFrame(AOwner)
{
    // The order counts: the later steps look up controls that CreateControls makes, and
    // ConnectHandlers creates LayerMenus, whose captions SetCaptions sets from within InitForm.
    CreateControls();
    ResolveRowControls(HTWRows().Prototype());
    ConnectHandlers();
    // The callback asks WorkData for its rows at each call and hands them out read-only.
    WatchRowCells([this]() -> const TDataItems & { return std::as_const(WorkData).DataItems; });
    InitForm();
}

Tform_HTW::~Tform_HTW() = default;

TPlanBlock Tform_HTW::Plan() const { return {image_Plan, lb_PlanPath, lb_DPI_Warning, edit_PlanPath, btn_ClearPlan}; }

void Tform_HTW::InitForm()
{
    OpenInMainWindow();
    SkipCloseQuery = false;
    SetCaptions();
    pgctrl_Main->ActivePage = ts_General;
    for (TStringGrid *g : {grid_Wall1, grid_Wall2, grid_Flanks_H1, grid_Flanks_H2})
        ClearGridSelection(g);
    // The editor starts in the flank view, the same state that btn_CloseMoreClick restores.
    panel_Plan->Visible = false;
    panel_Flanks->Visible = true;
    Color = MainWindowFormColour();
    const TColor tab = MainWindowTabColour();
    for (TPanel *p : {panel_Caption1, panel_Caption2, panel_Caption3, panel_Results1, panel_Results2})
        p->Color = tab;
    ApplyClassicFormStyle(this);
}

void Tform_HTW::SetCaptions()
{
    for (const TCaptionRow &r : kCaptions)
        SetControlCaption(this, r.Control, GetLngText(r.Key));
    FillItems(combo_Situation->Items, {GetLngText(kSituationKeys[0]), GetLngText(kSituationKeys[1]),
                                       GetLngText(kSituationKeys[2]), GetLngText(kSituationKeys[3])});
    FillItems(combo_Ground->Items, {GetLngText(kGroundKeys[0]), GetLngText(kGroundKeys[1])});
    // The labels take the width of their texts, so that the lists show their long choices whole.
    auto *situation = ControlNamed<TLabel>("lb_Situation"), *ground = ControlNamed<TLabel>("lb_Ground");
    const TCanvas measure(nullptr, situation->Font);
    // Both labels get the width of the longer text plus 8, and the lists start 4 further right.
    // With texts of 90 and 120 the labels are 128 wide and the lists begin 132 from the labels'
    // left edge. The subtraction in the list width makes their right edge meet that of edit_Name.
    const int labels = std::max(measure.TextWidth(situation->Caption), measure.TextWidth(ground->Caption)) + 8;
    for (TLabel *l : {situation, ground})
        l->Width = labels;
    for (TComboBox *combo : {combo_Situation, combo_Ground})
        combo->SetBounds(situation->Left + labels + 4, combo->Top,
                         edit_Name->Left + edit_Name->Width - situation->Left - labels - 4, combo->Height);
    lb_PlanPath->Caption = GetLngText("HintLoadPlanImage");
    lb_PlanPath->Hint = "HintLoadPlanImage";
    LayerMenus->SetCaptions();
    SetControlCaption(this, "lb_grid1b", "d [m]");
    SetControlCaption(this, "lb_grid2b", "d [m]");
    for (TStringGrid *g : {grid_Wall1, grid_Wall2}) {
        g->Cells[0][0] = " " + GetLngText("HTWName");
        g->Cells[1][0] = "   d [m]";
        g->Cells[2][0] = "    " + GetLngText("UNIT_[kgm3]");
    }
    for (TStringGrid *g : {grid_Flanks_H1, grid_Flanks_H2}) {
        g->Cells[0][0] = " " + GetLngText("HTWFlankName");
        g->Cells[1][0] = " m' " + GetLngText("UNIT_[kgm2]");
    }
    SetControlCaption(this, "lb_grid_Flanks_H1b", "m' " + GetLngText("UNIT_[kgm2]"));
    SetControlCaption(this, "lb_grid_Flanks_H2b", "m' " + GetLngText("UNIT_[kgm2]"));
    std::string memo;
    for (const char *k : kMemoResultKeys)
        memo += GetLngTextLines(k);
    memo_AnmResults->Lines->Text = memo;
    if (LanguageIndex == 3)
        for (TLabel *l : {ControlNamed<TLabel>("lb_Rw2EG"), ControlNamed<TLabel>("lb_Rw2OG")})
            l->Font->Style = TFontStyles();
    SetControlCaption(this, "lb_Eval_DIN_a", GetLngText("Abb_Requirement") + " R'");
    SetControlCaption(this, "lb_Eval_Maker_a", GetLngText("Abb_Recommendation") + " R'");
    SetControlCaption(this, "lb_Eval_User_a", GetLngText("Abb_Recommendation") + " R'");
    SetControlCaption(this, "lb_Legend_RwDIN", GetLngText("Abb_Requirement") + " R'w         DIN 4109-1");
    SetControlCaption(this, "lb_Legend_RwMaker",
                      GetLngText("Abb_Recommendation") + " R'w      " + GetLngText("Res_Evaluation_Maker"));
    SetControlCaption(this, "lb_Legend_RwUser",
                      GetLngText("Abb_Recommendation") + " R'w      " + GetLngText("Res_Evaluation_User"));
    // The order gives the rating index used throughout RefreshForm: 0 for R'w alone, 1 with C, 2
    // with Ctr.
    FillItems(rg_calcRwCCtr->Items,
              {GetLngText("rb_calc_Rw"), GetLngText(CalcNorm == 2 ? "rb_calc_RwC_SIA" : "rb_calc_RwC"),
               GetLngText("rb_calc_RwCtr")});
    // The own margin: u-prog, under SIA 181 the Projektierungszuschlag Kp.
    SetControlCaption(this, "chk_VHM", GetLngText(KeyByCalcNorm(LngKey("HTW_VHM"), LngKey("HTW_Kp"))));
}

// Runs once, during construction. Inputs fall into two groups: plain edits only mark the form as
// modified, while choices that alter what else is shown or enabled call RefreshForm first and then
// mark it.
void Tform_HTW::ConnectHandlers()
{
    btnUebernehmen->OnClick = [this](TObject *s) { btnUebernehmenClick(s); };
    ConnectFrameEvents(&TElementEditorFrame::FormActivate);
    pgctrl_Main->OnChange = [this](TObject *s) { pgctrl_MainChange(s); };
    btn_ShowMore->OnClick = [this](TObject *s) { btn_ShowMoreClick(s); };
    btn_CloseMore->OnClick = [this](TObject *s) { btn_CloseMoreClick(s); };
    // The stand-in of a pending editor takes the click as the print button does.
    for (TButton *print : {btn_Print, btn_NoPrint})
        print->OnClick = [this](TObject *) {
            if (!MayPrintReport(ResultErrorsHTW == 1))
                return;
            btn_CloseMoreClick(nullptr);
            // The report is given the element in the tree, not the working copy, and null when the
            // editor has no node.
            RunElementReport(3, ReportQueueHTW, ReportQueueIndexHTW, TreeNode ? TreeNode->Element() : nullptr);
        };
    btn_ClearPlan->OnClick = [this](TObject *s) { btn_ClearPlanClick(s); };
    lb_PlanPath->OnClick = [this](TObject *s) { btn_LoadPlanClick(s); };
    btn_ClearRemarks->OnClick = [this](TObject *) {
        memo_Anm->Clear();
        SetModified();
    };
    memo_Anm->OnKeyPress = [this](TObject *, TKeyChar &k) { RemarkMemoKeyPress(memo_Anm, k, PastePending); };
    memo_Anm->OnChange = [this](TObject *) { RemarkMemoChange(memo_Anm, PastePending); };

    // MaxLength counts the sign and the decimal point as well, so -5.5 fills the four places of
    // edit_C. Spectrum terms, K and the surcharges may be negative and therefore use the signed
    // key class.
    struct TNumericEdit {
        TEdit *Edit;
        int MaxLength;
        NumberKeyClass Keys;
    };
    const TNumericEdit numeric[] = {
        {edit_Vu, 4, NumberKeyClass::UnsignedDecimal},    {edit_Su, 4, NumberKeyClass::UnsignedDecimal},
        {edit_Vo, 4, NumberKeyClass::UnsignedDecimal},    {edit_So, 4, NumberKeyClass::UnsignedDecimal},
        {edit_mTr1, 4, NumberKeyClass::UnsignedDecimal},  {edit_mTr2, 4, NumberKeyClass::UnsignedDecimal},
        {edit_mfm, 4, NumberKeyClass::UnsignedDecimal},   {edit_Rw1, 4, NumberKeyClass::UnsignedDecimal},
        {edit_VHM, 5, NumberKeyClass::UnsignedDecimal},   {edit_C, 4, NumberKeyClass::SignedDecimal},
        {edit_Ctr, 4, NumberKeyClass::SignedDecimal},     {edit_K, 4, NumberKeyClass::SignedDecimal},
        {edit_dRwTr_u, 4, NumberKeyClass::SignedDecimal}, {edit_dRwTr_o, 4, NumberKeyClass::SignedDecimal},
        {edit_Res_Rw_User_u, 2, NumberKeyClass::Integer}, {edit_Res_Rw_User_o, 2, NumberKeyClass::Integer},
    };
    for (const TNumericEdit &n : numeric) {
        n.Edit->MaxLength = n.MaxLength;
        n.Edit->OnKeyPress = NumberKeyFilter(n.Keys);
        n.Edit->OnChange = [this](TObject *) { SetModified(); };
        if (n.Edit != edit_Ctr)
            n.Edit->Alignment = taCenter;
    }
    for (TEdit *e : {edit_Name, edit_Evaluation_User})
        e->OnChange = [this](TObject *) { SetModified(); };

    // A change of these refreshes the form, which the others only mark.
    auto refreshing = [this](TObject *) {
        RefreshForm();
        SetModified();
    };
    for (TCheckBox *b : {chk_IdenticalWall, chk_IdenticalFlank, chk_Fuge50mm, chk_K, chk_mfm, chk_mTr1, chk_mTr2,
                         chk_Rw1, chk_VHM, chk_Evaluation_User, chk_Evaluation})
        b->OnClick = refreshing;
    // These three do not use the common refreshing handler, since ticking a surcharge also
    // switches the remarks on. Their handler calls RefreshForm itself where it is needed.
    for (TCheckBox *b : {chk_dRwTr_u, chk_dRwTr_o, chk_RemDRwTr})
        b->OnClick = [this](TObject *s) { chk_RemDRwTrClick(s); };
    // The label acts as part of the box: changing Checked fires the box's own OnClick, and so the
    // refresh follows as after a direct click.
    ControlNamed<TLabel>("lb_RemRw")->OnClick = [this](TObject *) { chk_Rw1->Checked = !chk_Rw1->Checked; };
    ControlNamed<TMenuItem>("mi_LoadFromDB")->OnClick = [this](TObject *s) { mi_LoadFromDBClick(s); };
    ControlNamed<TMenuItem>("mi_Calc_mFlank")->OnClick = [this](TObject *s) { mi_Calc_mFlankClick(s); };
    ControlNamed<TMenuItem>("mi_Delete")->OnClick = [this](TObject *s) { mi_DeleteClick(s); };
    ControlNamed<TMenuItem>("mi_DeleteTab")->OnClick = [this](TObject *s) { mi_DeleteTabClick(s); };
    edit_calc_mFlank->OnChange = [this](TObject *s) { Btn_calc_mFlankClick(s); };
    edit_calc_mFlank->OnKeyPress = NumberKeyFilter(NumberKeyClass::MathExpression);
    Btn_calc_mFlank->OnClick = [this](TObject *s) { Btn_calc_mFlankClick(s); };
    Btn_close_mFlank->OnClick = [this](TObject *s) { Btn_calc_mFlankClick(s); };
    rg_Rw_DnTw->OnClick = refreshing;
    rg_calcRwCCtr->OnClick = refreshing;
    combo_Situation->OnChange = refreshing;
    // The colour of an entry depends on the ground chosen at the moment of drawing. The background
    // is filled first, so that the text is not drawn over what stood there.
    combo_Situation->OnDrawItem = [this](TObject *, int i, TRect r, bool, TCanvas *c) {
        c->FillRect(r);
        c->Font->Color = HTWSituationItemColour(combo_Ground->ItemIndex, i);
        c->TextOut(r.Left, r.Top, combo_Situation->Items->Get(i));
    };
    combo_Ground->OnChange = refreshing;
    LayerMenus = std::make_unique<TLayerGridMenus>(*this, [this](TStringGrid *) {
        RefreshForm();
        SetModified();
    });
    // The last callback forgets the flank cell remembered for the popup menu, so that a later menu
    // command cannot write into a row the user has left.
    GridKeys = std::make_unique<TLayerGridKeys>([this] { SetModified(); }, nullptr,
                                                [this] {
                                                    PopupFlankGrid = nullptr;
                                                    PopupFlankRow = 0;
                                                });
    for (TStringGrid *g : {grid_Wall1, grid_Wall2}) {
        GridKeys->Connect(g, {2});
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState, int x, int y) {
            LayerMenus->MouseDown(dynamic_cast<TStringGrid *>(s), b == mbRight, x, y);
        };
    }
    for (TStringGrid *g : {grid_Flanks_H1, grid_Flanks_H2}) {
        GridKeys->Connect(g, {5, false});
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState, int x, int y) {
            grid_Flanks_H1MouseDown(s, b, x, y);
        };
    }
}

void Tform_HTW::BindDataControls(TData_HTW &data) { BindRows(data.DataItems.ForBinding()); }

// The order matters: WorkData has to hold the new values before the controls are bound to it and
// shown, and the results come last because the refresh may still change inputs. The recording
// object lives to the end of the function and so spans all of these steps.
void Tform_HTW::LoadFromData(TData_HTW &source)
{
    TLoadRecording recording(*this);
    // The controls work on this copy, so typing does not touch the source element.
    WorkData = source;
    BindDataControls(WorkData);
    ShowRows(WorkData.DataItems, WorkData.Int(HTWRow::SELECT));
    WorkData.UpdateNumData();
    Caption = WorkData.GetName();
    // Bringing the remark into the memo's line layout can change its text, which then counts as a
    // pending change although the user typed nothing.
    const bool rewrapped = LoadRemark(memo_Anm, WorkData.Text(2));
    LoadPlanPicture(Plan(), edit_PlanPath->Text);
    ShowPendingState(rewrapped);
    RefreshForm();
    // What the refresh itself changed (a default it wrote) counts as pending too.
    ShowPendingState(rewrapped || ModifiedByLoad());
    // The null Sender applies the stored state of the remarks box to the display without marking
    // an edit.
    chk_RemDRwTrClick(nullptr);
    ShowElementResults();
    // What the load changed in the working copy counts as edited, the rest as the element had it.
    WorkData.LoadedFrom(source);
}

// Takes the results from the element in the tree and not from WorkData, whose inputs may already
// differ from what was calculated. An editor without a node shows none.
void Tform_HTW::ShowElementResults()
{
    if (!TreeNode)
        return;
    auto *pData = dynamic_cast<TData_HTW *>(TreeNode->Element());
    SONITUS_ASSERT(pData);
    ShowHTWFormResults(pData->NumData);
}

// Called after loading and after accepting, with the numeric data of the element. Each result text
// comes with the name of its control, so a name without a control stops at the assert.
void Tform_HTW::ShowHTWFormResults(const TNumericData_HTW &d)
{
    for (const auto &[name, text] : HTWResultTexts(d, [](std::string_view k) { return GetLngText(k); })) {
        auto *c = ControlNamed(name);
        SONITUS_ASSERT(c);
        if (dynamic_cast<TEdit *>(c)) {
            SetTextSilently(c, text); // bound edits: showing is no change
            NoteShownResult(c);
        } else
            c->Caption = text;
    }
    // All six pictures are blanked before the early return below, so that no old verdict stays
    // behind when the evaluation is switched off.
    for (TImage *img : {img_DIN_u, img_DIN_o, img_Maker_u, img_Maker_o, img_User_u, img_User_o})
        ShowMainWindowPicture(img, "img_Leer");
    // Without the evaluation its texts and charts keep what they showed; the panel is hidden then.
    if (!chk_Evaluation->Checked)
        return;
    // Lets one loop serve both storeys; the controls ending in u belong to the lower storey, those
    // ending in o to the upper one.
    struct TStoreyControls {
        THTWStorey Storey;
        TLabel *Rw, *DnTw;
        TImage *Din, *Maker, *User;
        TChart *Chart;
    };
    for (const TStoreyControls &s : {TStoreyControls{THTWStorey::Lower, lb_Res_Rw_u, lb_Res_DnTw_u, img_DIN_u,
                                                     img_Maker_u, img_User_u, chart_DIN_u},
                                     TStoreyControls{THTWStorey::Upper, lb_Res_Rw_o, lb_Res_DnTw_o, img_DIN_o,
                                                     img_Maker_o, img_User_o, chart_DIN_o}}) {
        const THTWStoreyEvaluation e = HTWStoreyEvaluation(d, s.Storey);
        s.Rw->Caption = e.ResRw;
        s.DnTw->Caption = e.ResDnTw;
        ShowMainWindowPicture(s.Din, e.Din);
        ShowMainWindowPicture(s.Maker, e.Maker);
        ShowMainWindowPicture(s.User, e.User);
        s.Chart->Visible = true;
        FillHTWChart(s.Chart->Model, d, s.Storey);
        // FillHTWChart changes only the chart's model, so the widget has to be asked to repaint.
        s.Chart->update();
    }
}

// --- refresh ---------------------------------------------------------------------------

void Tform_HTW::ShowSituationGraphic(int ground, int situation)
{
    // Without a matching entry nothing changes here: the picture stays, while RefreshForm has
    // already emptied the remark labels.
    for (const TSituationGraphic &g : kSituationGraphics) {
        if (g.Ground != ground || g.Situation != situation)
            continue;
        SituationPicture = g.Picture;
        img_Main->Picture->Assign(ControlNamed<TImage>(g.Picture)->Picture);
        // The number of labels sets the loop, so there must not be more labels than the five
        // remarks of an entry.
        for (std::size_t i = 0; i < lb_Rem.size(); ++i)
            lb_Rem[i]->Caption = g.Remarks[i] ? GetLngText(g.Remarks[i]) : std::string();
    }
}

// Brings the whole form in line with the current choices and can be called at any time, which
// loading, page changes and accepting do. It also writes inputs: it copies cells for identical
// houses, fills in defaults and resets refused choices. A caller that needs to know whether a
// choice survived has to compare it before and after.
void Tform_HTW::RefreshForm()
{
    panel_Calc_mFlank->Visible = false;
    for (TLabel *l : lb_Rem)
        l->Caption = "";
    // Enabled first, because only one combination below locks the box again; otherwise it would
    // stay locked after the user left that combination.
    chk_IdenticalFlank->Enabled = true;
    const int ground = combo_Ground->ItemIndex;
    // With nothing selected the index is -1, and the storey names and the graphic are left alone.
    if (ground == 0 || ground == 1) {
        // The ground decides which two storeys the form speaks of: index 0 puts HTW_EG above
        // HTW_KG, index 1 puts HTW_OG above HTW_EG.
        const std::string upper = GetLngText(ground == 0 ? "HTW_EG" : "HTW_OG");
        const std::string lower = GetLngText(ground == 0 ? "HTW_KG" : "HTW_EG");
        for (const char *n : {"lb_o", "lb_oben", "lb__oben", "lb_DIN_o", "lb_DIN__o"})
            SetControlCaption(this, n, upper);
        for (const char *n : {"lb_u", "lb_unten", "lb__unten", "lb_DIN_u", "lb_DIN__u"})
            SetControlCaption(this, n, lower);
        const std::string heading = upper + LabelColon() + GetLngText("HTWFlankName");
        for (TStringGrid *g : {grid_Flanks_H1, grid_Flanks_H2})
            g->Cells[0][0] = heading;
        SetControlCaption(this, "lb_grid_Flanks_H1a", heading);
        SetControlCaption(this, "lb_grid_Flanks_H2a", heading);
        if (ground == 0 && combo_Situation->ItemIndex == 1) {
            // Continuous slab and external walls: house 2 has the flanks of house 1.
            chk_IdenticalFlank->Checked = true;
            chk_IdenticalFlank->Enabled = false;
        }
        // The second situation does not exist for ground 1. After the message the first one is
        // chosen, and the graphic below reads the index again and so shows the corrected pair.
        if (ground == 1 && combo_Situation->ItemIndex == 1) {
            AppMessageBox(GetLngText("HTW_SelectionNotValid"), "Information", MB_ICONINFORMATION | MB_OK);
            combo_Situation->ItemIndex = 0;
        }
        ShowSituationGraphic(ground, combo_Situation->ItemIndex);
    }

    const bool identicalWall = chk_IdenticalWall->Checked;
    grid_Wall2->Visible = !identicalWall;
    // The hidden second grid is still filled, so its cells hold house 1's wall and not older
    // entries. Columns 0 to 7 are copied although only 0 to 2 have headings, so what the further
    // columns hold goes along.
    if (identicalWall)
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c <= 7; ++c)
                grid_Wall2->Cells[c][r] = grid_Wall1->Cells[c][r].Get();
    // The copy replaces what house 2 had, so unticking the box later starts from the flanks of
    // house 1 and does not bring the earlier entries back.
    const bool identicalFlank = chk_IdenticalFlank->Checked;
    grid_Flanks_H2->Visible = !identicalFlank;
    if (identicalFlank)
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c <= 1; ++c)
                grid_Flanks_H2->Cells[c][r] = grid_Flanks_H1->Cells[c][r].Get();

    // Pairs a check box with the edit for the user's own value. The edit is open only while the
    // box is ticked. An empty edit gets 0 only when its box is off, so that the user can still
    // clear a field before typing a new value.
    struct TOverride {
        TCheckBox *Box;
        TEdit *Edit;
    };
    for (const TOverride &o :
         {TOverride{chk_mTr1, edit_mTr1}, TOverride{chk_mTr2, edit_mTr2}, TOverride{chk_Rw1, edit_Rw1},
          TOverride{chk_dRwTr_u, edit_dRwTr_u}, TOverride{chk_mfm, edit_mfm}, TOverride{chk_K, edit_K},
          TOverride{chk_dRwTr_o, edit_dRwTr_o}}) {
        o.Edit->Enabled = o.Box->Checked;
        if (!o.Box->Checked && Trim(o.Edit->Text.Get()).empty())
            o.Edit->Text = "0";
    }
    // C and Ctr belong to the user's own Rw and therefore share its check box.
    edit_C->Enabled = chk_Rw1->Checked;
    edit_Ctr->Enabled = chk_Rw1->Checked;
    edit_VHM->Enabled = chk_VHM->Checked;
    // Without a margin of the user's own, 2.0 applies again. The comparison avoids a needless
    // write, since OnChange of this edit marks the form as modified.
    if (!chk_VHM->Checked && std::string(edit_VHM->Text) != "2.0")
        edit_VHM->Text = "2.0";

    // A rating with C or Ctr needs that value. With index 2 and an empty Ctr the message appears
    // and the rating falls back to 0. The constant keeps the refused index, so the code below
    // reads the control again.
    const int rating = rg_calcRwCCtr->ItemIndex;
    if ((rating == 1 && Trim(edit_C->Text.Get()).empty()) || (rating == 2 && Trim(edit_Ctr->Text.Get()).empty())) {
        AppMessageBox(GetLngText(rating == 1 ? "MSGBOX_NoValid_C_HTW" : "MSGBOX_NoValid_Ctr_HTW") + "\r\n" +
                          GetLngText("MSGBOX_NoValid_CCtr"),
                      GetLngText("ERROR"), MB_ICONERROR | MB_OK);
        // The handler is detached because changing the rating would otherwise start another
        // RefreshForm inside this one.
        auto detached = DetachHandler(rg_calcRwCCtr->OnClick);
        rg_calcRwCCtr->ItemIndex = 0;
        SetModified(); // also after loading: the stored rating is not the one shown
    }
    edit_C->Visible = rg_calcRwCCtr->ItemIndex == 1;
    edit_Ctr->Visible = rg_calcRwCCtr->ItemIndex == 2;
    // The evaluation exists only for R'w.
    const bool rwOnly = rg_calcRwCCtr->ItemIndex != 1 && rg_calcRwCCtr->ItemIndex != 2;
    ts_Evaluation->TabVisible = rwOnly;
    // The tick is removed together with the page, because ShowHTWFormResults and the evaluation
    // panel go by the box and not by the page.
    if (!rwOnly && chk_Evaluation->Checked) {
        auto detached = DetachHandler(chk_Evaluation->OnClick);
        chk_Evaluation->Checked = false;
        SetModified();
    }
    panel_Rw_User->Visible = chk_Evaluation_User->Checked;
    panel_Din->Visible = chk_Evaluation->Checked;
    lb_RemK->Visible = !chk_K->Checked;
    // No selection, index -1, becomes 0, so the value is a valid column of the suffix table.
    const int shownRating = std::clamp(int(rg_calcRwCCtr->ItemIndex), 0, 2);
    // The row follows the calculation standard and the column the rating: rating 1 gives "+ C -
    // Kp" under SIA 181 and "+ C - u" otherwise.
    const char *const suffixes[2][3] = {{"- u", "+ C - u", "+ Ctr - u"}, {"- Kp", "+ C - Kp", "+ Ctr - Kp"}};
    // The safety term is u with its subscript "prog", or Kp alone under SIA 181.
    const bool kp = CalcNorm == 2;
    ControlNamed("lb_uprog1")->Caption = kp ? "Kp" : "u";
    ControlNamed("lb_uprog2")->Visible = !kp;
    for (auto [suffix, subscript] :
         {std::pair{"lb_CCtr_Res_a", "lb_uprog_u1"}, std::pair{"lb_CCtr_Res_b", "lb_uprog_u2"},
          std::pair{"lb_CCtr_Res_c", "lb_uprog_o1"}, std::pair{"lb_CCtr_Res_d", "lb_uprog_o2"}}) {
        SetControlCaption(this, suffix, suffixes[kp ? 1 : 0][shownRating]);
        ControlNamed(subscript)->Visible = !kp;
        // Chained after the new caption is set, because the suffix changes its length with the
        // rating and the subscript has to move with it.
        EditorLayout::Chain({ControlNamed<TLabel>(suffix), ControlNamed<TLabel>(subscript)});
    }
    // The leaf's spectrum term: "( C )", or "( C" with the subscript "tr" and ")" after it.
    ControlNamed("lb_CCtr_a")->Visible = shownRating == 1 || shownRating == 2;
    ControlNamed("lb_CCtr_a")->Caption = shownRating == 2 ? "( C" : "( C )";
    for (const char *n : {"lb_CCtr_b", "lb_CCtr_c"})
        ControlNamed(n)->Visible = shownRating == 2;
    EditorLayout::Chain(
        {ControlNamed<TLabel>("lb_CCtr_a"), ControlNamed<TLabel>("lb_CCtr_b"), ControlNamed<TLabel>("lb_CCtr_c")});
    // The own recommendation judged as DnT,w shows the DnT,w bar's legend.
    const bool ownDnTw = chk_Evaluation_User->Checked && rg_Rw_DnTw->ItemIndex == 1;
    for (const char *n : {"Shape_DnTw", "lb_Legend_DnTw"})
        ControlNamed(n)->Visible = ownDnTw;
    SetControlCaption(this, "lb_Eval_User_a", GetLngText("Abb_Recommendation") + (ownDnTw ? " D" : " R'"));
    // Together with the label before it this reads as D with the subscript nT,w, or as R' with the
    // subscript w.
    SetControlCaption(this, "lb_Eval_User_b", ownDnTw ? "nT,w" : "w");
    // Each symbol's subscript follows its main text.
    for (auto [main, sub] :
         {std::pair{"lb_Rw_a", "lb_Rw_b"}, std::pair{"lb_uprog1", "lb_uprog2"},
          std::pair{"lb_Eval_DIN_a", "lb_Eval_DIN_b"}, std::pair{"lb_Eval_Maker_a", "lb_Eval_Maker_b"},
          std::pair{"lb_Eval_User_a", "lb_Eval_User_b"}})
        EditorLayout::Chain({ControlNamed<TLabel>(main), ControlNamed<TLabel>(sub)});
    // Replaces the general legend set by SetCaptions with the chosen quantity and the user's own
    // name for the recommendation.
    if (chk_Evaluation_User->Checked)
        SetControlCaption(this, "lb_Legend_RwUser",
                          GetLngText("Abb_Recommendation") + (rg_Rw_DnTw->ItemIndex == 1 ? " DnT,w   " : " R'w      ") +
                              std::string(edit_Evaluation_User->Text));
    for (const char *n : {"lb_Legend_RwUser", "shape_Legend_RwUser"})
        ControlNamed(n)->Visible = chk_Evaluation_User->Checked;
    // The SIA 181 rows with Cv and Di,d belong to its second rating.
    const bool sia = CalcNorm == 2 && rg_calcRwCCtr->ItemIndex == 1;
    panel_Schweiz1->Visible = sia;
    panel_Schweiz2->Visible = sia;
}

// --- accept and close ------------------------------------------------------------------

// Every way of accepting (OK, the close question, the save question) recalculates and
// refreshes what shows the results, so none leaves stale results behind.
bool Tform_HTW::ApplyChanges() { return ApplyWorkingCopy(WorkData, TreeNode); }

// The accepted element carries the new results, so its numeric data goes back into the working
// copy; otherwise the copy would keep the results from before the calculation. The cast to a
// reference throws if the element is of another type.
void Tform_HTW::ShowAccepted(TTreeElement &element)
{
    auto &accepted = dynamic_cast<TData_HTW &>(element);
    WorkData.NumData = accepted.NumData;
    ShowHTWFormResults(accepted.NumData);
    KeepShownResults(accepted.KindRows(), accepted.Values, WorkData.Values);
    Caption = WorkData.GetName();
}

// Accepts the input in three steps: fill empty area masses, refresh, then apply. The zeros go in
// before the refresh, so that cells copied from house 1 to house 2 are complete already.
void Tform_HTW::btnUebernehmenClick(TObject *)
{
    // An empty area mass means no flank there.
    for (TStringGrid *g : {grid_Flanks_H1, grid_Flanks_H2})
        for (int r = 1; r <= 5; ++r)
            if (Trim(g->Cells[1][r].Get()).empty())
                g->Cells[1][r] = "0";
    // Remembered because RefreshForm may reset both. If rating 2 comes back as 0 since Ctr is
    // empty, the comparison below ends the click without applying anything, and the user sees the
    // corrected form first.
    const int rating = rg_calcRwCCtr->ItemIndex, situation = combo_Situation->ItemIndex;
    RefreshForm();
    // The refresh refused the rating or the situation (its box said why): the user chooses again.
    if (rg_calcRwCCtr->ItemIndex != rating || combo_Situation->ItemIndex != situation)
        return;
    if (TreeNode)
        ApplyChanges();
}

std::string Tform_HTW::HelpKey() const
{
    return PageHelpKey(pgctrl_Main->ActivePage,
                       {{ts_General, "II_FormTab1"}, {ts_Results, "II_FormTab2"}, {ts_Evaluation, "II_FormTab3"}});
}

// Plan and flanks take turns, so each of the two buttons has to set both panels, the visibility of
// this button and the heading width. A change here needs its counterpart in btn_CloseMoreClick.
void Tform_HTW::btn_ShowMoreClick(TObject *)
{
    panel_Plan->Visible = true;
    panel_Flanks->Visible = false;
    btn_ShowMore->Visible = false;
    panel_Caption1->Width = kHeadingWidthPlan;
}

// Also called with null when printing and on a page change; it sets fixed states, so calling it
// with the plan already closed changes nothing.
void Tform_HTW::btn_CloseMoreClick(TObject *)
{
    panel_Plan->Visible = false;
    panel_Flanks->Visible = true;
    btn_ShowMore->Visible = true;
    panel_Caption1->Width = kHeadingWidth;
}

void Tform_HTW::btn_ClearPlanClick(TObject *)
{
    ClearPlanPicture(Plan());
    SetModified();
}

void Tform_HTW::btn_LoadPlanClick(TObject *)
{
    const std::string path = ChoosePlanFile();
    // An empty path means that no file was chosen, and the present plan stays.
    if (path.empty())
        return;
    // Clears the old plan before the new one is loaded, and also marks the form as modified, which
    // is why that is not repeated here.
    btn_ClearPlanClick(nullptr);
    LoadPlanPicture(Plan(), path);
}

// A page change closes the calculator and the plan view, so neither is still open when the user
// returns. The null Sender only updates the display of the remarks. RefreshForm comes last and
// works on the state the other steps have left.
void Tform_HTW::pgctrl_MainChange(TObject *)
{
    panel_Calc_mFlank->Visible = false;
    btn_CloseMoreClick(nullptr);
    chk_RemDRwTrClick(nullptr);
    RefreshForm();
}

#include "SrcFX/AW/AW_Form.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcFX/Catalogues/I_Form_RwInput.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/Shared/SpareEditor.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "platform/AllControls.h"
#include "views/SurfaceColors.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>

int OpenAWEditorCount = 0;

Tform_AW::Tform_AW(TComponent *AOwner, TProjectNode *Node) : TElementEditorFrame(AOwner)
{
    CreateControls();
    CreateElementTables();
    CreateAreaElementInfo();
    CreateElementMenu();
    ResolveRowControls(AwRows().Prototype());
    ConnectHandlers();
    CreateGridMenus();
    ConnectGridHandlers();
    ConnectFlankHandlers();
    ConnectElementHandlers();
    WatchRowCells();
    WatchElementCells();
    Left = 200;
    InitForm();
    ProposeRw = [this](TEdit *rw, TEdit *c, TEdit *ctr, long double proposal, int wallType, bool flank) {
        auto dialog = std::make_unique<Tform_RwInput>(this, rw, c, ctr, proposal, wallType, flank ? 1 : 0);
        dialog->ShowModal();
    };
    OpenFor(Node);
}

Tform_AW::~Tform_AW() = default;

void Tform_AW::AfterClose() { TSpareEditor<Tform_AW>::AfterClose(Owner); }

void Tform_AW::OpenFor(TProjectNode *Node)
{
    CatalogueCaller_ = 0;
    TreeNode = Node;
    ShowPage(EditorStartPage);
    EditorStartPage = 206;
}

void Tform_AW::InitForm()
{
    OpenInMainWindow();
    ViewReady = false;
    InitAreaExamples();
    InitLineExamples();
    InitPointExamples();
    SetCaptionsGeneral();
    SetCaptionsWall();
    for (int n = 1; n <= 4; ++n)
        SetCaptionsFlank(n);
    SetCaptionsResults();
    SetBackgroundMode(1);
    SetTransparency(1.0L);
    SetBrightness(0.05L);
    Color = MainWindowFormColour();
    panel_General_AWSit->Color = MainWindowTabColour();
    ElementColor = 7945472;
    IsClosing = false;
    SetThicknessSE(0.2L);
    for (int i = 1; i < AWConstructionCount; ++i)
        SetThickness(i, 0.1L);
    for (TAWFlankDraw &d : FlankData)
        d.IdenticalToWall = true;
    for (TControl *c : RowControls())
        if (auto *g = dynamic_cast<TStringGrid *>(c))
            ClearGridSelection(g);
    for (TConstructionBlock &k : Construction)
        k.comboType->ItemIndex = 0;
    for (std::size_t i = 0; i < panel_SetCol.size(); ++i)
        SurfaceColors[i] = panel_SetCol[i]->Color;
    pgctrl_AW->ActivePage = ts_AW_General;
    pgctrl_AWall->ActivePage = ts_AW_Construct;
    for (TAWFlank &f : Flank)
        f.pgctrl->ActivePage = f.tsConstruct;
    pgctrl_Results->ActivePage = ts_Summary;
    ts_HiddenTab->TabVisible = false;
    ts_CaptureBitmap->TabVisible = false;
    for (TConstructionBlock &k : Construction)
        if (k.memo)
            k.memo->ReadOnly = false;
    AutoRotate = false;
    AutoRotateAngle = 39.0L;
    ApplyClassicFormStyle(this);
    // The result blocks that appear and go are parts of their page, not boxes of their own.
    for (TPanel *p :
         {panel_SIA, panel_ResultsHeaderDIN2, panel_DIN4109, ControlNamed<TPanel>("panel_ResultsSharesBlock")})
        p->ParentColor = true;
    CreateView();
}

void Tform_AW::ShowPage(int pageCode)
{
    TTabSheet *pages[7] = {ts_AW, Flank[0].ts, Flank[1].ts, Flank[2].ts, Flank[3].ts, ts_Results, ts_AW_General};
    if (pageCode >= 200 && pageCode <= 206)
        pgctrl_AW->ActivePage = pages[pageCode - 200];
}

bool Tform_AW::SeparatingElementPageActive() const { return pgctrl_AW->ActivePage.Get() == ts_AW; }

// --- binding and loading -------------------------------------------------------------

void Tform_AW::BindDataControls(TData_AW &data) { BindRows(data.DataItems.ForBinding()); }

void Tform_AW::SetJunctionSituation(int flank, int situation)
{
    auto &buttons = Flank[static_cast<std::size_t>(flank - 1)].rbSituation;
    for (TRadioButton *b : buttons)
        SetRadioCheckedSilently(b, false);
    if (situation >= 0 && situation <= 3) {
        SetRadioCheckedSilently(buttons[static_cast<std::size_t>(situation)], true);
        return;
    }
    SetRadioCheckedSilently(buttons[0], true);
    SetModified();
}

void Tform_AW::ReadBeyondRows(TData_AW &data)
{
    ReadAreaElements(data);
    ReadLineElements(data);
    ReadPointElements(data);
    for (int n = 1; n <= 4; ++n) {
        const int situation = JunctionSituation(n);
        const bool oneSituationChecked = situation >= 0;
        SONITUS_ASSERT(oneSituationChecked);
        data.Int(AWRow::AW_Sit_F1 + n - 1) = situation;
    }
}

int Tform_AW::JunctionSituation(int flank) const
{
    const auto &buttons = Flank[static_cast<std::size_t>(flank - 1)].rbSituation;
    for (std::size_t s = 0; s < buttons.size(); ++s)
        if (buttons[s]->Checked)
            return static_cast<int>(s);
    return -1;
}

void Tform_AW::LoadFromData(TData_AW &source)
{
    TLoadRecording recording(*this);
    IsLoading = true;
    WorkData = source;
    BindDataControls(WorkData);
    ShowRows(WorkData.DataItems, WorkData.Int(AWRow::NAME + 1));
    WorkData.UpdateNumData();
    for (int n = 1; n <= 4; ++n)
        SetJunctionSituation(n, WorkData.Int(AWRow::AW_Sit_F1 + n - 1));
    // The colour edits in item order (wall, its two linings, then four per flank) and their surface slots.
    const char *wallColours[3] = {"ed_Col_AW", "ed_Col_VS1_AW", "ed_Col_VS2_AW"};
    const int wallSlots[3] = {0, 9, 10};
    auto takeColour = [this](const std::string &edit, int slot) {
        const TColor c = std::max(0, ParseColorText(ControlNamed<TEdit>(edit)->Text.Get()));
        SurfaceColors[static_cast<std::size_t>(slot)] = c;
        panel_SetCol[static_cast<std::size_t>(slot)]->Color = c;
    };
    for (int i = 0; i < 3; ++i)
        takeColour(wallColours[i], wallSlots[i]);
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        takeColour("ed_Col_F" + d + "R1", 2 * n - 1);
        takeColour("ed_Col_F" + d + "R2", 2 * n);
        takeColour("ed_Col_VS_F" + d + "R1", 10 + n);
        takeColour("ed_Col_VS_F" + d + "R2", 14 + n);
    }
    FillAreaElements(WorkData);
    FillLineElements(WorkData);
    FillPointElements(WorkData);
    UpdateColourColumnPanels();
    for (std::size_t i = 0; i < Construction.size(); ++i)
        TypeShown[i] = Construction[i].comboType->ItemIndex;
    ShowJunctionPictures();
    for (int n = 1; n <= 4; ++n)
        ShowFlankSwitch(n);
    SurfaceColors[19] = 65535;
    SurfaceColors[20] = 0;
    RefreshForm();
    Caption = WorkData.Text(AWRow::NAME);
    for (TConstructionBlock &k : Construction)
        if (k.memo)
            FillMemoFromText(k.edMemo->Text, k.memo);
    const bool rewrapped = LoadRemark(memo_Anm, WorkData.Text(AWRow::NAME + 2));
    LoadPlanPicture(Plan(), edit_PlanPath->Text);
    RefreshForm();
    UpdateConstructionValues();
    UpdateGeometry();
    CalculateAndShow();
    IsLoading = true; // the level pass and the display end their own guard
    NameTab(ts_AW, "", Wall().editName->Text);
    SetScrollPosSilently(sb_TransZ_RoomSit,
                         static_cast<int>(std::trunc(10 * TextToFloatDef(Trim(edit_TransZ->Text.Get()), 0))));
    ShowLoadedView();
    // Changes that loading itself made to a choice (a re-wrapped remark, a situation out
    // of range, a flank level above the wall's, a spectrum mode without its terms) stay
    // pending, as in the room-situation editor, so that they are not lost without a
    // question. Derived values (levels of a range, geometry, results) mark nothing.
    ShowPendingState(rewrapped || ModifiedByLoad());
    IsLoading = false;
    bool allShown = true;
    for (std::size_t n = 0; n < 4; ++n)
        allShown = allShown && chk_R1F[n]->Checked && chk_R2f[n]->Checked;
    allShown = allShown && chk_TrennBT->Checked;
    chk_GraphOptions->Checked = !allShown;
    FitWidthToTabs(pgctrl_AW);
    // What the load changed in the working copy counts as edited, the rest as the element had it.
    WorkData.LoadedFrom(source);
}

void Tform_AW::UpdateConstructionValues()
{
    IsLoading = true;
    // Drawn thickness: the layers of a massive construction, else the default.
    for (int i = 0; i < AWConstructionCount; ++i) {
        TConstructionBlock &k = Construction[static_cast<std::size_t>(i)];
        SetThickness(i, i == 0 ? 0.2L : 0.1L);
        if (k.comboType->ItemIndex == 0) {
            long double d = 0;
            for (int row : {3, 1, 2})
                d += TextToFloatDef(Trim(std::string(k.grid->Cells[1][row])), 0);
            SetThickness(i, d);
        }
    }
    if (!LoadInProgress() && !OpenEditorsMinimised)
        CheckAllMasonryCombinations();
    ShowStandardTexts();
    // A range I to VI fixes its level; VII and a typed level are typed.
    auto level = [](TEdit *e) { return TextToIntDef(Trim(e->Text.Get()), 0); };
    auto levelOfRange = [](int range) { return std::to_string(55 + 5 * range); };
    auto rangeOfLevel = [](int la) { return std::max(0, (la - 55) / 5); };
    std::vector<std::pair<TComboBox *, TEdit *>> pairs = {{combo_LPB, edit_LA}};
    for (TAWFlank &f : Flank)
        pairs.emplace_back(f.comboLPB, f.editLA);
    for (auto &[combo, edit] : pairs) {
        edit->Enabled = false;
        if (combo->ItemIndex < 6)
            edit->Text = levelOfRange(combo->ItemIndex);
    }
    const int wallRange = rangeOfLevel(level(edit_LA));
    std::string lowered;
    for (int n = 1; n <= 4; ++n) {
        TAWFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        const int la = level(edit_LA);
        if (level(f.editLA) <= la)
            continue;
        if (f.comboLPB->ItemIndex >= 7) {
            f.editLA->Text = edit_LA->Text.Get();
        } else {
            f.comboLPB->ItemIndex = wallRange;
            f.editLA->Text = levelOfRange(wallRange);
        }
        if (la < 55 && level(f.editLA) >= 55) {
            f.editLA->Text = edit_LA->Text.Get();
            f.comboLPB->ItemIndex = 7;
        }
        lowered += " F" + std::to_string(n) + " ";
    }
    bool choiceChanged = !lowered.empty();
    if (!lowered.empty())
        AppMessageBox(GetLngText("Elements") + LabelColon() + lowered + " : " + GetLngText("AW_Msg_Warning_LPB"),
                      GetLngText("WARNING"), MB_ICONWARNING | MB_OK);
    for (auto &[combo, edit] : pairs) {
        edit->Enabled = combo->ItemIndex > 5;
        if (combo->ItemIndex == 6 && level(edit) < 81) {
            edit->Text = "81";
            choiceChanged = true;
        }
    }
    for (TAWFlank &f : Flank)
        f.lbDeltaLPB->Caption = std::to_string(level(edit_LA) - level(f.editLA));
    lb_maxLa->Caption = edit_LA->Text.Get() + " dB";
    ShowLevelDifferences();
    // The judgement compares R'w alone.
    ts_Judgment->TabVisible = true;
    if (rg_calcRwCCtr->ItemIndex > 0) {
        ts_Judgment->TabVisible = false;
        choiceChanged = choiceChanged || rg_RaumTyp->ItemIndex != 0;
        rg_RaumTyp->ItemIndex = 0;
    }
    ShowRequirement();
    IsLoading = false;
    // A level that its range fixes is derived and marks nothing; a choice the rules had
    // to change (a flank lowered, a typed level raised, the room type cleared) marks the
    // editor, during a load as well, so that it is not lost without a question.
    if (choiceChanged)
        SetModified();
}

void Tform_AW::ResetSpectrumDefaults()
{
    IsLoading = true;
    for (TConstructionBlock &k : Construction)
        if (!k.chkRw->Checked) {
            k.editC->Text = "-1.6";
            k.editCtr->Text = "-4.6";
        }
    IsLoading = false;
}

// --- change tracking, accept and close -----------------------------------------------

void Tform_AW::RefreshForm()
{
    for (std::size_t n = 0; n < 4; ++n)
        FlankData[n].IdenticalToWall = Flank[n].chkIdentical->Checked;
    RefreshFlanks();
    // A construction shows the inputs of its type: layers and lining, or values and
    // picture; a room-side flank that couples or is missing shows neither.
    for (TConstructionBlock &k : Construction) {
        const int type = k.comboType->ItemIndex;
        ShowConstructionInputs(
            k, ConstructionInputs(type == 0, type == 1, k.chkVS->Checked, k.chkVS2 && k.chkVS2->Checked, false), false);
    }
    // Its note stands instead of the inputs of a lightweight outer flank outside the facade.
    for (int n = 1; n <= 4; ++n)
        if (ControlNamed("lb_AW_FlankType_F" + std::to_string(n))->Visible) {
            TConstructionBlock &outer = FlankConstruction(n, false);
            outer.gridLeicht->Visible = false;
            outer.memo->Visible = false;
            outer.btnClear->Visible = false;
        }

    for (int n = 1; n <= 4; ++n)
        ArrangeFlankPanels(n);
    RefreshLinings();
    // A flank moved into or out of the facade shows or hides its level difference at once.
    ShowLevelDifferences();
    UpdateSurfaceColors();
    UpdateControlStates();
}

void Tform_AW::ApplySpectrumTermMode()
{
    // The constructions and elements whose term is missing, in the order of the message.
    auto missing = [this](bool ctr) {
        std::string list;
        auto add = [&list](const std::string &key) { list += "- " + GetLngText(key) + "\r\n"; };
        auto empty = [ctr](TConstructionBlock &k) { return Trim((ctr ? k.editCtr : k.editC)->Text.Get()).empty(); };
        if (empty(Wall()))
            add("EXTERNAL WALL");
        for (int n = 1; n <= 4; ++n)
            if (empty(FlankConstruction(n, false)) && Flank[static_cast<std::size_t>(n - 1)].rbSituation[1]->Checked)
                add("Flank " + std::to_string(n));
        for (int n = 1; n <= 4; ++n)
            if (empty(FlankConstruction(n, true)) && FlankConstruction(n, true).comboType->ItemIndex == 0)
                add("Flank " + std::to_string(n));
        return list + (ctr ? ListElementsWithoutCtr() : ListElementsWithoutC());
    };
    const char *heading[3] = {"", "MSGBOX_NoValid_C", "MSGBOX_NoValid_Ctr"};
    for (int mode : {1, 2}) {
        if (rg_calcRwCCtr->ItemIndex != mode)
            continue;
        const std::string list = missing(mode == 2);
        if (list.empty())
            continue;
        AppMessageBox(GetLngText(heading[mode]) + "\r\n\r\n" + list + "\r\n" + GetLngText("MSGBOX_NoValid_CCtr"),
                      GetLngText("ERROR"), MB_ICONERROR | MB_OK);
        rg_calcRwCCtr->ItemIndex = 0; // raises the click handler, which lays out mode 0
        SetModified();                // also when loading: the stored mode is not the one shown
    }
    const int mode = std::clamp(int(rg_calcRwCCtr->ItemIndex), 0, 2);
    // Each Rw row shows the mode's term beside a narrowed Rw edit, under a header naming it.
    auto rwRow = [mode](TEdit *rw, TEdit *c, TEdit *ctr, TLabel *header) {
        rw->Width = kRwEditWidth[mode];
        c->Visible = mode == 1;
        ctr->Visible = mode == 2;
        header->Visible = mode > 0;
        if (mode > 0)
            header->Caption = mode == 1 ? "( C )" : "( Ctr )";
    };
    for (TConstructionBlock &k : Construction)
        rwRow(k.editRw, k.editC, k.editCtr, k.lbC);
    for (const TAWFlank &f : Flank)
        rwRow(f.Mirror.editRw, f.Mirror.editC, f.Mirror.editCtr, f.Mirror.lbC);
    // The wall's direct path carries the term; its improvement only where the outer
    // lining's type keeps the term valid. With a lining the footnote says so.
    const int liningType = TextToIntDef(Trim(std::string(Wall().gridVS->Cells[4][1])), 0);
    const char *term = mode == 1 ? "+ C" : "+ Ctr";
    auto termLabel = [&](const std::string &name, bool improvement) {
        auto *l = ControlNamed<TLabel>(name);
        SONITUS_ASSERT(l);
        l->Caption = term;
        l->Visible = mode == 1 || (mode == 2 && (!improvement || liningType < 7));
    };
    termLabel("lb_CCtr_SE_a", true);
    termLabel("lb_CCtr_SE_b", false);
    for (int n = 1; n <= 4; ++n)
        for (char c = 'a'; c <= 'i'; ++c)
            termLabel("lb_CCtr_F" + std::to_string(n) + "_" + c, c == 'a' || c == 'c' || c == 'e' || c == 'h');
    bool lined = false;
    for (TConstructionBlock &k : Construction)
        lined = lined || k.chkVS->Checked || (k.chkVS2 && k.chkVS2->Checked);
    ControlNamed<TLabel>("lb_RemFootNote2")->Caption =
        lined && mode > 0 ? GetLngText(mode == 1 ? "Rem_Rw_C" : "Rem_Rw_Ctr") : "";
    ArrangeResultTerms(mode);
}

void Tform_AW::rg_calcRwCCtrClick(TObject *)
{
    // While loading, the form's refresh lays the mode out once every control is filled.
    if (IsLoading)
        return;
    UpdateConstructionValues();
    UpdateControlStates();
    SetModified();
}

bool Tform_AW::ApplyChanges() { return ApplyWorkingCopy(WorkData, TreeNode); }

void Tform_AW::ShowAccepted(TTreeElement &element)
{
    auto &accepted = dynamic_cast<TData_AW &>(element);
    UpdateNodeCaptions(TreeNode);
    WorkData.NumData = accepted.NumData;
    ShowAWFormResults(accepted.NumData);
    KeepShownResults(accepted.KindRows(), accepted.Values, WorkData.Values);
    Caption = WorkName();
}

void Tform_AW::UpdateNodeCaptions(TProjectNode *node)
{
    auto *element = node ? dynamic_cast<TData_AW *>(node->Element()) : nullptr;
    if (!element)
        return;
    RenameNaviNodes(node, [element](int page) -> std::optional<std::string> {
        if (page == 200)
            return element->Text(AWRow::AW_NAME);
        if (page < 201 || page > 204)
            return std::nullopt;
        const int flank = page - 201;
        const std::string key = "F" + std::to_string(flank + 1);
        return element->Values.Flag(AWRow::OfFlank(AWRow::F1_CHK, flank))
                   ? GetLngText(key) + LabelColon() + GetLngText("Nonactive flank")
                   : element->Text(AWRow::OfFlank(AWRow::F1_MAINNAME, flank));
    });
}

void Tform_AW::btnUebernehmenClick(TObject *)
{
    if (!ReadWorkingCopy(WorkData))
        return;
    RefreshForm();
    UpdateConstructionValues();
    // The refresh writes controls (identical flanks take the wall's layers): the element
    // takes the form as it now stands.
    if (TreeNode)
        ApplyChanges();
    UpdateControlStates();
}

std::string Tform_AW::HelpKey() const
{
    return PageHelpKey(pgctrl_AW->ActivePage, {{ts_AW_General, "AW_FormTab1"},
                                               {ts_AW, "AW_FormTab2"},
                                               {Flank[0].ts, "AW_FormTab3"},
                                               {Flank[1].ts, "AW_FormTab3"},
                                               {Flank[2].ts, "AW_FormTab3"},
                                               {Flank[3].ts, "AW_FormTab3"},
                                               {ts_Results, "AW_FormTab4"}});
}

void Tform_AW::EditChanged(TObject *)
{
    if (!IsLoading)
        SetModified();
}

void Tform_AW::MemoLightweightChanged(TObject *Sender)
{
    KeepDescription(Construction, Sender, IsLoading);
    if (!IsLoading)
        SetModified();
}

void Tform_AW::ConnectHandlers()
{
    btnUebernehmen->OnClick = [this](TObject *s) { btnUebernehmenClick(s); };
    ConnectFrameEvents(&TElementEditorFrame::berechnet);
    auto edited = [this](TObject *s) { EditChanged(s); };
    // A box that switches a value to a typed one unlocks its edit; a typed area or
    // length takes the place of the derived one.
    auto clicked = [this](TObject *s) {
        UpdateControlStates();
        EditChanged(s);
    };
    for (TControl *c : RowControls()) {
        if (auto *e = dynamic_cast<TEdit *>(c))
            e->OnChange = edited;
        else if (auto *b = dynamic_cast<TCheckBox *>(c))
            b->OnClick = clicked;
        else if (auto *g = dynamic_cast<TRadioGroup *>(c))
            g->OnClick = g == rg_calcRwCCtr ? TNotifyEvent([this](TObject *s) { rg_calcRwCCtrClick(s); }) : clicked;
        else if (auto *cb = dynamic_cast<TComboBox *>(c))
            cb->OnChange = edited;
        else if (auto *grid = dynamic_cast<TStringGrid *>(c))
            grid->OnSetEditText = [this](TObject *s, int, int, const std::string &) { EditChanged(s); };
    }
    // The outer part's user values stand twice on a facade flank's page: each edit
    // gives its text to its twin; an equal text fires nothing, so the echo stops.
    for (int n = 1; n <= 4; ++n) {
        TConstructionBlock &outer = FlankConstruction(n, false),
                           &mirror = Flank[static_cast<std::size_t>(n - 1)].Mirror;
        for (TEdit *TConstructionBlock::*value : {&TConstructionBlock::editM, &TConstructionBlock::editRw,
                                                  &TConstructionBlock::editC, &TConstructionBlock::editCtr}) {
            TEdit *main = outer.*value, *twin = mirror.*value;
            main->OnChange = [this, twin](TObject *s) {
                auto *self = static_cast<TEdit *>(s);
                if (twin->Text.Get() != self->Text.Get())
                    SetTextSilently(twin, self->Text);
                EditChanged(s);
            };
            twin->OnChange = [main](TObject *s) {
                auto *self = static_cast<TEdit *>(s);
                if (main->Text.Get() != self->Text.Get())
                    main->Text = self->Text.Get();
            };
        }
    }
    ConnectPlanHandlers();
    // A flank switched off or made identical to the wall changes what the form offers.
    for (TAWFlank &f : Flank)
        for (TCheckBox *b : {f.chkF, f.chkIdentical})
            b->OnClick = [this](TObject *s) {
                RefreshForm();
                EditChanged(s);
            };
    auto geometryChanged = [this](TObject *s) {
        UpdateGeometry();
        EditChanged(s);
    };
    for (TAWFlank &f : Flank)
        for (TRadioButton *b : f.rbSituation)
            b->OnClick = geometryChanged;
    for (TConstructionBlock &k : Construction) {
        if (k.memo)
            k.memo->OnChange = [this](TObject *s) { MemoLightweightChanged(s); };
        k.comboType->OnChange = [this](TObject *) {
            if (IsLoading)
                return;
            UpdateConstructionValues();
            RefreshForm();
            UpdateGeometry();
            SetModified();
        };
    }
    // The room type and the level ranges: the levels and the requirement follow, the
    // change is marked; the verdict waits for the next calculation.
    auto levelsChanged = [this](TObject *) {
        if (IsLoading)
            return;
        UpdateConstructionValues();
        SetModified();
        panel_DIN4109->Visible = false;
        UpdateViewGeometry(); // the view names the levels
    };
    rg_RaumTyp->OnClick = levelsChanged;
    combo_LPB->OnChange = levelsChanged;
    for (TAWFlank &f : Flank)
        f.comboLPB->OnChange = levelsChanged;
}

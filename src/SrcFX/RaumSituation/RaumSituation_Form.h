#pragma once
// Tform_Raum: the editor of one room situation. It edits a private working copy
// (WorkData); nothing reaches the tree element before the user applies the changes.
// Repeated groups (nine constructions, four flanks) are built by one routine each
// and kept in arrays; every control carries its published name for FindComponent.
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/ConstructionBlock.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Junctions.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"
#include "SrcFX/RaumSituation/RaumSituation_Verdicts.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QImage;
class TChart;
class TGLViewFrame;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TProjectNode;
class TRadioButton;
class TRadioGroup;
class TScrollBar;
class TShape;
class TSpeedButton;
class TSplitter;
class TStringGrid;
class TTabSheet;

// The language keys the editor's captions look up.
std::vector<std::string> RaumCaptionKeys();

// Floor of x + 0.5: halfway goes to the larger integer.
long double RoundHalfUp(long double x);

// The nine constructions in caller order: separating element, F1..F4 in room 1,
// f1..f4 in room 2 (catalogue-caller codes 1..9).
inline constexpr int RaumConstructionCount = 9;
// The construction suffix of index i ("SE", "F1R1" .. "F4R1", "F1R2" .. "F4R2").
std::string RaumConstructionSuffix(int i);

// The controls of one flank (both rooms) besides its two constructions.
struct TRaumFlank {
    TTabSheet *ts = nullptr, *tsConstruct = nullptr, *tsResult = nullptr;
    TPageControl *pgctrl = nullptr;
    TPanel *panelGeneral = nullptr, *panelGeometry = nullptr, *panelResults = nullptr;
    TCheckBox *chkF = nullptr, *chkX = nullptr, *chkCoupD = nullptr, *chkIdentical = nullptr;
    TEdit *editCoupD = nullptr;
    // The coupling choice: radio button, picture and hover mark of codes 0..4, on one panel.
    TPanel *panelCoupling = nullptr;
    std::array<TRadioButton *, 5> rbCoupling{};
    std::array<TImage *, 5> imgCoupling{};
    std::array<TShape *, 5> shapeCoupling{};
    TCheckBox *chkAreaR1 = nullptr, *chkAreaR2 = nullptr, *chkL = nullptr;
    TEdit *editAreaR1 = nullptr, *editAreaR2 = nullptr, *editL = nullptr;
    // The computed values, shown in the edits' place while their boxes are clear.
    TLabel *lbAreaR1 = nullptr, *lbAreaR2 = nullptr, *lbL = nullptr;
    TChart *chart = nullptr;
};

// The drawing record of the separating element: area, second extent, length.
struct TRaumSepElementDraw {
    long double Area = 0, CrossExtent = 0, CommonLength = 0;
};
// The editor's drawing record of one flank.
struct TRaumFlankDraw {
    bool IdenticalToRoom1 = true;
    long double AreaR1 = 0, AreaR2 = 0, JunctionLength = 0;
};

class Tform_Raum : public TElementEditorFrame {
public:
    // The open editors of this kind.
    static constexpr int &OpenEditors = OpenEditorCountRS;
    // The words of the refusal of one more open editor of this kind.
    static constexpr const char *OpenLimitKey = "MSGBOX_NoOpenForms";
    // The next editor is built ahead, while the program waits (SpareEditor.h).
    static constexpr bool BuiltAhead = true;
    Tform_Raum(TComponent *AOwner, TProjectNode *Node);
    explicit Tform_Raum(TComponent *AOwner);
    ~Tform_Raum() override;
    // The rest of the construction, for the element's node: its start page.
    void OpenFor(TProjectNode *Node);

    // --- controls: general page
    TPageControl *pgctrl_RaumSituation = nullptr;
    TTabSheet *ts_RS_General = nullptr, *ts_SepElement = nullptr, *ts_Results = nullptr;
    TTabSheet *ts_HiddenTab = nullptr, *ts_CaptureBitmap = nullptr;
    TPanel *panel_General_RaumSit = nullptr, *panel_General_Raum1 = nullptr, *panel_General_Raum2 = nullptr;
    TPanel *panel_General_Remarks = nullptr, *panel_Grafics = nullptr, *panel_MainGraf = nullptr;
    TPanel *panel_Plan = nullptr, *panel_OGL_RaumSituation = nullptr, *panel_ViewOptions = nullptr;
    TRadioButton *rbtn_Separation_HOR = nullptr, *rbtn_Separation_VERT = nullptr;
    TComboBox *combo_SonderRS = nullptr;
    TEdit *ed_RoomSituationName = nullptr;
    std::array<TEdit *, 2> edit_NameRoom{}, edit_VolumeV{};
    std::array<TStringGrid *, 2> grid_Room{};
    std::array<TCheckBox *, 2> chk_VolumeV{};
    std::array<TLabel *, 2> lb_VolR{};
    std::array<TScrollBar *, 3> sb_Versatz{};
    std::array<TEdit *, 3> edit_Shift{};
    std::array<TSpeedButton *, 3> btn_ResetVersatz{};
    std::array<TLabel *, 3> lb_Shift{};
    TLabel *lb_GeoSE = nullptr, *lb_L_SE = nullptr, *lb_H_SE = nullptr, *lb_Geometry_SE = nullptr;
    TMemo *memo_Anm = nullptr;
    TImage *image_Plan = nullptr;
    TLabel *lb_PlanPath = nullptr, *lb_DPI_Warning = nullptr;
    TEdit *edit_PlanPath = nullptr;
    TPanel *btn_ShowMore = nullptr, *btn_CloseMore = nullptr, *btn_ClearRemarks = nullptr;
    TPanel *panel_Remarks = nullptr, *panel_SituationHeading = nullptr;
    TSplitter *Splitter1 = nullptr;
    TSpeedButton *btn_ClearPlan = nullptr, *btn_BG = nullptr, *imgGraficOnOFF = nullptr;
    // The window's width as its pages are laid out; the small panels that serve as buttons
    // on the general page, and the situation's
    // heading beside its plan switch (over it while the plan is shown).
    // The impact block's place on the separating element's page.
    static constexpr int kImpactBlockLeft = 550, kImpactBlockTop = 4;
    static constexpr int kDesignWidth = 1076, kPanelButtonWidth = 26, kSituationHeadingWidthPlan = 376,
                         kSituationHeadingWidth = kSituationHeadingWidthPlan - kPanelButtonWidth - 2;
    TCheckBox *chk_GrafikOnOff = nullptr, *chk_GraphOptions = nullptr, *chk_TrennBT = nullptr;
    std::array<TCheckBox *, 4> chk_R1F{}, chk_R2f{};
    TScrollBar *sb_TransZ_RoomSit = nullptr, *sb_alpha = nullptr, *sb_Delta = nullptr;
    TSpeedButton *imgR1hor = nullptr, *imgR2hor = nullptr, *imgR1vert = nullptr, *imgR2vert = nullptr;
    // The 19 colour panels in surface-slot order.
    std::array<TPanel *, 19> panel_SetCol{};
    // Hidden edits of the view.
    TEdit *edit_RotX = nullptr, *edit_RotY = nullptr, *edit_TransX = nullptr, *edit_TransY = nullptr;
    TEdit *edit_TransZ = nullptr, *edit_Transparency = nullptr, *edit_Brightness = nullptr;
    // Colour edits in colour-item order (SE_COL .. F4_COL_VS2).
    std::array<TEdit *, 19> ed_Col{};

    // --- separating element and flanks
    std::array<TConstructionBlock, RaumConstructionCount> Construction;
    std::array<TRaumFlank, 4> Flank;
    TCheckBox *chk_VS_SER2 = nullptr, *chk_VS_DLw = nullptr, *chk_Area_SE = nullptr;
    TStringGrid *grid_SE_VS2 = nullptr;
    TPanel *panel_TSS1 = nullptr;
    TEdit *edit_SE_DLw = nullptr, *edit_SE_CID = nullptr, *edit_Area_SE = nullptr, *edit_K_SE = nullptr;
    TLabel *lb_Area_SE = nullptr, *lb_Warning_SEarea = nullptr;

    // --- results
    TPageControl *pgctrl_Results = nullptr;
    TTabSheet *ts_Summary = nullptr, *ts_Judgment = nullptr;
    TRadioGroup *rg_calcRwCCtr = nullptr, *rg_calcLnwCI = nullptr, *rg_BuildingType = nullptr;
    TComboBox *combo_BauteilType = nullptr;
    TMemo *memo_NoEvalTS = nullptr;
    TCheckBox *chk_VHM_LS = nullptr, *chk_K_TSS = nullptr;
    // Evaluation page: the requirement texts and verdict pictures of both sound kinds.
    TPanel *panel_DinLS = nullptr, *panel_DinTS = nullptr;
    TLabel *lb_Res_erfRw = nullptr, *lb_Res_Rw_Maker = nullptr, *lb_Res_erfLnw = nullptr, *lb_Res_Lnw_Maker = nullptr;
    TImage *img_DIN_LS = nullptr, *img_Maker_LS = nullptr, *img_DIN_TS = nullptr, *img_Maker_TS = nullptr;
    TImage *img_User_Rw = nullptr, *img_User_Lnw = nullptr;
    TLabel *lb_Res_Rw = nullptr, *lb_Res_Dnw = nullptr, *lb_Res_Lnw = nullptr;
    TChart *chart_DIN_LS = nullptr, *chart_DIN_TS = nullptr;

    // --- members besides the controls
    bool ViewReady = false;
    TData_Raum WorkData;
    TRaumSepElementDraw SepElementDraw;
    std::array<TRaumFlankDraw, 4> FlankDraw;
    std::array<long double, RaumConstructionCount> DrawThickness{};
    int BackgroundMode = 1;
    long double Transparency = 0.7L, Brightness = 0.05L;
    TColor FixedSurfaceColor = 0;
    std::array<TColor, 19> SurfaceColors{};
    TColor CouplingStripColor = 0, TappingMachineColor = 0;
    bool AutoRotate = false;
    long double AutoRotateAngle = 39.0L;
    std::array<long double, 5> HammerPhase{};
    int HammerAnimation = 0;
    int LayerCopySource = 0, LiningCopySource = 0, LightweightCopySource = 0;
    bool GridEditing = false;
    std::string LayerMenuTag;
    std::unique_ptr<TLayerGridMenus> LayerMenus;
    bool Room1Highlighted = false, Room2Highlighted = false;
    int CatalogueCaller_ = 0;
    // A change of view goes straight into the element and the working copy: it blocks no
    // print and asks nothing on close. Set while a view box follows a flank's switch.
    void TakeViewSettings();
    bool DerivedViewChange = false;
    // The junction of each flank as the last refresh pictured it.
    std::array<TJunctionState, 4> JunctionState{};
    std::array<std::string, 8> JunctionPictureShown{};
    // The switch picture each flank shows: 0 none yet, 1 on, 2 off.
    std::array<int, 4> FlankSwitchShown{};
    // The view record's flags: X junctions of flanks 1..4, then the linings of the
    // separating element (room 1, room 2) and of F1R1, F1R2 .. F4R1, F4R2.
    std::array<bool, 14> ViewMirrors{};

    // --- life cycle and accessors
    void InitForm();
    TRaumSepElementDraw &GetSepElementData() { return SepElementDraw; }
    TRaumFlankDraw &GetFlank1Data() { return FlankDraw[0]; }
    TRaumFlankDraw &GetFlank2Data() { return FlankDraw[1]; }
    TRaumFlankDraw &GetFlank3Data() { return FlankDraw[2]; }
    TRaumFlankDraw &GetFlank4Data() { return FlankDraw[3]; }
    // Construction i in caller order (0 SE .. 8 F4R2).
    void SetThickness(int construction, long double t) { DrawThickness[static_cast<std::size_t>(construction)] = t; }
    void SetThicknessSE(long double t) { SetThickness(0, t); }
    TData_Raum &GetWorkData() { return WorkData; }
    TNumericData_Raum &GetWorkNumData() { return WorkData.NumData; }
    std::string GetWorkName() { return WorkData.Text(RaumRowName); }
    int GetRoomSit() const { return WorkData.NumData.ROOMSIT; }
    void ShowPage(int pageCode) override;

    // --- captions (once, in InitForm)
    void SetCaptionsGeneral();
    void SetCaptionsSepElement();
    void SetCaptionsFlank(int n);
    void SetCaptionsResults();

    // --- binding and loading
    void BindDataControls(TData_Raum &data);
    void LoadFromData(TData_Raum &source);
    void ShowSeparation(int roomSit);
    void ShowCoupling(int flank, int value);
    // GetData's own part after the bound rows: the shift along z with the sign the edit
    // does not show, the separation and coupling radio buttons into the element.
    void ReadBeyondRows(TData_Raum &data);

    // --- geometry
    void SetShiftX(long double v);
    void SetShiftY(long double v);
    void SetShiftZ(long double v);
    // Axis 0 x, 1 y, 2 z.
    void SetShift(int axis, long double v);
    long double GetShiftX() const { return WorkData.NumData.SHIFT_X; }
    long double GetShiftY() const { return WorkData.NumData.SHIFT_Y; }
    long double GetShiftZ() const { return WorkData.NumData.SHIFT_Z; }
    long double GetRoom1Length() const { return WorkData.NumData.R1.L; }
    long double GetRoom1Width() const { return WorkData.NumData.R1.W; }
    long double GetRoom1Height() const { return WorkData.NumData.R1.H; }
    long double GetRoom2Length() const { return WorkData.NumData.R2.L; }
    long double GetRoom2Width() const { return WorkData.NumData.R2.W; }
    long double GetRoom2Height() const { return WorkData.NumData.R2.H; }
    int GetRoom1LengthInt() const;
    int GetRoom2LengthInt() const;
    int GetRoom1WidthInt() const;
    int GetRoom2WidthInt() const;
    int GetRoom1HeightInt() const;
    int GetRoom2HeightInt() const;
    int GetShiftXInt() const;
    int GetShiftYInt() const;
    int GetShiftZInt() const;
    void ResetShift(bool x, bool y, bool z);
    // The shift bars' ranges, enabling and positions from the working copy.
    void UpdateShiftControls();
    void UpdateGeometry();
    // The rooms' volumes (or the user's, where its box is ticked) into the labels, the
    // volume edits and the working copy.
    void ShowRoomVolumes();

    // --- change tracking, accept and close
    void RefreshForm() override;
    void UpdateControlStates();
    // The working copy checks the form and, when valid, reads it; else the error list is shown.
    bool ValidateAndGetData() { return ReadWorkingCopy(WorkData); }
    // Parts of the refresh and of the control-state update.
    void RefreshIdenticalFlank(int flank);
    void RefreshJunctionDisplay();
    // Slot 2n: junction picture of flank n + 1, slot 2n + 1: its path picture.
    void ShowJunctionPicture(std::size_t slot, TImage *image, const std::string &picture);
    void ShowLayerBlock(int construction, bool visible);
    void ShowCouplingChoice(int flank, bool visible);
    void RefreshLiningControls();
    void RefreshImpactBlocks();
    // The impact results: the paths of the case and method, then K and the levels below.
    void LayImpactResults();
    TRaumImpactCase ImpactCase = TRaumImpactCase::None;
    void UserRwRule(TConstructionBlock &k, bool allowed);
    void CheckSpectrumTerms();
    void RefreshTermLabels();
    // The summary's rating captions, each followed by its terms and the safety term's subscript.
    void ChainSummaryTerms();
    // Rooms above each other in one of the special situations: only the floor and flank 1.
    void ApplySpecialSituation();
    bool ApplyChanges() override;
    void ShowAccepted(TTreeElement &element) override;
    void UpdateNodeCaptions(TProjectNode *node);
    void btnUebernehmenClick(TObject *Sender);
    std::string HelpKey() const override;
    void StopOnClose() override { AutoRotate = false; }
    void AfterClose() override;

    // --- handlers
    void MemoLightweightChanged(TObject *Sender);
    void MemoLightweightKeyPress(TObject *Sender, TKeyChar &Key);
    // A lightweight block emptied by its clear button: values, description, picture.
    void btn_ClearSE_leichtClick(TObject *Sender);
    // A click on a flank's lightweight values or description highlights its room.
    void grid_F1R1_leichtClick(TObject *Sender);
    void memo_AnmChange(TObject *Sender);
    void edit_ShiftChange(TObject *Sender);
    void edit_ShiftExit(TObject *Sender);
    // The typed shift of axis `a` when its edit is left or OK is pressed: no number stands
    // for 0, one beyond the rooms is set to their limit with a box saying so (false then).
    bool SettleTypedShift(std::size_t a);
    // The range a shift along axis 0 x, 1 y, 2 z may take with the current rooms.
    std::pair<long double, long double> ShiftLimits(int axis) const;
    // A room grid's cell text changed: clamps, re-reads the room, validates.
    void RoomCellEdited(std::size_t room, int col, const std::string &text);
    // The room's sizes and their rows as its cells give them while they are typed.
    void RoomSizesFromCells(std::size_t room);
    // The typed cells of its grids are checked when they are left or OK is pressed.
    void WatchRowCells();
    // The junction boxes of a flank (X junction, butt joint, junction correction).
    void chk_XStossClick(TObject *Sender);
    // The coupling choice: a radio button, a picture (which selects its button), the hover mark.
    void FlankCouplingRadioButtonClick();
    void CouplingPictureClick(int flank, int choice);
    void CouplingPictureHover(int flank, int choice);
    void ResetCouplingMarksOnMove(TControl *control);
    void ResetCouplingMarks();
    void EditChanged(TObject *Sender);
    void CheckClicked(TObject *Sender);
    void LoadConstructionImage(const std::string &path, TImage *image);
    // Flank pages: a type change that leaves the inputs invalid springs back.
    void comboTypeChange(TObject *Sender);
    void LiningClick(TObject *Sender);
    void IdenticalClick(int flank, TObject *Sender);
    void UserSettingClick(TObject *Sender);
    // A volume or area box of the geometry: its edit shows and the geometry follows.
    void UserGeometryClick(TObject *Sender);
    // The flank's switch picture: on/off by a click, its picture by the refresh.
    void btn_ActiveFClick(int flank);
    // A construction's name: the tab captions, the room highlight and the window width follow.
    void editName_SEChange(TObject *Sender);
    // The window as wide as its tab captions need, and never narrower.
    void FitWidthToTabs();
    // The flank-result graphic of the results page on and off.
    void panel_GrafikFlank_LSClick();
    void ShowFlankSwitch(int flank);
    // The construction (0 SE .. 8 F4R2) a type, lining or user box belongs to; -1 for none.
    int ConstructionOf(const TObject *control) const;
    // C and Ctr back to their defaults for one construction whose user Rw is clear.
    void ResetSpectrumDefaults(int construction);

    // --- remarks and plan picture of the general page
    TPlanBlock Plan() const;
    // The remarks and the plan in the place of the view, and back.
    void ShowPlanLayout();
    void ShowViewLayout();
    void memo_AnmKeyPress(TKeyChar &Key);
    void btn_ClearRemarksClick();
    // The remarks' height while the splitter is dragged.
    void Splitter1CanResize(int &NewSize);
    // The file dialog; a chosen file replaces the plan.
    void btn_LoadPlanClick();
    // The plan of the path (nothing for an empty path); an unreadable file says so.
    void LoadPlanImage(const std::string &path);
    void btn_ClearPlanClick();
    void lb_Rep_DnTwClick();
    // The paste key was typed in the remarks: their next change is brought within the limits.
    bool RemarkPastePending = false;

    // --- evaluation and results
    void UpdateEvaluation();
    void rg_BuildingTypeClick(TObject *Sender);
    void combo_BauteilTypeChange(TObject *Sender);
    void rg_calcRwCCtrClick(TObject *Sender);
    void chk_Evaluation_Maker_LSClick(TObject *Sender);
    // The calculation runs of the editor and the display of their results.
    void CalculateAndShow();
    void CalculateWorkingCopy();
    void rb_ResultRelativClick(TObject *Sender);
    // Every construction without a user Rw, and CI without the user L'n,w box, back to the defaults.
    void ResetSpectrumDefaults();
    void ResetImpactSpectrumDefault();
    void ShowEvaluation(TNumericData_Raum &data);
    // Everything one calculation shows: the construction and flank blocks, then ShowEvaluation.
    void ShowRaumFormResults(TNumericData_Raum &data);
    void sbtn_ReportPreviewClick(TObject *Sender);
    // The evaluation of the last results shown (pictures and chart series as drawn).
    TRaumEvaluation Evaluation;

    // --- catalogue hand-off
    void EvOpenDBForm(TObject *Sender);
    int GetDBCaller(TObject *Sender) const;
    void OpenMassiveCatalogue();
    void OpenLightweightCatalogue();
    void OpenLiningCatalogue();
    // The lining grid the lining command works on (p_VSgrid) and what the lining
    // dialog reads of it and of its construction; null clears it.
    void SetLiningGrid(TStringGrid *grid);
    TStringGrid *p_VSgrid = nullptr;
    // "Calc fo, DLw" of the lining grids' menu: the lining dialog on p_VSgrid.
    void mi_Calc_VSClick(TObject *Sender);

    // --- construction grids
    // The massive layer grid that is Sender, or null.
    TStringGrid *MassiveGrid(TObject *sender) const;
    // The massive, lining and lightweight grids of the nine constructions.
    std::vector<TStringGrid *> ConstructionGrids() const;
    void SetMassiveGridOptions(TStringGrid *grid, int col, int row);
    void SelectGridCell(TStringGrid *grid, int col, int row);
    void SelectNextGridCell(TStringGrid *grid, int col, int row);
    void SGridMassiveSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);
    void OnEnterSelectFirstCell(TObject *Sender);
    void SGridGetEditMask(TObject *Sender, int ACol, int ARow, std::string &Value);
    void grid_SEKeyPress(TObject *Sender, TKeyChar &Key);
    void GridSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    void grid_SE_VS1DrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned State);

    // --- layer grid menus
    TPopupMenu *Menu(const std::string &name) const;
    TMenuItem *MenuItem(const std::string &name) const;
    void grid_SEMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // After a preset: offers to clear the construction's user values.
    void AskToClearUserValues(const std::string &tag);
    void mi_GridMassiveCopyClick(TObject *Sender);
    void mi_GridMassivePasteClick(TObject *Sender);
    TStringGrid *MassiveCopyPasteGrid = nullptr;

    // --- lining grids
    std::vector<TStringGrid *> LiningGrids() const;
    bool IsLiningGrid(TObject *sender) const;
    void ConnectLiningHandlers();
    void grid_SE_VS1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void grid_SE_VS1Click(TObject *Sender);
    void grid_SE_VS1KeyPress(TObject *Sender, TKeyChar &Key);
    void mi_Copy_VSClick(TObject *Sender);
    void mi_Paste_VSClick(TObject *Sender);
    TStringGrid *VSCopyPasteGrid = nullptr;

    // --- masonry check
    // Switches a flagged core to a user value and opens the Rw input dialog.
    void CheckMasonryCombination(const std::string &tag, int wallType, int mortar, int densityClass,
                                 int thicknessIndex);
    // The check for every massive construction; the evaluation runs it once loading has ended.
    void CheckAllMasonryCombinations();
    void ShowRwInput(TEdit *rwEdit, TEdit *cEdit, TEdit *ctrEdit, long double rw, int wallType, bool isFlank);

    // --- lightweight value grids
    TConstructionBlock *LightweightBlock(TObject *sender);
    void ConnectLightweightHandlers();
    void SGridLeichtKeyPress(TObject *Sender, TKeyChar &Key);
    void SGridLeichtSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    void grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mi_Copy_LeichtClick(TObject *Sender);
    void mi_Paste_LeichtClick(TObject *Sender);
    TStringGrid *LightweightCopyPasteGrid = nullptr;

    // TCatalogueHost
    CatalogueHostKind HostKind() const override { return CatalogueHostKind::Raum; }
    int CatalogueCaller() const override { return CatalogueCaller_; }
    void LoadConstructionImage(const std::string &path, const std::string &image) override;
    TLiningContext LiningContext() const override { return Lining; }
    void ShowTakenConstruction() override;
    void ClearLiningGrid() override { SetLiningGrid(nullptr); }
    bool SeparatingElementPageActive() const override;
    TLiningContext Lining;

    // --- 3-D view (RaumSituation_View.cpp)
    TGLViewFrame *GLView = nullptr;
    // The view in the 3-D panel, with the handlers of its bars, boxes and colour panels.
    void CreateView();
    // After loading: surface colours, the stored camera and bars, the textures.
    void ShowLoadedView();
    void RestoreViewFromEdits();
    void UpdateSurfaceColors();
    // The flank areas and junction lengths of the geometry into the flank edits and the
    // working copy (typed values stay), and a repaint.
    void StoreRaumFlankValues();
    void ArrangeGraphicPanel();
    void chk_GraphOptionsClick(TObject *Sender);
    void panel_SetCol_SepClick(TObject *Sender);
    // The index of a colour panel in panel_SetCol, or -1.
    int FindTextureSelectIndex(const TPanel *panel) const;
    void CopyTextureSelection(const TPanel *source, TPanel *target);
    // Room 2 of flank n (1..4) takes room 1's colours and textures while it is identical.
    void CopyIdenticalSurfaces(int flank);
    // The pointer over the input controls of room 1 or 2 (0: over neither, -1: over the
    // view): the scene draws that room's outline highlighted.
    void SelectHoverRoom(int room);
    // The view as a report shows it: the general page's layout, off-screen, white.
    QImage ReportViewPicture(std::string *error = nullptr) override;

protected:
    std::string WorkName() override { return GetWorkName(); }

private:
    void CreateControls();
    void CreateGeneralPage();
    void CreateViewPanel(TControl *parent);
    void CreateHiddenPage();
    void CreateSeparatingPage();
    void CreateFlankPage(int n);
    void CreateResultsPage();
    void CreatePopupMenus();
    void CreateEvaluationControls(TControl *page);
    void ConnectEvaluationHandlers();
    void ConnectRunHandlers();
    void CreateSummaryControls();
    void CreateLegendControls(TControl *page);
    void ShowSummary(const TNumericData_Raum &data);
    void ShowPathResults(const TNumericData_Raum &data);
    // Dn,w or R'w in the airborne rows of the evaluation page.
    void ShowJudgedQuantity();
    // The safety margin's symbol (u or Kp), the SIA 181 rows and the summary's Dn,w row.
    void ShowMarginSymbols();
    // The masonry check of every massive construction and the flanks' butt-joint remarks.
    void CheckMasonryAndButtJoints();
    // The evaluation charts' legends and the own values' rows.
    void ShowLegends();
    // One construction's input block (name, type, catalogue button, grids, picture, memo).
    void CreateConstruction(int index, TControl *parent, int left, int top, int width);
    // One row of user-value check box and edit (and an optional unit label).
    TEdit *UserValueRow(TControl *parent, const std::string &chk, const std::string &edit, int left, int top,
                        int labelWidth, TCheckBox **box = nullptr);
    void ConnectHandlers();
    void ConnectPlanHandlers();
    void ConnectCouplingHandlers();
    TPanel *PanelButton(const std::string &name, TControl *parent, int left, int top, const std::string &text,
                        TColor colour);
    void CreatePlanPanel(TControl *page);
    void CreateCouplingChoice(int flank, TControl *parent);
    void ConnectGridHandlers();
    // The character filters and lengths of the numeric fields.
    void ConnectKeyFilters();
    // Leaving a grid leaves no grid with a highlighted selection.
    void ClearAllGridSelections();
    void SGridTopLeftChanged(TObject *Sender);
    // The flank-page handlers that replace the plain change marks.
    void ConnectFlankHandlers();
    // Owner drawing of the tabs: the active page, deactivated flanks in red.
    void ConnectTabDrawing();
    TOpenEditorCount OpenCounted{OpenEditors};
    template <class> friend class TSpareEditor;
};

#pragma once
// Tform_AW: the editor of one external wall. It edits a private working copy
// (WorkData); nothing reaches the tree element before the user applies the changes.
// The four flank pages are built by one routine and kept in an array; every control
// carries its published name for FindComponent.
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_ElementRules.h"
#include "SrcFX/Shared/ConstructionBlock.h"
#include "SrcFX/Shared/ElementEditorFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TChart;
class QImage;
class TComboBox;
class TGLViewFrame;
enum class TShowBox;
class TImage;
class TLayerGridMenus;
class TRichEdit;
class TMemo;
class TPageControl;
class TPopupMenu;
class TMenuItem;
class TRadioButton;
class TRadioGroup;
class TScrollBar;
class TSpeedButton;
class TTabSheet;

// Open external-wall editors (the constructors count up, the destructor down).
extern int OpenAWEditorCount;

// The nine constructions in surface order: the wall, then F1, f1 .. F4, f4.
inline constexpr int AWConstructionCount = 9;
// The width of the Rw edits by spectrum mode (R'w, + C, + Ctr): a term needs room beside it.
inline constexpr int kRwEditWidth[3] = {63, 32, 32};
// The element tables are wide enough for a catalogue's names in their name column
// ("Rollladenkasten gedämmt 1,25 m (Dn,e,lab,w = 52 dB)"); the 3-D view takes what is left.
// On a flank's element page they stand right of the flank's outdoor level, whose heading
// ends before them.
inline constexpr int kElementTablesWidth = 464;
inline constexpr int kElementPanelWidth = kElementTablesWidth + 18;
inline constexpr int kFlankElementTablesLeft = 566;

// The controls of one flank besides its two constructions.
struct TAWFlank {
    TTabSheet *ts = nullptr, *tsConstruct = nullptr, *tsElements = nullptr, *tsResult = nullptr;
    TPageControl *pgctrl = nullptr;
    TCheckBox *chkF = nullptr, *chkIdentical = nullptr;
    TComboBox *comboLPB = nullptr;
    TEdit *editLA = nullptr, *editMainName = nullptr;
    TLabel *lbDeltaLPB = nullptr;
    std::array<TRadioButton *, 4> rbSituation{};
    // The outer and the room-side part, each stacking its construction's blocks.
    TPanel *panelOuter = nullptr, *panelRoom = nullptr;
    // In the facade the outer construction's typed values stand a second time, on the
    // construction page: this block holds only those controls and its panel.
    TConstructionBlock Mirror;
};

// The editor's own record of one flank: what the view and the geometry share.
struct TAWFlankDraw {
    bool IdenticalToWall = true;
    // Outer area F.AREA, room-side area f.AREA and junction length L, unrounded.
    AW_NUMDATA_FLANKE_T Record;
};

class Tform_AW : public TElementEditorFrame {
public:
    // The open editors of this kind.
    static constexpr int &OpenEditors = OpenAWEditorCount;
    // The words of the refusal of one more open editor of this kind.
    static constexpr const char *OpenLimitKey = "MSGBOX_NoOpenForms_AW";
    // The next editor is built ahead, while the program waits (SpareEditor.h).
    static constexpr bool BuiltAhead = true;
    Tform_AW(TComponent *AOwner, TProjectNode *Node);
    ~Tform_AW() override;
    // The rest of the construction, for the element's node: its start page.
    void OpenFor(TProjectNode *Node);

    // --- pages
    TPageControl *pgctrl_AW = nullptr, *pgctrl_AWall = nullptr, *pgctrl_Results = nullptr;
    TTabSheet *ts_AW_General = nullptr, *ts_AW = nullptr, *ts_Results = nullptr;
    TTabSheet *ts_AW_Construct = nullptr, *ts_AW_Elements = nullptr, *ts_Summary = nullptr;
    TTabSheet *ts_HiddenTab = nullptr, *ts_CaptureBitmap = nullptr;
    // --- general page
    TPanel *panel_General_AWSit = nullptr;
    TEdit *ed_AWName = nullptr, *edit_NameRoom = nullptr, *edit_Volume = nullptr, *edit_PlanPath = nullptr;
    TStringGrid *grid_Room = nullptr;
    TCheckBox *chk_Volume = nullptr, *chk_GraphOptions = nullptr, *chk_TrennBT = nullptr;
    std::array<TCheckBox *, 4> chk_R1F{}, chk_R2f{};
    TMemo *memo_Anm = nullptr;
    TScrollBar *sb_TransZ_RoomSit = nullptr, *sb_alpha = nullptr, *sb_Delta = nullptr;
    TEdit *edit_RotX = nullptr, *edit_RotY = nullptr, *edit_TransX = nullptr, *edit_TransY = nullptr;
    TEdit *edit_TransZ = nullptr;
    // --- constructions and flanks
    std::array<TConstructionBlock, AWConstructionCount> Construction;
    std::array<TAWFlank, 4> Flank;
    TConstructionBlock &Wall() { return Construction[0]; }
    // Flank n (1..4): its outer (room false) or room-side construction.
    TConstructionBlock &FlankConstruction(int n, bool room)
    {
        return Construction[static_cast<std::size_t>(2 * n - 1 + room)];
    }
    // The nine colour panels of the constructions and the ten of their linings.
    std::array<TPanel *, 19> panel_SetCol{};
    // --- results
    TRadioGroup *rg_calcRwCCtr = nullptr, *rg_RaumTyp = nullptr;
    TComboBox *combo_LPB = nullptr;
    TEdit *edit_LA = nullptr;
    TLabel *lb_maxLa = nullptr;
    TTabSheet *ts_Judgment = nullptr;
    // The SIA 181 rows of the totals; the requirement and the verdict of the judgement.
    TPanel *panel_SIA = nullptr, *panel_ResultsHeaderDIN2 = nullptr, *panel_DIN4109 = nullptr;

    // --- members besides the controls
    bool ViewReady = false;
    TData_AW WorkData;
    std::array<TAWFlankDraw, 4> FlankData;
    std::array<long double, AWConstructionCount> DrawnThickness{};
    int BackgroundMode = 1;
    long double Transparency = 1.0L, Brightness = 0.05L;
    TColor ElementColor = 0;
    std::array<TColor, 21> SurfaceColors{};
    bool AutoRotate = false;
    long double AutoRotateAngle = 39.0L;
    int CatalogueCaller_ = 0;

    // --- life cycle and accessors
    void InitForm();
    TData_AW &GetWorkData() { return WorkData; }
    TAWFlankDraw &GetFlank1Data() { return FlankData[0]; }
    TAWFlankDraw &GetFlank2Data() { return FlankData[1]; }
    TAWFlankDraw &GetFlank3Data() { return FlankData[2]; }
    TAWFlankDraw &GetFlank4Data() { return FlankData[3]; }
    void SetBackgroundMode(int mode) { BackgroundMode = mode; }
    void SetTransparency(long double t) { Transparency = t; }
    void SetBrightness(long double b) { Brightness = b; }
    // Construction i in surface order (0 the wall, then F1R1, F1R2 .. F4R1, F4R2 pairwise).
    void SetThickness(int construction, long double t) { DrawnThickness[static_cast<std::size_t>(construction)] = t; }
    void SetThicknessSE(long double t) { SetThickness(0, t); }
    void ShowPage(int pageCode) override;

    // --- captions (once, in InitForm)
    void SetCaptionsGeneral();
    void SetCaptionsWall();
    void SetCaptionsFlank(int n);
    void SetCaptionsResults();

    // --- binding and loading
    void BindDataControls(TData_AW &data);
    void LoadFromData(TData_AW &source);
    // The situation radio buttons of flank n (1..4); a value outside 0..3 shows 0 and marks a change.
    void SetJunctionSituation(int flank, int situation);
    // The first checked situation button of flank n (1..4); -1 when none is.
    int JunctionSituation(int flank) const;
    // GetData's own part after the bound rows: the area, line and point elements and the
    // flanks' junction situations into the element.
    void ReadBeyondRows(TData_AW &data);
    // What follows from the construction and outdoor-level controls without a calculation:
    // the drawn thicknesses, the levels of the ranges, no flank level above the wall's.
    // A choice the rules had to change marks the editor modified (during a load the
    // frame's load recording keeps the mark); levels fixed by their range do not.
    void UpdateConstructionValues();
    // Fixed C and Ctr for every construction without a typed Rw.
    void ResetSpectrumDefaults();

    // --- geometry: what follows from the room's length, width and height
    AW_NUMDATA_TRENNBAUTEIL_T SepElement; // the editor's own wall record (area, height, length)
    AW_NUMDATA_TRENNBAUTEIL_T &GetSepElementData() { return SepElement; }
    long double GetRoomLength() const { return WorkData.NumData.R_L; }
    long double GetRoomWidth() const { return WorkData.NumData.R_W; }
    long double GetRoomHeight() const { return WorkData.NumData.R_H; }
    // Volume, wall and flank areas and junction lengths into the records, the edits
    // without a typed value and the labels; marks nothing as modified.
    void UpdateGeometry();

    // --- results display
    // The stored tree element calculated and shown (not the working copy).
    void CalculateAndShow();
    // The values of the constructions and paths, the totals, charts, remarks and judgement.
    void ShowAWFormResults(const TNumericData_AW &data);
    void rb_ResultRelativClick(TObject *Sender);
    // The wording of the standard: the safety margin's symbol, and under SIA 181 with
    // Ctr the SIA rows in place of the net value.
    void ShowStandardTexts();
    // The room type's requirement from the outdoor level, as formula or minimum.
    void ShowRequirement();
    // The "+ C" or "+ Ctr" behind the totals and the share rows of a spectrum mode.
    void ArrangeResultTerms(int mode);
    // The level difference of each facade flank beside its mirrored user values.
    void ShowLevelDifferences();

    // --- example elements of the element tables, built once in the language of the moment
    std::array<T_AW_Area, 5> AreaExamples;
    std::array<T_AW_Line, 5> LineExamples;
    std::array<T_AW_Point, 3> PointExamples;
    void InitAreaExamples();
    void InitLineExamples();
    void InitPointExamples();
    // Example n (1..5; point examples 1..3, others add nothing) of a kind (0 area, 1 line,
    // 2 point) added to the working copy on host pos; true when one was added.
    bool AddExample(int kind, int n, int pos);

    // --- the general page's plan panel (in place of the view), remarks and print
    TPanel *panel_Plan = nullptr;
    TImage *image_Plan = nullptr;
    TLabel *lb_PlanPath = nullptr, *lb_DPI_Warning = nullptr;
    TSpeedButton *btn_ClearPlan = nullptr, *btn_ShowMore = nullptr, *btn_CloseMore = nullptr,
                 *btn_ClearRemarks = nullptr;
    bool PastePending = false;
    TPlanBlock Plan() const { return {image_Plan, lb_PlanPath, lb_DPI_Warning, edit_PlanPath, btn_ClearPlan}; }
    void btn_ShowMoreClick(TObject *Sender);
    void btn_CloseMoreClick(TObject *Sender);
    void btn_LoadPlanClick(TObject *Sender);
    void btn_ClearPlanClick(TObject *Sender);
    void btn_ClearRemarksClick(TObject *Sender);
    // Refused while changes are pending; builds the external-wall report of the working copy.
    void sbtn_ReportPreviewClick(TObject *Sender);

    // --- masonry: a core whose combination the mass law does not cover gets a typed Rw,
    // proposed in the Rw input dialog. Not while a load runs or editors open hidden for
    // a report: the proposal waits for the user's next change of the constructions.
    void CheckMasonryCombination(const std::string &construction, int wallType, int mortar, int densityClass,
                                 int thicknessIndex);
    // The check of construction i (0 the wall) when it is massive and not an identical flank.
    void CheckMasonryCombination(int index);
    void CheckAllMasonryCombinations();
    // The proposal (Rw, C and Ctr edits, mass-law Rw, wall type, flank or wall); the Rw
    // input dialog unless replaced.
    std::function<void(TEdit *, TEdit *, TEdit *, long double, int, bool)> ProposeRw;

    // --- change tracking, accept and close
    void RefreshForm() override;
    void ArrangeFlankBySituation(int n);
    // Switched-off flanks, flanks identical to the wall (which take its construction)
    // and a lightweight wall.
    void RefreshFlanks();
    void RefreshLinings();
    // Flank n's outer construction takes the wall's (type, layers, lining, colours, user
    // values; the lightweight values only in the facade).
    void CopyWallIntoFlank(int n);
    // Flank n's construction blocks shown by type, situation and identical box, stacked.
    void ArrangeFlankPanels(int n);
    // Flank n's header edit and tab: its number and the name of the construction facing the room.
    void ShowFlankHeader(int n);
    void UpdateControlStates();
    // A mode with C or Ctr whose term is missing falls back to R'w with one message;
    // the spectrum-term edits of the mode are shown.
    void ApplySpectrumTermMode();
    void rg_calcRwCCtrClick(TObject *Sender);
    bool ApplyChanges() override;
    void ShowAccepted(TTreeElement &element) override;
    // The element's navigation nodes take the applied names.
    void UpdateNodeCaptions(TProjectNode *node);
    void btnUebernehmenClick(TObject *Sender);
    std::string HelpKey() const override;
    void StopOnClose() override { AutoRotate = false; }
    void AfterClose() override;
    void EditChanged(TObject *Sender);
    void MemoLightweightChanged(TObject *Sender);

    // TCatalogueHost
    CatalogueHostKind HostKind() const override { return CatalogueHostKind::AW; }
    int CatalogueCaller() const override { return CatalogueCaller_; }
    void LoadConstructionImage(const std::string &path, const std::string &image) override;
    TLiningContext LiningContext() const override { return Lining; }
    void ClearLiningGrid() override { p_VSgrid = nullptr; }
    bool SeparatingElementPageActive() const override;
    void ShowTakenConstruction() override;

    // --- construction grids: layers, linings, lightweight values, the room
    TStringGrid *CopyPasteGrid = nullptr, *LiningCopyPasteGrid = nullptr, *LightweightCopyPasteGrid = nullptr;
    // The lining grid whose values the lining dialog works on, and those values.
    TStringGrid *p_VSgrid = nullptr;
    TLiningContext Lining;
    // The type each construction showed before its last change (a refused change restores it).
    std::array<int, AWConstructionCount> TypeShown{};
    std::array<int, 4> FlankSwitchShown{}; // what each switch picture holds

    // The tag of construction i and the construction of a grid (-1 when none).
    static std::string ConstructionTag(int index);
    int ConstructionOfGrid(const TObject *grid) const;
    int LightweightOfGrid(const TObject *grid) const;
    bool IsLiningGrid(const TObject *grid) const;
    void ClearGridSelections();
    void SelectGridCell(TStringGrid *grid, int col, int row);
    void MoveToNextCell(TStringGrid *grid, int col, int row);
    void SetLayerCellEditing(TStringGrid *grid, int col, int row);
    void OnEnterSelectFirstCell(TObject *Sender);
    void EvSGridExit(TObject *Sender);
    void SGridGetEditMask(TObject *Sender, int ACol, int ARow, std::string &Value);
    void SGridMassiveSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);
    void SGridTopLeftChanged(TObject *Sender);
    void GridSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    void grid_AWKeyPress(TObject *Sender, TKeyChar &Key);
    void grid_AWMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PopUp_GridLayer(TObject *Sender);
    void combo_AW_F1Change(TObject *Sender);
    void mi_GridMassiveCopyClick(TObject *Sender);
    void mi_GridMassivePasteClick(TObject *Sender);
    void grid_RaumMassEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    // The row of a room-size column (0 length, 1 width, 2 height).
    const TDataItem &RoomSizeRow(int col) const;
    // The room's sizes and their rows as the cells give them while they are typed.
    void RoomSizesFromCells();
    // The typed cells of its grids are checked when they are left or OK is pressed.
    void WatchRowCells();
    // So are the cells of the element tables, by their rules against the row's host.
    void WatchElementCells();
    TElementCellCheck CheckElementCellOf(TStringGrid &grid, int col, int row) const;
    // An element cell as the table names it: table, number, element name and column.
    TFieldName ElementCellName(const TStringGrid &grid, int col, int row) const;
    void grid_AW_VSMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void grid_AW_VSKeyPress(TObject *Sender, TKeyChar &Key);
    void mi_Calc_VSClick(TObject *Sender);
    void mi_Copy_VSClick(TObject *Sender);
    void mi_Paste_VSClick(TObject *Sender);
    void SGridLeichtKeyPress(TObject *Sender, TKeyChar &Key);
    void SGridLeichtSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    // Empties construction i's lightweight values, description and picture.
    void btn_ClearAW_leichtClick(int index);
    void grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mi_Copy_LeichtClick(TObject *Sender);
    void mi_Paste_LeichtClick(TObject *Sender);
    // The catalogue button's construction: 10 the wall, 11 .. 14 F1 .. F4, 15 .. 18 f1 .. f4.
    int GetDBCaller(TObject *Sender) const;
    void EvOpenDBForm(TObject *Sender);
    void LoadConstructionPicture(const std::string &path, TImage *image);
    // Flank n (1..4) switched on or off, made identical to the wall; page 0 the wall's.
    void chk_F1Click(int flank);
    void FlankCouplingRadioButtonClick(TObject *Sender);
    // Each flank page shows the sketch of its junction situation.
    void ShowJunctionPictures();
    // The picture that switches a flank off and on, and the one that shows its state.
    void btn_ActiveF1Click(int flank);
    void ShowFlankSwitch(int flank);
    // A junction picture button checks its flank's radio button of the same situation.
    void btn_AW_F1_0Click(int flank, int situation);
    void chk_Identical_AW_F1Click(int flank);
    void chk_Area_AWClick(TObject *Sender);
    void lb_AW_maxLPBClick(int page);
    // The label under the pointer lights up (-1: none).
    void lb_AW_maxLPBMouseMove(int flank);
    // Construction i's name edit changed: the page captions follow.
    void editName_AWChange(int construction);
    TPopupMenu *GridMenu(const std::string &name) const;
    TMenuItem *GridMenuItem(const std::string &name) const;

    // --- element tables (area, line and point elements of the wall and flanks F1 to F3)
    TPanel *panel_AWElements_right = nullptr, *panel_Shift = nullptr;
    TStringGrid *grid_AW_SubElements_Area = nullptr, *grid_AW_SubElements_Line = nullptr,
                *grid_AW_SubElements_Point = nullptr;
    TScrollBar *sb_Shift = nullptr;
    TPopupMenu *PopupSubElements = nullptr;
    int SelectedAreaRow = 0, SelectedLineRow = 0, SelectedPointRow = 0;
    // A cell editor was opened; Enter moves on to the next cell.
    bool FCellEditing = false;
    struct TCellRef {
        TStringGrid *Grid = nullptr;
        int Row = -1, Col = -1;
    };
    TCellRef PopupUser, ShiftUser;

    void FillAreaElements(TData_AW &data);
    void FillLineElements(TData_AW &data);
    void FillPointElements(TData_AW &data);
    void ReadAreaElements(TData_AW &target);
    void ReadLineElements(TData_AW &target);
    void ReadPointElements(TData_AW &target);
    // 0 on the wall's page, 1 to 3 on the pages of flanks F1 to F3, -1 elsewhere.
    int GetPageHost() const;
    void GetHostExtent(int host, long double &horizontal, long double &vertical) const;
    int GetRowHost(TStringGrid *grid, int row) const;
    bool IsForeignElement(TStringGrid *grid, int row, int col) const;
    bool IsOnInactiveFlank(TStringGrid *grid, int row, int col) const;
    // False, with the hint, when the table's list is empty.
    bool TableHasElements(TStringGrid *grid);
    std::string ListElementsWithoutC() const;
    std::string ListElementsWithoutCtr() const;
    void HideElementShift();
    // The shift bar below its cell (pointer on top) or above it (pointer below).
    void FlipElementShift(bool flipped);
    // An element's place or size changed: the tables are drawn again (the scene follows them).
    void ElementGeometryChanged();
    // The element tables go with the page shown: the wall's or flank F1 to F3's element page.
    void PlaceElementTables();
    void grid_AW_SubElements_KeyPress(TObject *Sender, TKeyChar &Key);
    void grid_AW_SubElements_AreaSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);
    void grid_AW_SubElements_DrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned State);
    void grid_AW_SubElements_SetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    void grid_AW_SubElements_MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The menu commands on the table and row of PopupUser, with the page's host.
    void InsertElement(TStringGrid *grid, int host);
    // Example `number` (1..5) of the table's kind appended with the page's host.
    void InsertExample(TStringGrid *grid, int number, int host);
    void InsertExternalElementExampleClick(TObject *Sender);
    // The point table has three examples: its items 4 and 5 are hidden.
    void PopupSubElementsPopup();
    void DeleteElement(TStringGrid *grid);
    void DeleteTable(TStringGrid *grid);
    void CopyElement(TStringGrid *grid);
    void ReplaceElement(TStringGrid *grid, int host);
    void SetElementAlpha(TStringGrid *grid);
    // The colour dialog on the row's element, starting at its colour: whether the planner
    // chose another one, which the row then holds.
    bool SetElementColour(TStringGrid *grid, int row);
    // The length of the working copy's list that a table shows.
    std::size_t ElementCount(const TStringGrid *grid) const;
    // The form into the working copy (what every list command does first).
    void ReadFromFormIntoWorkData();
    void sb_ShiftChange(TObject *Sender);
    void UpdateColourColumnPanels();
    TMenuItem *ElementMenuItem(const std::string &name) const;

    // --- 3-D view (AW_View.cpp)
    TPanel *panel_MainGraf = nullptr, *panel_OGL_AWSituation = nullptr;
    TGLViewFrame *GLView = nullptr;
    // The 3-D panel with the view, and the handlers of its bars, boxes and colour panels.
    void CreateView();
    // After loading: surface colours, the stored camera, the textures.
    void ShowLoadedView();
    void RestoreViewFromEdits();
    void UpdateSurfaceColors();
    // The zoom bar's range, the view switch and a repaint.
    void UpdateViewGeometry();
    // A box of what is drawn was clicked; it sets the boxes silently, which replaces the
    // handler that called it, so it runs outside that handler's captures.
    void ShowBoxClicked(TShowBox which, int flank, TCheckBox *box);
    void ArrangeGraphicPanel();
    // The general page, its view panel in its place as a click on its tab leaves it.
    void ShowGeneralPage();
    // The view panel on a page with room for it beside its controls (nullptr: its place
    // on the general page); on a page without room it hides.
    void PlaceViewPanel(TControl *page, bool visible);
    TControl *ViewHomeParent = nullptr;
    int ViewHomeBounds[4] = {};
    void chk_GraphOptionsClick(TObject *Sender);
    void panel_SetCol_AWClick(TObject *Sender);
    // The index of a colour panel in panel_SetCol, or -1.
    int FindTextureSelectIndex(const TPanel *panel) const;
    void CopyTextureSelection(const TPanel *source, TPanel *target);
    // The view as a report shows it: the general page's layout, off-screen, white.
    QImage ReportViewPicture(std::string *error = nullptr) override;

protected:
    std::string WorkName() override { return WorkData.Text(AWRow::NAME); }

private:
    void CreateControls();
    void CreateGeneralPage();
    void CreateHiddenPage();
    void CreateWallPage();
    void CreateFlankPage(int n);
    void CreateResultsPage();
    // The result displays of the results, wall and flank pages, and the geometry labels.
    void CreateResultDisplays();
    void CreateGeometryLabels();
    void CreatePlanPanel();
    void CreateAreaElementInfo();
    void ShowAreaElementNote(bool shown);
    void ConnectPlanHandlers();
    void ShowFlankResults(const TNumericData_AW &data, int n);
    void ShowTotals(const TNumericData_AW &data);
    void ShowFacadeRemarks(const TNumericData_AW &data);
    void ShowJudgement(const TNumericData_AW &data);
    void CreateElementTables();
    void CreateElementMenu();
    void CreateGridMenus();
    void ConnectGridHandlers();
    void ConnectFlankHandlers();
    void ConnectTabDrawing();
    void ConnectElementHandlers();
    void FillElementTable(TStringGrid *grid, const std::vector<std::vector<std::string>> &rows);
    // After a list command: the selection on the first element cell, the colours and the
    // geometry redrawn, and the editor marked modified when the command changed something.
    void AfterListCommand(TStringGrid *grid, bool changed = true);
    // One construction's input block (name, type, grids, user values, picture, memo).
    // A flank's room-side lining goes into liningParent, outside its part's panel.
    void CreateConstruction(int index, TControl *parent, int left, int top, TControl *liningParent = nullptr);
    void ConnectHandlers();
    // Shows `picture` in `image` over header cell `column` of an element table (where the image
    // already lies when `column` is negative); presses on it go to the table.
    void AddHeadPicture(TStringGrid *grid, int column, TImage *image, const QImage &picture, const char *hintKey);
    // The layer grids' preset menus; a preset written into `grid` then asks about its user values.
    std::unique_ptr<TLayerGridMenus> LayerMenus;
    void LayerPresetChosen(TStringGrid *grid);
    TOpenEditorCount OpenCounted{OpenEditors};
    template <class> friend class TSpareEditor;
};

// The kind of one of the editor's three element tables.
TAWTable TableKind(const Tform_AW &f, const TStringGrid *grid);

// Empties the copy buffers of the element tables, which every external-wall editor shares.
void ClearElementCopyBuffers();

#pragma once
// Tform_HTW: the editor of one double party wall. It edits a private working copy
// (WorkData); nothing reaches the tree element before the user applies the changes.
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/Shared/LayerGrids.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TChart;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TProjectNode;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;
class TTabSheet;

class Tform_HTW : public TElementEditorFrame {
public:
    // The open editors of this kind.
    static constexpr int &OpenEditors = OpenHTWFormCount;
    // The words of the refusal of one more open editor of this kind.
    static constexpr const char *OpenLimitKey = "MSGBOX_NoOpenForms_HTW";
    Tform_HTW(TComponent *AOwner, TProjectNode *Node);
    explicit Tform_HTW(TComponent *AOwner);
    ~Tform_HTW() override;

    // --- controls: frame and general page
    TPageControl *pgctrl_Main = nullptr;
    TTabSheet *ts_General = nullptr, *ts_Results = nullptr, *ts_Evaluation = nullptr;
    TPanel *Panel2 = nullptr, *panel_Caption1 = nullptr, *panel_Caption2 = nullptr, *panel_Caption3 = nullptr;
    TPanel *panel_Flanks = nullptr, *panel_Plan = nullptr, *panel_General_Remarks = nullptr;
    TComboBox *combo_Situation = nullptr, *combo_Ground = nullptr;
    TEdit *edit_Name = nullptr, *edit_Vu = nullptr, *edit_Su = nullptr, *edit_Vo = nullptr, *edit_So = nullptr;
    TCheckBox *chk_Fuge50mm = nullptr, *chk_IdenticalWall = nullptr, *chk_IdenticalFlank = nullptr;
    TStringGrid *grid_Wall1 = nullptr, *grid_Wall2 = nullptr, *grid_Flanks_H1 = nullptr, *grid_Flanks_H2 = nullptr;
    TMemo *memo_Anm = nullptr;
    TImage *image_Plan = nullptr;
    TLabel *lb_PlanPath = nullptr, *lb_DPI_Warning = nullptr;
    TEdit *edit_PlanPath = nullptr;
    TSpeedButton *btn_ClearPlan = nullptr, *btn_ShowMore = nullptr, *btn_CloseMore = nullptr;
    TSpeedButton *btn_ClearRemarks = nullptr;

    // --- results page
    TPanel *panel_Results1 = nullptr, *panel_Results2 = nullptr, *panel_Results3 = nullptr;
    TCheckBox *chk_mTr1 = nullptr, *chk_mTr2 = nullptr, *chk_Rw1 = nullptr, *chk_mfm = nullptr, *chk_K = nullptr;
    TCheckBox *chk_dRwTr_u = nullptr, *chk_dRwTr_o = nullptr, *chk_VHM = nullptr, *chk_RemDRwTr = nullptr;
    TEdit *edit_mTr1 = nullptr, *edit_mTr2 = nullptr, *edit_Rw1 = nullptr, *edit_C = nullptr, *edit_Ctr = nullptr;
    TEdit *edit_mfm = nullptr, *edit_K = nullptr, *edit_dRwTr_u = nullptr, *edit_dRwTr_o = nullptr;
    TEdit *edit_VHM = nullptr;
    TRadioGroup *rg_calcRwCCtr = nullptr;
    TMemo *memo_AnmResults = nullptr;
    // The situation graphic: the picture of the chosen situation and its remarks.
    TPanel *Panel_Grafik = nullptr;
    TImage *img_Main = nullptr;
    std::array<TLabel *, 5> lb_Rem{};
    std::string SituationPicture; // the name of the shown picture (img_1 .. img_4)
    TLabel *lb_mTrGes = nullptr, *lb_Rw2_u = nullptr, *lb_Rw2_o = nullptr, *lb_RemK = nullptr;
    TLabel *lb_DnTw_u = nullptr, *lb_DnTw_o = nullptr, *lb_Cv_u = nullptr, *lb_Cv_o = nullptr;
    TLabel *lb_Did_u = nullptr, *lb_Did_o = nullptr;
    TPanel *panel_Schweiz1 = nullptr, *panel_Schweiz2 = nullptr;

    // --- evaluation page
    TCheckBox *chk_Evaluation = nullptr, *chk_Evaluation_User = nullptr;
    TPanel *panel_Rw_User = nullptr;
    TEdit *edit_Res_Rw_User_u = nullptr, *edit_Res_Rw_User_o = nullptr, *edit_Evaluation_User = nullptr;
    TRadioGroup *rg_Rw_DnTw = nullptr;
    TPanel *panel_Din = nullptr;
    TChart *chart_DIN_u = nullptr, *chart_DIN_o = nullptr;
    TLabel *lb_Res_Rw_u = nullptr, *lb_Res_Rw_o = nullptr, *lb_Res_DnTw_u = nullptr, *lb_Res_DnTw_o = nullptr;
    TImage *img_DIN_u = nullptr, *img_DIN_o = nullptr, *img_Maker_u = nullptr, *img_Maker_o = nullptr;
    TImage *img_User_u = nullptr, *img_User_o = nullptr;

    // --- members besides the controls
    TData_HTW WorkData;
    bool PastePending = false;
    // The flank input: the row of the last right click into a flank grid, and the row
    // and house (1, 2; 0 none) the area-mass calculator writes into.
    TStringGrid *PopupFlankGrid = nullptr;
    int PopupFlankRow = 0, CalcMassRow = 0, CalcMassHouse = 0;
    TPanel *panel_Calc_mFlank = nullptr;
    TLabel *lb_calc_mFlank = nullptr, *lb_UnitsCalc_m = nullptr, *lb_mFlank = nullptr;
    TEdit *edit_calc_mFlank = nullptr;
    TSpeedButton *Btn_calc_mFlank = nullptr, *Btn_close_mFlank = nullptr;
    std::unique_ptr<TLayerGridMenus> LayerMenus;
    std::unique_ptr<TLayerGridKeys> GridKeys;

    // --- life cycle
    void InitForm();
    void SetCaptions();
    void BindDataControls(TData_HTW &data);
    void LoadFromData(TData_HTW &source);
    void ShowElementResults();
    // Writes the results of d into the results and evaluation pages; marks nothing modified.
    void ShowHTWFormResults(const TNumericData_HTW &d);
    void ShowPage(int) override {}

    // --- change tracking, accept and close
    void RefreshForm() override;
    bool ApplyChanges() override;
    void ShowAccepted(TTreeElement &element) override;
    void btnUebernehmenClick(TObject *Sender);
    std::string HelpKey() const override;
    void btn_ShowMoreClick(TObject *Sender);
    void btn_CloseMoreClick(TObject *Sender);
    void btn_ClearPlanClick(TObject *Sender);
    void btn_LoadPlanClick(TObject *Sender);
    void pgctrl_MainChange(TObject *Sender);
    void grid_Flanks_H1MouseDown(TObject *Sender, TMouseButton Button, int X, int Y);
    void mi_LoadFromDBClick(TObject *Sender);
    void mi_Calc_mFlankClick(TObject *Sender);
    // Sender edit_calc_mFlank: preview; Btn_calc_mFlank: apply and close; Btn_close_mFlank: close.
    void Btn_calc_mFlankClick(TObject *Sender);
    void mi_DeleteClick(TObject *Sender);
    void mi_DeleteTabClick(TObject *Sender);
    void chk_RemDRwTrClick(TObject *Sender);

    // TCatalogueHost
    CatalogueHostKind HostKind() const override { return CatalogueHostKind::HTW; }
    int CatalogueCaller() const override { return 0; }
    void LoadConstructionImage(const std::string &, const std::string &) override {}
    TLiningContext LiningContext() const override { return {}; }
    void ClearLiningGrid() override {}
    bool SeparatingElementPageActive() const override { return false; }

protected:
    std::string WorkName() override { return WorkData.GetName(); }

private:
    void CreateControls();
    void CreateGeneralPage();
    void CreateResultsPage();
    void CreateEvaluationPage();
    void CreateResultLabels(TControl *page);
    void CreateFlankInput();
    void CreateSituationGraphic(TControl *page);
    void ShowSituationGraphic(int ground, int situation);
    void ConnectHandlers();
    TPlanBlock Plan() const;
    TOpenEditorCount OpenCounted{OpenEditors};
};

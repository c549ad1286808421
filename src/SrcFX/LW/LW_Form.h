#pragma once
// Tform_LW: the editor of one lift-shaft wall (shaft wall, staircase wall, double-leaf
// shaft wall, the lift situation and the protection option). It edits a private
// working copy; nothing reaches the tree element before the user applies the changes.
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/LW/LW_Results.h"

#include <array>
#include <memory>

#include <string>
#include <vector>

class QImage;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TProjectNode;
class TRadioButton;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;
class TTabSheet;

class Tform_LW : public TElementEditorFrame {
public:
    // The open editors of this kind.
    static constexpr int &OpenEditors = OpenLWFormCount;
    // The words of the refusal of one more open editor of this kind.
    static constexpr const char *OpenLimitKey = "MSGBOX_NoOpenForms_LW";
    Tform_LW(TComponent *AOwner, TProjectNode *Node);
    explicit Tform_LW(TComponent *AOwner);
    ~Tform_LW() override;

    TPageControl *pgctrl_Main = nullptr;
    TTabSheet *ts_SelectComponent = nullptr, *ts_LW = nullptr, *TabSheet1 = nullptr;
    TRadioGroup *rb_ComponentType = nullptr, *rg_LiftSituation = nullptr;
    TEdit *edit_Name = nullptr;
    TPanel *panel_Header1 = nullptr, *panel_SW1 = nullptr, *panel_TRW = nullptr, *panel_SW2 = nullptr;
    TPanel *panel_Header_SW1 = nullptr, *panel_Header_TRW = nullptr, *panel_Header_SW2 = nullptr;
    TPanel *panel_LWSituation = nullptr, *panel_Plan = nullptr, *panel_General_Remarks = nullptr;
    TStringGrid *grid_SW1 = nullptr, *grid_TRW = nullptr, *grid_SW2 = nullptr;
    TCheckBox *chk_noProtectionRooms = nullptr, *chk_GrafikOnOff = nullptr;
    TRadioButton *rb_ProtectionRooms = nullptr, *rb_noProtectionRooms = nullptr;
    TMemo *memo_Anm = nullptr;
    TImage *image_Plan = nullptr;
    TLabel *lb_PlanPath = nullptr, *lb_DPI_Warning = nullptr;
    TEdit *edit_PlanPath = nullptr;
    TSpeedButton *btn_ClearPlan = nullptr;
    // The situation choice by picture and the situation graphic with its legend.
    std::array<TPanel *, 3> panel_Sit{};
    std::array<TImage *, 3> img_Sit{};
    TImage *img_LWSituation = nullptr;
    TLabel *lb_graficSchacht = nullptr, *lb_RemDIN4109 = nullptr, *lb_Remarks = nullptr, *lb_Remark1 = nullptr;
    TSpeedButton *imgGraficOnOFF = nullptr;
    std::string SituationPicture; // the name of the shown situation picture
    // Per wall (SW1, TRW, SW2): area mass, required mass, verdict picture and label.
    std::array<TLabel *, 3> lb_mGes{}, lb_mErf{}, lb_Verdict{};
    std::array<TImage *, 3> img_VDI{};

    TData_LW WorkData;
    bool PastePending = false;
    std::unique_ptr<TLayerGridMenus> LayerMenus;
    std::unique_ptr<TLayerGridKeys> GridKeys;
    // The wall whose grid g is.
    TLWWall WallOf(const TStringGrid *g) const;

    void InitForm();
    void SetCaptions();
    void BindDataControls(TData_LW &data);
    void LoadFromData(TData_LW &source);
    void ShowElementResults();
    // Writes the masses and verdicts of d; nothing while no component type is chosen.
    void ShowLWFormResults(const TNumericData_LW &d);
    // Results that no longer fit the input: both texts empty, verdict hidden.
    void ClearWallResults(TLWWall w);
    void ClearAllWallResults();
    // A click on a failed verdict fills in a construction that meets the requirement and applies it.
    void lb_SW1eClick(TObject *Sender);
    void rb_Sit1Click(TObject *Sender);
    void imgGraficOnOFFClick(TObject *Sender);
    void btn_LoadPlanClick(TObject *Sender);
    // The plan picture, fitted into its 354 x 323 box.
    void ShowPlanPicture(const std::string &path);
    void img_Sit1MouseMove(TObject *Sender);
    void ShowPage(int) override {}

    void RefreshForm() override;
    bool ApplyChanges() override;
    void ShowAccepted(TTreeElement &element) override;
    void btnUebernehmenClick(TObject *Sender);
    std::string HelpKey() const override;
    void pgctrl_MainChange(TObject *Sender);
    void chk_noProtectionRoomsClick(TObject *Sender);

    // TCatalogueHost
    CatalogueHostKind HostKind() const override { return CatalogueHostKind::LW; }
    int CatalogueCaller() const override { return 0; }
    void LoadConstructionImage(const std::string &, const std::string &) override {}
    TLiningContext LiningContext() const override { return {}; }
    void ClearLiningGrid() override {}
    bool SeparatingElementPageActive() const override { return false; }

protected:
    std::string WorkName() override { return WorkData.GetName(); }

private:
    void CreateControls();
    void CreateSituationGraphic(TControl *page);
    void ConnectHandlers();
    TPlanBlock Plan() const { return {image_Plan, lb_PlanPath, lb_DPI_Warning, edit_PlanPath, btn_ClearPlan}; }
    TOpenEditorCount OpenCounted{OpenEditors};
};

// The scheme of a lift situation (0 to 2), without or with rooms to protect, as the
// editor shows it and the report prints it; empty when the program's picture is missing.
const QImage &LWSituationPicture(int situation, bool noProtection);

#pragma once
// Tform_DBVS: the lining dialog with its calculator view (shown first) and its
// catalogue view on the lining catalogue.
#include "SrcFX/Catalogues/CatalogueDialogFrame.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "SrcFX/Catalogues/LiningCalculator.h"
#include "platform/TCheckBox.h"
#include "platform/TImage.h"

class Tform_DBVS : public TCatalogueDialogFrame {
public:
    explicit Tform_DBVS(TComponent *Owner);

    // The catalogue object is released on every way out, also without a close.
    ~Tform_DBVS() override;

    // Calculator view.
    TPanel *panel_calc_VS, *panel_VSS_Caption, *panel_fo[4], *panel_VSS_WDVS, *panel_r, *panel_Vormauerung;
    TPanel *panel_calcDLw, *panel_C_2, *panel_Ctr_2, *panel_C_3, *panel_Ctr_3;
    TComboBox *cb_VSS_Type;
    TEdit *edit_VS_Name, *edit_VS_s, *edit_VS_m, *edit_VS_WDVS_F, *edit_VS_WDVS_r;
    TCheckBox *chk_VSS_WDVS_Duebel;
    TLabel *lb_VS_m1, *lb_VS_Rw0, *lb_VS_fo, *lb_fres_value, *lb_VS_DR, *lb_VS_DLw;
    TLabel *lb_VS_WDVS_KT, *lb_VS_WDVS_KD, *lb_VS_WDVS_KK, *lb_VS_WDVS_KS, *lb_VS_WDVS_DRwS, *lb_VS_WDVS_DRw;
    TLabel *lb_VSS_m2, *lb_VSS_s, *lb_VSS_s1, *lb_VS_Unit_s, *lb_VSS_Remark, *lb_VSS_Warning, *lb_VSS_RemCCtr;
    TLabel *lb_KEa, *lb_KEb;
    TLabel *lb_Type_VS, *lb_Name_VS, *lb_VS_Unit_m1, *lb_VS_Unit_m2;
    // The sketch of each panel_fo_<i>.
    TImage *img_fo[4];
    TButton *btnUebernehmen, *SpeedButton1, *btnCancel, *BitBtn1, *btn_HelpVS;
    // Catalogue view.
    TPanel *panel_DBButtons, *panel_DBVS_WDVS;
    TLabel *lb_VSDB_Typ, *lbTxt_VSDB_Typ, *lb_VSDB_s, *lb_VSDB_m, *lbTxt_VSDB_s, *lbTxt_VSDB_m, *lb_DB_Unit_s;
    TLabel *lb_VSDB_WDVS_F, *lb_VSDB_WDVS_r, *lb_VSDB_WDVS_Bolt, *lbTxt_VSDB_WDVS_Duebel, *lbTxt_VSDB_WDVS_r;
    TLabel *lb_Data_VS, *lb_Typ_VS, *lb_DB_Unit_m;

    bool LiningsOnly = true;

    void PutContext();
    void InitForRaum();
    void InitForAW();
    void ApplyLanguage();
    // Columns as wide as this language's labels.
    void LayOutCalculator();
    void edit_VS_NameChange(TObject *Sender);
    void CheckPositivFloatChar(TObject *Sender, TKeyChar &Key);
    void btnUebernehmenClick(TObject *Sender);
    void btnCancelClick(TObject *Sender);
    void btn_OpenDBVSClick(TObject *Sender);
    void CopyCalculatorToCatalogue();
    bool IsElementSuitable() const;
    bool TakeCatalogueEntry();
    bool WriteBack();
    void cb_DBVS_ConstructionChange(TObject *Sender);
    void btn_UserDB_SaveClick(TObject *Sender);
    void btn_UserDB_DeleteClick(TObject *Sender);

protected:
    std::string &CataloguePath() override;
    bool ReloadCatalogue() override;
    void FreeCatalogue() override;
    void FillCombos() override;
    void CategoryChange() override;
    bool HandBack() override;
    bool AsksOnClose() const override { return false; }
    void AfterEnterEditMode() override;

private:
    void CreateCalculator();
    void CreateCatalogueValues();
    LiningCaller Caller() const;
    void ApplyView(const LiningCalcView &v, bool typeChanged);
    void ShowResults(const LiningCalcView &v);
    void ShowCatalogueEntry();
    void ResetSelection();
    TLiningContext Context;
    bool FQuiet = false; // inputs set by the dialog itself do not run the calculator
};

#pragma once
// Tform_DBMassive: the massive-construction catalogue dialog.
#include "SrcFX/Catalogues/CatalogueDialogFrame.h"
#include "SrcFX/Catalogues/DBMassiveExchange.h"
#include "platform/TStringGrid.h"

// 1 while the maker's catalogue is shown (read by the room-situation hand-back).
extern unsigned char MakerCatalogueShown;

class Tform_DBMassive : public TCatalogueDialogFrame {
public:
    // Room-situation or external-wall editor with its catalogue-caller code.
    Tform_DBMassive(TComponent *Owner, int Position);
    // Double-wall or lift-shaft-wall editor: the row of its table that receives the construction.
    Tform_DBMassive(TComponent *Owner, int Row, const std::string &Table);

    // The catalogue object is released on every way out, also without a close.
    ~Tform_DBMassive() override;

    TStringGrid *grid_DBMassive, *grid_DBMassive_VSS, *grid_Rw, *grid_CCtr;
    TLabel *lb_Rw;

    void ApplyLanguage();
    void SetGridHeaders();
    void ResetSelection();
    void ShowGrids(const TMassiveGrids &g);
    TMassiveGrids ReadGrids() const;
    void MakeCCtrEditable();

    void cb_DBMassive_ConstructionChange(TObject *Sender);
    void btn_UserDB_SaveClick(TObject *Sender);
    void btn_UserDB_DeleteClick(TObject *Sender);
    void grid_CCtrKeyPress(TObject *Sender, TKeyChar &Key);
    void grid_CCtrSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value);
    // Shared by the four grids.
    void grid_DBMassiveTopLeftChanged(TObject *Sender) { KeepGridAtFirstCell(Sender); }

    int Position = 0;
    std::string RowTable; // HTWGrid / LWGrid by name
    int TableRow = 0;

protected:
    std::string &CataloguePath() override;
    bool ReloadCatalogue() override;
    void FreeCatalogue() override;
    void FillCombos() override;
    void CategoryChange() override;
    bool HandBack() override;
    void EnterPickMode() override { MakeCCtrEditable(); }
    // Save stores the C/Ctr cells, so they must be typeable before a file is even chosen.
    void EditModeChosen() override { MakeCCtrEditable(); }
    void AfterOpen() override;
    void AfterSwitch() override;
    // Edit mode stores the editor's construction, which the grids show again.
    void AfterEnterEditMode() override { ResetSelection(); }
    bool OpensOnCatalogue() const override { return true; }
    bool HasEditMode() const override { return !RowCaller(); }
    void ShowPathLabel() override;

private:
    void CreateGrids();
    void ShowSelectedEntry();
    bool RowCaller() const { return !RowTable.empty(); }
};

/*
 * Builds a catalogue dialog on the shared frame: the frame drives it through the protected
 * overrides, while the public handlers serve its own controls. Position is the link to the calling
 * editor, and Place() turns it into the place of the values through LightValuePlace. Only the
 * short hooks have their bodies here.
 */
#pragma once
// Tform_DBLight: the lightweight-construction catalogue dialog.
#include "SrcFX/Catalogues/CatalogueDialogFrame.h"
#include "SrcFX/Catalogues/DBLightExchange.h"
#include "platform/TImage.h"
#include "platform/TMemo.h"
#include "platform/TStringGrid.h"

class Tform_DBLight : public TCatalogueDialogFrame {
public:
    Tform_DBLight(TComponent *Owner, int Position);

    // The catalogue object is released on every way out, also without a close.
    ~Tform_DBLight() override;

    TMemo *memo_DBLeicht;
    TPanel *panel_Image;
    TImage *image_DBLeicht;
    TLabel *lb_SelectImage, *lb_Rw, *lb_DBLeicht, *Label1, *Label2;
    TComboBox *cb_SelectImage;
    TStringGrid *grid_DBLeicht;

    int Position = 1;
    std::string PicturePath;

    void ApplyLanguage();
    void ResetSelection();
    void FillPictureCombo();
    void ShowPicture(const std::string &path);
    void cb_DBLeicht_ConstructionChange(TObject *Sender);
    void cb_SelectImageChange(TObject *Sender);
    void btn_UserDB_SaveClick(TObject *Sender);
    void btn_UserDB_DeleteClick(TObject *Sender);
    void grid_DBLeichtTopLeftChanged(TObject *Sender) { KeepGridAtFirstCell(Sender); }
    void grid_DBLeichtExit(TObject *Sender);

protected:
    std::string &CataloguePath() override;
    bool ReloadCatalogue() override;
    void FreeCatalogue() override;
    void FillCombos() override;
    void CategoryChange() override;
    bool HandBack() override;
    void EnterPickMode() override;
    void AfterEnterEditMode() override;
    // The picture list is filled here and again in AfterSwitch, so both ways of getting a
    // catalogue on show end with a fresh list.
    void AfterOpen() override { FillPictureCombo(); }
    bool OpensOnCatalogue() const override { return true; }
    void AfterSwitch() override { FillPictureCombo(); }

private:
    // Worked out on each call and not stored, so a changed Position takes effect at once.
    int Place() const { return LightValuePlace(Position); }
    void FillConstructionCombo(const std::string &category);
    const catalogues::DBL_CONSTRUCTION_T *Selected() const;
    void LoadFromCaller();
};

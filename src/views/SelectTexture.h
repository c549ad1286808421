#pragma once
// Tform_SelectTexture: the modal dialog in which the user chooses the colour and the
// texture of one surface, with thumbnails of the program's pictures and a preview on
// the window side's share group.
#include "platform/TForm.h"
#include "views/ViewTypes.h"

#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TColorDialog;
class TComboBox;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TScrollBar;
class TScrollBox;
class TTexturePreview;

class Tform_SelectTexture : public TForm {
    Q_OBJECT
public:
    // The record carries the surface's choice in, its colour in DialogColor. On return
    // DialogColor is the accepted colour or -1; on acceptance TextureName and Zoom too.
    // The pictures are those of the window side's texture folder.
    Tform_SelectTexture(TComponent *owner, COLOR_T &record);
    void ShowSurface(const std::string &name);

    TButton *btnCancel, *btn_Accept, *SpeedButton1, *btn_Help, *btn_Color, *btn_Texture, *btn_ResetZoom;
    TPanel *panel_HeaderColor, *panel_HeaderPreview, *panel_ElementColor, *panel_SetColor, *panel_OGL_small,
        *panel_Texture, *panel_Color, *panel_OGL, *Panel1;
    TScrollBox *ImgScrollBox;
    TImage *Image1;
    TRadioButton *rb_PreviewArea1x1, *rb_PreviewArea3x3;
    TLabel *lb_TextureZoom;
    // The surface the dialog edits, named under the heading.
    TLabel *lb_Surface;
    TScrollBar *sb_TextureZoom, *sb_TransX, *sb_TransY, *sb_TransZ;
    TComboBox *combo_JPG;
    TCheckBox *chk_ShowTexture;
    TColorDialog *ColorDialog;
    std::vector<TImage *> Thumbnails;

    COLOR_T Work;
    float RotX = 0, RotY = 0, TransX = -0.5f, TransY = -0.5f, TransZ = 8.8f;
    float ZoomFactor = 1, PreviewArea = 1;
    bool FClosing = false;

    void FormCreate();
    bool FormCloseQuery();
    void panel_ElementColorClick();
    void btn_TextureClick();
    void chk_ShowTextureClick();
    void ImgOnClick(int tag);
    void sb_TextureZoomChange();
    void btn_AcceptClick();
    void btnCancelClick();
    void StoreResult(bool accept);
    void ShowAcceptButton();
    // The wheel anywhere in the dialog scrolls the thumbnails by its delta.
    void FormMouseWheel(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitTextureBrowser();
    void SetZoomLabel();
    COLOR_T &Target;
    TTexturePreview *FPreview = nullptr;
    std::string FFolder;
};

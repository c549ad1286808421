/*
 * Lets the user choose colour, texture and texture zoom for one surface. Edits collect in the copy
 * Work, and StoreResult alone carries them over to Target when the form closes. The preview holds
 * no settings of its own: handlers change the form's fields and call update(), and the next paint
 * reads them. A change also shows the accept button, whose visibility later tells FormCloseQuery
 * whether there is something to ask about.
 */
#include "views/SelectTexture.h"

#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "views/GLSceneDraw.h"
#include "views/SurfaceColors.h"
#include "views/TextureCache.h"
#include "views/TexturePictures.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include "views/GLPanelWindow.h"
#include <QWheelEvent>
#include <algorithm>

// The preview square on the window side: the surface's colour, or its texture repeated
// ZoomFactor times per metre across 1 or 3 m.
class TTexturePreview : public TGLPanelWindow {
public:
    explicit TTexturePreview(Tform_SelectTexture *form) : FForm(form) {}

protected:
    void initializeGL() override
    {
        glClearColor(0, 0, 0, 0);
        glEnable(GL_DEPTH_TEST);
    }
    void paintGL() override
    {
        const Tform_SelectTexture &f = *FForm;
        // Qt gives the widget's size in logical pixels while OpenGL counts device pixels, so 200
        // at a ratio of 1.5 becomes 300. With no extent yet, the projection is left as it was.
        const int w = int(width() * devicePixelRatio()), h = int(height() * devicePixelRatio());
        if (w > 0 && h > 0)
            SetViewProjection(w, h);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDepthFunc(GL_LESS);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The eye stands at z = 10 and looks at the origin. With the opening TransZ of 8.8 the
        // square lies 1.2 in front of it.
        gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
        glPushMatrix();
        glTranslatef(f.TransX, f.TransY, f.TransZ);
        glRotatef(f.RotX, 1, 0, 0);
        glRotatef(f.RotY, 0, 1, 0);
        const COLOR_T &c = f.Work;
        // Brightness is an offset added equally to all three channels, and OpenGL clamps sums
        // outside 0..1.
        glColor4f(float(c.Red + c.Brightness), float(c.Green + c.Brightness), float(c.Blue + c.Brightness),
                  float(c.Transparency));
        // A TexID of 0 stands for no texture, so the square then shows the plain colour even while
        // the box is ticked.
        const bool textured = f.chk_ShowTexture->Checked && c.TexID != 0;
        // Number of repeats along each edge: a factor of 2.0 over 3 m gives 6.
        const float d = f.ZoomFactor * f.PreviewArea;
        if (textured) {
            glBindTexture(GL_TEXTURE_2D, c.TexID);
            // GL_DECAL lays the texture over the surface colour instead of multiplying the two, so
            // an opaque picture keeps its own colours.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
            glEnable(GL_TEXTURE_2D);
        }
        // Each row is x, y, s, t. The t values run against y, which puts t = 0 on the top edge.
        const float corners[4][4] = {{0, 0, 0, d}, {1, 0, d, d}, {1, 1, d, 0}, {0, 1, 0, 0}};
        glBegin(GL_QUADS);
        for (const auto &v : corners) {
            if (textured)
                glTexCoord2f(v[2], v[3]);
            glVertex3f(v[0], v[1], 0);
        }
        glEnd();
        // The enable flag outlasts the frame, so without this a later untextured paint would still
        // sample the last bound texture.
        glDisable(GL_TEXTURE_2D);
        glPopMatrix();
    }

private:
    // Not owned: the form creates the preview and passes itself in.
    Tform_SelectTexture *FForm;
};

namespace {
TPanel *Heading(Tform_SelectTexture *f, const char *name, int l, int t, int w)
{
    TPanel *p = f->Create<TPanel>(name, f, l, t, w, 20);
    p->Color = RGBColor(64, 96, 160);
    return p;
}
} // namespace

Tform_SelectTexture::Tform_SelectTexture(TComponent *owner, COLOR_T &record)
    : TForm(owner), Work(record), Target(record)
{
    Name = "form_SelectTexture";
    Position = poScreenCenter;
    ClientWidth = 463;
    ClientHeight = 403;
    panel_HeaderColor = Heading(this, "panel_HeaderColor", 8, 8, 216);
    panel_HeaderPreview = Heading(this, "panel_HeaderPreview", 239, 8, 216);
    panel_ElementColor = Create<TPanel>("panel_ElementColor", this, 8, 36, 22, 23);
    panel_ElementColor->Hint = "SetColor";
    panel_SetColor = Create<TPanel>("panel_SetColor", this, 36, 36, 90, 23);
    btn_Color = Create<TButton>("btn_Color", panel_SetColor, 1, 1, 88, 21);
    panel_OGL_small = Create<TPanel>("panel_OGL_small", this, 8, 66, 22, 23);
    panel_OGL_small->Hint = "SetColor";
    Image1 = Create<TImage>("Image1", panel_OGL_small, 0, 0, 22, 23);
    Image1->Stretch = true;
    panel_Texture = Create<TPanel>("panel_Texture", this, 36, 66, 90, 23);
    btn_Texture = Create<TButton>("btn_Texture", panel_Texture, 1, 1, 88, 21);
    lb_Surface = Create<TLabel>("lb_Surface", this, 8, 96, 216, 32);
    lb_Surface->WordWrap = true;
    ImgScrollBox = Create<TScrollBox>("ImgScrollBox", this, 8, 132, 216, 194);
    ImgScrollBox->Color = RGBColor(255, 255, 255);
    rb_PreviewArea1x1 = Create<TRadioButton>("rb_PreviewArea1x1", this, 239, 262, 110, 20);
    rb_PreviewArea3x3 = Create<TRadioButton>("rb_PreviewArea3x3", this, 350, 262, 110, 20);
    lb_TextureZoom = Create<TLabel>("lb_TextureZoom", this, 239, 286, 180, 18);
    sb_TextureZoom = Create<TScrollBar>("sb_TextureZoom", this, 239, 306, 190, 17);
    sb_TextureZoom->Hint = "Zoom";
    // Position, lower and upper limit in thousandths of the zoom factor, so the bar covers 0.1 to
    // 5.0 and starts at 1.0.
    sb_TextureZoom->SetParams(1000, 100, 5000);
    sb_TextureZoom->SmallChange = 10;
    sb_TextureZoom->LargeChange = 100;
    btn_ResetZoom = Create<TButton>("btn_ResetZoom", this, 433, 304, 22, 21);
    btn_ResetZoom->Caption = "1";
    btn_ResetZoom->Hint = "Hint_ResetZoomFaktor";
    panel_Color = Create<TPanel>("panel_Color", this, 239, 36, 214, 214);
    panel_OGL = Create<TPanel>("panel_OGL", panel_Color, 7, 7, 200, 200);
    // Never shown, yet its controls carry state: chk_ShowTexture decides whether a texture
    // applies, combo_JPG holds the picture names by index, and sb_TransZ supplies the viewing
    // distance.
    Panel1 = Create<TPanel>("Panel1", this, 0, 0, 10, 10);
    Panel1->Visible = false;
    sb_TransX = Create<TScrollBar>("sb_TransX", Panel1, 0, 0, 10, 10);
    sb_TransY = Create<TScrollBar>("sb_TransY", Panel1, 0, 0, 10, 10);
    sb_TransZ = Create<TScrollBar>("sb_TransZ", Panel1, 0, 0, 10, 10);
    for (TScrollBar *b : {sb_TransX, sb_TransY, sb_TransZ})
        b->SetParams(0, -100, 100);
    combo_JPG = Create<TComboBox>("combo_JPG", Panel1, 0, 0, 10, 10);
    chk_ShowTexture = Create<TCheckBox>("chk_ShowTexture", Panel1, 0, 0, 10, 10);
    chk_ShowTexture->Checked = true; // as designed, before its handler is attached
    btn_Help = Create<TButton>("btn_Help", this, 8, 370, 75, 25);
    btn_Help->Caption = "?";
    btn_Help->Hint = "Hint_Help";
    // A disabled OK in the same place as btn_Accept. It is what the user sees until the first
    // change makes the real button visible.
    SpeedButton1 = Create<TButton>("SpeedButton1", this, 300, 370, 75, 25);
    SpeedButton1->Caption = "OK";
    SpeedButton1->Enabled = false;
    btn_Accept = Create<TButton>("btn_Accept", this, 300, 370, 75, 25);
    btn_Accept->Caption = "OK";
    btn_Accept->Hint = "Accept data";
    btn_Accept->Visible = false;
    btnCancel = Create<TButton>("btnCancel", this, 380, 370, 75, 25);
    btnCancel->Caption = GetLngText("BTN_Cancel");
    btnCancel->Hint = "Close form";
    ColorDialog = new TColorDialog(this);

    panel_ElementColor->OnClick = btn_Color->OnClick = [this](TObject *) { panel_ElementColorClick(); };
    btn_Texture->OnClick = panel_OGL_small->OnClick = Image1->OnClick = [this](TObject *) { btn_TextureClick(); };
    chk_ShowTexture->OnClick = [this](TObject *) { chk_ShowTextureClick(); };
    sb_TextureZoom->OnChange = [this](TObject *) { sb_TextureZoomChange(); };
    btn_ResetZoom->OnClick = [this](TObject *) { sb_TextureZoom->Position = 1000; };
    rb_PreviewArea1x1->OnClick = [this](TObject *) { PreviewArea = 1, FPreview->update(); };
    rb_PreviewArea3x3->OnClick = [this](TObject *) { PreviewArea = 3, FPreview->update(); };
    sb_TransX->OnChange = [this](TObject *) { TransX = sb_TransX->Position * 0.1f, FPreview->update(); };
    sb_TransY->OnChange = [this](TObject *) { TransY = sb_TransY->Position * 0.1f, FPreview->update(); };
    sb_TransZ->OnChange = [this](TObject *) { TransZ = sb_TransZ->Position * 0.1f, FPreview->update(); };
    btn_Accept->OnClick = [this](TObject *) { btn_AcceptClick(); };
    btnCancel->OnClick = [this](TObject *) { btnCancelClick(); };
    btn_Help->OnClick = [](TObject *) { OpenManualAtPage("Texture_Form"); };
    HelpButton = btn_Help;
    OnCloseQuery = [this](TObject *, bool &canClose) { canClose = FormCloseQuery(); };

    // Must exist before InitTextureBrowser and FormCreate run, because FormCreate and the handlers
    // it sets off call FPreview->update().
    FPreview = new TTexturePreview(this);
    FPreview->PlaceIn(static_cast<QWidget *>(panel_OGL));
    // Set silently because sb_TextureZoomChange would show the accept button and make an untouched
    // form look edited. A stored zoom outside the bar's range is pulled in, for example 50 to 100.
    SetScrollPosSilently(sb_TextureZoom, std::clamp(Work.Zoom, 100, 5000));
    panel_ElementColor->Color = Work.DialogColor;
    panel_Color->Color = Work.DialogColor;
    InitTextureBrowser();
    FormCreate();
    // Comes last so that findChildren also reaches the thumbnails made in InitTextureBrowser.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Tform_SelectTexture::ShowSurface(const std::string &name) { lb_Surface->Caption = name; }

// Turning the wheel forward gives a positive delta and lowers the position, which moves the list
// up.
void Tform_SelectTexture::FormMouseWheel(int delta)
{
    ImgScrollBox->VertScrollPosition = ImgScrollBox->VertScrollPosition - delta;
}

// Sends the wheel to the thumbnail list wherever the pointer is on the form. Returning true ends
// the event here, and everything else goes on to TForm.
bool Tform_SelectTexture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return TForm::eventFilter(watched, event);
    // Handled here only, so that no bar or box under the pointer moves as well.
    RunGuarded([&] { FormMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y()); });
    return true;
}

void Tform_SelectTexture::InitTextureBrowser()
{
    FFolder = TTextureCache::Of(TGLSide::Window).Folder();
    combo_JPG->Clear();
    const std::vector<std::string> names = ListTexturePictures(FFolder);
    for (const std::string &n : names)
        combo_JPG->Items->Add(n);
    if (!names.empty())
        combo_JPG->ItemIndex = 0;
    // One index j links the combo item, the Thumbnails entry and the image's Tag. ImgOnClick
    // relies on that, so no name may be skipped here, not even for a picture that fails to load.
    for (int j = 0; j < int(names.size()); ++j) {
        QImage picture(QString::fromStdString(JoinPath(FFolder, names[j])));
        const TThumbnail t = ThumbnailPlace(j, picture.width(), picture.height());
        TImage *image = Create<TImage>("img_" + std::to_string(j), ImgScrollBox, t.Left, t.Top, t.Width, t.Height);
        image->Stretch = true;
        image->Picture->SetImage(picture);
        image->Tag = j;
        image->Hint = "@@@" + names[j];
        image->ShowHint = true;
        image->OnClick = [this, j](TObject *) { ImgOnClick(j); };
        Thumbnails.push_back(image);
    }
    ImgScrollBox->FitContent();
    panel_HeaderColor->Caption = GetLngText("ColorTexture");
    panel_HeaderPreview->Caption = GetLngText("PreviewImg");
    btn_Color->Caption = GetLngText("Color");
    btn_Texture->Caption = GetLngText(chk_ShowTexture->Checked ? "NoTexture" : "Texture");
    rb_PreviewArea1x1->Caption = GetLngText("PreviewArea1x1");
    rb_PreviewArea3x3->Caption = GetLngText("PreviewArea3x3");
}

// Shows the factor with two decimals: bar position 1250 gives 1.25.
void Tform_SelectTexture::SetZoomLabel()
{
    lb_TextureZoom->Caption = GetLngText("ZoomFaktor") + LabelColon() + FormatFixed(ZoomFactor, 15, 2);
}

void Tform_SelectTexture::FormCreate()
{
    PreviewArea = 1;
    rb_PreviewArea1x1->Checked = true;
    // Replaces the copied TexID with one from the window side's cache, the side the preview draws
    // on. Without a texture it becomes 0, which paintGL takes as plain colour.
    Work.TexID = Work.TextureName == NoTexture ? 0 : TTextureCache::Of(TGLSide::Window).Load(Work.TextureName);
    // A change from code runs the box's click handler, as a user's click would.
    chk_ShowTexture->Checked = Target.TextureName != NoTexture;
    RotX = RotY = 0;
    // The square spans 0..1 in x and y, so half a unit back centres it in the view.
    TransX = TransY = -0.5f;
    sb_TransZ->Position = 88;
    TransZ = sb_TransZ->Position * 0.1f;
    ZoomFactor = sb_TextureZoom->Position * 0.001f;
    SetZoomLabel();
    FPreview->update();
}

// Switches between the full form and a narrow one without the texture controls. The buttons are
// placed from the new size: at 463 by 403 OK sits at left 300, top 370, and at 232 by 180 at left
// 69, top 147. FormCreate can trigger this too, so it must not show the accept button;
// btn_TextureClick does that for real clicks.
void Tform_SelectTexture::chk_ShowTextureClick()
{
    const bool on = chk_ShowTexture->Checked;
    // Only the small picture is emptied. Work keeps its texture name and TexID, so switching back
    // on brings the same texture into the preview.
    if (!on)
        Image1->Picture->Clear();
    for (TControl *c : std::initializer_list<TControl *>{ImgScrollBox, panel_Color, sb_TextureZoom, lb_TextureZoom,
                                                         btn_ResetZoom, rb_PreviewArea1x1, rb_PreviewArea3x3})
        c->Visible = on;
    btn_Texture->Caption = GetLngText(on ? "NoTexture" : "Texture");
    ClientWidth = on ? 463 : 232;
    ClientHeight = on ? 403 : 180;
    const int buttonsTop = ClientHeight - 33;
    for (TButton *b : {btn_Help, SpeedButton1, btn_Accept, btnCancel})
        b->Top = buttonsTop;
    btn_Help->Left = 8;
    SpeedButton1->Left = btn_Accept->Left = ClientWidth - 163;
    btnCancel->Left = ClientWidth - 83;
    FPreview->update();
}

void Tform_SelectTexture::btn_TextureClick()
{
    chk_ShowTexture->Checked = !chk_ShowTexture->Checked;
    ShowAcceptButton();
}

// Takes over the clicked picture, where tag is its index in the list. Clicks count only while
// textures are on and the index is within the combo's items.
void Tform_SelectTexture::ImgOnClick(int tag)
{
    if (!chk_ShowTexture->Checked || tag < 0 || tag >= combo_JPG->Items->Count())
        return;
    Work.TextureName = combo_JPG->Items->Strings[tag];
    Work.TexID = TTextureCache::Of(TGLSide::Window).Load(Work.TextureName);
    Image1->Picture->Assign(Thumbnails[std::size_t(tag)]->Picture);
    FPreview->update();
    ShowAcceptButton();
}

void Tform_SelectTexture::panel_ElementColorClick()
{
    // Marks the button while the colour dialog is open; ParentColor at the end removes the mark,
    // whether or not a colour was chosen.
    panel_SetColor->Color = 0x00F58A07;
    // The picker starts at the surface's colour, not at black.
    if (Work.DialogColor >= 0)
        ColorDialog->Color = Work.DialogColor;
    if (ColorDialog->Execute()) {
        const int c = ColorDialog->Color;
        // Recomputes the record for the new colour, passing its other settings back in unchanged.
        // Work.Zoom may lag behind the bar here, which does no harm because StoreResult reads the
        // bar itself.
        SetColorRecord(Work, c, Work.Transparency, Work.Brightness, Work.TextureName, std::to_string(Work.Zoom));
        Work.DialogColor = c;
        panel_ElementColor->Color = c;
        panel_Color->Color = c;
        ShowAcceptButton();
    }
    FPreview->update();
    panel_SetColor->ParentColor = true;
}

void Tform_SelectTexture::sb_TextureZoomChange()
{
    ZoomFactor = sb_TextureZoom->Position * 0.001f;
    SetZoomLabel();
    FPreview->update();
    ShowAcceptButton();
}

// The button's visibility doubles as the form's "changed" flag, and FormCloseQuery reads it.
// Nothing hides it again, so undoing an edit by hand still counts as a change.
void Tform_SelectTexture::ShowAcceptButton() { btn_Accept->Visible = true; }

// Hands the outcome over through Target. A rejection sets only DialogColor to -1 and leaves the
// other fields alone. Acceptance writes the dialog colour, texture name and zoom; colour channels
// and TexID are not carried over.
void Tform_SelectTexture::StoreResult(bool accept)
{
    if (!accept) {
        Target.DialogColor = -1;
        return;
    }
    Target.DialogColor = Work.DialogColor;
    // Work still remembers a texture that was switched off, so the box decides which name is
    // stored.
    Target.TextureName = chk_ShowTexture->Checked ? Work.TextureName : std::string(NoTexture);
    Target.Zoom = sb_TextureZoom->Position;
}

void Tform_SelectTexture::btn_AcceptClick()
{
    StoreResult(true);
    // Must be set before Close(), otherwise FormCloseQuery would ask about a decision already
    // made.
    FClosing = true;
    Close();
}

void Tform_SelectTexture::btnCancelClick()
{
    // Discards without asking, even after changes; the question is kept for closing the window by
    // other means.
    StoreResult(false);
    FClosing = true;
    Close();
}

// Settles closes that came from neither button. An unchanged form counts as cancelled; a changed
// one asks whether to keep the data.
bool Tform_SelectTexture::FormCloseQuery()
{
    if (FClosing)
        return true;
    if (!btn_Accept->Visible) {
        StoreResult(false);
        return true;
    }
    switch (AppMessageBox(GetLngTextLines("MSGBOX_Accept_new_data"), Caption, MB_ICONWARNING | MB_YESNOCANCEL)) {
    case IDYES: StoreResult(true); return true;
    case IDNO: StoreResult(false); return true;
    // Cancel keeps the form open with Target untouched, so the user can go on editing.
    default: return false;
    }
}

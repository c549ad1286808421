/*
 * Shows a dialog in which the user enters a replacement Rw with C and Ctr, and writes accepted
 * entries into three controls supplied by the caller. The constructor builds the controls, picks
 * wall-dependent texts and the layout, and prefills the edits if ProposeRwInput offers values. Key
 * handlers filter typing, but the entries are checked together only on accept. If none is refused,
 * the values go to the caller's controls first and the host is then refreshed and marked modified.
 */
#include "SrcFX/Catalogues/I_Form_RwInput.h"

#include "SrcBA/RefusedKeys.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/HelpDocuments.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "SrcFX/Catalogues/RwInputCheck.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"

namespace {

// The left edge of 16 and width of 464 leave a 16 pixel margin on both sides of the 496 pixel
// client width. Read-only and out of the tab order, the memo serves as a text block.
TMemo *NoteMemo(TForm *form, const std::string &name, int top, int height)
{
    TMemo *m = form->Create<TMemo>(name, form, 16, top, 464, height);
    m->ReadOnly = true;
    m->TabStop = false;
    return m;
}

} // namespace

// Keeps plain pointers to the three target controls and writes to them only on accept, so they
// must stay valid until then.
Tform_RwInput::Tform_RwInput(TComponent *Owner, TControl *rw, TControl *c, TControl *ctr, long double Rw, int WallType,
                             int JunctionFlag)
    : TForm(Owner), Host(dynamic_cast<TCatalogueHost *>(Owner)), RwControl(rw), CControl(c), CtrControl(ctr)
{
    // The null test comes first because the cast yields null for an Owner that is not a
    // TCatalogueHost.
    const bool editor =
        Host && (Host->HostKind() == CatalogueHostKind::Raum || Host->HostKind() == CatalogueHostKind::AW);
    SONITUS_ASSERT(editor && "FormRS || FormAW");
    CreateControls();
    // These two texts depend on WallType, so they are set here and not in SetCaptions.
    lb_Inp4->Caption = GetLngText(WallType == 1 ? "UserInp4b" : "UserInp4a");
    memo_KorrDKij->Text = GetLngTextLines(WallType == 1 ? "MEMO_DeltaKij_2" : "MEMO_DeltaKij_1");
    Height = JunctionFlag ? 460 : 360;
    // The panel top is 416 with the junction band and 316 without it.
    Panel1->Top = Height - 44; // the button panel stays at the bottom
    // The junction band (heading and remarks) belongs to the tall variant only.
    lb_Inp4->Visible = JunctionFlag != 0;
    memo_KorrDKij->Visible = JunctionFlag != 0;
    // Leaves the same gap below the frame as above it: with Top 4, the height is 408 in the tall
    // variant and 308 in the short one.
    Bevel21->Height = Panel1->Top - 2 * Bevel21->Top;
    const TRwProposal p = ProposeRwInput(Rw, WallType);
    lb_Rw->Caption = p.RwLabel;
    // Without a proposal the three edits and the correction label keep their initial state, and
    // the user types the values.
    if (p.Proposed) {
        lb_R_corr->Caption = "-10 [dB]";
        edit_RwNew->Text = p.Rw;
        edit_CNew->Text = p.C;
        edit_CtrNew->Text = p.Ctr;
    }
    SetCaptions();
}

void Tform_RwInput::CreateControls()
{
    Name = "form_RwInput";
    CloseBox = false;
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    ClientWidth = 496;
    Color = clWhite;
    lb_Inp0 = Create<TLabel>("lb_Inp0", this, 16, 10, 464, 16);
    lb_Inp0->Font->Style = TFontStyles() << fsBold;
    memo_Inp = NoteMemo(this, "memo_Inp", 28, 70);
    lb_Inp1 = Create<TLabel>("lb_Inp1", this, 16, 108, 300, 16);
    lb_Rw = Create<TLabel>("lb_Rw", this, 330, 108, 150, 16);
    lb_Rw->Alignment = taRightJustify;
    lb_Rw->Font->Style = TFontStyles() << fsBold;
    lb_Inp2 = Create<TLabel>("lb_Inp2", this, 16, 130, 300, 16);
    lb_R_corr = Create<TLabel>("lb_R_corr", this, 330, 130, 150, 16);
    lb_R_corr->Alignment = taRightJustify;
    lb_R_corr->Font->Style = TFontStyles() << fsBold;
    Label1 = Create<TLabel>("Label1", this, 250, 156, 50, 16);
    Label1->Caption = "Rw";
    Label2 = Create<TLabel>("Label2", this, 320, 156, 50, 16);
    Label2->Caption = "C";
    Label202 = Create<TLabel>("Label202", this, 390, 156, 10, 16);
    Label202->Caption = "C";
    // Sits 10 pixels right of and 4 below the "C" of Label202, so the pair reads as C with a
    // subscript.
    Label203 = Create<TLabel>("Label203", this, 400, 160, 20, 12);
    Label203->Caption = "tr";
    lb_Inp3 = Create<TLabel>("lb_Inp3", this, 16, 178, 230, 16);
    edit_RwNew = Create<TEdit>("edit_RwNew", this, 250, 176, 60, 21);
    edit_CNew = Create<TEdit>("edit_CNew", this, 320, 176, 60, 21);
    edit_CtrNew = Create<TEdit>("edit_CtrNew", this, 390, 176, 60, 21);
    // The limit counts sign and decimal separator too, so "-10.5" takes five of the six
    // characters.
    for (TEdit *e : {edit_RwNew, edit_CNew, edit_CtrNew})
        e->MaxLength = 6;
    Label3 = Create<TLabel>("Label3", this, 456, 178, 30, 16);
    Label3->Caption = "[dB]";
    memo_Rem = NoteMemo(this, "memo_Rem", 206, 60);
    memo_Rem->Font->Color = clGray;
    lb_Inp4 = Create<TLabel>("lb_Inp4", this, 16, 276, 464, 16);
    lb_Inp4->Font->Style = TFontStyles() << fsBold;
    memo_KorrDKij = NoteMemo(this, "memo_KorrDKij", 294, 96);
    Panel1 = Create<TPanel>("Panel1", this, 0, 316, 496, 44);
    btn_Accept = Create<TButton>("btn_Accept", Panel1, 150, 8, 120, 28);
    btn_Accept->Caption = "OK";
    btn_Accept->Default = true;
    btn_Accept->Hint = "Accept data";
    btn_Help = Create<TButton>("btn_Help", Panel1, 290, 8, 80, 28);
    btn_Help->Hint = "Hint_Help";
    btn_Help->Caption = "?";
    Bevel21 = Create<TBevel>("Bevel21", this, 4, 4, 488, 300);

    btn_Accept->OnClick = [this](TObject *s) { btn_AcceptClick(s); };
    btn_Help->OnClick = [this](TObject *s) { btn_HelpClick(s); };
    HelpButton = btn_Help;
    // Rw takes the unsigned filter, while C and Ctr need the signed one because they can be
    // negative.
    edit_RwNew->OnKeyPress = [this](TObject *s, TKeyChar &k) { CheckPositivFloatChar(s, k); };
    edit_CNew->OnKeyPress = [this](TObject *s, TKeyChar &k) { CheckNegativFloatChar(s, k); };
    edit_CtrNew->OnKeyPress = [this](TObject *s, TKeyChar &k) { CheckNegativFloatChar(s, k); };
}

void Tform_RwInput::SetCaptions()
{
    Caption = GetLngText("User Input");
    lb_Inp0->Caption = GetLngText("Remark");
    lb_Inp1->Caption = GetLngText("UserInp1");
    lb_Inp2->Caption = GetLngText("UserInp2");
    lb_Inp3->Caption = GetLngText("UserInp3");
    memo_Inp->Text = GetLngTextLines("MEMO_UserInp1");
    memo_Rem->Text = GetLngTextLines("MEMO_UserInp2");
}

// Copies the texts unchecked, so call it only after CheckRwInput has refused nothing.
void Tform_RwInput::HandBackValues()
{
    RwControl->Text = std::string(edit_RwNew->Text);
    CControl->Text = std::string(edit_CNew->Text);
    CtrControl->Text = std::string(edit_CtrNew->Text);
}

void Tform_RwInput::btn_AcceptClick(TObject *)
{
    const std::vector<std::string> refused = CheckRwInput(edit_RwNew->Text, edit_CNew->Text, edit_CtrNew->Text);
    // Each refusal gets its own message box, so several bad entries are reported in one attempt.
    for (const std::string &text : refused)
        AppMessageBox(text, GetLngText("Input"), MB_ICONERROR | MB_OK);
    if (!refused.empty()) {
        // The dialog stays open with the user's entries; nothing reaches the caller yet.
        ModalResult = mrNone;
        return;
    }
    // The values must be in the caller's controls before the host refreshes, or the refresh would
    // run on the old texts.
    HandBackValues();
    Host->RefreshForm();
    Host->SetModified();
    ModalResult = mrOk;
}

void Tform_RwInput::btn_HelpClick(TObject *) { OpenManualAtPage("I_FormRwInput"); }

void Tform_RwInput::CheckPositivFloatChar(TObject *Sender, TKeyChar &Key)
{
    // Key is a reference, so the filter's result replaces the typed character.
    Key = FilterNumberKeyAt(Sender, Key, NumberKeyClass::UnsignedDecimal);
}

void Tform_RwInput::CheckNegativFloatChar(TObject *Sender, TKeyChar &Key)
{
    Key = FilterNumberKeyAt(Sender, Key, NumberKeyClass::SignedDecimal);
}

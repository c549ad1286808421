/*
 * Builds a fixed dialog with two radio choices and translates between the zero-based radio index
 * and the one-based standard number used outside. Chosen() reads the radio group whichever button
 * ended the dialog, so the modal result has to be looked at first.
 */
#include "SrcMain/UStandardPanel.h"

#include "SrcBA/LanguageTable.h"
#include "platform/TButton.h"
#include "platform/TRadioGroup.h"

TStandardPanel::TStandardPanel(TComponent *Owner, int current) : TForm(Owner)
{
    Name = "StandardPanel";
    Caption = GetLngText("Standard_Caption");
    // A fixed dialog: no frame to resize, so the window manager draws no grip strip under it.
    BorderStyle = bsDialog;
    ClientWidth = 340;
    ClientHeight = 150;
    rg_Standard = Create<TRadioGroup>("rg_Standard", this, 12, 12, 316, 86);
    rg_Standard->Caption = GetLngText("Standard_Group");
    rg_Standard->Items->Add(GetLngText("Standard_DIN"));
    rg_Standard->Items->Add(GetLngText("Standard_SIA"));
    // Anything but 2 selects the first entry: 2 gives index 1, while 1, 0 or 7 give index 0.
    rg_Standard->ItemIndex = current == 2 ? 1 : 0;
    btn_OK = Create<TButton>("btn_OK", this, 152, 110, 84, 28);
    btn_OK->Caption = GetLngText("BTN_OK");
    btn_OK->ModalResult = mrOk;
    btn_OK->Default = true;
    btn_Cancel = Create<TButton>("btn_Cancel", this, 244, 110, 84, 28);
    btn_Cancel->Caption = GetLngText("BTN_Cancel");
    btn_Cancel->ModalResult = mrCancel;
    btn_Cancel->Cancel = true;
}

int TStandardPanel::Chosen() const { return rg_Standard->ItemIndex + 1; }

#include "SrcMain/ULanguagePanel.h"

#include "SrcBA/LanguageTable.h"
#include "platform/TButton.h"
#include "platform/TRadioGroup.h"

#include <QCloseEvent>

namespace {

// Each language's name is written in that language in every column, so that
// anyone finds theirs before any language is chosen.
constexpr const char *kLanguageKeys[] = {"Language_1", "Language_2", "Language_3"};

} // namespace

TLanguagePanel::TLanguagePanel(TComponent *Owner, int current) : TForm(Owner)
{
    Name = "LanguagePanel";
    Caption = GetLngText("LanguagePanel_Caption");
    CloseBox = false;
    // A fixed dialog: no frame to resize, so the window manager draws no grip strip under it.
    BorderStyle = bsDialog;
    ClientWidth = 300;
    ClientHeight = 170;
    rg_Language = Create<TRadioGroup>("rg_Language", this, 12, 12, 276, 106);
    rg_Language->Caption = GetLngText("LanguagePanel_Group");
    for (const char *key : kLanguageKeys)
        rg_Language->Items->Add(GetLngText(key));
    rg_Language->ItemIndex = current >= 1 && current <= 3 ? current - 1 : 0;
    btn_OK = Create<TButton>("btn_OK", this, 204, 130, 84, 28);
    btn_OK->Caption = GetLngText("BTN_OK");
    btn_OK->ModalResult = mrOk;
    btn_OK->Default = true;
}

int TLanguagePanel::Chosen() const { return rg_Language->ItemIndex + 1; }

void TLanguagePanel::closeEvent(QCloseEvent *e)
{
    e->ignore();
    Close();
}

#include "SrcFX/Shared/FlankSwitch.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"

#include <string>

void ShowFlankSwitchPicture(TForm &editor, int flank, bool off, int &shown)
{
    auto *img = dynamic_cast<TImage *>(editor.FindComponent("img_ActiveF" + std::to_string(flank)));
    if (!img)
        return;
    img->Hint = "Deactivate flank";
    const int wanted = off ? 2 : 1;
    if (shown == wanted)
        return;
    auto *stock =
        MainForm ? dynamic_cast<TImage *>(MainForm->FindComponent(off ? "imgFlankOFF" : "imgFlankON")) : nullptr;
    // The stock pictures belong to the main window; without it the switch stays blank
    // and a later call tries again.
    if (!stock)
        return;
    img->Picture->Assign(stock->Picture);
    shown = wanted;
}

#include "SrcBA/MainWindowControl.h"
#include "SrcFX/Shared/FlankSwitch.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/ComponentNamed.h"

#include <string>

void ShowFlankSwitchPicture(TForm &editor, int flank, bool off, int &shown)
{
    auto *img = ComponentNamed<TImage>(editor, "img_ActiveF" + std::to_string(flank));
    img->Hint = "Deactivate flank";
    // Beside the picture, in words: whether the flank counts and how to change that.
    ComponentNamed<TLabel>(editor, "lb_FlankSwitch_F" + std::to_string(flank))->Caption =
        GetLngText(off ? "FlankSwitchedOff" : "FlankSwitchOn");
    const int wanted = off ? 2 : 1;
    if (shown == wanted)
        return;
    auto *stock = MainWindowControl<TImage>(off ? "imgFlankOFF" : "imgFlankON");
    // The stock pictures belong to the main window; without it the switch stays blank
    // and a later call tries again.
    if (!stock)
        return;
    img->Picture->Assign(stock->Picture);
    shown = wanted;
}

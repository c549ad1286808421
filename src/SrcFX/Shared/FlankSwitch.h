#pragma once
// The on/off switch picture of a flank page, shared by the editors that have one.
class TForm;

// Shows the main window's stock picture of a switched-off or an active flank in the
// editor's img_ActiveF<flank>, and beside it in lb_FlankSwitch_F<flank> what the state
// is and that a click on the picture changes it. `shown` remembers what the switch holds (0 none, 1 on,
// 2 off), so a refresh that changes nothing assigns no picture again.
void ShowFlankSwitchPicture(TForm &editor, int flank, bool off, int &shown);

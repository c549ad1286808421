#pragma once
// The splash window shown while the program starts, and the same content as the
// modal about box of the Help menu: program name, version and a plain logo.
#include "platform/TForm.h"

class TButton;
class TImage;
class TLabel;

class TSplashForm : public TForm {
    Q_OBJECT
public:
    // about: the about box (title bar and an OK button); otherwise the frameless splash.
    TSplashForm(TComponent *Owner, bool about);
    TImage *img_Logo;
    TLabel *lb_Name, *lb_Version;
    TButton *btn_OK = nullptr;
};

// "V" + the program version as text ("V7.01").
std::string VersionCaption();
void ShowAboutBox();

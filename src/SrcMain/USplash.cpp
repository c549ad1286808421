/*
 * Builds one window in two forms, the splash and the about box, with a logo painted in code so
 * that no picture file is needed. The about flag picks name, caption, height and frame, and only
 * the about box gets a button; btn_OK stays null in the splash.
 */
#include "SrcMain/USplash.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/TButton.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"

#include <QPainter>

namespace {

// Our own plain logo: a blue band with three sound arcs.
QImage LogoImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before painting.
    image.fill(QColor(120, 136, 169));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 3; ++i) {
        // Radii are 12, 22 and 32 around x = 16. Qt counts angles in sixteenths of a degree: from
        // -50 over 100 degrees, each arc opens to the right.
        const int r = 12 + 10 * i;
        p.drawArc(QRect(16 - r, h / 2 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    return image;
}

} // namespace

std::string VersionCaption() { return "V" + VersionToText(ProgramVersion); }

TSplashForm::TSplashForm(TComponent *Owner, bool about) : TForm(Owner)
{
    Name = about ? "AboutBox" : "SplashForm";
    Caption = about ? GetLngText("About_Caption") : "Sonitus";
    ClientWidth = 360;
    ClientHeight = about ? 200 : 160;
    Color = clWhite;
    if (!about)
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    img_Logo = Create<TImage>("img_Logo", this, 0, 0, 360, 70);
    img_Logo->Picture->SetImage(LogoImage(360, 70));
    lb_Name = Create<TLabel>("lb_Name", this, 20, 84, 320, 30);
    lb_Name->Caption = "Sonitus";
    lb_Name->Font->Size = 18;
    lb_Name->Font->Style = TFontStyles() << fsBold;
    lb_Version = Create<TLabel>("lb_Version", this, 20, 120, 320, 20);
    lb_Version->Caption = VersionCaption();
    if (about) {
        btn_OK = Create<TButton>("btn_OK", this, 260, 160, 84, 28);
        btn_OK->Caption = GetLngText("BTN_OK");
        btn_OK->ModalResult = mrOk;
        btn_OK->Default = true;
    }
}

void ShowAboutBox()
{
    // Without an owner, the box on the stack is destroyed when the modal call returns.
    TSplashForm box(nullptr, true);
    box.ShowModal();
}

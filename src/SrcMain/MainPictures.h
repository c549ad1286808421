#pragma once
// The main window's shared pictures, drawn by code: verdicts, flank switch,
// graphic on/off glyphs and a plain placeholder logo. Other windows copy them.
#include <QImage>

enum class TVerdictPicture { Empty, OK, NotOK, MakerNotOK, UserNotOK };

QImage VerdictPicture(TVerdictPicture kind);   // 16 x 16
QImage FlankPicture(bool active);              // 16 x 16
QImage GraficGlyph(bool on);                   // 16 x 16
QImage MakerLogoPicture();                     // 178 x 37

/*
 * Gives the controls a common vocabulary of colours, style sets, rectangles, key codes and event
 * signatures. Nearly everything is a plain value or an inline helper, and only the two QColor
 * conversions are defined elsewhere. Event handlers answer through reference parameters such as
 * Key, Action and CanClose, which the code that fires the event reads afterwards.
 */
#pragma once
// The class library's small value types, constants and event signatures.
#include <cstdint>
#include <functional>
#include <string>

class TObject;
// A forward declaration is enough for the two conversions and keeps Qt out of this header.
class QColor;

// Colours are 0x00BBGGRR (red in the low byte); values with the high bit set are system colours.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;
// As a signed 32-bit value these are negative, which is how ColorToQColor tells them from plain
// colours. clNone is the exception: it is positive and needs its own test.
constexpr TColor clScrollBar = TColor(0x80000000), clBackground = TColor(0x80000001), clWindow = TColor(0x80000005),
                 clWindowText = TColor(0x80000008), clHighlight = TColor(0x8000000D),
                 clHighlightText = TColor(0x8000000E), clBtnFace = TColor(0x8000000F), clBtnShadow = TColor(0x80000010),
                 clGrayText = TColor(0x80000011), clBtnText = TColor(0x80000012), clInfoBk = TColor(0x80000018),
                 clNone = TColor(0x1FFFFFFF);
QColor ColorToQColor(TColor c);
TColor QColorToColor(const QColor &c);
// RGBColor(255, 128, 0) gives 0x0080FF. Each part must lie within 0 to 255, as a larger one spills
// into the next byte.
constexpr TColor RGBColor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// A set of font styles: `Font->Style = TFontStyles() << fsBold`.
class TFontStyles {
public:
    TFontStyles &operator<<(TFontStyle s)
    {
        // The enumerators are bit positions, not masks: fsBold sets 1 and fsUnderline sets 4, so
        // both together are 5. Adding a style twice changes nothing.
        FBits |= 1u << s;
        return *this;
    }
    TFontStyles &operator>>(TFontStyle s)
    {
        // Removing a style that is not in the set leaves it unchanged.
        FBits &= ~(1u << s);
        return *this;
    }
    bool Contains(TFontStyle s) const { return FBits & (1u << s); }
    bool operator==(const TFontStyles &o) const { return FBits == o.FBits; }
    bool Empty() const { return FBits == 0; }

private:
    unsigned FBits = 0;
};

// Modifier keys and mouse buttons in mouse and key events.
enum TShiftBit { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;
// Plain numbers from 0, unlike the ssLeft, ssRight and ssMiddle masks, so a button has to be
// translated before it is tested against a TShiftState.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

struct TPoint {
    int x = 0, y = 0;
};
// Right and Bottom lie just outside the area, so the width is a plain difference. Nothing reorders
// the edges: swapped ones give a negative size.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
// Takes a size where Rect takes edges: Bounds(10, 10, 30, 30) is 30 wide and ends at 40, while
// Rect(10, 10, 30, 30) is 20 wide and ends at 30.
inline TRect Bounds(int l, int t, int w, int h) { return TRect{l, t, l + w, t + h}; }

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The buttons of a window's title bar.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
// Holds bit positions as TFontStyles does, but has no operator to remove an icon; start from an
// empty set to leave one out.
class TBorderIcons {
public:
    TBorderIcons &operator<<(TBorderIcon i)
    {
        FBits |= 1u << i;
        return *this;
    }
    bool Contains(TBorderIcon i) const { return FBits & (1u << i); }
    bool operator==(const TBorderIcons &o) const { return FBits == o.FBits; }

private:
    unsigned FBits = 0;
};
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCursor { crDefault = 0, crHourGlass = -11, crArrow = -2, crHandPoint = -21 };

// Typed characters are UTF-16 code units; 0 discards the key.
using TKeyChar = char16_t;
using TKeyCode = unsigned short;
// These match the Windows virtual-key codes. The Windows headers define the same names as macros,
// so including them before this header would break the declarations.
constexpr TKeyCode VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                   VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
                   VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113;

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TKeyPressEvent = std::function<void(TObject *Sender, TKeyChar &Key)>;
using TKeyEvent = std::function<void(TObject *Sender, TKeyCode &Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TObject *Sender, bool &CanClose)>;

#pragma once
// Qt key events in the class library's terms: virtual key codes, typed characters, shift state.
#include "platform/Types.h"

#include <QKeyEvent>

// The virtual key code of a key (VK_...; letters and digits as their upper-case code), 0 if none.
TKeyCode KeyCodeOf(const QKeyEvent &e);
// The character a key types, as the key-press event sees it: Backspace 8, Tab 9, Enter 13,
// Escape 27, Ctrl+letter 1..26; 0 for keys that type nothing (arrows, Delete, F-keys).
TKeyChar KeyCharOf(const QKeyEvent &e);
// Tab and Shift+Tab, which move the focus.
bool IsFocusKey(const QKeyEvent &e);
// Ctrl+letter without Alt (select all, copy, paste, undo...); Ctrl+Alt is AltGr and types characters.
bool IsEditingShortcut(const QKeyEvent &e);
TShiftState ShiftStateOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);
// A key event that types the given character.
QKeyEvent KeyEventForChar(TKeyChar c, Qt::KeyboardModifiers m = Qt::NoModifier);

/*
 * Translates both ways between Qt key events and the class library's key codes and characters.
 * KeyCodeOf tells which key was pressed, KeyCharOf what it types, and KeyEventForChar builds an
 * event that KeyCharOf reads back as the same character. The functions keep no state; two constant
 * tables hold the special keys.
 */
#include "platform/Keys.h"

namespace {
struct KeyMap {
    int qt;
    TKeyCode vk;
};
// Searched before the ranges in KeyCodeOf. Tab and Backtab share a code, so only the shift state
// tells Shift+Tab apart; both Enter keys give VK_RETURN.
constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},  {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},   {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},  {Qt::Key_F1, VK_F1},         {Qt::Key_F2, VK_F2},
};

struct CharKey {
    TKeyChar c;
    int qt;
};
constexpr CharKey kCharKeys[] = {
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab}, {13, Qt::Key_Return}, {27, Qt::Key_Escape}, {127, Qt::Key_Backspace},
};
} // namespace

TKeyCode KeyCodeOf(const QKeyEvent &e)
{
    const int k = e.key();
    for (const auto &m : kKeys)
        if (m.qt == k)
            return m.vk;
    // Qt's codes for digits and letters are their ASCII values, letters in upper case, so they
    // pass unchanged.
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return TKeyCode(k);
    // Relies on consecutive codes in both sets: F5 is two past F3 and gives VK_F2 + 3. F1 and F2
    // come from the table.
    if (k >= Qt::Key_F3 && k <= Qt::Key_F12)
        return TKeyCode(VK_F2 + 1 + (k - Qt::Key_F3));
    return 0;
}

TKeyChar KeyCharOf(const QKeyEvent &e)
{
    switch (e.key()) {
    case Qt::Key_Backspace: return (e.modifiers() & Qt::ControlModifier) ? 127 : 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;
    default: break;
    }
    // Ctrl+C gives 3. Taken from the key and not from the event's text, which may be empty.
    if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return TKeyChar(e.key() - Qt::Key_A + 1);
    const QString t = e.text();
    if (t.isEmpty())
        return 0;
    const char16_t c = t.at(0).unicode();
    // A 127 from the text is dropped, so that this value means only Ctrl+Backspace.
    return c == 127 ? 0 : c;
}

bool IsFocusKey(const QKeyEvent &e) { return e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab; }

bool IsEditingShortcut(const QKeyEvent &e)
{
    const auto m = e.modifiers();
    return (m & Qt::ControlModifier) && !(m & Qt::AltModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

QKeyEvent KeyEventForChar(TKeyChar c, Qt::KeyboardModifiers m)
{
    // These go out as their own keys, whatever modifiers were passed. 127 becomes Ctrl+Backspace
    // with no text, which KeyCharOf turns back into 127.
    for (const auto &k : kCharKeys)
        if (k.c == c)
            return QKeyEvent(QEvent::KeyPress, k.qt, c == 127 ? Qt::ControlModifier : Qt::NoModifier,
                             c == 127 ? QString() : QString(QChar(c)));
    // Qt's codes of Latin-1 keys are their upper-case characters.
    const QChar ch(c);
    // U+00E9 has the upper case U+00C9 and gets key 201; U+00FF has U+0178, beyond Latin-1, and
    // gets Key_unknown. The text carries the character either way.
    const int key = ch.toUpper().unicode() < 256 ? ch.toUpper().unicode() : int(Qt::Key_unknown);
    // Only Shift is passed on: with Ctrl, KeyCharOf would read 'a' as 1.
    return QKeyEvent(QEvent::KeyPress, key, m & Qt::ShiftModifier, QString(ch));
}

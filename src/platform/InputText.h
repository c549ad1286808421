#pragma once
// What the user puts into a text control (typed, pasted, dropped) never keeps a control
// character: a tab becomes a blank, line breaks stay where the control holds lines, any
// other (NUL, BEL, escape, DEL ...) goes. What a paste lost that way is told.
#include <QString>
#include <functional>
#include <string>

class QObject;
class QValidator;

// Removes them from `text` (a line break as CR LF or CR becomes LF), moving `pos`, the
// cursor, along; returns the characters that went.
QString DropControlCharacters(QString &text, bool keepLineBreaks, int *pos = nullptr);
// Told of the control characters that a paste (more than one character at once) lost,
// once the edit is over: a box inside the control's change would run in the middle of it.
extern std::function<void(const std::string &dropped)> ControlCharactersDropped;
void TellControlCharactersDropped(QObject *context, const QString &dropped);
// The filter of a line edit that has no other (the grid's cell editor, a combo box's edit).
QValidator *NewControlCharacterFilter(QObject *parent);
// "U+0000 U+0007": the dropped characters as a message names them, each once.
std::string ControlCharacterNames(const std::string &dropped);

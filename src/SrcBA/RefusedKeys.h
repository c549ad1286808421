#pragma once
// Keys a field or cell refuses are told at once, at the control, in the planner's words.
#include "SrcBA/FormUtils.h"

class TObject;

// A printable key a filter turned into `kept` 0 is told at the sender control by the
// language text `reasonKey` (%1 the key); a kept key, Enter, Backspace or no reason say
// nothing. A key refused in a number refuses the keys typed after it too, until the
// planner edits or moves (TControl::RefuseFollowingKeys): "3*4,5" keeps "3", never 34.5.
void TellRefusedKey(TObject *sender, char16_t typed, char16_t kept, const char *reasonKey = "Key_NumberOnly");
// FilterNumberChar for a key typed into the sender, a refused one told.
char16_t FilterNumberKeyAt(TObject *sender, char16_t key, NumberKeyClass keyClass);

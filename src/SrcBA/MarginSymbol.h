#pragma once
// The symbol of the safety margin the calculation standard deducts, as a language key.
#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"

// u-prog under DIN 4109-2, Kp under SIA 181 (standard 2).
inline const char *MarginSymbolKey(int calcNorm) { return calcNorm == 2 ? LngKey("rb_Kp") : LngKey("rb_VHM"); }

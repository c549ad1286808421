#pragma once
// A value an editor works out from others (a room's volume, an area, a length) and shows
// in the edit of its row. The twin takes the number of the shown text, as the row's
// conversion gives it on OK, not the unrounded one: an OK that converts only the edited
// rows leaves this row as it is, and what the editor calculates with is what is stored.
#include <string>

class TEdit;

// Shows `value` with `digits` decimals in `edit` without counting as an edit and returns
// the number that text converts to.
long double ShowDerivedValue(TEdit *edit, long double value, int digits);

#pragma once
// The remark text of an external wall: its description, then in blocks the values the
// user set by hand in place of the calculated ones (external element, each flank, the
// margins), with the mass law behind a hand-set mass and the maker's product notes.
#include <string>
#include <vector>

class TData_AW;

// Writes the text line by line into `text` (emptied first) and tells whether the
// remarks page shows a plan picture; the number of remark blocks, 0 when the element
// has nothing for a remarks page (the text is then empty).
int FillRemarksMemo_AW(const TData_AW &data, std::vector<std::string> &text, bool &plan);

// The key of the mass law behind a massive construction's area mass while its Rw is not
// set by hand: wall types up to 5 only when the mass was set by hand, type 6 (own
// input) always; none otherwise.
const char *MassEquationKey(long double mass, int type, bool massByHand, bool rwByHand, int wallType);

#pragma once
// Pictures the report pages draw themselves: the section sketches of the double party
// wall's installation situations and the plan schemes of the lift situations.
#include <QImage>

// The two houses with their separating joint, 180 x 145: index 1 continuous base slab
// with separated external walls, 2 continuous base slab and external walls, 3 base
// slab and external walls separated, 4 separated on a common foundation.
QImage DoubleWallSketch(int index);

// The lift shaft and the staircase seen from above, 276 x 320, for lift situation 0,
// 1 or 2; the walls in the legend colours of the page (shaft wall grey, staircase wall
// blue, double-leaf shaft wall olive). The staircase wall and the second leaf are
// drawn only when the neighbouring rooms need protection.
QImage LiftSituationSketch(int situation, bool protection);

// The greater-or-equal sign of the evaluation rows, 7 x 11, black on white.
QImage GreaterOrEqualSign();

#pragma once
// Pictures the report pages draw themselves: the section sketches of the double party
// wall's installation situations and the cross-sections of massive constructions. A sketch of a situation is drawn once
// and is the same image on every page that shows it.
#include <QImage>

#include <string>
#include <vector>

// The two houses with their separating joint, 180 x 145: index 1 continuous base slab
// with separated external walls, 2 continuous base slab and external walls, 3 base
// slab and external walls separated, 4 separated on a common foundation.
QImage DoubleWallSketch(int index);

// The greater-or-equal and less-or-equal signs of the evaluation rows, 7 x 11, black on white.
QImage GreaterOrEqualSign();
QImage LessOrEqualSign();

// The cross-section of a massive construction beside its description, not to scale:
// a lining on either side (a board before an empty cavity, type 0, or before a hatched
// resilient layer, above 0; below 0 none), two surface layers and the core between
// them, each a strip of 400 (layers) or 200 (core) pixels per metre, a thick one cut
// to a fixed width with a white break band, and a caption that marks the room side.
struct TSectionSketch {
    long double FirstLayer = 0, Core = 0, LastLayer = 0; // thicknesses in m, in drawing order
    int CoreType = 6;                                    // wall type: below 5 masonry, 5 concrete, else plain
    int FirstLining = -1, LastLining = -1;               // lining types of the near and the far side
    int Orientation = 0; // 0 upright strips side by side (a wall), 1 lying strips stacked (a floor)
    // The caption: 'T' the separating element's room 1, 'O' room side first, 'L' room side
    // first with an arrow, 'U' room side last; any other none.
    char16_t Side = 0;
    bool operator==(const TSectionSketch &) const = default;
};

enum class TSketchFill { Plain, Stone, Concrete, Hatch, Break };

// One rectangle of the sketch: pixels x1 <= x < x2, y1 <= y < y2. A break band has no
// outline and clears what lies below it.
struct TSketchStrip {
    TSketchFill Fill;
    int X1, Y1, X2, Y2;
    bool operator==(const TSketchStrip &) const = default;
};
struct TSketchCaption {
    std::string Text;
    int X, Y;
    bool operator==(const TSketchCaption &) const = default;
};
struct TSketchLayout {
    std::vector<TSketchStrip> Strips; // in drawing order
    std::vector<TSketchCaption> Captions;
};

// The strips and captions of a sketch; the captions take the language's texts of
// "Room 1" and "RepRaumseitig".
TSketchLayout SectionSketchLayout(const TSectionSketch &sketch);
// The sketch drawn on a white picture of width x height pixels: outlines black, the
// core tiled from the corner with the stone or concrete tile, the resilient layers in a
// grey cross-hatch, captions in grey 8-point Arial.
QImage SectionSketch(const TSectionSketch &sketch, int width, int height);
// The fill tiles: stone 18 x 23, white with a black joint in row 15 and a silver one in
// row 16; concrete 10 x 10, black where x + y is 4 or 9.
QImage StoneTile();
QImage ConcreteTile();

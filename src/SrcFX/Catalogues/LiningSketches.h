#pragma once
// The four sketches of the lining calculator: the element that carries the lining (m'1),
// the spring between them (the cavity s or the insulating layer s') and the lining (m'),
// each with the symbols of its resonance frequency.
#include <QImage>

enum class LiningSketch {
    Cavity,         // a lining in front of the element with an air cavity (type A)
    InsulatedLayer, // a lining or an external system on an insulating layer (B, E to G)
    FloatingScreed, // a screed on an impact-sound insulation (C, D)
    FacingMasonry,  // a leaf of facing masonry (H, I)
};
inline constexpr int kLiningSketchCount = 4;

QImage DrawLiningSketch(LiningSketch kind, int width, int height);

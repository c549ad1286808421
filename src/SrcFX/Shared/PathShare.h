#pragma once
// The share of one transmission path in the energetic sum of the paths, as the results
// pages of the room situation and the external wall show it.
#include <span>

// The share of the level x in the energetic sum of the levels, in per cent; a level out
// of range adds nothing.
long double PathShare(std::span<const long double> levels, long double x);

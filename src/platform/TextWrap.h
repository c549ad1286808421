#pragma once
// Lines of a text as a memo of the given width and font shows them: each paragraph is
// wrapped at word boundaries (a word longer than the width is broken), an empty paragraph
// is one empty line.
#include <string>
#include <vector>

class TFont;

std::vector<std::string> WrapTextToWidth(const std::string &text, const TFont &font, int width);

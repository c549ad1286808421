#pragma once
// A file path shortened to a width in pixels: the middle folders give way to "...",
// the root and the file name stay ("/.../DB/Data.DBL").
#include <string>

class TFont;

std::string MinimizeName(const std::string &fileName, const TFont &font, int maxWidth);

#pragma once
// Bitmap fonts for OpenGL text: one display list per character code (Windows-1252), each
// drawing its glyph with glBitmap and moving the raster position by the glyph's advance.
#include <QFont>
#include <string>

// Needs a current context; returns the first list (code `first`), 0 on failure.
unsigned CreateGLBitmapFont(const QFont &font, int first = 32, int count = 224);
// Needs the context (or one sharing with it) current.
void DeleteGLBitmapFont(unsigned base, int count = 224);
// How far the raster position moves for these Windows-1252 codes of such a font.
int GLBitmapTextWidth(const QFont &font, const std::string &codes);

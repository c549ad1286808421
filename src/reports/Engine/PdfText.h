#pragma once
// Text for the PDF's WinAnsiEncoding fonts and their metrics. The fonts are the
// base-14 fonts, never embedded: every width that decides a printed position or a
// line break comes from the PDF library's own metrics, never from the desktop's fonts.
#include <string>
#include <string_view>
#include <vector>

// UTF-8 to WinAnsi (Windows-1252) bytes through the one code-page table of the base
// layer; a character the code page cannot hold becomes '?'. Bytes that are not valid
// UTF-8 are taken as Windows-1252 already.
std::string ToWinAnsi(std::string_view utf8);

enum class TPdfFont { Helvetica, HelveticaBold, Courier, CourierBold, Symbol };
inline constexpr int kPdfFontCount = 5;
// The base-14 name of a font ("Helvetica-Bold").
const char *PdfFontName(TPdfFont font);
// A report control's font by its name and weight: "Arial" and "Courier New" have a
// bold face, "Symbol" has none, any other name prints as regular Helvetica.
TPdfFont SelectPdfFont(std::string_view name, bool bold);

// From a control's font size in points: the PDF font size, the first baseline below
// the control's top and the line pitch, both in design pixels.
int PdfFontSize(int points);
int FirstLineOffset(int points);
int LinePitch(int points);

// Width in points of WinAnsi text in a font and size.
float PdfTextWidth(TPdfFont font, float size, std::string_view winAnsi);

// A piece of a text in one font: WinAnsi bytes, or codes of the Symbol font.
struct TPdfRun {
    TPdfFont Font;
    std::string Bytes;
};
// How a UTF-8 text prints in `font`: what WinAnsi holds in that font, each character only
// the Symbol font holds (Greek letters such as Δ and Ω, signs such as ≥ ≤ ≠ ≈ ∞) in
// Symbol, any other as '?', added once to `unprintable` (UTF-8, blank-separated) when given. A text in the
// Symbol font itself is taken as its codes already (the fixed labels write "D" for Δ).
std::vector<TPdfRun> PdfRuns(std::string_view utf8, TPdfFont font, std::string *unprintable = nullptr);
// Width in points of a UTF-8 text as PdfRuns prints it.
float PdfTextWidthUtf8(TPdfFont font, float size, std::string_view utf8);
// The lines of a UTF-8 text as a report memo of `widthPt` points shows them in that
// font and size: each paragraph (CR LF, LF) wrapped at blanks, a word longer than the
// width broken between characters, an empty paragraph one empty line. The lines are
// UTF-8; without wrapping only the paragraphs are split.
std::vector<std::string> WrapPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt, bool wrap = true);
// The text cut behind the last character that fits `widthPt` points together with an
// ellipsis ("…"); the text itself when it fits.
std::string ClipPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt);

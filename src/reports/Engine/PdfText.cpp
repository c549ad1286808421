/*
 * Turns UTF-8 text into the bytes and fonts a PDF can print, and measures, wraps and clips it with
 * the PDF library's widths. Printed settles one character: a code-page byte in the wanted font
 * first, a Symbol code second, '?' last. ForEachPrinted applies it for both PdfRuns and
 * WrapParagraph, so a line is broken by the widths it prints with. Widths come from one shared
 * measuring document behind a mutex. Sizes and line pitches come from a small table, or from
 * factors for sizes the table lacks.
 */
#include "reports/Engine/PdfText.h"

#include "platform/base/TextUtil.h"

#include <hpdf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <mutex>
#include <stdexcept>

std::string ToWinAnsi(std::string_view utf8)
{
    const std::string text = LegacyToUtf8(utf8);
    std::string out;
    out.reserve(text.size());
    std::string one, byte;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!NextUtf8(text, i, cp)) { // cannot happen after LegacyToUtf8; keep going
            ++i;
            out += '?';
            continue;
        }
        // Converting one character at a time confines a failure to that character: it becomes '?'
        // and its neighbours keep their bytes.
        one.clear();
        AppendUtf8(one, cp);
        out += TryUtf8ToLegacy(one, byte) && byte.size() == 1 ? byte[0] : '?';
    }
    return out;
}

namespace {

// The order must follow TPdfFont, because the enum value is the index here and in the font arrays
// filled from this table.
constexpr const char *kFontNames[kPdfFontCount] = {"Helvetica", "Helvetica-Bold", "Courier", "Courier-Bold", "Symbol"};

bool SameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // tolower is undefined for negative values, which a plain char can hold for bytes from 0x80
    // up, hence the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A document of its own that only measures: widths are needed before the output
// document exists (the page list counts remark lines) and on no particular page.
class TMetrics {
public:
    TMetrics()
    {
        FDoc = HPDF_New(nullptr, nullptr);
        if (!FDoc)
            throw std::runtime_error("PDF library not available");
        for (int i = 0; i < kPdfFontCount; ++i)
            FFonts[i] = HPDF_GetFont(FDoc, kFontNames[i], i == int(TPdfFont::Symbol) ? nullptr : "WinAnsiEncoding");
    }
    ~TMetrics() { HPDF_Free(FDoc); }
    float Width(TPdfFont font, float size, std::string_view text)
    {
        if (text.empty())
            return 0;
        // The fonts of the one measuring document are shared by all callers, so measuring is done
        // by one thread at a time.
        std::lock_guard lock(FMutex);
        const std::string s(text);
        HPDF_TextWidth w =
            HPDF_Font_TextWidth(FFonts[int(font)], reinterpret_cast<const HPDF_BYTE *>(s.data()), HPDF_UINT(s.size()));
        // The library reports widths in thousandths of the font size: a total of 2780 at size 10
        // is 2780 * 10 / 1000 = 27.8 points.
        return float(w.width) * size / 1000.0f;
    }

private:
    HPDF_Doc FDoc;
    std::array<HPDF_Font, kPdfFontCount> FFonts{};
    std::mutex FMutex;
};

TMetrics &Metrics()
{
    // Created at the first measurement, and by one thread only. If the constructor throws, the
    // next call tries again.
    static TMetrics metrics;
    return metrics;
}

// The Symbol font's codes of characters WinAnsi cannot hold.
struct TSymbolCode {
    char32_t Cp;
    unsigned char Code;
};
constexpr TSymbolCode kSymbolCodes[] = {
    {U'Α', 0x41}, {U'Β', 0x42}, {U'Χ', 0x43}, {U'Δ', 0x44}, {U'Ε', 0x45}, {U'Φ', 0x46}, {U'Γ', 0x47}, {U'Η', 0x48},
    {U'Ι', 0x49}, {U'Κ', 0x4B}, {U'Λ', 0x4C}, {U'Μ', 0x4D}, {U'Ν', 0x4E}, {U'Ο', 0x4F}, {U'Π', 0x50}, {U'Θ', 0x51},
    {U'Ρ', 0x52}, {U'Σ', 0x53}, {U'Τ', 0x54}, {U'Υ', 0x55}, {U'ς', 0x56}, {U'Ω', 0x57}, {U'Ξ', 0x58}, {U'Ψ', 0x59},
    {U'Ζ', 0x5A}, {U'α', 0x61}, {U'β', 0x62}, {U'χ', 0x63}, {U'δ', 0x64}, {U'ε', 0x65}, {U'φ', 0x66}, {U'γ', 0x67},
    {U'η', 0x68}, {U'ι', 0x69}, {U'ϕ', 0x6A}, {U'κ', 0x6B}, {U'λ', 0x6C}, {U'ν', 0x6E}, {U'ο', 0x6F}, {U'π', 0x70},
    {U'θ', 0x71}, {U'ρ', 0x72}, {U'σ', 0x73}, {U'τ', 0x74}, {U'υ', 0x75}, {U'ω', 0x77}, {U'ξ', 0x78}, {U'ψ', 0x79},
    {U'ζ', 0x7A}, {U'∀', 0x22}, {U'∃', 0x24}, {U'−', 0x2D}, {U'≅', 0x40}, {U'∴', 0x5C}, {U'⊥', 0x5E}, {U'∼', 0x7E},
    {U'ϒ', 0xA1}, {U'′', 0xA2}, {U'≤', 0xA3}, {U'⁄', 0xA4}, {U'∞', 0xA5}, {U'↔', 0xAB}, {U'←', 0xAC}, {U'↑', 0xAD},
    {U'→', 0xAE}, {U'↓', 0xAF}, {U'″', 0xB2}, {U'≥', 0xB3}, {U'∝', 0xB5}, {U'∂', 0xB6}, {U'≠', 0xB9}, {U'≡', 0xBA},
    {U'≈', 0xBB}, {U'∅', 0xC6}, {U'∩', 0xC7}, {U'∪', 0xC8}, {U'∈', 0xCE}, {U'∉', 0xCF}, {U'∠', 0xD0}, {U'∇', 0xD1},
    {U'∏', 0xD5}, {U'√', 0xD6}, {U'⋅', 0xD7}, {U'∧', 0xD9}, {U'∨', 0xDA}, {U'⇔', 0xDB}, {U'⇐', 0xDC}, {U'⇒', 0xDE},
    {U'∑', 0xE5}, {U'∫', 0xF2},
};

// Returns 0 for a character the table lacks; this works as a marker because no entry has the code
// 0.
unsigned char SymbolCode(char32_t cp)
{
    for (const TSymbolCode &s : kSymbolCodes)
        if (s.Cp == cp)
            return s.Code;
    return 0;
}

// One character as it prints in `font`: the font it is drawn in and its byte there; a
// character no font holds prints as '?'.
struct TPrinted {
    TPdfFont Font;
    char Byte;
    bool Printable;
};

TPrinted Printed(char32_t cp, TPdfFont font)
{
    std::string one, byte;
    AppendUtf8(one, cp);
    // The code page goes first, so a character it holds stays in the text's own font. '≥' is not
    // in it and falls through to the Symbol code 0xB3.
    if (TryUtf8ToLegacy(one, byte) && byte.size() == 1)
        return {font, byte[0], true};
    if (const unsigned char code = SymbolCode(cp))
        return {TPdfFont::Symbol, static_cast<char>(code), true};
    return {font, '?', false};
}

// Calls f(offset, printed) for each character of a UTF-8 (or Windows-1252) text.
template <class F> void ForEachPrinted(std::string_view text, TPdfFont font, F f)
{
    // The offsets passed to f count bytes of this converted text, not of the argument. Callers
    // that cut by them therefore convert their text first and pass the result.
    const std::string utf8 = LegacyToUtf8(text);
    for (size_t i = 0; i < utf8.size();) {
        const size_t at = i;
        char32_t cp = 0;
        if (!NextUtf8(utf8, i, cp)) { // cannot happen after LegacyToUtf8; keep going
            ++i;
            f(at, TPrinted{font, '?', false});
            continue;
        }
        f(at, Printed(cp, font));
    }
}

// Needs at least two letters, all from A to Z, so a single capital does not count as part of a
// designation.
bool Capitals(std::string_view word)
{
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A blank inside a standard's designation ("DIN EN ISO 12354", "SIA 181", "VDI 2566-2"):
// after a word of capitals, before a number or another word of capitals.
bool InsideDesignation(std::string_view bytes, size_t blank)
{
    // The test for blank 0 keeps blank - 1 from wrapping round. In "DIN EN ISO 12354" the blank at
    // 10 has its predecessor at 6, so the word before it is "ISO" and the one after it "12354": a
    // designation. Two blanks in a row leave the second word empty and give false.
    const size_t previous = blank == 0 ? std::string_view::npos : bytes.rfind(' ', blank - 1);
    const size_t start = previous == std::string_view::npos ? 0 : previous + 1;
    const size_t end = std::min(bytes.find(' ', blank + 1), bytes.size());
    const std::string_view before = bytes.substr(start, blank - start),
                           after = bytes.substr(blank + 1, end - blank - 1);
    return Capitals(before) && !after.empty() &&
           (std::isdigit(static_cast<unsigned char>(after[0])) || Capitals(after));
}

void WrapParagraph(const std::string &para, TPdfFont font, float size, float widthPt, std::vector<std::string> &out)
{
    // Break positions are found character by character with each one's printed width,
    // the lines cut from the UTF-8 form at the same characters.
    const std::string text = LegacyToUtf8(para);
    std::vector<size_t> starts;  // UTF-8 offset of each character
    std::vector<float> advances; // its printed width
    std::string bytes;           // its printed byte, for the blanks
    ForEachPrinted(text, font, [&](size_t at, const TPrinted &p) {
        starts.push_back(at);
        advances.push_back(PdfTextWidth(p.Font, size, std::string(1, p.Byte)));
        bytes += p.Byte;
    });
    // The end of the text is added as one more offset, so cut(a, n) works like any other range.
    // For "ΔR x" the offsets are 0, 2, 3, 4 and 5, and cut(0, 2) takes three bytes, "ΔR".
    starts.push_back(text.size());
    const size_t n = bytes.size();
    auto width = [&](size_t a, size_t b) {
        float w = 0;
        for (size_t i = a; i < b; ++i)
            w += advances[i];
        return w;
    };
    auto cut = [&](size_t a, size_t b) { return text.substr(starts[a], starts[b] - starts[a]); };
    size_t pos = 0;
    while (pos < n) {
        size_t end = n;
        if (width(pos, end) <= widthPt) {
            out.push_back(cut(pos, end));
            return;
        }
        // The longest run of whole words that fits, a designation kept whole where one fits.
        size_t lastBreak = std::string::npos, lastInside = std::string::npos;
        // In "nach DIN 4109 geprüft" with room for ten characters, the blanks at 4 and 8 both fit.
        // The one at 8 lies inside "DIN 4109" and goes to lastInside, so the line is cut at 4 and
        // the designation moves down whole. Widths only grow with i, so the first blank that is
        // too far ends the search.
        for (size_t i = pos + 1; i <= n; ++i) {
            if (i == n || bytes[i] == ' ') {
                if (width(pos, i) > widthPt)
                    break;
                (i < n && InsideDesignation(bytes, i) ? lastInside : lastBreak) = i;
            }
        }
        // If the blanks that fit all lie inside designations, splitting a designation is still
        // better than splitting a word.
        if (lastBreak == std::string::npos)
            lastBreak = lastInside;
        if (lastBreak != std::string::npos && lastBreak > pos) {
            out.push_back(cut(pos, lastBreak));
            pos = lastBreak;
            // Blanks at the break are dropped, so the next line starts with a word and trailing
            // blanks make no line of their own.
            while (pos < n && bytes[pos] == ' ')
                ++pos;
            continue;
        }
        // A word wider than the line: as many characters as fit, at least one.
        size_t i = pos + 1;
        while (i < n && bytes[i] != ' ' && width(pos, i + 1) <= widthPt)
            ++i;
        out.push_back(cut(pos, i));
        pos = i;
        while (pos < n && bytes[pos] == ' ')
            ++pos;
    }
}

} // namespace

const char *PdfFontName(TPdfFont font) { return kFontNames[int(font)]; }

TPdfFont SelectPdfFont(std::string_view name, bool bold)
{
    if (SameNoCase(name, "Arial"))
        return bold ? TPdfFont::HelveticaBold : TPdfFont::Helvetica;
    if (SameNoCase(name, "Courier New"))
        return bold ? TPdfFont::CourierBold : TPdfFont::Courier;
    if (SameNoCase(name, "Symbol"))
        return TPdfFont::Symbol;
    return TPdfFont::Helvetica;
}

namespace {

struct TSizeRow {
    int Points, Pdf, First, Pitch;
};
// These rows take precedence over the factors, which would give other results: 8 pt prints at 7
// where the factor gives int(6.8) = 6, and 10 pt has a pitch of 16 instead of 15.
constexpr TSizeRow kSizes[] = {{8, 7, 10, 14}, {10, 8, 12, 16}, {12, 10, 14, 18}, {13, 12, 14, 19}, {22, 18, 26, 33}};

const TSizeRow *SizeRow(int points)
{
    for (const TSizeRow &r : kSizes)
        if (r.Points == points)
            return &r;
    return nullptr;
}

// Single-precision factors, the product kept wider and truncated: 1.55f lies just
// below 1.55, so 20 pt gives a pitch of 30, not 31.
int Scaled(int points, float factor) { return int(double(points) * double(factor)); }

} // namespace

int PdfFontSize(int points) { return SizeRow(points) ? SizeRow(points)->Pdf : Scaled(points, 0.85f); }
int FirstLineOffset(int points) { return SizeRow(points) ? SizeRow(points)->First : Scaled(points, 1.19f); }
int LinePitch(int points) { return SizeRow(points) ? SizeRow(points)->Pitch : Scaled(points, 1.55f); }

float PdfTextWidth(TPdfFont font, float size, std::string_view winAnsi) { return Metrics().Width(font, size, winAnsi); }

std::vector<TPdfRun> PdfRuns(std::string_view utf8, TPdfFont font, std::string *unprintable)
{
    // Returns exactly one run, even for an empty text; in the other fonts an empty text gives no
    // run.
    if (font == TPdfFont::Symbol)
        return {{font, ToWinAnsi(utf8)}};
    std::vector<TPdfRun> runs;
    const std::string text = LegacyToUtf8(utf8);
    ForEachPrinted(text, font, [&](size_t at, const TPrinted &p) {
        if (!p.Printable && unprintable) {
            // The callback receives an offset but not the character, so it is decoded again to
            // find where its bytes end.
            size_t end = at;
            char32_t cp = 0;
            NextUtf8(text, end, cp);
            const std::string one = text.substr(at, end - at);
            if (unprintable->find(one) == std::string::npos)
                *unprintable += (unprintable->empty() ? "" : " ") + one;
        }
        // Neighbours in the same font share a run. "ΔR" becomes two: "D" in Symbol and "R" in the
        // requested font.
        if (runs.empty() || runs.back().Font != p.Font)
            runs.push_back({p.Font, std::string()});
        runs.back().Bytes += p.Byte;
    });
    return runs;
}

float PdfTextWidthUtf8(TPdfFont font, float size, std::string_view utf8)
{
    float w = 0;
    for (const TPdfRun &r : PdfRuns(utf8, font))
        w += PdfTextWidth(r.Font, size, r.Bytes);
    return w;
}

std::vector<std::string> WrapPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt, bool wrap)
{
    std::vector<std::string> out;
    std::string para;
    auto flush = [&] {
        // Removes the CR of a CR LF pair; a CR in the middle of a paragraph stays.
        if (!para.empty() && para.back() == '\r')
            para.pop_back();
        if (para.empty() || !wrap)
            out.push_back(para);
        else
            WrapParagraph(para, font, size, widthPt, out);
        para.clear();
    };
    for (char c : utf8) {
        if (c == '\n')
            flush();
        else
            para += c;
    }
    // A final line feed ends the last paragraph without opening another: "a\n" gives one line,
    // "a\n\n" gives "a" and an empty one, and an empty text gives none.
    if (!para.empty() || (!utf8.empty() && utf8.back() != '\n'))
        flush();
    return out;
}

std::string ClipPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt)
{
    if (PdfTextWidthUtf8(font, size, utf8) <= widthPt)
        return std::string(utf8);
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    size_t end = utf8.size();
    while (end > 0) {
        // Steps back over UTF-8 continuation bytes to the start of a character. In "aÄ" (61 C3 84)
        // end goes from 3 past 84 to C3 at 1, so the whole "Ä" is removed.
        do
            --end;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80); // inside a character
        std::string cut(utf8.substr(0, end));
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        cut += kEllipsis;
        if (PdfTextWidthUtf8(font, size, cut) <= widthPt)
            return cut;
    }
    // Reached when not even the ellipsis fits; it is returned although it is wider than widthPt.
    return std::string(kEllipsis);
}

#include "reports/Engine/PdfText.h"

#include "platform/base/TextUtil.h"

#include <hpdf.h>

#include <array>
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
        one.clear();
        AppendUtf8(one, cp);
        out += TryUtf8ToLegacy(one, byte) && byte.size() == 1 ? byte[0] : '?';
    }
    return out;
}

namespace {

constexpr const char *kFontNames[kPdfFontCount] = {"Helvetica", "Helvetica-Bold", "Courier", "Courier-Bold", "Symbol"};

bool SameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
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
        std::lock_guard lock(FMutex);
        const std::string s(text);
        HPDF_TextWidth w =
            HPDF_Font_TextWidth(FFonts[int(font)], reinterpret_cast<const HPDF_BYTE *>(s.data()), HPDF_UINT(s.size()));
        return float(w.width) * size / 1000.0f;
    }

private:
    HPDF_Doc FDoc;
    std::array<HPDF_Font, kPdfFontCount> FFonts{};
    std::mutex FMutex;
};

TMetrics &Metrics()
{
    static TMetrics metrics;
    return metrics;
}

void WrapParagraph(const std::string &para, TPdfFont font, float size, float widthPt, std::vector<std::string> &out)
{
    // Break positions are found on the WinAnsi form (one byte a character), the
    // lines are cut from the UTF-8 form at the same characters.
    std::vector<size_t> starts; // UTF-8 offset of each character
    for (size_t i = 0; i < para.size();) {
        starts.push_back(i);
        char32_t cp;
        if (!NextUtf8(para, i, cp))
            ++i;
    }
    starts.push_back(para.size());
    const std::string bytes = ToWinAnsi(para);
    const size_t n = bytes.size();
    auto width = [&](size_t a, size_t b) { return PdfTextWidth(font, size, std::string_view(bytes).substr(a, b - a)); };
    auto cut = [&](size_t a, size_t b) { return para.substr(starts[a], starts[b] - starts[a]); };
    size_t pos = 0;
    while (pos < n) {
        size_t end = n;
        if (width(pos, end) <= widthPt) {
            out.push_back(cut(pos, end));
            return;
        }
        // The longest run of whole words that fits.
        size_t lastBreak = std::string::npos;
        for (size_t i = pos + 1; i <= n; ++i) {
            if (i == n || bytes[i] == ' ') {
                if (width(pos, i) > widthPt)
                    break;
                lastBreak = i;
            }
        }
        if (lastBreak != std::string::npos && lastBreak > pos) {
            out.push_back(cut(pos, lastBreak));
            pos = lastBreak;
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

std::vector<std::string> WrapPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt, bool wrap)
{
    std::vector<std::string> out;
    std::string para;
    auto flush = [&] {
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
    if (!para.empty() || (!utf8.empty() && utf8.back() != '\n'))
        flush();
    return out;
}

std::string ClipPdfText(std::string_view utf8, TPdfFont font, float size, float widthPt)
{
    if (PdfTextWidth(font, size, ToWinAnsi(utf8)) <= widthPt)
        return std::string(utf8);
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    size_t end = utf8.size();
    while (end > 0) {
        do
            --end;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80); // inside a character
        std::string cut(utf8.substr(0, end));
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        cut += kEllipsis;
        if (PdfTextWidth(font, size, ToWinAnsi(cut)) <= widthPt)
            return cut;
    }
    return std::string(kEllipsis);
}

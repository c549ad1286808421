// Writes the help documents of the program folder: helpdocs OUTDIR
// OUTDIR/Sonitus_Manual.pdf, Sonitus_Manual_fr.pdf, Sonitus_Introduction.pdf and
// Sonitus_Introduction_fr.pdf. The texts below are UTF-8 in a small markup:
//   "# " title, "## " heading, "- " list item (one line each); other lines are
//   paragraph text, ended by an empty line or a marked line.
// The built-in Helvetica is WinAnsi-encoded, so the texts are stored as Windows-1252.
#include "HelpTexts.h"
#include "platform/base/TextUtil.h"

#include <hpdf.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr HPDF_REAL kMargin = 56, kBodySize = 10.5f, kHeadingSize = 13, kTitleSize = 20;
constexpr HPDF_REAL kLeading = 1.35f, kIndent = 14;

bool gFailed = false;

void OnError(HPDF_STATUS error, HPDF_STATUS detail, void *)
{
    std::fprintf(stderr, "helpdocs: libharu error 0x%04X (%u)\n", unsigned(error), unsigned(detail));
    gFailed = true;
}

struct TWriter {
    HPDF_Doc Doc;
    HPDF_Font Regular, Bold;
    HPDF_Page Page = nullptr;
    HPDF_REAL Y = 0;
    int PageNo = 0;

    HPDF_REAL Width() const { return HPDF_Page_GetWidth(Page) - 2 * kMargin; }

    void NewPage()
    {
        Page = HPDF_AddPage(Doc);
        HPDF_Page_SetSize(Page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        Y = HPDF_Page_GetHeight(Page) - kMargin;
        ++PageNo;
        const std::string no = std::to_string(PageNo);
        HPDF_Page_BeginText(Page);
        HPDF_Page_SetFontAndSize(Page, Regular, 9);
        HPDF_Page_TextOut(Page, HPDF_Page_GetWidth(Page) / 2 - 3, kMargin / 2, no.c_str());
        HPDF_Page_EndText(Page);
    }

    // Word-wrapped text; a page break moves the rest to a new page.
    void Text(const std::string &cp1252, HPDF_Font font, HPDF_REAL size, HPDF_REAL indent, const char *bullet)
    {
        const HPDF_REAL step = size * kLeading;
        const char *rest = cp1252.c_str();
        bool first = true;
        while (*rest) {
            if (Y - step < kMargin)
                NewPage();
            HPDF_Page_SetFontAndSize(Page, font, size);
            HPDF_UINT n = HPDF_Page_MeasureText(Page, rest, Width() - indent, HPDF_TRUE, nullptr);
            if (n == 0)
                n = HPDF_Page_MeasureText(Page, rest, Width() - indent, HPDF_FALSE, nullptr);
            if (n == 0)
                n = 1;
            const std::string line(rest, n);
            Y -= step;
            HPDF_Page_BeginText(Page);
            if (first && bullet)
                HPDF_Page_TextOut(Page, kMargin + indent - kIndent + 3, Y, bullet);
            HPDF_Page_TextOut(Page, kMargin + indent, Y, line.c_str());
            HPDF_Page_EndText(Page);
            rest += n;
            while (*rest == ' ')
                ++rest;
            first = false;
        }
    }
};

struct TBlock {
    enum Kind { Title, Heading, Item, Paragraph } Type;
    std::string Text;
};

void Flush(TWriter &w, TBlock &block)
{
    if (block.Text.empty())
        return;
    std::string text;
    if (!TryUtf8ToLegacy(block.Text, text)) {
        std::fprintf(stderr, "helpdocs: not encodable in Windows-1252: %s\n", block.Text.c_str());
        gFailed = true;
        block.Text.clear();
        return;
    }
    switch (block.Type) {
    case TBlock::Title:
        w.Text(text, w.Bold, kTitleSize, 0, nullptr);
        w.Y -= kTitleSize * 0.6f;
        break;
    case TBlock::Heading:
        w.Y -= kHeadingSize * 0.8f;
        if (w.Y - 4 * kHeadingSize < kMargin)
            w.NewPage();
        w.Text(text, w.Bold, kHeadingSize, 0, nullptr);
        w.Y -= kBodySize * 0.3f;
        break;
    case TBlock::Item: w.Text(text, w.Regular, kBodySize, kIndent, "\x95"); break;
    case TBlock::Paragraph:
        w.Text(text, w.Regular, kBodySize, 0, nullptr);
        w.Y -= kBodySize * 0.5f;
        break;
    }
    block.Text.clear();
}

// The markup rows read by one loop: a prefix starts a block of its kind.
struct TPrefix {
    std::string_view Mark;
    TBlock::Kind Kind;
};
constexpr TPrefix kPrefixes[] = {{"## ", TBlock::Heading}, {"# ", TBlock::Title}, {"- ", TBlock::Item}};

void Render(TWriter &w, std::string_view markup)
{
    TBlock block{TBlock::Paragraph, ""};
    for (std::string_view line : SplitLines(markup)) {
        line = Trim(line);
        if (line.empty()) {
            Flush(w, block);
            continue;
        }
        bool marked = false;
        for (const TPrefix &p : kPrefixes)
            if (line.substr(0, p.Mark.size()) == p.Mark) {
                Flush(w, block);
                TBlock one{p.Kind, std::string(line.substr(p.Mark.size()))};
                Flush(w, one);
                marked = true;
                break;
            }
        if (marked)
            continue;
        if (!block.Text.empty())
            block.Text += ' ';
        block.Text += line;
    }
    Flush(w, block);
}

bool WriteDocument(const std::string &path, std::string_view markup)
{
    HPDF_Doc doc = HPDF_New(OnError, nullptr);
    if (!doc)
        return false;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    TWriter w{doc, HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding"),
              HPDF_GetFont(doc, "Helvetica-Bold", "WinAnsiEncoding")};
    w.NewPage();
    Render(w, markup);
    HPDF_SaveToFile(doc, path.c_str());
    HPDF_Free(doc);
    return !gFailed;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpdocs OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const THelpText &doc : kHelpTexts)
        if (!WriteDocument(dir + "/" + doc.FileName, doc.Markup)) {
            std::fprintf(stderr, "helpdocs: %s/%s not written\n", dir.c_str(), doc.FileName);
            return 1;
        }
    return 0;
}

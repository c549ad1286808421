// Writes the help documents of the program folder: helpdocs OUTDIR
// OUTDIR/Sonitus_Manual.pdf, Sonitus_Manual_fr.pdf, Sonitus_Introduction.pdf and
// Sonitus_Introduction_fr.pdf, and each topic of a manual as a document of its own,
// OUTDIR/Topics/<key>.pdf (French: <key>_fr.pdf), which the help buttons open: the
// desktop's opener cannot tell a viewer which page to show.
// The texts below are UTF-8 in a small markup:
//   "# " title, "## " heading, "- " list item (one line each); other lines are
//   paragraph text, ended by an empty line or a marked line.
//   "@@ KEY ..." starts the topic of those help keys, on a new page of the manual; it
//   runs to the next topic or the end of the text, and its first heading is its title.
// The built-in Helvetica is WinAnsi-encoded, so the texts are stored as Windows-1252.
#include "HelpTexts.h"
#include "SrcBA/HelpTopicFiles.h"
#include "platform/base/TextUtil.h"

#include <hpdf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr HPDF_REAL kMargin = 56, kBodySize = 10.5f, kHeadingSize = 13, kTitleSize = 20;
constexpr HPDF_REAL kLeading = 1.35f, kIndent = 14;
constexpr std::string_view kTopicMark = "@@ ";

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
    bool AfterItem = false; // a paragraph after a list keeps its distance from it

    HPDF_REAL Width() const { return HPDF_Page_GetWidth(Page) - 2 * kMargin; }
    HPDF_REAL Top() const { return HPDF_Page_GetHeight(Page) - kMargin; }

    void NewPage()
    {
        Page = HPDF_AddPage(Doc);
        HPDF_Page_SetSize(Page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        Y = Top();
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

std::string Legacy(const std::string &utf8)
{
    std::string text;
    if (!TryUtf8ToLegacy(utf8, text)) {
        std::fprintf(stderr, "helpdocs: not encodable in Windows-1252: %s\n", utf8.c_str());
        gFailed = true;
    }
    return text;
}

void Flush(TWriter &w, TBlock &block)
{
    if (block.Text.empty())
        return;
    const std::string text = Legacy(block.Text);
    if (w.AfterItem && block.Type == TBlock::Paragraph)
        w.Y -= kBodySize * 0.5f;
    w.AfterItem = block.Type == TBlock::Item;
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

bool StartsWith(std::string_view line, std::string_view mark) { return line.substr(0, mark.size()) == mark; }

void Render(TWriter &w, std::string_view markup)
{
    TBlock block{TBlock::Paragraph, ""};
    for (std::string_view line : SplitLines(markup)) {
        line = Trim(line);
        if (line.empty()) {
            Flush(w, block);
            continue;
        }
        if (StartsWith(line, kTopicMark)) {
            // A topic begins on a page of its own, so that its page stays where the table says.
            Flush(w, block);
            if (w.Y < w.Top())
                w.NewPage();
            continue;
        }
        bool marked = false;
        for (const TPrefix &p : kPrefixes)
            if (StartsWith(line, p.Mark)) {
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

bool WriteDocument(const std::string &path, const std::string &title, std::string_view markup)
{
    HPDF_Doc doc = HPDF_New(OnError, nullptr);
    if (!doc)
        return false;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, Legacy(title).c_str());
    TWriter w{doc, HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding"),
              HPDF_GetFont(doc, "Helvetica-Bold", "WinAnsiEncoding")};
    w.NewPage();
    Render(w, markup);
    HPDF_SaveToFile(doc, path.c_str());
    HPDF_Free(doc);
    return !gFailed;
}

struct TTopic {
    std::vector<std::string> Keys;
    std::string Title;  // the topic's first heading
    std::string Markup; // its text after that heading
};

// The topics of a text in their order; a topic without keys or without a heading is a fault.
std::vector<TTopic> Topics(std::string_view markup)
{
    std::vector<TTopic> topics;
    for (std::string_view raw : SplitLines(markup)) {
        const std::string_view line = Trim(raw);
        if (StartsWith(line, kTopicMark)) {
            TTopic &t = topics.emplace_back();
            for (std::string_view keys = Trim(line.substr(kTopicMark.size())); !keys.empty();) {
                const std::size_t end = keys.find(' ');
                t.Keys.emplace_back(keys.substr(0, end));
                keys = end == std::string_view::npos ? std::string_view() : Trim(keys.substr(end));
            }
            continue;
        }
        if (topics.empty())
            continue;
        TTopic &t = topics.back();
        if (t.Title.empty() && StartsWith(line, "## "))
            t.Title = std::string(line.substr(3));
        else
            t.Markup.append(raw).append("\n");
    }
    for (const TTopic &t : topics)
        if (t.Keys.empty() || t.Title.empty()) {
            std::fprintf(stderr, "helpdocs: a topic needs keys and a heading: %s\n", t.Title.c_str());
            gFailed = true;
        }
    return topics;
}

bool WriteTopics(const std::string &dir, const THelpText &doc)
{
    for (const TTopic &t : Topics(doc.Markup)) {
        const std::string markup = "# " + t.Title + "\n" + t.Markup + "\n" + doc.TopicNote + "\n";
        for (const std::string &key : t.Keys) {
            const std::string path = dir + "/" + HelpTopicFileName(key, doc.French);
            if (!WriteDocument(path, std::string(doc.Title) + " - " + t.Title, markup)) {
                std::fprintf(stderr, "helpdocs: %s not written\n", path.c_str());
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpdocs OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Topics that were dropped from the texts go with their documents.
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(dir) / HelpTopicFolder, ec);
    std::filesystem::create_directories(std::filesystem::path(dir) / HelpTopicFolder, ec);
    if (ec) {
        std::fprintf(stderr, "helpdocs: %s/%s: %s\n", dir.c_str(), HelpTopicFolder, ec.message().c_str());
        return 1;
    }
    for (const THelpText &doc : kHelpTexts) {
        if (!WriteDocument(dir + "/" + doc.FileName, doc.Title, doc.Markup)) {
            std::fprintf(stderr, "helpdocs: %s/%s not written\n", dir.c_str(), doc.FileName);
            return 1;
        }
        if (!WriteTopics(dir, doc))
            return 1;
    }
    return 0;
}

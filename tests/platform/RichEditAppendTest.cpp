// Appending to a rich edit draws only the new line; what shows must be the same
// as a full redraw: one block per line, in the line's colour and weight.
#include "platform/TRichEdit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Shown {
    std::string Text;
    QColor Color;
    bool Bold;
    bool operator==(const Shown &) const = default;
};

std::vector<Shown> ShownLines(const TRichEdit &re)
{
    std::vector<Shown> out;
    for (QTextBlock b = re.document()->begin(); b.isValid(); b = b.next()) {
        const QTextCharFormat f = b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
        out.push_back({b.text().toStdString(), f.foreground().color(), f.fontWeight() == QFont::Bold});
    }
    return out;
}

} // namespace

TEST(RichEditAppend, AppendedLinesShowAsAFullRedrawWould)
{
    TRichEdit re(nullptr);
    const struct {
        const char *text;
        TColor color;
        bool bold;
    } lines[] = {{"heading", clBlack, true}, {"error", clRed, false}, {"warning", clNavy, false}, {"", clBlack, false}};
    for (const auto &l : lines) {
        re.SelAttributes->Color = l.color;
        re.SelAttributes->Style = l.bold ? TFontStyles() << fsBold : TFontStyles();
        re.Lines->Add(l.text);
    }
    const std::vector<Shown> appended = ShownLines(re);
    ASSERT_EQ(appended.size(), std::size(lines));
    for (size_t i = 0; i + 1 < std::size(lines); ++i) {
        EXPECT_EQ(appended[i].Text, lines[i].text);
        EXPECT_EQ(appended[i].Color, ColorToQColor(lines[i].color)) << i;
        EXPECT_EQ(appended[i].Bold, lines[i].bold) << i;
    }
    EXPECT_EQ(re.toPlainText(), "heading\nerror\nwarning\n");

    re.Lines->Put(0, "heading"); // a change redraws everything
    EXPECT_EQ(ShownLines(re), appended);
}

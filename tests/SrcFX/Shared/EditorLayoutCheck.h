#pragma once
// The layout checks every editor form passes: controls inside their parents, no
// overlap of controls shown side by side, no cut caption.
#include "ClickTargets.h"
#include "platform/AllControls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>

namespace EditorLayoutCheck {

// The frame or widget rectangle of a control in its parent.
inline QRect Box(TControl *c) { return QRect(c->Left, c->Top, c->Width, c->Height); }

// Text-bearing controls need room for their text (and the box of a check or radio button).
inline int NeededWidth(TControl *c)
{
    const std::string text = c->Caption;
    if (text.empty() || dynamic_cast<TTabSheet *>(c))
        return 0;
    const int textWidth = QFontMetrics(c->Widget()->font()).horizontalAdvance(QString::fromStdString(text));
    if (dynamic_cast<TCheckBox *>(c) || dynamic_cast<TRadioButton *>(c))
        return textWidth + 20;
    if (dynamic_cast<TLabel *>(c) || dynamic_cast<TPanel *>(c))
        return textWidth + 4;
    if (dynamic_cast<TButton *>(c) || dynamic_cast<TSpeedButton *>(c))
        return textWidth + 8;
    return 0;
}

// Children shown side by side (alternatives are hidden, aligned ones fill) do not overlap.
inline void ExpectChildrenApart(TControl *c, int language)
{
    for (int a = 0; a < c->ControlCount(); ++a)
        for (int b = a + 1; b < c->ControlCount(); ++b) {
            TControl *x = c->Controls(a), *y = c->Controls(b);
            const bool placed = x->Visible && y->Visible && x->Align.Get() == alNone && y->Align.Get() == alNone &&
                                !dynamic_cast<TTabSheet *>(x);
            if (placed) {
                EXPECT_FALSE(Box(x).intersects(Box(y)))
                    << x->Name.Get() << " overlaps " << y->Name.Get() << " " << language;
            }
        }
}

// A unit is shown once in a row: a box whose caption ends in "[unit]" has no label beside it
// on its row that repeats the unit.
inline void ExpectUnitOnceInItsRow(TControl *c, int language)
{
    auto *box = dynamic_cast<TCheckBox *>(c);
    const std::string caption = box ? std::string(box->Caption.Get()) : std::string();
    const auto open = caption.rfind('[');
    if (!box || open == std::string::npos || caption.back() != ']')
        return;
    const std::string unit = caption.substr(open + 1, caption.size() - open - 2);
    TControl *parent = c->Parent;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto *label = dynamic_cast<TLabel *>(parent->Controls(i));
        if (!label || !label->Visible || label->Left <= c->Left || std::abs(label->Top - c->Top) > 8)
            continue;
        const std::string text = label->Caption;
        EXPECT_TRUE(text != unit && text != "[" + unit + "]")
            << c->Name.Get() << " '" << caption << "' and " << label->Name.Get() << " '" << text << "' " << language;
    }
}

// Checks every shown control of the form; controls on the skipped pages are left out.
inline void ExpectControlsFit(TForm &form, std::initializer_list<TControl *> skipped, int language)
{
    for (int i = 0; i < form.ComponentCount; ++i) {
        auto *c = dynamic_cast<TControl *>(form.Components(i));
        if (!c || !c->Parent.Get() || !c->Visible)
            continue;
        bool skip = false;
        for (TControl *page : skipped)
            skip = skip || c->Parent.Get() == page || c == page;
        if (skip)
            continue;
        TControl *parent = c->Parent;
        // A page fills its page control; only its children are placed.
        const bool page = dynamic_cast<TTabSheet *>(c) != nullptr;
        if (!page && c->Align.Get() == alNone && !dynamic_cast<TPageControl *>(parent)) {
            EXPECT_TRUE(QRect(0, 0, parent->ClientWidth, parent->ClientHeight).contains(Box(c)))
                << c->Name.Get() << " in " << parent->Name.Get() << " " << language;
        }
        auto *label = dynamic_cast<TLabel *>(c);
        if (label && label->WordWrap) {
            // A wrapping label needs the height of its lines at its width.
            const QRect lines = QFontMetrics(c->Widget()->font())
                                    .boundingRect(QRect(0, 0, c->Width - 4, 10000), Qt::TextWordWrap,
                                                  QString::fromStdString(c->Caption.Get()));
            EXPECT_LE(lines.height(), int(c->Height)) << c->Name.Get() << " '" << c->Caption.Get() << "' " << language;
        } else if (!page) {
            EXPECT_GE(int(c->Width), NeededWidth(c)) << c->Name.Get() << " '" << c->Caption.Get() << "' " << language;
        }
        // A heading bar (a bold, left-aligned panel of its own) names what stands below it.
        if (auto *bar = dynamic_cast<TPanel *>(c); bar && bar->ControlCount() == 0 &&
                                                   bar->Alignment.Get() == taLeftJustify &&
                                                   bar->Font->Style.Get().Contains(fsBold)) {
            EXPECT_FALSE(bar->Caption.Get().empty()) << c->Name.Get() << " is an empty heading " << language;
        }
        // A list to choose from shows each of its choices whole beside its arrow.
        if (auto *combo = dynamic_cast<TComboBox *>(c)) {
            QStyleOptionComboBox option;
            option.initFrom(c->Widget());
            const int room =
                c->Widget()
                    ->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c->Widget())
                    .width();
            const QFontMetrics metrics(c->Widget()->font());
            for (int item = 0; item < combo->Items->Count; ++item) {
                const std::string text = combo->Items->Get(item);
                EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)) + 4, room)
                    << c->Name.Get() << " '" << text << "' " << language;
            }
        }
        ExpectChildrenApart(c, language);
        ExpectUnitOnceInItsRow(c, language);
    }
}

// A grid shows its first `columns` columns and all its rows without scrolling, and the head
// text of each of those columns fits its column.
inline void ExpectGridShowsAll(TStringGrid *g, int columns, int language)
{
    int width = 0, height = 0;
    for (int c = 0; c < columns; ++c)
        width += g->ColWidths[c] + g->GridLineWidth;
    for (int r = 0; r < g->RowCount; ++r)
        height += g->RowHeights[r] > 0 ? g->RowHeights[r] + g->GridLineWidth : 0;
    const int frame = 2 * g->frameWidth();
    EXPECT_LE(width, g->Width - frame) << g->Name.Get() << " columns " << language;
    EXPECT_LE(height, g->Height - frame) << g->Name.Get() << " rows " << language;
    if (g->RowHeights[0] == 0)
        return;
    const QFontMetrics metrics(g->Widget()->font());
    for (int c = 0; c < columns; ++c) {
        const std::string head = g->Cells[c][0];
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(head)) + 2, int(g->ColWidths[c]))
            << g->Name.Get() << " '" << head << "' " << language;
    }
}

// The control can be seen: shown with all its parents, and its whole rectangle lies within
// each of them up to its window, so that no parent cuts it off.
inline void ExpectSeen(TControl *c)
{
    QWidget *w = c->Widget();
    ASSERT_TRUE(w->isVisible()) << c->Name.Get();
    const QRect own(QPoint(0, 0), w->size());
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
        EXPECT_TRUE(p->rect().contains(inParent)) << c->Name.Get() << " cut by " << p->objectName().toStdString();
        if (p->isWindow())
            break;
    }
    EXPECT_FALSE(own.isEmpty()) << c->Name.Get();
}

// A dialog shown on a 1280 x 800 screen: every control fits as in ExpectControlsFit, the
// controls placed on the dialog itself do not overlap either, and a click at any input
// or button lands in it.
inline void ExpectDialogFits(TForm &dialog, int language)
{
    dialog.Show();
    QCoreApplication::processEvents();
    EXPECT_LE(int(dialog.Width), 1280) << language;
    EXPECT_LE(int(dialog.Height), 800) << language;
    ExpectControlsFit(dialog, {}, language);
    ExpectChildrenApart(&dialog, language);
    EXPECT_EQ(ControlsAClickMisses(dialog), std::vector<std::string>{}) << language;
}

// The font size of every named control of the form.
inline std::map<std::string, int> FontSizes(TForm &form)
{
    std::map<std::string, int> sizes;
    for (int i = 0; i < form.ComponentCount; ++i)
        if (auto *c = dynamic_cast<TControl *>(form.Components(i)); c && !c->Name.Get().empty())
            sizes[c->Name.Get()] = c->Font->Size;
    return sizes;
}

// No language shrinks a text to make it fit: every control keeps the size it has in German
// (a text that is longer wraps or its control grows), and none is below 7 pt.
inline void ExpectFontsAsInGerman(TForm &form, const std::map<std::string, int> &german, int language)
{
    for (const auto &[name, size] : FontSizes(form)) {
        EXPECT_GE(size, 7) << name << " " << language;
        const auto at = german.find(name);
        if (at != german.end()) {
            EXPECT_EQ(size, at->second) << name << " " << language;
        }
    }
}

// The font sizes of a form in each of its states, taken in German and compared in the other
// languages (German comes first).
class TFontsByState {
public:
    void Check(TForm &form, int state, int language)
    {
        if (language <= 1)
            German[state] = FontSizes(form);
        else
            ExpectFontsAsInGerman(form, German[state], language);
    }

private:
    std::map<int, std::map<std::string, int>> German;
};

} // namespace EditorLayoutCheck

/*
 * Manages sheets as the pages of a QTabWidget and lets a handler refuse a user's tab change.
 * FPages and the widget's tabs must keep the same order, since a page index is used for both; a
 * tab index counts visible tabs only, and VisibleToPage and PageToVisible convert between the two.
 * Sheet and control point at each other, and AddSheet and RemoveSheet keep both ends in step. A
 * click runs from the tab bar to SelectTab, while changes by code go to SetActiveIndex and fire no
 * event.
 */
#include "platform/TPageControl.h"

#include "platform/Application.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>

namespace {
// The tab bar: user clicks ask the page control; owner-drawn tabs are painted by it.
class TPageTabBar : public QTabBar {
public:
    explicit TPageTabBar(TPageControl *pc) : QTabBar(pc), FPc(pc) {}

protected:
    // A left press on a tab is not passed to QTabBar, which would switch the page before
    // OnChanging could refuse.
    void mousePressEvent(QMouseEvent *e) override
    {
        const int i = tabAt(e->position().toPoint());
        if (e->button() != Qt::LeftButton || i < 0) {
            QTabBar::mousePressEvent(e);
            return;
        }
        // SelectTab expects a visible index: with tab 1 hidden, a press on tab 2 counts one
        // visible tab before it and passes 1.
        int visible = 0;
        for (int k = 0; k < i; ++k)
            visible += isTabVisible(k) ? 1 : 0;
        RunGuarded([&] { FPc->SelectTab(visible); });
    }
    // The hint of a tab is its sheet's TabHint.
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::ToolTip)
            return QTabBar::event(e);
        auto *help = static_cast<QHelpEvent *>(e);
        const int i = tabAt(help->pos());
        // Off the tabs i is -1, for which Pages returns null, so any hint still showing is hidden.
        const TTabSheet *sheet = FPc->Pages(i);
        std::string text;
        if (sheet && sheet->ShowHint)
            RunGuarded([&] { text = Application->HintText(sheet->TabHint); });
        if (text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), this, tabRect(i));
        return true;
    }
    void paintEvent(QPaintEvent *e) override
    {
        if (!FPc->OwnerDraw || !FPc->OnDrawTab) {
            QTabBar::paintEvent(e);
            return;
        }
        QPainter p(this);
        FPc->DrawTabs(p);
    }

private:
    TPageControl *FPc;
};
} // namespace

TTabSheet::TTabSheet(TComponent *AOwner)
    : QWidget(nullptr), TControl(AOwner, this), PageControl([this] { return FPageControl; },
                                                            [this](TPageControl *const &pc) {
                                                                if (pc == FPageControl)
                                                                    return;
                                                                // The old control is left first. After AddSheet,
                                                                // FPageControl would already name the new control,
                                                                // and the sheet would be taken out of that one. A
                                                                // null pc leaves the sheet without a control.
                                                                if (FPageControl)
                                                                    FPageControl->RemoveSheet(this);
                                                                Parent = pc;
                                                                if (pc)
                                                                    pc->AddSheet(this);
                                                            }),
      TabVisible([this] { return FTabVisible; },
                 [this](const bool &v) {
                     // The flag is kept even without a page control; AddSheet applies it later.
                     FTabVisible = v;
                     if (FPageControl)
                         FPageControl->SetSheetVisible(this, v);
                 }),
      PageIndex(
          [this] {
              if (!FPageControl)
                  return -1;
              const auto &p = FPageControl->FPages;
              return int(std::find(p.begin(), p.end(), this) - p.begin());
          },
          [this](const int &i) {
              if (FPageControl)
                  FPageControl->MoveSheet(this, i);
          }),
      TabIndex([this] { return FPageControl && FTabVisible ? FPageControl->PageToVisible(PageIndex) : -1; })
{}

TTabSheet::~TTabSheet()
{
    // A control that is itself being destroyed is left alone; otherwise the sheet must leave
    // FPages, or a dangling pointer would stay there.
    if (FPageControl && !FPageControl->Destroying())
        FPageControl->RemoveSheet(this);
}

void TTabSheet::SetText(const std::string &t)
{
    FCaption = t;
    if (FPageControl) {
        const int i = FPageControl->indexOf(this);
        if (i >= 0)
            FPageControl->setTabText(i, QString::fromStdString(t));
    }
}

TPageControl::TPageControl(TComponent *AOwner)
    : QTabWidget(nullptr), TControl(AOwner, this),
      ActivePage([this] { return Pages(currentIndex()); },
                 [this](TTabSheet *const &s) {
                     // A null sheet or one from another control is not found, and the active page
                     // stays.
                     const auto it = std::find(FPages.begin(), FPages.end(), s);
                     if (it != FPages.end())
                         SetActiveIndex(int(it - FPages.begin()));
                 }),
      ActivePageIndex([this] { return currentIndex(); }, [this](const int &i) { SetActiveIndex(i); }),
      TabIndex([this] { return PageToVisible(currentIndex()); },
               [this](const int &i) { SetActiveIndex(VisibleToPage(i)); }),
      PageCount([this] { return int(FPages.size()); }), OwnerDraw([this] { return FOwnerDraw; },
                                                                  [this](const bool &v) {
                                                                      FOwnerDraw = v;
                                                                      tabBar()->update();
                                                                  })
{
    // QTabWidget needs its tab bar replaced before the first tab is added.
    setTabBar(new TPageTabBar(this));
}

TPageControl::~TPageControl()
{
    // Sheets may outlive this destructor body, as Qt deletes child widgets later; with the pointer
    // cleared, their destructors do not call back into this control.
    for (TTabSheet *s : FPages)
        s->FPageControl = nullptr;
}

TTabSheet *TPageControl::Pages(int i) const { return i >= 0 && i < int(FPages.size()) ? FPages[i] : nullptr; }

void TPageControl::AddSheet(TTabSheet *s)
{
    const QSignalBlocker block(this);
    FPages.push_back(s);
    s->FPageControl = this;
    addTab(s, QString::fromStdString(s->FCaption));
    // A tab can be hidden only once it exists, so the sheet's stored flag is applied after addTab.
    setTabVisible(indexOf(s), s->FTabVisible);
}

void TPageControl::RemoveSheet(TTabSheet *s)
{
    const QSignalBlocker block(this);
    const int i = indexOf(s);
    // removeTab takes the page out without deleting the widget, so the sheet lives on and can join
    // another control.
    if (i >= 0)
        removeTab(i);
    FPages.erase(std::remove(FPages.begin(), FPages.end(), s), FPages.end());
    s->FPageControl = nullptr;
}

void TPageControl::MoveSheet(TTabSheet *s, int index)
{
    // Only the page control's signals are blocked: the bar's own tabMoved must still reach
    // QTabWidget, which then moves the page along with its tab.
    const QSignalBlocker block(this);
    const int from = indexOf(s);
    index = std::clamp(index, 0, int(FPages.size()) - 1);
    if (from < 0 || from == index)
        return;
    tabBar()->moveTab(from, index);
    // The index is the final position, as in moveTab: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    FPages.erase(FPages.begin() + from);
    FPages.insert(FPages.begin() + index, s);
}

void TPageControl::SetSheetVisible(TTabSheet *s, bool v)
{
    const QSignalBlocker block(this);
    setTabVisible(indexOf(s), v);
}

void TPageControl::SetActiveIndex(int i)
{
    // Blocked so that a switch by code emits no currentChanged; an index out of range changes
    // nothing.
    const QSignalBlocker block(this);
    if (i >= 0 && i < int(FPages.size()))
        setCurrentIndex(i);
}

int TPageControl::VisibleToPage(int tabIndex) const
{
    // v advances on visible tabs only. With page 1 of three hidden, tab index 1 skips it and
    // returns page 2; PageToVisible(2) gives 1 again.
    for (int i = 0, v = 0; i < int(FPages.size()); ++i)
        if (isTabVisible(i) && v++ == tabIndex)
            return i;
    return -1;
}

int TPageControl::PageToVisible(int pageIndex) const
{
    // A hidden page has no tab index, so it gives -1 just like one out of range.
    if (pageIndex < 0 || pageIndex >= int(FPages.size()) || !isTabVisible(pageIndex))
        return -1;
    int v = 0;
    for (int i = 0; i < pageIndex; ++i)
        v += isTabVisible(i) ? 1 : 0;
    return v;
}

TRect TPageControl::TabRect(int tabIndex) const
{
    const QRect r = tabBar()->tabRect(VisibleToPage(tabIndex));
    // QRect's right and bottom are the last pixels inside, so one is added: left 10 and width 50
    // give right 59, passed on as 60. An unknown tab gives an all-zero rectangle.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TPageControl::SelectTab(int tabIndex)
{
    const int page = VisibleToPage(tabIndex);
    if (page < 0 || page == currentIndex())
        return;
    // Stays true without a handler, so the change goes ahead.
    bool allow = true;
    FireEvent(OnChanging, allow);
    if (!allow)
        return;
    // The switch itself is silent, so OnChange is fired by hand, and only after the new page is
    // active.
    SetActiveIndex(page);
    Fire(OnChange);
}

void TPageControl::DrawTabs(QPainter &p)
{
    TCanvas canvas(&p, Font);
    // The canvas lives on this stack frame, so the pointer is valid only during the loop and is
    // cleared after it.
    FCanvas = &canvas;
    const int active = PageToVisible(currentIndex());
    // Runs over visible indexes until VisibleToPage returns -1, so hidden sheets are never passed
    // to the handler.
    for (int v = 0; VisibleToPage(v) >= 0; ++v)
        RunGuarded([&] { OnDrawTab(this, v, TabRect(v), v == active); });
    FCanvas = nullptr;
}

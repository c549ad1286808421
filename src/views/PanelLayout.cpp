/*
 * Computes, from plain values and without touching controls, where the graphic panel goes and
 * which scene parts a page shows, and finds free space on a page for a further rectangle.
 */
#include "views/PanelLayout.h"

namespace {
void FromChecks(const TLayoutInput &in, TLayout &out)
{
    out.ShowSE = in.ChkSE;
    out.ShowF = in.ChkF;
    out.Showf = in.Chkf;
}

TPanelRect PlaceOtherPage(const TLayoutInput &in)
{
    // Starting from the previous rectangle lets pages without a case below keep their Top and
    // Height.
    TPanelRect r = in.Previous;
    r.Left = 12;
    r.Width = in.W - 418;
    if (in.Kind == TViewKind::RoomSituation) {
        r.Top = 217;
        r.Height = in.H - 311;
        return r;
    }
    // Each pair used here differs by 94, so the bottom edge stays at H - 94 whatever the top: with
    // H = 610 it is 516.
    auto set = [&](int top, int down) { r.Top = top, r.Height = in.H - down; };
    const bool flank = in.Page == TViewPage::Flank;
    if (in.Page == TViewPage::Element || (flank && in.FlankSub == TFlankSubPage::Elements))
        set(145, 239);
    if (flank && in.FlankSub == TFlankSubPage::Construction)
        in.FacadeJunction[in.Flank] ? set(145, 239) : set(217, 311);
    if (flank && in.FlankSub == TFlankSubPage::Result)
        set(90, 184);
    if (in.Page == TViewPage::Results && in.ResultSub == TResultSubPage::Judgment)
        set(200, 294);
    return r;
}
} // namespace

TLayout ArrangeGraphicPanel(const TLayoutInput &in)
{
    TLayout out;
    const bool room = in.Kind == TViewKind::RoomSituation;
    if (in.Page == TViewPage::General) {
        out.OptionPanelVisible = in.Options;
        // With H = 610 the check box sits at 472, or at 426 with the options open, when the panel
        // also shrinks from 460 to 420.
        out.OptionsCheckTop = in.H - (in.Options ? 184 : 138);
        out.RemarkLabelVisible = !room && !in.Options;
        out.Panel = {284, 30, in.W - 315, in.H - (in.Options ? 190 : 150)};
    } else {
        out.Panel = PlaceOtherPage(in);
    }
    const bool anyOff = in.FlankOff[0] || in.FlankOff[1] || in.FlankOff[2] || in.FlankOff[3];
    switch (in.Page) {
    case TViewPage::General:
        FromChecks(in, out);
        out.ClosedFlanksVisible = anyOff && (!room || !in.SpecialSelected);
        break;
    case TViewPage::Element: out.ShowSE = true; break;
    case TViewPage::Flank:
        out.PanelVisible = !in.FlankOff[in.Flank];
        // The other flanks stay hidden because ShowF and Showf start out false. Flank must be
        // 0..3, as it is used as an index.
        out.ShowSE = out.ShowF[in.Flank] = out.Showf[in.Flank] = true;
        break;
    case TViewPage::Results:
        if (in.ResultSub == TResultSubPage::Summary)
            out.PanelVisible = false;
        else
            FromChecks(in, out);
        break;
    case TViewPage::Hidden: out.PanelVisible = false; break;
    }
    out.CheckBorderLines = in.Page != TViewPage::General && in.Page != TViewPage::Results;
    return out;
}

TPanelRect FreeCorner(int w, int h, const std::vector<TPanelRect> &taken, int gap, int minW, int minH)
{
    // Candidate corners combine the page gap with the edges of the taken rectangles. For a page of
    // 100 by 80, gap 5 and {5, 5, 30, 30} taken, the corner (40, 5) wins with 55 by 70.
    std::vector<int> lefts{gap}, tops{gap};
    for (const TPanelRect &t : taken) {
        lefts.push_back(t.Left + t.Width + gap);
        tops.push_back(t.Top + t.Height + gap);
    }
    auto clear = [&](const TPanelRect &r) {
        for (const TPanelRect &t : taken) {
            const bool apart = r.Left >= t.Left + t.Width + gap || t.Left >= r.Left + r.Width + gap ||
                               r.Top >= t.Top + t.Height + gap || t.Top >= r.Top + r.Height + gap;
            // An empty rectangle blocks nothing.
            if (!apart && t.Width > 0 && t.Height > 0)
                return false;
        }
        return true;
    };
    TPanelRect best;
    long long bestArea = 0;
    for (int x : lefts)
        for (int y : tops) {
            const TPanelRect r{x, y, w - gap - x, h - gap - y};
            if (r.Width < minW || r.Height < minH || !clear(r))
                continue;
            const long long area = static_cast<long long>(r.Width) * r.Height;
            // On equal areas the first candidate stays.
            if (area > bestArea)
                best = r, bestArea = area;
        }
    return best;
}

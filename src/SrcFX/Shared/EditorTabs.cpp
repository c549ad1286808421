/*
 * Picks the colours of editor tabs and paints the tabs with them. The look functions decide from
 * the state they are given, and DrawEditorTab paints whatever look it gets; ConnectInnerTabs joins
 * the two in a draw handler for the page controls it is handed.
 */
#include "SrcFX/Shared/EditorTabs.h"

#include "platform/AllControls.h"

namespace {

constexpr TColor kActiveBack = RGBColor(7, 138, 245), kActiveText = RGBColor(255, 255, 255);
constexpr TColor kInactiveBack = RGBColor(234, 234, 244);
constexpr TColor kMainText = RGBColor(96, 96, 96), kOffFlankText = RGBColor(221, 0, 0), kInnerText = RGBColor(0, 0, 0);

} // namespace

TTabLook EditorMainTabLook(int tabIndex, bool active, bool specialSituation, const std::array<bool, 4> &flankOff)
{
    if (active)
        return {kActiveBack, kActiveText};
    // Tabs 2..5 become flanks 0..3, so tab 3 reads flankOff[1]; the range test must come before
    // the index.
    const int flank = tabIndex - 2;
    const bool off = !specialSituation && flank >= 0 && flank < 4 && flankOff[static_cast<std::size_t>(flank)];
    return {kInactiveBack, off ? kOffFlankText : kMainText};
}

TTabLook EditorInnerTabLook(bool active)
{
    return active ? TTabLook{kActiveBack, kActiveText} : TTabLook{kInactiveBack, kInnerText};
}

void DrawEditorTab(TPageControl *pages, int tabIndex, const TRect &r, const TTabLook &look, int indent)
{
    TCanvas *canvas = pages->Canvas();
    TTabSheet *sheet = nullptr;
    // The counter moves on visible pages only: with page 1 hidden, tabIndex 1 finds page 2. No
    // match leaves the sheet null and paints just the background.
    for (int i = 0, visible = 0; i < pages->PageCount && !sheet; ++i)
        if (pages->Pages(i)->TabVisible && visible++ == tabIndex)
            sheet = pages->Pages(i);
    canvas->Brush->Style = bsSolid;
    canvas->Brush->Color = look.Back;
    canvas->FillRect(r);
    canvas->Font->Color = look.Text;
    if (sheet)
        canvas->TextOut(r.Left + indent, r.Top + 2, sheet->Caption.Get());
}

void ConnectInnerTabs(const std::vector<TPageControl *> &pageControls)
{
    for (TPageControl *pages : pageControls) {
        pages->OwnerDraw = true;
        pages->OnDrawTab = [pages](TObject *, int tabIndex, TRect r, bool active) {
            DrawEditorTab(pages, tabIndex, r, EditorInnerTabLook(active), 4);
        };
    }
}

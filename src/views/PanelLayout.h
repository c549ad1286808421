#pragma once
// Where an editor places its graphic panel for the page it shows, and which parts of
// the scene that page draws (the editors' ArrangeGraphicPanel, without controls).
#include "views/SurfaceColors.h"

#include <array>
#include <vector>

enum class TViewPage { General, Element, Flank, Results, Hidden };
enum class TFlankSubPage { Construction, Elements, Result };
enum class TResultSubPage { Summary, Judgment };

struct TPanelRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPanelRect &) const = default;
};

struct TLayoutInput {
    TViewKind Kind = TViewKind::RoomSituation;
    int W = 783, H = 610; // the editor's size
    bool Options = false; // chk_GraphOptions
    TViewPage Page = TViewPage::General;
    int Flank = 0; // 0..3 on a flank page
    TFlankSubPage FlankSub = TFlankSubPage::Construction;
    TResultSubPage ResultSub = TResultSubPage::Summary;
    std::array<bool, 4> FlankOff{};       // chk_F1..chk_F4
    std::array<bool, 4> FacadeJunction{}; // external wall: rb_AW_F<k>_1
    bool SpecialSelected = false;         // room situation: combo_SonderRS has a selection
    // The view-option boxes read on the general page.
    bool ChkSE = true;
    std::array<bool, 4> ChkF{true, true, true, true}, Chkf{true, true, true, true};
    TPanelRect Previous;
};

struct TLayout {
    TPanelRect Panel;
    bool PanelVisible = true;
    bool OptionPanelVisible = false;
    int OptionsCheckTop = -1;        // -1: not moved
    bool RemarkLabelVisible = false; // external wall's lb_RemGrafic
    bool ClosedFlanksVisible = false;
    bool CheckBorderLines = false; // the page checks the border-line boxes
    bool ShowSE = true;
    std::array<bool, 4> ShowF{}, Showf{};
};

TLayout ArrangeGraphicPanel(const TLayoutInput &in);

// The largest rectangle of a page of w by h that reaches its bottom right corner, keeps
// the gap to the page's edges and to every taken rectangle and overlaps none of them;
// all zero when no such rectangle is at least minW by minH.
TPanelRect FreeCorner(int w, int h, const std::vector<TPanelRect> &taken, int gap, int minW, int minH);

// The lift-shaft wall's remark list (it has no chart), and the display of an
// element whose data failed their check.
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/LW/LW_Results.h"
#include "SrcMain/ResultKinds.h"

namespace {

// The panel and list frame of a kind without charts: name, tags, opening. Without a
// rating there is no adaptation term to show.
void OpenWithoutCharts(const std::string &name, const TResultTarget &to, TRemarkWriter &w)
{
    ResetPanel(to.Panel, name);
    HideSummary(to.Panel);
    SetLanguageAndStandardTags(to.Panel, to.Ctx);
    SetCCtrTag(to.Panel, 0);
    OpenRemarkList(to.Panel, w, name);
}

} // namespace

void ShowResultsLW(const std::string &name, const TNumericData_LW &d, const TResultTarget &to)
{
    ResultErrorsLW = 0;
    to.Panel.Error.Visible = false;
    TRemarkWriter w(to.Ctx, to.Lines);
    OpenWithoutCharts(name, to, w);
    // Without a component type there is nothing to judge, but the name and list are this element's.
    if (d.COMP_TYPE == 0) {
        const std::string &p = w.Indent;
        struct TWall {
            bool Judged, Valid;
            const char *Product, *Title;
            TLWWall Wall;
        };
        const bool protect = !d.CHK_noProtection;
        const TWall walls[] = {
            {true, d.ValidSW1, LngKey("LW_Maker_Product_SW1"), LngKey("LW_SW1_Title"), TLWWall::SW1},
            {protect, d.ValidTRW, LngKey("LW_Maker_Product_TRW"), LngKey("LW_TRW_Title"), TLWWall::TRW},
            {protect && d.Lift_Situation == 2, d.ValidSW2, LngKey("LW_Maker_Product_SW2"), LngKey("LW_SW2_Title"),
             TLWWall::SW2},
        };
        for (const TWall &wall : walls)
            if (!wall.Valid)
                w.Plain(RemarkInfo, wall.Product);
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain, p + w.GetLngText("AW_Results") + ":");
        w.Add(RemarkPlain, "");
        for (const TWall &wall : walls) {
            if (!wall.Judged)
                continue;
            // The masses and verdict as the editor and the report show them.
            const TLWWallResult r = LWWallResult(d, wall.Wall);
            w.Add(RemarkPlain, p + w.GetLngText(wall.Title) + ": m' = " + r.Mass + " [kg/m²]   " +
                                   w.GetLngText("LW_erf_m") + " = " + r.Required + " [kg/m²]");
            if (!r.Met)
                w.Add(RemarkError, p + w.GetLngText("lb_Txt_Judgment_noOK"), RemarkWarning);
            else
                w.Add(RemarkPlain, p + w.GetLngText("lb_Txt_Judgment_OK"));
            w.Add(RemarkPlain, "");
        }
        if (d.CHK_noProtection)
            w.Add(RemarkPlain, p + "(" + w.GetLngText("LW_noProtectionRooms") + ")");
    }
    WriteSummary(to.Panel, w, &ResultErrorsLW);
}

void ShowInvalidResults(TResultKind kind, const std::string &name, const std::vector<std::string> &messages,
                        const TResultTarget &to)
{
    std::uint8_t *errors = nullptr;
    switch (kind) {
    case TResultKind::Raum: errors = &ResultErrorsRS; break;
    case TResultKind::HTW: errors = &ResultErrorsHTW; break;
    case TResultKind::AW: errors = &ResultErrorsAW; break;
    case TResultKind::LW: errors = &ResultErrorsLW; break;
    }
    *errors = 0;
    if (kind == TResultKind::Raum || kind == TResultKind::AW)
        MainResultMissing = 1;
    to.Panel.Error.Visible = false;
    TRemarkWriter w(to.Ctx, to.Lines);
    OpenWithoutCharts(name, to, w);
    // The check's lines as the calculation lists them; its first line names the element.
    const std::string prefix = "        ";
    for (std::size_t i = 0; i < messages.size(); ++i)
        w.Add(i == 0 ? RemarkPlain : RemarkError, prefix + messages[i]);
    WriteSummary(to.Panel, w, errors);
}

// The lift-shaft wall's remark list (it has no chart), and the display of an
// element whose data failed their check.
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "platform/base/Numbers.h"

namespace {

// Area masses in whole kilograms per square metre.
std::string Mass(long double value) { return FormatFixed(value, 7, 0); }

// The panel and list frame of a kind without charts: name, tags, opening.
void OpenWithoutCharts(const std::string &name, const TResultTarget &to, TRemarkWriter &w)
{
    ResetPanel(to.Panel, name);
    HideSummary(to.Panel);
    SetLanguageAndStandardTags(to.Panel, to.Ctx);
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
            long double M, Required;
        };
        const bool protect = !d.CHK_noProtection;
        const TWall walls[] = {
            {true, d.ValidSW1, LngKey("LW_Maker_Product_SW1"), LngKey("LW_SW1_Title"), d.mSW1, d.ReqSW1},
            {protect, d.ValidTRW, LngKey("LW_Maker_Product_TRW"), LngKey("LW_TRW_Title"), d.mTRW, d.ReqTRW},
            {protect && d.Lift_Situation == 2, d.ValidSW2, LngKey("LW_Maker_Product_SW2"), LngKey("LW_SW2_Title"),
             d.mSW2, d.ReqSW2},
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
            w.Add(RemarkPlain, p + w.GetLngText(wall.Title) + ": m' = " + Mass(wall.M) + " [kg/m²]   " +
                                   w.GetLngText("LW_erf_m") + " = " + Mass(wall.Required) + " [kg/m²]");
            if (wall.M < wall.Required)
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
    SetCCtrTag(to.Panel, 0); // the rating of invalid data is unknown
    TRemarkWriter w(to.Ctx, to.Lines);
    OpenWithoutCharts(name, to, w);
    // The check's lines as the calculation lists them; its first line names the element.
    const std::string prefix = "        ";
    for (std::size_t i = 0; i < messages.size(); ++i)
        w.Add(i == 0 ? RemarkPlain : RemarkError, prefix + messages[i]);
    WriteSummary(to.Panel, w, errors);
}

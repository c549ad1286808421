// The double party wall: one chart per storey, its check lines and its result block.
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"

#include <utility>

namespace {

// Shows the result of a wall rated separately for a lower and an upper storey. ShowResultsHTW
// first builds each storey's value texts with StoreyTexts, then fills the two charts, and only
// then lets Prefix put the storey heading in front of the texts for the remark list. The row table
// supplies the input remarks, which are written whether or not a storey was rated. The result
// block follows when texts were built, and the summary closes the list.
struct TCheckRow {
    // Returns true when the remark has to be written, not when the input is in order.
    bool (*Holds)(const TNumericData_HTW &);
    int Kind;
    const char *Key;
};

// The rows are tested independently and from top to bottom, so several can apply and the table
// order is the order in the list. The value rows catch zero as well as negative input, and the two
// ValidMasonry rows are negated because they report a flag that is not set.
const TCheckRow kCheckRows[] = {
    {[](const TNumericData_HTW &d) { return d.MTR1 <= 0; }, RemarkError, LngKey("HTW_mTr1")},
    {[](const TNumericData_HTW &d) { return d.MTR2 <= 0; }, RemarkError, LngKey("HTW_mTr2")},
    {[](const TNumericData_HTW &d) { return d.V1 <= 0; }, RemarkWarning, LngKey("HTW_Vu")},
    {[](const TNumericData_HTW &d) { return d.V2 <= 0; }, RemarkWarning, LngKey("HTW_Vo")},
    {[](const TNumericData_HTW &d) { return d.S1 <= 0; }, RemarkWarning, LngKey("HTW_Su")},
    {[](const TNumericData_HTW &d) { return d.S2 <= 0; }, RemarkWarning, LngKey("HTW_So")},
    {[](const TNumericData_HTW &d) { return !d.ValidMasonryH1; }, RemarkInfo, LngKey("HTW_Maker_Product_L1")},
    {[](const TNumericData_HTW &d) { return !d.ValidMasonryH2; }, RemarkInfo, LngKey("HTW_Maker_Product_L2")},
    {[](const TNumericData_HTW &d) { return d.CHK_MTR1; }, RemarkInfo, LngKey("HTW_b_mTr1")},
    {[](const TNumericData_HTW &d) { return d.CHK_MTR2; }, RemarkInfo, LngKey("HTW_b_mTr2")},
    {[](const TNumericData_HTW &d) { return d.CHK_RW1; }, RemarkInfo, LngKey("HTW_b_Rw1")},
    {[](const TNumericData_HTW &d) { return d.CHK_DRWTREG; }, RemarkInfo, LngKey("HTW_b_dRwTr_u")},
    {[](const TNumericData_HTW &d) { return d.CHK_DRWTROG; }, RemarkInfo, LngKey("HTW_b_dRwTr_o")},
    {[](const TNumericData_HTW &d) { return d.CHK_MFM; }, RemarkInfo, LngKey("HTW_b_mfm")},
    {[](const TNumericData_HTW &d) { return d.CHK_K; }, RemarkInfo, LngKey("HTW_b_K")},
};

// The value texts of one storey; empty when not built.
struct TStoreyTexts {
    std::string Rw, DnTw, Did;
};

// The margin u is taken off R'w and DnT,w but not off Di,d. With rwc 1, rw 67 and u 2 the first
// text is "R'w,2 + C = " followed by 65 and the unit.
TStoreyTexts StoreyTexts(int rwc, long double rw, long double dntw, long double did, long double u)
{
    static const char *const kRw[] = {"R'w,2 = ", "R'w,2 + C = ", "R'w,2 + Ctr = "};
    static const char *const kDnTw[] = {"DnT,w = ", "DnT,w + C = ", "DnT,w + Ctr = "};
    TStoreyTexts t;
    // rwc indexes arrays of three. Any other value returns empty texts, which the caller reads as
    // "no result block".
    if (rwc < 0 || rwc > 2)
        return t;
    t.Rw = kRw[rwc] + PanelNumber(rw - u) + " [dB]";
    t.DnTw = kDnTw[rwc] + PanelNumber(dntw - u) + " [dB]";
    // Built even when did is not positive; both users test the number itself before they show this
    // text.
    if (rwc == 1)
        t.Did = "Di,d = " + PanelNumber(did) + " [dB]  (SIA 181)";
    return t;
}

// Changes the texts in place, so it must run once per storey and after the charts have received
// the bare texts.
void Prefix(TStoreyTexts &t, const std::string &head, std::string_view colon)
{
    for (std::string *s : {&t.Rw, &t.DnTw, &t.Did})
        *s = head + std::string(colon) + " " + *s;
}

} // namespace

void ShowResultsHTW(const std::string &name, const TNumericData_HTW &d, const TResultTarget &to)
{
    TResultPanelModel &panel = to.Panel;
    const TPanelContext &ctx = to.Ctx;
    OpenResultPanel(panel, name, ctx, d.RESULT_RwC, ResultErrorsHTW);
    HideSummary(panel);

    const long double u = d.VHM;
    // Each storey is judged on its own R'w, so one can be rated while the other is not.
    const bool lowerValid = IsBelowMarkers(d.Rw_EG), upperValid = IsBelowMarkers(d.Rw_OG);
    TStoreyTexts lower, upper;
    // One rated storey is enough to show both charts and build both sets of texts. The texts of an
    // unrated storey are never displayed, because the chart loop and the list below both skip it.
    if (lowerValid || upperValid) {
        lower = StoreyTexts(d.RESULT_RwC, d.Rw_EG, d.DnTw_EG, d.Did_EG, u);
        upper = StoreyTexts(d.RESULT_RwC, d.Rw_OG, d.DnTw_OG, d.Did_OG, u);
        // In this case the chart shows Di,d in place of R'w and gets neither marks nor verdicts.
        const bool sia = ctx.CalcNorm == 2 && d.RESULT_RwC == 1;
        struct TStorey {
            TPanelChart &Chart;
            bool Valid;
            const TStoreyTexts &Texts;
            long double Rw, Did, Req, Rec;
        };
        const TStorey storeys[] = {
            {panel.Charts[0], lowerValid, lower, d.Rw_EG, d.Did_EG, d.ReqDIN_EG, d.RecMaker_EG},
            {panel.Charts[1], upperValid, upper, d.Rw_OG, d.Did_OG, d.ReqDIN_OG, d.RecMaker_OG},
        };
        for (const TStorey &s : storeys) {
            s.Chart.PanelVisible = true;
            ShowChart(s.Chart, 40, 80);
            // A storey without its own R'w, or without a Di,d, gets no bar: never one for a marker.
            if (!s.Valid)
                continue;
            if (sia) {
                if (s.Did > 0) {
                    SetBar(s.Chart, s.Did);
                    s.Chart.Results = s.Texts.Did;
                }
                continue;
            }
            // The same difference as in the text, so bar, verdict and caption agree: R'w 68 with a
            // margin of 2 gives 66 in all three.
            const long double shown = s.Rw - u;
            SetBar(s.Chart, shown);
            s.Chart.Results = s.Texts.Rw;
            SetMarks(s.Chart, s.Req, s.Rec, true);
            SetVerdicts(s.Chart, shown, s.Req, s.Rec, false, true);
        }
        // Only the headings move with the ground type. The EG fields always feed the first chart,
        // even when it is headed HTW_KG, and the OG fields the second.
        const bool basement = d.TYP_GROUND == 0;
        panel.Charts[0].Head = ctx.GetLngText(basement ? LngKey("HTW_KG") : LngKey("HTW_EG"));
        panel.Charts[1].Head = ctx.GetLngText(basement ? LngKey("HTW_EG") : LngKey("HTW_OG"));
        // Both storeys share one rwc, so testing the lower text answers for the upper one too. The
        // headings must be set by now, since they become the prefixes.
        if (!lower.Rw.empty()) {
            Prefix(lower, panel.Charts[0].Head, ColonMark(ctx.LanguageIndex));
            Prefix(upper, panel.Charts[1].Head, ColonMark(ctx.LanguageIndex));
        }
    }

    TRemarkWriter w(ctx, to.Lines);
    OpenRemarkList(panel, w, name);
    for (const TCheckRow &row : kCheckRows)
        if (row.Holds(d))
            w.Plain(row.Kind, row.Key);

    // Holds only if at least one storey is rated and the rating index was 0 to 2.
    if (!lower.Rw.empty()) {
        const std::string ii = w.Indent + w.Indent;
        w.Add(RemarkPlain, "");
        w.Add(RemarkPlain,
              w.Indent + w.GetLngText("HTW_Results2") + LabelColon(w.Ctx.LanguageIndex) + std::string(w.FootnoteMark));
        w.Add(RemarkPlain, "");
        // Only the rated storeys: one without a rating has no values to list.
        struct TListed {
            bool Rated;
            const TStoreyTexts &Texts;
            // Used only to decide whether a line appears; the formatted number is already in
            // Texts.
            long double DnTw, Did;
        };
        const TListed storeys[] = {{lowerValid, lower, d.DnTw_EG, d.Did_EG}, {upperValid, upper, d.DnTw_OG, d.Did_OG}};
        // Both ratings go into one entry, with the line break only between them: a single rated
        // storey yields one line without a break.
        std::string ratings;
        for (const TListed &s : storeys)
            if (s.Rated)
                ratings += (ratings.empty() ? "" : "\r\n") + ii + s.Texts.Rw;
        w.Add(RemarkPlain, ratings);
        // One group per quantity, each storey's line only where the value exists.
        for (auto [value, text] :
             {std::pair{&TListed::DnTw, &TStoreyTexts::DnTw}, std::pair{&TListed::Did, &TStoreyTexts::Did}}) {
            // Starts afresh for each quantity, so the blank line comes before the first value
            // listed and a quantity without values leaves no gap. With DnT,w 0 below and 63 above,
            // one blank line and the upper storey's line are written.
            bool opened = false;
            for (const TListed &s : storeys) {
                if (!s.Rated || !(s.*value > 0))
                    continue;
                // exchange returns the old state while setting the new one, so this is true only
                // for the first line of the group.
                if (!std::exchange(opened, true))
                    w.Add(RemarkPlain, "");
                w.Add(RemarkPlain, ii + s.Texts.*text);
            }
        }
        w.Add(RemarkPlain, "");
        // Explains the footnote mark set on the block's heading and names the margin already
        // deducted from R'w and DnT,w.
        w.Add(RemarkPlain, w.Indent + std::string(w.FootnoteMark) + " " + w.GetLngText("Rem_VHM_LS") + " = " +
                               PanelNumber(u) + " dB");
    }
    WriteSummary(panel, w, &ResultErrorsHTW);
}

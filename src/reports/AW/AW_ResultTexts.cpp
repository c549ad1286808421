/*
 * Prepares the texts of the results page and the list of elements. AWResultTexts turns the
 * calculated numbers into strings, starting from placeholders that stay where a value is missing.
 * AWElementList builds unwrapped lines and decides between one and two columns; LayoutElementList
 * then wraps them to the column width and deals them out to the results page and as many
 * continuation pages as needed. AWMainResultMissing stands before both the texts and the list, so
 * without a main result the list stays empty and the texts keep their placeholders.
 */
#include "reports/AW/AW_ResultTexts.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Verdicts.h"
#include "calc/CalcAW.h"
#include "calc/CalcConstants.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "reports/Shared/ElementReportForm.h"

#include <algorithm>
#include <optional>

namespace {

std::string F0(long double v) { return ReportNumber(v, 0); }
std::string F1(long double v) { return ReportNumber(v, 1); }
std::string F2(long double v) { return ReportNumber(v, 2); }
std::string Db(long double v) { return F1(v) + " dB"; }

constexpr const char *kNoValue = "---";
constexpr const char *kRoomTypeKeys[4] = {LngKey("rb_Txt_RoomType0"), LngKey("rb_Txt_RoomType1"),
                                          LngKey("rb_Txt_RoomType2"), LngKey("rb_Txt_RoomType3")};
// Mode 0 has no term, so the result lines built from it start directly with the equals sign.
constexpr const char *kTerms[3] = {"", "+ C", "+ Ctr"};
constexpr const char *kShareLabels[3] = {"Re,w = ", "Re,w + C = ", "Re,w + Ctr = "};
// Indent of the rest of a broken list line.
constexpr const char *kHangingIndent = "        ";

bool ModeKnown(int mode) { return mode >= 0 && mode <= 2; }
// A flank in the facade that is switched on has its own line and its elements listed.
bool Listed(const TNumericData_AW &d, size_t i) { return d.AW_Sit_F[i] == AW_FacadeSituation && !d.Flank[i].CHK; }

// " (K-LPB +10 dB)" for a flank two noise level ranges below the facade's (the editor's
// text of the level difference holds a Delta, which the page's fonts cannot print).
std::string LevelSuffix(const TNumericData_AW &d, int pos)
{
    // Position 0 is the wall itself, which sets the reference level and gets no suffix; positions
    // 1 to 4 are the flanks.
    if (pos < 1 || pos > 4)
        return "";
    // One range is worth 5 dB. With 5 for the facade and 3 for the flank there are 2 steps, which
    // prints +10 dB; a flank at the same or a higher range gives no suffix.
    const int steps = d.RESULT_LPB - d.Flank[size_t(pos - 1)].LPB;
    return steps > 0 ? " (K-" + GetLngText("Rep_AW_LPB") + " +" + std::to_string(5 * steps) + " dB)" : "";
}

void Requirement(const TNumericData_AW &d, TAWResultTexts &t)
{
    // Without a room type the level, requirement, verdict and note all stay empty.
    if (d.RESULT_TROOM <= 0)
        return;
    const std::optional<TAWRoomRequirement> room = AWRoomRequirement(d.RESULT_TROOM);
    // The hint appears when the level less the room's correction falls below the room's minimum.
    // With a level of 58, a correction of 30 and a minimum of 30, the 28 that remains is too low
    // and the hint is shown.
    if (room && d.RESULT_La - room->K < room->Minimum)
        t.MinimumHint = GetLngText("lb_LaMindestwert");
    // Filled in for the ordinary case first; the two special values of RwRequired below clear it
    // again and put a note in its place.
    t.Required = F0(d.RwRequired) + " dB";
    // The table has four entries. Type 0 has already returned, so types 1 to 3 are read here and
    // higher types show no room type text.
    if (d.RESULT_TROOM < 4)
        t.RoomType = GetLngText(kRoomTypeKeys[d.RESULT_TROOM]);
    const TAWVerdict verdict = AWVerdict(d);
    if (verdict != TAWVerdict::None)
        t.Verdict = GetLngText(verdict == TAWVerdict::Met ? LngKey("fulfiled") : LngKey("notfulfiled"));
    if (IsNoRequirement(d.RwRequired)) {
        t.Required.clear();
        t.Note = GetLngText("noRequirement");
    }
    // Comes after the general test, so its note wins if both apply. The exact comparison is meant
    // for a fixed constant and not for a calculated value.
    if (d.RwRequired == RequirementAbove50) {
        t.Note = GetLngText("Rep_AW_DIN_Rem");
        t.Required.clear();
    }
    t.Level = F0(d.RESULT_La) + " dB";
    // The cast drops any decimals of the correction, whereas the comparison above uses its full
    // value.
    if (room)
        t.Correction = std::to_string(int(room->K)) + " dB";
    t.VerdictPicture = AWVerdictPicture(verdict);
}

// A section of area, line or point elements: heading, then the elements grouped by
// the surface that holds them (the wall, then the listed flanks F1 to F3).
template <class Record, class Texts, class Line>
void Section(const TNumericData_AW &d, const std::vector<Record> &records, const std::vector<Texts> &texts,
             const std::string &heading, const std::string &wallName, const std::string (&flankNames)[4],
             std::vector<std::string> &out, int &n, Line line)
{
    // With no records even the heading is left out; the caller notices that the list has not grown
    // and then adds no empty line.
    if (records.empty())
        return;
    out.push_back(heading);
    // Here n counts headings only, because the caller has already counted the elements themselves.
    ++n;
    for (int pos = 0; pos <= 3; ++pos) {
        // Elements on a flank that is switched off or not in the facade are passed over, as the
        // flank has no line of its own in the list either.
        if (pos > 0 && !Listed(d, size_t(pos - 1)))
            continue;
        bool first = true;
        // The whole list is scanned once for each surface, which groups the elements without
        // sorting them. They keep their order, and e still matches the entry in texts.
        for (size_t e = 0; e < records.size(); ++e) {
            if (records[e].Pos != pos)
                continue;
            if (first) {
                out.push_back("   - " + (pos == 0 ? wallName : flankNames[pos - 1]) + ": ");
                ++n;
                first = false;
            }
            // Names come from a separate list matched by index; if it is shorter than the records,
            // the element is printed with an empty name.
            out.push_back("     " + line(records[e], e < texts.size() ? texts[e].Name : std::string()) +
                          LevelSuffix(d, pos));
        }
    }
}

std::vector<std::string> Wrapped(const std::string &line, TPdfFont font, float size, float width)
{
    std::vector<std::string> parts = WrapPdfText(line, font, size, width);
    if (parts.size() <= 1)
        return parts;
    // The rest of a broken line is indented under its start.
    std::string rest;
    // The first pass broke the rest for the full width. It is joined again with single spaces and
    // broken anew, because the indent leaves less room.
    for (size_t i = 1; i < parts.size(); ++i)
        rest += (i > 1 ? " " : "") + parts[i];
    const float indent = PdfTextWidth(font, size, kHangingIndent);
    std::vector<std::string> out{parts[0]};
    // At least half the width is kept for the text: a width of 60 with an indent of 40 breaks at
    // 30 and not at 20.
    for (std::string &p : WrapPdfText(rest, font, size, std::max(width - indent, width / 2)))
        out.push_back(kHangingIndent + p);
    return out;
}

std::vector<std::string> WrappedAll(const std::vector<std::string> &lines, int widthPx, int points)
{
    const TPdfFont font = SelectPdfFont("Arial", false);
    // The column width arrives in pixels and is scaled so that it can be compared with text widths
    // measured by the PDF font functions.
    const float size = float(PdfFontSize(points)), width = float(widthPx) * kScaleX;
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        // Empty lines separate the sections, so they are carried over directly and not sent
        // through the wrapping.
        if (line.empty()) {
            out.emplace_back();
            continue;
        }
        for (std::string &p : Wrapped(line, font, size, width))
            out.push_back(std::move(p));
    }
    return out;
}

// Takes up to `capacity` lines from `lines` at `from`; when more remain, the last
// place says that the list goes on.
std::vector<std::string> Take(const std::vector<std::string> &lines, size_t &from, int capacity)
{
    std::vector<std::string> out;
    const size_t left = lines.size() - std::min(from, lines.size());
    // When not everything fits, one place is kept for the notice. With 50 lines and a capacity of
    // 40, the first call takes 39 and the notice, and the next takes the remaining 11 without one.
    const size_t take = left <= size_t(capacity) ? left : size_t(std::max(capacity - 1, 0));
    out.insert(out.end(), lines.begin() + long(from), lines.begin() + long(from + take));
    // The position belongs to the caller, so the next call goes on where this one stopped.
    from += take;
    if (from < lines.size())
        out.push_back("(" + GetLngText("Rep_AW_ListContinued") + ")");
    return out;
}

} // namespace

// RwResultNet can hold a marker in place of a number, and such a value counts as missing.
bool AWMainResultMissing(const TNumericData_AW &d) { return !IsBelowMarkers(d.RwResultNet); }

bool AWRequirementBandShown(const TNumericData_AW &d) { return d.RESULT_TROOM != 0; }

// The SIA values belong to the Rw + Ctr mode, so the band stays hidden in modes 0 and 1 even when
// sia is set.
bool AWSiaBandShown(const TNumericData_AW &d, bool sia) { return sia && d.RESULT_RwC == 2; }

TAWResultTexts AWResultTexts(const TNumericData_AW &d, bool sia)
{
    TAWResultTexts t;
    const int mode = d.RESULT_RwC;
    t.TermKnown = ModeKnown(mode);
    t.Term = t.TermKnown ? kTerms[mode] : "";
    // The placeholders are set before the early return, so a page without a main result still has
    // something to print in each of these places.
    t.RwTotal = t.RwWithMargins = t.DnTw = t.Ded = t.Detot = kNoValue;
    t.LevelCaption = GetLngText("AW_Header_LPB");
    t.CorrectionCaption = GetLngText("lb_CorrRoomType");
    t.CorrectionIndex = GetLngText("lb_indexRoomtype");
    t.RwWall = t.RwElements = t.RwTotalLine = " = ---";
    if (AWMainResultMissing(d))
        return t;
    t.RwTotal = Db(d.RwResultingAW);
    t.RwWithMargins = Db(d.RwResultNet);
    Requirement(d, t);
    // An unavailable level leaves the placeholder standing, and so do Detot and Ded outside the
    // SIA band.
    if (IsAvailableLevel(d.DnTw))
        t.DnTw = Db(d.DnTw);
    if (AWSiaBandShown(d, sia)) {
        t.Detot = Db(d.DeTot);
        t.Ded = Db(d.DeD);
        t.Cv = "(" + GetLngText("Rep_SIA_Cv") + " Cv = " + F1(d.Cv) + " dB)";
    }
    // The choice of sia changes the label of the first margin and not its value, which is
    // RESULT_VHM in both cases.
    t.FootNote = "1) " + GetLngText(sia ? LngKey("Rep_AW_Kp") : LngKey("Rep_AW_VHM")) + " = " + F1(d.RESULT_VHM) +
                 " dB / " + GetLngText("Rep_AW_KAL") + " = " + F1(d.KAL) + " dB";
    t.RwWall = t.Term + " = " + Db(d.RwOpaqueParts);
    t.RwElements = t.Term + " = " + Db(d.RewElements);
    t.RwTotalLine = t.Term + " = " + Db(d.RwResultingAW);
    return t;
}

TAWElementList AWElementList(const TData_AW &data)
{
    const TNumericData_AW &d = data.NumData;
    const AW_NUMDATA_TRENNBAUTEIL_T &w = d.Wall;
    TAWElementList list;
    if (AWMainResultMissing(d))
        return list;
    // An unknown mode leaves the label empty, and the numbers are then printed without one.
    const std::string R = ModeKnown(d.RESULT_RwC) ? kShareLabels[d.RESULT_RwC] : "";
    const std::string wallName = ItemText(data.DataItems, "AW_NAME");
    std::string flankNames[4];
    for (int i = 0; i < 4; ++i)
        flankNames[i] = ItemText(data.DataItems, "F" + std::to_string(i + 1) + "_MAINNAME");
    std::vector<std::string> &out = list.Main;
    int n = 0;
    out.push_back(GetLngText("Rep_AW_WallElements") + " (" + R + Db(d.RwOpaqueParts) + ")");
    // The area is what remains of the wall around its elements: 12 m² with 3 m² of elements is
    // listed as 9 m².
    out.push_back("   - " + wallName + ": S = " + F2(w.AW_AREA - w.ElementArea) + " m², " + R + Db(w.RewOpaque));
    for (size_t i = 0; i < 4; ++i) {
        if (!Listed(d, i))
            continue;
        const AW_NUMDATA_FLANKE_T &fl = d.Flank[i];
        // No element stands on F4: its whole area is opaque.
        const long double area = i == 3 ? fl.F.AREA : fl.F.AREA - fl.ElementArea;
        out.push_back("   - " + flankNames[i] + ": S = " + F2(area) + " m², " + R + Db(fl.RewOpaque) +
                      LevelSuffix(d, int(i) + 1));
    }
    out.emplace_back();
    // Counts the lines so far plus one for each element, before any section is written; the calls
    // below add their headings and empty lines. Point elements are included already, though their
    // section comes after the column decision.
    n = int(out.size()) + int(w.AreaElements.size() + w.LineElements.size() + w.PointElements.size());
    // Section writes nothing for an empty list, so the growth of the list tells whether an empty
    // line is due.
    const size_t before = out.size();
    Section(d, w.AreaElements, data.AreaElements.Items(),
            GetLngText("Rep_AW_AreaElements") + " (" + R + Db(d.RewArea) + ")", wallName, flankNames, out, n,
            [&](const AW_NUMDATA_AREA_T &a, const std::string &name) {
                return name + ": L = " + F2(a.L) + " m; " + "  H = " + F2(a.H) + " m; " + "  S = " + F2(a.Area) +
                       " m²;   " + "  Rw = " + Db(a.Rw) + ";   " + R + Db(a.Rew);
            });
    if (out.size() > before) {
        out.emplace_back();
        ++n;
    }
    const size_t beforeLines = out.size();
    Section(d, w.LineElements, data.LineElements.Items(),
            GetLngText("Rep_AW_LineElements") + " (" + R + Db(d.RewLine) + ")", wallName, flankNames, out, n,
            [&](const AW_NUMDATA_LINE_T &l, const std::string &name) {
                return name + ": L = " + F2(l.L) + " m; " + "  L,lab = " + F2(l.Llab) + " m; " +
                       "  Dn,e,Lab,w = " + Db(l.Dnelabw) + "; " + "  Dn,e,w = " + Db(l.Dnew) + ";   " + R + Db(l.Rew);
            });
    if (out.size() > beforeLines) {
        out.emplace_back();
        ++n;
    }
    // Point elements weigh twice: n holds them once already.
    list.TwoColumns = n + int(w.PointElements.size()) >= 40;
    // In two columns the points form the right-hand list; otherwise they follow the other sections
    // and Points stays empty.
    std::vector<std::string> &points = list.TwoColumns ? list.Points : list.Main;
    // The column decision has been made, so the count from this section is not needed.
    int unused = 0;
    Section(d, w.PointElements, data.PointElements.Items(),
            GetLngText("Rep_AW_PointElements") + " (" + R + Db(d.RewPoint) + ")", wallName, flankNames, points, unused,
            [&](const AW_NUMDATA_POINT_T &p, const std::string &name) {
                return std::to_string(p.Count) + " x " + name + ": Dn,e,w = " + Db(p.Dnew) + ";   " + "  " + R +
                       Db(p.Rew);
            });
    return list;
}

int MemoLinesFitting(int height, int points)
{
    // A line fits while its baseline and the descent below it lie inside the memo.
    const int first = FirstLineOffset(points), pitch = LinePitch(points), descent = std::max(2, pitch / 4);
    // With a first offset of 12, a pitch of 14 and a descent of 3, a height of 60 leaves 45, which
    // is 3 further pitches and so 4 lines. The test for a small height is needed because integer
    // division rounds towards zero: a height of 10 would otherwise give 0 + 1 and report one line.
    return height < first + descent ? 0 : (height - first - descent) / pitch + 1;
}

TAWListLayout LayoutElementList(const TAWElementList &list, const TAWListGeometry &g)
{
    TAWListLayout layout;
    layout.TwoColumns = list.TwoColumns;
    const int width = list.TwoColumns ? g.ColumnWidth : g.WideWidth;
    // Wrapping comes before the split into pages, because the capacities count printed lines and
    // not list entries.
    const std::vector<std::string> left = WrappedAll(list.Main, width, g.FontPoints);
    const std::vector<std::string> right = WrappedAll(list.Points, width, g.FontPoints);
    size_t l = 0, r = 0;
    layout.Results.Left = Take(left, l, g.LinesOnResultsPage);
    layout.Results.Right = Take(right, r, g.LinesOnResultsPage);
    // Each column keeps its own position, so one may end earlier and leave its side of the later
    // pages empty. In one-column form the right side has no lines from the start.
    while (l < left.size() || r < right.size()) {
        TAWListPage page;
        page.Left = Take(left, l, g.LinesOnContinuation);
        page.Right = Take(right, r, g.LinesOnContinuation);
        layout.Continued.push_back(std::move(page));
    }
    return layout;
}

#pragma once
// The result panel of the main window and the remark list of the project tree
// window as plain data: what each panel control shows, the three series of each
// chart, and the remark lines with their kinds. The kind routines (ResultKinds.h)
// write into it; UResultPanel shows it. No Qt here, so every rule can be tested
// without a display.
#include "SrcBA/LanguageTable.h"
#include "calc/CalcConstants.h"
#include "platform/ChartModel.h"
#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Background of the language, standard and C/Ctr tags, and the summary's grey.
constexpr TColor kTagColor = RGBColor(52, 112, 209);
// The standard tag not in force.
constexpr TColor kTagUnlitColor = RGBColor(214, 214, 224);
constexpr TColor kTagUnlitFontColor = RGBColor(120, 120, 132);
constexpr TColor kSummaryColor = RGBColor(91, 91, 91);
// The bars' own colour; a bar's value is added with the series colour.
constexpr TColor kBarColor = RGBColor(96, 150, 215);

// The picture a verdict image shows: that of img_Leer, img_OK, img_noOK or img_MakernoOK.
enum class TPanelPicture { Leer, OK, NoOK, MakerNoOK };

// A label, static text or panel of the result panel. Colours are clNone until set.
struct TPanelControl {
    bool Visible = false;
    std::string Caption;
    TColor Color = clNone;     // background
    TColor FontColor = clNone; // text
    std::string Hint;          // a language key, translated when the hint shows
};

// One chart with its panel, heading, value label and two verdicts. Series 0 is the
// bar, 1 the requirement mark, 2 the recommendation mark.
struct TPanelChart {
    TPanelChart();
    bool PanelVisible = false;
    bool ChartVisible = false;
    TChartModel Chart;
    std::string Head;
    std::string Results;
    TPanelPicture DinPicture = TPanelPicture::Leer, MakerPicture = TPanelPicture::Leer;
    bool DinLabelVisible = false, MakerLabelVisible = false;

    TChartSeries &Bar() const { return *Chart.Series(0); }
    TChartSeries &Requirement() const { return *Chart.Series(1); }
    TChartSeries &Recommendation() const { return *Chart.Series(2); }
};

struct TResultPanelModel {
    TPanelControl Case, Remark, Flag, DIN, SIA, CCtr, Error;
    std::array<TPanelChart, 2> Charts;
};

enum : int { RemarkPlain = 0, RemarkError = 1, RemarkWarning = 2, RemarkInfo = 3, RemarkHeading = 10 };

struct TRemarkLine {
    int Kind = RemarkPlain;
    std::string Text;
    bool operator==(const TRemarkLine &) const = default;
};
using TRemarkLines = std::vector<TRemarkLine>;

// What a kind routine reads besides the element: the language and standard in
// force and the language texts.
struct TPanelContext {
    int LanguageIndex = 1;
    int CalcNorm = 1;
    std::function<std::string(std::string_view)> Text;      // a key's text
    std::function<std::string(std::string_view)> TextLines; // the same with its line breaks
    std::string GetLngText(std::string_view key) const { return Text ? Text(key) : std::string(key); }
    std::string GetLngTextLines(std::string_view key) const { return TextLines ? TextLines(key) : GetLngText(key); }
};

// The remark list of one call: its lines, the line indent and the three counters.
class TRemarkWriter {
public:
    TRemarkWriter(const TPanelContext &ctx, TRemarkLines &lines) : Ctx(ctx), Lines(lines) {}
    const TPanelContext &Ctx;
    TRemarkLines &Lines;
    const std::string Indent = "   ";
    // The mark behind a result block's heading, and in front of the margin line at the
    // block's end that explains it.
    static constexpr std::string_view FootnoteMark = "*)";
    int Infos = 0, Warnings = 0, Errors = 0;

    std::string GetLngText(std::string_view key) const { return Ctx.GetLngText(key); }
    std::string GetLngTextLines(std::string_view key) const { return Ctx.GetLngTextLines(key); }
    // Appends a line, counted as countAs (by default its kind): 1 error, 2 warning, 3 information.
    void Add(int kind, std::string text, int countAs = -1);
    // indent + tr(key)
    void Plain(int kind, std::string_view key);
    // indent + tr(word) + ": " + tr(location) + detail + tr(key)
    void Located(int kind, std::string_view word, std::string_view location, std::string_view detail,
                 std::string_view key);
    int Counted() const { return Infos + Warnings + Errors; }
};

// The word of a located line of this kind: "INFO", "WARNING" or "ERROR".
const char *KindWord(int kind);

// Numbers in value texts: fixed point, one decimal, at most seven significant digits.
std::string PanelNumber(long double value);

// Frame steps shared by the kinds.
// Step 1: both charts hidden and emptied of verdicts and value texts; lb_Case shows the name.
void ResetPanel(TResultPanelModel &panel, const std::string &name);
// Step 2: a value that is not a normal number (zero, subnormal, infinite, NaN) becomes 0.
void GuardResult(long double &value);
// Steps 4 and 5: language tag and standard tags.
void SetLanguageAndStandardTags(TResultPanelModel &panel, const TPanelContext &ctx);
// Step 6: the C/Ctr tag by the rating (0, 1, 2); any other value leaves it.
void SetCCtrTag(TResultPanelModel &panel, int ratingRwC);
// Steps 1, 4, 5 and 6 of a kind with charts: the panel reset under the name, the kind's
// error flag and the error line cleared, the tags set.
void OpenResultPanel(TResultPanelModel &panel, const std::string &name, const TPanelContext &ctx, int ratingRwC,
                     std::uint8_t &errorFlag);
// Step 8 from ClearInfoMessages on: the language warning (red tags), the heading.
void OpenRemarkList(TResultPanelModel &panel, TRemarkWriter &w, const std::string &name);
// lb_Remark hidden, empty, grey (the start of step 8).
void HideSummary(TResultPanelModel &panel);
// The summary text of the counts, lb_Error and the error flag.
void WriteSummary(TResultPanelModel &panel, const TRemarkWriter &w, std::uint8_t *errorFlag);

// Chart mechanics.
// Visible, the bottom axis from lo to hi, series cleared.
void ShowChart(TPanelChart &chart, double lo, double hi);
// One bar of the value with the series colour; none for a value that is not finite.
void SetBar(TPanelChart &chart, long double value);
// The red requirement mark at required + offset and the blue recommendation mark,
// each only below 888.
void SetMarks(TPanelChart &chart, long double required, long double recommended, bool withRecommendation,
              long double requirementOffset = 0);
// The verdict pictures of the shown value: airborne values meet a requirement at or
// below them, impact levels one at or above them; above 888 the verdict is hidden.
void SetVerdicts(TPanelChart &chart, long double shown, long double required, long double recommended, bool impact,
                 bool withRecommendation);
// The requirement's verdict picture of a verdict the kind worked out; none hides it.
void SetRequirementVerdict(TPanelChart &chart, std::optional<bool> met);

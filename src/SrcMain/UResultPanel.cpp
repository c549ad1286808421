/*
 * Shows the results of a project node in the tool bar by way of a plain model. ShowResults reads
 * the tags back into Model, lets the routine of the element's kind fill Model and Lines, and then
 * has Render copy the model into the controls and WriteRemarkList copy the lines into the remark
 * list. An element whose last check failed gets its messages in place of results. HideResults
 * takes the results away but leaves the three tags and the remark list as they are. The global
 * FElementeTree may be null, so it is tested before use.
 */
#include "SrcMain/UResultPanel.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/URemarkList.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcMain/ResultKinds.h"
#include "platform/ComponentNamed.h"
#include "platform/TChart.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/base/TextUtil.h"

TPanelContext CurrentPanelContext()
{
    // The language index and the standard are copied now, while the two lambdas look their texts
    // up when they are run. The panel builds a new context for each display, so changed settings
    // count from the next one on.
    TPanelContext ctx;
    ctx.LanguageIndex = LanguageIndex;
    ctx.CalcNorm = CalcNorm;
    ctx.Text = [](std::string_view key) { return GetLngText(key); };
    ctx.TextLines = [](std::string_view key) { return GetLngTextLines(key); };
    return ctx;
}

namespace {

// E needs LastCheckFailed, LastCheckMessages and GetName. True means that the messages have been
// passed on for display, and the caller must then skip the result routine, which would work on the
// NumData of a failed check.
template <class E> bool Invalid(E *e, TResultKind kind, const TResultTarget &to)
{
    if (!e->LastCheckFailed())
        return false;
    ShowInvalidResults(kind, e->GetName(), e->LastCheckMessages(), to);
    return true;
}

} // namespace

namespace {

// What reading the element's file noted, after its own remarks: it stays in view
// until the element's data are accepted from its editor.
void AddReadNotes(const TTreeElement &element, const TResultTarget &to)
{
    if (element.ReadNotes.empty())
        return;
    // These lines are appended, so the kind's routine must have filled to.Lines before. A note of
    // several lines gives one remark per line that is not blank, and ReadFault decides the kind of
    // all of them at once.
    to.Lines.push_back({RemarkHeading, to.Ctx.Text("Remarks_FileRead")});
    for (const std::string &note : element.ReadNotes)
        for (std::string_view line : SplitLines(note))
            if (!Trim(line).empty())
                to.Lines.push_back({element.ReadFault ? RemarkError : RemarkPlain, "        " + std::string(line)});
}

// Declared ahead because ShowElementResults, outside the unnamed namespace, calls it before its
// body appears.
bool ShowKindResults(TTreeElement *element, const TResultTarget &to);

} // namespace

bool ShowElementResults(TTreeElement *element, const TResultTarget &to)
{
    // On false no kind matched and the target is untouched, so no read notes are added for such an
    // element either.
    if (!ShowKindResults(element, to))
        return false;
    AddReadNotes(*element, to);
    return true;
}

namespace {

// The return value tells whether the kind is known, not whether the results are valid: a failed
// check also returns true, so that the caller goes on to show its messages. A null element fails
// every cast and ends in false.
bool ShowKindResults(TTreeElement *element, const TResultTarget &to)
{
    if (auto *rs = dynamic_cast<TData_Raum *>(element)) {
        if (!Invalid(rs, TResultKind::Raum, to))
            ShowResultsRaum(rs->GetName(), rs->NumData, to);
        return true;
    }
    if (auto *htw = dynamic_cast<TData_HTW *>(element)) {
        if (!Invalid(htw, TResultKind::HTW, to))
            ShowResultsHTW(htw->GetName(), htw->NumData, to);
        return true;
    }
    if (auto *aw = dynamic_cast<TData_AW *>(element)) {
        if (!Invalid(aw, TResultKind::AW, to)) {
            TAWNames names{aw->GetName(), aw->Text(AWRow::AW_NAME), {}};
            for (int i = 0; i < 3; ++i)
                names.Flanks[std::size_t(i)] = aw->Text(AWRow::OfFlank(AWRow::F1_NAME, i));
            ShowResultsAW(names, aw->NumData, to);
        }
        return true;
    }
    if (auto *lw = dynamic_cast<TData_LW *>(element)) {
        if (!Invalid(lw, TResultKind::LW, to))
            ShowResultsLW(lw->GetName(), lw->NumData, to);
        return true;
    }
    return false;
}

} // namespace

namespace {

constexpr TColor kToolBarColor = RGBColor(242, 242, 249);

void StyleTag(TStaticText *tag, int left, int top)
{
    // Tags are 11 high and stand at 3, 15, 27 and 39, a step of 12 that leaves one pixel between
    // them.
    tag->SetBounds(left, top, 23, 11);
    tag->Color = kTagColor;
    tag->Font->Color = clWhite;
    tag->Font->Name = "Arial";
    tag->Font->Height = -9;
    tag->Alignment = taCenter;
}

TPanel *PlainPanel(TForm *form, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    TPanel *p = form->Create<TPanel>(name, parent, l, t, w, h);
    p->BevelOuter = bvNone;
    p->Color = kToolBarColor;
    p->Caption = "";
    return p;
}

TLabel *SmallLabel(TForm *form, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    TLabel *label = form->Create<TLabel>(name, parent, l, t, w, h);
    label->Font->Name = "Arial";
    label->Font->Height = -9;
    return label;
}

// The chart's three series and its value axis, as the model holds them.
void CopyChart(const TChartModel &from, TChart *to)
{
    TChartModel &m = to->Model;
    // The target's own count is the index of the next series to copy: with 0 of 3 present, series
    // 0, 1 and 2 are made in that order. Later calls find them there and only refresh axes and
    // points, so kind, title, colour and bar width are taken at creation alone.
    while (m.SeriesCount() < from.SeriesCount()) {
        const TChartSeries *s = from.Series(m.SeriesCount());
        TChartSeries *copy = m.AddSeries(s->Kind, s->Title, s->SeriesColor);
        copy->BarWidthPercent = s->BarWidthPercent;
    }
    m.BottomAxis = from.BottomAxis;
    m.LeftAxis = from.LeftAxis;
    for (int i = 0; i < from.SeriesCount(); ++i) {
        const TChartSeries *s = from.Series(i);
        TChartSeries *d = m.Series(i);
        // Without this, each display would add its points to those of the one before.
        d->Clear();
        for (int p = 0; p < s->Count(); ++p)
            d->AddXY(s->XValue(p), s->YValue(p), s->Point(p).Label, s->Point(p).Color);
    }
    // Asks for the repaint once, after all series are complete.
    to->update();
}

void Apply(const TPanelControl &from, TControl *to)
{
    // Caption, hint and visibility are always overwritten. A colour of clNone in the model means
    // no change, so the control keeps the one it has, such as that given by StyleTag.
    to->Caption = from.Caption;
    if (from.Color != clNone)
        to->Color = from.Color;
    if (from.FontColor != clNone)
        to->Font->Color = from.FontColor;
    to->Hint = from.Hint;
    to->Visible = from.Visible;
}

} // namespace

TResultPanel::TResultPanel(TForm *form, TPanel *toolBar, TStaticText *flag, TStaticText *din, TStaticText *sia,
                           int left)
    : lb_Flag(flag), lb_DIN(din), lb_SIA(sia), FForm(form)
{
    StyleTag(lb_Flag, left, 3);
    StyleTag(lb_DIN, left, 15);
    StyleTag(lb_SIA, left, 27);
    lb_CCtr = form->Create<TStaticText>("lb_CCtr", toolBar, left, 39, 23, 11);
    StyleTag(lb_CCtr, left, 39);
    lb_CCtr->Visible = false;

    lb_Error = form->Create<TPanel>("lb_Error", toolBar, left + 30, 3, 10, 47);
    lb_Error->Caption = "!";
    lb_Error->BevelOuter = bvNone;
    lb_Error->Font->Name = "Courier New";
    lb_Error->Font->Height = -20;
    lb_Error->Font->Color = clWhite;
    lb_Error->Font->Style = TFontStyles() << fsBold;
    lb_Error->Visible = false;

    // With left at 100 the tags take 100 to 123, the error mark 130 to 140, and the texts start at
    // 146.
    const int results = left + 46;
    lb_Case = form->Create<TLabel>("lb_Case", toolBar, results, 3, 230, 15);
    lb_Case->Font->Name = "Arial";
    lb_Case->Font->Height = -11;
    lb_Case->Font->Color = kSummaryColor;
    lb_Case->Visible = false;
    lb_Remark = SmallLabel(form, "lb_Remark", toolBar, results, 19, 230, 34);
    lb_Remark->Font->Name = "Sans Serif";
    lb_Remark->WordWrap = true;
    lb_Remark->Visible = false;

    struct TChartControls {
        TPanel **Panel;
        TChart **Chart;
        TStaticText **Head, **Results;
        TImage **DinImage, **MakerImage;
        TLabel **DinLabel, **MakerLabel;
    };
    // The table holds the addresses of the members, since the controls do not exist yet: the loop
    // creates each one and stores it through its address.
    const TChartControls charts[] = {
        {&panel_Chart1, &chart_Res1, &lb_Head1, &lb_Results1, &img_DIN_Res1, &img_Maker_Res1, &lb_DIN_Res1,
         &lb_Maker_Res1},
        {&panel_Chart2, &chart_Res2, &lb_Head2, &lb_Results2, &img_DIN_Res2, &img_Maker_Res2, &lb_DIN_Res2,
         &lb_Maker_Res2},
    };
    // With left at 100 the holders start at 382 and 622; each is 236 wide and the step of 240
    // leaves four pixels between them.
    int x = results + 236;
    for (int i = 0; i < 2; ++i) {
        const TChartControls &c = charts[i];
        const std::string n = std::to_string(i + 1);
        // The holder is not kept in a member: results are shown and hidden through the inner panel
        // only.
        TPanel *holder = PlainPanel(form, i == 0 ? "Panel3" : "Panel4", toolBar, x, 0, 236, 55);
        TPanel *panel = PlainPanel(form, "panel_Chart" + n, holder, 0, 0, 236, 55);
        *c.Panel = panel;
        *c.Head = form->Create<TStaticText>("lb_Head" + n, panel, 2, 1, 170, 12);
        *c.Chart = form->Create<TChart>("chart_Res" + n, panel, 2, 13, 170, 28);
        *c.Results = form->Create<TStaticText>("lb_Results" + n, panel, 2, 41, 170, 13);
        for (TStaticText *t : {*c.Head, *c.Results}) {
            t->Color = kToolBarColor;
            t->Font->Name = "Arial";
            t->Font->Height = -10;
        }
        *c.DinImage = form->Create<TImage>("img_DIN_Res" + n, panel, 176, 6, 16, 16);
        *c.DinLabel = SmallLabel(form, "lb_DIN_Res" + n, panel, 194, 8, 40, 12);
        (*c.DinLabel)->Caption = "DIN";
        *c.MakerImage = form->Create<TImage>("img_Maker_Res" + n, panel, 176, 30, 16, 16);
        *c.MakerLabel = SmallLabel(form, "lb_Maker_Res" + n, panel, 194, 32, 40, 12);
        panel->Visible = false;
        x += 240;
    }
    // Capture must come before Render, which would otherwise overwrite the tags handed in with the
    // model's initial values.
    Capture();
    Render();
}

void TResultPanel::Capture()
{
    struct TTag {
        TPanelControl &Model;
        TStaticText *Control;
    };
    // TTag holds a reference, so the assignments reach Model even though t is const. Font colours
    // are not read back.
    for (const TTag &t : {TTag{Model.Flag, lb_Flag}, TTag{Model.DIN, lb_DIN}, TTag{Model.SIA, lb_SIA}}) {
        t.Model.Visible = t.Control->Visible;
        t.Model.Caption = t.Control->Caption;
        t.Model.Color = t.Control->Color;
        t.Model.Hint = t.Control->Hint;
    }
}

void TResultPanel::Render()
{
    Apply(Model.Flag, lb_Flag);
    Apply(Model.DIN, lb_DIN);
    Apply(Model.SIA, lb_SIA);
    Apply(Model.CCtr, lb_CCtr);
    Apply(Model.Case, lb_Case);
    Apply(Model.Remark, lb_Remark);
    // The error mark does not go through Apply: its text is fixed, and only colour and visibility
    // come from the model.
    lb_Error->Caption = "!";
    if (Model.Error.Color != clNone)
        lb_Error->Color = Model.Error.Color;
    lb_Error->Visible = Model.Error.Visible;

    auto picture = [this](TPanelPicture p) {
        // Indexed by the value of TPanelPicture, so the names must stay in the order of its
        // enumerators. The form needs these images before the constructor runs, because that
        // already calls Render.
        static const char *const kNames[] = {"img_Leer", "img_OK", "img_noOK", "img_MakernoOK"};
        return ComponentNamed<TImage>(*FForm, kNames[int(p)])->Picture;
    };
    struct TChartControls {
        const TPanelChart &Model;
        TPanel *Panel;
        TChart *Chart;
        TStaticText *Head, *Results;
        TImage *DinImage, *MakerImage;
        TLabel *DinLabel, *MakerLabel;
    };
    const TChartControls charts[] = {
        {Model.Charts[0], panel_Chart1, chart_Res1, lb_Head1, lb_Results1, img_DIN_Res1, img_Maker_Res1, lb_DIN_Res1,
         lb_Maker_Res1},
        {Model.Charts[1], panel_Chart2, chart_Res2, lb_Head2, lb_Results2, img_DIN_Res2, img_Maker_Res2, lb_DIN_Res2,
         lb_Maker_Res2},
    };
    for (const TChartControls &c : charts) {
        CopyChart(c.Model.Chart, c.Chart);
        c.Chart->Visible = c.Model.ChartVisible;
        c.Head->Caption = c.Model.Head;
        c.Results->Caption = c.Model.Results;
        c.DinImage->Picture->Assign(picture(c.Model.DinPicture));
        c.MakerImage->Picture->Assign(picture(c.Model.MakerPicture));
        c.DinLabel->Visible = c.Model.DinLabelVisible;
        // Set at each display and not once in the constructor, so that it follows a change of
        // language.
        c.MakerLabel->Caption = GetLngText("Rec_Sonitus_Short");
        c.MakerLabel->Visible = c.Model.MakerLabelVisible;
        c.Panel->Visible = c.Model.PanelVisible;
    }
}

void TResultPanel::WriteRemarkList()
{
    // Activating the editor of the element shown asks for the same list again: a list
    // that shows what was written last, with no write since, stays as it is (and where
    // the planner scrolled it).
    const TRichEdit *memo = FElementeTree ? FElementeTree->memo_Msg : nullptr;
    // Every condition is needed: the same list, no write by others since, and equal lines.
    // FWrittenTo starts as null, so the first call with a list always writes; without a list
    // nothing is skipped.
    if (memo && memo == FWrittenTo && RemarkListWrites() == FWrittenAt && Lines == FWritten)
        return;
    ClearInfoMessages();
    for (const TRemarkLine &line : Lines)
        AddInfoMessage(line.Kind, line.Text);
    FWritten = Lines;
    FWrittenTo = memo;
    // Taken after the writes above, which would otherwise count as a change and defeat the
    // comparison next time.
    FWrittenAt = RemarkListWrites();
}

void TResultPanel::ShowResults(TProjectNode *node)
{
    // Tested before the node is asked for its element. The panel then keeps what it shows.
    if (node && FElementeTree && FElementeTree->IsDeleting(node))
        return;
    TTreeElement *element = node ? node->Element() : nullptr;
    if (!element || !element->HasDialog) {
        HideResults();
        return;
    }
    // Capture goes first because it overwrites the tags in Model and would undo what the element's
    // routine sets there.
    Capture();
    const TPanelContext ctx = CurrentPanelContext();
    if (!ShowElementResults(element, TResultTarget{Model, Lines, ctx})) {
        HideResults();
        return;
    }
    Render();
    WriteRemarkList();
}

void TResultPanel::ShowTags()
{
    Capture();
    SetLanguageAndStandardTags(Model, CurrentPanelContext());
    // Only the tags are applied, so charts and remarks of the element shown stay as they are.
    Apply(Model.Flag, lb_Flag);
    Apply(Model.DIN, lb_DIN);
    Apply(Model.SIA, lb_SIA);
}

void TResultPanel::HideResults()
{
    // The model is cleared along with the controls; otherwise the next Render would bring back any
    // part that the new element's routine leaves alone.
    for (TPanelControl *c : {&Model.Case, &Model.Remark, &Model.Error, &Model.CCtr})
        c->Visible = false;
    for (TPanelChart &c : Model.Charts)
        c.PanelVisible = false;
    lb_Case->Visible = false;
    lb_Remark->Visible = false;
    lb_Error->Visible = false;
    lb_CCtr->Visible = false;
    panel_Chart1->Visible = false;
    panel_Chart2->Visible = false;
}

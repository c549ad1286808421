// The three chart kinds' windows with one, 11 and 50 compared variants, some of them at
// their "not available" markers or without an evaluation, through every view and every
// quantity under both standards: the table lists every variant and nothing else, no bar
// stands for a missing value, at most ten bars, and a requirement mark only where the
// variant has a requirement.
#include "ComparisonWindowTest.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "calc/CalcConstants.h"
#include "platform/TChart.h"

#include <functional>
#include <map>

namespace {

// Drives three comparison windows through the same checks, with a TKindCase supplying what differs
// between the kinds. Each test hands its case to Run, which fills the folder, spoils the first two
// elements, opens the window under both norms and calls Check for every view and quantity button.
// Check reads the window's controls and finds the element behind each bar by its name, then asks
// MarkDue whether a mark belongs there. The names must therefore stay unique.
template <class W, class E> struct TKindCase {
    const char *Example;
    int Folder;
    // Every result of the element at its marker.
    std::function<void(E &)> NoResults;
    // One value missing, or the evaluation switched off, while the rest is there.
    std::function<void(E &)> Partial;
    // A requirement mark is due for the element in the window's checked quantity.
    std::function<bool(const E &, const W &)> MarkDue;
};

class ComparisonBadInput : public ComparisonWindowTest {
protected:
    template <class W, class E> void Run(const TKindCase<W, E> &k, int count)
    {
        Open(k.Example);
        FillFolder(k.Folder, count);
        TProjectNode *folder = FirstFolderOf(k.Folder);
        // Unique names, so that every bar names its variant.
        std::map<std::string, E *> byName;
        for (int i = 0; i < folder->Count(); ++i) {
            // The cast is unchecked, so Folder and E of a case must belong to the same kind.
            auto *e = static_cast<E *>(folder->Item(i)->Element());
            e->Text(0) = "V" + std::to_string(i);
            byName[e->Text(0)] = e;
        }
        // The results are spoilt once, before the first window opens, and both norms then run on
        // the same data. With a single variant there is no V1, so Partial is skipped.
        k.NoResults(*byName["V0"]);
        if (count > 1)
            k.Partial(*byName["V1"]);
        for (int norm : {1, 2}) {
            CalcNorm = norm;
            W *w = OpenFolder<W>(k.Folder);
            ASSERT_NE(w, nullptr);
            w->btn_AllToDiagram->Click();
            ASSERT_EQ(int(w->ComparedVariants.size()), count);
            // Makes sure the loop below has buttons to go through; an empty list would pass
            // without checking anything.
            ASSERT_GE(w->QuantityButtons.size(), 7u);
            for (TRadioButton *view : {w->rb_ShowGrid, w->rb_ShowChart})
                for (TRadioButton *q : w->QuantityButtons) {
                    view->Checked = true;
                    // A hidden button is not checked, yet Check still runs, with the quantity
                    // chosen before and the hidden button's name in the failure text.
                    if (q->Visible)
                        q->Checked = true;
                    Check(*w, byName, k, norm, view == w->rb_ShowChart, q->Name.Get());
                }
            w->btnCancel->Click();
            // Deletes the closed window now, so that the next norm gets a new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <class W, class E> void Check(const W &w, const std::map<std::string, E *> &byName,
                                           const TKindCase<W, E> &k, int norm, bool chart, const std::string &quantity)
    {
        const std::string at = "norm " + std::to_string(norm) + (chart ? ", chart, " : ", table, ") + quantity;
        const int n = int(w.ComparedVariants.size());
        // A failed ASSERT leaves only Check; Run carries on with the next button.
        ASSERT_EQ(w.grid_Vgl->RowCount.Get(), 1 + n) << at;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(w.grid_Vgl->Cells[0][i + 1], w.ComparedVariants[std::size_t(i)]->GetName()) << at;
        // V0 is the first compared variant and so stands in row 1, below the header.
        EXPECT_EQ(w.grid_Vgl->Cells[1][1], "---") << at << ": the variant without results";
        EXPECT_EQ(w.ReportVariants.size(), std::size_t(n)) << at;
        EXPECT_EQ(w.chart_Vgl->Visible.Get(), chart) << at;
        // Of the three counts, 11 and 50 exceed the bar limit and must show the note; a single
        // variant must not.
        EXPECT_EQ(w.lb_maxChart->Visible.Get(), chart && n > kComparisonMaxBars) << at;
        const TChartSeries *bars = w.HorizBarSeries5;
        if (!chart)
            return;
        EXPECT_LE(bars->Count(), kComparisonMaxBars) << at;
        // Counts over the drawn bars only, since a variant without a bar cannot have a mark
        // either.
        int due = 0;
        for (int b = 0; b < bars->Count(); ++b) {
            EXPECT_GT(bars->XValue(b), 0) << at;
            EXPECT_LT(bars->XValue(b), MissingFrom) << at;
            EXPECT_NE(bars->Point(b).Label, "V0") << at;
            // A label that matches no element makes at() throw, which also fails the test.
            const E *e = byName.at(bars->Point(b).Label);
            due += k.MarkDue(*e, w);
        }
        EXPECT_EQ(w.Series1->Count(), due) << at;
        // Equal counts alone would accept a mark on the wrong bar, so each one is followed from
        // its Y value to the bar, and by the bar's label to the element.
        for (int p = 0; p < w.Series1->Count(); ++p)
            EXPECT_TRUE(k.MarkDue(*byName.at(bars->Point(int(w.Series1->YValue(p))).Label), w)) << at;
    }
};

const TKindCase<Tform_RSVergleich, TData_Raum> kRoomSituations = {
    "Raumsituationen.son", NT_FOLDER_ROOMSIT,
    [](TData_Raum &e) {
        TNumericData_Raum &d = e.NumData;
        d.RwPrime = d.Dnw = d.DnTwReported = d.Rdw = NotAvailable;
        for (FLANKE_T &f : d.Flank)
            f.R_RES = NotAvailable;
        // Di,d is set to 0 rather than to the marker; zero counts as missing too.
        d.SiaDid = 0;
    },
    [](TData_Raum &e) {
        // R'w stays, so this variant still gets a bar in that view but must have no mark; the
        // second flank and Rd,w are missing in their own views.
        e.NumData.DINBuildingType = 0;
        e.NumData.Flank[1].R_RES = NotAvailable;
        e.NumData.Rdw = NotAvailable;
    },
    [](const TData_Raum &e, const Tform_RSVergleich &w) {
        // Marks exist only in the R'w view, and a requirement from NoRequirementFrom upwards is a
        // marker, not a number.
        return w.rb_Rw->Checked && e.NumData.DINBuildingType > 0 && e.NumData.RequiredRw < NoRequirementFrom;
    }};

const TKindCase<Tform_HTWVergleich, TData_HTW> kDoubleWalls = {
    "Beispielprojekt.son", NT_FOLDER_HTW, [](TData_HTW &e) { e.NumData.RW1 = NotAvailable; },
    [](TData_HTW &e) {
        // Switches the evaluation off while RW1 stays, so the variant still has results to show
        // but no mark is due.
        e.NumData.CHK_DIN = false;
        e.NumData.Rw_OG = NotAvailable;
    },
    [](const TData_HTW &e, const Tform_HTWVergleich &w) {
        const TNumericData_HTW &d = e.NumData;
        // The two quantities have separate requirements, so the same wall may get a mark in one
        // view and none in the other.
        return d.CHK_DIN && ((w.rb_Rw2_u->Checked && d.ReqDIN_EG > 0 && d.ReqDIN_EG < NoRequirementFrom) ||
                             (w.rb_Rw2_o->Checked && d.ReqDIN_OG > 0 && d.ReqDIN_OG < NoRequirementFrom));
    }};

const TKindCase<Tform_AWVergleich, TData_AW> kExternalWalls = {
    "Aussenwaende.son", NT_FOLDER_AW, [](TData_AW &e) { e.NumData.RwResultNet = NotAvailable; },
    [](TData_AW &e) {
        // 0 switches the evaluation off, so MarkDue is false for V1 whatever its RwRequired says.
        e.NumData.RESULT_TROOM = 0;
        e.NumData.RFlank = NotAvailable;
        e.NumData.RewElements = 0;
    },
    [](const TData_AW &e, const Tform_AWVergleich &w) {
        return w.rb_Rw->Checked && e.NumData.RESULT_TROOM > 0 && e.NumData.RwRequired < NoRequirementFrom;
    }};

TEST_F(ComparisonBadInput, RoomSituations)
{
    // With one variant the folder holds only the element without results, so the chart must stay
    // empty; 11 is the first count above the limit of ten, and 50 goes far beyond it.
    for (int count : {1, 11, 50}) {
        Run(kRoomSituations, count);
        // Run opens the example again, so each count starts from the file and not from elements
        // already spoilt.
        CloseExample();
    }
}

TEST_F(ComparisonBadInput, DoubleWalls)
{
    for (int count : {1, 11, 50}) {
        Run(kDoubleWalls, count);
        CloseExample();
    }
}

TEST_F(ComparisonBadInput, ExternalWalls)
{
    // With 11 walls V0 may have no bar and V1 no mark, so marks can come only from V2 onwards.
    for (int count : {1, 11, 50}) {
        Run(kExternalWalls, count);
        CloseExample();
    }
}

} // namespace

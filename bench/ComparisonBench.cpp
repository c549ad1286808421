// A comparison window of 50 compared room situations: moving one variant down and up
// again with the up-down control, each move filling the table and the chart anew and
// drawing the shown one (target: under 50 ms a move).
#include "EditorBenchSupport.h"
#include "QtBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Paths.h"

#include <QCoreApplication>

namespace {

constexpr int kVariants = 50;

// The example's room situations copied up to 50, all of them compared.
class TFiftyCompared {
public:
    explicit TFiftyCompared(benchmark::State &state) : Settings(state)
    {
        if (!Settings.Ok())
            return;
        if (LoadLanguageFile(LanguageFilePath()) != LngLoadStatus::Ok) {
            state.SkipWithError("no language file");
            return;
        }
        RegisterElementKinds();
        Tree = new TFElementeTree(nullptr);
        if (!Tree->OpenProjectFile(JoinPath(ProgramFolder(), "Examples/Raumsituationen.son"))) {
            state.SkipWithError("example not read");
            return;
        }
        TProjectNode *folder = Tree->ProjectNode()->Item(0);
        while (folder->Count() < kVariants) {
            Tree->SelectNode(folder->Item(folder->Count() % 4));
            Tree->NodeCopyClick(nullptr);
        }
        OpenEditorForNode(Tree, folder);
        Window = dynamic_cast<Tform_RSVergleich *>(folder->Element()->OpenForm);
        if (!Window) {
            state.SkipWithError("no comparison window");
            return;
        }
        Window->btn_AllToDiagram->Click();
        if (int(Window->ComparedVariants.size()) != kVariants)
            state.SkipWithError("not every variant compared");
    }
    ~TFiftyCompared()
    {
        delete Tree;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool Ready() const { return Window; }
    // One move, the 25th entry down and at the next call back up: the table and chart are
    // filled anew and the shown one is drawn.
    void Move(QWidget *shown)
    {
        Window->lbox_Diagram->ClearSelection();
        Window->lbox_Diagram->Selected[Down ? 24 : 25] = true;
        Window->ud_Select->Step(Down ? btPrev : btNext);
        Down = !Down;
        benchmark::DoNotOptimize(shown->grab());
    }
    bool Down = true;
    TScratchSettings Settings;
    TFElementeTree *Tree = nullptr;
    Tform_RSVergleich *Window = nullptr;
};

// One move with the table or the chart shown.
void MoveAndRedraw(benchmark::State &state, bool chart)
{
    App();
    TFiftyCompared c(state);
    if (!c.Ready())
        return;
    (chart ? c.Window->rb_ShowChart : c.Window->rb_ShowGrid)->Checked = true;
    QWidget *shown = chart ? c.Window->chart_Vgl->Widget() : c.Window->grid_Vgl->Widget();
    for (auto _ : state)
        c.Move(shown);
}

void BM_MoveAndRedrawTable(benchmark::State &state) { MoveAndRedraw(state, false); }
BENCHMARK(BM_MoveAndRedrawTable)->Unit(benchmark::kMillisecond);

void BM_MoveAndRedrawChart(benchmark::State &state) { MoveAndRedraw(state, true); }
BENCHMARK(BM_MoveAndRedrawChart)->Unit(benchmark::kMillisecond);

} // namespace

// Opening the room-situation editor in the program on the example's room situation with
// the most text in its rows: from the tree window's open step until the editor's window
// and its 3-D view have painted their first frame (target under 150 ms), against a plain
// Qt form of the same controls and an OpenGL view opened the same way, in turns.
// "editor_ms" and "plain_ms" are medians, "ratio" their quotient, "cold_ms" the first
// open of the process. Run under an X server (xvfb-run) with LIBGL_ALWAYS_SOFTWARE=1.
#include "EditorOpenSupport.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

namespace {

void BM_OpenRoomSituationEditor(benchmark::State &state)
{
    const TExamplePick pick =
        HeaviestExamplePick<TData_Raum>({"Examples/Raumsituationen.son"}, RowTextSize<TData_Raum>);
    EditorOpen::Run<Tform_Raum>(state, pick, "panel_OGL_RaumSituation");
}
BENCHMARK(BM_OpenRoomSituationEditor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MeasureIterations(20));

} // namespace

int main(int argc, char **argv) { return RunOnDisplay(argc, argv); }

// Opening the external-wall editor in the program on the examples' external wall with the
// most elements and row text: from the tree window's open step until the editor's window
// and its 3-D view have painted their first frame (target under 150 ms), against a plain
// Qt form of the same controls and an OpenGL view opened the same way, in turns.
// "editor_ms" and "plain_ms" are medians, "ratio" their quotient, "cold_ms" the first
// open of the process. Run under an X server (xvfb-run) with LIBGL_ALWAYS_SOFTWARE=1.
#include "EditorOpenSupport.h"
#include "SrcFX/AW/AW_Form.h"

namespace {

void BM_OpenExternalWallEditor(benchmark::State &state)
{
    const TExamplePick pick = HeaviestExamplePick<TData_AW>(
        {"Examples/Aussenwaende.son", "Examples/Beispielprojekt.son"}, [](const TData_AW &e) {
            return 100 * (e.AreaElements.size() + e.LineElements.size() + e.PointElements.size()) + RowTextSize(e);
        });
    EditorOpen::Run<Tform_AW>(state, pick, "panel_OGL_AWSituation");
}
BENCHMARK(BM_OpenExternalWallEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(MeasureIterations(20));

} // namespace

int main(int argc, char **argv) { return RunOnDisplay(argc, argv); }

// The 3-D view embedded in the room-situation editor on the software renderer: one
// repaint of the shown editor's view (scene from the controls, paint, composition), every
// surface textured with the shipped pictures. Run under an X server (xvfb-run) with
// LIBGL_ALWAYS_SOFTWARE=1.
#include "SrcBA/LanguageTable.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/GLContext.h"
#include "views/GLViewFrame.h"
#include "views/ItemTexts.h"
#include "views/SurfaceColors.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {
void BM_EmbeddedRoomSituationViewRepaint(benchmark::State &state)
{
    if (LoadLanguageFile(LanguageFilePath()) != LngLoadStatus::Ok) {
        state.SkipWithError("no language file");
        return;
    }
    if (!TGLViewFrame::WindowGLAvailable()) {
        state.SkipWithError("no OpenGL for windows");
        return;
    }
    TData_Raum data("bench");
    const char *pictures[] = {"plaster.jpg", "brick.jpg", "concrete.jpg", "wood.jpg", "tiles.jpg", "glass.jpg"};
    const auto &keys = SurfaceItemKeys(TViewKind::RoomSituation);
    for (int i = 0; i < SelectableSurfaceCount; ++i)
        SetItemTextByKey(data.DataItems, keys[i].Texture, pictures[i % 6]);
    data.UpdateNumData();
    Tform_Raum editor(nullptr, nullptr);
    editor.LoadFromData(data);
    editor.Show();
    QApplication::processEvents();
    TGLViewFrame *view = editor.GLView;
    int textured = 0;
    for (const COLOR_T &c : view->View.Colors)
        textured += c.TexID != 0;
    for (auto _ : state) {
        view->repaint();
        QApplication::processEvents();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["textured"] = textured;
    state.counters["width"] = view->width();
    state.counters["height"] = view->height();
}
BENCHMARK(BM_EmbeddedRoomSituationViewRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    PrepareOpenGL();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The 3-D view embedded in the room-situation editor on the software renderer, at the
// size the editor gives it whatever the window's size (its panel, 384 x 322 with the
// frame: "width" and "height" report what was drawn): one frame of the shown editor's
// view while it turns (scene from the controls, paint, the window's flush), every surface
// textured with the shipped pictures. Run under an X server (xvfb-run) with
// LIBGL_ALWAYS_SOFTWARE=1.
#include "DisplayBenchMain.h"
#include "BenchRuns.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/GLContext.h"
#include "platform/TCheckBox.h"
#include "platform/TPanel.h"
#include "views/GLViewFrame.h"
#include "views/ItemTexts.h"
#include "views/SurfaceColors.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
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
    const TPanel *panel = editor.panel_OGL_RaumSituation;
    if (view->width() + 2 < panel->Width || view->height() + 2 < panel->Height) {
        state.SkipWithError("the view does not fill its panel");
        return;
    }
    int textured = 0;
    for (const COLOR_T &c : view->View.Colors)
        textured += c.TexID != 0;
    // Turning as a drag does; each frame painted as the window system asks for it.
    QEventLoop frame;
    QObject::connect(view, &TGLViewFrame::frameSwapped, &frame, &QEventLoop::quit);
    for (auto _ : state) {
        view->View.Camera.RotY += 1;
        view->update();
        frame.exec();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["textured"] = textured;
    state.counters["width"] = view->width();
    state.counters["height"] = view->height();
}
BENCHMARK(BM_EmbeddedRoomSituationViewRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Process CPU seconds (every thread, the renderer's too) while the event loop runs for
// the time with nothing to do but what the shown windows ask for.
double CpuWhileIdle(std::chrono::milliseconds time)
{
    const std::clock_t start = std::clock();
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

// The room-situation editor left alone with the pointer off its view, with the sound
// sources shown (the tapping machine's hammers move) and without (nothing moves): frames
// painted and CPU used per second, against a plain shown window idling as long.
void BM_IdleRoomSituationEditor(benchmark::State &state)
{
    if (LoadLanguageFile(LanguageFilePath()) != LngLoadStatus::Ok || !TGLViewFrame::WindowGLAvailable()) {
        state.SkipWithError("no language file or no OpenGL for windows");
        return;
    }
    TData_Raum data("bench");
    data.UpdateNumData();
    Tform_Raum editor(nullptr, nullptr);
    editor.LoadFromData(data);
    ComponentNamed<TCheckBox>(editor, "chk_Speaker")->Checked = state.range(0) != 0;
    editor.Show();
    QApplication::processEvents();
    TGLViewFrame *view = editor.GLView;
    int frames = 0;
    const auto scene = view->RenderScene;
    view->RenderScene = [&](TSceneDraw &d) {
        ++frames;
        scene(d);
    };
    view->PointerOutsideView = true;
    view->update();
    QWidget plain;
    plain.resize(400, 300);
    const auto interval = std::chrono::milliseconds(250);
    double editorCpu = 0, plainCpu = 0, seconds = 0;
    int idleFrames = 0;
    for (auto _ : state) {
        CpuWhileIdle(std::chrono::milliseconds(50)); // the shown window's first paints
        const int before = frames;
        editorCpu += CpuWhileIdle(interval);
        idleFrames += frames - before;
        editor.Hide();
        plain.show();
        plainCpu += CpuWhileIdle(interval);
        plain.hide();
        editor.Show();
        seconds += std::chrono::duration<double>(interval).count();
    }
    state.counters["frames_per_s"] = idleFrames / seconds;
    state.counters["cpu_per_s"] = editorCpu / seconds;
    state.counters["plain_cpu_per_s"] = plainCpu / seconds;
}
BENCHMARK(BM_IdleRoomSituationEditor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(MeasureIterations(8));
} // namespace

int main(int argc, char **argv) { return RunOnDisplay(argc, argv); }

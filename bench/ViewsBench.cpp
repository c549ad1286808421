// The 3-D views on the software renderer: one frame of a textured room-situation scene
// at the editors' default panel size (468 x 460, the general page), and a whole
// off-screen picture for a report (context, framebuffer, report textures, scene, read
// back). Run under an X server (xvfb-run) with LIBGL_ALWAYS_SOFTWARE=1.
#include "DisplayBenchMain.h"
#include "platform/GLContext.h"
#include "views/AWScene.h"
#include "views/GLSceneDraw.h"
#include "views/RaumScene.h"
#include "views/TextureCache.h"
#include "views/ViewCamera.h"
#include "views/ViewPicture.h"

#include <GL/gl.h>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
// The off-screen context, the projection and the report picture all take this one size, so the
// frames and the report picture cover equally many pixels.
constexpr int PanelW = 468, PanelH = 460;

// Every surface textured with the shipped pictures, all options on, the speaker shown.
void TexturedRoom(TRaumSceneInput &in, OGLDATA_T &view)
{
    in = TRaumSceneInput{};
    in.Coordinates = in.BorderLines1 = in.BorderLines2 = in.FlankNames = in.Speaker = true;
    in.Room1Name = "Wohnen", in.Room2Name = "Schlafen";
    RaumCommonExtents(in);
    view = OGLDATA_T{};
    view.LiningSE1 = true;
    view.LiningF.fill(true);
    view.Camera = StartCamera(TViewKind::RoomSituation, true);
    const char *pictures[] = {"plaster.jpg", "brick.jpg", "concrete.jpg", "wood.jpg", "tiles.jpg", "glass.jpg"};
    TSurfaceChoices choices;
    for (int i = 0; i < SelectableSurfaceCount; ++i) {
        // Each surface gets its own shade: i = 1 gives 0x00A0B5C3, i = 2 gives 0x00A0BAC6.
        choices.Color[i] = 0x00A0B0C0 + i * 0x000503;
        // The 6 must match the number of pictures; surface 7 takes picture 1, brick.jpg, again.
        choices.Texture[i] = pictures[i % 6];
    }
    UpdateSurfaceColors(TViewKind::RoomSituation, view.Colors, choices, 0.7L, 0.05L);
}

void BM_TexturedRoomSituationFrame(benchmark::State &state)
{
    TRaumSceneInput in;
    OGLDATA_T view;
    TexturedRoom(in, view);
    TOffscreenGL gl;
    // The GL calls below need this context, so it is created first, and gl stays in scope until
    // the last frame is drawn.
    if (!gl.Create(PanelW, PanelH)) {
        state.SkipWithError("no OpenGL");
        return;
    }
    SetupViewGLState(TViewKind::RoomSituation, 0x00F0F0F0);
    int textured = 0;
    // Loading happens before the timed loop, so a frame pays for drawing with the textures but not
    // for reading them. Each ID is stored in its slot and adds one to the count if it is not 0.
    for (int slot : TextureLoadOrder)
        textured +=
            (view.Colors[slot].TexID = TTextureCache::Of(TGLSide::Window).Load(view.Colors[slot].TextureName)) != 0;
    const unsigned font = ViewFontBase(false);
    for (auto _ : state) {
        SetViewProjection(PanelW, PanelH);
        TGLSceneDraw draw(false, font);
        RenderRaumScene(draw, in, view);
        // GL may only queue commands; waiting for them to complete puts the rendering itself
        // inside the measured time.
        glFinish();
    }
    // kIsRate divides the count by the elapsed time: 50 frames in 2 s are reported as 25.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["textured"] = textured;
}
// Wall time is used because a software renderer can rasterise in worker threads, which the main
// thread's CPU time would miss.
BENCHMARK(BM_TexturedRoomSituationFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// An external wall with two windows, a roller-shutter box and a ventilator, every
// surface textured.
void BM_TexturedExternalWallFrame(benchmark::State &state)
{
    TAWSceneInput in;
    in.Situation = {0, 0, 1, 2};
    in.Coordinates = in.BorderLines = in.FlankNames = true;
    in.Areas = {{0.9L, 0.5L, 1.2L, 1.4L, 0x00E0E0E0, 0.5L, 0}, {0.9L, 2.4L, 1.0L, 1.4L, 0x00E0E0E0, 0.5L, 0}};
    in.Lines = {{2.35L, 0.5L, 1.2L, 0.3L, 0x00404040, 1, 0}};
    in.Points = {{2.0L, 3.6L, 0.3L, 0.3L, 0x00808080, 1, 0}};
    AW_OGLDATA_T view;
    view.Camera = StartCamera(TViewKind::ExternalWall, true);
    const char *pictures[] = {"plaster.jpg", "brick.jpg", "concrete.jpg", "wood.jpg", "tiles.jpg", "glass.jpg"};
    TSurfaceChoices choices;
    // Unlike in TexturedRoom, all surfaces share one colour and differ only in their picture.
    for (int i = 0; i < SelectableSurfaceCount; ++i)
        choices.Color[i] = 0x00A0B0C0, choices.Texture[i] = pictures[i % 6];
    UpdateSurfaceColors(TViewKind::ExternalWall, view.Colors, choices, 1, 0.05L);
    TOffscreenGL gl;
    if (!gl.Create(PanelW, PanelH)) {
        state.SkipWithError("no OpenGL");
        return;
    }
    SetupViewGLState(TViewKind::ExternalWall, 0x00F0F0F0);
    // As in the room benchmark, this has to come after the context is created and before timing
    // starts.
    for (int slot : TextureLoadOrder)
        view.Colors[slot].TexID = TTextureCache::Of(TGLSide::Window).Load(view.Colors[slot].TextureName);
    const unsigned font = ViewFontBase(false);
    for (auto _ : state) {
        SetViewProjection(PanelW, PanelH);
        TGLSceneDraw draw(false, font);
        RenderAWScene(draw, in, view);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TexturedExternalWallFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportPicture(benchmark::State &state)
{
    TRaumSceneInput in;
    OGLDATA_T view;
    TexturedRoom(in, view);
    for (auto _ : state) {
        // No context or texture is prepared outside the loop, so each pass bears the full cost of
        // a picture. The callback captures in and view by reference; both outlive the loop.
        const QImage image = RenderViewPicture(TViewKind::RoomSituation, PanelW, PanelH, view.Colors,
                                               [&](TSceneDraw &d) { RenderRaumScene(d, in, view); });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReportPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv) { return RunOnDisplay(argc, argv); }

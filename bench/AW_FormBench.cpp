// Opening the external-wall editor on the example's largest external wall: create, load
// and show the form offscreen until it has painted (target under 150 ms).
#include <benchmark/benchmark.h>

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW_Folder.h"
#include "SrcFX/AW_Form.h"
#include "SrcFX/II_HTW_Folder.h"
#include "SrcFX/LW_Folder.h"
#include "SrcFX/RaumSituation_Data.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// The external wall of the examples with the most text in its rows and element lists.
std::unique_ptr<TData_AW> LargestExample()
{
    RegisterFolderKindRaumSituation();
    RegisterFolderKindHTW();
    RegisterFolderKindAW();
    RegisterFolderKindLW();
    std::unique_ptr<TData_AW> best;
    std::size_t bestSize = 0;
    for (const char *file : {"Examples/Aussenwaende.son", "Examples/Beispielprojekt.son"}) {
        std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), file));
        for (int f = 0; project && f < project->Count(); ++f)
            for (int i = 0; i < project->Item(f)->Count(); ++i)
                if (auto *e = dynamic_cast<TData_AW *>(project->Item(f)->Item(i)->Element())) {
                    std::size_t size = 100 * (e->AreaElements.size() + e->LineElements.size() + e->PointElements.size());
                    for (std::size_t r = 0; r + 1 < e->DataItems.size(); ++r)
                        if (const std::string *t = ItemString(e->DataItems[r]))
                            size += t->size();
                    if (size >= bestSize) {
                        bestSize = size;
                        best = std::make_unique<TData_AW>(*e);
                    }
                }
    }
    return best;
}

void BM_OpenExternalWallEditor(benchmark::State &state)
{
    LoadLanguageFile(LanguageFilePath());
    std::unique_ptr<TData_AW> element = LargestExample();
    if (!element) {
        state.SkipWithError("example project missing");
        return;
    }
    int controls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Tform_AW form(nullptr, nullptr);
        form.LoadFromData(*element);
        form.Show();
        QCoreApplication::processEvents();
        form.FrameWidget()->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        controls = form.ComponentCount;
    }
    state.counters["components"] = controls;
}
BENCHMARK(BM_OpenExternalWallEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

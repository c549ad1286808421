// Shared pieces of the editor benchmarks: the example element to open, the timed open
// and paint, and a main that runs under a Qt application.
#pragma once

#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

// The amount of text in the element's rows.
template <class TElement> std::size_t RowTextSize(const TElement &e)
{
    std::size_t size = 0;
    for (std::size_t r = 0; r + 1 < e.DataItems.size(); ++r)
        if (const std::string *t = ItemString(e.DataItems[r]))
            size += t->size();
    return size;
}

// A copy of the element of the type in the example files with the largest weight, the
// last of equals; null when there is none.
template <class TElement, class TWeight>
std::unique_ptr<TElement> HeaviestExample(std::initializer_list<const char *> files, TWeight weight)
{
    RegisterFolderKindRaumSituation();
    RegisterFolderKindHTW();
    RegisterFolderKindAW();
    RegisterFolderKindLW();
    std::unique_ptr<TElement> best;
    std::size_t bestSize = 0;
    for (const char *file : files) {
        std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), file));
        for (int f = 0; project && f < project->Count(); ++f)
            for (int i = 0; i < project->Item(f)->Count(); ++i)
                if (auto *e = dynamic_cast<TElement *>(project->Item(f)->Item(i)->Element())) {
                    const std::size_t size = weight(*e);
                    if (size >= bestSize) {
                        bestSize = size;
                        best = std::make_unique<TElement>(*e);
                    }
                }
    }
    return best;
}

// The step an editor benchmark times: load the element, show the form and paint it.
template <class TForm, class TElement> void ShowAndPaint(TForm &form, TElement &element)
{
    form.LoadFromData(element);
    form.Show();
    QCoreApplication::processEvents();
    form.FrameWidget()->repaint();
}

// Runs the registered benchmarks offscreen unless the caller chose a platform.
inline int RunUnderQt(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

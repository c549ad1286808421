// Shared pieces of the editor benchmarks: the example element to open, the timed open
// and paint, and a main that runs under a Qt application.
#pragma once

#include "ExampleElements.h"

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

// Where an element lies among the example files: the file, the folder and item indexes.
struct TExamplePick {
    std::string File;
    int Folder = -1, Item = -1;
};

// The element of the type in the example files with the largest weight, the last of
// equals; Folder is -1 when there is none.
template <class TElement, class TWeight>
TExamplePick HeaviestExamplePick(std::initializer_list<const char *> files, TWeight weight)
{
    RegisterElementKinds();
    TExamplePick best;
    std::size_t bestWeight = 0;
    for (const char *file : files) {
        const std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), file));
        for (int f = 0; project && f < project->Count(); ++f)
            for (int i = 0; i < project->Item(f)->Count(); ++i)
                if (auto *e = dynamic_cast<TElement *>(project->Item(f)->Item(i)->Element()))
                    if (const std::size_t w = weight(*e); w >= bestWeight) {
                        bestWeight = w;
                        best = {file, f, i};
                    }
    }
    return best;
}

// A copy of that element; null when there is none.
template <class TElement, class TWeight>
std::unique_ptr<TElement> HeaviestExample(std::initializer_list<const char *> files, TWeight weight)
{
    const TExamplePick pick = HeaviestExamplePick<TElement>(files, weight);
    if (pick.Folder < 0)
        return nullptr;
    const std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), pick.File));
    return std::make_unique<TElement>(
        *dynamic_cast<TElement *>(project->Item(pick.Folder)->Item(pick.Item)->Element()));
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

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

// A copy of the element of the type in the example files with the largest weight, the
// last of equals; null when there is none.
template <class TElement, class TWeight>
std::unique_ptr<TElement> HeaviestExample(std::initializer_list<const char *> files, TWeight weight)
{
    std::unique_ptr<TElement> best;
    std::size_t bestSize = 0;
    for (const char *file : files)
        for (std::unique_ptr<TElement> &e : ExampleElementsOf<TElement>(file)) {
            const std::size_t size = weight(*e);
            if (size >= bestSize) {
                bestSize = size;
                best = std::move(e);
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

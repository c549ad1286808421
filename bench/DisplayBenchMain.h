// The main of a benchmark that runs on a display (xvfb-run): OpenGL's compatibility
// contexts are prepared before the application object exists, as the program does.
#pragma once

#include "platform/GLContext.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunOnDisplay(int argc, char **argv)
{
    PrepareOpenGL();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

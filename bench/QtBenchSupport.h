// Shared pieces of the benchmarks that need Qt: the application object and a scratch
// settings file.
#pragma once

#include "SrcBA/Settings.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// One application for the process, offscreen unless the caller chose a platform.
inline QApplication &App()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: the forms and Qt's own caches that benchmarks leave in statics
    // would otherwise be torn down after it, in no defined order.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// The settings file in a fresh scratch folder, German and DIN, removed again at the end.
// Ok() is false (and the benchmark skipped) when no folder could be made.
class TScratchSettings {
public:
    explicit TScratchSettings(benchmark::State &state)
    {
        if (!::mkdtemp(FDir)) {
            state.SkipWithError("no scratch folder for the settings");
            FOk = false;
            return;
        }
        SetSettingsFilePath(std::string(FDir) + "/" + std::string(kSettingsFileName));
        IniWriteInt("PROGRAM", "LANGUAGE", 1);
        IniWriteInt("PROGRAM", "CALCNORM", 1);
    }
    ~TScratchSettings()
    {
        if (!FOk)
            return;
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }
    TScratchSettings(const TScratchSettings &) = delete;
    TScratchSettings &operator=(const TScratchSettings &) = delete;
    bool Ok() const { return FOk; }

private:
    char FDir[26] = "/tmp/sonitus-bench-XXXXXX";
    bool FOk = true;
};

#pragma once
// A program folder of its own for starting the program as a process: the build's
// program (it finds its data beside itself), links to the shipped data, and a
// settings file that chooses German and DIN, so that it opens the project of its
// command line without asking.
#include <filesystem>
#include <fstream>
#include <system_error>
#include <string>

inline void FillProgramFolder(const std::string &dir, const std::string &buildBin)
{
    namespace fs = std::filesystem;
    // A link where the folders share a file system: the program is large.
    std::error_code linked;
    fs::create_hard_link(fs::path(buildBin) / "sonitus", fs::path(dir) / "sonitus", linked);
    if (linked)
        fs::copy_file(fs::path(buildBin) / "sonitus", fs::path(dir) / "sonitus");
    for (const char *entry : {"DB", "Examples", "Help", "Images", "Language.lng"})
        fs::create_symlink(fs::path(buildBin) / entry, fs::path(dir) / entry);
    std::ofstream(fs::path(dir) / "Sonitus.ini") << "[PROGRAM]\nLANGUAGE=1\nCALCNORM=1\n";
}

// What every fuzz target shares: the input as text, choices derived from it, and
// the stop when a property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <string_view>

inline std::string_view InputText(const uint8_t *data, size_t size)
{
    return std::string_view(reinterpret_cast<const char *>(data), size);
}

// Choices that depend on every byte of the input (FNV-1a, then splitmix64), so the
// fuzzer reaches other choices by changing the input anywhere.
class TInputChoices {
public:
    explicit TInputChoices(std::string_view input)
    {
        state_ = 0xcbf29ce484222325u;
        for (unsigned char c : input)
            state_ = (state_ ^ c) * 0x100000001b3u;
    }
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // 0 .. count - 1; count > 0.
    size_t Below(size_t count) { return static_cast<size_t>(Next() % count); }
    bool Flip() { return (Next() & 1) != 0; }

private:
    uint64_t state_;
};

// A property that does not hold: libFuzzer keeps the input as a crash.
[[noreturn]] inline void PropertyFailed(const std::string &what)
{
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char *what)
{
    if (!holds)
        PropertyFailed(what);
}

// The input as the one file of a private folder (made once per process), for the
// readers that take a path: the path, the file written anew for each input.
inline std::string InputFile(const uint8_t *data, size_t size, const char *name)
{
    static const std::string folder = [] {
        std::string path = "/tmp/sonitus-fuzz-XXXXXX";
        if (const char *tmp = std::getenv("TMPDIR"))
            path = std::string(tmp) + "/sonitus-fuzz-XXXXXX";
        if (!::mkdtemp(path.data()))
            PropertyFailed("no private folder for the input files");
        return path;
    }();
    const std::string path = folder + "/" + name;
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        PropertyFailed("cannot write the input file " + path);
    return path;
}

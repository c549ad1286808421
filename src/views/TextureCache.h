#pragma once
// The texture caches of the two sides: one texture name per picture file of the
// folder "Images", loaded on first use and kept for the whole run.
#include "views/GLSides.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Texture_t {
    std::string Path;
    unsigned TexID = 0; // 0: the file exists but cannot be used
};

// Reads a picture's size and uploads it into the current context (SOIL by default).
class TTextureLoader {
public:
    virtual ~TTextureLoader() = default;
    // False when the picture cannot be read.
    virtual bool PictureSize(const std::string &path, int &width, int &height);
    // 0 on refusal, with the reason in `error`.
    virtual unsigned Upload(const std::string &path, std::string &error);
};

class TTextureCache {
public:
    // The folder is the program's "Images" folder unless given.
    explicit TTextureCache(TGLSide side, TTextureLoader *loader = nullptr, std::string folder = {});
    static TTextureCache &Of(TGLSide side); // the program's two caches

    // The cached lookup of a bare file name. The side's context is made current for a
    // load when none of the side is; without OpenGL the result is 0 and nothing is
    // cached, so the picture is tried again later.
    unsigned Load(const std::string &name);
    // One picture into the side's context, without the cache.
    unsigned LoadFile(const std::string &path);
    void Clear() { FEntries.clear(); }
    const std::vector<Texture_t> &Entries() const { return FEntries; }
    std::string PathOf(const std::string &name) const;
    std::string Folder() const;
    void SetFolder(std::string folder) { FFolder = std::move(folder); }
    std::function<void(std::string_view)> Trace;

private:
    TGLSide FSide;
    TTextureLoader *FLoader;
    std::string FFolder;
    std::vector<Texture_t> FEntries;
};

// Texture sizes the views accept on both sides.
inline constexpr int MinTextureSize = 16;
inline constexpr int MaxTextureSize = 512;

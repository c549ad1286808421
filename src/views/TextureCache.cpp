#include "views/TextureCache.h"

#include "SrcBA/FormUtils.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "views/JpegInfo.h"

#include <GL/gl.h>
#include <QImageReader>
#include <QString>
#include <SOIL/SOIL.h>

namespace {
std::string BareName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TTextureLoader &DefaultLoader()
{
    static TTextureLoader loader;
    return loader;
}
} // namespace

bool TTextureLoader::PictureSize(const std::string &path, int &width, int &height)
{
    // Only the header: a huge picture is refused before any memory is spent on it.
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    width = size.width();
    height = size.height();
    return true;
}

unsigned TTextureLoader::Upload(const std::string &path, std::string &error)
{
    // Textures are JPEG pictures, and the JPEG decoder behind the uploader takes baseline
    // pictures only; anything else is refused here rather than handed to it (its other
    // decoders can spin for minutes on a damaged file that a project names).
    const TJpegInfo info = ReadJpegInfo(path);
    if (!info.IsJpeg) {
        error = "not a JPEG picture";
        return 0;
    }
    if (!JpegDecodable(info)) {
        error = info.Sequential ? "unsupported JPEG layout" : "progressive JPEG not supported";
        return 0;
    }
    // SOIL's own JPEG decoder corrupts its heap on some damaged files; the pixels come
    // from the image library's decoder and SOIL only uploads them.
    TRgbPicture picture;
    if (!DecodeJpegRgb(path, picture, error))
        return 0;
    const unsigned id = SOIL_create_OGL_texture(picture.Pixels.data(), picture.Width, picture.Height, SOIL_LOAD_RGB,
                                                SOIL_CREATE_NEW_ID, SOIL_FLAG_TEXTURE_REPEATS);
    if (!id)
        error = SOIL_last_result() ? SOIL_last_result() : "";
    return id;
}

TTextureCache::TTextureCache(TGLSide side, TTextureLoader *loader, std::string folder)
    : Trace(DebugText), FSide(side), FLoader(loader ? loader : &DefaultLoader()), FFolder(std::move(folder))
{}

TTextureCache &TTextureCache::Of(TGLSide side)
{
    static TTextureCache window(TGLSide::Window), report(TGLSide::Report);
    return side == TGLSide::Window ? window : report;
}

std::string TTextureCache::Folder() const { return FFolder.empty() ? JoinPath(ProgramFolder(), "Images") : FFolder; }

std::string TTextureCache::PathOf(const std::string &name) const { return JoinPath(Folder(), name); }

unsigned TTextureCache::Load(const std::string &name)
{
    const std::string path = PathOf(name);
    for (const Texture_t &t : FEntries)
        if (t.Path == path)
            return t.TexID;
    // Projects name pictures in any letter case; the entry keeps the name as asked.
    const std::string file = FindPathNoCase(path);
    if (name.empty() || !FileExists(file))
        return 0;
    TGLSideContext::TScope scope(TGLSideContext::Of(FSide));
    if (!scope.Ok())
        return 0; // a context problem says nothing about the picture: not cached
    const unsigned id = LoadFile(file);
    FEntries.push_back({path, id});
    glFinish();
    return id;
}

unsigned TTextureCache::LoadFile(const std::string &path)
{
    int width = 0, height = 0;
    if (!FLoader->PictureSize(path, width, height))
        width = height = 0;
    if (width < MinTextureSize || width > MaxTextureSize || height < MinTextureSize || height > MaxTextureSize)
        return 0;
    TGLSideContext::TScope scope(TGLSideContext::Of(FSide));
    if (!scope.Ok())
        return 0;
    std::string error;
    const unsigned id = FLoader->Upload(path, error);
    const std::string word = FSide == TGLSide::Window ? "Form" : "Report";
    if (Trace) {
        Trace("Texture " + word + ":  TexIDMain = " + std::to_string(id) + "     " + BareName(path));
        if (!id)
            Trace("Image loading error: " + error + ": " + BareName(path));
    }
    return id;
}

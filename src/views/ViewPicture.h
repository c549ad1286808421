#pragma once
// Off-screen pictures of the views for the reports and the clipboard: rendered on the
// report side into a framebuffer with a white background.
#include "views/SceneDraw.h"
#include "views/SurfaceColors.h"

#include <QImage>
#include <array>
#include <functional>
#include <string>

// Renders the scene at the size with the report texture names of the surfaces (loaded
// into the report cache first). A null image, with the reason in the user's language,
// when OpenGL or the framebuffer is not available or the size is empty; the picture with
// a reason when OpenGL reported an error while drawing it. No reason when all went well.
QImage RenderViewPicture(TViewKind kind, int width, int height, std::array<COLOR_T, SurfaceCount> &colors,
                         const std::function<void(TSceneDraw &)> &scene, std::string *error = nullptr);

// The view picture file of this process: in the private temporary folder, with the
// process id in its name, so that two running programs never share one.
std::string ViewPictureFile();
// A Windows bitmap, 32 bits per pixel, bottom-up. False when it cannot be written.
bool WriteViewBitmap(const std::string &path, const QImage &image);
// Deletes the file, then writes the picture there (save) or puts it on the clipboard.
bool DeliverViewPicture(const QImage &image, bool save, const std::string &path);

// The font of the views' labels.
QFont ViewFont();
// The report side's share root, made at start; false without OpenGL.
bool CreateReportGLContext();
// Empties both texture caches (the texture names stay valid).
void ClearTextureCaches();

// The bitmap font of a side, made once in the side's share group (null: none).
unsigned ViewFontBase(bool reportSide);

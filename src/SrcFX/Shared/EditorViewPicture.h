#pragma once
// The 3-D picture of an open editor with a view (room situation, external wall) for a report: the
// general page's view, rendered off-screen on a white background.
#include <QImage>
#include <string>

class TForm;

// A null image (with the reason) for another editor or when OpenGL fails.
QImage EditorViewPicture(TForm *editor, std::string *error = nullptr);
// The same picture as a 32-bit bitmap in the view picture file of this process (in its
// private temporary folder); the file's path, or "" when it could not be written.
std::string EditorViewPictureFile(TForm *editor, std::string *error = nullptr);

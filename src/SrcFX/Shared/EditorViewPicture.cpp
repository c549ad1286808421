/*
 * Gets the view picture of an open editor and, on request, writes it to a file. Failures come back
 * as a null image or an empty path, with the reason in `error` if the caller passed one.
 */
#include "SrcFX/Shared/EditorViewPicture.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "views/ViewPicture.h"

QImage EditorViewPicture(TForm *editor, std::string *error)
{
    if (auto *frame = dynamic_cast<TElementEditorFrame *>(editor))
        return frame->ReportViewPicture(error);
    if (error)
        *error = GetLngText("ViewPicture_NoView");
    return QImage();
}

std::string EditorViewPictureFile(TForm *editor, std::string *error)
{
    const QImage image = EditorViewPicture(editor, error);
    if (image.isNull())
        return "";
    const std::string path = ViewPictureFile();
    if (!DeliverViewPicture(image, true, path)) {
        if (error)
            *error = GetLngText("ViewPicture_NotWritten") + "\r\n" + path;
        return "";
    }
    return path;
}

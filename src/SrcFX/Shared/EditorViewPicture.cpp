#include "SrcFX/Shared/EditorViewPicture.h"

#include "SrcBA/LanguageTable.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "views/ViewPicture.h"

QImage EditorViewPicture(TForm *editor, std::string *error)
{
    if (auto *raum = dynamic_cast<Tform_Raum *>(editor))
        return raum->ReportViewPicture(error);
    if (auto *wall = dynamic_cast<Tform_AW *>(editor))
        return wall->ReportViewPicture(error);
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

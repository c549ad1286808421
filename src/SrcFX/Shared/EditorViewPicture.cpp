#include "SrcFX/Shared/EditorViewPicture.h"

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
        *error = "no 3-D view";
    return QImage();
}

std::string EditorViewPictureFile(TForm *editor, std::string *error)
{
    const QImage image = EditorViewPicture(editor, error);
    const std::string path = ViewPictureFile();
    if (image.isNull() || !DeliverViewPicture(image, true, path))
        return "";
    return path;
}

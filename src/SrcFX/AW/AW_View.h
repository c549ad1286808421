#pragma once
// The external-wall element in the 3-D view: its scene and view record as the items
// hold them.
#include "views/AWScene.h"

#include <QImage>
#include <string>

class TData_AW;
class Tform_AW;

TAWSceneInput AWSceneInputFromData(const TData_AW &data);
void AWViewFromData(const TData_AW &data, AW_OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                    long double &brightness);
// The element's 3-D view as its editor's general page draws it, from the items alone,
// rendered off-screen on white at width x height; a null image (with the reason)
// without OpenGL.
// What the editor's view draws: the working copy with the state of the editor's controls,
// so that a choice shows before OK.
TAWSceneInput AWEditorSceneInput(Tform_AW &f);
QImage AWViewPicture(const TData_AW &data, int width, int height, std::string *error = nullptr);

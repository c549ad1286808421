#pragma once
// The external-wall element in the 3-D view: its scene and view record as the items
// hold them.
#include "views/AWScene.h"

class TData_AW;

TAWSceneInput AWSceneInputFromData(const TData_AW &data);
void AWViewFromData(const TData_AW &data, AW_OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                    long double &brightness);

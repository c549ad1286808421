#pragma once
// The room-situation element in the 3-D view: its scene and view record as the items
// hold them, and the flank values the geometry gives it.
#include "views/RaumScene.h"

#include <QImage>

#include <array>
#include <string>

class TData_Raum;

// Writes the computed areas and junction lengths into the element's items (and their
// numbers), as the flank pages' edits hold them; values the user typed stay.
void StoreRaumFlankValues(TData_Raum &data, const std::array<TRaumFlankValues, 4> &values);

// The scene and the view record of a room-situation element as its items hold them.
TRaumSceneInput RaumSceneInputFromData(const TData_Raum &data);
void RaumViewFromData(const TData_Raum &data, OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                      long double &brightness);

// The element's 3-D picture as its general page shows it, rendered off-screen on white
// at the size; a null picture, with the reason, without OpenGL.
QImage RaumViewPicture(const TData_Raum &data, int width, int height, std::string *error = nullptr);

// The position of a shift bar for a shift in metres (half centimetres, toward 0).
int ShiftBarPosition(long double metres);

#pragma once
// The picture of a lightweight construction in its small frame, for every editor that
// shows one: fitted into 94 x 119 pixels by its aspect, hidden when there is none.
#include <string>

class TImage;

// The size that fits a w x h picture into the frame; false when the picture is too
// small to show.
bool FitConstructionPicture(int w, int h, int &width, int &height);

// Loads the picture and fits the control to it. A missing or unreadable file leaves
// the control empty and hidden, so that no picture of another construction remains.
void LoadConstructionImage(const std::string &path, TImage *image);

#pragma once
// What the project tree window needs of an element's editor beyond its form:
// the editors of the element kinds implement it next to TForm.

class TElementEditor {
public:
    virtual ~TElementEditor() = default;
    // Makes the page of a navigation node's code the active page (room
    // situation 100..106, external wall 200..206); other codes change nothing.
    virtual void ShowPage(int pageCode) = 0;
};

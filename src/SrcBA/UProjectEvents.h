#pragma once
// What the project model tells the project tree window: remark lines, the
// modified flag and the popup of element nodes. The window fills these when
// it opens and empties them when it closes; without a window nothing is shown
// and nothing fails. Tests put fakes here. Messages for the user go to
// AppMessageBox.

#include <functional>
#include <string>

class TPopupMenu;

struct TProjectEvents {
    std::function<void(int kind, const std::string &text)> AddInfoMessage;
    std::function<void(bool modified)> MarkProjectModified;
    TPopupMenu *NodePopup = nullptr;
};

extern TProjectEvents ProjectEvents;

void NotifyInfoMessage(int kind, const std::string &text);
void NotifyProjectModified(bool modified);
// A plain message box (OK button; the flags add an icon).
void NotifyMessage(const std::string &text, const std::string &caption = "", unsigned flags = 0);

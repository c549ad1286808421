#pragma once
// What the project model tells the project tree window: remark lines, the
// modified flag, the popup of element nodes and messages for the user. The
// window fills these when it opens and empties them when it closes; without
// a window nothing is shown and nothing fails. Tests put fakes here.

#include <functional>
#include <string>

class TPopupMenu;

struct TProjectEvents {
    std::function<void(int kind, const std::string &text)> AddInfoMessage;
    std::function<void(bool modified)> MarkProjectModified;
    // A plain message box (text, caption).
    std::function<void(const std::string &text, const std::string &caption)> ShowMessage;
    TPopupMenu *NodePopup = nullptr;
};

extern TProjectEvents ProjectEvents;

void NotifyInfoMessage(int kind, const std::string &text);
void NotifyProjectModified(bool modified);
void NotifyMessage(const std::string &text, const std::string &caption = "");

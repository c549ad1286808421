#pragma once
// What the project model tells the project tree window: remark lines, the
// modified flag and the popup of element nodes. The window fills these when
// it opens and empties them when it closes; without a window nothing is shown
// and nothing fails. Tests put fakes here. Messages for the user go to
// AppMessageBox.

#include <functional>
#include <string>
#include <vector>

class TPopupMenu;

struct TProjectEvents {
    std::function<void(int kind, const std::string &text)> AddInfoMessage;
    std::function<void(const std::string &tag, const std::vector<std::string> &lines)> ReplaceInfoBlock;
    std::function<void(const std::string &tagStart)> RemoveInfoBlocks;
    std::function<void(bool modified)> MarkProjectModified;
    TPopupMenu *NodePopup = nullptr;
};

extern TProjectEvents ProjectEvents;

void NotifyInfoMessage(int kind, const std::string &text);
// Plain lines in place of those the last call with the same tag gave, if the list
// still holds them (no lines: the earlier block only goes).
void NotifyInfoBlock(const std::string &tag, const std::vector<std::string> &lines);
// Removes the blocks whose tags begin with tagStart.
void NotifyInfoBlocksGone(const std::string &tagStart);
void NotifyProjectModified(bool modified);
// A plain message box (OK button; the flags add an icon).
void NotifyMessage(const std::string &text, const std::string &caption = "", unsigned flags = 0);

#pragma once
// Records what the project model tells the tree window and answers its boxes.
#include "SrcBA/UProjectEvents.h"
#include "platform/MessageBox.h"

#include <string>
#include <vector>

struct EventLog {
    std::vector<std::string> Remarks;
    int Modified = 0;
    TMessageBoxScript Boxes;
    EventLog()
    {
        ProjectEvents.AddInfoMessage = [this](int, const std::string &t) { Remarks.push_back(t); };
        ProjectEvents.MarkProjectModified = [this](bool) { ++Modified; };
    }
    ~EventLog() { ProjectEvents = TProjectEvents{}; }
};

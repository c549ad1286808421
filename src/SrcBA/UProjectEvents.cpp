/*
 * Passes the project model's notices to the handlers set in the one shared ProjectEvents. Each
 * handler is tested before its call, since calling an empty std::function throws
 * std::bad_function_call. NotifyMessage uses no handler and goes straight to AppMessageBox.
 */
#include "SrcBA/UProjectEvents.h"

#include "platform/MessageBox.h"

TProjectEvents ProjectEvents;

void NotifyInfoMessage(int kind, const std::string &text)
{
    if (ProjectEvents.AddInfoMessage)
        ProjectEvents.AddInfoMessage(kind, text);
}

void NotifyInfoBlock(const std::string &tag, const std::vector<std::string> &lines)
{
    if (ProjectEvents.ReplaceInfoBlock)
        ProjectEvents.ReplaceInfoBlock(tag, lines);
}

void NotifyInfoBlocksGone(const std::string &tagStart)
{
    if (ProjectEvents.RemoveInfoBlocks)
        ProjectEvents.RemoveInfoBlocks(tagStart);
}

void NotifyProjectModified(bool modified)
{
    if (ProjectEvents.MarkProjectModified)
        ProjectEvents.MarkProjectModified(modified);
}

void NotifyMessage(const std::string &text, const std::string &caption, unsigned flags)
{
    AppMessageBox(text, caption, MB_OK | flags);
}

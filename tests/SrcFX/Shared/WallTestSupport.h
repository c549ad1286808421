#pragma once
// Shared fixtures of the double-wall and lift-shaft-wall tests: a recorder of what
// the model tells the tree window, and helpers that read one element block.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <string>
#include <vector>

struct WallEventLog {
    std::vector<std::string> Remarks;
    int Modified = 0;
    TMessageBoxScript Boxes;
    WallEventLog()
    {
        ProjectEvents.AddInfoMessage = [this](int, const std::string &t) { Remarks.push_back(t); };
        ProjectEvents.MarkProjectModified = [this](bool m) { Modified += m ? 1 : 0; };
    }
    ~WallEventLog() { ProjectEvents = TProjectEvents{}; }
    // Remark lines without the empty line each reader message brings.
    std::vector<std::string> Notes() const
    {
        std::vector<std::string> out;
        for (const std::string &r : Remarks)
            if (!r.empty())
                out.push_back(r);
        return out;
    }
};

// Reads an element block as the project reader does: BEGIN, NAME and EXPND are
// taken here, the element reader takes FLAGS and the rows, and the END line must
// follow. The name goes through ReaderNodeName.
template <class Reader> TElementPtr ReadBlock(const std::vector<std::string> &lines, const std::string &block,
                                              Reader reader, TProjectNode &node)
{
    StartReading(lines, "test.son");
    ExpectBegin(0, block);
    ReaderNodeName = ReadNodeName();
    ReadKeyBool("EXPND");
    TElementPtr element = reader(&node);
    ExpectEnd(0, block);
    return element;
}

// The keys of the "KEY = value" lines of a block, in order.
std::vector<std::string> BlockKeys(const std::vector<std::string> &lines);

// The lines with the line of `key` replaced (or removed when `line` is empty).
std::vector<std::string> WithLine(std::vector<std::string> lines, const std::string &key, const std::string &line);

// The value of the item with the key, as the file would show it.
std::string ValueOf(const TDataItems &items, const std::string &key);
void SetValue(TDataItems &items, const std::string &key, const std::string &text);

// A row's stored value by its key (the first row with it), for kinds whose values
// are addressed by position.
int RowOf(const TDataItems &items, const std::string &key);
template <class E> std::string &TextOf(E &e, const std::string &key) { return e.Text(RowOf(e.DataItems, key)); }
template <class E> int &IntOf(E &e, const std::string &key) { return e.Int(RowOf(e.DataItems, key)); }
template <class E> bool &FlagOf(E &e, const std::string &key) { return e.Flag(RowOf(e.DataItems, key)); }

// The double wall's worked example typed as texts: four layers, two flank masses, the
// rooms, R'w + C.
void TypeHTWWorkedExample(TDataItems &items);

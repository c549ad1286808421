#pragma once
// The block frames every element kind and folder writes and reads: the
// kinds give their block name and their data-item table, these functions
// write the lines around it and read the frame's FLAGS and NAME.
//
// Element block at level n (I = Indent(n)):
//   I
//   I BEGIN <block>
//   I   NAME = <row 0>
//   I   EXPND = 0|1
//   I   FLAGS = 0
//   I   <KEY> = <value>           rows 1.. in table order
//   ... child blocks one level deeper
//   I END <block>
//   I
// Folder block: the same frame with "NAME    = ", "EXPND   = ", "FLAGS   = 0"
// and the element blocks inside.

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"

#include <string>
#include <string_view>

void WriteElementBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block, const TDataItems &items,
                       const TAfterRowWrite &afterRow = {});
// The same block straight from an element's values; `rows` is its kind's table.
void WriteElementBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block, const TDataItems &rows,
                       const TElementValues &values, const TAfterRowWrite &afterRow = {});
// The template block: NAME and every row with its default, EXPND 0, no children.
void WriteTemplateBlock(TLineList &lines, int level, std::string_view block, const TDataItems &items);
void WriteFolderBlock(TProjectNode *node, TLineList &lines, int level, std::string_view block);
// The same frame for a folder given by caption; the children of node (if any).
void WriteFolderFrame(std::string_view caption, bool expanded, TProjectNode *node, TLineList &lines, int level,
                      std::string_view block);

// The element block's head as the element reader takes it: FLAGS (a fault here
// ends the project read), row 0 := ReaderNodeName.
void ReadElementHead(TTreeElement &element, TDataItems &items);
// The element reader's frame: the head, then rows 1.. with the recovery of ReadItems.
// False when the element cannot be read (its reader then returns none).
bool ReadElementItems(TTreeElement &element, TDataItems &items, TReadRecovery recovery = TReadRecovery::StopOnFault,
                      const TAfterRowRead &afterRow = {});

#pragma once
// Reading and writing whole projects (".son").
//
//   BEGIN PROJECT
//     NAME = ..., EXPND, FLAGS, VERSION, the project rows
//     the folder blocks of the registered kinds, in their order
//   END PROJECT
//
// Files are written as UTF-8 without byte-order mark, with CR LF line ends
// (they are exchanged with Windows users). They are read as UTF-8 (a mark is
// skipped) or, when not valid UTF-8, as Windows-1252; LF, CR LF and CR end
// lines.

#include "SrcBA/UTreeElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The project node (descriptor with the TProjectData) and its folders and
// elements. Throws EProjectRead with the text to show; nothing is left
// behind then. On success CurrentProjectData is the new root element.
std::unique_ptr<TProjectNode> ReadProjectLines(const std::vector<std::string> &lines, const std::string &fileName);
// The same from the bytes of a file (decoding as above): the way files are read.
std::unique_ptr<TProjectNode> ReadProjectText(std::string_view bytes, const std::string &fileName);
std::unique_ptr<TProjectNode> ReadProjectFile(const std::string &path);

// The file's text: what SaveProjectFile writes.
std::string WriteProjectText(TProjectNode *projectNode);
// The same split into lines, and lines joined into a file's text.
std::vector<std::string> WriteProjectLines(TProjectNode *projectNode);
std::string ProjectFileText(const std::vector<std::string> &lines);
// Writes a temporary file beside the old one and renames it; the old file
// stays intact on failure, and `error` says why. A file that a replacement would
// change beyond its text (write-protected, other hard links, an owner this process
// cannot keep) is refused with the write-protection message. After a save the
// temporary files of earlier interrupted saves of the file are removed.
bool SaveProjectFile(TProjectNode *projectNode, const std::string &path, std::string *error = nullptr);

// The text of a new project: the project block with its defaults and an empty
// folder of every registered kind, captioned by the kind's language key.
std::vector<std::string> NewProjectLines();

// File bytes as lines (decoding as above).
std::vector<std::string> FileTextLines(std::string_view bytes);

// The project's own name, the NAME row of the project block, from the head of the
// file only; "" when the file cannot be read or does not begin with a project block.
std::string ProjectNameOfFile(const std::string &path);

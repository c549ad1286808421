#pragma once
// Reading and writing whole projects (".son").
//
//   BEGIN PROJECT
//     NAME = ..., EXPND, FLAGS, VERSION, the project rows
//     the folder blocks of the registered kinds, in their order
//   END PROJECT
//
// Files are written as UTF-8 without byte-order mark, with CR LF line ends
// (they are exchanged with Windows users). They are read as UTF-8 (marks at the
// start are skipped); a file that is UTF-8 but for a few stray bytes is read as
// UTF-8 with those bytes replaced and a note naming their lines; a file without
// UTF-8 characters is read as Windows-1252. UTF-16 and UTF-32 files are refused
// with a message that says what they are. LF, CR LF and CR end lines.

#include "SrcBA/UTreeElement.h"
#include "platform/base/Files.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The bounds of a project, one rule for what a planner may build and what the reader
// takes: the tree adds no element beyond kMaxProjectBlocks, a save whose file would lie
// beyond a bound is refused (so that every file the program writes opens again), and
// the reader refuses a file beyond one with a message that names it, before its lines
// or elements are built. The byte and line bounds give each block half as much again as
// the largest element kind writes (about 13 KB in 600 lines) and room for long texts.
inline constexpr size_t kMaxProjectBlocks = 25'000; // BEGIN lines: project, folders, elements
inline constexpr long long kMaxProjectFileBytes = 512ll << 20;
inline constexpr size_t kMaxProjectLines = kMaxProjectBlocks * 1'200;
inline constexpr size_t kMaxProjectLineBytes = 1 << 20;

// The blocks a project's file holds: the project, its folders and their elements.
size_t ProjectBlockCount(const TProjectNode &projectNode);
// What of a project file's text lies beyond the bounds ("" when nothing does), as the
// refusals say it.
std::string BeyondProjectBounds(std::string_view text);
// The bounds as the refusals state them.
std::string ProjectBoundsText();

// A long read reports how far it got (lines read, lines in all) between elements;
// false cancels it with an EProjectRead of kind Cancelled.
using TReadProgress = std::function<bool(size_t read, size_t total)>;

// The project node (descriptor with the TProjectData) and its folders and
// elements. Throws EProjectRead with the text to show; nothing is left
// behind then. On success CurrentProjectData is the new root element.
std::unique_ptr<TProjectNode> ReadProjectLines(const std::vector<std::string> &lines, const std::string &fileName);
// The same from the bytes of a file (decoding and bounds as above): the way files are read.
std::unique_ptr<TProjectNode> ReadProjectText(std::string_view bytes, const std::string &fileName,
                                              const TReadProgress &progress = {});
// The file at path; `stamp` (when given) gets the stamp of the bytes read, so that a
// save can tell whether the file changed on disk since.
std::unique_ptr<TProjectNode> ReadProjectFile(const std::string &path, TFileStamp *stamp = nullptr,
                                              const TReadProgress &progress = {});

// The file's text: what SaveProjectFile writes.
std::string WriteProjectText(TProjectNode *projectNode);
// The same split into lines, and lines joined into a file's text.
std::vector<std::string> WriteProjectLines(TProjectNode *projectNode);
std::string ProjectFileText(const std::vector<std::string> &lines);
// Writes a temporary file beside the old one and renames it; the old file
// stays intact on failure, and `error` says why. A file that a replacement would
// change beyond its text is refused with a message that says what it is
// (write-protected, further hard links, another owner this process cannot keep).
// After a save the leftovers of earlier interrupted saves of the file are removed.
// `written` (when given) gets the stamp of the file written.
bool SaveProjectFile(TProjectNode *projectNode, const std::string &path, std::string *error = nullptr,
                     TFileStamp *written = nullptr);

// The text of a new project: the project block with its defaults and an empty
// folder of every registered kind, captioned by the kind's language key.
std::vector<std::string> NewProjectLines();

// File bytes as lines (decoding as above).
std::vector<std::string> FileTextLines(std::string_view bytes);

// The project's own name, the NAME row of the project block, from the head of the
// file only; "" when the file cannot be read or does not begin with a project block.
std::string ProjectNameOfFile(const std::string &path);
// The same from the first bytes of a file; `cut` when the file goes on after them.
inline constexpr size_t kProjectHeadBytes = 4096;
std::string ProjectNameOfHead(std::string head, bool cut);

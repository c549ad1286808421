#pragma once
// The project-file reader's state and its line primitives. A project file
// (".son") is indented text of "BEGIN x" / "END x" blocks with one
// "KEY = value" line each; readers walk it positionally with one cursor.
// Every failure is thrown as EProjectRead carrying the message text the
// caller shows; its kind tells the element readers how to recover.

#include "platform/base/TextUtil.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TProjectNode;

enum class TReadErrorKind {
    MissingEntry, // the line carries another key: offer it to the next row
    BadDecimal,   // a decimal that does not convert: keep the default, line consumed
    Other,        // anything else: the block cannot be read
    Cancelled     // the user cancelled a long read
};

class EProjectRead : public std::runtime_error {
public:
    EProjectRead(TReadErrorKind kind, const std::string &text, int lineIndex = -1)
        : std::runtime_error(text), Kind(kind), LineIndex(lineIndex)
    {}
    TReadErrorKind Kind;
    // For MissingEntry: index of the line that was offered (the cursor goes
    // back there), -1 at the end of the lines.
    int LineIndex;
};

// Reader state. The cursor is the index of the next line; ReaderMessageLine
// is the one-based number of the line read last. The lines are views into the
// text being read (see StartReading), so splitting a file allocates no line.
extern std::vector<std::string_view> ProjectFileLines;
extern int ProjectFileLineIndex;
extern std::string ProjectFileName;
extern int ReaderMessageLine;
extern std::string ReaderNodeName;
extern std::vector<TProjectNode *> ReaderNodeStack;

// The notes of reading one element: TReaderNotes collects what TDataIO notes while
// it lives (an element reader's messages) and hands it to the element read.
class TTreeElement;
class TReaderNotes {
public:
    TReaderNotes();
    ~TReaderNotes();
    TReaderNotes(const TReaderNotes &) = delete;
    TReaderNotes &operator=(const TReaderNotes &) = delete;
    void MoveInto(TTreeElement &element);

    // The collector of the element being read, or none.
    static TReaderNotes *Current();
    std::vector<std::string> Lines;
    bool ValueUnreadable = false;
    // A row without its line and a line that is no row's: most likely a misspelled
    // key, whose value is then lost as surely as one that does not read.
    bool RowMissing = false;
    bool LineSkipped = false;

private:
    TReaderNotes *Outer;
};

inline int ProjectFileLineCount() { return static_cast<int>(ProjectFileLines.size()); }

// Puts lines under the cursor (index 0) and empties the node stack.
void StartReading(const std::vector<std::string> &lines, const std::string &fileName);
// The same with the lines of a whole text (line ends as SplitLines has them). The
// lines point into `text`, which is not copied: it must stay unchanged until the
// next StartReading, as it does within one ReadProjectText.
void StartReadingText(std::string_view text, const std::string &fileName);

// Saves the whole reader state and puts it back when the scope ends, so a
// nested read (an insertion, a generated block) leaves the outer one intact.
class TReaderStateGuard {
public:
    TReaderStateGuard();
    ~TReaderStateGuard();
    TReaderStateGuard(const TReaderStateGuard &) = delete;
    TReaderStateGuard &operator=(const TReaderStateGuard &) = delete;

private:
    std::unique_ptr<const std::string> Text;
    std::vector<std::string_view> Lines;
    int LineIndex;
    std::string FileName;
    int MessageLine;
    std::string NodeName;
    std::vector<TProjectNode *> NodeStack;
};

// Line shape helpers. A key line is "KEY = value": the key is the trimmed
// text before the first "=", the value the text after it with the one blank
// the writer puts there removed (further blanks belong to the value).
inline bool IsCommentOrEmpty(std::string_view line)
{
    size_t first = 0;
    while (first < line.size() && IsBlankOrLineEnd(line[first]))
        ++first;
    return first == line.size() || line.substr(first, 2) == "//";
}
bool SplitKeyLine(const std::string &line, std::string &key, std::string &value);
// The same without copies; the views point into line.
bool SplitKeyView(std::string_view line, std::string_view &key, std::string_view &value);

void SkipCommentLines();
// The key line at the cursor when it is the plain "<blanks>KEY<blanks>=..." that the
// writer makes: taken (cursor and ReaderMessageLine as SkipCommentLines followed by
// taking the line set them), with the value as SplitKeyView gives it. False, and
// nothing moved, for any other line: the caller then goes the general way.
bool TakePlainKeyLine(std::string_view key, std::string_view &value);
bool PeekKey(std::string_view key);
// True when the next line that is neither empty nor a comment is exactly
// "BEGIN " + block (trimmed); the cursor moves over skipped lines only.
bool PeekBegin(std::string_view block);
void ReadKeyValue(std::string_view key, std::string &value);
int ReadKeyInt(std::string_view key);
bool ReadKeyBool(std::string_view key);
std::string ReadNodeName();
// The same as a view into the line, valid while the reader's lines are.
std::string_view ReadNodeNameView();
void ExpectBegin(int nodeType, std::string_view block);
void ExpectEnd(int nodeType, std::string_view block);

// A reader message in the current language: the place (the file, the line read last)
// and the text of `key` with its places filled by `values`.
std::string ReaderMessage(std::string_view key, std::initializer_list<std::string_view> values = {});
// A piece of the file quoted in a message, cut to a few dozen characters.
std::string QuotedFileText(std::string_view text);
// The element being read (ReaderNodeName) cannot be read, and so neither can the
// project: thrown with the reader's last note as the reason.
[[noreturn]] void FailElementRead();

// Indentation of a block at a level: two blanks per level.
std::string Indent(int level);

#include "SrcBA/UProjectFile.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

std::vector<std::string> ProjectFileLines;
int ProjectFileLineIndex = 0;
std::string ProjectFileName;
int ReaderMessageLine = 0;
std::string ReaderNodeName;
std::vector<TProjectNode *> ReaderNodeStack;

void StartReading(std::vector<std::string> lines, const std::string &fileName)
{
    ProjectFileLines = std::move(lines);
    ProjectFileLineIndex = 0;
    ProjectFileName = fileName;
    ReaderMessageLine = 0;
    ReaderNodeStack.clear();
}

TReaderStateGuard::TReaderStateGuard()
    : Lines(std::move(ProjectFileLines)), LineIndex(ProjectFileLineIndex), FileName(ProjectFileName),
      MessageLine(ReaderMessageLine), NodeName(ReaderNodeName), NodeStack(std::move(ReaderNodeStack))
{
    ProjectFileLines.clear();
    ReaderNodeStack.clear();
}

TReaderStateGuard::~TReaderStateGuard()
{
    ProjectFileLines = std::move(Lines);
    ProjectFileLineIndex = LineIndex;
    ProjectFileName = std::move(FileName);
    ReaderMessageLine = MessageLine;
    ReaderNodeName = std::move(NodeName);
    ReaderNodeStack = std::move(NodeStack);
}

namespace {

bool AtEnd() { return ProjectFileLineIndex >= ProjectFileLineCount(); }

// Takes the line at the cursor and advances; the caller has checked AtEnd.
const std::string &TakeLine()
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    return ProjectFileLines[ProjectFileLineIndex++];
}

std::string KeyFrame(const std::string &what)
{
    return ReaderPlace("In File  ") + what + " will be expected !";
}

// The line at the cursor split as a key line; false at the end or without "=".
bool TakeKeyLine(const std::string &key, std::string &value)
{
    if (AtEnd()) {
        ReaderMessageLine = ProjectFileLineCount();
        return false;
    }
    std::string found;
    return SplitKeyLine(TakeLine(), found, value) && found == key;
}

} // namespace

bool IsCommentOrEmpty(const std::string &line)
{
    const size_t first = line.find_first_not_of(" \t\r\n");
    return first == std::string::npos || line.compare(first, 2, "//") == 0;
}

bool SplitKeyView(std::string_view line, std::string_view &key, std::string_view &value)
{
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = line.substr(eq + 1);
    if (!value.empty() && value[0] == ' ')
        value.remove_prefix(1);
    // Line ends of any kind are the file's, never the value's.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    return true;
}

bool SplitKeyLine(const std::string &line, std::string &key, std::string &value)
{
    std::string_view k, v;
    if (!SplitKeyView(line, k, v))
        return false;
    key.assign(k);
    value.assign(v);
    return true;
}

std::string ReaderPlace(const std::string &inFile)
{
    return inFile + "\r\n\n" + ProjectFileName + "\r\n\n" + "at line: " + IntToText(ReaderMessageLine) + "\r\n\n";
}

std::string Indent(int level) { return std::string(static_cast<size_t>(level > 0 ? level : 0) * 2, ' '); }

void SkipCommentLines()
{
    while (ProjectFileLineIndex < ProjectFileLineCount() - 1 && IsCommentOrEmpty(ProjectFileLines[ProjectFileLineIndex]))
        ++ProjectFileLineIndex;
    // The last line is skipped too when it is empty, so that a read at the end
    // reports the end instead of an empty key.
    if (ProjectFileLineIndex == ProjectFileLineCount() - 1 && IsCommentOrEmpty(ProjectFileLines[ProjectFileLineIndex]))
        ++ProjectFileLineIndex;
}

bool PeekKey(const std::string &key)
{
    if (AtEnd())
        return false;
    SkipCommentLines();
    if (AtEnd())
        return false;
    std::string found, value;
    return SplitKeyLine(ProjectFileLines[ProjectFileLineIndex], found, value) && found == key;
}

bool PeekBegin(const std::string &block)
{
    SkipCommentLines();
    return !AtEnd() && Trim(ProjectFileLines[ProjectFileLineIndex]) == "BEGIN " + block;
}

void ReadKeyValue(const std::string &key, std::string &value)
{
    if (!TakeKeyLine(key, value))
        throw EProjectRead(TReadErrorKind::Other, KeyFrame("the definition of " + key));
}

int ReadKeyInt(const std::string &key)
{
    SkipCommentLines();
    std::string value;
    ReadKeyValue(key, value);
    int result = 0;
    if (!TryTextToInt(Trim(value), result))
        throw EProjectRead(TReadErrorKind::Other, KeyFrame("an integer value of " + key));
    return result;
}

bool ReadKeyBool(const std::string &key)
{
    SkipCommentLines();
    std::string value;
    ReadKeyValue(key, value);
    const std::string_view v = Trim(value);
    if (v != "0" && v != "1")
        throw EProjectRead(TReadErrorKind::Other, KeyFrame(key + " '0' oder '1'"));
    return v == "1";
}

std::string ReadNodeName()
{
    SkipCommentLines();
    std::string value;
    if (!TakeKeyLine("NAME", value))
        throw EProjectRead(TReadErrorKind::Other, ReaderPlace("Name of node ('NAME') in file  ") + "NAME will be expected !");
    return value;
}

namespace {

void ExpectLine(const std::string &word, const std::string &block)
{
    SkipCommentLines();
    const std::string expected = word + " " + block;
    if (AtEnd()) {
        ReaderMessageLine = ProjectFileLineCount();
        throw EProjectRead(TReadErrorKind::Other, ReaderPlace("In file ") + expected + " expected !");
    }
    if (Trim(TakeLine()) != expected)
        throw EProjectRead(TReadErrorKind::Other, ReaderPlace("In file ") + expected + " expected !");
}

} // namespace

void ExpectBegin(int /*nodeType*/, const std::string &block) { ExpectLine("BEGIN", block); }

void ExpectEnd(int /*nodeType*/, const std::string &block) { ExpectLine("END", block); }

#include "SrcBA/UProjectFile.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UTreeElement.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <utility>
#include <vector>

std::vector<std::string_view> ProjectFileLines;
int ProjectFileLineIndex = 0;
std::string ProjectFileName;
int ReaderMessageLine = 0;
std::string ReaderNodeName;
std::vector<TProjectNode *> ReaderNodeStack;

namespace {
TReaderNotes *CurrentNotes = nullptr;
} // namespace

TReaderNotes::TReaderNotes() : Outer(CurrentNotes) { CurrentNotes = this; }

TReaderNotes::~TReaderNotes() { CurrentNotes = Outer; }

TReaderNotes *TReaderNotes::Current() { return CurrentNotes; }

void TReaderNotes::MoveInto(TTreeElement &element)
{
    element.ReadNotes = std::move(Lines);
    element.ReadFault = ValueUnreadable || (RowMissing && LineSkipped);
    Lines.clear();
    ValueUnreadable = RowMissing = LineSkipped = false;
}

namespace {

// The text ProjectFileLines point into when the reader keeps it (StartReading).
// Held by pointer: a moved std::string may move its characters (short strings
// live inside the object).
std::unique_ptr<const std::string> ReaderText;

void StartReadingLines(std::unique_ptr<const std::string> text, std::vector<std::string_view> lines,
                       const std::string &fileName)
{
    ReaderText = std::move(text);
    ProjectFileLines = std::move(lines);
    ProjectFileLineIndex = 0;
    ProjectFileName = fileName;
    ReaderMessageLine = 0;
    ReaderNodeStack.clear();
}

} // namespace

void StartReading(const std::vector<std::string> &lines, const std::string &fileName)
{
    auto text = std::make_unique<std::string>();
    size_t size = 0;
    for (const std::string &l : lines)
        size += l.size();
    text->reserve(size);
    for (const std::string &l : lines)
        *text += l;
    std::vector<std::string_view> views;
    views.reserve(lines.size());
    size_t at = 0;
    for (const std::string &l : lines) {
        views.emplace_back(text->data() + at, l.size());
        at += l.size();
    }
    StartReadingLines(std::move(text), std::move(views), fileName);
}

void StartReadingText(std::string_view text, const std::string &fileName)
{
    std::vector<std::string_view> views;
    // Every line but one ended by a lone CR ends in LF: room for the lines of the files we write.
    views.reserve(CountLineFeeds(text) + 1);
    ForEachLine(text, [&](std::string_view line) { views.push_back(line); });
    StartReadingLines(nullptr, std::move(views), fileName);
}

TReaderStateGuard::TReaderStateGuard()
    : Text(std::move(ReaderText)), Lines(std::move(ProjectFileLines)), LineIndex(ProjectFileLineIndex),
      FileName(ProjectFileName), MessageLine(ReaderMessageLine), NodeName(ReaderNodeName),
      NodeStack(std::move(ReaderNodeStack))
{
    ProjectFileLines.clear();
    ReaderNodeStack.clear();
}

TReaderStateGuard::~TReaderStateGuard()
{
    ReaderText = std::move(Text);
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
std::string_view TakeLine()
{
    ReaderMessageLine = ProjectFileLineIndex + 1;
    return ProjectFileLines[ProjectFileLineIndex++];
}

// The line at the cursor split as a key line; false at the end or without "=".
// The value points into the line.
bool TakeKeyLine(std::string_view key, std::string_view &value)
{
    if (AtEnd()) {
        ReaderMessageLine = ProjectFileLineCount();
        return false;
    }
    std::string_view found;
    return SplitKeyView(TakeLine(), found, value) && found == key;
}

// "<word> <block>", trimmed, without building the text.
bool IsBlockLine(std::string_view line, std::string_view word, std::string_view block)
{
    line = Trim(line);
    return line.size() == word.size() + 1 + block.size() && line.starts_with(word) && line[word.size()] == ' ' &&
           line.ends_with(block);
}

} // namespace

namespace {

// The value of a key line whose first "=" is at eq.
std::string_view ValueAfter(std::string_view line, size_t eq)
{
    std::string_view value = line.substr(eq + 1);
    if (!value.empty() && value[0] == ' ')
        value.remove_prefix(1);
    // Line ends of any kind are the file's, never the value's.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    return value;
}

} // namespace

bool SplitKeyView(std::string_view line, std::string_view &key, std::string_view &value)
{
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = ValueAfter(line, eq);
    return true;
}

bool TakePlainKeyLine(std::string_view key, std::string_view &value)
{
    if (AtEnd() || key.empty() || IsBlankOrLineEnd(key.front()) || IsBlankOrLineEnd(key.back()))
        return false;
    const std::string_view line = ProjectFileLines[ProjectFileLineIndex];
    size_t at = 0;
    while (at < line.size() && line[at] == ' ') // the writer's indent
        ++at;
    while (at < line.size() && IsBlankOrLineEnd(line[at]))
        ++at;
    // Not empty and not a comment, so the cursor stays on it; the key is its first text
    // and holds no "=", so the "=" after it is the line's first. The keys are short: a
    // plain loop is quicker than the library's calls.
    if (line.size() - at < key.size() || line.substr(at, 2) == "//")
        return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (line[at + i] != key[i] || key[i] == '=')
            return false;
    at += key.size();
    while (at < line.size() && IsBlankOrLineEnd(line[at]))
        ++at;
    if (at == line.size() || line[at] != '=')
        return false;
    value = ValueAfter(line, at);
    TakeLine();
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

namespace {

// A reader text with its line breaks, looked up once per language in use: a damaged
// file has a message for nearly every row. The reader asks for a few keys only; the
// text stays valid until the next call.
const std::string &MessageText(std::string_view key)
{
    struct TTexts {
        unsigned Loads = ~0u;
        int Language = -1;
        std::vector<std::pair<std::string, std::string>> ByKey;
    };
    static TTexts texts;
    if (texts.Loads != LanguageFileLoads() || texts.Language != LanguageIndex)
        texts = {LanguageFileLoads(), LanguageIndex, {}};
    for (const auto &[k, text] : texts.ByKey)
        if (k == key)
            return text;
    return texts.ByKey.emplace_back(std::string(key), GetLngTextLines(key)).second;
}

} // namespace

std::string ReaderMessage(std::string_view key, std::initializer_list<std::string_view> values)
{
    // Lines the program made itself (an insertion) have no file to name.
    const std::string line = IntToText(ReaderMessageLine);
    std::string message;
    if (ProjectFileName.empty())
        AppendFilledIn(message, MessageText("READ_PlaceLine"), {line});
    else
        AppendFilledIn(message, MessageText("READ_Place"), {ProjectFileName, line});
    message += "\r\n";
    AppendFilledIn(message, MessageText(key), values);
    return message;
}

std::string QuotedFileText(std::string_view text)
{
    constexpr int kShown = 40;
    const std::string valid = IsValidUtf8(text) ? std::string(text) : ReplaceInvalidUtf8(text);
    return Utf8Length(valid) > kShown ? Utf8Left(valid, kShown) + "…" : valid;
}

void FailElementRead()
{
    const TReaderNotes *notes = TReaderNotes::Current();
    std::string text = FillIn(GetLngTextLines("READ_ElementUnreadable"), {ReaderNodeName, ProjectFileName});
    if (notes && !notes->Lines.empty())
        text += "\r\n\r\n" + notes->Lines.back();
    throw EProjectRead(TReadErrorKind::Other, text);
}

std::string Indent(int level) { return std::string(static_cast<size_t>(level > 0 ? level : 0) * 2, ' '); }

void SkipCommentLines()
{
    const int count = ProjectFileLineCount();
    while (ProjectFileLineIndex < count - 1 && IsCommentOrEmpty(ProjectFileLines[ProjectFileLineIndex]))
        ++ProjectFileLineIndex;
    // The last line is skipped too when it is empty, so that a read at the end
    // reports the end instead of an empty key.
    if (ProjectFileLineIndex == count - 1 && IsCommentOrEmpty(ProjectFileLines[ProjectFileLineIndex]))
        ++ProjectFileLineIndex;
}

bool PeekKey(std::string_view key)
{
    if (AtEnd())
        return false;
    SkipCommentLines();
    if (AtEnd())
        return false;
    std::string_view found, value;
    return SplitKeyView(ProjectFileLines[ProjectFileLineIndex], found, value) && found == key;
}

bool PeekBegin(std::string_view block)
{
    SkipCommentLines();
    return !AtEnd() && IsBlockLine(ProjectFileLines[ProjectFileLineIndex], "BEGIN", block);
}

namespace {

std::string_view ReadKeyView(std::string_view key)
{
    std::string_view value;
    if (!TakeKeyLine(key, value))
        throw EProjectRead(TReadErrorKind::Other, ReaderMessage("READ_KeyExpected", {key}));
    return value;
}

} // namespace

void ReadKeyValue(std::string_view key, std::string &value) { value.assign(ReadKeyView(key)); }

int ReadKeyInt(std::string_view key)
{
    std::string_view value;
    if (!TakePlainKeyLine(key, value)) {
        SkipCommentLines();
        value = ReadKeyView(key);
    }
    int result = 0;
    if (!TryTextToInt(Trim(value), result))
        throw EProjectRead(TReadErrorKind::Other, ReaderMessage("READ_NotAnInteger", {key, QuotedFileText(value)}));
    return result;
}

bool ReadKeyBool(std::string_view key)
{
    std::string_view v;
    if (!TakePlainKeyLine(key, v)) {
        SkipCommentLines();
        v = ReadKeyView(key);
    }
    v = Trim(v);
    if (v != "0" && v != "1")
        throw EProjectRead(TReadErrorKind::Other, ReaderMessage("READ_NotASwitch", {key, QuotedFileText(v)}));
    return v == "1";
}

std::string_view ReadNodeNameView()
{
    std::string_view value;
    if (TakePlainKeyLine("NAME", value))
        return value;
    SkipCommentLines();
    if (!TakeKeyLine("NAME", value))
        throw EProjectRead(TReadErrorKind::Other, ReaderMessage("READ_NameExpected"));
    return value;
}

std::string ReadNodeName() { return std::string(ReadNodeNameView()); }

namespace {

void ExpectLine(std::string_view word, std::string_view block)
{
    SkipCommentLines();
    const bool atEnd = AtEnd();
    if (atEnd)
        ReaderMessageLine = ProjectFileLineCount();
    if (atEnd || !IsBlockLine(TakeLine(), word, block))
        throw EProjectRead(TReadErrorKind::Other,
                           ReaderMessage("READ_LineExpected", {std::string(word) + " " + std::string(block)}));
}

} // namespace

void ExpectBegin(int /*nodeType*/, std::string_view block) { ExpectLine("BEGIN", block); }

void ExpectEnd(int /*nodeType*/, std::string_view block) { ExpectLine("END", block); }

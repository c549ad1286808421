/*
 * Turns the text of a project file into a tree of nodes, and such a tree back into text. Reading
 * goes through a cursor shared by the whole reader: StartReading or StartReadingText loads the
 * lines, then ReadProject, ReadFolder and ReadElement consume them strictly in file order, a block
 * from its BEGIN to its END. Failures travel as EProjectRead, and the partly built tree is
 * destroyed with its unique_ptr on the way out. Writing lets the root element put its text into a
 * line list, and a save measures that text against the same bounds the reader applies before it
 * touches the old file.
 */
#include "SrcBA/UProjectIO.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ProjectPaths.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/SystemErrors.h"
#include "platform/base/Numbers.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cerrno>

namespace {

// The progress of the read under way, or none.
const TReadProgress *ReadProgress = nullptr;

// Runs before an element's BEGIN line is consumed, so a cancel takes effect between elements.
// Pointer and function are both tested, because the default progress argument is an empty
// std::function and calling that would throw std::bad_function_call.
void ReportProgress()
{
    if (ReadProgress && *ReadProgress && !(*ReadProgress)(size_t(ProjectFileLineIndex), size_t(ProjectFileLineCount())))
        throw EProjectRead(TReadErrorKind::Cancelled, GetLngText("MSGBOX_ProjectOpenCancelled"));
}

// ReadFolder dereferences the result unchecked, so the project node has to be on the stack before
// a folder is read.
TProjectNode *StackTop() { return ReaderNodeStack.empty() ? nullptr : ReaderNodeStack.back(); }

// Takes the element over, leaving the caller's pointer empty; whoever still needs the object must
// keep a raw pointer first.
std::unique_ptr<TNodeDescr> Descriptor(int nodeType, TElementPtr element, bool expanded)
{
    auto d = std::make_unique<TNodeDescr>();
    d->NodeType = nodeType;
    d->Element = std::move(element);
    d->Expanded = expanded;
    return d;
}

// Reads one element block and hangs it under folderNode. The node is created before its data,
// because the kind's own reader is handed the node; the descriptor follows once the element
// exists.
void ReadElement(const TFolderKind &kind, TProjectNode *folderNode)
{
    ReportProgress();
    const NODE_TYPE_T &t = kind.NodeType;
    ExpectBegin(t.ElementType, t.ElementBlock);
    const std::string_view name = ReadNodeNameView();
    const bool expanded = ReadKeyBool("EXPND");
    TProjectNode *node = folderNode->AddChild(name);
    ReaderNodeStack.push_back(node);
    ReaderNodeName.assign(name);
    // Stands ready before the element reader runs, and is moved into the element only once that
    // element is known to exist.
    TReaderNotes notes;
    TElementPtr element = t.ElementReader ? t.ElementReader(node) : nullptr;
    ReaderNodeStack.pop_back();
    // A kind without a reader and a reader that returns null both end here. The next statement
    // dereferences the element, so this relies on FailElementRead not returning.
    if (!element)
        FailElementRead();
    // Has to precede the move into the descriptor, which empties the pointer.
    notes.MoveInto(*element);
    auto d = Descriptor(t.ElementType, std::move(element), expanded);
    d->IsElementNode = true;
    d->PopupMenu = ProjectEvents.NodePopup;
    GetDefaultNodeType(t.ElementType, d->NodeTypeInfo);
    node->SetData(std::move(d));
    ExpectEnd(t.ElementType, t.ElementBlock);
    node->Expanded = expanded;
}

// Reads a folder block and its elements under the node on top of the stack. The folder itself is
// not pushed but passed to ReadElement, so while an element is read the stack ends with the
// project and then that element.
void ReadFolder(const TFolderKind &kind)
{
    const NODE_TYPE_T &t = kind.NodeType;
    ExpectBegin(t.FolderType, t.FolderBlock);
    const std::string name = ReadNodeName();
    const bool expanded = ReadKeyBool("EXPND");
    TProjectNode *node = StackTop()->AddChild(name);
    TElementPtr folder = t.FolderReader ? t.FolderReader(node) : nullptr;
    if (!folder)
        throw EProjectRead(TReadErrorKind::Other, ReaderMessage("READ_FolderUnreadable", {name}));
    auto d = Descriptor(t.FolderType, std::move(folder), expanded);
    d->NodeTypeInfo = t;
    d->Template = CreateFolderDataObject(t.FolderType, "DataObj for Folder Node");
    node->SetData(std::move(d));
    // No count is stored in the file: looking ahead for another BEGIN of the element block
    // decides. With two elements the loop runs twice, and the first line that is something else
    // must be the folder's END.
    while (t.HasChildren && t.FindChildrenByBegin && PeekBegin(t.ElementBlock))
        ReadElement(kind, node);
    ExpectEnd(t.FolderType, t.FolderBlock);
    node->Expanded = expanded;
}

// An empty folder read from a generated block, so it is built like any other.
void InsertMissingFolder(const TFolderKind &kind)
{
    // Node and file name are saved first, because StartReading below sets the shared reader state
    // up afresh for the generated lines.
    TProjectNode *project = StackTop();
    const std::string fileName = ProjectFileName;
    TLineList lines;
    WriteFolderFrame(GetLngText(kind.CaptionKey), false, nullptr, lines, 1, kind.NodeType.FolderBlock);
    // Must be constructed before StartReading: once this function returns, ReadProject goes on in
    // the file's own lines from where it stopped.
    TReaderStateGuard outer;
    StartReading(lines.Strings(), fileName);
    ReaderNodeStack.push_back(project);
    ReadFolder(kind);
    // The tree now holds a folder that the file on disk lacks.
    NotifyProjectModified(true);
}

// A missing row is reported but does not end the read; the 0 returned then raises no newer-version
// warning in ReadProject.
int ReadVersion()
{
    if (PeekKey("VERSION"))
        return ReadKeyInt("VERSION");
    ReaderMessageLine = ProjectFileLineIndex + 1;
    TDataIO::ShowReadMessage(ReaderMessage("READ_EntryMissing", {"VERSION"}));
    return 0;
}

// Only informs; the read goes on afterwards with the rows as they are.
void WarnNewerVersion(int version)
{
    NotifyMessage(GetLngTextLines("MSGBOX_NewerProjectVersion") + "\r\n\r\n" + ProjectFileName + "\r\n" +
                      VersionToText(version) + " > " + VersionToText(ProgramVersion),
                  GetLngText("SONITUS"), MB_ICONWARNING);
}

// A file that does not begin as a project does says what it is, where that is known.
void ExpectProjectBegin()
{
    // A failure on the very first block says more about the file than about a line, so the
    // original message is dropped for one that names the file.
    try {
        ExpectBegin(NT_PROJECT, "PROJECT");
    } catch (const EProjectRead &) {
        // An empty file has no first line and gets the general message. In the test below, the
        // mark EF BB BF taken as three characters and encoded again gives the six bytes C3 AF C2
        // BB C2 BF.
        const std::string_view first = ProjectFileLines.empty() ? std::string_view() : ProjectFileLines[0];
        // A UTF-8 mark that a program read as Windows-1252 and wrote again as text.
        if (first.starts_with("\xC3\xAF\xC2\xBB\xC2\xBF"))
            throw EProjectRead(TReadErrorKind::Other,
                               FillIn(GetLngTextLines("READ_ConvertedByteOrderMark"), {ProjectFileName}));
        throw EProjectRead(TReadErrorKind::Other, FillIn(GetLngTextLines("READ_NotAProject"), {ProjectFileName}));
    }
}

// The rows are taken in the fixed order NAME, EXPND, FLAGS, VERSION. The name goes into Items[0]
// by hand, which is why ReadItems starts at index 1.
std::unique_ptr<TProjectNode> ReadProject()
{
    ExpectProjectBegin();
    const std::string name = ReadNodeName();
    const bool expanded = ReadKeyBool("EXPND");
    auto project = std::make_unique<TProjectData>();
    project->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    project->Version = ReadVersion();
    if (project->Version > ProgramVersion)
        WarnNewerVersion(project->Version);
    *ItemString(project->Items[0]) = name;
    // The project's own rows are texts: none of their faults loses the project.
    TDataIO::ReadItems(project->Items, 1, TReadRecovery::DefaultOnFault);

    auto root = std::make_unique<TProjectNode>(name);
    // The unique_ptr is moved into the descriptor next, so the address is kept here. It reaches
    // CurrentProjectData only at the very end, so a read that throws earlier leaves that global as
    // it was.
    TProjectData *data = project.get();
    auto d = Descriptor(NT_PROJECT, std::move(project), expanded);
    GetDefaultNodeType(NT_PROJECT, d->NodeTypeInfo);
    root->SetData(std::move(d));
    ReaderNodeStack.push_back(root.get());
    // Folders are expected in the registered order and not searched for. An absent kind is
    // generated when it has InsertWhenMissing; otherwise ReadFolder is called all the same, so
    // that its ExpectBegin reports the missing block.
    for (const TFolderKind *kind : FolderKindsInOrder()) {
        if (PeekBegin(kind->NodeType.FolderBlock) || !kind->InsertWhenMissing)
            ReadFolder(*kind);
        else
            InsertMissingFolder(*kind);
    }
    ExpectEnd(NT_PROJECT, "PROJECT");
    // The stack holds plain pointers into the tree, which from here on belongs to the caller.
    ReaderNodeStack.clear();
    root->Expanded = expanded;
    CurrentProjectData = data;
    return root;
}

} // namespace

namespace {

// Reads the project under the cursor; the reader's lines are let go either way.
std::unique_ptr<TProjectNode> ReadStartedProject(const std::string &fileName)
{
    // Loading an empty list on both ways out matters for ReadProjectText, whose lines point into
    // text that dies with that call.
    try {
        auto root = ReadProject();
        StartReading({}, fileName);
        return root;
    } catch (...) {
        StartReading({}, fileName);
        throw;
    }
}

} // namespace

// Takes the lines as they are: decoding, the bounds and the progress function belong to
// ReadProjectText.
std::unique_ptr<TProjectNode> ReadProjectLines(const std::vector<std::string> &lines, const std::string &fileName)
{
    StartReading(lines, fileName);
    return ReadStartedProject(fileName);
}

namespace {

// The one-based lines (as ForEachLine counts them) of ascending byte offsets.
std::vector<size_t> LinesOfOffsets(std::string_view text, const std::vector<size_t> &offsets)
{
    std::vector<size_t> lines;
    size_t line = 1, at = 0;
    for (size_t offset : offsets) {
        // A CR counts only when no LF follows, so CR LF is one line end, counted at its LF.
        for (; at < offset; ++at)
            if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
                ++line;
        if (lines.empty() || lines.back() != line)
            lines.push_back(line);
    }
    return lines;
}

// The bytes of a file as UTF-8 text: byte-order marks skipped; a file that is UTF-8
// but for a few bytes with those bytes replaced (their lines in `replacedLines`); a
// file with no more UTF-8 characters than stray bytes converted from Windows-1252.
std::string_view DecodedText(std::string_view bytes, std::string &converted,
                             std::vector<size_t> *replacedLines = nullptr)
{
    // The view returned points either into the caller's bytes or into `converted`, so both must
    // outlive it.
    bytes = WithoutByteOrderMarks(bytes);
    if (IsValidUtf8(bytes))
        return bytes;
    const TUtf8Census census = CountUtf8(bytes);
    // With 2 multibyte characters and 3 invalid bytes the text is taken as Windows-1252; a tie of
    // 3 and 3 stays UTF-8 and has its bad bytes replaced.
    if (census.Multibyte == 0 || census.Multibyte < census.Invalid) {
        converted = LegacyToUtf8(bytes);
        return converted;
    }
    std::vector<size_t> bad;
    converted = ReplaceInvalidUtf8(bytes, &bad);
    // The offsets refer to the bytes before replacement, so the lines are counted there and not in
    // `converted`.
    if (replacedLines)
        *replacedLines = LinesOfOffsets(bytes, bad);
    return converted;
}

// UTF-16 and UTF-32 begin with their mark, or hold a NUL in half the bytes of their
// first characters ("B\0E\0G\0...").
bool IsWideText(std::string_view bytes)
{
    // The UTF-32 mark that starts with NULs needs its explicit length: as a plain literal it would
    // end at the first NUL, and every text starts with an empty string. The little-endian UTF-32
    // mark begins with FF FE and is caught by the first test.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return true;
    // Four bytes "B\0E\0" hold two NULs, and 2 * 2 >= 4 makes them wide; 31 NULs in 64 bytes are
    // too few. Below four bytes the share says nothing.
    const std::string_view head = bytes.substr(0, 64);
    return head.size() >= 4 && size_t(std::count(head.begin(), head.end(), '\0')) * 2 >= head.size();
}

// Rounds up, so that a file one byte above 512 MB is reported as 513 MB and not as the bound
// itself.
std::string Megabytes(long long bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

[[noreturn]] void RefuseTooLarge(const std::string &fileName, const std::string &what)
{
    throw EProjectRead(TReadErrorKind::Other, FillIn(GetLngTextLines("MSGBOX_ProjectFileTooLarge"), {fileName, what}) +
                                                  "\r\n\n" + ProjectBoundsText());
}

// Puts the reader's progress in place for one read.
class TProgressScope {
public:
    // Keeps the address, not a copy, so the function must outlive the scope. Remembering the outer
    // one lets reads nest.
    explicit TProgressScope(const TReadProgress &progress) : Outer(ReadProgress) { ReadProgress = &progress; }
    // Also runs when the read throws, so no pointer to a finished caller's function stays behind.
    ~TProgressScope() { ReadProgress = Outer; }
    TProgressScope(const TProgressScope &) = delete;
    TProgressScope &operator=(const TProgressScope &) = delete;

private:
    const TReadProgress *Outer;
};

} // namespace

// The values must stand in the order of the text's placeholders: megabytes, blocks, lines, and the
// line length in KB (1 << 20 bytes give 1024).
std::string ProjectBoundsText()
{
    return FillIn(GetLngText("MSGBOX_ProjectFileBounds"),
                  {Megabytes(kMaxProjectFileBytes), std::to_string(kMaxProjectBlocks), std::to_string(kMaxProjectLines),
                   std::to_string(kMaxProjectLineBytes >> 10)});
}

// Names the first bound exceeded; a text exactly at a bound passes. The reader calls it on the raw
// bytes and the save on the finished text.
std::string BeyondProjectBounds(std::string_view text)
{
    if (static_cast<long long>(text.size()) > kMaxProjectFileBytes)
        return Megabytes(static_cast<long long>(text.size()));
    std::string beyond;
    size_t lines = 0, blocks = 0, number = 0;
    // The callback cannot end the walk, so after the first finding it lets the remaining lines
    // pass and the message keeps naming that one.
    ForEachLine(text, [&](std::string_view line) {
        ++number;
        if (!beyond.empty())
            return;
        // The order of the tests matters, as the counters rise inside the conditions. Blocks are
        // counted at lines that begin with "BEGIN " after blanks or tabs, and the 25,001st trips
        // the bound.
        if (line.size() > kMaxProjectLineBytes)
            beyond = FillIn(GetLngText("MSGBOX_ProjectLineTooLong"),
                            {std::to_string(number), std::to_string(line.size() >> 10)});
        else if (++lines > kMaxProjectLines)
            beyond = FillIn(GetLngText("MSGBOX_ProjectTooManyLines"), {std::to_string(kMaxProjectLines)});
        else if (const size_t first = line.find_first_not_of(" \t");
                 first != std::string_view::npos && line.substr(first, 6) == "BEGIN " && ++blocks > kMaxProjectBlocks)
            beyond = FillIn(GetLngText("MSGBOX_ProjectTooManyBlocks"), {std::to_string(kMaxProjectBlocks)});
    });
    return beyond;
}

// Looks two levels deep, as a project has no deeper blocks: two folders with 3 and 0 elements give
// 1 + 4 + 1 = 6.
size_t ProjectBlockCount(const TProjectNode &projectNode)
{
    size_t blocks = 1;
    for (int i = 0; i < projectNode.Count(); ++i)
        blocks += 1 + static_cast<size_t>(projectNode.Item(i)->Count());
    return blocks;
}

std::unique_ptr<TProjectNode> ReadProjectText(std::string_view bytes, const std::string &fileName,
                                              const TReadProgress &progress)
{
    // Both refusals come before the decoding, so no converted copy of such a file is made.
    if (IsWideText(bytes))
        throw EProjectRead(TReadErrorKind::Other, FillIn(GetLngTextLines("MSGBOX_ProjectFileWideText"), {fileName}));
    if (const std::string beyond = BeyondProjectBounds(bytes); !beyond.empty())
        RefuseTooLarge(fileName, beyond);
    std::string converted;
    std::vector<size_t> replaced;
    // The reader's lines point into the text while this call lasts.
    StartReadingText(DecodedText(bytes, converted, &replaced), fileName);
    if (!replaced.empty())
        TDataIO::ShowReadMessage(
            FillIn(GetLngTextLines("MSGBOX_ProjectFileBadBytes"), {fileName, LineNumberList(replaced)}));
    const TProgressScope scope(progress);
    return ReadStartedProject(fileName);
}

std::vector<std::string> FileTextLines(std::string_view bytes)
{
    // The lines are copied out as strings, because the views may point into this local text.
    std::string converted;
    std::vector<std::string> lines;
    ForEachLine(DecodedText(bytes, converted), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// When cut, all after the last line break goes. Without a break, find_last_of gives npos, npos + 1
// wraps to 0 and the whole head is dropped, so the name comes out empty. A head cut inside the
// NAME row gives an empty name too.
std::string ProjectNameOfHead(std::string head, bool cut)
{
    // A cut line (perhaps within a character) would spoil the decoding.
    if (cut)
        head.erase(std::min(head.size(), head.find_last_of("\r\n") + 1));
    bool inProject = false;
    for (const std::string &line : FileTextLines(head)) {
        if (IsCommentOrEmpty(line))
            continue;
        if (!inProject) {
            if (Trim(line) != "BEGIN PROJECT")
                return std::string();
            inProject = true;
            continue;
        }
        std::string_view key, value;
        // The first row inside the block decides: a key other than NAME gives an empty name and
        // later rows are not tried.
        return SplitKeyView(line, key, value) && key == "NAME" ? std::string(value) : std::string();
    }
    return std::string();
}

std::string ProjectNameOfFile(const std::string &path)
{
    // The NAME row is the project block's first row: a few lines suffice.
    std::string head;
    if (ReadFileHead(path, kProjectHeadBytes, head) != ReadResult::Ok)
        return std::string();
    // A file of exactly this size counts as cut too; it can lose no more than a last line without
    // a line end.
    const bool cut = head.size() == kProjectHeadBytes;
    return ProjectNameOfHead(std::move(head), cut);
}

std::unique_ptr<TProjectNode> ReadProjectFile(const std::string &path, TFileStamp *stamp, const TReadProgress &progress)
{
    // Refused before its bytes take memory.
    if (const long long size = FileSizeOf(path); size > kMaxProjectFileBytes)
        RefuseTooLarge(path, Megabytes(size));
    // ReadProjectText measures these bytes again, so a file that grew after the size test is still
    // held to the bound.
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        throw EProjectRead(TReadErrorKind::Other, GetLngText("MSGBOX_ProjectFileNotReadable") + "\r\n\n" + path);
    auto project = ReadProjectText(bytes, path, progress);
    // Set only after the read succeeded; when it throws, the caller's stamp keeps its value.
    if (stamp)
        *stamp = FileStampOf(path, bytes);
    return project;
}

namespace {

// A project is written again at about the size it had last time: its text gets that
// room (and a little more) at once.
TLineList ProjectLineList(TProjectNode *projectNode)
{
    // Merely a hint for the reservation: after a text of 1,600,000 characters the next call
    // reserves 1,700,000. The first call reserves nothing.
    static std::size_t lastCharacters = 0, lastLines = 0;
    TLineList lines;
    lines.Reserve(lastCharacters + lastCharacters / 16, lastLines + lastLines / 16);
    // A null node, or one without an element, yields an empty list.
    if (TTreeElement *root = projectNode ? projectNode->Element() : nullptr)
        root->WriteToList(projectNode, lines, 0);
    lastCharacters = lines.Text().size();
    lastLines = lines.size();
    return lines;
}

} // namespace

std::string WriteProjectText(TProjectNode *projectNode) { return ProjectLineList(projectNode).TakeText(); }

std::vector<std::string> WriteProjectLines(TProjectNode *projectNode) { return ProjectLineList(projectNode).Strings(); }

// Goes through TLineList so that the line ends match those of WriteProjectText.
std::string ProjectFileText(const std::vector<std::string> &lines)
{
    TLineList list;
    for (const std::string &l : lines)
        list.push_back(l);
    return list.TakeText();
}

namespace {

std::string SaveFailureText(WriteFailure failure, const std::string &path, int why)
{
    // A known problem with the path explains more than the failure code, so it takes precedence.
    if (std::string problem = SavePathProblem(failure, path); !problem.empty())
        return problem;
    switch (failure) {
    case WriteFailure::HardLinked:
        // The path itself is one of the links: with a count of 3 the message speaks of 2 others.
        return FillIn(GetLngTextLines("MSGBOX_ProjectFileHardLinked"), {path, std::to_string(HardLinkCount(path) - 1)});
    case WriteFailure::Refused: return FillIn(GetLngTextLines("MSGBOX_ProjectFileOtherOwner"), {path});
    default: return GetLngText("MSGBOX_ProjectFileNotSaved") + "\r\n\n" + path + "\r\n\n" + SystemErrorText(why);
    }
}

} // namespace

// The whole text is built and measured before anything is written, so the refusals up to there
// leave the disk untouched.
bool SaveProjectFile(TProjectNode *projectNode, const std::string &path, std::string *error, TFileStamp *written)
{
    // The replacement goes by rename, which a writable folder allows over any file.
    if (FileIsReadOnly(path)) {
        if (error)
            *error = GetLngText("MSGBOX_ProjectFileReadOnly") + "\r\n\n" + path;
        return false;
    }
    WriteFailure failure = WriteFailure::None;
    const std::string text = WriteProjectText(projectNode);
    // A file the reader would refuse is not written: the old one stays as it was.
    if (const std::string beyond = BeyondProjectBounds(text); !beyond.empty()) {
        if (error)
            *error = FillIn(GetLngTextLines("MSGBOX_ProjectTooLargeToSave"), {path, beyond}) + "\r\n\n" +
                     ProjectBoundsText();
        return false;
    }
    if (WriteFileAtomic(path, text, nullptr, &failure)) {
        // Saves killed half-way, of this file, are cleaned up by one that succeeds.
        RemoveLeftoverTemporaryFiles(path);
        // Stamped from path and text just as ReadProjectFile stamps the bytes it read, so the two
        // stamps can be compared.
        if (written)
            *written = FileStampOf(path, text);
        return true;
    }
    // Taken at once, since building the message makes calls that may change errno.
    const int why = errno;
    if (error)
        *error = SaveFailureText(failure, path, why);
    return false;
}

std::vector<std::string> NewProjectLines()
{
    // A default-constructed project supplies the defaults; written without a node, its block holds
    // no folders yet.
    TProjectData project;
    TLineList block;
    project.WriteToList(nullptr, block, 0);
    std::vector<std::string> lines = block.Strings();
    // The folders go before "END PROJECT" and its closing line.
    TLineList folders;
    for (const TFolderKind *kind : FolderKindsInOrder())
        WriteFolderFrame(GetLngText(kind->CaptionKey), false, nullptr, folders, 1, kind->NodeType.FolderBlock);
    // Needs a block of at least two lines, or end() - 2 would lie before the start. The folders
    // keep their registered order.
    lines.insert(lines.end() - 2, folders.begin(), folders.end());
    return lines;
}

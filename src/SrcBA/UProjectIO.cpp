#include "SrcBA/UProjectIO.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "platform/base/Numbers.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

#include <algorithm>

namespace {

TProjectNode *StackTop() { return ReaderNodeStack.empty() ? nullptr : ReaderNodeStack.back(); }

std::unique_ptr<TNodeDescr> Descriptor(int nodeType, TElementPtr element, bool expanded)
{
    auto d = std::make_unique<TNodeDescr>();
    d->NodeType = nodeType;
    d->Element = std::move(element);
    d->Expanded = expanded;
    return d;
}

void ReadElement(const TFolderKind &kind, TProjectNode *folderNode)
{
    const NODE_TYPE_T &t = kind.NodeType;
    ExpectBegin(t.ElementType, t.ElementBlock);
    const std::string_view name = ReadNodeNameView();
    const bool expanded = ReadKeyBool("EXPND");
    TProjectNode *node = folderNode->AddChild(name);
    ReaderNodeStack.push_back(node);
    ReaderNodeName.assign(name);
    TElementPtr element = t.ElementReader ? t.ElementReader(node) : nullptr;
    ReaderNodeStack.pop_back();
    if (!element)
        throw EProjectRead(TReadErrorKind::Other, "Error in project file");
    auto d = Descriptor(t.ElementType, std::move(element), expanded);
    d->IsElementNode = true;
    d->PopupMenu = ProjectEvents.NodePopup;
    GetDefaultNodeType(t.ElementType, d->NodeTypeInfo);
    node->SetData(std::move(d));
    ExpectEnd(t.ElementType, t.ElementBlock);
    node->Expanded = expanded;
}

void ReadFolder(const TFolderKind &kind)
{
    const NODE_TYPE_T &t = kind.NodeType;
    ExpectBegin(t.FolderType, t.FolderBlock);
    const std::string name = ReadNodeName();
    const bool expanded = ReadKeyBool("EXPND");
    TProjectNode *node = StackTop()->AddChild(name);
    TElementPtr folder = t.FolderReader ? t.FolderReader(node) : nullptr;
    if (!folder)
        throw EProjectRead(TReadErrorKind::Other, "Error in project file");
    auto d = Descriptor(t.FolderType, std::move(folder), expanded);
    d->NodeTypeInfo = t;
    d->Template = CreateFolderDataObject(t.FolderType, "DataObj for Folder Node");
    node->SetData(std::move(d));
    while (t.HasChildren && t.FindChildrenByBegin && PeekBegin(t.ElementBlock))
        ReadElement(kind, node);
    ExpectEnd(t.FolderType, t.FolderBlock);
    node->Expanded = expanded;
}

// An empty folder read from a generated block, so it is built like any other.
void InsertMissingFolder(const TFolderKind &kind)
{
    TProjectNode *project = StackTop();
    const std::string fileName = ProjectFileName;
    TLineList lines;
    WriteFolderFrame(GetLngText(kind.CaptionKey), false, nullptr, lines, 1, kind.NodeType.FolderBlock);
    TReaderStateGuard outer;
    StartReading(lines.Strings(), fileName);
    ReaderNodeStack.push_back(project);
    ReadFolder(kind);
    NotifyProjectModified(true);
}

int ReadVersion()
{
    if (PeekKey("VERSION"))
        return ReadKeyInt("VERSION");
    ReaderMessageLine = ProjectFileLineIndex + 1;
    TDataIO::ShowReadMessage("File: " + ProjectFileName + "\r\n" + "Line " + IntToText(ReaderMessageLine) +
                             ":  Entry for element VERSION expected. " +
                             "Element created automatically with default value.");
    return 0;
}

void WarnNewerVersion(int version)
{
    NotifyMessage(GetLngTextLines("MSGBOX_NewerProjectVersion") + "\r\n\r\n" + ProjectFileName + "\r\n" +
                      VersionToText(version) + " > " + VersionToText(ProgramVersion),
                  GetLngText("SONITUS"), MB_ICONWARNING);
}

std::unique_ptr<TProjectNode> ReadProject()
{
    ExpectBegin(NT_PROJECT, "PROJECT");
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
    TProjectData *data = project.get();
    auto d = Descriptor(NT_PROJECT, std::move(project), expanded);
    GetDefaultNodeType(NT_PROJECT, d->NodeTypeInfo);
    root->SetData(std::move(d));
    ReaderNodeStack.push_back(root.get());
    for (const TFolderKind *kind : FolderKindsInOrder()) {
        if (PeekBegin(kind->NodeType.FolderBlock) || !kind->InsertWhenMissing)
            ReadFolder(*kind);
        else
            InsertMissingFolder(*kind);
    }
    ExpectEnd(NT_PROJECT, "PROJECT");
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

std::unique_ptr<TProjectNode> ReadProjectLines(const std::vector<std::string> &lines, const std::string &fileName)
{
    StartReading(lines, fileName);
    return ReadStartedProject(fileName);
}

namespace {

// The bytes of a file as UTF-8 text: a byte-order mark skipped, a file that is
// not UTF-8 converted from Windows-1252 into `converted`.
std::string_view DecodedText(std::string_view bytes, std::string &converted)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (IsValidUtf8(bytes))
        return bytes;
    converted = LegacyToUtf8(bytes);
    return converted;
}

} // namespace

std::unique_ptr<TProjectNode> ReadProjectText(std::string_view bytes, const std::string &fileName)
{
    std::string converted;
    // The reader's lines point into the text while this call lasts.
    StartReadingText(DecodedText(bytes, converted), fileName);
    return ReadStartedProject(fileName);
}

std::vector<std::string> FileTextLines(std::string_view bytes)
{
    std::string converted;
    std::vector<std::string> lines;
    ForEachLine(DecodedText(bytes, converted), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string ProjectNameOfFile(const std::string &path)
{
    // The NAME row is the project block's first row: a few lines suffice.
    constexpr size_t kHead = 4096;
    std::string head;
    if (ReadFileHead(path, kHead, head) != ReadResult::Ok)
        return std::string();
    // A cut line (perhaps within a character) would spoil the decoding.
    if (head.size() == kHead)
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
        return SplitKeyView(line, key, value) && key == "NAME" ? std::string(value) : std::string();
    }
    return std::string();
}

std::unique_ptr<TProjectNode> ReadProjectFile(const std::string &path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        throw EProjectRead(TReadErrorKind::Other, GetLngText("MSGBOX_ProjectFileNotReadable") + "\r\n\n" + path);
    return ReadProjectText(bytes, path);
}

namespace {

TLineList ProjectLineList(TProjectNode *projectNode)
{
    TLineList lines;
    if (TTreeElement *root = projectNode ? projectNode->Element() : nullptr)
        root->WriteToList(projectNode, lines, 0);
    return lines;
}

} // namespace

std::string WriteProjectText(TProjectNode *projectNode) { return ProjectLineList(projectNode).TakeText(); }

std::vector<std::string> WriteProjectLines(TProjectNode *projectNode) { return ProjectLineList(projectNode).Strings(); }

std::string ProjectFileText(const std::vector<std::string> &lines)
{
    TLineList list;
    for (const std::string &l : lines)
        list.push_back(l);
    return list.TakeText();
}

bool SaveProjectFile(TProjectNode *projectNode, const std::string &path, std::string *error)
{
    // The replacement goes by rename, which a writable folder allows over any file.
    if (FileIsReadOnly(path)) {
        if (error)
            *error = GetLngText("MSGBOX_ProjectFileReadOnly") + "\r\n\n" + path;
        return false;
    }
    std::string why;
    WriteFailure failure = WriteFailure::None;
    if (WriteFileAtomic(path, WriteProjectText(projectNode), &why, &failure)) {
        // Saves killed half-way are cleaned up by the next one that succeeds.
        RemoveLeftoverTemporaryFiles(path);
        return true;
    }
    if (error)
        *error = failure == WriteFailure::Refused
                     ? GetLngText("MSGBOX_ProjectFileReadOnly") + "\r\n\n" + path
                     : GetLngText("MSGBOX_ProjectFileNotSaved") + "\r\n\n" + path + "\r\n\n" + why;
    return false;
}

std::vector<std::string> NewProjectLines()
{
    TProjectData project;
    TLineList block;
    project.WriteToList(nullptr, block, 0);
    std::vector<std::string> lines = block.Strings();
    // The folders go before "END PROJECT" and its closing line.
    TLineList folders;
    for (const TFolderKind *kind : FolderKindsInOrder())
        WriteFolderFrame(GetLngText(kind->CaptionKey), false, nullptr, folders, 1, kind->NodeType.FolderBlock);
    lines.insert(lines.end() - 2, folders.begin(), folders.end());
    return lines;
}

/*
 * Turns the state of a path into a message in the current language, both before opening a project
 * and after a failed save. Opening classifies the path itself with KindOfPath; saving starts from
 * the WriteFailure the writer returned and looks at the path again only for details. An empty
 * string means there is nothing to say about the path.
 */
#include "SrcBA/ProjectPaths.h"

#include "SrcBA/LanguageTable.h"

namespace {

// "a folder", "a named pipe (FIFO)" ... for the paths that are no file.
std::string KindText(PathKind kind)
{
    switch (kind) {
    case PathKind::Folder: return GetLngText("PathKind_Folder");
    case PathKind::Fifo: return GetLngText("PathKind_Fifo");
    case PathKind::Socket: return GetLngText("PathKind_Socket");
    default: return GetLngText("PathKind_Device");
    }
}

std::string FolderOfPath(const std::string &path)
{
    // "/a/b" gives "/a", "/b" gives "/" because cutting at position 0 would leave nothing, and a
    // bare "b" gives ".", the current folder.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string OpenPathProblem(const std::string &path)
{
    switch (const PathKind kind = KindOfPath(path)) {
    case PathKind::File: return "";
    case PathKind::Missing: return GetLngText("MSGBOX_ProjectFileMissing") + "\n" + path;
    case PathKind::DanglingLink: return FillIn(GetLngTextLines("MSGBOX_OpenPathDanglingLink"), {path, LinkText(path)});
    case PathKind::Unreachable: return FillIn(GetLngTextLines("MSGBOX_OpenPathUnreachable"), {path});
    default: return FillIn(GetLngTextLines("MSGBOX_OpenPathNotAFile"), {path, KindText(kind)});
    }
}

std::string SavePathProblem(WriteFailure failure, const std::string &path)
{
    switch (failure) {
    case WriteFailure::NotAFile:
        // The failure says only that the target is no file, so its kind is looked up now for the
        // second place of the text.
        return FillIn(GetLngTextLines("MSGBOX_SavePathNotAFile"), {path, KindText(KindOfPath(path))});
    case WriteFailure::DanglingLink:
        return FillIn(GetLngTextLines("MSGBOX_SavePathDanglingLink"), {path, LinkText(path)});
    case WriteFailure::FolderNotWritable:
        return FillIn(GetLngTextLines("MSGBOX_SaveFolderNotWritable"), {FolderOfPath(path)});
    default: return "";
    }
}

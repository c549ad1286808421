#pragma once
// What is wrong with a path a project is opened from or saved to, in the planner's
// words: each kind of path that is no regular file, and a folder that takes no file.
#include "platform/base/Files.h"

#include <string>

// The message for a project path that cannot be opened, "" for a regular file.
std::string OpenPathProblem(const std::string &path);
// The message for a save that failed on its path (NotAFile, DanglingLink,
// FolderNotWritable), "" for any other failure.
std::string SavePathProblem(WriteFailure failure, const std::string &path);

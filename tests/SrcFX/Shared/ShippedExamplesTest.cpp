// Every shipped example project, read with the element kinds of its folders: no
// reader note, the project not marked modified, and written back as its own bytes.
#include "../../SrcBA/ProjectEventLog.h"
#include "AllFolderKinds.h"
#include "SrcBA/UProjectIO.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ShippedExamples, ReadWithoutANoteAndWriteBackTheirBytes)
{
    std::vector<std::string> paths;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(SONITUS_SOURCE_DIR) + "/data/Examples"))
        if (entry.path().extension() == ".son")
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    ASSERT_GE(paths.size(), 3u);
    for (const std::string &path : paths) {
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(path, bytes), ReadResult::Ok) << path;
        const std::vector<std::string> lines = FileTextLines(bytes);
        TAllFolderKinds kinds(lines);
        EventLog log;
        const std::unique_ptr<TProjectNode> root = ReadProjectLines(lines, path);
        ASSERT_NE(root, nullptr) << path;
        EXPECT_TRUE(log.Remarks.empty()) << path << ": " << log.Remarks.front();
        EXPECT_EQ(log.Modified, 0) << path;
        EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), bytes) << path;
    }
}

} // namespace

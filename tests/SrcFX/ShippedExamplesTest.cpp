// Every shipped example project, read with the element kinds of its folders: no
// reader note, the project not marked modified, and written back as its own bytes.
#include "../SrcBA/ProjectEventLog.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW_Folder.h"
#include "SrcFX/II_HTW_Folder.h"
#include "SrcFX/LW_Folder.h"
#include "SrcFX/RaumSituation_Data.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Kind {
    const char *Folder; // the folder's block line
    int Type;
    void (*Register)();
};
const Kind kKinds[] = {
    {"  BEGIN FOLDER_ROOMSIT", NT_FOLDER_ROOMSIT, RegisterFolderKindRaumSituation},
    {"  BEGIN FOLDER_HTW", NT_FOLDER_HTW, RegisterFolderKindHTW},
    {"  BEGIN FOLDER_AW", NT_FOLDER_AW, RegisterFolderKindAW},
    {"  BEGIN FOLDER_LW", NT_FOLDER_LW, RegisterFolderKindLW},
};

// The kinds of the folders the file holds, registered while it lives (a kind without
// its folder would be inserted, which is no reading of the file).
class TKindsOf {
public:
    explicit TKindsOf(const std::vector<std::string> &lines)
    {
        for (const Kind &k : kKinds)
            if (std::find(lines.begin(), lines.end(), k.Folder) != lines.end() && !FindFolderKind(k.Type)) {
                k.Register();
                Registered.push_back(k.Type);
            }
    }
    ~TKindsOf()
    {
        for (int type : Registered)
            UnregisterFolderKind(type);
    }
    TKindsOf(const TKindsOf &) = delete;
    TKindsOf &operator=(const TKindsOf &) = delete;

private:
    std::vector<int> Registered;
};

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
        TKindsOf kinds(lines);
        EventLog log;
        const std::unique_ptr<TProjectNode> root = ReadProjectLines(lines, path);
        ASSERT_NE(root, nullptr) << path;
        EXPECT_TRUE(log.Remarks.empty()) << path << ": " << log.Remarks.front();
        EXPECT_EQ(log.Modified, 0) << path;
        EXPECT_EQ(ProjectFileText(WriteProjectLines(root.get())), bytes) << path;
    }
}

} // namespace

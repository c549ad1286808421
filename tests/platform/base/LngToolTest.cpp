// The build's language assembler and the program's reader follow one rule for the
// byte-order marks at the start of a text.
#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "TestFolders.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// The tool's exit code, -1 when it could not run or did not exit.
int RunLngTool(std::vector<std::string> args)
{
    args.insert(args.begin(), SONITUS_LNGTOOL);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(LngTool, AssembledTablesCheckWhateverMarksTheFragmentsStartWith)
{
    const std::string bom = "\xEF\xBB\xBF";
    for (int headerMarks = 0; headerMarks <= 2; ++headerMarks)
        for (int rowMarks = 0; rowMarks <= 2; ++rowMarks) {
            const std::string dir = MakeTestFolder("lngtool");
            std::string header, rows;
            for (int i = 0; i < headerMarks; ++i)
                header += bom;
            for (int i = 0; i < rowMarks; ++i)
                rows += bom;
            header += "Key,Comment,Default,DE\r\n";
            rows += "OK,,Gut,Gut\r\nNO,,Nein,Nein\r\n";
            ASSERT_TRUE(WriteFileAtomic(dir + "/_header.csv", header));
            ASSERT_TRUE(WriteFileAtomic(dir + "/Module.csv", rows));
            const std::string table = dir + "/Language.lng";
            const std::string what = std::to_string(headerMarks) + " and " + std::to_string(rowMarks) + " marks";
            ASSERT_EQ(RunLngTool({"assemble", table, dir + "/_header.csv", dir + "/Module.csv"}), 0) << what;
            std::string text;
            ASSERT_EQ(ReadWholeFile(table, text), ReadResult::Ok);
            EXPECT_EQ(text.find(bom), std::string::npos) << what;
            const LngLines lines = SplitLngFile(text);
            EXPECT_EQ(CheckLngChecksum(lines), LngChecksum::Valid) << what;
            ASSERT_EQ(lines.lines.size(), 3u) << what;
            EXPECT_EQ(lines.Line(0), "Key,Comment,Default,DE") << what;
            EXPECT_EQ(lines.Line(1), "OK,,Gut,Gut") << what;
            EXPECT_EQ(RunLngTool({"check", table}), 0) << what;
            // A table an editor gave marks of its own still checks, by the program's rule and the tool's.
            ASSERT_TRUE(WriteFileAtomic(table, bom + bom + text));
            ASSERT_EQ(ReadWholeFile(table, text), ReadResult::Ok);
            EXPECT_EQ(CheckLngChecksum(SplitLngFile(text)), LngChecksum::Valid) << what;
            EXPECT_EQ(RunLngTool({"check", table}), 0) << what;
            RemoveTestFolder(dir);
        }
}

} // namespace

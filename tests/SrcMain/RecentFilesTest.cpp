/*
 * Checks the list of recently used files together with its copy in the settings, keys RECENT1 to
 * RECENT10. Adding and removing change the list in memory and write it out at once; Load()
 * rebuilds it from the keys. Paths count as equal when they lead to the same file, not when their
 * text matches.
 */
#include "SrcMain/RecentFiles.h"
#include "MainTestSupport.h"

#include "platform/base/Files.h"

#include <algorithm>
#include <filesystem>

namespace {

using RecentFiles = MainTestBase;

std::string Recent(int i) { return IniReadString("PROGRAM", "RECENT" + std::to_string(i), "<none>"); }

TEST_F(RecentFiles, MostRecentFirstEachFileOnceAtMostTen)
{
    TRecentFiles list;
    list.Load();
    EXPECT_TRUE(list.Items().empty());
    // Twelve additions to a list of ten: p1 and p2 drop off the end, leaving p12 down to p3.
    for (int i = 1; i <= 12; ++i)
        list.Add(Dir + "/p" + std::to_string(i) + ".son");
    ASSERT_EQ(list.Items().size(), 10u);
    EXPECT_EQ(list.Items().front(), Dir + "/p12.son");
    EXPECT_EQ(list.Items().back(), Dir + "/p3.son");
    // The same file under another spelling moves to the front, once.
    std::filesystem::create_directory(Dir + "/sub");
    // The entry takes over the newly given spelling, and p3 stays last because nothing was pushed
    // out.
    list.Add(Dir + "/sub/../p5.son");
    ASSERT_EQ(list.Items().size(), 10u);
    EXPECT_EQ(list.Items().front(), Dir + "/sub/../p5.son");
    EXPECT_EQ(
        std::count_if(list.Items().begin(), list.Items().end(), [&](auto &p) { return SameFile(p, Dir + "/p5.son"); }),
        1);
    // Written on every change, RECENT1 first.
    EXPECT_EQ(Recent(1), Dir + "/sub/../p5.son");
    EXPECT_EQ(Recent(2), Dir + "/p12.son");
    EXPECT_EQ(Recent(10), Dir + "/p3.son");
    TRecentFiles reread;
    reread.Load();
    EXPECT_EQ(reread.Items(), list.Items());
    // Removing empties the last key.
    list.Remove(Dir + "/p12.son");
    // Nine entries remain, so p11 moves up to RECENT2 and RECENT10 is overwritten with an empty
    // text.
    EXPECT_EQ(list.Items().size(), 9u);
    EXPECT_EQ(Recent(2), Dir + "/p11.son");
    EXPECT_EQ(Recent(10), "");
}

TEST_F(RecentFiles, EveryChangeIsOneWriteOfTheSettingsFile)
{
    int writes = 0;
    SetFileWriteHook([&](FileWriteStep step, size_t &) {
        // Counts rename steps, one for each file that is replaced, however many keys the change
        // touches.
        writes += step == FileWriteStep::Rename;
        return 0;
    });
    TRecentFiles list;
    list.Add(Dir + "/a.son");
    const int afterAdd = writes;
    list.Remove(Dir + "/a.son");
    const int afterRemove = writes - afterAdd;
    // The hook refers to a local variable, so it is taken out before the test ends.
    SetFileWriteHook({});
    EXPECT_EQ(afterAdd, 1);
    EXPECT_EQ(afterRemove, 1);
    EXPECT_EQ(Recent(1), "");
}

// The link replaces the entry of its target, as both resolve to one file; the later name is the
// one kept.
TEST_F(RecentFiles, ALinkNamesTheSameFile)
{
    const std::string file = Dir + "/real.son", link = Dir + "/link.son";
    ASSERT_TRUE(WriteFileAtomic(file, "x"));
    std::filesystem::create_symlink(file, link);
    TRecentFiles list;
    list.Add(file);
    list.Add(link);
    EXPECT_EQ(list.Items(), std::vector<std::string>{link});
}

// RECENT2 is missing and RECENT4 repeats RECENT1. Loading goes on past the gap and keeps the first
// of the two equal entries.
TEST_F(RecentFiles, GapsAndDuplicatesInTheSettingsAreSkipped)
{
    IniWriteString("PROGRAM", "RECENT1", "/a.son");
    IniWriteString("PROGRAM", "RECENT3", "/b.son");
    IniWriteString("PROGRAM", "RECENT4", "/a.son");
    TRecentFiles list;
    list.Load();
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"/a.son", "/b.son"}));
}

} // namespace

/*
 * Checks the decisions a start depends on: the next step, the project named on the command line,
 * and the text shown for a hint. NextStartStep judges the language first, then the norm, then the
 * project, so a bad language wins over whatever follows it. The cases sit in tables, and a
 * mismatch prints the inputs that caused it.
 */
#include "SrcMain/HintRule.h"
#include "SrcMain/StartupSteps.h"
#include "MainTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupSteps, PanelsFirstThenTheProjectOrTheStartDialog)
{
    // Languages 1 to 3 and norms 1 and 2 count as set: {2, 1} without a project reaches the start
    // dialog, while {3, 3} stops at the norm although a project is given.
    struct {
        int language, norm;
        const char *project;
        TStartStep step;
    } cases[] = {
        {0, 0, "", TStartStep::LanguagePanel},                                             // first start
        {0, 1, "a.son", TStartStep::LanguagePanel}, {4, 1, "", TStartStep::LanguagePanel}, // no such language column
        {-1, 2, "", TStartStep::LanguagePanel},     {1, 0, "", TStartStep::StandardPanel},
        {3, 3, "a.son", TStartStep::StandardPanel}, {2, 1, "", TStartStep::StartDialog},
        {3, 2, "a.son", TStartStep::OpenProject},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NextStartStep(c.language, c.norm, c.project), c.step) << c.language << " " << c.norm;
}

TEST(StartupSteps, CommandLineProject)
{
    // Writable arrays, because argv holds plain char pointers; the %20 of the URI must come back
    // as a space.
    char prog[] = "sonitus", plain[] = "/tmp/a b.son", uri[] = "file:///tmp/a%20b.son";
    char *none[] = {prog};
    char *withPlain[] = {prog, plain};
    char *withUri[] = {prog, uri};
    EXPECT_EQ(CommandLineProject(1, none), "");
    EXPECT_EQ(CommandLineProject(2, withPlain), "/tmp/a b.son");
    EXPECT_EQ(CommandLineProject(2, withUri), "/tmp/a b.son");
}

using HintRule = MainTestBase;

TEST_F(HintRule, MarkerPathsAndKeys)
{
    struct {
        std::string hint, shown;
    } cases[] = {
        {"@@@Menu_File", "Menu_File"}, // the marker shows the rest literally
        {"@@@", ""},
        {Dir, Dir},                               // an existing folder
        {LanguageFilePath(), LanguageFilePath()}, // an existing file
        {"Menu_File", "&Datei"},                  // a key
        {"No_Such_Key_Here", "#No_Such_Key_Here"},
        {Dir + "/missing.txt", "#" + Dir + "/missing.txt"}, // a path that does not exist is a key
    };
    for (const auto &c : cases)
        EXPECT_EQ(TranslateHintText(c.hint), c.shown) << c.hint;
}

} // namespace

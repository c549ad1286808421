/*
 * Drives an INI text store through its text form: keys are written or a text is parsed, values are
 * read back by section and key, and the whole text is compared byte for byte. Where two stores are
 * used, the text of the first is the only thing that passes to the second, so whatever the text
 * loses shows up as a wrong value.
 */
#include "platform/base/IniFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(IniFile, RoundTripOfAwkwardValues)
{
    const char *values[] = {
        "C:\\Users\\x\\db.dbl", "a=b=c",          "\"quoted\"", " lead and trail ", "\"", "", "ä ö ü ß é",
        "semi;colon",           "[not a section]"};
    IniFile ini;
    int n = 0;
    for (const char *v : values)
        ini.Write("PROGRAM", "K" + std::to_string(n++), v);
    IniFile back;
    back.Parse(ini.Text());
    n = 0;
    for (const char *v : values)
        EXPECT_EQ(back.Read("PROGRAM", "K" + std::to_string(n++), "?"), v);
}

TEST(IniFile, NamesAreCaseInsensitiveAndOtherLinesStay)
{
    IniFile ini;
    ini.Parse("; settings\r\n[Program]\r\nCalcNorm = 2\r\nIDIR=\"/home/x\"\r\n\r\n[DB]\nDBL=<no_user_db>\n");
    EXPECT_EQ(ini.Read("PROGRAM", "CALCNORM", ""), "2");
    EXPECT_EQ(ini.Read("program", "idir", ""), "/home/x");
    EXPECT_EQ(ini.Read("DB", "DBM", "dflt"), "dflt");
    EXPECT_EQ(ini.Read("NONE", "X", "dflt"), "dflt");
    ini.Write("program", "calcnorm", "1");
    ini.Write("PROGRAM", "LANGUAGE", "3");
    ini.Write("PRJWIN", "WIDTH", "260");
    // The replaced key takes the spelling of the last write and loses the blanks round its equals
    // sign, while the untouched IDIR keeps its quotes. LANGUAGE goes in before the blank line that
    // closes its section, and bare LF ends come out as CR LF.
    EXPECT_EQ(
        ini.Text(),
        "; settings\r\n[Program]\r\ncalcnorm=1\r\nIDIR=\"/home/x\"\r\nLANGUAGE=3\r\n\r\n[DB]\r\nDBL=<no_user_db>\r\n"
        "\r\n[PRJWIN]\r\nWIDTH=260\r\n");
}

TEST(IniFile, ByteOrderMarksAtTheStartAreDroppedAndNeverWritten)
{
    const std::string bom = "\xEF\xBB\xBF";
    for (int marks = 0; marks <= 2; ++marks) {
        std::string text;
        for (int i = 0; i < marks; ++i)
            text += bom;
        text += "[PROGRAM]\r\nLANGUAGE=2\r\n";
        IniFile ini;
        ini.Parse(text);
        EXPECT_EQ(ini.Read("PROGRAM", "LANGUAGE", ""), "2") << marks << " marks";
        ini.Write("PROGRAM", "CALCNORM", "1");
        EXPECT_EQ(ini.Text(), "[PROGRAM]\r\nLANGUAGE=2\r\nCALCNORM=1\r\n") << marks << " marks";
        IniFile back;
        back.Parse(ini.Text());
        EXPECT_EQ(back.Read("PROGRAM", "CALCNORM", ""), "1") << marks << " marks";
    }
}

TEST(IniFile, CommentsAreNoKeys)
{
    IniFile ini;
    ini.Parse("[A]\n;X=1\nX=2\n[B]\nX=3\n");
    EXPECT_EQ(ini.Read("A", "X", ""), "2");
    EXPECT_EQ(ini.Read("B", "X", ""), "3");
}

} // namespace

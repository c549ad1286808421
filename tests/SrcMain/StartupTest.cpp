/*
 * Exercises the start checks against a program folder made for the test: the language file is
 * loaded or refused, and the program's picture becomes the window icon. The fixture points the
 * global program folder at that test folder, and Start() runs the check while collecting the
 * messages it reports. A refused file must give exit code 1 and exactly one message, a good one 0
 * and none. The program folder, language index and application icon are process-wide, so they are
 * put back afterwards.
 */
#include "SrcMain/Startup.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "platform/TForm.h"
#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeTestSettingsFolder("start");
        saved_ = ProgramFolder();
        SetProgramFolder(dir_);
    }
    // The folder is removed last, once the program folder no longer points at it.
    void TearDown() override
    {
        SetProgramFolder(saved_);
        LanguageIndex = 1;
        RemoveTestFolder(dir_);
    }
    int Start()
    {
        errors_.clear();
        return CheckLanguageAtStart([this](const std::string &text) { errors_.push_back(text); });
    }
    std::string dir_, saved_;
    std::vector<std::string> errors_;
};

TEST_F(StartupTest, MissingOrBadFileEndsWithExitCode1InTheLanguageOfTheSettings)
{
    const std::string good = BuildLngFile({"Key,Comment,Default,DE,CH,FR", "SONITUS,,Sonitus,Sonitus,Sonitus,Sonitus"});
    // The search is case-sensitive, so it passes over the key SONITUS and hits the Default text;
    // swapping one letter keeps the row's shape and length while the checksum still belongs to the
    // old text.
    std::string bad = good;
    bad[bad.find("Sonitus")] = 'Z';
    struct {
        const char *name;
        std::string text;
        bool write;
        const char *german, *french;
    } cases[] = {
        {"missing", "", false, "Die Sprachdatei fehlt", "Le fichier de langues est introuvable"},
        {"wrong checksum", bad, true, "falsche Prüfsumme", "somme de contrôle erronée"},
        {"no checksum row", good.substr(0, good.find("---")), true, "keine Prüfsummenzeile",
         "pas de ligne de somme de contrôle"},
        {"empty", "", true, "Die Sprachdatei ist leer", "Le fichier de langues est vide"},
        {"blank lines only", "\xEF\xBB\xBF \r\n\r\n", true, "Die Sprachdatei ist leer",
         "Le fichier de langues est vide"},
    };
    // The message language follows the stored setting, not the table, which is unusable in these
    // cases: 1 and 2 expect German, 3 expects French.
    const struct {
        int language;
        bool french;
    } languages[] = {{1, false}, {2, false}, {3, true}};
    for (const auto &l : languages)
        for (const auto &c : cases) {
            IniWriteInt("PROGRAM", "LANGUAGE", l.language);
            // Without this, the file of the last case would still be there when the missing case
            // runs again for the next language.
            std::remove((dir_ + "/Language.lng").c_str());
            if (c.write) {
                ASSERT_TRUE(WriteFileAtomic(dir_ + "/Language.lng", c.text));
            }
            EXPECT_EQ(Start(), 1) << c.name;
            ASSERT_EQ(errors_.size(), 1u) << c.name;
            EXPECT_NE(errors_[0].find(l.french ? c.french : c.german), std::string::npos) << errors_[0];
            EXPECT_EQ(errors_[0].find(l.french ? c.german : c.french), std::string::npos) << errors_[0];
            EXPECT_EQ(errors_[0].find("language file"), std::string::npos) << "no English: " << errors_[0];
            EXPECT_NE(errors_[0].find(dir_ + "/Language.lng"), std::string::npos) << "the box names the path";
        }
}

TEST_F(StartupTest, ValidFileAndLanguageFromTheSettings)
{
    // The name differs from Language.lng in letter case alone and must still be found. Index 3
    // then picks Oui, the third column after Default.
    ASSERT_TRUE(
        WriteFileAtomic(dir_ + "/language.LNG", BuildLngFile({"Key,Comment,Default,DE,CH,FR", "Yes,,Ja,Ja,Jo,Oui"})));
    IniWriteInt("PROGRAM", "LANGUAGE", 3);
    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(LanguageIndex, 3);
    EXPECT_EQ(GetLngText("Yes"), "Oui");
}

// Every window shows the program's own picture as its icon, not the toolkit's; without the
// picture in the program folder the icon is left as it was.
TEST_F(StartupTest, WindowsShowTheProgramsIcon)
{
    const QIcon before = QApplication::windowIcon();
    EXPECT_FALSE(SetProgramIcon());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), before.cacheKey());

    SetProgramFolder(SONITUS_BIN_DIR);
    const QImage picture(QString::fromStdString(ProgramFile("Images/Sonitus.png")));
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(SetProgramIcon());
    const QIcon icon = QApplication::windowIcon();
    // QImage equality includes the pixel format, so both sides are brought to the same one.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    EXPECT_EQ(icon.pixmap(picture.size()).toImage().convertToFormat(premultiplied),
              picture.convertToFormat(premultiplied));
    TForm form(nullptr);
    QMessageBox box;
    for (QWidget *window : std::initializer_list<QWidget *>{&form, &box})
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << window->metaObject()->className();
    QApplication::setWindowIcon(before);
}

} // namespace

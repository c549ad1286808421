// Saving or deleting in a catalogue dialog that did not change the user file says so
// and keeps the dialog open, instead of closing as if the entry were saved or gone.
#include "platform/base/Files.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"

#include "CatalogueDialogTest.h"
#include "CatalogueHostForm.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/SystemErrors.h"
#include "SrcBA/Settings.h"
#include "catalogues/DB_Leicht.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace catalogues;

namespace {

struct WallHost : TCatalogueHostForm {
    WallHost() : TCatalogueHostForm(CatalogueHostKind::Raum, 1)
    {
        const TLightTarget *t = LightTarget(1);
        Grid(t->Grid, 3, 2);
        Edit(t->Name);
        Edit(t->PictureEdit);
        Edit(t->DescriptionEdit);
        Memo(t->Memo);
        Create<TImage>(t->Image, this, 0, 0, 94, 80);
        SetGridCell(t->Grid, 0, 1, "47.0");
    }
};

void SetGridCell(WallHost &host, const std::string &rw) { host.SetGridCell(LightTarget(1)->Grid, 0, 1, rw); }

std::string Bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CatalogueDialogWriteFailure : public CatalogueDialogTest<DB_Leicht, p_DBLeicht> {
protected:
    void SetUp() override
    {
        CatalogueDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        path = dir + "/" + std::string(250, 'u') + ".DBL";
        std::ofstream(path, std::ios::binary)
            << "@@" + std::string(76, '-') +
                   "\r\n@@ DB: Lightweight Constructions\r\n@@---\r\n \r\n"
                   "   \"Walls\",  \"A\",  \"p.jpg\",  \"40\",  \"\",  \"\",  \"0\",  \"\",  \"\"\r\n \r\n";
        bytes = Bytes(path);
    }
    std::string path, bytes;
};

TEST_F(CatalogueDialogWriteFailure, SaveAndDeleteSayTheFileWasNotWrittenAndStayOpen)
{
    // The file reads, but no temporary file can be made beside it (a full disk): every
    // write fails, also for a user who may write anywhere.
    struct TFullDisk {
        TFullDisk()
        {
            SetFileWriteHook([](FileWriteStep step, size_t &) { return step == FileWriteStep::Create ? ENOSPC : 0; });
        }
        ~TFullDisk() { SetFileWriteHook({}); }
    } fullDisk;
    WallHost host;
    Tform_DBLight dlg(&host, 1);
    TMessageBoxScript boxes;
    TDialogScript files;
    files.ChooseFile(path);
    dlg.btn_UserDB_Edit->Click();
    ASSERT_TRUE(dlg.InEditMode());
    boxes.Clear();
    // The cause in the planner's words, the system's behind it.
    const std::string expected = GetLngText("DB_not_written") + "\n\n" + path + "\n\n" + SystemErrorText(ENOSPC);
    EXPECT_EQ(SystemErrorText(ENOSPC).rfind(GetLngText("SysErr_DiskFull"), 0), 0u);

    dlg.ed_CategoryName->Text = "Walls";
    dlg.ed_ConstructionName->Text = "New";
    dlg.btn_UserDB_Save->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, expected);
    ASSERT_NE(p_DBLeicht, nullptr) << "the dialog stays open";
    EXPECT_TRUE(dlg.InEditMode());

    dlg.cb_Category->ItemIndex = 0;
    dlg.cb_Construction->ItemIndex = 0;
    dlg.btn_UserDB_Delete->Click();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().Text, expected);
    ASSERT_NE(p_DBLeicht, nullptr) << "the dialog stays open";
    EXPECT_EQ(p_DBLeicht->Categories.at(0).size(), 1u);

    EXPECT_EQ(Bytes(path), bytes);
}

// An entry the reader would not take back is refused with the reader's reason, and
// the dialog stays open with nothing written.
TEST_F(CatalogueDialogWriteFailure, SaveOfAnEntryTheFileWouldRefuseKeepsTheDialogOpen)
{
    const std::string writable = dir + "/user.DBL";
    std::filesystem::copy_file(path, writable);
    WallHost host;
    SetGridCell(host, "1000.0");
    Tform_DBLight dlg(&host, 1);
    TMessageBoxScript boxes;
    TDialogScript files;
    files.ChooseFile(writable);
    dlg.btn_UserDB_Edit->Click();
    ASSERT_TRUE(dlg.InEditMode());
    boxes.Clear();
    dlg.ed_CategoryName->Text = "Walls";
    dlg.ed_ConstructionName->Text = "Too good";
    dlg.btn_UserDB_Save->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text.rfind(GetLngText("DB_data_not_accept") + "\r\n", 0), 0u) << boxes.Last().Text;
    EXPECT_NE(boxes.Last().Text.find("Rw"), std::string::npos) << boxes.Last().Text;
    ASSERT_NE(p_DBLeicht, nullptr) << "the dialog stays open";
    EXPECT_EQ(Bytes(writable), bytes);
}

} // namespace

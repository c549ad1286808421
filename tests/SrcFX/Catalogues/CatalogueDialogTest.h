#pragma once
// The fixture of the catalogue dialog tests: settings in a private scratch folder,
// the program folder of the build (its catalogue files), and the dialog's catalogue
// object in its global pointer for the time of one test.
#include "SrcBA/Settings.h"
#include "catalogues/CatalogueCommon.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <string>

template <class Catalogue, Catalogue *&Global> class CatalogueDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTestSettingsFolder("dlg");
        saved = ProgramFolder();
        SetProgramFolder(SONITUS_BIN_DIR);
        catalogues::SetCatalogueFiles(1);
        Global = new Catalogue;
    }
    void TearDown() override
    {
        delete Global;
        Global = nullptr;
        SetProgramFolder(saved);
        RemoveTestFolder(dir);
    }
    std::string dir, saved;
};

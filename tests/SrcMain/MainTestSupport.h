#pragma once
// A private settings file and scratch folder per test; the language table of the
// program folder; modal forms answered by a script of (form name -> action).
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/Settings.h"
#include "platform/TForm.h"
#include "TestFolders.h"

#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class MainTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestSettingsFolder("main");
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        TForm::ModalHook = [this](TForm &f) {
            Modals.push_back(f.Name);
            auto it = Answers.find(f.Name);
            f.ModalResult = mrCancel;
            if (it != Answers.end())
                it->second(f);
        };
    }
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        LanguageIndex = 1;
        CalcNorm = 1;
        RemoveTestFolder(Dir);
    }
    std::string Dir;
    std::vector<std::string> Modals;                             // names of the modal forms shown
    std::map<std::string, std::function<void(TForm &)>> Answers; // by form name
};

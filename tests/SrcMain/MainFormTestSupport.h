#pragma once
// The main window over the test's own settings, made with its start and update timers
// off so that each test drives them.
#include "SrcMain/Main.h"
#include "MainTestSupport.h"
#include "platform/TTimer.h"

#include <memory>
#include <string>

class MainFormTestBase : public MainTestBase {
protected:
    void SetUp() override
    {
        MainTestBase::SetUp();
        RegisterElementKinds();
    }
    void TearDown() override
    {
        Form.reset();
        MainTestBase::TearDown();
    }
    TMainForm &Make(const std::string &commandLine = "")
    {
        Form = std::make_unique<TMainForm>(nullptr, commandLine);
        Form->tmr_Start->Enabled = false;
        Form->tmr_Update->Enabled = false;
        return *Form;
    }
    std::unique_ptr<TMainForm> Form;
};

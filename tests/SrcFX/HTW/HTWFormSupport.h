#pragma once
// A double-wall editor showing a new element with its default values, nothing pending.
#include "../Shared/EditorFormTest.h"
#include "SrcFX/HTW/II_HTW_Form.h"

#include <memory>

class HTWDefaultElementTest : public EditorFormTest<Tform_HTW, OpenHTWFormCount> {
protected:
    void SetUp() override
    {
        EditorFormTest::SetUp();
        Make();
        Element = std::make_unique<TData_HTW>();
        TDataIO::SetDefaults(Element->DataItems);
        Element->UpdateNumData();
        Form->LoadFromData(*Element);
        Form->ShowPendingState(false);
    }
    std::unique_ptr<TData_HTW> Element;
};

#pragma once
// The calculation-standard panel: DIN EN 12354 / DIN 4109-2 or SIA 181.
#include "platform/TForm.h"

class TButton;
class TRadioGroup;

class TStandardPanel : public TForm {
    Q_OBJECT
public:
    TStandardPanel(TComponent *Owner, int current);
    TRadioGroup *rg_Standard;
    TButton *btn_OK, *btn_Cancel;
    // The chosen standard (1 or 2).
    int Chosen() const;
};

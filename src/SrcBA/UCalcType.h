#pragma once
// TCalcType_Form: asked by New before an element is made. It stores the calculation
// type (DefaultCalcType: 0 R'w, 1 R'w + C, 2 R'w + Ctr) and, for a room situation,
// the transmission direction (DefaultDirection: 0 horizontal, 1 vertical,
// 2 diagonal, 3 upward) for the next new element.
#include "platform/TForm.h"

class TButton;
class TRadioGroup;

class TCalcType_Form : public TForm {
    Q_OBJECT
public:
    TCalcType_Form(TComponent *Owner, bool withDirection, int presetCalcType);
    TRadioGroup *rg_CalcType, *rg_Direction;
    TButton *btn_OK, *btn_Cancel;
};

// Runs the chooser for a folder kind and sets the two globals on OK. Lift-shaft
// walls have no C or Ctr: nothing is asked and the globals stay unset. False on Cancel.
bool ChooseCalcType(int folderType, int presetCalcType = 0);

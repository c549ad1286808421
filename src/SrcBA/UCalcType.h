#pragma once
// TCalcType_Form: asked by New before an element is made. It stores the calculation
// type (DefaultCalcType: 0 R'w, 1 R'w + C, 2 R'w + Ctr) and, for a room situation,
// the transmission direction (DefaultDirection: 0 horizontal, 1 vertical,
// 2 diagonal, 3 upward) for the next new element.
#include "platform/TForm.h"

#include <array>

class TButton;
class TRadioGroup;

// The language keys of the three calculation types as the editor of the folder kind
// names them under the standard: under SIA 181 the type its SIA value belongs to reads
// as the editor's SIA choice (room situations and double walls: C, external walls: Ctr).
std::array<const char *, 3> CalcTypeKeys(int folderType, int calcNorm);

class TCalcType_Form : public TForm {
    Q_OBJECT
public:
    TCalcType_Form(TComponent *Owner, int folderType, int presetCalcType);
    TRadioGroup *rg_CalcType, *rg_Direction;
    TButton *btn_OK, *btn_Cancel;
};

// Runs the chooser for a folder kind and sets the two globals on OK. Lift-shaft
// walls have no C or Ctr: nothing is asked and the globals stay unset. False on Cancel.
bool ChooseCalcType(int folderType, int presetCalcType = 0);

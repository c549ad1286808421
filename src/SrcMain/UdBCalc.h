#pragma once
// TFormDBCalc: the dB calculator, a tool window with three blocks: the energetic
// sum of up to ten levels, the difference of two levels, and the composite sound
// reduction of up to ten partial areas with their Rw. Every edit recalculates;
// nothing is stored.
#include "platform/TForm.h"

class TButton;
class TEdit;
class TLabel;
class TStringGrid;

class TFormDBCalc : public TForm {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    explicit TFormDBCalc(TComponent *Owner);

    TLabel *lb_SumHead, *lb_SumResult, *lb_DiffHead, *lb_L1, *lb_L2, *lb_DiffResult, *lb_CompHead, *lb_CompResult;
    TStringGrid *grid_Levels, *grid_Areas;
    TEdit *edit_L1, *edit_L2;
    TButton *btn_Clear, *btn_Close;

    // Reads the fields and shows the three results.
    void Recalculate();
    void SetCaptions();
    void LanguageChanged() override { SetCaptions(); }
    void btn_ClearClick(TObject *Sender);
};

// The one calculator window, created on first use and shown.
TFormDBCalc *ShowDBCalculator();
